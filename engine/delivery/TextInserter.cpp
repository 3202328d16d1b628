#include "engine/delivery/TextInserter.h"

#include "engine/delivery/Paster.h"
#include "engine/app/StringCatalog.h"
#include "platform/FocusProbe.h"
#include "platform/Logging.h"

#include <QCoreApplication>

namespace {

// A translation when one is loaded, else the English default.
QString nameOr(const QString &name, const QString &fallback)
{
    return name.isEmpty() ? fallback : name;
}

constexpr double infoSeconds = 3.0;
constexpr double warnSeconds = 6.0;

} // namespace

TextInserter::TextInserter(Paster &paster, FocusProbe &probe, SettingsProvider settings, HudNotices *hud,
                           BlockingWait wait)
    : m_paster(paster), m_probe(probe), m_settings(std::move(settings)), m_hud(hud), m_wait(std::move(wait))
{
    if (!m_wait)
        m_wait = sleepBlocking;
}

TextInserter &TextInserter::shared()
{
    static auto *inserter = new TextInserter(Paster::shared(), FocusProbe::system(), [] { return Settings{}; });
    return *inserter;
}

void TextInserter::deliver(const QString &text, ResolvedMode mode)
{
    if (text.isEmpty())
        return;
    Paster *paster = &m_paster;
    if (mode == ResolvedMode::Paste)
        paster->enqueue([paster, text] { paster->paste(text); });
    else
        paster->enqueue([paster, text] { paster->typewriter(text); });
}

void TextInserter::queueClipboardCopy(const QString &text)
{
    if (text.isEmpty())
        return;
    Paster *paster = &m_paster;
    paster->enqueue([paster, text] { paster->copyToClipboard(text); });
}

bool TextInserter::insert(const QString &text, ResolvedMode mode, const std::optional<FocusSnapshot> &snapshot)
{
    return route(text, mode, snapshot, [this](const FocusNotice &notice) { showFocusNotice(notice); });
}

bool TextInserter::route(const QString &text, ResolvedMode mode, const std::optional<FocusSnapshot> &snapshot,
                         const NoticeHandler &onNotice)
{
    const Settings settings = m_settings ? m_settings() : Settings{};
    if (!settings.protectFocusTarget) {
        deliver(text, mode);
        return false;
    }
    const QString name = snapshot ? snapshot->localizedName.value_or(QString()) : QString();
    auto toClipboard = [&](FocusNotice::Kind kind) {
        queueClipboardCopy(text);
        if (onNotice)
            onNotice(FocusNotice{kind, name});
        return true;
    };

    const FocusMatch match = FocusMatch::match(snapshot, m_probe, m_wait);
    switch (match.kind()) {
    case FocusMatch::Kind::Same:
    case FocusMatch::Kind::NoSnapshotButHaveTextField:
        deliver(text, mode);
        return false;
    case FocusMatch::Kind::OriginalGone:
        return toClipboard(FocusNotice::Kind::ClipboardOriginalGone);
    case FocusMatch::Kind::NoSnapshotNoTextField:
        return toClipboard(FocusNotice::Kind::ClipboardNoTextField);
    case FocusMatch::Kind::DifferentButReactivatable:
        if (settings.focusProtectionMode == FocusProtectionMode::ClipboardOnly)
            return toClipboard(FocusNotice::Kind::ClipboardByUserPreference);
        return reactivateAndDeliver(text, mode, *match.snapshot(), onNotice);
    }
    return false;
}

bool TextInserter::reactivateAndDeliver(const QString &text, ResolvedMode mode, const FocusSnapshot &snapshot,
                                        const NoticeHandler &onNotice)
{
    const QString name = snapshot.localizedName.value_or(QString());
    if (m_probe.activate(snapshot.pid, snapshot.processStartTime, snapshot.window)) {
        m_wait(reactivationWaitMs);
        const std::optional<FocusProbe::Application> front = m_probe.frontmostApplication();
        if (front && front->pid == snapshot.pid && front->startTime == snapshot.processStartTime
            && focusedElementIsTextInput(m_probe, m_wait)) {
            deliver(text, mode);
            if (onNotice)
                onNotice(FocusNotice{FocusNotice::Kind::PastedIn, name});
            return false;
        }
    }
    queueClipboardCopy(text);
    if (onNotice)
        onNotice(FocusNotice{FocusNotice::Kind::ClipboardReactivateFailed, name});
    return true;
}

TextInserter::NoticeContent TextInserter::noticeContent(const FocusNotice &notice)
{
    switch (notice.kind) {
    case FocusNotice::Kind::PastedIn:
        //% "Pasted in %1"
        return {StringCatalog::orDefault(qtTrId("hud.focus.reactivated"), "hud.focus.reactivated", QStringLiteral("Pasted in %1"))
                    .arg(notice.appName),
                HudNotices::Tone::Info, infoSeconds};
    case FocusNotice::Kind::ClipboardOriginalGone: {
        //% "The app"
        const QString app = nameOr(notice.appName, StringCatalog::orDefault(qtTrId("hud.focus.clipboard.originalApp"),
                                                             "hud.focus.clipboard.originalApp", QStringLiteral("The app")));
        //% "%1 closed — text copied to clipboard. Press Ctrl+V to paste."
        return {StringCatalog::orDefault(qtTrId("hud.focus.clipboard.originalGone"), "hud.focus.clipboard.originalGone",
                          QStringLiteral("%1 closed — text copied to clipboard. Press Ctrl+V to paste."))
                    .arg(app),
                HudNotices::Tone::Warn, warnSeconds};
    }
    case FocusNotice::Kind::ClipboardReactivateFailed: {
        //% "the app"
        const QString app = nameOr(notice.appName, StringCatalog::orDefault(qtTrId("hud.focus.clipboard.originalApp"),
                                                             "hud.focus.clipboard.originalApp", QStringLiteral("the app")));
        //% "Couldn't switch back to %1 — text copied to clipboard. Press Ctrl+V to paste."
        return {StringCatalog::orDefault(qtTrId("hud.focus.clipboard.reactivateFailed"), "hud.focus.clipboard.reactivateFailed",
                          QStringLiteral("Couldn't switch back to %1 — text copied to clipboard. Press Ctrl+V to paste."))
                    .arg(app),
                HudNotices::Tone::Warn, warnSeconds};
    }
    case FocusNotice::Kind::ClipboardByUserPreference:
        //% "Focus changed — text copied to clipboard. Press Ctrl+V to paste."
        return {StringCatalog::orDefault(qtTrId("hud.focus.clipboard.byPreference"), "hud.focus.clipboard.byPreference",
                          QStringLiteral("Focus changed — text copied to clipboard. Press Ctrl+V to paste.")),
                HudNotices::Tone::Warn, warnSeconds};
    case FocusNotice::Kind::ClipboardNoTextField:
        //% "No text field focused — text copied to clipboard. Press Ctrl+V to paste."
        return {StringCatalog::orDefault(qtTrId("hud.focus.clipboard.noTextField"), "hud.focus.clipboard.noTextField",
                          QStringLiteral("No text field focused — text copied to clipboard. Press Ctrl+V to paste.")),
                HudNotices::Tone::Warn, warnSeconds};
    }
    return {};
}

void TextInserter::showFocusNotice(const FocusNotice &notice)
{
    const NoticeContent content = noticeContent(notice);
    if (!m_hud) {
        qCInfo(lcEngine) << "focus notice without a HUD:" << int(notice.kind);
        return;
    }
    m_hud->showNotice(content.text, content.tone, content.seconds);
}

TextInserter::Stream::Stream(TextInserter &inserter, ResolvedMode mode, std::optional<FocusSnapshot> snapshot,
                             NoticeHandler onNotice)
    : m_inserter(inserter), m_mode(mode), m_snapshot(std::move(snapshot)), m_onNotice(std::move(onNotice))
{
}

void TextInserter::Stream::append(const QString &piece)
{
    if (piece.isEmpty())
        return;
    m_accumulated += piece;
    if (m_mode == ResolvedMode::Paste)
        return; // pasted once, whole, when the stream finishes
    if (!m_decision) {
        const bool clipboard = m_inserter.insert(piece, ResolvedMode::Typewriter, m_snapshot);
        m_decision = clipboard ? RouteDecision::Clipboard : RouteDecision::Direct;
    } else if (*m_decision == RouteDecision::Direct) {
        m_inserter.deliver(piece, ResolvedMode::Typewriter);
    }
}

void TextInserter::Stream::finish()
{
    if (m_accumulated.isEmpty())
        return;
    if (m_mode == ResolvedMode::Paste) {
        const bool clipboard = m_inserter.route(m_accumulated, ResolvedMode::Paste, m_snapshot, m_onNotice);
        m_decision = clipboard ? RouteDecision::Clipboard : RouteDecision::Direct;
    } else if (m_decision == RouteDecision::Clipboard) {
        // The first piece alone went to the clipboard; leave all of it there.
        m_inserter.queueClipboardCopy(m_accumulated);
    }
}
