/*
 * Gives each window one shared tick source and lets items join or leave it. FrameTicker::of()
 * finds or makes the ticker as a direct child of the window. A TickFollower connects to that
 * ticker's ticked signal and records itself with want(). The timer runs only while that set of
 * wanting objects is not empty. A follower must call refresh() whenever its item's window or
 * visibility changes, and it leaves the set when it is destroyed.
 */
#include "hud/FrameTicker.h"

#include <QDateTime>
#include <QQuickItem>
#include <QQuickWindow>

FrameTicker *FrameTicker::of(QQuickWindow *window)
{
    if (!window)
        return nullptr;
    // Only a direct child counts, so a ticker parented deeper in the window's object tree is never
    // mistaken for this window's own.
    if (auto *ticker = window->findChild<FrameTicker *>(QString(), Qt::FindDirectChildrenOnly))
        return ticker;
    return new FrameTicker(window);
}

FrameTicker::FrameTicker(QQuickWindow *window) : QObject(window)
{
    m_timer.setInterval(intervalMs);
    // A coarse timer may come a few milliseconds late, which the motion does
    // not show, and lets the system fold the wake-up into others.
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &FrameTicker::tick);
}

qint64 FrameTicker::wallClock()
{
    return QDateTime::currentMSecsSinceEpoch();
}

void FrameTicker::want(const QObject *who, bool wanted)
{
    // The set counts a caller once however often it says yes, so a single want(false) releases it.
    if (wanted)
        m_wanted.insert(who);
    else
        m_wanted.remove(who);
    if (m_wanted.isEmpty())
        m_timer.stop();
    else if (!m_timer.isActive())
        m_timer.start();
}

void FrameTicker::tick()
{
    emit ticked(now());
}

TickFollower::TickFollower(QQuickItem *item, std::function<void(qint64)> step)
    : QObject(item), m_item(item), m_step(std::move(step))
{
}

TickFollower::~TickFollower()
{
    follow(false);
}

void TickFollower::refresh()
{
    QQuickWindow *window = m_item->window();
    // Leaving the old window first removes this follower from the old ticker's set and drops the
    // old visibility connection; otherwise the old timer would keep running for an item that has
    // left.
    if (window != m_window) {
        follow(false);
        disconnect(m_shown);
        m_window = window;
        m_ticker = FrameTicker::of(window);
        if (window)
            m_shown = connect(window, &QWindow::visibleChanged, this, &TickFollower::refresh);
    }
    follow(m_window && m_window->isVisible() && m_item->isVisible());
}

void TickFollower::follow(bool following)
{
    // With no ticker (no window, or the window and its ticker already gone) there is nothing to
    // connect to, so following is simply marked off.
    if (!m_ticker) {
        m_following = false;
        return;
    }
    // Without this guard a second follow(true) would connect twice and step the item twice per
    // tick.
    if (following == m_following)
        return;
    m_following = following;
    if (following)
        connect(m_ticker, &FrameTicker::ticked, this, [this](qint64 now) { m_step(now); });
    else
        disconnect(m_ticker, &FrameTicker::ticked, this, nullptr);
    m_ticker->want(this, following);
}
