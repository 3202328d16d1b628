#include "hud/Beat.h"

#include "hud/FrameTicker.h"
#include "hud/HUDFormulas.h"


Beat::Beat(QQuickItem *parent)
    : QQuickItem(parent)
    , m_follower(new TickFollower(this, [this](qint64 now) { step(now); }))
{
}

void Beat::setPeriod(int period)
{
    if (m_period == period)
        return;
    m_period = period;
    emit periodChanged();
}

void Beat::setEased(bool eased)
{
    if (m_eased == eased)
        return;
    m_eased = eased;
    emit easedChanged();
}

bool Beat::isFollowingTicks() const
{
    return m_follower->isFollowing();
}

void Beat::itemChange(ItemChange change, const ItemChangeData &data)
{
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange || change == ItemVisibleHasChanged) {
        m_follower->refresh();
        // The beat starts with its first window, on that window's clock.
        if (m_startedAt < 0 && m_follower->ticker())
            m_startedAt = m_follower->ticker()->now();
    }
}

void Beat::step(qint64 now)
{
    if (m_period <= 0 || m_startedAt < 0)
        return;
    const qint64 into = (now - m_startedAt) % m_period;
    const double linear = double(into < 0 ? into + m_period : into) / m_period;
    const qreal progress = m_eased ? HUDFormulas::easeOut(linear) : linear;
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}
