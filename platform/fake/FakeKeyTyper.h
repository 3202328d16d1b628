#pragma once
#include "platform/KeyTyper.h"

#include <QMutex>
#include <QStringList>

class Clipboard;

// Records what would have been typed. Thread-safe: the delivery queue writes,
// the test reads.
class FakeKeyTyper : public KeyTyper
{
public:
    // With a clipboard, each paste shortcut records what the clipboard held.
    explicit FakeKeyTyper(Clipboard *clipboard = nullptr) : m_clipboard(clipboard) {}

    // "modifiers", "prepare:<text>", "type:<piece>/<holdMs>", "finish", "restore",
    // "paste:<clipboard text>/<holdMs>" in the order they happened.
    QStringList events() const;
    // Everything typed, joined.
    QString typed() const;
    void clear();

    bool waitForModifiersReleased(int maxWaitMs) override;
    void prepare(const QString &text) override;
    void type(const QString &piece, int holdMs) override;
    void finish() override;
    void restoreKeyboard() override;
    void pressPasteShortcut(int holdMs) override;

private:
    void record(const QString &event);

    Clipboard *m_clipboard;
    mutable QMutex m_mutex;
    QStringList m_events;
    QString m_typed;
};
