/*
 * Runs whole dictations on a headless desktop. Each test builds a DictationRoad from a transcriber
 * binary and a model path, and starts a TextTarget window in another process. It then drives right
 * Super through XTest and checks four things: the typed text, the menu bar state, the week's
 * stats, and that the private temporary folder ends empty. initTestCase makes the speech WAV and
 * the empty model file once for all tests. Timed steps move the road's clock by hand instead of
 * waiting in real time.
 */
#include "DictationRoad.h"
#include "TestSupport.h"
#include "TextTarget.h"

#include "engine/audio/AudioRecorder.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/dictation/DictationEnd.h"
#include "engine/startup/MenuBarController.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QScopeGuard>

using State = DictationState::State;
using TestSupport::DictationRoad;
using TestSupport::TextTarget;

// Whole dictations on the headless desktop: right Super held through XTest,
// speech played into the virtual microphone, the text typed into a window of
// another process, with every platform service the real one.
class DictationDesktopTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Path of the spoken WAV written once in initTestCase and played into the virtual microphone
    // by every test that speaks.
    QString m_speech;
    // An empty file: only its path reaches the fake transcriber, while the real-transcriber test
    // generates its own model.
    QString m_fakeModel;

    // Files still in the app's private temporary folder; each test that calls it expects an empty
    // list, so a recording left behind fails the test.
    static QStringList leftovers() { return TestSupport::filesIn(AppPaths::temporaryDir()); }

private slots:
    void initTestCase()
    {
        ORVINTA_REQUIRE_DESKTOP();
        m_speech = QDir(m_dir.path()).filePath(QStringLiteral("speech.wav"));
        QVERIFY(TestSupport::makeSpeechWav(QStringLiteral("Dictation through the whole road."), m_speech));
        m_fakeModel = QDir(m_dir.path()).filePath(QStringLiteral("model.bin"));
        // Opening for writing creates the file empty; the QFile is a temporary, so it closes at
        // the end of the statement.
        QVERIFY(QFile(m_fakeModel).open(QIODevice::WriteOnly));

        // Once, outside the checks: a fresh sound server is slow to start.
        QVERIFY(TestSupport::waitForFirstSamples(m_dir.path()));
    }

    void init() { ORVINTA_REQUIRE_DESKTOP(); }

    void heldHotkeyTypesTheTranscriptIntoTheWindowInFront()
    {
        const QString transcript = QStringLiteral("Hello from the dictation road.");
        TestSupport::FakeWhisper whisper;
        whisper.set(QStringLiteral("text"), transcript.toUtf8());
        // The fake transcriber answers with whatever was set under "text" above, so the typed
        // result can be compared exactly.
        DictationRoad road(whisper.binary(), m_fakeModel);
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(road.start());
        QSignalSpy ended(road.delegate.get(), &AppDelegate::dictationEnded);

        QVERIFY(road.holdWhileSpeaking(m_speech, 2000));
        // Typing into another process's window arrives asynchronously, so the comparison polls for
        // up to 20 seconds.
        QTRY_COMPARE_WITH_TIMEOUT(target.text(), transcript, 20000);
        QTRY_COMPARE(ended.count(), 1);
        QCOMPARE(whisper.calls(), 1);
        // The transcriber got the recording from the private temporary folder.
        const QStringList args = whisper.arguments(1);
        // The recording path is the argument after "-f"; if "-f" were absent, indexOf gives -1 and
        // value(0) is compared instead, failing rather than crashing.
        QCOMPARE(QFileInfo(args.value(args.indexOf(QStringLiteral("-f")) + 1)).absolutePath(),
                 QDir(AppPaths::temporaryDir()).absolutePath());
        // One finished dictation adds exactly one entry to the week's stats; polled because the
        // record is written after the delivery.
        QTRY_COMPARE(road.stats.lastWeekStats().count, 1);
        QTRY_VERIFY(road.isAtRest());
        QCOMPARE(road.menuBar->lastErrorMessage(), QString());
        QCOMPARE(leftovers(), QStringList());
    }

    void shortPressRecordsNothing()
    {
        TestSupport::FakeWhisper whisper;
        DictationRoad road(whisper.binary(), m_fakeModel);
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(road.start());
        QSignalSpy states(road.menuBar.get(), &MenuBarController::stateChanged);

        QVERIFY(TestSupport::xtestKey("Super_R", true));
        // The press waits out the hold delay; the key comes up within it.
        const qint64 holdMs = qint64(DictationRecording::holdToRecordDelay * 1000);
        // The press schedules the recording's start as a pause of holdMs on the road's clock;
        // waiting for that pause proves the press was handled before time is moved.
        QTRY_VERIFY(road.clock.pauses.contains(holdMs));
        // 300 ms is still inside the hold delay, so the release below comes first.
        road.clock.advanceBy(300);
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QTRY_VERIFY(!road.delegate->hotkey()->isPressed());
        // Well past the hold delay: the recording never starts.
        road.clock.advanceBy(holdMs + 400);
        QCOMPARE(states.count(), 0);
        QVERIFY(!road.delegate->recorder()->isRecording());
        QCOMPARE(road.clock.pending(), 0);
        QCOMPARE(whisper.calls(), 0);
        QVERIFY(road.isAtRest());
        QCOMPARE(target.text(), QString());
        QCOMPARE(leftovers(), QStringList());
    }

    void tapStartsAndSecondTapStops()
    {
        const QString transcript = QStringLiteral("Tapped on and tapped off.");
        TestSupport::FakeWhisper whisper;
        whisper.set(QStringLiteral("text"), transcript.toUtf8());
        DictationRoad road(whisper.binary(), m_fakeModel);
        // Tap mode: each tap toggles the recording instead of the key being held.
        road.settings.setHotkeyTapToToggle(true);
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(road.start());

        QVERIFY(TestSupport::xtestTap("Super_R"));
        // No hold delay: the tap itself starts the recording.
        QTRY_COMPARE(road.menuBar->state(), State::Recording);
        QVERIFY(DictationRoad::speak(m_speech));
        // Still Recording after the speech has played: only the second tap ends it, and until then
        // the transcriber is not called.
        QCOMPARE(road.menuBar->state(), State::Recording);
        QCOMPARE(whisper.calls(), 0);
        QVERIFY(TestSupport::xtestTap("Super_R"));

        QTRY_COMPARE_WITH_TIMEOUT(target.text(), transcript, 20000);
        QCOMPARE(whisper.calls(), 1);
        QTRY_COMPARE(road.stats.lastWeekStats().count, 1);
        QTRY_VERIFY(road.isAtRest());
        QCOMPARE(leftovers(), QStringList());
    }

    void missingMicrophoneIsReportedThenClears()
    {
        TestSupport::FakeWhisper whisper;
        DictationRoad road(whisper.binary(), m_fakeModel);
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(road.start());

        // The key is released and the microphone comes back whatever happens.
        auto release = qScopeGuard([] { TestSupport::xtestKey("Super_R", false); });
        TestSupport::MicrophonesRemoved noMicrophone;
        QVERIFY(noMicrophone.ok());

        QSignalSpy ended(road.delegate.get(), &AppDelegate::dictationEnded);
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        // Moves the clock past the hold delay so the recorder's start is attempted without a
        // microphone.
        QVERIFY(road.passHoldDelay());
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QCOMPARE(road.menuBar->state(), State::Error);
        QCOMPARE(road.menuBar->lastErrorMessage(), QStringLiteral("Microphone unavailable"));
        QCOMPARE(road.noticeText(), QStringLiteral("Microphone unavailable"));
        QCOMPARE(road.dictation.hud().kind(), DictationHUDState::Kind::Notice);

        // The error stays for its four seconds, then the menu bar is idle.
        QTRY_VERIFY(!road.delegate->hotkey()->isPressed());
        // 3999 ms keeps the error; the next single millisecond reaches the display's end and the
        // state drops to Idle.
        road.clock.advanceBy(3999);
        QCOMPARE(road.menuBar->state(), State::Error);
        road.clock.advanceBy(1);
        QCOMPARE(road.menuBar->state(), State::Idle);
        QCOMPARE(road.menuBar->lastErrorMessage(), QString());
        QTRY_VERIFY(road.isAtRest());
        QVERIFY(!road.delegate->recorder()->isRecording());
        QCOMPARE(whisper.calls(), 0);
        QCOMPARE(target.text(), QString());
        QCOMPARE(leftovers(), QStringList());
    }

    void failingTranscriberIsReported()
    {
        TestSupport::FakeWhisper whisper;
        // "mode" set to "fail" makes the fake transcriber fail; the failed dictation must leave no
        // stats record, pending or counted.
        whisper.set(QStringLiteral("mode"), "fail");
        DictationRoad road(whisper.binary(), m_fakeModel);
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(road.start());
        QSignalSpy ended(road.delegate.get(), &AppDelegate::dictationEnded);

        QVERIFY(road.holdWhileSpeaking(m_speech, 2000));
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 20000);
        QCOMPARE(whisper.calls(), 1);
        QCOMPARE(road.menuBar->state(), State::Error);
        QCOMPARE(road.menuBar->lastErrorMessage(), QStringLiteral("Transcription failed"));
        QCOMPARE(road.noticeText(), QStringLiteral("Transcription failed"));
        QCOMPARE(road.stats.pendingRecords(), 0);
        QCOMPARE(road.stats.lastWeekStats().count, 0);
        QCOMPARE(leftovers(), QStringList());
        // The error's four seconds pass; the HUD's notice hides on its own.
        road.clock.advanceBy(qint64(DictationState::errorSeconds * 1000));
        QTRY_VERIFY_WITH_TIMEOUT(road.isAtRest(), 10000);
        QCOMPARE(target.text(), QString());
    }

    void realTranscriberRunsThroughTheWholeRoad()
    {
        // The generated model has no weights: whisper.cpp loads and runs it
        // for real and hears nothing.
        const QString model = QDir(m_dir.path()).filePath(QStringLiteral("tiny.bin"));
        QVERIFY(TestSupport::makeTestModel(model));
        // The real command-line transcriber whose path the build supplies through this macro.
        DictationRoad road(QStringLiteral(ORVINTA_TEST_REAL_WHISPER_CLI), model);
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(road.start());
        QSignalSpy ended(road.delegate.get(), &AppDelegate::dictationEnded);
        QSignalSpy states(road.menuBar.get(), &MenuBarController::stateChanged);

        QVERIFY(road.holdWhileSpeaking(m_speech, 2000));
        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 60000);
        QList<State> seen;
        // Each spy entry holds the new state as its first argument.
        for (const QList<QVariant> &s : states)
            seen << s.at(0).value<State>();
        // The exact sequence proves the run passed through transcription and returned to Idle
        // without an Error in between.
        QCOMPARE(seen, (QList<State>{State::Recording, State::Transcribing, State::Idle}));
        QCOMPARE(road.menuBar->lastErrorMessage(), QString());
        QCOMPARE(road.stats.pendingRecords(), 0);
        // Silence yields no text, so nothing is counted in the stats and nothing is typed.
        QCOMPARE(road.stats.lastWeekStats().count, 0);
        QTRY_VERIFY(road.isAtRest());
        QCOMPARE(leftovers(), QStringList());
        // Delivery must have finished even with an empty transcript, so the check does not pass
        // merely because delivery is still pending.
        QVERIFY(road.deliveryDone());
        QCOMPARE(target.text(), QString());
    }
};

// The test class is declared in this source file, so its moc output is included just below for
// Q_OBJECT and the slots.
ORVINTA_TEST_MAIN(DictationDesktopTest)
#include "desk_dictation.moc"
