// TFormMain: the tools on the side panel's wall and their flying icons, the spiders and worms
// with their webs and the hunt, the fairy Vevi and the shuffle glass, in the level being
// played. They are reset with the level's objects, take the level file's values through the
// scoring, are drawn in the level picture's layers and take the player's clicks before the
// board; their counts and unlocks are kept with the player.
#include "MainForm.h"

void TFormMain::createLevelHelpers()
{
    TLevelObjects& level = *level_;
    TLevelBoard& board = level.Board;
    helperObjects_ = std::make_unique<TLevelHelperObjects>(images_);
    helpers_ = std::make_unique<TLevelHelpers>(
        *helperObjects_, TLevelHelperParts{board.Board, board.Pipeline, board.Stars, board.Shine, board.Blaster, board.Dust});
    TLevelHelpers& helpers = *helpers_;
    helpers.SetPlaySound(TPlaySound(*sfx_));
    // The level file's pests and glass come through the scoring; every landed fruit feeds
    // both waves and the glass.
    level.Scoring.OtherLevelValues = &helpers;
    level.Scoring.OnFruitCounted = [this] { helpers_->FruitCounted(); };
    helpers.OnSpiderHit = [this] { level_->Scoring.SpiderHit(); };
    helpers.OnWormHit = [this] {
        if (!state_.RoundOver) trophyManager_->CountWorm();
    };
    helpers.OnShuffling = [this] { comment_->ShowComment(coShuffling); };
    helpers.OnSprayOverBoss = [this](TRect sprayRect) { bossSprayCheck(sprayRect); };
    // After the level's own handlers: the helpers keep the pipeline's join points they find.
    helpers.Connect();
    helpers.RegisterPlayerBlocks(recordOwners_);

    // The wall, its counts and the glass ride on the side panel.
    const auto placed = level.SidePanel.OnPosUpdate;
    level.SidePanel.OnPosUpdate = [this, placed](TGameMenuWindow& panel, TWindowPos at) {
        if (placed) placed(panel, at);
        helpers_->PlaceSidePanel(at.X, at.Y);
    };
    EntryPoints.ToolCarriedOrBusy = [this] { return helpers_->ToolBusy(); };
    incentiveAnnouncer_->OnWindowHidingComplete = [this](TIncentiveAnnouncer&) { incentiveWindowGone(); };
}

bool TFormMain::toolCarriedOrBusy() const
{
    return EntryPoints.ToolCarriedOrBusy && EntryPoints.ToolCarriedOrBusy();
}

// ---- One level ----

void TFormMain::levelHelpersPrepare(int island, int level)
{
    TLevelHelperObjects& o = *helperObjects_;
    helpers_->ApplyToolAvailability(session_->Cheats.AllLevelsCheat);
    helpers_->ShowFairyFor(island, levelRecord_.Objective);
    const TWindowPos panel = level_->SidePanel.Position();
    helpers_->PlaceSidePanel(panel.X, panel.Y);
    // On the very first level the fairy comes with the objective panel, for the first lesson;
    // an incentive window before it holds her back until the panel shows.
    fairyWaitsForObjectiveInfo_ = island == 1 && level == 1;
    if (fairyWaitsForObjectiveInfo_ && !o.Incentives.ShouldAnnounce(island, level)) {
        fairyWaitsForObjectiveInfo_ = false;
        helpers_->StartFairyNow();
    }
}

void TFormMain::levelHelpersFillerFinished()
{
    helpers_->FillerFinished(levelRecord_.Objective, !fairyWaitsForObjectiveInfo_);
}

void TFormMain::levelHelpersRoundEnded() { helpers_->RoundEnded(); }

void TFormMain::levelHelpersTimeUp() { helpers_->TimeUp(); }

void TFormMain::levelHelpersCommentWaved() { helpers_->RoundClearCommentDone(); }

void TFormMain::levelHelpersPaused(bool paused) { helpers_->SetPaused(paused); }

// ---- The player's mouse: a tool in hand takes the click before the board ----

void TFormMain::levelHelpersMouseDown(int x, int y, int button)
{
    if (!state_.Paused) helpers_->MouseDown(x, y, button);
}

void TFormMain::levelHelpersMouseMove(int x, int y)
{
    if (!state_.Paused) helpers_->MouseMove(x, y, cursorToShow_);
}

void TFormMain::levelHelpersMouseUp(int x, int y, int button) { helpers_->MouseUp(x, y, button); }

// ---- The layers ----

void TFormMain::drawFairyBackLayer() { helpers_->FrameFairyBack(); }

void TFormMain::drawFairyFrontLayer() { helpers_->FrameFairyFront(); }

void TFormMain::drawToolInHandLayer() { helpers_->FrameToolsInHand(); }

void TFormMain::drawFlowingToolsLayer() { helpers_->FrameFlowingTools(); }
