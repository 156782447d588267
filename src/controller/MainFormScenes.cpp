// TFormMain: the scene machine. Every scene's frame and mouse routines in one table, changes
// direct or through the iris, the panels slid out as the iris starts to close, and the leave
// and enter actions that load and free pictures, start music and slide panels in.
#include "MainForm.h"

#include "engine/ImageTable.h"

// Per scene, in the scenes' order: what its frame draws and advances, and which of its
// objects get the mouse (nothing where no routine is named).
const std::array<TFormMain::TSceneRoutines, kGameSceneCount> TFormMain::sceneRoutines_ = {{
    /* gsCompanyLogos */ {&TFormMain::companyLogosFrame, &TFormMain::companyLogosMouseDown, nullptr, nullptr},
    /* gsSplash */ {&TFormMain::splashFrame, &TFormMain::splashMouseDown, nullptr, nullptr},
    /* gsMenu */ {&TFormMain::menuFrame, &TFormMain::menuMouseDown, &TFormMain::menuMouseMove, &TFormMain::menuMouseUp},
    /* gsPlayerSelect */
    {&TFormMain::playerSelectFrame, &TFormMain::playerSelectMouseDown, &TFormMain::playerSelectMouseMove,
     &TFormMain::playerSelectMouseUp},
    /* gsStory */ {&TFormMain::storyFrame, &TFormMain::storyMouseDown, &TFormMain::storyMouseMove, &TFormMain::storyMouseUp},
    /* gsMap */ {&TFormMain::mapFrame, &TFormMain::mapMouseDown, &TFormMain::mapMouseMove, &TFormMain::mapMouseUp},
    /* gsMainGame */
    {&TFormMain::mainGameFrame, &TFormMain::MainGameMouseDown, &TFormMain::MainGameMouseMove,
     &TFormMain::MainGameMouseUp},
    /* gsBonusStage */
    {&TFormMain::bonusStageFrame, &TFormMain::bonusStageMouseDown, &TFormMain::bonusStageMouseMove,
     &TFormMain::bonusStageMouseUp},
    /* gsInGameMenu */
    {&TFormMain::inGameMenuFrame, &TFormMain::inGameMenuMouseDown, &TFormMain::inGameMenuMouseMove,
     &TFormMain::inGameMenuMouseUp},
    /* gsInGameOptions */
    {&TFormMain::inGameOptionsFrame, &TFormMain::optionsMouseDown, &TFormMain::optionsMouseMove,
     &TFormMain::optionsMouseUp},
    /* gsTrophies */
    {&TFormMain::trophiesFrame, &TFormMain::trophiesMouseDown, &TFormMain::trophiesMouseMove,
     &TFormMain::trophiesMouseUp},
    /* gsRoundClear */ {&TFormMain::roundClearFrame, nullptr, nullptr, nullptr},
    /* gsTimeUp */ {&TFormMain::timeUpFrame, nullptr, nullptr, nullptr},
    /* gsOptions */
    {&TFormMain::optionsFrame, &TFormMain::optionsMouseDown, &TFormMain::optionsMouseMove, &TFormMain::optionsMouseUp},
    /* gsHighScores */
    {&TFormMain::highScoresFrame, &TFormMain::highScoresMouseDown, &TFormMain::highScoresMouseMove,
     &TFormMain::highScoresMouseUp},
    /* gsHelp */ {&TFormMain::helpFrame, &TFormMain::helpMouseDown, &TFormMain::helpMouseMove, &TFormMain::helpMouseUp},
    /* gsLevelSel */
    {&TFormMain::levelSelFrame, &TFormMain::levelSelMouseDown, &TFormMain::levelSelMouseMove,
     &TFormMain::levelSelMouseUp},
    /* gsObjectiveInfo */
    {&TFormMain::objectiveInfoFrame, &TFormMain::objectiveInfoMouseDown, &TFormMain::objectiveInfoMouseMove,
     &TFormMain::objectiveInfoMouseUp},
    /* gsStageResult */
    {&TFormMain::stageResultFrame, &TFormMain::stageResultMouseDown, &TFormMain::stageResultMouseMove,
     &TFormMain::stageResultMouseUp},
    /* gsElowaIsland */
    {&TFormMain::elowaIslandFrame, &TFormMain::elowaIslandMouseDown, &TFormMain::elowaIslandMouseMove,
     &TFormMain::elowaIslandMouseUp},
    /* gsShopItems */
    {&TFormMain::shopItemsFrame, &TFormMain::shopItemsMouseDown, &TFormMain::shopItemsMouseMove,
     &TFormMain::shopItemsMouseUp},
    /* gsNewTrophy */
    {&TFormMain::newTrophyFrame, &TFormMain::newTrophyMouseDown, &TFormMain::newTrophyMouseMove,
     &TFormMain::newTrophyMouseUp},
    /* gsNewIncentive */
    {&TFormMain::newIncentiveFrame, &TFormMain::newIncentiveMouseDown, &TFormMain::newIncentiveMouseMove,
     &TFormMain::newIncentiveMouseUp},
    /* gsConfirmWindow */
    {&TFormMain::confirmFrame, &TFormMain::confirmMouseDown, &TFormMain::confirmMouseMove, &TFormMain::confirmMouseUp},
    /* gsAddPlayer */
    {&TFormMain::addPlayerFrame, &TFormMain::addNameMouseDown, &TFormMain::addNameMouseMove,
     &TFormMain::addNameMouseUp},
    /* gsAddInitialPlayer */
    {&TFormMain::addInitialPlayerFrame, &TFormMain::addNameMouseDown, &TFormMain::addNameMouseMove,
     &TFormMain::addNameMouseUp},
    /* gsCredits */
    {&TFormMain::creditsFrame, &TFormMain::creditsMouseDown, &TFormMain::creditsMouseMove, &TFormMain::creditsMouseUp},
}};

// Does not change the scene itself: it hands the current scene and the target to the iris
// transition, so scene_ still holds the old scene when this returns.
void TFormMain::GoToScene(TGameSceneValues newScene)
{
    transition_->Start(scene_.Value(), newScene);
}

void TFormMain::transitionSceneSwitch(TGameSceneValues newScene)
{
    // Switches straight away through setScene, with no check on the old scene.
    setScene(newScene);
}

// Slides out the panels the scene being left shows, as the iris starts to close; panels still
// wanted by the next scene are left in place.
void TFormMain::transitionStartToSwitch(TGameSceneValues oldScene, TGameSceneValues newScene)
{
    switch (oldScene) {
    case gsMenu:
        // The options and high-score scenes keep the menu's panels: optionsFrame draws menuFrame
        // beneath its window, so the panels must stay on screen.
        if (newScene != gsOptions && newScene != gsHighScores) {
            panels_.Menu.Hide();
            panels_.Welcome.Hide();
        }
        break;
    case gsPlayerSelect:
        // From the player list, only a change to gsMenu slides the panels out; enterMenu shows
        // them again when another player was chosen, so they go out and come back in.
        if (newScene == gsMenu) {
            panels_.Menu.Hide();
            panels_.Welcome.Hide();
        }
        break;
    case gsStory: panels_.CornerRight.Hide(); break;
    case gsMap:
        panels_.MapMoney.Hide();
        panels_.CornerLeft.Hide();
        panels_.CornerRight.Hide();
        break;
    case gsBonusStage: panels_.LevelMoney.Hide(); break;
    case gsLevelSel:
        panels_.IslandLogo.Hide();
        panels_.CornerLeft.Hide();
        panels_.CornerRight.Hide();
        panels_.Shortcut.Hide();
        levelInfoPanelSlideUp();
        break;
    case gsElowaIsland:
        // The shop is drawn over the island, so its panels stay out.
        if (newScene != gsShopItems) {
            panels_.SetIslandPanelsNormalDistances();
            for (TPanelMover* panel : {&panels_.IslandLogo, &panels_.MapMoney, &panels_.CornerLeft,
                                       &panels_.CornerRight, &panels_.IslandProgress})
                panel->Hide();
        }
        break;
    default: break;
    }
    // Runs for any old scene, including a return from the shop, so the island always opens with
    // its panels at normal distances.
    if (newScene == gsElowaIsland) panels_.SetIslandPanelsNormalDistances();
}

// Runs in this order: the old scene's buttons are released, then its pictures are freed and its
// state ended, and only then does the new scene load and start.
void TFormMain::sceneChanged(TGameSceneValues oldScene, TGameSceneValues newScene)
{
    // A button pressed in the scene being left is never released on it.
    releaseAllButtons();
    leaveScene(oldScene, newScene);
    enterScene(oldScene, newScene);
}

void TFormMain::releaseAllButtons()
{
    // Covers the menu windows' buttons and the map buttons; buttons held elsewhere are not
    // released here.
    for (TGameButton* button : menus_->AllButtons()) button->Release();
    for (TGameButton* button : mapButtons_->All()) button->Release();
}

void TFormMain::leaveScene(TGameSceneValues oldScene, TGameSceneValues newScene)
{
    // Set back to visible on every scene change, whatever the old scene.
    fairyDust_->Visible = true;
    switch (oldScene) {
    case gsSplash:
        loader_->FreeCompanyLogos();
        loader_->FreeSplashImages();
        fairyDust_->Reset();
        break;
    case gsMenu:
        // The menu pictures are freed only when this flag was set, and the flag is cleared, so a
        // later leave keeps them; loadMenuImages reloads them on return because it checks whether
        // the group is loaded.
        if (state_.UnloadMenuImagesOnLeave) {
            loader_->FreeGroup(igMenu);
            state_.UnloadMenuImagesOnLeave = false;
            closeHeroineBalloon();
        }
        break;
    case gsStory: freeStoryStripImages(); break;
    case gsMap:
        endIslandComment();
        loader_->FreeImage(Img("MapBG"));
        break;
    case gsTrophies:
        // The first help page picture was loaded for the trophy room when it was entered, and is
        // freed with the trophy group.
        loader_->FreeImage(kHelpPageImages.Name(0));
        loader_->FreeGroup(igTrophy);
        break;
    case gsHelp: helpPages_->FreeImages(); break;
    case gsLevelSel:
        loader_->FreeImage(Img("LevelSelBG"));
        closeHeroineBalloon();
        break;
    case gsElowaIsland:
        // Going to the shop or a new trophy keeps the island group loaded; enterScene skips
        // loading it when coming back from those two scenes, so the two rules must change
        // together.
        if (newScene != gsShopItems && newScene != gsNewTrophy) {
            loader_->FreeGroup(igElowaIsland);
            closeHeroineBalloon();
            stopIslandScoringDust();
        }
        break;
    case gsAddInitialPlayer:
        // Leaving the first player's window starts the heroine idling and asking for help.
        heroineIdle(1000);
        heroineSaysHelpMeBeautify();
        break;
    default: break;
    }
}

void TFormMain::enterScene(TGameSceneValues oldScene, TGameSceneValues newScene)
{
    switch (newScene) {
    case gsMenu: enterMenu(oldScene); break;
    case gsStory:
        panels_.CornerRight.Show();
        enterStoryObjects(oldScene);
        break;
    case gsMap:
        panels_.MapMoney.Show();
        panels_.CornerLeft.Show();
        panels_.CornerRight.Show();
        music_->Request(mkMap);
        enterMapObjects();
        break;
    case gsBonusStage:
        loader_->LoadGroup(igBonusStage);
        panels_.LevelMoney.Show();
        enterBonusStageObjects();
        break;
    case gsTrophies:
        // Loaded only when absent, so a picture already held is not loaded twice; the trophy
        // room's images are set up only when the group has just been loaded.
        if (!images_.Find(kHelpPageImages.Name(0)))
            loader_->LoadImage(igMain, kHelpPageImages.Name(0) + ".jpg", 0, true, true);
        if (!loader_->IsGroupLoaded(igTrophy)) {
            loader_->LoadGroup(igTrophy);
            trophyRoomSetUpImages();
        }
        break;
    case gsHelp:
        helpPages_->Reset();
        helpPages_->LoadImages();
        break;
    case gsLevelSel:
        enterLevelSelObjects();
        for (TPanelMover* panel : {&panels_.IslandLogo, &panels_.CornerLeft, &panels_.CornerRight, &panels_.Shortcut})
            panel->Show();
        music_->Request(mkMap);
        break;
    case gsStageResult: placeMedalShineForResult(); break;
    case gsElowaIsland:
        // Back from the shop or a new trophy, the island group is still loaded and its panels were
        // never slid out, so nothing is done.
        if (oldScene == gsShopItems || oldScene == gsNewTrophy) break;
        loader_->LoadGroup(igElowaIsland);
        enterElowaIslandObjects(oldScene);
        for (TPanelMover* panel : {&panels_.IslandLogo, &panels_.MapMoney, &panels_.CornerLeft, &panels_.CornerRight,
                                   &panels_.IslandProgress})
            panel->Show();
        music_->Request(mkElowaIsland);
        break;
    case gsAddInitialPlayer:
        loadMenuImages();
        music_->Request(mkSplash);
        placeFiguresForMenu();
        // Reset rather than Show: refreshMenuButtons hides a button whose panel is Hidden, so the
        // menu buttons stay off under the first player's window.
        panels_.Menu.Reset();
        panels_.Welcome.Reset();
        break;
    default: break;
    }
}

void TFormMain::enterMenu(TGameSceneValues oldScene)
{
    // A confirm window or the credits return to the menu as it was, with nothing reloaded or
    // shown.
    if (oldScene == gsConfirmWindow || oldScene == gsCredits) return;
    loadMenuImages();
    music_->Request(mkSplash);
    placeFiguresForMenu();
    // Only after the splash does the heroine start idling; progress and balloon are refreshed
    // after the splash and the map.
    if (oldScene == gsSplash) heroineIdle(1000);
    if (oldScene == gsSplash || oldScene == gsMap) refreshIslandProgressAndBalloon();
    // From options or high scores the panels never slid out and the player is unchanged, so the
    // rest is skipped.
    if (oldScene == gsOptions || oldScene == gsHighScores) return;

    const std::string selected = session_->Names.SelectedName();
    const bool fromPlayerSelect = oldScene == gsPlayerSelect;
    // Compared with the name that was current before the list opened. For example, LastPlayerName
    // "A" and selection "B" loads B's progress and slides the panels in; choosing "A" again does
    // neither.
    const bool otherPlayer = fromPlayerSelect && selected != session_->LastPlayerName;
    if (otherPlayer) {
        closeHeroineBalloon();
        // Asked before LoadSelectedPlayer, so the answer is about the file as found before the
        // load.
        const bool hasProgress = session_->Progress.HasProgressFile(selected);
        session_->LoadSelectedPlayer();
        if (hasProgress) {
            refreshIslandProgressAndBalloon();
        } else {
            heroineSaysHelpMeBeautify();
            resetIslandProgressTube();
        }
        heroineIdle(0);
    }
    // Any entry other than from the player list also slides the panels in; a return with the same
    // player leaves them as they are.
    if (!fromPlayerSelect || otherPlayer) {
        panels_.Menu.Show();
        panels_.Welcome.Show();
    }
    // The island picture of the player would be loaded here; the live island is always shown.
    session_->LastPlayerName = selected;
}

void TFormMain::loadMenuImages()
{
    // Does nothing when the group is already loaded; the menu sizes are read again only after a
    // fresh load.
    if (loader_->IsGroupLoaded(igMenu)) return;
    loader_->LoadGroup(igMenu);
    menus_->LoadSizes();
}
