#pragma once
#include "ManualClock.h"
#include "RecordingHUD.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/delivery/FocusSnapshot.h"
#include "engine/dictation/DictationEnd.h"
#include "engine/dictation/DictationRecording.h"
#include "engine/dictation/DictationState.h"
#include "models/ModelStore.h"
#include "platform/fake/FakeFocusProbe.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakeSoundPlayer.h"

namespace TestSupport {

// The dictation road's recording half over `input`, without the rest of the
// engine: what a holder of the hotkey records through, as the app's guide
// does. Its own presses dictate nothing that goes anywhere; `settings` and
// `models` must outlive it.
struct HeldRoad {
    HeldRoad(AudioInput &input, AppSettings &settings, ModelStore &models)
        : recorder(input), recording(services(settings, models))
    {
    }
    ~HeldRoad() { recording.setHolder(nullptr); }

    ManualClock clock;
    DictationState state{clock.scheduler()};
    RecordingHUD hud;
    DictationEnd end{state};
    AudioRecorder recorder;
    FakeMicrophoneAccess microphone;
    FakeAccessibilityTrust accessibility;
    FakeSoundPlayer sounds;
    FakeFocusProbe probe;
    FocusCapture focus{probe, clock.scheduler()};
    DictationRecording recording;

private:
    DictationRecording::Services services(AppSettings &settings, ModelStore &models)
    {
        return {
            .settings = settings,
            .hud = hud,
            .models = models,
            .state = state,
            .end = end,
            .recorder = recorder,
            .microphone = microphone,
            .accessibility = accessibility,
            .sounds = sounds,
            .focus = focus,
            .clockMs = [] { return qint64(0); },
            .scheduler = clock.scheduler(),
        };
    }
};

} // namespace TestSupport
