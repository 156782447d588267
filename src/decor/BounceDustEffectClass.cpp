/*
 * Shows puffs of dust where falling things land. Start puts a puff into a ring of 160 slots, and
 * Frame rises, drifts and spreads each live puff. A puff steps through the seven rows of its
 * sprite sheet, two frames per row, and is then freed. LoadSizes copies the sheet's tile size into
 * the fields used to place the foot of each puff.
 */
#include "BounceDustEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

namespace {

constexpr int kVariants = 3;
constexpr int kFramesPerRow = 2;

}  // namespace

TBounceDustEffect::TBounceDustEffect(TOmegaImageList& images)
    : images_(images)
{
}

void TBounceDustEffect::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("DustParticle"));
    // If the image reports no size, the default sizes are kept.
    if (size.Width > 0 && size.Height > 0) {
        OrigDustWidth = size.Width;
        OrigDustHeight = size.Height;
    }
}

int TBounceDustEffect::LivePuffs() const
{
    int live = 0;
    for (const TPuff& puff : puffs_) live += puff.Live ? 1 : 0;
    return live;
}

void TBounceDustEffect::Reset()
{
    for (TPuff& puff : puffs_) puff.Live = false;
}

void TBounceDustEffect::Start(int x, int y)
{
    cursor_ = (cursor_ + 1) % kPuffCount;
    TPuff& puff = puffs_[static_cast<std::size_t>(cursor_)];
    // When this slot is still showing, the new puff is dropped rather than replacing it.
    if (puff.Live) return;   // a puff still showing keeps its place
    puff.Live = true;
    // The foot is jittered sideways by the random draw less 4, so puffs from the same point do not
    // stack.
    puff.X = x + AdjustX + LooksRandom(9) - 4;
    puff.Y = y + AdjustY;
    puff.VX = (LooksRandom(7) - 3) * 0.15;
    puff.Variant = LooksRandom(kVariants);
    puff.Age = 0;
    puff.Scale = 0.35f + LooksRandom(4) * 0.08f;
    puff.Alpha = 150 + LooksRandom(50);
}

void TBounceDustEffect::Frame()
{
    if (!Visible) return;
    // Scaled far beyond their size, these sprites are drawn smoothed.
    images_.Screen().SetSmoothFilter(true);
    TImageListItem* image = images_.Find(Img("DustParticle"));
    for (TPuff& puff : puffs_) {
        if (!puff.Live) continue;
        // The row is checked before Age grows, so ages 0 to 13 are drawn (rows 0 to 6) and the
        // puff dies at age 14.
        const int row = puff.Age / kFramesPerRow;
        if (row >= kFrames) {
            puff.Live = false;
            continue;
        }
        ++puff.Age;
        puff.X += puff.VX;
        puff.Y -= 0.3;
        puff.Scale += 0.03f;
        if (!image) continue;
        // Drawn with its foot on the point, spreading as it rises.
        const int w = OrigDustWidth, h = OrigDustHeight;
        // The tile index walks down one row per two frames, and the puff's Variant picks the
        // column, e.g. row 2, variant 1 gives tile 7.
        image->DrawColor(RoundHalfEven(puff.X) - w / 2, RoundHalfEven(puff.Y) - h, 0, 0.5f, 1.0f, puff.Scale, puff.Scale,
                         255, 255, 255, puff.Alpha, row * kVariants + puff.Variant, 0);
    }
    images_.Screen().SetSmoothFilter(false);
}
