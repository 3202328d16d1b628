#pragma once
#include "FakePlatform.h"
#include "ManualClock.h"
#include "engine/ai/LocalLanguageModel.h"
#include "engine/app/ReadinessMonitor.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "platform/fake/FakeLoginItem.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakeSoundPlayer.h"
#include "platform/fake/FakeSystemSettingsLinks.h"
#include "settings/SettingsWindow.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

// A settings window over fakes: its own settings file, a login item and
// sounds in memory, the local model's state set by the test (its client
// points at a loopback port nothing listens on), and a record of when the
// live hotkeys were let go. The pages' refreshes run on a clock the test
// advances.
struct SettingsRig {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<AppSettings> settings;
    TestSupport::FakePlatform readinessFakes;
    std::unique_ptr<ReadinessMonitor> readiness;
    FakeLoginItem loginItem;
    FakeSoundPlayer sounds;
    FakeSystemSettingsLinks links;
    AIAvailabilityState ai = AIAvailabilityState::Available;
    std::unique_ptr<LocalLanguageModel> languageModel;
    bool relaunchFails = false;
    int relaunches = 0;
    QList<bool> hotkeysLetGo;
    // Also told when the live hotkeys are let go and taken back.
    std::function<void(bool)> onHold;
    // Whether the live hotkeys can take what they are given.
    bool hotkeyTaken = true;
    bool translateTaken = true;
    ManualClock clock;
    std::unique_ptr<SettingsWindow> window;

    // `prepare` readies what lies at the settings file's path before the
    // settings are read; `configure` changes the local model's configuration
    // as a start would have read it.
    explicit SettingsRig(const std::function<void(const QString &settingsPath)> &prepare = {},
                         const std::function<void(LanguageModelConfig &)> &configure = {})
    {
        if (prepare)
            prepare(settingsPath());
        store = std::make_unique<SettingsStore>(settingsPath());
        settings = std::make_unique<AppSettings>(store.get());
        readiness = std::make_unique<ReadinessMonitor>(readinessFakes.readinessSources([this] { return ai; }));
        LanguageModelConfig config;
        config.url = QUrl(QStringLiteral("http://127.0.0.1:9"));
        if (configure)
            configure(config);
        languageModel = std::make_unique<LocalLanguageModel>(config);
        SettingsWindow::Services services;
        services.languageModel = languageModel.get();
        services.settings = settings.get();
        services.readiness = readiness.get();
        services.loginItem = &loginItem;
        services.sounds = &sounds;
        services.links = &links;
        services.relaunch = [this] {
            ++relaunches;
            return !relaunchFails;
        };
        services.holdHotkeys = [this](bool letGo) {
            hotkeysLetGo << letGo;
            if (onHold)
                onHold(letGo);
        };
        services.hotkeyTaken = [this] { return hotkeyTaken; };
        services.translateTaken = [this] { return translateTaken; };
        services.scheduler = clock.scheduler();
        window = std::make_unique<SettingsWindow>(std::move(services));
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("settings.json")); }

    void setAiState(AIAvailabilityState state)
    {
        ai = state;
        readiness->refresh();
    }
};
