#include "foundation/RecorderKeys.h"

namespace {

constexpr quint16 escapeKey = 53;
constexpr quint64 chordFlags = KeyMap::controlFlag | KeyMap::optionFlag | KeyMap::shiftFlag | KeyMap::commandFlag;

bool isModifierKey(quint16 macKey)
{
    // Right/left Command, Shift, Caps Lock, Option, Control, Fn.
    return macKey >= 54 && macKey <= 63;
}

RecorderKeys::Decision capture(const HotkeyBinding &binding)
{
    return {RecorderKeys::Outcome::Capture, binding};
}

} // namespace

RecorderKeys::Decision RecorderKeys::onKeyPress(quint32 xKeycode, quint32 xState, bool isFn,
                                                const XModifierMasks &masks)
{
    using Key = HotkeyBinding::SpecialKey;
    // macFlags drops NumLock, so "alone" and "Escape alone" hold with it on.
    const quint64 held = KeyMap::macFlags(xState, masks);
    if (isFn)
        return held == 0 ? capture(HotkeyBinding::holdSpecial(Key::Fn)) : Decision{};

    const std::optional<quint16> macKey = KeyMap::macKeyCode(xKeycode);
    if (macKey && isModifierKey(*macKey)) {
        // A special key counts only pressed alone; Caps Lock when it turns
        // the lock on.
        if (held != 0)
            return {};
        switch (*macKey) {
        case KeyMap::rightCommandKey: return capture(HotkeyBinding::holdSpecial(Key::RightCommand));
        case KeyMap::rightOptionKey: return capture(HotkeyBinding::holdSpecial(Key::RightOption));
        case KeyMap::capsLockKey: return capture(HotkeyBinding::holdSpecial(Key::CapsLock));
        default: return {};
        }
    }
    if (macKey == escapeKey && held == 0)
        return {Outcome::Disarm, std::nullopt};
    const quint64 modifiers = held & chordFlags;
    // A key we could not store (no counterpart among the stored codes) could
    // never be matched again: refuse it like a bare key.
    if (!macKey || modifiers == 0)
        return {Outcome::Refuse, std::nullopt};
    return capture(HotkeyBinding::chord(modifiers, *macKey));
}
