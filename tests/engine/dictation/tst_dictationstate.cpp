#include "ManualClock.h"
#include "TestSupport.h"

#include "engine/dictation/DictationState.h"

#include <QSignalSpy>

#include <cmath>
#include <limits>

using State = DictationState::State;
using Hud = DictationHUDState;
using Tone = DictationHUDState::NoticeTone;
using Permission = DictationHUDState::PermissionKind;

namespace {

enum class Op { Record, Transcribe, Notice, Permission, Hide };

// One change of what the HUD shows; a notice here lasts 30 s.
void apply(DictationState &dictation, Op op)
{
    switch (op) {
    case Op::Record: dictation.startRecording(QDateTime::currentDateTime()); break;
    case Op::Transcribe: dictation.startTranscribing(); break;
    case Op::Notice: dictation.showNotice(QStringLiteral("Copied"), Tone::Info, 30); break;
    case Op::Permission: dictation.showPermissionCard(Permission::Accessibility, true); break;
    case Op::Hide: dictation.hideHud(); break;
    }
}

} // namespace

// The dictation's one state: the error's return to idle, the notices' time on
// the HUD, the permission card's handlers and the way a dictation ends.
class DictationStateTest : public QObject
{
    Q_OBJECT

private slots:
    void errorShowsThenReturnsToIdle()
    {
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        dictation.showError(QStringLiteral("Transcription failed"), 4.0);
        QCOMPARE(dictation.state(), State::Error);
        QCOMPARE(dictation.lastErrorMessage(), QStringLiteral("Transcription failed"));
        clock.advanceTo(3999);
        QCOMPARE(dictation.state(), State::Error);
        clock.advanceTo(4000);
        QCOMPARE(dictation.state(), State::Idle);
        QVERIFY(dictation.lastErrorMessage().isNull());
    }

    // The first reset clears whichever error shows: the second message lasts
    // only what remained of the first interval.
    void overlappingErrors()
    {
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        dictation.showError(QStringLiteral("first"), 4.0);
        clock.advanceTo(3000);
        dictation.showError(QStringLiteral("second"), 4.0);
        QCOMPARE(dictation.lastErrorMessage(), QStringLiteral("second"));
        clock.advanceTo(4000);
        QCOMPARE(dictation.state(), State::Idle);
        QVERIFY(dictation.lastErrorMessage().isNull());
        dictation.startRecording(QDateTime::currentDateTime());
        clock.advanceTo(7000); // the second reset finds no error
        QCOMPARE(dictation.state(), State::Recording);
    }

    void stateMovedOnKeepsMessage()
    {
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        dictation.showError(QStringLiteral("Microphone unavailable"), 4.0);
        clock.advanceTo(1000);
        dictation.startRecording(QDateTime::currentDateTime());
        clock.advanceTo(4000);
        QCOMPARE(dictation.state(), State::Recording);
        QCOMPARE(dictation.lastErrorMessage(), QStringLiteral("Microphone unavailable"));
        // The next reset that finds the error state clears it.
        dictation.showError(QStringLiteral("again"), 1.0);
        clock.advanceTo(5000);
        QVERIFY(dictation.lastErrorMessage().isNull());
    }

    // A duration that is not a finite, non-negative number must not leave the
    // error up for good, and so lock out dictation, nor a notice on screen.
    void invalidDurationsEndAtOnce_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::newRow("nan") << std::nan("");
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
        QTest::newRow("negative") << -1.0;
    }
    void invalidDurationsEndAtOnce()
    {
        QFETCH(double, seconds);
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        dictation.showError(QStringLiteral("x"), seconds);
        QCOMPARE(dictation.state(), State::Error);
        clock.advanceTo(0);
        QCOMPARE(dictation.state(), State::Idle);

        dictation.showNotice(QStringLiteral("x"), Tone::Info, seconds);
        QCOMPARE(dictation.hud().kind(), Hud::Kind::Notice);
        clock.advanceTo(0);
        QCOMPARE(dictation.hud(), Hud::hidden());
    }

    // The real timer, with a short interval.
    void defaultTimerEnds()
    {
        DictationState dictation;
        dictation.showError(QStringLiteral("x"), 0.05);
        dictation.showNotice(QStringLiteral("Copied"), Tone::Warn, 0.05);
        QCOMPARE(dictation.state(), State::Error);
        QCOMPARE(dictation.hud(), Hud::notice(QStringLiteral("Copied"), Tone::Warn));
        QTRY_COMPARE(dictation.state(), State::Idle);
        QTRY_COMPARE(dictation.hud(), Hud::hidden());
    }

    // Each step of the road changes the phase and what the HUD shows at once.
    void roadSteps()
    {
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        QSignalSpy huds(&dictation, &DictationState::hudChanged);
        const QDateTime started = QDateTime::currentDateTime();
        dictation.startRecording(started);
        QCOMPARE(dictation.state(), State::Recording);
        QCOMPARE(dictation.hud(), Hud::listening(started));
        dictation.startTranscribing();
        QCOMPARE(dictation.state(), State::Transcribing);
        QCOMPARE(dictation.hud(), Hud::transcribing());
        dictation.showTranslating(QStringLiteral("German"));
        QCOMPARE(dictation.state(), State::Transcribing);
        QCOMPARE(dictation.hud(), Hud::translating(QStringLiteral("German")));
        // The same state again is announced again.
        dictation.startTranscribing();
        dictation.startTranscribing();
        QCOMPARE(huds.size(), 5);
    }

    // How a dictation ends: the error for the tray, the notice for the HUD,
    // and a notice of the delivery already showing stays.
    void end_data()
    {
        QTest::addColumn<bool>("deliveryNotice");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("done hides the HUD") << false << ""
                                            << "" << int(State::Idle) << "";
        QTest::newRow("done keeps the delivery's notice") << true << ""
                                                          << "" << int(State::Idle) << "Pasted in Editor";
        QTest::newRow("a notice of its own") << true << ""
                                             << "Whisper translation" << int(State::Idle) << "Whisper translation";
        QTest::newRow("failed") << false << "Transcription failed"
                                << "Transcription failed" << int(State::Error) << "Transcription failed";
        QTest::newRow("an error without a notice") << false << "Recording not saved"
                                                   << "" << int(State::Error) << "";
    }
    void end()
    {
        QFETCH(bool, deliveryNotice);
        QFETCH(QString, error);
        QFETCH(QString, notice);
        QFETCH(int, state);
        QFETCH(QString, shown);
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        dictation.startRecording(QDateTime::currentDateTime());
        dictation.startTranscribing();
        if (deliveryNotice)
            dictation.showNotice(QStringLiteral("Pasted in Editor"), NoticeDisplay::Tone::Info, 3.0);
        dictation.end({error, notice, Tone::Warn});
        QCOMPARE(int(dictation.state()), state);
        QCOMPARE(dictation.lastErrorMessage(), error.isEmpty() ? QString() : error);
        QCOMPARE(dictation.hud().kind(), shown.isEmpty() ? Hud::Kind::Hidden : Hud::Kind::Notice);
        QCOMPARE(dictation.hud().text(), shown.isEmpty() ? QString() : shown);
        // The error and the notices all end on their own.
        clock.runAll();
        QCOMPARE(dictation.state(), State::Idle);
        QCOMPARE(dictation.hud(), Hud::hidden());
    }

    void noticeHidesAfterItsDuration()
    {
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        dictation.showNotice(QStringLiteral("Copied"), Tone::Warn, 3);
        QCOMPARE(dictation.hud(), Hud::notice(QStringLiteral("Copied"), Tone::Warn));
        clock.advanceBy(2999);
        QCOMPARE(dictation.hud().kind(), Hud::Kind::Notice);
        clock.advanceBy(1);
        QCOMPARE(dictation.hud(), Hud::hidden());
    }

    // A notice that follows another waits for it to run its time, and is
    // dropped when the HUD moves on meanwhile; with none showing it shows at
    // once. Several wait their turns.
    void followingNoticeWaitsItsTurn()
    {
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        const Hud second = Hud::notice(QStringLiteral("Cut"), Tone::Warn);
        dictation.followNotice(QStringLiteral("Cut"), Tone::Warn, 3);
        QCOMPARE(dictation.hud(), second);
        clock.advanceBy(3000);
        QCOMPARE(dictation.hud(), Hud::hidden());

        dictation.showNotice(QStringLiteral("Pasted"), Tone::Info, 3);
        dictation.followNotice(QStringLiteral("Cut"), Tone::Warn, 3);
        QCOMPARE(dictation.hud(), Hud::notice(QStringLiteral("Pasted"), Tone::Info));
        clock.advanceBy(3000);
        QCOMPARE(dictation.hud(), second);
        clock.advanceBy(3000);
        QCOMPARE(dictation.hud(), Hud::hidden());

        dictation.showNotice(QStringLiteral("Pasted"), Tone::Info, 3);
        dictation.followNotice(QStringLiteral("Cut"), Tone::Warn, 3);
        apply(dictation, Op::Transcribe);
        clock.advanceBy(6000);
        QCOMPARE(dictation.hud(), Hud::transcribing());

        // Several that follow take their turns in the order given.
        dictation.showNotice(QStringLiteral("Pasted"), Tone::Info, 3);
        dictation.followNotice(QStringLiteral("Cut"), Tone::Warn, 3);
        dictation.followNotice(QStringLiteral("Kept"), Tone::Info, 3);
        clock.advanceBy(3000);
        QCOMPARE(dictation.hud(), second);
        clock.advanceBy(3000);
        QCOMPARE(dictation.hud(), Hud::notice(QStringLiteral("Kept"), Tone::Info));
        clock.advanceBy(3000);
        QCOMPARE(dictation.hud(), Hud::hidden());
    }

    // A second notice starts its own time; every other change ends the first
    // notice's time.
    void noticeTimeRestartsOrEnds_data()
    {
        QTest::addColumn<int>("op");
        QTest::addColumn<bool>("restarted");
        QTest::newRow("second notice") << int(Op::Notice) << true;
        QTest::newRow("recording") << int(Op::Record) << false;
        QTest::newRow("transcribing") << int(Op::Transcribe) << false;
        QTest::newRow("permission") << int(Op::Permission) << false;
        QTest::newRow("hide") << int(Op::Hide) << false;
    }
    void noticeTimeRestartsOrEnds()
    {
        QFETCH(int, op);
        QFETCH(bool, restarted);
        ManualClock clock;
        DictationState dictation(clock.scheduler());
        dictation.showNotice(QStringLiteral("First"), Tone::Info, 3);
        clock.advanceBy(1000);
        apply(dictation, Op(op));
        const DictationHUDState after = dictation.hud();
        clock.advanceBy(2000); // the first notice's end
        QCOMPARE(dictation.hud(), after);
        clock.advanceBy(27999);
        QCOMPARE(dictation.hud(), after);
        clock.advanceBy(1);
        QCOMPARE(dictation.hud() == Hud::hidden(), restarted || Op(op) == Op::Hide);
    }

    // The card's buttons hide it and say which card it was; a card without
    // a Settings button only hides, and a card that was replaced answers no
    // click.
    void permissionCardButtons()
    {
        DictationState dictation;
        QSignalSpy dismissed(&dictation, &DictationState::permissionDismissed);
        QSignalSpy opened(&dictation, &DictationState::permissionSettingsRequested);
        dictation.showPermissionCard(Permission::Microphone, true);
        QCOMPARE(dictation.hud(), Hud::permissionRequired(Permission::Microphone));
        dictation.openPermissionSettings();
        QCOMPARE(dictation.hud(), Hud::hidden());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.at(0).at(0).value<Permission>(), Permission::Microphone);

        dictation.showPermissionCard(Permission::Accessibility, false);
        dictation.openPermissionSettings();
        QCOMPARE(dictation.hud(), Hud::hidden());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(dismissed.size(), 0);

        dictation.showPermissionCard(Permission::X11WindowsOnly, false);
        dictation.dismissPermission();
        QCOMPARE(dictation.hud(), Hud::hidden());
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(dismissed.at(0).at(0).value<Permission>(), Permission::X11WindowsOnly);

        dictation.showPermissionCard(Permission::Accessibility, true);
        dictation.startRecording(QDateTime::currentDateTime());
        dictation.dismissPermission();
        dictation.openPermissionSettings();
        QCOMPARE(dismissed.size(), 1);
        QCOMPARE(opened.size(), 1);
        QCOMPARE(dictation.hud().kind(), Hud::Kind::Listening);
    }

    // A card answers one click, however often it is clicked.
    void aCardAnswersOneClick()
    {
        DictationState dictation;
        QSignalSpy dismissed(&dictation, &DictationState::permissionDismissed);
        QSignalSpy opened(&dictation, &DictationState::permissionSettingsRequested);
        dictation.showPermissionCard(Permission::Microphone, true);
        dictation.dismissPermission();
        dictation.openPermissionSettings();
        dictation.dismissPermission();
        QCOMPARE(dismissed.size() + opened.size(), 1);
        QCOMPARE(dictation.hud(), Hud::hidden());
    }
};

ORVINTA_TEST_MAIN(DictationStateTest)
#include "tst_dictationstate.moc"
