/*
 * Each frame, asks its two handlers for the tube's position, size, sunk pixels and time left. From
 * those it works out the liquid's bottom, surface and height, and spawns bubbles on a timer that
 * runs faster as the time left falls. The TRisingBubbles pool moves and bursts the bubbles between
 * the surface and the bottom. The wobbling surface and the glass mask are then drawn over them.
 * LoadSizes must run once the images exist so the pixel-to-scale sizes match the tiles.
 */
#include "TubeBubbleEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

namespace {

// ms between bubbles with the whole time left, and with none.
constexpr int kCalmInterval = 420, kHurriedInterval = 90;

}  // namespace

TTubeBubbleEffect::TTubeBubbleEffect(TOmegaImageList& images) : images_(images) {}

void TTubeBubbleEffect::LoadSizes()
{
    // An image not there (or cut to nothing) keeps the sizes that turn pixels into scales sound.
    if (const TTileSize surface = images_.TileSize(Img("TubeTimerSurface")); surface.Width > 0 && surface.Height > 0) {
        OrigSurfaceWidth = surface.Width;
        OrigSurfaceHeight = surface.Height;
    }
    if (const TTileSize bubble = images_.TileSize(Img("TubeBubble")); bubble.Width > 0 && bubble.Height > 0) {
        OrigBubbleWidth = bubble.Width;
        OrigBubbleHeight = bubble.Height;
    }
}

void TTubeBubbleEffect::Reset()
{
    // Reset clears both timers as well as the bubbles, so a new level starts calm with a still
    // surface.
    bubbles_.Reset();
    sinceBubble_ = 0;
    surfaceWave_ = 0;
}

int TTubeBubbleEffect::ActiveCount() const { return bubbles_.ActiveCount(); }

void TTubeBubbleEffect::spawn(int left, int width, int bottom, int liquidHeight)
{
    // The bubble's size in pixels is drawn at random from 4 upwards.
    const float size = static_cast<float>(4 + LooksRandom(6));
    // The bubble stays 2 pixels plus half its size inside the left wall. Clamping the random range
    // to at least 1 keeps narrow tubes valid.
    const double x = left + size / 2 + 2 + LooksRandom(std::max(1, width - static_cast<int>(size) - 4));
    // This is the number of frames in MinFloatTime, with integer division, clamped to at least 1
    // so it can be divided by.
    const double frames = std::max(1, MinFloatTime / FrameTime);
    // At base speed a bubble crosses the liquid in about MinFloatTime. The speed never drops below
    // 0.6 pixels per frame, and a random factor of 0.8 or more varies it.
    const double speed = std::max(0.6, liquidHeight / frames) * (0.8 + 0.1 * LooksRandom(5));
    // Bubbles start 2 pixels above the column's bottom.
    bubbles_.Spawn(x, bottom - 2, size, speed);
}

void TTubeBubbleEffect::Frame()
{
    if (!Visible) return;
    TPoint pos;
    // Without handlers, pos stays at zero and height at 0, so no bubbles spawn and nothing but the
    // bubble pool's update runs.
    if (OnTubePosRequest) OnTubePosRequest(*this, pos);
    int width = 0, height = 0, progress = 0, percentLeft = 100;
    if (OnTubeEnergyParamsReq) OnTubeEnergyParamsReq(*this, width, height, progress, percentLeft);
    const int bottom = pos.Y + height;
    // Clamping the sunk pixels keeps the surface between the column's top and its bottom.
    const int surface = pos.Y + std::clamp(progress, 0, height);
    const int liquid = bottom - surface;
    ++surfaceWave_;

    sinceBubble_ += FrameTime;
    // The interval scales linearly with the time left: 100% gives 420 ms, 50% gives 90 + 330 × 50
    // / 100 = 255 ms, and 0% gives 90 ms.
    const int interval = kHurriedInterval + (kCalmInterval - kHurriedInterval) * std::clamp(percentLeft, 0, 100) / 100;
    if (sinceBubble_ >= interval) {
        // The timer restarts even when no bubble fits, so bubbles don't pour out in a rush once
        // there is room again.
        sinceBubble_ = 0;
        if (liquid > 16 && width > 8) spawn(pos.X, width, bottom, liquid);
    }

    // The liquid sank below a bubble, or the tube went away.
    bubbles_.Frame(images_.Find(Img("TubeBubble")), surface, bottom, liquid <= 0, BurstTime, OrigBubbleWidth,
                   OrigBubbleHeight);

    // The bubble pool has already been advanced, so bubbles still finish when the tube is hidden.
    // Only the surface and glass are skipped.
    if (height <= 0) return;
    if (liquid > 0) {
        // The surface rocks gently, a little wider than the column so its rim hides the edge.
        const float wave = static_cast<float>(std::sin(surfaceWave_ * 0.15) * 1.5);
        // Stretched to width + 2 and moved 1 pixel left, the surface overhangs each wall by a
        // pixel. It is centred vertically on the surface line.
        images_.DrawSmooth(Img("TubeTimerSurface"), pos.X - 1, surface - OrigSurfaceHeight / 2 + static_cast<int>(wave),
                           0, 0, 0, static_cast<float>(width + 2) / static_cast<float>(OrigSurfaceWidth), 1, 255, 255,
                           255, 220, 0);
    }
    // Mask tile 1 goes down first and tile 0 over it, both on top of the liquid and bubbles.
    images_.DrawSmooth(Img("TubeTimerMask"), pos.X, pos.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 1);
    images_.DrawSmooth(Img("TubeTimerMask"), pos.X, pos.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
}
