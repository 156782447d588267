// The game's controller: it owns every game object, runs the frame tick, decides which
// scene is shown and hands the player's input to the objects of that scene.
#pragma once

#include "BulkImageLoadClass.h"
#include "CompanyLogosClass.h"
#include "GameSceneClass.h"
#include "ImageCatalog.h"
#include "ImageLoading.h"
#include "IslandScene.h"
#include "LevelHelpers.h"
#include "LevelBonusStage.h"
#include "LevelBoss.h"
#include "LevelObjects.h"
#include "LoadingBarClass.h"
#include "MapControls.h"
#include "MenuControls.h"
#include "PlayerRecordOwners.h"
#include "PlayerSessionClass.h"
#include "SaveFolders.h"
#include "ScenePanels.h"
#include "SceneTransitionClass.h"
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"
#include "board/GeneralDataClass.h"
#include "decor/ConfettiFireworksClass.h"
#include "decor/ElowaIslandCloudsClass.h"
#include "decor/FlowerButterfliesClass.h"
#include "decor/FairyDustClass.h"
#include "decor/GeneralShineClass.h"
#include "decor/InGameSmallFairiesClass.h"
#include "decor/LevelSelBGPlantsClass.h"
#include "decor/MapCloudsClass.h"
#include "decor/MapSunShineClass.h"
#include "decor/MapWaterEffectClass.h"
#include "decor/MedalShineClass.h"
#include "decor/PlayShineClass.h"
#include "decor/ScoringDustClass.h"
#include "decor/ScreenDustEffectClass.h"
#include "decor/SplashCloudsClass.h"
#include "decor/SplashElowaClass.h"
#include "decor/SplashFloristClass.h"
#include "decor/SplashLogoClass.h"
#include "decor/SplashWaterBlinksClass.h"
#include "decor/SplashWaveClass.h"
#include "decor/TrophiesShineClass.h"
#include "decor/TubeBubbleEffectClass.h"
#include "decor/VeviScoringClass.h"
#include "engine/AnimDataClass.h"
#include "engine/GameCommentClass.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaTimer.h"
#include "engine/ValueUpDownClass.h"
#include "features/JackpotScoreClass.h"
#include "platform/GameWindow.h"
#include "progression/IncentiveAnnouncerClass.h"
#include "progression/LevelDotsClass.h"
#include "progression/LevelInfoPanelClass.h"
#include "progression/MapIslandsClass.h"
#include "progression/TrophiesClass.h"
#include "progression/TrophyAnnouncerClass.h"
#include "progression/TrophyManagerClass.h"
#include "progression/TrophyToolTipClass.h"
#include "story/ComicStripsClass.h"
#include "story/CreditLinesClass.h"
#include "story/HelpPagesClass.h"
#include "story/NarrationTextClass.h"
#include "story/TutorialClickHereClass.h"
#include "story/VeviTutorialClass.h"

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

// Where a pointer lies on the 800 x 600 picture. In full screen the picture is letterboxed:
// a pointer in the bands counts as on the picture's nearest edge, so the screen's corner is
// the picture's (0, 0).
TWindowPos PicturePoint(int x, int y, bool fullScreen);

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
    std::function<void(TGameSceneValues scene)> SceneEntered = nullptr;   // end-to-end tests follow the scenes
    // Every picture and level the game ships must be there: one missing is told at start-up
    // (pictures) or as the levels are read. Off for test installations that ship a few.
    bool RequireWholeInstallation = false;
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
    std::array<bool, 6> StorySeen{};
    std::int32_t LevelScore = 0;
    // The level is won or its time is up: scoring, meters and combo pay ignore what still lands.
    bool RoundOver = false;
    std::string LevelFilePath;
    // Kept with the player's progress by the controller until the feature that owns it comes:
    // the relaxed mode chosen at the first Play (the level timer gets a copy at every Play).
    TRelaxedMode RelaxedMode = rmNotInitialized;
    // The comic strip asked for last (1 the opening story, 2..6 the islands' closing ones).
    int StoryStrip = 0;
    // The level asked to start last, and how often one was: kept for the level flow.
    int RequestedIsland = 0;
    int RequestedLevel = 0;
    int LevelRequests = 0;
};

// Where the menus hand over to parts of the game built elsewhere: the map, the flow of a
// level and what follows it. Each does nothing until its part assigns it.
struct TFormMainEntryPoints {
    std::function<void()> EnterMap;          // Play from the menu, once the player may play
    // The selected level (again); false when its file could not be used (the player was told).
    std::function<bool()> StartLevel;
    std::function<void()> NextDestination;   // level selection, the map or a story after a level
    std::function<void(int strip)> PlayStory;   // a comic strip, 1..6, by transition
    std::function<void()> EnterElowaIsland;  // the heroine's island, by transition
    std::function<void()> OpenInGameMenu;    // Esc during play
    std::function<bool()> InGameMenuButtonEnabled;
    std::function<bool()> PausingAllowed;    // Space during play
    // The board's gate during play: a tool carried or busy, the tutorial's guided clicks and
    // whether the pointer is on their tile. Unassigned: no tool, no guided clicks.
    std::function<bool()> ToolCarriedOrBusy;
    std::function<bool()> GuidedClicksActive;
    std::function<bool()> GuidedClickOnTarget;
};

class TFormMain final : public TWindowEvents {
public:
    explicit TFormMain(const TFormMainContext& context);
    ~TFormMain() override;
    TFormMain(const TFormMain&) = delete;
    TFormMain& operator=(const TFormMain&) = delete;

    // Start-up. False when the game cannot go on (no home for the saves, a picture of the
    // installation that cannot be loaded): the message has been shown and the program should
    // end. Throws TFileError when the game's data is missing.
    bool FormCreate();
    void FormShow();          // frames start
    // Saves and stops; once only, however the game ends.
    void FormClose();
    // One frame: music upkeep, the current scene, the transition over it.
    void OmegaTimer1Timer();

    // The player's input and the window's news, between frames.
    void MouseDown(int button, int x, int y) override;
    void MouseMove(int x, int y) override;
    void MouseUp(int button, int x, int y) override;
    void KeyPress(char key) override;
    void CloseRequested() override;
    // The session ends from outside (logout, SIGTERM, SIGINT): everything is saved and the
    // game ends without asking, whatever the scene.
    void QuitRequested() override;
    void FocusLost() override;
    void FocusGained() override;
    void Restored() override;

    // Scenes.
    void GoToScene(TGameSceneValues newScene);   // through the iris
    TGameSceneValues Scene() const { return scene_.Value(); }
    void SwitchScreenMode(bool fullScreen, bool storeOption);
    void ToggleScreenMode();
    void ApplySoundSettings();
    // The menu's play button: the corruption notice, the relaxed-mode question, or the map.
    void PlayButton();
    void SetPaused(bool paused);
    // A question of the confirm window, kind 0..9, over the picture its kind belongs to.
    void OpenConfirm(int kind);
    // Play from the menu: the island to start on, the opening story once, then the map; the
    // special names' money and levels take effect here.
    void EnterMap();
    // Where a level's result leads: level selection, the map (a new island may open) or an
    // island's closing story after its boss.
    void NextDestination();
    // The level's file is read and checked, every level object reset and the level prepared,
    // then the objective panel comes by transition. False, with the player told why, when the
    // file is missing or cannot be played; nothing has changed then.
    bool StartLevel(int island, int level);

    TFormMainEntryPoints EntryPoints;

    const bool& KeepRunning() const { return keepRunning_; }
    // The game ended because a picture of its installation could not be loaded: a failure,
    // however orderly the end.
    bool EndedForInstallationFault() const { return endedForInstallationFault_; }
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
    TMenuControls& Menus() { return *menus_; }
    TScenePanels& Panels() { return panels_; }
    THelpPages& HelpPages() { return *helpPages_; }
    TLevelDots& LevelDots() { return *levelDots_; }
    TMapIslands& MapIslands() { return *mapIslands_; }
    TLevelInfoPanel& LevelInfoPanel() { return *levelInfoPanel_; }
    TMapButtons& MapButtons() { return *mapButtons_; }
    TJackpotScore& Money() { return *money_; }
    TGameComment& IslandComment() { return *islandComment_; }
    TGeneralShine& GeneralShine() { return *generalShine_; }
    TMedalShine& MedalShine() { return *medalShine_; }
    TLevelSelBGPlants& LevelSelPlants() { return *levelSelPlants_; }
    TCreditLines& CreditLines() { return *creditLines_; }
    TTrophyManager& TrophyManager() { return *trophyManager_; }
    TTrophies& Trophies() { return *trophies_; }
    TTrophyToolTip& TrophyToolTip() { return *trophyToolTip_; }
    TTrophiesShine& TrophiesShine() { return *trophiesShine_; }
    TTrophyAnnouncer& TrophyAnnouncer() { return *trophyAnnouncer_; }
    TConfettiFireworks& Confetti() { return *confetti_; }
    TLevelObjects& Level() { return *level_; }
    TLevelBonusStage& BonusStage() { return *bonusStage_; }
    TLevelBoss& Bosses() { return *boss_; }
    TGameComment& MainComment() { return *comment_; }
    const TLevelData& LevelRecord() const { return levelRecord_; }
    int CursorToShow() const { return cursorToShow_; }
    // Tools, pests, the fairy, the shuffle glass and the incentives.
    TLevelHelpers& Helpers() { return *helpers_; }
    TLevelHelperObjects& HelperObjects() { return *helperObjects_; }
    TIncentiveAnnouncer& IncentiveAnnouncer() { return *incentiveAnnouncer_; }
    int FramesRun() const { return framesRun_; }
    // ---- The story strips and the remaining decorations ----
    TComicStrips& ComicStrips() { return *comicStrips_; }
    TNarrationText& StoryNarration() { return *storyNarration_; }
    TGameButton& StorySkip() { return *storySkip_; }
    TGameButton& StoryDone() { return *storyDone_; }
    TTubeBubbleEffect& TubeBubbles() { return *tubeBubbles_; }
    TScoringDust& ScoringDust() { return *scoringDust_; }
    TVeviScoring& VeviScoring() { return *veviScoring_; }
    TFlowerButterflies& FlowerButterflies() { return *flowerButterflies_; }
    TMapWaterEffect& MapWater() { return *mapWater_; }
    // The heroine's island, its shop and the plant announcer.
    TIslandScene& Island() { return *island_; }

private:
    // What each scene runs: its frame, and its share of the mouse.
    struct TSceneRoutines {
        void (TFormMain::*Frame)();
        void (TFormMain::*MouseDown)(int x, int y, int button);
        void (TFormMain::*MouseMove)(int x, int y);
        void (TFormMain::*MouseUp)(int x, int y, int button);
    };
    static const std::array<TSceneRoutines, kGameSceneCount> sceneRoutines_;

    // Start-up.
    void initFolders();
    void checkDataFolder() const;
    void checkEveryPictureInstalled() const;
    void createComponents();
    void wireMenus();
    void registerRecordOwners();
    void createTrophyObjects();
    void loadMenuImages();
    // Frame and input boundaries: a fault is cut off here and reported once; a picture of
    // the installation that cannot be loaded ends the game with a message.
    void guarded(const char* where, const std::function<void()>& action);
    void endForInstallationFault(const std::string& what);
    // Scene machine.
    void setScene(TGameSceneValues newScene) { scene_.SetValue(newScene); }
    void transitionStartToSwitch(TGameSceneValues oldScene, TGameSceneValues newScene);
    void transitionSceneSwitch(TGameSceneValues newScene);
    void sceneChanged(TGameSceneValues oldScene, TGameSceneValues newScene);
    void leaveScene(TGameSceneValues oldScene, TGameSceneValues newScene);
    void enterScene(TGameSceneValues oldScene, TGameSceneValues newScene);
    void enterMenu(TGameSceneValues oldScene);
    void releaseAllButtons();
    // Input.
    bool inputBlocked() const;
    TWindowPos picturePoint(int x, int y) const;
    void addNameKey(char key);

    // The start-up scenes.
    void companyLogosFrame();
    void companyLogosMouseDown(int x, int y, int button);
    void splashFrame();
    void splashBulkLoad();
    void splashMouseDown(int x, int y, int button);
    // The main menu and its backdrop, the heroine's island.
    void menuFrame();
    void islandBackdrop();
    void refreshMenuButtons();
    void menuMouseDown(int x, int y, int button);
    void menuMouseMove(int x, int y);
    void menuMouseUp(int x, int y, int button);
    void changePlayerClick();
    void openOptions(const char* tag);
    void highScoresClick();
    void trophiesClick();
    void helpClick();
    // Players.
    void playerSelectFrame();
    void playerSelectMouseDown(int x, int y, int button);
    void playerSelectMouseMove(int x, int y);
    void playerSelectMouseUp(int x, int y, int button);
    void refreshNewDeleteButtons();
    void nameListOKClick();
    void nameListHidden();
    void openAddPlayer();
    void addPlayerFrame();
    void addInitialPlayerFrame();
    void addNameWindowFrame();
    void addNameMouseDown(int x, int y, int button);
    void addNameMouseMove(int x, int y);
    void addNameMouseUp(int x, int y, int button);
    void confirmNewName();
    void cancelAddName();
    void addNameHidden();
    // Options, in the menu and in a level.
    void optionsFrame();
    void inGameOptionsFrame();
    void optionsWindowFrame();
    void optionsMouseDown(int x, int y, int button);
    void optionsMouseMove(int x, int y);
    void optionsMouseUp(int x, int y, int button);
    void fillOptionWidgets();
    void volumeStep(bool music, bool up);
    void volumeBoxToggled(bool music);
    void applyVolumeNow(bool music);
    void optionsOKClick();
    void optionsHidden();
    void optionsCreditsClick();
    void returnFromOptions(const std::string& tag);
    // High scores, credits, help and the trophy room.
    void highScoresFrame();
    void highScoresMouseDown(int x, int y, int button);
    void highScoresMouseMove(int x, int y);
    void highScoresMouseUp(int x, int y, int button);
    void creditsFrame();
    void creditsMouseDown(int x, int y, int button);
    void creditsMouseMove(int x, int y);
    void creditsMouseUp(int x, int y, int button);
    void creditsDoneClick();
    void creditsHidden();
    void helpFrame();
    void helpMouseDown(int x, int y, int button);
    void helpMouseMove(int x, int y);
    void helpMouseUp(int x, int y, int button);
    void helpDoneClick();
    void trophiesFrame();
    void trophiesMouseDown(int x, int y, int button);
    void trophiesMouseMove(int x, int y);
    void trophiesMouseUp(int x, int y, int button);
    void trophiesDoneClick();
    // The confirm window's questions: one row per kind (MainFormConfirm.cpp).
    enum class TConfirmPicture;
    struct TConfirmKind;
    static const std::array<TConfirmKind, TGameConfirmWindow::MessageKindCount> confirmKinds_;
    void confirmFrame();
    void confirmMouseDown(int x, int y, int button);
    void confirmMouseMove(int x, int y);
    void confirmMouseUp(int x, int y, int button);
    void confirmButtonClick(bool positive);
    void confirmHidden(bool positiveAnswer);
    bool displayModeQuestionOpen() const;
    void clickDeletePlayer(bool positive);
    void clickDisplayMode(bool positive);
    void clickCloseDuringLevel(bool positive);
    void afterRetryLevel(bool yes);
    void afterQuitGame(bool ok);
    void afterDeletePlayer(bool yes);
    void afterNameExists(bool ok);
    void afterDisplayMode(bool ok);
    void afterQuitLevel(bool ok);
    void afterCloseDuringLevel(bool ok);
    void afterProfileCorrupt(bool ok);
    void afterRelaxedMode(bool yes);
    // Windows over a scene dim it; the last window out lets it light again.
    void darkenBehindWindow();

    // The pictures scenes draw under their windows.
    void levelPicture();
    void inGameReturnPicture();
    // Entry points of parts built elsewhere, and the scenes still to come: each does nothing
    // yet (MainFormHooks.cpp, one group per scene).
    void enterMap();
    bool startLevel();
    void nextDestination();
    void playStory(int strip);
    void enterElowaIsland();
    void makeEveryShopItemAvailable();
    void trophiesReevaluate();
    void openInGameMenu();
    bool inGameMenuButtonEnabled() const;
    bool pausingAllowed() const;
    void applyPause();
    void setLevelTimerRelaxedMode(TRelaxedMode mode);
    void resetInGameMenuWindow();
    void mainGameFrame();
    void MainGameMouseDown(int x, int y, int button);
    void MainGameMouseMove(int x, int y);
    void MainGameMouseUp(int x, int y, int button);
    void bonusStageFrame();
    void bonusStageMouseDown(int x, int y, int button);
    void bonusStageMouseMove(int x, int y);
    void bonusStageMouseUp(int x, int y, int button);
    void inGameMenuFrame();
    void inGameMenuMouseDown(int x, int y, int button);
    void inGameMenuMouseMove(int x, int y);
    void inGameMenuMouseUp(int x, int y, int button);
    void roundClearFrame();
    void timeUpFrame();
    void objectiveInfoFrame();
    void objectiveInfoMouseDown(int x, int y, int button);
    void objectiveInfoMouseMove(int x, int y);
    void objectiveInfoMouseUp(int x, int y, int button);
    void stageResultFrame();
    void stageResultMouseDown(int x, int y, int button);
    void stageResultMouseMove(int x, int y);
    void stageResultMouseUp(int x, int y, int button);
    void newIncentiveFrame();
    void newIncentiveMouseDown(int x, int y, int button);
    void newIncentiveMouseMove(int x, int y);
    void newIncentiveMouseUp(int x, int y, int button);
    void storyFrame();
    void storyMouseDown(int x, int y, int button);
    void storyMouseMove(int x, int y);
    void storyMouseUp(int x, int y, int button);
    void mapFrame();
    void mapMouseDown(int x, int y, int button);
    void mapMouseMove(int x, int y);
    void mapMouseUp(int x, int y, int button);
    void levelSelFrame();
    void levelSelMouseDown(int x, int y, int button);
    void levelSelMouseMove(int x, int y);
    void levelSelMouseUp(int x, int y, int button);
    void elowaIslandFrame();
    void elowaIslandMouseDown(int x, int y, int button);
    void elowaIslandMouseMove(int x, int y);
    void elowaIslandMouseUp(int x, int y, int button);
    void shopItemsFrame();
    void shopItemsMouseDown(int x, int y, int button);
    void shopItemsMouseMove(int x, int y);
    void shopItemsMouseUp(int x, int y, int button);
    // Objects of the heroine's island, the story, the map, the trophy room and the level
    // that the menu scenes move.
    void placeFiguresForMenu();
    void heroineIdle(int waitMs);
    void heroineSaysHelpMeBeautify();
    void closeHeroineBalloon();
    void refreshIslandProgressAndBalloon();
    void resetIslandProgressTube();
    void islandFiguresFrame();
    void islandObjectsBasePass();
    void islandObjectsEffectsPass();
    void stopIslandScoringDust();
    void enterStoryObjects(TGameSceneValues oldScene);
    void freeStoryStripImages();
    void enterMapObjects();
    void endIslandComment();
    void enterLevelSelObjects();
    void levelInfoPanelSlideUp();
    void placeFiguresForLevelSel(TIslandKind island);
    void levelSelFiguresFrame();
    // The map and level selection (MainFormMap.cpp, MainFormLevelSel.cpp).
    void createMapComponents();
    void wireMapControls();
    void registerProgressOwners();
    void readLevelHeaders();
    void loadMapSizes();
    void chooseIslandForPlay();
    void applyMapCheats();
    void mapEnterClick();
    void showIslandOnLevelSelection();
    void fillLevelInfoPanel();
    void drawMoneyPanel(const TPanelMover& panel);
    void enterElowaIslandObjects(TGameSceneValues oldScene);
    void enterBonusStageObjects();
    void placeMedalShineForResult();
    void trophyRoomTakeStates();
    void trophyRoomSetUpImages();
    void trophyRoomFrame();
    void trophyRoomMouseMove(int x, int y);
    void trophiesShineStart();
    void trophiesShineStop();
    // A new trophy: whether it may be announced now, the announcement, and after its window
    // (MainFormTrophyAnnounce.cpp).
    void wireTrophyAnnouncement();
    bool trophyMayBeAnnounced() const;
    void announceTrophy(TTrophyKind kind);
    void trophyWindowStartsShowing();
    void trophyWindowStartsHiding();
    void trophyWindowGone();
    void drawConfettiLayer();
    // The medal, island and all-levels checks; true when a window now holds the way on.
    bool progressTrophiesAnnounced();
    void newTrophyFrame();
    void newTrophyMouseDown(int x, int y, int button);
    void newTrophyMouseMove(int x, int y);
    void newTrophyMouseUp(int x, int y, int button);
    // The level (MainFormLevel*.cpp, MainFormPause.cpp).
    struct TLevelLayer;
    static const std::array<TLevelLayer, 25> levelLayers_;
    void createLevelObjects();
    void wireLevelObjects();
    void wireInGameMenu();
    void registerLevelResets();
    void configureComments();
    void loadLevelSizes();
    void resetLevelObjects();
    void prepareLevel(int island, int level);
    void applyIslandOneBoosts(int level);
    void requestLevelMusic();
    void fillerFinished();
    void objectiveInfoStartsHiding();
    void objectiveInfoHidden();
    void goCommentWaved();
    void objectiveReached();
    void roundClear();
    void roundClearCommentWaved();
    void lockersAboutToSpread();
    void lockersGone();
    void timeUp();
    void timeRunningOut();
    void noMoreMoves();
    void lostBoardAsksForDialog();
    void resultWindowArrived();
    void closeResultWindow();
    void afterStageResult();
    void afterLevel();
    void leaveRunningLevel();
    void levelNextDestination();
    void restartLevel();
    bool boardGateOpen() const;
    void drawLevelBackground();
    void drawBoardLayer();
    void drawMetersLayer();
    void drawFlowerCollection();
    void drawBoardEffectsLayer();
    void drawCommentsLayer();
    void drawMoneyEffectsLayer();
    void drawTimerLayer();
    void drawSidePanelLayer();
    void drawLevelMoneyLayer();
    void drawPauseSign();
    void drawScreenDustLayer();
    void updateLevelMoneyPanel();
    void drawStageResult();
    void showInGameMenu();
    bool pauseAllowedHere() const;
    void inGameMenuClick(const char* tag);
    void inGameMenuStartsHiding();
    void inGameMenuHidden();
    void inGameOptionsClick();
    void inGameHelpClick();
    // Parts of a level that other parts of the game bring: tools, pests and the fairy
    // (MainFormLevelHelpers.cpp), the incentives (MainFormIncentive.cpp), the tutorial and its
    // guided clicks (MainFormTutorial.cpp), plants and shop items (MainFormIsland.cpp).
    bool toolCarriedOrBusy() const;
    bool guidedClicksActive() const;
    bool guidedClickOnTarget() const;
    void levelHelpersPrepare(int island, int level);
    void levelHelpersFillerFinished();
    void levelHelpersRoundEnded();
    void levelHelpersTimeUp();
    void levelHelpersCommentWaved();
    void levelHelpersPaused(bool paused);
    void levelHelpersMouseDown(int x, int y, int button);
    void levelHelpersMouseMove(int x, int y);
    void levelHelpersMouseUp(int x, int y, int button);
    void bossesPrepare();
    void bossStartsActing();
    void bossWaits();
    // The aerosol's cloud over the level: the boss takes its hit test here.
    void bossSprayCheck(TRect sprayRect);
    void tutorialAtObjectiveHiding();
    void tutorialClose();
    bool startBonusStage();
    bool plantToAnnounce();
    bool incentiveToAnnounce();
    void recordIncentiveAndUnlocks();
    void unlockShopItemsUpTo(int island, int level);
    // Tools, pests, the fairy, the shuffle glass and the incentives (MainFormLevelHelpers.cpp,
    // MainFormIncentive.cpp).
    void createLevelHelpers();
    void drawFairyBackLayer();
    void drawFairyFrontLayer();
    void drawToolInHandLayer();
    void drawFlowingToolsLayer();
    void incentiveWindowGone();
    // The bonus stage after chosen levels (MainFormBonusStage.cpp).
    void createBonusStage();
    bool bonusStageRunning() const;
    void bonusStageBegins();
    void bonusStagePaused(bool paused);
    void bonusStageTimeUp();
    void bonusRoundClearCommentWaved();
    void drawBonusStageResult(TWindowPos at);
    void bonusResultWindowArrived();
    void bonusResultGone();
    // ---- The bosses (MainFormBosses.cpp) ----
    void createBossObjects();
    void registerBossResets(TLevelResetList& list);
    void loadBossImages();
    // The level being prepared or played is a boss fight (the fairy stays away on islands 1 to 4).
    bool bossLevel() const;
    void bossesPaused(bool paused);
    void bossDefeatEnds();
    void drawBossLayer();
    void drawAbsorbedEnergy();
    // ---- The story strips (MainFormStory.cpp) ----
    void createStory();
    void loadStorySizes();
    void startStory(int strip);   // the real PlayStory: the strip by transition
    void storyLastNarration();
    void storyLeave(TGameSceneValues scene);
    // The ending's three small fairies come with the heroine's island's small fairies.
    void storySmallFairiesIn();
    void storySmallFairiesFrame();
    // ---- The remaining decorations (MainFormDecor.cpp) ----
    void createDecorations();
    void loadDecorationSizes();
    void drawTubeBubbles();
    void drawFlowerButterflies();
    void startResultFlight();
    void drawResultFlight();
    void drawMapWater();
    // ---- The heroine's island and its shop (MainFormIsland.cpp, MainFormShop.cpp) ----
    void createIslandObjects();
    void wireIsland();
    void wireShop();
    void registerIslandResets(TLevelResetList& list);
    void loadIslandImageSizes();
    void islandPlayClick();
    void updateIslandPanels();
    void drawIslandSceneParts();
    void openShop();
    void shopTabActivated(TGameTab& tab);
    void shopBuyClick(int k);
    void shopItemBought(TElowaIslandItemType type, std::uint8_t part, int price);
    void shopDoneClick();
    void shopHidden();
    void switchIslandCreatures();
    bool shopControlsTakeInput() const;
    void drawPlantAnnouncer();
    // The purchase's burst of scoring dust: from the item's first object, or the heroine for
    // butterflies and fairies.
    void islandPurchaseBurst(int x, int y);
    std::unique_ptr<TIslandScene> island_;
    bool drawingIslandScene_ = false;   // the island's own frame: the newest purchase glows
    int heroineThanksWaitMs_ = -1;      // from the story: she thanks once this runs out
    bool heroineSpeechWaits_ = false;   // her progress speech, until Vevi's balloon closes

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
    bool endedForInstallationFault_ = false;
    bool closed_ = false;
    int framesRun_ = 0;
    int cursorToShow_ = 0;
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
    TScenePanels panels_;
    std::unique_ptr<TMenuControls> menus_;
    std::unique_ptr<THelpPages> helpPages_;
    std::unique_ptr<TCreditLines> creditLines_;
    std::unique_ptr<TPlayShine> playShine_;
    std::unique_ptr<TElowaIslandClouds> islandClouds_;
    std::unique_ptr<TTrophyManager> trophyManager_;
    std::unique_ptr<TTrophies> trophies_;
    std::unique_ptr<TTrophyToolTip> trophyToolTip_;
    std::unique_ptr<TTrophiesShine> trophiesShine_;
    std::unique_ptr<TTrophyAnnouncer> trophyAnnouncer_;
    std::unique_ptr<TIncentiveAnnouncer> incentiveAnnouncer_;
    TValueUpDown menuSignSwing_;   // the sign over the menu panel
    // The map and level selection.
    std::unique_ptr<TLevelDots> levelDots_;
    std::unique_ptr<TMapIslands> mapIslands_;
    std::unique_ptr<TLevelInfoPanel> levelInfoPanel_;
    std::unique_ptr<TMapButtons> mapButtons_;
    std::unique_ptr<TMapSunShine> mapSunShine_;
    std::unique_ptr<TMapClouds> mapClouds_;
    std::unique_ptr<TLevelSelBGPlants> levelSelPlants_;
    std::unique_ptr<TGameComment> islandComment_;
    std::unique_ptr<TGeneralShine> generalShine_;
    std::unique_ptr<TMedalShine> medalShine_;
    std::unique_ptr<TJackpotScore> money_;   // the player's money, kept in their save
    TValueUpDown mapTitleSwing_;
    // The level.
    std::unique_ptr<TLevelObjects> level_;
    TLevelData levelRecord_;
    int levelIsland_ = 1;
    int levelNumber_ = 1;
    bool levelBoardVisible_ = true;
    bool playTimeRunning_ = false;   // the objective panel has gone and the round is open
    bool afterLevelWaits_ = false;   // a trophy announced after the result holds the way on
    TAnimData mapArrow_;
    // Tools, pests, the fairy, the shuffle glass and the incentives.
    std::unique_ptr<TLevelHelperObjects> helperObjects_;
    std::unique_ptr<TLevelHelpers> helpers_;
    bool fairyWaitsForObjectiveInfo_ = false;   // the first level's fairy comes with its panel
    // The bonus stage.
    std::unique_ptr<TLevelBonusStage> bonusStage_;
    // The bosses.
    std::unique_ptr<TLevelBoss> boss_;
    // Trophies earned in a level and their announcement.
    std::unique_ptr<TConfettiFireworks> confetti_;
    bool pausedBeforeTrophy_ = false;   // the player had paused the level before the window came
    // ---- The story strips and the remaining decorations ----
    std::unique_ptr<TComicStrips> comicStrips_;
    std::unique_ptr<TNarrationText> storyNarration_;
    std::unique_ptr<TGameButton> storySkip_, storyDone_;
    std::unique_ptr<TTubeBubbleEffect> tubeBubbles_;
    std::unique_ptr<TScoringDust> scoringDust_;
    std::unique_ptr<TVeviScoring> veviScoring_;
    std::unique_ptr<TFlowerButterflies> flowerButterflies_;
    std::unique_ptr<TMapWaterEffect> mapWater_;
    std::unique_ptr<TSmallFairies> storyFairies_;   // the ending's, apart from the island's own

    // ---- The level's small fairies and the find-flower levels' butterflies (MainFormDecor.cpp) ----
public:
    TInGameSmallFairies& InGameFairies() { return *inGameFairies_; }
    TBounceDustEffect& InGameDust(int depth) { return *inGameDust_.at(static_cast<std::size_t>(depth - 1)); }
    // The level's own: the island's stay as the player's purchases set them.
    TElosButterflies& LevelButterflies() { return *levelButterflies_; }

private:
    void createLevelDecorations();
    void loadLevelDecorationSizes();
    void prepareLevelDecorations(int island, int level);
    void drawInGameFairiesBack();
    void drawInGameFairiesMiddle();
    void drawInGameFairiesFront();
    void drawLevelButterflies();
    void tutorialShopOpened();   // Vevi's balloon gives way to the shop (MainFormTutorial.cpp)
    std::unique_ptr<TInGameSmallFairies> inGameFairies_;
    std::array<std::unique_ptr<TBounceDustEffect>, TInGameSmallFairies::kDepthCount> inGameDust_;   // one per depth
    std::unique_ptr<TElosButterflies> levelButterflies_;
    std::unique_ptr<TBounceDustEffect> storyDust_;   // off the ending's small fairies

    // ---- Vevi's tutorial and the first level's guided clicks (MainFormTutorial.cpp) ----
public:
    TVeviTutorial& Tutorial() { return *tutorial_; }
    TTutorialClickHere& ClickHere() { return *clickHere_; }

private:
    void createTutorial();
    // A lesson event by its code, 1..16: the fairy must be free to speak, and the level the
    // event's own; the level's boosted value comes back whether or not the lessons are on.
    void tutorialTrigger(int code);
    void restoreIslandOneBoost(int level, int kind);
    void placeBalloon(TPoint pointer);
    void placeBalloonBesideFairy();
    void tutorialPaused(bool paused);
    // True when the press went to the balloon's close button alone.
    bool tutorialMouseDown(int x, int y, int button);
    void tutorialMouseMove(int x, int y);
    void drawTutorialLayer();
    // The heroine's island: her island's lesson on entering, the money lesson after the shop,
    // each once per player; the island's frame and mouse reach the balloon through these.
    void tutorialIslandEntered();
    void tutorialShopClosed();
    bool tutorialBalloonDisplaying() const;
    bool tutorialIslandMouseDown(int x, int y, int button);
    void tutorialIslandMouseMove(int x, int y);
    void drawTutorialOnIsland();
    std::unique_ptr<TVeviTutorial> tutorial_;
    std::unique_ptr<TTutorialClickHere> clickHere_;
};
