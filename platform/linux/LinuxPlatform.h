#pragma once
#include "platform/AccessibilityTrust.h"
#include "platform/DesktopCompositor.h"
#include "platform/InputMonitoringAccess.h"
#include "platform/KeyboardGrab.h"
#include "platform/LanguageRecognizer.h"
#include "platform/MicrophoneAccess.h"
#include "platform/PopupDismissal.h"
#include "platform/SoundPlayer.h"
#include "platform/SystemSettingsLinks.h"
#include "platform/WindowTaskBar.h"

#include <memory>

// The Linux services whose classes need no header of their own. The app's
// one caller is PlatformServices::makeLinux(); the platform's tests make the
// real ones here.
namespace LinuxPlatform {
std::unique_ptr<MicrophoneAccess> makeMicrophoneAccess();
std::unique_ptr<AccessibilityTrust> makeAccessibilityTrust();
std::unique_ptr<InputMonitoringAccess> makeInputMonitoringAccess();
std::unique_ptr<LanguageRecognizer> makeLanguageRecognizer();
std::unique_ptr<SoundPlayer> makeSoundPlayer();
std::unique_ptr<SystemSettingsLinks> makeSettingsLinks();
std::unique_ptr<PopupDismissal> makePopupDismissal();
std::unique_ptr<KeyboardGrab> makeKeyboardGrab();
std::unique_ptr<WindowTaskBar> makeWindowTaskBar();
std::unique_ptr<DesktopCompositor> makeDesktopCompositor();
} // namespace LinuxPlatform
