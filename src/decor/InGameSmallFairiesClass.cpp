/*
 * Keeps up to three fairies that enter from the screen's sides and wander within a box, reversing
 * when they pass its edges. Start sets how many are wanted, and Frame(1) adds the missing ones,
 * moves them all and asks OnDustEffectRequest for dust puffs. Each layer's Frame then draws only
 * the fairies at that depth, so layer 1 must be drawn first for every layer to show the same
 * frame's positions.
 */
#include "InGameSmallFairiesClass.h"

#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

namespace {

// Where they fly: the whole picture but the bottom strip, where the fruits land and bounce.
constexpr float kAreaLeft = 10, kAreaTop = 60, kAreaRight = 790, kAreaBottom = 520;
constexpr float kEnterOffset = 24;   // a newcomer starts just outside the screen's side
constexpr int kWingTiles = 6;        // per row of the image: row 0 faces left, row 1 right
constexpr float kMinHorzStep = 0.5f;   // never straight up or down: a fairy always faces a side

}  // namespace

TInGameSmallFairies::TInGameSmallFairies(TOmegaImageList& images) : images_(images) {}

void TInGameSmallFairies::LoadSizes()
{
    const TTileSize size = images_.TileSize(ImgName);
    if (size.Width > 0 && size.Height > 0) {
        OrigFairyWidth = size.Width;
        OrigFairyHeight = size.Height;
    }
}

void TInGameSmallFairies::Reset()
{
    // expected_ 0 stops any further arrivals until Start is called again.
    for (TFairy& f : fairies_) f = TFairy{};
    expected_ = 0;
    untilNextArrival_ = 0;
}

void TInGameSmallFairies::Start(int count)
{
    expected_ = std::clamp(count, 0, kMaxFairies);
    // A zero wait brings the first newcomer on the next Frame(1).
    untilNextArrival_ = 0;
}

int TInGameSmallFairies::ActiveCount() const
{
    return static_cast<int>(std::count_if(fairies_.begin(), fairies_.end(), [](const TFairy& f) { return f.Live; }));
}

int TInGameSmallFairies::DepthOf(int i) const
{
    // at() throws std::out_of_range for an index outside 0..kMaxFairies-1.
    const TFairy& f = fairies_.at(static_cast<std::size_t>(i));
    return f.Live ? f.Depth : 0;
}

TPoint TInGameSmallFairies::PositionOf(int i) const
{
    const TFairy& f = fairies_.at(static_cast<std::size_t>(i));
    return {static_cast<int>(std::lround(f.X)), static_cast<int>(std::lround(f.Y))};
}

void TInGameSmallFairies::newHeading(TFairy& f)
{
    // With limit 3, steps is 60: the horizontal speed is 0.5..3 pixels, the vertical speed
    // -1.5..1.5, and the next turn comes after 350..1749 ms. There is one chance in four of
    // turning about, and one in three of moving a depth nearer or further, kept within 1..3.
    const int steps = static_cast<int>(MoveStepSpeedLimit * 20);
    const float side = f.StepX < 0 ? -1.0f : 1.0f;
    // Mostly on along her way, now and then turning about.
    const float turn = LooksRandom(4) == 0 ? -side : side;
    f.StepX = turn * std::max(kMinHorzStep, static_cast<float>(LooksRandom(steps + 1)) / 20);
    f.StepY = static_cast<float>(LooksRandom(2 * steps + 1) - steps) / 40;
    f.Clock = DirChangeMinInterval + LooksRandom(DirChangeMinInterval * 4);
    if (UseDimension && LooksRandom(3) == 0) f.Depth = std::clamp(f.Depth + (LooksRandom(2) == 0 ? -1 : 1), 1, kDepthCount);
}

void TInGameSmallFairies::arrive()
{
    const auto free = std::find_if(fairies_.begin(), fairies_.end(), [](const TFairy& f) { return !f.Live; });
    // expected_ never exceeds kMaxFairies, so while ActiveCount is below it a free slot exists.
    if (free == fairies_.end()) return;
    TFairy& f = *free;
    f = TFairy{};
    f.Live = true;
    const bool fromLeft = LooksRandom(2) == 0;
    f.X = fromLeft ? -kEnterOffset : 800 + kEnterOffset;
    f.Y = kAreaTop + static_cast<float>(LooksRandom(static_cast<int>(kAreaBottom - kAreaTop)));
    f.StepX = fromLeft ? 1.0f : -1.0f;
    f.Depth = UseDimension ? 1 + LooksRandom(kDepthCount) : 2;
    f.Wing = LooksRandom(kWingTiles);
    newHeading(f);
    // newHeading may have turned her outward; this forces her inward at least 1 pixel a frame so
    // she enters the screen.
    f.StepX = (fromLeft ? 1.0f : -1.0f) * std::max(1.0f, std::fabs(f.StepX));   // in, whatever the dice said
}

void TInGameSmallFairies::advance()
{
    if (ActiveCount() < expected_) {
        untilNextArrival_ -= FrameTime;
        while (untilNextArrival_ <= 0 && ActiveCount() < expected_) {
            arrive();
            // With a zero interval the loop fills every missing place in one frame; otherwise it
            // adds one and waits out the interval.
            untilNextArrival_ += std::max(AddingFairyInterval, 0);
            if (AddingFairyInterval > 0) break;
        }
    }
    for (std::size_t i = 0; i < fairies_.size(); ++i) {
        TFairy& f = fairies_[i];
        if (!f.Live) continue;
        f.X += f.StepX;
        f.Y += f.StepY;
        // A newcomer outside the area flies in; inside it, the edges turn her back.
        if ((f.X < kAreaLeft && f.StepX < 0) || (f.X > kAreaRight && f.StepX > 0)) f.StepX = -f.StepX;
        if ((f.Y < kAreaTop && f.StepY < 0) || (f.Y > kAreaBottom && f.StepY > 0)) f.StepY = -f.StepY;
        f.Clock -= FrameTime;
        if (f.Clock <= 0) newHeading(f);
        f.Wing = (f.Wing + 1) % kWingTiles;
        // Wing runs 0..5, and Beats counts the times it returns to 0. With 2 that is a puff every
        // 12 frames. Beats resets even when she is too slow to shed dust.
        if (f.Wing != 0 || ++f.Beats < DustCounterForTrigger) continue;
        f.Beats = 0;
        if (std::hypot(f.StepX, f.StepY) < MinMoveStepForDust || !OnDustEffectRequest) continue;
        // The puff sits a third of her drawn height below her centre.
        OnDustEffectRequest(*this, static_cast<int>(f.X), static_cast<int>(f.Y + OrigFairyHeight * scaleOf(f) / 3),
                            f.StepX < 0 ? mdLeft : mdRight, f.Depth);
    }
}

float TInGameSmallFairies::scaleOf(const TFairy& f) const
{
    if (!UseDimension) return MaxSizeRatio;
    // Depth 1, 2 and 3 give 0.6, 0.8 and 1.0.
    return MinSizeRatio + (MaxSizeRatio - MinSizeRatio) * static_cast<float>(f.Depth - 1) / (kDepthCount - 1);
}

void TInGameSmallFairies::draw(const TFairy& f)
{
    const float scale = scaleOf(f);
    // Facing left uses tiles 0..5, facing right uses 6..11.
    const int tile = (f.StepX < 0 ? 0 : kWingTiles) + f.Wing;
    images_.DrawSmooth(ImgName, static_cast<int>(f.X) - OrigFairyWidth / 2, static_cast<int>(f.Y) - OrigFairyHeight / 2,
                       0, 0.5f, 0.5f, scale, scale, 255, 255, 255, 255, tile);
}

void TInGameSmallFairies::Frame(int layer)
{
    if (!Visible) return;
    if (layer == 1) advance();
    for (const TFairy& f : fairies_)
        if (f.Live && f.Depth == layer) draw(f);
}
