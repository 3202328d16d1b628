#pragma once
#include "GuideParts.h"
#include "HeldRoad.h"
#include "TestSupport.h"

#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/transcription/WhisperRunner.h"
#include "models/ModelStore.h"
#include "onboarding/LiveDemo.h"
#include "platform/AppPaths.h"
#include "platform/fake/FakeAudioInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// What the guide's demo records and transcribes through, over fakes, in a
// folder of the test's: a fresh settings file, the model in place (the store
// asks only whether the file is there), a scriptable microphone, the
// dictation road and the fake transcriber over `model`.
struct DemoBench {
    TestSupport::FakeWhisper whisper;
    FakeAudioInput input;
    SettingsStore store;
    AppSettings settings{&store};
    ModelStore models;
    bool modelPlaced;
    TestSupport::HeldRoad road;
    GuideParts parts;

    DemoBench(const QString &folder, const QString &model)
        : store(freshFile(QDir(folder).filePath(QStringLiteral("settings.json"))))
        , models(QDir(folder).filePath(QStringLiteral("support")))
        , modelPlaced(placeModel(models))
        , road(input, settings, models)
        , parts(models, WhisperRunner(whisper.binary(), model))
    {
        settings.setSourceLanguageCode(QStringLiteral("auto"));
    }

    // The microphone hears `seconds` of loud sound.
    bool speak(double seconds) { return input.deliver(TestSupport::loudSamples(seconds)); }

    // One demo recording of `seconds`: false unless it started recording and
    // heard it all.
    bool recordAndStop(LiveDemo &demo, double seconds)
    {
        demo.startRecording();
        const bool recording = demo.phase() == DemoPhase::Recording;
        const bool heard = speak(seconds);
        demo.stopRecording();
        return recording && heard;
    }

    // The recordings a demo left in the private temporary folder.
    static QStringList demoFiles()
    {
        return TestSupport::filesIn(AppPaths::temporaryDir()).filter(QStringLiteral("orvinta-"));
    }

private:
    static QString freshFile(const QString &path)
    {
        QFile::remove(path);
        return path;
    }
    static bool placeModel(const ModelStore &models)
    {
        QDir().mkpath(QFileInfo(models.modelMainPath()).absolutePath());
        return QFile(models.modelMainPath()).open(QIODevice::WriteOnly);
    }
};
