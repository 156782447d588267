// The kong's absorb attempts, update by update with the game's dice scripted: when an attempt
// comes, how long preparing, absorbing and finishing last, and how hits put it off or cancel it.
#include "BossTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Updates from now until the kong starts preparing an attempt.
int updatesToAttempt(TBossRig& rig, int limit = 2000)
{
    return rig.UpdatesUntil([&] { return rig->Phase() == TAbsorbPhase::Preparing; }, limit);
}

TEST(KongTimeline, AnAttemptComesAfterTenToFourteenSecondsInStepsOfATenth)
{
    for (int roll = 0; roll < 5; ++roll) {
        TScriptedDice dice;
        dice.Queue = {roll};
        TBossRig rig(mkKong);
        rig->SetActive(false);
        rig->SetActive(true);
        const int pause = 10000 + 1000 * roll;
        // The attempt starts on the update whose 30 ms reach the pause.
        EXPECT_EQ(updatesToAttempt(rig), (pause + 29) / 30) << "roll " << roll;
        EXPECT_EQ(dice.Asked.front(), 5);
        EXPECT_EQ(rig->State(), TBossState::Standing);
        EXPECT_EQ(rig.Count("MonsterRoars"), 1);
        // Starting an attempt puts any aura away.
        EXPECT_EQ(rig.FinishedAbsorbing, 1);
    }
}

TEST(KongTimeline, OnlyAnActiveWalkingKongAttempts)
{
    TScriptedDice dice;
    TBossRig rig(mkKong);
    rig->SetActive(false);
    EXPECT_EQ(updatesToAttempt(rig, 1000), -1);   // 30 s inactive
    rig->SetActive(true);
    EXPECT_EQ(updatesToAttempt(rig), 334);
    // Standing, the attempt timer does not run: the next attempt is timed from walking again.
    EXPECT_EQ(rig.UpdatesUntil([&] { return rig->State() == TBossState::Walking; }), 99 + 234 + 117);
    EXPECT_EQ(updatesToAttempt(rig), 334);
}

TEST(KongTimeline, PreparingAbsorbingAndFinishingLastTheirTimes)
{
    TScriptedDice dice;
    TBossRig rig(mkKong);
    rig->MaxRightPos = 700;
    rig->Reset();
    rig->SetActive(true);
    ASSERT_EQ(updatesToAttempt(rig), 334);
    // The update that starts the attempt already counts 30 ms of preparing: 100 in all.
    EXPECT_EQ(rig.UpdatesUntil([&] { return rig->IsAbsorbing(); }), 99);
    EXPECT_EQ(rig.StartedAbsorbing, 1);
    EXPECT_EQ(rig.Count("MonsterAbsorbing"), 1);
    const TPoint where = rig->Position();
    EXPECT_EQ(rig.UpdatesUntil([&] { return !rig->IsAbsorbing(); }), 234);   // 7000 ms
    EXPECT_EQ(rig->Phase(), TAbsorbPhase::Finishing);
    EXPECT_EQ(rig.FinishedAbsorbing, 2);
    EXPECT_EQ(rig.UpdatesUntil([&] { return rig->State() == TBossState::Walking; }), 117);   // 3500 ms
    EXPECT_EQ(rig->Position(), where);   // it stood still all the while
    EXPECT_FALSE(rig->WalkingRight());   // far from the left end it walks on as before
}

TEST(KongTimeline, AfterAnAttemptNearTheEndItWasWalkingToTheKongTurns)
{
    struct TCase {
        int StartX;          // the walk starts at MaxRightPos, walking left
        bool WalkingRightAfter;
    };
    // The attempt comes on the 334th update, after 333 pixels of walking; the kong turns
    // when it stands less than NewDirTolerance (100) from MaxLeftPos (160).
    const TCase cases[] = {{160 + 333 + 99, true}, {160 + 333 + 100, false}};
    for (const TCase& c : cases) {
        TScriptedDice dice;
        TBossRig rig(mkKong);
        rig->MaxRightPos = c.StartX;
        rig->Reset();
        rig->SetActive(true);
        ASSERT_EQ(updatesToAttempt(rig), 334);
        ASSERT_EQ(rig.UpdatesUntil([&] { return rig->State() == TBossState::Walking; }), 450);
        EXPECT_EQ(rig->WalkingRight(), c.WalkingRightAfter) << "attempt at x " << rig->Position().X;
    }
}

TEST(KongTimeline, SteadyHittingWhileWalkingKeepsTheKongFromAbsorbing)
{
    TScriptedDice dice;
    TBossRig rig(mkKong);
    rig->Energy = 1000;
    rig->Reset();
    rig->SetActive(true);
    // A hit every 9.9 s: each one sets the 10 s pause back to its start.
    for (int update = 1; update <= 3300; ++update) {
        rig->Update();
        if (update % 330 == 0) HitWithFruit(*rig);
        ASSERT_EQ(rig->State(), TBossState::Walking) << "update " << update;
    }
    EXPECT_EQ(rig.FinishedAbsorbing, 0);
}

TEST(KongTimeline, TheHitAfterHitsToCancelAbsorbAttemptCancelsThePreparing)
{
    TScriptedDice dice;
    TBossRig rig(mkKong);
    rig->HitsToCancelAbsorbAttempt = 3;
    rig->SetActive(true);
    ASSERT_EQ(updatesToAttempt(rig), 334);
    for (int hit = 1; hit <= 3; ++hit) {
        HitWithFruit(*rig);
        rig->Update();
        ASSERT_EQ(rig->Phase(), TAbsorbPhase::Preparing) << "after hit " << hit;
    }
    HitWithFruit(*rig);
    EXPECT_EQ(rig->Phase(), TAbsorbPhase::None);
    EXPECT_EQ(rig->State(), TBossState::Walking);
    EXPECT_EQ(rig->EnergyLeft(), 60 - 4);
    EXPECT_EQ(rig.UpdatesUntil([&] { return rig->IsAbsorbing(); }, 300), -1);
    EXPECT_EQ(rig.StartedAbsorbing, 0);
}

// A hit sound at most once a second: one roll of five picks a roar (0) or a groan.
TEST(KongTimeline, HitSoundsComeAtMostOnceASecondAndRollForARoar)
{
    TScriptedDice dice;
    TBossRig rig(mkKong);
    rig->Energy = 1000;
    rig->Reset();
    rig->SetActive(false);
    dice.Queue = {0, 3};
    for (int update = 1; update <= 100; ++update) {
        rig->Update();
        HitWithFruit(*rig);
    }
    // Hits at 30 ms .. 3000 ms: sounds at 1020 and 2040 ms.
    EXPECT_EQ(dice.Rolls, 2);
    EXPECT_EQ(rig.Count("MonsterRoars"), 1);
    EXPECT_EQ(rig.Count("MonsterHit"), 1);
}

}  // namespace
