#pragma once
#include "FakeLanguageModel.h"
#include "FakePlatform.h"
#include "GuideParts.h"
#include "HeldRoad.h"
#include "LiveShortcuts.h"
#include "LoopbackHttpServer.h"
#include "ManualClock.h"
#include "ModelPieces.h"

#include "engine/ai/LocalLanguageModel.h"
#include "engine/startup/ModelProvisioning.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/startup/Warmup.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "models/ModelStore.h"
#include "onboarding/LiveDemo.h"
#include "onboarding/OnboardingController.h"
#include "onboarding/OnboardingNavigation.h"
#include "onboarding/OnboardingWindow.h"
#include "onboarding/PermissionMirror.h"
#include "platform/fake/FakeAudioInput.h"
#include "platform/fake/FakePermissions.h"
#include "platform/fake/FakeSoundPlayer.h"
#include "platform/fake/FakeSystemSettingsLinks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <memory>

// The guide over fakes: its own settings file and model folder, permissions
// the test sets, a microphone it feeds, settings pages it records, and a
// clock for the window's second raise, and the app's live shortcuts, which
// its recorder lets go of and asks (over `keys`). With `download` the guide
// shows the engine's model download over `options`, which starts at once;
// without, the model is in place, as for a user who has it. The demo runs
// `runner`, which the test may replace.
struct GuideRig {
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<AppSettings> settings;
    std::unique_ptr<ModelStore> models;
    TestSupport::FakePlatform fakes;
    FakeMicrophoneAccess *mic = &fakes.microphone;
    FakeAccessibilityTrust *ax = &fakes.accessibility;
    FakeSystemSettingsLinks *links = &fakes.settingsLinks;
    FakeAudioInput *input = &fakes.audioInput;
    TestSupport::FakeLanguageModel languageModel;
    // The dictation road the demo records through.
    std::unique_ptr<TestSupport::HeldRoad> road;
    FakeSoundPlayer sounds;
    std::unique_ptr<TestSupport::LiveShortcuts> shortcuts;
    std::unique_ptr<ReadinessMonitor> readiness;
    std::unique_ptr<ModelProvisioning> provisioning;
    LocalLanguageModel warmedModel{LanguageModelConfig()};
    std::unique_ptr<Warmup> warmup;
    // The demo's transcriber; by default none, so a demo run fails.
    WhisperRunner runner{QString(), QString()};
    std::unique_ptr<OnboardingController> controller;
    ManualClock clock;
    std::unique_ptr<OnboardingWindow> window;

    explicit GuideRig(std::optional<ModelDownloader::Options> download = std::nullopt,
                      TestSupport::ShortcutKeys keys = {})
    {
        store = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.json")));
        settings = std::make_unique<AppSettings>(store.get());
        shortcuts = std::make_unique<TestSupport::LiveShortcuts>(*settings, sounds, std::move(keys));
        models = std::make_unique<ModelStore>(dir.filePath(QStringLiteral("support")));
        readiness = std::make_unique<ReadinessMonitor>(fakes.readinessSources(languageModel));
        warmup = std::make_unique<Warmup>(*models, warmedModel, [](const QString &) {});
        provisioning = std::make_unique<ModelProvisioning>(*models, std::nullopt, download.value_or(nowhereDownload()));
        if (download) {
            provisioning->download();
        } else {
            // The store asks only whether the file is there.
            QDir().mkpath(QFileInfo(models->modelMainPath()).absolutePath());
            QFile(models->modelMainPath()).open(QIODevice::WriteOnly);
            models->refreshReadiness();
        }
        road = std::make_unique<TestSupport::HeldRoad>(fakes.audioInput, *settings, *models);
        controller = std::make_unique<OnboardingController>(
            OnboardingController::Services{*settings, road->recording, runner, *provisioning, *warmup, *readiness});
        road->recording.setHolder(controller.get());
        controller->setRecorderServices(shortcuts->recorders.get());
        window = std::make_unique<OnboardingWindow>(*controller, *settings, clock.scheduler());
    }

    ~GuideRig()
    {
        if (QQuickWindow *open = window->window())
            open->close();
        window.reset();
        road->recording.setHolder(nullptr);
        controller.reset();
    }

    LiveDemo &demo() const { return controller->demo(); }

    void setPermissions(MicrophoneAccess::Status micStatus, bool trusted)
    {
        mic->value = micStatus;
        ax->value = trusted;
        readiness->refresh();
    }

    QQuickItem *root() const
    {
        auto *view = qobject_cast<QQuickView *>(window->window());
        return view ? view->rootObject() : nullptr;
    }
    // The open window's navigation.
    OnboardingNavigation *navigation() const
    {
        return root() ? root()->property("navigation").value<OnboardingNavigation *>() : nullptr;
    }

    // The open window's item of `name`, or null.
    QQuickItem *item(const char *name) const
    {
        auto *view = qobject_cast<QQuickView *>(window->window());
        if (!view || !view->rootObject())
            return nullptr;
        return view->rootObject()->findChild<QQuickItem *>(QLatin1String(name));
    }
    // An item's text, or a null string when it is missing or hidden.
    QString shownText(const char *name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible() ? found->property("text").toString() : QString();
    }
    bool shown(const char *name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible();
    }
};
