// The controls of the menu scenes, each window with the buttons, boxes and texts it carries
// and where they sit on it. The windows move their controls along as they slide; what the
// controls do is the controller's.
#pragma once

#include "audio/PlaySound.h"
#include "ui/GameButtonClass.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/NameInputClass.h"
#include "ui/ScreenDarkenerClass.h"
#include "ui/VolumeBarClass.h"

#include <vector>

class TGlobalGameText;
class TNameList;
class TOmegaImageList;

// The main menu: six buttons on the menu panel and the change-player link on the welcome panel.
struct TMainMenuButtons {
    TMainMenuButtons(TOmegaImageList& images, const TPlaySound& sound);
    TGameButton ChangePlayer, Play, Options, HighScores, Trophies, Exit, Help;
    void PlaceOnMenuPanel(TWindowPos panel);
    void PlaceOnWelcomePanel(TWindowPos panel);
    // In the order the scene draws them and hands them the mouse.
    std::vector<TGameButton*> All();
};

// "NameListWindow": the player list with its new, delete and OK buttons.
struct TNameListWindow {
    TNameListWindow(TOmegaImageList& images, const TPlaySound& sound, TNameList& names);
    TGameMenuWindow Window;
    TGameButton New, Delete, OK;
    TNameList& Names;
    void Place(TWindowPos window);
};

// "AddNameWindow": the name input with OK and cancel.
struct TAddNameWindow {
    TAddNameWindow(TOmegaImageList& images, const TPlaySound& sound);
    TGameMenuWindow Window;
    TGameButton OK, Cancel;
    TNameInput Input;
    void Place(TWindowPos window);
};

// "OptionsWindow": sound and music with their volumes, full screen, the tutorial, credits, OK.
struct TOptionsWindow {
    TOptionsWindow(TOmegaImageList& images, const TPlaySound& sound);
    TGameMenuWindow Window;
    TGameButton Credits, OK, EffectsMinus, EffectsPlus, MusicMinus, MusicPlus;
    TVolumeBar EffectsBar, MusicBar;
    TGameCheckBox Sound, Music, FullScreen, Tutorial;
    void Place(TWindowPos window);
    std::vector<TGameButton*> Buttons();        // credits, OK, then the four volume buttons
    std::vector<TGameCheckBox*> CheckBoxes();   // music, sound, full screen, tutorial
};

// "InfoWindow" with one button: the high scores slide in from the right with OK, the
// credits slide down with done.
struct TInfoWindow {
    TInfoWindow(TOmegaImageList& images, const TPlaySound& sound, bool fromTheRight);
    TGameMenuWindow Window;
    TGameButton Button;
    void Place(TWindowPos window);
};

struct TMenuControls {
    TMenuControls(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& sound, TNameList& names);
    TMenuControls(const TMenuControls&) = delete;
    TMenuControls& operator=(const TMenuControls&) = delete;

    TScreenDarkener Darkener;
    TMainMenuButtons MainMenu;
    TNameListWindow NameList;
    TAddNameWindow AddName;
    TOptionsWindow Options;
    TInfoWindow HighScores;
    TInfoWindow Credits;
    TGameConfirmWindow Confirm;
    // The help pages' previous, done and next buttons, and the trophy room's done button.
    TGameButton HelpPrev, HelpDone, HelpNext, TrophiesDone;

    // Every button of the menus, for what concerns them all.
    std::vector<TGameButton*> AllButtons();
    // Once the images are loaded: every control takes the size of its picture.
    void LoadSizes();
    void PlaceTrophiesDone(TWindowPos trophyPanel);
};

// A window takes clicks and keys while it comes in and while it is shown; once it starts
// sliding out its answer is given.
inline bool WindowTakesInput(const TGameMenuWindow& window)
{
    return window.Phase() == TGameMenuWindow::TPhase::Showing || window.Phase() == TGameMenuWindow::TPhase::Shown;
}

// Where the help pages' buttons sit: in the three masks at (234 + 113 i, 522).
constexpr int kHelpMaskLeft = 234, kHelpMaskGap = 113, kHelpMaskTop = 522;
constexpr int kHelpButtonInMaskX = 6, kHelpButtonInMaskY = 6;
