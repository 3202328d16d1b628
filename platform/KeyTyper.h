#pragma once
#include <QString>

// Synthetic keyboard input into whatever has the keyboard focus. Used only
// from the delivery queue's thread; one text at a time:
// prepare(text), type(piece) for consecutive pieces of it, finish().
class KeyTyper
{
public:
    virtual ~KeyTyper() = default;

    // Waits until the user holds no modifier key (the hotkey's Alt or Super,
    // say), at most `maxWaitMs`; modifiers still down then are released, since
    // they would change or swallow what is typed. False when it had to release.
    virtual bool waitForModifiersReleased(int maxWaitMs) = 0;

    // From any thread, as the application quits: a wait for modifiers in
    // progress, and every later one, returns false at once and releases
    // nothing.
    virtual void stopWaiting() {}

    // Makes every character of `text` typeable (the keyboard layout may lack
    // some). Must be paired with finish(). With a `target` every key of the
    // text goes into that window or none does: the keyboard focus must be in
    // its window tree as the key goes out. The window manager's active
    // window lags behind the focus (the window that comes to the front when
    // the target closes has the focus before the property names it), so
    // only the focus itself can tell.
    virtual void prepare(const QString &text, quint64 target = 0) = 0;
    // Types `piece` code point by code point, each key held for `holdMs`.
    // Returns how much of `piece` is known to have reached the target, in
    // UTF-16 units: less than all of it when the next key would not have
    // reached it, or went out but the target was gone right after (the
    // server may close a dead client's window at any moment), which ends
    // the text's typing.
    virtual qsizetype type(const QString &piece, int holdMs) = 0;
    // Ends the text. Keyboard state changed for it is put back; keys
    // remapped for it may stay a moment longer, for applications still
    // catching up with what was typed.
    virtual void finish() = 0;
    // Puts every remapped key back now (at quit).
    virtual void restoreKeyboard() = 0;

    // The keystroke that pastes: Ctrl+V in most windows; terminal emulators
    // type ^V for that and paste the primary selection on Shift+Insert.
    enum class PasteKeys { ControlV, ShiftInsert };
    // The paste keystroke with its last key held for `holdMs`. With a
    // `target`, pressed only while the keyboard focus is in its window tree,
    // as prepare() says; false when it was not pressed.
    virtual bool pressPasteShortcut(int holdMs, PasteKeys keys = PasteKeys::ControlV, quint64 target = 0) = 0;

    // The top-level window that has the keyboard focus now; 0 when unknown.
    virtual quint64 activeWindow() { return 0; }
    // False once `window` has been closed.
    virtual bool windowExists(quint64 window) { return window != 0; }
    // Whether `window` is a terminal emulator (by its class).
    virtual bool isTerminal(quint64) { return false; }
    // How many keyboard mapping changes typing `text` takes, for the
    // characters the layout lacks.
    virtual int keymapChangesFor(const QString &) { return 0; }
};
