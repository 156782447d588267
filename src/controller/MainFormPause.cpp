// TFormMain: pausing a level and the in-game menu over it.
#include "MainForm.h"

namespace {

constexpr const char* kResumeTag = "RESUME_GAME";
constexpr const char* kRestartTag = "RESTART_GAME";

}  // namespace

bool TFormMain::pauseAllowedHere() const
{
    const TGameSceneValues scene = scene_.Value();
    return scene == gsMainGame || scene == gsObjectiveInfo ||
           (scene == gsBonusStage && bonusStage_->Manager.Scene == bsPlaying);
}

// Paused, the board and everything moving on it are hidden, so the board cannot be studied
// while the clock stands; the clock runs only while the level is being played, and never again
// once the round is over (a trophy window closing after the win must not add to the time).
void TFormMain::applyPause()
{
    const bool shown = !state_.Paused;
    TLevelObjects& level = *level_;
    levelBoardVisible_ = shown;
    level.Board.Board.Visible = shown;
    level.Frames.Visible = shown;
    level.FrameEffect.Visible = shown;
    level.Combos.Visible = shown;
    level.NewFlower.Visible = shown;
    level.MoneyEffect.Visible = shown;
    level.ObjectiveInfo.Visible = shown;
    comment_->Visible = shown;
    level.SecondComment.Visible = shown;
    level.Progress.Paused = state_.Paused;
    level.Timer.Paused = state_.Paused || !playTimeRunning_ || state_.RoundOver;
    levelHelpersPaused(state_.Paused);
    tutorialPaused(state_.Paused);
    bonusStagePaused(state_.Paused);
    bossesPaused(state_.Paused);
}

void TFormMain::setLevelTimerRelaxedMode(TRelaxedMode mode)
{
    level_->Timer.RelaxedMode = mode;
}

// ---- The in-game menu ----

void TFormMain::showInGameMenu()
{
    const TGameSceneValues scene = scene_.Value();
    if (scene != gsMainGame && scene != gsObjectiveInfo && scene != gsBonusStage) return;
    TLevelObjects& level = *level_;
    state_.InGameReturnScene = scene;
    // A restart from a stage's objective panel would play the cleared level again and lose
    // the stage, which counts as played from its set-up.
    level.Restart.Enabled = scene != gsBonusStage && !bonusStageRunning();
    if (pauseAllowedHere()) {
        state_.PausedBeforeMenu = state_.Paused;
        SetPaused(true);
    }
    setScene(gsInGameMenu);
    level.InGameMenu.Tag.clear();
    level.InGameMenu.Show();
}

void TFormMain::resetInGameMenuWindow()
{
    level_->InGameMenu.Reset();
}

void TFormMain::inGameMenuFrame()
{
    inGameReturnPicture();
    menus_->Darkener.Draw();
    TLevelObjects& level = *level_;
    level.InGameMenu.Update();
    level.InGameMenu.Draw();
    for (TGameButton* button : level.InGameMenuButtons()) button->Draw();
}

void TFormMain::inGameMenuMouseDown(int x, int y, int button)
{
    if (!WindowTakesInput(level_->InGameMenu)) return;
    const TGameSceneValues scene = scene_.Value();
    for (TGameButton* control : level_->InGameMenuButtons())
        if (scene_.Value() == scene) control->MouseDown(x, y, button);
}

void TFormMain::inGameMenuMouseMove(int x, int y)
{
    if (!WindowTakesInput(level_->InGameMenu)) return;
    for (TGameButton* control : level_->InGameMenuButtons()) control->MouseMove(x, y, cursorToShow_);
}

void TFormMain::inGameMenuMouseUp(int x, int y, int button)
{
    if (!WindowTakesInput(level_->InGameMenu)) return;
    const TGameSceneValues scene = scene_.Value();
    for (TGameButton* control : level_->InGameMenuButtons())
        if (scene_.Value() == scene) control->MouseUp(x, y, button);
}

void TFormMain::inGameMenuClick(const char* tag)
{
    level_->InGameMenu.Tag = tag;
    level_->InGameMenu.Hide();
}

void TFormMain::inGameMenuStartsHiding()
{
    if (scene_.Value() != gsInGameMenu) return;
    menus_->Darkener.Lighten();
    // A restart leaves the level paused: nothing of it may run under the iris.
    if (level_->InGameMenu.Tag != kRestartTag && !state_.PausedBeforeMenu) SetPaused(false);
}

void TFormMain::inGameMenuHidden()
{
    const std::string tag = level_->InGameMenu.Tag;
    if (tag != kResumeTag && tag != kRestartTag) return;
    setScene(state_.InGameReturnScene);
    if (tag == kRestartTag) restartLevel();
}

void TFormMain::restartLevel()
{
    const bool wasOver = state_.RoundOver;
    leaveRunningLevel();
    if (startLevel()) return;
    // The file could not be read again: the level goes on as it was.
    state_.RoundOver = wasOver;
    level_->Board.Board.CanMatch = !wasOver;
    if (!state_.PausedBeforeMenu) SetPaused(false);
}

void TFormMain::inGameOptionsClick()
{
    level_->InGameMenu.Reset();
    openOptions("INGAME_OPTIONS");
}

void TFormMain::inGameHelpClick()
{
    level_->InGameMenu.Reset();
    menus_->Darkener.Off();
    state_.HelpReturnScene = gsMainGame;
    setScene(gsHelp);
}
