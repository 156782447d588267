// The game's controller: it owns every game object, runs the frame tick, decides which
// scene is shown and hands the player's input to the objects of that scene.
#pragma once

#include "BulkImageLoadClass.h"
#include "CompanyLogosClass.h"
#include "GameSceneClass.h"
#include "ImageCatalog.h"
#include "ImageLoading.h"
#include "LoadingBarClass.h"
#include "PlayerRecordOwners.h"
#include "PlayerSessionClass.h"
#include "SaveFolders.h"
#include "SceneTransitionClass.h"
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"
#include "decor/FairyDustClass.h"
#include "decor/ScreenDustEffectClass.h"
#include "decor/SplashCloudsClass.h"
#include "decor/SplashElowaClass.h"
#include "decor/SplashFloristClass.h"
#include "decor/SplashLogoClass.h"
#include "decor/SplashWaterBlinksClass.h"
#include "decor/SplashWaveClass.h"
#include "engine/GameCommentClass.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaTimer.h"
#include "platform/GameWindow.h"

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <set>
#include <string>

class TAudioBackend;
class TClock;
class TOmegaScreen;
class TSaveFiles;

// What the controller asks of the window it runs in: the game's window, or a stand-in.
class TFormWindow {
public:
    virtual ~TFormWindow() = default;
    virtual void SetFullScreen(bool fullScreen) = 0;
    virtual bool FullScreen() const = 0;
    virtual void SetCursor(TCursorShape shape) = 0;
};

// Everything the controller is given rather than makes.
struct TFormMainContext {
    TOmegaScreen& Screen;
    const TClock& Clock;
    TAudioBackend& Audio;
    TSaveFiles& SaveFiles;
    TEnvironment Environment;
    std::string ProgramFolder;   // ends with '/'
    std::function<void(const std::string& message)> ShowMessage;
    TFormWindow* Window = nullptr;   // none in headless runs
    std::ostream* ErrorLog = nullptr;   // where faults caught at a boundary are reported
};

// The controller's own state besides its objects.
struct TControllerState {
    bool AppDeactivated = true;
    bool StartFullScreenDone = false;
    bool Paused = false;
    bool PausedBeforeMenu = false;
    bool PausedBeforeCloseQuery = false;
    bool LevelOver = false;
    bool RoundClearDone = false;
    bool MainImagesLoaded = false;
    std::int32_t SplashFrameCount = 0;
    std::uint8_t GameBackgroundIdx = 1;
    TGameSceneValues InGameReturnScene = gsMainGame;
    TGameSceneValues TrophiesReturnScene = gsMenu;
    TGameSceneValues HelpReturnScene = gsCompanyLogos;
    TGameSceneValues TrophyReturnScene = gsCompanyLogos;
    TGameSceneValues CreditsReturnScene = gsCompanyLogos;
    std::uint8_t IslandReturnMode = 0;
    bool UnloadMenuImagesOnLeave = false;
    bool ProfileCorrupt = false;
    std::array<std::uint8_t, 6> StorySeen{};
    std::string IslandShotName;
    std::int32_t LevelScore = 0;
    // The level is won or its time is up: scoring, meters and combo pay ignore what still lands.
    bool RoundOver = false;
    std::string LevelFilePath;
};

class TFormMain final : public TWindowEvents {
public:
    explicit TFormMain(const TFormMainContext& context);
    ~TFormMain() override;
    TFormMain(const TFormMain&) = delete;
    TFormMain& operator=(const TFormMain&) = delete;

    // Start-up. False when the game cannot go on (no home for the saves): the message has
    // been shown and the program should end. Throws TFileError when the game's data is missing.
    bool FormCreate();
    void FormShow();          // frames start
    void FormClose();         // saves and stops
    // One frame: music upkeep, the current scene, the transition over it.
    void OmegaTimer1Timer();

    // The player's input and the window's news, between frames.
    void MouseDown(int button, int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseUp(int button, int x, int y) override;
    void KeyPress(char key) override;
    void CloseRequested() override;
    void FocusLost() override;
    void FocusGained() override;
    void Restored() override;

    // Scenes.
    void GoToScene(TGameSceneValues newScene);
    TGameSceneValues Scene() const { return scene_.Value(); }
    void SwitchScreenMode(bool fullScreen, bool storeOption);
    void ToggleScreenMode();
    void ApplySoundSettings();

    const bool& KeepRunning() const { return keepRunning_; }
    TOmegaTimer& OmegaTimer1() { return timer_; }
    TOmegaImageList& OmegaImageList1() { return images_; }
    const TControllerState& State() const { return state_; }
    const std::string& SaveFolder() const { return saveFolder_; }

    // Read by tests and benchmarks; the game itself reaches its objects only from inside.
    TGameScene& GameScene() { return scene_; }
    TSceneTransition& SceneTransition() { return *transition_; }
    TLoadingBar& LoadingBar() { return *loadingBar_; }
    TCompanyLogos& CompanyLogos() { return *companyLogos_; }
    TPlayerSession& Session() { return *session_; }
    TMusicBox& MusicBox() { return *music_; }
    TSFXPlayer& SFXPlayer() { return *sfx_; }
    TSplashLogo& SplashLogo() { return *splashLogo_; }
    int FramesRun() const { return framesRun_; }

private:
    // Start-up.
    void initFolders();
    void checkDataFolder() const;
    void createComponents();
    // Frame and input boundaries: a fault is cut off here and reported once.
    void guarded(const char* where, const std::function<void()>& action);
    void sceneFrame();
    // Scene machine.
    void transitionStartToSwitch(TGameSceneValues oldScene, TGameSceneValues newScene);
    void transitionSceneSwitch(TGameSceneValues newScene);
    void sceneChanged(TGameSceneValues oldScene, TGameSceneValues newScene);
    // Scene frames and clicks.
    void companyLogosFrame();
    void splashFrame();
    void splashBulkLoad();
    void splashClick();
    void menuBackdropFrame();
    // Focus.
    void pauseForDeactivation();
    void resumeAfterActivation();

    TFormMainContext context_;
    std::string programFolder_;
    std::string imagesFolder_;
    std::string lateLoadImagesFolder_;
    std::string soundsFolder_;
    std::string musicFolder_;
    std::string saveFolder_;

    TOmegaImageList images_;
    TOmegaTimer timer_;
    TControllerState state_;
    bool keepRunning_ = true;
    int framesRun_ = 0;
    std::set<std::string> reportedFaults_;

    TGameScene scene_;
    TSpriteTileCount tiles_;
    TLoadedImageList loadedImages_;
    std::unique_ptr<TImageLoader> loader_;
    std::unique_ptr<TSceneTransition> transition_;
    std::unique_ptr<TBulkImageLoad> bulkLoad_;
    std::unique_ptr<TLoadingBar> loadingBar_;
    std::unique_ptr<TCompanyLogos> companyLogos_;
    std::unique_ptr<TMusicBox> music_;
    std::unique_ptr<TSFXPlayer> sfx_;
    TPlayerRecordOwners recordOwners_;
    std::unique_ptr<TPlayerSession> session_;
    std::unique_ptr<TGlobalGameText> text_;
    std::unique_ptr<TGameComment> comment_;
    std::unique_ptr<TSplashLogo> splashLogo_;
    std::unique_ptr<TSplashElowa> splashElowa_;
    std::unique_ptr<TSplashFlorist> splashFlorist_;
    std::unique_ptr<TSplashClouds> splashClouds_;
    std::unique_ptr<TSplashWave> splashWave_;
    std::unique_ptr<TSplashWaterBlinks> splashWaterBlinks_;
    std::unique_ptr<TFairyDust> fairyDust_;
    std::unique_ptr<TScreenDustEffect> screenDust_;
};
