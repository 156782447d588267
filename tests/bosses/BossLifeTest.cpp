// A boss's fight from the first hit to lying knocked out: what wears it down, what it shrugs
// off while absorbing, how it falls and sinks, and what it does with values no level should
// give it.
#include "BossTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(BossLife, SixtyFruitsOrThreeHundredSprayUpdatesKnockOutAKongOfEnergySixty)
{
    {
        TBossRig rig(mkKong);
        for (int fruit = 1; fruit < 60; ++fruit) {
            rig->Update();
            EXPECT_TRUE(rig->HitCheck(rig->Position().X + 60, rig->Position().Y + 80, 0));
        }
        EXPECT_EQ(rig->EnergyLeft(), 1);
        EXPECT_EQ(rig.Dead, 0);
        EXPECT_TRUE(rig->HitCheck(rig->Position().X + 60, rig->Position().Y + 80, 0));
        EXPECT_TRUE(rig->IsKnockedOut());
        EXPECT_EQ(rig.Dead, 1);
        EXPECT_EQ(rig.Sounds.back(), "MonsterRoars");
        // The knocked-out boss stops no more fruits.
        EXPECT_FALSE(rig->HitCheck(rig->Position().X + 60, rig->Position().Y + 80, 0));
    }
    {
        TBossRig rig(mkKong);
        int updates = 0;
        while (!rig->IsKnockedOut() && updates < 1000) {
            rig->Update();
            const TPoint at = rig->Position();
            rig->AerosolCheck(TRect{at.X + 10, at.Y + 5, at.X + 181, at.Y + 160});
            ++updates;
        }
        EXPECT_EQ(updates, 300);
        EXPECT_EQ(rig.Dead, 1);
    }
}

TEST(BossLife, AKnockOutWhilePreparingAbandonsTheAttemptAndNoAuraShows)
{
    TBossRig rig(mkKong);
    rig->Energy = 3;
    rig->RefTimeForAbsorbAttempt = 300;
    rig->Reset();
    rig->SetActive(true);
    ASSERT_GT(rig.UpdatesUntil([&] { return rig->Phase() == TAbsorbPhase::Preparing; }), 0);
    for (int hit = 0; hit < 3; ++hit) HitWithFruit(*rig);
    EXPECT_EQ(rig.Dead, 1);
    EXPECT_EQ(rig->Phase(), TAbsorbPhase::None);
    for (int update = 0; update < 500; ++update) rig->Update();
    EXPECT_EQ(rig.StartedAbsorbing, 0);
    EXPECT_EQ(rig.Count("MonsterAbsorbing"), 0);
    EXPECT_TRUE(rig->IsKnockedOut());
}

TEST(BossLife, TheKnockedOutBossFallsToItsGroundReportsItOnceAndSinksOnlyWhenTold)
{
    struct TCase {
        TMonsterKind Kind;
        int UpdatesToGround;
    };
    // The lizard already stands at its ground: grounded on the first update.
    const TCase cases[] = {{mkLizard, 1}, {mkKong, 25}, {mkBird, 19}, {mkFish, 18}, {mkLion, 15}};
    for (const TCase& c : cases) {
        TBossRig rig(c.Kind);
        rig->Energy = 1;
        rig->Reset();
        HitWithFruit(*rig);
        ASSERT_TRUE(rig->IsKnockedOut());
        EXPECT_EQ(rig.UpdatesUntil([&] { return rig.Grounded > 0; }, 200), c.UpdatesToGround) << BossName(c.Kind);
        for (int update = 0; update < 100; ++update) rig->Update();
        EXPECT_EQ(rig.Grounded, 1);
        EXPECT_EQ(rig->Position().Y, rig->FrontDeadGroundPos) << BossName(c.Kind);
        rig->DisappearMoveStep = 4;
        rig->Sink();
        for (int update = 0; update < 200; ++update) rig->Update();
        EXPECT_EQ(rig->Position().Y, rig->DisappearVertPos) << BossName(c.Kind);
    }
}

TEST(BossLife, AWalkingBossCannotBeToldToSink)
{
    TBossRig rig(mkBird);
    rig->Sink();
    EXPECT_FALSE(rig->IsSinking());
}

TEST(BossLife, AnAbsorbingBossSwallowsTheFruitAndLosesNothing)
{
    TBossRig rig(mkFish);
    rig->RefTimeForAbsorbAttempt = 300;
    rig->Reset();
    rig->SetActive(true);
    ASSERT_GT(rig.UpdatesUntil([&] { return rig->IsAbsorbing(); }), 0);
    const std::size_t sounds = rig.Sounds.size();
    for (int update = 0; update < 100; ++update) {
        rig->Update();
        const TPoint at = rig->Position();
        EXPECT_TRUE(rig->HitCheck(at.X + 50, at.Y + 50, 0));
    }
    EXPECT_EQ(rig->EnergyLeft(), rig->Energy);
    EXPECT_EQ(rig->HitAngle(), 0);
    EXPECT_EQ(rig.Sounds.size(), sounds);
    // Its absorbing runs to the end undisturbed.
    EXPECT_GT(rig.UpdatesUntil([&] { return !rig->IsAbsorbing(); }, 300), 0);
}

TEST(BossLife, HitsLeanTheBossBackUpToItsMostAndItStraightensUp)
{
    TBossRig rig(mkKong);
    for (int hit = 0; hit < 5; ++hit) HitWithFruit(*rig);
    EXPECT_FLOAT_EQ(rig->HitAngle(), 26.0f);
    EXPECT_EQ(rig->HitDip(), 20);
    EXPECT_GT(rig.UpdatesUntil([&] { return rig->HitAngle() == 0 && rig->HitDip() == 0; }, 30), 0);

    TBossRig lizard(mkLizard);   // the lizard and the lion lean but do not dip
    HitWithFruit(*lizard);
    EXPECT_FLOAT_EQ(lizard->HitAngle(), 10.0f);
    EXPECT_EQ(lizard->HitDip(), 0);
}

TEST(BossLife, TheEnergyBarShowsWhatIsLeft)
{
    struct TCase {
        int Hits;
        int Width;
    };
    const TCase cases[] = {{0, 50}, {30, 25}, {59, 1}, {60, 0}};
    for (const TCase& c : cases) {
        TBossRig rig(mkKong);
        for (int hit = 0; hit < c.Hits; ++hit) HitWithFruit(*rig);
        EXPECT_EQ(rig->EnergyBarWidth(), c.Width) << c.Hits << " hits";
    }
}

// Values a level file should never hold, but a quick switch or a test may set directly.
TEST(BossLife, TheBossGuardsItselfAgainstValuesNoLevelShouldGiveIt)
{
    {   // No energy: the bar would divide by zero and the boss could never be knocked out.
        TBossRig rig(mkKong);
        rig->Energy = 0;
        rig->Reset();
        EXPECT_EQ(rig->EnergyBarWidth(), 50);
        HitWithFruit(*rig);
        EXPECT_TRUE(rig->IsKnockedOut());
        EXPECT_EQ(rig->EnergyBarWidth(), 0);
    }
    {   // No pause between attempts: it would try on every walking update.
        TScriptedDice dice;
        TBossRig rig(mkKong);
        rig->RefTimeForAbsorbAttempt = 0;
        rig->Reset();
        rig->SetActive(true);
        EXPECT_EQ(rig.UpdatesUntil([&] { return rig->Phase() == TAbsorbPhase::Preparing; }), 334);
    }
    {   // The largest number of hits to cancel: "that number plus one" would overflow.
        TBossRig rig(mkKong);
        rig->HitsToCancelAbsorbAttempt = INT_MAX;
        rig->RefTimeForAbsorbAttempt = 300;
        rig->Reset();
        rig->SetActive(true);
        ASSERT_GT(rig.UpdatesUntil([&] { return rig->Phase() == TAbsorbPhase::Preparing; }), 0);
        for (int hit = 0; hit < 10; ++hit) HitWithFruit(*rig);
        EXPECT_EQ(rig->Phase(), TAbsorbPhase::Preparing);
    }
    {   // Hits of no weight: cancelled by the very first hit while preparing.
        TBossRig rig(mkKong);
        rig->HitsToCancelAbsorbAttempt = 0;
        rig->RefTimeForAbsorbAttempt = 300;
        rig->Reset();
        rig->SetActive(true);
        ASSERT_GT(rig.UpdatesUntil([&] { return rig->Phase() == TAbsorbPhase::Preparing; }), 0);
        HitWithFruit(*rig);
        EXPECT_EQ(rig->Phase(), TAbsorbPhase::None);
    }
}

// After time up a late fruit or the spray must not knock the boss out behind the dialog;
// before the fight begins, while the objective shows, hits count as ever.
TEST(BossLife, OnceTheFightIsStoppedNothingHitsTheBoss)
{
    TBossRig rig(mkBird);
    rig->Energy = 2;
    rig->Reset();
    rig->SetActive(false);
    HitWithFruit(*rig);
    EXPECT_EQ(rig->EnergyLeft(), 1);

    rig->StopFight();
    const TPoint at = rig->Position();
    EXPECT_FALSE(rig->HitCheck(at.X + 40, at.Y + 60, 0));
    rig->AerosolCanHitInterval = 1;
    rig->AerosolCheck(TRect{at.X + 60, at.Y + 10, at.X + 231, at.Y + 120});
    EXPECT_EQ(rig->EnergyLeft(), 1);
    EXPECT_EQ(rig.Dead, 0);
    EXPECT_FALSE(rig->IsActive());

    rig->Reset();   // the next level's fight
    HitWithFruit(*rig);
    EXPECT_EQ(rig->EnergyLeft(), 1);
}

TEST(BossLife, StoppingTheFightWhileAbsorbingPutsTheAuraAwayAndWalksOn)
{
    TBossRig rig(mkLion);
    rig->RefTimeForAbsorbAttempt = 300;
    rig->Reset();
    rig->SetActive(true);
    ASSERT_GT(rig.UpdatesUntil([&] { return rig->IsAbsorbing(); }), 0);
    const int finished = rig.FinishedAbsorbing;
    rig->StopFight();
    EXPECT_EQ(rig.FinishedAbsorbing, finished + 1);
    EXPECT_EQ(rig->State(), TBossState::Walking);
    EXPECT_EQ(rig.UpdatesUntil([&] { return rig->State() != TBossState::Walking; }, 2000), -1);
}

TEST(BossLife, AHiddenBossNeitherMovesNorDrawsNorIsHit)
{
    TBossRig rig(mkKong);
    rig.Headless.Images.Add("MonsterEnergy", MakePixels(50, 20, [](int, int) { return TRgba{255, 0, 0, 255}; }));
    rig.Headless.BeginFrame();
    rig->Draw();
    EXPECT_EQ(rig.Headless.Screen.SpritesDrawn(), 2);   // the bar's frame and its fill
    rig->Visible = false;
    const TPoint at = rig->Position();
    rig->Frame();
    EXPECT_EQ(rig->Position(), at);
    EXPECT_EQ(rig.Headless.Screen.SpritesDrawn(), 2);
    EXPECT_FALSE(rig->HitCheck(at.X + 40, at.Y + 60, 0));
}

}  // namespace
