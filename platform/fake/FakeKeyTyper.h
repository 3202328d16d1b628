#pragma once
#include "platform/KeyTyper.h"

#include <QMutex>
#include <QSet>
#include <QStringList>

#include <functional>

class Clipboard;

// Records what would have been typed. Thread-safe: the delivery queue writes,
// the test reads.
class FakeKeyTyper : public KeyTyper
{
public:
    // With a clipboard, each paste shortcut records what the clipboard held.
    explicit FakeKeyTyper(Clipboard *clipboard = nullptr) : m_clipboard(clipboard) {}

    // "modifiers", "prepare:<text>", "type:<piece>/<holdMs>", "finish", "restore",
    // "missed:<piece>" (a piece or, "missed:paste", a paste shortcut the
    // keyboard focus kept from the target),
    // "paste:<clipboard text>/<holdMs>" (Ctrl+V) or "shift-insert:<clipboard
    // text>/<holdMs>" in the order they happened.
    QStringList events() const;
    // Everything typed, joined.
    QString typed() const;
    void clear();

    bool waitForModifiersReleased(int maxWaitMs) override;
    void prepare(const QString &text, quint64 target = 0) override;
    qsizetype type(const QString &piece, int holdMs) override;
    void finish() override;
    void restoreKeyboard() override;
    bool pressPasteShortcut(int holdMs, PasteKeys keys, quint64 target) override;
    quint64 activeWindow() override;
    bool windowExists(quint64 window) override;
    bool isTerminal(quint64 window) override;
    int keymapChangesFor(const QString &text) override;

    // The window that has the focus, as activeWindow() answers; 0: unknown.
    // The keyboard focus moves with it.
    void setActiveWindow(quint64 window);
    // Moves the keyboard focus alone, as a window manager does a moment
    // before it names the window active: a piece typed for another target
    // then goes nowhere.
    void setKeyboardFocus(quint64 window);
    // Windows closed since; terminal windows.
    void setClosed(quint64 window);
    void setTerminal(quint64 window);
    void setKeymapChanges(int changes);
    // Runs after each typed piece, on the typing thread (to move the focus mid-text).
    void onTyped(std::function<void(const QString &piece)> hook);

private:
    void record(const QString &event);

    Clipboard *m_clipboard;
    mutable QMutex m_mutex;
    QStringList m_events;
    QString m_typed;
    quint64 m_activeWindow = 0;
    quint64 m_keyboardFocus = 0;
    quint64 m_target = 0;
    QSet<quint64> m_closed;
    QSet<quint64> m_terminals;
    int m_keymapChanges = 0;
    std::function<void(const QString &)> m_onTyped;
};
