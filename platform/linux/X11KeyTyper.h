#pragma once
#include "platform/KeyTyper.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>

#include <atomic>
#include <initializer_list>
#include <memory>

typedef struct _XDisplay Display;
class X11Connection;

// Types through XTest. Characters the current layout has are typed as their
// keys (with Shift where the layout needs it). Any other code point, emoji
// included, is typed through a spare keycode (one without symbols) that is
// remapped to it. An application translates a key with the keymap it fetched
// when it processed the last mapping change, which may be well after the key
// was sent if it is busy; so a remapped keycode keeps its symbol until the
// typer has been idle for a while, and is given another symbol only when it
// has not been used for a while. Every mapping change makes every client
// re-read the keymap, so a text's missing characters are mapped in batches,
// each batch written to all spare keycodes in one request.
//
// The idle wait runs on a timer of the thread that types (which runs an event
// loop); the typer itself may be destroyed on any thread, before or after
// that thread ends, and then empties the remapped keycodes at once.
class X11KeyTyper : public KeyTyper
{
public:
    X11KeyTyper();
    ~X11KeyTyper() override;

    bool waitForModifiersReleased(int maxWaitMs) override;
    void stopWaiting() override { m_stopWaiting = true; }
    void prepare(const QString &text, quint64 target = 0) override;
    qsizetype type(const QString &piece, int holdMs) override;
    void finish() override;
    void restoreKeyboard() override;
    bool pressPasteShortcut(int holdMs, PasteKeys keys, quint64 target) override;
    quint64 activeWindow() override;
    bool windowExists(quint64 window) override;
    bool isTerminal(quint64 window) override;
    int keymapChangesFor(const QString &text) override;

    // Keys sent right after a mapping change may reach clients that have not
    // re-read the keymap yet.
    static constexpr int remapSettleMs = 50;
    // A remapped keycode used this recently is not given another symbol yet.
    static constexpr int reuseAfterMs = 300;
    // Idle time after which remapped keycodes are emptied again.
    static constexpr int restoreAfterIdleMs = 1500;

private:
    struct Key {
        unsigned char code = 0;
        bool shift = false;
    };
    struct Slot {
        unsigned char code = 0;
        char32_t cp = 0; // 0: empty
        qint64 lastUsedMs = -1'000'000;
    };

    struct IdleRestore;

    bool ensureDisplay();
    void buildKeymap();
    void refreshSlots();
    // The characters of `text` the layout lacks, in order, repeats included.
    QList<char32_t> missingCharacters(const QString &text) const;
    // The first `size` distinct characters of `sequence` from `from` on.
    static QList<char32_t> nextBatch(const QList<char32_t> &sequence, qsizetype from, qsizetype size);
    void map(const QList<char32_t> &wanted);
    void writeSlots();
    void send(unsigned keycode, bool down);
    void emptySlots();
    void endText();
    void armIdleRestore();
    void stopIdleRestore();
    // Presses and releases `key` into the text's target.
    bool tap(Key key, int holdMs);
    // Presses `keycodes` in order into `target` (0: wherever the focus is),
    // holds them `holdMs`, releases them in reverse. False when the keys
    // are not known to have reached the target: sending nothing when the
    // keyboard focus is not in its window tree, or sent but the target was
    // gone right after.
    bool stroke(unsigned long target, std::initializer_list<unsigned> keycodes, int holdMs);
    // Presses `keycodes` once the keyboard focus is seen in `target`'s window
    // tree (0: wherever it is); false, sending nothing, when it is not there.
    // `pinned`: the focus was put on the target from PointerRoot for them.
    bool pressInto(unsigned long target, std::initializer_list<unsigned> keycodes, bool *pinned);
    // Gives a focus pinned by pressInto() back to PointerRoot.
    void unpin(unsigned long target);
    bool anyKeyDown(const QList<unsigned> &keycodes);
    // Whether the keyboard focus is `window` or a window inside it.
    bool focusWithin(unsigned long window);
    // Sets the Caps Lock lock; false when the server refused.
    bool setCapsLock(bool locked);
    // Unlocks a locked Caps Lock for the text, and remembers that the user
    // wants it locked after it.
    void keepCapsLockOff();

    std::unique_ptr<X11Connection> m_connection;
    Display *m_display = nullptr; // m_connection's, once open
    bool m_unavailable = false;
    int m_minKeycode = 8;
    int m_maxKeycode = 255;
    int m_keysymsPerKeycode = 0;
    unsigned char m_shiftKey = 0;
    QHash<char32_t, Key> m_keymap;
    QList<Slot> m_slots;
    QList<char32_t> m_sequence; // the text's missing characters
    qsizetype m_position = 0;   // how many of them were typed
    QElapsedTimer m_clock;
    std::shared_ptr<IdleRestore> m_idle;
    std::atomic_bool m_stopWaiting = false;
    bool m_capsLockReleased = false;
    bool m_prepared = false;
    unsigned long m_target = 0; // the text's window; 0: wherever the focus is
    char32_t m_previous = 0;
};
