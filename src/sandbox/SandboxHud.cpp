/*
 * Builds the level's surroundings around a level board and runs them frame by frame. The
 * constructor hands scoring its parts, connects scoring and the helpers to the board and to each
 * other, and sets up the side panel and the result window. StartLevel resets everything and deals
 * the level with its intro; play time starts only once the objective's announcement has gone. When
 * scoring reports a round clear, Frame stops matching and shows the result window. Its OK button
 * hides the window, which fires OnResultClosed.
 */
#include "SandboxHud.h"

#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

void LevelNumberOfFileName(const std::string& path, int& island, int& level)
{
    // Only the file's name is read: "levels/2-07.qbl" gives 2 and 7, while "0-05.qbl" or a level
    // above 99 leaves 1 and 1.
    island = 1;
    level = 1;
    int i = 0, l = 0;
    const std::string name = std::filesystem::path(path).filename().string();
    if (std::sscanf(name.c_str(), "%d-%d.qbl", &i, &l) == 2 && i >= 1 && i <= kIslandCount && l >= 1 && l <= 99) {
        island = i;
        level = l;
    }
}

// Scoring is given parts, State and Trophies declared before it, and Helpers gets the
// HelperObjects declared before it, so each is built when taken.
TSandboxHud::TSandboxHud(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound,
                         TLevelBoard& board)
    : Timer(images)
    , Progress(images)
    , Gather(images)
    , Flowers(images)
    , NewFlower(images)
    , Score(images)
    , Money(images)
    , Combos(images)
    , MoneyEffect(images)
    , Medal(images, text)
    , Stats(images, text)
    , Frames(images)
    , FrameEffect(images)
    , ObjectiveLogo(images)
    , ObjectiveInfo(images)
    , FlowerComment(images)
    , Scoring(TLevelScoringParts{Timer, Progress, Gather, Flowers, NewFlower, Score, Money, Combos, MoneyEffect, Medal,
                                 Stats, Frames, FrameEffect, ObjectiveLogo, FlowerComment},
              State, Trophies)
    , HelperObjects(images)
    , Helpers(HelperObjects, TLevelHelperParts{board.Board, board.Pipeline, board.Stars, board.Shine, board.Blaster,
                                               board.Dust})
    , images_(images)
    , board_(board)
    , sidePanel_(images)
    , resultWindow_(images)
    , okButton_(images, playSound)
{
    ConfigureFlowerComment(FlowerComment);
    Scoring.PlaySound = playSound;
    Score.PlaySound = playSound;
    Money.PlaySound = playSound;
    Gather.PlaySound = playSound;
    Combos.PlaySound = playSound;
    Stats.PlaySound = playSound;
    Scoring.Connect(board.Board, board.Pipeline);
    // The tools, pests, fairy and glass: every landed fruit feeds the waves and the glass.
    Helpers.SetPlaySound(playSound);
    Scoring.OtherLevelValues = &Helpers;
    // Each fruit that scoring counts is passed on to the helpers, and each spider hit the helpers
    // report is passed on to scoring.
    Scoring.OnFruitCounted = [this] { Helpers.FruitCounted(); };
    Helpers.OnSpiderHit = [this] { Scoring.SpiderHit(); };
    Helpers.Connect();
    // When the dropping lockers finish, the helpers are told so, along with the level's objective.
    board.OnIntroFinished = [this] { Helpers.FillerFinished(Scoring.Objective()); };
    Scoring.OnTimeUp = [this] { ObjectiveInfo.Reset(); };
    // Time up resets the announcement. The announcement's end starts the play time, so the clock
    // waits until it has gone.
    ObjectiveInfo.OnHidingComplete = [this](TObjectiveInfo&) { Scoring.StartPlayTime(); };

    sidePanel_.WindowImg = Img("LeftPanel");
    sidePanel_.Left = 0;
    sidePanel_.Top = 0;
    sidePanel_.HidingXPos = kSidePanelHiddenX;
    sidePanel_.HidingYPos = 0;
    sidePanel_.MoveStep = 3;
    sidePanel_.ShowDir = sdToRight;

    resultWindow_.WindowImg = Img("StageResultWindow");
    resultWindow_.Left = kResultWindowX;
    resultWindow_.Top = kResultWindowY;
    resultWindow_.HidingXPos = kResultWindowX;
    resultWindow_.HidingYPos = -400;
    resultWindow_.MoveStep = 20;
    resultWindow_.ShowDir = sdToDown;
    resultWindow_.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) {
        Medal.Left = pos.X + kMedalAtX;
        Medal.Top = pos.Y + kMedalAtY;
        Stats.Left = pos.X + kStatsAtX;
        Stats.Top = pos.Y + kStatsAtY;
        okButton_.SetPos(pos.X + kOkButtonAtX, pos.Y + kOkButtonAtY);
    };
    resultWindow_.OnHidingComplete = [this](TGameMenuWindow&) {
        if (OnResultClosed) OnResultClosed();
    };
    okButton_.ImageName = Img("WindowOKButton");
    // Unlike the bonus rig's OK button, this one hides the window in any phase.
    okButton_.OnClick = [this](TGameButton&) { resultWindow_.Hide(); };

    pauseAlpha_.SetUp(100, 600, 14, 14);
}

void TSandboxHud::LoadSizes()
{
    Scoring.LoadSizes();
    Helpers.LoadSizes();
    ObjectiveInfo.LoadSizes();
    okButton_.LoadSize();
}

void TSandboxHud::StartLevel(const TLevelData& level, int island, int levelNumber, bool quickTest)
{
    island_ = island;
    levelNumber_ = levelNumber;
    // Everything is reset before the level's values are applied, and the board is dealt before
    // scoring starts for the island.
    Scoring.ResetForLevel();
    Helpers.PrepareLevel();
    ObjectiveInfo.Reset();
    resultWindow_.Reset();
    paused_ = false;
    ApplyLevel(level, board_.Board, Scoring, quickTest);
    // Find-flowers levels put the board in its flower mode; every other objective plays normally.
    board_.Board.ActiveMode = level.Objective == goFindFlowers ? amFindFlower : amNormal;
    board_.DealWithIntro(level.Board);   // the lockers drop in first, as a level starts
    Scoring.StartLevel(island, level.LevelKind);
    // The sandbox plays with every tool, a few of each.
    Helpers.ApplyToolAvailability(true);
    for (TWallTool* tool : std::initializer_list<TWallTool*>{&HelperObjects.Key, &HelperObjects.Broom, &HelperObjects.Aerosol})
        tool->SetCount(std::max(tool->Count(), 5));
    Helpers.ShowFairyFor(island, level.Objective);
    Frames.FlyIn();
    sidePanel_.Show();
    ObjectiveInfo.Start(level.Objective);
}

void TSandboxHud::TogglePause()
{
    paused_ = !paused_;
    Helpers.SetPaused(paused_);
    if (paused_) {
        // The timer's own pause state is saved and restored, so a timer already paused before the
        // pause stays paused after it.
        timerPausedBefore_ = Timer.Paused;
        Timer.Paused = true;
    } else {
        Timer.Paused = timerPausedBefore_;
    }
}

void TSandboxHud::Frame()
{
    sidePanel_.Update();
    resultWindow_.Update();
    // While paused, the board and its effects are neither updated nor drawn; the timer, panels and
    // tools still are.
    if (!paused_) Helpers.FrameFairyBack();
    if (!paused_) board_.Frame();
    // The level's picture over the board, back to front.
    if (!paused_) {
        Helpers.FrameEnemies();
        Helpers.FrameFairyFront();
        Progress.Frame();
        Gather.Frame();
        Flowers.Frame();
        Frames.Frame();
        FrameEffect.Frame();
        NewFlower.Frame();
        FlowerComment.Frame();
        MoneyEffect.Frame();
        Combos.Frame();
    }
    Timer.Frame();
    drawSidePanel();
    if (sidePanel_.Phase() != TGameMenuWindow::TPhase::Hidden) {
        const TWindowPos at = sidePanel_.Position();
        // The helpers' side-panel parts follow the panel as it slides.
        Helpers.PlaceSidePanel(at.X, at.Y);
        Helpers.FrameSidePanel();
    }
    drawMoneyPanel();
    Helpers.FrameToolsInHand();
    Helpers.FrameFlowingTools();
    if (paused_) {
        pauseAlpha_.Step();
        if (TImageListItem* sign = images_.Find(Img("Paused")))
            sign->DrawColor(kPauseSignX, kPauseSignY, 0, 0, 0, 1, 1, 255, 255, 255, std::min(pauseAlpha_.RoundedValue(), 255),
                            0, 0);
    }
    ObjectiveInfo.Frame();
    // A due round clear runs here, after the board and every handler have returned.
    if (Scoring.TakeRoundClearDue()) {
        Scoring.RoundClearResults();
        board_.Board.CanMatch = false;
        Timer.Hide();
        resultWindow_.Show();
    }
    drawResult();
}

void TSandboxHud::drawSidePanel()
{
    const TWindowPos at = sidePanel_.Position();
    if (sidePanel_.Phase() == TGameMenuWindow::TPhase::Hidden) return;
    if (TImageListItem* panel = images_.Find(Img("LeftPanel"))) panel->Draw(at.X, at.Y, 0);
    if (TImageListItem* digits = images_.Find(Img("LevelInfoDigit"))) {
        // The island's digit in gold, the level's number in white beside it.
        digits->DrawColor(at.X + kIslandDigitAtX, at.Y + kLevelDigitsAtY, 0, 0, 0, 1, 1, 255, 214, 90, 255, island_ % 10, 0);
        const std::string level = std::to_string(levelNumber_);
        // Each digit of the level number sits one tile width right of the last: 12 draws 1, then
        // 2.
        for (std::size_t i = 0; i < level.size(); ++i)
            digits->Draw(at.X + kLevelDigitAtX + static_cast<int>(i) * digits->TileWidth(), at.Y + kLevelDigitsAtY, level[i] - '0');
    }
    ObjectiveLogo.Left = at.X + kObjectiveLogoAtX;
    ObjectiveLogo.Top = at.Y + kObjectiveLogoAtY;
    ObjectiveLogo.Draw();
    if (TImageListItem* menu = images_.Find(Img("InGameMenuButton"))) menu->Draw(at.X + kMenuButtonAtX, at.Y + kMenuButtonAtY, 0);
    Score.Left = at.X + kScoreAtX;
    Score.Frame();
}

void TSandboxHud::drawMoneyPanel()
{
    if (TImageListItem* panel = images_.Find(Img("MoneyPanel"))) panel->Draw(kMoneyPanelX, kMoneyPanelY, 0);
    Money.Frame();
}

void TSandboxHud::drawResult()
{
    if (!ResultShowing()) return;
    const TWindowPos at = resultWindow_.Position();
    resultWindow_.Draw();
    if (TImageListItem* caps = images_.Find(Img("StageResultCaps")))
        caps->Draw(at.X + kResultCapsAtX, at.Y + kResultCapsAtY, 0);
    Medal.Draw();
    Stats.Frame();
    okButton_.Draw();
}

void TSandboxHud::MouseMove(int x, int y)
{
    int cursor = 0;
    if (ResultShowing()) okButton_.MouseMove(x, y, cursor);
    else if (!paused_) Helpers.MouseMove(x, y, cursor);
}

void TSandboxHud::MouseDown(int x, int y, int button)
{
    // A click during the announcement skips it and is still passed on below.
    if (ObjectiveInfo.Phase() == TObjectiveInfo::TPhase::Showing) ObjectiveInfo.Skip();
    if (ResultShowing()) okButton_.MouseDown(x, y, button);
    else if (!paused_) Helpers.MouseDown(x, y, button);
}

void TSandboxHud::MouseUp(int x, int y, int button)
{
    // Unlike mouse-down and mouse-move, a mouse-up reaches the helpers even while paused.
    if (ResultShowing()) okButton_.MouseUp(x, y, button);
    else Helpers.MouseUp(x, y, button);
}
