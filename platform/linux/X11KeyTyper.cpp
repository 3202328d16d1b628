#include "platform/linux/X11KeyTyper.h"

#include "platform/Logging.h"
#include "platform/linux/OwnKeyGrabs.h"
#include "platform/linux/SelfSentKeys.h"
#include "platform/linux/TerminalClass.h"
#include "platform/linux/X11Connection.h"
#include "platform/linux/X11FrontWindow.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QTimer>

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
// More spare keycodes than this only makes every remap heavier for the
// clients that re-read the keymap.
constexpr int maxSpareKeycodes = 48;

bool isKeypadKeysym(KeySym sym)
{
    return sym >= XK_KP_Space && sym <= XK_KP_9;
}

// Controls other than tab and line breaks are not text; they are skipped.
bool isTypeable(char32_t cp)
{
    return cp == tab || cp == carriageReturn || (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0));
}

KeySym keysymFor(char32_t cp)
{
    const xkb_keysym_t sym = xkb_utf32_to_keysym(cp);
    return sym != XKB_KEY_NoSymbol ? KeySym(sym) : KeySym(0x01000000 | cp);
}

} // namespace

// The idle timer and what it needs, shared with the timer's handlers so that
// they can outlive the typer. `lock` orders the timer's handlers, which run on
// the typing thread, against the typer's destructor on whatever thread.
struct X11KeyTyper::IdleRestore {
    QMutex lock;
    X11KeyTyper *typer = nullptr; // null once the typer is gone
    QTimer *timer = nullptr;      // lives on the thread that made it
    bool threadFinished = false;  // that thread has ended: nothing runs the timer
};

X11KeyTyper::X11KeyTyper() : m_idle(std::make_shared<IdleRestore>())
{
    logPlatformObjectMade("X11KeyTyper");
    m_idle->typer = this;
}

X11KeyTyper::~X11KeyTyper()
{
    QTimer *timer = nullptr;
    bool threadFinished = false;
    {
        QMutexLocker locker(&m_idle->lock);
        m_idle->typer = nullptr;
        timer = std::exchange(m_idle->timer, nullptr);
        threadFinished = m_idle->threadFinished;
    }
    if (timer) {
        // A timer is stopped and deleted by its own thread; one whose thread
        // has ended was stopped as it ended, and no event reaches it any more.
        if (timer->thread() == QThread::currentThread() || threadFinished)
            delete timer;
        else
            timer->deleteLater();
    }
    if (m_display) {
        endText();
        emptySlots();
    }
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
    auto isSlot = [this](int code) {
        return std::any_of(m_slots.cbegin(), m_slots.cend(), [code](const Slot &s) { return s.code == code; });
    };
    for (bool shift : {false, true}) {
        if (shift && !m_shiftKey)
            break;
        for (int code = m_minKeycode; desc && code <= m_maxKeycode; ++code) {
            unsigned consumed = 0;
            KeySym sym = NoSymbol;
            if (isSlot(code)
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

void X11KeyTyper::refreshSlots()
{
    int perKeycode = 0;
    const int count = m_maxKeycode - m_minKeycode + 1;
    KeySym *syms = XGetKeyboardMapping(m_display, KeyCode(m_minKeycode), count, &perKeycode);
    if (!syms)
        return;
    if (perKeycode != m_keysymsPerKeycode)
        m_slots.clear();
    m_keysymsPerKeycode = perKeycode;
    auto row = [&](int code) { return syms + (code - m_minKeycode) * perKeycode; };
    auto isEmpty = [&](int code) {
        return std::all_of(row(code), row(code) + perKeycode, [](KeySym s) { return s == NoSymbol; });
    };
    // Someone else (a layout switch) may have changed a slot's keycode since
    // it was mapped: such a keycode is no longer ours.
    m_slots.removeIf(
        [&](const Slot &slot) { return slot.cp ? row(slot.code)[0] != keysymFor(slot.cp) : !isEmpty(slot.code); });
    XModifierKeymap *modmap = XGetModifierMapping(m_display);
    for (int code = m_minKeycode; code <= m_maxKeycode && m_slots.size() < maxSpareKeycodes; ++code) {
        if (!isEmpty(code)
            || std::any_of(m_slots.cbegin(), m_slots.cend(), [code](const Slot &s) { return s.code == code; }))
            continue;
        const bool isModifier = modmap
                                && std::any_of(modmap->modifiermap, modmap->modifiermap + 8 * modmap->max_keypermod,
                                               [code](KeyCode m) { return m == code; });
        if (!isModifier)
            m_slots << Slot{(unsigned char)code};
    }
    if (modmap)
        XFreeModifiermap(modmap);
    std::sort(m_slots.begin(), m_slots.end(), [](const Slot &a, const Slot &b) { return a.code < b.code; });
    XFree(syms);
}

void X11KeyTyper::prepare(const QString &text, quint64 target)
{
    if (m_prepared)
        finish();
    m_target = target;
    if (!ensureDisplay())
        return;
    if (!m_clock.isValid())
        m_clock.start();
    stopIdleRestore();
    m_prepared = true;
    m_previous = 0;
    // A locked Caps Lock would turn every cased character typed through a
    // remapped key into its capital; it is unlocked for the text and locked again after.
    m_capsLockReleased = false;
    keepCapsLockOff();
    refreshSlots();
    buildKeymap();
    qCDebug(lcPlatform) << "keymap:" << m_keymap.size() << "characters," << m_slots.size() << "spare keycodes";
    m_sequence = missingCharacters(text);
    m_position = 0;
    if (!m_sequence.isEmpty())
        map(nextBatch(m_sequence, 0, m_slots.size()));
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

QList<char32_t> X11KeyTyper::nextBatch(const QList<char32_t> &sequence, qsizetype from, qsizetype size)
{
    QList<char32_t> batch;
    for (qsizetype i = from; i < sequence.size() && batch.size() < size; ++i) {
        if (!batch.contains(sequence[i]))
            batch << sequence[i];
    }
    return batch;
}

int X11KeyTyper::keymapChangesFor(const QString &text)
{
    if (!ensureDisplay())
        return 0;
    refreshSlots();
    buildKeymap();
    const QList<char32_t> sequence = missingCharacters(text);
    if (sequence.isEmpty())
        return 0;
    if (m_slots.isEmpty())
        return 0; // nothing to change: those characters are skipped
    // The same walk as typing's: each character not in the current batch
    // starts the next one.
    QList<char32_t> batch;
    for (const Slot &slot : std::as_const(m_slots)) {
        if (slot.cp)
            batch << slot.cp;
    }
    int changes = 0;
    for (qsizetype i = 0; i < sequence.size(); ++i) {
        if (batch.contains(sequence[i]))
            continue;
        const QList<char32_t> next = nextBatch(sequence, i, m_slots.size());
        // A batch the keys already hold costs nothing.
        if (std::any_of(next.cbegin(), next.cend(), [&](char32_t cp) { return !batch.contains(cp); }))
            ++changes;
        batch = next;
    }
    return changes;
}

// X11 forces the remapping: XTest presses keycodes, never characters.
void X11KeyTyper::map(const QList<char32_t> &wanted)
{
    auto holds = [this](char32_t cp) {
        return std::any_of(m_slots.cbegin(), m_slots.cend(), [cp](const Slot &s) { return s.cp == cp; });
    };
    QList<char32_t> missing;
    for (char32_t cp : wanted) {
        if (!holds(cp))
            missing << cp;
    }
    if (missing.isEmpty())
        return;
    if (m_slots.isEmpty() || m_keysymsPerKeycode < 2) {
        qCWarning(lcPlatform) << "the keyboard has no spare keycode: characters outside the layout are skipped";
        return;
    }
    // Keys holding something this batch wants keep it; the others take the
    // missing characters, empty ones first.
    QList<qsizetype> free;
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        if (!m_slots[i].cp)
            free << i;
    }
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].cp && !wanted.contains(m_slots[i].cp))
            free << i;
    }
    qint64 lastUse = -1'000'000;
    for (qsizetype k = 0; k < missing.size() && k < free.size(); ++k) {
        Slot &slot = m_slots[free[k]];
        if (slot.cp)
            lastUse = std::max(lastUse, slot.lastUsedMs);
        slot.cp = missing[k];
    }
    const qint64 sinceUse = m_clock.elapsed() - lastUse;
    if (sinceUse < reuseAfterMs)
        QThread::msleep(reuseAfterMs - sinceUse);
    writeSlots();
    QThread::msleep(remapSettleMs);
}

void X11KeyTyper::writeSlots()
{
    if (m_slots.isEmpty())
        return;
    // One request for the whole batch: each mapping change makes every
    // client re-read the keymap (and a window manager grab its shortcuts
    // again), however few keys it touches. It covers the range from the
    // first spare keycode to the last in the server's own form, so the keys
    // in between go back exactly as they are (the core form would have the
    // server translate them anew). Each spare key holds its symbol on two
    // levels so that neither Shift nor the case rules change it.
    XkbDescPtr desc = XkbGetMap(m_display, XkbKeySymsMask | XkbKeyTypesMask, XkbUseCoreKbd);
    if (!desc || !desc->map) {
        qCWarning(lcPlatform) << "cannot read the keyboard map to remap spare keys";
        if (desc)
            XkbFreeKeyboard(desc, 0, True);
        return;
    }
    for (const Slot &slot : std::as_const(m_slots)) {
        XkbSymMapRec &key = desc->map->key_sym_map[slot.code];
        if (slot.cp) {
            KeySym *syms = XkbResizeKeySyms(desc, slot.code, 2);
            if (!syms)
                continue;
            syms[0] = syms[1] = keysymFor(slot.cp);
            key.kt_index[0] = XkbTwoLevelIndex;
            key.group_info = XkbSetGroupInfo(1, XkbWrapIntoRange, 0);
            key.width = 2;
        } else {
            XkbResizeKeySyms(desc, slot.code, 0);
            key.group_info = XkbSetGroupInfo(0, XkbWrapIntoRange, 0);
            key.width = 0;
        }
    }
    XkbMapChangesRec changes{};
    changes.changed = XkbKeySymsMask;
    changes.first_key_sym = m_slots.first().code;
    changes.num_key_syms = m_slots.last().code - m_slots.first().code + 1;
    X11ErrorTrap trap(m_display);
    XkbChangeMap(m_display, desc, &changes);
    if (!trap.sync())
        qCWarning(lcPlatform) << "the X server refused a keyboard mapping change";
    XkbFreeKeyboard(desc, 0, True);
}

// X11 keeps a changed keymap once its client has gone: we put it back at quit.
void X11KeyTyper::restoreKeyboard()
{
    stopIdleRestore();
    if (m_prepared)
        return;
    emptySlots();
}

void X11KeyTyper::emptySlots()
{
    if (!m_display)
        return;
    bool changed = false;
    for (Slot &slot : m_slots)
        changed = std::exchange(slot.cp, 0) != 0 || changed;
    if (changed)
        writeSlots();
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
        auto slot = std::find_if(m_slots.begin(), m_slots.end(), [cp](const Slot &s) { return s.cp == cp; });
        if (slot == m_slots.end()) {
            // The text has more missing characters than there are spare
            // keycodes: the next batch is this one and those that follow it.
            map(position >= 0 ? nextBatch(m_sequence, position, m_slots.size()) : QList<char32_t>{cp});
            slot = std::find_if(m_slots.begin(), m_slots.end(), [cp](const Slot &s) { return s.cp == cp; });
            if (slot == m_slots.end())
                continue;
        }
        if (!tap(Key{slot->code, false}, holdMs))
            return start;
        slot->lastUsedMs = m_clock.elapsed();
    }
    return piece.size();
}

void X11KeyTyper::finish()
{
    if (!m_prepared || !m_display)
        return;
    endText();
    if (std::any_of(m_slots.cbegin(), m_slots.cend(), [](const Slot &s) { return s.cp != 0; }))
        armIdleRestore();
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

void X11KeyTyper::armIdleRestore()
{
    QMutexLocker locker(&m_idle->lock);
    QThread *const thread = QThread::currentThread();
    if (m_idle->timer && m_idle->timer->thread() != thread) {
        // Typing has moved to another thread: a timer is stopped only by its
        // own, unless that has ended.
        if (m_idle->threadFinished)
            delete m_idle->timer;
        else
            m_idle->timer->deleteLater();
        m_idle->timer = nullptr;
    }
    if (!m_idle->timer) {
        auto *timer = new QTimer;
        timer->setSingleShot(true);
        timer->setInterval(restoreAfterIdleMs);
        const std::shared_ptr<IdleRestore> idle = m_idle;
        QObject::connect(timer, &QTimer::timeout, timer, [idle] {
            QMutexLocker locker(&idle->lock);
            if (idle->typer && !idle->typer->m_prepared)
                idle->typer->emptySlots();
        });
        // Stopped by the thread itself as it ends, so it can be deleted from any thread after.
        QObject::connect(thread, &QThread::finished, timer, [idle, timer] {
            QMutexLocker locker(&idle->lock);
            timer->stop();
            idle->threadFinished = true;
        });
        m_idle->timer = timer;
        m_idle->threadFinished = false;
    }
    m_idle->timer->start();
}

void X11KeyTyper::stopIdleRestore()
{
    QMutexLocker locker(&m_idle->lock);
    if (m_idle->timer && m_idle->timer->thread() == QThread::currentThread())
        m_idle->timer->stop();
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
