#pragma once
#include "FakeLanguageModel.h"
#include "FakePlatform.h"
#include "LiveShortcuts.h"
#include "ManualClock.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakeSoundPlayer.h"
#include "settings/SettingsWindow.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// A settings window over fakes: its own settings file, a login item and
// sounds in memory, the local model's state set by the test (its client
// points at a loopback port nothing listens on), and the two live shortcuts
// the recorders let go of and ask, following the settings as the app's do.
// The pages' refreshes run on a clock the test advances.
struct SettingsRig {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<AppSettings> settings;
    TestSupport::FakePlatform readinessFakes;
    std::unique_ptr<ReadinessMonitor> readiness;
    FakeLoginItem loginItem;
    FakeSoundPlayer sounds;
    // What the readiness monitor reads of the local model.
    TestSupport::FakeLanguageModel ai;
    std::unique_ptr<LocalLanguageModel> languageModel;
    bool relaunchFails = false;
    int relaunches = 0;
    std::unique_ptr<TestSupport::LiveShortcuts> shortcuts;
    ManualClock clock;
    std::unique_ptr<SettingsWindow> window;

    // `prepare` readies what lies at the settings file's path before the
    // settings are read; `config` is what the start read of the local
    // model's settings (its address always the port nothing listens on);
    // `keys` are the shortcut keys the recorders take.
    explicit SettingsRig(const std::function<void(const QString &settingsPath)> &prepare = {},
                         LanguageModelConfig config = {}, TestSupport::ShortcutKeys keys = {})
    {
        if (prepare)
            prepare(settingsPath());
        store = std::make_unique<SettingsStore>(settingsPath());
        settings = std::make_unique<AppSettings>(store.get());
        readiness = std::make_unique<ReadinessMonitor>(readinessFakes.readinessSources(ai));
        config.url = QUrl(QStringLiteral("http://127.0.0.1:9"));
        languageModel = std::make_unique<LocalLanguageModel>(config);
        shortcuts = std::make_unique<TestSupport::LiveShortcuts>(*settings, sounds, std::move(keys));
        SettingsWindow::Services services{
            .sounds = sounds,
            .relaunch =
                [this] {
                    ++relaunches;
                    return !relaunchFails;
                },
            .recorders = *shortcuts->recorders,
            .languages = std::nullopt,
            .scheduler = clock.scheduler(),
        };
        window =
            std::make_unique<SettingsWindow>(*settings, *readiness, loginItem, *languageModel, std::move(services));
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("settings.json")); }

    void setAiState(AIAvailabilityState state)
    {
        ai.state = state;
        readiness->refresh();
    }
};
