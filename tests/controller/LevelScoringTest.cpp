// The controller's scoring handlers on the real board and pipeline: what events are worth,
// which meter they feed, when the round is over, and what a cleared round pays.
#include "controller/LevelScoring.h"
#include "controller/MainForm.h"
#include "controller/PlayerRecordOwners.h"
#include "effects/LockerFrameEffectClass.h"
#include "effects/LockerFramesClass.h"
#include "engine/GameCommentClass.h"
#include "engine/GlobalGameTextClass.h"
#include "features/CombosClass.h"
#include "features/FlowerCollectionClass.h"
#include "features/FruitGatherClass.h"
#include "features/JackpotScoreClass.h"
#include "features/MoneyEffectClass.h"
#include "features/NewFlowerEffectClass.h"
#include "features/ObjectiveLogoClass.h"
#include "features/ProgressTubeClass.h"
#include "features/ResultMedalClass.h"
#include "features/ResultStatsClass.h"
#include "features/TubeTimerClass.h"
#include "progression/TrophyManagerClass.h"
#include "controller/LevelBoard.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Records what the trophy manager is told; an announcement can be put on screen.
// Records what the trophy manager is told, and tells a real one too when there is one.
class TRecordedTrophies final : public TLevelTrophies {
public:
    // Stores the score and passes it on when a real manager is attached. Each Count method below
    // does the same with its own tally.
    void CheckScore(int score) override
    {
        LastScore = score;
        if (Real) Real->CheckScore(score);
    }
    void CountFruit() override
    {
        ++Fruits;
        if (Real) Real->CountFruit();
    }
    void CountTile() override
    {
        ++Tiles;
        if (Real) Real->CountTile();
    }
    void CountFlower() override
    {
        ++Flowers;
        if (Real) Real->CountFlower();
    }
    void CountSpider(bool inSpiderHunt) override
    {
        // Adds one entry per hit, holding whether the hit counted in a spider hunt, so the order
        // of hunt and non-hunt hits can be checked.
        Spiders.push_back(inSpiderHunt);
        if (Real) Real->CountSpider(inSpiderHunt);
    }
    void CountWorm() override
    {
        ++Worms;
        if (Real) Real->CountWorm();
    }
    // True when the test sets Announcing, or when the real manager is showing an announcement.
    bool AnnouncementShowing() const override { return Announcing || (Real && Real->AnnouncementShowing()); }
    // Counts how often the round clear is made to wait for an announcement.
    void RoundClearWaits() override
    {
        ++Waits;
        if (Real) Real->RoundClearWaits();
    }

    // LastScore stays -1 until CheckScore is first called.
    int LastScore = -1, Fruits = 0, Tiles = 0, Flowers = 0, Worms = 0, Waits = 0;
    std::vector<bool> Spiders;
    bool Announcing = false;
    // Not owned. When it is null, only the tallies are kept.
    TTrophyManager* Real = nullptr;
};

class LevelScoring : public ::testing::Test {
protected:
    LevelScoring()
    {
        // FruitKindCount lies outside the fixture, so it is set before connecting and put back to
        // 5 in the destructor.
        FruitKindCount = 5;
        // Every outward call of the scoring is recorded in a vector or a counter that the tests
        // read.
        scoring.PlaySound = TPlaySound([this](const std::string& name) { sounds.push_back(name); });
        scoring.OnTutorialTrigger = [this](int trigger) { triggers.push_back(trigger); };
        scoring.OnFruitCounted = [this] { ++counted; };
        scoring.OnStarsRequest = [this](TPoint tile) { stars.push_back(tile); };
        scoring.OnShineBurst = [this](int x, int y) { shines.push_back(TPoint{x, y}); };
        scoring.OnTimeUp = [this] { ++timeUps; };
        // Connect hooks the scoring to the board and the pipeline. That way events the board
        // raises, such as the matches found by FruitGroupCheck, reach the scoring handlers.
        scoring.Connect(rig.Board, rig.Pipeline);
    }
    ~LevelScoring() override { FruitKindCount = 5; }

    // A level of the objective on the given board and frames, started on an island.
    void start(TGameObjective objective, const std::vector<const char*>& rows = {},
               const std::vector<const char*>& frameRows = {}, int island = 1)
    {
        // The tests rely on these fixed values. A time of 200 s sets the medal limits. A fruit
        // target of 4 puts the halfway point at the second landed fruit. Three flower slots take
        // flowers 1 to 3.
        TLevelData level;
        level.Objective = objective;
        level.Board = BoardFromAscii(rows);
        level.LockerFrames = MaskFromAscii(frameRows);
        level.Time = 200;
        level.ShuffleFruits = 50;
        level.FruitCountTarget = 4;
        level.TargetStrawberries = 2;
        level.TargetSpidersToHunt = 2;
        level.FlowerSlots = 3;
        // The scoring is reset before ApplyLevel writes this level's values, and StartLevel runs
        // last, once the board holds the level's tiles. start can run twice in one test: the level
        // score starts over, but the score display keeps its running total.
        scoring.ResetForLevel();
        ApplyLevel(level, rig.Board, scoring);
        rig.Board.ResetForLevel();
        rig.Board.LoadBoard(level.Board);
        scoring.StartLevel(island, lkNormal);
    }
    // The score display's target, the level score and the combo money, as one line.
    std::string tally() const
    {
        // Reads as display/level score/combo money, for example "3/3/0" after one landed fruit.
        return std::to_string(score.Value()) + "/" + std::to_string(state.LevelScore) + "/" +
               std::to_string(combos.TotalMoneyBonus);
    }

    THeadless h;
    TGlobalGameText text{h.Images};
    TLevelBoard rig{h.Images, TPlaySound()};
    TTubeTimer timer{h.Images};
    TProgressTube progress{h.Images};
    TFruitGather gather{h.Images};
    TFlowerCollection flowers{h.Images};
    TNewFlowerEffect newFlower{h.Images};
    TJackpotScore score{h.Images};
    TJackpotScore money{h.Images};
    TCombos combos{h.Images};
    TMoneyEffect moneyEffect{h.Images};
    TResultMedal medal{h.Images, text};
    TResultStats stats{h.Images, text};
    TLockerFrames frames{h.Images};
    TLockerFrameEffect frameEffect{h.Images};
    TObjectiveLogo logo{h.Images};
    TGameComment flowerComment{h.Images};
    TControllerState state;
    TRecordedTrophies trophies;
    TLevelScoring scoring{TLevelScoringParts{timer, progress, gather, flowers, newFlower, score, money, combos,
                                             moneyEffect, medal, stats, frames, frameEffect, logo, flowerComment},
                          state, trophies};
    std::vector<std::string> sounds;
    std::vector<int> triggers;
    std::vector<TPoint> stars;
    std::vector<TPoint> shines;
    int counted = 0;
    int timeUps = 0;
};

TEST_F(LevelScoring, ALandedFruitScoresAndFeedsTheObjectivesMeter)
{
    start(goTargetFruits);
    EXPECT_TRUE(progress.Visible);
    EXPECT_FALSE(gather.Visible);
    EXPECT_EQ(logo.ObjectiveKind, goTargetFruits);
    scoring.FruitLanded(2, 4);
    // One landed fruit is worth 3 on both the display and the level score, and the meter counts
    // one.
    EXPECT_EQ(tally(), "3/3/0");
    EXPECT_EQ(progress.Count(), 1);
    EXPECT_TRUE(triggers.empty());
    scoring.FruitLanded(3, 4);   // half of the target of 4: the tutorial hears of it
    EXPECT_EQ(triggers, std::vector<int>{15});
    EXPECT_EQ(counted, 2);
    EXPECT_EQ(trophies.Fruits, 2);

    start(goCollectFruits);
    EXPECT_TRUE(gather.Visible);
    scoring.FruitLanded(2, 1);
    EXPECT_EQ(gather.Left(2), 1);
    EXPECT_EQ(progress.Count(), 0);
    // The first level's 3 + 3 plus 3 here make 9, while the level score started over at 3.
    EXPECT_EQ(score.Value(), 9);   // the running score goes on from level to level
    EXPECT_EQ(state.LevelScore, 3);
}

TEST_F(LevelScoring, ACombosArrivalPaysScoreAndMoneyOnlyWhenItLands)
{
    start(goTargetFruits, {}, {}, 3);
    // Combo money per fruit is 6 plus the island number, so 9 on island 3.
    EXPECT_EQ(combos.MoneyPerFruitCombo, 9);
    // 3 + 3 fruits of two colours swapped in column 7, row 8: a double match on the right.
    TBoardData board = BoardFromAscii({});
    TSimpleObjectArray grouped;
    for (int i = 0; i < 3; ++i) {
        board.At(6 + i, 8).Content = 2;
        grouped.At(6 + i, 8) = true;
        board.At(7, 5 + i).Content = 4;
        grouped.At(7, 5 + i) = true;
    }
    // Without the player's swap, the grouping starts no combo.
    scoring.FruitsGrouped(board, grouped, false, TPoint{7, 8});
    EXPECT_TRUE(combos.IsIdle());   // no swap of the player's, no combo
    scoring.FruitsGrouped(board, grouped, true, TPoint{7, 8});
    // The combo pays nothing when it is made. It pays only once its arrival lands during the
    // Update ticks.
    EXPECT_EQ(tally(), "0/0/0");
    for (int i = 0; i < 20; ++i) combos.Update();
    // Once it lands, the display gains 18 and the combo money 54, while the level score stays at
    // 0.
    EXPECT_EQ(tally(), "18/0/54");
    EXPECT_EQ(moneyEffect.ActiveLabels(), 1);
}

TEST_F(LevelScoring, AClearedFrameScores25AndTheLastOneMakesTheRoundClearDueAfterTheBoardReturns)
{
    // The three F1 in row 1 make a match. Frames lie on columns 1 and 3, with none on column 2, so
    // two frames are cleared.
    start(goClearTiles, {"F1 F1 F1 F2"}, {"X  .  X"});
    EXPECT_EQ(frames.FrameCount(), 2);
    bool dueInsideTheBoard = false;
    // Replaces the board's effect request to look inside FruitGroupCheck. The round clear is
    // already due at that point, but none of its results have run yet.
    rig.Board.OnGroupedFruitsEffectRequest = [&](TGameBoard&, TBoardData, TSimpleObjectArray, bool, TPoint) {
        dueInsideTheBoard = scoring.RoundClearDue();
        EXPECT_EQ(medal.MedalKind, mdNone);   // nothing of the round clear has run in here
    };
    rig.Board.FruitGroupCheck();
    EXPECT_TRUE(dueInsideTheBoard);
    // Two frames at 25 each make the 50.
    EXPECT_EQ(tally(), "50/0/0");
    EXPECT_EQ(trophies.Tiles, 2);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "LockerClear"), 2);
    // Each shine bursts at its tile's top-left corner. Columns 1 and 3 lie 92 pixels apart, which
    // is two 46-pixel tiles.
    EXPECT_EQ(shines, (std::vector<TPoint>{{kBoardLeft, kBoardTop}, {kBoardLeft + 92, kBoardTop}}));
    EXPECT_EQ(frameEffect.ActiveFalls(), 2);
    EXPECT_TRUE(state.RoundOver);
    // TakeRoundClearDue hands out the due state once and clears it.
    EXPECT_TRUE(scoring.TakeRoundClearDue());
    EXPECT_FALSE(scoring.TakeRoundClearDue());
}

TEST_F(LevelScoring, AnObjectiveReachedDuringATrophyAnnouncementWaitsForIt)
{
    start(goTargetFruits);
    trophies.Announcing = true;
    // The second call finds the round already over and does nothing, so the wait is counted only
    // once.
    scoring.ObjectiveReached();
    scoring.ObjectiveReached();
    EXPECT_EQ(trophies.Waits, 1);
    // The round is over, but its clear is not due while the announcement shows.
    EXPECT_FALSE(scoring.RoundClearDue());
    EXPECT_TRUE(state.RoundOver);
}

TEST_F(LevelScoring, ATrophyEarnedByTheLastClearedFrameIsAnnouncedAndTheRoundClearWaitsForIt)
{
    TTrophyManager manager;
    std::vector<int> announced;
    manager.OnNewTrophy = [&](TTrophyManager&, TTrophyKind kind, bool& canAnnounce) {
        canAnnounce = true;
        announced.push_back(kind);
        EXPECT_FALSE(state.RoundOver) << "the trophy comes before the objective";
    };
    // 148 in the second counter plus the two tiles counted by the cleared frames reaches the 150
    // of tk150Tiles.
    manager.SetCounters({0, 148, 0, 0, 0});
    trophies.Real = &manager;
    start(goClearTiles, {"F1 F1 F1 F2"}, {"X  .  X"});
    rig.Board.FruitGroupCheck();
    EXPECT_EQ(announced, std::vector<int>{tk150Tiles});
    EXPECT_TRUE(state.RoundOver);
    // With the announcement up, the clear is not handed out here. The manager's resume flag
    // carries it instead, and only once.
    EXPECT_FALSE(scoring.TakeRoundClearDue());
    EXPECT_TRUE(manager.TakeResumeFlag()) << "the round clear runs once, after the window";
    EXPECT_FALSE(manager.TakeResumeFlag());
}

TEST_F(LevelScoring, WithTheRoundOverNoEventChangesAnything)
{
    struct Case {
        const char* what;
        std::function<void()> event;
    };
    // Five fruits of colour 3 in column 1, rows 1 to 5. They cover the three frames that start
    // puts in that column.
    TBoardData board = BoardFromAscii({});
    TSimpleObjectArray grouped;
    for (int y = 1; y <= 5; ++y) {
        board.At(1, y).Content = 3;
        grouped.At(1, y) = true;
    }
    const Case cases[] = {
        {"a landed fruit", [&] { scoring.FruitLanded(1, 1); }},
        {"a match with combos", [&] { scoring.FruitsGrouped(board, grouped, true, TPoint{1, 1}); }},
        {"a combo arriving", [&] { scoring.ComboArrived(ciMatchX, 5, TPoint{175, 137}); }},
        {"frames removed", [&] { scoring.RemoveLockerFrames(grouped); }},
        {"a spider hit", [&] { scoring.SpiderHit(); }},
        {"a flower collected", [&] { scoring.FlowerCollected(TPoint{1, 1}); }},
        {"the objective again", [&] { scoring.ObjectiveReached(); }},
    };
    // For each objective, ObjectiveReached ends the round and its clear is taken before any event
    // is tried.
    for (TGameObjective objective : {goTargetFruits, goCollectFruits, goSpiderHunt, goClearTiles}) {
        start(objective, {}, {"X", "X", "X"});
        scoring.ObjectiveReached();
        ASSERT_TRUE(scoring.TakeRoundClearDue());
        const std::string before = tally();
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " in objective " + std::to_string(objective));
            c.event();
            // Lets any animation an event might start run out, so a late payment or count would
            // show in the checks below.
            for (int i = 0; i < 100; ++i) {
                combos.Update();
                newFlower.Update();
                progress.Update();
            }
            EXPECT_EQ(tally(), before);
            EXPECT_EQ(progress.Count(), 0);
            // Slot 2 keeps its target of 2, except in a hunt, which sets no fruit targets.
            EXPECT_EQ(gather.Left(2), objective == goSpiderHunt ? 0 : 2);
            EXPECT_EQ(frames.FrameCount(), 3);
            EXPECT_FALSE(newFlower.IsFlying());
            EXPECT_FALSE(scoring.RoundClearDue());
            EXPECT_TRUE(trophies.Spiders.empty());
            EXPECT_EQ(trophies.Fruits, 0);
        }
    }
}

TEST_F(LevelScoring, TimeUpAndAWinNeverBothEndALevel)
{
    start(goTargetFruits);
    timer.Time = 60;
    timer.Paused = false;
    // Runs the 60 s clock out. The bound of 5000 updates is well above the 2001 updates that 60 s
    // takes at 30 ms each.
    for (int i = 0; i < 5000 && timeUps == 0; ++i) timer.Update();
    EXPECT_EQ(timeUps, 1);
    EXPECT_TRUE(state.RoundOver);
    // Reaching the objective after the time is up makes no clear due.
    scoring.ObjectiveReached();
    EXPECT_FALSE(scoring.RoundClearDue());

    // The other way round: the win stops the time.
    start(goTargetFruits);
    timer.Time = 60;
    for (int i = 0; i < 120; ++i) timer.Update();
    // The play clock starts only here, after 120 updates. The 1900 updates that follow, about 57
    // s, stay under the 60 s limit.
    scoring.StartPlayTime();
    for (int i = 0; i < 1900; ++i) timer.Update();
    scoring.ObjectiveReached();
    // The win stops the clock: 5000 more updates change neither the elapsed seconds nor the
    // time-up count.
    const int playing = timer.ElapsedSeconds();
    for (int i = 0; i < 5000; ++i) timer.Update();
    EXPECT_EQ(timeUps, 1);
    EXPECT_EQ(timer.ElapsedSeconds(), playing);
}

TEST_F(LevelScoring, AFoundFlowerFliesShowsItselfAndIsPlantedInItsRoot)
{
    start(goFindFlowers);
    EXPECT_TRUE(flowers.Visible);
    EXPECT_EQ(flowers.FlowerSlots, 3);
    TFlowerIdxSet unobtained;
    // The board asks the scoring which flowers are not yet obtained. With 3 slots, the set holds 1
    // to 3 but not 4.
    rig.Board.OnUnobtainedFlowerIdxSetRequest(rig.Board, unobtained);
    EXPECT_TRUE(unobtained.Has(1) && unobtained.Has(3) && !unobtained.Has(4));
    NewFlowerIndex = 3;
    scoring.FlowerCollected(TPoint{4, 4});
    bool canAdd = true;
    // While a flower is flying, the board may add no other flower.
    rig.Board.OnCanAddFlowerQuestion(rig.Board, canAdd);
    EXPECT_FALSE(canAdd);   // one flower at a time
    for (int i = 0; i < 400 && newFlower.IsFlying(); ++i) newFlower.Update();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "FlowerFound"), 1);
    EXPECT_EQ(flowerComment.Text(), "G\xC4NSEBL\xDCMCHEN GEFUNDEN!");
    EXPECT_EQ(stars, (std::vector<TPoint>{{5, 3}, {5, 4}, {6, 3}, {6, 4}}));
    // A found flower is worth 60 on the display but nothing on the level score.
    EXPECT_EQ(tally(), "60/0/0");
    EXPECT_TRUE(flowers.Obtained(3));
    EXPECT_EQ(trophies.Flowers, 1);
    EXPECT_EQ(triggers, std::vector<int>{16});
    rig.Board.OnCanAddFlowerQuestion(rig.Board, canAdd);
    EXPECT_TRUE(canAdd);
    // Collecting flowers 1 and 2 fills all three slots, which reaches the objective.
    for (int flower : {1, 2}) {
        NewFlowerIndex = flower;
        scoring.FlowerCollected(TPoint{4, 4});
        for (int i = 0; i < 400 && newFlower.IsFlying(); ++i) newFlower.Update();
    }
    EXPECT_TRUE(scoring.RoundClearDue());
    rig.Board.OnCanAddFlowerQuestion(rig.Board, canAdd);
    EXPECT_FALSE(canAdd);   // the collection is full
}

TEST_F(LevelScoring, ASpiderHitCountsTowardsTheHuntOnlyInAHunt)
{
    start(goCollectFruits);
    scoring.SpiderHit();
    // Outside a hunt, the hit still reaches the trophies, marked false, and plays no sound.
    EXPECT_EQ(trophies.Spiders, std::vector<bool>{false});
    EXPECT_TRUE(sounds.empty());
    start(goSpiderHunt);
    EXPECT_EQ(gather.Target(2), 0);   // a hunt ignores the fruit targets
    scoring.SpiderHit();
    scoring.SpiderHit();
    // The earlier non-hunt hit stays first. The two hunt hits meet the target of 2 spiders, which
    // clears the round.
    EXPECT_EQ(trophies.Spiders, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(gather.Left(TFruitGather::SpiderSlot), 0);
    ASSERT_EQ(sounds.size(), 2u);
    // rfind at position 0 checks that the sound's name starts with AnimalHit.
    for (const std::string& sound : sounds) EXPECT_EQ(sound.rfind("AnimalHit", 0), 0u) << sound;
    EXPECT_TRUE(scoring.RoundClearDue());
}

TEST_F(LevelScoring, TheRoundClearPaysTheLevelsMoneyAndRoundsThePlayersToTens)
{
    struct Case {
        int island;
        int startMoney, comboMoney;
        int elapsedSeconds;
        TMedalKind medal;
        int moneyBonus, money;
    };
    const Case cases[] = {
        {1, 0, 45, 60, mdGold, 1095, 1100},        // 1050 + 45: halves go to even, 109.5 → 110
        {2, 0, 0, 100, mdSilver, 997, 1000},       // time 200: silver up to 130 s
        {1, 3, 42, 150, mdBronze, 935, 940},       // 893 + 42 on 3: 938
        {5, 10, 25, 20, mdGold, 1075, 1080},       // 1085 → 108.5 → 108 → 1080
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.island) + " " + std::to_string(c.startMoney));
        start(goTargetFruits, {}, {}, c.island);
        // The result is the starting money plus the bonus, rounded to tens with halves going to
        // even. For example, 10 + 1075 = 1085 becomes 1080, and 0 + 1095 becomes 1100.
        money.SetNow(c.startMoney);
        combos.TotalMoneyBonus = c.comboMoney;
        timer.Time = 200;
        for (int i = 0; i < 200; ++i) timer.Update();   // in and full
        scoring.StartPlayTime();
        // At 30 ms an update, n seconds take n * 1000 / 30 updates. The extra update makes the
        // clock pass the last whole second, giving 2001 updates for 60 s.
        for (int i = 0; i < c.elapsedSeconds * 1000 / 30 + 1; ++i) timer.Update();
        ASSERT_EQ(timer.ElapsedSeconds(), c.elapsedSeconds);
        state.LevelScore = 333;
        scoring.OnBestTimeQuestion = [](int& best) { best = 95; };
        scoring.ObjectiveReached();
        ASSERT_TRUE(scoring.TakeRoundClearDue());
        scoring.RoundClearResults();
        EXPECT_EQ(medal.MedalKind, c.medal);
        EXPECT_EQ(stats.PlayingTime, c.elapsedSeconds);
        EXPECT_EQ(stats.BestTime, 95);
        EXPECT_EQ(stats.LevelScore, 333);
        EXPECT_EQ(stats.MoneyBonus(), c.moneyBonus);
        EXPECT_EQ(money.Value(), c.money);
        EXPECT_EQ(money.Value() % 10, 0);
    }
}

TEST_F(LevelScoring, LevelStartValuesFollowTheIsland)
{
    struct Case {
        int island, comboMoney;
    };
    for (const Case& c : {Case{1, 7}, Case{2, 8}, Case{3, 9}, Case{4, 10}, Case{5, 11}}) {
        start(goTargetFruits, {}, {}, c.island);
        EXPECT_EQ(combos.MoneyPerFruitCombo, c.comboMoney);
        // The money step and the effect scale are the same on every island.
        EXPECT_EQ(stats.ProgressingMoneyStep, 40);
        EXPECT_EQ(moneyEffect.ScaleFactor, 0.7f);
    }
    // Island 1's gold money is 1050 here, so the step scales by 1575 / 1050: 40 × 1.5 = 60.
    stats.Island3GeneralGoldMoney = 1575;   // 1.5 times island 1's
    // 40 × 10 / 1050 is below 1, and the step is kept at 1 rather than 0. An island with no value
    // of its own, such as 9, keeps 40.
    stats.Island4GeneralGoldMoney = 10;     // would count by 0
    EXPECT_EQ(scoring.MoneyStepForIsland(3), 60);
    EXPECT_EQ(scoring.MoneyStepForIsland(4), 1);
    EXPECT_EQ(scoring.MoneyStepForIsland(9), 40);
}

TEST_F(LevelScoring, TheScoreAndMoneyDisplaysOwnThePlayersTotals)
{
    TPlayerRecordOwners owners;
    scoring.RegisterPlayerBlocks(owners);
    TPlayerRecord loaded;
    loaded.ScoreTotal = 12345;
    loaded.Money = 2500;
    // Handing out the record fills both displays and tells the trophies the score.
    owners.HandOut(loaded);
    EXPECT_EQ(score.Displayed(), 12345);
    EXPECT_EQ(money.Displayed(), 2500);
    EXPECT_EQ(trophies.LastScore, 12345);
    score.Add(30);
    money.Add(-500);
    TPlayerRecord saved;
    // Collect reads the displays back: 12345 + 30, and 2500 − 500.
    owners.Collect(saved);
    EXPECT_EQ(saved.ScoreTotal, 12375);
    EXPECT_EQ(saved.Money, 2000);
}

}  // namespace
