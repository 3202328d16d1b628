#pragma once
#include <QString>

#include <memory>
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

    // The process-wide layout: the desktop's, unless a test installed another.
    // Process-wide because a shortcut's name is a plain value computed in
    // many places (stored settings, QML texts, the tray) that have no
    // services to hand, and the desktop has one keyboard layout at a time.
    static KeyboardLayout *current();
    // Installs `layout` as current (tests); null restores the desktop's.
    static void setCurrent(KeyboardLayout *layout);

    // The desktop's layout reader (defined by the platform implementation).
    static std::unique_ptr<KeyboardLayout> createDefault();
};
