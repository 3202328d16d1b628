#pragma once
#include <optional>

class QWindow;

// A window's entry in the desktop's task bar (EWMH _NET_WM_STATE_SKIP_TASKBAR
// and _NET_WM_STATE_SKIP_PAGER). Qt's window flags do not decide it on X11,
// and a window manager reads it from an unmapped window only when the window
// is mapped: set it after the window was created and before it is first
// shown, or on a window on screen, which asks the window manager. Nothing
// happens on a platform other than X11.
class WindowTaskBar
{
public:
    virtual ~WindowTaskBar() = default;

    virtual void setShown(QWindow *window, bool shown) = 0;

    // What the window itself says now: absent when it has no native window or
    // the platform is not X11. A window on screen says what the window manager
    // applied.
    virtual std::optional<bool> isShown(QWindow *window) const = 0;
};
