#include "BlasterEffectClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

#include <algorithm>

namespace {

constexpr int kAdditiveBlend = 2;
constexpr int kSpinStep = 38;              // degrees a frame
constexpr int kWaveFrames = 14;            // frames the shock wave rings for
constexpr double kWaveGrowth = 23;         // pixels of radius a frame: a ring of tiles every two frames
constexpr int kFadeTime = 300;             // the blur fades over the spin's last moments

}  // namespace

TBlasterEffect::TBlasterEffect(TOmegaImageList& images)
    : images_(images)
{
}

bool TBlasterEffect::Active() const
{
    for (const TBlast& blast : blasts_)
        if (blast.Live) return true;
    return false;
}

void TBlasterEffect::Reset()
{
    for (TBlast& blast : blasts_) blast.Live = false;
}

void TBlasterEffect::Start(TPoint tile, int colour)
{
    cursor_ = (cursor_ + 1) % kBlastCount;
    const TPoint at = TilePixel(tile, BoardLeft, BoardTop);
    blasts_[static_cast<std::size_t>(cursor_)] =
        TBlast{true, at.X + kTilePixels / 2, at.Y + kTilePixels / 2, std::clamp(colour, 1, 6), 0, 0};
}

void TBlasterEffect::Frame()
{
    if (!Visible) return;
    // Scaled far beyond their size, these sprites are drawn smoothed.
    images_.Screen().SetSmoothFilter(true);
    TImageListItem* blur = images_.Find(Img("FruitBlasterBlur"));
    TImageListItem* wave = images_.Find(Img("FruitBlasterWave"));
    for (TBlast& blast : blasts_) {
        if (!blast.Live) continue;
        blast.Time += FrameTime;
        if (blast.Time > SpinningTime) {
            blast.Live = false;
            continue;
        }
        const int frame = blast.Time / FrameTime;
        blast.Angle = (blast.Angle + kSpinStep) % 360;
        if (wave && frame <= kWaveFrames) {
            // The ring grows across the board, its tiles thinning as it goes.
            // The ring of the picture has a radius of 68 of its 160 pixels.
            const double radius = 12 + kWaveGrowth * frame;
            const float scale = static_cast<float>(radius / (wave->TileWidth() * 68.0 / 160.0));
            const int tile = std::min(frame * 7 / (kWaveFrames + 1), 6);
            const int alpha = 255 - frame * 12;
            wave->DrawColor(blast.X - wave->TileWidth() / 2, blast.Y - wave->TileHeight() / 2, 0, 0.5f, 0.5f, scale,
                            scale, 255, 255, 255, alpha, tile, kAdditiveBlend);
        }
        if (blur) {
            const int left = SpinningTime - blast.Time;
            const int alpha = left < kFadeTime ? 255 * left / kFadeTime : 255;
            // Swells as it spins up, then shrinks away.
            const float swell = blast.Time < 240 ? 0.8f + blast.Time / 800.0f : 1.1f - 0.3f * (blast.Time - 240) / SpinningTime;
            blur->DrawColor(blast.X - blur->TileWidth() / 2, blast.Y - blur->TileHeight() / 2,
                            static_cast<float>(blast.Angle), 0.5f, 0.5f, swell, swell, 255, 255, 255, alpha,
                            blast.Colour - 1, 0);
        }
    }
    images_.Screen().SetSmoothFilter(false);
}
