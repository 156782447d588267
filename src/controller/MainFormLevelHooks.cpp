// TFormMain: where a level meets parts of the game that come with their own issues: the
// bosses, the tutorial and its guided clicks, the plants and the shop items. Each answers as
// if its part were absent: nothing guides the clicks, no plant follows a level.
#include "MainForm.h"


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

// ---- After a level: plants; shop items ----

bool TFormMain::plantToAnnounce() { return false; }
void TFormMain::unlockShopItemsUpTo(int, int) {}
