#include "TestSupport.h"

#include "platform/KeyboardGrab.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/testing/X11Testing.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QWindow>

#include <memory>

namespace {

// Records the keys it receives, as X names their characters.
class KeyWindow : public QWindow
{
public:
    KeyWindow() { resize(200, 120); }
    QStringList presses;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        QString name = QKeySequence(event->key()).toString();
        if (event->modifiers() & Qt::ControlModifier)
            name.prepend(QStringLiteral("Ctrl+"));
        presses << name;
    }
};

} // namespace

// The recorder's keyboard grab on the headless desktop, against another X
// client that holds a chord or the whole keyboard.
class KeyboardGrabDesktopTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<KeyboardGrab> m_grab;
    std::unique_ptr<KeyWindow> m_window;

    static void keys(const QList<const char *> &held, const char *key) { QVERIFY(TestSupport::xtestChord(held, key)); }

private slots:
    void initTestCase() { ORVINTA_REQUIRE_DESKTOP(); }

    void init()
    {
        m_grab = LinuxPlatform::makeKeyboardGrab();
        m_window = std::make_unique<KeyWindow>();
        m_window->show();
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }
    void cleanup()
    {
        m_grab.reset();
        m_window.reset();
    }

    // While the grab is held, a chord another client grabbed on the root
    // window (whatever the lock keys) reaches our window, and that client
    // cannot take the keyboard; once released, the chord is the other's again.
    void aHeldChordReachesTheWindow()
    {
        X11Testing::OtherClient other;
        QVERIFY(other.grabKey(QStringLiteral("k"), Qt::ControlModifier, X11Testing::OtherClient::Locks::Any));
        QCOMPARE(m_grab->take(m_window.get()), KeyboardGrab::Result::Taken);
        QVERIFY(!other.grabKeyboard());
        keys({"Control_L"}, "k");
        QTRY_VERIFY(m_window->presses.contains(QStringLiteral("Ctrl+K")));

        m_grab->release();
        QVERIFY(other.grabKeyboard());
        other.ungrabKeyboard();
        m_window->presses.clear();
        keys({"Control_L"}, "k");
        // J is nobody's: once it has arrived, so has everything sent before it.
        keys({}, "j");
        QTRY_VERIFY(m_window->presses.contains(QStringLiteral("J")));
        QVERIFY(!m_window->presses.contains(QStringLiteral("Ctrl+K")));
    }

    // Another client's grab of the whole keyboard is left alone, and said.
    void aKeyboardHeldElsewhere()
    {
        X11Testing::OtherClient other;
        QVERIFY(other.grabKeyboard());
        QTest::ignoreMessage(QtWarningMsg, "keyboard grab refused: another application has the keyboard");
        QCOMPARE(m_grab->take(m_window.get()), KeyboardGrab::Result::HeldElsewhere);
        other.ungrabKeyboard();
        QCOMPARE(m_grab->take(m_window.get()), KeyboardGrab::Result::Taken);
    }

    // Only a shown window can hold the keyboard, and hiding it lets go.
    void aHiddenWindowHoldsNothing()
    {
        X11Testing::OtherClient other;
        QCOMPARE(m_grab->take(m_window.get()), KeyboardGrab::Result::Taken);
        m_window->hide();
        QTRY_VERIFY(other.grabKeyboard());
        other.ungrabKeyboard();
        QCOMPARE(m_grab->take(m_window.get()), KeyboardGrab::Result::Refused);
    }
};

ORVINTA_TEST_MAIN(KeyboardGrabDesktopTest)
#include "desk_keyboardgrab.moc"
