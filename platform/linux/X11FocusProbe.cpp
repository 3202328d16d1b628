/*
 * Finds the application whose window is in front on X11, and brings an application's window to the
 * front. The front window comes from X11FrontWindow over a lazily opened Xlib connection, with
 * each read wrapped in an error trap. Its properties and the client lists are read over a separate
 * xcb connection, which ensureConnection opens or replaces once it has failed. Atoms are interned
 * once per xcb connection and cached by name. Activation picks a window of the process and asks
 * the window manager to show it, or raises and focuses it directly when none runs.
 */
#include "platform/linux/X11FocusProbe.h"

#include "platform/Logging.h"
#include "platform/linux/ProcessStartTime.h"
#include "platform/linux/TerminalClass.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11FrontWindow.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodQueryEvent>
#include <QSysInfo>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// xcb hands out every reply and error in memory of malloc's.
struct FreeWithFree {
    void operator()(void *p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeWithFree>;

} // namespace

X11FocusProbe::X11FocusProbe()
{
    logPlatformObjectMade("X11FocusProbe");
}

X11FocusProbe::~X11FocusProbe()
{
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool X11FocusProbe::ensureConnection()
{
    if (m_connection && !xcb_connection_has_error(m_connection))
        return true;
    // A broken connection is dropped together with its cached atoms, because the next one may
    // reach another server that numbers atoms differently.
    if (m_connection) {
        xcb_disconnect(m_connection);
        m_connection = nullptr;
        m_atoms.clear();
    }
    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns an object even when it fails, and that object must still be
    // disconnected.
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        qCWarning(lcPlatform) << "no X display: the application in front cannot be read";
        return false;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(c));
    // Steps to the screen DISPLAY names: for screen 1, one step past screen 0; with too few
    // screens, rem ends at 0.
    for (int i = 0; i < screenNumber && it.rem; ++i)
        xcb_screen_next(&it);
    if (!it.rem) {
        xcb_disconnect(c);
        return false;
    }
    m_connection = c;
    m_root = it.data->root;
    return true;
}

quint32 X11FocusProbe::atom(const char *name)
{
    const QByteArray key(name);
    if (const auto it = m_atoms.constFind(key); it != m_atoms.cend())
        return *it;
    // Interning creates the atom when the server lacks it. A failed request gives XCB_ATOM_NONE,
    // which is not cached, so the next call asks again.
    const XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    const quint32 value = reply ? quint32(reply->atom) : quint32(XCB_ATOM_NONE);
    if (value != XCB_ATOM_NONE)
        m_atoms.insert(key, value);
    return value;
}

QByteArray X11FocusProbe::property(quint32 window, quint32 prop, quint32 type, bool *ok)
{
    *ok = false;
    // A window that vanished meanwhile answers with an error instead of a reply.
    xcb_generic_error_t *error = nullptr;
    // Reads at most 1 << 16 four-byte units from offset 0, without deleting the property. The
    // error, if any, is owned by `ignored` and freed on return.
    const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        m_connection, xcb_get_property(m_connection, 0, window, prop, type, 0, 1 << 16), &error));
    const XcbReply<xcb_generic_error_t> ignored(error);
    // ok stays false when the window is gone, the property is absent (format 0) or it has another
    // type.
    if (!reply || reply->type != type || reply->format == 0)
        return {};
    *ok = true;
    // The value's length is counted in bytes already, whatever the format.
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

QList<quint32> X11FocusProbe::windowList(quint32 prop)
{
    bool ok = false;
    // An absent list gives an empty result, and trailing bytes short of a whole 4-byte id are
    // dropped.
    const QByteArray data = property(m_root, prop, XCB_ATOM_WINDOW, &ok);
    QList<quint32> out;
    for (qsizetype i = 0; i + 4 <= data.size(); i += 4) {
        quint32 w;
        std::memcpy(&w, data.constData() + i, 4);
        out << w;
    }
    return out;
}

std::optional<qint32> X11FocusProbe::windowPid(quint32 window)
{
    bool ok = false;
    // A process is given only when _NET_WM_PID holds at least 4 bytes, the machine is unset or
    // matches this host, and the value is not 0.
    const QByteArray pid = property(window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL, &ok);
    if (!ok || pid.size() < 4)
        return std::nullopt;
    // A process identifier means nothing for a window of another machine.
    const QByteArray machine = property(window, XCB_ATOM_WM_CLIENT_MACHINE, XCB_ATOM_STRING, &ok);
    // WM_CLIENT_MACHINE is compared up to its first NUL; an absent or empty one is taken as this
    // machine.
    if (ok && !machine.isEmpty() && QString::fromLatin1(machine).section(QChar(0), 0, 0) != QSysInfo::machineHostName())
        return std::nullopt;
    quint32 value;
    std::memcpy(&value, pid.constData(), 4);
    return value > 0 ? std::optional<qint32>(qint32(value)) : std::nullopt;
}

Display *X11FocusProbe::xlib()
{
    // The window in front is read over Xlib, as the typer reads it: both
    // must name the same window.
    if (!m_xlib || !*m_xlib)
        m_xlib = std::make_unique<X11Connection>();
    return m_xlib->get();
}

quint32 X11FocusProbe::frontWindow()
{
    Display *display = xlib();
    if (!display)
        return XCB_WINDOW_NONE;
    X11ErrorTrap trap(display);
    const unsigned long window = X11FrontWindow::of(display);
    // Errors from windows that vanish during the walk land in the trap; the value read is returned
    // either way.
    trap.sync();
    return quint32(window);
}

bool X11FocusProbe::windowManagerRuns()
{
    Display *display = xlib();
    if (!display)
        return false;
    X11ErrorTrap trap(display);
    const bool runs = X11FrontWindow::windowManagerRuns(display);
    trap.sync();
    return runs;
}

std::optional<FocusProbe::Application> X11FocusProbe::frontmostApplication()
{
    // The xcb connection serves the property reads below, even though the window itself is found
    // over Xlib.
    if (!ensureConnection())
        return std::nullopt;
    const quint32 window = frontWindow();
    if (window == XCB_WINDOW_NONE)
        return std::nullopt;
    Application app;
    app.window = window;
    // Many toolkits (Tk, some older ones) set no _NET_WM_PID: then no process
    // is known and the window itself stands for its application.
    if (const std::optional<qint32> pid = windowPid(window)) {
        app.pid = *pid;
        // The start time pairs with the pid, so isRunning() can tell this process from a later one
        // that reuses the number.
        app.startTime = ProcessStartTime::of(*pid);
    }
    bool ok = false;
    const QByteArray wmClass = property(window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, &ok);
    if (ok) {
        // WM_CLASS is "instance\0Class\0": the instance names the program, the
        // class is the name a desktop shows for it.
        const QList<QByteArray> parts = wmClass.split('\0');
        if (!parts.value(0).isEmpty())
            app.identifier = QString::fromLocal8Bit(parts.value(0));
        if (!parts.value(1).isEmpty())
            app.name = QString::fromLocal8Bit(parts.value(1));
        app.terminal = isTerminalClass(QString::fromLocal8Bit(parts.value(0)), QString::fromLocal8Bit(parts.value(1)));
    }
    return app;
}

FocusProbe::TextInput X11FocusProbe::focusedElementTakesText()
{
    const std::optional<Application> front = frontmostApplication();
    if (!front)
        return TextInput::NoFocusedElement;
    if (!front->pid)
        return TextInput::Unknown; // the bus names applications by their process
    if (front->pid == ownPid()) {
        // Our own windows are asked directly: over the bus the question would
        // wait for the GUI thread that is asking it.
        QObject *focus = QGuiApplication::focusObject();
        if (!focus)
            return TextInput::NoFocusedElement;
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(focus, &query);
        return query.value(Qt::ImEnabled).toBool() ? TextInput::Yes : TextInput::No;
    }
    return m_atspi.focusedElementTakesText(front->pid);
}

bool X11FocusProbe::isRunning(qint32 pid, qint64 startTime)
{
    return ProcessStartTime::matches(pid, startTime);
}

bool X11FocusProbe::windowExists(quint64 window)
{
    // Window 0 is never a window. A window that is gone answers with an error, which leaves the
    // reply null.
    if (!window || !ensureConnection())
        return false;
    xcb_generic_error_t *error = nullptr;
    const XcbReply<xcb_get_window_attributes_reply_t> reply(xcb_get_window_attributes_reply(
        m_connection, xcb_get_window_attributes(m_connection, xcb_window_t(window)), &error));
    const XcbReply<xcb_generic_error_t> ignored(error);
    return reply != nullptr;
}

bool X11FocusProbe::activate(qint32 pid, qint64 startTime, quint64 preferredWindow)
{
    // Without a known process, only the given window can be activated.
    if (!pid)
        return activateWindow(quint32(preferredWindow));
    if (!isRunning(pid, startTime) || !ensureConnection())
        return false;
    const QList<quint32> clients = windowList(atom("_NET_CLIENT_LIST"));
    quint32 target = XCB_WINDOW_NONE;
    // The preferred window is used only while the window manager still lists it and it still
    // belongs to the same process.
    if (preferredWindow && clients.contains(quint32(preferredWindow)) && windowPid(quint32(preferredWindow)) == pid) {
        target = quint32(preferredWindow);
    } else {
        QList<quint32> stacking = windowList(atom("_NET_CLIENT_LIST_STACKING"));
        if (stacking.isEmpty())
            stacking = clients;
        // EWMH keeps the stacking list bottom to top, so walking from the end finds the process's
        // topmost window first. The client list stands in when no stacking list exists.
        for (auto it = stacking.crbegin(); it != stacking.crend(); ++it) {
            if (windowPid(*it) == pid) {
                target = *it;
                break;
            }
        }
    }
    if (target == XCB_WINDOW_NONE)
        return false;
    return activateWindow(target);
}

bool X11FocusProbe::activateWindow(quint32 target)
{
    if (!target || !windowExists(target))
        return false;
    if (!windowManagerRuns()) {
        // No window manager to ask: the window is raised and given the focus
        // directly, as one would.
        const uint32_t above[] = {XCB_STACK_MODE_ABOVE};
        xcb_configure_window(m_connection, target, XCB_CONFIG_WINDOW_STACK_MODE, above);
        // Focus reverts to the parent if the window goes. The get-input-focus round trip ensures
        // both requests reached the server before the connection is checked.
        xcb_set_input_focus(m_connection, XCB_INPUT_FOCUS_PARENT, target, XCB_CURRENT_TIME);
        const XcbReply<xcb_get_input_focus_reply_t> done(
            xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
        return !xcb_connection_has_error(m_connection);
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = target;
    event.type = atom("_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 2; // source indication: a pager, which window managers always obey
    event.data.data32[1] = XCB_CURRENT_TIME;
    event.data.data32[2] = XCB_WINDOW_NONE;
    // Sent to the root with the substructure masks, so that the window manager, which selects them
    // there, receives the request.
    xcb_send_event(m_connection, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    // A round trip, so the request has reached the server when this returns.
    const XcbReply<xcb_get_input_focus_reply_t> sent(
        xcb_get_input_focus_reply(m_connection, xcb_get_input_focus(m_connection), nullptr));
    return !xcb_connection_has_error(m_connection);
}

qint32 X11FocusProbe::ownPid() const
{
    return qint32(QCoreApplication::applicationPid());
}
