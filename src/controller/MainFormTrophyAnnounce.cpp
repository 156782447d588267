// TFormMain: a trophy earned in play is announced in its own scene over the picture it was
// earned in. The level stands still under the window (the very pause of Space and the in-game
// menu), confetti flies, and what waited for the window goes on once it has gone: the round
// clear of an objective reached meanwhile, or the way on after a level's result.
#include "MainForm.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"

namespace {

// The confetti is shot from one of the bottom corners.
constexpr int kConfettiLeftX = 0, kConfettiRightX = 800, kConfettiY = 550;

// Where a level runs, so that an announcement has something to hold still: the result and
// the heroine's island have no clock or board running under the window.
bool levelPlaysIn(TGameSceneValues scene)
{
    return scene == gsMainGame || scene == gsBonusStage;
}

}  // namespace

void TFormMain::wireTrophyAnnouncement()
{
    confetti_ = std::make_unique<TConfettiFireworks>(images_);
    confetti_->PlaySound = TPlaySound(*sfx_);
    trophyManager_->OnNewTrophy = [this](TTrophyManager&, TTrophyKind kind, bool& canAnnounce) {
        canAnnounce = trophyMayBeAnnounced();
        if (canAnnounce) announceTrophy(kind);
    };
    trophyAnnouncer_->OnWindowStartShowing = [this](TTrophyAnnouncer&) { trophyWindowStartsShowing(); };
    trophyAnnouncer_->OnWindowStartHiding = [this](TTrophyAnnouncer&) { trophyWindowStartsHiding(); };
    trophyAnnouncer_->OnWindowHidingComplete = [this](TTrophyAnnouncer&) { trophyWindowGone(); };
}

// Only where the window can be seen over the play that earned it, and never while the iris
// runs: no frame of the new scene would draw the window until the iris opens.
bool TFormMain::trophyMayBeAnnounced() const
{
    if (transition_->Active()) return false;
    switch (scene_.Value()) {
    case gsMainGame:
    case gsBonusStage:
    case gsStageResult:
    case gsElowaIsland:
    case gsNewTrophy: return true;
    default: return false;
    }
}

// The announcement may begin inside another object's loop (the 500th fruit lands inside the
// falling fruits' update): pausing only hides the level's objects, so that loop ends its
// frame as it would have, and nothing of the level moves from the next frame on.
void TFormMain::announceTrophy(TTrophyKind kind)
{
    if (scene_.Value() != gsNewTrophy) {
        state_.TrophyReturnScene = scene_.Value();
        pausedBeforeTrophy_ = state_.Paused;
    }
    // Each window of a row pauses again: the level ran on while the one before slid out.
    if (levelPlaysIn(state_.TrophyReturnScene)) SetPaused(true);
    setScene(gsNewTrophy);
    trophyAnnouncer_->Show(kind);
    const TWindowPos trophy = TTrophyAnnouncer::TrophyCentreAtRest();
    generalShine_->Place(trophy.X - generalShine_->OrigShineWidth / 2, trophy.Y - generalShine_->OrigShineHeight / 2);
    generalShine_->Start();
}

void TFormMain::trophyWindowStartsShowing()
{
    const TPlaySound play(*sfx_);
    play(Sfx("NotifyHigh"));
    confetti_->Fire(LooksRandom(2) == 0 ? kConfettiLeftX : kConfettiRightX, kConfettiY);
    menus_->Darkener.Darken();
}

void TFormMain::trophyWindowStartsHiding()
{
    // A level the player had paused himself stays paused.
    if (levelPlaysIn(state_.TrophyReturnScene) && !pausedBeforeTrophy_) SetPaused(false);
    generalShine_->Stop();
    menus_->Darkener.Lighten();
}

void TFormMain::trophyWindowGone()
{
    if (trophyManager_->AnnounceNextPending()) return;
    setScene(state_.TrophyReturnScene);
    // What waited for the announcement goes on, once. The way on after a result waits only
    // when the result's own checks brought the window: one earned while the result window
    // still shows leads nowhere.
    if (state_.TrophyReturnScene == gsMainGame && trophyManager_->TakeResumeFlag()) roundClear();
    else if (state_.TrophyReturnScene == gsStageResult && afterLevelWaits_) afterLevel();
}

void TFormMain::newTrophyFrame()
{
    switch (state_.TrophyReturnScene) {
    case gsBonusStage: bonusStageFrame(); break;
    case gsStageResult: stageResultFrame(); break;
    case gsElowaIsland: elowaIslandFrame(); break;
    default: mainGameFrame(); break;
    }
    menus_->Darkener.Draw();
    trophyAnnouncer_->Frame();
    generalShine_->Frame();
    confetti_->Frame();
}

void TFormMain::newTrophyMouseDown(int x, int y, int button) { trophyAnnouncer_->MouseDown(x, y, button); }

void TFormMain::newTrophyMouseMove(int x, int y) { trophyAnnouncer_->MouseMove(x, y, cursorToShow_); }

void TFormMain::newTrophyMouseUp(int x, int y, int button) { trophyAnnouncer_->MouseUp(x, y, button); }

// The announcement draws the confetti over its own window; back in the level, the level's
// picture lets it flutter down to the end, and shows a knocked-out boss's fireworks.
void TFormMain::drawConfettiLayer()
{
    if (scene_.Value() == gsNewTrophy) return;
    confetti_->Frame();
}

// ---- The checks of the player's progress ----

bool TFormMain::progressTrophiesAnnounced()
{
    const TLevelDots& dots = *levelDots_;
    TTrophyProgressFacts facts;
    facts.GoldMedals = dots.GoldMedalCount();
    for (int island = 1; island <= 5; ++island)
        facts.IslandAllGold[static_cast<std::size_t>(island - 1)] = dots.IslandAllGold(island);
    facts.AllGold = dots.AllLevelsGold();
    facts.AllLevelsPlayed = dots.AllLevelsPlayed();
    return trophyManager_->CheckStageResult(facts);
}

// The special name that completes every level: the trophies it earns are due at once. No
// window may show on the way to the map, so they wait for the next result's checks.
void TFormMain::trophiesReevaluate()
{
    progressTrophiesAnnounced();
}
