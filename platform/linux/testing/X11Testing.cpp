/*
 * Test helpers that drive and inspect an X server through Xlib: fake input through XTest, keyboard
 * state and mapping, window properties and focus, and closing or killing windows. Most free
 * functions use display(), one connection per calling thread, and XSync after sending, so the
 * server has handled the request before the test checks its effect. Requests that may fail run
 * under an X11ErrorTrap, whose sync() tells whether the server raised an error. WindowManagerAway
 * stops the window manager process and clears its root properties for its lifetime, OtherClient
 * grabs keys from a connection of its own, and ErrorHandlerSpy counts errors per Display through
 * one process-wide handler.
 */
#include "platform/linux/testing/X11Testing.h"

#include "platform/linux/X11Connection.h"

#include <QFile>
#include <QHash>
#include <QMutex>

#include <functional>

#include <signal.h>

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace X11Testing {

namespace {

// XF86XK_Fn (0x10081000 + KEY_FN); its header spells it with a macro older
// headers lack.
constexpr KeySym fnKeysym = 0x100811D0;

// One connection per thread that asks, kept for the test's life.
Display *display()
{
    // Each thread gets its own connection, made on its first call and closed when the thread ends;
    // get() may give null, which every caller checks.
    thread_local X11Connection connection;
    return connection.get();
}

KeyCode keycodeOf(Display *d, const QString &keysym)
{
    // An unknown keysym name gives NoSymbol, and a keysym absent from the keymap gives keycode 0;
    // callers take 0 as failure.
    const KeySym sym = XStringToKeysym(keysym.toLatin1().constData());
    return sym == NoSymbol ? 0 : XKeysymToKeycode(d, sym);
}

unsigned long windowProperty(Display *d, ::Window w, const char *name, Atom type)
{
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    unsigned long value = 0;
    // Asks for one 32-bit item at offset 0; a missing property, another type or another format
    // leaves 0, which callers read as None or no pid.
    if (XGetWindowProperty(d, w, XInternAtom(d, name, False), 0, 1, False, type, &actual, &format, &count, &after,
                           &data)
            == Success
        && data && count == 1 && format == 32)
        value = *reinterpret_cast<unsigned long *>(data);
    if (data)
        XFree(data);
    return value;
}

// Sends what `request` asks on this thread's connection; false when the
// server refused it.
bool requestGranted(const std::function<void(Display *)> &request)
{
    Display *d = display();
    if (!d)
        return false;
    // The trap is installed before the request, so an error the server sends back later is still
    // counted when sync() waits for it.
    X11ErrorTrap trap(d);
    request(d);
    return trap.sync();
}

} // namespace

bool key(const QString &keysym, bool press)
{
    Display *d = display();
    const KeyCode code = d ? keycodeOf(d, keysym) : 0;
    if (code == 0)
        return false;
    XTestFakeKeyEvent(d, code, press ? True : False, CurrentTime);
    // Waits until the server has handled the event, so an isKeyDown() right after sees the new
    // state.
    XSync(d, False);
    return true;
}

bool tap(const QString &keysym)
{
    // The release is sent only if the press was; both resolve the same keycode.
    return key(keysym, true) && key(keysym, false);
}

bool click(QPoint screenPos)
{
    Display *d = display();
    if (!d)
        return false;
    XTestFakeMotionEvent(d, -1, screenPos.x(), screenPos.y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XSync(d, False);
    return true;
}

// Presses or releases button 1 alone, leaving the other half to a later call, as a drag needs.
bool button(QPoint screenPos, bool press)
{
    Display *d = display();
    if (!d)
        return false;
    XTestFakeMotionEvent(d, -1, screenPos.x(), screenPos.y(), CurrentTime);
    XTestFakeButtonEvent(d, 1, press ? True : False, CurrentTime);
    XSync(d, False);
    return true;
}

bool isKeyDown(const QString &keysym)
{
    Display *d = display();
    const KeyCode code = d ? keycodeOf(d, keysym) : 0;
    if (code == 0)
        return false;
    char keys[32] = {};
    XQueryKeymap(d, keys);
    // XQueryKeymap fills 32 bytes with one bit per keycode; keycode 38, for instance, is byte 4,
    // bit 6.
    return keys[code / 8] & (1 << (code % 8));
}

QList<quint32> keyboardMapping()
{
    Display *d = display();
    if (!d)
        return {};
    int min = 0, max = 0, per = 0;
    XDisplayKeycodes(d, &min, &max);
    // One flat list: keycode min+k owns entries k*per to k*per+per-1; with min 8 and per 7,
    // keycode 10 owns entries 14 to 20.
    KeySym *syms = XGetKeyboardMapping(d, KeyCode(min), max - min + 1, &per);
    if (!syms)
        return {};
    QList<quint32> out;
    out.reserve((max - min + 1) * per);
    for (int i = 0; i < (max - min + 1) * per; ++i)
        out << quint32(syms[i]);
    XFree(syms);
    return out;
}

bool capsLocked()
{
    Display *d = display();
    XkbStateRec state{};
    return d && XkbGetState(d, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask);
}

void setCapsLock(bool on)
{
    if (Display *d = display()) {
        XkbLockModifiers(d, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
        XSync(d, False);
    }
}

bool reportsFnKey()
{
    Display *d = display();
    // True when some keycode of the current mapping produces fnKeysym.
    return d && XKeysymToKeycode(d, fnKeysym) != 0;
}

std::optional<Window> focusedWindow()
{
    Display *d = display();
    if (!d)
        return std::nullopt;
    // Windows may close between two reads.
    X11ErrorTrap trap(d);
    const ::Window root = DefaultRootWindow(d);
    const ::Window active = windowProperty(d, root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    if (!active)
        return std::nullopt;
    ::Window focus = None;
    int revert = 0;
    XGetInputFocus(d, &focus, &revert);
    // The focus may sit on a child of the top-level window the window manager names as active, so
    // parents are walked up until the active window, or until None, PointerRoot or the root, which
    // means no match.
    while (focus != active && focus != None && focus != PointerRoot && focus != root) {
        ::Window parent = None, rootReturn = None, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(d, focus, &rootReturn, &parent, &children, &count))
            return std::nullopt;
        if (children)
            XFree(children);
        focus = parent;
    }
    if (focus != active)
        return std::nullopt;
    Window window;
    window.id = active;
    // 0 when the window has no _NET_WM_PID.
    window.pid = qint32(windowProperty(d, active, "_NET_WM_PID", XA_CARDINAL));
    XClassHint hint{};
    if (XGetClassHint(d, active, &hint)) {
        window.instance = QString::fromLocal8Bit(hint.res_name);
        window.className = QString::fromLocal8Bit(hint.res_class);
        XFree(hint.res_name);
        XFree(hint.res_class);
    }
    // An error raised during the reads discards the whole result, even one filled in already.
    if (!trap.sync())
        return std::nullopt;
    return window;
}

bool setKeyboardFocus(quint64 window)
{
    return requestGranted(
        [window](Display *d) { XSetInputFocus(d, ::Window(window), RevertToPointerRoot, CurrentTime); });
}

bool setFocusFollowingPointer()
{
    return requestGranted([](Display *d) { XSetInputFocus(d, PointerRoot, RevertToPointerRoot, CurrentTime); });
}

bool movePointerInto(quint64 window)
{
    Display *d = display();
    if (!d)
        return false;
    int x = 0, y = 0;
    ::Window child = None;
    // Point (10, 10) inside the window in root coordinates; XTranslateCoordinates fails when the
    // window lies on another screen.
    if (!XTranslateCoordinates(d, ::Window(window), DefaultRootWindow(d), 10, 10, &x, &y, &child))
        return false;
    XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
    XSync(d, False);
    return true;
}

bool closeThroughWindowManager(quint64 window)
{
    // Sent to the root with the substructure masks, so the window manager receives it as a close
    // request for the window.
    return requestGranted([window](Display *d) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = ::Window(window);
        event.xclient.message_type = XInternAtom(d, "_NET_CLOSE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2; // a pager's or a user's request, not an application's
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    });
}

bool destroyWindow(quint64 window)
{
    return requestGranted([window](Display *d) { XDestroyWindow(d, ::Window(window)); });
}

bool killClientOf(quint64 window)
{
    // XKillClient ends the connection of the client that made the window, so all of that client's
    // windows go with it.
    return requestGranted([window](Display *d) { XKillClient(d, ::Window(window)); });
}

namespace {

// A value of 0 deletes the property instead of writing None into it.
void setWindowProperty(Display *d, const char *name, unsigned long value)
{
    const Atom atom = XInternAtom(d, name, False);
    if (value)
        XChangeProperty(d, DefaultRootWindow(d), atom, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(&value), 1);
    else
        XDeleteProperty(d, DefaultRootWindow(d), atom);
}

} // namespace

// Stops the process named in $ORVINTA_DESKTOP_DIR/wm-pid with SIGSTOP; only if that succeeds are
// the two root properties saved and cleared, so clients see no window manager while it is stopped.
WindowManagerAway::WindowManagerAway()
{
    QFile file(qEnvironmentVariable("ORVINTA_DESKTOP_DIR") + QStringLiteral("/wm-pid"));
    Display *d = display();
    if (!d || !file.open(QIODevice::ReadOnly))
        return;
    const long pid = file.readAll().trimmed().toLong();
    if (pid <= 0 || ::kill(pid_t(pid), SIGSTOP) != 0)
        return;
    m_pid = pid;
    const ::Window root = DefaultRootWindow(d);
    m_check = windowProperty(d, root, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW);
    m_active = windowProperty(d, root, "_NET_ACTIVE_WINDOW", XA_WINDOW);
    setWindowProperty(d, "_NET_SUPPORTING_WM_CHECK", 0);
    setWindowProperty(d, "_NET_ACTIVE_WINDOW", 0);
    XSync(d, False);
}

// Puts the properties back before SIGCONT, so the resumed window manager finds them as it left
// them.
WindowManagerAway::~WindowManagerAway()
{
    if (m_pid <= 0)
        return;
    if (Display *d = display()) {
        setWindowProperty(d, "_NET_SUPPORTING_WM_CHECK", m_check);
        setWindowProperty(d, "_NET_ACTIVE_WINDOW", m_active);
        XSync(d, False);
    }
    ::kill(pid_t(m_pid), SIGCONT);
}

// A connection of its own makes its grabs those of a different client from the test thread's
// display().
OtherClient::OtherClient() : m_connection(std::make_unique<X11Connection>()) {}

OtherClient::~OtherClient() = default;

Display *OtherClient::display() const
{
    return m_connection->get();
}

bool OtherClient::grabKey(const QString &keysym, Qt::KeyboardModifiers modifiers, Locks locks)
{
    Display *const d = display();
    const KeyCode code = d ? keycodeOf(d, keysym) : 0;
    if (code == 0)
        return false;
    unsigned state = 0;
    if (modifiers & Qt::ShiftModifier)
        state |= ShiftMask;
    if (modifiers & Qt::ControlModifier)
        state |= ControlMask;
    if (modifiers & Qt::AltModifier)
        state |= Mod1Mask;
    if (modifiers & Qt::MetaModifier)
        state |= Mod4Mask;
    X11ErrorTrap trap(d);
    // NumLock is Mod2 on every keymap desktops ship.
    const QList<unsigned> variants =
        locks == Locks::Exact ? QList<unsigned>{0} : QList<unsigned>{0, LockMask, Mod2Mask, LockMask | Mod2Mask};
    for (unsigned lock : variants)
        XGrabKey(d, code, state | lock, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync);
    return trap.sync();
}

bool OtherClient::grabKeyboard()
{
    Display *const d = display();
    if (!d)
        return false;
    // XGrabKeyboard returns the server's reply, so the status already tells whether the grab was
    // taken.
    const int status = XGrabKeyboard(d, DefaultRootWindow(d), False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(d, False);
    return status == GrabSuccess;
}

void OtherClient::ungrabKeyboard()
{
    if (Display *const d = display()) {
        XUngrabKeyboard(d, CurrentTime);
        XSync(d, False);
    }
}

void OtherClient::ungrabKeys()
{
    if (Display *const d = display()) {
        // AnyKey with AnyModifier drops every passive grab this client placed on the root.
        XUngrabKey(d, AnyKey, AnyModifier, DefaultRootWindow(d));
        XSync(d, False);
    }
}

namespace {
// Process-wide because Xlib keeps one error handler for all connections; the mutex guards the
// counts, since the handler runs on whichever thread reads the error.
struct Spy {
    QMutex lock;
    QHash<Display *, int> errors;
    XErrorHandler previous = nullptr;

    static Spy &instance()
    {
        static Spy spy;
        return spy;
    }
    static int handler(Display *display, XErrorEvent *)
    {
        QMutexLocker locker(&instance().lock);
        ++instance().errors[display];
        // Returning, instead of calling the previous handler, counts the error and keeps Xlib's
        // default handler from ending the process.
        return 0;
    }
};
} // namespace

ErrorHandlerSpy::ErrorHandlerSpy()
{
    Spy &spy = Spy::instance();
    QMutexLocker locker(&spy.lock);
    // Counts left from an earlier spy are cleared before the handler goes in.
    spy.errors.clear();
    spy.previous = XSetErrorHandler(Spy::handler);
}

ErrorHandlerSpy::~ErrorHandlerSpy()
{
    XSetErrorHandler(Spy::instance().previous);
}

int ErrorHandlerSpy::errorsOn(Display *display) const
{
    QMutexLocker locker(&Spy::instance().lock);
    return Spy::instance().errors.value(display);
}

bool ErrorHandlerSpy::isInstalled() const
{
    // XSetErrorHandler returns the handler it replaces, so setting and restoring reads the current
    // one without changing it.
    const XErrorHandler current = XSetErrorHandler(Spy::handler);
    XSetErrorHandler(current);
    return current == Spy::handler;
}

void sendFailingRequest(Display *display)
{
    // Mapping window None draws an error from the server, which arrives once the connection syncs,
    // as roundTrip() does.
    XMapWindow(display, None);
}

void roundTrip(Display *display)
{
    XSync(display, False);
}

} // namespace X11Testing
