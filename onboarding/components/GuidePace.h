#pragma once
#include <QtGlobal>

// How often the guide's decorative motions (the typing sample, the level
// bars, the caret, the emblem's breath) move at most. They all step on their
// window's ticker, on the same beats, so they move together, in one frame:
// every frame costs the software renderer about a millisecond however little
// of it changes.
namespace GuidePace {
constexpr qint64 stepMs = 160;
// A transition (a tile lifting, a window changing colour) is short and moves
// twice a beat: each of its frames repaints much of the window, and every
// other one is a frame the beat draws anyway.
constexpr qint64 transitionStepMs = stepMs / 2;

// The first multiple of `every` at or after `at` (milliseconds on the
// ticker's clock): the motions that move on beats, whenever each started,
// then wake the window together instead of a few ticks apart.
constexpr qint64 beatAtOrAfter(qint64 at, qint64 every = stepMs)
{
    const qint64 down = at / every * every;
    return down >= at ? down : down + every;
}
} // namespace GuidePace
