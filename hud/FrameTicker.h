#pragma once
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <functional>

class QQuickItem;
class QQuickWindow;

// The one timer that steps everything that moves in a HUD window: the level
// bars, the pulses and the spinner all move on the same tick, so a tick costs
// the window one frame however many of them are on screen. The HUD runs beside
// the transcriber, and each frame costs it: the tick runs only while something
// on screen wants it, and only as often as the designed motion needs. At 25
// ticks a second the fastest motion, the spinner turning once in 900 ms,
// moves 14 degrees a step, and the bars' 80 ms glide to a new level takes two.
class FrameTicker : public QObject
{
    Q_OBJECT

public:
    static constexpr int intervalMs = 40;

    // The ticker of `window`, made on first need and owned by the window.
    static FrameTicker *of(QQuickWindow *window);

    // Milliseconds since the epoch, as the motion sees it.
    qint64 now() const { return m_clock ? m_clock() : wallClock(); }
    // A clock that moves only when told to, for tests; empty for the wall clock.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }

    // `who` wants ticks (or no longer does); the timer runs while anyone does.
    void want(const QObject *who, bool wanted);
    bool isRunning() const { return m_timer.isActive(); }
    // Steps everyone now, as the timer does.
    void tick();

signals:
    void ticked(qint64 now);

private:
    explicit FrameTicker(QQuickWindow *window);
    static qint64 wallClock();

    QTimer m_timer;
    QSet<const QObject *> m_wanted;
    std::function<qint64()> m_clock;
};

// Steps an item on its window's ticker while the item is visible in a window
// that is shown, and not otherwise. The item calls refresh() from its
// itemChange() for scene and visibility changes.
class TickFollower : public QObject
{
    Q_OBJECT

public:
    TickFollower(QQuickItem *item, std::function<void(qint64 now)> step);
    ~TickFollower() override;

    void refresh();
    bool isFollowing() const { return m_following; }
    // The window's ticker; null while the item is in no window.
    FrameTicker *ticker() const { return m_ticker; }

private:
    void follow(bool following);

    QQuickItem *m_item;
    std::function<void(qint64)> m_step;
    QPointer<QQuickWindow> m_window;
    // The window may go first, taking its ticker.
    QPointer<FrameTicker> m_ticker;
    QMetaObject::Connection m_shown;
    bool m_following = false;
};
