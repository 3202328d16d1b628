/*
 * Tests HotkeyBinding, a value that is either a chord (a modifier mask plus a key code) or a held
 * special key, using Qt Test data-driven slots. Each `_data` slot builds a table of rows, and its
 * partner slot fetches one row at a time with QFETCH or QTEST, so column names and types must
 * match between the two. Bindings are checked for the exact JSON bytes written, for lenient
 * reading, for refusal with HotkeyBindingDecodingError, for equality and for display names. Naming
 * tests install a FakeKeyboardLayout for their own scope and, where a language matters, a
 * StringCatalog that a scope guard resets to English so later slots see the default strings.
 */
#include "TestSupport.h"

#include "core/StringCatalog.h"
#include "engine/hotkeys/HotkeyBinding.h"
#include "platform/fake/FakeKeyboardLayout.h"

#include <QScopeGuard>

using SpecialKey = HotkeyBinding::SpecialKey;

// Qt Test runs the private slots in declaration order, and calls each `_data` slot just before its
// partner to supply that partner's rows.
class HotkeyBindingTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a binding with the exact bytes toJson must write: a chord nests keyCode and
    // then modifiers in decimal (0xc0000 is 786432), and a held key nests its raw name under "_0".
    void jsonRoundTrip_data()
    {
        QTest::addColumn<HotkeyBinding>("binding");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("default chord") << HotkeyBinding::chord(0xc0000, 49)
                                       << QByteArray(R"({"chord":{"keyCode":49,"modifiers":786432}})");
        QTest::newRow("translate chord") << HotkeyBinding::chord(0x1C0000, 17)
                                         << QByteArray(R"({"chord":{"keyCode":17,"modifiers":1835008}})");
        QTest::newRow("no modifiers") << HotkeyBinding::chord(0, 0)
                                      << QByteArray(R"({"chord":{"keyCode":0,"modifiers":0}})");
        // The largest signed 64-bit mask and key code 65535 are the widest values a chord can take
        // and still be written.
        QTest::newRow("largest key code, wide mask")
            << HotkeyBinding::chord(0x7fffffffffffffffULL, 65535)
            << QByteArray(R"({"chord":{"keyCode":65535,"modifiers":9223372036854775807}})");
        QTest::newRow("fn") << HotkeyBinding::holdSpecial(SpecialKey::Fn)
                            << QByteArray(R"({"holdSpecial":{"_0":"fn"}})");
        QTest::newRow("right command") << HotkeyBinding::holdSpecial(SpecialKey::RightCommand)
                                       << QByteArray(R"({"holdSpecial":{"_0":"rightCommand"}})");
        QTest::newRow("right option") << HotkeyBinding::holdSpecial(SpecialKey::RightOption)
                                      << QByteArray(R"({"holdSpecial":{"_0":"rightOption"}})");
        QTest::newRow("caps lock") << HotkeyBinding::holdSpecial(SpecialKey::CapsLock)
                                   << QByteArray(R"({"holdSpecial":{"_0":"capsLock"}})");
    }
    // Every row makes three checks: the written bytes match the table, reading the table gives the
    // binding back, and reading what was written gives the binding back, so the writer and reader
    // must agree with each other and not only with the table.
    void jsonRoundTrip()
    {
        QFETCH(HotkeyBinding, binding);
        QFETCH(QByteArray, json);
        QCOMPARE(binding.toJson(), json);
        QCOMPARE(HotkeyBinding::fromJson(json), binding);
        QCOMPARE(HotkeyBinding::fromJson(binding.toJson()), binding);
    }

    // These are inputs another writer may produce: keys in any order with whitespace, keys this
    // reader does not know, and a whole number written with a decimal point, which reads as
    // 262144, that is 0x40000.
    void readsOtherWritersForms_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<HotkeyBinding>("binding");
        QTest::newRow("keys in another order, spaces")
            << QByteArray(R"( { "chord" : { "modifiers" : 786432 , "keyCode" : 49 } } )")
            << HotkeyBinding::chord(0xc0000, 49);
        QTest::newRow("unknown outer key ignored")
            << QByteArray(R"({"version":2,"holdSpecial":{"_0":"fn"}})") << HotkeyBinding::holdSpecial(SpecialKey::Fn);
        QTest::newRow("unknown inner key ignored")
            << QByteArray(R"({"chord":{"modifiers":0,"keyCode":5,"extra":true}})") << HotkeyBinding::chord(0, 5);
        QTest::newRow("whole number written as a decimal")
            << QByteArray(R"({"chord":{"modifiers":262144.0,"keyCode":1}})") << HotkeyBinding::chord(0x40000, 1);
    }
    void readsOtherWritersForms()
    {
        QFETCH(QByteArray, json);
        QFETCH(HotkeyBinding, binding);
        QCOMPARE(HotkeyBinding::fromJson(json), binding);
    }

    // Each row here must fail to decode. The message column is checked only in the three key-count
    // rows, where the object holds zero known cases (unknown keys alone count as zero) or two of
    // them. The other rows cover wrong JSON types, missing fields, key codes outside 0..65535,
    // negative or fractional numbers, masks too large for 64 bits, and special-key names that
    // differ in spelling or in case.
    void refusesMalformedJson_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("message"); // empty: any message
        const QString keyCount = QStringLiteral("Invalid number of keys found, expected one.");
        QTest::newRow("not JSON") << QByteArray("chord") << QString();
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("array") << QByteArray(R"([{"holdSpecial":{"_0":"fn"}}])") << QString();
        QTest::newRow("no case") << QByteArray(R"({})") << keyCount;
        QTest::newRow("only unknown keys") << QByteArray(R"({"hold":{"_0":"fn"}})") << keyCount;
        QTest::newRow("both cases") << QByteArray(R"({"chord":{"modifiers":0,"keyCode":1},"holdSpecial":{"_0":"fn"}})")
                                    << keyCount;
        QTest::newRow("chord not an object") << QByteArray(R"({"chord":49})") << QString();
        QTest::newRow("missing keyCode") << QByteArray(R"({"chord":{"modifiers":0}})") << QString();
        QTest::newRow("missing modifiers") << QByteArray(R"({"chord":{"keyCode":1}})") << QString();
        QTest::newRow("keyCode above 65535") << QByteArray(R"({"chord":{"modifiers":0,"keyCode":65536}})") << QString();
        QTest::newRow("negative keyCode") << QByteArray(R"({"chord":{"modifiers":0,"keyCode":-1}})") << QString();
        QTest::newRow("negative modifiers") << QByteArray(R"({"chord":{"modifiers":-1,"keyCode":1}})") << QString();
        QTest::newRow("fractional keyCode") << QByteArray(R"({"chord":{"modifiers":0,"keyCode":1.5}})") << QString();
        QTest::newRow("keyCode as string") << QByteArray(R"({"chord":{"modifiers":0,"keyCode":"1"}})") << QString();
        QTest::newRow("modifiers beyond 64 bits")
            << QByteArray(R"({"chord":{"modifiers":1e30,"keyCode":1}})") << QString();
        QTest::newRow("unknown special key") << QByteArray(R"({"holdSpecial":{"_0":"leftCommand"}})") << QString();
        QTest::newRow("special key in other case") << QByteArray(R"({"holdSpecial":{"_0":"FN"}})") << QString();
        QTest::newRow("special key missing") << QByteArray(R"({"holdSpecial":{}})") << QString();
        QTest::newRow("special key not a string") << QByteArray(R"({"holdSpecial":{"_0":1}})") << QString();
    }
    void refusesMalformedJson()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, message);
        // Both entry points must refuse: tryFromJson gives an empty result, and fromJson throws
        // HotkeyBindingDecodingError. If fromJson returns normally, QFAIL ends the row as failed.
        QVERIFY(!HotkeyBinding::tryFromJson(json));
        try {
            HotkeyBinding::fromJson(json);
            QFAIL("decoded");
        } catch (const HotkeyBindingDecodingError &error) {
            if (!message.isEmpty())
                QCOMPARE(error.message(), message);
        }
    }

    // A mask with only the top bit set is 9223372036854775808, one more than the largest value the
    // wide-mask row writes, so toJson gives empty bytes rather than any JSON.
    void maskWithTopBitCannotBeEncoded() { QVERIFY(HotkeyBinding::chord(0x8000000000000000ULL, 1).toJson().isEmpty()); }

    void equality()
    {
        // Two chords are equal only when both the mask and the key code match, and two held
        // bindings are equal only when they hold the same special key.
        QCOMPARE(HotkeyBinding::chord(0xc0000, 49), HotkeyBinding::chord(0xc0000, 49));
        // Bits that are never shown still count.
        QVERIFY(HotkeyBinding::chord(0xc0000 | 0x10000, 49) != HotkeyBinding::chord(0xc0000, 49));
        // A change to the key code alone is enough to make two chords unequal.
        QVERIFY(HotkeyBinding::chord(0xc0000, 49) != HotkeyBinding::chord(0xc0000, 50));
        QCOMPARE(HotkeyBinding::holdSpecial(SpecialKey::Fn), HotkeyBinding::holdSpecial(SpecialKey::Fn));
        QVERIFY(HotkeyBinding::holdSpecial(SpecialKey::Fn) != HotkeyBinding::holdSpecial(SpecialKey::CapsLock));
        // A chord of 63 (Fn's key code) is still no held key.
        QVERIFY(HotkeyBinding::chord(0, 63) != HotkeyBinding::holdSpecial(SpecialKey::Fn));
    }

    // allSpecialKeys lists the four keys in a fixed order, and each key's raw JSON name must map
    // back to that key. The lookup is case-sensitive, and an empty name gives no key.
    void specialKeys()
    {
        QCOMPARE(HotkeyBinding::allSpecialKeys(), (QList<SpecialKey>{SpecialKey::Fn, SpecialKey::RightCommand,
                                                                     SpecialKey::RightOption, SpecialKey::CapsLock}));
        for (const SpecialKey key : HotkeyBinding::allSpecialKeys())
            QCOMPARE(HotkeyBinding::specialKeyFromRaw(HotkeyBinding::rawValue(key)), key);
        QVERIFY(!HotkeyBinding::specialKeyFromRaw(QStringLiteral("rightcommand")));
        QVERIFY(!HotkeyBinding::specialKeyFromRaw(QString()));
    }

    // From these rows, 0x40000 is shown as Ctrl, 0x80000 as Alt, 0x20000 as Shift and 0x100000 as
    // Super, always in that order before the key. The bits 0x10000 and 0x800000 are never shown.
    // For a held key, displayName adds "hold", while keysName gives the key alone.
    void displayName_data()
    {
        QTest::addColumn<HotkeyBinding>("binding");
        QTest::addColumn<QString>("name");
        // The keys alone, for texts that already say how they are used.
        QTest::addColumn<QString>("keys");
        QTest::newRow("default chord") << HotkeyBinding::chord(0xc0000, 49) << "Ctrl+Alt+Space"
                                       << "Ctrl+Alt+Space";
        QTest::newRow("translate chord") << HotkeyBinding::chord(0x1C0000, 17) << "Ctrl+Alt+Super+T"
                                         << "Ctrl+Alt+Super+T";
        QTest::newRow("all four, fixed order") << HotkeyBinding::chord(0x1E0000, 0) << "Ctrl+Alt+Shift+Super+A"
                                               << "Ctrl+Alt+Shift+Super+A";
        QTest::newRow("shift and command") << HotkeyBinding::chord(0x120000, 36) << "Shift+Super+Return"
                                           << "Shift+Super+Return";
        QTest::newRow("no modifiers") << HotkeyBinding::chord(0, 49) << "Space"
                                      << "Space";
        // The mask 0x850000 shows only Ctrl: the other two bits are left out of the name, although
        // equality still counts them.
        QTest::newRow("unshown bits") << HotkeyBinding::chord(0x10000 | 0x800000 | 0x40000, 53) << "Ctrl+Esc"
                                      << "Ctrl+Esc";
        // Key 105 has no entry in the layout that displayName sets up, so its name falls back to
        // "Key" followed by its code.
        QTest::newRow("layout gives nothing") << HotkeyBinding::chord(0x40000, 105) << "Ctrl+Key 105"
                                              << "Ctrl+Key 105";
        // The layout's "ß" for key 27 becomes two letters, "SS", when it is upper-cased.
        QTest::newRow("several characters") << HotkeyBinding::chord(0x80000, 27) << "Alt+SS"
                                            << "Alt+SS";
        QTest::newRow("fn") << HotkeyBinding::holdSpecial(SpecialKey::Fn) << "Fn hold"
                            << "Fn";
        QTest::newRow("right command") << HotkeyBinding::holdSpecial(SpecialKey::RightCommand) << "Right Super hold"
                                       << "Right Super";
        QTest::newRow("right option") << HotkeyBinding::holdSpecial(SpecialKey::RightOption) << "Right Alt hold"
                                      << "Right Alt";
        QTest::newRow("caps lock") << HotkeyBinding::holdSpecial(SpecialKey::CapsLock) << "Caps Lock hold"
                                   << "Caps Lock";
    }
    // The layout exists only for this slot. It maps key codes 0, 17 and 27 to lower-case text, and
    // the names show that text in capitals.
    void displayName()
    {
        QFETCH(HotkeyBinding, binding);
        QFETCH(QString, name);
        FakeKeyboardLayout layout;
        layout.set(0, QStringLiteral("a"));
        layout.set(17, QStringLiteral("t"));
        layout.set(27, QStringLiteral("ß"));
        QCOMPARE(binding.displayName(), name);
        QTEST(binding.keysName(), "keys");
    }

    // Key names read in the interface language, the held keys' too.
    void keysNamesAreTranslated_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<HotkeyBinding>("binding");
        QTest::addColumn<QString>("keys");
        QTest::newRow("German right Super")
            << "de" << HotkeyBinding::holdSpecial(SpecialKey::RightCommand) << "Rechte Super-Taste";
        QTest::newRow("Russian right Alt")
            << "ru" << HotkeyBinding::holdSpecial(SpecialKey::RightOption) << "Правый Alt";
        QTest::newRow("German Caps Lock")
            << "de" << HotkeyBinding::holdSpecial(SpecialKey::CapsLock) << "Feststelltaste";
        QTest::newRow("German chord") << "de" << HotkeyBinding::chord(0xc0000, 49) << "Strg+Alt+Leertaste";
        QTest::newRow("Japanese right Super")
            << "ja" << HotkeyBinding::holdSpecial(SpecialKey::RightCommand) << "右Super";
    }
    // install must succeed for each language. The guard restores English even when a check fails,
    // because QTEST leaves the slot early on failure.
    void keysNamesAreTranslated()
    {
        QFETCH(QString, language);
        QFETCH(HotkeyBinding, binding);
        QVERIFY(StringCatalog::install(language));
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        QTEST(binding.keysName(), "keys");
    }

    // A held key is named by how it is used, hold or tap, and a key without
    // a name of its own reads "Key" in the interface language.
    void namesInTheirModeAndLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<HotkeyBinding>("binding");
        QTest::addColumn<bool>("tapToToggle");
        QTest::addColumn<QString>("name");
        QTest::newRow("right Super tapped")
            << "en" << HotkeyBinding::holdSpecial(SpecialKey::RightCommand) << true << "Right Super tap";
        QTest::newRow("right Super held")
            << "en" << HotkeyBinding::holdSpecial(SpecialKey::RightCommand) << false << "Right Super hold";
        QTest::newRow("Fn tapped") << "en" << HotkeyBinding::holdSpecial(SpecialKey::Fn) << true << "Fn tap";
        // A chord is named the same way whether it is tapped or held; the mode word is added only
        // for held special keys.
        QTest::newRow("chord tapped") << "en" << HotkeyBinding::chord(0xc0000, 49) << true << "Ctrl+Alt+Space";
        QTest::newRow("German Caps Lock tapped")
            << "de" << HotkeyBinding::holdSpecial(SpecialKey::CapsLock) << true << "Feststelltaste antippen";
        QTest::newRow("Russian right Alt tapped")
            << "ru" << HotkeyBinding::holdSpecial(SpecialKey::RightOption) << true << "Нажать правый Alt";
        // Key 105 has no layout text here, so the word for "Key" comes from the catalog of the
        // row's language.
        QTest::newRow("German unnamed key") << "de" << HotkeyBinding::chord(0x40000, 105) << false << "Strg+Taste 105";
        QTest::newRow("Russian unnamed key") << "ru" << HotkeyBinding::chord(0, 105) << true << "Клавиша 105";
        QTest::newRow("Polish unnamed key") << "pl" << HotkeyBinding::chord(0x80000, 105) << false << "Alt+Klawisz 105";
    }
    void namesInTheirModeAndLanguage()
    {
        QFETCH(QString, language);
        QFETCH(HotkeyBinding, binding);
        QFETCH(bool, tapToToggle);
        FakeKeyboardLayout layout;
        // English is installed by passing an empty name, the same call the guard makes, so the
        // "en" rows run against the default strings.
        QVERIFY(StringCatalog::install(language == QLatin1String("en") ? QString() : language));
        const auto english = qScopeGuard([] { StringCatalog::install(); });
        QTEST(binding.displayName(tapToToggle), "name");
    }

    // Return, Tab, Space, Backspace, Esc and the four arrows have fixed names. Other codes take
    // the layout's text in capitals. Key 39, which has no layout entry, and key 40, whose layout
    // text is empty, both fall back to "Key" followed by the code.
    void keyNames_data()
    {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("name");
        QTest::newRow("return") << 36 << "Return";
        QTest::newRow("tab") << 48 << "Tab";
        QTest::newRow("space") << 49 << "Space";
        QTest::newRow("backspace") << 51 << "Backspace";
        QTest::newRow("escape") << 53 << "Esc";
        QTest::newRow("left") << 123 << "←";
        QTest::newRow("right") << 124 << "→";
        QTest::newRow("down") << 125 << "↓";
        QTest::newRow("up") << 126 << "↑";
        QTest::newRow("layout letter in capitals") << 0 << "Ф";
        QTest::newRow("dead key") << 39 << "Key 39";
        QTest::newRow("empty text") << 40 << "Key 40";
    }
    void keyNames()
    {
        QFETCH(int, keyCode);
        QFETCH(QString, name);
        // Fixed names win over whatever the layout says.
        FakeKeyboardLayout layout;
        // Every fixed code is given the text "x", so a name read from the layout instead of the
        // fixed name would show up as "X".
        for (const int fixed : {36, 48, 49, 51, 53, 123, 124, 125, 126})
            layout.set(quint16(fixed), QStringLiteral("x"));
        layout.set(0, QStringLiteral("ф"));
        // An entry that is set but empty must still fall back to the code-based name, not give an
        // empty name.
        layout.set(40, QString());
        QCOMPARE(HotkeyBinding::keyName(quint16(keyCode)), name);
    }

    // The same binding, asked twice, follows the change to key 17, which shows that the layout is
    // read on each call.
    void layoutIsReadOnEveryCall()
    {
        FakeKeyboardLayout layout;
        layout.set(17, QStringLiteral("t"));
        QCOMPARE(HotkeyBinding::chord(0x40000, 17).displayName(), QStringLiteral("Ctrl+T"));
        layout.set(17, QStringLiteral("е"));
        // The Cyrillic "е" set for key 17 upper-cases to "Е".
        QCOMPARE(HotkeyBinding::chord(0x40000, 17).displayName(), QStringLiteral("Ctrl+Е"));
    }

    // The keyboard is read only through the layout installed: with none,
    // keys are named by their code and Fn is not refused, whatever the
    // desktop's keymap says; a layout installed over another gives way to
    // it when it goes.
    void onlyTheInstalledLayoutIsRead()
    {
        // Before any fake layout is installed, the default layout names keys by their code and
        // reports Fn.
        QCOMPARE(HotkeyBinding::keyName(17), QStringLiteral("Key 17"));
        QVERIFY(KeyboardLayout::current()->reportsFn());
        FakeKeyboardLayout outer;
        outer.set(17, QStringLiteral("ф"));
        // outer marks Fn as not reported; current() shows this once inner is gone.
        outer.fn = false;
        {
            FakeKeyboardLayout inner;
            inner.set(17, QStringLiteral("е"));
            // The inner layout, installed last, hides the outer one for as long as it exists.
            QCOMPARE(HotkeyBinding::keyName(17), QStringLiteral("Е"));
        }
        // When inner is destroyed, the outer layout is current again, both for key names and for
        // Fn.
        QCOMPARE(HotkeyBinding::keyName(17), QStringLiteral("Ф"));
        QVERIFY(!KeyboardLayout::current()->reportsFn());
    }
};

// The moc output is included at the end of the file because the Q_OBJECT class is declared in this
// .cpp file rather than in a header.
ORVINTA_TEST_MAIN(HotkeyBindingTest)
#include "tst_hotkeybinding.moc"
