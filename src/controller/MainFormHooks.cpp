// TFormMain: where the menus meet parts of the game that are built elsewhere. The entry
// points call what those parts assign; the scenes still to come and the objects the menu
// scenes move are here, one group per scene, each empty until its part fills it.
#include "MainForm.h"

// ---- Entry points ----

void TFormMain::enterMap()
{
    if (EntryPoints.EnterMap) EntryPoints.EnterMap();
}

bool TFormMain::startLevel()
{
    // The level asked for is kept, so the level flow finds it however it was started.
    state_.RequestedIsland = levelDots_->IslandIdx();
    state_.RequestedLevel = levelDots_->SelIslandLevelIdx();
    ++state_.LevelRequests;
    return EntryPoints.StartLevel && EntryPoints.StartLevel();
}

void TFormMain::nextDestination()
{
    if (EntryPoints.NextDestination) EntryPoints.NextDestination();
}

void TFormMain::openInGameMenu()
{
    if (EntryPoints.OpenInGameMenu) EntryPoints.OpenInGameMenu();
}

bool TFormMain::inGameMenuButtonEnabled() const
{
    return EntryPoints.InGameMenuButtonEnabled && EntryPoints.InGameMenuButtonEnabled();
}

bool TFormMain::pausingAllowed() const
{
    return EntryPoints.PausingAllowed && EntryPoints.PausingAllowed();
}

// The pictures under the in-game windows: the level as it stands.
void TFormMain::inGameReturnPicture()
{
    switch (state_.InGameReturnScene) {
    case gsBonusStage: bonusStageFrame(); break;
    case gsObjectiveInfo: objectiveInfoFrame(); break;
    default: mainGameFrame(); break;
    }
}

