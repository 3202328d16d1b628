/*
 * Tests the text inserter and its paster against fakes for the clipboard, key typer, focus probe,
 * protection settings and a manual clock. Each test builds a Rig, in which the inserter routes a
 * dictated text either straight to where the focus is or to the clipboard with a notice. The
 * paster carries every delivery on its own typing thread. Decisions that pause, such as waiting
 * for a reactivated window, continue only when the manual clock is advanced, so tests call runAll
 * to end pauses and drain to wait for the typing queue. Table-driven cases cover focus situations,
 * notice texts and tones, paste keys for terminals, translated notices and streamed dictation.
 */
#include "FakeFocusProtection.h"
#include "ManualClock.h"
#include "TestSupport.h"

#include "core/StringCatalog.h"
#include "engine/delivery/Paster.h"
#include "engine/delivery/TextInserter.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeFocusProbe.h"
#include "platform/fake/FakeKeyTyper.h"

#include <QThread>

#include <atomic>

using Mode = TextInserter::ResolvedMode;
using Decision = TextInserter::RouteDecision;
using Notice = TextInserter::FocusNotice;
using NoticeKind = TextInserter::FocusNotice::Kind;
using TextInput = FocusProbe::TextInput;

// Registering these types lets QTest data columns, QFETCH and QCOMPARE carry them as row values.
Q_DECLARE_METATYPE(TextInserter::ResolvedMode)
Q_DECLARE_METATYPE(TextInserter::FocusNotice)
Q_DECLARE_METATYPE(FocusProtectionMode)
Q_DECLARE_METATYPE(NoticeDisplay::Tone)
Q_DECLARE_METATYPE(TextInserter::FocusNotice::Kind)

namespace {

// Records each notice instead of showing it, so tests can compare texts, tones and durations.
struct RecordingNotices : NoticeDisplay {
    struct Shown {
        QString text;
        Tone tone;
        double seconds;
    };
    // Filled in call order, so the index of an entry is the order in which notices were shown.
    QList<Shown> shown;
    void showNotice(const QString &text, Tone tone, double seconds) override { shown << Shown{text, tone, seconds}; }
};

// A desktop of fakes around one inserter. The editor (pid 100) was in front at
// recording start.
struct Rig {
    FakeClipboard clipboard;
    // The typer shares the clipboard that the paster writes to, so one clipboard holds the state
    // both sides see.
    FakeKeyTyper typer{&clipboard};
    QList<int> queueWaits;
    // The paster's wait function only records the requested milliseconds, so pacing is checked
    // without real sleeping.
    Paster paster{typer, clipboard, [this](int ms) { queueWaits << ms; }};
    FakeFocusProbe probe;
    RecordingNotices hud;
    // Assigned per test as {protection on, mode}; the insert rows and later tests overwrite it
    // before inserting.
    FakeFocusProtection settings;
    ManualClock clock;
    // Pauses go through the manual clock's scheduler, so they run only when the test calls
    // advanceBy or runAll.
    TextInserter inserter{paster, probe, settings, hud, clock.scheduler()};
    // The snapshot of the window in front at recording start, filled in by the constructor and
    // passed to insert as the recorded target.
    FocusSnapshot editor;

    Rig()
    {
        editor.pid = 100;
        editor.processStartTime = 7;
        editor.window = 0x400001;
        editor.localizedName = QStringLiteral("Editor");
        // The running entry (100, 7) matches the snapshot's pid and start time; clearing running
        // is how tests make the editor gone.
        probe.running.insert(100, 7);
        // By default the Browser (pid 200, start time 3) is in front, so the focus has moved away
        // from the recorded editor.
        probe.front = FakeFocusProbe::app(200, QStringLiteral("Browser"), 3);
    }

    // Inserts and lets every pause pass; answers the decision.
    std::optional<Decision> insert(const QString &text, Mode mode, const std::optional<FocusSnapshot> &snapshot)
    {
        // Stays empty if the inserter never calls back, which tests read as no decision.
        std::optional<Decision> decision;
        inserter.insert(text, mode, snapshot, [&decision](Decision d) { decision = d; });
        // runAll ends every pause, including ones scheduled while others run, so a decision that
        // waits for reactivation is reached before returning; the delivery itself may still be on
        // the typing queue.
        clock.runAll();
        return decision;
    }

    // Waits until everything queued so far has run.
    bool drain()
    {
        // The flag is shared so the marker job keeps it alive even if the wait times out and the
        // rig is destroyed first.
        auto done = std::make_shared<std::atomic_bool>(false);
        // The marker goes in behind everything already queued, and because the queue runs jobs in
        // order, its flag means all earlier jobs have run.
        paster.enqueue([done] { *done = true; });
        // qWaitFor keeps the event loop turning for up to 5000 ms and returns false on timeout,
        // which fails the caller's QVERIFY.
        return QTest::qWaitFor([done] { return done->load(); }, 5000);
    }
    QStringList noticeTexts() const
    {
        QStringList out;
        for (const auto &s : hud.shown)
            out << s.text;
        return out;
    }
};

// Expected notice texts come from noticeContent itself, so the tables follow its wording; an empty
// name gives the unnamed form.
QString text(NoticeKind kind, const QString &name = {})
{
    return TextInserter::noticeContent(Notice{kind, name}).text;
}

} // namespace

class TextInserterTest : public QObject
{
    Q_OBJECT

private slots:
    // Groups are grapheme clusters, with any whitespace that follows a cluster joined to it;
    // leading whitespace forms its own group, and an empty text gives no groups.
    void typingGroups_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("groups");
        QTest::newRow("two words") << QStringLiteral("Hi there") << QStringList{"H", "i ", "t", "h", "e", "r", "e"};
        QTest::newRow("two spaces stay with the letter") << QStringLiteral("a  b") << QStringList{"a  ", "b"};
        QTest::newRow("leading whitespace is its own group") << QStringLiteral(" \t x") << QStringList{" \t ", "x"};
        QTest::newRow("line breaks and tabs") << QStringLiteral("a\r\n\tb\n") << QStringList{"a\r\n\t", "b\n"};
        // A base letter with a combining accent and an emoji with a skin-tone modifier each stay
        // one group.
        QTest::newRow("clusters, not code units")
            << QStringLiteral("e\u0301😀👍🏽!") << QStringList{"e\u0301", "😀", "👍🏽", "!"};
        QTest::newRow("empty") << QString() << QStringList{};
    }
    void typingGroups()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, groups);
        QCOMPARE(Paster::typingGroups(text), groups);
    }

    // Typing "Hi  all" yields five groups, so the trace holds prepare with the whole text, five
    // type events and finish.
    void typewriterTypesGroupsAtItsPace()
    {
        Rig rig;
        rig.paster.enqueue([&] { rig.paster.typewriter(QStringLiteral("Hi  all")); });
        QVERIFY(rig.drain());
        QStringList typed = rig.typer.events();
        // Modifier events are dropped here, so only the prepare, type and finish sequence is
        // compared.
        typed.removeAll(QStringLiteral("modifiers"));
        QCOMPARE(typed, (QStringList{"prepare:Hi  all", "type:H/2", "type:i  /2", "type:a/2", "type:l/2", "type:l/2",
                                     "finish"}));
        // Five 25 ms waits recorded for the five groups.
        QCOMPARE(rig.queueWaits, QList<int>(5, 25));
    }

    void pasteLeavesTheTextOnTheClipboard()
    {
        Rig rig;
        rig.clipboard.setText(QStringLiteral("older"));
        rig.paster.enqueue([&] { rig.paster.paste(QStringLiteral("new text")); });
        QVERIFY(rig.drain());
        // The clipboard already held the text when Ctrl+V went out.
        QCOMPARE(rig.typer.events(), (QStringList{"modifiers", "paste:new text/10"}));
        // The previous clipboard content "older" is not put back after pasting.
        QCOMPARE(rig.clipboard.text(), QStringLiteral("new text"));
    }

    // Also checks that an empty deliver or an empty clipboard copy leaves no trace on the queue's
    // results.
    void deliveriesRunInOrderOnTheTypingQueue()
    {
        Rig rig;
        QString threadName;
        // Queued first, so it runs on the typing thread before the deliveries and records that
        // thread's name.
        rig.paster.enqueue([&] { threadName = QThread::currentThread()->objectName(); });
        rig.inserter.deliver(QStringLiteral("one"), Mode::Typewriter);
        rig.inserter.queueClipboardCopy(QStringLiteral("two"));
        rig.inserter.deliver(QStringLiteral("three"), Mode::Paste);
        rig.inserter.deliver(QString(), Mode::Paste);
        rig.inserter.queueClipboardCopy(QString());
        QVERIFY(rig.drain());
        QCOMPARE(threadName, QStringLiteral("Paster.typing"));
        QCOMPARE(rig.typer.typed(), QStringLiteral("one"));
        // Only the copy and the paste delivery write the clipboard; the typewriter delivery and
        // both empty requests add no entry.
        QCOMPARE(rig.clipboard.writes(), (QStringList{"two", "three"}));
        QCOMPARE(rig.typer.events().last(), QStringLiteral("paste:three/10"));
    }

    // Each focus situation with each protection mode: what is delivered,
    // what lands on the clipboard, what the user is told, and the answer.
    void insert_data()
    {
        QTest::addColumn<bool>("protect");
        QTest::addColumn<FocusProtectionMode>("mode");
        QTest::addColumn<bool>("withSnapshot");
        QTest::addColumn<int>("frontPid");
        QTest::addColumn<bool>("editorRuns");
        QTest::addColumn<TextInput>("focused");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<QStringList>("notices");
        const auto R = FocusProtectionMode::Reactivate;
        const auto C = FocusProtectionMode::ClipboardOnly;
        const QString closed = text(NoticeKind::ClipboardOriginalGone, QStringLiteral("Editor"));
        const QString noField = text(NoticeKind::ClipboardNoTextField);
        // With protection off the text is delivered even with no snapshot, nothing in front and no
        // text field, and no notice is shown.
        QTest::newRow("protection off: delivered wherever the focus is")
            << false << C << false << 0 << false << TextInput::No << true << QStringList{};
        QTest::newRow("same, reactivate") << true << R << true << 100 << true << TextInput::No << true << QStringList{};
        QTest::newRow("same, clipboard only")
            << true << C << true << 100 << true << TextInput::Yes << true << QStringList{};
        QTest::newRow("no snapshot, text field")
            << true << C << false << 200 << true << TextInput::Yes << true << QStringList{};
        // Without a snapshot there is nothing to reactivate, so a focused element that takes no
        // text sends the text to the clipboard in either mode.
        QTest::newRow("no snapshot, nothing that takes text")
            << true << R << false << 200 << true << TextInput::No << false << QStringList{noField};
        // Once the recorded editor no longer runs, both modes fall back to the clipboard with a
        // notice naming it.
        QTest::newRow("original gone, reactivate")
            << true << R << true << 200 << false << TextInput::Yes << false << QStringList{closed};
        QTest::newRow("original gone, clipboard only")
            << true << C << true << 0 << false << TextInput::Yes << false << QStringList{closed};
        // In clipboard-only mode a focus that moved to another running app is not followed; the
        // text goes to the clipboard.
        QTest::newRow("focus moved, clipboard only") << true << C << true << 200 << true << TextInput::Yes << false
                                                     << QStringList{text(NoticeKind::ClipboardByUserPreference)};
        // In reactivate mode the editor is brought back and the text delivered, with an info
        // notice naming it.
        QTest::newRow("focus moved, reactivate") << true << R << true << 200 << true << TextInput::Yes << true
                                                 << QStringList{text(NoticeKind::PastedIn, QStringLiteral("Editor"))};
    }
    // Each row runs once for typewriter and once for paste delivery, each time on a fresh rig.
    void insert()
    {
        QFETCH(bool, protect);
        QFETCH(FocusProtectionMode, mode);
        QFETCH(bool, withSnapshot);
        QFETCH(int, frontPid);
        QFETCH(bool, editorRuns);
        QFETCH(TextInput, focused);
        QFETCH(bool, delivered);
        QFETCH(QStringList, notices);
        for (Mode delivery : {Mode::Typewriter, Mode::Paste}) {
            Rig rig;
            rig.settings = {protect, mode};
            // Pid 100 gets start time 7 so a front of 100 matches the recorded editor, and any
            // other pid gets 3.
            rig.probe.front = frontPid ? std::optional(FakeFocusProbe::app(frontPid, {}, frontPid == 100 ? 7 : 3))
                                       : std::nullopt;
            if (!editorRuns)
                rig.probe.running.clear();
            rig.probe.textInput = focused;
            const QString dictated = QStringLiteral("Dictated text");
            const std::optional<Decision> decision =
                rig.insert(dictated, delivery, withSnapshot ? std::optional(rig.editor) : std::nullopt);
            QVERIFY(rig.drain());
            QCOMPARE(decision, delivered ? Decision::Direct : Decision::Clipboard);
            QCOMPARE(rig.noticeTexts(), notices);
            // A fallback types nothing and writes exactly the dictated text to the clipboard.
            if (!delivered) {
                QCOMPARE(rig.typer.events(), QStringList{});
                QCOMPARE(rig.clipboard.writes(), QStringList{dictated});
            } else if (delivery == Mode::Typewriter) {
                QCOMPARE(rig.typer.typed(), dictated);
                // Typewriter delivery goes by typing only, so it writes nothing to the clipboard.
                QCOMPARE(rig.clipboard.writes(), QStringList{});
            } else {
                QCOMPARE(rig.typer.events().last(), QStringLiteral("paste:%1/10").arg(dictated));
            }
        }
    }

    // The reactivated application gets 150 ms to come to the front, and a
    // focused element that is not there yet a second look 50 ms later. The
    // call returns at each pause, with nothing decided or delivered yet.
    void reactivationPausesWithoutBlocking()
    {
        Rig rig;
        // The probe answers in this order: no focused element on the first look, which triggers
        // the 50 ms second look, then a text field.
        rig.probe.textAnswers = {TextInput::NoFocusedElement, TextInput::Yes};
        std::optional<Decision> decision;
        rig.inserter.insert(QStringLiteral("x"), Mode::Typewriter, rig.editor, [&](Decision d) { decision = d; });
        // insert returns right after asking to activate pid 100 at the recorded window and
        // scheduling the 150 ms pause.
        QCOMPARE(rig.clock.pauses, QList<qint64>{150});
        QVERIFY(rig.probe.calls.contains(QStringLiteral("activate:100:%1").arg(0x400001)));
        rig.probe.calls.clear();

        // Ending the first pause makes the probe check the front app and the focused element, then
        // schedule the 50 ms look.
        rig.clock.advanceBy(150);
        QCOMPARE(rig.clock.pauses, (QList<qint64>{150, 50}));
        QCOMPARE(rig.probe.calls, (QStringList{"front", "text"}));
        QVERIFY(!decision);
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.events(), QStringList{});
        QVERIFY(rig.hud.shown.isEmpty());

        // Ending the second pause decides Direct; the single notice is the PastedIn info shown for
        // 3 seconds.
        rig.clock.runAll();
        QCOMPARE(decision, Decision::Direct);
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.typed(), QStringLiteral("x"));
        QCOMPARE(rig.hud.shown.size(), 1);
        QCOMPARE(rig.hud.shown[0].tone, NoticeDisplay::Tone::Info);
        QCOMPARE(rig.hud.shown[0].seconds, 3.0);
    }

    // What is asked while a decision pauses waits for it: the order in which
    // things reach the typing queue is the order in which they were asked.
    void requestsDuringAPauseKeepTheirOrder()
    {
        Rig rig;
        // The reactivated editor takes text; then nothing that takes text has the focus.
        rig.probe.textAnswers = {TextInput::Yes, TextInput::No};
        // This insert pauses for reactivation; the three requests that follow are held behind it
        // rather than reaching the queue first.
        rig.inserter.insert(QStringLiteral("first"), Mode::Typewriter, rig.editor);
        rig.inserter.deliver(QStringLiteral(" second"), Mode::Typewriter);
        rig.inserter.queueClipboardCopy(QStringLiteral("copied"));
        // With no snapshot, this insert gets the probe's second answer, No, and falls back to the
        // clipboard with the no-field notice.
        rig.inserter.insert(QStringLiteral("third"), Mode::Paste, std::nullopt);
        QVERIFY(rig.drain());
        // While the first decision pauses, neither the typer nor the clipboard has seen anything.
        QCOMPARE(rig.typer.events(), QStringList{});
        QCOMPARE(rig.clipboard.writes(), QStringList{});

        rig.clock.runAll();
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.typed(), QStringLiteral("first second"));
        // The copy came before the third insert, so it reaches the clipboard first.
        QCOMPARE(rig.clipboard.writes(), (QStringList{"copied", "third"}));
        QCOMPARE(rig.noticeTexts(), (QStringList{text(NoticeKind::PastedIn, QStringLiteral("Editor")),
                                                 text(NoticeKind::ClipboardNoTextField)}));
    }

    // A pause that ends after the inserter is gone does nothing.
    void pauseOutlivingTheInserter()
    {
        Rig rig;
        // A separate clock, so the pause scheduled by the inner inserter remains pending after
        // that inserter is destroyed.
        ManualClock clock;
        {
            TextInserter inserter(rig.paster, rig.probe, rig.settings, rig.hud, clock.scheduler());
            inserter.insert(QStringLiteral("x"), Mode::Typewriter, rig.editor);
        }
        // Clears the activation call that insert made, so only calls after the inserter is gone
        // are checked.
        rig.probe.calls.clear();
        clock.runAll();
        QVERIFY(rig.drain());
        QCOMPARE(rig.probe.calls, QStringList{});
        QCOMPARE(rig.typer.events(), QStringList{});
        QVERIFY(rig.hud.shown.isEmpty());
    }

    // Four ways reactivation fails: activation refused, another app in front, nothing in front, or
    // the editor in front with no text field; each must end on the clipboard.
    void reactivationFailures_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<int>("frontAfter");
        QTest::addColumn<TextInput>("focused");
        QTest::newRow("refused") << false << 100 << TextInput::Yes;
        QTest::newRow("not in front after the wait") << true << 200 << TextInput::Yes;
        QTest::newRow("nothing in front after the wait") << true << 0 << TextInput::Yes;
        QTest::newRow("no text field focused") << true << 100 << TextInput::No;
    }
    void reactivationFailures()
    {
        QFETCH(bool, accept);
        QFETCH(int, frontAfter);
        QFETCH(TextInput, focused);
        Rig rig;
        rig.probe.acceptActivation = accept;
        // What the probe reports as the front app once activation has been asked for.
        rig.probe.frontAfterActivation =
            frontAfter ? std::optional(FakeFocusProbe::app(frontAfter, {}, frontAfter == 100 ? 7 : 3)) : std::nullopt;
        rig.probe.textInput = focused;
        QCOMPARE(rig.insert(QStringLiteral("kept"), Mode::Paste, rig.editor), Decision::Clipboard);
        QVERIFY(rig.drain());
        QCOMPARE(rig.clipboard.writes(), QStringList{QStringLiteral("kept")});
        QCOMPARE(rig.typer.events(), QStringList{});
        QCOMPARE(rig.noticeTexts(), QStringList{text(NoticeKind::ClipboardReactivateFailed, QStringLiteral("Editor"))});
        // Every failure shows the reactivate-failed notice as a warning for 6 seconds.
        QCOMPARE(rig.hud.shown[0].tone, NoticeDisplay::Tone::Warn);
        QCOMPARE(rig.hud.shown[0].seconds, 6.0);
    }

    // route gives its notice to the passed handler instead of showing it.
    void routeHandsTheNoticeToItsHandler()
    {
        Rig rig;
        rig.probe.running.clear();
        QList<Notice> received;
        std::optional<Decision> decision;
        rig.inserter.route(
            QStringLiteral("x"), Mode::Paste, rig.editor, [&](const Notice &n) { received << n; },
            [&](Decision d) { decision = d; });
        // With the editor gone nothing pauses, so the decision is already made when route returns,
        // without the clock.
        QCOMPARE(decision, Decision::Clipboard);
        QCOMPARE(received, QList<Notice>{(Notice{NoticeKind::ClipboardOriginalGone, QStringLiteral("Editor")})});
        QVERIFY(rig.hud.shown.isEmpty());
    }

    // PastedIn is an info notice for 3 seconds; every clipboard fallback is a warning for 6
    // seconds. An empty name gives "the app", and a name holding %1 or %2 appears literally.
    void noticeContent_data()
    {
        QTest::addColumn<Notice>("notice");
        QTest::addColumn<QString>("text");
        QTest::addColumn<NoticeDisplay::Tone>("tone");
        QTest::addColumn<double>("seconds");
        const auto warn = NoticeDisplay::Tone::Warn;
        QTest::newRow("pasted in") << Notice{NoticeKind::PastedIn, "Editor"} << "Pasted in Editor"
                                   << NoticeDisplay::Tone::Info << 3.0;
        QTest::newRow("pasted in, no name")
            << Notice{NoticeKind::PastedIn, {}} << "Pasted in the app" << NoticeDisplay::Tone::Info << 3.0;
        QTest::newRow("closed") << Notice{NoticeKind::ClipboardOriginalGone, "Editor"}
                                << "Editor closed — text copied to clipboard. Press Ctrl+V to paste." << warn << 6.0;
        QTest::newRow("closed, no name") << Notice{NoticeKind::ClipboardOriginalGone, {}}
                                         << "The app closed — text copied to clipboard. Press Ctrl+V to paste." << warn
                                         << 6.0;
        QTest::newRow("switch back failed")
            << Notice{NoticeKind::ClipboardReactivateFailed, "Editor %1"}
            << "Couldn't switch back to Editor %1 — text copied to clipboard. Press Ctrl+V to paste." << warn << 6.0;
        QTest::newRow("switch back failed, no name")
            << Notice{NoticeKind::ClipboardReactivateFailed, {}}
            << "Couldn't switch back to the app — text copied to clipboard. Press Ctrl+V to paste." << warn << 6.0;
        QTest::newRow("by preference") << Notice{NoticeKind::ClipboardByUserPreference, {}}
                                       << "Focus changed — text copied to clipboard. Press Ctrl+V to paste." << warn
                                       << 6.0;
        QTest::newRow("no text field") << Notice{NoticeKind::ClipboardNoTextField, {}}
                                       << "No text field focused — text copied to clipboard. Press Ctrl+V to paste."
                                       << warn << 6.0;
        // A terminal pastes on Shift+Insert: Ctrl+V types ^V there.
        const auto terminal = KeyTyper::PasteKeys::ShiftInsert;
        QTest::newRow("closed, for a terminal")
            << Notice{NoticeKind::ClipboardOriginalGone, "XTerm", terminal}
            << "XTerm closed — text copied to clipboard. Press Shift+Insert to paste." << warn << 6.0;
        QTest::newRow("switch back failed, to a terminal named like a placeholder")
            << Notice{NoticeKind::ClipboardReactivateFailed, "Term %2", terminal}
            << "Couldn't switch back to Term %2 — text copied to clipboard. Press Shift+Insert to paste." << warn
            << 6.0;
        QTest::newRow("switch back failed, unnamed, to a terminal")
            << Notice{NoticeKind::ClipboardReactivateFailed, {}, terminal}
            << "Couldn't switch back to the app — text copied to clipboard. Press Shift+Insert to paste." << warn
            << 6.0;
        QTest::newRow("by preference, for a terminal")
            << Notice{NoticeKind::ClipboardByUserPreference, {}, terminal}
            << "Focus changed — text copied to clipboard. Press Shift+Insert to paste." << warn << 6.0;
        QTest::newRow("no text field, in a terminal")
            << Notice{NoticeKind::ClipboardNoTextField, {}, terminal}
            << "No text field focused — text copied to clipboard. Press Shift+Insert to paste." << warn << 6.0;
    }
    void noticeContent()
    {
        QFETCH(Notice, notice);
        QFETCH(QString, text);
        QFETCH(NoticeDisplay::Tone, tone);
        QFETCH(double, seconds);
        // The whole NoticeContent is compared, so text, tone and seconds must all match.
        QCOMPARE(TextInserter::noticeContent(notice), (TextInserter::NoticeContent{text, tone, seconds}));
    }

    // A text left on the clipboard is pasted by hand where the user goes
    // with it: the window it was meant for while its application runs,
    // else the one in front. The notice names the keys that paste there,
    // and for a terminal's Shift+Insert the primary selection holds the text.
    void clipboardNoticeNamesTheKeysOfWhereItIsPasted_data()
    {
        QTest::addColumn<FocusProtectionMode>("mode");
        QTest::addColumn<bool>("withSnapshot");
        QTest::addColumn<bool>("editorRuns");
        QTest::addColumn<bool>("activates");
        QTest::addColumn<bool>("recordedIsTerminal");
        QTest::addColumn<bool>("frontIsTerminal");
        QTest::addColumn<NoticeKind>("kind");
        QTest::addColumn<bool>("shiftInsert");
        const auto R = FocusProtectionMode::Reactivate;
        const auto C = FocusProtectionMode::ClipboardOnly;
        // The recorded terminal still runs, so its Shift+Insert is named although the front app is
        // not a terminal.
        QTest::newRow("focus moved away from a terminal")
            << C << true << true << true << true << false << NoticeKind::ClipboardByUserPreference << true;
        QTest::newRow("focus moved from an editor to a terminal")
            << C << true << true << true << false << true << NoticeKind::ClipboardByUserPreference << false;
        QTest::newRow("the terminal cannot be brought back")
            << R << true << true << false << true << false << NoticeKind::ClipboardReactivateFailed << true;
        // The recorded terminal closed, so the keys follow the front editor and Ctrl+V is named.
        QTest::newRow("the terminal closed, an editor in front")
            << R << true << false << true << true << false << NoticeKind::ClipboardOriginalGone << false;
        QTest::newRow("the editor closed, a terminal in front")
            << C << true << false << true << false << true << NoticeKind::ClipboardOriginalGone << true;
        QTest::newRow("nothing recorded, a terminal in front that takes no text")
            << R << false << true << true << false << true << NoticeKind::ClipboardNoTextField << true;
    }
    void clipboardNoticeNamesTheKeysOfWhereItIsPasted()
    {
        QFETCH(FocusProtectionMode, mode);
        QFETCH(bool, withSnapshot);
        QFETCH(bool, editorRuns);
        QFETCH(bool, activates);
        QFETCH(bool, recordedIsTerminal);
        QFETCH(bool, frontIsTerminal);
        QFETCH(NoticeKind, kind);
        QFETCH(bool, shiftInsert);
        Rig rig;
        rig.settings = {true, mode};
        rig.editor.terminal = recordedIsTerminal;
        // Changes the default Browser entry in front that the Rig constructor set up.
        rig.probe.front->terminal = frontIsTerminal;
        rig.probe.acceptActivation = activates;
        if (!editorRuns)
            rig.probe.running.clear();
        // Without a snapshot the front app must report no text field for the text to fall back to
        // the clipboard.
        if (!withSnapshot)
            rig.probe.textInput = TextInput::No;
        const QString dictated = QStringLiteral("ls -la");
        QCOMPARE(rig.insert(dictated, Mode::Paste, withSnapshot ? std::optional(rig.editor) : std::nullopt),
                 Decision::Clipboard);
        QVERIFY(rig.drain());
        QCOMPARE(rig.clipboard.writes(), QStringList{dictated});
        // The primary selection gets the text only when Shift+Insert is named; otherwise it stays
        // empty.
        QCOMPARE(rig.clipboard.selectionText(), shiftInsert ? dictated : QString());
        const auto keys = shiftInsert ? KeyTyper::PasteKeys::ShiftInsert : KeyTyper::PasteKeys::ControlV;
        // Only the closed and reactivate-failed notices name the recorded app; the other two kinds
        // carry no name.
        const QString name = kind == NoticeKind::ClipboardByUserPreference || kind == NoticeKind::ClipboardNoTextField
                                 ? QString()
                                 : QStringLiteral("Editor");
        QCOMPARE(rig.noticeTexts(), QStringList{TextInserter::noticeContent(Notice{kind, name, keys}).text});
        QVERIFY(
            rig.noticeTexts().first().contains(shiftInsert ? QLatin1String("Shift+Insert") : QLatin1String("Ctrl+V")));
    }

    // Without a name, the notices read as whole sentences of the interface
    // language: the fallback opens one sentence and is built into the other.
    void unnamedNoticesInTheirLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<NoticeKind>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("German, closed") << "de" << NoticeKind::ClipboardOriginalGone
                                        << "Die App wurde geschlossen – Text in die Zwischenablage kopiert. Mit Strg+V "
                                           "einfügen.";
        QTest::newRow("German, switch back failed")
            << "de" << NoticeKind::ClipboardReactivateFailed
            << "Rückkehr zur App nicht möglich – Text in die Zwischenablage kopiert. Mit Strg+V einfügen.";
        QTest::newRow("French, switch back failed")
            << "fr" << NoticeKind::ClipboardReactivateFailed
            << "Impossible de revenir à l’application — texte copié dans le presse-papiers. Appuyez sur Ctrl+V pour "
               "coller.";
        QTest::newRow("European Portuguese, switch back failed")
            << "pt-PT" << NoticeKind::ClipboardReactivateFailed
            << "Não foi possível voltar à aplicação — texto copiado para a área de transferência. Prima Ctrl+V para "
               "colar.";
    }
    void unnamedNoticesInTheirLanguage()
    {
        QFETCH(QString, language);
        QFETCH(NoticeKind, kind);
        // Installs the catalog for the row's language; the test fails if it cannot be installed.
        QVERIFY(StringCatalog::install(language));
        // The guard reinstalls the catalog with no argument when the test ends, even on failure,
        // so the English texts expected by other tests still hold.
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        // QTEST compares against the row's "text" column, so the unnamed fallback reads as part of
        // the translated sentence.
        QTEST(TextInserter::noticeContent(Notice{kind, {}}).text, "text");
    }

    // A typing stream decided by its first piece: typed piece by piece, or,
    // after a fallback, nothing typed and the whole text on the clipboard.
    // Pieces that come while the decision pauses wait for it.
    void typewriterStream_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<bool>("direct");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("direct") << "editor in front" << true << QStringList{};
        QTest::newRow("falls back to the clipboard")
            << "clipboard only" << false << QStringList{text(NoticeKind::ClipboardByUserPreference)};
        QTest::newRow("direct once the editor is back")
            << "reactivated" << true << QStringList{text(NoticeKind::PastedIn, QStringLiteral("Editor"))};
        QTest::newRow("clipboard when the editor does not come back")
            << "not back" << false
            << QStringList{text(NoticeKind::ClipboardReactivateFailed, QStringLiteral("Editor"))};
    }
    void typewriterStream()
    {
        QFETCH(QString, situation);
        QFETCH(bool, direct);
        QFETCH(QStringList, notices);
        Rig rig;
        // Only reactivation pauses: "reactivated" keeps the default Browser in front in reactivate
        // mode, and "not back" also leaves pid 200 in front after activation.
        const bool pauses = situation == QLatin1String("reactivated") || situation == QLatin1String("not back");
        if (situation == QLatin1String("editor in front"))
            rig.probe.front = FakeFocusProbe::app(100, {}, 7);
        else if (situation == QLatin1String("clipboard only"))
            rig.settings.mode = FocusProtectionMode::ClipboardOnly;
        else if (situation == QLatin1String("not back"))
            rig.probe.frontAfterActivation = std::optional(FakeFocusProbe::app(200, {}, 3));
        QList<Notice> handed;
        // The first appended piece decides the route for the whole stream; the handler must stay
        // unused, since that piece's notice is shown.
        TextInserter::Stream stream(rig.inserter, Mode::Typewriter, rig.editor, [&](const Notice &n) { handed << n; });
        stream.append(QStringLiteral("Hello"));
        // An empty piece adds nothing to the accumulated text.
        stream.append(QString());
        if (!pauses)
            rig.probe.front = FakeFocusProbe::app(300, {}, 1); // later focus changes no longer matter
        stream.append(QStringLiteral(", world"));
        stream.finish();
        // While the decision pauses, the stream has no decision and nothing is typed or copied.
        if (pauses) {
            QVERIFY(rig.drain());
            QVERIFY(!stream.decision());
            QCOMPARE(rig.typer.events(), QStringList{});
            QCOMPARE(rig.clipboard.writes(), QStringList{});
            rig.clock.runAll();
        }
        QVERIFY(rig.drain());
        QCOMPARE(stream.accumulated(), QStringLiteral("Hello, world"));
        QVERIFY(handed.isEmpty()); // the first piece's notice is shown, not handed
        QCOMPARE(rig.noticeTexts(), notices);
        if (direct) {
            QCOMPARE(stream.decision(), TextInserter::RouteDecision::Direct);
            QCOMPARE(rig.typer.typed(), QStringLiteral("Hello, world"));
            QCOMPARE(rig.clipboard.writes(), QStringList{});
        } else {
            QCOMPARE(stream.decision(), TextInserter::RouteDecision::Clipboard);
            QCOMPARE(rig.typer.typed(), QString());
            // On fallback the clipboard first gets the deciding piece, then the whole accumulated
            // text.
            QCOMPARE(rig.clipboard.writes(), (QStringList{"Hello", "Hello, world"}));
        }
    }

    void pasteStreamPastesOnceAtTheEnd()
    {
        Rig rig;
        rig.probe.front = FakeFocusProbe::app(100, {}, 7);
        // A paste stream delivers nothing per piece; it routes once at finish with everything
        // accumulated.
        TextInserter::Stream stream(rig.inserter, Mode::Paste, rig.editor, {});
        stream.append(QStringLiteral("One "));
        stream.append(QStringLiteral("two"));
        QVERIFY(rig.drain());
        QCOMPARE(rig.typer.events(), QStringList{});
        // Before finish no route has been taken, so there is no decision.
        QVERIFY(!stream.decision());
        stream.finish();
        QVERIFY(rig.drain());
        QCOMPARE(stream.decision(), TextInserter::RouteDecision::Direct);
        // One paste carries both pieces joined, "One two".
        QCOMPARE(rig.typer.events(), (QStringList{"modifiers", "paste:One two/10"}));
    }

    void pasteStreamReportsThroughItsHandler()
    {
        Rig rig;
        rig.probe.running.clear();
        QList<Notice> handed;
        TextInserter::Stream stream(rig.inserter, Mode::Paste, rig.editor, [&](const Notice &n) { handed << n; });
        // Finishing with nothing accumulated routes nothing, so no decision is made.
        stream.finish(); // nothing accumulated: nothing happens
        QVERIFY(!stream.decision());
        stream.append(QStringLiteral("All of it"));
        stream.finish();
        QVERIFY(rig.drain());
        QCOMPARE(stream.decision(), TextInserter::RouteDecision::Clipboard);
        QCOMPARE(rig.clipboard.writes(), QStringList{QStringLiteral("All of it")});
        // The notice for the closed editor goes to the stream's handler and is not shown on the
        // display.
        QCOMPARE(handed, QList<Notice>{(Notice{NoticeKind::ClipboardOriginalGone, QStringLiteral("Editor")})});
        QVERIFY(rig.hud.shown.isEmpty());
    }
};

ORVINTA_TEST_MAIN(TextInserterTest)
#include "tst_textinserter.moc"
