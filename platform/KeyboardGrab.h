#pragma once

class QWindow;

// The whole keyboard for one of our windows. X hands a chord that another
// application has grabbed on the desktop to that application, never to the
// window in focus; while this grab is held, every key reaches the window
// instead, whoever else wants it. For a shortcut recorder, which must see
// whatever chord the user presses.
class KeyboardGrab
{
public:
    enum class Result {
        Taken,
        // Another application has the keyboard for itself (a menu open, a
        // screen locker): our windows get no keys until it lets go.
        HeldElsewhere,
        // The window is not on screen, or the desktop cannot be grabbed
        // (no X11 display, a grab newer than ours).
        Refused,
    };

    virtual ~KeyboardGrab() = default;
    // Takes the keyboard for `window`; a grab held for another of our
    // windows moves to this one. X lets go by itself when the window is hidden.
    virtual Result take(QWindow *window) = 0;
    // Gives the keyboard back; nothing when it is not held.
    virtual void release() = 0;
};
