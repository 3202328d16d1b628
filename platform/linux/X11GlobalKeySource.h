#pragma once
#include "platform/GlobalKeySource.h"
#include "platform/KeyMap.h"

#include <QList>
#include <QSet>

#include <memory>

class QSocketNotifier;
class X11Connection;
typedef struct _XDisplay Display;
union _XEvent;

// Global keys on X11, on a connection of our own (Qt's stays untouched):
// chords through passive key grabs on the root window, held keys through
// XInput2 raw key events (which every client may see, so nothing is taken
// from the application in front), Caps Lock through the XKB lock state.
class X11GlobalKeySource : public GlobalKeySource
{
    Q_OBJECT

public:
    explicit X11GlobalKeySource(QObject *parent = nullptr);
    ~X11GlobalKeySource() override;

    bool open() override;
    bool isOpen() const override { return m_display != nullptr; }
    bool watchChord(quint64 modifiers, quint16 keyCode) override;
    bool watchHeldKey(quint16 keyCode) override;
    void watchNothing() override;
    QString lastError() const override { return m_error; }
    quint32 lastEventTime() const override { return m_lastEventTime; }
    qint64 lastEventAgeMs() const override;
    // An older event is not one being handled late.
    static constexpr quint32 maxEventAgeMs = 10000;

private:
    enum class Watching { Nothing, Chord, HeldKey, CapsLock };

    void readModifierMasks();
    void stopWatching();
    bool grabChord();
    void selectRawKeys(bool on);
    void selectLockState(bool on);
    void processEvents();
    void scheduleProcessing();
    void handle(_XEvent &event);
    bool isAutoRepeatRelease(const _XEvent &release);
    bool fail(const QString &error);
    void findXTestKeyboard();

    std::unique_ptr<X11Connection> m_connection;
    Display *m_display = nullptr; // m_connection's, while open
    QSocketNotifier *m_notifier = nullptr;
    int m_xiOpcode = 0;
    int m_xtestKeyboard = -1; // the XTEST device's keyboard, which reports every client's XTest keys
    int m_xkbEventBase = 0;
    bool m_detectableAutoRepeat = false;
    XModifierMasks m_masks;

    Watching m_watching = Watching::Nothing;
    quint16 m_macKeyCode = 0;
    quint64 m_macModifiers = 0;
    quint32 m_xKeycode = 0;
    QList<quint32> m_grabbedStates;
    QSet<quint32> m_keysDown;
    bool m_heldDown = false;
    bool m_capsLocked = false;    // the user's: the hotkey is down
    bool m_capsLockShown = false; // the server's lock, which our typer may hold off
    quint32 m_lastEventTime = 0;

    QString m_error;
};
