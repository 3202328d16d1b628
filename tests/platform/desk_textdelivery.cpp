#include "TestSupport.h"
#include "TextTarget.h"

#include "engine/delivery/Paster.h"
#include "platform/linux/QtClipboard.h"
#include "platform/linux/X11KeyTyper.h"
#include "platform/linux/testing/X11Testing.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include <signal.h>

using TestSupport::TextTarget;

namespace {

const QString sample = QStringLiteral("Héllo wörld — привет 日本 😀\n");

// Runs `job` on the delivery queue and waits for it without blocking the GUI
// thread (a paste needs it to answer the target's clipboard request).
bool runQueued(Paster &paster, std::function<void(Paster &)> job, int timeoutMs = 20000)
{
    auto done = std::make_shared<std::atomic_bool>(false);
    paster.enqueue([&paster, job, done] {
        job(paster);
        *done = true;
    });
    return QTest::qWaitFor([done] { return done->load(); }, timeoutMs);
}

// An xterm whose shell writes what it receives to a file. A raw terminal
// hands on every byte at once, as it comes, and control characters as they
// are.
struct Xterm {
    enum class Mode { Lines, Raw };
    QTemporaryDir dir;
    QString out = QDir(dir.path()).filePath(QStringLiteral("typed"));
    QProcess process;
    quint64 window = 0;

    bool start(Mode mode = Mode::Lines)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(env);
        const QString stty = mode == Mode::Raw ? QStringLiteral("stty raw -echo") : QStringLiteral("stty -echo");
        process.start(QStringLiteral("xterm"), {QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                stty + QStringLiteral("; exec cat > \"$0\""), out});
        if (!process.waitForStarted())
            return false;
        // The shell has turned echo off once it makes the output file; the
        // terminal keeps what is typed until cat reads it.
        const bool ready =
            QTest::qWaitFor([&] { return TestSupport::activeWindowPid() == qint32(process.processId()); }, 10000)
            && QTest::qWaitFor([&] { return QFile::exists(out); }, 10000);
        if (const auto focused = X11Testing::focusedWindow(); ready && focused)
            window = focused->id;
        return ready && window;
    }
    QByteArray bytes() const
    {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString written() const { return QString::fromUtf8(bytes()); }
    ~Xterm()
    {
        process.terminate();
        process.waitForFinished(5000);
    }
};

// While it exists the window manager stands still: the keyboard focus moves
// as the test moves it, and _NET_ACTIVE_WINDOW keeps naming the window it
// named, as it does for a moment after each focus change it makes itself.
class WindowManagerHeld
{
public:
    WindowManagerHeld()
    {
        QFile file(qEnvironmentVariable("ORVINTA_DESKTOP_DIR") + QStringLiteral("/wm-pid"));
        if (file.open(QIODevice::ReadOnly))
            m_pid = pid_t(file.readAll().trimmed().toLongLong());
        if (m_pid > 0 && ::kill(m_pid, SIGSTOP) != 0)
            m_pid = 0;
    }
    ~WindowManagerHeld()
    {
        if (m_pid > 0)
            ::kill(m_pid, SIGCONT);
    }
    bool isHeld() const { return m_pid > 0; }

private:
    pid_t m_pid = 0;
};

// A long text typed into a raw xterm while another one waits behind it. The
// text has the layout's own characters only: no keyboard mapping changes,
// which the window manager would have to catch up with.
struct TypingRace {
    Xterm bystander;
    Xterm target;
    QString text;
    std::shared_ptr<Paster::Typed> typed = std::make_shared<Paster::Typed>();
    std::shared_ptr<std::atomic_bool> done = std::make_shared<std::atomic_bool>(false);

    TypingRace()
    {
        for (int i = 0; text.size() < 1000; ++i)
            text += QStringLiteral("Word%1, ").arg(i);
    }
    // Starts both windows, then (once `arrange` has placed them) the typing;
    // true once `after` characters arrived.
    bool start(Paster &paster, int after, const std::function<bool()> &arrange = {})
    {
        if (!bystander.start(Xterm::Mode::Raw) || !target.start(Xterm::Mode::Raw))
            return false;
        if (arrange && !arrange())
            return false;
        paster.enqueue([&paster, text = text, typed = typed, done = done] {
            *typed = paster.typewriter(text);
            *done = true;
        });
        return QTest::qWaitFor([&] { return target.bytes().size() >= after; }, 10000);
    }
    // "kill", "terminate", "close" (through the window manager), "destroy"
    // (its window, from outside) or "disconnect" (its X connection, from
    // outside) the target; anything else leaves it.
    bool endTarget(const QString &how)
    {
        if (how == QLatin1String("kill"))
            target.process.kill();
        else if (how == QLatin1String("terminate"))
            target.process.terminate();
        else if (how == QLatin1String("close"))
            return X11Testing::closeThroughWindowManager(target.window);
        else if (how == QLatin1String("destroy"))
            return X11Testing::destroyWindow(target.window);
        else if (how == QLatin1String("disconnect"))
            return X11Testing::killClientOf(target.window);
        return true;
    }
    bool finished(int timeoutMs) const
    {
        return QTest::qWaitFor([this] { return done->load(); }, timeoutMs);
    }
};

} // namespace

// The real typer and clipboard against real windows of other processes.
class TextDeliveryTest : public QObject
{
    Q_OBJECT

    // The desktop's typer and clipboard behind one typing queue, as start-up
    // makes it; it lives within the application, as there.
    X11KeyTyper m_typer;
    QtClipboard m_clipboard;
    std::unique_ptr<Paster> m_pasterOwned;
    Paster &paster()
    {
        if (!m_pasterOwned)
            m_pasterOwned = std::make_unique<Paster>(m_typer, m_clipboard);
        return *m_pasterOwned;
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }
    void cleanupTestCase() { m_pasterOwned.reset(); }

    // The last text may have been typed a moment ago: at quit the keys
    // remapped for it are emptied at once. (First, so no earlier text's keys
    // are still waiting to be emptied.)
    void remappedKeysAreEmptiedAtQuit()
    {
        TextTarget target;
        QVERIFY(target.start());
        const QList<quint32> before = X11Testing::keyboardMapping();
        QVERIFY(runQueued(paster(), [](Paster &p) { p.typewriter(QStringLiteral("ж")); }));
        QTRY_COMPARE(target.text(), QStringLiteral("ж"));
        QVERIFY(X11Testing::keyboardMapping() != before);
        QVERIFY(paster().restoreKeyboard(1000));
        QCOMPARE(X11Testing::keyboardMapping(), before);
    }

    void typedAndPastedTextArrivesExactly_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::addColumn<bool>("capsLock");
        QTest::newRow("typed") << false << false;
        QTest::newRow("typed, Caps Lock on") << false << true;
        QTest::newRow("pasted") << true << false;
    }
    void typedAndPastedTextArrivesExactly()
    {
        QFETCH(bool, paste);
        QFETCH(bool, capsLock);
        TextTarget target;
        QVERIFY(target.start());
        const QList<quint32> before = X11Testing::keyboardMapping();
        X11Testing::setCapsLock(capsLock);
        QVERIFY(runQueued(paster(), [&](Paster &p) { paste ? p.paste(sample) : void(p.typewriter(sample)); }));
        QTRY_COMPARE(target.text(), sample);
        QCOMPARE(X11Testing::capsLocked(), capsLock);
        X11Testing::setCapsLock(false);
        // Spare keycodes used for the characters the layout lacks are empty
        // again once the typer has been idle for a moment.
        QTRY_COMPARE_WITH_TIMEOUT(X11Testing::keyboardMapping(), before, 5000);
        if (paste)
            QCOMPARE(m_clipboard.text(), sample);
    }

    // More distinct characters outside the layout than there are spare
    // keycodes: keycodes are given new symbols on the way.
    void moreForeignCharactersThanSpareKeycodes()
    {
        TextTarget target;
        QVERIFY(target.start());
        const QString text = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n");
        QVERIFY(runQueued(
            paster(), [&](Paster &p) { p.typewriter(text); }, 60000));
        QTRY_COMPARE(target.text(), text);
    }

    // The target closes mid-text: the window that comes to the front
    // instead receives nothing, and the rest of the text is on the clipboard.
    void typingStopsWhenTheTargetCloses()
    {
        TextTarget bystander(QStringLiteral("Bystander"));
        QVERIFY(bystander.start());
        TextTarget target;
        QVERIFY(target.start());
        QString text;
        for (int i = 0; text.size() < 400; ++i)
            text += QStringLiteral("word%1 ").arg(i);
        auto done = std::make_shared<std::atomic_bool>(false);
        auto untyped = std::make_shared<QString>();
        Paster &queue = paster();
        queue.enqueue([&queue, text, done, untyped] {
            *untyped = queue.typewriter(text).untyped;
            *done = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return target.text().size() >= 10; }, 10000));
        target.stop();
        QVERIFY(QTest::qWaitFor([&] { return done->load(); }, 60000));
        QVERIFY(!untyped->isEmpty());
        QVERIFY(text.endsWith(*untyped));
        QCOMPARE(m_clipboard.text(), *untyped);
        // The bystander was in front while the rest would have been typed.
        QCOMPARE(TestSupport::activeWindowPid(), bystander.pid());
        QCOMPARE(bystander.text(), QString());
    }

    // The target goes mid-text, or another window takes the keyboard focus,
    // and the window manager names the window that has it only later (here:
    // as long as the typing lasts). Not one key reaches that window, and the
    // rest of the text waits on the clipboard.
    void noKeyReachesAWindowBeforeItIsNamedActive_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("target killed") << QStringLiteral("kill");
        QTest::newRow("target terminated") << QStringLiteral("terminate");
        QTest::newRow("focus taken, target stays") << QStringLiteral("focus");
    }
    void noKeyReachesAWindowBeforeItIsNamedActive()
    {
        QFETCH(QString, how);
        TypingRace race;
        QVERIFY(race.start(paster(), 20));
        {
            WindowManagerHeld held;
            QVERIFY(held.isHeld());
            QVERIFY(race.endTarget(how));
            if (how != QLatin1String("focus"))
                QVERIFY(race.target.process.waitForFinished(5000));
            // What the window manager does for a closed window, then for the
            // window it gives the focus to: the property comes last.
            QVERIFY(X11Testing::setKeyboardFocus(race.bystander.window));
            QVERIFY(QTest::qWaitFor([&] { return race.done->load() || !race.bystander.bytes().isEmpty(); }, 10000));
            QCOMPARE(race.bystander.bytes(), QByteArray());
            QVERIFY(race.finished(10000));
        }
        QVERIFY(!race.typed->untyped.isEmpty());
        QVERIFY(race.text.endsWith(race.typed->untyped));
        QCOMPARE(race.typed->targetClosed, how != QLatin1String("focus"));
        QCOMPARE(m_clipboard.text(), race.typed->untyped);
        if (how == QLatin1String("focus"))
            QTRY_COMPARE(race.target.written() + race.typed->untyped, race.text);
        QCOMPARE(race.bystander.bytes(), QByteArray()); // nor any that was on its way
    }

    // A window manager may leave the keyboard focus at PointerRoot, where
    // keys go to the window under the pointer: the text is typed while the
    // pointer is over the target, and stops, sending nothing more, once it is
    // over another window.
    void focusThatFollowsThePointer()
    {
        TypingRace race;
        QVERIFY(race.start(paster(), 20));
        {
            WindowManagerHeld held;
            QVERIFY(held.isHeld());
            QVERIFY(X11Testing::movePointerInto(race.target.window));
            QVERIFY(X11Testing::setFocusFollowingPointer());
            const qsizetype before = race.target.bytes().size();
            QVERIFY(QTest::qWaitFor([&] { return race.target.bytes().size() >= before + 20; }, 10000));
            QVERIFY(X11Testing::movePointerInto(race.bystander.window));
            QVERIFY(race.finished(10000));
            QCOMPARE(race.bystander.bytes(), QByteArray());
        }
        QVERIFY(!race.typed->untyped.isEmpty());
        QCOMPARE(m_clipboard.text(), race.typed->untyped);
        QTRY_COMPARE(race.target.written() + race.typed->untyped, race.text);
    }

    // The focus at PointerRoot, the target right over the bystander, and the
    // target's process ends mid-text, at a different point each round. The
    // X server closes a dead client's windows even while the typer holds it
    // grabbed, so a key the typer sent after its look at the focus could land
    // in the window now under the pointer. None does, and the rest starts no
    // later than the first character that did not arrive.
    void deadTargetAtPointerRootLeavesTheWindowBehindAlone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("after"); // characters typed before it ends
        for (int after : {10, 23, 37, 52}) {
            QTest::addRow("killed after %d characters", after) << QStringLiteral("kill") << after;
            QTest::addRow("terminated after %d characters", after) << QStringLiteral("terminate") << after;
        }
    }
    void deadTargetAtPointerRootLeavesTheWindowBehindAlone()
    {
        QFETCH(QString, how);
        QFETCH(int, after);
        TypingRace race;
        std::optional<WindowManagerHeld> held;
        const auto stacked = [&] {
            // Both at one place, the target on top and under the pointer.
            for (const quint64 window : {race.bystander.window, race.target.window})
                QProcess::execute(QStringLiteral("xdotool"),
                                  {QStringLiteral("windowmove"), QStringLiteral("--sync"), QString::number(window),
                                   QStringLiteral("200"), QStringLiteral("150")});
            QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                                                          QString::number(race.target.window)});
            held.emplace();
            return held->isHeld() && X11Testing::movePointerInto(race.target.window)
                   && X11Testing::setFocusFollowingPointer();
        };
        QVERIFY(race.start(paster(), after, stacked));
        QVERIFY(race.endTarget(how));
        QVERIFY(race.target.process.waitForFinished(5000));
        QVERIFY(race.finished(20000));
        held.reset();
        QVERIFY(!race.typed->untyped.isEmpty());
        QVERIFY(race.text.endsWith(race.typed->untyped));
        QCOMPARE(m_clipboard.text(), race.typed->untyped);
        QCOMPARE(race.bystander.bytes(), QByteArray());
    }

    // The target closes mid-text, in each way it can, at a different point
    // each round: nothing reaches the window that comes to the front, however
    // the race between the closing and the keys goes.
    void closingTargetLeavesTheNextWindowAlone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("after"); // characters typed before it closes
        for (int after : {10, 40}) {
            QTest::addRow("killed after %d characters", after) << QStringLiteral("kill") << after;
            QTest::addRow("terminated after %d characters", after) << QStringLiteral("terminate") << after;
            QTest::addRow("closed through the window manager after %d characters", after)
                << QStringLiteral("close") << after;
            QTest::addRow("window destroyed from outside after %d characters", after)
                << QStringLiteral("destroy") << after;
            QTest::addRow("disconnected by the X server after %d characters", after)
                << QStringLiteral("disconnect") << after;
        }
    }
    void closingTargetLeavesTheNextWindowAlone()
    {
        QFETCH(QString, how);
        QFETCH(int, after);
        TypingRace race;
        QVERIFY(race.start(paster(), after));
        QVERIFY(race.endTarget(how));
        QVERIFY(race.finished(20000));
        QTRY_COMPARE(race.target.process.state(), QProcess::NotRunning);
        QVERIFY(!race.typed->untyped.isEmpty());
        QVERIFY(race.text.endsWith(race.typed->untyped));
        QCOMPARE(m_clipboard.text(), race.typed->untyped);
        QTRY_COMPARE(TestSupport::activeWindowPid(), qint32(race.bystander.process.processId()));
        QCOMPARE(race.bystander.bytes(), QByteArray());
    }

    // The next dictation's hotkey pressed while a text is typed: typing
    // pauses while it is held and nothing is lost.
    void hotkeyHeldMidTextPausesTyping()
    {
        TextTarget target;
        QVERIFY(target.start());
        const QString text = QStringLiteral("Several words are typed here while the hotkey goes down and up.\n");
        auto done = std::make_shared<std::atomic_bool>(false);
        Paster &queue = paster();
        queue.enqueue([&queue, text, done] {
            queue.typewriter(text);
            *done = true;
        });
        QVERIFY(QTest::qWaitFor([&] { return target.text().size() >= 5; }, 10000));
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        const qsizetype whileHeld = target.text().size();
        // Nothing shows that the typer is waiting rather than about to send:
        // give a wrong one time to send.
        QTest::qWait(300);
        QVERIFY(target.text().size() <= whileHeld + 1); // at most the key on its way
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QVERIFY(QTest::qWaitFor([&] { return done->load(); }, 20000));
        QTRY_COMPARE(target.text(), text);
    }

    void pastedTextArrivesInXterm()
    {
        Xterm xterm;
        QVERIFY(xterm.start());
        QVERIFY(runQueued(paster(), [](Paster &p) { p.paste(sample); }));
        QTRY_COMPARE(xterm.written(), sample);
    }

    void typedTextArrivesInXterm()
    {
        Xterm xterm;
        QVERIFY(xterm.start());
        QVERIFY(runQueued(paster(), [](Paster &p) { p.typewriter(sample); }));
        QTRY_COMPARE(xterm.written(), sample);
    }

    // The hotkey's modifier may still be down when the text is ready: nothing
    // is sent while it is held, and all of it arrives once it is released.
    void heldModifierDelaysDeliveryUntilReleased_data()
    {
        QTest::addColumn<bool>("paste");
        QTest::newRow("typed") << false;
        QTest::newRow("pasted") << true;
    }
    void heldModifierDelaysDeliveryUntilReleased()
    {
        QFETCH(bool, paste);
        TextTarget target;
        QVERIFY(target.start());
        QVERIFY(TestSupport::xtestKey("Alt_L", true));
        const QString text = QStringLiteral("Fine, thanks\n");
        auto done = std::make_shared<std::atomic_bool>(false);
        Paster &queue = paster();
        queue.enqueue([&queue, text, paste, done] {
            paste ? queue.paste(text) : void(queue.typewriter(text));
            *done = true;
        });
        // Nothing shows that the typer is waiting rather than about to send:
        // give a wrong one time to send.
        QTest::qWait(300);
        QCOMPARE(target.text(), QString());
        QVERIFY(!done->load());
        QVERIFY(TestSupport::xtestKey("Alt_L", false));
        QTRY_VERIFY(done->load());
        QTRY_COMPARE(target.text(), text);
    }

    void modifierHeldPastTheBoundIsReleased()
    {
        QVERIFY(TestSupport::xtestKey("Shift_R", true));
        bool released = true;
        QVERIFY(runQueued(paster(), [&](Paster &) { released = m_typer.waitForModifiersReleased(100); }));
        QVERIFY(!released);
        QVERIFY(!X11Testing::isKeyDown(QStringLiteral("Shift_R")));
    }
};

ORVINTA_TEST_MAIN(TextDeliveryTest)
#include "desk_textdelivery.moc"
