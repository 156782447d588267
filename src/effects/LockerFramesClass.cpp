/*
 * Gives each board tile at most one frame and moves it through a small state machine. SetFrames
 * marks the tiles that get a frame as hidden. FlyIn sends them from the screen centre to their
 * tiles, FlyOut sends them back to the centre, where they hide again. RemoveFrames drops cleared
 * frames and requests the falling-frame effect for each one. Update steps the flights, the shared
 * shimmer, the occasional spin and a four-place trail, and stores in Shown and ShownAngle what
 * Draw then paints, so Update must come before Draw.
 */
#include "LockerFramesClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint8_t kNoFrame = 0;
constexpr std::uint8_t kFlyingIn = 1;
constexpr std::uint8_t kResting = 2;
constexpr std::uint8_t kFlyingOut = 3;
constexpr std::uint8_t kHidden = 4;
constexpr double kFlyInStep = 18;
constexpr double kFlyOutStep = 30;
// The shimmer runs over the 18 tiles and back.
constexpr const char* kShimmer = "AABBCCDEEFFGGHHIIJJKKLLMMNNOOPPQQRRQQPPOONNMMLLKKJJIIHHGGFFEEDDCCBB";

// Moves from toward to by at most step and never overshoots: 100 toward 110 by 18 gives 110. A
// flight therefore ends exactly on its target, and the equality test in Update holds.
double toward(double from, double to, double step)
{
    if (from < to) return std::min(from + step, to);
    if (from > to) return std::max(from - step, to);
    return from;
}

}  // namespace

TLockerFrames::TLockerFrames(TOmegaImageList& images)
    : images_(images)
{
    // Every frame draws the same shimmer tile each update, so all frames shimmer in step.
    shimmer_.SetSeq(kShimmer);
    shimmer_.Looped = true;
}

void TLockerFrames::ClearAll()
{
    for (TFrame& frame : frames_) {
        frame.State = kNoFrame;
        frame.SpinAngle = 0;
        frame.Shown = false;
    }
    rotaterTimer_ = 0;
}

void TLockerFrames::SetFrames(const TSimpleObjectArray& frames)
{
    // Clearing first removes every frame of an earlier level, so only the cells set in frames get
    // one.
    ClearAll();
    for (int i = 0; i < kTileCount; ++i) {
        if (!frames.Cells[static_cast<std::size_t>(i)]) continue;
        TFrame& frame = frames_[static_cast<std::size_t>(i)];
        frame.State = kHidden;
        // Waiting in the middle, so even a frame sent out before it ever flew in has a place.
        frame.PosX = CenterPosX;
        frame.PosY = CenterPosY;
    }
}

void TLockerFrames::startFlight(TFrame& frame, double targetX, double targetY, double pixelsPerFrame)
{
    frame.TargetX = targetX;
    frame.TargetY = targetY;
    // Speed is split per axis so both axes arrive on the same update. With dx 300, dy 120 and 18
    // px per update, m is about 16.7, SpeedX 18 and SpeedY 7.2.
    const double dx = std::fabs(RoundHalfEven(targetX) - RoundHalfEven(frame.PosX));
    const double dy = std::fabs(RoundHalfEven(targetY) - RoundHalfEven(frame.PosY));
    double m = std::max(dx, dy) / pixelsPerFrame;
    // A zero distance gives one step of zero speed instead of a division by zero.
    if (m == 0) m = 1;
    frame.SpeedX = dx / m;
    frame.SpeedY = dy / m;
}

void TLockerFrames::FlyIn()
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TFrame& frame = frames_[static_cast<std::size_t>(TileIndex(x, y))];
            if (frame.State == kNoFrame) continue;
            // Any frame that is present restarts from the centre, whether resting or hidden.
            frame.State = kFlyingIn;
            frame.PosX = CenterPosX;
            frame.PosY = CenterPosY;
            // The trail starts where the flight does, not where an earlier one ended.
            frame.TrailX.fill(frame.PosX);
            frame.TrailY.fill(frame.PosY);
            const TPoint at = TilePixel(TPoint{x, y}, BoardLeft, BoardTop);
            startFlight(frame, at.X + FrameAdjustX, at.Y + FrameAdjustY, kFlyInStep);
        }
}

void TLockerFrames::FlyOut()
{
    for (TFrame& frame : frames_) {
        if (frame.State == kNoFrame) continue;
        frame.State = kFlyingOut;
        frame.TrailX.fill(frame.PosX);
        frame.TrailY.fill(frame.PosY);
        startFlight(frame, CenterPosX, CenterPosY, kFlyOutStep);
    }
}

void TLockerFrames::RemoveFrames(const TSimpleObjectArray& framesToRemove)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (!framesToRemove.At(x, y)) continue;
            TFrame& frame = frames_[static_cast<std::size_t>(TileIndex(x, y))];
            // A frame already removed is skipped, so each tile is reported once.
            if (frame.State == kNoFrame) continue;
            frame.State = kNoFrame;
            frame.SpinAngle = 0;
            frame.Shown = false;
            if (OnLockerFrameEffectRequest) OnLockerFrameEffectRequest(*this, TPoint{x, y});
        }
}

int TLockerFrames::FrameCount() const
{
    return static_cast<int>(std::count_if(frames_.begin(), frames_.end(), [](const TFrame& f) { return f.State != kNoFrame; }));
}

bool TLockerFrames::IsIdle() const
{
    return std::none_of(frames_.begin(), frames_.end(),
                        [](const TFrame& f) { return f.State == kFlyingIn || f.State == kFlyingOut || f.SpinAngle != 0; });
}

void TLockerFrames::flightStep(TFrame& frame)
{
    frame.PosX = toward(frame.PosX, frame.TargetX, frame.SpeedX);
    frame.PosY = toward(frame.PosY, frame.TargetY, frame.SpeedY);
}

void TLockerFrames::startRandomSpin()
{
    // Picks one frame among those present and not spinning: chosen counts down over them in array
    // order.
    int candidates = 0;
    for (const TFrame& frame : frames_)
        if (frame.State != kNoFrame && frame.SpinAngle == 0) ++candidates;
    if (candidates == 0) return;
    int chosen = LooksRandom(candidates);
    for (TFrame& frame : frames_) {
        if (frame.State == kNoFrame || frame.SpinAngle != 0) continue;
        if (chosen-- == 0) {
            // Starting one step short of 360 lets the following updates count down by
            // RotationAngleStep to zero. With 12, the angles are 348, 336, ... 12.
            frame.SpinAngle = static_cast<float>(360 - RotationAngleStep);
            return;
        }
    }
}

void TLockerFrames::Update()
{
    if (!Visible) return;
    shimmer_.Step();
    shimmerTile_ = shimmer_.Current();
    rotaterTimer_ += FrameTime;
    // Every RotaterInterval ms of frame time there is one draw of LooksRandom(RotaterOnePerXProb),
    // and a spin starts only when it gives 0.
    if (rotaterTimer_ >= RotaterInterval) {
        rotaterTimer_ = 0;
        if (LooksRandom(RotaterOnePerXProb) == 0) startRandomSpin();
    }
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TFrame& frame = frames_[static_cast<std::size_t>(TileIndex(x, y))];
            // Shown is cleared first, so a missing frame, a hidden frame or one that just landed
            // hidden is not drawn.
            frame.Shown = false;
            if (frame.State == kNoFrame || frame.State == kHidden) continue;
            if (frame.State == kFlyingIn || frame.State == kFlyingOut) {
                flightStep(frame);
                if (frame.PosX == frame.TargetX && frame.PosY == frame.TargetY)
                    frame.State = frame.State == kFlyingIn ? kResting : kHidden;
            }
            for (int i = 3; i > 0; --i) {
                frame.TrailX[static_cast<std::size_t>(i)] = frame.TrailX[static_cast<std::size_t>(i - 1)];
                frame.TrailY[static_cast<std::size_t>(i)] = frame.TrailY[static_cast<std::size_t>(i - 1)];
            }
            frame.TrailX[0] = frame.PosX;
            frame.TrailY[0] = frame.PosY;
            // A frame that just finished flying out still shifts its trail but is no longer drawn.
            if (frame.State == kHidden) continue;
            frame.Shown = true;
            // The drawn angle is taken before the step, so the first spin update draws 348 rather
            // than 336.
            frame.ShownAngle = frame.SpinAngle;
            // A spin turns 360 degrees in 29 frames at 1.2 times the size, upright again on the 30th.
            if (frame.SpinAngle != 0) frame.SpinAngle = std::max(frame.SpinAngle - RotationAngleStep, 0.0f);
        }
}

void TLockerFrames::Draw() const
{
    if (!Visible) return;
    TImageListItem* image = images_.Find(Img("LockerFrame"));
    if (!image) return;
    const int tile = shimmerTile_;
    for (const TFrame& frame : frames_) {
        if (!frame.Shown) continue;
        // The trail is painted only while the frame moved since the last update, so a resting
        // frame shows none.
        if (frame.PosX != frame.TrailX[1] || frame.PosY != frame.TrailY[1]) {
            const int trailAlpha[4] = {0, 120, 90, 60};
            for (int i = 1; i <= 3; ++i)
                image->DrawColor(RoundHalfEven(frame.TrailX[static_cast<std::size_t>(i)]),
                                 RoundHalfEven(frame.TrailY[static_cast<std::size_t>(i)]), 0, 0.5f, 0.5f, 1, 1, 255, 255,
                                 255, trailAlpha[i], tile, 2);
        }
        // A spinning frame is drawn 1.2 times larger.
        const float scale = frame.ShownAngle != 0 ? 1.2f : 1.0f;
        images_.DrawSmooth(Img("LockerFrame"), RoundHalfEven(frame.PosX), RoundHalfEven(frame.PosY), frame.ShownAngle,
                           0.5f, 0.5f, scale, scale, 255, 255, 255, 255, tile);
    }
}
