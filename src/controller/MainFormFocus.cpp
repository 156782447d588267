// TFormMain: losing and regaining the focus, and switching between window and full screen.
// Full screen is the desktop's own mode, so a switch never minimises or changes the display:
// a game in the background just pauses and falls silent.
#include "MainForm.h"

void TFormMain::pauseForDeactivation()
{
    timer_.SetEnabled(false);
    music_->SetVolume(0);
    music_->Update();   // the silence takes effect now, not on the next frame
    sfx_->SetVolume(0);
}

void TFormMain::resumeAfterActivation()
{
    timer_.SetEnabled(true);
    const TGameOptions& options = session_->Options;
    music_->SetVolume(options.Music() ? options.MusicVolume() : 0);
    sfx_->SetVolume(options.Sound() ? options.SFXVolume() : 0);
}

void TFormMain::FocusLost()
{
    // The screen mode question: the switch itself takes the focus away and back.
    guarded("focus", [this] {
        if (displayModeQuestionOpen()) return;
        pauseForDeactivation();
        state_.AppDeactivated = true;
    });
}

void TFormMain::FocusGained()
{
    // However soon after the loss it comes, the focus back always resumes play.
    guarded("focus", [this] {
        if (displayModeQuestionOpen() || !state_.AppDeactivated) return;
        state_.AppDeactivated = false;
        resumeAfterActivation();
    });
}

void TFormMain::Restored()
{
    guarded("focus", [this] {
        if (displayModeQuestionOpen()) return;
        state_.AppDeactivated = false;
        resumeAfterActivation();
    });
}

void TFormMain::SwitchScreenMode(bool fullScreen, bool storeOption)
{
    // Without a window (headless) there is no mode to switch or to remember.
    if (!context_.Window) return;
    if (fullScreen != context_.Window->FullScreen()) {
        context_.Window->SetFullScreen(fullScreen);
        context_.Window->SetCursor(TCursorShape::Arrow);
    }
    // The window may refuse; the option keeps the mode the screen really has, and is on disk
    // at once, so a game ended any way starts in the mode it was left in.
    if (!storeOption) return;
    session_->Options.SetFullScreen(context_.Window->FullScreen());
    if (session_->Options.Changed()) session_->SaveOptions();
}

void TFormMain::ToggleScreenMode()
{
    const bool current = context_.Window && context_.Window->FullScreen();
    SwitchScreenMode(!current, true);
}
