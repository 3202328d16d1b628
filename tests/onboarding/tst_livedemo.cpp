#include "DemoBench.h"
#include "GuideParts.h"
#include "HeldRoad.h"
#include "TestSupport.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/dictation/DictationRecording.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/transcription/WhisperRunner.h"
#include "models/ModelStore.h"
#include "onboarding/LiveDemo.h"
#include "onboarding/ModelDownloadRelay.h"
#include "platform/AppPaths.h"
#include "platform/fake/FakeAudioInput.h"

#include <QDir>
#include <QRegularExpression>

using Phase = DemoPhase;
using Status = AudioInput::Status;

namespace {

// The road's answers passed on to the demo, as the guide passes them while
// its demo step holds the hotkey.
struct DemoHolder : HotkeyHolder {
    LiveDemo *demo = nullptr;
    Hold hotkeyHold() const override { return Hold::Recordings; }
    void heldRecordingStarted() override { demo->recordingStarted(); }
    void heldMicrophoneLost() override { demo->microphoneLost(); }
    void heldRecordingEnded(const HeldRecording &recording) override { demo->recordingEnded(recording); }
};

} // namespace

// The guide's demo against a scriptable microphone and the fake transcriber:
// its record-and-transcribe cycle through the dictation road, what it shows
// for each outcome, and the warm-up it marks.
class LiveDemoTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_model;
    // The settings, microphone, road and transcriber the demo records through.
    std::unique_ptr<DemoBench> m_bench;
    std::unique_ptr<ModelDownloadRelay> m_download;
    std::unique_ptr<LiveDemo> m_demo;
    DemoHolder m_holder;

    LiveDemo &demo() { return *m_demo; }


private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_model = QDir(m_work.path()).filePath(QStringLiteral("model.bin"));
        QVERIFY(TestSupport::makeTestModel(m_model));
    }

    void init()
    {
        m_bench = std::make_unique<DemoBench>(m_work.path(), m_model);
        m_download = std::make_unique<ModelDownloadRelay>(m_bench->parts.provisioning);
        m_demo = std::make_unique<LiveDemo>(m_bench->settings, m_bench->road.recording, m_bench->parts.runner,
                                            *m_download, m_bench->parts.warmup);
        m_holder.demo = m_demo.get();
        m_bench->road.recording.setHolder(&m_holder);
    }

    void cleanup()
    {
        // A transcription still running must not outlive its fake.
        QTRY_VERIFY(demo().phase() != Phase::Transcribing);
        m_bench->road.recording.setHolder(nullptr);
        m_demo.reset();
        m_download.reset();
        m_bench.reset();
        QCOMPARE(DemoBench::demoFiles(), QStringList());
    }

    void startsIdle()
    {
        QCOMPARE(demo().phase(), Phase::Idle);
        QCOMPARE(demo().transcript(), QString());
        // A release that arrives without a recording touches nothing.
        demo().stopRecording();
        QCOMPARE(demo().phase(), Phase::Idle);
        QCOMPARE(m_bench->input.stops(), 0);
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

        const QString failed = LiveDemo::transcriptionFailedText();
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

        m_bench->whisper.set(QStringLiteral("mode"), whisperMode.toUtf8());
        if (!whisperText.isNull())
            m_bench->whisper.set(QStringLiteral("text"), whisperText);
        m_bench->settings.setSourceLanguageCode(QStringLiteral("de"));

        QVERIFY(m_bench->recordAndStop(demo(), seconds));
        QCOMPARE(m_bench->input.stops(), 1);
        QTRY_COMPARE(demo().phase(), phase);
        QCOMPARE(demo().transcript(), transcript);
        QCOMPARE(demo().errorMessage(), error);
        QCOMPARE(m_bench->whisper.calls(), whisperCalls);

        // Gone afterwards.
        QCOMPARE(DemoBench::demoFiles(), QStringList());

        if (whisperCalls == 1) {
            // Plain transcription in the configured language, with the runner's own prompt.
            const QStringList args = m_bench->whisper.arguments(1);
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
        QSignalSpy phases(&demo(), &LiveDemo::phaseChanged);
        QVERIFY(m_bench->recordAndStop(demo(), 0.5));
        QTRY_COMPARE(demo().phase(), Phase::Done);
        QCOMPARE(phases.count(), 3); // recording, transcribing, done
        QCOMPARE(demo().transcript(), QStringLiteral("hello world"));

        // Each new recording clears the last transcript.
        demo().startRecording();
        QCOMPARE(demo().transcript(), QString());
        demo().stopRecording();
        QCOMPARE(demo().phase(), Phase::Idle);
    }

    // The demo records with the engine's recorder: a dictation still holding
    // it keeps it, and the demo leaves it alone; afterwards the demo records
    // with no meter of the dictation's attached.
    void dictationHoldingTheRecorderKeepsIt()
    {
        int levels = 0;
        m_bench->road.recorder.setOnLevel([&levels](float) { ++levels; });
        m_bench->road.recorder.start();
        demo().startRecording();
        QCOMPARE(demo().phase(), Phase::Idle);
        QCOMPARE(m_bench->input.starts(), 1);
        QVERIFY(m_bench->road.recorder.isRecording());
        m_bench->road.recorder.discard();

        QVERIFY(m_bench->recordAndStop(demo(), 0.5));
        QTRY_COMPARE(demo().phase(), Phase::Done);
        QCOMPARE(m_bench->input.starts(), 2);
        QCOMPARE(levels, 0);
    }

    void pressWhileBusyIsIgnored()
    {
        m_bench->whisper.set(QStringLiteral("mode"), "hang");
        m_bench->parts.runner = WhisperRunner(m_bench->whisper.binary(), m_model, 400);

        demo().startRecording();
        demo().startRecording(); // a second press while recording
        QCOMPARE(m_bench->input.starts(), 1);
        QVERIFY(m_bench->speak(0.5));
        demo().stopRecording();
        QCOMPARE(demo().phase(), Phase::Transcribing);

        demo().startRecording();
        demo().stopRecording();
        QCOMPARE(m_bench->input.starts(), 1);
        QCOMPARE(m_bench->input.stops(), 1);
        QCOMPARE(demo().phase(), Phase::Transcribing);

        // The run that was under way still reports its outcome.
        QTRY_COMPARE(demo().phase(), Phase::Error);
        QCOMPARE(demo().errorMessage(), LiveDemo::transcriptionFailedText());
        QCOMPARE(m_bench->whisper.calls(), 1);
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

        QVERIFY(m_bench->recordAndStop(demo(), 0.5));
        QTRY_COMPARE(demo().phase(), Phase::Done);

        m_bench->input.nextStatus = status;
        demo().startRecording();
        QCOMPARE(demo().phase(), Phase::Error);
        QCOMPARE(demo().errorMessage(), error);
        QCOMPARE(demo().transcript(), QStringLiteral("hello world"));
        demo().stopRecording(); // the release that follows
        QCOMPARE(demo().phase(), Phase::Error);

        // The next press tries again.
        m_bench->input.nextStatus = Status::Started;
        QVERIFY(m_bench->recordAndStop(demo(), 0.1));
        QCOMPARE(demo().phase(), Phase::Idle);
        QCOMPARE(demo().errorMessage(), QString());
    }

    void recordingThatCannotBeSaved()
    {
        demo().startRecording();
        QVERIFY(m_bench->speak(0.5));
        QVERIFY(QDir(AppPaths::temporaryDir()).removeRecursively());
        demo().stopRecording();
        QTRY_COMPARE(demo().phase(), Phase::Error);
        QVERIFY(!demo().errorMessage().isEmpty());
        QCOMPARE(m_bench->whisper.calls(), 0);
        QCOMPARE(DemoBench::demoFiles(), QStringList());
    }

    // A demo that transcribed counts as the transcriber's warm-up: it marks
    // the engine's, so the engine knows the transcriber is warm too, and the
    // demo announces the warm-up's flag once, when it changes.
    void aTranscribedDemoWarms()
    {
        QVERIFY(!demo().didWhisperWarmup());
        QSignalSpy warm(&demo(), &LiveDemo::didWhisperWarmupChanged);
        m_bench->whisper.set(QStringLiteral("mode"), "fail");
        QVERIFY(m_bench->recordAndStop(demo(), 0.5));
        QTRY_COMPARE(demo().phase(), Phase::Error);
        QVERIFY(!demo().didWhisperWarmup());
        m_bench->whisper.set(QStringLiteral("mode"), "text");
        QVERIFY(m_bench->recordAndStop(demo(), 0.5));
        QTRY_COMPARE(demo().phase(), Phase::Done);
        QVERIFY(demo().didWhisperWarmup());
        QVERIFY(m_bench->parts.warmup.didWhisperWarmup());
        QVERIFY(m_bench->recordAndStop(demo(), 0.5));
        QTRY_COMPARE(demo().phase(), Phase::Done);
        m_bench->parts.warmup.markWhisperWarm(); // no change, no announcement
        QCOMPARE(warm.count(), 1);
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
        m_bench->whisper.set(QStringLiteral("text"), "heard before the loss");
        demo().startRecording();
        if (spokenBefore > 0)
            QVERIFY(m_bench->speak(spokenBefore));
        QSignalSpy announced(&demo(), &LiveDemo::phaseChanged);
        QVERIFY(m_bench->input.loseSource());
        QTRY_VERIFY(demo().cutShort());
        QCOMPARE(announced.count(), 1);
        QCOMPARE(demo().phase(), Phase::Recording);
        demo().stopRecording();
        if (spokenBefore > 0) {
            QTRY_COMPARE(demo().phase(), Phase::Done);
            QCOMPARE(demo().transcript(), QStringLiteral("heard before the loss"));
            QVERIFY(demo().cutShort());
        } else {
            QCOMPARE(demo().phase(), Phase::Error);
            QCOMPARE(demo().errorMessage(), QStringLiteral("Microphone lost"));
            QCOMPARE(m_bench->whisper.calls(), 0);
        }

        QVERIFY(m_bench->recordAndStop(demo(), 0.5));
        QVERIFY(!demo().cutShort());
        QTRY_COMPARE(demo().phase(), Phase::Done);
        QVERIFY(!demo().cutShort());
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
        m_bench->models.refreshReadiness();
        QSignalSpy noticed(&m_bench->models, &ModelStore::readinessChanged);
        QVERIFY(QFile::remove(m_bench->models.modelMainPath()));

        m_bench->settings.setHotkeyTapToToggle(true);
        if (hotkey)
            m_bench->road.recording.handlePressStart();
        else
            demo().startRecording();
        QCOMPARE(m_bench->input.starts(), 0);
        QCOMPARE(demo().phase(), Phase::ModelMissing);
        QCOMPARE(demo().errorMessage(), LiveDemo::modelDownloadingText());
        QCOMPARE(noticed.count(), 1);
        QCOMPARE(m_bench->models.readiness(), ModelStore::Readiness::Missing);
        QCOMPARE(m_bench->whisper.calls(), 0);
        QCOMPARE(DemoBench::demoFiles(), QStringList());
    }
};

ORVINTA_TEST_MAIN(LiveDemoTest)
#include "tst_livedemo.moc"
