/*
 * Moves one window picture through the phases Hidden, Showing, Shown and Hiding, one step per
 * Update call. Show puts the window at its hiding position on the axis of ShowDir and moves it
 * MoveStep pixels per update toward Left/Top; Hide moves it back. Each position change reaches the
 * owner through OnPosUpdate, and each phase end through its own notification. While shown, an
 * optional clock counts FrameTime per update and fires OnShownTimerReached once per showing.
 */
#include "GameMenuWindowClass.h"

#include "engine/SharedGameTypes.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TGameMenuWindow::TGameMenuWindow(TOmegaImageList& images)
    : images_(images)
{
}

void TGameMenuWindow::Show()
{
    // A sideways window starts at HidingXPos on row Top, a vertical one at HidingYPos in column
    // Left.
    setPos(horizontal() ? TWindowPos{HidingXPos, Top} : TWindowPos{Left, HidingYPos});
    shownClock_ = 0;
    shownTimerFired_ = false;
    phase_ = TPhase::Showing;
    if (OnStartShowing) OnStartShowing(*this);
}

void TGameMenuWindow::Hide()
{
    phase_ = TPhase::Hiding;
    if (OnStartHiding) OnStartHiding(*this);
}

void TGameMenuWindow::Reset()
{
    // Unlike setPos, Reset raises OnPosUpdate even when the position is unchanged.
    pos_ = TWindowPos{HidingXPos, HidingYPos};
    phase_ = TPhase::Hidden;
    Tag.clear();
    shownClock_ = 0;
    shownTimerFired_ = false;
    if (OnPosUpdate) OnPosUpdate(*this, pos_);
}

void TGameMenuWindow::Update()
{
    switch (phase_) {
    case TPhase::Showing: moveShowing(); break;
    case TPhase::Shown:
        if (ShownTimerEnabled && !shownTimerFired_) {
            // The clock is capped at the target, and shownTimerFired_ stops a second firing until
            // the next Show or Reset.
            shownClock_ = std::min(shownClock_ + FrameTime, ShownTimeToTriggerEvent);
            if (shownClock_ >= ShownTimeToTriggerEvent) {
                shownTimerFired_ = true;
                if (OnShownTimerReached) OnShownTimerReached(*this);
            }
        }
        break;
    case TPhase::Hiding: moveHiding(); break;
    case TPhase::Hidden: break;
    }
}

void TGameMenuWindow::Draw() const
{
    if (phase_ == TPhase::Hidden) return;
    if (TImageListItem* image = images_.Find(WindowImg)) image->Draw(pos_.X, pos_.Y, 0);
}

// A step that lands exactly on the target leaves the window one more update on its way:
// only a step that would pass the target completes the move.
void TGameMenuWindow::moveShowing()
{
    // For example, sliding down from -150 with steps of 55 to a Top of 140 visits -95, -40, 15, 70
    // and 125; the next step reaches 180 and is clamped to 140 on the sixth update.
    TWindowPos next = pos_;
    bool passed = false;
    switch (ShowDir) {
    case sdToRight: next.X += MoveStep; passed = next.X > Left; break;
    case sdToLeft: next.X -= MoveStep; passed = next.X < Left; break;
    case sdToDown: next.Y += MoveStep; passed = next.Y > Top; break;
    case sdToUp: next.Y -= MoveStep; passed = next.Y < Top; break;
    }
    if (passed) {
        if (horizontal()) next.X = Left;
        else next.Y = Top;
        phase_ = TPhase::Shown;
    }
    setPos(next);
    // The completion event comes after the final position is set, so its handler sees the window
    // at rest.
    if (passed && OnShowingComplete) OnShowingComplete(*this);
}

void TGameMenuWindow::moveHiding()
{
    TWindowPos next = pos_;
    bool passed = false;
    switch (ShowDir) {
    case sdToRight: next.X -= MoveStep; passed = next.X < HidingXPos; break;
    case sdToLeft: next.X += MoveStep; passed = next.X > HidingXPos; break;
    case sdToDown: next.Y -= MoveStep; passed = next.Y < HidingYPos; break;
    case sdToUp: next.Y += MoveStep; passed = next.Y > HidingYPos; break;
    }
    if (passed) {
        if (horizontal()) next.X = HidingXPos;
        else next.Y = HidingYPos;
        phase_ = TPhase::Hidden;
    }
    setPos(next);
    // The confirm window reports its answer from here, once the window is back at its hiding
    // position.
    if (passed && OnHidingComplete) OnHidingComplete(*this);
}

void TGameMenuWindow::setPos(TWindowPos pos)
{
    const bool changed = pos.X != pos_.X || pos.Y != pos_.Y;
    pos_ = pos;
    if (changed && OnPosUpdate) OnPosUpdate(*this, pos_);
}
