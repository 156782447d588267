// The tube's bubbles, the flower butterflies, Vevi's flight with its scoring dust, the sea's
// glints and the small fairies of a level: each starts where it is told, draws where it should, is idle after a reset,
// draws nothing while hidden, and keeps sound sizes when its image is missing.
#include "decor/FlowerButterfliesClass.h"
#include "decor/InGameSmallFairiesClass.h"
#include "decor/MapWaterEffectClass.h"
#include "decor/ScoringDustClass.h"
#include "decor/TubeBubbleEffectClass.h"
#include "decor/VeviScoringClass.h"
#include "engine/ImageTable.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Every image the five draw, solid white at their table's grid; the glass over the tube is
// left out, so what the tube draws is its bubbles and its surface.
void addImages(TOmegaImageList& images)
{
    for (std::string_view name : {Img("TubeBubble"), Img("TubeTimerSurface"), Img("LittleStars"),
                                  Img("VeviScoring"), Img("FlowerButterfly1"), Img("FlowerButterfly2"),
                                  Img("FlowerButterfly3"), Img("MapWaterGlints"), Img("InGameSmallFairy")}) {
        const TImageRow& row = *FindImageRow(name);
        images.Add(std::string(name),
                   MakePixels(row.Columns * row.TileWidth, row.Rows * row.TileHeight,
                              [](int, int) { return TRgba{255, 255, 255, 255}; }),
                   row.TileWidth, row.TileHeight);
    }
}

// Pixels lit inside the area, every other pixel of every other row.
int litPixels(THeadless& h, int left, int top, int width, int height)
{
    int lit = 0;
    for (int y = std::max(0, top); y < std::min(600, top + height); y += 2)
        for (int x = std::max(0, left); x < std::min(800, left + width); x += 2)
            if (const TRgba p = h.Pixel(x, y); p.R + p.G + p.B > 60) ++lit;
    return lit;
}

class RemainingDecorations : public ::testing::Test {
protected:
    RemainingDecorations() { addImages(h.Images); }

    // A tube whose column stands at (600, 100), 24 x 332, with the liquid `progress` pixels down.
    void wireTube(int& progress, int& height)
    {
        tube.OnTubePosRequest = [](TTubeBubbleEffect&, TPoint& pos) { pos = {600, 100}; };
        tube.OnTubeEnergyParamsReq = [&](TTubeBubbleEffect&, int& w, int& hgt, int& p, int& left) {
            w = 24;
            hgt = height;
            p = progress;
            left = 100 - progress * 100 / 332;
        };
    }

    THeadless h;
    TTubeBubbleEffect tube{h.Images};
    TScoringDust dust{h.Images};
    TVeviScoring vevi{h.Images};
    TFlowerButterflies butterflies{h.Images};
    TMapWaterEffect water{h.Images};
    TInGameSmallFairies fairies{h.Images};
};

TEST_F(RemainingDecorations, EachIsIdleAfterResetDrawsNothingHiddenAndKeepsItsSizesWithoutItsImage)
{
    int progress = 100, height = 332;
    wireTube(progress, height);
    struct Member {
        const char* name;
        std::function<void()> start, frame, reset;
        std::function<bool()> idle;
        bool* visible;
        std::function<bool()> sizesSound;   // after LoadSizes with no image at all
    };
    const Member members[] = {
        {"tube bubbles", [&] { for (int i = 0; i < 60; ++i) tube.Frame(); }, [&] { tube.Frame(); },
         [&] { tube.Reset(); }, [&] { return tube.ActiveCount() == 0; }, &tube.Visible,
         [&] { return tube.OrigBubbleWidth > 0 && tube.OrigBubbleHeight > 0 && tube.OrigSurfaceWidth > 0 && tube.OrigSurfaceHeight > 0; }},
        {"scoring dust", [&] { dust.Burst(300, 300, 40); }, [&] { dust.Frame(); }, [&] { dust.Reset(); },
         [&] { return dust.ActiveCount() == 0; }, &dust.Visible,
         [&] { return dust.OrigDustWidth > 0 && dust.OrigDustHeight > 0; }},
        {"Vevi's flight", [&] { vevi.Start(200, 200, 400, 300); }, [&] { vevi.Frame(); }, [&] { vevi.Reset(); },
         [&] { return !vevi.Flying(); }, &vevi.Visible, [&] { return vevi.OrigWidth > 0 && vevi.OrigHeight > 0; }},
        {"flower butterflies", [&] { butterflies.Start(400, 300); }, [&] { butterflies.Frame(); },
         [&] { butterflies.Reset(); }, [&] { return butterflies.ActiveCount() == 0; }, &butterflies.Visible,
         [&] { return butterflies.OrigWidth > 0 && butterflies.OrigHeight > 0; }},
        {"sea glints", [&] { for (int i = 0; i < 60; ++i) water.Frame(); }, [&] { water.Frame(); },
         [&] { water.Reset(); }, [&] { return water.ShiningCount() == 0; }, &water.Visible,
         [&] { return water.OrigGlintWidth > 0 && water.OrigGlintHeight > 0; }},
        {"in-game small fairies", [&] { fairies.Start(3); for (int i = 0; i < 60; ++i) fairies.Frame(1); },
         [&] { for (int layer = 1; layer <= 3; ++layer) fairies.Frame(layer); }, [&] { fairies.Reset(); },
         [&] { return fairies.ActiveCount() == 0; }, &fairies.Visible,
         [&] { return fairies.OrigFairyWidth > 0 && fairies.OrigFairyHeight > 0; }},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        m.start();
        m.frame();
        EXPECT_FALSE(m.idle()) << "started";
        h.BeginFrame();
        m.frame();
        EXPECT_GT(litPixels(h, 0, 0, 800, 600), 0) << "draws while shown";
        *m.visible = false;
        h.BeginFrame();
        m.frame();
        EXPECT_EQ(litPixels(h, 0, 0, 800, 600), 0) << "nothing while hidden";
        *m.visible = true;
        m.reset();
        EXPECT_TRUE(m.idle());
    }

    THeadless bare;   // no images: every size stays what it was, never 0
    TTubeBubbleEffect bareTube(bare.Images);
    TScoringDust bareDust(bare.Images);
    TVeviScoring bareVevi(bare.Images);
    TFlowerButterflies bareButterflies(bare.Images);
    TMapWaterEffect bareWater(bare.Images);
    TInGameSmallFairies bareFairies(bare.Images);
    for (auto load : std::initializer_list<std::function<void()>>{
             [&] { bareTube.LoadSizes(); }, [&] { bareDust.LoadSizes(); }, [&] { bareVevi.LoadSizes(); },
             [&] { bareButterflies.LoadSizes(); }, [&] { bareWater.LoadSizes(); }, [&] { bareFairies.LoadSizes(); }})
        load();
    EXPECT_EQ(bareTube.OrigSurfaceWidth, 26);
    EXPECT_EQ(bareTube.OrigBubbleHeight, 18);
    EXPECT_EQ(bareDust.OrigDustWidth, 24);
    EXPECT_EQ(bareVevi.OrigWidth, 64);
    EXPECT_EQ(bareButterflies.OrigHeight, 32);
    EXPECT_EQ(bareWater.OrigGlintWidth, 40);
    EXPECT_EQ(bareFairies.OrigFairyHeight, 32);
    bareTube.Frame();   // unwired and without images: nothing to do, nothing to fail
    bareVevi.Start(0, 0, 100, 100);
    bareVevi.Frame();
}

TEST_F(RemainingDecorations, BubblesRiseOnlyThroughTheLiquidAndGoWhenItIsGone)
{
    int progress = 200, height = 332;   // the liquid from y 300 to 432
    wireTube(progress, height);
    for (int i = 0; i < 200; ++i) tube.Frame();
    EXPECT_GT(tube.ActiveCount(), 0);
    h.BeginFrame();
    tube.Frame();
    EXPECT_GT(litPixels(h, 598, 290, 30, 142), 0) << "bubbles and the surface in the liquid";
    EXPECT_EQ(litPixels(h, 598, 100, 30, 188), 0) << "nothing above the surface";
    progress = 332;   // the time is up: no liquid left
    tube.Frame();
    EXPECT_EQ(tube.ActiveCount(), 0);
    height = 0;   // the tube is not shown
    h.BeginFrame();
    for (int i = 0; i < 50; ++i) tube.Frame();
    EXPECT_EQ(litPixels(h, 0, 0, 800, 600), 0);
}

TEST_F(RemainingDecorations, VeviCrossesTheResultSpillingDustAndLands)
{
    std::vector<std::pair<int, int>> dustAt;
    vevi.OnDustRequest = [&](TVeviScoring&, int x, int y) {
        dustAt.emplace_back(x, y);
        dust.Spawn(x, y);
    };
    vevi.Start(200, 150, 400, 300);
    int frames = 0;
    while (vevi.Flying() && frames < 1000) {
        vevi.Frame();
        dust.Frame();
        ++frames;
    }
    EXPECT_FALSE(vevi.Flying());
    EXPECT_LT(frames, 120) << "a short flight";
    ASSERT_GT(dustAt.size(), 20u);
    EXPECT_LT(dustAt.front().first, 200);
    EXPECT_GT(dustAt.back().first, 600) << "from one side of the window to the other";
    for (const auto& [x, y] : dustAt) {
        EXPECT_GE(y, 150);
        EXPECT_LE(y, 450);
    }
    EXPECT_GT(dust.ActiveCount(), 0);
    for (int i = 0; i < 200; ++i) dust.Frame();
    EXPECT_EQ(dust.ActiveCount(), 0) << "the sparkles fade away";
}

TEST_F(RemainingDecorations, ButterfliesCircleAFlowerFollowItToItsRootAndLeave)
{
    butterflies.Start(425, 250);
    EXPECT_GE(butterflies.ActiveCount(), 2);
    EXPECT_LE(butterflies.ActiveCount(), 3);
    for (int i = 0; i < 60; ++i) butterflies.Frame();
    butterflies.FollowTo(200, 60);
    // About four seconds with the flower at its root, then away.
    for (int i = 0; i < 120; ++i) butterflies.Frame();
    EXPECT_GT(butterflies.ActiveCount(), 0);
    h.BeginFrame();
    butterflies.Frame();
    EXPECT_GT(litPixels(h, 120, 0, 160, 130), 0) << "around the root";
    EXPECT_EQ(litPixels(h, 380, 200, 90, 100), 0) << "no longer where the flower showed itself";
    for (int i = 0; i < 100; ++i) butterflies.Frame();
    EXPECT_EQ(butterflies.ActiveCount(), 0);
}

TEST_F(RemainingDecorations, SeaGlintsComeAndGoAFewAtATime)
{
    int most = 0, seen = 0;
    for (int i = 0; i < 600; ++i) {
        water.Frame();
        most = std::max(most, water.ShiningCount());
        seen += water.ShiningCount() > 0;
    }
    EXPECT_GT(seen, 500);
    EXPECT_LE(most, TMapWaterEffect::GlintCount);
    water.MaxAlpha = 60;   // a faint sea: what is drawn stays faint
    water.Reset();
    for (int i = 0; i < 60; ++i) water.Frame();
    h.BeginFrame();
    water.Frame();
    EXPECT_GT(water.ShiningCount(), 0);
    int brightest = 0;
    for (int y = 0; y < 600; y += 2)
        for (int x = 0; x < 800; x += 2) brightest = std::max(brightest, static_cast<int>(h.Pixel(x, y).R));
    EXPECT_GT(brightest, 0);
    EXPECT_LE(brightest, 62);
}

TEST_F(RemainingDecorations, SmallFairiesArriveOneByOneAndFlyAtTheirDepth)
{
    fairies.AddingFairyInterval = 300;   // ten frames
    fairies.Start(5);
    EXPECT_EQ(fairies.Expected(), TInGameSmallFairies::kMaxFairies) << "three at most";
    std::vector<int> flying;
    for (int i = 0; i < 40; ++i) {
        fairies.Frame(1);
        flying.push_back(fairies.ActiveCount());
    }
    EXPECT_EQ(flying[0], 1) << "the first at once";
    EXPECT_EQ(flying[9], 2);
    EXPECT_EQ(flying[19], 3);
    EXPECT_EQ(flying[39], 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(fairies.DepthOf(i), 1);
        EXPECT_LE(fairies.DepthOf(i), 3);
    }

    // All at the middle depth: the back and front layers draw none of them.
    fairies.Reset();
    fairies.UseDimension = false;
    fairies.AddingFairyInterval = 0;
    fairies.Start(3);
    for (int i = 0; i < 200; ++i) fairies.Frame(1);   // well inside the screen by now
    EXPECT_EQ(fairies.ActiveCount(), 3) << "all at once without an interval";
    h.BeginFrame();
    fairies.Frame(1);
    fairies.Frame(3);
    EXPECT_EQ(litPixels(h, 0, 0, 800, 600), 0);
    fairies.Frame(2);
    EXPECT_GT(litPixels(h, 0, 0, 800, 600), 0);
    for (int i = 0; i < 3; ++i) {
        const TPoint at = fairies.PositionOf(i);
        EXPECT_GE(at.X, 0);
        EXPECT_LE(at.X, 800);
        EXPECT_GE(at.Y, 40);
        EXPECT_LE(at.Y, 540);
    }
}

TEST_F(RemainingDecorations, SmallFairiesShedDustEverySecondWingBeatWhileFlying)
{
    struct Puff {
        int x, y;
        TMoveDir dir;
        int depth;
    };
    std::vector<Puff> puffs;   // checked as they come
    fairies.OnDustEffectRequest = [&](TInGameSmallFairies& sender, int x, int y, TMoveDir dir, int depth) {
        EXPECT_EQ(depth, sender.DepthOf(0)) << "at her own depth";
        EXPECT_NEAR(x, sender.PositionOf(0).X, 1);
        EXPECT_GT(y, sender.PositionOf(0).Y) << "below her";
        puffs.push_back({x, y, dir, depth});
    };
    fairies.Start(1);
    fairies.MinMoveStepForDust = 0.5f;   // every heading of hers is at least this fast
    for (int i = 0; i < 120; ++i) fairies.Frame(1);
    // Six wing tiles a beat, a puff every second beat: ten in 120 frames, give or take the first.
    EXPECT_GE(puffs.size(), 9u);
    EXPECT_LE(puffs.size(), 10u);

    puffs.clear();
    fairies.MinMoveStepForDust = 100;   // too slow for dust
    for (int i = 0; i < 120; ++i) fairies.Frame(1);
    EXPECT_TRUE(puffs.empty());
}

}  // namespace
