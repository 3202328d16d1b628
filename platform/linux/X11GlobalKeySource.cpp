#include "platform/linux/X11GlobalKeySource.h"

#include "platform/Logging.h"
#include "platform/linux/SelfSentKeys.h"
#include "platform/linux/X11Connection.h"

#include <QSocketNotifier>

#include <ctime>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XInput2.h>

namespace {

// XF86XK_Fn (0x10081000 + KEY_FN); its header spells it with a macro older
// headers lack.
constexpr KeySym fnKeysym = 0x100811D0;

} // namespace

X11GlobalKeySource::X11GlobalKeySource(QObject *parent) : GlobalKeySource(parent)
{
    logPlatformObjectMade("X11GlobalKeySource");
}

X11GlobalKeySource::~X11GlobalKeySource()
{
    if (!m_display)
        return;
    stopWatching();
    delete m_notifier;
}

bool X11GlobalKeySource::fail(const QString &error)
{
    m_error = error;
    return false;
}

bool X11GlobalKeySource::open()
{
    if (m_display)
        return true;
    auto connection = std::make_unique<X11Connection>();
    if (!*connection)
        return fail(QStringLiteral("no X11 display to listen on (global hotkeys need an X11 session)."));
    int xiOpcode = 0;
    if (!connection->hasXInput2(&xiOpcode))
        return fail(QStringLiteral("the X11 display has no XInput2 extension."));
    int xkbOpcode = 0, xkbEventBase = 0, xkbErrorBase = 0;
    int xkbMajor = XkbMajorVersion, xkbMinor = XkbMinorVersion;
    if (!XkbQueryExtension(connection->get(), &xkbOpcode, &xkbEventBase, &xkbErrorBase, &xkbMajor, &xkbMinor))
        return fail(QStringLiteral("the X11 display has no XKB extension."));

    m_connection = std::move(connection);
    m_display = m_connection->get();
    m_xiOpcode = xiOpcode;
    m_xkbEventBase = xkbEventBase;

    // Held keys then repeat as presses alone, without a release before each.
    Bool supported = False;
    XkbSetDetectableAutoRepeat(m_display, True, &supported);
    m_detectableAutoRepeat = supported;
    if (!m_detectableAutoRepeat)
        qCInfo(lcPlatform) << "X server has no detectable auto-repeat; repeats are recognised by their timing";
    readModifierMasks();
    findXTestKeyboard();

    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &X11GlobalKeySource::processEvents);
    m_error.clear();
    qCDebug(lcPlatform) << "listening for keys on" << m_connection->name();
    return true;
}

void X11GlobalKeySource::findXTestKeyboard()
{
    int count = 0;
    XIDeviceInfo *devices = XIQueryDevice(m_display, XIAllDevices, &count);
    for (int i = 0; devices && i < count; ++i) {
        if (devices[i].use == XISlaveKeyboard && QByteArray(devices[i].name).contains("XTEST"))
            m_xtestKeyboard = devices[i].deviceid;
    }
    if (devices)
        XIFreeDeviceInfo(devices);
}

void X11GlobalKeySource::readModifierMasks()
{
    // Alt, Super and NumLock sit on whichever ModN the server's map says.
    XModifierMasks masks;
    XModifierKeymap *map = XGetModifierMapping(m_display);
    if (!map)
        return;
    bool haveAlt = false, haveSuper = false, haveNumLock = false;
    for (int mod = Mod1MapIndex; mod <= Mod5MapIndex; ++mod) {
        for (int i = 0; i < map->max_keypermod; ++i) {
            const KeyCode code = map->modifiermap[mod * map->max_keypermod + i];
            if (code == 0)
                continue;
            const KeySym sym = XkbKeycodeToKeysym(m_display, code, 0, 0);
            const quint32 bit = 1u << mod;
            if (!haveAlt && (sym == XK_Alt_L || sym == XK_Alt_R)) {
                masks.alt = bit;
                haveAlt = true;
            } else if (!haveSuper && (sym == XK_Super_L || sym == XK_Super_R)) {
                masks.super = bit;
                haveSuper = true;
            } else if (!haveNumLock && sym == XK_Num_Lock) {
                masks.numLock = bit;
                haveNumLock = true;
            }
        }
    }
    XFreeModifiermap(map);
    if (!haveNumLock)
        masks.numLock = 0;
    m_masks = masks;
}

bool X11GlobalKeySource::watchChord(quint64 modifiers, quint16 keyCode)
{
    stopWatching();
    if (!m_display)
        return fail(QStringLiteral("not connected to the X11 display."));
    const std::optional<quint32> keycode = KeyMap::xKeycode(keyCode);
    if (!keycode)
        return fail(QStringLiteral("this keyboard has no key for key code %1.").arg(keyCode));
    if (!KeyMap::xModifiers(modifiers, m_masks))
        return fail(QStringLiteral("the shortcut holds a modifier X11 cannot grab."));
    m_macKeyCode = keyCode;
    m_macModifiers = modifiers;
    m_xKeycode = *keycode;
    if (!grabChord())
        return false;
    m_watching = Watching::Chord;
    m_error.clear();
    return true;
}

bool X11GlobalKeySource::grabChord()
{
    const quint32 required = *KeyMap::xModifiers(m_macModifiers, m_masks);
    // A passive grab matches one exact state, so every state the chord may be
    // pressed in is grabbed: with Caps Lock and Num Lock on or off, and with
    // further modifiers held.
    QList<quint32> locks, extras;
    for (const quint32 bit : {m_masks.lock, m_masks.numLock})
        if (bit != 0 && !(required & bit) && !locks.contains(bit))
            locks << bit;
    for (const quint32 bit : {m_masks.shift, m_masks.control, m_masks.alt, m_masks.super})
        if (bit != 0 && !(required & bit) && !locks.contains(bit) && !extras.contains(bit))
            extras << bit;
    const QList<quint32> optional = locks + extras;
    quint32 lockBits = 0;
    for (const quint32 bit : std::as_const(locks))
        lockBits |= bit;

    const Window root = DefaultRootWindow(m_display);
    X11ErrorTrap trap(m_display);
    bool takenElsewhere = false, refused = false;
    for (quint32 combination = 0; combination < (1u << optional.size()) && !takenElsewhere && !refused; ++combination) {
        quint32 state = required;
        for (int i = 0; i < optional.size(); ++i)
            if (combination & (1u << i))
                state |= optional[i];
        trap.clear();
        XGrabKey(m_display, int(m_xKeycode), state, root, False, GrabModeAsync, GrabModeAsync);
        // Grab errors arrive asynchronously: only a round trip makes them known.
        const QList<int> errors = trap.sync() ? QList<int>() : trap.errors();
        if (errors.count(BadAccess) < errors.size()) {
            refused = true;
        } else if (!errors.isEmpty()) {
            // Another program may own the chord with some further modifier
            // (a window manager's Shift+Super+... binding); that variant is
            // left to it. The chord itself must be ours.
            if ((state & ~(required | lockBits)) == 0)
                takenElsewhere = true;
        } else {
            m_grabbedStates << state;
        }
    }
    scheduleProcessing();
    if (!takenElsewhere && !refused)
        return true;

    for (const quint32 state : std::as_const(m_grabbedStates))
        XUngrabKey(m_display, int(m_xKeycode), state, root);
    m_grabbedStates.clear();
    trap.sync();
    return fail(takenElsewhere ? QStringLiteral("another application has already grabbed this key combination.")
                               : QStringLiteral("the X11 display refused the key grab."));
}

bool X11GlobalKeySource::watchHeldKey(quint16 keyCode)
{
    stopWatching();
    if (!m_display)
        return fail(QStringLiteral("not connected to the X11 display."));
    m_macKeyCode = keyCode;
    if (keyCode == KeyMap::capsLockKey) {
        // The lock state, not the key: a press is the lock turning on.
        XkbStateRec state;
        m_capsLocked = XkbGetState(m_display, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask);
        m_capsLockShown = m_capsLocked;
        selectLockState(true);
        m_watching = Watching::CapsLock;
        m_error.clear();
        return true;
    }
    quint32 keycode = 0;
    if (keyCode == KeyMap::functionKey) {
        // Most keyboards handle Fn in hardware; some report it as XF86Fn.
        keycode = XKeysymToKeycode(m_display, fnKeysym);
        if (keycode == 0)
            return fail(QStringLiteral("this keyboard does not report its Fn key."));
    } else if (const std::optional<quint32> mapped = KeyMap::xKeycode(keyCode)) {
        keycode = *mapped;
    } else {
        return fail(QStringLiteral("this keyboard has no key for key code %1.").arg(keyCode));
    }
    m_xKeycode = keycode;
    m_heldDown = false;
    selectRawKeys(true);
    m_watching = Watching::HeldKey;
    m_error.clear();
    return true;
}

void X11GlobalKeySource::watchNothing()
{
    stopWatching();
    m_error.clear();
}

void X11GlobalKeySource::stopWatching()
{
    if (!m_display)
        return;
    // Synced when it ends: once the watch is off, keys the user presses next
    // reach the application in front again.
    X11ErrorTrap trap(m_display);
    switch (m_watching) {
    case Watching::Chord: {
        const Window root = DefaultRootWindow(m_display);
        for (const quint32 state : std::as_const(m_grabbedStates))
            XUngrabKey(m_display, int(m_xKeycode), state, root);
        m_grabbedStates.clear();
        break;
    }
    case Watching::HeldKey: selectRawKeys(false); break;
    case Watching::CapsLock: selectLockState(false); break;
    case Watching::Nothing: break;
    }
    m_watching = Watching::Nothing;
    m_keysDown.clear();
    m_heldDown = false;
    trap.sync();
    scheduleProcessing();
}

void X11GlobalKeySource::selectRawKeys(bool on)
{
    // Synced, so a key pressed once watching has begun is seen.
    const bool selected = on ? m_connection->selectRootEvents({XI_RawKeyPress, XI_RawKeyRelease})
                             : m_connection->selectRootEvents({});
    if (!selected)
        qCWarning(lcPlatform) << "the X11 display refused raw key events";
    scheduleProcessing();
}

void X11GlobalKeySource::selectLockState(bool on)
{
    X11ErrorTrap trap(m_display);
    XkbSelectEventDetails(m_display, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask, on ? XkbModifierLockMask : 0);
    if (!trap.sync())
        qCWarning(lcPlatform) << "the X11 display refused Caps Lock state events";
    scheduleProcessing();
}

void X11GlobalKeySource::scheduleProcessing()
{
    // A round trip may have read events into Xlib's queue that the socket
    // will never announce again.
    QMetaObject::invokeMethod(this, &X11GlobalKeySource::processEvents, Qt::QueuedConnection);
}

void X11GlobalKeySource::processEvents()
{
    if (!m_display)
        return;
    while (XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        handle(event);
    }
}

bool X11GlobalKeySource::isAutoRepeatRelease(const XEvent &release)
{
    // Without detectable auto-repeat the server sends a release and a press
    // with the same time stamp for each repeat.
    if (m_detectableAutoRepeat || XEventsQueued(m_display, QueuedAfterReading) == 0)
        return false;
    XEvent next;
    XPeekEvent(m_display, &next);
    return next.type == KeyPress && next.xkey.keycode == release.xkey.keycode && next.xkey.time == release.xkey.time;
}

void X11GlobalKeySource::handle(XEvent &event)
{
    switch (event.type) {
    case KeyPress:
        if (m_watching == Watching::Chord && event.xkey.keycode == m_xKeycode) {
            const bool repeat = m_keysDown.contains(event.xkey.keycode);
            m_keysDown.insert(event.xkey.keycode);
            m_lastEventTime = quint32(event.xkey.time);
            emit chordKeyDown(m_macKeyCode, KeyMap::macFlags(event.xkey.state, m_masks), repeat);
        }
        return;
    case KeyRelease:
        if (m_watching == Watching::Chord && event.xkey.keycode == m_xKeycode && !isAutoRepeatRelease(event)) {
            m_keysDown.remove(event.xkey.keycode);
            m_lastEventTime = quint32(event.xkey.time);
            emit chordKeyUp(m_macKeyCode, KeyMap::macFlags(event.xkey.state, m_masks));
        }
        return;
    case MappingNotify:
        XRefreshKeyboardMapping(&event.xmapping);
        if (event.xmapping.request == MappingModifier) {
            readModifierMasks();
            if (m_watching == Watching::Chord) {
                // The grabs were made for the old modifier bits.
                const quint64 modifiers = m_macModifiers;
                const quint16 keyCode = m_macKeyCode;
                if (!watchChord(modifiers, keyCode))
                    qCWarning(lcPlatform).noquote()
                        << "cannot grab the shortcut again after a keymap change:" << m_error;
            }
        }
        return;
    case GenericEvent: {
        XGenericEventCookie *cookie = &event.xcookie;
        if (cookie->extension != m_xiOpcode || !XGetEventData(m_display, cookie))
            return;
        if (m_watching == Watching::HeldKey
            && (cookie->evtype == XI_RawKeyPress || cookie->evtype == XI_RawKeyRelease)) {
            const auto *raw = static_cast<const XIRawEvent *>(cookie->data);
            const bool down = cookie->evtype == XI_RawKeyPress;
            // Our own typer's keys (its release of a modifier held too long, say) are not the user's.
            const bool ours = raw->sourceid == m_xtestKeyboard && SelfSentKeys::take(quint32(raw->detail), down);
            // Only the key's own press and release count, whatever its twin
            // on the other side of the keyboard does meanwhile.
            if (!ours && quint32(raw->detail) == m_xKeycode && down != m_heldDown) {
                m_heldDown = down;
                m_lastEventTime = quint32(raw->time);
                emit heldKeyChanged(m_macKeyCode, down);
            }
        }
        XFreeEventData(m_display, cookie);
        return;
    }
    default: break;
    }
    if (event.type == m_xkbEventBase && m_watching == Watching::CapsLock) {
        const auto *xkb = reinterpret_cast<const XkbEvent *>(&event);
        if (xkb->any.xkb_type == XkbStateNotify) {
            const bool locked = xkb->state.locked_mods & LockMask;
            if (locked != m_capsLockShown) {
                m_capsLockShown = locked;
                // Our typer unlocks Caps Lock for a text and locks it again
                // after, by request rather than by key: not the user's doing.
                const bool ours = xkb->state.keycode == 0 && SelfSentKeys::takeCapsLock(locked);
                // Every change of the user's flips the hotkey, also one made
                // while the typer holds the lock off.
                if (!ours) {
                    m_capsLocked = !m_capsLocked;
                    m_lastEventTime = quint32(xkb->state.time);
                    emit heldKeyChanged(m_macKeyCode, m_capsLocked);
                }
            }
        }
    }
}

qint64 X11GlobalKeySource::lastEventAgeMs() const
{
    if (m_lastEventTime == 0)
        return 0;
    // A local X server stamps events with the monotonic clock in
    // milliseconds, wrapped to 32 bits; a server with another clock gives an
    // age out of all reason, which counts as unknown.
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const auto nowMs = quint32(quint64(now.tv_sec) * 1000 + quint64(now.tv_nsec) / 1'000'000);
    const quint32 age = nowMs - m_lastEventTime;
    return age <= maxEventAgeMs ? qint64(age) : 0;
}
