#pragma once
#include <QtGlobal>

#include <optional>

class QWindow;

// Bringing a window to the front in answer to the user's input. Window
// managers with focus-stealing prevention (mutter, KWin) refuse a window
// whose request carries an older time than the user's last input elsewhere,
// and Qt only knows the times of the events it received itself, never those
// of our global hotkey.
namespace WindowActivation {

// Raises and activates `window`, which is shown, as the user's answer to the
// input event at `userTime` (X server time); without a time (0) as Qt does.
void activate(QWindow *window, quint32 userTime);

// The window's _NET_WM_USER_TIME; absent without one or off X11.
std::optional<quint32> userTime(QWindow *window);

} // namespace WindowActivation
