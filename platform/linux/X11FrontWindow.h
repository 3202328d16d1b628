#pragma once

typedef struct _XDisplay Display;

// The window in front, as both the focus probe and the typer read it. An
// EWMH window manager names it (_NET_ACTIVE_WINDOW). Where none runs, or it
// names none, the top-level window holding the keyboard focus is in front:
// a session may run no window manager at all, and then only the focus tells.
// Callers hold an X11ErrorTrap: any window may vanish meanwhile.
namespace X11FrontWindow {

// 0 when nothing is in front.
unsigned long of(Display *display);
// Whether a window manager that keeps the EWMH properties runs now.
bool windowManagerRuns(Display *display);
// The window that has the keyboard focus; with the focus at PointerRoot (keys
// go to the window under the pointer) that innermost window. 0 for None.
unsigned long focused(Display *display);
// The innermost window under the pointer (the root when it is over none).
unsigned long underPointer(Display *display);
// The application's own window that `window` lies in: the one a window
// manager marked with WM_STATE, else the root's child it lies in; 0 for the
// root or a window that is gone.
unsigned long topLevelOf(Display *display, unsigned long window);
// Whether `window` is `ancestor` or lies inside it.
bool isWithin(Display *display, unsigned long window, unsigned long ancestor);

} // namespace X11FrontWindow
