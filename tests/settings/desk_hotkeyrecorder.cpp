#include "SettingsRig.h"
#include "TestSupport.h"

#include "LiveShortcuts.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "foundation/HotkeyRecorder.h"
#include "settings/sections/HotkeySectionModel.h"
#include "settings/sections/LanguageSectionModel.h"
#include "platform/linux/testing/X11Testing.h"

#include <QLineEdit>
#include <QQuickWindow>
#include <QtTest>

using Key = HotkeyBinding::SpecialKey;

// The shortcut recorder on the hotkey page, fed real key events by XTest.
class HotkeyRecorderTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SettingsRig> m_rig;

    HotkeySectionModel &page() { return *m_rig->window->hotkey(); }

    HotkeyRecorder *recorder()
    {
        const auto all = m_rig->window->window()->contentItem()->findChildren<HotkeyRecorder *>();
        for (HotkeyRecorder *r : all)
            if (r->host() == &page())
                return r;
        return nullptr;
    }

    // Opens the recorder block and waits until the field has the keyboard.
    void arm()
    {
        page().setRecording(true);
        QTRY_VERIFY(recorder() && recorder()->isArmed() && recorder()->hasActiveFocus());
        QTRY_VERIFY(m_rig->shortcuts->hotkey.isLetGo());
    }

    static void keys(const QList<const char *> &held, const char *key) { QVERIFY(TestSupport::xtestChord(held, key)); }

    // Shift+K is always taken: once it is, every key sent before it has been
    // seen by the field, so a check that nothing was captured ends here.
    void captureSentinel()
    {
        keys({"Shift_L"}, "k");
        QTRY_COMPARE(m_rig->settings->hotkeyBinding(), HotkeyBinding::chord(0x20000, 40));
    }

private slots:
    void initTestCase() { ORVINTA_REQUIRE_DESKTOP(); }

    void init()
    {
        m_rig = std::make_unique<SettingsRig>(nullptr, LanguageModelConfig{}, TestSupport::ShortcutKeys::desktop());
        m_rig->window->showSection(SettingsSectionID::Hotkey);
        QVERIFY(QTest::qWaitForWindowActive(m_rig->window->window()));
    }
    void cleanup() { m_rig.reset(); }

    void capturesByTheDesignedRules_data()
    {
        QTest::addColumn<QList<const char *>>("held");
        QTest::addColumn<QString>("key");
        QTest::addColumn<HotkeyBinding>("binding");
        QTest::newRow("Ctrl+Alt+K") << QList<const char *>{"Control_L", "Alt_L"} << "k"
                                    << HotkeyBinding::chord(0xC0000, 40);
        QTest::newRow("Shift+K") << QList<const char *>{"Shift_L"} << "k" << HotkeyBinding::chord(0x20000, 40);
        QTest::newRow("Ctrl+Escape") << QList<const char *>{"Control_L"} << "Escape"
                                     << HotkeyBinding::chord(0x40000, 53);
        QTest::newRow("right Alt alone") << QList<const char *>{} << "Alt_R"
                                         << HotkeyBinding::holdSpecial(Key::RightOption);
        QTest::newRow("right Super alone")
            << QList<const char *>{} << "Super_R" << HotkeyBinding::holdSpecial(Key::RightCommand);
    }
    void capturesByTheDesignedRules()
    {
        QFETCH(QList<const char *>, held);
        QFETCH(QString, key);
        QFETCH(HotkeyBinding, binding);
        m_rig->settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::CapsLock));
        arm();
        keys(held, key.toLatin1().constData());
        QTRY_COMPARE(m_rig->settings->hotkeyBinding(), binding);
        // The capture closes the block and gives the live hotkeys back.
        QVERIFY(!page().recording());
        QTRY_VERIFY(!m_rig->shortcuts->hotkey.isLetGo());
    }

    void refusedAndIgnoredKeys()
    {
        m_rig->settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::CapsLock));
        arm();
        // K alone beeps with our own sound and recording goes on.
        keys({}, "k");
        QTRY_COMPARE(m_rig->sounds.played, QStringList{"Basso"});
        QVERIFY(page().recording());
        // The left Alt key alone, and right Alt with Shift, make nothing.
        keys({}, "Alt_L");
        keys({"Shift_L"}, "Alt_R");
        captureSentinel();
        QCOMPARE(m_rig->sounds.played, QStringList{"Basso"});
    }

    void escapeDisarmsAndGivesTheHotkeysBack()
    {
        arm();
        keys({}, "Escape");
        QTRY_VERIFY(!recorder()->isArmed());
        // The block stays open; the live hotkeys are back meanwhile.
        QVERIFY(page().recording());
        QTRY_VERIFY(!m_rig->shortcuts->hotkey.isLetGo());
        // A click on the field arms it again.
        const QPointF centre = recorder()->mapToScene(QPointF(recorder()->width() / 2, recorder()->height() / 2));
        const QPoint at = m_rig->window->window()->mapToGlobal(centre.toPoint());
        QVERIFY(TestSupport::xtestClick(at.x(), at.y()));
        QTRY_VERIFY(recorder()->isArmed());
        QTRY_VERIFY(m_rig->shortcuts->hotkey.isLetGo());
    }

    // Leaving the window disarms the field: back in it, the window's own
    // keys work again (Ctrl+W closes it) and no chord pressed there becomes
    // the hotkey; a click arms the field again.
    void losingTheFocusDisarms()
    {
        const HotkeyBinding before = m_rig->settings->hotkeyBinding();
        arm();
        QLineEdit other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!m_rig->shortcuts->hotkey.isLetGo());
        QVERIFY(!recorder()->isArmed());
        QVERIFY(page().recording());
        m_rig->window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_rig->window->window()));
        QVERIFY(!recorder()->isArmed());
        QVERIFY(!m_rig->shortcuts->hotkey.isLetGo());
        keys({"Control_L"}, "w");
        QTRY_VERIFY(!m_rig->window->window());
        QCOMPARE(m_rig->settings->hotkeyBinding(), before);
        QVERIFY(!m_rig->shortcuts->hotkey.isLetGo());
    }

    // The live dictation hotkey does not fire while the field is armed: its
    // chord is recorded instead of starting a dictation; then it fires again.
    void liveHotkeyDoesNotFireWhileArmed()
    {
        HotkeyManager &live = m_rig->shortcuts->hotkey;
        int presses = 0;
        QObject listening;
        QObject::connect(&live, &HotkeyManager::pressStarted, &listening, [&presses] { ++presses; });
        m_rig->settings->setHotkeyBinding(HotkeyBinding::chord(0xC0000, 49));
        QVERIFY(live.isWatching());

        arm();
        keys({"Control_L", "Alt_L"}, "space");
        QTRY_VERIFY(!page().recording());
        QCOMPARE(m_rig->settings->hotkeyBinding(), HotkeyBinding::chord(0xC0000, 49));
        QCOMPARE(presses, 0);
        QTRY_VERIFY(!live.isLetGo());
        keys({"Control_L", "Alt_L"}, "space");
        QTRY_COMPARE(presses, 1);
    }

    // A chord another application has grabbed on the desktop, as desktops
    // grab (whatever the lock keys) or exactly, still reaches the armed
    // field, which has the keyboard; it cannot be the hotkey, so it is
    // refused with words and sound, the field takes the keyboard again and
    // the previous binding stays in force.
    void aChordAnotherApplicationHoldsIsRefused_data()
    {
        QTest::addColumn<X11Testing::OtherClient::Locks>("locks");
        QTest::newRow("grabbed whatever the locks") << X11Testing::OtherClient::Locks::Any;
        QTest::newRow("grabbed exactly") << X11Testing::OtherClient::Locks::Exact;
    }
    void aChordAnotherApplicationHoldsIsRefused()
    {
        QFETCH(X11Testing::OtherClient::Locks, locks);
        X11Testing::OtherClient other;
        QVERIFY(other.isOpen());
        QVERIFY(other.grabKey(QStringLiteral("k"), Qt::ControlModifier | Qt::AltModifier, locks));
        m_rig->settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::CapsLock));

        arm();
        keys({"Control_L", "Alt_L"}, "k");
        QTRY_COMPARE(page().refusal(), HotkeyBinding::chord(0xC0000, 40).displayName()
                                           + QStringLiteral(" is already used by another application. Pick "
                                                            "another shortcut."));
        QCOMPARE(m_rig->sounds.played, QStringList{"Basso"});
        QCOMPARE(m_rig->settings->hotkeyBinding(), HotkeyBinding::holdSpecial(Key::CapsLock));
        QVERIFY(page().recording());
        QTRY_VERIFY(recorder()->isArmed() && m_rig->shortcuts->hotkey.isLetGo());
        // The field has the keyboard again: the next chord reaches it too.
        keys({"Control_L", "Alt_L"}, "k");
        QTRY_COMPARE(m_rig->sounds.played.size(), 2);
        other.ungrabKeys();
        captureSentinel();
        QTRY_VERIFY(m_rig->shortcuts->hotkey.isWatching());
    }

    // The translate shortcut pressed in the armed field is refused in words
    // that name it, not another application's; both live shortcuts keep
    // their keys once the field closes.
    void theTranslateShortcutIsRefusedAsOrvintas()
    {
        const HotkeyBinding translate = AppSettings::defaultTranslateToggleBinding();
        m_rig->settings->setTranslateToggleBinding(translate);
        m_rig->settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::CapsLock));
        arm();
        keys({"Control_L", "Alt_L", "Super_L"}, "t");
        QTRY_COMPARE(page().refusal(), translate.displayName()
                                           + QStringLiteral(" is already Orvinta's translate shortcut. Pick another "
                                                            "shortcut."));
        QCOMPARE(m_rig->sounds.played, QStringList{"Basso"});
        QCOMPARE(m_rig->settings->hotkeyBinding(), HotkeyBinding::holdSpecial(Key::CapsLock));
        QCOMPARE(m_rig->settings->translateToggleBinding(), std::optional(translate));
        page().setRecording(false);
        QTRY_VERIFY(m_rig->shortcuts->hotkey.isWatching() && m_rig->shortcuts->translate.isWatching());
    }

    // The field has the keyboard while it is armed and its window active,
    // and gives it back as it disarms, loses the focus (which disarms it) or
    // its window closes.
    void theArmedFieldHoldsTheKeyboard()
    {
        X11Testing::OtherClient other;
        arm();
        QVERIFY(!other.grabKeyboard());
        keys({}, "Escape");
        QTRY_VERIFY(!recorder()->isArmed());
        QVERIFY(other.grabKeyboard());
        other.ungrabKeyboard();

        page().setRecording(false);
        arm();
        QVERIFY(!other.grabKeyboard());
        QLineEdit elsewhere;
        elsewhere.show();
        elsewhere.activateWindow();
        QTRY_VERIFY(!m_rig->shortcuts->hotkey.isLetGo());
        QVERIFY(other.grabKeyboard());
        other.ungrabKeyboard();
        // Back in the window the field is disarmed and leaves the keyboard
        // alone until it is armed again.
        m_rig->window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_rig->window->window()));
        QVERIFY(other.grabKeyboard());
        other.ungrabKeyboard();
        const QPointF centre = recorder()->mapToScene(QPointF(recorder()->width() / 2, recorder()->height() / 2));
        const QPoint at = m_rig->window->window()->mapToGlobal(centre.toPoint());
        QVERIFY(TestSupport::xtestClick(at.x(), at.y()));
        QTRY_VERIFY(recorder()->isArmed() && m_rig->shortcuts->hotkey.isLetGo());
        QVERIFY(!other.grabKeyboard());

        m_rig->window->window()->close();
        QTRY_VERIFY(!m_rig->shortcuts->hotkey.isLetGo());
        QVERIFY(other.grabKeyboard());
        other.ungrabKeyboard();
    }

    // Another application holding the whole keyboard (an open menu) keeps
    // it: the armed field says nothing of it, the log does, and the live
    // hotkeys still let go while the field is armed.
    void aKeyboardHeldElsewhereIsLeftAlone()
    {
        X11Testing::OtherClient other;
        QVERIFY(other.grabKeyboard());
        QTest::ignoreMessage(QtWarningMsg, "keyboard grab refused: another application has the keyboard");
        arm();
        other.ungrabKeyboard();
    }
};

ORVINTA_TEST_MAIN(HotkeyRecorderTest)
#include "desk_hotkeyrecorder.moc"
