#pragma once
#include "platform/KeyTyper.h"

#include <QMutex>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class Clipboard;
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
    // Mid-text a held modifier is most likely the hotkey of the next
    // dictation: typing waits for it as long as a recording may run.
    static constexpr int heldModifierWaitMs = 120000;
    // Longer texts are pasted: typing them would hold every later
    // dictation behind minutes of key events.
    static constexpr int maxTypedLength = 2000;
    // A text whose characters outside the layout take more keyboard mapping
    // changes than this is pasted: each change makes every client (the
    // window manager first) re-read the keymap.
    static constexpr int maxKeymapChanges = 2;

    // What typing left undone: the rest of the text, put on the clipboard
    // because the window in front changed mid-text. Empty: all of it went.
    struct Typed {
        QString untyped;
        bool targetClosed = false; // the window typed into is gone, rather than behind another
        quint64 window = 0;        // the window typed into; 0: unknown
        // The keys that paste the rest where the user is now.
        KeyTyper::PasteKeys pasteKeys = KeyTyper::PasteKeys::ControlV;
    };

    // `wait` defaults to sleeping the queue's thread.
    Paster(KeyTyper &typer, Clipboard &clipboard, Wait wait = {});
    // Runs what is queued, then stops the queue.
    ~Paster();
    Paster(const Paster &) = delete;
    Paster &operator=(const Paster &) = delete;

    // Primitives: they run on the calling thread, which is the queue's.
    // Types into the window in front at the start, and stops as soon as
    // another one is in front; a text too long or too foreign to the
    // keyboard layout to type is pasted instead.
    // A text typed in pieces names the window its first piece went to as
    // `target`: a piece never goes anywhere else.
    Typed typewriter(const QString &text, quint64 target = 0);
    void paste(const QString &text);
    // Pastes while `target` is in front, else leaves the text on the clipboard.
    Typed pasteInto(const QString &text, quint64 target);
    // For text the user pastes with `keys`: Shift+Insert pastes the primary
    // selection, so that holds the text too.
    void copyToClipboard(const QString &text, KeyTyper::PasteKeys keys = KeyTyper::PasteKeys::ControlV);
    // The keys that paste into `window` while it is there, else into the
    // window in front.
    KeyTyper::PasteKeys pasteKeysFor(quint64 window);

    // Puts keys remapped for typing back, after what is queued; waits at most
    // `maxWaitMs` for it. Start-up has this done when the application quits.
    bool restoreKeyboard(int maxWaitMs);

    // The application quits: from any thread. Typing in progress ends after
    // the character being typed, and nothing more is typed, pasted or copied;
    // what was to go out is kept for stop().
    void stopTyping();
    // From the GUI thread, as the application quits: stops typing, waits at
    // most `maxWaitMs` for what is queued, puts what it did not type on the
    // clipboard (or the text a quit stands in for, below), followed by what
    // keepAtQuit() was given, and asks the
    // clipboard manager to keep it; when no manager takes it, it goes to a
    // file (keepRestsIn()). Returns how many characters that was.
    qsizetype stop(int maxWaitMs);
    // How long stop() waits for the clipboard manager's copy.
    static constexpr int handOverWaitMs = 2000;
    // On a desktop without a clipboard manager the clipboard dies with us:
    // stop() then writes what it left to a new private file in `folder`,
    // named after the local time, and hands its path to `kept`, so the next
    // start can say where it is.
    void keepRestsIn(const QString &folder, std::function<void(const QString &file)> kept = {});

    // The X server is gone: from any thread, at once, with no X connection
    // and no wait for the queue (whose thread may be stuck in a dead
    // connection). Writes what has not reached its window (the text being
    // typed from its first key the server did not confirm, the texts queued
    // behind it, or what quit() or a quit's stand-in holds) to a new file as
    // stop() does; the file's path, or empty when nothing was owed or no
    // file could be made.
    QString keepRestAtDisplayLoss();

    // A dictation's text that arrives as the application quits, instead of
    // being delivered: stop() hands it over with the rest, after it. From
    // the GUI thread, before stop().
    void keepAtQuit(const QString &text);

    // A text that arrives in pieces (a model's answer) loses its unsent rest
    // when the application quits before it is whole: until dropped, stop()
    // leaves `source`, what the pieces come from, on the clipboard in place
    // of what was not typed. From any thread; the handle is for dropAtQuit().
    quint64 standInAtQuit(const QString &source);
    void dropAtQuit(quint64 handle);

    // Runs `job` on the queue after everything queued before it. `owed` is
    // the text the job delivers: until the job has run, losing the display
    // keeps what of it has not gone out.
    void enqueue(std::function<void()> job, const QString &owed = QString());

    // One character (grapheme cluster) with the whitespace directly after
    // it; leading whitespace is a group of its own.
    static QStringList typingGroups(const QString &text);

private:
    // The window in front is not `target` (any longer): `rest` goes to the clipboard.
    std::optional<Typed> leftFor(quint64 target, const QString &rest);
    // `rest` goes to the clipboard, unless it is `onClipboard` already: the
    // keys would not reach `target`.
    Typed leave(quint64 target, const QString &rest, bool onClipboard = false);
    // paste(), into `target` alone when one is given; false when the paste
    // shortcut would not have reached it.
    bool pasteTo(const QString &text, quint64 target);
    // After stopTyping(): keeps `text` for stop() and returns true.
    bool keptAtStop(const QString &text);
    // What a quit leaves: the source of an answer cut short, else what was
    // not typed; then the dictation that came as the application quit.
    // Under m_untypedLock. `midAnswer`: the source is in it.
    QString leftLocked(bool withOwed, bool *midAnswer) const;
    // Writes `left` to a new file in the rest folder; logs `what` with the
    // file or the failure and `why`. The file, or empty.
    QString keepInFile(const QString &left, const QString &what, const QString &why) const;

    // A text on its way to a window: queued, or being delivered.
    struct Owed {
        quint64 id = 0;
        QString text;
        qsizetype delivered = 0; // UTF-16 units that reached the window, the clipboard or m_untyped
    };
    class Delivering;
    // The queue's thread: the entry of the job running; 0 when none.
    quint64 m_runningOwed = 0;
    int m_deliveringDepth = 0;
    quint64 addOwed(const QString &text);
    void settleOwed(quint64 id);
    void advanceOwed(quint64 id, qsizetype units);

    KeyTyper &m_typer;
    Clipboard &m_clipboard;
    Wait m_wait;
    std::unique_ptr<QThread> m_thread;
    QObject *m_worker = nullptr;
    std::atomic_bool m_stopping = false;
    QMutex m_untypedLock;
    QString m_untyped; // what stopTyping() kept from going out
    QString m_atQuit;  // what keepAtQuit() was given
    // What stop() is handing over, until the clipboard manager or a file has it.
    QString m_handingOver;
    QList<Owed> m_owed; // oldest first
    quint64 m_lastOwed = 0;
    // The texts quitting stands in for, the latest last.
    QList<QPair<quint64, QString>> m_standIns;
    quint64 m_lastStandIn = 0;
    QString m_restFolder;
    std::function<void(const QString &file)> m_restKept;
};
