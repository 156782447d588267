/*
 * LightUp restarts the alpha pulse between MinShineAlpha and MaxShineAlpha, sets the strength to
 * full and restarts the flare count. While shown, Frame advances the pulse and draws it. For 12
 * frames the flare doubles the alpha and shrinks from about 1.35 to 1. After that the strength
 * decays to MinGlobalAlpha.
 */
#include "ShuffleButtonShineClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullStrength = 10;
constexpr int kFlareFrames = 12;   // the flare swells over these frames

}  // namespace

TShuffleButtonShine::TShuffleButtonShine(TOmegaImageList& images) : images_(images) {}

void TShuffleButtonShine::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("ShuffleButtonShine"));
    if (size.Width > 0 && size.Height > 0) {
        OrigShineWidth = size.Width;
        OrigShineHeight = size.Height;
    }
}

void TShuffleButtonShine::LightUp()
{
    pulse_.SetUp(static_cast<float>(MinShineAlpha), static_cast<float>(MaxShineAlpha), 1, 1);
    global_ = kFullStrength;
    shown_ = true;
    flare_ = 0;
}

void TShuffleButtonShine::Frame()
{
    if (!shown_) return;
    pulse_.Step();
    // The strength holds at 10 during the flare; afterward it falls by 0.05 per frame, reaching 6
    // after 80 frames.
    if (flare_ < kFlareFrames) ++flare_;
    else global_ = std::max(MinGlobalAlpha, global_ - GlobalAlphaDecrement);
    // The flare grows out of the glass, then the shine rests a little larger than the button.
    const float swell = 1.0f + 0.35f * static_cast<float>(kFlareFrames - flare_) / kFlareFrames;
    const float flareBoost = flare_ < kFlareFrames ? 2.0f : 1.0f;
    // For example, a pulse of 80 at strength 6 gives 48; during the flare, 80 at strength 10
    // doubled gives 160. The clamp holds the result within 0..255.
    const int alpha = std::clamp(static_cast<int>(std::lround(pulse_.Value * global_ / kFullStrength * flareBoost)), 0, 255);
    images_.DrawSmoothBlend(Img("ShuffleButtonShine"), Left, Top, 0, 0.5f, 0.5f, swell, swell, 255, 255, 255, alpha, 0,
                            2);
}
