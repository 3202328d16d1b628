#pragma once
#include "FakeLanguageModel.h"
#include "FakeModelServer.h"
#include "FakePlatform.h"
#include "ManualClock.h"
#include "RecordingHUD.h"

#include "engine/ai/LocalLanguageModel.h"
#include "engine/dictation/AppDelegate.h"
#include "engine/dictation/DictationState.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/delivery/TextInserter.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/stats/StatsStore.h"
#include "models/ModelStore.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

// What every dictation engine of the tests is made of, whatever platform it
// runs on: settings, records and a ready model folder in a temporary folder,
// the dictation's state with a recording HUD for the level, readiness over
// fake permissions, a local model server of the test's own, and the clocks
// that time the engine's delays and the local model's idle limit.
struct DictationParts {
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("settings.json"))};
    AppSettings settings{&store};
    ManualClock clock;
    // Times the error's return to idle and the notices on `clock`.
    DictationState dictation{clock.scheduler()};
    RecordingHUD hud;
    StatsStore stats{dir.filePath(QStringLiteral("support"))};
    ModelStore models{dir.filePath(QStringLiteral("support"))};
    // What the readiness monitor reads (not what a press checks).
    FakePlatform readinessFakes;
    FakeSystemSettingsLinks *links = &readinessFakes.settingsLinks;
    FakeMicrophoneAccess *readinessMic = &readinessFakes.microphone;
    FakeAccessibilityTrust *readinessAx = &readinessFakes.accessibility;
    // Off for the monitor; the road asks `llm`.
    FakeLanguageModel readinessModel;
    std::unique_ptr<ReadinessMonitor> readiness;
    FakeModelServer server;
    // Times the local model's wait for the next piece of an answer: a
    // silent server fails a stream only when the test lets that time pass.
    ManualClock modelClock;
    std::unique_ptr<LocalLanguageModel> llm;

    // The model is "test-model" at `server`, which lists it when `serverUp`;
    // `config` gives the rest.
    explicit DictationParts(LanguageModelConfig config = {}, bool serverUp = false);

    // The delegate's engine objects, these parts, `inserter` and
    // `transcriber` (which outlive the delegate), with `clock` as the
    // scheduler.
    AppDelegate::Services services(TextInserter &inserter, const WhisperRunner &transcriber);
};

} // namespace TestSupport
