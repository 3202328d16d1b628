#pragma once
#include <QByteArray>
#include <QException>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// A stored shortcut that cannot be read back.
class HotkeyBindingDecodingError : public QException
{
public:
    explicit HotkeyBindingDecodingError(QString message) : m_message(std::move(message)) {}
    QString message() const { return m_message; }
    void raise() const override { throw *this; }
    HotkeyBindingDecodingError *clone() const override { return new HotkeyBindingDecodingError(*this); }
    const char *what() const noexcept override { return "hotkey binding could not be decoded"; }

private:
    QString m_message;
};

// A global shortcut: a chord (modifier keys plus one key) or one special key
// held on its own. Key codes and modifier masks are macOS virtual key codes
// and event-flag bits, kept as the stored values; platform/KeyMap turns them
// into X11 keys.
class HotkeyBinding
{
    Q_GADGET
    Q_PROPERTY(QString displayName READ displayName CONSTANT)
    Q_PROPERTY(bool isChord READ isChord CONSTANT)

public:
    enum class SpecialKey { Fn, RightCommand, RightOption, CapsLock };

    static constexpr quint64 controlMask = 0x40000;
    static constexpr quint64 optionMask = 0x80000;
    static constexpr quint64 shiftMask = 0x20000;
    static constexpr quint64 commandMask = 0x100000;

    static HotkeyBinding chord(quint64 modifiers, quint16 keyCode);
    static HotkeyBinding holdSpecial(SpecialKey key);

    bool isChord() const { return m_isChord; }
    // The chord's payload (zero for a held key).
    quint64 modifiers() const { return m_modifiers; }
    quint16 keyCode() const { return m_keyCode; }
    // The held key (meaningless for a chord).
    SpecialKey specialKey() const { return m_special; }

    // Every modifier bit counts, also those never shown; a chord never equals
    // a held key.
    bool operator==(const HotkeyBinding &other) const;
    bool operator!=(const HotkeyBinding &other) const { return !(*this == other); }

    // {"chord":{"modifiers":786432,"keyCode":49}} or {"holdSpecial":{"_0":"fn"}};
    // empty when the binding cannot be encoded (a mask with bit 63 set).
    QByteArray toJson() const;
    // Throws HotkeyBindingDecodingError.
    static HotkeyBinding fromJson(const QByteArray &json);
    // None for anything fromJson refuses.
    static std::optional<HotkeyBinding> tryFromJson(const QByteArray &json);

    // "Ctrl+Alt+Space", "Right Super hold", ...
    QString displayName() const;
    // The name as used with tap-to-toggle on or off: a held key says how it
    // is used ("Right Super tap"); a chord reads the same either way.
    QString displayName(bool tapToToggle) const;
    // The keys alone, for texts that say how they are used: "Ctrl+Alt+Space",
    // "Right Super", ...
    QString keysName() const;
    // The fixed name of the key, else what the current layout types on it in
    // capitals, else "Key " and the code, in the interface language.
    static QString keyName(quint16 keyCode);
    static std::optional<QString> layoutCharacter(quint16 keyCode);

    static QString rawValue(SpecialKey key);
    static std::optional<SpecialKey> specialKeyFromRaw(const QString &raw);
    static QList<SpecialKey> allSpecialKeys();
    // The macOS key code of a held key.
    static quint16 specialKeyCode(SpecialKey key);

    // The bare chord of key code 0 with no modifiers; for containers and
    // property plumbing, never a meaningful default.
    HotkeyBinding() = default;

private:
    bool m_isChord = true;
    quint64 m_modifiers = 0;
    quint16 m_keyCode = 0;
    SpecialKey m_special = SpecialKey::Fn;
};

Q_DECLARE_METATYPE(HotkeyBinding)
