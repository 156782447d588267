#include "ElosButterfliesClass.h"

#include "WanderingFlight.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// The island's sky and plants: clear of the logo, money and corner panels and the tube.
constexpr TFlightArea kArea{20, 80, 760, 480};
constexpr int kHeadingSpread = 3;
// Drawn twice the ratio of their tile: tiles of 21 pixels read as butterflies of 15 to 21.
constexpr float kDrawScale = 2.0f;

}  // namespace

TElosButterflies::TElosButterflies(TOmegaImageList& images) : images_(images)
{
    for (std::size_t i = 0; i < butterflies_.size(); ++i) {
        TButterfly& b = butterflies_[i];
        b.Pink = i % 2 == 0;
        PlaceAtRandom(b.Flight, kArea);
        b.Flap = LooksRandom(4);
        NewHeading(b.Flight, MoveStepSpeedLimit, DirChangeMinInterval, kHeadingSpread);
    }
}

int TElosButterflies::Shown() const
{
    int count = 0;
    for (const TButterfly& b : butterflies_)
        if (b.Pink ? PinkEnabled : BlueEnabled) ++count;
    return count;
}

void TElosButterflies::Frame()
{
    for (TButterfly& b : butterflies_) {
        if (!(b.Pink ? PinkEnabled : BlueEnabled)) continue;
        TWanderer& w = b.Flight;
        Wander(w, kArea, MoveStepSpeedLimit, DirChangeMinInterval, kHeadingSpread);
        b.Flap = (b.Flap + 1) % 4;
        const float depth = std::clamp(FlightDepth(w, kArea) * HeightRatioFactor, 0.0f, 1.0f);
        const float scale = (MinSizeRatio + (MaxSizeRatio - MinSizeRatio) * depth) * kDrawScale;
        const int tile = (w.StepX < 0 ? 0 : 4) + b.Flap;
        images_.DrawSmooth(b.Pink ? Img("ElosPinkButterfly") : Img("ElosBlueButterfly"), static_cast<int>(w.X),
                           static_cast<int>(w.Y), 0, 0.5f, 0.5f, scale, scale, 255, 255, 255, 255, tile);
    }
}
