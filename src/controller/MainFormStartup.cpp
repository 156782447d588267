// TFormMain: start-up, the folders, and CreateComponents, the one place where the game's
// objects are created, tuned and wired.
#include "MainForm.h"

#include "engine/ImageTable.h"
#include "engine/OmegaScreen.h"
#include "platform/Files.h"
#include "platform/PlatformError.h"

#include <iostream>

// The images draw on the context's screen and the timer runs on its clock. The timer calls
// OmegaTimer1Timer each tick, but only after FormShow enables it.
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
    // The paths are joined without a separator, so ProgramFolder must end with one. Sounds and
    // music sit in fixed subfolders of it.
    programFolder_ = context_.ProgramFolder;
    imagesFolder_ = programFolder_ + std::string(ImageFolderPath(ifMain));
    lateLoadImagesFolder_ = programFolder_ + std::string(ImageFolderPath(ifLateLoad));
    soundsFolder_ = programFolder_ + "Sounds/";
    musicFolder_ = programFolder_ + "Music/";
}

// It throws only when both the logo JPEGs and the main PNGs are absent. Either set alone passes.
void TFormMain::checkDataFolder() const
{
    // Drawing relies on every image being installed; without them there is nothing to show.
    if (ListFolderFiles(programFolder_ + std::string(ImageFolderPath(ifLogo)), ".jpg").empty() &&
        ListFolderFiles(imagesFolder_, ".png").empty())
        throw TFileError("The game's images are missing in " + imagesFolder_ +
                         ". Generate them by building the target game_data "
                         "(cmake --build <build folder> --target game_data).");
}

void TFormMain::checkEveryPictureInstalled() const
{
    // The pictures are loaded by listing their folders, so one that went missing would only
    // leave a gap on the screen; the player is told instead, as for a damaged one.
    if (!context_.RequireWholeInstallation) return;
    std::vector<std::string> missing;
    // Only rows marked Drawn are checked. Each path is program folder, row folder, name, then the
    // extension of the row's file type.
    for (const TImageRow& row : ImageTableRows()) {
        if (!row.Drawn) continue;
        const std::string path = programFolder_ + std::string(ImageFolderPath(row.Folder)) + std::string(row.Name) +
                                 std::string(ImageFileExtension(row.FileType));
        if (!FileExists(path)) missing.push_back(path);
    }
    if (missing.empty()) return;
    std::string what = "The picture " + missing.front() + " is missing";
    // All missing files are collected, but the first is named with a count of the rest. Four
    // missing gives "The picture X is missing (and 3 more)."
    if (missing.size() > 1) what += " (and " + std::to_string(missing.size() - 1) + " more)";
    throw TInstallationImageError(what + ".");
}

// FormCreate returns false when the save folder cannot be prepared or a picture is missing. The
// TFileError from checkDataFolder is not caught here and leaves through the caller.
bool TFormMain::FormCreate()
{
    initFolders();
    std::optional<std::string> saveFolder =
        PrepareSaveFolder(context_.SaveFiles, context_.Environment, context_.ShowMessage);
    if (!saveFolder) return false;
    saveFolder_ = *saveFolder;
    state_ = TControllerState{};
    checkDataFolder();

    // The loader needs the save folder, so it is created only after that folder is known.
    loader_ = std::make_unique<TImageLoader>(images_, tiles_, loadedImages_, programFolder_, saveFolder_);
    try {
        checkEveryPictureInstalled();
        loader_->LoadFolderJpegs(igLogo);
        loader_->LoadFolderJpegsAndPngs(igStory);
    } catch (const TInstallationImageError& error) {
        endedForInstallationFault_ = true;
        // ShowMessage may be empty; the fault is then ended without a message.
        if (context_.ShowMessage) context_.ShowMessage(InstallationFaultMessage(error.what()));
        return false;
    }

    // createComponents uses loader_, so it must come after the loader is made.
    createComponents();
    // Only now has every feature registered its block: a new player starts as they all start.
    session_->Progress.BuildDefaultPlayerRecord();
    // The option volumes replace the fixed 100 that createComponents gave both players.
    ApplySoundSettings();
    // SetValue enters the logos scene directly, without a transition. It runs the OnChanged hook
    // set in createComponents.
    scene_.SetValue(gsCompanyLogos);
    return true;
}

void TFormMain::createComponents()
{
    // The scene and its transition come first: everything else may ask for the scene.
    scene_.OnChanged = [this](TGameScene&, TGameSceneValues oldScene, TGameSceneValues newScene) {
        // The controller's own scene change runs before the context's hook, so the hook sees the
        // new scene already entered.
        sceneChanged(oldScene, newScene);
        if (context_.SceneEntered) context_.SceneEntered(newScene);
    };
    transition_ = std::make_unique<TSceneTransition>(images_);
    transition_->OnStartToSwitch = [this](TSceneTransition&, TGameSceneValues oldScene,
                                          TGameSceneValues newScene) { transitionStartToSwitch(oldScene, newScene); };
    transition_->OnSceneSwitch = [this](TSceneTransition&, TGameSceneValues newScene) {
        transitionSceneSwitch(newScene);
    };

    // The session gets recordOwners_ while it is still empty. The owners are only registered at
    // the end of createComponents.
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
    // The +1 is a step that no image load takes. The splash frame takes it only once the title has
    // appeared, so the bar finishes after the title.
    loadingBar_->ImageCountToLoad = loader_->CountMainImages() + 1;
    bulkLoad_ = std::make_unique<TBulkImageLoad>(*loader_);
    // Every main image the loader finishes moves the bar one step.
    loader_->OnMainImageLoaded = [this] { loadingBar_->Step(); };

    companyLogos_ = std::make_unique<TCompanyLogos>(images_);
    // Three logos are shown when the third logo's JPEG exists, otherwise two.
    companyLogos_->LogoCount = FileExists(loader_->FolderOf(igLogo) + kCompanyLogoImages.Name(3) + ".jpg") ? 3 : 2;

    splashLogo_ = std::make_unique<TSplashLogo>(images_);
    splashElowa_ = std::make_unique<TSplashElowa>(images_);
    splashFlorist_ = std::make_unique<TSplashFlorist>(images_);
    splashClouds_ = std::make_unique<TSplashClouds>(images_);
    splashWave_ = std::make_unique<TSplashWave>(images_);
    splashWaterBlinks_ = std::make_unique<TSplashWaterBlinks>(images_);
    fairyDust_ = std::make_unique<TFairyDust>(images_);
    screenDust_ = std::make_unique<TScreenDustEffect>(images_);

    menus_ = std::make_unique<TMenuControls>(images_, *text_, TPlaySound(*sfx_), session_->Names);
    helpPages_ = std::make_unique<THelpPages>(images_, *text_);
    // The last four characters are cut off as the extension, so "page1.png" is looked up as
    // "page1". The file is loaded only when no image of that name exists yet.
    helpPages_->OnLoadAnImage = [this](THelpPages&, const std::string& fileName) {
        const std::string name = fileName.substr(0, fileName.size() - 4);
        if (!images_.Find(name)) loader_->LoadImage(igMain, fileName, 0, true, true);
    };
    creditLines_ = std::make_unique<TCreditLines>(*text_);
    // The game's letters fill more of their cells than 12 pixels a line leave room for.
    creditLines_->LineGap = 17;
    // Reset comes after LineGap so the lines are laid out with the new gap.
    creditLines_->Reset();
    playShine_ = std::make_unique<TPlayShine>(images_);
    islandClouds_ = std::make_unique<TElowaIslandClouds>(images_);
    menuSignSwing_.SetUp(0.0f, 0.0115f, 0.00036f, 0.00036f);
    createTrophyObjects();
    createIslandObjects();
    createMapComponents();
    createLevelObjects();
    createStory();
    createDecorations();
    wireMenus();
    // Registering owners last lets it use every object created above.
    registerRecordOwners();
}

void TFormMain::wireMenus()
{
    TMenuControls& menus = *menus_;
    // The helper binds a member handler that takes no arguments. Buttons that pass an argument get
    // their own lambda.
    const auto onClick = [this](TGameButton& button, void (TFormMain::*handler)()) {
        button.OnClick = [this, handler](TGameButton&) { (this->*handler)(); };
    };

    TMainMenuButtons& main = menus.MainMenu;
    onClick(main.ChangePlayer, &TFormMain::changePlayerClick);
    onClick(main.Play, &TFormMain::PlayButton);
    main.Options.OnClick = [this](TGameButton&) { openOptions("MENU_OPTIONS"); };
    onClick(main.HighScores, &TFormMain::highScoresClick);
    onClick(main.Trophies, &TFormMain::trophiesClick);
    main.Exit.OnClick = [this](TGameButton&) { OpenConfirm(1); };
    onClick(main.Help, &TFormMain::helpClick);
    // Each move of the menu panel carries its buttons and re-centres the play shine on Play. Left
    // 300 with Width 120 gives CenterX 360.
    panels_.Menu.OnPosUpdate = [this](TPanelMover&, TWindowPos pos) {
        menus_->MainMenu.PlaceOnMenuPanel(pos);
        const TGameButton& play = menus_->MainMenu.Play;
        playShine_->CenterX = play.Left + play.Width / 2;
        playShine_->CenterY = play.Top + play.Height / 2;
    };
    panels_.Welcome.OnPosUpdate = [this](TPanelMover&, TWindowPos pos) { menus_->MainMenu.PlaceOnWelcomePanel(pos); };
    panels_.Trophy.OnPosUpdate = [this](TPanelMover&, TWindowPos pos) { menus_->PlaceTrophiesDone(pos); };
    panels_.Trophy.OnShowingCompleted = [this](TPanelMover&) { trophiesShineStart(); };

    // Only the start of showing is wired here; each window sets its own hiding callbacks.
    const auto darkens = [this](TGameMenuWindow& window) {
        window.OnStartShowing = [this](TGameMenuWindow&) { darkenBehindWindow(); };
    };
    TNameListWindow& nameList = menus.NameList;
    darkens(nameList.Window);
    nameList.Window.OnStartHiding = [this](TGameMenuWindow&) { menus_->Darkener.Lighten(); };
    nameList.Window.OnHidingComplete = [this](TGameMenuWindow&) { nameListHidden(); };
    onClick(nameList.New, &TFormMain::openAddPlayer);
    nameList.Delete.OnClick = [this](TGameButton&) { OpenConfirm(2); };
    onClick(nameList.OK, &TFormMain::nameListOKClick);

    TAddNameWindow& addName = menus.AddName;
    darkens(addName.Window);
    addName.Window.OnStartHiding = [this](TGameMenuWindow&) {
        // Adding a player goes back to the list, which keeps the screen dim.
        if (scene_.Value() == gsAddInitialPlayer) menus_->Darkener.Lighten();
    };
    addName.Window.OnHidingComplete = [this](TGameMenuWindow&) { addNameHidden(); };
    onClick(addName.OK, &TFormMain::confirmNewName);
    onClick(addName.Cancel, &TFormMain::cancelAddName);
    addName.Input.OnEntryConfirmed = [this](TNameInput&) { confirmNewName(); };
    // OK is enabled only while the entry has something besides spaces.
    addName.Input.OnEntryChange = [this](TNameInput& input) { menus_->AddName.OK.Enabled = !input.OnlySpaces(); };

    TOptionsWindow& options = menus.Options;
    darkens(options.Window);
    options.Window.OnHidingComplete = [this](TGameMenuWindow&) { optionsHidden(); };
    onClick(options.Credits, &TFormMain::optionsCreditsClick);
    onClick(options.OK, &TFormMain::optionsOKClick);
    options.EffectsMinus.OnClick = [this](TGameButton&) { volumeStep(false, false); };
    options.EffectsPlus.OnClick = [this](TGameButton&) { volumeStep(false, true); };
    options.MusicMinus.OnClick = [this](TGameButton&) { volumeStep(true, false); };
    options.MusicPlus.OnClick = [this](TGameButton&) { volumeStep(true, true); };
    options.Sound.OnClick = [this](TGameCheckBox&) { volumeBoxToggled(false); };
    options.Music.OnClick = [this](TGameCheckBox&) { volumeBoxToggled(true); };

    // High scores and credits share the same darkening on show and lightening on hide.
    for (TInfoWindow* info : {&menus.HighScores, &menus.Credits}) {
        darkens(info->Window);
        info->Window.OnStartHiding = [this](TGameMenuWindow&) { menus_->Darkener.Lighten(); };
    }
    menus.HighScores.Button.OnClick = [this](TGameButton&) { menus_->HighScores.Window.Hide(); };
    // When high scores have hidden, the scene returns straight to the menu without a transition.
    menus.HighScores.Window.OnHidingComplete = [this](TGameMenuWindow&) { setScene(gsMenu); };
    onClick(menus.Credits.Button, &TFormMain::creditsDoneClick);
    menus.Credits.Window.OnHidingComplete = [this](TGameMenuWindow&) { creditsHidden(); };

    TGameConfirmWindow& confirm = menus.Confirm;
    confirm.OnStartShowing = [this](TGameConfirmWindow&) { darkenBehindWindow(); };
    confirm.OnPositiveButtonClick = [this](TGameConfirmWindow&) { confirmButtonClick(true); };
    confirm.OnNegativeButtonClick = [this](TGameConfirmWindow&) { confirmButtonClick(false); };
    confirm.OnHidingComplete = [this](TGameConfirmWindow&, bool positive) { confirmHidden(positive); };

    menus.HelpPrev.OnClick = [this](TGameButton&) { helpPages_->PrevPage(); };
    menus.HelpNext.OnClick = [this](TGameButton&) { helpPages_->NextPage(); };
    onClick(menus.HelpDone, &TFormMain::helpDoneClick);
    onClick(menus.TrophiesDone, &TFormMain::trophiesDoneClick);
}

void TFormMain::registerRecordOwners()
{
    // The blocks the controller keeps itself.
    recordOwners_.Register(TPlayerBlock::StorySeen,
                           {[this](const TPlayerRecord& record) { state_.StorySeen = record.StorySeen; },
                            [this](TPlayerRecord& record) { record.StorySeen = state_.StorySeen; }});
    recordOwners_.Register(TPlayerBlock::RelaxedMode,
                           {[this](const TPlayerRecord& record) { state_.RelaxedMode = record.RelaxedMode; },
                            [this](TPlayerRecord& record) { record.RelaxedMode = state_.RelaxedMode; }});
    registerProgressOwners();
}

void TFormMain::darkenBehindWindow()
{
    // A second window over the first keeps the dimness it has; it does not start again.
    TScreenDarkener& darkener = menus_->Darkener;
    // Darken is skipped only when the darkener is active and still darkening. In every other case
    // it starts again.
    if (darkener.Active() && darkener.Darkening()) return;
    darkener.Darken();
}

void TFormMain::ApplySoundSettings()
{
    const TGameOptions& options = session_->Options;
    // A switched-off box gives volume 0; otherwise the stored volume is used.
    sfx_->SetVolume(options.Sound() ? options.SFXVolume() : 0);
    music_->SetVolume(options.Music() ? options.MusicVolume() : 0);
    session_->SelectOptionsPlayer();
}

// Frames and their timer only begin here, after FormCreate has built everything.
void TFormMain::FormShow() { timer_.SetEnabled(true); }
