/*
 * Keeps the dictation's state, its last error line and what the HUD shows, and emits a signal for
 * each change. Every step goes through the three setters. setHud bumps a revision and drops any
 * queued follow-up, so a timed notice or a follow chain acts only while its own HUD is still
 * showing. Errors and notices expire through the scheduler, whose callbacks hold a QPointer and do
 * nothing once this object is gone.
 */
#include "engine/dictation/DictationState.h"

#include "engine/dictation/DictationTexts.h"
#include "platform/Logging.h"

#include <QPointer>

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// Milliseconds for a duration in seconds, at most `maxSeconds`; one that is
// not a finite, non-negative number ends at once rather than never.
qint64 durationMs(double seconds, const char *what, double maxSeconds = INT_MAX / 1000.0)
{
    // NaN, infinities and negatives become zero, so the timer fires at once instead of never.
    if (!std::isfinite(seconds) || seconds < 0) {
        qCWarning(lcEngine) << "invalid" << what << "duration" << seconds << "- ending it at once";
        seconds = 0;
    }
    // Capped before scaling, so the result stays within int milliseconds; 2.5 seconds gives 2500.
    return std::llround(std::min(seconds, maxSeconds) * 1000.0);
}

} // namespace

DictationState::DictationState(Scheduler scheduler, QObject *parent)
    : QObject(parent), m_scheduler(scheduler ? std::move(scheduler) : timerScheduler(this))
{
}

void DictationState::setState(State state)
{
    if (state == m_state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void DictationState::setLastErrorMessage(const QString &message)
{
    // QString compares null and empty as equal, so nullness is checked too: going from an empty
    // line to null still emits.
    if (message == m_lastErrorMessage && message.isNull() == m_lastErrorMessage.isNull())
        return;
    m_lastErrorMessage = message;
    emit lastErrorMessageChanged(message);
}

void DictationState::setHud(const DictationHUDState &hud)
{
    // Every change, even an equal one, gets a new revision, so the end timers of earlier notices
    // see a mismatch and stop; their queued follow-up goes with them.
    ++m_hudRevision;
    m_afterNotice = nullptr;
    m_hud = hud;
    emit hudChanged(hud);
}

void DictationState::startRecording(const QDateTime &startedAt)
{
    setState(State::Recording);
    setHud(DictationHUDState::listening(startedAt));
}

void DictationState::microphoneLost()
{
    if (m_state == State::Recording)
        setHud(DictationHUDState::notice(DictationTexts::hudMicrophoneLost(), DictationHUDState::NoticeTone::Warn));
}

void DictationState::startTranscribing()
{
    setState(State::Transcribing);
    setHud(DictationHUDState::transcribing());
}

void DictationState::showTranslating(const QString &targetDisplayName)
{
    setHud(DictationHUDState::translating(targetDisplayName));
}

void DictationState::showCleaningUp()
{
    setHud(DictationHUDState::cleaningUp());
}

void DictationState::end(const DictationOutcome &outcome)
{
    if (outcome.error.isEmpty())
        setState(State::Idle);
    else
        showError(outcome.error, errorSeconds);
    if (!outcome.notice.isEmpty())
        showNotice(outcome.notice, outcome.tone, noticeSeconds);
    else if (m_hud.kind() != DictationHUDState::Kind::Notice)
        hideHud();
}

void DictationState::showError(const QString &message, double seconds)
{
    // An error that never cleared would keep the dictation locked for good.
    const qint64 ms = durationMs(seconds, "error");
    setState(State::Error);
    // The error state always carries a non-null line, because null means no error.
    setLastErrorMessage(message.isNull() ? QStringLiteral("") : message);
    QPointer<DictationState> self(this);
    m_scheduler(ms, [self] {
        // A newer state keeps itself. Of two errors shown in a row, the first reset to fire clears
        // whichever is showing.
        if (!self || self->m_state != State::Error)
            return;
        self->setState(State::Idle);
        self->setLastErrorMessage(QString());
    });
}

void DictationState::showNotice(const QString &text, DictationHUDState::NoticeTone tone, double seconds)
{
    const qint64 ms = durationMs(seconds, "notice", 86400.0);
    setHud(DictationHUDState::notice(text, tone));
    QPointer<DictationState> self(this);
    m_scheduler(ms, [self, revision = m_hudRevision] {
        if (!self || self->m_hudRevision != revision)
            return;
        // The follow-up is taken out before it runs, so it runs once, in place of hiding.
        if (const std::function<void()> next = std::exchange(self->m_afterNotice, nullptr))
            next();
        else
            self->hideHud();
    });
}

void DictationState::followNotice(const QString &text, DictationHUDState::NoticeTone tone, double seconds)
{
    if (m_hud.kind() != DictationHUDState::Kind::Notice) {
        showNotice(text, tone, seconds);
        return;
    }
    // Each in turn, after those already waiting.
    if (std::function<void()> waiting = std::exchange(m_afterNotice, nullptr)) {
        m_afterNotice = [this, waiting = std::move(waiting), text, tone, seconds] {
            waiting();
            followNotice(text, tone, seconds);
        };
        return;
    }
    m_afterNotice = [this, text, tone, seconds] { showNotice(text, tone, seconds); };
}

void DictationState::showPermissionCard(PermissionKind kind, bool canOpenSettings, const QString &detail)
{
    setHud(DictationHUDState::permissionRequired(kind, detail, canOpenSettings));
}

void DictationState::hideHud()
{
    setHud(DictationHUDState::hidden());
}

void DictationState::dismissPermission()
{
    if (m_hud.kind() != DictationHUDState::Kind::PermissionRequired)
        return;
    const PermissionKind kind = m_hud.permissionKind();
    hideHud();
    // Emitted after hiding, so listeners already see the card gone.
    emit permissionDismissed(kind);
}

void DictationState::openPermissionSettings()
{
    if (m_hud.kind() != DictationHUDState::Kind::PermissionRequired)
        return;
    const PermissionKind kind = m_hud.permissionKind();
    const bool canOpen = m_hud.canOpenSettings();
    hideHud();
    if (canOpen)
        emit permissionSettingsRequested(kind);
}
