/*
 * Keeps 24 motes cycling forever while Visible. At the start of each Frame, any mote not in use is
 * placed again at a random spot in an 800×600 area. A mote brightens to a target, dims back out,
 * and is freed when its alpha reaches zero or it drifts more than 20 px outside the area. There is
 * no Reset, so the motes never stop.
 */
#include "ScreenDustEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

TScreenDustEffect::TScreenDustEffect(TOmegaImageList& images) : images_(images) {}

void TScreenDustEffect::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("ScreenDustEffect"));
    if (size.Width > 0) DustOrigWidth = size.Width;
    if (size.Height > 0) DustOrigHeight = size.Height;
}

void TScreenDustEffect::place(Mote& mote)
{
    // The speed limit is kept at least 1, so the velocity range never collapses.
    const float limit = static_cast<float>(std::max(1, MoveStepSpeedLimit));
    mote.X = static_cast<float>(LooksRandom(800));
    mote.Y = static_cast<float>(LooksRandom(600));
    // VX spans -limit/8 to +limit/8 in tenths: with the default 4, that is ±0.5 px per frame.
    mote.VX = (static_cast<float>(LooksRandom(21)) - 10) / 10 * limit / 8;
    // VY has the same spread minus 0.1, so motes drift slightly upward on average.
    mote.VY = (static_cast<float>(LooksRandom(21)) - 10) / 10 * limit / 8 - 0.1f;
    mote.Alpha = static_cast<float>(StartingAlpha);
    mote.AlphaStep = 1.0f + static_cast<float>(LooksRandom(3));
    // The size has MaxSize - MinSize + 1 choices starting at MinSize.
    mote.Size = MinSize + LooksRandom(MaxSize - MinSize + 1);
    mote.Kind = LooksRandom(std::max(1, MaxKind));
    mote.InUse = true;
}

void TScreenDustEffect::Frame()
{
    if (!Visible) return;
    // One brightness target is drawn per frame and shared by all motes; a rising mote turns at
    // whichever target it first meets, so peaks differ from mote to mote.
    const int brightest = MinAlpha + LooksRandom(std::max(1, MaxAlpha - MinAlpha));
    for (Mote& mote : motes_) {
        if (!mote.InUse) place(mote);
        mote.X += mote.VX;
        mote.Y += mote.VY;
        mote.Alpha += mote.AlphaStep;
        // Fades up to a brightness of its own, then fades away and starts elsewhere.
        if (mote.AlphaStep > 0 && mote.Alpha >= static_cast<float>(brightest)) mote.AlphaStep = -mote.AlphaStep;
        // A freed mote skips drawing in this frame and is placed anew on the next Frame.
        if (mote.Alpha <= 0 || mote.X < -20 || mote.X > 820 || mote.Y < -20 || mote.Y > 620) {
            mote.InUse = false;
            continue;
        }
        const float scale = static_cast<float>(mote.Size) / static_cast<float>(std::max(1, DustOrigWidth));
        const float scaleY = static_cast<float>(mote.Size) / static_cast<float>(std::max(1, DustOrigHeight));
        images_.DrawSmoothBlend(Img("ScreenDustEffect"), static_cast<int>(std::lround(mote.X)),
                                static_cast<int>(std::lround(mote.Y)), 0, 0.5f, 0.5f, scale, scaleY, 255, 255, 255,
                                static_cast<int>(mote.Alpha), mote.Kind, 2);
    }
}
