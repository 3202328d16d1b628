#pragma once
#include "core/Scheduler.h"

#include <QList>

#include <map>

// A clock the test advances by hand, for the engine's Scheduler: callbacks
// run in due order (calls due at the same moment in the order they were
// scheduled), each seeing `now` at its due time.
class ManualClock
{
public:
    qint64 now = 0;
    // Every delay asked for, in the order asked.
    QList<qint64> pauses;

    Scheduler scheduler()
    {
        return [this](qint64 ms, std::function<void()> callback) {
            pauses << ms;
            m_due.emplace(now + ms, std::move(callback));
        };
    }

    void advanceTo(qint64 ms)
    {
        while (!m_due.empty() && m_due.begin()->first <= ms) {
            auto next = m_due.extract(m_due.begin());
            now = next.key();
            next.mapped()();
        }
        now = ms;
    }
    void advanceBy(qint64 ms) { advanceTo(now + ms); }

    // Lets time pass until nothing is due any more, also what the calls that
    // ran meanwhile scheduled.
    void runAll()
    {
        while (!m_due.empty())
            advanceTo(m_due.begin()->first);
    }

    // Calls not yet due.
    int pending() const { return int(m_due.size()); }

private:
    std::multimap<qint64, std::function<void()>> m_due;
};
