/*
 * Tests focus snapshots, focus matches and protected delivery against real windows on a live
 * desktop. Each test starts helper windows, either TextTarget processes or an OwnWindow inside the
 * test process, and waits until the accessibility answer or the active window settles. It then
 * captures a snapshot, matches one, or inserts text through a TextInserter built on the desktop's
 * real probe, typer and clipboard. Capture, match and insert report through callbacks driven by
 * the GUI thread's timers, so each helper stores the result in a shared optional and polls it with
 * QTest::qWaitFor. One Paster is created on first use, shared by every test and released in
 * cleanupTestCase.
 */
#include "FakeFocusProtection.h"
#include "TestSupport.h"
#include "TextTarget.h"

#include "engine/delivery/FocusMatch.h"
#include "engine/delivery/FocusSnapshot.h"
#include "engine/delivery/Paster.h"
#include "engine/delivery/TextInserter.h"
#include "platform/PlatformServices.h"
#include "platform/linux/testing/X11Testing.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <atomic>
#include <memory>

using TestSupport::TextTarget;
using Notice = TextInserter::FocusNotice;

namespace {

// Keeps every notice text in the order shown and drops the tone and the number, so tests can
// compare exactly which notices appeared and how many.
struct RecordingNotices : NoticeDisplay {
    QStringList texts;
    void showNotice(const QString &text, Tone, double) override { texts << text; }
};

// A window of the test process itself: "our own window in front".
struct OwnWindow {
    QWidget window;
    QLineEdit *edit = nullptr;
    // With withTextField false the button takes the focus, which gives a window of this process
    // whose focused element takes no text; ownWindowInFrontIsNotProtected needs that to reach the
    // clipboard route.
    explicit OwnWindow(bool withTextField)
    {
        auto *layout = new QVBoxLayout(&window);
        auto *button = new QPushButton(QStringLiteral("Button"));
        if (withTextField)
            layout->addWidget(edit = new QLineEdit);
        layout->addWidget(button);
        window.show();
        window.activateWindow();
        (edit ? static_cast<QWidget *>(edit) : button)->setFocus();
    }
    // Qt's own active flag is not enough, because the probe reads the desktop. The desktop's
    // active window must also belong to this process's pid. Returns false after 10 s.
    bool waitActive()
    {
        return QTest::qWaitFor(
            [this] {
                return window.isActiveWindow()
                       && TestSupport::activeWindowPid() == qint32(QCoreApplication::applicationPid());
            },
            10000);
    }
};

} // namespace

// Focus snapshots, matches and protected delivery against real windows.
class FocusProtectionTest : public QObject
{
    Q_OBJECT

    // The desktop's services as start-up makes them, the typer and
    // clipboard behind one typing queue.
    PlatformServices m_platform = PlatformServices::makeLinux();
    // These are references into m_platform and are declared after it, so they bind to services
    // that already exist, and they stay valid for the whole life of the test object.
    FocusProbe &m_probe = *m_platform.focus;
    Clipboard &m_clipboard = *m_platform.clipboard;
    FocusProbe &probe() { return m_probe; }
    std::unique_ptr<Paster> m_pasterOwned;
    // Built on first use and then reused by every test, including drainTyping; it types through
    // the platform typer and pastes through the same clipboard the tests read.
    Paster &paster()
    {
        if (!m_pasterOwned)
            m_pasterOwned = std::make_unique<Paster>(*m_platform.typer, m_clipboard);
        return *m_pasterOwned;
    }

    // The accessibility bus learns of a new application a little after its window shows.
    static bool waitForAnswer(FocusProbe &p, FocusProbe::TextInput expected)
    {
        return QTest::qWaitFor([&] { return p.focusedElementTakesText() == expected; }, 10000);
    }

    // The match of the moment, after its pauses on the GUI thread's timers.
    std::optional<FocusMatch::Kind> matchNow(const std::optional<FocusSnapshot> &snapshot)
    {
        // The result lives in a shared_ptr that the callback also holds, so a callback firing
        // after the 5 s wait has given up writes into live storage rather than a finished stack
        // frame.
        auto kind = std::make_shared<std::optional<FocusMatch::Kind>>();
        FocusMatch::match(snapshot, m_probe, timerScheduler(QCoreApplication::instance()),
                          [kind](const FocusMatch &m) { *kind = m.kind(); });
        // Unset when it never came; the caller's comparison fails then.
        return QTest::qWaitFor([kind] { return kind->has_value(); }, 5000) ? *kind : std::nullopt;
    }

    // The snapshot of the moment, after its pauses on the GUI thread's timers.
    std::optional<FocusSnapshot> captureNow()
    {
        // The outer optional records whether the callback ran; the inner one is the snapshot
        // itself, which is legitimately empty when capture refuses.
        auto taken = std::make_shared<std::optional<std::optional<FocusSnapshot>>>();
        FocusSnapshot::capture(m_probe, timerScheduler(QCoreApplication::instance()),
                               [taken](const std::optional<FocusSnapshot> &s) { *taken = s; });
        // Empty when it never came; the caller's check fails then.
        return QTest::qWaitFor([taken] { return taken->has_value(); }, 5000) ? **taken : std::nullopt;
    }

    // Inserts and waits for the decision, which may pause on the GUI thread's timers.
    static std::optional<TextInserter::RouteDecision> insertNow(TextInserter &inserter, const QString &text,
                                                                TextInserter::ResolvedMode mode,
                                                                const std::optional<FocusSnapshot> &snapshot)
    {
        // Same pattern as matchNow: the decision arrives through the callback, possibly after
        // timer pauses, and an empty result means none came within 5 s.
        auto decision = std::make_shared<std::optional<TextInserter::RouteDecision>>();
        inserter.insert(text, mode, snapshot, [decision](TextInserter::RouteDecision d) { *decision = d; });
        return QTest::qWaitFor([decision] { return decision->has_value(); }, 5000) ? *decision : std::nullopt;
    }

    // Waits until the typing queue has run everything queued so far.
    bool drainTyping()
    {
        // The marker is queued behind everything already on the typing queue, so its flag turning
        // true means those earlier tasks have run. It is atomic because the queue sets it and the
        // polling loop reads it.
        auto done = std::make_shared<std::atomic_bool>(false);
        paster().enqueue([done] { *done = true; });
        return QTest::qWaitFor([done] { return done->load(); }, 10000);
    }

private slots:
    // Qt calls init before every test function, so each test passes this desktop requirement
    // first.
    void init() { ORVINTA_REQUIRE_DESKTOP(); }
    // Drops the shared Paster after the last test, while the platform services it was built from
    // still exist.
    void cleanupTestCase() { m_pasterOwned.reset(); }

    // Waiting for a Yes answer first makes the capture run only once the accessibility bus sees
    // the helper's text field. The snapshot must then name the helper's pid with a positive start
    // time, and matching it at once gives Same.
    void snapshotNamesTheTestWindowsProcess()
    {
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(waitForAnswer(probe(), FocusProbe::TextInput::Yes));
        const std::optional<FocusSnapshot> snapshot = captureNow();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->pid, target.pid());
        QVERIFY(snapshot->processStartTime > 0);
        QCOMPARE(snapshot->bundleID, std::optional<QString>(QStringLiteral("text-target")));
        QVERIFY(snapshot->localizedName && !snapshot->localizedName->isEmpty());
        QCOMPARE(matchNow(snapshot), FocusMatch::Kind::Same);
    }

    // A focused button answers No, so capture is refused. Matching with no snapshot then reports
    // that no text field is focused.
    void aButtonInFrontTakesNoSnapshot()
    {
        TextTarget target(QStringLiteral("Buttons"), TextTarget::Focus::Button);
        QVERIFY(target.start());
        QVERIFY(waitForAnswer(probe(), FocusProbe::TextInput::No));
        QVERIFY(!captureNow());
        QCOMPARE(matchNow(std::nullopt), FocusMatch::Kind::NoSnapshotNoTextField);
    }

    // A line edit has the focus, but it is this process's own window, so capture still refuses.
    // The match without a snapshot sees the text field and reports NoSnapshotButHaveTextField.
    void ownWindowInFrontTakesNoSnapshot()
    {
        OwnWindow own(true);
        QVERIFY(own.waitActive());
        QVERIFY(!captureNow());
        QCOMPARE(matchNow(std::nullopt), FocusMatch::Kind::NoSnapshotButHaveTextField);
    }

    // Other is created now but started only after the target stops. That shows OriginalGone both
    // with nothing of the helpers in front and with another window in front.
    void matchAfterTheWindowClosesIsOriginalGone()
    {
        TextTarget other(QStringLiteral("Other"));
        TextTarget target;
        QVERIFY(target.start());
        const std::optional<FocusSnapshot> snapshot = captureNow();
        QVERIFY(snapshot);
        target.stop();
        QCOMPARE(matchNow(snapshot), FocusMatch::Kind::OriginalGone);
        // Also with another window in front.
        QVERIFY(other.start());
        QCOMPARE(matchNow(snapshot), FocusMatch::Kind::OriginalGone);
        // A process identifier with another start time is another process.
        FocusSnapshot reused = *snapshot;
        // The copy keeps the recorded start time but takes a live process's pid; since the start
        // times differ, the pid alone is not enough to match.
        reused.pid = other.pid();
        QCOMPARE(matchNow(reused), FocusMatch::Kind::OriginalGone);
    }

    // ClipboardOnly appears only with typed delivery, because in that mode the text goes to the
    // clipboard whatever the delivery.
    void focusMovedBeforeDelivery_data()
    {
        QTest::addColumn<FocusProtectionMode>("mode");
        QTest::addColumn<TextInserter::ResolvedMode>("delivery");
        QTest::newRow("reactivate, typed") << FocusProtectionMode::Reactivate << TextInserter::ResolvedMode::Typewriter;
        QTest::newRow("reactivate, pasted") << FocusProtectionMode::Reactivate << TextInserter::ResolvedMode::Paste;
        QTest::newRow("clipboard only") << FocusProtectionMode::ClipboardOnly << TextInserter::ResolvedMode::Typewriter;
    }
    // Editor's snapshot is taken, then Other comes to the front. Reactivate brings the editor back
    // and delivers the text there, with a "Pasted in" notice even for typed delivery.
    // ClipboardOnly leaves Other in front and puts the text on the clipboard with the
    // user-preference notice. In both cases Other must receive nothing.
    void focusMovedBeforeDelivery()
    {
        QFETCH(FocusProtectionMode, mode);
        QFETCH(TextInserter::ResolvedMode, delivery);
        RecordingNotices hud;
        FakeFocusProtection settings(true, mode);
        TextInserter inserter(paster(), probe(), settings, hud);
        TextTarget editor(QStringLiteral("Editor"));
        QVERIFY(editor.start());
        QVERIFY(waitForAnswer(probe(), FocusProbe::TextInput::Yes));
        const std::optional<FocusSnapshot> snapshot = captureNow();
        QVERIFY(snapshot);
        TextTarget other(QStringLiteral("Other"));
        QVERIFY(other.start());

        // The non-ASCII dash and the trailing newline must both arrive intact in the editor's
        // field.
        const QString text = QStringLiteral("Dictated — text\n");
        const std::optional<TextInserter::RouteDecision> decision = insertNow(inserter, text, delivery, snapshot);
        const QString name = *snapshot->localizedName;
        if (mode == FocusProtectionMode::Reactivate) {
            QCOMPARE(decision, TextInserter::RouteDecision::Direct);
            QCOMPARE(TestSupport::activeWindowPid(), editor.pid());
            QTRY_COMPARE(editor.text(), text);
            QCOMPARE(hud.texts, QStringList{QStringLiteral("Pasted in %1").arg(name)});
        } else {
            QCOMPARE(decision, TextInserter::RouteDecision::Clipboard);
            QTRY_COMPARE(m_clipboard.text(), text);
            QCOMPARE(hud.texts,
                     QStringList{TextInserter::noticeContent({Notice::Kind::ClipboardByUserPreference, {}}).text});
            QCOMPARE(TestSupport::activeWindowPid(), other.pid());
            QCOMPARE(editor.text(), QString());
        }
        QCOMPARE(other.text(), QString());
    }

    // Editor starts after Other, so Editor is in front for the snapshot. Once it stops, insertion
    // falls back to the clipboard, and the notice names the closed application by its recorded
    // name.
    void targetClosedBeforeDeliveryLeavesTheClipboard()
    {
        RecordingNotices hud;
        FakeFocusProtection settings;
        TextInserter inserter(paster(), probe(), settings, hud);
        TextTarget other(QStringLiteral("Other"));
        QVERIFY(other.start());
        TextTarget editor(QStringLiteral("Editor"));
        QVERIFY(editor.start());
        const std::optional<FocusSnapshot> snapshot = captureNow();
        QVERIFY(snapshot);
        editor.stop();
        QCOMPARE(
            insertNow(inserter, QStringLiteral("Lost and found"), TextInserter::ResolvedMode::Typewriter, snapshot),
            TextInserter::RouteDecision::Clipboard);
        QTRY_COMPARE(m_clipboard.text(), QStringLiteral("Lost and found"));
        QCOMPARE(hud.texts, QStringList{QStringLiteral("%1 closed — text copied to clipboard. Press Ctrl+V to paste.")
                                            .arg(*snapshot->localizedName)});
        // Nothing was typed into the window now in front: a key of our own,
        // sent after everything the delivery queued, is all it receives.
        QVERIFY(drainTyping());
        QTRY_COMPARE(TestSupport::activeWindowPid(), other.pid());
        QVERIFY(TestSupport::xtestTap("z"));
        QTRY_COMPARE(other.text(), QStringLiteral("z"));
    }

    // Tk and other toolkits name no process (_NET_WM_PID), and a session may
    // run no window manager at all: the focused window itself is then the
    // recorded application, checked at delivery the same way, and it
    // receives the text, also after another window came to the front.
    void windowWithoutProcessReceivesTheDictation_data()
    {
        // Each row either keeps the window manager or sends it away. Only typed delivery runs
        // without one.
        QTest::addColumn<bool>("windowManager");
        QTest::addColumn<TextInserter::ResolvedMode>("delivery");
        QTest::newRow("window manager, typed") << true << TextInserter::ResolvedMode::Typewriter;
        QTest::newRow("window manager, pasted") << true << TextInserter::ResolvedMode::Paste;
        QTest::newRow("no window manager, typed") << false << TextInserter::ResolvedMode::Typewriter;
    }
    // Both helpers are bare Xlib windows that name no process. Without a window manager, keyboard
    // focus is set directly, because nothing else would move it. The snapshot records pid 0 and
    // the window id, and takes its bundle ID and name from the window.
    void windowWithoutProcessReceivesTheDictation()
    {
        QFETCH(bool, windowManager);
        QFETCH(TextInserter::ResolvedMode, delivery);
        RecordingNotices hud;
        FakeFocusProtection settings;
        TextInserter inserter(paster(), probe(), settings, hud);
        TextTarget other(QStringLiteral("Other"), TextTarget::Focus::Text, TextTarget::Toolkit::PlainXlib);
        QVERIFY(other.start());
        TextTarget plain(QStringLiteral("Plain"), TextTarget::Focus::Text, TextTarget::Toolkit::PlainXlib);
        QVERIFY(plain.start());
        std::optional<X11Testing::WindowManagerAway> away;
        if (!windowManager) {
            away.emplace();
            QVERIFY(away->isAway());
            QVERIFY(X11Testing::setKeyboardFocus(plain.window()));
        }

        const std::optional<FocusSnapshot> snapshot = captureNow();
        QVERIFY(snapshot);
        QCOMPARE(snapshot->pid, 0);
        QCOMPARE(snapshot->window, plain.window());
        QCOMPARE(snapshot->bundleID, std::optional<QString>(QStringLiteral("plain-text-target")));
        QCOMPARE(snapshot->localizedName, std::optional<QString>(QStringLiteral("PlainTextTarget")));
        QCOMPARE(matchNow(snapshot), FocusMatch::Kind::Same);

        const QString text = QStringLiteral("Typed where no process is known, ok\n");
        // With no other window in front yet, delivery goes straight to the recorded window, and no
        // notice is shown.
        QCOMPARE(insertNow(inserter, text, delivery, snapshot), TextInserter::RouteDecision::Direct);
        if (delivery == TextInserter::ResolvedMode::Paste) {
            // A bare Xlib window pastes nothing: the paste's keys are what it gets.
            QVERIFY(drainTyping());
            QTRY_COMPARE(plain.text(), QStringLiteral("v"));
        } else {
            QTRY_COMPARE(plain.text(), text);
        }
        QVERIFY(hud.texts.isEmpty());

        // Another window in front: the recorded one is brought back for the text.
        if (windowManager)
            QVERIFY(other.activate());
        else
            QVERIFY(X11Testing::setKeyboardFocus(other.window()));
        // With the focus on Other, the recorded window still exists, so the match reports it can
        // be brought back.
        QCOMPARE(matchNow(snapshot), FocusMatch::Kind::DifferentButReactivatable);
        // Only typed delivery is repeated here. The second insert reactivates Plain, appends
        // "again" to its text and posts a "Pasted in" notice naming the recorded window.
        if (delivery == TextInserter::ResolvedMode::Typewriter) {
            QCOMPARE(insertNow(inserter, QStringLiteral("again"), delivery, snapshot),
                     TextInserter::RouteDecision::Direct);
            QTRY_COMPARE(plain.text(), text + QStringLiteral("again"));
            QCOMPARE(hud.texts, QStringList{QStringLiteral("Pasted in PlainTextTarget")});
        }
        // Draining first makes sure nothing queued by either delivery was still on its way to
        // Other when its text is checked.
        QVERIFY(drainTyping());
        QCOMPARE(other.text(), QString());

        // Gone, it is gone.
        plain.stop();
        // Once the recorded window is destroyed it counts as gone, even though the snapshot named
        // no process.
        QCOMPARE(matchNow(snapshot), FocusMatch::Kind::OriginalGone);
    }

    // A dictation started over our own window is not protected: the text goes
    // wherever the focus is at delivery, if that takes text.
    void ownWindowInFrontIsNotProtected()
    {
        // The inner scope destroys the first OwnWindow before the second is built, so only one
        // window of this process is showing at a time.
        RecordingNotices hud;
        FakeFocusProtection settings;
        TextInserter inserter(paster(), probe(), settings, hud);
        {
            OwnWindow own(true);
            QVERIFY(own.waitActive());
            const std::optional<FocusSnapshot> snapshot = captureNow();
            // No snapshot is taken over our own window, so insertion goes wherever the focus is at
            // delivery: here, the focused line edit, with no notice.
            QVERIFY(!snapshot);
            QCOMPARE(
                insertNow(inserter, QStringLiteral("typed here"), TextInserter::ResolvedMode::Typewriter, snapshot),
                TextInserter::RouteDecision::Direct);
            QTRY_COMPARE(own.edit->text(), QStringLiteral("typed here"));
            QVERIFY(hud.texts.isEmpty());
        }
        // This time the button holds the focus, so nothing focused takes text; the text goes to
        // the clipboard with the "No text field focused" notice.
        OwnWindow own(false);
        QVERIFY(own.waitActive());
        QCOMPARE(
            insertNow(inserter, QStringLiteral("nowhere to go"), TextInserter::ResolvedMode::Typewriter, std::nullopt),
            TextInserter::RouteDecision::Clipboard);
        QTRY_COMPARE(m_clipboard.text(), QStringLiteral("nowhere to go"));
        QCOMPARE(hud.texts, QStringList{QStringLiteral("No text field focused — text copied to clipboard. Press Ctrl+V "
                                                       "to paste.")});
    }
};

ORVINTA_TEST_MAIN(FocusProtectionTest)
#include "desk_focusprotection.moc"
