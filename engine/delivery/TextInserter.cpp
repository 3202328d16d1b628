#include "engine/delivery/TextInserter.h"

#include "engine/delivery/Paster.h"
#include "core/StringCatalog.h"
#include "platform/FocusProbe.h"
#include "platform/Logging.h"

#include <QCoreApplication>

namespace {

// `name`, or `fallback` when the window told no name.
QString nameOr(const QString &name, const QString &fallback)
{
    return name.isEmpty() ? fallback : name;
}

constexpr double infoSeconds = 3.0;
constexpr double warnSeconds = 6.0;

} // namespace

TextInserter::TextInserter(Paster &paster, FocusProbe &probe, const FocusProtectionSettings &settings,
                           NoticeDisplay &hud, Scheduler scheduler)
    : m_paster(paster), m_probe(probe), m_settings(settings), m_hud(hud), m_scheduler(std::move(scheduler))
{
    if (!m_scheduler)
        m_scheduler = timerScheduler(QCoreApplication::instance());
}

void TextInserter::deliver(const QString &text, ResolvedMode mode)
{
    if (!text.isEmpty())
        inOrder([this, text, mode] { deliverNow(text, mode); });
}

void TextInserter::queueClipboardCopy(const QString &text)
{
    if (!text.isEmpty())
        inOrder([this, text] { copyNow(text); });
}

void TextInserter::deliverNow(const QString &text, ResolvedMode mode, const QString &appName,
                              std::shared_ptr<StreamTyping> typing)
{
    if (text.isEmpty())
        return;
    Paster *paster = &m_paster;
    if (mode == ResolvedMode::Paste) {
        paster->enqueue([paster, text] { paster->paste(text); }, text);
        return;
    }
    auto cutShort = cutShortNotice(appName);
    if (typing) {
        paster->enqueue([paster, text, typing, cutShort] { typeStreamPiece(*paster, *typing, text, cutShort); }, text);
        return;
    }
    paster->enqueue(
        [paster, text, cutShort] {
            const Paster::Typed typed = paster->typewriter(text);
            if (!typed.untyped.isEmpty())
                cutShort(typed.targetClosed, typed.pasteKeys);
        },
        text);
}

TextInserter::CutShort TextInserter::cutShortNotice(const QString &appName)
{
    // The notice is shown from the GUI thread, and not at all once the inserter is gone.
    return [this, alive = std::weak_ptr<int>(m_alive), appName](bool targetClosed, KeyTyper::PasteKeys keys) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [this, alive, appName, targetClosed, keys] {
            if (alive.lock())
                showFocusNotice(targetClosed
                                    ? FocusNotice{FocusNotice::Kind::ClipboardOriginalGone, appName, keys}
                                    : FocusNotice{FocusNotice::Kind::ClipboardByUserPreference, QString(), keys});
        });
    };
}

void TextInserter::typeStreamPiece(Paster &paster, StreamTyping &typing, const QString &piece, const CutShort &cutShort)
{
    // Whatever is in front now was never meant to get the answer.
    if (typing.cutShort) {
        typing.untyped += piece;
        paster.copyToClipboard(typing.untyped, typing.pasteKeys);
        return;
    }
    // The whole answer counts, so a long one never holds a later dictation
    // behind more typing than one long text would.
    const qsizetype length = piece.toUcs4().size();
    if (!typing.overflow.isEmpty() || typing.typedLength + length > Paster::maxTypedLength) {
        if (typing.overflow.isEmpty())
            qCInfo(lcEngine) << "a streamed text passes" << Paster::maxTypedLength
                             << "characters: the rest is pasted when it ends";
        typing.overflow += piece;
        return;
    }
    const Paster::Typed typed = paster.typewriter(piece, typing.window);
    typing.window = typed.window;
    typing.typedLength += length;
    if (!typed.untyped.isEmpty()) {
        typing.cutShort = true;
        typing.untyped = typed.untyped;
        typing.pasteKeys = typed.pasteKeys;
        cutShort(typed.targetClosed, typed.pasteKeys);
    }
}

void TextInserter::deliverStreamRest(std::shared_ptr<StreamTyping> typing, const QString &appName)
{
    Paster *paster = &m_paster;
    paster->enqueue([paster, typing, cutShort = cutShortNotice(appName)] {
        if (typing->cutShort || typing->overflow.isEmpty())
            return;
        const Paster::Typed pasted = paster->pasteInto(typing->overflow, typing->window);
        typing->overflow.clear();
        if (!pasted.untyped.isEmpty()) {
            typing->cutShort = true;
            typing->untyped = pasted.untyped;
            typing->pasteKeys = pasted.pasteKeys;
            cutShort(pasted.targetClosed, pasted.pasteKeys);
        }
    });
}

void TextInserter::copyNow(const QString &text, KeyTyper::PasteKeys keys)
{
    if (text.isEmpty())
        return;
    Paster *paster = &m_paster;
    paster->enqueue([paster, text, keys] { paster->copyToClipboard(text, keys); }, text);
}

KeyTyper::PasteKeys TextInserter::pasteKeysFor(const std::optional<FocusSnapshot> &meantFor)
{
    bool terminal = false;
    if (meantFor && m_probe.isRunning(meantFor->pid, meantFor->processStartTime)) {
        terminal = meantFor->terminal;
    } else {
        const std::optional<FocusProbe::Application> front = m_probe.frontmostApplication();
        terminal = front && front->terminal;
    }
    return terminal ? KeyTyper::PasteKeys::ShiftInsert : KeyTyper::PasteKeys::ControlV;
}

void TextInserter::inOrder(std::function<void()> step)
{
    m_backlog.push_back(std::move(step));
    runBacklog();
}

void TextInserter::runBacklog()
{
    // A step that finishes a decision within the call comes back here; the
    // loop below already goes on with what follows it.
    if (m_runningBacklog)
        return;
    m_runningBacklog = true;
    while (!m_deciding && !m_backlog.empty()) {
        const std::function<void()> step = std::move(m_backlog.front());
        m_backlog.pop_front();
        step();
    }
    m_runningBacklog = false;
}

Scheduler TextInserter::pause() const
{
    return [scheduler = m_scheduler, alive = std::weak_ptr<int>(m_alive)](qint64 ms, std::function<void()> then) {
        scheduler(ms, [alive, then = std::move(then)] {
            if (alive.lock())
                then();
        });
    };
}

void TextInserter::insert(const QString &text, ResolvedMode mode, const std::optional<FocusSnapshot> &snapshot,
                          Decided decided)
{
    route(
        text, mode, snapshot, [this](const FocusNotice &notice) { showFocusNotice(notice); }, std::move(decided));
}

void TextInserter::route(const QString &text, ResolvedMode mode, const std::optional<FocusSnapshot> &snapshot,
                         NoticeHandler onNotice, Decided decided)
{
    routeRequest(Request{text, mode, std::move(onNotice), std::move(decided), {}}, snapshot);
}

void TextInserter::routeRequest(Request request, const std::optional<FocusSnapshot> &snapshot)
{
    inOrder([this, request = std::move(request), snapshot] { decide(request, snapshot); });
}

void TextInserter::decide(const Request &request, const std::optional<FocusSnapshot> &snapshot)
{
    m_deciding = true;
    if (!m_settings.protectFocusTarget()) {
        deliverNow(request.text, request.mode, QString(), request.typing);
        settle(request, RouteDecision::Direct);
        return;
    }
    const QString name = snapshot ? snapshot->localizedName.value_or(QString()) : QString();
    // Read with the decision: a change while it pauses applies to the next text.
    const FocusProtectionMode mode = m_settings.focusProtectionMode();
    FocusMatch::match(snapshot, m_probe, pause(), [this, request, name, mode, snapshot](const FocusMatch &match) {
        switch (match.kind()) {
        case FocusMatch::Kind::Same:
        case FocusMatch::Kind::NoSnapshotButHaveTextField:
            deliverNow(request.text, request.mode, name, request.typing);
            settle(request, RouteDecision::Direct);
            return;
        case FocusMatch::Kind::OriginalGone:
            toClipboard(request, FocusNotice::Kind::ClipboardOriginalGone, name, snapshot);
            return;
        case FocusMatch::Kind::NoSnapshotNoTextField:
            toClipboard(request, FocusNotice::Kind::ClipboardNoTextField, name, snapshot);
            return;
        case FocusMatch::Kind::DifferentButReactivatable:
            if (mode == FocusProtectionMode::ClipboardOnly)
                toClipboard(request, FocusNotice::Kind::ClipboardByUserPreference, name, snapshot);
            else
                reactivateAndDeliver(request, *match.snapshot());
            return;
        }
    });
}

void TextInserter::reactivateAndDeliver(const Request &request, const FocusSnapshot &snapshot)
{
    const QString name = snapshot.localizedName.value_or(QString());
    if (!m_probe.activate(snapshot.pid, snapshot.processStartTime, snapshot.window)) {
        toClipboard(request, FocusNotice::Kind::ClipboardReactivateFailed, name, snapshot);
        return;
    }
    pause()(reactivationWaitMs, [this, request, snapshot, name] {
        if (!snapshot.isFront(m_probe)) {
            toClipboard(request, FocusNotice::Kind::ClipboardReactivateFailed, name, snapshot);
            return;
        }
        focusedElementIsTextInput(m_probe, pause(), [this, request, name, snapshot](bool takesText) {
            if (!takesText) {
                toClipboard(request, FocusNotice::Kind::ClipboardReactivateFailed, name, snapshot);
                return;
            }
            deliverNow(request.text, request.mode, name, request.typing);
            if (request.onNotice)
                request.onNotice(FocusNotice{FocusNotice::Kind::PastedIn, name});
            settle(request, RouteDecision::Direct);
        });
    });
}

void TextInserter::toClipboard(const Request &request, FocusNotice::Kind kind, const QString &name,
                               const std::optional<FocusSnapshot> &meantFor)
{
    static constexpr const char *why[] = {"", "the recorded application is gone", "it could not be brought back",
                                          "the focus moved and the mode is clipboard only",
                                          "nothing that takes text has the focus"};
    qCInfo(lcEngine) << "the text is left on the clipboard:" << why[int(kind)];
    const KeyTyper::PasteKeys keys = pasteKeysFor(meantFor);
    copyNow(request.text, keys);
    if (request.onNotice)
        request.onNotice(FocusNotice{kind, name, keys});
    settle(request, RouteDecision::Clipboard);
}

void TextInserter::settle(const Request &request, RouteDecision decision)
{
    m_deciding = false;
    if (request.decided)
        request.decided(decision);
    runBacklog();
}

TextInserter::NoticeContent TextInserter::noticeContent(const FocusNotice &notice)
{
    // The English catalog underneath answers every key when no language is loaded.
    StringCatalog::ensureInstalled();
    //% "The app"
    const QString app = nameOr(notice.appName, qtTrId("hud.focus.clipboard.originalApp"));
    const QString keys = pasteKeysName(notice.pasteKeys);
    switch (notice.kind) {
    case FocusNotice::Kind::PastedIn:
        // Like the failure below, an unnamed application has a sentence of
        // its own rather than a sentence left without its end.
        if (notice.appName.isEmpty()) {
            //% "Pasted in the app"
            return {qtTrId("hud.focus.reactivated.unnamed"), NoticeDisplay::Tone::Info, infoSeconds};
        }
        //% "Pasted in %1"
        return {qtTrId("hud.focus.reactivated").arg(notice.appName), NoticeDisplay::Tone::Info, infoSeconds};
    case FocusNotice::Kind::ClipboardOriginalGone:
        //% "%1 closed — text copied to clipboard. Press %2 to paste."
        return {qtTrId("hud.focus.clipboard.originalGone").arg(app, keys), NoticeDisplay::Tone::Warn, warnSeconds};
    case FocusNotice::Kind::ClipboardReactivateFailed:
        // A name put in mid-sentence would keep the capital of its sentence-start
        // form and miss the case the sentence asks for (German "zur App"), so
        // an unnamed application has its own whole sentence.
        if (notice.appName.isEmpty()) {
            //% "Couldn't switch back to the app — text copied to clipboard. Press %1 to paste."
            return {qtTrId("hud.focus.clipboard.reactivateFailed.unnamed").arg(keys), NoticeDisplay::Tone::Warn,
                    warnSeconds};
        }
        //% "Couldn't switch back to %1 — text copied to clipboard. Press %2 to paste."
        return {qtTrId("hud.focus.clipboard.reactivateFailed").arg(notice.appName, keys), NoticeDisplay::Tone::Warn,
                warnSeconds};
    case FocusNotice::Kind::ClipboardByUserPreference:
        //% "Focus changed — text copied to clipboard. Press %1 to paste."
        return {qtTrId("hud.focus.clipboard.byPreference").arg(keys), NoticeDisplay::Tone::Warn, warnSeconds};
    case FocusNotice::Kind::ClipboardNoTextField:
        //% "No text field focused — text copied to clipboard. Press %1 to paste."
        return {qtTrId("hud.focus.clipboard.noTextField").arg(keys), NoticeDisplay::Tone::Warn, warnSeconds};
    }
    return {};
}

QString TextInserter::pasteKeysName(KeyTyper::PasteKeys keys)
{
    StringCatalog::ensureInstalled();
    if (keys == KeyTyper::PasteKeys::ShiftInsert) {
        //% "Shift+Insert"
        return qtTrId("hud.pasteKeys.shiftInsert");
    }
    //% "Ctrl+V"
    return qtTrId("hud.pasteKeys.controlV");
}

void TextInserter::showFocusNotice(const FocusNotice &notice)
{
    const NoticeContent content = noticeContent(notice);
    m_hud.showNotice(content.text, content.tone, content.seconds);
}

TextInserter::Stream::Stream(TextInserter &inserter, ResolvedMode mode, std::optional<FocusSnapshot> snapshot,
                             NoticeHandler onNotice)
    : m_inserter(inserter), m_mode(mode), m_snapshot(std::move(snapshot)), m_onNotice(std::move(onNotice))
{
}

TextInserter::Stream::~Stream()
{
    if (m_sourceAtQuit)
        m_inserter.m_paster.dropAtQuit(*m_sourceAtQuit);
}

void TextInserter::Stream::keepSourceAtQuit(const QString &source)
{
    if (m_sourceAtQuit)
        m_inserter.m_paster.dropAtQuit(*m_sourceAtQuit);
    m_sourceAtQuit = m_inserter.m_paster.standInAtQuit(source);
}

std::function<void()> TextInserter::Stream::releasingSource(std::function<void()> settled)
{
    const std::optional<quint64> handle = std::exchange(m_sourceAtQuit, std::nullopt);
    if (!handle)
        return settled;
    // Held until the way is settled: a paste waiting for the recorded
    // application to come back has not reached the typing queue yet.
    return [paster = &m_inserter.m_paster, handle = *handle, settled = std::move(settled)] {
        paster->dropAtQuit(handle);
        if (settled)
            settled();
    };
}

void TextInserter::Stream::append(const QString &piece)
{
    if (piece.isEmpty())
        return;
    m_accumulated += piece;
    if (m_mode == ResolvedMode::Paste)
        return; // pasted once, whole, when the stream finishes
    auto decision = m_decision;
    TextInserter *inserter = &m_inserter;
    if (!m_routed) {
        m_routed = true;
        // Its notices are shown, as insert() does.
        inserter->routeRequest(Request{piece, ResolvedMode::Typewriter,
                                       [inserter](const FocusNotice &notice) { inserter->showFocusNotice(notice); },
                                       [decision](RouteDecision decided) { *decision = decided; }, m_typing},
                               m_snapshot);
        return;
    }
    // After the first piece's decision, which may still be pausing.
    inserter->inOrder([inserter, decision, piece, typing = m_typing, name = appName()] {
        if (*decision == RouteDecision::Direct)
            inserter->deliverNow(piece, ResolvedMode::Typewriter, name, typing);
    });
}

void TextInserter::Stream::finish(std::function<void()> settled)
{
    settled = releasingSource(std::move(settled));
    if (m_accumulated.isEmpty()) {
        if (settled)
            settled();
        return;
    }
    if (m_mode == ResolvedMode::Paste)
        routeWhole(m_accumulated, std::move(settled));
    else
        // The first piece alone went to the clipboard; leave all of it there.
        afterFirstDecision(m_accumulated, std::move(settled));
}

void TextInserter::Stream::fallBack(const QString &source, FallenBack settled)
{
    if (m_sourceAtQuit) {
        const std::function<void()> release = releasingSource({});
        settled = [release, settled = std::move(settled)](bool partlyTyped, KeyTyper::PasteKeys keys) {
            release();
            if (settled)
                settled(partlyTyped, keys);
        };
    }
    if (m_mode == ResolvedMode::Paste || !m_routed) {
        routeWhole(source, [settled = std::move(settled)] {
            if (settled)
                settled(false, KeyTyper::PasteKeys::ControlV);
        });
        return;
    }
    // After the first piece's decision, which may still be pausing: the whole
    // source replaces what went to the clipboard, and waits there beside a
    // half-typed answer whose rest will never come.
    TextInserter *inserter = &m_inserter;
    inserter->inOrder([inserter, decision = m_decision, source, snapshot = m_snapshot, settled = std::move(settled)] {
        const KeyTyper::PasteKeys keys = inserter->pasteKeysFor(snapshot);
        inserter->copyNow(source, keys);
        if (settled)
            settled(*decision == RouteDecision::Direct, keys);
    });
}

void TextInserter::Stream::routeWhole(const QString &text, std::function<void()> settled)
{
    m_routed = true;
    m_inserter.route(text, m_mode, m_snapshot, m_onNotice,
                     [decision = m_decision, settled = std::move(settled)](RouteDecision decided) {
                         *decision = decided;
                         if (settled)
                             settled();
                     });
}

void TextInserter::Stream::afterFirstDecision(const QString &clipboardText, std::function<void()> settled)
{
    // Asked in order, so it runs after the first piece's decision, which may
    // still be pausing.
    TextInserter *inserter = &m_inserter;
    inserter->inOrder([inserter, decision = m_decision, clipboardText, typing = m_typing, name = appName(),
                       snapshot = m_snapshot, settled = std::move(settled)] {
        if (*decision == RouteDecision::Clipboard)
            inserter->copyNow(clipboardText, inserter->pasteKeysFor(snapshot));
        else
            inserter->deliverStreamRest(typing, name);
        if (settled)
            settled();
    });
}

QString TextInserter::Stream::appName() const
{
    return m_snapshot ? m_snapshot->localizedName.value_or(QString()) : QString();
}
