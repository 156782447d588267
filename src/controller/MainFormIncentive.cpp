// TFormMain: the window before an early level that tells the player which new object it
// brings. It comes once a level, over the level's picture, until the level has been cleared;
// when it has gone the level's start goes on with its objective panel.
#include "MainForm.h"

bool TFormMain::incentiveToAnnounce()
{
    if (!helperObjects_->Incentives.ShouldAnnounce(levelIsland_, levelNumber_)) return false;
    GoToScene(gsNewIncentive);
    incentiveAnnouncer_->Reset();
    incentiveAnnouncer_->Show(TIncentiveManager::IncentiveOf(levelIsland_, levelNumber_));
    return true;
}

void TFormMain::incentiveWindowGone()
{
    if (scene_.Value() != gsNewIncentive) return;
    setScene(gsObjectiveInfo);
    level_->ObjectiveInfo.Start(levelRecord_.Objective);
    if (fairyWaitsForObjectiveInfo_) {
        fairyWaitsForObjectiveInfo_ = false;
        helpers_->StartFairyNow();
    }
}

// Cleared, the level's incentive is not told again and the tool it introduced is the
// player's from the next level on; the round clear's save keeps both.
void TFormMain::recordIncentiveAndUnlocks() { helpers_->RecordRoundClear(levelIsland_, levelNumber_); }

void TFormMain::newIncentiveFrame()
{
    mainGameFrame();
    incentiveAnnouncer_->Frame();
}

void TFormMain::newIncentiveMouseDown(int x, int y, int button) { incentiveAnnouncer_->MouseDown(x, y, button); }

void TFormMain::newIncentiveMouseMove(int x, int y) { incentiveAnnouncer_->MouseMove(x, y, cursorToShow_); }

void TFormMain::newIncentiveMouseUp(int x, int y, int button) { incentiveAnnouncer_->MouseUp(x, y, button); }
