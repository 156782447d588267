#include "SmallFairiesClass.h"

#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>

namespace {

constexpr float kAreaLeft = 40, kAreaTop = 90, kAreaRight = 740, kAreaBottom = 460;
constexpr int kWingTiles = 6;
constexpr int kDustEveryFrames = 8;

}  // namespace

TSmallFairies::TSmallFairies(TOmegaImageList& images) : images_(images) {}

void TSmallFairies::newHeading(TFairy& f)
{
    const int steps = static_cast<int>(MoveStepSpeedLimit * 20);
    f.StepX = static_cast<float>(LooksRandom(2 * steps + 1) - steps) / 20;
    f.StepY = static_cast<float>(LooksRandom(2 * steps + 1) - steps) / 20;
    f.Clock = DirChangeMinInterval + LooksRandom(DirChangeMinInterval * 4);
}

void TSmallFairies::Frame()
{
    if (!Visible) return;
    while (static_cast<int>(fairies_.size()) < VisibleFairiesCount) {
        TFairy f;
        f.X = kAreaLeft + static_cast<float>(LooksRandom(static_cast<int>(kAreaRight - kAreaLeft)));
        f.Y = kAreaTop + static_cast<float>(LooksRandom(static_cast<int>(kAreaBottom - kAreaTop)));
        newHeading(f);
        fairies_.push_back(f);
    }
    int n = 0;
    for (TFairy& f : fairies_) {
        if (n++ >= VisibleFairiesCount) break;
        f.X += f.StepX;
        f.Y += f.StepY;
        if (f.X < kAreaLeft || f.X > kAreaRight) f.StepX = -f.StepX;
        if (f.Y < kAreaTop || f.Y > kAreaBottom) f.StepY = -f.StepY;
        f.X = std::clamp(f.X, kAreaLeft, kAreaRight);
        f.Y = std::clamp(f.Y, kAreaTop, kAreaBottom);
        f.Clock -= FrameTime;
        if (f.Clock <= 0) newHeading(f);
        f.Wing = (f.Wing + 1) % kWingTiles;
        const float depth = (f.Y - kAreaTop) / (kAreaBottom - kAreaTop);
        const float scale = MinSizeRatio + (MaxSizeRatio - MinSizeRatio) * depth;
        const int tile = (f.StepX < 0 ? 0 : kWingTiles) + f.Wing;
        images_.DrawSmooth(ImgName, static_cast<int>(f.X), static_cast<int>(f.Y), 0, 0.5f, 0.5f, scale, scale, 255, 255,
                           255, 255, tile);
        if (OnDustEffectRequest && f.Wing == 0 && LooksRandom(kDustEveryFrames) == 0)
            OnDustEffectRequest(*this, static_cast<int>(f.X), static_cast<int>(f.Y) + 10);
    }
}
