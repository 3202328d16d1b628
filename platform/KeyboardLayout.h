#pragma once
#include <QString>

#include <optional>

// The current keyboard layout, asked for the text a key types. Shortcut
// names show the letter the user's own layout puts on the key.
class KeyboardLayout
{
public:
    virtual ~KeyboardLayout() = default;

    // The characters the key at the position of `macKeyCode` types with no
    // modifier held, in the layout active now; none for a key that types
    // nothing (a dead key, a modifier, a function key) or when no layout can
    // be read. Read fresh on every call, so a layout switch shows at once.
    virtual std::optional<QString> character(quint16 macKeyCode) = 0;

    // Whether the keyboard reports its Fn key to the desktop (as XF86Fn);
    // most handle Fn inside the keyboard and send nothing. True when it
    // cannot be told, so nothing is refused on a guess.
    virtual bool reportsFn() = 0;

    // The process-wide layout: the one the composition root installed from
    // the platform bundle, or a test's. Process-wide because a shortcut's
    // name is a plain value computed in many places (stored settings, QML
    // texts, the tray) that have no services to hand, and the desktop has
    // one keyboard layout at a time. With none installed it reads no
    // keyboard: no key types a character, and Fn is not refused on a guess.
    static KeyboardLayout *current();
    // Installs `layout` as current (null: none) and returns the one it
    // replaces, for whoever installed it to put back.
    static KeyboardLayout *setCurrent(KeyboardLayout *layout);
};
