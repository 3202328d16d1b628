#pragma once
#include <QList>
#include <QtCore/qnamespace.h>
#include <QPoint>
#include <QString>

#include <memory>
#include <optional>

typedef struct _XDisplay Display;
class X11Connection;

// The X server as desktop tests see it, independently of the code under
// test: library orvinta_x11_testing, for tests only, never in the application.
// Everything here runs on the thread that calls it, on connections of its own.
namespace X11Testing {

// Exact key events through XTest (xdotool adds Super_L to Super_R and sends
// duplicate releases). `keysym` is an X keysym name such as "Super_R" or "t".
// False when the keyboard has no such key.
bool key(const QString &keysym, bool press);
// Press and release `keysym`.
bool tap(const QString &keysym);
// Moves the pointer to `screenPos` and clicks the left button.
bool click(QPoint screenPos);
// Moves the pointer to `screenPos` and presses or releases the left button.
bool button(QPoint screenPos, bool press);

// Whether the server has the key that types `keysym` down now.
bool isKeyDown(const QString &keysym);
// Every keycode's keysyms, keycode after keycode.
QList<quint32> keyboardMapping();
bool capsLocked();
void setCapsLock(bool on);
// Whether the keyboard reports an Fn key (the XF86Fn keysym has a key).
bool reportsFnKey();

struct Window {
    quint64 id = 0;
    qint32 pid = 0;
    QString instance; // WM_CLASS, the program
    QString className;
};
// The active window once the keyboard focus is inside it (the window
// manager's _NET_ACTIVE_WINDOW can name a window before the focus is there,
// or one that closed); nothing when there is none.
std::optional<Window> focusedWindow();
// Gives `window` the keyboard focus, as a window manager does (before it names
// the window active); false when the server refused.
bool setKeyboardFocus(quint64 window);
// Leaves the keyboard focus at PointerRoot, as some window managers that let
// the focus follow the mouse do: keys go to the window under the pointer.
bool setFocusFollowingPointer();
// Moves the pointer to a point inside `window`.
bool movePointerInto(quint64 window);
// Asks the window manager to close `window`, as its close button does
// (_NET_CLOSE_WINDOW: the program is asked to close it, and may take its time).
bool closeThroughWindowManager(quint64 window);
// Ends `window` from outside, as xdotool and xkill do: the window is
// destroyed, or the X server closes the connection of the program that made
// it.
bool destroyWindow(quint64 window);
bool killClientOf(quint64 window);

// While it exists no window manager runs, as far as any client can tell:
// the desktop's (named by the wm-pid file of $ORVINTA_DESKTOP_DIR) is held
// still, and the root's properties that name it and the active window are
// gone. All of it comes back when it goes. A held window manager maps no
// new window: map them before.
class WindowManagerAway
{
public:
    WindowManagerAway();
    ~WindowManagerAway();
    WindowManagerAway(const WindowManagerAway &) = delete;
    WindowManagerAway &operator=(const WindowManagerAway &) = delete;

    bool isAway() const { return m_pid > 0; }

private:
    long m_pid = 0;
    unsigned long m_check = 0;
    unsigned long m_active = 0;
};

// A further X client, to hold what the code under test then cannot have.
class OtherClient
{
public:
    OtherClient();
    ~OtherClient();
    OtherClient(const OtherClient &) = delete;
    OtherClient &operator=(const OtherClient &) = delete;

    bool isOpen() const { return display() != nullptr; }
    Display *display() const;
    // Grabs `keysym` on the root window with `modifiers` held
    // (Qt::MetaModifier is Super): exactly, or whatever the lock keys (Caps
    // Lock, NumLock) are, as desktops grab their shortcuts. False when the
    // server refused it.
    enum class Locks { Exact, Any };
    bool grabKey(const QString &keysym, Qt::KeyboardModifiers modifiers, Locks locks = Locks::Exact);
    // Takes the whole keyboard (an active grab), as an open menu does;
    // false when another client has it.
    bool grabKeyboard();
    void ungrabKeyboard();
    // Lets go of every key grab; the server has handled it when this returns.
    void ungrabKeys();

private:
    std::unique_ptr<X11Connection> m_connection;
};

// While it exists, the process's X error handler: it counts the errors that
// reach it, which are those no trap of the code under test took.
class ErrorHandlerSpy
{
public:
    ErrorHandlerSpy();
    ~ErrorHandlerSpy();
    ErrorHandlerSpy(const ErrorHandlerSpy &) = delete;
    ErrorHandlerSpy &operator=(const ErrorHandlerSpy &) = delete;

    int errorsOn(Display *display) const;
    // Whether it still is the process's handler.
    bool isInstalled() const;
};

// Sends a request that fails (BadWindow) without waiting for its answer.
void sendFailingRequest(Display *display);
// Waits until the server has handled every request sent on `display`.
void roundTrip(Display *display);

} // namespace X11Testing
