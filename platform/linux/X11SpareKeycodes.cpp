#include "platform/linux/X11SpareKeycodes.h"

#include "platform/Logging.h"
#include "platform/linux/X11Connection.h"

#include <QMutex>
#include <QThread>
#include <QTimer>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>

namespace {

// More spare keycodes than this only makes every remap heavier for the
// clients that re-read the keymap.
constexpr int maxSpareKeycodes = 48;

KeySym keysymFor(char32_t cp)
{
    const xkb_keysym_t sym = xkb_utf32_to_keysym(cp);
    return sym != XKB_KEY_NoSymbol ? KeySym(sym) : KeySym(0x01000000 | cp);
}

// The first `size` distinct characters of `sequence` from `from` on.
QList<char32_t> nextBatch(const QList<char32_t> &sequence, qsizetype from, qsizetype size)
{
    QList<char32_t> batch;
    for (qsizetype i = from; i < sequence.size() && batch.size() < size; ++i) {
        if (!batch.contains(sequence[i]))
            batch << sequence[i];
    }
    return batch;
}

} // namespace

// The idle timer and what it needs, shared with the timer's handlers so that
// they can outlive the keys. `lock` orders the timer's handlers, which run on
// the typing thread, against the destructor on whatever thread.
struct X11SpareKeycodes::IdleRestore {
    QMutex lock;
    X11SpareKeycodes *keys = nullptr; // null once the keys are gone
    QTimer *timer = nullptr;          // lives on the thread that made it
    bool threadFinished = false;      // that thread has ended: nothing runs the timer
};

X11SpareKeycodes::X11SpareKeycodes(Display *display) : m_display(display), m_idle(std::make_shared<IdleRestore>())
{
    XDisplayKeycodes(m_display, &m_minKeycode, &m_maxKeycode);
    m_idle->keys = this;
    m_clock.start();
}

X11SpareKeycodes::~X11SpareKeycodes()
{
    QTimer *timer = nullptr;
    bool threadFinished = false;
    {
        QMutexLocker locker(&m_idle->lock);
        m_idle->keys = nullptr;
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
    empty();
}

void X11SpareKeycodes::refresh()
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
        if (!isEmpty(code) || isSpare(code))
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

bool X11SpareKeycodes::isSpare(int keycode) const
{
    return std::any_of(m_slots.cbegin(), m_slots.cend(), [keycode](const Slot &s) { return s.code == keycode; });
}

std::optional<unsigned char> X11SpareKeycodes::keycodeFor(char32_t cp) const
{
    const auto slot = std::find_if(m_slots.cbegin(), m_slots.cend(), [cp](const Slot &s) { return s.cp == cp; });
    return slot != m_slots.cend() ? std::optional(slot->code) : std::nullopt;
}

void X11SpareKeycodes::noteUsed(unsigned char keycode)
{
    for (Slot &slot : m_slots) {
        if (slot.code == keycode)
            slot.lastUsedMs = m_clock.elapsed();
    }
}

QList<char32_t> X11SpareKeycodes::batchFrom(const QList<char32_t> &sequence, qsizetype from) const
{
    return nextBatch(sequence, from, m_slots.size());
}

int X11SpareKeycodes::changesFor(const QList<char32_t> &sequence) const
{
    if (sequence.isEmpty() || m_slots.isEmpty())
        return 0; // nothing to change: without keys those characters are skipped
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
        const QList<char32_t> next = batchFrom(sequence, i);
        // A batch the keys already hold costs nothing.
        if (std::any_of(next.cbegin(), next.cend(), [&](char32_t cp) { return !batch.contains(cp); }))
            ++changes;
        batch = next;
    }
    return changes;
}

// X11 forces the remapping: XTest presses keycodes, never characters.
void X11SpareKeycodes::map(const QList<char32_t> &wanted)
{
    QList<char32_t> missing;
    for (char32_t cp : wanted) {
        if (!keycodeFor(cp))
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
    write();
    QThread::msleep(remapSettleMs);
}

void X11SpareKeycodes::write()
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

void X11SpareKeycodes::empty()
{
    bool changed = false;
    for (Slot &slot : m_slots)
        changed = std::exchange(slot.cp, 0) != 0 || changed;
    if (changed)
        write();
}

void X11SpareKeycodes::textStarted()
{
    stopIdleRestore();
    m_inText = true;
}

void X11SpareKeycodes::textEnded()
{
    m_inText = false;
    if (std::any_of(m_slots.cbegin(), m_slots.cend(), [](const Slot &s) { return s.cp != 0; }))
        armIdleRestore();
}

void X11SpareKeycodes::restoreNow()
{
    stopIdleRestore();
    if (!m_inText)
        empty();
}

void X11SpareKeycodes::armIdleRestore()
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
            if (idle->keys && !idle->keys->m_inText)
                idle->keys->empty();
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

void X11SpareKeycodes::stopIdleRestore()
{
    QMutexLocker locker(&m_idle->lock);
    if (m_idle->timer && m_idle->timer->thread() == QThread::currentThread())
        m_idle->timer->stop();
}
