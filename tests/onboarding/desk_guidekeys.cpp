#include "GuideHold.h"
#include "GuideRig.h"
#include "platform/linux/testing/X11Testing.h"
#include "ModelPieces.h"
#include "TestSupport.h"

#include <QtTest>

using Status = MicrophoneAccess::Status;

// The guide driven from the keyboard alone: real key presses through XTest on
// the headless desktop.
class GuideKeysTest : public QObject
{
    Q_OBJECT

    static QQuickItem *focused(GuideRig &rig) { return rig.window->window()->activeFocusItem(); }
    static bool ringShown(QQuickItem *stop)
    {
        for (QQuickItem *ring : stop->findChildren<QQuickItem *>(QStringLiteral("focusRing")))
            if (ring->isVisible())
                return true;
        return false;
    }
    static void tap(const char *key) { QVERIFY(TestSupport::xtestTap(key)); }
    // Tabs until the control named `name` (or the ring inside it) has the
    // focus; every stop on the way shows its ring.
    static void tabTo(GuideRig &rig, const char *name)
    {
        for (int i = 0; i < 30; ++i) {
            QQuickItem *before = focused(rig);
            tap("Tab");
            QTRY_VERIFY(focused(rig) != before);
            QVERIFY2(ringShown(focused(rig)), focused(rig)->metaObject()->className());
            QQuickItem *stop = focused(rig);
            if (stop->objectName() == QLatin1String(name)
                || (stop->parentItem() && stop->parentItem()->objectName() == QLatin1String(name)))
                return;
        }
        QFAIL(qPrintable(QStringLiteral("%1 is not in the Tab order").arg(QLatin1String(name))));
    }
    static void open(GuideRig &rig)
    {
        rig.window->show();
        QVERIFY(QTest::qWaitForWindowActive(rig.window->window()));
    }

    // The focus is on a control the user can see and use.
    static bool focusUsable(GuideRig &rig)
    {
        QQuickItem *item = focused(rig);
        return item && item->isVisible() && item->isEnabled() && item != rig.window->window()->contentItem();
    }

    ModelPieces m_pieces;

private slots:
    void initTestCase()
    {
        ORVINTA_REQUIRE_DESKTOP();
        QVERIFY(m_pieces.make(QByteArray(300000, 'm')));
    }

    // Enter goes on when nothing has the focus; Tab reaches the navigation
    // buttons, each with its ring, and Enter acts on the focused one.
    void enterActsOnTheFocusedButton()
    {
        GuideRig rig;
        rig.setPermissions(Status::Authorized, true);
        open(rig);
        QCOMPARE(rig.controller->step(), 0);
        tap("Return");
        QTRY_COMPARE(rig.controller->step(), 1);
        tabTo(rig, "backButton");
        tap("Return");
        QTRY_COMPARE(rig.controller->step(), 0);
        tabTo(rig, "primaryButton");
        tap("space");
        QTRY_COMPARE(rig.controller->step(), 1);
    }

    // The question before skipping permissions answers Enter with its
    // prominent button (Go back), and Enter on a focused button with that one.
    void skipQuestionByKeyboard()
    {
        GuideRig rig;
        open(rig);
        rig.setPermissions(Status::Denied, false);
        rig.controller->setStep(2);
        tap("Return");
        QTRY_VERIFY(rig.shown("skipConfirm"));
        tap("Return");
        QTRY_VERIFY(!rig.shown("skipConfirm"));
        QCOMPARE(rig.controller->step(), 2);
        tap("Return");
        QTRY_VERIFY(rig.shown("skipConfirm"));
        tabTo(rig, "skipContinue");
        tap("Return");
        QTRY_COMPARE(rig.controller->step(), 3);
    }

    // Retry pressed from the keyboard goes once the download runs again: the
    // keys are handed to the window, then to Continue once the model is in.
    // A Retry that fails again at once leaves the keys on Retry, with its
    // ring: the next Return tries again.
    void keyboardRetry_data()
    {
        QTest::addColumn<bool>("failsAgain");
        QTest::newRow("the model comes") << false;
        QTest::newRow("fails again") << true;
    }
    void keyboardRetry()
    {
        QFETCH(bool, failsAgain);
        LoopbackHttpServer server;
        QVERIFY(server.listen());
        m_pieces.serve(server);
        server.routes.remove("/main.bin");
        GuideRig rig(m_pieces.options(server));
        rig.setPermissions(Status::Authorized, true);
        open(rig);
        rig.controller->setStep(3);
        QTRY_VERIFY_WITH_TIMEOUT(rig.shown("retry"), 20000);
        tabTo(rig, "retry");
        if (failsAgain) {
            for (int attempt = 0; attempt < 2; ++attempt) {
                const int asked = server.requestsFor("/main.bin");
                tap("Return");
                QTRY_VERIFY(server.requestsFor("/main.bin") > asked);
                QTRY_VERIFY(rig.shown("retry"));
                QTRY_VERIFY(focused(rig) && focused(rig)->parentItem() == rig.item("retry"));
                QVERIFY(ringShown(rig.item("retry")));
            }
            return;
        }
        m_pieces.serve(server);
        tap("Return");
        QTRY_VERIFY(!rig.shown("retry"));
        QTRY_VERIFY(focusUsable(rig));
        QTRY_VERIFY_WITH_TIMEOUT(rig.navigation()->canContinue(), 20000);
        // Continue, enabled once the model is in, takes the keys with its ring.
        QTRY_VERIFY(ringShown(rig.item("primaryButton")));
        tap("Return");
        QTRY_COMPARE(rig.controller->step(), 4);
    }

    // A control reached by Tab is scrolled into view: Record a custom chord,
    // pushed below the step's fold by a refused preset's line.
    void tabScrollsTheFocusedControlIntoView()
    {
        X11Testing::OtherClient other;
        QVERIFY(other.grabKey(QStringLiteral("space"), Qt::ControlModifier | Qt::AltModifier,
                              X11Testing::OtherClient::Locks::Any));
        GuideRig rig(std::nullopt, TestSupport::ShortcutKeys::desktop());
        rig.setPermissions(Status::Authorized, true);
        // Fn hold, with the Fn row's warning: the step is long already.
        rig.settings->setHotkeyBinding(HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::Fn));
        open(rig);
        rig.controller->setStep(4);
        tabTo(rig, "preset-default");
        tap("Return");
        // The preset rows are a Repeater's: found among the items.
        const std::function<QQuickItem *(QQuickItem *)> refusal = [&refusal](QQuickItem *under) -> QQuickItem * {
            for (QQuickItem *child : under->childItems()) {
                if (child->objectName() == QLatin1String("presetRefusal-default"))
                    return child;
                if (QQuickItem *found = refusal(child))
                    return found;
            }
            return nullptr;
        };
        QTRY_VERIFY(refusal(rig.window->window()->contentItem())
                    && refusal(rig.window->window()->contentItem())->isVisible());
        QQuickItem *scroller = rig.item("hotkeyScroller");
        QQuickItem *custom = rig.item("customRow");
        const auto inView = [scroller](QQuickItem *item) {
            const QRectF box = item->mapRectToItem(scroller, QRectF(0, 0, item->width(), item->height()));
            return box.top() >= 0 && box.bottom() <= scroller->height();
        };
        // The step shows the fault only while the row lies past its fold.
        QVERIFY(!inView(custom));
        tabTo(rig, "customRow");
        QTRY_VERIFY(inView(custom));
    }

    // The recorder closes with the chord it captured: the keys go to
    // Continue, with its ring, so Enter goes on.
    void continueTakesTheKeysAfterACapture()
    {
        GuideRig rig;
        rig.setPermissions(Status::Authorized, true);
        open(rig);
        rig.controller->setStep(4);
        tabTo(rig, "customRow");
        tap("Return");
        QTRY_VERIFY(rig.shown("recorderBox"));
        QVERIFY(TestSupport::xtestChord({"Control_L", "Shift_L"}, "d"));
        QTRY_VERIFY(!rig.shown("recorderBox"));
        QTRY_VERIFY(focusUsable(rig));
        QCOMPARE(focused(rig)->parentItem(), rig.item("primaryButton"));
        QVERIFY(ringShown(rig.item("primaryButton")));
        tap("Return");
        QTRY_COMPARE(rig.controller->step(), 5);
    }

    // Ctrl+W closes the guide as its title bar does, on a step with nothing
    // focused and with a button focused: the window goes and the hotkey goes
    // back to dictation; the guide keeps its step for the next opening.
    void ctrlWClosesTheGuide_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<bool>("buttonFocused");
        QTest::newRow("permissions") << 2 << false;
        QTest::newRow("demo") << 5 << false;
        QTest::newRow("demo, button focused") << 5 << true;
    }
    void ctrlWClosesTheGuide()
    {
        QFETCH(int, step);
        QFETCH(bool, buttonFocused);
        GuideRig rig;
        rig.setPermissions(Status::Authorized, true);
        open(rig);
        // Entered as Continue enters it: the demo step takes the hotkey.
        rig.controller->setStep(step - 1);
        rig.controller->next();
        QCOMPARE(rig.controller->step(), step);
        QCOMPARE(GuideHold::of(*rig.controller).captured, step == 5);
        if (buttonFocused)
            tabTo(rig, "backButton");
        QVERIFY(TestSupport::xtestChord({"Control_L"}, "w"));
        QTRY_VERIFY(!rig.window->window());
        QVERIFY(!GuideHold::of(*rig.controller).captured);
        QCOMPARE(rig.controller->step(), step);
    }
};

ORVINTA_TEST_MAIN(GuideKeysTest)
#include "desk_guidekeys.moc"
