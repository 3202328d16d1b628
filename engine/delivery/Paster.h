#pragma once
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class Clipboard;
class KeyTyper;
class QThread;
class QObject;

// The delivery primitives and the one serial queue, "Paster.typing", on which
// all of them run: typing, pasting and clipboard writes never interleave and
// keep the order in which they were queued.
class Paster
{
public:
    using Wait = std::function<void(int ms)>;

    static constexpr int keyHoldMs = 2;
    static constexpr int groupGapMs = 25;
    static constexpr int pasteHoldMs = 10;
    // How long a delivery waits for the user to let go of the hotkey's modifiers.
    static constexpr int modifierWaitMs = 2000;

    // `wait` defaults to sleeping the queue's thread.
    Paster(KeyTyper &typer, Clipboard &clipboard, Wait wait = {});
    // Runs what is queued, then stops the queue.
    ~Paster();
    Paster(const Paster &) = delete;
    Paster &operator=(const Paster &) = delete;

    // Primitives: they run on the calling thread, which is the queue's.
    void typewriter(const QString &text);
    void paste(const QString &text);
    void copyToClipboard(const QString &text);

    // Puts keys remapped for typing back, after what is queued; waits at most
    // `maxWaitMs` for it. Start-up has this done when the application quits.
    bool restoreKeyboard(int maxWaitMs);

    // Runs `job` on the queue after everything queued before it.
    void enqueue(std::function<void()> job);

    // One character (grapheme cluster) with the whitespace directly after
    // it; leading whitespace is a group of its own.
    static QStringList typingGroups(const QString &text);

private:
    KeyTyper &m_typer;
    Clipboard &m_clipboard;
    Wait m_wait;
    std::unique_ptr<QThread> m_thread;
    QObject *m_worker = nullptr;
};
