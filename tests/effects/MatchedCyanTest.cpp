// The cyan flash: a ring of particles that never cuts a live one short.
#include "decor/MatchedCyanEffectClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

namespace {

TEST(MatchedCyan, AFullRingDropsNewSparksAndKeepsTheLiveOnes)
{
    // A fixed looks seed keeps the particles' positions and sizes the same on every run.
    LooksRandomSeed(9);
    THeadless h;
    TMatchedCyanEffect cyan(h.Images);
    // Nine tiles ask for 315 sparks; the ring holds 300.
    cyan.StartOnTiles(MaskFromAscii({"X X X", "X X X", "X X X"}));
    // More sparks are asked for than the ring holds, so the ring is full.
    EXPECT_EQ(cyan.LiveParticles(), TMatchedCyanEffect::kParticleCount);
    const TMatchedCyanEffect::TParticle first = cyan.Particle(1);
    // Spawning and starting on a new tile while the ring is full must not replace any live
    // particle, so particle 1 keeps its position and size.
    cyan.Spawn(700, 500);
    cyan.StartOnTiles(MaskFromAscii({"X"}));
    EXPECT_EQ(cyan.Particle(1).X, first.X);
    EXPECT_EQ(cyan.Particle(1).Y, first.Y);
    EXPECT_EQ(cyan.Particle(1).Size, first.Size);
}

TEST(MatchedCyan, SparksStartOnTheirTileAndAllFadeAway)
{
    LooksRandomSeed(3);
    THeadless h;
    TMatchedCyanEffect cyan(h.Images);
    // The single tile is (2, 2), so its corner is 46 pixels right of and below the board's.
    cyan.StartOnTiles(MaskFromAscii({"", "-- X"}));
    ASSERT_EQ(cyan.LiveParticles(), TMatchedCyanEffect::kParticlesPerTile);
    for (int i = 1; i <= TMatchedCyanEffect::kParticlesPerTile; ++i) {
        const auto& p = cyan.Particle(i);
        // 17 right of and 22 below the tile's corner, spread by a few pixels.
        EXPECT_GE(p.X, kBoardLeft + 46 + 17);
        EXPECT_LE(p.X, kBoardLeft + 46 + 17 + 8);
        EXPECT_GE(p.Y, kBoardTop + 46 + 22);
        EXPECT_LE(p.Y, kBoardTop + 46 + 22 + 4);
    }
    int frames = 0;
    // The 500-frame cap keeps the loop from hanging; all sparks must fade within 100 frames.
    while (cyan.LiveParticles() > 0 && frames < 500) {
        h.BeginFrame();
        cyan.Frame();
        h.Screen.EndScene();
        ++frames;
    }
    EXPECT_EQ(cyan.LiveParticles(), 0);
    EXPECT_LE(frames, 100);
    // The cyan effect leaves the screen's smooth filter off once it is done.
    EXPECT_FALSE(h.Screen.SmoothFilter());
}

TEST(MatchedCyan, ASparkIsDrawnInTheFrameItFadesOutAndNeverAfter)
{
    LooksRandomSeed(4);
    THeadless h;
    h.Images.Add("CyanParticle", MakePixels(5 * 38, 38, [](int, int) { return TRgba{0, 255, 255, 255}; }), 38, 38);
    TMatchedCyanEffect cyan(h.Images);
    // A single spark, so the sprite count per frame shows whether it was drawn.
    cyan.Spawn(400, 300);
    int drawnWhileLive = 0;
    int frame = 0;
    for (; frame < 200; ++frame) {
        const bool liveBefore = cyan.LiveParticles() == 1;
        h.BeginFrame();
        cyan.Frame();
        // One sprite exactly when the spark was live before the call, including the call in which
        // it fades out.
        EXPECT_EQ(h.Screen.SpritesDrawn(), liveBefore ? 1 : 0) << "frame " << frame;
        h.Screen.EndScene();
        drawnWhileLive += liveBefore && cyan.LiveParticles() == 1 ? 1 : 0;
        // The loop stops on the first frame that starts with no live spark.
        if (!liveBefore) break;
    }
    // Drawn in every live frame and once in the frame it vanished.
    EXPECT_GT(drawnWhileLive, 0);
    // If the spark lives through frames 0 to k - 1 and fades during frame k, drawnWhileLive is k,
    // and the loop breaks at frame k + 1.
    EXPECT_EQ(frame, drawnWhileLive + 1);
}

}  // namespace
