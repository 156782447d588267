// TFormMain: the level's objects made, wired to the level flow, and listed in the order a
// level start resets them.
#include "MainForm.h"

void TFormMain::createLevelObjects()
{
    // The level objects share the form's state, money and trophy manager rather than keeping their
    // own.
    level_ = std::make_unique<TLevelObjects>(images_, *text_, TPlaySound(*sfx_), *money_, state_, *trophyManager_);
    // Order matters here: wireLevelObjects sets the side panel's OnPosUpdate, and
    // createLevelHelpers then wraps whatever handler is present. If the helpers were created
    // first, their side-panel placement would be overwritten.
    configureComments();
    level_->Scoring.RegisterPlayerBlocks(recordOwners_);
    wireLevelObjects();
    createBossObjects();
    wireInGameMenu();
    createLevelHelpers();
    registerLevelResets();
    createTutorial();
    createBonusStage();
    // The requested island and level are read when the entry point is called, not when it is
    // created.
    EntryPoints.StartLevel = [this] { return StartLevel(state_.RequestedIsland, state_.RequestedLevel); };
    EntryPoints.OpenInGameMenu = [this] { showInGameMenu(); };
    // The menu button's enabled flag is read live on every call.
    EntryPoints.InGameMenuButtonEnabled = [this] { return level_->MenuButton.Enabled; };
    EntryPoints.PausingAllowed = [this] { return pauseAllowedHere(); };
}

void TFormMain::configureComments()
{
    // The map's comment is configured with the map.
    ConfigureLevelComment(*comment_);
    ConfigureFlowerComment(level_->SecondComment);
    // Go, round clear and boss victory, and bonus round clear each continue the level flow once
    // their comment has waved. Round clear and boss victory share the same follow-up; every other
    // comment type is ignored.
    comment_->OnWavingFinished = [this](TGameComment&, TGameCommentType type) {
        switch (type) {
        case coGo: goCommentWaved(); break;
        case coGameRoundClear:
        case coBossVictory: roundClearCommentWaved(); break;
        case coBonusRoundClear: bonusRoundClearCommentWaved(); break;
        default: break;
        }
    };
}

void TFormMain::loadLevelSizes()
{
    // The sizes of the level, its second comment, the helpers and the tutorial layout are loaded
    // together.
    level_->LoadSizes();
    level_->SecondComment.LoadSizes();
    helpers_->LoadSizes();
    tutorial_->LoadLayout();
}

void TFormMain::wireLevelObjects()
{
    TLevelObjects& level = *level_;
    TLevelScoring& scoring = level.Scoring;
    // The scoring reports the two clock events to the form.
    scoring.OnTimeUp = [this] { timeUp(); };
    scoring.OnTimeRunningOut = [this] { timeRunningOut(); };
    // The best time is returned through the out parameter, taken from the level dots for the
    // selected level.
    scoring.OnBestTimeQuestion = [this](int& bestTime) { bestTime = levelDots_->SelBestTime(); };

    TLevelBoard& board = level.Board;
    board.OnIntroFinished = [this] { fillerFinished(); };
    board.Away.OnAboutSpreading = [this](TLockersAwayEffect&) { lockersAboutToSpread(); };
    // The won board's lockers have flown away (a lost board's end waits for the question).
    board.OnBoardGone = [this] { lockersGone(); };
    // The lost board's effect decides when the play-again question opens; lostBoardAsksForDialog
    // ignores it outside the time-up scene.
    board.Lost.OnTimeForDialogWindow = [this](TLostBoardEffect&) { lostBoardAsksForDialog(); };
    // Board clicks pass only while boardGateOpen allows them.
    board.ClicksGate = [this] { return boardGateOpen(); };
    // Drags are refused while guided clicks are active, so the tutorial's prescribed clicks cannot
    // be bypassed by dragging.
    board.Input.DragsAllowed = [this] { return !guidedClicksActive(); };
    board.Pipeline.OnNoMoreMovesFound = [this] { noMoreMoves(); };
    // The locker frames fly out while a shuffle runs and fly back in when it ends.
    board.Pipeline.OnShuffleStarting = [this] { level_->Frames.FlyOut(); };
    board.Pipeline.OnShuffleFinished = [this] { level_->Frames.FlyIn(); };

    level.ObjectiveInfo.OnStartHiding = [this](TObjectiveInfo&) { objectiveInfoStartsHiding(); };
    level.ObjectiveInfo.OnHidingComplete = [this](TObjectiveInfo&) { objectiveInfoHidden(); };

    // This handler is later chained by createLevelHelpers, which keeps it and adds the helpers'
    // own placement.
    level.SidePanel.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos at) { level_->PlaceOnSidePanel(at); };
    level.MenuButton.OnClick = [this](TGameButton&) { openInGameMenu(); };

    TGameMenuWindow& result = level.ResultWindow;
    // The result window moves its contents with it. The window arriving starts the result; its
    // timer and the OK button both close it, and closeResultWindow acts only in the Shown phase,
    // so the two cannot close it twice. Once hidden, the level goes on through afterStageResult.
    result.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos at) { level_->PlaceOnResultWindow(at); };
    result.OnShowingComplete = [this](TGameMenuWindow&) { resultWindowArrived(); };
    result.OnShownTimerReached = [this](TGameMenuWindow&) { closeResultWindow(); };
    result.OnHidingComplete = [this](TGameMenuWindow&) { afterStageResult(); };
    level.ResultOK.OnClick = [this](TGameButton&) { closeResultWindow(); };
}

void TFormMain::wireInGameMenu()
{
    TLevelObjects& level = *level_;
    TGameMenuWindow& menu = level.InGameMenu;
    menu.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos at) { level_->PlaceOnInGameMenu(at); };
    menu.OnStartShowing = [this](TGameMenuWindow&) { darkenBehindWindow(); };
    menu.OnStartHiding = [this](TGameMenuWindow&) { inGameMenuStartsHiding(); };
    menu.OnHidingComplete = [this](TGameMenuWindow&) { inGameMenuHidden(); };
    // Resume and restart go through inGameMenuClick, distinguished by their string keys.
    level.Resume.OnClick = [this](TGameButton&) { inGameMenuClick("RESUME_GAME"); };
    level.Restart.OnClick = [this](TGameButton&) { inGameMenuClick("RESTART_GAME"); };
    level.Options.OnClick = [this](TGameButton&) { inGameOptionsClick(); };
    level.Help.OnClick = [this](TGameButton&) { inGameHelpClick(); };
    level.ToMap.OnClick = [this](TGameButton&) { OpenConfirm(6); };
}

// The level's objects in the order a level start puts them back; each tells whether it is
// idle, so a reset in the middle of a cascade can be seen to leave nothing running.
void TFormMain::registerLevelResets()
{
    // Each entry pairs a reset with an idle test; entries run in the order they are added here.
    TLevelObjects& level = *level_;
    TLevelBoard& board = level.Board;
    TLevelResetList& list = level.Resets;
    // The darkener counts as idle when it is not active.
    list.Add("darkener", [this] { menus_->Darkener.Off(); }, [this] { return !menus_->Darkener.Active(); });
    list.Add("money panel", [this] { panels_.LevelMoney.Reset(); },
             [this] { return panels_.LevelMoney.Phase() == TPanelMover::TPhase::Hidden; });
    list.Add("side panel", [&level] { level.SidePanel.Reset(); },
             [&level] { return level.SidePanel.Phase() == TGameMenuWindow::TPhase::Hidden; });
    list.Add("level timer", [&level] { level.Timer.Reset(); }, [&level] { return level.Timer.IsIdle(); });
    list.Add("money effect", [&level] { level.MoneyEffect.Reset(); }, [&level] { return level.MoneyEffect.IsIdle(); });
    list.Add("objective info", [&level] { level.ObjectiveInfo.Reset(); },
             [&level] { return level.ObjectiveInfo.IsIdle(); });
    // One entry resets the window, the medal and the stats together, but only the window's phase
    // decides whether the entry is idle.
    list.Add("stage result window",
             [&level] {
                 level.ResultWindow.Reset();
                 level.Medal.Reset();
                 level.Stats.Reset();
             },
             [&level] { return level.ResultWindow.Phase() == TGameMenuWindow::TPhase::Hidden; });
    list.Add("main comment", [this] { comment_->Hide(); }, [this] { return comment_->IsIdle(); });
    list.Add("second comment", [&level] { level.SecondComment.Hide(); },
             [&level] { return level.SecondComment.IsIdle(); });
    list.Add("map comment", [this] { islandComment_->Hide(); }, [this] { return islandComment_->IsIdle(); });
    // The pipeline is emptied before the board is reset for the level, and the board counts as
    // idle once the pipeline is at rest.
    list.Add("board",
             [&board] {
                 board.Pipeline.ClearAll();
                 board.Board.ResetForLevel();
             },
             [&board] { return board.Pipeline.AtRest(); });
    list.Add("global shine", [&board] { board.GlobalShine.Reset(); }, [&board] { return !board.GlobalShine.Sweeping(); });
    list.Add("uni-bubble effect", [&board] { board.UniBubble.Reset(); }, [&board] { return !board.UniBubble.Active(); });
    list.Add("combos", [&level] { level.Combos.Reset(); }, [&level] { return level.Combos.IsIdle(); });
    list.Add("locker filler", [&board] { board.Filler.ClearAll(); }, [&board] { return !board.Filler.Active(); });
    list.Add("grouped fruits", [&board] { board.Grouped.ClearAll(); }, [&board] { return board.Grouped.Idle(); });
    // Counters serve as idle tests where an effect has no flag: for example, falling fruits are
    // idle only at zero in flight.
    list.Add("falling fruits", [&board] { board.Falling.ClearAll(); }, [&board] { return board.Falling.InFlight() == 0; });
    list.Add("opening lockers", [&board] { board.Opening.ClearAll(); }, [&board] { return board.Opening.Idle(); });
    list.Add("swap effect", [&board] { board.Swap.ClearAll(); }, [&board] { return board.Swap.ActiveCount() == 0; });
    list.Add("locker pieces", [&board] { board.Pieces.ClearAll(); }, [&board] { return board.Pieces.LivePieces() == 0; });
    list.Add("locker frames", [&level] { level.Frames.Reset(); }, [&level] { return level.Frames.IsIdle(); });
    list.Add("locker frame effect", [&level] { level.FrameEffect.Reset(); },
             [&level] { return level.FrameEffect.IsIdle(); });
    list.Add("bomb effect", [&board] { board.Bomb.Reset(); }, [&board] { return !board.Bomb.Active(); });
    list.Add("matched effect", [&board] { board.Cyan.Reset(); }, [&board] { return board.Cyan.LiveParticles() == 0; });
    list.Add("bounce dust", [&board] { board.Dust.Reset(); }, [&board] { return board.Dust.LivePuffs() == 0; });
    list.Add("confetti", [this] { confetti_->Reset(); }, [this] { return !confetti_->Busy(); });
    list.Add("hammered objects", [&board] { board.Hammered.ClearAll(); }, [&board] { return !board.Hammered.Active(); });
    list.Add("hammer effect", [&board] { board.Hammer.Stop(); }, [&board] { return !board.Hammer.Active(); });
    list.Add("lost-board effect", [&board] { board.Lost.ClearAll(); }, [&board] { return !board.Lost.Active(); });
    list.Add("shuffle-away", [&board] { board.ShuffleAway.ClearAll(); }, [&board] { return !board.ShuffleAway.Active(); });
    list.Add("lockers-away", [&board] { board.Away.ClearAll(); }, [&board] { return !board.Away.Active(); });
    list.Add("medal shine", [this] { medalShine_->Reset(); }, [this] { return !medalShine_->Shining(); });
    list.Add("general shine", [this] { generalShine_->Reset(); }, [this] { return !generalShine_->Shining(); });
    list.Add("trophies shine", [this] { trophiesShine_->Reset(); }, [this] { return !trophiesShine_->Active(); });
    // The helpers' PrepareLevel acts as their reset, and a single Idle test covers tools, pests,
    // the fairy and the shuffle glass.
    list.Add("tools, pests, fairy and shuffle glass", [this] { helpers_->PrepareLevel(); },
             [this] { return helpers_->Idle(); });
    // Unpausing goes through SetPaused so that applyPause runs. PausedBeforeMenu is cleared as
    // well, so a new level neither starts paused nor remembers a pause from an earlier level.
    list.Add("pause",
             [this] {
                 SetPaused(false);
                 state_.PausedBeforeMenu = false;
             },
             [this] { return !state_.Paused; });
    list.Add("in-game menu", [&level] { level.InGameMenu.Reset(); },
             [&level] { return level.InGameMenu.Phase() == TGameMenuWindow::TPhase::Hidden; });
    list.Add("progress tube", [&level] { level.Progress.Reset(); }, [&level] { return level.Progress.IsIdle(); });
    // Boss and island entries are inserted at this point in the order; the island adds its plant
    // announcer.
    registerBossResets(list);
    registerIslandResets(list);
    list.Add("flower collection", [&level] { level.Flowers.Reset(); }, [&level] { return level.Flowers.IsIdle(); });
    list.Add("new-flower effect", [&level] { level.NewFlower.Reset(); }, [&level] { return level.NewFlower.IsIdle(); });
    list.Add("fruit gather", [&level] { level.Gather.Reset(); }, [&level] { return level.Gather.IsIdle(); });
    // The trophy manager is idle only when no announcement is showing and its resume flag is
    // clear.
    list.Add("trophy manager's level counters", [this] { trophyManager_->Reset(); },
             [this] { return !trophyManager_->AnnouncementShowing() && !trophyManager_->ResumeFlag(); });
    list.Add("trophy announcer", [this] { trophyAnnouncer_->Reset(); }, [this] { return !trophyAnnouncer_->Showing(); });
    // These three effects are also parts handed to the helpers; they are reset after the helpers'
    // entry.
    list.Add("shine effect", [&board] { board.Shine.Reset(); }, [&board] { return !board.Shine.Active(); });
    list.Add("stars effect", [&board] { board.Stars.Reset(); }, [&board] { return board.Stars.LiveStars() == 0; });
    list.Add("blaster effect", [&board] { board.Blaster.Reset(); }, [&board] { return !board.Blaster.Active(); });
}
