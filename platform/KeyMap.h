#pragma once
#include <QtGlobal>

#include <optional>

// Which X modifier bit each logical modifier sits on. Shift, Lock and
// Control are fixed by the protocol; Alt, Super and NumLock depend on the
// server's modifier map (the defaults are the usual Mod1, Mod4, Mod2).
struct XModifierMasks {
    quint32 shift = 0x01;
    quint32 lock = 0x02;
    quint32 control = 0x04;
    quint32 alt = 0x08;
    quint32 numLock = 0x10;
    quint32 super = 0x40;
};

// Bindings keep macOS virtual key codes and modifier masks as their stored
// values, so a shortcut file moves between machines unchanged. This maps them
// to X11 keycodes by the key's physical position (ANSI layout), whatever the
// letters printed on it, and to X11 modifier state.
//
// X keycodes are the kernel's evdev codes plus 8, which is what every X server
// with the evdev or libinput driver (and Xvfb) uses.
class KeyMap
{
public:
    // Modifier bits of the stored masks.
    static constexpr quint64 capsLockFlag = 0x10000;
    static constexpr quint64 shiftFlag = 0x20000;
    static constexpr quint64 controlFlag = 0x40000;
    static constexpr quint64 optionFlag = 0x80000;
    static constexpr quint64 commandFlag = 0x100000;
    static constexpr quint64 functionFlag = 0x800000;

    // Special keys' macOS codes.
    static constexpr quint16 rightCommandKey = 54;
    static constexpr quint16 capsLockKey = 57;
    static constexpr quint16 rightOptionKey = 61;
    static constexpr quint16 functionKey = 63;
    // The keysym of the Fn key (XF86Fn) on the keyboards that report it.
    static constexpr quint32 fnKeysym = 0x100811D0;


    // The X keycode of the key at the position of `macKeyCode`; none for codes
    // with no PC counterpart (Fn has no X keycode of its own: look up the
    // XF86Fn keysym instead).
    static std::optional<quint32> xKeycode(quint16 macKeyCode);
    static std::optional<quint16> macKeyCode(quint32 xKeycode);

    // The X modifier state for a stored mask; none when the mask holds a bit
    // X cannot express (Fn, the numeric-pad and help bits, device bits).
    static std::optional<quint32> xModifiers(quint64 macFlags, const XModifierMasks &masks = XModifierMasks());
    // The stored mask for an X modifier state (NumLock and buttons are dropped).
    static quint64 macFlags(quint32 xState, const XModifierMasks &masks = XModifierMasks());
};
