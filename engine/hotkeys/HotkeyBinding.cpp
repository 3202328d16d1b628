/*
 * Builds, compares, stores and names hotkey bindings, each either a chord (a modifier mask plus a
 * key code) or one special key held on its own, with m_isChord choosing which fields count. toJson
 * writes an outer object with one key naming the kind. fromJson reverses it and rejects anything
 * else by throwing HotkeyBindingDecodingError through fail; tryFromJson turns that throw into an
 * empty optional. Every display name is translated with qtTrId after
 * StringCatalog::ensureInstalled. A chord's name is built by keysName from keyName, which asks the
 * current keyboard layout before falling back to a numbered text.
 */
#include "engine/hotkeys/HotkeyBinding.h"

#include "core/StringCatalog.h"

#include "platform/KeyMap.h"
#include "platform/KeyboardLayout.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QVariant>

#include <cmath>
#include <limits>

namespace {

// Field names of the stored JSON; fromJson looks them up by these exact strings, so renaming one
// makes bindings already stored unreadable.
const QString chordKey = QStringLiteral("chord");
const QString holdSpecialKey = QStringLiteral("holdSpecial");
const QString modifiersKey = QStringLiteral("modifiers");
const QString keyCodeKey = QStringLiteral("keyCode");
// The single field inside the holdSpecial object, holding rawValue of the key.
const QString payloadKey = QStringLiteral("_0");

// Every decoding failure leaves through here, so tryFromJson only has to catch
// HotkeyBindingDecodingError.
[[noreturn]] void fail(const QString &message)
{
    throw HotkeyBindingDecodingError(message);
}

// Fails both when the key is absent (an undefined value) and when it holds something other than an
// object, so fromJson never reads fields off an empty object.
QJsonObject objectAt(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    if (!value.isObject())
        fail(QStringLiteral("Expected an object under \"%1\".").arg(key));
    return value.toObject();
}

// A JSON number that is a whole number within [0, max]. Integers arrive as
// qint64 when they fit; a larger or fractional literal arrives as a double.
quint64 unsignedAt(const QJsonObject &object, const QString &key, quint64 max)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        fail(QStringLiteral("Expected an unsigned number under \"%1\".").arg(key));
    const QVariant number = value.toVariant();
    // Example: 786432 arrives as a qint64 and is range-checked here; -1 fails on n < 0, and a
    // value above max fails on the second test.
    if (number.typeId() == QMetaType::LongLong) {
        const qint64 n = number.toLongLong();
        if (n < 0 || quint64(n) > max)
            fail(QStringLiteral("Number under \"%1\" is out of range.").arg(key));
        return quint64(n);
    }
    // Examples of the double path: 1.5 fails the floor test; NaN fails !(d >= 0) because every
    // comparison with NaN is false; 1e20 fails the 2^64 bound before the cast to quint64 is
    // reached.
    const double d = number.toDouble();
    // 2^64 itself is not representable as quint64.
    if (!(d >= 0) || d != std::floor(d) || d >= 18446744073709551616.0 || d > double(max))
        fail(QStringLiteral("Number under \"%1\" is out of range.").arg(key));
    return quint64(d);
}

} // namespace

// m_special keeps its default Fn; operator== looks only at the chord fields for a chord, so that
// value never makes two chords differ.
HotkeyBinding HotkeyBinding::chord(quint64 modifiers, quint16 keyCode)
{
    HotkeyBinding b;
    b.m_isChord = true;
    b.m_modifiers = modifiers;
    b.m_keyCode = keyCode;
    return b;
}

// m_modifiers and m_keyCode stay zero, which is what modifiers() reports for a held key.
HotkeyBinding HotkeyBinding::holdSpecial(SpecialKey key)
{
    HotkeyBinding b;
    b.m_isChord = false;
    b.m_special = key;
    return b;
}

// Compares only the fields of the active kind: two chords by mask and key code, two held keys by
// the key alone.
bool HotkeyBinding::operator==(const HotkeyBinding &other) const
{
    if (m_isChord != other.m_isChord)
        return false;
    if (m_isChord)
        return m_modifiers == other.m_modifiers && m_keyCode == other.m_keyCode;
    return m_special == other.m_special;
}

QByteArray HotkeyBinding::toJson() const
{
    QJsonObject outer;
    if (m_isChord) {
        // JSON integers are read back as qint64; a mask with the top bit set
        // (no key event carries one) cannot be written faithfully.
        if (m_modifiers > quint64(std::numeric_limits<qint64>::max()))
            return {};
        // The key code is widened to int so it is written as a JSON number. Example: controlMask |
        // optionMask with key code 49 becomes {"chord":{"modifiers":786432,"keyCode":49}}, since
        // 0x40000 + 0x80000 = 786432.
        outer.insert(chordKey, QJsonObject{{modifiersKey, qint64(m_modifiers)}, {keyCodeKey, int(m_keyCode)}});
    } else {
        // Stored by name through rawValue, not by enum position, so reordering SpecialKey leaves
        // stored bindings readable.
        outer.insert(holdSpecialKey, QJsonObject{{payloadKey, rawValue(m_special)}});
    }
    // The compact form has no whitespace or line breaks, as in the header's examples.
    return QJsonDocument(outer).toJson(QJsonDocument::Compact);
}

HotkeyBinding HotkeyBinding::fromJson(const QByteArray &json)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    // Malformed text is reported with Qt's parser message.
    if (error.error != QJsonParseError::NoError)
        fail(error.errorString());
    if (!document.isObject())
        fail(QStringLiteral("Expected an object."));
    const QJsonObject outer = document.object();
    const bool hasChord = outer.contains(chordKey);
    const bool hasHold = outer.contains(holdSpecialKey);
    // hasChord == hasHold catches both no kind and both kinds. Unrelated extra keys next to
    // exactly one kind are ignored, not rejected.
    if (hasChord == hasHold)
        fail(QStringLiteral("Invalid number of keys found, expected one."));

    if (hasChord) {
        const QJsonObject inner = objectAt(outer, chordKey);
        // The limit matches the one toJson enforces, so anything that decodes can be encoded
        // again.
        const quint64 modifiers = unsignedAt(inner, modifiersKey, std::numeric_limits<qint64>::max());
        // 65535 is the whole quint16 range, so the cast below cannot truncate.
        const quint64 keyCode = unsignedAt(inner, keyCodeKey, 65535);
        return chord(modifiers, quint16(keyCode));
    }
    const QJsonObject inner = objectAt(outer, holdSpecialKey);
    const QJsonValue raw = inner.value(payloadKey);
    if (!raw.isString())
        fail(QStringLiteral("Expected a string under \"_0\"."));
    // An unknown name fails here rather than defaulting to Fn.
    const std::optional<SpecialKey> key = specialKeyFromRaw(raw.toString());
    if (!key)
        fail(QStringLiteral("Cannot initialize SpecialKey from invalid String value %1").arg(raw.toString()));
    return holdSpecial(*key);
}

// Only decoding errors are caught; any other exception keeps propagating.
std::optional<HotkeyBinding> HotkeyBinding::tryFromJson(const QByteArray &json)
{
    try {
        return fromJson(json);
    } catch (const HotkeyBindingDecodingError &) {
        return std::nullopt;
    }
}

QString HotkeyBinding::displayName() const
{
    // Key names as the interface language's keyboards print them (German
    // "Strg"); most languages keep the Latin ones.
    StringCatalog::ensureInstalled();
    // A held key gets its "... hold" text; a chord goes on to keysName.
    if (!m_isChord) {
        switch (m_special) {
        case SpecialKey::Fn:
            //% "Fn hold"
            return qtTrId("hotkey.hold.fn");
        case SpecialKey::RightCommand:
            //% "Right Super hold"
            return qtTrId("hotkey.hold.rightSuper");
        case SpecialKey::RightOption:
            //% "Right Alt hold"
            return qtTrId("hotkey.hold.rightAlt");
        case SpecialKey::CapsLock:
            //% "Caps Lock hold"
            return qtTrId("hotkey.hold.capsLock");
        }
    }
    return keysName();
}

QString HotkeyBinding::displayName(bool tapToToggle) const
{
    // A chord ignores tapToToggle and reuses the plain name, and so does a held key when
    // tapToToggle is false.
    if (!tapToToggle || m_isChord)
        return displayName();
    StringCatalog::ensureInstalled();
    switch (m_special) {
    case SpecialKey::Fn:
        //% "Fn tap"
        return qtTrId("hotkey.tap.fn");
    case SpecialKey::RightCommand:
        //% "Right Super tap"
        return qtTrId("hotkey.tap.rightSuper");
    case SpecialKey::RightOption:
        //% "Right Alt tap"
        return qtTrId("hotkey.tap.rightAlt");
    case SpecialKey::CapsLock:
        //% "Caps Lock tap"
        return qtTrId("hotkey.tap.capsLock");
    }
    return keysName();
}

QString HotkeyBinding::keysName() const
{
    StringCatalog::ensureInstalled();
    if (!m_isChord) {
        switch (m_special) {
        // Fn stays untranslated, unlike the other held keys.
        case SpecialKey::Fn: return QStringLiteral("Fn");
        case SpecialKey::RightCommand:
            //% "Right Super"
            return qtTrId("hotkey.key.rightSuper");
        case SpecialKey::RightOption:
            //% "Right Alt"
            return qtTrId("hotkey.key.rightAlt");
        case SpecialKey::CapsLock:
            //% "Caps Lock"
            return qtTrId("hotkey.key.capsLock");
        }
    }
    // Always control, option, shift, command, whatever order they were pressed in.
    QStringList parts;
    // Bits other than these four are not named, so two chords that differ only in such bits read
    // the same while operator== tells them apart.
    if (m_modifiers & controlMask) {
        //% "Ctrl"
        parts << qtTrId("hotkey.key.ctrl");
    }
    if (m_modifiers & optionMask)
        parts << QStringLiteral("Alt");
    if (m_modifiers & shiftMask)
        parts << QStringLiteral("Shift");
    if (m_modifiers & commandMask)
        parts << QStringLiteral("Super");
    parts << keyName(m_keyCode);
    // Example: controlMask | shiftMask with key code 49 gives "Ctrl+Shift+Space" in English. With
    // no modifiers the result is the key name alone.
    return parts.join(QLatin1Char('+'));
}

QString HotkeyBinding::keyName(quint16 keyCode)
{
    StringCatalog::ensureInstalled();
    // These fixed names are tested first, so their codes never depend on the current keyboard
    // layout.
    switch (keyCode) {
    case 36:
        //% "Return"
        return qtTrId("hotkey.key.return");
    case 48: return QStringLiteral("Tab");
    case 49:
        //% "Space"
        return qtTrId("hotkey.key.space");
    case 51:
        //% "Backspace"
        return qtTrId("hotkey.key.backspace");
    case 53:
        //% "Esc"
        return qtTrId("hotkey.key.esc");
    case 123: return QStringLiteral("←");
    case 124: return QStringLiteral("→");
    case 125: return QStringLiteral("↓");
    case 126: return QStringLiteral("↑");
    default: break;
    }
    // Example: a layout that types "ä" on the code gives "Ä". With no layout or no character, the
    // numbered text is used, such as "Key 99".
    if (const std::optional<QString> text = layoutCharacter(keyCode); text && !text->isEmpty())
        return text->toUpper();
    //% "Key %1"
    return qtTrId("hotkey.key.code").arg(keyCode);
}

// Returns none both when no layout is current and when the layout gives an empty string, so
// callers only have to test for presence.
std::optional<QString> HotkeyBinding::layoutCharacter(quint16 keyCode)
{
    KeyboardLayout *layout = KeyboardLayout::current();
    if (!layout)
        return std::nullopt;
    std::optional<QString> text = layout->character(keyCode);
    if (text && text->isEmpty())
        return std::nullopt;
    return text;
}

// These strings are what toJson stores and what specialKeyFromRaw matches, so changing one makes
// bindings already stored unreadable. The empty fallback is reached only for values outside the
// four enumerators.
QString HotkeyBinding::rawValue(SpecialKey key)
{
    switch (key) {
    case SpecialKey::Fn: return QStringLiteral("fn");
    case SpecialKey::RightCommand: return QStringLiteral("rightCommand");
    case SpecialKey::RightOption: return QStringLiteral("rightOption");
    case SpecialKey::CapsLock: return QStringLiteral("capsLock");
    }
    return {};
}

// A linear search over allSpecialKeys, so a key left out of that list can never be decoded even if
// rawValue names it.
std::optional<HotkeyBinding::SpecialKey> HotkeyBinding::specialKeyFromRaw(const QString &raw)
{
    for (const SpecialKey key : allSpecialKeys())
        if (rawValue(key) == raw)
            return key;
    return std::nullopt;
}

// Has to list every enumerator for specialKeyFromRaw to accept its name.
QList<HotkeyBinding::SpecialKey> HotkeyBinding::allSpecialKeys()
{
    return {SpecialKey::Fn, SpecialKey::RightCommand, SpecialKey::RightOption, SpecialKey::CapsLock};
}

// Gives the code that HotkeyTap::rewatch asks the source to watch and that
// HotkeyManager::heldKeyChanged compares against, so both sides see the same key. 0 is returned
// only for values outside the enum.
quint16 HotkeyBinding::specialKeyCode(SpecialKey key)
{
    switch (key) {
    case SpecialKey::Fn: return KeyMap::functionKey;
    case SpecialKey::RightCommand: return KeyMap::rightCommandKey;
    case SpecialKey::RightOption: return KeyMap::rightOptionKey;
    case SpecialKey::CapsLock: return KeyMap::capsLockKey;
    }
    return 0;
}
