/*
 * Plays one hammer blow on a tile. Start resets the swing. ProcessFrame advances and draws the
 * swing over a dark shadow, strikes once the swing reaches HitAnimPos, and after the last swing
 * frame fades the hammer until it is dropped.
 */
#include "HammerEffectClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

namespace {

constexpr float kStartScale = 0.2f;
constexpr float kScaleStep = 0.1f;

}  // namespace

THammerEffect::THammerEffect(TOmegaImageList& images)
    : images_(images)
{
    swing_.SetSeq("1122334455667788999999999");
    swing_.Looped = false;
}

void THammerEffect::Start(TPoint tile)
{
    // The board holds the first hammer's tiles until its strike: it must not be lost.
    if (active_ && !hit_) strike();
    tile_ = tile;
    swing_.Reset();
    alpha_ = 255;
    scale_ = kStartScale;
    active_ = true;
    hit_ = false;
}

void THammerEffect::Stop()
{
    active_ = false;
    hit_ = false;
}

void THammerEffect::strike()
{
    hit_ = true;
    PlaySound(Sfx("Hammer"));
    if (OnHit) OnHit(*this, tile_);
}

void THammerEffect::ProcessFrame()
{
    if (!Visible || !active_) return;
    // The end is read before stepping, so fading starts the frame after the swing reaches its end.
    const bool ended = swing_.AtEnd();
    swing_.Step();
    // The scale grows by 0.1 a frame from 0.2 and reaches 1.0 after eight frames.
    scale_ = scale_ + kScaleStep > 1.0f ? 1.0f : scale_ + kScaleStep;
    if (ended) {
        alpha_ -= AlphaStep;
        // At 30 a frame the alpha runs 225, 195 and so on down to 75, then 45 on the seventh
        // fading frame, when the hammer is dropped without drawing.
        if (alpha_ <= MinHammerAlpha) {
            active_ = false;
            return;
        }
    }
    if (TImageListItem* image = images_.Find(Img("HammerHitting"))) {
        const TPoint at = TilePixel(tile_, BoardLeft, BoardTop);
        const int frame = swing_.Current() == kBlankPattern ? 0 : swing_.Current();
        const int x = at.X + PointerAdjustX, y = at.Y + PointerAdjustY;
        image->DrawColor(x + ShadowAdjustX, y + ShadowAdjustY, 0, 0.5f, 0.5f, scale_, scale_, 0, 0, 0, ShadowAlpha,
                         frame, 0);
        image->DrawColor(x, y, 0, 0.5f, 0.5f, scale_, scale_, 255, 255, 255, alpha_, frame, 0);
    }
    // hit_ keeps the strike to once per swing.
    if (!hit_ && swing_.Position() == HitAnimPos) strike();
}
