#include "GuideHold.h"
#include "HeldRoad.h"
#include "TestSupport.h"

#include "engine/ai/LocalLanguageModel.h"
#include "engine/app/Warmup.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/dictation/DictationRecording.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/transcription/WhisperRunner.h"
#include "models/ModelStore.h"
#include "onboarding/OnboardingController.h"
#include "platform/AppPaths.h"
#include "platform/fake/FakeAudioInput.h"

#include <QDir>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtEndian>

using Phase = DemoPhase;
using Status = AudioInput::Status;

// The guide's model against a scriptable microphone and the fake transcriber:
// the demo's record-and-transcribe cycle and the hotkey flags.
class OnboardingControllerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_model;
    std::unique_ptr<SettingsStore> m_store;
    std::unique_ptr<AppSettings> m_settings;
    std::unique_ptr<TestSupport::FakeWhisper> m_whisper;
    std::unique_ptr<FakeAudioInput> m_inputOwned;
    FakeAudioInput *m_input = nullptr;
    std::unique_ptr<ModelStore> m_models;
    // The dictation road, which records for the demo.
    std::unique_ptr<TestSupport::HeldRoad> m_road;
    std::unique_ptr<OnboardingController> m_controller;
    std::optional<int> m_timeLimitMs;

    OnboardingController &controller() { return *m_controller; }

    void speak(double seconds) { QVERIFY(m_input->deliver(TestSupport::loudSamples(seconds))); }

    static QStringList demoFiles()
    {
        return TestSupport::filesIn(AppPaths::temporaryDir()).filter(QStringLiteral("orvinta-"));
    }

    void recordAndStop(double seconds)
    {
        controller().startDemoRecording();
        QCOMPARE(controller().demoPhase(), Phase::Recording);
        speak(seconds);
        controller().stopDemoRecording();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_model = QDir(m_work.path()).filePath(QStringLiteral("model.bin"));
        QVERIFY(TestSupport::makeTestModel(m_model));
    }

    void init()
    {
        m_whisper = std::make_unique<TestSupport::FakeWhisper>();
        m_inputOwned = std::make_unique<FakeAudioInput>();
        m_input = m_inputOwned.get();
        m_timeLimitMs.reset();
        QFile::remove(QDir(m_work.path()).filePath(QStringLiteral("settings.json")));
        m_store = std::make_unique<SettingsStore>(QDir(m_work.path()).filePath(QStringLiteral("settings.json")));
        m_settings = std::make_unique<AppSettings>(m_store.get());
        m_models = std::make_unique<ModelStore>(QDir(m_work.path()).filePath(QStringLiteral("support")));
        // The demo records only with the model in place; the store asks only
        // whether the file is there.
        QDir().mkpath(QFileInfo(m_models->modelMainPath()).absolutePath());
        QFile(m_models->modelMainPath()).open(QIODevice::WriteOnly);
        m_road = std::make_unique<TestSupport::HeldRoad>(*m_input, *m_settings, *m_models);
        m_controller = std::make_unique<OnboardingController>(*m_settings, m_road->recording, [this] {
            return WhisperRunner(m_whisper->binary(), m_model, m_timeLimitMs);
        });
        m_road->recording.setHolder(m_controller.get());
        m_settings->setSourceLanguageCode(QStringLiteral("auto"));
        m_settings->setHasOnboarded(false);
    }

    void cleanup()
    {
        // A transcription still running must not outlive its fake.
        QTRY_VERIFY(controller().demoPhase() != Phase::Transcribing);
        m_road->recording.setHolder(nullptr);
        m_controller.reset();
        m_road.reset();
        m_models.reset();
        m_inputOwned.reset();
        m_settings.reset();
        m_store.reset();
        m_whisper.reset();
        QCOMPARE(demoFiles(), QStringList());
    }

    void startsIdle()
    {
        QCOMPARE(controller().step(), 0);
        QCOMPARE(GuideHold::of(controller()).captured, false);
        QCOMPARE(GuideHold::of(controller()).suspended, false);
        QCOMPARE(controller().demoPhase(), Phase::Idle);
        QCOMPARE(controller().demoTranscript(), QString());
        // A release that arrives without a recording touches nothing.
        controller().stopDemoRecording();
        QCOMPARE(controller().demoPhase(), Phase::Idle);
        QCOMPARE(m_input->stops(), 0);
    }

    void demoCycle_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("whisperMode");
        QTest::addColumn<QByteArray>("whisperText");
        QTest::addColumn<Phase>("phase");
        QTest::addColumn<QString>("transcript");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("whisperCalls");

        const QString failed = OnboardingController::transcriptionFailedText();
        // The engine's minimum: a demo is a dictation that delivers nowhere.
        QTest::newRow("just under the engine's minimum")
            << DictationRecording::minAudioSeconds - 0.05 << "text" << QByteArray() << Phase::Idle << ""
            << "" << 0;
        QTest::newRow("0.2 s back to idle") << 0.2 << "text" << QByteArray() << Phase::Idle << ""
                                            << "" << 0;
        QTest::newRow("nothing heard") << 0.0 << "text" << QByteArray() << Phase::Idle << ""
                                       << "" << 0;
        QTest::newRow("0.3 s transcribed")
            << 0.3 << "text" << QByteArray("Hello there.") << Phase::Done << "Hello there."
            << "" << 1;
        QTest::newRow("empty text is done") << 1.0 << "text" << QByteArray("") << Phase::Done << ""
                                            << "" << 1;
        // Past the length dictation cuts into chunks, the demo's is cut too.
        QTest::newRow("30 s in two chunks")
            << 30.0 << "text" << QByteArray("Hello there.") << Phase::Done << "Hello there."
            << "" << 2;
        QTest::newRow("transcriber fails") << 1.0 << "fail" << QByteArray() << Phase::Error << "" << failed << 1;
        QTest::newRow("no output file") << 1.0 << "empty" << QByteArray() << Phase::Error << "" << failed << 1;
    }

    void demoCycle()
    {
        QFETCH(double, seconds);
        QFETCH(QString, whisperMode);
        QFETCH(QByteArray, whisperText);
        QFETCH(Phase, phase);
        QFETCH(QString, transcript);
        QFETCH(QString, error);
        QFETCH(int, whisperCalls);

        m_whisper->set(QStringLiteral("mode"), whisperMode.toUtf8());
        if (!whisperText.isNull())
            m_whisper->set(QStringLiteral("text"), whisperText);
        m_settings->setSourceLanguageCode(QStringLiteral("de"));

        recordAndStop(seconds);
        QCOMPARE(m_input->stops(), 1);
        QTRY_COMPARE(controller().demoPhase(), phase);
        QCOMPARE(controller().demoTranscript(), transcript);
        QCOMPARE(controller().demoErrorMessage(), error);
        QCOMPARE(m_whisper->calls(), whisperCalls);

        // Gone afterwards.
        QCOMPARE(demoFiles(), QStringList());

        if (whisperCalls == 1) {
            // Plain transcription in the configured language, with the runner's own prompt.
            const QStringList args = m_whisper->arguments(1);
            // The recording, named in the private folder with an upper-case UUID.
            const QStringList wavs = args.filter(QRegularExpression(QStringLiteral("\\.wav$")));
            QCOMPARE(wavs.size(), 1);
            const QFileInfo wav(wavs.first());
            QCOMPARE(wav.absolutePath(), QDir(AppPaths::temporaryDir()).absolutePath());
            QVERIFY2(QRegularExpression(QStringLiteral("^orvinta-[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-"
                                                       "9A-F]{12}\\.wav$"))
                         .match(wav.fileName())
                         .hasMatch(),
                     qPrintable(wav.fileName()));
            const qsizetype l = args.indexOf(QStringLiteral("-l"));
            QVERIFY(l >= 0 && l + 1 < args.size());
            QCOMPARE(args.at(l + 1), QStringLiteral("de"));
            QVERIFY(!args.contains(QStringLiteral("--translate")));
            QCOMPARE(args.contains(QStringLiteral("--prompt")),
                     WhisperRunner::defaultPrompt(WhisperMode::Transcribe, QStringLiteral("de")).has_value());
        }
    }

    void phasesAreAnnounced()
    {
        QSignalSpy phases(&controller(), &OnboardingController::demoPhaseChanged);
        recordAndStop(0.5);
        QTRY_COMPARE(controller().demoPhase(), Phase::Done);
        QCOMPARE(phases.count(), 3); // recording, transcribing, done
        QCOMPARE(controller().demoTranscript(), QStringLiteral("hello world"));

        // Each new recording clears the last transcript.
        controller().startDemoRecording();
        QCOMPARE(controller().demoTranscript(), QString());
        controller().stopDemoRecording();
        QCOMPARE(controller().demoPhase(), Phase::Idle);
    }

    // The demo records with the engine's recorder: a dictation still holding
    // it keeps it, and the demo leaves it alone; afterwards the demo records
    // with no meter of the dictation's attached.
    void dictationHoldingTheRecorderKeepsIt()
    {
        int levels = 0;
        m_road->recorder.setOnLevel([&levels](float) { ++levels; });
        m_road->recorder.start();
        controller().startDemoRecording();
        QCOMPARE(controller().demoPhase(), Phase::Idle);
        QCOMPARE(m_input->starts(), 1);
        QVERIFY(m_road->recorder.isRecording());
        m_road->recorder.discard();

        recordAndStop(0.5);
        QTRY_COMPARE(controller().demoPhase(), Phase::Done);
        QCOMPARE(m_input->starts(), 2);
        QCOMPARE(levels, 0);
    }

    void pressWhileBusyIsIgnored()
    {
        m_whisper->set(QStringLiteral("mode"), "hang");
        m_timeLimitMs = 400;

        controller().startDemoRecording();
        controller().startDemoRecording(); // a second press while recording
        QCOMPARE(m_input->starts(), 1);
        speak(0.5);
        controller().stopDemoRecording();
        QCOMPARE(controller().demoPhase(), Phase::Transcribing);

        controller().startDemoRecording();
        controller().stopDemoRecording();
        QCOMPARE(m_input->starts(), 1);
        QCOMPARE(m_input->stops(), 1);
        QCOMPARE(controller().demoPhase(), Phase::Transcribing);

        // The run that was under way still reports its outcome.
        QTRY_COMPARE(controller().demoPhase(), Phase::Error);
        QCOMPARE(controller().demoErrorMessage(), OnboardingController::transcriptionFailedText());
        QCOMPARE(m_whisper->calls(), 1);
    }

    void startFailure_data()
    {
        QTest::addColumn<Status>("status");
        QTest::addColumn<QString>("error");
        QTest::newRow("no microphone") << Status::NoDevice << "AudioRecorder error 2";
        QTest::newRow("unusable format") << Status::UnusableFormat << "AudioRecorder error 1";
        QTest::newRow("server refused") << Status::Failed << "fake capture failure";
    }

    void startFailure()
    {
        QFETCH(Status, status);
        QFETCH(QString, error);

        recordAndStop(0.5);
        QTRY_COMPARE(controller().demoPhase(), Phase::Done);

        m_input->nextStatus = status;
        controller().startDemoRecording();
        QCOMPARE(controller().demoPhase(), Phase::Error);
        QCOMPARE(controller().demoErrorMessage(), error);
        QCOMPARE(controller().demoTranscript(), QStringLiteral("hello world"));
        controller().stopDemoRecording(); // the release that follows
        QCOMPARE(controller().demoPhase(), Phase::Error);

        // The next press tries again.
        m_input->nextStatus = Status::Started;
        recordAndStop(0.1);
        QCOMPARE(controller().demoPhase(), Phase::Idle);
        QCOMPARE(controller().demoErrorMessage(), QString());
    }

    void recordingThatCannotBeSaved()
    {
        controller().startDemoRecording();
        speak(0.5);
        QVERIFY(QDir(AppPaths::temporaryDir()).removeRecursively());
        controller().stopDemoRecording();
        QTRY_COMPARE(controller().demoPhase(), Phase::Error);
        QVERIFY(!controller().demoErrorMessage().isEmpty());
        QCOMPARE(m_whisper->calls(), 0);
        QCOMPARE(demoFiles(), QStringList());
    }

    // The dictation hotkey while the guide holds it: a shortcut being
    // recorded wins over the demo, and a press while the demo transcribes
    // starts nothing, nor does its release stop anything.
    void hotkeyWhileTheGuideHoldsIt_data()
    {
        QTest::addColumn<bool>("suspend");
        QTest::addColumn<bool>("capture");
        QTest::addColumn<bool>("transcribing");
        QTest::addColumn<Phase>("phase"); // after the press
        QTest::newRow("neither flag: dictation's") << false << false << false << Phase::Idle;
        QTest::newRow("the demo's") << false << true << false << Phase::Recording;
        QTest::newRow("a shortcut being recorded") << true << false << false << Phase::Idle;
        QTest::newRow("both: the shortcut wins") << true << true << false << Phase::Idle;
        QTest::newRow("the demo's, while transcribing") << false << true << true << Phase::Transcribing;
    }
    void hotkeyWhileTheGuideHoldsIt()
    {
        QFETCH(bool, suspend);
        QFETCH(bool, capture);
        QFETCH(bool, transcribing);
        QFETCH(Phase, phase);
        if (transcribing) {
            m_whisper->set(QStringLiteral("mode"), "hang");
            m_timeLimitMs = 400;
            recordAndStop(0.5);
            QCOMPARE(controller().demoPhase(), Phase::Transcribing);
        }
        const int starts = m_input->starts();
        controller().setSuspendHotkey(suspend);
        controller().setCaptureHotkey(capture);
        m_road->recording.handlePressStart();
        QCOMPARE(controller().demoPhase(), phase);
        QCOMPARE(m_input->starts() - starts, phase == Phase::Recording ? 1 : 0);
        if (m_input->capturing())
            speak(0.5);
        m_road->recording.handlePressEnd();
        QVERIFY(!m_input->capturing());
        QCOMPARE(controller().demoPhase() == Phase::Transcribing, phase != Phase::Idle);
    }

    void captureHotkeyByStep_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("captureBefore");
        QTest::addColumn<bool>("captureAfter");

        QTest::newRow("0 to 1 releases") << 0 << true << false;
        QTest::newRow("1 to 2 releases") << 1 << true << false;
        QTest::newRow("2 to 3 keeps it (on)") << 2 << true << true;
        QTest::newRow("2 to 3 keeps it (off)") << 2 << false << false;
        QTest::newRow("3 to 4 releases") << 3 << true << false;
        QTest::newRow("4 to 5 takes it") << 4 << false << true;
    }

    void captureHotkeyByStep()
    {
        QFETCH(int, from);
        QFETCH(bool, captureBefore);
        QFETCH(bool, captureAfter);

        controller().setStep(from);
        controller().setCaptureHotkey(captureBefore);
        controller().next();
        QCOMPARE(controller().step(), from + 1);
        QCOMPARE(GuideHold::of(controller()).captured, captureAfter);
        QCOMPARE(m_settings->hasOnboarded(), false);
    }

    // Back from the demo hands the hotkey back to dictation, on every step
    // before it; coming forward to the demo takes it again.
    void backFromTheDemoReleasesTheHotkey()
    {
        for (int back : {4, 3, 0}) {
            controller().setStep(4);
            controller().next();
            QCOMPARE(controller().step(), 5);
            QVERIFY(GuideHold::of(controller()).captured);
            controller().setStep(back);
            QVERIFY(!GuideHold::of(controller()).captured);
            QCOMPARE(controller().demoPhase(), Phase::Idle);
        }
        controller().setStep(4);
        controller().next();
        QVERIFY(GuideHold::of(controller()).captured);
    }

    // Every way of leaving the demo while it records closes the microphone
    // and drops the recording untranscribed; leaving the step also hands the
    // hotkey back to dictation.
    void leavingTheDemoDropsItsRecording_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("stepAfter");
        QTest::addColumn<bool>("captureAfter");
        QTest::addColumn<bool>("suspendAfter");
        QTest::addColumn<bool>("onboarded");

        QTest::newRow("discardDemo") << "discard" << 5 << true << true << false;
        QTest::newRow("Back") << "back" << 4 << false << true << false;
        QTest::newRow("Finish") << "finish" << 5 << false << true << true;
        QTest::newRow("window closed") << "close" << 5 << false << false << false;
    }

    void leavingTheDemoDropsItsRecording()
    {
        QFETCH(QString, how);
        QFETCH(int, stepAfter);
        QFETCH(bool, captureAfter);
        QFETCH(bool, suspendAfter);
        QFETCH(bool, onboarded);

        for (int i = 0; i < 5; ++i)
            controller().next();
        controller().setSuspendHotkey(true);
        controller().startDemoRecording();
        speak(0.8);
        QVERIFY(m_input->capturing());

        if (how == QLatin1String("discard"))
            controller().discardDemo();
        else if (how == QLatin1String("back"))
            controller().setStep(4);
        else if (how == QLatin1String("finish"))
            controller().next();
        else
            controller().guideClosed();

        QCOMPARE(controller().demoPhase(), Phase::Idle);
        QVERIFY(!m_input->capturing());
        QCOMPARE(demoFiles(), QStringList());
        QCOMPARE(controller().step(), stepAfter);
        QCOMPARE(GuideHold::of(controller()).captured, captureAfter);
        QCOMPARE(GuideHold::of(controller()).suspended, suspendAfter);
        QCOMPARE(m_settings->hasOnboarded(), onboarded);
        // The release that follows finds nothing to stop: a transcription of
        // it would have begun before the next recording's, which is the only one.
        controller().stopDemoRecording();
        QCOMPARE(controller().demoPhase(), Phase::Idle);

        // The next press records afresh.
        recordAndStop(0.5);
        QTRY_COMPARE(controller().demoPhase(), Phase::Done);
        QCOMPARE(m_whisper->calls(), 1);
    }

    // Only a recording is dropped: a transcription under way still reports.
    void discardLeavesATranscriptionAlone()
    {
        m_whisper->set(QStringLiteral("mode"), "hang");
        m_timeLimitMs = 400;
        recordAndStop(0.5);
        QCOMPARE(controller().demoPhase(), Phase::Transcribing);
        controller().discardDemo();
        controller().guideClosed();
        QCOMPARE(controller().demoPhase(), Phase::Transcribing);
        QTRY_COMPARE(controller().demoPhase(), Phase::Error);
        QCOMPARE(controller().demoErrorMessage(), OnboardingController::transcriptionFailedText());
    }

    // A demo that transcribed counts as the transcriber's warm-up.
    void aTranscribedDemoWarms()
    {
        QVERIFY(!controller().didWhisperWarmup());
        QSignalSpy warm(&controller(), &OnboardingController::didWhisperWarmupChanged);
        m_whisper->set(QStringLiteral("mode"), "fail");
        recordAndStop(0.5);
        QTRY_COMPARE(controller().demoPhase(), Phase::Error);
        QVERIFY(!controller().didWhisperWarmup());
        m_whisper->set(QStringLiteral("mode"), "text");
        recordAndStop(0.5);
        QTRY_COMPARE(controller().demoPhase(), Phase::Done);
        QVERIFY(controller().didWhisperWarmup());
        recordAndStop(0.5);
        QTRY_COMPARE(controller().demoPhase(), Phase::Done);
        QCOMPARE(warm.count(), 1);
    }

    // The warm-up's flag is mirrored, and a demo that transcribed sets it
    // there, so the engine knows the transcriber is warm too.
    void warmupMirror()
    {
        ModelStore store(m_work.filePath(QStringLiteral("support")));
        LocalLanguageModel languageModel{LanguageModelConfig()};
        Warmup warmup(store, languageModel, [](const QString &) {});
        FakeAudioInput input;
        FakeAudioInput *mic = &input;
        TestSupport::HeldRoad road(input, *m_settings, store);
        OnboardingController guide(
            *m_settings, road.recording, [this] { return WhisperRunner(m_whisper->binary(), m_model); }, nullptr,
            &warmup);
        road.recording.setHolder(&guide);
        const auto detach = qScopeGuard([&] { road.recording.setHolder(nullptr); });
        QSignalSpy mirrored(&guide, &OnboardingController::didWhisperWarmupChanged);
        QVERIFY(!guide.didWhisperWarmup());

        guide.startDemoRecording();
        std::vector<qint16> samples(8000, qint16(12000));
        QVERIFY(
            mic->deliver(QByteArray(reinterpret_cast<const char *>(samples.data()), qsizetype(samples.size() * 2))));
        guide.stopDemoRecording();
        QTRY_COMPARE(guide.demoPhase(), Phase::Done);
        QVERIFY(warmup.didWhisperWarmup());
        QVERIFY(guide.didWhisperWarmup());
        warmup.markWhisperWarm(); // no change, no announcement
        QCOMPARE(mirrored.count(), 1);
    }

    // The microphone goes away mid-recording: the demo says so at once, as
    // dictation does, and what was heard before comes out marked as cut;
    // with nothing heard, the loss is all it says. The next recording is
    // whole again.
    void aLostMicrophoneIsSaidAndMarksTheResult_data()
    {
        QTest::addColumn<double>("spokenBefore");
        QTest::newRow("after a second of speech") << 1.0;
        QTest::newRow("before anything was heard") << 0.0;
    }
    void aLostMicrophoneIsSaidAndMarksTheResult()
    {
        QFETCH(double, spokenBefore);
        m_whisper->set(QStringLiteral("text"), "heard before the loss");
        controller().startDemoRecording();
        if (spokenBefore > 0)
            speak(spokenBefore);
        QSignalSpy announced(&controller(), &OnboardingController::demoPhaseChanged);
        QVERIFY(m_input->loseSource());
        QTRY_VERIFY(controller().demoCutShort());
        QCOMPARE(announced.count(), 1);
        QCOMPARE(controller().demoPhase(), Phase::Recording);
        controller().stopDemoRecording();
        if (spokenBefore > 0) {
            QTRY_COMPARE(controller().demoPhase(), Phase::Done);
            QCOMPARE(controller().demoTranscript(), QStringLiteral("heard before the loss"));
            QVERIFY(controller().demoCutShort());
        } else {
            QCOMPARE(controller().demoPhase(), Phase::Error);
            QCOMPARE(controller().demoErrorMessage(), QStringLiteral("Microphone lost"));
            QCOMPARE(m_whisper->calls(), 0);
        }

        recordAndStop(0.5);
        QVERIFY(!controller().demoCutShort());
        QTRY_COMPARE(controller().demoPhase(), Phase::Done);
        QVERIFY(!controller().demoCutShort());
    }

    // The model went after the guide reached the demo: neither the button
    // nor the hotkey records; the demo says the model is being downloaded
    // instead of failing to transcribe, and the store has noticed, so the
    // engine fetches the model again.
    void theDemoWithoutTheModelRecordsNothing_data()
    {
        QTest::addColumn<bool>("hotkey");
        QTest::newRow("hold button") << false;
        QTest::newRow("hotkey") << true;
    }
    void theDemoWithoutTheModelRecordsNothing()
    {
        QFETCH(bool, hotkey);
        for (int i = 0; i < 5; ++i)
            controller().next();
        QVERIFY(GuideHold::of(controller()).captured);
        m_models->refreshReadiness();
        QSignalSpy noticed(m_models.get(), &ModelStore::readinessChanged);
        QVERIFY(QFile::remove(m_models->modelMainPath()));

        m_settings->setHotkeyTapToToggle(true);
        if (hotkey)
            m_road->recording.handlePressStart();
        else
            controller().startDemoRecording();
        QCOMPARE(m_input->starts(), 0);
        QCOMPARE(controller().demoPhase(), Phase::ModelMissing);
        QCOMPARE(controller().demoErrorMessage(), OnboardingController::modelDownloadingText());
        QCOMPARE(noticed.count(), 1);
        QCOMPARE(m_models->readiness(), ModelStore::Readiness::Missing);
        QCOMPARE(m_whisper->calls(), 0);
        QCOMPARE(demoFiles(), QStringList());
    }

    // A press found the model missing: the guide goes to its download step,
    // hands the hotkey back to dictation and forgets the demo's last result,
    // so the steps after the download run as on a first run.
    void showingTheModelDownloadStartsTheStepsAfterItAfresh()
    {
        for (int i = 0; i < 5; ++i)
            controller().next();
        m_whisper->set(QStringLiteral("text"), "an earlier try");
        recordAndStop(0.5);
        QTRY_COMPARE(controller().demoPhase(), Phase::Done);

        controller().showModelDownload();
        QCOMPARE(controller().step(), OnboardingController::downloadStep);
        QVERIFY(!GuideHold::of(controller()).captured);
        QCOMPARE(controller().demoPhase(), Phase::Idle);
        QCOMPARE(controller().demoTranscript(), QString());

        controller().next();
        controller().next();
        QCOMPARE(controller().step(), OnboardingController::demoStep);
        QVERIFY(GuideHold::of(controller()).captured);
        QCOMPARE(controller().demoPhase(), Phase::Idle);
    }

    void finishing()
    {
        controller().setStep(5);
        controller().setCaptureHotkey(true);
        controller().setSuspendHotkey(true);
        QSignalSpy onboarded(m_settings.get(), &AppSettings::hasOnboardedChanged);
        QSignalSpy finished(&controller(), &OnboardingController::finished);
        controller().next();
        QCOMPARE(controller().step(), 5);
        QCOMPARE(GuideHold::of(controller()).captured, false);
        QCOMPARE(GuideHold::of(controller()).suspended, true); // the hotkey step's flag, not the controller's
        QCOMPARE(m_settings->hasOnboarded(), true);
        QCOMPARE(onboarded.count(), 1);
        QCOMPARE(finished.count(), 1);
    }
};

ORVINTA_TEST_MAIN(OnboardingControllerTest)
#include "tst_onboardingcontroller.moc"
