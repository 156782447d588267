/*
 * Builds the controls of the menus: the main menu buttons, the player list, adding a player,
 * options, high scores, credits, help and the trophy room's Done button. Each control is parked
 * off screen when it is built. Each sliding window's OnPosUpdate calls its Place, so the controls
 * are laid out again at fixed offsets from the window's corner on every move. TMenuControls owns
 * one of each and gathers their buttons for LoadSizes.
 */
#include "MenuControls.h"

#include "NameListClass.h"
#include "engine/ImageTable.h"

namespace {

constexpr int kHidden = -999;   // where a control waits until its window or panel places it

void setUpButton(TGameButton& button, std::string_view image)
{
    button.ImageName = std::string(image);
    button.SetPos(kHidden, kHidden);
}

// The hiding position goes on the axis the window slides along. sdToRight and sdToLeft set
// HidingXPos; any other direction sets HidingYPos.
void setUpWindow(TGameMenuWindow& window, std::string_view image, int left, int top, TShowDir dir, int hidingPos,
                 int moveStep)
{
    window.WindowImg = std::string(image);
    window.Left = left;
    window.Top = top;
    window.ShowDir = dir;
    if (dir == sdToRight || dir == sdToLeft) window.HidingXPos = hidingPos;
    else window.HidingYPos = hidingPos;
    window.MoveStep = moveStep;
}

}  // namespace

// ---- Main menu ----

TMainMenuButtons::TMainMenuButtons(TOmegaImageList& images, const TPlaySound& sound)
    : ChangePlayer(images, sound), Play(images, sound), Options(images, sound), HighScores(images, sound),
      Trophies(images, sound), Exit(images, sound), Help(images, sound)
{
    setUpButton(ChangePlayer, Img("ChangePlayerLink"));
    setUpButton(Play, Img("PlayButton"));
    setUpButton(Options, Img("OptionsButton"));
    setUpButton(HighScores, Img("HighScoresButton"));
    setUpButton(Trophies, Img("TrophiesButton"));
    setUpButton(Exit, Img("ExitButton"));
    setUpButton(Help, Img("HelpButton"));
}

// The offsets are from the panel's corner. A panel at (100, 20) puts Play at (177, 205) and Exit
// at (187, 562).
void TMainMenuButtons::PlaceOnMenuPanel(TWindowPos panel)
{
    Play.SetPos(panel.X + 77, panel.Y + 185);
    Options.SetPos(panel.X + 86, panel.Y + 319);
    Trophies.SetPos(panel.X + 87, panel.Y + 368);
    HighScores.SetPos(panel.X + 87, panel.Y + 421);
    Help.SetPos(panel.X + 87, panel.Y + 471);
    Exit.SetPos(panel.X + 87, panel.Y + 542);
}

void TMainMenuButtons::PlaceOnWelcomePanel(TWindowPos panel)
{
    ChangePlayer.SetPos(panel.X + 7, panel.Y + 37);
}

std::vector<TGameButton*> TMainMenuButtons::All()
{
    return {&ChangePlayer, &Play, &Options, &HighScores, &Trophies, &Exit, &Help};
}

// ---- Player list ----

TNameListWindow::TNameListWindow(TOmegaImageList& images, const TPlaySound& sound, TNameList& names)
    : Window(images), New(images, sound), Delete(images, sound), OK(images, sound), Names(names)
{
    // Rests at (80, 90). When hidden it sits at x -380, left of the screen, and it moves in steps
    // of 60.
    setUpWindow(Window, Img("NameListWindow"), 80, 90, sdToRight, -380, 60);
    setUpButton(New, Img("NameListNewButton"));
    setUpButton(Delete, Img("NameListDeleteButton"));
    setUpButton(OK, Img("WindowOKButton"));
    // Keeps the buttons and the name list on the window while it slides.
    Window.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) { Place(pos); };
}

void TNameListWindow::Place(TWindowPos window)
{
    New.SetPos(window.X + 52, window.Y + 261);
    Delete.SetPos(window.X + 133, window.Y + 261);
    OK.SetPos(window.X + 221, window.Y + 260);
    // The list of names is moved with the window like a button, through its Left and Top.
    Names.Left = window.X + 72;
    Names.Top = window.Y + 65;
}

// ---- Adding a player ----

TAddNameWindow::TAddNameWindow(TOmegaImageList& images, const TPlaySound& sound)
    : Window(images), OK(images, sound), Cancel(images, sound), Input(sound)
{
    setUpWindow(Window, Img("AddNameWindow"), 105, 258, sdToRight, -380, 60);
    setUpButton(OK, Img("WindowOKButton"));
    setUpButton(Cancel, Img("WindowCancelButton"));
    // The input field has no SetPos, so it is parked through Left and Top directly.
    Input.Left = kHidden;
    Input.Top = kHidden;
    Window.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) { Place(pos); };
}

void TAddNameWindow::Place(TWindowPos window)
{
    OK.SetPos(window.X + 75, window.Y + 135);
    Cancel.SetPos(window.X + 209, window.Y + 135);
    Input.Left = window.X + 79;
    Input.Top = window.Y + 83;
}

// ---- Options ----

TOptionsWindow::TOptionsWindow(TOmegaImageList& images, const TPlaySound& sound)
    : Window(images), Credits(images, sound), OK(images, sound), EffectsMinus(images, sound),
      EffectsPlus(images, sound), MusicMinus(images, sound), MusicPlus(images, sound), EffectsBar(images),
      MusicBar(images), Sound(images, sound), Music(images, sound), FullScreen(images, sound), Tutorial(images, sound)
{
    setUpWindow(Window, Img("OptionsWindow"), 217, 183, sdToRight, -360, 65);
    setUpButton(Credits, Img("CreditsButton"));
    setUpButton(OK, Img("WindowOKButton"));
    setUpButton(EffectsMinus, Img("VolumeMinusButton"));
    setUpButton(EffectsPlus, Img("VolumePlusButton"));
    setUpButton(MusicMinus, Img("VolumeMinusButton"));
    setUpButton(MusicPlus, Img("VolumePlusButton"));
    Sound.ImageName = Img("CheckBoxSound");
    Music.ImageName = Img("CheckBoxMusic");
    FullScreen.ImageName = Img("CheckBoxFullscreen");
    Tutorial.ImageName = Img("CheckBoxTutorial");
    // The sizes the options window lays its boxes out for, until the pictures give theirs.
    Sound.Width = 109, Music.Width = 78, FullScreen.Width = 87, Tutorial.Width = 112;
    // All four boxes share one height.
    for (TGameCheckBox* box : CheckBoxes()) box->Height = 24;
    // Runs Place once with the window at -999. Every control here is laid out by Place, and this
    // leaves them off screen.
    Place(TWindowPos{kHidden, kHidden});
    Window.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) { Place(pos); };
}

void TOptionsWindow::Place(TWindowPos window)
{
    // Writes Left and Top straight onto each control, so the same lambda serves the buttons, the
    // bars and the check boxes.
    const auto at = [window](auto& control, int x, int y) {
        control.Left = window.X + x;
        control.Top = window.Y + y;
    };
    at(Credits, 67, 155);
    at(OK, 196, 155);
    at(EffectsBar, 159, 45);
    at(MusicBar, 159, 77);
    at(EffectsMinus, 146, 48);
    at(EffectsPlus, 300, 48);
    at(MusicMinus, 146, 80);
    at(MusicPlus, 300, 80);
    at(Music, 60, 77);
    at(Sound, 29, 45);
    at(FullScreen, 52, 107);
    at(Tutorial, 168, 108);
}

std::vector<TGameButton*> TOptionsWindow::Buttons()
{
    return {&Credits, &OK, &EffectsMinus, &EffectsPlus, &MusicMinus, &MusicPlus};
}

std::vector<TGameCheckBox*> TOptionsWindow::CheckBoxes()
{
    return {&Music, &Sound, &FullScreen, &Tutorial};
}

// ---- High scores and credits ----

TInfoWindow::TInfoWindow(TOmegaImageList& images, const TPlaySound& sound, bool fromTheRight)
    : Window(images), Button(images, sound)
{
    // High scores slides leftwards and hides at x 800, which puts it off the right of an 800-wide
    // screen. Credits drops down from y -350 in steps of 45 and uses the Done picture.
    if (fromTheRight) {
        setUpWindow(Window, Img("InfoWindow"), 271, 130, sdToLeft, 800, 65);
        setUpButton(Button, Img("WindowOKButton"));
    } else {
        setUpWindow(Window, Img("InfoWindow"), 232, 145, sdToDown, -350, 45);
        setUpButton(Button, Img("WindowDoneButton"));
    }
    Window.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) { Place(pos); };
}

void TInfoWindow::Place(TWindowPos window)
{
    // Both info windows place their single button at the same offset.
    Button.SetPos(window.X + 119, window.Y + 259);
}

// ---- All of them ----

TMenuControls::TMenuControls(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& sound,
                             TNameList& names)
    : Darkener(images), MainMenu(images, sound), NameList(images, sound, names), AddName(images, sound),
      Options(images, sound), HighScores(images, sound, true), Credits(images, sound, false),
      Confirm(images, text, sound), HelpPrev(images, sound), HelpDone(images, sound), HelpNext(images, sound),
      TrophiesDone(images, sound)
{
    // Its position is set before Build.
    Confirm.Left = 235;
    Confirm.Top = 226;
    Confirm.Build();
    setUpButton(HelpPrev, Img("HelpPrevButton"));
    setUpButton(HelpDone, Img("WindowDoneButton"));
    setUpButton(HelpNext, Img("HelpNextButton"));
    TGameButton* help[] = {&HelpPrev, &HelpDone, &HelpNext};
    // The help buttons are placed once and never moved. The i-th sits kHelpMaskGap further right
    // than the one before, so Next sits two gaps from Prev.
    for (int i = 0; i < 3; ++i)
        help[i]->SetPos(kHelpMaskLeft + kHelpMaskGap * i + kHelpButtonInMaskX, kHelpMaskTop + kHelpButtonInMaskY);
    setUpButton(TrophiesDone, Img("WindowDoneButton"));
}

std::vector<TGameButton*> TMenuControls::AllButtons()
{
    std::vector<TGameButton*> all = MainMenu.All();
    // The main menu's seven buttons come first, then these, then the six of options. The check
    // boxes and volume bars are not among them.
    for (TGameButton* button : {&NameList.New, &NameList.Delete, &NameList.OK, &AddName.OK, &AddName.Cancel,
                                &HighScores.Button, &Credits.Button, &HelpPrev, &HelpDone, &HelpNext, &TrophiesDone,
                                &Confirm.PositiveButton(), &Confirm.NegativeButton()})
        all.push_back(button);
    for (TGameButton* button : Options.Buttons()) all.push_back(button);
    return all;
}

void TMenuControls::LoadSizes()
{
    for (TGameButton* button : AllButtons()) button->LoadSize();
    // The volume bars are not in AllButtons, so they load their sizes here.
    Confirm.LoadSizes();
    Options.EffectsBar.LoadSize();
    Options.MusicBar.LoadSize();
}

void TMenuControls::PlaceTrophiesDone(TWindowPos trophyPanel)
{
    // Fixed offset from the trophy room's panel, given with the panel's position.
    TrophiesDone.SetPos(trophyPanel.X + 232, trophyPanel.Y + 546);
}
