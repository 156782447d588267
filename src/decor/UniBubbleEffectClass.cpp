/*
 * Plays short bursts from a ring of 8 slots. Start places a burst on a tile's pixel position plus
 * the adjust offsets. Frame steps each burst through 7 tiles, 2 frames per tile, then frees it.
 * Active reports whether any burst is still playing.
 */
#include "UniBubbleEffectClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

TUniBubbleEffect::TUniBubbleEffect(TOmegaImageList& images)
    : images_(images)
{
}

bool TUniBubbleEffect::Active() const
{
    for (const TBurst& burst : bursts_)
        if (burst.Live) return true;
    return false;
}

void TUniBubbleEffect::Reset()
{
    for (TBurst& burst : bursts_) burst.Live = false;
}

void TUniBubbleEffect::Start(TPoint tile)
{
    // The next slot is taken even if its burst is still live, so a ninth quick start cuts off the
    // oldest burst.
    cursor_ = (cursor_ + 1) % kBurstCount;
    TBurst& burst = bursts_[static_cast<std::size_t>(cursor_)];
    const TPoint at = TilePixel(tile, BoardLeft, BoardTop);
    burst = TBurst{true, at.X + BubbleAdjustX, at.Y + BubbleAdjustY, 0};
}

void TUniBubbleEffect::Frame()
{
    if (!Visible) return;
    TImageListItem* image = images_.Find(Img("BlowingBubble"));
    for (TBurst& burst : bursts_) {
        if (!burst.Live) continue;
        const int tile = burst.Age / kFramesPerTile;
        // A burst lasts 7 × 2 = 14 frames and is freed on the frame after its last tile.
        if (tile >= kFrames) {
            burst.Live = false;
            continue;
        }
        ++burst.Age;
        // Without the image, bursts still age and end on time.
        if (!image) continue;
        // Every tile is stretched to Width × Height, whatever size the image's tiles are.
        const float scaleX = static_cast<float>(Width) / static_cast<float>(image->TileWidth());
        const float scaleY = static_cast<float>(Height) / static_cast<float>(image->TileHeight());
        image->DrawColor(burst.X, burst.Y, 0, 0.5f, 0.5f, scaleX, scaleY, 255, 255, 255, 255, tile, 0);
    }
}
