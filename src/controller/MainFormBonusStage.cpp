// TFormMain: the bonus stage that follows a chosen level the first time it is cleared. Its
// set-up, sixty seconds of ladybugs against the clock, the closing comment, the scoring and
// its own result window; the stage counts as played from its set-up on.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

namespace {

constexpr int kBonusObjectiveInfoMs = 3000;

TToolKind toolOfBonus(TBonusKind bonus)
{
    switch (bonus) {
    case boMagicKey: return toMagicKey;
    case boBroom: return toBroom;
    case boAerosol: return toAerosol;
    default: return toNone;
    }
}

}  // namespace

void TFormMain::createBonusStage()
{
    TLevelObjects& level = *level_;
    bonusStage_ = std::make_unique<TLevelBonusStage>(images_, *text_, TPlaySound(*sfx_), level.Score, *money_,
                                                     level.MoneyEffect);
    TLevelBonusStage& bonus = *bonusStage_;
    bonus.RegisterPlayerBlocks(recordOwners_);
    bonus.RegisterResets(level.Resets);
    bonus.Clock.OnTimeUp = [this](TBonusStageTimer&) { bonusStageTimeUp(); };
    TLevelBoard& board = level.Board;
    bonus.Payments.OnShineBurst = [&board](int x, int y) { board.Shine.Start(x, y); };
    bonus.Payments.OnDustPuff = [&board](int x, int y) { board.Dust.Start(x, y); };
    bonus.Payments.OnMedalShine = [this](TMedalKind medal) {
        medalShine_->MedalKind = medal;
        medalShine_->Start(1.0f);
    };
    // Tools won from ladybugs fly to the wall the level uses; the wall's count and the icon in
    // flight decide whether another may be offered.
    bonus.UnlockedTools = [this] { return helperObjects_->Incentives.MaxUnlockedToolKind; };
    bonus.Payments.OnToolWon = [this](TBonusKind won, TPoint from) {
        const TToolKind kind = toolOfBonus(won);
        if (kind != toNone) helperObjects_->Flowing(kind).StartFromPoint(from.X, from.Y, kind);
    };
    bonus.Payments.OnHeldToolQuestion = [this](TBonusKind asked, int& held, bool& iconInFlight) {
        const TToolKind kind = toolOfBonus(asked);
        if (kind == toNone) return;
        TLevelHelperObjects& o = *helperObjects_;
        const TWallTool& wall = kind == toMagicKey ? static_cast<const TWallTool&>(o.Key)
                                : kind == toBroom  ? static_cast<const TWallTool&>(o.Broom)
                                                   : static_cast<const TWallTool&>(o.Aerosol);
        held = wall.Count();
        iconInFlight = o.Flowing(kind).Flying();
    };
}

bool TFormMain::bonusStageRunning() const { return levelRecord_.Objective == goBonusStage; }

// ---- Set-up ----

bool TFormMain::startBonusStage()
{
    TLevelBonusStage& bonus = *bonusStage_;
    if (!bonus.Manager.HasBonusStage(levelIsland_, levelNumber_)) {
        loader_->FreeGroup(igBonusStage);
        return false;
    }
    resetLevelObjects();
    state_.RoundClearDone = false;
    levelRecord_.Objective = goBonusStage;
    TLevelObjects& level = *level_;
    level.Board.Board.CanMatch = false;
    level.ObjectiveInfo.ShowingTime = kBonusObjectiveInfoMs;
    const TToolKind tools = bonus.UnlockedTools ? bonus.UnlockedTools() : toNone;
    bonus.SetUp(levelIsland_, levelNumber_, tools, level.Scoring.MoneyStepForIsland(levelIsland_));
    // The clock and the letter slots show from the objective panel on; the ladybugs and the
    // clock take their sizes from the pictures.
    loader_->LoadGroup(igBonusStage);
    bonus.LoadSizes();
    level.ObjectiveLogo.ObjectiveKind = goBonusStage;
    level.SidePanel.Show();
    panels_.LevelMoney.Show();
    GoToScene(gsObjectiveInfo);
    level.ObjectiveInfo.Start(goBonusStage);
    music_->Request(mkBonusStage);
    return true;
}

// The objective panel has gone.
void TFormMain::bonusStageBegins()
{
    // The panel may go while the menu is open over it; the stage then shows on the way back.
    if (scene_.Value() == gsObjectiveInfo) setScene(gsBonusStage);
    else state_.InGameReturnScene = gsBonusStage;
    bonusStage_->Begin();
    applyPause();
}

void TFormMain::enterBonusStageObjects()
{
    level_->MoneyEffect.ScaleFactor = 1.0f;
    bonusStage_->LoadSizes();
}

// ---- Play ----

void TFormMain::bonusStageFrame()
{
    TLevelBonusStage& bonus = *bonusStage_;
    TLevelObjects& level = *level_;
    updateLevelMoneyPanel();
    drawLevelBackground();
    level.Board.Dust.Frame();
    bonus.AnimalsFrame();
    level.Board.Shine.Frame();
    comment_->Frame();
    drawSidePanelLayer();
    level.MoneyEffect.Frame();
    bonus.WordsAndLettersFrame();
    helpers_->FrameFlowingTools();
    bonus.ClockFrame();
    drawLevelMoneyLayer();
    bonus.MoneyIconFrame();
    drawPauseSign();
    drawScreenDustLayer();
}

void TFormMain::bonusStageMouseDown(int x, int y, int button)
{
    if (comment_->CommentType() == coGo && comment_->IsWaving()) comment_->FinishWaving();
    bonusStage_->Click(x, y, button);
    level_->MenuButton.MouseDown(x, y, button);
}

void TFormMain::bonusStageMouseMove(int x, int y) { level_->MenuButton.MouseMove(x, y, cursorToShow_); }

void TFormMain::bonusStageMouseUp(int x, int y, int button) { level_->MenuButton.MouseUp(x, y, button); }

void TFormMain::bonusStagePaused(bool paused) { bonusStage_->SetPaused(paused); }

// ---- The end of the stage ----

void TFormMain::bonusStageTimeUp()
{
    // The ladybugs in the air fly on; clicks no longer count.
    bonusStage_->Animals.StopSpawning();
    comment_->ShowComment(coBonusRoundClear);
}

void TFormMain::bonusRoundClearCommentWaved()
{
    TLevelBonusStage& bonus = *bonusStage_;
    if (scene_.Value() != gsBonusStage || bonus.Manager.Scene != bsPlaying) return;
    state_.LevelOver = true;
    state_.RoundOver = true;
    level_->SidePanel.Hide();
    music_->Request(mkLevelClear);
    bonus.Clock.Finish();
    bonus.Payments.ScoreStage();
    bonus.Manager.Scene = bsScoring;
    setScene(gsStageResult);
    level_->ResultWindow.Show();
}

void TFormMain::drawBonusStageResult(TWindowPos at)
{
    if (TImageListItem* caps = images_.Find(Img("BonusStageResultCaps")))
        caps->Draw(at.X + kBonusResultCapsAtX, at.Y + kBonusResultCapsAtY, 0);
    bonusStage_->ResultFrame(at.X, at.Y);
}

void TFormMain::bonusResultWindowArrived() { bonusStage_->Payments.ResultWindowArrived(); }

// The stage's money and its played flag survive whatever comes next.
void TFormMain::bonusResultGone() { session_->Progress.SavePlayerProgress(); }
