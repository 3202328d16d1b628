#pragma once
#include "engine/delivery/FocusMatch.h"
#include "engine/settings/FocusProtectionMode.h"
#include "engine/delivery/FocusSnapshot.h"
#include "engine/delivery/NoticeDisplay.h"
#include "platform/KeyTyper.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

class FocusProbe;
class Paster;

// Puts a finished transcript into the application the dictation was meant
// for. With focus protection on it compares the focus of the moment with the
// snapshot of recording start and delivers directly, brings the recorded
// application back first, or leaves the text on the clipboard and says so.
// Decisions run on the GUI thread. Where one pauses (for the recorded
// application to come to the front, or for a second look at the focused
// element) the GUI thread stays free: the rest of it runs after the pause,
// through the inserter's Scheduler. Everything asked of the inserter keeps its
// order: what is asked while a decision pauses waits for it. The typing
// itself runs later on the Paster's queue.
class TextInserter
{
public:
    enum class ResolvedMode { Typewriter, Paste };
    enum class RouteDecision { Direct, Clipboard };

    // An outcome the user is told about.
    struct FocusNotice {
        enum class Kind {
            PastedIn,                  // the recorded application was brought back and got the text
            ClipboardOriginalGone,     // it no longer runs
            ClipboardReactivateFailed, // it could not be brought back
            ClipboardByUserPreference, // the focus moved and the mode is clipboard only
            ClipboardNoTextField,      // nothing that takes text had the focus
        };
        Kind kind;
        // The snapshot's name, or empty; used by the first three kinds only.
        QString appName;
        // The keys that paste the text left on the clipboard where the user
        // pastes it: the window it was meant for while that runs, else the
        // one in front. Not used by PastedIn.
        KeyTyper::PasteKeys pasteKeys = KeyTyper::PasteKeys::ControlV;

        friend bool operator==(const FocusNotice &, const FocusNotice &) = default;
    };

    // What the HUD shows for a notice.
    struct NoticeContent {
        QString text;
        NoticeDisplay::Tone tone;
        double seconds;
        friend bool operator==(const NoticeContent &, const NoticeContent &) = default;
    };

    using NoticeHandler = std::function<void(const FocusNotice &)>;
    // Where a text went once that is decided; Clipboard: to the clipboard only.
    using Decided = std::function<void(RouteDecision)>;

    class Stream;

    // How long the recorded application gets to come to the front.
    static constexpr int reactivationWaitMs = 150;

    // `settings` are read each time a decision runs; the focus notices go to
    // `hud`. Without a `scheduler` the pauses are timers on the GUI thread.
    TextInserter(Paster &paster, FocusProbe &probe, const FocusProtectionSettings &settings, NoticeDisplay &hud,
                 Scheduler scheduler = {});
    TextInserter(const TextInserter &) = delete;
    TextInserter &operator=(const TextInserter &) = delete;

    // Queue the text's typing or paste; nothing for an empty text.
    void deliver(const QString &text, ResolvedMode mode);
    // Queue a clipboard write; nothing for an empty text.
    void queueClipboardCopy(const QString &text);

    // Deliver or fall back to the clipboard, showing the notices; `decided`
    // hears where the text went, within the call unless the decision pauses.
    void insert(const QString &text, ResolvedMode mode, const std::optional<FocusSnapshot> &snapshot,
                Decided decided = {});
    // The same decision, handing the notice to `onNotice` instead of showing it.
    void route(const QString &text, ResolvedMode mode, const std::optional<FocusSnapshot> &snapshot,
               NoticeHandler onNotice, Decided decided = {});

    // Shows one outcome as a HUD notice.
    void showFocusNotice(const FocusNotice &notice);
    static NoticeContent noticeContent(const FocusNotice &notice);
    // The keystroke's name as the notices write it ("Ctrl+V", "Shift+Insert").
    static QString pasteKeysName(KeyTyper::PasteKeys keys);

private:
    // A typing stream's pieces on the typing queue, the only place that
    // touches this: one window and a bounded amount of typing for all of them.
    struct StreamTyping {
        quint64 window = 0; // where the first piece went; 0: unknown
        qsizetype typedLength = 0;
        // Cut short by the window in front: all that was not typed, which is on the clipboard.
        bool cutShort = false;
        QString untyped;
        KeyTyper::PasteKeys pasteKeys = KeyTyper::PasteKeys::ControlV;
        // What would pass the typing limit, pasted when the stream finishes.
        QString overflow;
    };

    struct Request {
        QString text;
        ResolvedMode mode;
        NoticeHandler onNotice;
        Decided decided;
        // Set for a typing stream's first piece.
        std::shared_ptr<StreamTyping> typing;
    };

    // Runs `step` now, or after the decision that pauses and everything
    // asked before it.
    void inOrder(std::function<void()> step);
    void routeRequest(Request request, const std::optional<FocusSnapshot> &snapshot);
    void runBacklog();
    void decide(const Request &request, const std::optional<FocusSnapshot> &snapshot);
    void reactivateAndDeliver(const Request &request, const FocusSnapshot &snapshot);
    void toClipboard(const Request &request, FocusNotice::Kind kind, const QString &name,
                     const std::optional<FocusSnapshot> &meantFor);
    // The keys that paste where a text meant for `meantFor` is pasted by
    // hand: its window while its process runs, else the window in front.
    KeyTyper::PasteKeys pasteKeysFor(const std::optional<FocusSnapshot> &meantFor);
    // Ends the decision in progress and goes on with the backlog.
    void settle(const Request &request, RouteDecision decision);
    // m_scheduler, doing nothing once the inserter is gone.
    Scheduler pause() const;
    // Typing that the window in front cut short tells the user, naming
    // `appName` when the window typed into closed.
    // A typing stream's pieces share `typing`.
    void deliverNow(const QString &text, ResolvedMode mode, const QString &appName = QString(),
                    std::shared_ptr<StreamTyping> typing = {});
    // Pastes what a finished typing stream held back for passing the typing limit.
    void deliverStreamRest(std::shared_ptr<StreamTyping> typing, const QString &appName);
    // Shows the notice for typing cut short, from the typing queue.
    using CutShort = std::function<void(bool targetClosed, KeyTyper::PasteKeys pasteKeys)>;
    CutShort cutShortNotice(const QString &appName);
    static void typeStreamPiece(Paster &paster, StreamTyping &typing, const QString &piece, const CutShort &cutShort);
    void copyNow(const QString &text, KeyTyper::PasteKeys keys = KeyTyper::PasteKeys::ControlV);

    Paster &m_paster;
    FocusProbe &m_probe;
    const FocusProtectionSettings &m_settings;
    NoticeDisplay &m_hud;
    Scheduler m_scheduler;
    std::deque<std::function<void()>> m_backlog;
    bool m_deciding = false;
    bool m_runningBacklog = false;
    const std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

// Text that arrives in pieces (from the language model), routed once for the
// whole stream: a typing stream decides on its first piece and types the rest
// as it comes; a paste stream pastes (or copies) everything when it finishes.
class TextInserter::Stream
{
public:
    Stream(TextInserter &inserter, ResolvedMode mode, std::optional<FocusSnapshot> snapshot, NoticeHandler onNotice);
    ~Stream();
    Stream(const Stream &) = delete;
    Stream &operator=(const Stream &) = delete;

    // Quitting before the stream's way is settled (by finish() or
    // fallBack()) leaves `source` on the clipboard in place of the pieces
    // not typed: what a failed stream leaves.
    void keepSourceAtQuit(const QString &source);

    void append(const QString &piece);
    // The whole text has come. `settled` runs once its way is decided: the
    // paste stream's decision, or the typing stream's first piece's.
    void finish(std::function<void()> settled = {});
    // The source of the pieces failed before the stream finished: nothing of
    // `source` (what the model was given) is lost. A stream that delivered
    // nothing yet delivers it, with the decision and notices of insert(); a
    // typing stream that fell back to the clipboard puts it there in place of
    // what came; one that typed part of the answer directly keeps what it
    // typed and puts the source on the clipboard too (`partlyTyped`), for
    // pasting with `pasteKeys`. `settled` runs once that is decided, also
    // when the first piece's decision pauses.
    using FallenBack = std::function<void(bool partlyTyped, KeyTyper::PasteKeys pasteKeys)>;
    void fallBack(const QString &source, FallenBack settled = {});

    ResolvedMode mode() const { return m_mode; }
    const std::optional<FocusSnapshot> &snapshot() const { return m_snapshot; }
    QString accumulated() const { return m_accumulated; }
    // Unset until the routing is decided: at the first piece of a typing
    // stream, at the finish of a paste stream, or after the decision's pause.
    std::optional<RouteDecision> decision() const { return *m_decision; }

private:
    // Routes `text` whole, as a paste stream does at its finish.
    void routeWhole(const QString &text, std::function<void()> settled);
    // Runs after the first piece's decision: a stream that went to the
    // clipboard puts `clipboardText` there; one that typed pastes what it
    // held back.
    void afterFirstDecision(const QString &clipboardText, std::function<void()> settled);
    QString appName() const;
    // `settled`, which first ends what keepSourceAtQuit() asked.
    std::function<void()> releasingSource(std::function<void()> settled);

    TextInserter &m_inserter;
    ResolvedMode m_mode;
    std::optional<FocusSnapshot> m_snapshot;
    NoticeHandler m_onNotice;
    QString m_accumulated;
    bool m_routed = false;
    std::optional<quint64> m_sourceAtQuit;
    const std::shared_ptr<StreamTyping> m_typing = std::make_shared<StreamTyping>();
    // Shared with the decision, which may end after the stream is gone.
    std::shared_ptr<std::optional<RouteDecision>> m_decision = std::make_shared<std::optional<RouteDecision>>();
};
