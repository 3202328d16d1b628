#pragma once
#include "FrameTickerTestClock.h"

#include <QColor>
#include <QQuickItem>
#include <QQuickWindow>

// A shown window whose ticker runs on a clock the test moves: time passes
// only in advanceTo(), and the ticker steps everything at each moment it
// would have woken meanwhile. Motions under test hang from `host`.
struct TickerStage {
    static constexpr qint64 start = 1'700'000'000'000;
    qint64 now = start;
    QQuickWindow window;
    QQuickItem *host = nullptr;

    explicit TickerStage(QSize size = QSize(200, 100), QColor background = Qt::white)
    {
        window.setColor(background);
        window.resize(size);
        FrameTickerTestClock::set(ticker(), [this] { return now; });
        host = new QQuickItem(window.contentItem());
        window.show();
    }
    FrameTicker *ticker() { return FrameTicker::of(&window); }
    qint64 elapsed() const { return now - start; }

    // Moves the clock to `ms` after the start and steps everything once,
    // whether or not the ticker would have woken then.
    void tickAt(qint64 ms)
    {
        now = start + ms;
        ticker()->tick();
    }
    // Moves the clock to `ms` after the start; answers how often the ticker woke.
    int advanceTo(qint64 ms)
    {
        int wakes = 0;
        while (ticker()->isRunning() && ticker()->nextTickAt() <= start + ms) {
            now = ticker()->nextTickAt();
            ticker()->tick();
            ++wakes;
        }
        now = start + ms;
        return wakes;
    }
    int advanceBy(qint64 ms) { return advanceTo(elapsed() + ms); }
};
