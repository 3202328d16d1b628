#pragma once
#include "engine/ai/LanguageModelStatus.h"
#include "engine/startup/ReadinessMonitor.h"
#include "platform/fake/FakeAudioInput.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakeSystemSettingsLinks.h"


namespace TestSupport {

// The fakes of the platform services the readiness monitor and the
// recorder read, owned here and handed out as the composition root hands
// out the real ones.
struct FakePlatform {
    FakeMicrophoneAccess microphone;
    FakeAccessibilityTrust accessibility;
    FakeInputMonitoringAccess inputMonitoring;
    FakeSystemSettingsLinks settingsLinks;
    FakeAudioInput audioInput;

    // A monitor's sources over these fakes and `languageModel`.
    ReadinessMonitor::Sources readinessSources(LanguageModelStatus &languageModel)
    {
        return {microphone, accessibility, inputMonitoring, settingsLinks, languageModel};
    }
};

} // namespace TestSupport
