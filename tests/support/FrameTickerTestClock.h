#pragma once
#include "foundation/FrameTicker.h"

#include <functional>

// Puts a ticker on a clock that moves only when the test says so; an empty
// function puts it back on the wall clock.
struct FrameTickerTestClock {
    static void set(FrameTicker *ticker, std::function<qint64()> clock) { ticker->m_clock = std::move(clock); }
};
