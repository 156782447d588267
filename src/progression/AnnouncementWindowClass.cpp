/*
 * Drives one sliding info window and its OK button. The constructor wires the window's callbacks
 * so every position update carries the button along, and a click on OK starts the hide. Show and
 * Reset set showing_, the hiding-complete callback clears it, and the owner's optional hooks are
 * called from the window's own. Mouse input reaches the button only while the window is showing or
 * shown, and UpdateAndDraw has to run each frame for the slide to advance.
 */
#include "AnnouncementWindowClass.h"

#include "engine/ImageTable.h"
#include "platform/InputCodes.h"

namespace {

// The window waits 350 px above the top of the screen and moves 45 px per step on its way down or
// up.
constexpr int kHiddenY = -350;
constexpr int kMoveStep = 45;
// Offsets from the window's top-left corner, added to the window's current position in
// placeButton.
constexpr int kOkX = 119, kOkY = 259;   // on the window

}  // namespace

TAnnouncementWindow::TAnnouncementWindow(TOmegaImageList& images, TPlaySound playSound, int left, int top)
    : window_(images)
    , ok_(images, std::move(playSound))
{
    window_.WindowImg = Img("InfoWindow");
    window_.Left = left;
    window_.Top = top;
    window_.HidingXPos = left;
    window_.HidingYPos = kHiddenY;
    window_.ShowDir = sdToDown;
    window_.MoveStep = kMoveStep;
    // Each slide step reports the new position here, so the button moves with the window instead
    // of waiting at its resting place.
    window_.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) { placeButton(pos); };
    window_.OnStartShowing = [this](TGameMenuWindow&) {
        if (OnWindowStartShowing) OnWindowStartShowing();
    };
    window_.OnStartHiding = [this](TGameMenuWindow&) {
        if (OnWindowStartHiding) OnWindowStartHiding();
    };
    // Only the end of the hide clears showing_, so Showing stays true for the whole slide back up.
    window_.OnHidingComplete = [this](TGameMenuWindow&) {
        showing_ = false;
        if (OnWindowHidingComplete) OnWindowHidingComplete();
    };
    ok_.ImageName = Img("WindowOKButton");
    ok_.OnClick = [this](TGameButton&) { window_.Hide(); };
    // Runs last so the window starts hidden with every callback already in place.
    window_.Reset();
}

void TAnnouncementWindow::Show()
{
    showing_ = true;
    window_.Show();
}

void TAnnouncementWindow::Reset()
{
    showing_ = false;
    window_.Reset();
    // A release far off the button ends any press still held, so a button pressed before the reset
    // cannot fire OnClick afterwards.
    ok_.MouseUp(-9999, -9999, kMouseLeft);   // ends a press without a click
}

// Once OK was clicked the window is on its way out: a second click must not hide it again.
bool TAnnouncementWindow::acceptsInput() const
{
    const TGameMenuWindow::TPhase phase = window_.Phase();
    return phase == TGameMenuWindow::TPhase::Showing || phase == TGameMenuWindow::TPhase::Shown;
}

void TAnnouncementWindow::MouseDown(int x, int y, int button)
{
    if (acceptsInput()) ok_.MouseDown(x, y, button);
}

void TAnnouncementWindow::MouseMove(int x, int y, int& cursorToShow)
{
    if (acceptsInput()) ok_.MouseMove(x, y, cursorToShow);
}

void TAnnouncementWindow::MouseUp(int x, int y, int button)
{
    // While input is closed the release is still sent, but off the button, so a press begun before
    // OK's click ends without a second click.
    if (acceptsInput())
        ok_.MouseUp(x, y, button);
    else
        ok_.MouseUp(-9999, -9999, button);
}

bool TAnnouncementWindow::UpdateAndDraw()
{
    window_.Update();
    // Checked after Update, so on the frame the slide finishes nothing is drawn and the caller
    // gets false.
    if (window_.Phase() == TGameMenuWindow::TPhase::Hidden) return false;
    // The button sits in a well of the window picture, which is drawn over its edges.
    ok_.Draw();
    window_.Draw();
    return true;
}

void TAnnouncementWindow::LoadSizes()
{
    ok_.LoadSize();
}

void TAnnouncementWindow::placeButton(TWindowPos pos)
{
    // With the window at (100, -350) the button is placed at (219, -91).
    ok_.SetPos(pos.X + kOkX, pos.Y + kOkY);
}
