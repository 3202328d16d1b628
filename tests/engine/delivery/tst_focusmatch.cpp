/*
 * Unit tests for FocusSnapshot::capture and FocusMatch::match that run against a FakeFocusProbe
 * and a ManualClock, so pauses are recorded instead of waited out. The capture and match helpers
 * make the call, run every pending pause with runAll, and unwrap the callback's result, which
 * throws if no result came. probe.calls records each query the code made, so tests can assert that
 * a question was never asked. The data-driven rows cover the focused element's text answer, the
 * front process against the recorded pid and start time, and windows that name no process.
 */
#include "ManualClock.h"
#include "TestSupport.h"

#include "engine/delivery/FocusMatch.h"
#include "engine/delivery/FocusSnapshot.h"
#include "platform/fake/FakeFocusProbe.h"

using TextInput = FocusProbe::TextInput;
using Kind = FocusMatch::Kind;

// QTest data columns and QFETCH need these enums registered as metatypes.
Q_DECLARE_METATYPE(FocusProbe::TextInput)
Q_DECLARE_METATYPE(FocusMatch::Kind)

class FocusMatchTest : public QObject
{
    Q_OBJECT

    // Takes a snapshot, letting every pause pass; answers whether it was
    // handed over only after the pauses.
    static std::optional<FocusSnapshot> capture(FakeFocusProbe &probe, ManualClock &clock, bool *afterPauses = nullptr)
    {
        // The outer optional records that the callback ran; the inner one may be empty when
        // capture refuses.
        std::optional<std::optional<FocusSnapshot>> taken;
        FocusSnapshot::capture(probe, clock.scheduler(), [&](const std::optional<FocusSnapshot> &s) { taken = s; });
        // True when no pause is pending, or when the callback has not fired while one is; so it is
        // false only if the snapshot was handed over with a pause still scheduled.
        if (afterPauses)
            *afterPauses = clock.pending() == 0 || !taken;
        clock.runAll();
        // value() throws std::bad_optional_access if capture never called back, even after every
        // pause ran.
        return taken.value();
    }

    static FocusMatch match(const std::optional<FocusSnapshot> &snapshot, FakeFocusProbe &probe, ManualClock &clock)
    {
        std::optional<FocusMatch> result;
        FocusMatch::match(snapshot, probe, clock.scheduler(), [&](const FocusMatch &m) { result = m; });
        clock.runAll();
        return result.value();
    }

private slots:
    // What the focused element answers decides the snapshot; only a definite
    // "no" (or nothing focused, asked twice) refuses it.
    void captureFollowsTheTextAnswer_data()
    {
        QTest::addColumn<QList<TextInput>>("answers");
        QTest::addColumn<bool>("snapshot");
        QTest::addColumn<QList<qint64>>("expectedPauses");
        QTest::newRow("text field") << QList<TextInput>{TextInput::Yes} << true << QList<qint64>{};
        QTest::newRow("button") << QList<TextInput>{TextInput::No} << false << QList<qint64>{};
        QTest::newRow("cannot ask") << QList<TextInput>{TextInput::Unknown} << true << QList<qint64>{};
        // NoFocusedElement on the first read schedules one 50 ms pause and a second read; its
        // answer then decides.
        QTest::newRow("focus appears on the second read")
            << QList<TextInput>{TextInput::NoFocusedElement, TextInput::Yes} << true << QList<qint64>{50};
        QTest::newRow("nothing focused twice")
            << QList<TextInput>{TextInput::NoFocusedElement, TextInput::NoFocusedElement} << false << QList<qint64>{50};
    }
    void captureFollowsTheTextAnswer()
    {
        QFETCH(QList<TextInput>, answers);
        QFETCH(bool, snapshot);
        QFETCH(QList<qint64>, expectedPauses);
        FakeFocusProbe probe;
        // pid 100, start time 77 and window 0x400001 are the values the snapshot fields must carry
        // below.
        probe.front = FakeFocusProbe::app(100, QStringLiteral("Editor"), 77, 0x400001);
        probe.textAnswers = answers;
        probe.textInput = TextInput::No;
        ManualClock clock;
        bool afterPauses = false;
        const std::optional<FocusSnapshot> taken = capture(probe, clock, &afterPauses);
        QCOMPARE(bool(taken), snapshot);
        QCOMPARE(clock.pauses, expectedPauses);
        QVERIFY2(afterPauses, "the snapshot was handed over before the second look");
        // Exactly one read per listed answer: a second look follows only NoFocusedElement, and
        // there is never a third.
        QCOMPARE(probe.calls.count(QStringLiteral("text")), answers.size());
        if (snapshot) {
            QCOMPARE(taken->pid, 100);
            QCOMPARE(taken->processStartTime, 77);
            QCOMPARE(taken->window, quint64(0x400001));
            QCOMPARE(taken->localizedName, std::optional<QString>(QStringLiteral("Editor")));
            QCOMPARE(taken->bundleID, std::optional<QString>(QStringLiteral("editor")));
        }
    }

    // The front application carries the test's own pid, so capture refuses without asking the text
    // question. With no front window at all it also refuses, and neither case pauses.
    void captureRefusesOwnWindowAndNoWindow()
    {
        FakeFocusProbe probe;
        probe.front = FakeFocusProbe::app(probe.own, QStringLiteral("Orvinta"));
        ManualClock clock;
        QVERIFY(!capture(probe, clock));
        QVERIFY(!probe.calls.contains(QStringLiteral("text"))); // not even with a text field focused
        probe.front.reset();
        QVERIFY(!capture(probe, clock));
        QCOMPARE(clock.pauses, QList<qint64>{});
    }

    void match_data()
    {
        QTest::addColumn<bool>("withSnapshot");
        // The recorded snapshot below is always pid 100 started at 7; each row varies what is in
        // front and whether that process still runs.
        QTest::addColumn<int>("frontPid"); // 0: no window in front
        QTest::addColumn<qint64>("frontStart");
        QTest::addColumn<bool>("recordedRuns");
        QTest::addColumn<TextInput>("text");
        QTest::addColumn<Kind>("expected");
        QTest::newRow("still in front") << true << 100 << qint64(7) << true << TextInput::Yes << Kind::Same;
        // With a snapshot, only the process decides, so a front window without a text field still
        // matches Same.
        QTest::newRow("still in front, no text field")
            << true << 100 << qint64(7) << true << TextInput::No << Kind::Same;
        QTest::newRow("another in front")
            << true << 200 << qint64(3) << true << TextInput::Yes << Kind::DifferentButReactivatable;
        QTest::newRow("none in front") << true << 0 << qint64(0) << true << TextInput::Yes
                                       << Kind::DifferentButReactivatable;
        QTest::newRow("quit, another in front")
            << true << 200 << qint64(3) << false << TextInput::Yes << Kind::OriginalGone;
        // pid 100 is in front again but started at 8, not 7, so it is a different process.
        QTest::newRow("identifier reused by a later process")
            << true << 100 << qint64(8) << false << TextInput::Yes << Kind::OriginalGone;
        QTest::newRow("no snapshot, text field")
            << false << 200 << qint64(3) << true << TextInput::Yes << Kind::NoSnapshotButHaveTextField;
        QTest::newRow("no snapshot, cannot ask")
            << false << 200 << qint64(3) << true << TextInput::Unknown << Kind::NoSnapshotButHaveTextField;
        QTest::newRow("no snapshot, button")
            << false << 200 << qint64(3) << true << TextInput::No << Kind::NoSnapshotNoTextField;
        QTest::newRow("no snapshot, no window")
            << false << 0 << qint64(0) << true << TextInput::NoFocusedElement << Kind::NoSnapshotNoTextField;
    }
    void match()
    {
        QFETCH(bool, withSnapshot);
        QFETCH(int, frontPid);
        QFETCH(qint64, frontStart);
        QFETCH(bool, recordedRuns);
        QFETCH(TextInput, text);
        QFETCH(Kind, expected);
        FakeFocusProbe probe;
        if (frontPid)
            probe.front = FakeFocusProbe::app(frontPid, QStringLiteral("Front"), frontStart);
        // When the recorded process is gone but pid 100 is in front, the running table lists 100
        // with the front's start time. Only the start time then tells the two processes apart.
        if (recordedRuns)
            probe.running.insert(100, 7);
        else if (frontPid == 100)
            probe.running.insert(100, frontStart);
        probe.textInput = text;
        FocusSnapshot snapshot;
        snapshot.pid = 100;
        snapshot.processStartTime = 7;
        snapshot.localizedName = QStringLiteral("Editor");
        ManualClock clock;
        const FocusMatch result = match(withSnapshot ? std::optional(snapshot) : std::nullopt, probe, clock);
        QCOMPARE(result.kind(), expected);
        // A reactivatable match must carry the recorded snapshot, since that is what is brought
        // back to the front.
        if (expected == Kind::DifferentButReactivatable)
            QCOMPARE(result, FocusMatch(Kind::DifferentButReactivatable, snapshot));
        if (withSnapshot)
            QVERIFY(!probe.calls.contains(QStringLiteral("text"))); // the text test is not repeated
    }

    // A window that names no process (Tk's) is its own application: the
    // window decides, and it must still exist to go back to.
    void matchWithoutProcess_data()
    {
        // Window 0x500001 is the recorded one; 0x600001 stands for any other window.
        QTest::addColumn<quint64>("frontWindow"); // 0: none in front
        QTest::addColumn<int>("frontPid");
        QTest::addColumn<bool>("recordedExists");
        QTest::addColumn<Kind>("expected");
        QTest::newRow("still in front") << quint64(0x500001) << 0 << true << Kind::Same;
        QTest::newRow("another window of no process in front")
            << quint64(0x600001) << 0 << true << Kind::DifferentButReactivatable;
        QTest::newRow("a process's window in front")
            << quint64(0x600001) << 300 << true << Kind::DifferentButReactivatable;
        QTest::newRow("none in front") << quint64(0) << 0 << true << Kind::DifferentButReactivatable;
        QTest::newRow("closed, another in front") << quint64(0x600001) << 0 << false << Kind::OriginalGone;
        // The window manager may name a window for a moment after it closed.
        QTest::newRow("closed, still named in front") << quint64(0x500001) << 0 << false << Kind::OriginalGone;
        // A process that happens to own a window with the same id is not it.
        QTest::newRow("same window id, a process's") << quint64(0x500001) << 300 << false << Kind::OriginalGone;
    }
    void matchWithoutProcess()
    {
        QFETCH(quint64, frontWindow);
        QFETCH(int, frontPid);
        QFETCH(bool, recordedExists);
        QFETCH(Kind, expected);
        FakeFocusProbe probe;
        if (frontWindow)
            probe.front = FakeFocusProbe::app(frontPid, QStringLiteral("Front"), frontPid ? 3 : 0, frontWindow);
        if (recordedExists)
            probe.windows << 0x500001;
        ManualClock clock;
        probe.textInput = TextInput::Unknown;
        // The snapshot comes from a separate probe whose front window names no process, so the
        // probe under test affects only the match. Both probes share the one clock.
        const std::optional<FocusSnapshot> snapshot = [&] {
            FakeFocusProbe recording;
            recording.front = FakeFocusProbe::app(0, QStringLiteral("Tk"), 0, 0x500001);
            return capture(recording, clock);
        }();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->pid, 0);
        QCOMPARE(snapshot->window, quint64(0x500001));
        QCOMPARE(match(snapshot, probe, clock).kind(), expected);
        // A snapshot with pid 0 is never checked for a running process; whether its window still
        // exists decides.
        QVERIFY(!probe.calls.contains(QStringLiteral("running:0")));
    }
};

ORVINTA_TEST_MAIN(FocusMatchTest)
#include "tst_focusmatch.moc"
