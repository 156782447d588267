// TFormMain: the trophies. The manager counts over all levels and keeps the player's trophy
// blocks; the trophy room shows the cabinet with its tooltip and shine; a trophy earned where
// the player can see it is announced in its own scene over the picture it was earned in.
#include "MainForm.h"
#include "TrophyRecordBlocks.h"

#include "engine/ImageTable.h"

void TFormMain::createTrophyObjects()
{
    trophyManager_ = std::make_unique<TTrophyManager>();
    trophies_ = std::make_unique<TTrophies>(images_);
    trophyToolTip_ = std::make_unique<TTrophyToolTip>(images_, *text_);
    trophiesShine_ = std::make_unique<TTrophiesShine>(images_);
    trophyAnnouncer_ = std::make_unique<TTrophyAnnouncer>(images_, *text_, TPlaySound(*sfx_));
    incentiveAnnouncer_ = std::make_unique<TIncentiveAnnouncer>(images_, *text_, TPlaySound(*sfx_));

    trophies_->OnSelectionChange = [this](TTrophies& sender, int trophyIdx) {
        trophyToolTip_->Show(sender.TrophyCenter(trophyIdx), trophyIdx);
    };
    trophiesShine_->OnNewPosAndSizeRequest = [this](TTrophiesShine&, TPoint& pos, float& size) {
        trophies_->ShineSpot(pos, size);
    };
    trophyManager_->OnNewTrophy = [this](TTrophyManager&, TTrophyKind kind, bool& canAnnounce) {
        canAnnounce = trophyMayBeAnnounced();
        if (canAnnounce) announceTrophy(kind);
    };
    trophyAnnouncer_->OnWindowStartShowing = [this](TTrophyAnnouncer&) {
        const TPlaySound play(*sfx_);
        play(Sfx("NotifyHigh"));
    };
    // The level stands still under the announcement and goes on as it leaves.
    trophyAnnouncer_->OnWindowStartHiding = [this](TTrophyAnnouncer&) {
        if (state_.TrophyReturnScene == gsMainGame || state_.TrophyReturnScene == gsBonusStage) SetPaused(false);
    };
    trophyAnnouncer_->OnWindowHidingComplete = [this](TTrophyAnnouncer&) { trophyWindowGone(); };
    RegisterTrophyBlocks(*trophyManager_, recordOwners_);
}

// ---- The trophy room ----

void TFormMain::trophyRoomTakeStates()
{
    trophies_->SetEarned(trophyManager_->Flags());
    trophies_->StopAllWobbles();
    trophyToolTip_->HideBoth();
}

void TFormMain::trophyRoomSetUpImages()
{
    trophies_->LoadSizes();
    trophyToolTip_->LoadSizes();
    trophiesShine_->LoadSizes();
}

void TFormMain::trophyRoomFrame()
{
    const TWindowPos panel = panels_.Trophy.Position();
    if (TImageListItem* wall = images_.Find(Img("TrophyBG"))) wall->Draw(panel.X, panel.Y, 0);
    trophies_->SetOrigin(panel.X, panel.Y);
    trophies_->Frame();
    trophiesShine_->Frame();
    trophyToolTip_->Frame();
}

void TFormMain::trophyRoomMouseMove(int x, int y) { trophies_->MouseMove(x, y); }

void TFormMain::trophiesShineStart() { trophiesShine_->Start(); }

void TFormMain::trophiesShineStop() { trophiesShine_->Stop(); }

// ---- A new trophy ----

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

void TFormMain::announceTrophy(TTrophyKind kind)
{
    if (scene_.Value() != gsNewTrophy) state_.TrophyReturnScene = scene_.Value();
    // A stage's clock must stand too: run out under the window, its closing comment would
    // wave where the stage cannot be scored.
    if (scene_.Value() == gsMainGame || scene_.Value() == gsBonusStage) SetPaused(true);
    setScene(gsNewTrophy);
    trophyAnnouncer_->Show(kind);
}

void TFormMain::trophyWindowGone()
{
    if (trophyManager_->AnnounceNextPending()) return;
    setScene(state_.TrophyReturnScene);
    // What waited for the announcement goes on, once.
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
    trophyAnnouncer_->Frame();
}

void TFormMain::newTrophyMouseDown(int x, int y, int button) { trophyAnnouncer_->MouseDown(x, y, button); }

void TFormMain::newTrophyMouseMove(int x, int y) { trophyAnnouncer_->MouseMove(x, y, cursorToShow_); }

void TFormMain::newTrophyMouseUp(int x, int y, int button) { trophyAnnouncer_->MouseUp(x, y, button); }
