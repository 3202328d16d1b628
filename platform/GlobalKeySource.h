#pragma once
#include <QObject>
#include <QString>

#include <memory>

// The desktop's keyboard, watched for one global shortcut whatever window has
// the focus. Keys are named by macOS key code and modifier mask (see KeyMap).
//
// A chord is taken from the other applications: its key presses and releases
// reach only this source, auto-repeat included. A held key is only watched:
// the application in front still receives it.
//
// Signals are emitted on the GUI thread, from the event loop.
class GlobalKeySource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Connects to the desktop. False when global keys cannot be had here (no
    // X11 display, or one without XInput2); lastError() says why. Calling it
    // again after a failure tries again.
    virtual bool open() = 0;
    virtual bool isOpen() const = 0;

    // Replaces what is watched. False when it cannot be watched (another
    // application has the chord, the keyboard has no such key, a modifier X
    // cannot express); nothing is watched then and lastError() says why.
    // `modifiers` must all be held; further modifiers are allowed.
    virtual bool watchChord(quint64 modifiers, quint16 keyCode) = 0;
    // Fn (63), right Command (54), right Option (61) or Caps Lock (57). For
    // Caps Lock the lock state counts: "down" while the lock is on.
    virtual bool watchHeldKey(quint16 keyCode) = 0;
    virtual void watchNothing() = 0;

    virtual QString lastError() const = 0;

    // The desktop's timestamp of the last key event reported (X server
    // time), 0 before the first. A window raised in answer to the key passes
    // it on, or the window manager may hold the focus back.
    virtual quint32 lastEventTime() const { return 0; }
    // How long ago that key event happened, in milliseconds: how late it is
    // being handled (a busy GUI thread handles a release late). 0 when not
    // known.
    virtual qint64 lastEventAgeMs() const { return 0; }

signals:
    // The chord's key went down; `flags` is the modifier mask held, and
    // `isRepeat` marks the keyboard's auto-repeat of a key still held.
    void chordKeyDown(quint16 keyCode, quint64 flags, bool isRepeat);
    void chordKeyUp(quint16 keyCode, quint64 flags);
    // The watched held key went down or came up (the lock turned on or off).
    void heldKeyChanged(quint16 keyCode, bool down);
};
