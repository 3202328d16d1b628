#include "onboarding/components/BreathMotion.h"

#include <QDateTime>
#include <QEasingCurve>

#include <algorithm>

BreathMotion::BreathMotion(QObject *parent)
    : QObject(parent)
    , m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_ticker.setInterval(tickMs);
    connect(&m_ticker, &QTimer::timeout, this, &BreathMotion::step);
}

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
    if (running == isRunning())
        return;
    if (running) {
        m_startedAt = m_clock();
        step();
        m_ticker.start();
    } else {
        m_ticker.stop();
    }
    emit runningChanged();
}

void BreathMotion::step()
{
    const qreal value = valueAt(m_clock() - m_startedAt, m_halfPeriod);
    if (value == m_value)
        return;
    m_value = value;
    emit valueChanged();
}
