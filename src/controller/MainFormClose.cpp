// TFormMain: closing the window. During a level the player is asked first; elsewhere the game
// closes at once. The player's score, progress and changed settings are saved on the way out.
#include "MainForm.h"

void TFormMain::CloseRequested()
{
    guarded("close", [this] {
        if (scene_.Value() != gsMainGame) {
            keepRunning_ = false;
            return;
        }
        state_.PausedBeforeCloseQuery = state_.Paused;
        SetPaused(true);
        OpenConfirm(7);
    });
}

void TFormMain::FormClose()
{
    if (closed_) return;
    closed_ = true;
    guarded("close", [this] {
        if (music_) music_->StopAll();
        if (sfx_) sfx_->StopAll();
        if (session_) session_->Close();
    });
    timer_.SetEnabled(false);
}
