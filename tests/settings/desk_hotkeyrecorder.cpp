#include "SettingsRig.h"
#include "TestSupport.h"

#include "engine/hotkeys/HotkeyManager.h"
#include "hud/foundation/HotkeyRecorder.h"
#include "settings/HotkeySectionModel.h"
#include "settings/LanguageSectionModel.h"
#include "platform/linux/X11GlobalKeySource.h"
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
        QTRY_VERIFY(!m_rig->hotkeysLetGo.isEmpty() && m_rig->hotkeysLetGo.last());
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
        m_rig = std::make_unique<SettingsRig>();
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
        QTRY_VERIFY(!m_rig->hotkeysLetGo.last());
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
        QTRY_VERIFY(!m_rig->hotkeysLetGo.last());
        // A click on the field arms it again.
        const QPointF centre = recorder()->mapToScene(QPointF(recorder()->width() / 2, recorder()->height() / 2));
        const QPoint at = m_rig->window->window()->mapToGlobal(centre.toPoint());
        QVERIFY(TestSupport::xtestClick(at.x(), at.y()));
        QTRY_VERIFY(recorder()->isArmed());
        QTRY_VERIFY(m_rig->hotkeysLetGo.last());
    }

    void losingTheFocusGivesTheHotkeysBack()
    {
        arm();
        QLineEdit other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QTRY_VERIFY(!m_rig->hotkeysLetGo.last());
        // The field stays armed and takes the keys again with the focus.
        QVERIFY(recorder()->isArmed());
        m_rig->window->show();
        QVERIFY(QTest::qWaitForWindowActive(m_rig->window->window()));
        QTRY_VERIFY(m_rig->hotkeysLetGo.last());
    }

    // The live dictation hotkey lets its chord go while the field is armed, so
    // the chord is recorded instead of starting a dictation; then it is taken again.
    void liveHotkeyDoesNotFireWhileArmed()
    {
        X11GlobalKeySource liveKeys;
        HotkeyManager live{liveKeys};
        int presses = 0;
        live.onPressStart = [&presses] { ++presses; };
        live.setBinding(HotkeyBinding::chord(0xC0000, 49));
        live.start();
        QVERIFY(live.isWatching());
        m_rig->onHold = [&live](bool letGo) { live.setLetGo(letGo); };
        m_rig->settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::CapsLock));

        arm();
        keys({"Control_L", "Alt_L"}, "space");
        QTRY_COMPARE(m_rig->settings->hotkeyBinding(), HotkeyBinding::chord(0xC0000, 49));
        QCOMPARE(presses, 0);
        QTRY_VERIFY(!live.isLetGo());
        keys({"Control_L", "Alt_L"}, "space");
        QTRY_COMPARE(presses, 1);
        m_rig->onHold = {};
    }

    // A chord another application has grabbed cannot be the hotkey: it is
    // refused with a message and the previous binding stays in force.
    void aChordAnotherApplicationHoldsIsRefused()
    {
        X11Testing::OtherClient other;
        QVERIFY(other.isOpen());
        QVERIFY(other.grabKey(QStringLiteral("j"), Qt::ControlModifier | Qt::AltModifier));
        X11GlobalKeySource liveKeys;
        HotkeyManager live{liveKeys};
        live.setBinding(HotkeyBinding::holdSpecial(Key::CapsLock));
        live.start();
        m_rig->onHold = [&live](bool letGo) { live.setLetGo(letGo); };
        connect(m_rig->settings.get(), &AppSettings::hotkeyBindingChanged, &live,
                [this, &live](const HotkeyBinding &b) {
                    live.setBinding(b);
                    m_rig->hotkeyTaken = live.isWatching();
                });
        m_rig->settings->setHotkeyBinding(HotkeyBinding::holdSpecial(Key::CapsLock));

        arm();
        // The armed field lets go of every grab of ours, so the chord goes to
        // the application holding it, not to the field: record it by asking
        // the page directly what the field would hand over.
        page().setRecording(false);
        page().onCapture(HotkeyBinding::chord(0xC0000, 38));
        QCOMPARE(m_rig->settings->hotkeyBinding(), HotkeyBinding::holdSpecial(Key::CapsLock));
        QVERIFY(page().recording());
        QVERIFY(page().refusal().contains(QStringLiteral("already used")));
        QVERIFY(live.isWatching());
        m_rig->onHold = {};
    }
};

ORVINTA_TEST_MAIN(HotkeyRecorderTest)
#include "desk_hotkeyrecorder.moc"
