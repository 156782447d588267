// TFormMain: the start-up scenes. The makers' logos, then the splash screen with the bulk
// image load behind its loading bar, and the click that leads to the first player or the menu.
#include "MainForm.h"

#include "engine/ImageTable.h"

#include <exception>

void TFormMain::companyLogosFrame()
{
    companyLogos_->Frame();
    if (!companyLogos_->Done()) {
        if (session_->Options.FullScreen() && !state_.StartFullScreenDone) {
            ToggleScreenMode();
            state_.StartFullScreenDone = true;
        }
        return;
    }
    music_->Request(mkSplash);
    loader_->LoadFolderJpegsAndPngs(igSplash);
    loadingBar_->ReadFillSize();
    screenDust_->LoadSizes();
    setScene(gsSplash);
}

void TFormMain::companyLogosMouseDown(int, int, int)
{
    companyLogos_->EndHold();
}

void TFormMain::splashFrame()
{
    images_.DrawSmooth(Img("SplashBG"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    splashClouds_->Frame();
    splashWave_->Frame();
    splashWaterBlinks_->Frame();
    splashElowa_->Frame();
    if (loadingBar_->LoadingMinusOneFinished()) {
        splashLogo_->Frame();
        // The bar's last step waits for the title, so "click" never shows before the title.
        if (splashLogo_->Appeared() && !loadingBar_->LoadingFinished()) loadingBar_->Step();
        fairyDust_->Frame(splashFlorist_->X() - 4, splashFlorist_->Y() - 22);
        splashFlorist_->Frame();
    }
    loadingBar_->Draw();
    screenDust_->Frame();
    if (!state_.MainImagesLoaded) {
        ++state_.SplashFrameCount;
        if (state_.SplashFrameCount > 32) splashBulkLoad();
    }
    companyLogos_->Frame();
}

void TFormMain::splashBulkLoad()
{
    if (!bulkLoad_->Started()) bulkLoad_->Start();
    bulkLoad_->LoadNext();
    if (!bulkLoad_->Done()) return;
    state_.MainImagesLoaded = true;
    text_->LoadSizes();
    comment_->LoadSizes();
    menus_->LoadSizes();
    trophyAnnouncer_->LoadSizes();
    incentiveAnnouncer_->LoadSizes();
    loadMapSizes();
    loadLevelSizes();
    loadStorySizes();
    loadDecorationSizes();
    // The heroine's balloon and the plant announcer are main pictures: the menu and the level's
    // end show them long before her island is first entered (the shop's wait for its group).
    island_->LoadIslandSizes();
}

void TFormMain::splashMouseDown(int, int, int)
{
    if (!loadingBar_->LoadingFinished()) return;
    loadingBar_->SlideOut();
    if (session_->NoPlayers) {
        TAddNameWindow& window = menus_->AddName;
        window.Input.SetEntry("");
        window.OK.Enabled = false;
        window.Cancel.Enabled = false;
        window.Window.Tag.clear();
        window.Window.Show();
        GoToScene(gsAddInitialPlayer);
    } else {
        session_->LoadSelectedPlayer();
        GoToScene(gsMenu);
    }
}
