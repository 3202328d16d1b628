#include "engine/dictation/DictationState.h"

#include "platform/Logging.h"

#include <QPointer>

#include <climits>
#include <cmath>

DictationState::DictationState(Scheduler scheduler, QObject *parent) : QObject(parent)
{
    setScheduler(std::move(scheduler));
}

void DictationState::setScheduler(Scheduler scheduler)
{
    m_scheduler = scheduler ? std::move(scheduler) : timerScheduler(this);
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
    if (message == m_lastErrorMessage && message.isNull() == m_lastErrorMessage.isNull())
        return;
    m_lastErrorMessage = message;
    emit lastErrorMessageChanged(message);
}

void DictationState::showError(const QString &message, double seconds)
{
    // A duration that is not a finite, non-negative number of seconds would
    // leave the error (and with it the dictation lock) up for good.
    if (!std::isfinite(seconds) || seconds < 0) {
        qCWarning(lcEngine) << "invalid error duration" << seconds << "- clearing at once";
        seconds = 0;
    }
    const qint64 ms = std::llround(std::min(seconds * 1000.0, double(INT_MAX)));

    setState(State::Error);
    setLastErrorMessage(message.isNull() ? QStringLiteral("") : message);
    QPointer<DictationState> self(this);
    m_scheduler(ms, [self] {
        if (!self || self->m_state != State::Error)
            return;
        self->setState(State::Idle);
        self->setLastErrorMessage(QString());
    });
}
