#include "TestSupport.h"

#include "engine/settings/AppSettings.h"
#include "engine/hotkeys/HotkeyBinding.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/settings/SettingsStore.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"
#include "platform/linux/X11GlobalKeySource.h"
#include "platform/linux/X11KeyTyper.h"
#include "platform/linux/XkbKeyboardLayout.h"
#include "platform/linux/testing/X11Testing.h"

#include <QLineEdit>
#include <QThread>

using SpecialKey = HotkeyBinding::SpecialKey;

namespace {
constexpr quint64 ctrl = 0x40000, alt = 0x80000, shift = 0x20000, super = 0x100000;
constexpr quint16 keyT = 17;
} // namespace

// Global hotkeys against a real X server, driven by exact XTest key events.
class GlobalHotkeysTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QLineEdit> m_window;
    // Keys are named from the server's layout, as the app installs it.
    XkbKeyboardLayout m_layout;
    KeyboardLayout *m_previousLayout = nullptr;

    struct Recorder {
        X11GlobalKeySource keys;
        HotkeyManager manager{keys};
        QStringList calls;
        explicit Recorder(const HotkeyBinding &binding)
        {
            QObject::connect(&manager, &HotkeyManager::pressStarted, [this] { calls << "start"; });
            QObject::connect(&manager, &HotkeyManager::pressEnded, [this] { calls << "end"; });
            manager.setBinding(binding);
            manager.start();
        }
    };

    // The source's connection delivers events in the order the server made
    // them, so an event that arrives proves that nothing from earlier keys is
    // still on its way: a check that nothing (more) happened ends with such a
    // sentinel instead of a wait. Where no later event can be observed, a
    // short wait gives a stray event time to arrive.
    static void letStrayEventsArrive() { QTest::qWait(150); }
    // An unwatched key typed into the window: once it is there, every key
    // sent before it has reached the window or never will.
    void typeSentinel(const QString &expectedText)
    {
        QVERIFY(TestSupport::xtestTap("x"));
        QTRY_COMPARE(m_window->text(), expectedText);
    }

    static void chord(const QList<const char *> &modifiers, const char *key, int repeats = 0)
    {
        for (const char *m : modifiers)
            QVERIFY(TestSupport::xtestKey(m, true));
        QVERIFY(TestSupport::xtestKey(key, true));
        // A press of a key already down is what auto-repeat sends.
        for (int i = 0; i < repeats; ++i)
            QVERIFY(TestSupport::xtestKey(key, true));
        QVERIFY(TestSupport::xtestKey(key, false));
        for (auto it = modifiers.crbegin(); it != modifiers.crend(); ++it)
            QVERIFY(TestSupport::xtestKey(*it, false));
    }

private slots:
    void initTestCase()
    {
        ORVINTA_REQUIRE_DESKTOP();
        m_previousLayout = KeyboardLayout::setCurrent(&m_layout);
        m_window = std::make_unique<QLineEdit>();
        m_window->setWindowTitle("hotkey target");
        m_window->resize(300, 40);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->setFocus();
    }

    void cleanupTestCase()
    {
        m_window.reset();
        KeyboardLayout::setCurrent(m_previousLayout);
    }

    void init()
    {
        m_window->clear();
        m_window->activateWindow();
        QTRY_VERIFY(m_window->hasFocus());
    }

    void heldRightSuperGivesOnePressAndOneRelease()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        QVERIFY(r.manager.isWatching());
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        // Sentinel: a stray release would show before the second press.
        QVERIFY(TestSupport::xtestTap("Super_R"));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end", "start", "end"}));
    }

    // A release handled late (the GUI thread was busy) knows how late: the
    // server's time stamp is read against this machine's clock.
    void aKeyHandledLateKnowsHowLate()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        qint64 ageAtEnd = -1;
        QObject::connect(&r.manager, &HotkeyManager::pressEnded, [&] { ageAtEnd = r.keys.lastEventAgeMs(); });
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QThread::msleep(400);
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        QVERIFY2(ageAtEnd >= 380 && ageAtEnd < 5000, qPrintable(QString::number(ageAtEnd)));
    }

    // The typer lets go of a modifier held too long before it types; when
    // that is the hotkey of a recording just begun, the recording goes on.
    void typersReleaseOfTheHeldHotkeyIsNotTheUsers()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        QVERIFY(!X11KeyTyper().waitForModifiersReleased(50));
        QVERIFY(!X11Testing::isKeyDown(QStringLiteral("Super_R")));
        // Sentinel: the user's next press and release end the recording; a
        // release taken for the user's would have ended it already.
        QVERIFY(TestSupport::xtestTap("Super_R"));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        letStrayEventsArrive();
        QCOMPARE(r.calls, (QStringList{"start", "end"}));
    }

    void heldKeyEndsOnItsOwnRelease()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        QVERIFY(TestSupport::xtestKey("Super_L", true));
        // Nothing the source reports can show that it has seen Super_L.
        letStrayEventsArrive();
        QCOMPARE(r.calls, QStringList{"start"});
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        QVERIFY(TestSupport::xtestKey("Super_L", false));
        QVERIFY(TestSupport::xtestTap("Super_R"));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end", "start", "end"}));
    }

    void heldKeyIsNotTakenFromTheWindow()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::RightOption));
        // Alt_R held while typing: the window still sees the key and its text.
        QVERIFY(TestSupport::xtestKey("Alt_R", true));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        QVERIFY(TestSupport::xtestKey("Alt_R", false));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        QVERIFY(TestSupport::xtestTap("x"));
        QTRY_COMPARE(m_window->text(), QStringLiteral("x"));
    }

    void capsLockFollowsTheLock()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::CapsLock));
        // The lock turning on is the press, turning off the release; the
        // key's own release changes nothing, which the next lock change shows.
        QVERIFY(TestSupport::xtestTap("Caps_Lock"));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        QVERIFY(TestSupport::xtestTap("Caps_Lock"));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        QVERIFY(TestSupport::xtestTap("Caps_Lock"));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end", "start"}));
        QVERIFY(TestSupport::xtestTap("Caps_Lock"));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end", "start", "end"}));
    }

    // Caps Lock as the hotkey while the typer types: the typer unlocks it for
    // a text and locks it again after, which is no press or release of the
    // user's; and a text is typed as given whenever the user locks it, here
    // before the text (a press refused while a transcription runs) or
    // mid-text (the next dictation's press).
    void typersCapsLockChangesAreNotTheUsers_data()
    {
        QTest::addColumn<bool>("midText");
        QTest::newRow("locked before the text") << false;
        QTest::newRow("locked mid-text") << true;
    }
    void typersCapsLockChangesAreNotTheUsers()
    {
        QFETCH(bool, midText);
        QVERIFY(!X11Testing::capsLocked());
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::CapsLock));
        X11KeyTyper typer;
        if (!midText) {
            QVERIFY(TestSupport::xtestTap("Caps_Lock"));
            QTRY_COMPARE(r.calls, QStringList{"start"});
        }
        typer.prepare(QStringLiteral("abc Def"));
        typer.type(QStringLiteral("abc "), 2);
        if (midText) {
            QVERIFY(TestSupport::xtestTap("Caps_Lock"));
            QTRY_COMPARE(r.calls, QStringList{"start"});
        }
        typer.type(QStringLiteral("Def"), 2);
        typer.finish();
        QTRY_COMPARE(m_window->text(), QStringLiteral("abc Def"));
        // The lock is the user's again once the text ends.
        QVERIFY(X11Testing::capsLocked());
        letStrayEventsArrive();
        QCOMPARE(r.calls, QStringList{"start"});
        // The user's next tap is the release; nothing of the typer's before it.
        QVERIFY(TestSupport::xtestTap("Caps_Lock"));
        QTRY_COMPARE(r.calls.size(), 2);
        letStrayEventsArrive();
        QCOMPARE(r.calls, (QStringList{"start", "end"}));
        QVERIFY(!X11Testing::capsLocked());
    }

    void fnIsWatchedOnlyWhereTheKeyboardReportsIt()
    {
        const bool reported = X11Testing::reportsFnKey();
        if (!reported)
            QTest::ignoreMessage(QtWarningMsg, "HotkeyManager: failed to create event tap — Fn hold: this keyboard "
                                               "does not report its Fn key.");
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::Fn));
        QCOMPARE(r.manager.isWatching(), reported);
    }

    void chordIsTakenFromTheWindowAutoRepeatIncluded()
    {
        {
            Recorder r(HotkeyBinding::chord(shift, keyT));
            QVERIFY(r.manager.isWatching());
            chord({"Shift_L"}, "t", 3);
            QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
            // Caps Lock and Num Lock do not get in the way.
            QVERIFY(TestSupport::xtestTap("Num_Lock"));
            chord({"Shift_L"}, "t");
            QVERIFY(TestSupport::xtestTap("Num_Lock"));
            QTRY_COMPARE(r.calls, (QStringList{"start", "end", "start", "end"}));
            typeSentinel(QStringLiteral("x"));
        }
        // Without the hotkey the same keys type into the window.
        chord({"Shift_L"}, "t");
        QTRY_COMPARE(m_window->text(), QStringLiteral("xT"));
    }

    void chordHeldByAnotherClientIsLogged()
    {
        X11Testing::OtherClient other;
        QVERIFY(other.grabKey(QStringLiteral("t"), Qt::ShiftModifier));

        QTest::ignoreMessage(QtWarningMsg,
                             "HotkeyManager: failed to create event tap — Shift+T: another application has already "
                             "grabbed this key combination.");
        Recorder r(HotkeyBinding::chord(shift, keyT));
        QVERIFY(r.manager.hasTap());
        QVERIFY(!r.manager.isWatching());

        // Once the other client lets go, a new start takes the chord.
        other.ungrabKeys();
        r.manager.start();
        QVERIFY(r.manager.isWatching());
        chord({"Shift_L"}, "t");
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        typeSentinel(QStringLiteral("x"));
    }

    void chordWithAFurtherModifierHeldElsewhereStillWorks()
    {
        // Another program owns Shift+Super+T; Shift+T is still ours, and
        // Shift+Super+T stays the other program's.
        X11Testing::OtherClient other;
        QVERIFY(other.grabKey(QStringLiteral("t"), Qt::ShiftModifier | Qt::MetaModifier));
        {
            Recorder r(HotkeyBinding::chord(shift, keyT));
            QVERIFY(r.manager.isWatching());
            chord({"Shift_L"}, "t");
            QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
            chord({"Shift_L", "Super_L"}, "t");
            // Sentinel: Shift+Super+T would show before this chord.
            chord({"Shift_L"}, "t");
            QTRY_COMPARE(r.calls, (QStringList{"start", "end", "start", "end"}));
        }
        other.ungrabKeys();
        typeSentinel(QStringLiteral("x"));
    }

    void rebindingWhileHeldReleases()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        r.manager.setBinding(HotkeyBinding::chord(shift, keyT));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        // The new binding is live at once; and the chord doubles as the
        // sentinel: anything Super_R's release caused would show before it.
        chord({"Shift_L"}, "t");
        QTRY_COMPARE(r.calls, (QStringList{"start", "end", "start", "end"}));
    }

    void translateChordFlipsTheTarget()
    {
        QTemporaryDir dir;
        SettingsStore store(dir.filePath("settings.json"));
        AppSettings settings(&store);
        settings.setTargetLanguageCode("de");
        settings.setTargetLanguageCode("off");

        X11GlobalKeySource keys;
        TranslateToggleHotkey toggle{keys};
        int triggers = 0;
        QObject::connect(&toggle, &TranslateToggleHotkey::triggered, [&] {
            ++triggers;
            const QString target = settings.targetLanguageCode();
            settings.setTargetLanguageCode(target == QLatin1String("off") ? settings.lastTargetLanguageCode()
                                                                          : QStringLiteral("off"));
        });
        toggle.setBinding(settings.translateToggleBinding());
        toggle.start();
        QVERIFY(toggle.isWatching());
        QCOMPARE(toggle.binding(), std::optional(HotkeyBinding::chord(ctrl | alt | super, keyT)));

        // Auto-repeat does not flip it again: the next chord is the second trigger.
        chord({"Control_L", "Alt_L", "Super_L"}, "t", 2);
        QTRY_COMPARE(triggers, 1);
        QCOMPARE(settings.targetLanguageCode(), QStringLiteral("de"));
        chord({"Control_L", "Alt_L", "Super_L"}, "t");
        QTRY_COMPARE(triggers, 2);
        QCOMPARE(settings.targetLanguageCode(), QStringLiteral("off"));
        QCOMPARE(settings.lastTargetLanguageCode(), QStringLiteral("de"));
        QCOMPARE(m_window->text(), QString());
    }

    void keyNamesComeFromTheServersLayout()
    {
        QCOMPARE(HotkeyBinding::keyName(0), QStringLiteral("A"));
        QCOMPARE(HotkeyBinding::keyName(17), QStringLiteral("T"));
        QCOMPARE(HotkeyBinding::keyName(18), QStringLiteral("1"));
        QCOMPARE(HotkeyBinding::chord(ctrl | alt | super, keyT).displayName(), QStringLiteral("Ctrl+Alt+Super+T"));
        // Keys that type nothing fall back to their number.
        QCOMPARE(HotkeyBinding::keyName(56), QStringLiteral("Key 56"));
        QCOMPARE(HotkeyBinding::keyName(122), QStringLiteral("Key 122"));
        QCOMPARE(HotkeyBinding::keyName(76), QStringLiteral("Key 76"));
    }
};

ORVINTA_TEST_MAIN(GlobalHotkeysTest)
#include "desk_globalhotkeys.moc"
