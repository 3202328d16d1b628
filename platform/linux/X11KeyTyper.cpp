#include "platform/linux/X11KeyTyper.h"

#include "platform/Logging.h"
#include "platform/linux/OwnKeyGrabs.h"
#include "platform/linux/SelfSentKeys.h"
#include "platform/linux/TerminalClass.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11FrontWindow.h"
#include "platform/linux/X11SpareKeycodes.h"

#include <QDeadlineTimer>
#include <QThread>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

constexpr char32_t carriageReturn = 0x0D;
constexpr char32_t lineFeed = 0x0A;
constexpr char32_t tab = 0x09;

bool isKeypadKeysym(KeySym sym)
{
    return sym >= XK_KP_Space && sym <= XK_KP_9;
}

// Controls other than tab and line breaks are not text; they are skipped.
bool isTypeable(char32_t cp)
{
    return cp == tab || cp == carriageReturn || (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0));
}

} // namespace

X11KeyTyper::X11KeyTyper()
{
    logPlatformObjectMade("X11KeyTyper");
}

X11KeyTyper::~X11KeyTyper()
{
    // The keys' idle timer, which may run on another thread, is stopped
    // before this thread sends anything.
    m_spareKeys.reset();
    if (m_display)
        endText();
}

bool X11KeyTyper::ensureDisplay()
{
    if (m_display)
        return true;
    if (m_unavailable)
        return false;
    // A connection of our own: the delivery queue's thread never shares Qt's.
    auto connection = std::make_unique<X11Connection>();
    if (!connection->hasXTest()) {
        qCWarning(lcPlatform) << "no X display with the XTEST extension: text cannot be typed";
        m_unavailable = true;
        return false;
    }
    m_connection = std::move(connection);
    m_display = m_connection->get();
    XDisplayKeycodes(m_display, &m_minKeycode, &m_maxKeycode);
    m_spareKeys = std::make_unique<X11SpareKeycodes>(m_display);
    return true;
}

bool X11KeyTyper::waitForModifiersReleased(int maxWaitMs)
{
    if (!ensureDisplay())
        return true;
    XModifierKeymap *map = XGetModifierMapping(m_display);
    QList<KeyCode> modifiers;
    for (int i = 0; map && i < 8 * map->max_keypermod; ++i) {
        if (map->modifiermap[i])
            modifiers << map->modifiermap[i];
    }
    if (map)
        XFreeModifiermap(map);

    auto held = [&] {
        char keys[32];
        XQueryKeymap(m_display, keys);
        QList<KeyCode> down;
        for (KeyCode code : modifiers) {
            if (keys[code / 8] & (1 << (code % 8)))
                down << code;
        }
        return down;
    };
    const QDeadlineTimer deadline(maxWaitMs);
    QList<KeyCode> down = held();
    while (!down.isEmpty() && !deadline.hasExpired() && !m_stopWaiting) {
        QThread::msleep(5);
        down = held();
    }
    if (down.isEmpty())
        return true;
    if (m_stopWaiting)
        return false; // the keys are the user's, and nothing more is typed
    qCInfo(lcPlatform) << "modifiers still held after" << maxWaitMs << "ms: releasing them before typing";
    X11ErrorTrap trap(m_display);
    for (KeyCode code : down)
        send(code, false);
    trap.sync();
    return false;
}

void X11KeyTyper::buildKeymap()
{
    m_keymap.clear();
    XkbStateRec state{};
    XkbGetState(m_display, XkbUseCoreKbd, &state);
    const unsigned base = (state.locked_mods & ~unsigned(LockMask)) | (unsigned(state.group) << 13);

    XkbDescPtr desc = XkbGetMap(m_display, XkbAllClientInfoMask, XkbUseCoreKbd);
    const KeyCode shiftKey = XKeysymToKeycode(m_display, XK_Shift_L);
    m_shiftKey = shiftKey ? shiftKey : XKeysymToKeycode(m_display, XK_Shift_R);
    for (bool shift : {false, true}) {
        if (shift && !m_shiftKey)
            break;
        for (int code = m_minKeycode; desc && code <= m_maxKeycode; ++code) {
            unsigned consumed = 0;
            KeySym sym = NoSymbol;
            if (m_spareKeys->isSpare(code)
                || !XkbTranslateKeyCode(desc, KeyCode(code), base | (shift ? ShiftMask : 0), &consumed, &sym)
                || sym == NoSymbol || isKeypadKeysym(sym))
                continue;
            const char32_t cp = xkb_keysym_to_utf32(xkb_keysym_t(sym));
            if (cp && isTypeable(cp) && !m_keymap.contains(cp))
                m_keymap.insert(cp, Key{(unsigned char)code, shift});
        }
    }
    if (desc)
        XkbFreeKeyboard(desc, 0, True);
}

void X11KeyTyper::prepare(const QString &text, quint64 target)
{
    if (m_prepared)
        finish();
    m_target = target;
    if (!ensureDisplay())
        return;
    m_spareKeys->textStarted();
    m_prepared = true;
    m_previous = 0;
    // A locked Caps Lock would turn every cased character typed through a
    // remapped key into its capital; it is unlocked for the text and locked again after.
    m_capsLockReleased = false;
    keepCapsLockOff();
    m_spareKeys->refresh();
    buildKeymap();
    qCDebug(lcPlatform) << "keymap:" << m_keymap.size() << "characters," << m_spareKeys->count() << "spare keycodes";
    m_sequence = missingCharacters(text);
    m_position = 0;
    if (!m_sequence.isEmpty())
        m_spareKeys->map(m_spareKeys->batchFrom(m_sequence, 0));
}

QList<char32_t> X11KeyTyper::missingCharacters(const QString &text) const
{
    QList<char32_t> missing;
    char32_t previous = 0;
    for (char32_t cp : text.toUcs4()) {
        const char32_t original = std::exchange(previous, cp);
        if (cp == lineFeed) {
            if (original == carriageReturn)
                continue;
            cp = carriageReturn;
        }
        if (isTypeable(cp) && !m_keymap.contains(cp))
            missing << cp;
    }
    return missing;
}

int X11KeyTyper::keymapChangesFor(const QString &text)
{
    if (!ensureDisplay())
        return 0;
    m_spareKeys->refresh();
    buildKeymap();
    return m_spareKeys->changesFor(missingCharacters(text));
}

// X11 keeps a changed keymap once its client has gone: we put it back at quit.
void X11KeyTyper::restoreKeyboard()
{
    if (m_spareKeys)
        m_spareKeys->restoreNow();
}

void X11KeyTyper::send(unsigned keycode, bool down)
{
    // Our own hotkey listener is told to look past it.
    SelfSentKeys::note(keycode, down);
    XTestFakeKeyEvent(m_display, keycode, down ? True : False, CurrentTime);
}

bool X11KeyTyper::focusWithin(unsigned long window)
{
    // With the focus at PointerRoot (window managers that let the focus
    // follow the mouse may leave it there) keys go to the window under the
    // pointer; with None, nowhere.
    const unsigned long focus = X11FrontWindow::focused(m_display);
    return focus != None && X11FrontWindow::isWithin(m_display, focus, window);
}

bool X11KeyTyper::pressInto(unsigned long target, std::initializer_list<unsigned> keycodes, bool *pinned)
{
    // The keys go down with the server grabbed: between the look at the
    // focus and the keys the window manager can move no focus. XTest
    // delivers each key as it handles the request.
    if (target) {
        XGrabServer(m_display);
        if (!focusWithin(target)) {
            XUngrabServer(m_display);
            XSync(m_display, False);
            return false;
        }
        // The server still closes the windows of a client that died while we
        // hold it: with the focus at PointerRoot the key would then go to
        // whatever window is under the pointer once the target is gone. With
        // the focus on the target, and nowhere to go back to, such a key
        // reaches no window at all.
        Window focus = None;
        int revertTo = 0;
        XGetInputFocus(m_display, &focus, &revertTo);
        *pinned = focus == PointerRoot;
        if (*pinned)
            XSetInputFocus(m_display, target, RevertToNone, CurrentTime);
    }
    for (unsigned keycode : keycodes)
        send(keycode, true);
    if (target)
        XUngrabServer(m_display);
    XSync(m_display, False);
    return true;
}

void X11KeyTyper::unpin(unsigned long target)
{
    // Back to PointerRoot, unless someone has put the focus elsewhere since.
    XGrabServer(m_display);
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(m_display, &focus, &revertTo);
    if (focus == target || focus == None)
        XSetInputFocus(m_display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XUngrabServer(m_display);
}

bool X11KeyTyper::anyKeyDown(const QList<unsigned> &keycodes)
{
    if (keycodes.isEmpty())
        return false;
    char keys[32];
    XQueryKeymap(m_display, keys);
    return std::any_of(keycodes.cbegin(), keycodes.cend(),
                       [&keys](unsigned code) { return code < 256 && (keys[code / 8] & (1 << (code % 8))); });
}

bool X11KeyTyper::stroke(unsigned long target, std::initializer_list<unsigned> keycodes, int holdMs)
{
    X11ErrorTrap trap(m_display);
    bool pinned = false;
    {
        // Our popups' passive grabs would take these keys as the user's: they
        // step aside while the keys go down (a release starts no grab), and a
        // key the user presses in that instant goes where it would with them
        // closed. One of their keys still down means a grab it started
        // holds the whole keyboard until its release: we wait for that.
        std::optional<OwnKeyGrabs::Aside> aside;
        for (aside.emplace(); anyKeyDown(aside->keycodes()); aside.emplace()) {
            aside.reset();
            if (m_stopWaiting)
                return false;
            QThread::msleep(5);
        }
        if (!pressInto(target, keycodes, &pinned))
            return false;
    }
    if (holdMs > 0)
        QThread::msleep(holdMs);
    // A release that reaches another window types nothing there.
    for (auto it = std::rbegin(keycodes); it != std::rend(keycodes); ++it)
        send(*it, false);
    if (pinned)
        unpin(target);
    XSync(m_display, False);
    // Only a target that is still there after the key shows that the key
    // reached it: a key that went nowhere is the first of the rest.
    return !target || windowExists(target);
}

bool X11KeyTyper::tap(Key key, int holdMs)
{
    return key.shift ? stroke(m_target, {m_shiftKey, key.code}, holdMs) : stroke(m_target, {key.code}, holdMs);
}

qsizetype X11KeyTyper::type(const QString &piece, int holdMs)
{
    if (!m_prepared)
        prepare(piece);
    if (!m_display)
        return piece.size();
    // Once per piece: the user may lock Caps Lock between any two.
    keepCapsLockOff();
    qsizetype end = 0;
    for (char32_t cp : piece.toUcs4()) {
        const qsizetype start = std::exchange(end, end + (QChar::requiresSurrogates(cp) ? 2 : 1));
        const char32_t previous = m_previous;
        m_previous = cp;
        if (cp == lineFeed) {
            if (previous == carriageReturn)
                continue; // CR LF is one line break
            cp = carriageReturn;
        }
        if (!isTypeable(cp))
            continue;
        if (const auto it = m_keymap.constFind(cp); it != m_keymap.cend()) {
            if (!tap(*it, holdMs))
                return start;
            continue;
        }
        // Where this character is in the text's missing ones (it should be next).
        const bool inStep = m_position < m_sequence.size() && m_sequence[m_position] == cp;
        const qsizetype position = inStep ? m_position++ : -1;
        std::optional<unsigned char> spare = m_spareKeys->keycodeFor(cp);
        if (!spare) {
            // The text has more missing characters than there are spare
            // keycodes: the next batch is this one and those that follow it.
            m_spareKeys->map(position >= 0 ? m_spareKeys->batchFrom(m_sequence, position) : QList<char32_t>{cp});
            spare = m_spareKeys->keycodeFor(cp);
            if (!spare)
                continue;
        }
        if (!tap(Key{*spare, false}, holdMs))
            return start;
        m_spareKeys->noteUsed(*spare);
    }
    return piece.size();
}

void X11KeyTyper::finish()
{
    if (!m_prepared || !m_display)
        return;
    endText();
    m_spareKeys->textEnded();
}

bool X11KeyTyper::setCapsLock(bool locked)
{
    // Our own hotkey listener is told that this change is not the user's
    // press or release of Caps Lock.
    SelfSentKeys::noteCapsLock(locked);
    X11ErrorTrap trap(m_display);
    XkbLockModifiers(m_display, XkbUseCoreKbd, LockMask, locked ? LockMask : 0);
    return trap.sync();
}

void X11KeyTyper::keepCapsLockOff()
{
    XkbStateRec state{};
    if (XkbGetState(m_display, XkbUseCoreKbd, &state) != Success || !(state.locked_mods & LockMask))
        return;
    // Locked at the start, or by the user mid-text (Caps Lock may start the
    // next dictation): each such change flips what the user wants once the
    // text ends, and the text goes on exactly as it was given.
    const bool wanted = !m_capsLockReleased;
    m_capsLockReleased = setCapsLock(false) ? wanted : false;
}

void X11KeyTyper::endText()
{
    m_prepared = false;
    if (m_capsLockReleased) {
        setCapsLock(true);
        m_capsLockReleased = false;
    }
}

bool X11KeyTyper::pressPasteShortcut(int holdMs, PasteKeys keys, quint64 target)
{
    if (!ensureDisplay())
        return false;
    const bool shiftInsert = keys == PasteKeys::ShiftInsert;
    KeyCode modifier = XKeysymToKeycode(m_display, shiftInsert ? XK_Shift_L : XK_Control_L);
    if (!modifier)
        modifier = XKeysymToKeycode(m_display, shiftInsert ? XK_Shift_R : XK_Control_R);
    const KeyCode key = XKeysymToKeycode(m_display, shiftInsert ? XK_Insert : XK_v);
    if (!modifier || !key) {
        qCWarning(lcPlatform) << "the keyboard layout lacks the keys of the paste shortcut: cannot paste";
        return false;
    }
    return stroke(target, {modifier, key}, holdMs);
}

quint64 X11KeyTyper::activeWindow()
{
    if (!ensureDisplay())
        return 0;
    X11ErrorTrap trap(m_display);
    // A window that went on the way reads as not being there.
    const quint64 window = X11FrontWindow::of(m_display);
    trap.sync();
    return window;
}

bool X11KeyTyper::windowExists(quint64 window)
{
    if (!window || !ensureDisplay())
        return false;
    X11ErrorTrap trap(m_display);
    XWindowAttributes attributes;
    const bool found = XGetWindowAttributes(m_display, Window(window), &attributes) != 0;
    return trap.sync() && found;
}

bool X11KeyTyper::isTerminal(quint64 window)
{
    if (!window || !ensureDisplay())
        return false;
    X11ErrorTrap trap(m_display);
    XClassHint hint{};
    if (!XGetClassHint(m_display, Window(window), &hint) || !trap.sync())
        return false;
    const QString instance = QString::fromLocal8Bit(hint.res_name);
    const QString windowClass = QString::fromLocal8Bit(hint.res_class);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return isTerminalClass(instance, windowClass);
}
