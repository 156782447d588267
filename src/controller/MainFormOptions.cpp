// TFormMain: the options window, from the menu and from a level. Volumes are heard at once
// while the player tries them; everything else waits for OK, and a changed screen mode is
// confirmed before the window gives way.
#include "MainForm.h"

namespace {

constexpr const char* kMenuOptions = "MENU_OPTIONS";
constexpr const char* kInGameOptions = "INGAME_OPTIONS";
constexpr int kVolumeStep = 10;

}  // namespace

void TFormMain::optionsWindowFrame()
{
    menus_->Darkener.Draw();
    TOptionsWindow& window = menus_->Options;
    window.Window.Update();
    window.Window.Draw();
    window.EffectsBar.Draw();
    window.MusicBar.Draw();
    for (TGameButton* button : window.Buttons()) button->Draw();
    for (TGameCheckBox* box : window.CheckBoxes()) box->Draw();
}

void TFormMain::optionsFrame()
{
    menuFrame();
    optionsWindowFrame();
}

void TFormMain::inGameOptionsFrame()
{
    inGameReturnPicture();
    optionsWindowFrame();
}

void TFormMain::optionsMouseDown(int x, int y, int button)
{
    TOptionsWindow& window = menus_->Options;
    if (!WindowTakesInput(window.Window)) return;
    for (TGameButton* control : window.Buttons()) control->MouseDown(x, y, button);
    for (TGameCheckBox* box : window.CheckBoxes()) box->MouseDown(x, y, button);
}

void TFormMain::optionsMouseMove(int x, int y)
{
    TOptionsWindow& window = menus_->Options;
    if (!WindowTakesInput(window.Window)) return;
    for (TGameButton* control : window.Buttons()) control->MouseMove(x, y, cursorToShow_);
    for (TGameCheckBox* box : window.CheckBoxes()) box->MouseMove(x, y, cursorToShow_);
}

void TFormMain::optionsMouseUp(int x, int y, int button)
{
    TOptionsWindow& window = menus_->Options;
    const bool takesInput = WindowTakesInput(window.Window);
    for (TGameButton* control : window.Buttons()) {
        if (takesInput) control->MouseUp(x, y, button);
        else control->Release();
    }
}

void TFormMain::fillOptionWidgets()
{
    const TGameOptions& options = session_->Options;
    TOptionsWindow& window = menus_->Options;
    window.Sound.Checked = options.Sound();
    window.Music.Checked = options.Music();
    window.EffectsBar.Enabled = options.Sound();
    window.MusicBar.Enabled = options.Music();
    window.EffectsBar.SetPositionNow(options.SFXVolume());
    window.MusicBar.SetPositionNow(options.MusicVolume());
    window.FullScreen.Checked = options.FullScreen();
    window.Tutorial.Checked = tutorial_->Enabled;
}

void TFormMain::volumeStep(bool music, bool up)
{
    TOptionsWindow& window = menus_->Options;
    TVolumeBar& bar = music ? window.MusicBar : window.EffectsBar;
    (music ? window.Music : window.Sound).Checked = true;
    bar.Enabled = true;
    bar.SetPosition(bar.Position() + (up ? kVolumeStep : -kVolumeStep));
    applyVolumeNow(music);
}

void TFormMain::volumeBoxToggled(bool music)
{
    TOptionsWindow& window = menus_->Options;
    (music ? window.MusicBar : window.EffectsBar).Enabled = (music ? window.Music : window.Sound).Checked;
    applyVolumeNow(music);
}

void TFormMain::applyVolumeNow(bool music)
{
    TOptionsWindow& window = menus_->Options;
    if (music) music_->SetVolume(window.Music.Checked ? window.MusicBar.Position() : 0);
    else sfx_->SetVolume(window.Sound.Checked ? window.EffectsBar.Position() : 0);
}

void TFormMain::optionsOKClick()
{
    TGameOptions& options = session_->Options;
    TOptionsWindow& window = menus_->Options;
    options.SetSound(window.Sound.Checked);
    options.SetMusic(window.Music.Checked);
    options.SetSFXVolume(window.EffectsBar.Position());
    options.SetMusicVolume(window.MusicBar.Position());
    options.SetFullScreen(window.FullScreen.Checked);
    tutorial_->Enabled = window.Tutorial.Checked;
    // Lessons turned off in a level end the one on screen and the guided clicks with it.
    if (!tutorial_->Enabled) tutorialClose();
    // A save that fails is told; the window closes all the same.
    session_->SaveOptions();
    ApplySoundSettings();
    const bool sameMode = options.FullScreen() == (context_.Window && context_.Window->FullScreen());
    if (sameMode) menus_->Darkener.Lighten();
    window.Window.Hide();
    if (sameMode && scene_.Value() == gsInGameOptions && !state_.PausedBeforeMenu) SetPaused(false);
}

void TFormMain::optionsHidden()
{
    const std::string tag = menus_->Options.Window.Tag;
    const bool sameMode = session_->Options.FullScreen() == (context_.Window && context_.Window->FullScreen());
    if (sameMode) returnFromOptions(tag);
    else OpenConfirm(tag == kMenuOptions ? 4 : 5);
}

void TFormMain::returnFromOptions(const std::string& tag)
{
    if (tag == kMenuOptions) setScene(gsMenu);
    else if (tag == kInGameOptions) setScene(state_.InGameReturnScene);
}

void TFormMain::optionsCreditsClick()
{
    // What the widgets show but OK never took is dropped: the volumes as they were are heard
    // again, and the window opens afresh after the credits.
    ApplySoundSettings();
    state_.CreditsReturnScene = scene_.Value();
    menus_->Options.Window.Reset();
    setScene(gsCredits);
    menus_->Credits.Window.Show();
    creditLines_->Restart();
}
