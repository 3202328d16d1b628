#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <functional>
#include <limits>

class QQuickWindow;

// The one timer that steps everything that moves in a window (the HUD's level
// bars, pulses and spinner; the guide's typing, bars and breath): they all
// move on the same tick, so a tick costs the window one frame however many
// of them are on screen. The HUD runs beside
// the transcriber, and each frame costs it: the tick runs only while something
// on screen wants it, and only as often as the designed motion needs. At 25
// ticks a second the fastest motion, the spinner turning once in 900 ms,
// moves 14 degrees a step, and the bars' 80 ms glide to a new level takes two.
// Something that moves more slowly says when it next moves, and while nothing
// else wants the next tick the ticker sleeps until then: every wake-up costs
// the process, even one that draws nothing.
class FrameTicker : public QObject
{
    Q_OBJECT

public:
    static constexpr int intervalMs = 40;
    // What a follower that moves on every tick asks for.
    static constexpr qint64 nextTick = std::numeric_limits<qint64>::min();

    // The ticker of `window`, made on first need and owned by the window.
    static FrameTicker *of(QQuickWindow *window);

    // Milliseconds as the motion sees it: a monotonic clock, which a time
    // sync or a user setting the time never steps back or ahead (a motion
    // on the wall clock would freeze for as long as such a step, or jump).
    qint64 now() const { return m_clock ? m_clock() : monotonicClock(); }
    static qint64 monotonicClock();
    // The first millisecond from `from` to `to` at which `reached` holds, for
    // a `reached` that stays true once it holds and holds at `to`: when a
    // follower that moves only by whole steps next moves.
    static qint64 firstMoment(qint64 from, qint64 to, const std::function<bool(qint64 at)> &reached);

    // `who` wants ticks (or no longer does), from the next tick on; the
    // timer runs while anyone does.
    void want(const QObject *who, bool wanted);
    // `who` needs no tick before `at` (this clock's milliseconds), or
    // `nextTick`. Asked for after each step; the ticker waits for the
    // earliest of them, never less than an interval.
    void wakeAt(const QObject *who, qint64 at);
    bool isRunning() const { return m_timer.isActive(); }
    // When the next tick comes, on this clock; meaningless unless running.
    qint64 nextTickAt() const { return m_nextTickAt; }
    // Steps everyone now, as the timer does.
    void tick();

signals:
    void ticked(qint64 now);

private:
    // Tests move the clock by hand (tests/support/FrameTickerTestClock.h).
    friend struct FrameTickerTestClock;

    explicit FrameTicker(QQuickWindow *window);
    void schedule();
    void startTimer(qint64 delayMs);

    QTimer m_timer;
    // Every follower that wants ticks, with the moment it next needs one.
    QHash<const QObject *, qint64> m_wanted;
    qint64 m_nextTickAt = 0;
    std::function<qint64()> m_clock;
};

// The base of everything that moves on the ticker of an item's window: it
// is stepped while it runs and the item is visible in a window that is
// shown, and not otherwise, and it reads the time on that ticker's clock. The
// item is the follower itself, for an item that moves itself and passes its
// itemChange() on to followItemChange(), or the item a motion is declared
// inside in QML.
class TickFollower
{
public:
    TickFollower(const TickFollower &) = delete;
    TickFollower &operator=(const TickFollower &) = delete;

    // Whether it wants ticks, on screen or not.
    bool isRunning() const { return m_running; }
    // Whether its window's ticker steps it now.
    bool isFollowingTicks() const { return m_following; }
    // The ticker's clock, or the monotonic clock while the item is in no
    // window: the clock a motion started now starts on.
    qint64 now() const;

protected:
    // `self` is the follower as an object. `item` null: self's nearest item
    // ancestor, looked up on each refresh (QML parents a motion after
    // making it).
    TickFollower(QObject *self, QQuickItem *item, bool running);
    virtual ~TickFollower();

    // Moves to where it is at `now` and answers when it next moves
    // (FrameTicker::wakeAt).
    virtual qint64 tick(qint64 now) = 0;

    // Starts or stops wanting ticks; answers whether that changed anything.
    bool run(bool running);
    // For an item that follows itself: its scene and visibility changes.
    void followItemChange(QQuickItem::ItemChange change);
    // The window's ticker; null while the item is in no window.
    FrameTicker *ticker() const { return m_ticker; }

private:
    void refresh();
    void follow(bool following);
    QQuickItem *item() const;

    QObject *m_self;
    QQuickItem *m_item;
    QPointer<QQuickWindow> m_window;
    // The window may go first, taking its ticker.
    QPointer<FrameTicker> m_ticker;
    QMetaObject::Connection m_shown;
    bool m_running;
    bool m_following = false;
};
