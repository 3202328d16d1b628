#include "platform/PopupDismissal.h"

#include "platform/Logging.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/OwnKeyGrabs.h"
#include "platform/linux/X11Connection.h"

#include <QSet>
#include <QSocketNotifier>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XInput2.h>
#include <X11/keysym.h>

namespace {

// The keys an open popup takes: the keysym, the modifiers it is taken with
// and what it is reported as. Escape is told apart (escapePressed).
struct PopupKey {
    KeySym keysym;
    unsigned modifiers;
    QKeyCombination key;
};
const PopupKey popupKeys[] = {
    {XK_Escape, 0, Qt::Key_Escape},
    {XK_Tab, 0, Qt::Key_Tab},
    {XK_Tab, ShiftMask, QKeyCombination(Qt::ShiftModifier, Qt::Key_Backtab)},
    {XK_Up, 0, Qt::Key_Up},
    {XK_Down, 0, Qt::Key_Down},
    {XK_space, 0, Qt::Key_Space},
    {XK_Return, 0, Qt::Key_Return},
    {XK_KP_Enter, 0, Qt::Key_Enter},
    {XK_comma, ControlMask, QKeyCombination(Qt::ControlModifier, Qt::Key_Comma)},
    {XK_q, ControlMask, QKeyCombination(Qt::ControlModifier, Qt::Key_Q)},
};

// X11 forces this: a popup without the focus sees no key, no outside click.
// Watches on a connection of its own: Qt's connection is left alone, and the
// grabs go when the connection closes even if stop() is never reached. The
// typer lifts the key grabs around each key it sends (OwnKeyGrabs), from its
// own thread: every use of the connection holds OwnKeyGrabs::lock().
class X11PopupDismissal final : public PopupDismissal, private OwnKeyGrabs::Holder
{
public:
    X11PopupDismissal() { logPlatformObjectMade("X11PopupDismissal"); }
    ~X11PopupDismissal() override
    {
        QMutexLocker locker(&OwnKeyGrabs::lock());
        close();
    }

    bool start() override;
    void stop() override;
    bool isWatching() const override { return m_connection && !m_stopping; }

private:
    struct Grab {
        int keycode;
        unsigned modifiers;
        QKeyCombination key;
    };

    // These three with OwnKeyGrabs::lock() held.
    void close();
    void grabKeys(bool grab);
    void setGrabs(bool grab);
    void processEvents();
    QList<unsigned> lockVariants() const;

    void liftGrabs() override;
    void restoreGrabs() override;
    QList<unsigned> grabbedKeycodes() const override;

    std::unique_ptr<X11Connection> m_connection;
    QSocketNotifier *m_notifier = nullptr;
    int m_xiOpcode = 0;
    // The popup keys this keymap has.
    QList<Grab> m_grabs;
    QList<unsigned> m_locks; // the Caps Lock and Num Lock variants of each grab
    bool m_keysGrabbed = false;
    // Keys whose press came to us: their releases must too, or the
    // application in front sees a release without a press. The grab that a
    // press started lasts until the release, as long as the connection does.
    QSet<int> m_keysDown;
    // Stopped while a key is down: the connection stays until its release.
    bool m_stopping = false;
};

bool X11PopupDismissal::start()
{
    QMutexLocker locker(&OwnKeyGrabs::lock());
    if (m_connection && m_stopping) {
        m_stopping = false;
        grabKeys(true);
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
    m_locks = lockVariants();
    m_grabs.clear();
    for (const PopupKey &key : popupKeys)
        if (const KeyCode keycode = XKeysymToKeycode(display, key.keysym))
            m_grabs.append({keycode, key.modifiers, key.key});

    // Raw presses come from every client's windows, ours included, and take
    // nothing from anyone.
    if (!m_connection->selectRootEvents({XI_RawButtonPress}))
        qCWarning(lcPlatform) << "the X11 display refused raw button events";
    grabKeys(true);
    OwnKeyGrabs::add(this);

    m_notifier = new QSocketNotifier(ConnectionNumber(display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11PopupDismissal::processEvents);
    // The round trips above may have queued events the socket will not announce.
    QMetaObject::invokeMethod(this, &X11PopupDismissal::processEvents, Qt::QueuedConnection);
    return true;
}

void X11PopupDismissal::stop()
{
    QMutexLocker locker(&OwnKeyGrabs::lock());
    if (!m_connection || m_stopping)
        return;
    if (!m_keysDown.isEmpty()) {
        // No new grab; the active one ends with the release.
        grabKeys(false);
        m_stopping = true;
        return;
    }
    close();
}

void X11PopupDismissal::close()
{
    if (!m_connection)
        return;
    OwnKeyGrabs::remove(this);
    if (!m_stopping)
        grabKeys(false);
    m_stopping = false;
    m_keysDown.clear();
    delete m_notifier;
    m_notifier = nullptr;
    m_connection.reset();
}

QList<unsigned> X11PopupDismissal::lockVariants() const
{
    // A key counts whatever Caps Lock and Num Lock say.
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

void X11PopupDismissal::grabKeys(bool grab)
{
    m_keysGrabbed = grab;
    X11ErrorTrap trap(m_connection->get());
    setGrabs(grab);
    // Another client may hold a key (a full-screen game holds Escape); the
    // clicks still close, and the other keys still work.
    if (!trap.sync())
        qCInfo(lcPlatform) << "some keys could not be taken while a popup is open";
}

void X11PopupDismissal::setGrabs(bool grab)
{
    Display *display = m_connection->get();
    const Window root = DefaultRootWindow(display);
    for (const Grab &key : std::as_const(m_grabs)) {
        for (const unsigned lock : std::as_const(m_locks)) {
            if (grab)
                XGrabKey(display, key.keycode, key.modifiers | lock, root, False, GrabModeAsync, GrabModeAsync);
            else
                XUngrabKey(display, key.keycode, key.modifiers | lock, root);
        }
    }
}

void X11PopupDismissal::liftGrabs()
{
    if (!m_connection || !m_keysGrabbed)
        return;
    X11ErrorTrap trap(m_connection->get());
    setGrabs(false);
    trap.sync();
}

void X11PopupDismissal::restoreGrabs()
{
    if (!m_connection || !m_keysGrabbed)
        return;
    Display *display = m_connection->get();
    {
        X11ErrorTrap trap(display);
        setGrabs(true);
        trap.sync();
    }
    // The round trips may have read events the socket will not announce again.
    if (XQLength(display) > 0)
        QMetaObject::invokeMethod(this, &X11PopupDismissal::processEvents, Qt::QueuedConnection);
}

QList<unsigned> X11PopupDismissal::grabbedKeycodes() const
{
    QList<unsigned> codes;
    if (m_connection) {
        for (const Grab &key : m_grabs)
            codes << unsigned(key.keycode);
    }
    return codes;
}

void X11PopupDismissal::processEvents()
{
    QMutexLocker locker(&OwnKeyGrabs::lock());
    if (!m_connection)
        return;
    Display *display = m_connection->get();
    QList<QKeyCombination> keys;
    bool pressed = false;
    while (m_connection && XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == KeyPress || event.type == KeyRelease) {
            const int keycode = int(event.xkey.keycode);
            if (event.type == KeyRelease) {
                m_keysDown.remove(keycode);
                continue;
            }
            // Every key pressed while a grab is active comes here; only the
            // popup keys with their own modifiers mean something. Only the
            // popup keys' presses start a grab that lasts until their release.
            const unsigned modifiers = event.xkey.state & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask);
            for (const Grab &key : std::as_const(m_grabs)) {
                if (key.keycode != keycode)
                    continue;
                m_keysDown.insert(keycode);
                if (key.modifiers == modifiers && !m_stopping)
                    keys << key.key;
            }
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
    QPoint pointer;
    if (pressed) {
        Window rootReturn = 0, childReturn = 0;
        int winX = 0, winY = 0;
        unsigned int maskReturn = 0;
        XQueryPointer(display, DefaultRootWindow(display), &rootReturn, &childReturn, &pointer.rx(), &pointer.ry(),
                      &winX, &winY, &maskReturn);
    }
    if (m_stopping && m_keysDown.isEmpty()) {
        close();
        return;
    }
    // Signals go last, without the lock: a receiver may stop watching, which
    // closes the connection.
    locker.unlock();
    if (pressed)
        emit buttonPressed(pointer);
    // A key that closed the popups ends the turn of those after it.
    for (const QKeyCombination key : std::as_const(keys)) {
        if (!isWatching())
            break;
        if (key == QKeyCombination(Qt::Key_Escape))
            emit escapePressed();
        else
            emit keyPressed(key);
    }
}

} // namespace

std::unique_ptr<PopupDismissal> LinuxPlatform::makePopupDismissal()
{
    return std::make_unique<X11PopupDismissal>();
}
