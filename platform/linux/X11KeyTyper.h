#pragma once
#include "platform/KeyTyper.h"

#include <QHash>
#include <QList>

#include <atomic>
#include <initializer_list>
#include <memory>

typedef struct _XDisplay Display;
class X11Connection;
class X11SpareKeycodes;

// Types through XTest. Characters the current layout has are typed as their
// keys (with Shift where the layout needs it). Any other code point, emoji
// included, is typed through a spare keycode remapped to it
// (X11SpareKeycodes), a text's missing characters in batches.
//
// The typer may be destroyed on any thread, before or after the thread that
// typed ends, and then empties the remapped keycodes at once.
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

private:
    struct Key {
        unsigned char code = 0;
        bool shift = false;
    };

    bool ensureDisplay();
    void buildKeymap();
    // The characters of `text` the layout lacks, in order, repeats included.
    QList<char32_t> missingCharacters(const QString &text) const;
    void send(unsigned keycode, bool down);
    void endText();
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
    unsigned char m_shiftKey = 0;
    QHash<char32_t, Key> m_keymap;
    std::unique_ptr<X11SpareKeycodes> m_spareKeys; // once the display is open
    QList<char32_t> m_sequence;                    // the text's missing characters
    qsizetype m_position = 0;                      // how many of them were typed
    std::atomic_bool m_stopWaiting = false;
    bool m_capsLockReleased = false;
    bool m_prepared = false;
    unsigned long m_target = 0; // the text's window; 0: wherever the focus is
    char32_t m_previous = 0;
};
