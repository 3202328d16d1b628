#include "TestSupport.h"
#include "TextTarget.h"

#include "engine/delivery/Paster.h"
#include "platform/Clipboard.h"
#include "platform/KeyTyper.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

#include <atomic>
#include <memory>

using TestSupport::TextTarget;

namespace {

const QString sample = QStringLiteral("Héllo wörld — привет 日本 😀\n");

Display *display()
{
    static Display *d = XOpenDisplay(nullptr);
    return d;
}

QList<KeySym> keyboardMapping()
{
    int min = 0, max = 0, per = 0;
    XDisplayKeycodes(display(), &min, &max);
    KeySym *syms = XGetKeyboardMapping(display(), KeyCode(min), max - min + 1, &per);
    QList<KeySym> out(syms, syms + (max - min + 1) * per);
    XFree(syms);
    return out;
}

bool capsLocked()
{
    XkbStateRec state{};
    XkbGetState(display(), XkbUseCoreKbd, &state);
    return state.locked_mods & LockMask;
}

void setCapsLock(bool on)
{
    XkbLockModifiers(display(), XkbUseCoreKbd, LockMask, on ? LockMask : 0);
    XSync(display(), False);
}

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

} // namespace

// The real typer and clipboard against real windows of other processes.
class TextDeliveryTest : public QObject
{
    Q_OBJECT

    // The desktop's typer and clipboard behind one typing queue, as start-up
    // makes it; it lives within the application, as there.
    std::unique_ptr<Paster> m_pasterOwned;
    Paster &paster()
    {
        if (!m_pasterOwned)
            m_pasterOwned = std::make_unique<Paster>(KeyTyper::system(), Clipboard::system());
        return *m_pasterOwned;
    }

private slots:
    void init() { ORVINTA_REQUIRE_DESKTOP(); }
    void cleanupTestCase() { m_pasterOwned.reset(); }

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
        const QList<KeySym> before = keyboardMapping();
        setCapsLock(capsLock);
        QVERIFY(runQueued(paster(), [&](Paster &p) { paste ? p.paste(sample) : p.typewriter(sample); }));
        QTRY_COMPARE(target.text(), sample);
        QCOMPARE(capsLocked(), capsLock);
        setCapsLock(false);
        // Spare keycodes used for the characters the layout lacks are empty
        // again once the typer has been idle for a moment.
        QTRY_COMPARE_WITH_TIMEOUT(keyboardMapping(), before, 5000);
        if (paste)
            QCOMPARE(Clipboard::system().text(), sample);
    }

    // More distinct characters outside the layout than there are spare
    // keycodes: keycodes are given new symbols on the way.
    void moreForeignCharactersThanSpareKeycodes()
    {
        TextTarget target;
        QVERIFY(target.start());
        const QString text = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюя АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n");
        QVERIFY(runQueued(paster(), [&](Paster &p) { p.typewriter(text); }, 60000));
        QTRY_COMPARE(target.text(), text);
    }

    void typedTextArrivesInXterm()
    {
        QTemporaryDir dir;
        const QString out = QDir(dir.path()).filePath(QStringLiteral("typed"));
        QProcess xterm;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        xterm.setProcessEnvironment(env);
        xterm.start(QStringLiteral("xterm"), {QStringLiteral("-e"), QStringLiteral("sh"), QStringLiteral("-c"),
                                              QStringLiteral("stty -echo; exec cat > \"$0\""), out});
        QVERIFY(xterm.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return TestSupport::activeWindowPid() == qint32(xterm.processId()); }, 10000));
        QTest::qWait(200); // the shell sets up the terminal
        QVERIFY(runQueued(paster(), [](Paster &p) { p.typewriter(sample); }));
        auto written = [&] {
            QFile f(out);
            return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        };
        QTRY_COMPARE(written(), sample);
        xterm.terminate();
        xterm.waitForFinished(5000);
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
            paste ? queue.paste(text) : queue.typewriter(text);
            *done = true;
        });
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
        QVERIFY(runQueued(paster(), [&](Paster &) { released = KeyTyper::system().waitForModifiersReleased(100); }));
        QVERIFY(!released);
        char keys[32];
        XQueryKeymap(display(), keys);
        const KeyCode shift = XKeysymToKeycode(display(), XStringToKeysym("Shift_R"));
        QVERIFY(!(keys[shift / 8] & (1 << (shift % 8))));
    }
};

ORVINTA_TEST_MAIN(TextDeliveryTest)
#include "desk_textdelivery.moc"
