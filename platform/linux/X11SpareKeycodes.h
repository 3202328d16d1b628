#pragma once
#include <QElapsedTimer>
#include <QList>

#include <memory>
#include <optional>

typedef struct _XDisplay Display;

// The spare keycodes of a keyboard (ones without symbols, no modifier),
// remapped to characters the layout lacks so that XTest can type them, and
// emptied again. An application translates a key with the keymap it fetched
// when it processed the last mapping change, which may be well after the key
// was sent if it is busy; so a remapped keycode keeps its symbol until a text
// has ended and the keys have been idle for a while, and is given another
// symbol only when it has not been used for a while. Every mapping change
// makes every client re-read the keymap, so characters are mapped in batches,
// each batch written to all spare keycodes in one request.
//
// The idle wait runs on a timer of the thread that types (which runs an event
// loop); the keys may be destroyed on any thread, before or after that thread
// ends, and then are emptied at once. X11 keeps a changed keymap once its
// client has gone.
class X11SpareKeycodes
{
public:
    // `display` (which must outlive it) is used by one thread at a time.
    explicit X11SpareKeycodes(Display *display);
    ~X11SpareKeycodes();
    X11SpareKeycodes(const X11SpareKeycodes &) = delete;
    X11SpareKeycodes &operator=(const X11SpareKeycodes &) = delete;

    // Keys sent right after a mapping change may reach clients that have not
    // re-read the keymap yet.
    static constexpr int remapSettleMs = 50;
    // A remapped keycode used this recently is not given another symbol yet.
    static constexpr int reuseAfterMs = 300;
    // Idle time after which remapped keycodes are emptied again.
    static constexpr int restoreAfterIdleMs = 1500;

    // Finds the spare keycodes anew: someone else (a layout switch) may have
    // taken one, or freed another.
    void refresh();
    qsizetype count() const { return m_slots.size(); }
    bool isSpare(int keycode) const;

    // A text starts: the idle restore leaves the keys alone until it ends.
    void textStarted();
    // The text has ended: remapped keys are emptied once they have idled.
    void textEnded();
    // Empties the keys now, unless a text is using them.
    void restoreNow();

    // The keycode that types `cp`, if one holds it.
    std::optional<unsigned char> keycodeFor(char32_t cp) const;
    // `keycode` was just typed: it keeps its symbol a while longer.
    void noteUsed(unsigned char keycode);
    // Gives keycodes to the characters of `wanted` that have none, waiting
    // while one that must change was used too recently, and a moment after
    // the change. Characters there is no keycode for stay without.
    void map(const QList<char32_t> &wanted);
    // The next batch for a text's missing characters `sequence` from `from`
    // on: as many distinct characters as there are spare keycodes.
    QList<char32_t> batchFrom(const QList<char32_t> &sequence, qsizetype from) const;
    // How many mapping changes typing `sequence` (a text's missing
    // characters) takes from the keys as they are now.
    int changesFor(const QList<char32_t> &sequence) const;

private:
    struct Slot {
        unsigned char code = 0;
        char32_t cp = 0; // 0: empty
        qint64 lastUsedMs = -1'000'000;
    };
    struct IdleRestore;

    void write();
    void empty();
    void armIdleRestore();
    void stopIdleRestore();

    Display *m_display;
    int m_minKeycode = 8;
    int m_maxKeycode = 255;
    int m_keysymsPerKeycode = 0;
    QList<Slot> m_slots;
    QElapsedTimer m_clock;
    bool m_inText = false;
    std::shared_ptr<IdleRestore> m_idle;
};
