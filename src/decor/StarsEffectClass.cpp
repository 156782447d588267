/*
 * Runs a fixed pool of 240 stars. Start turns a board tile into its pixel middle, and StartAt
 * fills kStarsPerTile slots from a round-robin cursor with stars moving outwards. Frame moves,
 * grows, fades and draws every live star with additive blending. Reset frees them all, and
 * LiveStars counts the ones still showing.
 */
#include "StarsEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

#include <cmath>

namespace {

constexpr int kAdditiveBlend = 2;
constexpr int kGrowFrames = 6;
constexpr double kStarSize = 22;   // pixels across at full size
constexpr double kTwoPi = 6.283185307179586;

}  // namespace

TStarsEffect::TStarsEffect(TOmegaImageList& images)
    : images_(images)
{
}

int TStarsEffect::LiveStars() const
{
    int live = 0;
    for (const TStar& star : stars_) live += star.Live ? 1 : 0;
    return live;
}

void TStarsEffect::Reset()
{
    for (TStar& star : stars_) star.Live = false;
}

void TStarsEffect::Start(TPoint tile)
{
    // Half a tile is added to the tile's pixel position to reach its middle.
    const TPoint at = TilePixel(tile, BoardLeft, BoardTop);
    StartAt(at.X + kTilePixels / 2, at.Y + kTilePixels / 2);
}

void TStarsEffect::StartAt(int centreX, int centreY)
{
    for (int k = 0; k < kStarsPerTile; ++k) {
        // The cursor moves before each use, so each burst takes the next six slots round the ring.
        cursor_ = (cursor_ + 1) % kStarCount;
        TStar& star = stars_[static_cast<std::size_t>(cursor_)];
        // A slot that is still live is skipped, not replaced, so a burst in a crowded sky can have
        // fewer than six stars.
        if (star.Live) continue;   // a full sky keeps the stars it has
        // Spread round the tile's middle, drifting outwards and a little upwards.
        const double angle = kTwoPi * (k + LooksRandom(100) / 100.0) / kStarsPerTile;
        const double speed = 0.5 + LooksRandom(10) / 10.0;
        // Stars start on a ring 9 pixels out from the centre.
        star.X = centreX + 9 * std::cos(angle);
        star.Y = centreY + 9 * std::sin(angle);
        star.VX = speed * std::cos(angle);
        // Screen y grows downwards, so subtracting 0.6 starts each star drifting upwards.
        star.VY = speed * std::sin(angle) - 0.6;
        star.Size = 0.2;
        // Grow is added for kGrowFrames frames, so a star's size ends at 0.2 plus six times Grow.
        star.Grow = (0.6 + LooksRandom(5) / 10.0) / kGrowFrames;
        star.Alpha = 235;
        star.Angle = LooksRandom(90);
        star.Spin = LooksRandom(2) == 0 ? 6 : -6;
        star.Frame = LooksRandom(2);
        star.Age = 0;
        star.Live = true;
    }
}

void TStarsEffect::Frame()
{
    if (!Visible) return;
    // Scaled far beyond their size, these sprites are drawn smoothed.
    images_.Screen().SetSmoothFilter(true);
    TImageListItem* image = images_.Find(Img("LittleStars"));
    for (TStar& star : stars_) {
        if (!star.Live) continue;
        ++star.Age;
        star.X += star.VX;
        star.Y += star.VY;
        star.VX *= 0.94;
        // Both speeds lose 6% each frame, and VY also gains 0.02 downwards, so the rise slows and
        // turns into a fall.
        star.VY = star.VY * 0.94 - 0.02;
        // Adding 360 keeps the result of % from going negative when Spin is −6.
        star.Angle = (star.Angle + star.Spin + 360) % 360;
        if (star.Age <= kGrowFrames) star.Size += star.Grow;
        else star.Size *= 0.985;
        // Alpha holds at 235 while the star grows, then drops by 3 × AlphaStep. At the default of
        // 12 per frame, it reaches 0 about 20 frames after growing stops.
        star.Alpha -= star.Age <= kGrowFrames ? 0 : AlphaStep * 3;
        if (star.Alpha <= 0) {
            star.Live = false;
            continue;
        }
        // Without the image, stars still move, fade and free their slots.
        if (!image) continue;
        // The two tiles twinkle in turn.
        const int frame = (star.Frame + star.Age / 3) % 2;
        // At a Size of 1, the star is kStarSize pixels across, whatever the tile's own width.
        const float scale = static_cast<float>(star.Size * kStarSize / image->TileWidth());
        // Subtracting half a tile puts the star's position at the sprite's centre.
        image->DrawColor(RoundHalfEven(star.X) - image->TileWidth() / 2, RoundHalfEven(star.Y) - image->TileHeight() / 2,
                         static_cast<float>(star.Angle), 0.5f, 0.5f, scale, scale, 255, 255, 255, star.Alpha, frame,
                         kAdditiveBlend);
    }
    images_.Screen().SetSmoothFilter(false);
}
