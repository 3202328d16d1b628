#include "platform/linux/X11KeyTyper.h"

#include "platform/Logging.h"
#include "platform/linux/X11Connection.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>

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
struct X11KeyTyper::IdleRestore
{
    QMutex lock;
    X11KeyTyper *typer = nullptr; // null once the typer is gone
    QTimer *timer = nullptr;      // lives on the thread that made it
    bool threadFinished = false;  // that thread has ended: nothing runs the timer
};

X11KeyTyper::X11KeyTyper() : m_idle(std::make_shared<IdleRestore>())
{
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
    while (!down.isEmpty() && !deadline.hasExpired()) {
        QThread::msleep(5);
        down = held();
    }
    if (down.isEmpty())
        return true;
    qCInfo(lcPlatform) << "modifiers still held after" << maxWaitMs << "ms: releasing them before typing";
    X11ErrorTrap trap(m_display);
    for (KeyCode code : down)
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    trap.sync();
    return false;
}

void X11KeyTyper::buildKeymap()
{
    m_keymap.clear();
    XkbStateRec state{};
    XkbGetState(m_display, XkbUseCoreKbd, &state);
    // A locked Caps Lock would turn every cased character typed through a
    // remapped key into its capital; it is unlocked for the text and locked again after.
    if (state.locked_mods & LockMask) {
        X11ErrorTrap trap(m_display);
        XkbLockModifiers(m_display, XkbUseCoreKbd, LockMask, 0);
        m_capsLockReleased = trap.sync();
    }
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
    m_slots.removeIf([&](const Slot &slot) {
        return slot.cp ? row(slot.code)[0] != keysymFor(slot.cp) : !isEmpty(slot.code);
    });
    XModifierKeymap *modmap = XGetModifierMapping(m_display);
    for (int code = m_minKeycode; code <= m_maxKeycode && m_slots.size() < maxSpareKeycodes; ++code) {
        if (!isEmpty(code)
            || std::any_of(m_slots.cbegin(), m_slots.cend(), [code](const Slot &s) { return s.code == code; }))
            continue;
        const bool isModifier = modmap && std::any_of(modmap->modifiermap, modmap->modifiermap + 8 * modmap->max_keypermod,
                                                      [code](KeyCode m) { return m == code; });
        if (!isModifier)
            m_slots << Slot{(unsigned char)code};
    }
    if (modmap)
        XFreeModifiermap(modmap);
    XFree(syms);
    std::sort(m_slots.begin(), m_slots.end(), [](const Slot &a, const Slot &b) { return a.code < b.code; });
}

void X11KeyTyper::prepare(const QString &text)
{
    if (m_prepared)
        finish();
    if (!ensureDisplay())
        return;
    if (!m_clock.isValid())
        m_clock.start();
    stopIdleRestore();
    m_prepared = true;
    m_previous = 0;
    refreshSlots();
    buildKeymap();
    qCDebug(lcPlatform) << "keymap:" << m_keymap.size() << "characters," << m_slots.size() << "spare keycodes";
    m_needed.clear();
    for (char32_t cp : text.toUcs4()) {
        if (cp == lineFeed)
            cp = carriageReturn;
        if (isTypeable(cp) && !m_keymap.contains(cp) && !m_needed.contains(cp))
            m_needed << cp;
    }
    map(m_needed.mid(0, m_slots.size()));
}

void X11KeyTyper::map(const QList<char32_t> &wanted)
{
    QList<char32_t> missing;
    for (char32_t cp : wanted) {
        if (std::none_of(m_slots.cbegin(), m_slots.cend(), [cp](const Slot &s) { return s.cp == cp; }))
            missing << cp;
    }
    if (missing.isEmpty())
        return;
    if (m_slots.isEmpty() || m_keysymsPerKeycode < 2) {
        qCWarning(lcPlatform) << "the keyboard has no spare keycode: characters outside the layout are skipped";
        return;
    }
    QList<qsizetype> changed;
    for (char32_t cp : missing) {
        // An empty slot, else the least recently used one that holds nothing
        // this batch wants.
        qsizetype best = -1;
        for (qsizetype i = 0; i < m_slots.size(); ++i) {
            const Slot &slot = m_slots[i];
            if (changed.contains(i) || (slot.cp && wanted.contains(slot.cp)))
                continue;
            if (best < 0 || (slot.cp == 0 && m_slots[best].cp != 0)
                || ((slot.cp == 0) == (m_slots[best].cp == 0) && slot.lastUsedMs < m_slots[best].lastUsedMs))
                best = i;
        }
        if (best < 0)
            break; // more wanted than there are slots: the rest comes in a later batch
        const qint64 sinceUse = m_clock.elapsed() - m_slots[best].lastUsedMs;
        if (m_slots[best].cp && sinceUse < reuseAfterMs)
            QThread::msleep(reuseAfterMs - sinceUse);
        m_slots[best].cp = cp;
        changed << best;
    }
    writeSlots(changed);
    QThread::msleep(remapSettleMs);
}

void X11KeyTyper::writeSlots(const QList<qsizetype> &changed)
{
    if (changed.isEmpty())
        return;
    QList<qsizetype> order = changed;
    std::sort(order.begin(), order.end());
    X11ErrorTrap trap(m_display);
    // One request per run of consecutive keycodes, each key holding its
    // symbol on the first two levels so that neither Shift nor the case
    // rules of single-symbol keys change it.
    qsizetype i = 0;
    while (i < order.size()) {
        qsizetype run = 1;
        while (i + run < order.size() && m_slots[order[i + run]].code == m_slots[order[i]].code + run)
            ++run;
        QList<KeySym> syms(run * m_keysymsPerKeycode, NoSymbol);
        for (qsizetype k = 0; k < run; ++k) {
            const char32_t cp = m_slots[order[i + k]].cp;
            if (cp) {
                syms[k * m_keysymsPerKeycode] = keysymFor(cp);
                syms[k * m_keysymsPerKeycode + 1] = keysymFor(cp);
            }
        }
        XChangeKeyboardMapping(m_display, m_slots[order[i]].code, m_keysymsPerKeycode, syms.data(), int(run));
        i += run;
    }
    if (!trap.sync())
        qCWarning(lcPlatform) << "the X server refused a keyboard mapping change";
}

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
    QList<qsizetype> changed;
    for (qsizetype i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].cp) {
            m_slots[i].cp = 0;
            changed << i;
        }
    }
    writeSlots(changed);
}

void X11KeyTyper::tap(Key key, int holdMs)
{
    X11ErrorTrap trap(m_display);
    if (key.shift)
        XTestFakeKeyEvent(m_display, m_shiftKey, True, CurrentTime);
    XTestFakeKeyEvent(m_display, key.code, True, CurrentTime);
    XSync(m_display, False);
    if (holdMs > 0)
        QThread::msleep(holdMs);
    XTestFakeKeyEvent(m_display, key.code, False, CurrentTime);
    if (key.shift)
        XTestFakeKeyEvent(m_display, m_shiftKey, False, CurrentTime);
    XSync(m_display, False);
}

void X11KeyTyper::type(const QString &piece, int holdMs)
{
    if (!m_prepared)
        prepare(piece);
    if (!m_display)
        return;
    for (char32_t cp : piece.toUcs4()) {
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
            tap(*it, holdMs);
            continue;
        }
        auto slot = std::find_if(m_slots.begin(), m_slots.end(), [cp](const Slot &s) { return s.cp == cp; });
        if (slot == m_slots.end()) {
            // The text has more missing characters than there are spare
            // keycodes: map this one and those that follow it.
            qsizetype from = m_needed.indexOf(cp);
            if (from < 0) {
                m_needed << cp;
                from = m_needed.size() - 1;
            }
            map(m_needed.mid(from, m_slots.size()));
            slot = std::find_if(m_slots.begin(), m_slots.end(), [cp](const Slot &s) { return s.cp == cp; });
            if (slot == m_slots.end())
                continue;
        }
        tap(Key{slot->code, false}, holdMs);
        slot->lastUsedMs = m_clock.elapsed();
    }
}

void X11KeyTyper::finish()
{
    if (!m_prepared || !m_display)
        return;
    endText();
    if (std::any_of(m_slots.cbegin(), m_slots.cend(), [](const Slot &s) { return s.cp != 0; }))
        armIdleRestore();
}

void X11KeyTyper::endText()
{
    m_prepared = false;
    if (m_capsLockReleased) {
        X11ErrorTrap trap(m_display);
        XkbLockModifiers(m_display, XkbUseCoreKbd, LockMask, LockMask);
        trap.sync();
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

void X11KeyTyper::pressPasteShortcut(int holdMs)
{
    if (!ensureDisplay())
        return;
    KeyCode control = XKeysymToKeycode(m_display, XK_Control_L);
    if (!control)
        control = XKeysymToKeycode(m_display, XK_Control_R);
    const KeyCode v = XKeysymToKeycode(m_display, XK_v);
    if (!control || !v) {
        qCWarning(lcPlatform) << "the keyboard layout has no Control or V key: cannot paste";
        return;
    }
    X11ErrorTrap trap(m_display);
    XTestFakeKeyEvent(m_display, control, True, CurrentTime);
    XTestFakeKeyEvent(m_display, v, True, CurrentTime);
    XSync(m_display, False);
    if (holdMs > 0)
        QThread::msleep(holdMs);
    XTestFakeKeyEvent(m_display, v, False, CurrentTime);
    XTestFakeKeyEvent(m_display, control, False, CurrentTime);
    XSync(m_display, False);
}

KeyTyper &KeyTyper::system()
{
    // Kept for the whole process, never destroyed (the delivery queue may still use it at exit).
    static auto *typer = new X11KeyTyper;
    return *typer;
}
