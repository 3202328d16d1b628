/*
 * Controls whether a window shows in the taskbar and pager, and asks for a window's activation,
 * through Qt's own xcb connection using EWMH properties and client messages. Small helpers intern
 * atoms, read atom-list properties and send client messages to the root window. Each atom lookup
 * and property read is a blocking round trip to the server. An unmapped window has its state
 * property edited directly, while a mapped one has the window manager asked. Activation writes the
 * user time onto the window before the request, and falls back to Qt's requestActivate whenever
 * the X route is unavailable.
 */
#include "platform/WindowActivation.h"
#include "platform/WindowTaskBar.h"
#include "platform/linux/LinuxPlatform.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Null when the application does not run on X11 or has no QGuiApplication; every caller below then
// falls back or does nothing.
xcb_connection_t *qtConnection()
{
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// only_if_exists is 0, so the server creates the atom if it is new; a failed reply yields
// XCB_ATOM_NONE (0), which callers test as false.
xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return value;
}

// Reads at most 1024 atoms. A missing property, or one of another type or format, gives an empty
// list. The value length is in bytes, so 12 bytes give 3 atoms.
std::vector<xcb_atom_t> states(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property)
{
    std::vector<xcb_atom_t> out;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto *data = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
        out.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    free(reply);
    return out;
}

// The root of the first screen listed in the connection setup.
xcb_window_t rootOf(xcb_connection_t *c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// An EWMH request to the window manager about `window`.
void sendToWindowManager(xcb_connection_t *c, xcb_window_t window, xcb_atom_t type, std::array<uint32_t, 5> data)
{
    xcb_client_message_event_t message = {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = type;
    std::copy(data.begin(), data.end(), message.data.data32);
    // Sent to the root with propagate off and the substructure masks, so the window manager
    // intercepts it as EWMH prescribes.
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&message));
    xcb_flush(c);
}

class X11WindowTaskBar final : public WindowTaskBar
{
public:
    void setShown(QWindow *window, bool shown) override;
    std::optional<bool> isShown(QWindow *window) const override;
};

void X11WindowTaskBar::setShown(QWindow *window, bool shown)
{
    xcb_connection_t *c = qtConnection();
    if (!c || !window || !window->handle())
        return;
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t netState = atom(c, "_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t skipPager = atom(c, "_NET_WM_STATE_SKIP_PAGER");
    if (!netState || !skipTaskbar || !skipPager)
        return;

    // Asked of the server: a window being shown is already visible to Qt
    // while its native window is created, before it is mapped.
    xcb_get_window_attributes_reply_t *attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr);
    // A failed attributes reply counts as unmapped, so the property is written directly.
    const bool mapped = attributes && attributes->map_state != XCB_MAP_STATE_UNMAPPED;
    free(attributes);
    if (!mapped) {
        // Qt merges its own states into what the property holds when it maps.
        std::vector<xcb_atom_t> list = states(c, id, netState);
        // Both states are removed first so each appears at most once, and showing just drops them.
        // For example, [ABOVE, SKIP_TASKBAR] becomes [ABOVE] when shown and [ABOVE, SKIP_TASKBAR,
        // SKIP_PAGER] when hidden.
        std::erase_if(list, [&](xcb_atom_t a) { return a == skipTaskbar || a == skipPager; });
        if (!shown) {
            list.push_back(skipTaskbar);
            list.push_back(skipPager);
        }
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, netState, XCB_ATOM_ATOM, 32, uint32_t(list.size()),
                            list.data());
        xcb_flush(c);
        return;
    }

    // A mapped window asks the window manager (EWMH: 0 remove, 1 add; source 1, an application).
    sendToWindowManager(c, id, netState, {shown ? 0u : 1u, skipTaskbar, skipPager, 1u, 0u});
}

std::optional<bool> X11WindowTaskBar::isShown(QWindow *window) const
{
    xcb_connection_t *c = qtConnection();
    if (!c || !window || !window->handle())
        return std::nullopt;
    const std::vector<xcb_atom_t> list = states(c, xcb_window_t(window->winId()), atom(c, "_NET_WM_STATE"));
    const xcb_atom_t skipTaskbar = atom(c, "_NET_WM_STATE_SKIP_TASKBAR");
    // Shown unless skip-taskbar is present; skip-pager is not checked, and an unreadable property
    // reads as shown.
    return std::find(list.begin(), list.end(), skipTaskbar) == list.end();
}

} // namespace

std::unique_ptr<WindowTaskBar> LinuxPlatform::makeWindowTaskBar()
{
    return std::make_unique<X11WindowTaskBar>();
}

namespace WindowActivation {

void activate(QWindow *window, quint32 userTime)
{
    if (!window)
        return;
    // Raised in every case, including when the X route below is not taken.
    window->raise();
    xcb_connection_t *c = qtConnection();
    // A zero user time, no X connection or no native window leaves activation to Qt's own request.
    if (!c || !userTime || !window->handle()) {
        window->requestActivate();
        return;
    }
    const auto id = xcb_window_t(window->winId());
    const xcb_atom_t userTimeAtom = atom(c, "_NET_WM_USER_TIME");
    const xcb_atom_t activeWindow = atom(c, "_NET_ACTIVE_WINDOW");
    if (!userTimeAtom || !activeWindow) {
        window->requestActivate();
        return;
    }
    // The time is stored on the window as well as carried in the message. The message's third
    // field, 0, names no currently active window.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, userTimeAtom, XCB_ATOM_CARDINAL, 32, 1, &userTime);
    // Source 1: an application, answering the user's input at `userTime`.
    sendToWindowManager(c, id, activeWindow, {1u, userTime, 0u, 0u, 0u});
}

std::optional<quint32> userTime(QWindow *window)
{
    xcb_connection_t *c = qtConnection();
    if (!c || !window || !window->handle())
        return std::nullopt;
    const xcb_atom_t userTimeAtom = atom(c, "_NET_WM_USER_TIME");
    xcb_get_property_reply_t *reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, xcb_window_t(window->winId()), userTimeAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::optional<quint32> value;
    // Only a single 32-bit value counts; an absent or differently shaped property gives nullopt.
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
        value = *static_cast<const uint32_t *>(xcb_get_property_value(reply));
    free(reply);
    return value;
}

} // namespace WindowActivation
