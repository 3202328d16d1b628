#pragma once
#include <QtGlobal>

#include <functional>
#include <memory>

class QObject;

// Runs `callback` once, `ms` milliseconds from now, on the GUI thread. The
// engine's delays (the hold before recording, the error's return to idle, the
// guide's second raise) all go through one, so tests can step through time.
using Scheduler = std::function<void(qint64 ms, std::function<void()> callback)>;

// A precise single-shot timer; nothing runs once `context` is gone.
Scheduler timerScheduler(QObject *context);

// At most one call waiting on a scheduler: starting again drops the one
// before, and so does cancel(). A call still due when this is destroyed
// never runs.
class PendingCall
{
public:
    explicit PendingCall(Scheduler scheduler);
    PendingCall(const PendingCall &) = delete;
    PendingCall &operator=(const PendingCall &) = delete;

    void start(qint64 ms, std::function<void()> callback);
    void cancel() { m_ticket.reset(); }
    bool isPending() const { return m_ticket != nullptr; }

private:
    Scheduler m_scheduler;
    // Only the latest call holds the live ticket; the others find theirs
    // expired when they come due.
    std::shared_ptr<char> m_ticket;
};
