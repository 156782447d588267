/*
 * Moves tiles in straight lines between board spots and fixed points around the screen edge. Aim
 * sets per-axis speeds from the current position, Step moves both axes toward the target, and
 * Arrived compares rounded draw positions with the integer target, so Place or Aim must come
 * before Step. StepFlights moves a whole board's flights each frame.
 */
#include "EdgeFlight.h"

#include "engine/GameRounding.h"

#include <algorithm>
#include <cmath>

namespace {

// Drawn for a screen whose board sits at (215, 90); a tile's top-left goes there, so the
// whole tile is out of sight.
constexpr TPoint kEdgePoints[kEdgePointCount] = {
    {13, 8},     {6, 121},    {10, 235},   {7, 346},    {6, 454},    {7, 567},   {11, 679},  {84, 750},
    {217, 756},  {338, 755},  {454, 755},  {569, 757},  {677, 752},  {797, 757}, {902, 753}, {1010, 691},
    {1016, 581}, {1015, 470}, {1014, 372}, {1011, 255}, {1006, 137}, {1001, 28}, {887, 3},   {769, 1},
    {641, 2},    {488, 8},    {373, 5},    {251, 11},   {130, 8}};
constexpr int kEdgeShiftX = -113;
constexpr int kEdgeShiftY = -83;

double towards(double value, double target, double speed)
{
    if (value < target) return std::min(value + speed, target);
    if (value > target) return std::max(value - speed, target);
    return value;
}

}  // namespace

TPoint EdgePoint(int index)
{
    // An index outside 0..28 is clamped to the nearest end, and every stored point is shifted by
    // the same offset.
    const TPoint p = kEdgePoints[static_cast<std::size_t>(std::clamp(index, 0, kEdgePointCount - 1))];
    return TPoint{p.X + kEdgeShiftX, p.Y + kEdgeShiftY};
}

void TEdgeFlight::Place(int x, int y)
{
    X = x;
    Y = y;
    TargetX = x;
    TargetY = y;
    SpeedX = SpeedY = 0;
}

void TEdgeFlight::Aim(int x, int y)
{
    TargetX = x;
    TargetY = y;
    const double dx = std::abs(x - X), dy = std::abs(y - Y);
    // The longer axis sets the frame count; e.g. dx 70 and dy 35 give 2 frames, SpeedX 35 and
    // SpeedY 17.5. Both distances are non-negative, so zero frames means the flight has no length.
    const double frames = std::max(dx, dy) / kStep;
    if (frames <= 0) {
        X = x;
        Y = y;
        SpeedX = SpeedY = 0;
        return;
    }
    SpeedX = dx / frames;
    SpeedY = dy / frames;
}

void TEdgeFlight::Step()
{
    X = towards(X, TargetX, SpeedX);
    Y = towards(Y, TargetY, SpeedY);
}

bool TEdgeFlight::Arrived() const
{
    return DrawX() == TargetX && DrawY() == TargetY;
}

int TEdgeFlight::DrawX() const
{
    return RoundHalfEven(X);
}

int TEdgeFlight::DrawY() const
{
    return RoundHalfEven(Y);
}

bool StepFlights(TBoardFlights& flights)
{
    bool allArrived = true;
    for (TEdgeFlight& flight : flights) {
        flight.Step();
        // Every flight is stepped each frame even once allArrived is false; only the Arrived check
        // is skipped then.
        allArrived = allArrived && flight.Arrived();
    }
    return allArrived;
}
