// Where a fruit or the spray hits each boss: on every bound of every view it hits, one pixel
// beyond it misses. The bounds are written out here, not read from the bosses.
#include "BossTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The three poses each boss is probed in: facing each way while walking, and standing to the
// front.
enum class TView { WalkingLeft, WalkingRight, Front };

const char* viewName(TView view)
{
    return view == TView::WalkingLeft ? "walking left" : view == TView::WalkingRight ? "walking right" : "front";
}

// The boss at x 400 in the view; front is standing, preparing an absorb.
void putInView(TBossRig& rig, TView view)
{
    // Energy 100000 and a spray interval of 1 let every probe count without knocking the boss out.
    TBossMonster& boss = *rig;
    boss.AerosolCanHitInterval = 1;
    boss.Energy = 100000;
    boss.MaxLeftPos = 100;
    boss.MaxRightPos = 400;
    // Limits of 400 and 401 make the first update turn the boss to walk right at x 400, instead of
    // walking left from there.
    if (view == TView::WalkingRight) {
        boss.MaxLeftPos = 400;
        boss.MaxRightPos = 401;
    }
    boss.Reset();
    boss.SetActive(false);
    if (view == TView::WalkingRight) {
        boss.Update();
        ASSERT_TRUE(boss.WalkingRight());
        ASSERT_EQ(boss.Position().X, 400);
    }
    // A short wait before absorbing makes the boss stand within 5 updates. It is then switched off
    // so it stays in that pose for the probes.
    if (view == TView::Front) {
        boss.RefTimeForAbsorbAttempt = 30;
        boss.SetActive(true);
        ASSERT_GT(rig.UpdatesUntil([&] { return boss.State() == TBossState::Standing; }, 5), 0);
        boss.SetActive(false);
    }
}

// Offsets from the boss's position: D is the top for both walking views and E the top when it
// stands to the front. L, R and F are the left and right bounds for walking left, walking right
// and the front view.
struct TFruitBounds {
    TMonsterKind Kind;
    int D, L1, L2, R1, R2, F1, F2, E;
};

const TFruitBounds kFruitBounds[] = {
    {mkBird, 26, -2, 229, 26, 262, 3, 257, 30},
    {mkLizard, 32, -2, 153, 0, 153, -6, 153, 28},
    {mkKong, 33, -1, 180, 11, 190, 10, 172, 37},
    {mkFish, 18, -2, 145, 35, 180, 9, 170, 18},
    {mkLion, 40, -2, 182, 7, 190, 3, 169, 21},
};

TEST(BossHitArea, FruitsHitOnEveryBoundAndMissOnePixelBeyond)
{
    for (const TFruitBounds& b : kFruitBounds) {
        for (const TView view : {TView::WalkingLeft, TView::WalkingRight, TView::Front}) {
            TBossRig rig(b.Kind);
            putInView(rig, view);
            const TPoint at = rig->Position();
            const int a = rig->FruitAvgSize;
            int low = 0, high = 0, top = 0;
            switch (view) {
            case TView::WalkingLeft: low = b.L1, high = b.L2, top = b.D; break;
            case TView::WalkingRight: low = b.R1, high = b.R2, top = b.D; break;
            case TView::Front: low = b.F1, high = b.F2, top = b.E; break;
            }
            // The left bound also subtracts the fruit's average size. For example, a bird walking
            // left at x 400 is hit from 400 - a - 2 to 629.
            const int left = at.X - a + low, right = at.X + high, y = at.Y + top;
            struct TProbe {
                int X, Y;
                bool Hits;
            };
            // Each bound hits and one pixel beyond it misses. A hit 300 pixels below the top still
            // lands, so no bottom bound is tested here.
            const TProbe probes[] = {{left, y, true},      {left - 1, y, false}, {right, y, true},
                                     {right + 1, y, false}, {left, y - 1, false}, {right, y + 300, true}};
            for (const TProbe& probe : probes)
                EXPECT_EQ(rig->HitCheck(probe.X, probe.Y, 0), probe.Hits)
                    << BossName(b.Kind) << " " << viewName(view) << " at (" << probe.X - at.X << ", "
                    << probe.Y - at.Y << ") from the boss";
        }
    }
}

struct TSprayBounds {
    TMonsterKind Kind;
    // T0 and B0 are the top and bottom for walking, U and V those for the front view. W1..W4 and
    // S1 and S2 are where the spray's left edge may lie.
    int T0, B0, W1, W2, W3, W4, S1, S2, U, V;
};

const TSprayBounds kSprayBounds[] = {
    {mkBird, 0, 134, 0, 182, 85, 259, 57, 208, 0, 135},
    {mkLizard, 0, 123, 0, 148, 0, 142, 0, 142, 0, 124},
    {mkKong, 0, 173, 0, 165, 28, 178, 0, 178, 0, 166},
    {mkFish, -28, 138, 0, 123, 49, 179, 0, 165, -22, 141},
    {mkLion, 0, 159, 0, 158, 28, 180, 0, 159, 0, 170},
};

TEST(BossHitArea, TheSprayHurtsOnEveryBoundAndNotOnePixelBeyond)
{
    for (const TSprayBounds& b : kSprayBounds) {
        for (const TView view : {TView::WalkingLeft, TView::WalkingRight, TView::Front}) {
            TBossRig rig(b.Kind);
            putInView(rig, view);
            const TPoint at = rig->Position();
            int low = 0, high = 0, top = 0, bottom = 0;
            switch (view) {
            case TView::WalkingLeft: low = b.W1, high = b.W2, top = b.T0, bottom = b.B0; break;
            case TView::WalkingRight: low = b.W3, high = b.W4, top = b.T0, bottom = b.B0; break;
            case TView::Front: low = b.S1, high = b.S2, top = b.U, bottom = b.V; break;
            }
            struct TProbe {
                int Left, Top, Bottom;
                bool Hurts;
            };
            // A 171-wide spray whose left edge is anywhere from low to high hurts. Moving that
            // edge one pixel outside, or letting the spray reach one pixel above the top or below
            // the bottom, does not hurt.
            const TProbe probes[] = {{low, top, bottom, true},      {high, top, bottom, true},
                                     {low - 1, top, bottom, false}, {high + 1, top, bottom, false},
                                     {low, top - 1, bottom, false}, {low, top, bottom + 1, false}};
            for (const TProbe& probe : probes) {
                // A hurt shows only as lost energy, so each probe compares the energy before and
                // after.
                const int before = rig->EnergyLeft();
                rig->AerosolCheck(TRect{at.X + probe.Left, at.Y + probe.Top, at.X + probe.Left + 171, at.Y + probe.Bottom});
                EXPECT_EQ(rig->EnergyLeft() < before, probe.Hurts)
                    << BossName(b.Kind) << " " << viewName(view) << " spray left " << probe.Left << ", top "
                    << probe.Top << ", bottom " << probe.Bottom;
            }
        }
    }
}

// While absorbing, no spray hurts, whether it covers only the boss or the whole area around it.
// Once knocked out, twenty more sprays still leave a single Dead report.
TEST(BossHitArea, AnAbsorbingOrKnockedOutBossIsNeverHurtByTheSpray)
{
    for (const TMonsterKind kind : {mkBird, mkLizard, mkKong, mkFish, mkLion}) {
        TBossRig rig(kind);
        rig->AerosolCanHitInterval = 1;
        rig->RefTimeForAbsorbAttempt = 30;
        rig->Reset();
        rig->SetActive(true);
        ASSERT_GT(rig.UpdatesUntil([&] { return rig->IsAbsorbing(); }), 0);
        const TPoint at = rig->Position();
        const TRect everywhere{at.X - 500, at.Y - 500, at.X + 500, at.Y + 500};
        const TRect onTheBoss{at.X + 10, at.Y + 10, at.X + 100, at.Y + 100};
        const int energy = rig->EnergyLeft();
        for (int i = 0; i < 20; ++i) {
            rig->AerosolCheck(onTheBoss);
            rig->AerosolCheck(everywhere);
        }
        EXPECT_EQ(rig->EnergyLeft(), energy) << BossName(kind);

        // Energy 1 lets one fruit knock the boss out after the reset.
        rig->Energy = 1;
        rig->Reset();
        HitWithFruit(*rig);
        ASSERT_TRUE(rig->IsKnockedOut());
        for (int i = 0; i < 20; ++i) rig->AerosolCheck(onTheBoss);
        EXPECT_EQ(rig.Dead, 1) << BossName(kind);
    }
}

}  // namespace
