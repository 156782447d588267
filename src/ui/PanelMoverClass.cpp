/*
 * Moves a position between the hidden and the shown place, one frame at a time. Show first jumps
 * the position to the hidden place and then starts moving it. Hide turns it back from wherever it
 * is. Reset puts it in the hidden place with no motion. Update steps each axis separately and
 * reports the position on every call.
 */
#include "PanelMoverClass.h"

#include <cstdlib>

namespace {

// Moves value towards target by step, stopping on it; true once it is there.
bool approach(int& value, int target, int step)
{
    // Snapping when the value is within one step means it never overshoots: value 95, target 100
    // and step 10 give 100. With a step of 0, the value arrives only if it already sits on the
    // target.
    if (std::abs(target - value) <= step) value = target;
    else value += value < target ? step : -step;
    return value == target;
}

}  // namespace

void TPanelMover::Show()
{
    pos_ = TWindowPos{HideLeft, HideTop};
    phase_ = TPhase::Showing;
}

void TPanelMover::Hide()
{
    phase_ = TPhase::Hiding;
}

void TPanelMover::Reset()
{
    pos_ = TWindowPos{HideLeft, HideTop};
    phase_ = TPhase::Hidden;
}

void TPanelMover::Update()
{
    if (phase_ == TPhase::Showing) {
        const bool xThere = approach(pos_.X, Left, HorzStep);
        const bool yThere = approach(pos_.Y, Top, VertStep);
        if (xThere && yThere) {
            phase_ = TPhase::Shown;
            // On arrival the final position is reported before OnShowingCompleted, and the return
            // stops it from being reported a second time below.
            if (OnPosUpdate) OnPosUpdate(*this, pos_);
            if (OnShowingCompleted) OnShowingCompleted(*this);
            return;
        }
    } else if (phase_ == TPhase::Hiding) {
        const bool xThere = approach(pos_.X, HideLeft, HorzStep);
        const bool yThere = approach(pos_.Y, HideTop, VertStep);
        // Reaching the hidden place fires no completion callback, but the final position is still
        // reported below.
        if (xThere && yThere) phase_ = TPhase::Hidden;
    }
    if (OnPosUpdate) OnPosUpdate(*this, pos_);
}
