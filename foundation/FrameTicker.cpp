#include "foundation/FrameTicker.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>

FrameTicker *FrameTicker::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    if (auto *ticker = window->findChild<FrameTicker *>(QString(), Qt::FindDirectChildrenOnly))
        return ticker;
    return new FrameTicker(window);
}

FrameTicker::FrameTicker(QQuickWindow *window) : QObject(window)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &FrameTicker::tick);
}

qint64 FrameTicker::monotonicClock()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

qint64 FrameTicker::firstMoment(qint64 from, qint64 to, const std::function<bool(qint64)> &reached)
{
    while (from < to) {
        const qint64 middle = from + (to - from) / 2;
        if (reached(middle))
            to = middle;
        else
            from = middle + 1;
    }
    return to;
}

void FrameTicker::want(const QObject *who, bool wanted)
{
    if (!wanted) {
        m_wanted.remove(who);
        if (m_wanted.isEmpty())
            m_timer.stop();
        return;
    }
    m_wanted.insert(who, nextTick);
    // A newcomer moves on the next tick even while the others sleep longer.
    if (!m_timer.isActive() || m_nextTickAt - now() > intervalMs)
        startTimer(intervalMs);
}

void FrameTicker::wakeAt(const QObject *who, qint64 at)
{
    const auto found = m_wanted.find(who);
    if (found != m_wanted.end())
        found.value() = at;
}

void FrameTicker::tick()
{
    emit ticked(now());
    schedule();
}

void FrameTicker::schedule()
{
    if (m_wanted.isEmpty()) {
        m_timer.stop();
        return;
    }
    qint64 earliest = std::numeric_limits<qint64>::max();
    for (const qint64 at : std::as_const(m_wanted))
        earliest = std::min(earliest, at);
    // Whole intervals, as if every tick had come: a sleeper moves on the
    // tick it would have moved on, no more often than before.
    const qint64 wait = earliest == nextTick ? 0 : earliest - now();
    startTimer(std::max<qint64>(1, (wait + intervalMs - 1) / intervalMs) * intervalMs);
}

void FrameTicker::startTimer(qint64 delayMs)
{
    // A coarse timer may come a few milliseconds late, which the motion does
    // not show, and lets the system fold the wake-up into others; a longer
    // sleep is aimed at the moment something moves, and coming early would
    // cost a wake-up that moves nothing.
    m_timer.setTimerType(delayMs > intervalMs ? Qt::PreciseTimer : Qt::CoarseTimer);
    m_nextTickAt = now() + delayMs;
    m_timer.start(int(std::min<qint64>(delayMs, std::numeric_limits<int>::max())));
}

TickFollower::TickFollower(QObject *self, QQuickItem *item, bool running)
    : m_self(self), m_item(item), m_running(running)
{
}

TickFollower::~TickFollower()
{
    QObject::disconnect(m_shown);
    follow(false);
}

QQuickItem *TickFollower::item() const
{
    if (m_item)
        return m_item;
    for (QObject *up = m_self->parent(); up; up = up->parent())
        if (auto *item = qobject_cast<QQuickItem *>(up))
            return item;
    return nullptr;
}

qint64 TickFollower::now() const
{
    if (m_ticker)
        return m_ticker->now();
    // Placed in a window since the last refresh: that window's clock.
    const QQuickItem *followed = item();
    if (FrameTicker *ticker = FrameTicker::of(followed ? followed->window() : nullptr))
        return ticker->now();
    return FrameTicker::monotonicClock();
}

bool TickFollower::run(bool running)
{
    const bool changed = running != m_running;
    m_running = running;
    refresh();
    return changed;
}

void TickFollower::followItemChange(QQuickItem::ItemChange change)
{
    if (change == QQuickItem::ItemSceneChange || change == QQuickItem::ItemVisibleHasChanged)
        refresh();
}

void TickFollower::refresh()
{
    QQuickItem *followed = item();
    QQuickWindow *window = followed ? followed->window() : nullptr;
    if (window != m_window) {
        follow(false);
        QObject::disconnect(m_shown);
        m_window = window;
        m_ticker = FrameTicker::of(window);
        if (window)
            m_shown = QObject::connect(window, &QWindow::visibleChanged, m_self, [this] { refresh(); });
    }
    follow(m_running && m_window && m_window->isVisible() && followed->isVisible());
}

void TickFollower::follow(bool following)
{
    if (!m_ticker) {
        m_following = false;
        return;
    }
    if (following == m_following)
        return;
    m_following = following;
    if (following)
        QObject::connect(m_ticker, &FrameTicker::ticked, m_self,
                         [this](qint64 now) { m_ticker->wakeAt(m_self, tick(now)); });
    else
        QObject::disconnect(m_ticker, &FrameTicker::ticked, m_self, nullptr);
    m_ticker->want(m_self, following);
}
