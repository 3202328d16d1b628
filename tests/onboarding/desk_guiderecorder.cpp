#include "GuideRig.h"
#include "TestSupport.h"

#include "foundation/HotkeyRecorder.h"
#include "onboarding/steps/HotkeyStepModel.h"
#include "onboarding/steps/StepModels.h"
#include "platform/linux/testing/X11Testing.h"

#include <QtTest>

using Status = MicrophoneAccess::Status;

namespace {
const HotkeyBinding ctrlAltSpace = HotkeyBinding::chord(HotkeyBinding::controlMask | HotkeyBinding::optionMask, 49);
const QString taken = QStringLiteral(" is already used by another application. Pick another shortcut.");
} // namespace

// The guide's hotkey step on the headless desktop as the user meets it:
// clicks and key presses through XTest, the app's live shortcuts on the
// desktop's keys, and another X client holding chords.
class GuideRecorderTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<GuideRig> m_rig;

    HotkeyStepModel *step() const
    {
        auto *models = m_rig->root() ? m_rig->root()->property("models").value<StepModels *>() : nullptr;
        return models ? models->hotkey() : nullptr;
    }
    HotkeyRecorder *field() const { return m_rig->window->window()->contentItem()->findChild<HotkeyRecorder *>(); }

    // The item named `name` in the window, the Repeater's rows included
    // (which findChild misses: a row's object parent is not its item parent).
    QQuickItem *item(const QString &name, QQuickItem *under = nullptr) const
    {
        for (QQuickItem *child : (under ? under : m_rig->window->window()->contentItem())->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = item(name, child))
                return found;
        }
        return nullptr;
    }
    QString shownText(const QString &name) const
    {
        QQuickItem *found = item(name);
        return found && found->isVisible() ? found->property("text").toString() : QString();
    }

    void click(const char *name)
    {
        // Two fresh frames: the window has laid out whatever changed (a row's
        // refusal, an opened recorder scrolled into sight) before the click
        // aims.
        QQuickWindow *window = m_rig->window->window();
        for (int i = 0; i < 2; ++i) {
            QSignalSpy frame(window, &QQuickWindow::frameSwapped);
            window->update();
            QVERIFY(frame.wait());
        }
        QQuickItem *item = this->item(QLatin1String(name));
        QVERIFY2(item && item->isVisible(), name);
        const QPoint at =
            window->mapToGlobal(item->mapToScene(QPointF(item->width() / 2, item->height() / 2))).toPoint();
        QVERIFY(TestSupport::xtestClick(at.x(), at.y()));
    }
    static void keys(const QList<const char *> &held, const char *key) { QVERIFY(TestSupport::xtestChord(held, key)); }

    // The custom row opens the recorder, which takes the keyboard.
    void openRecorder()
    {
        click("customRow");
        QTRY_VERIFY(m_rig->shown("recorderBox"));
        // Laid out below the custom row and scrolled into sight.
        QQuickItem *scroller = item(QStringLiteral("hotkeyScroller"));
        QQuickItem *box = item(QStringLiteral("recorderBox"));
        QQuickItem *row = item(QStringLiteral("customRow"));
        QTRY_VERIFY(box->mapToItem(scroller, QPointF()).y() > row->mapToItem(scroller, QPointF()).y()
                    && box->mapToItem(scroller, QPointF(0, box->height())).y() <= scroller->height() + 0.5);
        QTRY_VERIFY(field() && field()->isArmed() && field()->hasActiveFocus());
        QTRY_VERIFY(m_rig->shortcuts->hotkey.isLetGo() && m_rig->shortcuts->translate.isLetGo());
    }

private slots:
    void initTestCase() { ORVINTA_REQUIRE_DESKTOP(); }

    void init()
    {
        m_rig = std::make_unique<GuideRig>(std::nullopt, TestSupport::ShortcutKeys::desktop());
        m_rig->setPermissions(Status::Authorized, true);
        m_rig->settings->setTranslateToggleBinding(AppSettings::defaultTranslateToggleBinding());
        // A binding without the Fn row's banner, so every row is in sight.
        m_rig->settings->setHotkeyBinding(HotkeyBinding::holdSpecial(HotkeyBinding::SpecialKey::CapsLock));
        m_rig->window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_rig->window->window()));
        m_rig->controller->setStep(4);
        QTRY_VERIFY(m_rig->shown("customRow") && step());
        // The preset rows come a little later, and the custom row below them.
        QTRY_VERIFY(item(QStringLiteral("preset-caps"))
                    && item(QStringLiteral("customRow"))->mapToScene(QPointF()).y()
                           > item(QStringLiteral("preset-caps"))->mapToScene(QPointF()).y());
    }
    void cleanup() { m_rig.reset(); }

    // The app's own shortcuts pressed in the open recorder reach it, as on
    // the settings page: the dictation hotkey is recorded, the translate
    // shortcut too (and refused as Orvinta's translate shortcut), and neither
    // starts what it starts elsewhere.
    void theAppsShortcutsReachTheRecorder_data()
    {
        QTest::addColumn<QList<const char *>>("held");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("stored");
        QTest::newRow("dictation hotkey") << QList<const char *>{"Control_L", "Alt_L"} << "space" << true;
        QTest::newRow("translate shortcut") << QList<const char *>{"Control_L", "Alt_L", "Super_L"} << "t" << false;
    }
    void theAppsShortcutsReachTheRecorder()
    {
        QFETCH(QList<const char *>, held);
        QFETCH(QString, key);
        QFETCH(bool, stored);
        int presses = 0;
        int toggles = 0;
        QObject listening;
        QObject::connect(&m_rig->shortcuts->hotkey, &HotkeyManager::pressStarted, &listening,
                         [&presses] { ++presses; });
        QObject::connect(&m_rig->shortcuts->translate, &TranslateToggleHotkey::triggered, &listening,
                         [&toggles] { ++toggles; });
        m_rig->settings->setHotkeyBinding(ctrlAltSpace);
        QVERIFY(m_rig->shortcuts->hotkey.isWatching() && m_rig->shortcuts->translate.isWatching());

        openRecorder();
        keys(held, key.toLatin1().constData());
        if (stored) {
            QTRY_VERIFY(!step()->recording());
            QCOMPARE(m_rig->settings->hotkeyBinding(), ctrlAltSpace);
        } else {
            QTRY_COMPARE(step()->refusal(), AppSettings::defaultTranslateToggleBinding().displayName()
                                                + QStringLiteral(" is already Orvinta's translate shortcut. Pick "
                                                                 "another shortcut."));
        }
        QCOMPARE(presses, 0);
        QCOMPARE(toggles, 0);
    }

    // A chord another application holds on the desktop, grabbed whatever
    // the lock keys as desktops grab, reaches the recorder and is refused
    // with its words and sound; the hotkey stays.
    void aChordAnotherApplicationHoldsIsRefused()
    {
        X11Testing::OtherClient other;
        QVERIFY(other.grabKey(QStringLiteral("k"), Qt::ControlModifier | Qt::AltModifier,
                              X11Testing::OtherClient::Locks::Any));
        const HotkeyBinding before = m_rig->settings->hotkeyBinding();
        openRecorder();
        keys({"Control_L", "Alt_L"}, "k");
        QTRY_COMPARE(shownText("chordRefusal"), HotkeyBinding::chord(0xC0000, 40).displayName() + taken);
        QCOMPARE(m_rig->sounds.played, QStringList{"Basso"});
        QCOMPARE(m_rig->settings->hotkeyBinding(), before);
        QTRY_VERIFY(field()->isArmed() && m_rig->shortcuts->hotkey.isLetGo());
    }

    // A preset chord another application holds is refused as a recorded
    // one is, beside the preset, whether or not the recorder is open.
    void aPresetAnotherApplicationHoldsIsRefused_data()
    {
        QTest::addColumn<bool>("recorderOpen");
        QTest::newRow("recorder closed") << false;
        QTest::newRow("recorder open") << true;
    }
    void aPresetAnotherApplicationHoldsIsRefused()
    {
        QFETCH(bool, recorderOpen);
        X11Testing::OtherClient other;
        QVERIFY(other.grabKey(QStringLiteral("space"), Qt::ControlModifier | Qt::AltModifier,
                              X11Testing::OtherClient::Locks::Any));
        const HotkeyBinding before = m_rig->settings->hotkeyBinding();
        QVERIFY(before != ctrlAltSpace);
        if (recorderOpen)
            openRecorder();
        click("preset-default");
        QTRY_COMPARE(shownText("presetRefusal-default"), ctrlAltSpace.displayName() + taken);
        QCOMPARE(m_rig->sounds.played, QStringList{"Basso"});
        QCOMPARE(m_rig->settings->hotkeyBinding(), before);
        QVERIFY(step()->selectedPresetId() != QLatin1String("default"));
        QCOMPARE(step()->recording(), recorderOpen);

        other.ungrabKeys();
        click("preset-default");
        QTRY_COMPARE(m_rig->settings->hotkeyBinding(), ctrlAltSpace);
        QCOMPARE(shownText("presetRefusal-default"), QString());
    }
};

ORVINTA_TEST_MAIN(GuideRecorderTest)
#include "desk_guiderecorder.moc"
