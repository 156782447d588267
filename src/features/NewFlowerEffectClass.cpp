/*
 * Animates newly found flowers, one slot per flower kind, each through a fixed run of phases: a
 * flight from its board tile to the centre, a one-update pause, a timed stretch with glow, a
 * flight to its root, then free. Start resets slot flowerIdx − 1 and aims its flight. Update
 * advances every busy slot by FrameTime and fires the four callbacks at the phase changes. Draw
 * paints each busy flower at its flight position. Starting an index that is still flying discards
 * that flight.
 */
#include "NewFlowerEffectClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kStretchScale = 2.2f;   // how big the flower shows itself at the centre
constexpr float kLeaveScale = 1.25f;    // and how big it starts for its root
// The sprite is 52 pixels square; centred on its 46-pixel tile.
constexpr int kTileInset = -3;

}  // namespace

TNewFlowerEffect::TNewFlowerEffect(TOmegaImageList& images)
    : images_(images)
{
}

void TNewFlowerEffect::Start(TPoint tilePos, int flowerIdx, TPoint rootPos)
{
    // Indices outside 1..kFlowerKinds are ignored.
    if (flowerIdx < 1 || flowerIdx > static_cast<int>(flowers_.size())) return;
    TFlower& flower = flowers_[static_cast<std::size_t>(flowerIdx - 1)];
    const TPoint at = TilePixel(tilePos, BoardLeft, BoardTop);
    flower = TFlower{};
    flower.Phase = TPhase::ToCentre;
    flower.Index = flowerIdx;
    flower.Root = rootPos;
    flower.Flight.Start(at.X + kTileInset, at.Y + kTileInset, CentreX, CentreY, ToCentreStep);
}

void TNewFlowerEffect::Reset()
{
    flowers_.fill(TFlower{});
}

bool TNewFlowerEffect::IsFlying() const
{
    return std::any_of(flowers_.begin(), flowers_.end(), [](const TFlower& f) { return f.Phase != TPhase::Free; });
}

void TNewFlowerEffect::Update()
{
    if (!Visible) return;
    for (TFlower& flower : flowers_)
        if (flower.Phase != TPhase::Free) advance(flower);
}

void TNewFlowerEffect::advance(TFlower& flower)
{
    // The index is read before any callback, since a callback gets the sender and may Start or
    // Reset this very slot.
    const int index = flower.Index;
    flower.Clock += FrameTime;
    switch (flower.Phase) {
    case TPhase::Free:
        break;
    case TPhase::ToCentre:
        // On the way, the flower grows to 1.3 after 450 ms while swaying by up to 10 either side.
        flower.Scale = std::min(1.0f + flower.Clock / 1500.0f, 1.3f);
        flower.Angle = static_cast<float>(10 * std::sin(flower.Clock / 90.0));
        if (flower.Flight.Step()) {
            flower.Phase = TPhase::AtCentre;
            flower.Clock = 0;
            flower.Angle = 0;
            if (OnArrivedAtCentre) OnArrivedAtCentre(*this, index);
        }
        break;
    case TPhase::AtCentre:
        // The next update it starts to stretch, so its sound and words follow its arrival.
        flower.Phase = TPhase::Stretching;
        flower.Clock = 0;
        if (OnStretchingStarted) OnStretchingStarted(*this, index);
        break;
    case TPhase::Stretching: {
        // Grows with a little overshoot, breathes, then settles for the flight home.
        const double t = std::min(1.0, static_cast<double>(flower.Clock) / std::max(StretchingTime, FrameTime));
        const double grow = t < 0.3 ? std::sin(t / 0.3 * kPi / 2) * 1.12 : 1.12 - 0.12 * std::min(1.0, (t - 0.3) / 0.2);
        const double breathe = t > 0.5 ? 0.05 * std::sin((t - 0.5) * 6 * kPi) : 0;
        const double settle = t > 0.8 ? (t - 0.8) / 0.2 : 0;
        // At t = 0.3, grow is 1.12 and Scale is 1.3 + 0.9 × 1.12 = 2.308; at t = 0.5 it is 2.2. At
        // t = 1, settle is 1 and the breathe term sin(3π) is 0, so Scale ends on kLeaveScale, the
        // value the next phase starts from.
        flower.Scale =
            static_cast<float>((1 - settle) * (1.3 + (kStretchScale - 1.3) * grow) + settle * kLeaveScale + breathe);
        flower.GlowAlpha = static_cast<float>(std::sin(t * kPi));
        flower.Angle = static_cast<float>(6 * std::sin(t * 4 * kPi) * (1 - t));
        if (flower.Clock >= StretchingTime) {
            flower.Phase = TPhase::ToRoot;
            flower.Clock = 0;
            flower.Scale = kLeaveScale;
            flower.GlowAlpha = 0;
            flower.Angle = 0;
            flower.Flight.Start(CentreX, CentreY, flower.Root.X, flower.Root.Y, ToRootStep);
            if (OnStretchingFinished) OnStretchingFinished(*this, index);
        }
        break;
    }
    case TPhase::ToRoot:
        // Shrinks by 0.04 per update from 1.25 back to 1, which takes seven updates.
        flower.Scale = std::max(1.0f, flower.Scale - 0.04f);
        if (flower.Flight.Step()) {
            flower.Phase = TPhase::Free;
            if (OnFlowerArrivedOnRoot) OnFlowerArrivedOnRoot(*this, index);
        }
        break;
    }
}

void TNewFlowerEffect::Draw() const
{
    if (!Visible) return;
    for (const TFlower& flower : flowers_) {
        if (flower.Phase == TPhase::Free) continue;
        const int x = RoundHalfEven(flower.Flight.X());
        const int y = RoundHalfEven(flower.Flight.Y());
        // The glow is a blended copy 1.25 times larger, drawn under the flower only while it
        // stretches, at an alpha of up to 110.
        if (flower.GlowAlpha > 0)
            images_.DrawSmoothBlend(Img("FlowersRooted"), x, y, 0, 0.5f, 0.5f, flower.Scale * 1.25f, flower.Scale * 1.25f,
                                    255, 255, 255, RoundHalfEven(flower.GlowAlpha * 110), flower.Index - 1, 2);
        images_.DrawSmooth(Img("FlowersRooted"), x, y, flower.Angle, 0.5f, 0.5f, flower.Scale, flower.Scale, 255, 255,
                           255, 255, flower.Index - 1);
    }
}
