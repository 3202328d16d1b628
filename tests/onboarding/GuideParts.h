#pragma once
#include "FakeLanguageModel.h"
#include "FakePlatform.h"

#include "engine/ai/LocalLanguageModel.h"
#include "engine/startup/ModelProvisioning.h"
#include "engine/startup/ReadinessMonitor.h"
#include "engine/startup/Warmup.h"
#include "engine/transcription/WhisperRunner.h"
#include "models/ModelStore.h"
#include "onboarding/OnboardingController.h"

// A model download that fetches from nowhere: a closed port on this computer,
// for guides whose model is in place or whose download only has to stop.
inline ModelDownloader::Options nowhereDownload()
{
    ModelDownloader::Options options;
    options.sources = ModelSources{{QUrl(QStringLiteral("http://127.0.0.1:9/main.bin")), QString(64, u'0'), 1}, {}};
    return options;
}

// What the guide's controller is handed beside the settings and the road,
// over fakes: the demo's transcriber (the test's to replace), the model's
// download from nowhere into `models` (which must outlive the parts), a
// warm-up that runs nothing until a demo marks it, and permissions the test
// sets through `fakes`.
struct GuideParts {
    WhisperRunner runner;
    TestSupport::FakePlatform fakes;
    TestSupport::FakeLanguageModel languageModel;
    ReadinessMonitor readiness{fakes.readinessSources(languageModel)};
    LocalLanguageModel warmedModel{LanguageModelConfig()};
    Warmup warmup;
    ModelProvisioning provisioning;

    explicit GuideParts(ModelStore &models, WhisperRunner demoRunner = WhisperRunner(QString(), QString()))
        : runner(std::move(demoRunner))
        , warmup(models, warmedModel, [](const QString &) {})
        , provisioning(models, std::nullopt, nowhereDownload())
    {
    }

    OnboardingController::Services services(AppSettings &settings, HeldRecorder &recorder)
    {
        return {settings, recorder, runner, provisioning, warmup, readiness};
    }
};
