// How the island's small fliers (butterflies, small fairies) wander: a straight heading for a
// while, then a new one at random; turned back at the edges of their area; larger lower down,
// where they are nearer.
#pragma once

#include "engine/GameRandom.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>

struct TFlightArea {
    float Left, Top, Right, Bottom;
};

struct TWanderer {
    float X = 0, Y = 0, StepX = 0, StepY = 0;
    int Clock = 0;   // ms until the next heading
};

// A heading of at most `speedLimit` pixels a frame on each axis, in steps of 1/20, held for
// `minInterval` ms plus up to `spread` times that again.
inline void NewHeading(TWanderer& w, float speedLimit, int minInterval, int spread)
{
    const int steps = static_cast<int>(speedLimit * 20);
    w.StepX = static_cast<float>(LooksRandom(2 * steps + 1) - steps) / 20;
    w.StepY = static_cast<float>(LooksRandom(2 * steps + 1) - steps) / 20;
    w.Clock = minInterval + LooksRandom(minInterval * spread);
}

inline void PlaceAtRandom(TWanderer& w, const TFlightArea& area)
{
    w.X = area.Left + static_cast<float>(LooksRandom(static_cast<int>(area.Right - area.Left)));
    w.Y = area.Top + static_cast<float>(LooksRandom(static_cast<int>(area.Bottom - area.Top)));
}

// One frame's move: on along the heading, back from the edges, a new heading when it is due.
inline void Wander(TWanderer& w, const TFlightArea& area, float speedLimit, int minInterval, int spread)
{
    w.X += w.StepX;
    w.Y += w.StepY;
    if (w.X < area.Left || w.X > area.Right) w.StepX = -w.StepX;
    if (w.Y < area.Top || w.Y > area.Bottom) w.StepY = -w.StepY;
    w.X = std::clamp(w.X, area.Left, area.Right);
    w.Y = std::clamp(w.Y, area.Top, area.Bottom);
    w.Clock -= FrameTime;
    if (w.Clock <= 0) NewHeading(w, speedLimit, minInterval, spread);
}

// 0 at the top of the area, 1 at its bottom.
inline float FlightDepth(const TWanderer& w, const TFlightArea& area)
{
    return (w.Y - area.Top) / (area.Bottom - area.Top);
}
