#include "platform/PopupDismissal.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/X11Connection.h"

#include <QSocketNotifier>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace {

// Watches on a connection of its own: Qt's connection is left alone, and the
// grab goes when the connection closes even if stop() is never reached.
class X11PopupDismissal final : public PopupDismissal
{
public:
    X11PopupDismissal() { logPlatformObjectMade("X11PopupDismissal"); }
    ~X11PopupDismissal() override { close(); }

    bool start() override;
    void stop() override;
    bool isWatching() const override { return m_connection && !m_stopping; }

private:
    void close();
    void grabEscape(bool grab);
    void processEvents();
    QList<unsigned> lockVariants() const;

    std::unique_ptr<X11Connection> m_connection;
    QSocketNotifier *m_notifier = nullptr;
    int m_xiOpcode = 0;
    int m_escapeKeycode = 0;
    // Escape's press came to us: its release must too, or the application
    // in front sees a release without a press. The grab that Escape's press
    // started lasts until that release, as long as the connection does.
    bool m_escapeDown = false;
    // Stopped while Escape is down: the connection stays until its release.
    bool m_stopping = false;
};

bool X11PopupDismissal::start()
{
    if (m_connection && m_stopping) {
        m_stopping = false;
        grabEscape(true);
        return true;
    }
    if (m_connection)
        return true;
    auto connection = std::make_unique<X11Connection>();
    int opcode = 0;
    if (!*connection || !connection->hasXInput2(&opcode)) {
        qCInfo(lcPlatform) << "popups cannot watch the desktop (no X11 display with XInput2)";
        return false;
    }
    m_connection = std::move(connection);
    m_xiOpcode = opcode;
    Display *display = m_connection->get();
    m_escapeKeycode = XKeysymToKeycode(display, XK_Escape);

    // Raw presses come from every client's windows, ours included, and take
    // nothing from anyone.
    if (!m_connection->selectRootEvents({XI_RawButtonPress}))
        qCWarning(lcPlatform) << "the X11 display refused raw button events";
    grabEscape(true);

    m_notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11PopupDismissal::processEvents);
    // The round trips above may have queued events the socket will not announce.
    QMetaObject::invokeMethod(this, &X11PopupDismissal::processEvents, Qt::QueuedConnection);
    return true;
}

void X11PopupDismissal::stop()
{
    if (!m_connection || m_stopping)
        return;
    if (m_escapeDown) {
        // No new grab; the active one ends with the release.
        grabEscape(false);
        m_stopping = true;
        return;
    }
    close();
}

void X11PopupDismissal::close()
{
    if (!m_connection)
        return;
    if (!m_stopping)
        grabEscape(false);
    m_stopping = false;
    m_escapeDown = false;
    delete m_notifier;
    m_notifier = nullptr;
    m_connection.reset();
}

QList<unsigned> X11PopupDismissal::lockVariants() const
{
    // Escape counts whatever Caps Lock and Num Lock say.
    unsigned numLock = 0;
    Display *display = m_connection->get();
    const KeyCode numLockCode = XKeysymToKeycode(display, XK_Num_Lock);
    if (XModifierKeymap *map = XGetModifierMapping(display)) {
        for (int mod = 0; mod < 8; ++mod)
            for (int k = 0; k < map->max_keypermod; ++k)
                if (numLockCode && map->modifiermap[mod * map->max_keypermod + k] == numLockCode)
                    numLock = 1u << mod;
        XFreeModifiermap(map);
    }
    QList<unsigned> variants{0, LockMask};
    if (numLock)
        variants << numLock << (numLock | LockMask);
    return variants;
}

void X11PopupDismissal::grabEscape(bool grab)
{
    if (!m_escapeKeycode)
        return;
    Display *display = m_connection->get();
    const Window root = DefaultRootWindow(display);
    X11ErrorTrap trap(display);
    for (const unsigned state : lockVariants()) {
        if (grab)
            XGrabKey(display, m_escapeKeycode, state, root, False, GrabModeAsync, GrabModeAsync);
        else
            XUngrabKey(display, m_escapeKeycode, state, root);
    }
    // Another client may hold Escape (a full-screen game); the clicks still close.
    if (!trap.sync())
        qCInfo(lcPlatform) << "Escape could not be taken while a popup is open";
}

void X11PopupDismissal::processEvents()
{
    if (!m_connection)
        return;
    Display *display = m_connection->get();
    bool escape = false, pressed = false;
    while (m_connection && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress && int(event.xkey.keycode) == m_escapeKeycode) {
            m_escapeDown = true;
            escape = !m_stopping;
            continue;
        }
        if (event.type == KeyRelease && int(event.xkey.keycode) == m_escapeKeycode) {
            m_escapeDown = false;
            continue;
        }
        XGenericEventCookie *cookie = &event.xcookie;
        if (event.type != GenericEvent || cookie->extension != m_xiOpcode || !XGetEventData(display, cookie))
            continue;
        if (cookie->evtype == XI_RawButtonPress && !m_stopping) {
            const auto *raw = static_cast<const XIRawEvent *>(cookie->data);
            // Wheel steps (buttons 4 to 7) scroll; they do not dismiss.
            if (raw->detail < 4 || raw->detail > 7)
                pressed = true;
        }
        XFreeEventData(display, cookie);
    }
    // Signals go last: a receiver may stop watching, which closes the connection.
    if (pressed) {
        Window rootReturn = 0, childReturn = 0;
        int rootX = 0, rootY = 0, winX = 0, winY = 0;
        unsigned int maskReturn = 0;
        XQueryPointer(display, DefaultRootWindow(display), &rootReturn, &childReturn, &rootX, &rootY, &winX, &winY,
                      &maskReturn);
        emit buttonPressed(QPoint(rootX, rootY));
    }
    if (m_stopping && !m_escapeDown) {
        close();
        return;
    }
    if (escape && m_connection)
        emit escapePressed();
}

} // namespace

std::unique_ptr<PopupDismissal> LinuxPlatform::makePopupDismissal()
{
    return std::make_unique<X11PopupDismissal>();
}
