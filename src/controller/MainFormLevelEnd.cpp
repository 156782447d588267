// TFormMain: how a level ends. A won round is cleared once: results, money, time and save,
// the board flies off and the result window comes; a spent clock crumbles the board and asks
// whether to play again. Either way the level is left paused, so nothing of it runs on under
// the iris.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

// ---- The round is won ----

void TFormMain::roundClear()
{
    if (state_.RoundClearDone) return;
    state_.RoundClearDone = true;
    TLevelObjects& level = *level_;
    TLevelBoard& board = level.Board;

    // Play stops.
    state_.LevelOver = true;
    state_.RoundOver = true;
    playTimeRunning_ = false;
    level.Timer.Paused = true;
    board.Board.CanMatch = false;
    tutorialClose();
    levelHelpersRoundEnded();
    if (board.ShuffleAway.Active()) {
        board.ShuffleAway.ClearAll();
        board.Board.CanDraw = true;
    }

    // Medal, statistics and money; the money ends in tens.
    level.Scoring.RoundClearResults();
    medalShine_->MedalKind = level.Medal.MedalKind;
    // A win inside the first second is a time of 1 s: 0 would read "never completed".
    level.Stats.PlayingTime = std::max(level.Stats.PlayingTime, 1);
    levelDots_->RecordTime(level.Stats.PlayingTime);
    recordIncentiveAndUnlocks();
    unlockShopItemsUpTo(levelIsland_, levelNumber_);

    setScene(gsRoundClear);
    music_->Request(mkLevelClear);
    comment_->ShowComment(levelRecord_.Objective == goBeatMonster ? coBossVictory : coGameRoundClear);
    session_->RoundClear();
}

void TFormMain::roundClearCommentWaved()
{
    if (scene_.Value() != gsRoundClear) return;
    levelHelpersCommentWaved();
    TLevelBoard& board = level_->Board;
    board.Board.CanDraw = false;
    board.Pipeline.ClearAll();
    board.Away.UniFruitColorIndex = board.Board.UniColor();
    board.Away.StartLockersAway(board.Board.Board());
}

void TFormMain::lockersAboutToSpread()
{
    TLevelObjects& level = *level_;
    level.Timer.Hide();
    level.SidePanel.Hide();
    // The meter's own ending plays as it leaves.
    level.Progress.Hide();
    level.Gather.Hide();
    level.Flowers.Hide();
    bossDefeatEnds();
}

void TFormMain::lockersGone()
{
    // Only a won board's end leads to the result; a lost one waits for its question.
    if (scene_.Value() != gsRoundClear) return;
    setScene(gsStageResult);
    level_->ResultWindow.Show();
    medalShine_->Start(1.0f);
}

// ---- The result window ----

void TFormMain::stageResultFrame()
{
    levelPicture();
    drawStageResult();
    drawPlantAnnouncer();
}

void TFormMain::drawStageResult()
{
    TLevelObjects& level = *level_;
    level.ResultWindow.Update();
    if (level.ResultWindow.Phase() == TGameMenuWindow::TPhase::Hidden) return;
    const TWindowPos at = level.ResultWindow.Position();
    level.ResultWindow.Draw();
    if (bonusStageRunning()) {
        // A stage has no medal of its own: its lines, and a silver shine for the whole word.
        drawBonusStageResult(at);
        medalShine_->Frame();
        drawResultFlight();
        level.ResultOK.Draw();
        return;
    }
    if (TImageListItem* caps = images_.Find(Img("StageResultCaps")))
        caps->Draw(at.X + kResultCapsAtX, at.Y + kResultCapsAtY, 0);
    level.Medal.Draw();
    level.Stats.Frame();
    medalShine_->Frame();
    drawResultFlight();
    level.ResultOK.Draw();
}

void TFormMain::stageResultMouseDown(int x, int y, int button)
{
    if (WindowTakesInput(level_->ResultWindow)) level_->ResultOK.MouseDown(x, y, button);
}

void TFormMain::stageResultMouseMove(int x, int y)
{
    if (WindowTakesInput(level_->ResultWindow)) level_->ResultOK.MouseMove(x, y, cursorToShow_);
}

void TFormMain::stageResultMouseUp(int x, int y, int button)
{
    if (WindowTakesInput(level_->ResultWindow)) level_->ResultOK.MouseUp(x, y, button);
}

void TFormMain::resultWindowArrived()
{
    startResultFlight();
    if (bonusStageRunning()) {
        bonusResultWindowArrived();
        return;
    }
    const TPlaySound play(*sfx_);
    if (level_->Medal.MedalKind == mdGold) play(Sfx("NotifyHigh"));
    else play(Sfx("NotifyLow"));
}

void TFormMain::closeResultWindow()
{
    TGameMenuWindow& window = level_->ResultWindow;
    if (window.Phase() != TGameMenuWindow::TPhase::Shown) return;
    medalShine_->Stop();
    window.Hide();
}

void TFormMain::afterStageResult()
{
    money_->Snap();
    if (bonusStageRunning()) bonusResultGone();
    if (progressTrophiesAnnounced()) {
        afterLevelWaits_ = true;
        return;
    }
    afterLevel();
}

void TFormMain::afterLevel()
{
    afterLevelWaits_ = false;
    // Nothing follows a bonus stage but the way on.
    if (!bonusStageRunning()) {
        if (plantToAnnounce()) return;
        if (startBonusStage()) return;
    }
    levelNextDestination();
}

// ---- The clock is spent ----

void TFormMain::timeUp()
{
    // The scoring has closed the round: neither a win nor a second time-up can follow.
    TLevelObjects& level = *level_;
    TLevelBoard& board = level.Board;
    playTimeRunning_ = false;
    state_.LevelOver = true;
    setScene(gsTimeUp);
    music_->Request(mkGameOver);
    levelHelpersTimeUp();
    bossWaits();
    board.Board.CanMatch = false;
    board.Board.CanDraw = false;
    board.Pipeline.ClearAll();
    board.Lost.UniFruitColorIndex = board.Board.UniColor();
    board.Lost.StartLostBoard(board.Board.Board());
    comment_->ShowComment(coTimeUp);
    session_->OfferScore();
}

void TFormMain::lostBoardAsksForDialog()
{
    if (scene_.Value() == gsTimeUp) OpenConfirm(0);
}

// ---- Leaving the level ----

void TFormMain::leaveRunningLevel()
{
    // Nothing of the level may run on under the iris: no clock, no trophy, no late score.
    SetPaused(true);
    state_.RoundOver = true;
    playTimeRunning_ = false;
    level_->Timer.Paused = true;
    level_->Board.Board.CanMatch = false;
}

void TFormMain::levelNextDestination()
{
    leaveRunningLevel();
    nextDestination();
}

// ---- The session ends from outside ----

void TFormMain::QuitRequested()
{
    guarded("close", [this] { keepRunning_ = false; });
}
