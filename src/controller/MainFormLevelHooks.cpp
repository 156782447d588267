// TFormMain: where a level meets parts of the game that come with their own issues: the
// tutorial and its guided clicks. Each answers as if its part were absent: nothing guides
// the clicks.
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
