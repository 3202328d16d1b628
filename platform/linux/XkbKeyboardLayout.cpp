/*
 * Answers two questions about the X keyboard: which character a key types on the active layout
 * group, and whether any key yields the Fn keysym. Both public calls take the mutex, open one xcb
 * connection lazily through connect(), and compile a fresh keymap from the core keyboard device on
 * every call, so a layout change made since the last call is seen without listening for events.
 * The connection lives until destruction, and a failed attempt is remembered so later calls return
 * at once. With no usable display, reportsFn() answers true and character() answers nothing.
 */
#include "platform/linux/XkbKeyboardLayout.h"

#include "platform/KeyMap.h"
#include "platform/Logging.h"

#include <xcb/xcb.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <memory>

namespace {
// Wraps an xkbcommon unref function so each unique_ptr below frees its context, keymap or state on
// every early return.
template <typename T, void (*Free)(T *)>
struct Deleter {
    void operator()(T *p) const { Free(p); }
};
using Context = std::unique_ptr<xkb_context, Deleter<xkb_context, xkb_context_unref>>;
using Keymap = std::unique_ptr<xkb_keymap, Deleter<xkb_keymap, xkb_keymap_unref>>;
using State = std::unique_ptr<xkb_state, Deleter<xkb_state, xkb_state_unref>>;
} // namespace

XkbKeyboardLayout::XkbKeyboardLayout()
{
    logPlatformObjectMade("XkbKeyboardLayout");
}

XkbKeyboardLayout::~XkbKeyboardLayout()
{
    // m_connection is set only once every setup step passed; connect() disconnects a failing
    // connection itself.
    if (m_connection)
        xcb_disconnect(m_connection);
}

bool XkbKeyboardLayout::connect()
{
    if (m_connection)
        return true;
    // No display (a console, a pure Wayland session) stays that way for the
    // life of the process: try once.
    if (m_triedConnect)
        return false;
    // Set before the DISPLAY check, so even an empty DISPLAY is never looked at twice.
    m_triedConnect = true;
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        qCWarning(lcPlatform) << "keyboard layout: cannot connect to the X display";
        return false;
    }
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
        xcb_disconnect(connection);
        qCWarning(lcPlatform) << "keyboard layout: the X display has no XKB extension";
        return false;
    }
    // A negative id means no core keyboard device; the connection is dropped and, with
    // m_triedConnect already set, never retried.
    m_deviceId = xkb_x11_get_core_keyboard_device_id(connection);
    if (m_deviceId < 0) {
        xcb_disconnect(connection);
        return false;
    }
    m_connection = connection;
    return true;
}

bool XkbKeyboardLayout::reportsFn()
{
    QMutexLocker locker(&m_lock);
    // When the keymap cannot be read, the answer is true: an Fn key is assumed to be reported.
    if (!connect())
        return true;
    const Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!context)
        return true;
    const Keymap keymap(
        xkb_x11_keymap_new_from_device(context.get(), m_connection, m_deviceId, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return true;
    // Any key, any group or level, that produces the Fn keysym.
    struct Search {
        bool found = false;
    } search;
    // Once found is set, the loops of every remaining key stop before reading any symbols, though
    // key_for_each still visits each key.
    xkb_keymap_key_for_each(
        keymap.get(),
        [](xkb_keymap *map, xkb_keycode_t key, void *data) {
            auto *s = static_cast<Search *>(data);
            const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(map, key);
            for (xkb_layout_index_t layout = 0; layout < layouts && !s->found; ++layout) {
                const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(map, key, layout);
                for (xkb_level_index_t level = 0; level < levels && !s->found; ++level) {
                    const xkb_keysym_t *syms = nullptr;
                    const int count = xkb_keymap_key_get_syms_by_level(map, key, layout, level, &syms);
                    for (int i = 0; i < count; ++i)
                        s->found = s->found || syms[i] == KeyMap::fnKeysym;
                }
            }
        },
        &search);
    return search.found;
}

std::optional<QString> XkbKeyboardLayout::character(quint16 macKeyCode)
{
    // A key with no X keycode in KeyMap gets no character, without touching the display.
    const std::optional<quint32> keycode = KeyMap::xKeycode(macKeyCode);
    if (!keycode)
        return std::nullopt;

    QMutexLocker locker(&m_lock);
    if (!connect())
        return std::nullopt;
    const Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS));
    if (!context)
        return std::nullopt;
    const Keymap keymap(
        xkb_x11_keymap_new_from_device(context.get(), m_connection, m_deviceId, XKB_KEYMAP_COMPILE_NO_FLAGS));
    if (!keymap)
        return std::nullopt;
    // The device state says which layout group is active; the modifiers the
    // user happens to hold must not change the answer, so a clean state on
    // that group does the lookup.
    const State deviceState(xkb_x11_state_new_from_device(keymap.get(), m_connection, m_deviceId));
    const State clean(xkb_state_new(keymap.get()));
    if (!deviceState || !clean)
        return std::nullopt;
    const xkb_layout_index_t group = xkb_state_serialize_layout(deviceState.get(), XKB_STATE_LAYOUT_EFFECTIVE);
    // Only the locked layout is set and every modifier mask is zero, so a held Shift cannot turn
    // "a" into "A".
    xkb_state_update_mask(clean.get(), 0, 0, 0, 0, 0, group);

    char buffer[64];
    const int length = xkb_state_key_get_utf8(clean.get(), *keycode, buffer, sizeof buffer);
    // Like snprintf, the result counts bytes without the terminating NUL, so 64 or more means the
    // text was cut short; 0 means the key types nothing.
    if (length <= 0 || length >= int(sizeof buffer))
        return std::nullopt;
    const QString text = QString::fromUtf8(buffer, length);
    // Return, Tab, Backspace and Escape type control characters, which are no
    // name to show.
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    return text;
}
