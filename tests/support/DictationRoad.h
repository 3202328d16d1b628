#pragma once
#include "FakeModelServer.h"

#include "engine/app/AppDelegate.h"
#include "engine/settings/AppSettings.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/app/ReadinessMonitor.h"
#include "engine/settings/SettingsStore.h"
#include "engine/stats/StatsStore.h"
#include "hud/DictationHUDController.h"
#include "models/ModelStore.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

namespace TestSupport {

// The dictation engine as start-up builds it, on the desktop's own platform:
// the real hotkey taps, microphone, focus capture, sounds and text inserter.
// Its settings, records and model folder live in a temporary folder, the
// local model server is down, and the transcriber is `whisperCli` with
// `model`. Needs the headless desktop.
struct DictationRoad {
    QTemporaryDir dir;
    SettingsStore store{dir.filePath(QStringLiteral("settings.json"))};
    AppSettings settings{&store};
    DictationHUDController hud;
    StatsStore stats{dir.filePath(QStringLiteral("support"))};
    ModelStore models{dir.filePath(QStringLiteral("support"))};
    std::unique_ptr<ReadinessMonitor> readiness;
    FakeModelServer server;
    std::unique_ptr<LocalLanguageModel> llm;
    std::unique_ptr<AppDelegate> delegate;

    DictationRoad(const QString &whisperCli, const QString &model);
    ~DictationRoad();

    // Installs the hotkeys; false when the right Super key cannot be watched.
    bool start();

    // Holds the right Super key through XTest until the recording has run
    // and `wav` has played into the virtual microphone, for at least
    // `minHoldMs` in all; returns right after the release. False when the
    // recording never started or the player failed.
    bool holdWhileSpeaking(const QString &wav, int minHoldMs);

    // Plays `wav` into the virtual microphone and waits until it has played.
    static bool speak(const QString &wav);

    // The HUD is off screen and the menu bar idle.
    bool isAtRest() const;
    // The text of the HUD's notice, empty when it shows none.
    QString noticeText() const;
};

} // namespace TestSupport
