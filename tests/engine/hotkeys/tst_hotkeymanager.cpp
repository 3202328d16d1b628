/*
 * Drives HotkeyManager and TranslateToggleHotkey through FakeGlobalKeySource. Each test emits the
 * source's key signals as a desktop would, then checks two things: which watch the object
 * installed on the source, and which notifications reach listeners. Rig builds a source and a
 * manager over it, and records pressStarted and pressEnded as "start" and "end"; settle() runs the
 * event loop and hands over what was recorded. Notifications arrive only after the event loop
 * runs, so every check settles first. The failure cases flip the source's openSucceeds and
 * watchSucceeds flags, then check the logged warning and the retry on the next start().
 */
#include "TestSupport.h"

#include "engine/hotkeys/HotkeyManager.h"
#include "engine/hotkeys/TranslateToggleHotkey.h"
#include "platform/fake/FakeGlobalKeySource.h"

using SpecialKey = HotkeyBinding::SpecialKey;
using Watch = FakeGlobalKeySource::Watch;

namespace {
// Modifier flag and key code values in the form the source reports them, shared by every test
// below; combinations are built with |.
constexpr quint64 ctrl = 0x40000, alt = 0x80000, shift = 0x20000, super = 0x100000;
constexpr quint16 space = 49, keyT = 17;
} // namespace

// What the hotkey objects make of the key events a desktop source reports.
class HotkeyManagerTest : public QObject
{
    Q_OBJECT

    struct Rig {
        // Declared before manager, so the source is built first and destroyed last; the manager is
        // built over it and never outlives it.
        FakeGlobalKeySource sourceFake;
        // The same object as sourceFake, reached through a pointer as in the tests that own their
        // source through a unique_ptr.
        FakeGlobalKeySource *source = &sourceFake;
        HotkeyManager manager{sourceFake};
        QStringList calls;
        Rig()
        {
            QObject::connect(&manager, &HotkeyManager::pressStarted, [this] { calls << "start"; });
            QObject::connect(&manager, &HotkeyManager::pressEnded, [this] { calls << "end"; });
        }
        // Handlers run from the event loop, never inside the key event.
        QStringList settle()
        {
            QCoreApplication::processEvents();
            // Returns what the handlers recorded and empties the list, so each check sees only the
            // notifications since the previous settle().
            return std::exchange(calls, {});
        }
    };

private slots:
    void chordPressRepeatAndRelease()
    {
        Rig rig;
        rig.manager.start();
        // With no setBinding call the manager binds Ctrl+Alt+Space and asks the source to watch
        // that chord.
        QCOMPARE(rig.manager.binding(), HotkeyBinding::chord(ctrl | alt, space));
        QCOMPARE(rig.source->current(), (std::optional<Watch>({Watch::Kind::Chord, ctrl | alt, space})));

        emit rig.source->chordKeyDown(space, ctrl | alt, false);
        // The press has been seen but not yet told: nothing is recorded until the event loop runs.
        QVERIFY(rig.calls.isEmpty());
        QCOMPARE(rig.settle(), QStringList{"start"});
        QVERIFY(rig.manager.isPressed());
        // Key repeats (last argument true) while the chord is pressed produce no second start.
        for (int i = 0; i < 5; ++i)
            emit rig.source->chordKeyDown(space, ctrl | alt, true);
        QCOMPARE(rig.settle(), QStringList{});
        // The modifiers may be up before the key.
        emit rig.source->chordKeyUp(space, 0);
        QCOMPARE(rig.settle(), QStringList{"end"});
        // A second release with nothing pressed yields no extra end.
        emit rig.source->chordKeyUp(space, 0);
        QCOMPARE(rig.settle(), QStringList{});
    }

    void chordMatching_data()
    {
        QTest::addColumn<quint16>("keyCode");
        QTest::addColumn<quint64>("flags");
        QTest::addColumn<bool>("presses");
        QTest::newRow("exact") << space << (ctrl | alt) << true;
        // Extra modifiers beyond the bound ones still match; a missing bound modifier, or another
        // key, does not.
        QTest::newRow("extra shift") << space << (ctrl | alt | shift) << true;
        QTest::newRow("extra caps lock") << space << (ctrl | alt | 0x10000) << true;
        QTest::newRow("missing alt") << space << ctrl << false;
        QTest::newRow("no modifiers") << space << quint64(0) << false;
        QTest::newRow("other key") << keyT << (ctrl | alt) << false;
    }
    void chordMatching()
    {
        QFETCH(quint16, keyCode);
        QFETCH(quint64, flags);
        QFETCH(bool, presses);
        Rig rig;
        rig.manager.start();
        emit rig.source->chordKeyDown(keyCode, flags, false);
        QCOMPARE(rig.settle(), presses ? QStringList{"start"} : QStringList{});
    }

    void heldKeyEndsOnItsOwnRelease()
    {
        Rig rig;
        rig.manager.setBinding(HotkeyBinding::holdSpecial(SpecialKey::RightCommand));
        rig.manager.start();
        // A held-key binding is watched by key code alone, with no modifier flags: 54 for right
        // Command, as in the table further down.
        QCOMPARE(rig.source->current(), (std::optional<Watch>({Watch::Kind::HeldKey, 0, 54})));
        emit rig.source->heldKeyChanged(54, true);
        // The repeated down event for the same key changes nothing once the key is pressed.
        emit rig.source->heldKeyChanged(54, true);
        QCOMPARE(rig.settle(), QStringList{"start"});
        // Events of other keys (left Command is 55) change nothing.
        emit rig.source->heldKeyChanged(55, true);
        emit rig.source->heldKeyChanged(55, false);
        // A chord event carrying the held key's code is ignored too; only heldKeyChanged counts
        // for this binding.
        emit rig.source->chordKeyDown(54, super, false);
        QCOMPARE(rig.settle(), QStringList{});
        emit rig.source->heldKeyChanged(54, false);
        QCOMPARE(rig.settle(), QStringList{"end"});
    }

    void eachHeldKeyIsWatchedByItsCode_data()
    {
        QTest::addColumn<SpecialKey>("key");
        QTest::addColumn<quint16>("code");
        QTest::newRow("fn") << SpecialKey::Fn << quint16(63);
        QTest::newRow("right command") << SpecialKey::RightCommand << quint16(54);
        QTest::newRow("right option") << SpecialKey::RightOption << quint16(61);
        QTest::newRow("caps lock") << SpecialKey::CapsLock << quint16(57);
    }
    void eachHeldKeyIsWatchedByItsCode()
    {
        QFETCH(SpecialKey, key);
        QFETCH(quint16, code);
        Rig rig;
        rig.manager.start();
        // Rebinding after start() replaces the watch on the source at once.
        rig.manager.setBinding(HotkeyBinding::holdSpecial(key));
        QCOMPARE(rig.source->current(), (std::optional<Watch>({Watch::Kind::HeldKey, 0, code})));
        emit rig.source->heldKeyChanged(code, true);
        emit rig.source->heldKeyChanged(code, false);
        QCOMPARE(rig.settle(), (QStringList{"start", "end"}));
    }

    void rebindingWhileHeldReleasesOnce()
    {
        Rig rig;
        rig.manager.start();
        emit rig.source->chordKeyDown(space, ctrl | alt, false);
        QCOMPARE(rig.settle(), QStringList{"start"});
        // setBinding while pressed ends the press right away, as isPressed shows, though the end
        // reaches listeners only through the event loop.
        rig.manager.setBinding(HotkeyBinding::holdSpecial(SpecialKey::RightOption));
        QVERIFY(!rig.manager.isPressed());
        QCOMPARE(rig.settle(), QStringList{"end"});
        QCOMPARE(rig.source->current(), (std::optional<Watch>({Watch::Kind::HeldKey, 0, 61})));
        // The old key's release is nothing now.
        emit rig.source->chordKeyUp(space, 0);
        QCOMPARE(rig.settle(), QStringList{});
        // Rebinding while not pressed reports nothing.
        rig.manager.setBinding(HotkeyBinding::chord(ctrl, keyT));
        QCOMPARE(rig.settle(), QStringList{});
    }

    void startWithoutDesktopIsLoggedAndRetried()
    {
        Rig rig;
        rig.source->openSucceeds = false;
        // The warning carries the source's error text; QTest fails the test if an expected message
        // is never logged.
        QTest::ignoreMessage(QtWarningMsg, "HotkeyManager: failed to create event tap — no display");
        rig.manager.start();
        QVERIFY(!rig.manager.hasTap());
        QVERIFY(rig.source->watches.isEmpty());
        // Bindings set meanwhile wait for the tap.
        rig.manager.setBinding(HotkeyBinding::holdSpecial(SpecialKey::Fn));
        QVERIFY(rig.source->watches.isEmpty());

        rig.source->openSucceeds = true;
        // A later start() opens the source again and installs the binding that was set while there
        // was no tap.
        rig.manager.start();
        QVERIFY(rig.manager.hasTap());
        QCOMPARE(rig.source->current(), (std::optional<Watch>({Watch::Kind::HeldKey, 0, 63})));
        // Once installed, start() does not open again.
        rig.manager.start();
        // Two opens, from the failed first start and the second; the third start leaves the
        // installed tap alone.
        QCOMPARE(rig.source->openCalls, 2);
    }

    void refusedChordIsLoggedAndRetriedByStart()
    {
        Rig rig;
        rig.source->watchSucceeds = false;
        QTest::ignoreMessage(
            QtWarningMsg, "HotkeyManager: failed to create event tap — Ctrl+Alt+Space: taken by another application");
        // A refused watch still leaves the tap open: hasTap is true while isWatching is false, and
        // the warning names the refused chord.
        rig.manager.start();
        QVERIFY(rig.manager.hasTap());
        QVERIFY(!rig.manager.isWatching());
        rig.source->watchSucceeds = true;
        // The next start() retries the refused watch.
        rig.manager.start();
        QVERIFY(rig.manager.isWatching());
        QCOMPARE(rig.source->watches.size(), 2);
    }

    void handlersDoNotOutliveTheirObject()
    {
        auto sourceOwned = std::make_unique<FakeGlobalKeySource>();
        FakeGlobalKeySource *source = sourceOwned.get();
        int calls = 0;
        {
            // The manager dies at the end of this block with its queued pressStarted still
            // pending.
            HotkeyManager manager{*source};
            QObject::connect(&manager, &HotkeyManager::pressStarted, [&] { ++calls; });
            manager.start();
            emit source->chordKeyDown(space, ctrl | alt, false);
        }
        QCoreApplication::processEvents();
        // The pending handler did not run after the manager was gone, so the lambda referencing
        // calls was never called.
        QCOMPARE(calls, 0);
    }

    void translateToggleTriggersOncePerPress()
    {
        auto sourceOwned = std::make_unique<FakeGlobalKeySource>();
        FakeGlobalKeySource *source = sourceOwned.get();
        TranslateToggleHotkey toggle{*source};
        int triggers = 0;
        QObject::connect(&toggle, &TranslateToggleHotkey::triggered, [&] { ++triggers; });
        toggle.start();
        QCOMPARE(source->current(), std::optional<Watch>(Watch{})); // no shortcut yet

        toggle.setBinding(HotkeyBinding::chord(ctrl | alt | super, keyT));
        QCOMPARE(source->current(), (std::optional<Watch>({Watch::Kind::Chord, ctrl | alt | super, keyT})));
        // One press: the first down triggers, while the repeats and the release do not.
        emit source->chordKeyDown(keyT, ctrl | alt | super, false);
        emit source->chordKeyDown(keyT, ctrl | alt | super, true);
        emit source->chordKeyDown(keyT, ctrl | alt | super, true);
        emit source->chordKeyUp(keyT, ctrl | alt | super);
        // Like the manager, the toggle tells its listeners only from the event loop.
        QCOMPARE(triggers, 0);
        QCoreApplication::processEvents();
        QCOMPARE(triggers, 1);
        // A press with an extra shift triggers again, but one without alt does not, so the count
        // reaches 2, not 3.
        emit source->chordKeyDown(keyT, ctrl | alt | super | shift, false);
        emit source->chordKeyDown(keyT, ctrl | super, false);
        QCoreApplication::processEvents();
        QCOMPARE(triggers, 2);
    }

    void translateToggleWithHeldKeyOrNoneWatchesNothing()
    {
        auto sourceOwned = std::make_unique<FakeGlobalKeySource>();
        FakeGlobalKeySource *source = sourceOwned.get();
        TranslateToggleHotkey toggle{*source};
        int triggers = 0;
        QObject::connect(&toggle, &TranslateToggleHotkey::triggered, [&] { ++triggers; });
        toggle.start();
        toggle.setBinding(HotkeyBinding::holdSpecial(SpecialKey::CapsLock));
        // The toggle does not watch held keys: a held-key binding leaves the source with the empty
        // watch, and neither following event triggers.
        QCOMPARE(source->current(), std::optional<Watch>(Watch{}));
        emit source->heldKeyChanged(57, true);
        emit source->chordKeyDown(57, 0x10000, false);
        // Clearing the binding also leaves nothing watched, so even the chord used in the previous
        // test no longer triggers.
        toggle.setBinding(std::nullopt);
        QCOMPARE(source->current(), std::optional<Watch>(Watch{}));
        emit source->chordKeyDown(keyT, ctrl | alt | super, false);
        QCoreApplication::processEvents();
        QCOMPARE(triggers, 0);
    }
};

ORVINTA_TEST_MAIN(HotkeyManagerTest)
#include "tst_hotkeymanager.moc"
