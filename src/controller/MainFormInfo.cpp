// TFormMain: the scenes that only show something: the high scores and the credits in their
// windows over the menu, the help pages, and the trophy room.
#include "MainForm.h"

#include "engine/ImageTable.h"

namespace {

// Offsets from the top-left corner of an info window's current position; the caption offset serves
// both the high-score window and the credits window.
constexpr int kCaptionX = 90, kCaptionY = 21;
constexpr int kHighScoreLineX = 49, kHighScoreLineY = 41;
constexpr int kHighScoreEntryX = 65, kHighScoreEntryY = 43;
// Vertical step between rows: row i's separator is at pos.Y + 41 + 34*i and its entry at pos.Y +
// 43 + 34*i, so row 1 sits at 75 and 77 and row 4 at 177 and 179.
constexpr int kHighScoreRowGap = 34;
constexpr int kCreditLinesX = 48, kCreditLinesY = 54;

// The window's button only sees the press while WindowTakesInput accepts the window's state, so
// clicks during its slide are ignored.
void infoMouseDown(TInfoWindow& window, int x, int y, int button)
{
    if (WindowTakesInput(window.Window)) window.Button.MouseDown(x, y, button);
}

// Hover, and with it the hand cursor, is likewise given to the button only while the window takes
// input.
void infoMouseMove(TInfoWindow& window, int x, int y, int& cursorToShow)
{
    if (WindowTakesInput(window.Window)) window.Button.MouseMove(x, y, cursorToShow);
}

// When the window no longer takes input, the button gets Release instead of the up event, so a
// press begun before the window started hiding is not left held.
void infoMouseUp(TInfoWindow& window, int x, int y, int button)
{
    if (WindowTakesInput(window.Window)) window.Button.MouseUp(x, y, button);
    else window.Button.Release();
}

}  // namespace

// ---- High scores ----

void TFormMain::highScoresFrame()
{
    // Painted back to front: the menu picture, the darkener over it, then the window, its button
    // and the text on top.
    menuFrame();
    menus_->Darkener.Draw();
    TInfoWindow& window = menus_->HighScores;
    // The window is updated before it is drawn and before its position is read, so the text below
    // follows the window as it moves.
    window.Window.Update();
    window.Window.Draw();
    window.Button.Draw();
    const TWindowPos pos = window.Window.Position();
    text_->DrawText(pos.X + kCaptionX, pos.Y + kCaptionY, "   HIGHSCORES", 1.0f, 1, 255, 0, 0);
    // Four separator lines, each drawn 2 px above the text origin of the entry with the same
    // index.
    for (int i = 1; i <= 4; ++i)
        images_.DrawSmooth(Img("HighScoreLine"), pos.X + kHighScoreLineX, pos.Y + kHighScoreLineY + kHighScoreRowGap * i,
                           0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    // Ranks are counted from 1; each line's text comes from the session's high scores.
    for (int rank = 1; rank <= kHighScoreRanks; ++rank)
        text_->DrawText(pos.X + kHighScoreEntryX, pos.Y + kHighScoreEntryY + kHighScoreRowGap * rank,
                        session_->HighScores.DisplayLine(rank), 0.8f, 0, 255, 0, 0);
}

void TFormMain::highScoresMouseDown(int x, int y, int button) { infoMouseDown(menus_->HighScores, x, y, button); }
void TFormMain::highScoresMouseMove(int x, int y) { infoMouseMove(menus_->HighScores, x, y, cursorToShow_); }
void TFormMain::highScoresMouseUp(int x, int y, int button) { infoMouseUp(menus_->HighScores, x, y, button); }

// ---- Credits ----

void TFormMain::creditsFrame()
{
    // Credits opened from the in-game options are drawn over the level's picture, and otherwise
    // over the menu.
    if (state_.CreditsReturnScene == gsInGameOptions) inGameReturnPicture();
    else menuFrame();
    menus_->Darkener.Draw();
    TInfoWindow& window = menus_->Credits;
    window.Window.Update();
    window.Window.Draw();
    window.Button.Draw();
    const TWindowPos pos = window.Window.Position();
    text_->DrawText(pos.X + kCaptionX, pos.Y + kCaptionY, "     CREDITS", 1.0f, 1, 255, 0, 0);
    // The credit lines are placed from the window's position on every frame, so they move with it
    // as it shows and hides.
    creditLines_->Left = pos.X + kCreditLinesX;
    creditLines_->Top = pos.Y + kCreditLinesY;
    creditLines_->Frame();
}

void TFormMain::creditsMouseDown(int x, int y, int button) { infoMouseDown(menus_->Credits, x, y, button); }
void TFormMain::creditsMouseMove(int x, int y) { infoMouseMove(menus_->Credits, x, y, cursorToShow_); }
void TFormMain::creditsMouseUp(int x, int y, int button) { infoMouseUp(menus_->Credits, x, y, button); }

// This only starts the window hiding; the scene changes in creditsHidden. The game is unpaused
// only if it was not already paused before the menu opened, so a pause the player chose stays in
// place.
void TFormMain::creditsDoneClick()
{
    menus_->Credits.Window.Hide();
    if (state_.CreditsReturnScene == gsInGameOptions && !state_.PausedBeforeMenu) SetPaused(false);
}

// Runs once the window has hidden, sending the player back to where the credits were opened from.
void TFormMain::creditsHidden()
{
    if (state_.CreditsReturnScene == gsInGameOptions) setScene(state_.InGameReturnScene);
    else setScene(gsMenu);
}

// ---- Help ----

void TFormMain::helpFrame()
{
    helpPages_->Frame();
    menus_->HelpPrev.Draw();
    menus_->HelpDone.Draw();
    menus_->HelpNext.Draw();
    // One button mask is drawn for each of the three help buttons, spaced kHelpMaskGap apart.
    for (int i = 0; i < 3; ++i)
        images_.DrawSmooth(Img("ButtonMask"), kHelpMaskLeft + kHelpMaskGap * i, kHelpMaskTop, 0, 0, 0, 1, 1, 255, 255,
                           255, 255, 0);
    screenDust_->Frame();
}

// Every one of the three buttons receives each event; none of them stops the others from getting
// it.
void TFormMain::helpMouseDown(int x, int y, int button)
{
    for (TGameButton* control : {&menus_->HelpPrev, &menus_->HelpDone, &menus_->HelpNext})
        control->MouseDown(x, y, button);
}

void TFormMain::helpMouseMove(int x, int y)
{
    for (TGameButton* control : {&menus_->HelpPrev, &menus_->HelpDone, &menus_->HelpNext})
        control->MouseMove(x, y, cursorToShow_);
}

void TFormMain::helpMouseUp(int x, int y, int button)
{
    for (TGameButton* control : {&menus_->HelpPrev, &menus_->HelpDone, &menus_->HelpNext})
        control->MouseUp(x, y, button);
}

// From the game, help returns to the saved in-game scene and unpauses unless the player had paused
// before opening the menu; from anywhere else it goes to the menu.
void TFormMain::helpDoneClick()
{
    if (state_.HelpReturnScene == gsMainGame) {
        setScene(state_.InGameReturnScene);
        if (!state_.PausedBeforeMenu) SetPaused(false);
    } else {
        GoToScene(gsMenu);
    }
}

// ---- The trophy room ----

void TFormMain::trophiesFrame()
{
    // The trophy room's backdrop is the first help page image.
    loader_->DrawLateImage(kHelpPageImages.Name(0), 0, 0);
    panels_.Trophy.Update();
    trophyRoomFrame();
    screenDust_->Frame();
    menus_->TrophiesDone.Draw();
}

void TFormMain::trophiesMouseDown(int x, int y, int button) { menus_->TrophiesDone.MouseDown(x, y, button); }

// The trophy room gets the move before the done button; either one may set cursorToShow_.
void TFormMain::trophiesMouseMove(int x, int y)
{
    trophyRoomMouseMove(x, y);
    menus_->TrophiesDone.MouseMove(x, y, cursorToShow_);
}

void TFormMain::trophiesMouseUp(int x, int y, int button) { menus_->TrophiesDone.MouseUp(x, y, button); }

// The shine is stopped and the panel hidden before leaving, so neither runs on in the scene the
// room returns to.
void TFormMain::trophiesDoneClick()
{
    trophiesShineStop();
    panels_.Trophy.Hide();
    GoToScene(state_.TrophiesReturnScene);
}
