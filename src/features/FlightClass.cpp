/*
 * Moves a point toward a target in equal steps. Start sizes the per-update step on each axis from
 * the distance. Step clamps each axis so it never overshoots and snaps near-misses onto the
 * target.
 */
#include "FlightClass.h"

#include <algorithm>
#include <cmath>

namespace {

double toward(double from, double to, double step)
{
    if (from < to) return std::min(from + step, to);
    if (from > to) return std::max(from - step, to);
    return from;
}

}  // namespace

void TFlight::Start(double fromX, double fromY, double toX, double toY, double pixelsPerUpdate)
{
    x_ = fromX;
    y_ = fromY;
    toX_ = toX;
    toY_ = toY;
    const double dx = std::fabs(toX - fromX);
    const double dy = std::fabs(toY - fromY);
    // For example, from (0,0) to (100,40) at 40 pixels: updates is 2.5 and the steps are 40 and
    // 16, so both axes land on the third update.
    double updates = std::max(dx, dy) / std::max(pixelsPerUpdate, 1.0);
    // A zero distance gives 0 updates, and dividing by it would make NaN steps; 1 keeps both steps
    // at 0.
    if (updates <= 0) updates = 1;
    stepX_ = dx / updates;
    stepY_ = dy / updates;
}

bool TFlight::Step()
{
    x_ = toward(x_, toX_, stepX_);
    y_ = toward(y_, toY_, stepY_);
    // Rounding may leave the shorter axis a hair short when the longer one lands.
    if (std::fabs(x_ - toX_) < 1e-6) x_ = toX_;
    if (std::fabs(y_ - toY_) < 1e-6) y_ = toY_;
    return Arrived();
}
