// TFormMain: start-up, the folders, and CreateComponents, the one place where the game's
// objects are created, tuned and wired.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "engine/OmegaScreen.h"
#include "platform/Files.h"
#include "platform/PlatformError.h"

#include <iostream>

TFormMain::TFormMain(const TFormMainContext& context)
    : context_(context), images_(context.Screen), timer_(context.Clock)
{
    timer_.SetTargetFPS(33);
    timer_.SetMinFPS(10);
    timer_.SetMaxFPS(0);
    timer_.SetFPSWarningFrames(10);
    timer_.SetLossyMode(false);
    timer_.OnTimer = [this](TOmegaTimer&) { OmegaTimer1Timer(); };
}

TFormMain::~TFormMain() = default;

void TFormMain::initFolders()
{
    programFolder_ = context_.ProgramFolder;
    imagesFolder_ = programFolder_ + std::string(ImageFolderPath(ifMain));
    lateLoadImagesFolder_ = programFolder_ + std::string(ImageFolderPath(ifLateLoad));
    soundsFolder_ = programFolder_ + "Sounds/";
    musicFolder_ = programFolder_ + "Music/";
}

void TFormMain::checkDataFolder() const
{
    // Drawing relies on every image being installed; without them there is nothing to show.
    if (ListFolderFiles(programFolder_ + std::string(ImageFolderPath(ifLogo)), ".jpg").empty() &&
        ListFolderFiles(imagesFolder_, ".png").empty())
        throw TFileError("The game's images are missing in " + imagesFolder_ +
                         ". Generate them by building the target game_data "
                         "(cmake --build <build folder> --target game_data).");
}

bool TFormMain::FormCreate()
{
    initFolders();
    std::optional<std::string> saveFolder =
        PrepareSaveFolder(context_.SaveFiles, context_.Environment, context_.ShowMessage);
    if (!saveFolder) return false;
    saveFolder_ = *saveFolder;
    state_ = TControllerState{};
    checkDataFolder();

    loader_ = std::make_unique<TImageLoader>(images_, tiles_, loadedImages_, programFolder_, saveFolder_);
    loader_->LoadFolderJpegs(igLogo);
    loader_->LoadFolderJpegsAndPngs(igStory);

    createComponents();
    ApplySoundSettings();
    scene_.SetValue(gsCompanyLogos);
    return true;
}

void TFormMain::createComponents()
{
    // The scene and its transition come first: everything else may ask for the scene.
    scene_.OnChanged = [this](TGameScene&, TGameSceneValues oldScene, TGameSceneValues newScene) {
        sceneChanged(oldScene, newScene);
    };
    transition_ = std::make_unique<TSceneTransition>(images_);
    transition_->OnStartToSwitch = [this](TSceneTransition&, TGameSceneValues oldScene,
                                          TGameSceneValues newScene) { transitionStartToSwitch(oldScene, newScene); };
    transition_->OnSceneSwitch = [this](TSceneTransition&, TGameSceneValues newScene) {
        transitionSceneSwitch(newScene);
    };

    session_ = std::make_unique<TPlayerSession>(context_.SaveFiles, saveFolder_, recordOwners_);
    session_->OnReport = context_.ShowMessage;
    session_->Startup();

    music_ = std::make_unique<TMusicBox>(context_.Audio);
    music_->Path = musicFolder_;
    music_->LoadTracks();
    music_->SetVolume(100);
    sfx_ = std::make_unique<TSFXPlayer>(context_.Audio);
    sfx_->Path = soundsFolder_;
    sfx_->LoadAll();
    sfx_->SetVolume(100);

    text_ = std::make_unique<TGlobalGameText>(images_);
    comment_ = std::make_unique<TGameComment>(images_);

    loadingBar_ = std::make_unique<TLoadingBar>(images_);
    loadingBar_->ImageCountToLoad = loader_->CountMainImages() + 1;
    bulkLoad_ = std::make_unique<TBulkImageLoad>(*loader_);
    loader_->OnMainImageLoaded = [this] { loadingBar_->Step(); };

    companyLogos_ = std::make_unique<TCompanyLogos>(images_);
    companyLogos_->LogoCount = FileExists(loader_->FolderOf(igLogo) + kCompanyLogoImages.Name(3) + ".jpg") ? 3 : 2;

    splashLogo_ = std::make_unique<TSplashLogo>(images_);
    splashElowa_ = std::make_unique<TSplashElowa>(images_);
    splashFlorist_ = std::make_unique<TSplashFlorist>(images_);
    splashClouds_ = std::make_unique<TSplashClouds>(images_);
    splashWave_ = std::make_unique<TSplashWave>(images_);
    splashWaterBlinks_ = std::make_unique<TSplashWaterBlinks>(images_);
    fairyDust_ = std::make_unique<TFairyDust>(images_);
    screenDust_ = std::make_unique<TScreenDustEffect>(images_);
}

void TFormMain::ApplySoundSettings()
{
    const TGameOptions& options = session_->Options;
    sfx_->SetVolume(options.Sound() ? options.SFXVolume() : 0);
    music_->SetVolume(options.Music() ? options.MusicVolume() : 0);
    session_->SelectOptionsPlayer();
}

void TFormMain::FormShow() { timer_.SetEnabled(true); }
