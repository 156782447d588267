// TFormMain: the trophies. The manager counts over all levels and keeps the player's trophy
// blocks; the trophy room shows the cabinet with its tooltip and shine. How a trophy earned in
// play is announced: MainFormTrophyAnnounce.cpp.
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
    wireTrophyAnnouncement();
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
