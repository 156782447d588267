#include "ElosButterfliesClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>

namespace {

// The island's sky and plants: clear of the logo, money and corner panels and the tube.
constexpr float kAreaLeft = 20, kAreaTop = 80, kAreaRight = 760, kAreaBottom = 480;
// Drawn twice the ratio of their tile: tiles of 21 pixels read as butterflies of 15 to 21.
constexpr float kDrawScale = 2.0f;

}  // namespace

TElosButterflies::TElosButterflies(TOmegaImageList& images) : images_(images)
{
    for (std::size_t i = 0; i < butterflies_.size(); ++i) {
        TButterfly& b = butterflies_[i];
        b.Pink = i % 2 == 0;
        b.X = kAreaLeft + static_cast<float>(LooksRandom(static_cast<int>(kAreaRight - kAreaLeft)));
        b.Y = kAreaTop + static_cast<float>(LooksRandom(static_cast<int>(kAreaBottom - kAreaTop)));
        b.Flap = LooksRandom(4);
        newHeading(b);
    }
}

void TElosButterflies::newHeading(TButterfly& b)
{
    const int steps = static_cast<int>(MoveStepSpeedLimit * 20);
    b.StepX = static_cast<float>(LooksRandom(2 * steps + 1) - steps) / 20;
    b.StepY = static_cast<float>(LooksRandom(2 * steps + 1) - steps) / 20;
    b.Clock = DirChangeMinInterval + LooksRandom(DirChangeMinInterval * 3);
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
        b.X += b.StepX;
        b.Y += b.StepY;
        if (b.X < kAreaLeft || b.X > kAreaRight) b.StepX = -b.StepX;
        if (b.Y < kAreaTop || b.Y > kAreaBottom) b.StepY = -b.StepY;
        b.X = std::clamp(b.X, kAreaLeft, kAreaRight);
        b.Y = std::clamp(b.Y, kAreaTop, kAreaBottom);
        b.Clock -= FrameTime;
        if (b.Clock <= 0) newHeading(b);
        b.Flap = (b.Flap + 1) % 4;
        const float depth = std::clamp((b.Y - kAreaTop) / (kAreaBottom - kAreaTop) * HeightRatioFactor, 0.0f, 1.0f);
        const float scale = (MinSizeRatio + (MaxSizeRatio - MinSizeRatio) * depth) * kDrawScale;
        const int tile = (b.StepX < 0 ? 0 : 4) + b.Flap;
        images_.DrawSmooth(b.Pink ? Img("ElosPinkButterfly") : Img("ElosBlueButterfly"), static_cast<int>(b.X),
                           static_cast<int>(b.Y), 0, 0.5f, 0.5f, scale, scale, 255, 255, 255, 255, tile);
    }
}
