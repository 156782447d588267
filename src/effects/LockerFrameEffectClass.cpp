/*
 * Keeps a ring of 20 falling frames. StartFrameFall takes the next slot and throws a copy of the
 * locker frame upward from a tile. Update moves each active fall under gravity, spins and enlarges
 * it, and records its last positions. Draw paints each shown fall with a fading three-step trail.
 * Update must run before Draw each frame, because Draw paints only what Update marked as Shown.
 * TakeFrameSize should follow image loading so the half-size offsets match the real tile.
 */
#include "LockerFrameEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// The tile of "LockerFrame" that tumbles.
constexpr int kFallingTile = 9;

}  // namespace

TLockerFrameEffect::TLockerFrameEffect(TOmegaImageList& images)
    : images_(images)
{
}

void TLockerFrameEffect::StartFrameFall(TPoint tilePos)
{
    // Cycles the slot number through 1..20: 0 gives 1 and 20 gives 1 again, so the twenty-first
    // fall reuses the first slot.
    counter_ = counter_ % SlotCount + 1;
    TFall& fall = falls_[static_cast<std::size_t>(counter_ - 1)];
    fall = TFall{};
    fall.Active = true;
    const TPoint at = TilePixel(tilePos, BoardLeft, BoardTop);
    fall.X = at.X + RotateAdjustX;
    fall.Y = at.Y + RotateAdjustY;
    // A result of 1 drifts the frame right and 2 drifts it left, each gaining sideways speed; any
    // other result throws it straight up.
    switch (LooksRandom(3)) {
    case 1:
        fall.VelX = 5;
        fall.AccX = 0.05;
        break;
    case 2:
        fall.VelX = -5;
        fall.AccX = -0.05;
        break;
    default:
        break;
    }
    // Thrown up at 20 px per update. With AccY and the default GravityAccel of 3 the speed rises
    // by 3.05 per update, so the fall turns downward on the seventh update (-20 + 7 × 3.05 =
    // 1.35).
    fall.VelY = -20;
    fall.AccY = 0.05;
    fall.Angle = 0;
    fall.Scale = 1.0f;
    // The trail starts at the tile, not where an earlier fall of this slot was.
    fall.TrailX.fill(fall.X);
    fall.TrailY.fill(fall.Y);
}

void TLockerFrameEffect::ClearAll()
{
    for (TFall& fall : falls_) {
        fall.Active = false;
        fall.Shown = false;
    }
}

void TLockerFrameEffect::TakeFrameSize()
{
    const TTileSize size = images_.TileSize(Img("LockerFrame"));
    // A zero width means the image is not loaded yet, so the default 53 × 53 stays.
    if (size.Width > 0) {
        OrigFrameWidth = size.Width;
        OrigFrameHeight = size.Height;
    }
}

int TLockerFrameEffect::ActiveFalls() const
{
    return static_cast<int>(std::count_if(falls_.begin(), falls_.end(), [](const TFall& f) { return f.Active; }));
}

void TLockerFrameEffect::Update()
{
    if (!Visible) return;
    for (TFall& fall : falls_) {
        fall.Shown = fall.Active;
        if (!fall.Active) continue;
        fall.VelX += fall.AccX;
        fall.VelY += fall.AccY + GravityAccel;
        fall.X += fall.VelX;
        fall.Y += fall.VelY;
        // Trail entry 0 is the current place; entries 1 to 3 are the three previous updates,
        // oldest last.
        for (int i = 3; i > 0; --i) {
            fall.TrailX[static_cast<std::size_t>(i)] = fall.TrailX[static_cast<std::size_t>(i - 1)];
            fall.TrailY[static_cast<std::size_t>(i)] = fall.TrailY[static_cast<std::size_t>(i - 1)];
            fall.TrailAngle[static_cast<std::size_t>(i)] = fall.TrailAngle[static_cast<std::size_t>(i - 1)];
        }
        fall.TrailX[0] = fall.X;
        fall.TrailY[0] = fall.Y;
        fall.TrailAngle[0] = fall.Angle;
        // Gone below the screen; it is still drawn this once.
        if (fall.Y >= 600) fall.Active = false;
        fall.Angle += AngleStep;
        // Keeps the angle in 0..359: at the default step of 20, 340 becomes 0.
        if (fall.Angle >= 360) fall.Angle -= 360;
        fall.Scale += SizeScaleAdd;
    }
}

void TLockerFrameEffect::Draw() const
{
    if (!Visible) return;
    TImageListItem* image = images_.Find(Img("LockerFrame"));
    if (!image) return;
    // Half the tile size is subtracted, so X and Y name the centre of the frame.
    const int w = OrigFrameWidth / 2;
    const int h = OrigFrameHeight / 2;
    const float pivotX = static_cast<float>(RollAngleX);
    const float pivotY = static_cast<float>(RollAngleY);
    for (const TFall& fall : falls_) {
        if (!fall.Shown) continue;
        // The trail is painted only when the fall moved or turned since the last update.
        if (fall.X != fall.TrailX[1] || fall.Y != fall.TrailY[1] || fall.Angle != fall.TrailAngle[1]) {
            const int trailAlpha[4] = {0, 90, 60, 30};
            for (int i = 1; i <= 3; ++i)
                image->DrawColor(RoundHalfEven(fall.TrailX[static_cast<std::size_t>(i)]) + ShadowAdjustX - w,
                                 RoundHalfEven(fall.TrailY[static_cast<std::size_t>(i)]) + ShadowAdjustY - h,
                                 static_cast<float>(fall.TrailAngle[static_cast<std::size_t>(i)]), pivotX, pivotY,
                                 fall.Scale, fall.Scale, 255, 255, 255, trailAlpha[i], kFallingTile, 2);
        }
        images_.DrawSmooth(Img("LockerFrame"), RoundHalfEven(fall.X) - w, RoundHalfEven(fall.Y) - h,
                           static_cast<float>(fall.Angle), pivotX, pivotY, fall.Scale, fall.Scale, 255, 255, 255, 255,
                           kFallingTile);
    }
}
