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
        : recorder(input), recording(services(settings, models), press)
    {
    }
    ~HeldRoad() { recording.setHolder(nullptr); }

    ManualClock clock;
    DictationState state{clock.scheduler()};
    RecordingHUD hud;
    DictationEnd end{&state};
    AudioRecorder recorder;
    FakeMicrophoneAccess microphone;
    FakeAccessibilityTrust accessibility;
    FakeSoundPlayer sounds;
    FakeFocusProbe probe;
    FocusCapture focus{probe, clock.scheduler()};
    DictationRecording::Press press{clock.scheduler()};
    DictationRecording recording;

private:
    DictationRecording::Services services(AppSettings &settings, ModelStore &models)
    {
        DictationRecording::Services s;
        s.settings = &settings;
        s.hud = &hud;
        s.models = &models;
        s.state = &state;
        s.end = &end;
        s.recorder = &recorder;
        s.microphone = &microphone;
        s.accessibility = &accessibility;
        s.sounds = &sounds;
        s.focus = &focus;
        s.clockMs = [] { return qint64(0); };
        return s;
    }
};

} // namespace TestSupport
