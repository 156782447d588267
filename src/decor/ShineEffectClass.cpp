/*
 * Keeps up to kShineCount bursts in a ring. Start overwrites the next slot whether or not it is
 * live. Frame draws each live shine additively with smoothing, then grows its size by a shrinking
 * Growth, lowers its alpha and turns it by 3 degrees. A shine is retired on the first Frame that
 * finds its alpha at zero or below.
 */
#include "ShineEffectClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

#include <algorithm>

namespace {

constexpr int kAdditiveBlend = 2;
constexpr int kTurnStep = 3;

}  // namespace

TShineEffect::TShineEffect(TOmegaImageList& images)
    : images_(images)
{
}

void TShineEffect::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("ShineEffect"));
    if (size.Width > 0 && size.Height > 0) {
        OrigShineWidth = size.Width;
        OrigShineHeight = size.Height;
    }
}

bool TShineEffect::Active() const
{
    for (const TShine& shine : shines_)
        if (shine.Live) return true;
    return false;
}

void TShineEffect::Reset()
{
    for (TShine& shine : shines_) shine.Live = false;
}

void TShineEffect::Start(int x, int y)
{
    // The cursor increments first, so the first burst uses slot 1, and a seventh Start replaces
    // the oldest burst.
    cursor_ = (cursor_ + 1) % kShineCount;
    shines_[static_cast<std::size_t>(cursor_)] =
        TShine{true, x + PosAdjustX, y + PosAdjustY, static_cast<double>(StartingSize),
               static_cast<double>(SizeIncrement), InitialAlpha, 0};
}

void TShineEffect::Frame()
{
    if (!Visible) return;
    // Scaled far beyond their size, these sprites are drawn smoothed.
    images_.Screen().SetSmoothFilter(true);
    TImageListItem* image = images_.Find(Img("ShineEffect"));
    for (TShine& shine : shines_) {
        if (!shine.Live) continue;
        if (shine.Alpha <= 0) {
            shine.Live = false;
            continue;
        }
        if (image && OrigShineWidth > 0 && OrigShineHeight > 0) {
            // The sprite is offset by half the real tile size, not by the scaled size;
            // PosAdjustX/Y were already added in Start.
            image->DrawColor(shine.X - image->TileWidth() / 2, shine.Y - image->TileHeight() / 2,
                             static_cast<float>(shine.Angle), 0.5f, 0.5f,
                             static_cast<float>(shine.Size / OrigShineWidth), static_cast<float>(shine.Size / OrigShineHeight),
                             255, 255, 255, shine.Alpha, 0, kAdditiveBlend);
        }
        // It blooms fast and slows down as it fades, turning slightly.
        shine.Size = std::min(static_cast<double>(MaxSize), shine.Size + shine.Growth);
        // Growth shrinks by 50/60 each frame: 60, 50, 41.7, 34.7. From 20, the size runs 80, 130,
        // 171.7 and is then capped at 200. A SizeIncrement of 0 leaves Growth unchanged.
        if (SizeIncrement > 0) shine.Growth = shine.Growth * SizeDecrement / SizeIncrement;
        // With 90 and 8, the alpha runs 90, 82 … 2, so the shine is drawn 12 times and freed on
        // the 13th Frame.
        shine.Alpha -= AlphaDecrement;
        shine.Angle = (shine.Angle + kTurnStep) % 360;
    }
    images_.Screen().SetSmoothFilter(false);
}
