/*
 * Spawns and animates a fixed ring of 300 particle records for the cyan burst on matched tiles.
 * StartOnTiles walks the board grid from 1 to kBoardSize and calls Spawn kParticlesPerTile times
 * for each marked cell. Spawn fills the next ring slot with a random velocity, an opposing
 * acceleration, an upward drift, a fade and a shrink. Frame moves every live particle, frees those
 * that have faded or shrunk, and draws each one additively with smoothing switched on for the
 * pass. Reset frees them all at once, and LoadSizes keeps the draw scale matched to the loaded
 * tile.
 */
#include "MatchedCyanEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"

namespace {

constexpr int kAdditiveBlend = 2;
constexpr double kVanishAlpha = 10;
constexpr double kSmallestSize = 8;

}  // namespace

TMatchedCyanEffect::TMatchedCyanEffect(TOmegaImageList& images)
    : images_(images), screen_(images.Screen())
{
}

void TMatchedCyanEffect::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("CyanParticle"));
    if (size.Width > 0 && size.Height > 0) {
        OrigParticleWidth = size.Width;
        OrigParticleHeight = size.Height;
    }
}

int TMatchedCyanEffect::LiveParticles() const
{
    int live = 0;
    for (const TParticle& p : particles_) live += p.Free ? 0 : 1;
    return live;
}

void TMatchedCyanEffect::StartOnTiles(const TSimpleObjectArray& mask)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (mask.At(x, y))
                for (int i = 0; i < kParticlesPerTile; ++i)
                    Spawn(BoardLeft + kTilePixels * x - 29, BoardTop + kTilePixels * y - 24);
}

void TMatchedCyanEffect::Spawn(int x, int y)
{
    // The cursor runs 1..300 and wraps from 300 back to 1, so the first call, starting from 0,
    // uses record 1 (index 0).
    cursor_ = cursor_ >= kParticleCount ? 1 : cursor_ + 1;
    TParticle& p = particles_[static_cast<std::size_t>(cursor_ - 1)];
    // A live particle is never cut short: on a full ring the new one is left out.
    if (!p.Free) return;
    p.X = x + 2 * LooksRandom(5);
    p.Y = y + LooksRandom(5);
    p.VX = 0.3 * (LooksRandom(8) + 1);
    if (LooksRandom(2) == 0) p.VX = -p.VX;
    p.VY = 0.4 * (LooksRandom(5) + 1);
    if (LooksRandom(2) == 0) p.VY = -p.VY;
    // AX takes VX's sign, so VX -= AX in Frame slows the sideways motion and then reverses it: VX
    // 0.6 with AX 0.03 reaches 0 after 20 frames.
    p.AX = 0.015 * (LooksRandom(5) + 1);
    if (p.VX < 0) p.AX = -p.AX;
    // AY likewise opposes VY; DY below is a constant extra rise added to Y every frame.
    p.AY = 0.035 * (LooksRandom(5) + 1);
    if (p.VY < 0) p.AY = -p.AY;
    p.DY = -0.3 - 0.2 * LooksRandom(5);
    p.Alpha = 240;
    p.AlphaStep = 0.5 * LooksRandom(6) + 0.5;
    p.TileIdx = LooksRandom(5) + 1;
    p.Size = 5 * LooksRandom(6) + 25;
    p.SizeStep = 0.5 * (LooksRandom(6) + 1);
    p.Free = false;
}

void TMatchedCyanEffect::Frame()
{
    if (!Visible) return;
    TImageListItem* image = images_.Find(Img("CyanParticle"));
    screen_.SetSmoothFilter(true);
    for (TParticle& p : particles_) {
        if (p.Free) continue;
        p.VX -= p.AX;
        p.VY -= p.AY;
        p.X += p.VX;
        p.Y += p.VY + p.DY;
        p.Alpha -= p.AlphaStep;
        // A particle is freed when its alpha falls to 10 or its size drops under 8, but it is
        // still drawn in this same frame.
        if (p.Alpha <= kVanishAlpha) p.Free = true;
        p.Size -= p.SizeStep;
        if (p.Size < kSmallestSize) p.Free = true;
        // Drawn once more in the frame it fades out.
        if (!image) continue;
        // The rounded size is halved to centre the sprite: a Size of 25 gives a half of 12.
        const int half = RoundHalfEven(p.Size) / 2;
        // The scale is Size over the original tile size, so a 38-pixel particle on the default
        // 38×38 tile is drawn at 1.0; TileIdx counts from 1 and the draw call counts from 0.
        image->DrawColor(RoundHalfEven(p.X) - half, RoundHalfEven(p.Y) - half, 0, 0, 0,
                         static_cast<float>(p.Size / OrigParticleWidth), static_cast<float>(p.Size / OrigParticleHeight),
                         255, 255, 255, RoundHalfEven(p.Alpha), p.TileIdx - 1, kAdditiveBlend);
    }
    // Smoothing is switched off again so that later draws are not affected.
    screen_.SetSmoothFilter(false);
}

void TMatchedCyanEffect::Reset()
{
    for (TParticle& p : particles_) p.Free = true;
}
