// TFormMain: the ten questions of the confirm window. One table gives each kind its buttons,
// the picture it is asked over, what a click does at once and what follows once the window
// has slid out.
#include "MainForm.h"

// Level: the level as it stands; InGameReturn: the scene the in-game menu was opened over
// (the play, the objective panel or a bonus stage), which the question goes back to.
enum class TFormMain::TConfirmPicture { Menu, PlayerSelect, Level, InGameReturn };

struct TFormMain::TConfirmKind {
    TPositiveButtonKind Positive;
    TNegativeButtonKind Negative;
    TConfirmPicture Picture;
    // Another window waits behind it, so the screen stays dim when it has gone.
    bool WindowBehind;
    void (TFormMain::*OnClick)(bool positive);          // at once; none for most
    void (TFormMain::*Afterwards)(bool positiveAnswer);  // once the window has slid out
};

const std::array<TFormMain::TConfirmKind, TGameConfirmWindow::MessageKindCount> TFormMain::confirmKinds_ = {{
    /* 0 retry the level */ {pbYes, nbNo, TConfirmPicture::Level, false, nullptr, &TFormMain::afterRetryLevel},
    /* 1 quit the game */ {pbOK, nbCancel, TConfirmPicture::Menu, false, nullptr, &TFormMain::afterQuitGame},
    /* 2 delete a player */
    {pbYes, nbNo, TConfirmPicture::PlayerSelect, true, &TFormMain::clickDeletePlayer, &TFormMain::afterDeletePlayer},
    /* 3 the name exists */
    {pbOK, nbCancel, TConfirmPicture::PlayerSelect, true, nullptr, &TFormMain::afterNameExists},
    /* 4 screen mode, menu */
    {pbOK, nbCancel, TConfirmPicture::Menu, false, &TFormMain::clickDisplayMode, &TFormMain::afterDisplayMode},
    /* 5 screen mode, level */
    {pbOK, nbCancel, TConfirmPicture::InGameReturn, false, &TFormMain::clickDisplayMode, &TFormMain::afterDisplayMode},
    /* 6 quit the level */
    {pbOK, nbCancel, TConfirmPicture::InGameReturn, false, nullptr, &TFormMain::afterQuitLevel},
    /* 7 close during a level */
    {pbOK, nbCancel, TConfirmPicture::Level, false, &TFormMain::clickCloseDuringLevel,
     &TFormMain::afterCloseDuringLevel},
    /* 8 corrupt profile */ {pbOK, nbCancel, TConfirmPicture::Menu, false, nullptr, &TFormMain::afterProfileCorrupt},
    /* 9 relaxed mode */ {pbYes, nbNo, TConfirmPicture::Menu, false, nullptr, &TFormMain::afterRelaxedMode},
}};

void TFormMain::OpenConfirm(int kind)
{
    const TConfirmKind& row = confirmKinds_.at(static_cast<std::size_t>(kind));
    menus_->Confirm.Ask(kind, row.Positive, row.Negative);
    setScene(gsConfirmWindow);
}

void TFormMain::confirmFrame()
{
    const int kind = menus_->Confirm.MessageKind();
    const TConfirmPicture picture =
        kind >= 0 && kind < TGameConfirmWindow::MessageKindCount ? confirmKinds_[static_cast<std::size_t>(kind)].Picture
                                                                 : TConfirmPicture::Menu;
    switch (picture) {
    case TConfirmPicture::Menu: menuFrame(); break;
    case TConfirmPicture::PlayerSelect: playerSelectFrame(); break;
    case TConfirmPicture::Level: levelPicture(); break;
    case TConfirmPicture::InGameReturn: inGameReturnPicture(); break;
    }
    menus_->Darkener.Draw();
    menus_->Confirm.Update();
}

void TFormMain::confirmMouseDown(int x, int y, int button) { menus_->Confirm.MouseDown(x, y, button); }
void TFormMain::confirmMouseMove(int x, int y) { menus_->Confirm.MouseMove(x, y, cursorToShow_); }
void TFormMain::confirmMouseUp(int x, int y, int button) { menus_->Confirm.MouseUp(x, y, button); }

void TFormMain::confirmButtonClick(bool positive)
{
    const TConfirmKind& row = confirmKinds_.at(static_cast<std::size_t>(menus_->Confirm.MessageKind()));
    if (row.OnClick) (this->*row.OnClick)(positive);
    if (!row.WindowBehind) menus_->Darkener.Lighten();
}

void TFormMain::confirmHidden(bool positiveAnswer)
{
    const TConfirmKind& row = confirmKinds_.at(static_cast<std::size_t>(menus_->Confirm.MessageKind()));
    (this->*row.Afterwards)(positiveAnswer);
}

bool TFormMain::displayModeQuestionOpen() const
{
    const int kind = menus_->Confirm.MessageKind();
    return scene_.Value() == gsConfirmWindow && (kind == 4 || kind == 5);
}

// ---- What a click does at once ----

void TFormMain::clickDeletePlayer(bool positive)
{
    if (!positive) return;
    session_->DeleteSelectedPlayer();
    refreshNewDeleteButtons();
}

void TFormMain::clickDisplayMode(bool positive)
{
    // The switch is instant here, so no deactivation is waited for.
    if (positive) {
        SwitchScreenMode(session_->Options.FullScreen(), true);
        return;
    }
    // Back to the mode the screen has, on disk too: the options were saved with the other one.
    session_->Options.SetFullScreen(!session_->Options.FullScreen());
    session_->SaveOptions();
}

void TFormMain::clickCloseDuringLevel(bool positive)
{
    if (positive) keepRunning_ = false;
}

// ---- What follows once the window has slid out ----

void TFormMain::afterRetryLevel(bool yes)
{
    // A level file that cannot be read again has been reported; the game moves on.
    if (yes && startLevel()) return;
    leaveRunningLevel();
    nextDestination();
}

void TFormMain::afterQuitGame(bool ok)
{
    setScene(gsMenu);
    if (ok) keepRunning_ = false;
}

void TFormMain::afterDeletePlayer(bool)
{
    setScene(gsPlayerSelect);
}

void TFormMain::afterNameExists(bool ok)
{
    if (ok) openAddPlayer();
    else setScene(gsPlayerSelect);
}

void TFormMain::afterDisplayMode(bool)
{
    const bool inLevel = menus_->Confirm.MessageKind() == 5;
    returnFromOptions(menus_->Options.Window.Tag);
    if (inLevel && !state_.PausedBeforeMenu) SetPaused(false);
}

void TFormMain::afterQuitLevel(bool ok)
{
    // Back where the menu was opened: a bonus stage left for the main game could never end.
    setScene(state_.InGameReturnScene);
    if (ok) {
        session_->OfferScore();
        resetInGameMenuWindow();
        leaveRunningLevel();
        GoToScene(gsMap);
    } else if (!state_.PausedBeforeMenu) {
        SetPaused(false);
    }
}

void TFormMain::afterCloseDuringLevel(bool ok)
{
    if (ok) return;
    setScene(gsMainGame);
    if (!state_.PausedBeforeCloseQuery) SetPaused(false);
}

void TFormMain::afterProfileCorrupt(bool ok)
{
    setScene(gsMenu);
    if (!ok) return;
    session_->Progress.ProfileCorrupt = false;
    PlayButton();
}

void TFormMain::afterRelaxedMode(bool yes)
{
    setScene(gsMenu);
    state_.RelaxedMode = yes ? rmYes : rmNo;
    setLevelTimerRelaxedMode(state_.RelaxedMode);
    enterMap();
}
