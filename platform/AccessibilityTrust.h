#pragma once
#include <memory>

// Whether this process can watch global keys and send synthetic key events to
// other applications.
class AccessibilityTrust
{
public:
    // What the display lacks when it cannot be trusted: no permission grants
    // these, only another display server or session.
    struct Missing {
        bool syntheticTyping = false; // no XTEST: nothing can be typed
        bool rawKeys = false;         // no XInput 2: held keys cannot be watched
        bool operator==(const Missing &) const = default;
    };

    virtual ~AccessibilityTrust() = default;
    virtual bool isTrusted() const = 0;
    virtual Missing missing() const = 0;
    // A Wayland session (XDG_SESSION_TYPE=wayland, or WAYLAND_DISPLAY set
    // while the app runs through XWayland): the hotkey and typing reach only
    // X11 windows, though the display offers everything.
    virtual bool isWaylandSession() const = 0;
};
