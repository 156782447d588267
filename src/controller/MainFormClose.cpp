// TFormMain: closing the window. Outside a level the game closes at once; the player's
// score, progress and settings are saved on the way out.
#include "MainForm.h"

void TFormMain::CloseRequested()
{
    guarded("close", [this] {
        // A level asks first; levels come later, so every scene closes at once for now.
        keepRunning_ = false;
    });
}

void TFormMain::FormClose()
{
    guarded("close", [this] {
        if (music_) music_->StopAll();
        if (sfx_) sfx_->StopAll();
        if (session_) session_->Close();
    });
    timer_.SetEnabled(false);
}
