#pragma once
#include "platform/AccessibilityTrust.h"
#include "platform/AudioInput.h"
#include "platform/Clipboard.h"
#include "platform/DesktopCompositor.h"
#include "platform/DesktopPrograms.h"
#include "platform/FocusProbe.h"
#include "platform/GlobalKeySource.h"
#include "platform/InputMonitoringAccess.h"
#include "platform/KeyboardGrab.h"
#include "platform/KeyTyper.h"
#include "platform/KeyboardLayout.h"
#include "platform/LanguageRecognizer.h"
#include "platform/LoginItem.h"
#include "platform/MicrophoneAccess.h"
#include "platform/PopupDismissal.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemSettingsLinks.h"
#include "platform/WindowTaskBar.h"

#include <memory>

// The process's one object of each platform service. The composition root
// makes the bundle once and hands each service to the objects that use it;
// nothing else makes a platform object. Tests fill it with fakes.
struct PlatformServices {
    std::unique_ptr<MicrophoneAccess> microphone;
    std::unique_ptr<AccessibilityTrust> accessibility;
    std::unique_ptr<InputMonitoringAccess> inputMonitoring;
    std::unique_ptr<AudioInput> audioInput;
    // A source watches one chord or held key at a time, and the two global
    // hotkeys are watched side by side: each has a source of its own.
    std::unique_ptr<GlobalKeySource> hotkeyKeys;
    std::unique_ptr<GlobalKeySource> translateToggleKeys;
    std::unique_ptr<LanguageRecognizer> languageRecognizer;
    std::unique_ptr<SoundPlayer> sounds;
    std::unique_ptr<FocusProbe> focus;
    std::unique_ptr<KeyTyper> typer;
    std::unique_ptr<Clipboard> clipboard;
    std::unique_ptr<SystemSettingsLinks> settingsLinks;
    std::unique_ptr<LoginItem> loginItem;
    std::unique_ptr<PopupDismissal> popupDismissal;
    // Taken by a shortcut recorder while it is armed.
    std::unique_ptr<KeyboardGrab> keyboardGrab;
    // Installed as the process's current layout while the app runs.
    std::unique_ptr<KeyboardLayout> keyboardLayout;
    // Where the app's normal windows ask for a task-bar entry.
    std::unique_ptr<WindowTaskBar> taskBar;
    // Whether the HUD and the tray's popups can be blended with what is behind them.
    std::unique_ptr<DesktopCompositor> compositor;
    // What "Check for Updates…" starts and asks; shared with the question
    // it asks on the worker pool, which may outlive the bundle.
    std::shared_ptr<DesktopPrograms> programs;

    // The Linux desktop's services (X11, PulseAudio, AT-SPI, CLD2): the one
    // place that names the platform's classes.
    static PlatformServices makeLinux();
};
