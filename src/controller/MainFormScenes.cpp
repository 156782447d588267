// TFormMain: the scene machine (direct changes and the iris), the leave and enter actions,
// and the frames of the start-up scenes.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "platform/Files.h"

#include <exception>

void TFormMain::GoToScene(TGameSceneValues newScene) { transition_->Start(scene_.Value(), newScene); }

void TFormMain::transitionStartToSwitch(TGameSceneValues, TGameSceneValues)
{
    // The panels of the old scene slide out here; the start-up scenes have none.
}

void TFormMain::transitionSceneSwitch(TGameSceneValues newScene) { scene_.SetValue(newScene); }

void TFormMain::sceneChanged(TGameSceneValues oldScene, TGameSceneValues newScene)
{
    // Leaving.
    fairyDust_->Visible = true;
    if (oldScene == gsSplash) {
        loader_->FreeCompanyLogos();
        loader_->FreeSplashImages();
        fairyDust_->Reset();
    }
    if (oldScene == gsMenu && state_.UnloadMenuImagesOnLeave) {
        loader_->FreeGroup(igMenu);
        state_.UnloadMenuImagesOnLeave = false;
    }

    // Entering.
    if (newScene == gsMenu && oldScene != gsConfirmWindow && oldScene != gsCredits) {
        loader_->LoadGroup(igMenu);
        music_->Request(mkSplash);
    }
    if (newScene == gsAddInitialPlayer) {
        loader_->LoadGroup(igMenu);
        music_->Request(mkSplash);
    }
}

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
    // A broken splash picture is reported, but the splash still comes, once: staying on the
    // logos would load the splash folder again every frame.
    std::exception_ptr failure;
    try {
        loader_->LoadFolderJpegsAndPngs(igSplash);
    } catch (...) {
        failure = std::current_exception();
    }
    loadingBar_->ReadFillSize();
    screenDust_->LoadSizes();
    scene_.SetValue(gsSplash);
    if (failure) std::rethrow_exception(failure);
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
    std::exception_ptr failure;
    try {
        bulkLoad_->LoadNext();
    } catch (...) {
        // A broken file still counts on the bar, so the game can be started all the same.
        loadingBar_->Step();
        failure = std::current_exception();
    }
    if (bulkLoad_->Done()) {
        state_.MainImagesLoaded = true;
        text_->LoadSizes();
        comment_->LoadSizes();
    }
    if (failure) std::rethrow_exception(failure);
}

void TFormMain::splashClick()
{
    if (!loadingBar_->LoadingFinished()) return;
    loadingBar_->SlideOut();
    if (session_->NoPlayers) {
        GoToScene(gsAddInitialPlayer);
    } else {
        session_->LoadSelectedPlayer();
        GoToScene(gsMenu);
    }
}

void TFormMain::menuBackdropFrame()
{
    // Until the menu and the first-player window are built, their scenes show the island.
    constexpr std::string_view backdrop = Img("ElowaIslandBG");
    if (images_.Find(backdrop) || FileExists(lateLoadImagesFolder_ + std::string(backdrop) + ".jpg"))
        loader_->DrawLateImage(backdrop, 0, 0);
    screenDust_->Frame();
}
