#include "platform/linux/X11KeyTyper.h"

#include "platform/Logging.h"

#include <QDeadlineTimer>
#include <QThread>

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

X11KeyTyper::X11KeyTyper() = default;

X11KeyTyper::~X11KeyTyper()
{
    if (m_display) {
        if (m_prepared)
            finish();
        XCloseDisplay(m_display);
    }
}

bool X11KeyTyper::ensureDisplay()
{
    if (m_display)
        return true;
    if (m_unavailable)
        return false;
    // A connection of our own: the delivery queue's thread never shares Qt's.
    m_display = XOpenDisplay(nullptr);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!m_display || !XTestQueryExtension(m_display, &event, &error, &major, &minor)) {
        qCWarning(lcPlatform) << "no X display with the XTEST extension: text cannot be typed";
        if (m_display)
            XCloseDisplay(m_display);
        m_display = nullptr;
        m_unavailable = true;
        return false;
    }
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
    for (KeyCode code : down)
        XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
    return false;
}

void X11KeyTyper::buildKeymap()
{
    m_keymap.clear();
    m_spare.clear();
    XkbStateRec state{};
    XkbGetState(m_display, XkbUseCoreKbd, &state);
    // A locked Caps Lock would turn every cased character typed through a
    // remapped key into its capital; it is unlocked for the text and locked again after.
    if (state.locked_mods & LockMask) {
        XkbLockModifiers(m_display, XkbUseCoreKbd, LockMask, 0);
        XSync(m_display, False);
        m_capsLockReleased = true;
    }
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
            if (!XkbTranslateKeyCode(desc, KeyCode(code), base | (shift ? ShiftMask : 0), &consumed, &sym)
                || sym == NoSymbol || isKeypadKeysym(sym))
                continue;
            const char32_t cp = xkb_keysym_to_utf32(xkb_keysym_t(sym));
            if (cp && isTypeable(cp) && !m_keymap.contains(cp))
                m_keymap.insert(cp, Key{(unsigned char)code, shift});
        }
    }
    if (desc)
        XkbFreeKeyboard(desc, 0, True);

    int perKeycode = 0;
    const int count = m_maxKeycode - m_minKeycode + 1;
    KeySym *syms = XGetKeyboardMapping(m_display, KeyCode(m_minKeycode), count, &perKeycode);
    XModifierKeymap *modmap = XGetModifierMapping(m_display);
    m_keysymsPerKeycode = perKeycode;
    for (int i = 0; syms && i < count && m_spare.size() < maxSpareKeycodes; ++i) {
        const KeySym *row = syms + i * perKeycode;
        if (std::any_of(row, row + perKeycode, [](KeySym s) { return s != NoSymbol; }))
            continue;
        const KeyCode code = KeyCode(m_minKeycode + i);
        const bool isModifier = modmap && std::any_of(modmap->modifiermap, modmap->modifiermap + 8 * modmap->max_keypermod,
                                                      [code](KeyCode m) { return m == code; });
        if (!isModifier)
            m_spare << code;
    }
    if (modmap)
        XFreeModifiermap(modmap);
    if (syms)
        XFree(syms);
    qCDebug(lcPlatform) << "keymap:" << m_keymap.size() << "characters," << m_spare.size() << "spare keycodes";
}

void X11KeyTyper::prepare(const QString &text)
{
    if (m_prepared)
        finish();
    if (!ensureDisplay())
        return;
    m_prepared = true;
    m_previous = 0;
    buildKeymap();
    m_needed.clear();
    for (char32_t cp : text.toUcs4()) {
        if (cp == lineFeed)
            cp = carriageReturn;
        if (isTypeable(cp) && !m_keymap.contains(cp) && !m_needed.contains(cp))
            m_needed << cp;
    }
    if (!m_needed.isEmpty())
        remapFrom(m_needed.first());
}

void X11KeyTyper::remapFrom(char32_t needed)
{
    restoreRemap();
    if (m_spare.isEmpty() || m_keysymsPerKeycode < 2) {
        qCWarning(lcPlatform) << "the keyboard has no spare keycode: characters outside the layout are skipped";
        return;
    }
    qsizetype start = m_needed.indexOf(needed);
    if (start < 0) {
        m_needed << needed;
        start = m_needed.size() - 1;
    }
    const QList<char32_t> batch = m_needed.mid(start, m_spare.size());
    // One request per run of consecutive keycodes, each key holding the
    // symbol on its first two levels so that neither Shift nor the case rules
    // of single-symbol keys change it.
    qsizetype i = 0;
    while (i < batch.size()) {
        qsizetype run = 1;
        while (i + run < batch.size() && m_spare[i + run] == m_spare[i] + run)
            ++run;
        QList<KeySym> syms(run * m_keysymsPerKeycode, NoSymbol);
        for (qsizetype k = 0; k < run; ++k) {
            const KeySym sym = keysymFor(batch[i + k]);
            syms[k * m_keysymsPerKeycode] = sym;
            syms[k * m_keysymsPerKeycode + 1] = sym;
            m_remapped.insert(batch[i + k], m_spare[i + k]);
        }
        XChangeKeyboardMapping(m_display, m_spare[i], m_keysymsPerKeycode, syms.data(), int(run));
        i += run;
    }
    XSync(m_display, False);
    QThread::msleep(remapSettleMs);
}

void X11KeyTyper::restoreRemap()
{
    if (m_remapped.isEmpty())
        return;
    QThread::msleep(restoreDelayMs);
    QList<unsigned char> codes;
    for (auto it = m_remapped.cbegin(); it != m_remapped.cend(); ++it)
        codes << it.value();
    std::sort(codes.begin(), codes.end());
    const QList<KeySym> empty(codes.size() * m_keysymsPerKeycode, NoSymbol);
    qsizetype i = 0;
    while (i < codes.size()) {
        qsizetype run = 1;
        while (i + run < codes.size() && codes[i + run] == codes[i] + run)
            ++run;
        XChangeKeyboardMapping(m_display, codes[i], m_keysymsPerKeycode, const_cast<KeySym *>(empty.data()), int(run));
        i += run;
    }
    XSync(m_display, False);
    m_remapped.clear();
}

void X11KeyTyper::tap(Key key, int holdMs)
{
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
        if (!m_remapped.contains(cp))
            remapFrom(cp);
        if (const auto it = m_remapped.constFind(cp); it != m_remapped.cend())
            tap(Key{*it, false}, holdMs);
    }
}

void X11KeyTyper::finish()
{
    if (!m_prepared || !m_display)
        return;
    restoreRemap();
    if (m_capsLockReleased) {
        XkbLockModifiers(m_display, XkbUseCoreKbd, LockMask, LockMask);
        XSync(m_display, False);
        m_capsLockReleased = false;
    }
    m_prepared = false;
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
