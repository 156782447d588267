// A level on the real controller, headless: from the menu's Play into the first level, the
// objective panel, play against the clock, pause and the in-game menu, the win with its
// result window, money and save, the spent clock with its question, and leaving a level.
// Fixture levels are written into a throw-away installation; the audio is recorded.
#include "LevelFlowFixture.h"

#include "audio/MusicBoxClass.h"
#include "engine/ImageTable.h"

#include <fstream>

namespace fs = std::filesystem;

namespace {

// ---- The way in ----

TEST_F(LevelFlow, PlayAsksTheRelaxedQuestionOnceThenTheMapStartsTheFirstLevel)
{
    // Starting with the relaxed mode not yet chosen is what makes the menu's Play ask the
    // question; with a mode already set the confirm window would not appear, and the count of
    // confirm scenes at the test's end would be zero.
    StartOnMenu(rmNotInitialized);
    Click(Menus().MainMenu.Play);
    Answer(false);   // no relaxed mode: the clock counts
    WaitForScene(gsMap);
    // The answer has to reach both the shared state and the level's own timer, because the timer
    // decides whether the clock counts down.
    EXPECT_EQ(form->State().RelaxedMode, rmNo);
    EXPECT_EQ(Level().Timer.RelaxedMode, rmNo);

    // The map's enter button starts island 1, level 1, which the level file path compares against
    // the throw-away installation's Levels folder.
    Click(form->MapButtons().MapEnter);
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsObjectiveInfo; }), 0);
    EXPECT_EQ(form->State().LevelFilePath, LevelFileName(installation + "Levels/", 1, 1));
    // A click while the iris still covers the panel changes nothing.
    ASSERT_TRUE(form->SceneTransition().IsCovering());
    // The press lands in the middle of the screen during the iris; the panel is still found
    // Entering once the iris lifts, so the press did not skip or close it.
    form->MouseDown(kMouseLeft, 400, 300);
    ASSERT_GT(RunUntil([&] { return !form->SceneTransition().IsCovering(); }), 0);
    EXPECT_EQ(Level().ObjectiveInfo.Phase(), TObjectiveInfo::TPhase::Entering);
    ASSERT_GT(RunUntil([&] { return Level().ObjectiveInfo.Phase() == TObjectiveInfo::TPhase::Showing; }), 0);
    // Thirty more frames keep the panel Showing, so it does not leave the moment it arrives, and
    // the timer stays paused all that time.
    Frames(30);
    EXPECT_EQ(Level().ObjectiveInfo.Phase(), TObjectiveInfo::TPhase::Showing);
    EXPECT_TRUE(Level().Timer.Paused);

    // The panel goes by itself; "Go!" and the clock start.
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsMainGame; }), 0);
    EXPECT_EQ(form->MainComment().CommentType(), coGo);
    EXPECT_FALSE(Level().Timer.Paused);
    // The clock only counts once gsMainGame is reached: forty frames later the elapsed
    // milliseconds must have grown.
    const int before = Level().Timer.ElapsedMs();
    Frames(40);
    EXPECT_GT(Level().Timer.ElapsedMs(), before);

    // Asked once: the next Play goes straight to the map.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), gsConfirmWindow), 1);
}

// Level 8 has no file at all; level 9's file holds five bytes, too short to read. Each must fail
// StartLevel with exactly one message and leave the menu in place; only the missing file's wording
// is checked.
TEST_F(LevelFlow, AMissingOrUnplayableLevelFileIsToldAndChangesNothing)
{
    StartOnMenu();
    // The file is created before the loop so that level 9 fails for its content and not for its
    // absence.
    std::ofstream(LevelFileName(installation + "Levels/", 1, 9), std::ios::binary) << "short";
    for (int level : {8, 9}) {
        SCOPED_TRACE(level);
        // Cleared each round so the size check counts only this level's message.
        messages.clear();
        EXPECT_FALSE(form->StartLevel(1, level));
        ASSERT_EQ(messages.size(), 1u);
        if (level == 8) {
            EXPECT_EQ(messages[0], "Level file not found: " + LevelFileName(installation + "Levels/", 1, 8));
        }
        // Seventy frames give any started transition time to run; the scene must still be the
        // menu.
        Frames(70);
        EXPECT_EQ(form->Scene(), gsMenu);
    }
}

// StartLevel reads the level file once and keeps the record; the lockers later come from that
// record.
TEST_F(LevelFlow, TheLockersDropInFromTheRecordAlreadyRead)
{
    StartOnMenu();
    ASSERT_TRUE(form->StartLevel(1, kPlainLevel));
    // The file is not read a second time: gone now, the level still comes in.
    fs::remove(LevelFileName(installation + "Levels/", 1, kPlainLevel));
    InMainGame();
    EXPECT_TRUE(Level().Board.Board.CanDraw);
    // No message means nothing tried to read the deleted file again.
    EXPECT_TRUE(messages.empty());
}

// ---- What each ending leads to ----

TEST_F(LevelFlow, EveryEndingGoesWhereItShould)
{
    // scenesAfterPlay is the exact scene sequence recorded from the case's play onwards, since the
    // recorded scenes are cleared right after PlayLevel; endsOn is the scene the loop waits for
    // before comparing.
    struct Case {
        const char* what;
        int level;
        std::function<void(LevelFlow&)> play;
        std::vector<TGameSceneValues> scenesAfterPlay;
        TGameSceneValues endsOn;
    };
    // Builds a case's play step: wait for the time-up scene, optionally delete the short level's
    // file, then answer the question, so a Yes without a file has to fall back to level selection.
    const auto timeUpThenAnswer = [](bool yes, bool removeFile) {
        return [yes, removeFile](LevelFlow& t) {
            ASSERT_GT(t.RunUntil([&] { return t.form->Scene() == gsTimeUp; }), 0);
            if (removeFile) fs::remove(LevelFileName(t.installation + "Levels/", 1, kShortLevel));
            t.Answer(yes);
        };
    };
    const Case cases[] = {
        {"won: the result closes by itself, then level selection", kPlainLevel,
         [](LevelFlow& t) {
             t.ReachTheObjective();
             ASSERT_GT(t.RunUntil([&] { return t.form->Scene() == gsStageResult; }), 0);
             ASSERT_GT(t.RunUntil([&] { return t.Level().ResultWindow.Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
             // The result window must still be shown after 499 frames and no longer shown two
             // frames later, which pins its self-closing to those frames.
             t.Frames(499);
             EXPECT_EQ(t.Level().ResultWindow.Phase(), TGameMenuWindow::TPhase::Shown);
             t.Frames(2);
             EXPECT_NE(t.Level().ResultWindow.Phase(), TGameMenuWindow::TPhase::Shown);
         },
         {gsRoundClear, gsStageResult, gsLevelSel}, gsLevelSel},
        {"time up, Yes: the level again", kShortLevel, timeUpThenAnswer(true, false),
         {gsTimeUp, gsConfirmWindow, gsObjectiveInfo}, gsObjectiveInfo},
        {"time up, No: level selection", kShortLevel, timeUpThenAnswer(false, false),
         {gsTimeUp, gsConfirmWindow, gsLevelSel}, gsLevelSel},
        {"time up, Yes, the file gone: told, then level selection", kShortLevel, timeUpThenAnswer(true, true),
         {gsTimeUp, gsConfirmWindow, gsLevelSel}, gsLevelSel},
        {"menu, to map, OK: the map", kPlainLevel,
         [](LevelFlow& t) {
             t.Key(kKeyEscape);
             // The menu window is waited on until it takes input and ten more frames pass; a click
             // on ToMap before that would not be guaranteed to land.
             ASSERT_GT(t.RunUntil([&] { return WindowTakesInput(t.Level().InGameMenu); }), 0);
             t.Frames(10);
             t.Click(t.Level().ToMap);
             t.Answer(true);
         },
         {gsInGameMenu, gsConfirmWindow, gsMainGame, gsMap}, gsMap},
        {"close, Cancel: back to the level", kPlainLevel,
         [](LevelFlow& t) {
             t.form->CloseRequested();
             // The close request must ask with this message kind; answering No returns to
             // gsMainGame without leaving the level.
             EXPECT_EQ(t.Menus().Confirm.MessageKind(), 7);
             t.Answer(false);
         },
         {gsConfirmWindow, gsMainGame}, gsMainGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins from nothing: the form is dropped before the installation is deleted
        // and rebuilt, so a file removed or a save written by one case cannot change the next.
        form.reset();
        saves = TMemorySaveFiles{};
        fs::remove_all(installation);
        installation = makeLevelInstallation();
        messages.clear();
        StartOnMenu();
        PlayLevel(c.level);
        // Cleared after PlayLevel, so the comparison below sees only the scenes the case's play
        // caused.
        scenes.clear();
        c.play(*this);
        WaitForScene(c.endsOn);
        std::vector<TGameSceneValues> expected = c.scenesAfterPlay;
        EXPECT_EQ(scenes, expected);
        // Only the case whose description contains "gone" expects one message, the one telling
        // that the level file is missing.
        EXPECT_EQ(messages.size(), std::string(c.what).find("gone") != std::string::npos ? 1u : 0u);
        // None of these endings quits the game.
        EXPECT_TRUE(form->KeepRunning());
    }
}

// ---- A win ----

TEST_F(LevelFlow, AWinPaysMoneyInTensRecordsTheTimeAndSaves)
{
    StartOnMenu();
    PlayLevel(kPlainLevel);
    // The save is removed first, so finding it again after the win proves the win itself wrote it.
    saves.Files.erase(std::string(kSaveFolder) + "ANNA.sav");
    Frames(70);   // two seconds of play
    LandTheLastFruit();
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsRoundClear; }), 0);
    // The clear music is queued as the next track by the time gsRoundClear is reached.
    EXPECT_EQ(form->MusicBox().NextTrack(), TMusicBox::TrackOfKind(mkLevelClear));
    EXPECT_EQ(form->Money().Value() % 10, 0);
    EXPECT_GT(form->Money().Value(), 123);
    // The best time shown by the level dots is the time just played, and the decoded save holds
    // the same time for island 1, level 1.
    EXPECT_EQ(form->LevelDots().SelBestTime(), Level().Stats.PlayingTime);
    EXPECT_GE(Level().Stats.PlayingTime, 2);
    ASSERT_TRUE(HasSavedFile("ANNA.sav"));
    // The saved bytes are decoded over a fresh record, so every field compared below comes from
    // the file.
    const TPlayerRecord saved = DecodePlayerRecord(SavedFile("ANNA.sav"), NewPlayerRecord());
    EXPECT_EQ(saved.Money, form->Money().Value());
    EXPECT_EQ(saved.BestTimes[0][0], Level().Stats.PlayingTime);

    // A first best time is announced beside that very time, never beside an empty line.
    EXPECT_TRUE(Level().Stats.NewBestTime());
    EXPECT_EQ(Level().Stats.ShownBestTime(), Level().Stats.PlayingTime);

    ASSERT_GT(RunUntil([&] { return Level().ResultWindow.Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
    // A gold medal plays "NotifyHigh" and any other medal "NotifyLow", each exactly once.
    EXPECT_EQ(Plays(Level().Medal.MedalKind == mdGold ? "NotifyHigh" : "NotifyLow"), 1);
    Click(Level().ResultOK);
    WaitForScene(gsLevelSel);
    // Still a multiple of ten after the result window has closed and level selection is shown.
    EXPECT_EQ(form->Money().Value() % 10, 0);
}

TEST_F(LevelFlow, AWinInTheFirstSecondCountsAsOneSecond)
{
    StartOnMenu();
    ASSERT_TRUE(form->StartLevel(1, kPlainLevel));
    InMainGame(false);
    // Zero whole seconds have passed when the objective is reached, yet both the recorded best
    // time and the playing time come out as 1.
    ASSERT_EQ(Level().Timer.ElapsedSeconds(), 0);
    ReachTheObjective();
    Frames(1);
    EXPECT_EQ(form->LevelDots().SelBestTime(), 1);
    EXPECT_EQ(Level().Stats.PlayingTime, 1);
}

// Each case fires its events within a single frame, before any frame runs, and only one ending may
// follow: a second ending or a late event must neither enter a second ending scene nor pay again.
TEST_F(LevelFlow, ARoundIsClearedExactlyOnce)
{
    struct Case {
        const char* what;
        std::function<void(LevelFlow&)> inOneFrame;
        int roundClears;
        int timeUps;
    };
    const Case cases[] = {
        {"the objective reached twice", [](LevelFlow& t) {
             t.ReachTheObjective();
             t.LandAFruit();
             t.ReachTheObjective();
         }, 1, 0},
        {"the objective, then the clock", [](LevelFlow& t) {
             t.ReachTheObjective();
             // The time-up handler is called directly, with the timer as its own sender, as if the
             // clock had run out in this very frame.
             t.Level().Timer.OnTimeUp(t.Level().Timer);
         }, 1, 0},
        {"the clock, then the objective", [](LevelFlow& t) {
             t.Level().Timer.OnTimeUp(t.Level().Timer);
             t.ReachTheObjective();
         }, 0, 1},
        {"the last locker frame as the objective is reached", [](LevelFlow& t) {
             t.ReachTheObjective();
             t.Level().Scoring.LockerFrameCleared({5, 5});
         }, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        saves = TMemorySaveFiles{};
        StartOnMenu();
        PlayLevel(kPlainLevel);
        scenes.clear();
        // Taken before the case, so the later bound limits what the case's own events added.
        const int score = form->Level().Score.Value();
        c.inOneFrame(*this);
        // Read after the case but before any frame, so a case without a round clear must end with
        // the money unchanged.
        const int money = form->Money().Value();
        Frames(300);
        EXPECT_EQ(Entries(gsRoundClear), c.roundClears);
        EXPECT_EQ(Entries(gsTimeUp), c.timeUps);
        // After either ending the events score nothing.
        const int after = form->Level().Score.Value();
        // A fruit landed after either ending must leave the score where it stands.
        LandAFruit();
        EXPECT_EQ(form->Level().Score.Value(), after);
        // The case's events may add at most 3 + 25 points, which stops a second ending from
        // scoring again.
        EXPECT_LE(after - score, 3 + 25);
        if (c.roundClears == 0) {
            EXPECT_EQ(form->Money().Value(), money);
        }
    }
}

TEST_F(LevelFlow, ATrophyEarnedWithTheObjectiveHoldsTheRoundClearUntilItsWindowCloses)
{
    StartOnMenu();
    PlayLevel(kPlainLevel);
    TTrophyCounters counters = form->TrophyManager().Counters();
    // The fruit counter is set one below the trophy's threshold, so the next fruit landed earns
    // the trophy.
    counters[static_cast<std::size_t>(TTrophyCounter::Fruits)] = TrophyThreshold(tk500Fruits) - 1;
    form->TrophyManager().SetCounters(counters);
    scenes.clear();
    LandAFruit();   // the 500th fruit: its trophy is announced at once
    ReachTheObjective();   // and the tube is full in the same landing
    // After five frames the trophy scene holds the screen and no round clear has begun.
    Frames(5);
    EXPECT_EQ(form->Scene(), gsNewTrophy);
    EXPECT_EQ(Entries(gsRoundClear), 0);
    TAnnouncementWindow& window = form->TrophyAnnouncer().Window();
    ASSERT_GT(RunUntil([&] { return window.Window().Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
    // A hundred frames with the window shown still bring no round clear; only its OK button lets
    // it through.
    Frames(100);
    EXPECT_EQ(Entries(gsRoundClear), 0);
    Click(window.OkButton());
    ASSERT_GT(RunUntil([&] { return form->Scene() != gsNewTrophy; }), 0);
    Frames(100);
    EXPECT_EQ(Entries(gsRoundClear), 1);
    // The round clear ran once after the window closed, and the state records it as done.
    EXPECT_TRUE(form->State().RoundClearDone);
}

// ---- Restart ----

TEST_F(LevelFlow, RestartKeepsTheRunningScoreAndStartsTheLevelScoreAgain)
{
    StartOnMenu();
    PlayLevel(kPlainLevel);
    const int levelScore = form->State().LevelScore;
    LandAFruit();
    LandAFruit();
    const int score = Level().Score.Value();
    // Two fruits add 6 to the level score, 3 each, while the running score grows with them.
    EXPECT_EQ(form->State().LevelScore, levelScore + 6);
    Key(kKeyEscape);
    ASSERT_GT(RunUntil([&] { return WindowTakesInput(Level().InGameMenu); }), 0);
    Frames(10);
    Click(Level().Restart);
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsObjectiveInfo; }), 0);
    // Restart sets the level score back to 0 but keeps the running score; the game is not paused,
    // while the timer stays paused under the objective panel.
    EXPECT_EQ(form->State().LevelScore, 0);
    EXPECT_EQ(Level().Score.Value(), score);
    EXPECT_FALSE(form->State().Paused);
    EXPECT_TRUE(Level().Timer.Paused);
}

// ---- Every level object back to idle ----

TEST_F(LevelFlow, TheResetListLeavesEveryObjectIdleEvenMidCascade)
{
    StartOnMenu();
    PlayLevel(kPlainLevel);
    TLevelBoard& board = Level().Board;
    TPoint a, b;
    // FindHint returns a pair that swaps into a match; clicking both starts the swap, and twelve
    // frames later the cascade is under way when Space pauses it.
    ASSERT_TRUE(board.Board.FindHint(a, b));
    board.ClickTile(a);
    board.ClickTile(b);
    Frames(12);
    Key(' ');
    EXPECT_FALSE(Level().Resets.Busy().empty());
    ASSERT_FALSE(board.AtRest());

    // ResetAll runs every entry of the reset list; afterwards none may report busy.
    Level().Resets.ResetAll();
    const std::vector<std::string_view> busy = Level().Resets.Busy();
    // The message is built only on failure, when the list is non-empty, and names the first entry
    // still busy.
    EXPECT_TRUE(busy.empty()) << busy.front();
    // The list keeps the level start's order: the board before its effects, the pause late.
    const auto& entries = Level().Resets.Entries();
    // Index of the named entry in the list; a missing name yields the list's size.
    const auto at = [&](std::string_view name) {
        return std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.Name == name; }) - entries.begin();
    };
    EXPECT_LT(at("darkener"), at("level timer"));
    EXPECT_LT(at("board"), at("locker filler"));
    EXPECT_LT(at("lockers-away"), at("pause"));
    EXPECT_LT(at("pause"), at("progress tube"));
}

// ---- Pause, keys and the menu ----

TEST_F(LevelFlow, PauseHidesTheBoardAndStopsTheClock)
{
    StartOnMenu();
    PlayLevel(kPlainLevel);
    Key(' ');
    EXPECT_TRUE(form->State().Paused);
    // Pausing hides both the board and its frames, and pauses the timer and the progress tube
    // together.
    EXPECT_FALSE(Level().Board.Board.Visible);
    EXPECT_FALSE(Level().Frames.Visible);
    EXPECT_TRUE(Level().Timer.Paused);
    EXPECT_TRUE(Level().Progress.Paused);
    const int elapsed = Level().Timer.ElapsedMs();
    Frames(50);
    // Fifty paused frames leave the elapsed time exactly as it was.
    EXPECT_EQ(Level().Timer.ElapsedMs(), elapsed);
    Key(' ');
    EXPECT_FALSE(form->State().Paused);
    EXPECT_TRUE(Level().Board.Board.Visible);
    Frames(10);
    EXPECT_GT(Level().Timer.ElapsedMs(), elapsed);
}

TEST_F(LevelFlow, KeysActOnlyWhereTheyAreAllowed)
{
    StartOnMenu();
    ASSERT_TRUE(form->StartLevel(1, kPlainLevel));
    // Waiting until the iris has uncovered the panel, so the keys below reach the scene itself.
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsObjectiveInfo && !form->SceneTransition().IsCovering(); }), 0);
    // Esc and Space do nothing on the objective panel; its menu button still opens the menu.
    Key(kKeyEscape);
    Key(' ');
    EXPECT_EQ(form->Scene(), gsObjectiveInfo);
    EXPECT_FALSE(form->State().Paused);
    // The menu button opens the in-game menu even on the panel, and opening it pauses.
    Click(Level().MenuButton);
    EXPECT_EQ(form->Scene(), gsInGameMenu);
    EXPECT_TRUE(form->State().Paused);
    ASSERT_GT(RunUntil([&] { return WindowTakesInput(Level().InGameMenu); }), 0);
    Frames(10);
    // Resume leads back to the panel and lifts the pause the menu set.
    Click(Level().Resume);
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsObjectiveInfo; }), 0);
    EXPECT_FALSE(form->State().Paused);

    InMainGame();
    // Esc opens the menu only while its button is enabled.
    Level().MenuButton.Enabled = false;
    Key(kKeyEscape);
    EXPECT_EQ(form->Scene(), gsMainGame);
    Level().MenuButton.Enabled = true;
    // Space pauses first, so the menu opens over a game already paused.
    Key(' ');
    Key(kKeyEscape);
    EXPECT_EQ(form->Scene(), gsInGameMenu);
    // Paused before the menu, the level stays paused after it.
    ASSERT_GT(RunUntil([&] { return WindowTakesInput(Level().InGameMenu); }), 0);
    Frames(10);
    Click(Level().Resume);
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsMainGame; }), 0);
    // Resuming from the menu keeps the earlier pause instead of clearing it.
    EXPECT_TRUE(form->State().Paused);

    // Once won, Space does nothing.
    Key(' ');
    // The Space just before this line lifted the pause; the objective is reached with the game
    // running.
    ReachTheObjective();
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsRoundClear; }), 0);
    Key(' ');
    EXPECT_FALSE(form->State().Paused);
}

TEST_F(LevelFlow, TheBoardTakesAClickOnlyThroughItsGate)
{
    struct Case {
        const char* what;
        // Each flag sets one condition of the board's gate: the first three through the
        // controller's entry points, effectsBusy by a requested shuffle, covering by a scene
        // transition.
        bool tool, guided, onTarget, effectsBusy, covering;
        int button;
        bool reaches;
    };
    const Case cases[] = {
        {"free", false, false, false, false, false, kMouseLeft, true},
        {"a tool carried or busy", true, false, false, false, false, kMouseLeft, false},
        {"a blow, blast or shuffle under way", false, false, false, true, false, kMouseLeft, false},
        {"guided clicks, off the tile", false, true, false, false, false, kMouseLeft, false},
        {"guided clicks, on the tile", false, true, true, false, false, kMouseLeft, true},
        {"guided clicks, right button", false, true, true, false, false, kMouseRight, false},
        {"the iris covering", false, false, false, false, true, kMouseLeft, false},
    };
    StartOnMenu();
    PlayLevel(kPlainLevel);
    TLevelBoard& board = Level().Board;
    TPoint a, b;
    ASSERT_TRUE(board.Board.FindHint(a, b));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TPoint at = TilePixel(a, board.Board.Left, board.Board.Top);
        // The right button clears a selection; start each case with one made elsewhere.
        board.Board.MouseDown(0, 0, kMouseRight);
        // For the right-button case tile b is selected first, so that clearing the selection can
        // be seen.
        if (c.button == kMouseRight) board.ClickTile(b);
        // The lambdas capture the current case by reference and are replaced each round, so each
        // click sees only its own case's conditions.
        form->EntryPoints.ToolCarriedOrBusy = [&] { return c.tool; };
        form->EntryPoints.GuidedClicksActive = [&] { return c.guided; };
        form->EntryPoints.GuidedClickOnTarget = [&] { return c.onTarget; };
        if (c.effectsBusy) board.Pipeline.RequestShuffle();
        // Going to the scene already shown starts an iris over it, which is what the covering case
        // needs.
        if (c.covering) form->GoToScene(gsMainGame);
        // Twenty pixels into tile a keeps the press inside that tile.
        form->MouseDown(c.button, at.X + 20, at.Y + 20);
        form->MouseUp(c.button, at.X + 20, at.Y + 20);
        // A left click selects the tile; a right one clears the selection made before.
        const bool reached = c.button == kMouseRight ? !board.Board.SelectionShown()
                                                     : board.Board.SelectionShown() && board.Board.SelectedPos() == a;
        EXPECT_EQ(reached, c.reaches);
        // A shuffle or a transition can move the tiles, so the loop waits for rest and finds a
        // fresh pair before the next case.
        if (c.effectsBusy || c.covering) {
            ASSERT_GT(RunUntil([&] { return !form->SceneTransition().Active() && board.AtRest(); }), 0);
            ASSERT_TRUE(board.Board.FindHint(a, b));
        }
    }
}

TEST_F(LevelFlow, ADragOntoANeighbourSwaps)
{
    StartOnMenu();
    PlayLevel(kPlainLevel);
    TLevelBoard& board = Level().Board;
    TPoint a, b;
    ASSERT_TRUE(board.Board.FindHint(a, b));
    const TPoint from = TilePixel(a, board.Board.Left, board.Board.Top);
    const TPoint to = TilePixel(b, board.Board.Left, board.Board.Top);
    // The pointer moves onto tile a before the press; the swap must start while the button is
    // still held over tile b, before the release.
    form->MouseMove(from.X + 23, from.Y + 23);
    form->MouseDown(kMouseLeft, from.X + 23, from.Y + 23);
    form->MouseMove(to.X + 23, to.Y + 23);
    EXPECT_GT(board.Swap.ActiveCount(), 0);
    form->MouseUp(kMouseLeft, to.X + 23, to.Y + 23);
}

// ---- Leaving a running level ----

TEST_F(LevelFlow, LeavingARunningLevelPausesItUnderTheIris)
{
    StartOnMenu();
    PlayLevel(kPlainLevel);
    Key(kKeyEscape);
    ASSERT_GT(RunUntil([&] { return WindowTakesInput(Level().InGameMenu); }), 0);
    Frames(10);
    Click(Level().ToMap);
    Answer(true);
    // Once the iris runs the level is paused; a fruit landed during it must change neither the
    // clock nor the score on the way to the map.
    ASSERT_GT(RunUntil([&] { return form->SceneTransition().Active(); }), 0);
    EXPECT_TRUE(form->State().Paused);
    const int elapsed = Level().Timer.ElapsedMs();
    const int score = Level().Score.Value();
    LandAFruit();
    WaitForScene(gsMap);
    EXPECT_EQ(Level().Timer.ElapsedMs(), elapsed);
    EXPECT_EQ(Level().Score.Value(), score);
}

TEST_F(LevelFlow, OnlyTheWindowsCloseButtonAsksDuringALevel)
{
    StartOnMenu();
    PlayLevel(kPlainLevel);
    // The window's close button asks first: the confirm window comes up, the level pauses and the
    // game keeps running.
    form->CloseRequested();
    EXPECT_EQ(form->Scene(), gsConfirmWindow);
    EXPECT_EQ(Menus().Confirm.MessageKind(), 7);
    EXPECT_TRUE(form->State().Paused);
    EXPECT_TRUE(form->KeepRunning());

    // A logout or a signal ends the game at once; the progress is saved on the way out.
    saves.Files.erase(std::string(kSaveFolder) + "ANNA.sav");
    // A quit request needs no answer; KeepRunning turns false at once, and FormClose writes the
    // save that was removed just before.
    form->QuitRequested();
    EXPECT_FALSE(form->KeepRunning());
    form->FormClose();
    EXPECT_TRUE(HasSavedFile("ANNA.sav"));
}

// ---- Music and comments ----

TEST_F(LevelFlow, EachObjectiveHasItsMusicAndTheClockItsWarnings)
{
    // Each level's objective paired with the music kind its start must queue.
    const std::pair<int, int> cases[] = {{kPlainLevel, mkTargetFruits}, {kCollectLevel, mkCollectFruits},
                                         {kBossLevel, mkBeatMonster},   {kFlowerLevel, mkFindFlowers},
                                         {kTilesLevel, mkClearTiles}};
    StartOnMenu();
    for (const auto& [level, kind] : cases) {
        SCOPED_TRACE(level);
        ASSERT_TRUE(form->StartLevel(1, level));
        EXPECT_EQ(form->MusicBox().NextTrack(), TMusicBox::TrackOfKind(kind));
        // Three frames between starts let the previous level's start settle before the next one.
        Frames(3);
    }
    // The short level runs out: the warning comment switches the music to the time-run track, and
    // the time-up scene then queues the game-over track.
    PlayLevel(kShortLevel);
    ASSERT_GT(RunUntil([&] { return form->MainComment().CommentType() == coTimeRunningOut; }), 0);
    EXPECT_EQ(form->MusicBox().NextTrack(), TMusicBox::TrackOfKind(mkTimeRun));
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsTimeUp; }), 0);
    EXPECT_EQ(form->MusicBox().NextTrack(), TMusicBox::TrackOfKind(mkGameOver));
    EXPECT_EQ(form->MainComment().CommentType(), coTimeUp);
}

TEST_F(LevelFlow, TheFirstIslandsLevelsBringInTheirFeatureWhateverTheFileSays)
{
    StartOnMenu();
    // Reads one probability field of the running board through a member pointer.
    const auto prob = [&](int TGameBoard::*field) { return Level().Board.Board.*field; };
    ASSERT_TRUE(form->StartLevel(1, 1));
    EXPECT_EQ(prob(&TGameBoard::OneUniFruitEveryProb), 15);
    ASSERT_TRUE(form->StartLevel(1, 2));
    EXPECT_EQ(prob(&TGameBoard::OneFruitBombEveryProb), 15);
    // Level 2 gets its own boost while the uni-fruit probability falls back to the default level
    // data, so a level's boost does not carry to the next.
    EXPECT_EQ(prob(&TGameBoard::OneUniFruitEveryProb), TLevelData{}.UniFruitProb) << "level 1's boost stays there";
    ASSERT_TRUE(form->StartLevel(1, 5));
    EXPECT_EQ(prob(&TGameBoard::OneBroomEveryProb), 15);
}

TEST_F(LevelFlow, TheCommentsAreConfiguredForTheirJobs)
{
    StartOnMenu();
    // Three fresh comments share one image list on the headless screen and are set up by the same
    // functions the game uses for the level, flower and map comments.
    TOmegaImageList images(headless.Screen);
    TGameComment level(images), flower(images), map(images);
    ConfigureLevelComment(level);
    ConfigureFlowerComment(flower);
    ConfigureMapComment(map);
    // Compares only the layout and motion fields the configuring functions set, not the text or
    // state of the comments.
    const auto same = [](const TGameComment& a, const TGameComment& b) {
        return a.LettersImg == b.LettersImg && a.FontKind == b.FontKind && a.LetterSizeRatio == b.LetterSizeRatio &&
               a.ShiftAdjListKind == b.ShiftAdjListKind && a.WavingTime == b.WavingTime &&
               a.CenterAdjustX == b.CenterAdjustX && a.CenterAdjustY == b.CenterAdjustY &&
               a.AdditionalHorzSpace == b.AdditionalHorzSpace && a.WaveOnly == b.WaveOnly &&
               a.Alignment == b.Alignment && a.DefinedLeft == b.DefinedLeft && a.DefinedTop == b.DefinedTop;
    };
    EXPECT_TRUE(same(form->MainComment(), level));
    EXPECT_TRUE(same(Level().SecondComment, flower));
    EXPECT_TRUE(same(form->IslandComment(), map));
    // The level and flower set-ups must differ, or the checks above could not tell them apart.
    EXPECT_FALSE(same(level, flower));
}

}  // namespace
