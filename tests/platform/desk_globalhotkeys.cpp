#include "TestSupport.h"

#include "engine/settings/AppSettings.h"
#include "engine/hotkeys/HotkeyBinding.h"
#include "engine/hotkeys/HotkeyManager.h"
#include "engine/settings/SettingsStore.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"

#include <QLineEdit>

#include <X11/Xlib.h>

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

    struct Recorder
    {
        HotkeyManager manager;
        QStringList calls;
        explicit Recorder(const HotkeyBinding &binding)
        {
            manager.onPressStart = [this] { calls << "start"; };
            manager.onPressEnd = [this] { calls << "end"; };
            manager.setBinding(binding);
            manager.start();
        }
    };

    // Lets whatever the server still has in flight arrive.
    static void settle() { QTest::qWait(150); }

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
        m_window = std::make_unique<QLineEdit>();
        m_window->setWindowTitle("hotkey target");
        m_window->resize(300, 40);
        m_window->show();
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_window->setFocus();
    }

    void cleanupTestCase() { m_window.reset(); }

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
        settle();
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        settle();
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        settle();
        QCOMPARE(r.calls, (QStringList{"start", "end"}));
    }

    void heldKeyEndsOnItsOwnRelease()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        settle();
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        QVERIFY(TestSupport::xtestKey("Super_L", true));
        settle();
        QCOMPARE(r.calls, QStringList{"start"});
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        QVERIFY(TestSupport::xtestKey("Super_L", false));
        settle();
        QCOMPARE(r.calls, (QStringList{"start", "end"}));
    }

    void heldKeyIsNotTakenFromTheWindow()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::RightOption));
        settle();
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
        settle();
        // The lock turning on is the press, turning off the release.
        QVERIFY(TestSupport::xtestTap("Caps_Lock"));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        settle();
        QCOMPARE(r.calls, QStringList{"start"});
        QVERIFY(TestSupport::xtestTap("Caps_Lock"));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        settle();
        QCOMPARE(r.calls, (QStringList{"start", "end"}));
    }

    void fnIsWatchedOnlyWhereTheKeyboardReportsIt()
    {
        Display *display = XOpenDisplay(nullptr);
        QVERIFY(display);
        const bool reported = XKeysymToKeycode(display, 0x10081D0 /* XF86Fn */) != 0;
        XCloseDisplay(display);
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
            settle();
            chord({"Shift_L"}, "t", 3);
            QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
            // Caps Lock and Num Lock do not get in the way.
            QVERIFY(TestSupport::xtestTap("Num_Lock"));
            chord({"Shift_L"}, "t");
            QVERIFY(TestSupport::xtestTap("Num_Lock"));
            QTRY_COMPARE(r.calls, (QStringList{"start", "end", "start", "end"}));
            settle();
            QCOMPARE(m_window->text(), QString());
        }
        // Without the hotkey the same keys type into the window.
        settle();
        chord({"Shift_L"}, "t");
        QTRY_COMPARE(m_window->text(), QStringLiteral("T"));
    }

    void chordHeldByAnotherClientIsLogged()
    {
        Display *other = XOpenDisplay(nullptr);
        QVERIFY(other);
        const int keycode = XKeysymToKeycode(other, XStringToKeysym("t"));
        XGrabKey(other, keycode, ShiftMask, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
        XSync(other, False);

        QTest::ignoreMessage(QtWarningMsg,
                             "HotkeyManager: failed to create event tap — Shift+T: another application has already "
                             "grabbed this key combination.");
        Recorder r(HotkeyBinding::chord(shift, keyT));
        QVERIFY(r.manager.hasTap());
        QVERIFY(!r.manager.isWatching());

        // Once the other client lets go, a new start takes the chord.
        XCloseDisplay(other);
        settle();
        r.manager.start();
        QVERIFY(r.manager.isWatching());
        chord({"Shift_L"}, "t");
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        settle();
        QCOMPARE(m_window->text(), QString());
    }

    void chordWithAFurtherModifierHeldElsewhereStillWorks()
    {
        // Another program owns Shift+Super+T; Shift+T is still ours, and
        // Shift+Super+T stays the other program's.
        Display *other = XOpenDisplay(nullptr);
        QVERIFY(other);
        const int keycode = XKeysymToKeycode(other, XStringToKeysym("t"));
        XGrabKey(other, keycode, ShiftMask | Mod4Mask, DefaultRootWindow(other), False, GrabModeAsync, GrabModeAsync);
        XSync(other, False);
        {
            Recorder r(HotkeyBinding::chord(shift, keyT));
            QVERIFY(r.manager.isWatching());
            chord({"Shift_L"}, "t");
            QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
            chord({"Shift_L", "Super_L"}, "t");
            settle();
            QCOMPARE(r.calls, (QStringList{"start", "end"}));
        }
        XCloseDisplay(other);
        settle();
        QCOMPARE(m_window->text(), QString());
    }

    void rebindingWhileHeldReleases()
    {
        Recorder r(HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        settle();
        QVERIFY(TestSupport::xtestKey("Super_R", true));
        QTRY_COMPARE(r.calls, QStringList{"start"});
        r.manager.setBinding(HotkeyBinding::chord(shift, keyT));
        QTRY_COMPARE(r.calls, (QStringList{"start", "end"}));
        QVERIFY(TestSupport::xtestKey("Super_R", false));
        settle();
        QCOMPARE(r.calls, (QStringList{"start", "end"}));
        // The new binding is live at once.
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

        TranslateToggleHotkey toggle;
        toggle.onTrigger = [&] {
            const QString target = settings.targetLanguageCode();
            settings.setTargetLanguageCode(target == QLatin1String("off") ? settings.lastTargetLanguageCode()
                                                                          : QStringLiteral("off"));
        };
        toggle.setBinding(settings.translateToggleBinding());
        toggle.start();
        QVERIFY(toggle.isWatching());
        QCOMPARE(toggle.binding(), std::optional(HotkeyBinding::chord(ctrl | alt | super, keyT)));
        settle();

        chord({"Control_L", "Alt_L", "Super_L"}, "t", 2);
        QTRY_COMPARE(settings.targetLanguageCode(), QStringLiteral("de"));
        settle();
        QCOMPARE(settings.targetLanguageCode(), QStringLiteral("de"));
        chord({"Control_L", "Alt_L", "Super_L"}, "t");
        QTRY_COMPARE(settings.targetLanguageCode(), QStringLiteral("off"));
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
