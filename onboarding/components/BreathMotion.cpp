#include "onboarding/components/BreathMotion.h"

#include "foundation/FrameTicker.h"
#include "onboarding/components/GuidePace.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

BreathMotion::BreathMotion(QObject *parent) : QObject(parent), TickFollower(this, nullptr, false) {}

qreal BreathMotion::valueAt(qint64 elapsedMs, int halfPeriod)
{
    if (halfPeriod <= 0)
        return 0;
    const qint64 period = 2 * qint64(halfPeriod);
    const qint64 within = ((elapsedMs % period) + period) % period;
    const qreal rising = within <= halfPeriod ? qreal(within) : qreal(period - within);
    return QEasingCurve(QEasingCurve::InOutQuad).valueForProgress(rising / halfPeriod);
}

void BreathMotion::setHalfPeriod(int halfPeriod)
{
    halfPeriod = std::max(1, halfPeriod);
    if (halfPeriod == m_halfPeriod)
        return;
    m_halfPeriod = halfPeriod;
    emit halfPeriodChanged();
}

void BreathMotion::setRunning(bool running)
{
    if (!run(running))
        return;
    if (running) {
        m_startedAt = now();
        m_nextMoveAt = m_startedAt;
        tick(m_startedAt);
    }
    emit runningChanged();
}

qint64 BreathMotion::tick(qint64 now)
{
    // Woken sooner (as it starts, or for another motion), it stays where
    // it is: it moves in whole steps only.
    if (now < m_nextMoveAt)
        return m_nextMoveAt;
    const qint64 elapsed = now - m_startedAt;
    const qreal value = valueAt(elapsed, m_halfPeriod);
    if (value != m_value) {
        m_value = value;
        emit valueChanged();
    }
    m_nextMoveAt = m_startedAt + nextMoveAfter(elapsed);
    return m_nextMoveAt;
}

qint64 BreathMotion::nextMoveAfter(qint64 elapsed) const
{
    // Within a half the value only rises or only falls: the first moment it
    // is a step away, found with the test a wake-up will meet, or the turn.
    const qint64 turn = (elapsed / m_halfPeriod + 1) * m_halfPeriod;
    const qint64 earliest = elapsed + GuidePace::stepMs;
    if (earliest >= turn)
        return earliest;
    return FrameTicker::firstMoment(earliest, turn, [this, turn](qint64 at) {
        return at >= turn || std::abs(valueAt(at, m_halfPeriod) - m_value) >= minimumStep;
    });
}
