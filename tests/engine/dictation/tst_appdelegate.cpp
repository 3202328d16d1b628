#include "DictationRig.h"

#include "engine/audio/WavFile.h"
#include "engine/dictation/DictationRecording.h"
#include "engine/dictation/DictationTexts.h"
#include "platform/AppPaths.h"

#include <sys/stat.h>

using State = DictationState::State;
using HudKind = DictationHUDState::Kind;
using Rig = DictationRig;

Q_DECLARE_METATYPE(HotkeyHolder::Hold)

namespace {
const qint64 holdMs = qint64(DictationRecording::holdToRecordDelay * 1000);
}

// The recording half of a dictation through the delegate: which presses
// start one, the hold delay, the recording and the stop's gates.
class AppDelegateTest : public QObject
{
    Q_OBJECT

private slots:
    void holdReleasedBeforeTheDelayRecordsNothing()
    {
        Rig rig;
        rig.press();
        QCOMPARE(rig.clock.pauses, QList<qint64>{holdMs});
        rig.clock.advanceBy(300);
        rig.release();
        // The start that was waiting comes due and finds the press gone.
        rig.clock.advanceBy(500);
        QCOMPARE(rig.clock.pending(), 0);
        QCOMPARE(rig.mic->starts(), 0);
        QCOMPARE(rig.menuBar->state(), State::Idle);
        QCOMPARE(rig.dictation.hud().kind(), HudKind::Hidden);
        QVERIFY(rig.sounds->played.isEmpty());
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), QStringList());
    }

    void holdStartsRecordingAfterTheDelay()
    {
        Rig rig;
        rig.settings.setStartSoundName(QStringLiteral("Pop"));
        rig.press();
        QCOMPARE(rig.clock.pauses, QList<qint64>{holdMs});
        rig.clock.advanceBy(599);
        QCOMPARE(rig.mic->starts(), 0);
        rig.clock.advanceBy(1);
        QCOMPARE(rig.mic->starts(), 1);
        QCOMPARE(rig.clock.pending(), 0);
        QCOMPARE(rig.menuBar->state(), State::Recording);
        QCOMPARE(rig.dictation.hud().kind(), HudKind::Listening);
        QCOMPARE(rig.sounds->played, QStringList{QStringLiteral("Pop")});

        // The recording named at the press is written to the private
        // temporary folder.
        rig.speak(1.0);
        rig.now += 1100;
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        rig.release();
        QVERIFY(ended.count() > 0 || ended.wait(15000));
        const QStringList args = rig.whisper.arguments(1);
        const QFileInfo wav(args.value(args.indexOf(QStringLiteral("-f")) + 1));
        QCOMPARE(wav.absolutePath(), QDir(AppPaths::temporaryDir()).absolutePath());
        QVERIFY(wav.fileName().startsWith(QLatin1String("orvinta-")));
    }

    // The microphone's level reaches the HUD while recording, and no longer
    // once the recording has stopped.
    void levelFeedsTheHudWhileRecording()
    {
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        rig.press();
        QCOMPARE(rig.dictation.state(), State::Recording);
        rig.speak(0.5);
        QTRY_VERIFY(!rig.hud.levels.isEmpty());
        QVERIFY(std::all_of(rig.hud.levels.cbegin(), rig.hud.levels.cend(), [](float l) { return l > 0; }));
        rig.now += 600;
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        rig.press();
        QVERIFY(ended.count() > 0 || ended.wait(15000));
        const qsizetype levels = rig.hud.levels.size();
        rig.speak(0.5);
        QCoreApplication::processEvents();
        QCOMPARE(rig.hud.levels.size(), levels);
    }

    void admission_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("recorderStarts");
        QTest::addColumn<int>("modelMissing");
        QTest::addColumn<int>("heldStarts");
        QTest::addColumn<int>("card"); // -1 none, else PermissionKind
        QTest::newRow("the holder has it ignored") << "suspend" << 0 << 0 << 0 << -1;
        QTest::newRow("the holder takes the recordings") << "capture" << 1 << 0 << 1 << -1;
        QTest::newRow("model missing, permissions too") << "nomodel" << 0 << 1 << 0 << -1;
        QTest::newRow("both permissions missing")
            << "nomic+noax" << 0 << 0 << 0 << int(DictationHUDState::PermissionKind::Microphone);
        QTest::newRow("accessibility missing")
            << "noax" << 0 << 0 << 0 << int(DictationHUDState::PermissionKind::Accessibility);
        QTest::newRow("while transcribing") << "transcribing" << 0 << 0 << 0 << -1;
        QTest::newRow("during the error display") << "error" << 0 << 0 << 0 << -1;
        QTest::newRow("all clear") << "ok" << 1 << 0 << 0 << -1;
    }
    void admission()
    {
        QFETCH(QString, situation);
        QFETCH(int, recorderStarts);
        QFETCH(int, modelMissing);
        QFETCH(int, heldStarts);
        QFETCH(int, card);
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        if (situation == QLatin1String("suspend"))
            rig.holder.hold = HotkeyHolder::Hold::Ignored;
        if (situation == QLatin1String("capture"))
            rig.holder.hold = HotkeyHolder::Hold::Recordings;
        if (situation == QLatin1String("nomodel")) {
            QFile::remove(rig.models.modelMainPath());
            rig.micAccess->value = MicrophoneAccess::Status::Denied;
        }
        if (situation.contains(QLatin1String("nomic")))
            rig.micAccess->value = MicrophoneAccess::Status::NotDetermined;
        if (situation.contains(QLatin1String("noax")))
            rig.axTrust->value = false;
        if (situation == QLatin1String("transcribing"))
            rig.dictation.startTranscribing();
        if (situation == QLatin1String("error"))
            rig.dictation.showError(QStringLiteral("Transcription failed"), 4.0);

        rig.press();
        QCOMPARE(rig.mic->starts(), recorderStarts);
        QCOMPARE(rig.modelMissing, modelMissing);
        QCOMPARE(rig.holder.starts, heldStarts);
        const DictationHUDState hud = rig.dictation.hud();
        if (card < 0) {
            QVERIFY(hud.kind() != HudKind::PermissionRequired);
        } else {
            QCOMPARE(hud.kind(), HudKind::PermissionRequired);
            QCOMPARE(int(hud.permissionKind()), card);
        }
    }

    // The model was there when the app started and went while it ran: the
    // press looks again, records nothing, opens the guide and announces the
    // loss, so the engine fetches the model again.
    void aModelDeletedWhileRunningIsNoticedAtThePress()
    {
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        rig.models.refreshReadiness();
        QCOMPARE(rig.models.readiness(), ModelStore::Readiness::Ready);
        QSignalSpy announced(&rig.models, &ModelStore::readinessChanged);
        QVERIFY(QFile::remove(rig.models.modelMainPath()));

        rig.press();
        QCOMPARE(rig.mic->starts(), 0);
        QCOMPARE(rig.modelMissing, 1);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(rig.models.readiness(), ModelStore::Readiness::Missing);
    }

    // The error's four seconds keep the next dictation out; then it may start.
    void errorHoldsTheLockUntilItClears()
    {
        Rig rig;
        rig.whisper.set(QStringLiteral("1.mode"), "fail");
        QVERIFY(rig.dictate(1.0));
        QCOMPARE(rig.dictation.state(), DictationState::State::Error);
        QCOMPARE(rig.menuBar->lastErrorMessage(), QStringLiteral("Transcription failed"));
        rig.press();
        QCOMPARE(rig.mic->starts(), 1);
        rig.clock.advanceBy(3999);
        QCOMPARE(rig.menuBar->state(), State::Error);
        rig.clock.advanceBy(1);
        QCOMPARE(rig.menuBar->state(), State::Idle);
        QVERIFY(rig.menuBar->lastErrorMessage().isNull());
        rig.press();
        QCOMPARE(rig.mic->starts(), 2);
        QCOMPARE(rig.dictation.state(), DictationState::State::Recording);
    }

    // The microphone refuses at once, or its sound server leaves the start
    // unanswered (stopped, busy): the press ends with "Microphone
    // unavailable", whether the limit passes while the key is held or the
    // key is let go first; a start answered late but in time records.
    void recorderThatCannotStartShowsTheError_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("releaseAfterMs"); // -1: held on
        QTest::newRow("refused at once") << QStringLiteral("refused") << -1;
        QTest::newRow("no answer within the limit") << QStringLiteral("fails") << -1;
        QTest::newRow("no answer, released first") << QStringLiteral("pending") << 1000;
        QTest::newRow("no answer, a slip of the key") << QStringLiteral("pending") << 100;
        QTest::newRow("answered late") << QStringLiteral("late") << 1000;
    }
    void recorderThatCannotStartShowsTheError()
    {
        QFETCH(QString, how);
        QFETCH(int, releaseAfterMs);
        Rig rig;
        if (how == QLatin1String("refused"))
            rig.mic->nextStatus = AudioInput::Status::NoDevice;
        else
            rig.mic->startsPending = true;
        rig.settings.setHotkeyTapToToggle(true);
        rig.press();
        if (how != QLatin1String("refused")) {
            // The press is answered at once: the HUD listens meanwhile.
            QCOMPARE(rig.dictation.state(), State::Recording);
            QCOMPARE(rig.mic->starts(), 1);
        }
        if (how == QLatin1String("fails")) {
            QVERIFY(rig.mic->failStart());
            QTRY_COMPARE(rig.dictation.state(), State::Error);
            QVERIFY(!rig.mic->capturing());
        }
        if (how == QLatin1String("late")) {
            QVERIFY(rig.mic->startNow());
            rig.speak(0.9);
        }
        if (releaseAfterMs >= 0) {
            rig.now += releaseAfterMs;
            QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
            rig.press();
            QVERIFY(ended.count() > 0 || ended.wait(15000));
        }
        if (how == QLatin1String("late")) {
            QCOMPARE(rig.delivered(), QStringLiteral("hello world"));
            QCOMPARE(rig.noticeText(), QString());
            return;
        }
        if (releaseAfterMs > 0 && releaseAfterMs < int(DictationRecording::minAudioSeconds * 1000)) {
            // Too short to tell a slow server from a stopped one: a slip, said nothing of.
            QCOMPARE(rig.noticeText(), QString());
            QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), QStringList());
            return;
        }
        QCOMPARE(rig.menuBar->state(), State::Error);
        QCOMPARE(rig.menuBar->lastErrorMessage(), QStringLiteral("Microphone unavailable"));
        QCOMPARE(rig.noticeText(), QStringLiteral("Microphone unavailable"));
        QCOMPARE(rig.dictation.hud().tone(), DictationHUDState::NoticeTone::Warn);
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), QStringList());
    }

    // The key that stops a recording is handled late (the GUI thread was
    // busy): what the microphone heard after the key was let go is not
    // kept, in either mode and for the holder's recordings too; a stop by
    // the holder's own button is never taken for a late key.
    void whatWasHeardAfterTheKeyIsNotKept_data()
    {
        QTest::addColumn<bool>("tap");
        QTest::addColumn<bool>("held");
        QTest::newRow("tap") << true << false;
        QTest::newRow("hold") << false << false;
        QTest::newRow("the holder's, by the key") << true << true;
    }
    void whatWasHeardAfterTheKeyIsNotKept()
    {
        QFETCH(bool, tap);
        QFETCH(bool, held);
        Rig rig;
        rig.settings.setHotkeyTapToToggle(tap);
        if (held)
            rig.holder.hold = HotkeyHolder::Hold::Recordings;
        auto *recording = dynamic_cast<DictationRecording *>(rig.delegate->heldRecorder());
        QVERIFY(recording);
        QSignalSpy recorded(recording, &DictationRecording::recorded);
        rig.press();
        if (!tap)
            rig.clock.advanceBy(qint64(DictationRecording::holdToRecordDelay * 1000));
        rig.speak(1.0);
        rig.now += 1700;
        rig.hotkeySource->eventAgeMs = 400;
        rig.endPress(tap);
        rig.hotkeySource->eventAgeMs = 0;
        if (held) {
            QCOMPARE(rig.holder.ends.size(), 1);
            QCOMPARE(rig.holder.ends.first().audioSeconds, 0.6);
            // The holder's button stops the next one, whatever the key's last event.
            rig.delegate->heldRecorder()->startHeldRecording();
            rig.speak(1.0);
            rig.hotkeySource->eventAgeMs = 400;
            rig.delegate->heldRecorder()->stopHeldRecording();
            QCOMPARE(rig.holder.ends.size(), 2);
            QCOMPARE(rig.holder.ends.last().audioSeconds, 1.0);
            // The holder's files are its own to remove.
            for (HeldRecording &end : rig.holder.ends)
                if (end.file.isValid())
                    QFile::remove(end.file.result());
            return;
        }
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        QVERIFY(recorded.count() > 0 || recorded.wait(15000));
        QCOMPARE(recorded.first().at(1).toDouble(), 0.6);
        QVERIFY(ended.count() > 0 || ended.wait(15000));
    }

    void lengthGates_data()
    {
        QTest::addColumn<int>("pressMs");
        QTest::addColumn<double>("audioSeconds");
        QTest::addColumn<bool>("processed");
        QTest::newRow("taps 0.15 s apart") << 150 << 1.0 << false;
        QTest::newRow("press exactly 0.2 s") << 200 << 1.0 << true;
        QTest::newRow("audio under 0.3 s") << 1000 << 0.29 << false;
        QTest::newRow("audio exactly 0.3 s") << 1000 << 0.3 << true;
    }
    void lengthGates()
    {
        QFETCH(int, pressMs);
        QFETCH(double, audioSeconds);
        QFETCH(bool, processed);
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        rig.press();
        rig.speak(audioSeconds);
        rig.now += pressMs;
        rig.press();
        if (processed) {
            QCOMPARE(rig.menuBar->state(), State::Transcribing);
            QTRY_COMPARE(rig.menuBar->state(), State::Idle);
            QCOMPARE(rig.delivered(), QStringLiteral("hello world"));
        } else {
            QCOMPARE(rig.menuBar->state(), State::Idle);
            QTRY_COMPARE(rig.dictation.hud().kind(), HudKind::Hidden);
            QCOMPARE(rig.whisper.calls(), 0);
        }
        QTRY_COMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), QStringList());
    }

    // The recording is written off the GUI thread; the transcriber is given
    // the file only once it is complete.
    void processingStartsWithTheWholeFile()
    {
        Rig rig;
        rig.whisper.set(QStringLiteral("keep-input"), "");
        QVERIFY(rig.dictate(1.0));
        const WavFile seen = WavFile::open(QDir(rig.whisper.dir()).filePath(QStringLiteral("input-1.wav")));
        QCOMPARE(seen.frameCount(), qint64(16000));
        QCOMPARE(rig.delivered(), QStringLiteral("hello world"));
    }

    void recordingThatCannotBeSavedShowsTheError()
    {
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        rig.press();
        rig.speak(1.0);
        rig.now += 1100;
        QVERIFY(QDir(AppPaths::temporaryDir()).removeRecursively());
        rig.press();
        QTRY_COMPARE(rig.menuBar->state(), State::Error);
        QCOMPARE(rig.menuBar->lastErrorMessage(), DictationTexts::menuRecordingNotSaved());
        QCOMPARE(rig.whisper.calls(), 0);
    }

    // The snapshot is of the application in front right after the recorder
    // started, even when its second look at the focused element comes after
    // the focus moved on and after the stop: the stop waits for it.
    void stopWaitsForTheSnapshotOfTheStart()
    {
        Rig rig;
        rig.captureFromProbe = true;
        rig.settings.setHotkeyTapToToggle(true);
        rig.settings.setFocusProtectionMode(FocusProtectionMode::ClipboardOnly);
        rig.probe.front = FakeFocusProbe::app(100, QStringLiteral("Editor"), 7);
        rig.probe.running.insert(100, 7);
        rig.probe.textAnswers = {FocusProbe::TextInput::NoFocusedElement, FocusProbe::TextInput::Yes};
        rig.press();
        QCOMPARE(rig.menuBar->state(), State::Recording);
        QCOMPARE(rig.handedSnapshots.size(), 0);

        rig.probe.front = FakeFocusProbe::app(200, QStringLiteral("Browser"), 3);
        rig.speak(1.0);
        rig.now += 1100;
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        rig.press();
        QCOMPARE(rig.menuBar->state(), State::Transcribing);
        QCOMPARE(rig.dictation.hud().kind(), HudKind::Transcribing);

        rig.clock.advanceBy(50);
        QCOMPARE(rig.handedSnapshots.size(), 1);
        QCOMPARE(rig.handedSnapshots.last()->pid, 100);
        QVERIFY(ended.wait(15000));
        // Delivered for the editor, which is no longer in front: nothing typed
        // into the browser.
        QCOMPARE(rig.delivered(), QString());
        QCOMPARE(rig.clipboard.text(), QStringLiteral("hello world"));
        QCOMPARE(rig.noticeText(),
                 TextInserter::noticeContent({TextInserter::FocusNotice::Kind::ClipboardByUserPreference, {}}).text);
        QCOMPARE(rig.menuBar->state(), State::Idle);
    }

    // A snapshot that comes after its dictation has ended belongs to no
    // recording: the next recording keeps its own.
    void lateSnapshotOfAnEndedDictationIsIgnored()
    {
        Rig rig;
        rig.captureFromProbe = true;
        rig.settings.setHotkeyTapToToggle(true);
        rig.probe.front = FakeFocusProbe::app(100, QStringLiteral("Editor"), 7);
        rig.probe.running.insert(100, 7);
        rig.probe.textAnswers = {FocusProbe::TextInput::NoFocusedElement};
        rig.press();
        rig.now += 100;
        rig.press(); // too short: ends at once
        QCOMPARE(rig.menuBar->state(), State::Idle);

        rig.probe.front = FakeFocusProbe::app(300, QStringLiteral("Terminal"), 5);
        rig.probe.running.insert(300, 5);
        rig.press();
        QCOMPARE(rig.handedSnapshots.size(), 1);
        QCOMPARE(rig.handedSnapshots.last()->pid, 300);
        // The first recording's second look comes after all; the delivery
        // below goes by the second recording's own.
        rig.clock.advanceBy(50);
        QCOMPARE(rig.handedSnapshots.size(), 2);
        QCOMPARE(rig.handedSnapshots.last()->pid, 100);

        rig.speak(1.0);
        rig.now += 1100;
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        rig.press();
        QVERIFY(ended.wait(15000));
        QCOMPARE(rig.delivered(), QStringLiteral("hello world"));
        QCOMPARE(rig.noticeText(), QString());
        // Typed into the terminal in front: the editor was never brought back.
        QCOMPARE(rig.probe.calls.filter(QStringLiteral("activate:")), QStringList());
    }

    void deliveryModeFollowsTheThreshold_data()
    {
        QTest::addColumn<QString>("insertion");
        QTest::addColumn<double>("audioSeconds");
        QTest::addColumn<bool>("typed");
        QTest::newRow("14.9 s typed") << "autoByDuration" << 14.9 << true;
        QTest::newRow("15.0 s pasted") << "autoByDuration" << 15.0 << false;
        QTest::newRow("paste mode always pastes") << "paste" << 1.0 << false;
    }
    void deliveryModeFollowsTheThreshold()
    {
        QFETCH(QString, insertion);
        QFETCH(double, audioSeconds);
        QFETCH(bool, typed);
        Rig rig;
        rig.settings.setInsertionMode(insertion == QLatin1String("paste") ? InsertionMode::Paste
                                                                          : InsertionMode::AutoByDuration);
        QVERIFY(rig.dictate(audioSeconds));
        QCOMPARE(rig.delivered(), QStringLiteral("hello world"));
        QCOMPARE(rig.typer.typed().isEmpty(), !typed);
    }

    // Each recording goes where its press went: to dictation, or to the
    // hotkey's holder when it took the press, even when it lets go of the
    // hotkey before the recording ends. A holder's recording is made without
    // the hold delay, the HUD, the sounds or the delivery, and is held to
    // dictation's length rule.
    void recordingsGoWhereTheirPressWent_data()
    {
        using Hold = HotkeyHolder::Hold;
        QTest::addColumn<bool>("tap");
        QTest::addColumn<Hold>("atPress");
        QTest::addColumn<Hold>("atEnd");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("destination"); // "dictation", "kept" or "too short"
        QTest::newRow("hold, nobody holds it") << false << Hold::None << Hold::None << 1.0 << "dictation";
        QTest::newRow("tap, nobody holds it") << true << Hold::None << Hold::None << 1.0 << "dictation";
        QTest::newRow("hold, held") << false << Hold::Recordings << Hold::Recordings << 1.0 << "kept";
        QTest::newRow("tap, held") << true << Hold::Recordings << Hold::Recordings << 1.0 << "kept";
        QTest::newRow("hold, held, at the minimum")
            << false << Hold::Recordings << Hold::Recordings << DictationRecording::minAudioSeconds << "kept";
        QTest::newRow("hold, held, too short") << false << Hold::Recordings << Hold::Recordings
                                               << DictationRecording::minAudioSeconds - 0.05 << "too short";
        QTest::newRow("tap, held, nothing heard") << true << Hold::Recordings << Hold::Recordings << 0.0 << "too short";
        QTest::newRow("hold, holder lets go mid-press") << false << Hold::Recordings << Hold::None << 1.0 << "kept";
        QTest::newRow("tap, holder lets go mid-recording") << true << Hold::Recordings << Hold::None << 1.0 << "kept";
        QTest::newRow("tap, holder ignores presses mid-recording")
            << true << Hold::Recordings << Hold::Ignored << 1.0 << "kept";
    }
    void recordingsGoWhereTheirPressWent()
    {
        QFETCH(bool, tap);
        QFETCH(HotkeyHolder::Hold, atPress);
        QFETCH(HotkeyHolder::Hold, atEnd);
        QFETCH(double, seconds);
        QFETCH(QString, destination);
        Rig rig;
        rig.settings.setHotkeyTapToToggle(tap);
        rig.settings.setStartSoundName(QStringLiteral("Tink"));
        const QStringList filesBefore = TestSupport::filesIn(AppPaths::temporaryDir());
        rig.holder.hold = atPress;
        rig.press();
        if (!tap && atPress == HotkeyHolder::Hold::None)
            rig.clock.advanceBy(holdMs);
        QVERIFY(rig.mic->capturing());
        rig.holder.hold = atEnd;
        rig.speak(seconds);
        rig.now += qint64(seconds * 1000) + 100;
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        rig.endPress(tap);
        QVERIFY(!rig.mic->capturing());
        QCOMPARE(rig.mic->starts(), 1);

        if (destination == QLatin1String("dictation")) {
            QVERIFY(ended.count() > 0 || ended.wait(15000));
            QCOMPARE(rig.delivered(), QStringLiteral("hello world"));
            QCOMPARE(rig.holder.starts, 0);
            QCOMPARE(rig.holder.ends.size(), 0);
            return;
        }
        QCOMPARE(rig.holder.starts, 1);
        QCOMPARE(rig.holder.ends.size(), 1);
        const HeldRecording held = rig.holder.ends.first();
        QCOMPARE(held.end,
                 destination == QLatin1String("kept") ? HeldRecording::End::Kept : HeldRecording::End::TooShort);
        QVERIFY(std::abs(held.audioSeconds - seconds) < 0.01);
        // Dictation never knew.
        QCOMPARE(rig.dictation.state(), State::Idle);
        QCOMPARE(rig.dictation.hud().kind(), HudKind::Hidden);
        QCOMPARE(rig.sounds->played, QStringList());
        QCOMPARE(rig.hud.levels.size(), 0);
        QCOMPARE(rig.clock.pauses, QList<qint64>());
        QCOMPARE(ended.count(), 0);
        QCOMPARE(rig.delivered(), QString());
        QCOMPARE(rig.whisper.calls(), 0);
        // A kept recording is the holder's file in the private folder; a
        // short one leaves nothing behind.
        const QStringList files = rig.holder.files();
        QCOMPARE(files.size(), destination == QLatin1String("kept") ? 1 : 0);
        QStringList left = TestSupport::filesIn(AppPaths::temporaryDir());
        for (const QString &before : filesBefore)
            left.removeAll(before);
        QCOMPARE(left.size(), files.size());
        if (!files.isEmpty()) {
            QCOMPARE(QFileInfo(files.first()).absolutePath(), QDir(AppPaths::temporaryDir()).absolutePath());
            QVERIFY(std::abs(WavFile::open(files.first()).durationSeconds() - seconds) < 0.01);
        }
    }

    // A holder that takes the hotkey while the microphone records a
    // dictation waits for the next press; one whose recording cannot start
    // hears why.
    void aHeldRecordingThatCannotStart()
    {
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        rig.press();
        QCOMPARE(rig.dictation.state(), State::Recording);
        rig.delegate->heldRecorder()->startHeldRecording();
        QCOMPARE(rig.holder.starts, 0);
        QCOMPARE(rig.holder.ends.size(), 0);
        QCOMPARE(rig.mic->starts(), 1);
        rig.delegate->heldRecorder()->discardHeldRecording();
        QVERIFY(rig.mic->capturing());
        rig.press();
        QVERIFY(!rig.mic->capturing());

        rig.mic->nextStatus = AudioInput::Status::NoDevice;
        rig.delegate->heldRecorder()->startHeldRecording();
        QCOMPARE(rig.holder.starts, 0);
        QCOMPARE(rig.holder.ends.size(), 1);
        QCOMPARE(rig.holder.ends.first().end, HeldRecording::End::Failed);
        QVERIFY(rig.holder.ends.first().error);

        // A microphone whose sound server never sets it up fails the same
        // way, whether the limit passes first or the release.
        rig.mic->nextStatus = AudioInput::Status::Started;
        rig.mic->startsPending = true;
        rig.delegate->heldRecorder()->startHeldRecording();
        QCOMPARE(rig.holder.starts, 1);
        QVERIFY(rig.mic->failStart());
        QTRY_COMPARE(rig.holder.ends.size(), 2);
        QCOMPARE(rig.holder.ends.last().end, HeldRecording::End::Failed);
        QVERIFY(rig.holder.ends.last().error);
        QVERIFY(!rig.mic->capturing());
        rig.delegate->heldRecorder()->startHeldRecording();
        rig.now += 1000;
        rig.delegate->heldRecorder()->stopHeldRecording();
        QCOMPARE(rig.holder.ends.size(), 3);
        QCOMPARE(rig.holder.ends.last().end, HeldRecording::End::Failed);
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), QStringList());
    }

    // A holder's recording needs the model as a dictation does: without it
    // nothing is recorded and the holder hears why, whether the hotkey or
    // the holder's own button asked; the store announces the loss, so the
    // engine fetches the model again, and the guide is not opened over the
    // holder.
    void aHeldRecordingWithoutTheModelRecordsNothing_data()
    {
        QTest::addColumn<bool>("hotkey");
        QTest::newRow("the hotkey") << true;
        QTest::newRow("the holder's button") << false;
    }
    void aHeldRecordingWithoutTheModelRecordsNothing()
    {
        QFETCH(bool, hotkey);
        Rig rig;
        rig.settings.setHotkeyTapToToggle(true);
        rig.holder.hold = HotkeyHolder::Hold::Recordings;
        rig.models.refreshReadiness();
        QSignalSpy announced(&rig.models, &ModelStore::readinessChanged);
        QVERIFY(QFile::remove(rig.models.modelMainPath()));
        const QStringList filesBefore = TestSupport::filesIn(AppPaths::temporaryDir());

        if (hotkey)
            rig.press();
        else
            rig.delegate->heldRecorder()->startHeldRecording();
        QCOMPARE(rig.mic->starts(), 0);
        QCOMPARE(rig.holder.starts, 0);
        QCOMPARE(rig.holder.ends.size(), 1);
        QCOMPARE(rig.holder.ends.first().end, HeldRecording::End::ModelMissing);
        QCOMPARE(announced.size(), 1);
        QCOMPARE(rig.modelMissing, 0);
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), filesBefore);
        // The next press, with nothing changed, finds the same.
        if (hotkey)
            rig.press();
        QCOMPARE(rig.mic->starts(), 0);
    }

    // The microphone goes away during a holder's recording: the holder hears
    // it at once, once, and the recording's end says that what it holds was
    // cut there; the next one is whole.
    void aMicrophoneLostMidHeldRecordingIsToldToTheHolder_data()
    {
        QTest::addColumn<double>("spokenBefore");
        QTest::newRow("after a second of speech") << 1.0;
        QTest::newRow("before anything was heard") << 0.0;
    }
    void aMicrophoneLostMidHeldRecordingIsToldToTheHolder()
    {
        QFETCH(double, spokenBefore);
        Rig rig;
        rig.delegate->heldRecorder()->startHeldRecording();
        QCOMPARE(rig.holder.starts, 1);
        if (spokenBefore > 0)
            rig.speak(spokenBefore);
        QVERIFY(rig.mic->loseSource());
        QTRY_COMPARE(rig.holder.microphoneLosses, 1);
        QCOMPARE(rig.holder.ends.size(), 0);
        // Dictation's HUD says nothing of the holder's microphone.
        QCOMPARE(rig.dictation.hud().kind(), HudKind::Hidden);
        rig.delegate->heldRecorder()->stopHeldRecording();
        QCOMPARE(rig.holder.ends.size(), 1);
        QCOMPARE(rig.holder.ends.first().end,
                 spokenBefore > 0 ? HeldRecording::End::Kept : HeldRecording::End::TooShort);
        QVERIFY(rig.holder.ends.first().cutShort);
        QCOMPARE(rig.holder.microphoneLosses, 1);

        rig.delegate->heldRecorder()->startHeldRecording();
        rig.speak(1.0);
        rig.delegate->heldRecorder()->stopHeldRecording();
        QCOMPARE(rig.holder.ends.size(), 2);
        QVERIFY(!rig.holder.ends.last().cutShort);
        QCOMPARE(rig.holder.microphoneLosses, 1);
    }

    // Thrown away on the holder's wish, or because the holder goes: the
    // microphone closes and no file stays.
    void aDroppedHeldRecordingLeavesNothing_data()
    {
        QTest::addColumn<bool>("holderGoes");
        QTest::newRow("discarded") << false;
        QTest::newRow("the holder goes") << true;
    }
    void aDroppedHeldRecordingLeavesNothing()
    {
        QFETCH(bool, holderGoes);
        Rig rig;
        const QStringList filesBefore = TestSupport::filesIn(AppPaths::temporaryDir());
        rig.delegate->heldRecorder()->startHeldRecording();
        QVERIFY(rig.mic->capturing());
        rig.speak(1.0);
        if (holderGoes)
            rig.delegate->setHotkeyHolder(nullptr);
        else
            rig.delegate->heldRecorder()->discardHeldRecording();
        QVERIFY(!rig.mic->capturing());
        QCOMPARE(rig.holder.ends.size(), 1);
        QCOMPARE(rig.holder.ends.first().end, HeldRecording::End::Dropped);
        QCOMPARE(TestSupport::filesIn(AppPaths::temporaryDir()), filesBefore);
    }

    // The guide takes the hotkey while a dictation's press is under way (the
    // user holds the hotkey and clicks Continue onto the demo, or opens the
    // shortcut recorder): the release, or in tap mode the next press, still
    // ends the recording that press started, and the demo never sees it.
    void theGuideTakingTheHotkeyMidPressLeavesNoRecordingRunning_data()
    {
        QTest::addColumn<bool>("tap");
        QTest::addColumn<QString>("takenBy");    // "capture" or "suspend"
        QTest::addColumn<bool>("duringTheHold"); // taken before the hold delay ran out
        QTest::newRow("hold, demo takes it while recording") << false << "capture" << false;
        QTest::newRow("hold, demo takes it within the hold delay") << false << "capture" << true;
        QTest::newRow("hold, recorder opens while recording") << false << "suspend" << false;
        QTest::newRow("tap, demo takes it while recording") << true << "capture" << false;
        QTest::newRow("tap, recorder opens while recording") << true << "suspend" << false;
    }
    void theGuideTakingTheHotkeyMidPressLeavesNoRecordingRunning()
    {
        QFETCH(bool, tap);
        QFETCH(QString, takenBy);
        QFETCH(bool, duringTheHold);
        Rig rig;
        rig.settings.setHotkeyTapToToggle(tap);
        auto guideTakesTheHotkey = [&] {
            rig.holder.hold = takenBy == QLatin1String("capture") ? HotkeyHolder::Hold::Recordings
                                                                  : HotkeyHolder::Hold::Ignored;
        };
        rig.press();
        if (duringTheHold)
            guideTakesTheHotkey();
        rig.clock.advanceBy(holdMs);
        QCOMPARE(rig.dictation.state(), State::Recording);
        if (!duringTheHold)
            guideTakesTheHotkey();
        rig.speak(1.0);
        rig.now += 1100;
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        rig.endPress(tap);
        QVERIFY(!rig.mic->capturing());
        QVERIFY(rig.dictation.state() != State::Recording);
        QCOMPARE(rig.holder.starts, 0);
        QCOMPARE(rig.holder.ends.size(), 0);
        QVERIFY(ended.count() > 0 || ended.wait(15000));

        // The next press is the guide's.
        rig.press();
        const bool held = takenBy == QLatin1String("capture");
        QCOMPARE(rig.holder.starts, held ? 1 : 0);
        if (tap)
            rig.press();
        else
            rig.release();
        QCOMPARE(rig.holder.ends.size(), held ? 1 : 0);
        QCOMPARE(rig.mic->starts(), held ? 2 : 1);
        QVERIFY(!rig.mic->capturing());
    }

    // The microphone goes away mid-recording (the sound server stopped, the
    // source was suspended): the HUD says so at once, and what came before
    // is delivered with a notice that it stops there, never as if whole.
    // With nothing heard before, nothing is delivered and the HUD says the
    // microphone was lost.
    void aMicrophoneLostMidRecordingIsNeverPassedOffAsWhole_data()
    {
        QTest::addColumn<double>("spokenBefore");
        QTest::addColumn<bool>("tap");
        QTest::newRow("held, after a second of speech") << 1.0 << false;
        QTest::newRow("tapped, after a second of speech") << 1.0 << true;
        QTest::newRow("held, before anything was heard") << 0.0 << false;
    }
    void aMicrophoneLostMidRecordingIsNeverPassedOffAsWhole()
    {
        QFETCH(double, spokenBefore);
        QFETCH(bool, tap);
        const QString lost = QStringLiteral("Microphone lost");
        const QString cutShort = QStringLiteral("Text stops where the microphone was lost");
        Rig rig;
        rig.settings.setHotkeyTapToToggle(tap);
        rig.press();
        rig.clock.advanceBy(holdMs);
        QCOMPARE(rig.dictation.state(), State::Recording);
        if (spokenBefore > 0)
            rig.speak(spokenBefore);
        QVERIFY(rig.mic->loseSource());
        QTRY_COMPARE(rig.noticeText(), lost);
        QCOMPARE(rig.dictation.hud().tone(), DictationHUDState::NoticeTone::Warn);
        QCOMPARE(rig.dictation.state(), State::Recording);
        // It stays said while the key is held, however long.
        rig.clock.advanceBy(qint64(DictationState::noticeSeconds * 1000) * 10);
        QCOMPARE(rig.noticeText(), lost);

        rig.now += 5000;
        QSignalSpy ended(rig.delegate.get(), &AppDelegate::dictationEnded);
        if (tap)
            rig.press();
        else
            rig.release();
        QVERIFY(ended.count() > 0 || ended.wait(15000));
        QCOMPARE(rig.delivered(), spokenBefore > 0 ? QStringLiteral("hello world") : QString());
        QCOMPARE(rig.noticeText(), spokenBefore > 0 ? cutShort : lost);
        QCOMPARE(rig.dictation.hud().tone(), DictationHUDState::NoticeTone::Warn);
        rig.clock.advanceBy(qint64(DictationState::noticeSeconds * 1000));
        QCOMPARE(rig.dictation.hud().kind(), HudKind::Hidden);

        // The next dictation is whole, and says nothing of it.
        rig.typer.clear();
        QVERIFY(rig.dictate(1.0));
        QCOMPARE(rig.delivered(), QStringLiteral("hello world"));
        QCOMPARE(rig.noticeText(), QString());
    }

    // A quit while a dictation is under way (the session ending right after
    // the release, or while the key is still held) finishes it as far as its
    // text within the bound given, and hands that text back instead of
    // typing it; a transcriber that outlasts the bound leaves the recording,
    // copied to a private file in the folder given and named in the
    // settings for the next start. No press starts anything afterwards.
    void aQuitFinishesTheDictationUnderWay_data()
    {
        QTest::addColumn<QString>("when"); // "transcribing", "recording" or "holding"
        QTest::addColumn<QByteArray>("delay");
        QTest::addColumn<int>("boundMs");
        QTest::addColumn<bool>("text"); // else the recording is kept
        QTest::newRow("right after the release")
            << QStringLiteral("transcribing") << QByteArray("0.3") << 20000 << true;
        QTest::newRow("while recording") << QStringLiteral("recording") << QByteArray() << 20000 << true;
        QTest::newRow("the transcriber outlasts the bound")
            << QStringLiteral("transcribing") << QByteArray("30") << 2000 << false;
        QTest::newRow("in the hold delay") << QStringLiteral("holding") << QByteArray() << 20000 << false;
    }
    void aQuitFinishesTheDictationUnderWay()
    {
        QFETCH(QString, when);
        QFETCH(QByteArray, delay);
        QFETCH(int, boundMs);
        QFETCH(bool, text);
        Rig rig;
        if (!delay.isEmpty())
            rig.whisper.set(QStringLiteral("delay"), delay);
        rig.settings.setHotkeyTapToToggle(when != QLatin1String("holding"));
        rig.press();
        if (when != QLatin1String("holding")) {
            QCOMPARE(rig.menuBar->state(), State::Recording);
            rig.speak(1.0);
            rig.now += 1100;
        }
        if (when == QLatin1String("transcribing")) {
            rig.press();
            QCOMPARE(rig.menuBar->state(), State::Transcribing);
        }
        QTemporaryDir data;
        const QString folder = data.filePath(QStringLiteral("Orvinta"));
        QStringList texts;
        const QString kept =
            rig.delegate->finishAtQuit(boundMs, folder, [&texts](const QString &text) { texts << text; });

        const bool recorded = when != QLatin1String("holding");
        QCOMPARE(texts, text ? QStringList{QStringLiteral("hello world")} : QStringList());
        QCOMPARE(rig.delivered(), QString());
        QCOMPARE(rig.clipboard.writes(), QStringList());
        QCOMPARE(kept.isEmpty(), !recorded || text);
        QCOMPARE(rig.settings.unfinishedRecordingFile(), kept);
        if (!kept.isEmpty()) {
            QCOMPARE(QFileInfo(kept).absolutePath(), folder);
            QVERIFY2(QFileInfo(kept).fileName().startsWith(QStringLiteral("unfinished-recording-")), qPrintable(kept));
            QCOMPARE(WavFile::open(kept).frameCount(), qint64(16000));
            struct stat st {};
            QCOMPARE(::stat(QFile::encodeName(kept).constData(), &st), 0);
            QCOMPARE(st.st_mode & 07777, mode_t(0600));
        } else {
            QVERIFY(!QFileInfo::exists(folder));
            QCOMPARE(rig.menuBar->state(), State::Idle);
        }
        QCOMPARE(rig.whisper.calls(), recorded ? 1 : 0);

        // Quitting: nothing more is recorded, and the quit stops the transcriber.
        rig.release();
        rig.press();
        rig.clock.advanceBy(holdMs);
        QVERIFY(rig.menuBar->state() != State::Recording);
        cancelRunningTranscriptions();
    }

    void translateToggleFlipsTheTarget()
    {
        Rig rig;
        rig.settings.setTargetLanguageCode(QStringLiteral("de"));
        AppDelegate::toggleTranslation(rig.settings);
        QCOMPARE(rig.settings.targetLanguageCode(), QStringLiteral("off"));
        AppDelegate::toggleTranslation(rig.settings);
        QCOMPARE(rig.settings.targetLanguageCode(), QStringLiteral("de"));
    }

    // Each of the card's buttons hides the card once, and does its own part.
    void permissionCardHandlers()
    {
        Rig rig;
        QSignalSpy hud(&rig.dictation, &DictationState::hudChanged);
        rig.delegate->showPermissionCard(DictationHUDState::PermissionKind::Microphone);
        hud.clear();
        rig.dictation.openPermissionSettings();
        QCOMPARE(rig.links->opened.size(), 1);
        QCOMPARE(hud.size(), 1);
        QCOMPARE(rig.dictation.hud().kind(), DictationHUDState::Kind::Hidden);
        QVERIFY(!rig.delegate->proactivePermissionHUDDismissed());

        rig.delegate->showPermissionCard(DictationHUDState::PermissionKind::Microphone);
        hud.clear();
        rig.dictation.dismissPermission();
        QCOMPARE(hud.size(), 1);
        QCOMPARE(rig.dictation.hud().kind(), DictationHUDState::Kind::Hidden);
        QVERIFY(rig.delegate->proactivePermissionHUDDismissed());
    }
};

ORVINTA_TEST_MAIN(AppDelegateTest)
#include "tst_appdelegate.moc"
