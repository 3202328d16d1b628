#pragma once
#include "engine/hotkeys/HotkeyBinding.h"
#include "platform/KeyMap.h"

#include <optional>

// What an armed shortcut recorder makes of one key press, decided by X
// keycode and X modifier state (Qt's key() cannot tell right Alt from left).
struct RecorderKeys {
    enum class Outcome {
        Capture, // `binding` is the shortcut
        Disarm,  // Escape alone
        Refuse,  // beep and stay armed
        Ignore,  // a modifier change that makes no shortcut
    };
    struct Decision {
        Outcome outcome = Outcome::Ignore;
        std::optional<HotkeyBinding> binding;
    };

    // `xState` is the modifier state before the press, as X reports it; NumLock
    // counts for nothing. `isFn` marks the keyboard's Fn key (XF86Fn), which
    // has no keycode of its own.
    static Decision onKeyPress(quint32 xKeycode, quint32 xState, bool isFn = false,
                               const XModifierMasks &masks = XModifierMasks());
};
