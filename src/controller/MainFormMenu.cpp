// TFormMain: the main menu over the heroine's island, its seven buttons, and the play button
// that leads towards the map.
#include "MainForm.h"

#include "engine/ImageTable.h"

namespace {

constexpr int kMenuPanelPictureX = 46, kMenuPanelPictureY = 169;
constexpr int kMenuSignShiftX = -3;
constexpr int kGreetingX = 97, kGreetingY = 27;

}  // namespace

void TFormMain::islandBackdrop()
{
    // The live island: the player's own picture of it is never taken or shown.
    loader_->DrawLateImage(Img("ElowaIslandBG"), 0, 0);
    islandClouds_->Frame();
    images_.DrawSmooth(Img("ElowaIslandBGTop"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    islandObjectsBasePass();
    images_.DrawSmooth(Img("ElosGlobalShadow"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 120, 0);
    images_.DrawSmoothBlend(Img("ElosGlobalShine"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 40, 0, 2);
    images_.DrawSmooth(Img("ElosGlobalShine"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 80, 0);
    islandObjectsEffectsPass();
}

void TFormMain::menuFrame()
{
    islandBackdrop();
    islandFiguresFrame();
    panels_.Welcome.Update();
    panels_.Menu.Update();
    refreshMenuButtons();
    const bool welcomeThere = panels_.Welcome.Phase() != TPanelMover::TPhase::Hidden;
    const bool menuThere = panels_.Menu.Phase() != TPanelMover::TPhase::Hidden;
    TMainMenuButtons& buttons = menus_->MainMenu;
    const TWindowPos welcome = panels_.Welcome.Position();
    const TWindowPos menu = panels_.Menu.Position();
    if (welcomeThere)
        images_.DrawSmooth(Img("WelcomePanel"), welcome.X, welcome.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    for (TGameButton* button : buttons.All()) button->Draw();
    if (menuThere) {
        images_.DrawSmooth(Img("MenuPanel"), menu.X + kMenuPanelPictureX, menu.Y + kMenuPanelPictureY, 0, 0, 0, 1, 1,
                           255, 255, 255, 255, 0);
        // The sign swings on a pivot fifty of its widths to the left: it bobs gently.
        menuSignSwing_.Step();
        images_.DrawSmooth(Img("MenuPanel_Top"), menu.X + kMenuSignShiftX, menu.Y, menuSignSwing_.Value, -50, 0.5f, 1,
                           1, 255, 255, 255, 255, 0);
        playShine_->Frame();
    }
    if (welcomeThere) {
        const std::string greeting = session_->LastPlayerName + "!";
        text_->DrawText(welcome.X + kGreetingX + 2, welcome.Y + kGreetingY + 2, greeting, 1.0f, 0, 110, 0, 2);
        text_->DrawText(welcome.X + kGreetingX, welcome.Y + kGreetingY, greeting, 1.0f, 0, 255, 0, 1);
    }
    screenDust_->Frame();
}

void TFormMain::refreshMenuButtons()
{
    // A panel put away at once (under the first player's window) is not there at all.
    const bool welcomeThere = panels_.Welcome.Phase() != TPanelMover::TPhase::Hidden;
    const bool menuThere = panels_.Menu.Phase() != TPanelMover::TPhase::Hidden;
    TMainMenuButtons& buttons = menus_->MainMenu;
    for (TGameButton* button : buttons.All()) button->Visible = button == &buttons.ChangePlayer ? welcomeThere : menuThere;
}

void TFormMain::menuMouseDown(int x, int y, int button)
{
    refreshMenuButtons();
    for (TGameButton* control : menus_->MainMenu.All()) control->MouseDown(x, y, button);
}

void TFormMain::menuMouseMove(int x, int y)
{
    refreshMenuButtons();
    for (TGameButton* control : menus_->MainMenu.All()) control->MouseMove(x, y, cursorToShow_);
}

void TFormMain::menuMouseUp(int x, int y, int button)
{
    refreshMenuButtons();
    for (TGameButton* control : menus_->MainMenu.All()) control->MouseUp(x, y, button);
}

void TFormMain::changePlayerClick()
{
    // The leaving player's total goes to the high scores and their progress is saved; a save
    // that fails is told and the list opens all the same.
    session_->LeaveCurrentPlayer();
    setScene(gsPlayerSelect);
    refreshNewDeleteButtons();
    session_->LastPlayerName = session_->Names.SelectedName();
    menus_->NameList.Window.Show();
}

void TFormMain::PlayButton()
{
    setLevelTimerRelaxedMode(rmNo);
    if (session_->Progress.ProfileCorrupt) {
        OpenConfirm(8);
        return;
    }
    if (state_.RelaxedMode == rmNotInitialized) {
        OpenConfirm(9);
        return;
    }
    setLevelTimerRelaxedMode(state_.RelaxedMode);
    enterMap();
}

void TFormMain::openOptions(const char* tag)
{
    fillOptionWidgets();
    menus_->Options.Window.Tag = tag;
    menus_->Options.Window.Show();
    setScene(std::string(tag) == "INGAME_OPTIONS" ? gsInGameOptions : gsOptions);
}

void TFormMain::highScoresClick()
{
    menus_->HighScores.Window.Show();
    setScene(gsHighScores);
}

void TFormMain::trophiesClick()
{
    state_.TrophiesReturnScene = gsMenu;
    trophyRoomTakeStates();
    panels_.Trophy.Show();
    GoToScene(gsTrophies);
}

void TFormMain::helpClick()
{
    state_.HelpReturnScene = gsMenu;
    GoToScene(gsHelp);
}
