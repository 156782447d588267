/*
 * Supplies the texts of each message kind and runs one sliding yes/no window built from a
 * TGameMenuWindow and two TGameButtons. The constructor routes the window's events to this
 * object's own notifications, and its position changes to placeButtons, so the buttons travel with
 * the window on every step. Ask picks the button pictures and texts, then starts the slide. A
 * button click stores the answer, raises its notification and starts hiding. Mouse input reaches
 * the buttons only while the window is showing or shown, and OnHidingComplete hands the stored
 * answer on once the window has slid out.
 */
#include "GameConfirmWindowClass.h"

#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

TConfirmMessage ConfirmMessage(int kind)
{
    // The leading blanks centre the lines on the window.
    static const TConfirmMessage kMessages[TGameConfirmWindow::MessageKindCount] = {
        {"     LEVEL WIEDERHOLEN", "    M\xF6" "chtest du das Level noch einmal spielen?", ""},
        {"      SPIEL ABBRECHEN?", "       Dein Spielfortschritt wird gespeichert.", ""},
        {"       Spieler l\xF6schen", "                         Bist du sicher??", ""},
        {"      NAMEN EXISTIERT", "          Dieser Name existiert. Geben Sie", "          einen neuen Namen?"},
        {" BILDMODUS GEWECHSELT", "  Bitte auf \"OK\"  klicken und Einige Sekunden", "  warten.  (nur einmal klicken)"},
        {" BILDMODUS GEWECHSELT", "  Bitte auf \"OK\"  klicken und Einige Sekunden", "  warten.  (nur einmal klicken)"},
        {"      SPIEL ABBRECHEN?", "          Dein Fortschritt in diesem Level", "          geht verloren!"},
        {"      SPIEL ABBRECHEN?", "          Dein Fortschritt in diesem Level", "          geht verloren!"},
        {"    PROFILE CORRUPTED", "      The saved profile has been corrupted.", "      You must play from the beginning."},
        {"   ENTSPANNTER MODUS?", "        M\xF6" "chtest du im entspannten Modus", "        (ohne Zeitvorgaben) spielen?"},
    };
    // A kind outside the table, such as -1 or 10, gives three empty strings, so Ask opens a window
    // with no text instead of reading outside the array.
    if (kind < 0 || kind >= TGameConfirmWindow::MessageKindCount) return {"", "", ""};
    return kMessages[kind];
}

TGameConfirmWindow::TGameConfirmWindow(TOmegaImageList& images, TGlobalGameText& globGameText,
                                       TPlaySound playSound)
    : text_(globGameText)
    , window_(images)
    , positive_(images, playSound)
    , negative_(images, playSound)
{
    window_.WindowImg = Img("ConfirmWindow");
    window_.ShowDir = sdToDown;
    window_.MoveStep = 55;
    window_.HidingYPos = -150;
    // OnPosUpdate fires only when the position actually changes, which is once per slide step, so
    // the buttons follow the window frame by frame.
    window_.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) { placeButtons(pos); };
    window_.OnStartShowing = [this](TGameMenuWindow&) {
        if (OnStartShowing) OnStartShowing(*this);
    };
    window_.OnStartHiding = [this](TGameMenuWindow&) {
        if (OnStartHiding) OnStartHiding(*this);
    };
    window_.OnHidingComplete = [this](TGameMenuWindow&) {
        // The answer is reported only at the end of the slide out, not at the click, so the scene
        // behind changes once the window is gone.
        if (OnHidingComplete) OnHidingComplete(*this, positiveAnswer_);
    };
    positive_.ImageName = Img("WindowYesButton");
    negative_.ImageName = Img("WindowNoButton");
    positive_.OnClick = [this](TGameButton&) {
        // The answer is stored before the notification so that a handler calling PositiveAnswer
        // already reads it; Hide comes last and raises OnStartHiding after both.
        positiveAnswer_ = true;
        if (OnPositiveButtonClick) OnPositiveButtonClick(*this);
        window_.Hide();
    };
    negative_.OnClick = [this](TGameButton&) {
        positiveAnswer_ = false;
        if (OnNegativeButtonClick) OnNegativeButtonClick(*this);
        window_.Hide();
    };
    // The window still sits at its starting position {-999, -999} here, so the buttons start off
    // screen, the positive one at (-944, -897).
    placeButtons(window_.Position());
}

void TGameConfirmWindow::Build()
{
    window_.Left = Left;
    window_.Top = Top;
    // With HidingXPos equal to Left, a Reset parks the window directly above its rest spot, in the
    // same column it slides down in.
    window_.HidingXPos = Left;
    // Called directly because the window's position does not change here, and setPos raises
    // OnPosUpdate only on a change.
    placeButtons(window_.Position());
}

void TGameConfirmWindow::Ask(int kind, TPositiveButtonKind positive, TNegativeButtonKind negative)
{
    PositiveButtonKind = positive;
    NegativeButtonKind = negative;
    // The pictures change with each question, so their sizes are reloaded before the window shows;
    // LoadSize keeps the old size when a picture is not loaded yet.
    positive_.ImageName = positive == pbOK ? Img("WindowOKButton") : Img("WindowYesButton");
    negative_.ImageName = negative == nbCancel ? Img("WindowCancelButton") : Img("WindowNoButton");
    LoadSizes();
    kind_ = kind;
    const TConfirmMessage message = ConfirmMessage(kind);
    title_ = message.Title;
    line1_ = message.Line1;
    line2_ = message.Line2;
    // Cleared so that a window hidden without a button click reports false and no earlier answer
    // carries over.
    positiveAnswer_ = false;
    window_.Show();
}

// Once answered, the window is on its way out: a second click on the other button would
// run the other button's action too and turn the answer round under the first one.
bool TGameConfirmWindow::answering() const
{
    const TGameMenuWindow::TPhase phase = window_.Phase();
    return phase == TGameMenuWindow::TPhase::Showing || phase == TGameMenuWindow::TPhase::Shown;
}

void TGameConfirmWindow::MouseDown(int x, int y, int button)
{
    if (!answering()) return;
    positive_.MouseDown(x, y, button);
    negative_.MouseDown(x, y, button);
}

void TGameConfirmWindow::MouseMove(int x, int y, int& cursorToShow)
{
    if (!answering()) return;
    positive_.MouseMove(x, y, cursorToShow);
    negative_.MouseMove(x, y, cursorToShow);
}

void TGameConfirmWindow::MouseUp(int x, int y, int button)
{
    if (!answering()) {
        // A point far outside both buttons clears any press they still hold, and since it lies on
        // neither, no click can follow.
        positive_.MouseUp(-9999, -9999, button);   // ends any press without a click
        negative_.MouseUp(-9999, -9999, button);
        return;
    }
    positive_.MouseUp(x, y, button);
    negative_.MouseUp(x, y, button);
}

void TGameConfirmWindow::Update()
{
    window_.Update();
    // window_.Update may just have finished the slide out and raised OnHidingComplete within this
    // very call; from then on nothing is drawn.
    if (window_.Phase() == TGameMenuWindow::TPhase::Hidden) return;
    // The buttons sit in wells of the window picture, which is drawn over their edges.
    positive_.Draw();
    negative_.Draw();
    window_.Draw();
    drawTexts();
}

void TGameConfirmWindow::LoadSizes()
{
    positive_.LoadSize();
    negative_.LoadSize();
}

void TGameConfirmWindow::placeButtons(TWindowPos pos)
{
    positive_.SetPos(pos.X + kPositiveX, pos.Y + kButtonsY);
    negative_.SetPos(pos.X + kNegativeX, pos.Y + kButtonsY);
}

void TGameConfirmWindow::drawTexts() const
{
    const TWindowPos pos = window_.Position();
    text_.DrawText(pos.X + 40, pos.Y + 22, title_, 1.0f, 1, 255, 0, 0);
    const int x = pos.X + 25, y = pos.Y + 66;
    // One line sits at y + 66; two lines split around it by DescsGap / 2, so with the default gap
    // of 20 they land at y + 56 and y + 76.
    if (line2_.empty()) {
        text_.DrawText(x, y, line1_, 0.65f, -1, 255, 0, 0);
    } else {
        text_.DrawText(x, y - DescsGap / 2, line1_, 0.65f, -1, 255, 0, 0);
        text_.DrawText(x, y + DescsGap / 2, line2_, 0.65f, -1, 255, 0, 0);
    }
}
