#include "GuideHold.h"
#include "DemoBench.h"
#include "GuideParts.h"
#include "HeldRoad.h"
#include "TestSupport.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/settings/AppSettings.h"
#include "engine/settings/SettingsStore.h"
#include "engine/transcription/WhisperRunner.h"
#include "models/ModelStore.h"
#include "onboarding/LiveDemo.h"
#include "onboarding/OnboardingController.h"
#include "platform/AppPaths.h"
#include "platform/fake/FakeAudioInput.h"

#include <QDir>

using Phase = DemoPhase;

// The guide's model against a scriptable microphone and the fake transcriber:
// its steps, the hotkey flags they set and what leaving the demo does to a
// recording under way.
class OnboardingControllerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    QString m_model;
    // The settings, microphone, road and transcriber the demo records through.
    std::unique_ptr<DemoBench> m_bench;
    std::unique_ptr<OnboardingController> m_controller;

    OnboardingController &controller() { return *m_controller; }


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
        m_controller =
            std::make_unique<OnboardingController>(m_bench->parts.services(m_bench->settings, m_bench->road.recording));
        m_bench->road.recording.setHolder(m_controller.get());
        m_bench->settings.setHasOnboarded(false);
    }

    void cleanup()
    {
        // A transcription still running must not outlive its fake.
        QTRY_VERIFY(controller().demo().phase() != Phase::Transcribing);
        m_bench->road.recording.setHolder(nullptr);
        m_controller.reset();
        m_bench.reset();
        QCOMPARE(DemoBench::demoFiles(), QStringList());
    }

    void startsIdle()
    {
        QCOMPARE(controller().step(), 0);
        QCOMPARE(GuideHold::of(controller()).captured, false);
        QCOMPARE(GuideHold::of(controller()).suspended, false);
        QCOMPARE(controller().demo().phase(), Phase::Idle);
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
            m_bench->whisper.set(QStringLiteral("mode"), "hang");
            m_bench->parts.runner = WhisperRunner(m_bench->whisper.binary(), m_model, 400);
            QVERIFY(m_bench->recordAndStop(controller().demo(), 0.5));
            QCOMPARE(controller().demo().phase(), Phase::Transcribing);
        }
        const int starts = m_bench->input.starts();
        controller().setSuspendHotkey(suspend);
        controller().setCaptureHotkey(capture);
        m_bench->road.recording.handlePressStart();
        QCOMPARE(controller().demo().phase(), phase);
        QCOMPARE(m_bench->input.starts() - starts, phase == Phase::Recording ? 1 : 0);
        if (m_bench->input.capturing())
            QVERIFY(m_bench->speak(0.5));
        m_bench->road.recording.handlePressEnd();
        QVERIFY(!m_bench->input.capturing());
        QCOMPARE(controller().demo().phase() == Phase::Transcribing, phase != Phase::Idle);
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
        QCOMPARE(m_bench->settings.hasOnboarded(), false);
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
            QCOMPARE(controller().demo().phase(), Phase::Idle);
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
        controller().demo().startRecording();
        QVERIFY(m_bench->speak(0.8));
        QVERIFY(m_bench->input.capturing());

        if (how == QLatin1String("discard"))
            controller().demo().discard();
        else if (how == QLatin1String("back"))
            controller().setStep(4);
        else if (how == QLatin1String("finish"))
            controller().next();
        else
            controller().guideClosed();

        QCOMPARE(controller().demo().phase(), Phase::Idle);
        QVERIFY(!m_bench->input.capturing());
        QCOMPARE(DemoBench::demoFiles(), QStringList());
        QCOMPARE(controller().step(), stepAfter);
        QCOMPARE(GuideHold::of(controller()).captured, captureAfter);
        QCOMPARE(GuideHold::of(controller()).suspended, suspendAfter);
        QCOMPARE(m_bench->settings.hasOnboarded(), onboarded);
        // The release that follows finds nothing to stop: a transcription of
        // it would have begun before the next recording's, which is the only one.
        controller().demo().stopRecording();
        QCOMPARE(controller().demo().phase(), Phase::Idle);

        // The next press records afresh.
        QVERIFY(m_bench->recordAndStop(controller().demo(), 0.5));
        QTRY_COMPARE(controller().demo().phase(), Phase::Done);
        QCOMPARE(m_bench->whisper.calls(), 1);
    }

    // Only a recording is dropped: a transcription under way still reports.
    void discardLeavesATranscriptionAlone()
    {
        m_bench->whisper.set(QStringLiteral("mode"), "hang");
        m_bench->parts.runner = WhisperRunner(m_bench->whisper.binary(), m_model, 400);
        QVERIFY(m_bench->recordAndStop(controller().demo(), 0.5));
        QCOMPARE(controller().demo().phase(), Phase::Transcribing);
        controller().demo().discard();
        controller().guideClosed();
        QCOMPARE(controller().demo().phase(), Phase::Transcribing);
        QTRY_COMPARE(controller().demo().phase(), Phase::Error);
        QCOMPARE(controller().demo().errorMessage(), LiveDemo::transcriptionFailedText());
    }

    // A press found the model missing: the guide goes to its download step,
    // hands the hotkey back to dictation and forgets the demo's last result,
    // so the steps after the download run as on a first run.
    void showingTheModelDownloadStartsTheStepsAfterItAfresh()
    {
        for (int i = 0; i < 5; ++i)
            controller().next();
        m_bench->whisper.set(QStringLiteral("text"), "an earlier try");
        QVERIFY(m_bench->recordAndStop(controller().demo(), 0.5));
        QTRY_COMPARE(controller().demo().phase(), Phase::Done);

        controller().showModelDownload();
        QCOMPARE(controller().step(), OnboardingController::downloadStep);
        QVERIFY(!GuideHold::of(controller()).captured);
        QCOMPARE(controller().demo().phase(), Phase::Idle);
        QCOMPARE(controller().demo().transcript(), QString());

        controller().next();
        controller().next();
        QCOMPARE(controller().step(), OnboardingController::demoStep);
        QVERIFY(GuideHold::of(controller()).captured);
        QCOMPARE(controller().demo().phase(), Phase::Idle);
    }

    void finishing()
    {
        controller().setStep(5);
        controller().setCaptureHotkey(true);
        controller().setSuspendHotkey(true);
        QSignalSpy onboarded(&m_bench->settings, &AppSettings::hasOnboardedChanged);
        QSignalSpy finished(&controller(), &OnboardingController::finished);
        controller().next();
        QCOMPARE(controller().step(), 5);
        QCOMPARE(GuideHold::of(controller()).captured, false);
        QCOMPARE(GuideHold::of(controller()).suspended, true); // the hotkey step's flag, not the controller's
        QCOMPARE(m_bench->settings.hasOnboarded(), true);
        QCOMPARE(onboarded.count(), 1);
        QCOMPARE(finished.count(), 1);
    }
};

ORVINTA_TEST_MAIN(OnboardingControllerTest)
#include "tst_onboardingcontroller.moc"
