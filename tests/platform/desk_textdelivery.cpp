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
#include <memory>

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

// An xterm whose shell writes what it receives to a file.
struct Xterm {
    QTemporaryDir dir;
    QString out = QDir(dir.path()).filePath(QStringLiteral("typed"));
    QProcess process;

    bool start()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        process.setProcessEnvironment(env);
        process.start(QStringLiteral("xterm"), {QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
                                                QStringLiteral("stty -echo; exec cat > \"$0\""), out});
        if (!process.waitForStarted())
            return false;
        // The shell has turned echo off once it makes the output file; the
        // terminal keeps what is typed until cat reads it.
        return QTest::qWaitFor([&] { return TestSupport::activeWindowPid() == qint32(process.processId()); }, 10000)
               && QTest::qWaitFor([&] { return QFile::exists(out); }, 10000);
    }
    QString written() const
    {
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    ~Xterm()
    {
        process.terminate();
        process.waitForFinished(5000);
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
