// The aura around an absorbing boss and the stars over a knocked-out one.
#include "bosses/KOStarsClass.h"
#include "bosses/MonsterAuraClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace {

TEST(MonsterAura, GrowsToItsPeakReportsItAndLaterTheDelayedPeakOnce)
{
    // Each test builds its own headless images so the aura starts Off with no earlier state; the
    // callbacks below only count calls.
    THeadless h;
    TMonsterAura aura(h.Images);
    int peaks = 0, delayedPeaks = 0;
    aura.OnAuraPeak = [&](TMonsterAura&) { ++peaks; };
    aura.OnAuraPeakWithDelay = [&](TMonsterAura&) { ++delayedPeaks; };
    aura.Start();
    int updates = 0;
    // The 100-update cap ends the loop if the peak never comes, so a failure shows up as a wrong
    // count instead of a hang.
    while (peaks == 0 && updates < 100) {
        aura.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 15);   // 0.5 to 2.0 in steps of 0.1
    EXPECT_EQ(aura.Phase(), TMonsterAura::TPhase::AtPeak);
    // The expected alpha is 10 plus 12 for each of the 15 growing updates, which makes 190 at the
    // peak.
    EXPECT_EQ(aura.BubbleAlpha(), 10 + 15 * 12);
    // 66 more updates are 1980 ms at the peak, so the delayed callback must still be silent; the
    // next update crosses two seconds.
    for (int update = 0; update < 66; ++update) aura.Update();
    EXPECT_EQ(delayedPeaks, 0);
    aura.Update();   // 67 updates: 2010 ms at the peak
    EXPECT_EQ(delayedPeaks, 1);
    // A hundred more updates at the peak show that each callback fires once per Start and does not
    // repeat.
    for (int update = 0; update < 100; ++update) aura.Update();
    EXPECT_EQ(peaks, 1);
    EXPECT_EQ(delayedPeaks, 1);
}

TEST(MonsterAura, StoppedItSwellsWhileItFadesAndThenIsOff)
{
    THeadless h;
    TMonsterAura aura(h.Images);
    aura.Stop();   // stopping an aura that is off does nothing
    EXPECT_EQ(aura.Phase(), TMonsterAura::TPhase::Off);
    aura.Start();
    // Twenty updates pass the 15 it needs to peak, so Stop is called on an aura at full alpha.
    for (int update = 0; update < 20; ++update) aura.Update();
    aura.Stop();
    // The size at the moment of stopping is the base for the swelling checked at the end.
    const float size = aura.BubbleSize();
    int updates = 0;
    while (aura.Phase() != TMonsterAura::TPhase::Off && updates < 100) {
        aura.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 18);   // alpha 190 down by 10 to 10
    EXPECT_NEAR(aura.BubbleSize(), size + 18 * 0.075f, 1e-3);
}

TEST(MonsterAura, OnlyTheLooksDiceFlickerTheSparks)
{
    int gameRolls = 0;
    // The scripted game dice count every roll; the lambda captures a local by reference, so the
    // script is cleared again before the test returns.
    SetRandomScript([&](int) { ++gameRolls; return 0; });
    THeadless h;
    TMonsterAura aura(h.Images);
    aura.Start();
    // Two hundred drawn frames of a started aura must ask the game's dice for nothing, so scripted
    // game rolls stay in step however often the aura is drawn.
    for (int update = 0; update < 200; ++update) aura.Frame();
    SetRandomScript(nullptr);
    EXPECT_EQ(gameRolls, 0);
}

TEST(KOStars, CircleWhereTheyAreStartedAndStopShowingOnceSunkOffTheScreen)
{
    THeadless h;
    // Real pictures give the stars something to draw, so the sprite count after the first frame
    // below is 0 and after Start it is 5.
    h.Images.Add("KOStar", MakePixels(40, 40, [](int, int) { return TRgba{255, 255, 0, 255}; }));
    h.Images.Add("KOStarTrack", MakePixels(120, 40, [](int, int) { return TRgba{255, 255, 255, 255}; }));
    TKOStars stars(h.Images);
    // Sprites are counted per frame, so each check opens a frame first, and the one that drew is
    // closed with EndScene.
    h.BeginFrame();
    stars.Frame();
    EXPECT_EQ(h.Screen.SpritesDrawn(), 0);   // not started

    stars.Left = 300;
    stars.Top = 500;
    stars.Start(0);
    h.BeginFrame();
    stars.Frame();
    EXPECT_EQ(h.Screen.SpritesDrawn(), 5);   // four stars and the ring
    h.Screen.EndScene();

    // Four pixels per update makes the sink short to count: 25 steps reach 600 from 500, and only
    // the 26th passes it.
    stars.DisappearMoveStep = 4;
    // Without Sink, updates alone leave the stars showing, however many there are.
    for (int update = 0; update < 25; ++update) stars.Update();
    EXPECT_TRUE(stars.Showing());   // not sinking yet
    stars.Sink();
    int updates = 0;
    while (stars.Showing() && updates < 100) {
        stars.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 26);   // from 500 past 600 at 4 per update
}

}  // namespace
