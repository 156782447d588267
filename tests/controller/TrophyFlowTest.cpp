// Trophies earned in a real level on the real controller, headless: the announcement stops the
// level and lets it go on, a round clear that comes with a trophy runs once after the window,
// the result's medal checks announce their trophies before the way on, and the special name
// that completes every level leaves its trophies for the next result.
#include "LevelGame.h"

#include "engine/ImageTable.h"

namespace {

// Island 1 is complete here and island 2 has its first five levels: twenty levels, so a
// result can reach twenty gold medals.
constexpr int kIslandOneLevels = 15, kIslandTwoLevels = 5;

class TrophyFlow : public LevelGame {
public:
    void SetUp() override
    {
        LevelGame::SetUp();
        for (int level = kTilesLevel + 1; level <= kIslandOneLevels; ++level)
            WriteLevel(LevelFileName(installation + "Levels/", 1, level), FixtureLevel(goTargetFruits, 100));
        for (int level = 1; level <= kIslandTwoLevels; ++level)
            WriteLevel(LevelFileName(installation + "Levels/", 2, level), FixtureLevel(goTargetFruits, 100));
        // Every tile framed: the cascades of the level's start clear some, never all.
        TLevelData tiles = FixtureLevel(goClearTiles, 100);
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) tiles.LockerFrames.At(x, y) = true;
        WriteLevel(LevelFileName(installation + "Levels/", 1, kTilesLevel), tiles);
    }
    // ANNA on the menu; every announcement and every way on after a level is noted.
    void StartNoting(const TPlayerRecord& record = FixturePlayerRecord(rmNo))
    {
        SavedPlayers({"ANNA"});
        saves.Files[std::string(kSaveFolder) + "ANNA.sav"] = EncodePlayerRecord(record);
        recordingAudio = &fakeAudio;
        Start(installation);
        ToMenu();
        scenes.clear();
        form->GameScene().OnChanged = [this, inner = form->GameScene().OnChanged](TGameScene& sender,
                                                                               TGameSceneValues from,
                                                                               TGameSceneValues to) {
            inner(sender, from, to);
            scenes.push_back(to);
        };
        Manager().OnNewTrophy = [this, inner = Manager().OnNewTrophy](TTrophyManager& sender, TTrophyKind kind,
                                                                      bool& canAnnounce) {
            inner(sender, kind, canAnnounce);
            if (canAnnounce) announced.push_back(kind);
        };
        form->EntryPoints.NextDestination = [this, inner = form->EntryPoints.NextDestination] {
            ++waysOn;
            inner();
        };
    }
    TTrophyManager& Manager() { return form->TrophyManager(); }
    void SetCounter(TTrophyCounter counter, int value)
    {
        TTrophyCounters counters = Manager().Counters();
        counters[static_cast<std::size_t>(counter)] = value;
        Manager().SetCounters(counters);
    }
    TAnnouncementWindow& TrophyWindow() { return form->TrophyAnnouncer().Window(); }
    void WaitForTrophyWindow()
    {
        ASSERT_GT(RunUntil([&] { return TrophyWindow().Window().Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
    }
    // OK on the window on screen, then until it has gone (or the next one drops in).
    void ClickTrophyOK()
    {
        WaitForTrophyWindow();
        Click(TrophyWindow().OkButton());
        ASSERT_GT(RunUntil([&] {
            return !TrophyWindow().Showing() || TrophyWindow().Window().Phase() == TGameMenuWindow::TPhase::Showing;
        }), 0);
    }

    std::vector<int> announced;
    int waysOn = 0;
};

TEST_F(TrophyFlow, TheFiveHundredthFruitLandingStopsTheLevelUnderItsWindowAndPlayGoesOnAfter)
{
    StartNoting();
    PlayLevel(kPlainLevel);
    SetCounter(TTrophyCounter::Fruits, TrophyThreshold(tk500Fruits) - 1);
    TLevelBoard& board = Level().Board;
    // The next fruit to land is the 500th, inside the falling fruits' own update. A move that
    // only opens lockers lands none: the player moves on.
    for (int move = 0; move < 20 && form->Scene() != gsNewTrophy; ++move) {
        TPoint a, b;
        ASSERT_TRUE(board.Board.FindHint(a, b));
        board.ClickTile(a);
        board.ClickTile(b);
        ASSERT_GE(RunUntil([&] { return form->Scene() == gsNewTrophy || board.AtRest(); }), 0);
    }
    ASSERT_EQ(form->Scene(), gsNewTrophy);
    EXPECT_EQ(announced, std::vector<int>{tk500Fruits});
    EXPECT_TRUE(Manager().Earned(tk500Fruits));
    EXPECT_EQ(form->State().TrophyReturnScene, gsMainGame);

    // The pause of Space and the in-game menu: clock, board and its effects stand still.
    EXPECT_TRUE(form->State().Paused);
    EXPECT_TRUE(Level().Timer.Paused);
    EXPECT_FALSE(board.Board.Visible);
    const int elapsed = Level().Timer.ElapsedMs();
    const int fruits = Manager().Counter(TTrophyCounter::Fruits);
    const int inFlight = board.Falling.InFlight();
    // Those bouncing on the ground have counted already.
    const int stillFalling = board.Falling.StillFalling();
    WaitForTrophyWindow();
    // Shown with its sound, confetti, the dimmed level and the shine behind the trophy.
    EXPECT_EQ(Plays("NotifyHigh"), 1);
    EXPECT_TRUE(form->Confetti().Busy());
    EXPECT_EQ(Menus().Darkener.Alpha(), Menus().Darkener.MaxAlpha);
    EXPECT_TRUE(form->GeneralShine().Shining());
    Frames(60);
    EXPECT_EQ(Level().Timer.ElapsedMs(), elapsed);
    EXPECT_EQ(Manager().Counter(TTrophyCounter::Fruits), fruits);
    EXPECT_EQ(board.Falling.InFlight(), inFlight);

    ClickTrophyOK();
    EXPECT_EQ(form->Scene(), gsMainGame);
    EXPECT_FALSE(form->State().Paused);
    EXPECT_TRUE(board.Board.Visible);
    EXPECT_FALSE(form->GeneralShine().Shining());
    Frames(20);
    EXPECT_GT(Level().Timer.ElapsedMs(), elapsed);
    EXPECT_EQ(Menus().Darkener.Alpha(), 0);
    // The rest of the move lands and counts (the fruits falling off the board still fall after the
    // board is at rest); the trophy is not announced again.
    ASSERT_GT(RunUntil([&] { return board.AtRest() && board.Falling.InFlight() == 0; }), 0);
    EXPECT_GE(Manager().Counter(TTrophyCounter::Fruits), fruits + stillFalling);
    EXPECT_EQ(announced.size(), 1u);
    EXPECT_EQ(Entries(gsNewTrophy), 1);
}

TEST_F(TrophyFlow, ALevelThePlayerPausedStaysPausedAfterTheWindow)
{
    StartNoting();
    PlayLevel(kPlainLevel);
    Key(' ');
    Manager().CheckScore(TrophyThreshold(tk25000Score));   // the score still counting up
    EXPECT_EQ(form->Scene(), gsNewTrophy);
    ClickTrophyOK();
    EXPECT_EQ(form->Scene(), gsMainGame);
    EXPECT_TRUE(form->State().Paused);
    EXPECT_TRUE(Level().Timer.Paused);
}

TEST_F(TrophyFlow, WhatThePlayerDoesInALevelReachesTheTrophyCounts)
{
    StartNoting();
    PlayLevel(kPlainLevel);
    const int fruitsBefore = Manager().Counter(TTrophyCounter::Fruits);
    const int levelScoreBefore = form->State().LevelScore;
    TLevelBoard& board = Level().Board;
    // Moves until fruits have landed (a move may only open lockers).
    for (int move = 0; move < 20 && form->State().LevelScore == levelScoreBefore; ++move) {
        TPoint a, b;
        ASSERT_TRUE(board.Board.FindHint(a, b));
        board.ClickTile(a);
        board.ClickTile(b);
        ASSERT_GE(RunUntil([&] { return board.AtRest(); }), 0);
    }
    // Every landed fruit scores 3 in the level and counts once for the trophies.
    const int landed = (form->State().LevelScore - levelScoreBefore) / 3;
    ASSERT_GT(landed, 0);
    EXPECT_EQ(Manager().Counter(TTrophyCounter::Fruits) - fruitsBefore, landed);

    // The running score display, counting up to a landing past 25000, earns its trophy.
    Level().Score.SetNow(TrophyThreshold(tk25000Score) - 1);
    LandAFruit();
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsNewTrophy; }, 200), 0);
    EXPECT_EQ(announced, std::vector<int>{tk25000Score});
}

TEST_F(TrophyFlow, ATrophyThatComesWithTheObjectiveHoldsTheRoundClearWhichThenRunsOnce)
{
    struct Case {
        const char* what;
        int level;
        TTrophyCounter counter;
        TTrophyKind kind;
        // The one event that brings the trophy and reaches the objective.
        std::function<void(TrophyFlow&)> lastEvent;
        // The objective is reached in that very event (the tube reports full as its energy,
        // which follows the count at its own pace, arrives).
        bool reachedAtOnce;
    };
    const Case cases[] = {
        {"the 500th fruit fills the tube", kPlainLevel, TTrophyCounter::Fruits, tk500Fruits,
         [](TrophyFlow& t) { t.LandTheLastFruit(); }, false},
        {"the 150th cleared frame comes with the level's last", kTilesLevel, TTrophyCounter::Tiles, tk150Tiles,
         [](TrophyFlow& t) {
             TSimpleObjectArray everyTile{};
             for (int x = 1; x <= kBoardSize; ++x)
                 for (int y = 1; y <= kBoardSize; ++y) everyTile.At(x, y) = true;
             t.Level().Scoring.RemoveLockerFrames(everyTile);
         }, true},
        {"the 30th flower completes the collection", kFlowerLevel, TTrophyCounter::Flowers, tk30Flowers,
         [](TrophyFlow& t) {
             t.Level().Flowers.AddFlower(1);
             t.Level().NewFlower.OnFlowerArrivedOnRoot(t.Level().NewFlower, 2);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        saves = TMemorySaveFiles{};
        announced.clear();
        StartNoting();
        // The board hides no flowers of its own: the collection fills only as the case says.
        Level().Board.Board.OnCanAddFlowerQuestion = [](TGameBoard&, bool& canAdd) { canAdd = false; };
        PlayLevel(c.level);
        SetCounter(c.counter, TrophyThreshold(c.kind) - 1);
        Frames(40);
        scenes.clear();
        c.lastEvent(*this);
        EXPECT_EQ(form->Scene(), gsNewTrophy);
        EXPECT_EQ(announced, std::vector<int>{c.kind});
        WaitForTrophyWindow();
        const int elapsed = Level().Timer.ElapsedMs();
        Frames(100);
        EXPECT_EQ(Entries(gsRoundClear), 0);
        ClickTrophyOK();
        ASSERT_GT(RunUntil([&] { return form->Scene() == gsRoundClear; }), 0);
        Frames(100);
        EXPECT_EQ(Entries(gsRoundClear), 1);
        // The playing time stopped with the win, however long the window stayed and slid.
        if (c.reachedAtOnce) {
            EXPECT_TRUE(form->State().RoundOver);
            EXPECT_EQ(Level().Timer.ElapsedMs(), elapsed);
        }
    }
}

TEST_F(TrophyFlow, TheResultsMedalChecksAnnounceTheirTrophiesBeforeTheWayOnWhichComesOnce)
{
    struct Case {
        const char* what;
        bool otherLevelsGold;       // every other level won in a second before
        bool specialName;           // the name that completes every level, at map entry
        bool scoreDuringResult;     // a score trophy while the result window still shows
        std::vector<int> announced;
    };
    const Case cases[] = {
        {"nothing earned: on at once", false, false, false, {}},
        {"twenty golds and two all-gold islands", true, false, false,
         {tk20GoldMedals, tkIsland1AllGold, tkIsland2AllGold}},
        {"the special name", false, true, false, {tk20GoldMedals, tkIsland1AllGold, tkIsland2AllGold}},
        {"a score trophy over the result window first", true, false, true,
         {tk25000Score, tk20GoldMedals, tkIsland1AllGold, tkIsland2AllGold}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        saves = TMemorySaveFiles{};
        announced.clear();
        waysOn = 0;
        TPlayerRecord record = FixturePlayerRecord(rmNo);
        if (c.otherLevelsGold)
            for (int island = 1; island <= 2; ++island)
                for (int level = island == 1 ? 2 : 1; level <= (island == 1 ? kIslandOneLevels : kIslandTwoLevels);
                     ++level)
                    record.BestTimes[static_cast<std::size_t>(island - 1)][static_cast<std::size_t>(level - 1)] = 1;
        StartNoting(record);
        if (c.specialName) {
            form->Session().Cheats.AllLevelsCheat = true;
            Click(Menus().MainMenu.Play);
            WaitForScene(gsMap);
            // No window on the way to the map: the trophies wait, unearned.
            EXPECT_TRUE(announced.empty());
            EXPECT_TRUE(Manager().Pending(tk20GoldMedals));
            EXPECT_TRUE(Manager().Pending(tkIsland1AllGold));
            EXPECT_FALSE(Manager().Earned(tkIsland1AllGold));
        }
        PlayLevel(kPlainLevel);
        ReachTheObjective();
        WaitForScene(gsStageResult);
        ASSERT_GT(RunUntil([&] { return Level().ResultWindow.Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
        if (c.scoreDuringResult) {
            Manager().CheckScore(TrophyThreshold(tk25000Score));
            EXPECT_EQ(form->Scene(), gsNewTrophy);
            ClickTrophyOK();
            EXPECT_EQ(form->Scene(), gsStageResult);
            Frames(30);
            EXPECT_EQ(waysOn, 0) << "the result window still waits for its OK";
        }
        Click(Level().ResultOK);
        for (std::size_t i = c.scoreDuringResult ? 1 : 0; i < c.announced.size(); ++i) {
            WaitForTrophyWindow();
            EXPECT_EQ(form->State().TrophyReturnScene, gsStageResult);
            EXPECT_FALSE(form->State().Paused) << "nothing runs under a result to be paused";
            EXPECT_EQ(waysOn, 0);
            ClickTrophyOK();
        }
        // Level selection, or the map when the island is complete.
        ASSERT_GT(RunUntil([&] { return waysOn > 0 && !form->SceneTransition().Active(); }), 0);
        Frames(30);
        EXPECT_EQ(announced, c.announced);
        EXPECT_EQ(waysOn, 1);
        for (int kind : c.announced) EXPECT_TRUE(Manager().Earned(kind)) << kind;
    }
}

}  // namespace
