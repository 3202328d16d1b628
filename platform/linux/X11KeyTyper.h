#pragma once
#include "platform/KeyTyper.h"

#include <QElapsedTimer>
#include <QHash>
#include <QList>

#include <memory>

typedef struct _XDisplay Display;
class X11Connection;

// Types through XTest. Characters the current layout has are typed as their
// keys (with Shift where the layout needs it). Any other code point, emoji
// included, is typed through a spare keycode (one without symbols) that is
// remapped to it. An application translates a key with the keymap it fetched
// when it processed the last mapping change, which may be well after the key
// was sent if it is busy; so a remapped keycode keeps its symbol until the
// typer has been idle for a while, is given another symbol only when it has
// not been used for a while (least recently used first), and a text's
// missing characters are mapped together so the settle wait is paid once.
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
    void prepare(const QString &text) override;
    void type(const QString &piece, int holdMs) override;
    void finish() override;
    void restoreKeyboard() override;
    void pressPasteShortcut(int holdMs) override;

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
    void map(const QList<char32_t> &wanted);
    void writeSlots(const QList<qsizetype> &changed);
    void emptySlots();
    void endText();
    void armIdleRestore();
    void stopIdleRestore();
    void tap(Key key, int holdMs);

    std::unique_ptr<X11Connection> m_connection;
    Display *m_display = nullptr; // m_connection's, once open
    bool m_unavailable = false;
    int m_minKeycode = 8;
    int m_maxKeycode = 255;
    int m_keysymsPerKeycode = 0;
    unsigned char m_shiftKey = 0;
    QHash<char32_t, Key> m_keymap;
    QList<Slot> m_slots;
    QList<char32_t> m_needed;
    QElapsedTimer m_clock;
    std::shared_ptr<IdleRestore> m_idle;
    bool m_capsLockReleased = false;
    bool m_prepared = false;
    char32_t m_previous = 0;
};
