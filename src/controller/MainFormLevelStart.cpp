// TFormMain: a level starts. Its file is read and checked, every level object goes back to
// idle, the level's values are applied, the lockers drop in behind the objective panel, and
// the panel's going starts the clock.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "platform/Files.h"
#include "platform/PlatformError.h"

namespace {

// How long the objective panel stays, by island and level.
int objectiveInfoMs(int island, int level)
{
    if (island != 1) return 3000;
    if (level == 1 || level == 3) return 3750;
    if (level >= 2 && level <= 8) return 3250;
    return 3000;
}

}  // namespace

bool TFormMain::StartLevel(int island, int level)
{
    const std::string path = LevelFileName(programFolder_ + "Levels/", island, level);
    const auto tell = [this](const std::string& message) {
        if (context_.ShowMessage) context_.ShowMessage(message);
    };
    if (!FileExists(path)) {
        tell("Level file not found: " + path);
        return false;
    }
    TLevelData record;
    try {
        ReadLevel(path, record);
    } catch (const TFileError& error) {
        // Nothing of a bad file reaches play; the player stays where they were.
        tell(error.what());
        return false;
    }
    state_.LevelFilePath = path;
    // Level selection shows, and the win records, the level being played.
    levelDots_->SetIslandIdx(island);
    levelDots_->SetSelIslandLevelIdx(level);
    levelRecord_ = record;
    levelIsland_ = island;
    levelNumber_ = level;

    resetLevelObjects();
    prepareLevel(island, level);
    TLevelObjects& objects = *level_;
    levelHelpersPrepare(island, level);
    prepareLevelDecorations(island, level);
    objects.Combos.MoneyPerFruitCombo = TLevelScoring::ComboMoneyForIsland(island);

    // The board shows once the lockers have dropped in, from the record already read.
    objects.Board.DealWithIntro(levelRecord_.Board);
    objects.SidePanel.Show();
    objects.Scoring.StartLevel(island, levelRecord_.LevelKind);
    requestLevelMusic();

    loader_->FreeGameBackgroundsExcept(island);
    state_.GameBackgroundIdx = static_cast<std::uint8_t>(island);
    objects.ObjectiveInfo.ShowingTime = objectiveInfoMs(island, level);
    bossWaits();
    if (incentiveToAnnounce()) return true;
    GoToScene(gsObjectiveInfo);
    objects.ObjectiveInfo.Start(levelRecord_.Objective);
    return true;
}

void TFormMain::resetLevelObjects()
{
    state_.LevelScore = 0;
    state_.LevelOver = false;
    state_.RoundOver = false;
    level_->Scoring.TakeRoundClearDue();
    playTimeRunning_ = false;
    afterLevelWaits_ = false;
    transition_->Cancel();
    level_->Resets.ResetAll();
}

void TFormMain::prepareLevel(int island, int level)
{
    TLevelObjects& objects = *level_;
    TGameBoard& board = objects.Board.Board;
    ApplyLevel(levelRecord_, board, *boss_, session_->Cheats.QuickLevelCheat);
    if (island == 1) applyIslandOneBoosts(level);
    objects.Timer.Paused = true;
    bossesPrepare();
    state_.RoundClearDone = false;
    board.ActiveMode = levelRecord_.Objective == goFindFlowers ? amFindFlower : amNormal;
    board.CanMatch = true;
}

void TFormMain::requestLevelMusic()
{
    switch (levelRecord_.Objective) {
    case goTargetFruits: music_->Request(mkTargetFruits); break;
    case goCollectFruits:
    case goSpiderHunt: music_->Request(mkCollectFruits); break;
    case goBeatMonster: music_->Request(mkBeatMonster); break;
    case goFindFlowers: music_->Request(mkFindFlowers); break;
    case goClearTiles: music_->Request(mkClearTiles); break;
    default: music_->Request(mkBonusStage); break;
    }
}

// The lockers have dropped in and the board shows: its frames fly in.
void TFormMain::fillerFinished()
{
    level_->Frames.FlyIn();
    levelHelpersFillerFinished();
}

// ---- The objective panel ----

void TFormMain::objectiveInfoFrame()
{
    levelPicture();
    level_->ObjectiveInfo.Frame();
}

void TFormMain::objectiveInfoMouseDown(int x, int y, int button)
{
    TObjectiveInfo& info = level_->ObjectiveInfo;
    if (info.Phase() == TObjectiveInfo::TPhase::Showing) info.Skip();
    level_->MenuButton.MouseDown(x, y, button);
}

void TFormMain::objectiveInfoMouseMove(int x, int y) { level_->MenuButton.MouseMove(x, y, cursorToShow_); }

void TFormMain::objectiveInfoMouseUp(int x, int y, int button) { level_->MenuButton.MouseUp(x, y, button); }

void TFormMain::objectiveInfoStartsHiding()
{
    comment_->ShowComment(coGo);
    tutorialAtObjectiveHiding();
}

void TFormMain::objectiveInfoHidden()
{
    if (bonusStageRunning()) {
        bonusStageBegins();
        return;
    }
    // The panel may go while the menu is open over it; the play then starts on the way back.
    if (scene_.Value() == gsObjectiveInfo) setScene(gsMainGame);
    else state_.InGameReturnScene = gsMainGame;
    playTimeRunning_ = true;
    // A level paused before play began stays paused.
    applyPause();
}

void TFormMain::goCommentWaved()
{
    // The board's shine sweeps by itself while the board shows.
    bossStartsActing();
}
