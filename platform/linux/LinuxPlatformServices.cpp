/*
 * Builds the Linux PlatformServices by filling each of its slots, some with the concrete X11,
 * PulseAudio, Qt and XDG classes included here, the rest through LinuxPlatform's factory
 * functions. The PulseAudioInput constructor already connects to the sound server, so building
 * this set starts that connection.
 */
#include "platform/PlatformServices.h"

#include "platform/linux/LinuxDesktopPrograms.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/PulseAudioInput.h"
#include "platform/linux/QtClipboard.h"
#include "platform/linux/X11FocusProbe.h"
#include "platform/linux/X11GlobalKeySource.h"
#include "platform/linux/X11KeyTyper.h"
#include "platform/linux/XdgAutostartLoginItem.h"
#include "platform/linux/XkbKeyboardLayout.h"

#include <QCoreApplication>

PlatformServices PlatformServices::makeLinux()
{
    PlatformServices services;
    services.microphone = LinuxPlatform::makeMicrophoneAccess();
    services.accessibility = LinuxPlatform::makeAccessibilityTrust();
    services.inputMonitoring = LinuxPlatform::makeInputMonitoringAccess();
    services.audioInput = std::make_unique<PulseAudioInput>();
    services.hotkeyKeys = std::make_unique<X11GlobalKeySource>();
    // The hotkey and the translate toggle each get their own X11GlobalKeySource instance rather
    // than sharing one.
    services.translateToggleKeys = std::make_unique<X11GlobalKeySource>();
    services.languageRecognizer = LinuxPlatform::makeLanguageRecognizer();
    services.sounds = LinuxPlatform::makeSoundPlayer();
    services.focus = std::make_unique<X11FocusProbe>();
    services.typer = std::make_unique<X11KeyTyper>();
    services.clipboard = std::make_unique<QtClipboard>();
    services.settingsLinks = LinuxPlatform::makeSettingsLinks();
    services.loginItem = std::make_unique<XdgAutostartLoginItem>(QCoreApplication::applicationFilePath());
    services.popupDismissal = LinuxPlatform::makePopupDismissal();
    services.keyboardGrab = LinuxPlatform::makeKeyboardGrab();
    services.keyboardLayout = std::make_unique<XkbKeyboardLayout>();
    services.taskBar = LinuxPlatform::makeWindowTaskBar();
    services.compositor = LinuxPlatform::makeDesktopCompositor();
    // The running binary's path, the same one the autostart item gets, is what runningCopyPackaged
    // later asks dpkg or rpm about.
    services.programs = std::make_shared<LinuxDesktopPrograms>(QCoreApplication::applicationFilePath());
    return services;
}
