// TFormMain: where a level meets parts of the game that come with their own issues: the tools,
// pests, fairy and shuffle glass, the bosses, the bonus stage, the tutorial and its guided
// clicks, the plants and the incentives. Each answers as if its part were absent: nothing is
// carried, nothing guides the clicks, no bonus stage or plant follows a level.
#include "MainForm.h"

// ---- Tools, pests, the fairy and the shuffle glass ----

bool TFormMain::toolCarriedOrBusy() const
{
    return EntryPoints.ToolCarriedOrBusy && EntryPoints.ToolCarriedOrBusy();
}
void TFormMain::levelHelpersPrepare(int, int) {}
void TFormMain::levelHelpersFillerFinished() {}
void TFormMain::levelHelpersRoundEnded() {}
void TFormMain::levelHelpersTimeUp() {}
void TFormMain::levelHelpersCommentWaved() {}
void TFormMain::levelHelpersPaused(bool) {}
void TFormMain::levelHelpersMouseDown(int, int, int) {}
void TFormMain::levelHelpersMouseMove(int, int) {}
void TFormMain::levelHelpersMouseUp(int, int, int) {}

// ---- The tutorial and its guided clicks ----

bool TFormMain::guidedClicksActive() const
{
    return EntryPoints.GuidedClicksActive && EntryPoints.GuidedClicksActive();
}

bool TFormMain::guidedClickOnTarget() const
{
    return EntryPoints.GuidedClickOnTarget && EntryPoints.GuidedClickOnTarget();
}
void TFormMain::tutorialAtObjectiveHiding() {}
void TFormMain::tutorialClose() {}

// ---- After a level: plants and the bonus stage; incentives and shop items ----

bool TFormMain::startBonusStage() { return false; }
bool TFormMain::plantToAnnounce() { return false; }
bool TFormMain::incentiveToAnnounce() { return false; }
void TFormMain::recordIncentiveAndUnlocks() {}
void TFormMain::unlockShopItemsUpTo(int, int) {}
