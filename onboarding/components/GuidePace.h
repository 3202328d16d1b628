#pragma once
#include <QtGlobal>

// How often the guide's decorative motions (the typing sample, the level
// bars, the emblem's breath) move at most. They all step on their window's
// ticker and each asks to be woken no sooner than this, so they move
// together, in one frame: every frame costs the software renderer about a
// millisecond however little of it changes.
namespace GuidePace {
constexpr qint64 stepMs = 160;
}
