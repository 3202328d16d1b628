/*
 * Qt single-shot timers back the scheduler. PendingCall gives each callback a ticket, so only the
 * latest uncancelled call runs.
 */
#include "core/Scheduler.h"

#include <QPointer>
#include <QTimer>

#include <chrono>

Scheduler timerScheduler(QObject *context)
{
    return [context = QPointer<QObject>(context)](qint64 ms, std::function<void()> callback) {
        if (!context)
            return;
        QTimer::singleShot(std::chrono::milliseconds(ms), Qt::PreciseTimer, context.data(), std::move(callback));
    };
}

PendingCall::PendingCall(Scheduler scheduler) : m_scheduler(std::move(scheduler)) {}

void PendingCall::start(qint64 ms, std::function<void()> callback)
{
    auto ticket = std::make_shared<char>();
    m_ticket = ticket;
    // The timer holds only a weak_ptr. A newer start, cancel() or destruction expires it.
    m_scheduler(ms, [this, ticket = std::weak_ptr<char>(ticket), callback = std::move(callback)] {
        // A live ticket means this object still holds it, so it still exists.
        if (!ticket.lock())
            return;
        // Cleared before the callback, so the callback sees isPending() false and may start again.
        m_ticket.reset();
        callback();
    });
}
