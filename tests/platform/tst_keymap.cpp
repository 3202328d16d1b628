/*
 * Checks the conversion between stored macOS key codes and modifier flags and X keycodes and
 * modifier masks, in both directions. The tables pair each key with the same physical key on a PC
 * keyboard. A sweep over every mac code shows that each mapped code returns to itself and lands in
 * the X keycode range. Other tests cover codes and modifier bits without a counterpart, and
 * modifier masks taken from a server's own map instead of the defaults.
 */
#include "TestSupport.h"

#include "platform/KeyMap.h"

// The stored key codes are macOS ones; the keys must be the same physical
// keys on a PC keyboard. X keycodes below are evdev codes plus 8.
class KeyMapTest : public QObject
{
    Q_OBJECT

private slots:
    void keysBothWays_data()
    {
        QTest::addColumn<int>("mac");
        QTest::addColumn<int>("x");
        QTest::newRow("A") << 0 << 38;
        QTest::newRow("S") << 1 << 39;
        QTest::newRow("Z") << 6 << 52;
        QTest::newRow("Q") << 12 << 24;
        QTest::newRow("Y (top row, between T and U)") << 16 << 29;
        QTest::newRow("T") << 17 << 28;
        QTest::newRow("1") << 18 << 10;
        // Mac code 23 is the 5 key and 22 the 6 key, while their X keycodes run 14 then 15 in key
        // order.
        QTest::newRow("5 and 6 swapped in mac order") << 23 << 14;
        QTest::newRow("6") << 22 << 15;
        QTest::newRow("0") << 29 << 19;
        QTest::newRow("return") << 36 << 36;
        QTest::newRow("tab") << 48 << 23;
        QTest::newRow("space") << 49 << 65;
        QTest::newRow("grave") << 50 << 49;
        QTest::newRow("backspace") << 51 << 22;
        QTest::newRow("escape") << 53 << 9;
        QTest::newRow("right command = Super_R") << 54 << 134;
        QTest::newRow("command = Super_L") << 55 << 133;
        QTest::newRow("shift") << 56 << 50;
        QTest::newRow("caps lock") << 57 << 66;
        QTest::newRow("option = Alt_L") << 58 << 64;
        QTest::newRow("control") << 59 << 37;
        QTest::newRow("right shift") << 60 << 62;
        QTest::newRow("right option = Alt_R") << 61 << 108;
        QTest::newRow("right control") << 62 << 105;
        QTest::newRow("keypad enter") << 76 << 104;
        QTest::newRow("F1") << 122 << 67;
        QTest::newRow("F5") << 96 << 71;
        QTest::newRow("F12") << 111 << 96;
        QTest::newRow("F13") << 105 << 191;
        QTest::newRow("forward delete") << 117 << 119;
        QTest::newRow("home") << 115 << 110;
        QTest::newRow("left") << 123 << 113;
        QTest::newRow("right") << 124 << 114;
        QTest::newRow("down") << 125 << 116;
        QTest::newRow("up") << 126 << 111;
    }
    void keysBothWays()
    {
        QFETCH(int, mac);
        QFETCH(int, x);
        // Each row is checked both ways, so a table that maps a key correctly but loses it on the
        // way back fails.
        QCOMPARE(KeyMap::xKeycode(quint16(mac)), std::optional<quint32>(x));
        QCOMPARE(KeyMap::macKeyCode(quint32(x)), std::optional<quint16>(mac));
    }

    void everyKeyMapsBackToItself()
    {
        int mapped = 0;
        // Every 7-bit mac code is tried; unmapped ones are skipped and the rest must round trip.
        for (int mac = 0; mac <= 127; ++mac) {
            const std::optional<quint32> x = KeyMap::xKeycode(quint16(mac));
            if (!x)
                continue;
            ++mapped;
            // X keycodes are evdev codes plus 8, and core X keycodes stop at 255, so any mapped
            // value outside 8 to 255 is wrong.
            QVERIFY2(*x >= 8 && *x <= 255, qPrintable(QString::number(mac)));
            QCOMPARE(KeyMap::macKeyCode(*x), std::optional<quint16>(mac));
        }
        // More than 100 mapped codes guards against a table that round trips only because it is
        // nearly empty.
        QVERIFY(mapped > 100);
    }

    void keysWithoutCounterpart()
    {
        // Fn has no X keycode below 256; 52 and 66 are unused codes.
        QVERIFY(!KeyMap::xKeycode(63));
        QVERIFY(!KeyMap::xKeycode(52));
        QVERIFY(!KeyMap::xKeycode(66));
        // 200 is above every mac code in the tables, so there is no mapping for it.
        QVERIFY(!KeyMap::xKeycode(200));
        // 0 lies below the lowest X keycode, 8, so it maps to no mac key.
        QVERIFY(!KeyMap::macKeyCode(0));
        QVERIFY(!KeyMap::macKeyCode(255));
    }

    void modifiersBothWays_data()
    {
        QTest::addColumn<quint64>("mac");
        QTest::addColumn<quint32>("x");
        QTest::newRow("none") << quint64(0) << quint32(0);
        QTest::newRow("control") << quint64(0x40000) << quint32(0x04);
        QTest::newRow("option = Mod1") << quint64(0x80000) << quint32(0x08);
        QTest::newRow("shift") << quint64(0x20000) << quint32(0x01);
        QTest::newRow("command = Mod4") << quint64(0x100000) << quint32(0x40);
        QTest::newRow("caps lock") << quint64(0x10000) << quint32(0x02);
        // The rows combine by OR: 0x40000 + 0x80000 + 0x100000 gives 0x1C0000, and 0x04 + 0x08 +
        // 0x40 gives 0x4C.
        QTest::newRow("control option command") << quint64(0x1C0000) << quint32(0x4C);
    }
    void modifiersBothWays()
    {
        QFETCH(quint64, mac);
        QFETCH(quint32, x);
        QCOMPARE(KeyMap::xModifiers(mac), std::optional<quint32>(x));
        QCOMPARE(KeyMap::macFlags(x), mac);
    }

    void modifiersFollowTheServersMap()
    {
        XModifierMasks masks;
        masks.alt = 0x20;   // Mod3
        masks.super = 0x80; // Mod5
        // With option read as 0x20 and command as 0x80, flags 0x180000 (option 0x80000 plus
        // command 0x100000) become 0x20 | 0x80 = 0xA0.
        QCOMPARE(KeyMap::xModifiers(0x180000, masks), std::optional<quint32>(0xA0));
        QCOMPARE(KeyMap::macFlags(0xA0, masks), quint64(0x180000));
        // Mod1 is no modifier of ours under this map.
        QCOMPARE(KeyMap::macFlags(0x08, masks), quint64(0));
    }

    // Of 0x10 | 0x100 | 0x04, only 0x04, control, is kept; the other two bits are dropped rather
    // than refused.
    void numLockAndButtonsAreNoModifiers() { QCOMPARE(KeyMap::macFlags(0x10 | 0x100 | 0x04), quint64(0x40000)); }

    void bitsWithoutCounterpartAreRefused()
    {
        // One bit without a counterpart makes the whole conversion fail, even when a convertible
        // control bit is set with it.
        QVERIFY(!KeyMap::xModifiers(0x800000 | 0x40000)); // Fn
        QVERIFY(!KeyMap::xModifiers(0x200000));           // numeric pad
        QVERIFY(!KeyMap::xModifiers(0x100));              // device bit
    }
};

ORVINTA_TEST_MAIN(KeyMapTest)
#include "tst_keymap.moc"
