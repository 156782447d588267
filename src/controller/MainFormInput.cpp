// TFormMain: the player's mouse and keys, handed to the objects of the current scene in the
// order its row of the scene table gives. Nothing gets through while the iris covers the
// screen, and the pointer shows the hand over anything that can be clicked.
#include "MainForm.h"

#include "ui/GameCursor.h"

#include <algorithm>

namespace {

constexpr int kScreenWidth = 800, kScreenHeight = 600;

TCursorShape cursorShape(int cursor)
{
    if (cursor == crHandPoint) return TCursorShape::Hand;
    if (cursor == crNone) return TCursorShape::None;
    return TCursorShape::Arrow;
}

}  // namespace

bool TFormMain::inputBlocked() const
{
    return transition_->IsCovering();
}

TWindowPos PicturePoint(int x, int y, bool fullScreen)
{
    if (!fullScreen) return {x, y};
    return {std::clamp(x, 0, kScreenWidth - 1), std::clamp(y, 0, kScreenHeight - 1)};
}

TWindowPos TFormMain::picturePoint(int x, int y) const
{
    return PicturePoint(x, y, context_.Window && context_.Window->FullScreen());
}

void TFormMain::MouseDown(int button, int x, int y)
{
    guarded("input", [&] {
        if (inputBlocked()) return;
        const TWindowPos at = picturePoint(x, y);
        if (auto routine = sceneRoutines_[scene_.Value()].MouseDown) (this->*routine)(at.X, at.Y, button);
    });
}

void TFormMain::MouseMove(int x, int y)
{
    guarded("input", [&] {
        cursorToShow_ = crDefault;
        if (!inputBlocked()) {
            const TWindowPos at = picturePoint(x, y);
            if (auto routine = sceneRoutines_[scene_.Value()].MouseMove) (this->*routine)(at.X, at.Y);
        }
        if (context_.Window) context_.Window->SetCursor(cursorShape(cursorToShow_));
    });
}

void TFormMain::MouseUp(int button, int x, int y)
{
    guarded("input", [&] {
        if (inputBlocked()) return;
        const TWindowPos at = picturePoint(x, y);
        if (auto routine = sceneRoutines_[scene_.Value()].MouseUp) (this->*routine)(at.X, at.Y, button);
    });
}

void TFormMain::KeyPress(char key)
{
    guarded("input", [&] {
        // Keys, like the mouse, wait until the new scene can be seen.
        if (inputBlocked()) return;
        switch (scene_.Value()) {
        case gsMainGame:
        case gsBonusStage:
            if (key == kKeyEscape && inGameMenuButtonEnabled()) openInGameMenu();
            else if (key == ' ' && pausingAllowed()) SetPaused(!state_.Paused);
            break;
        case gsAddPlayer:
        case gsAddInitialPlayer: addNameKey(key); break;
        default: break;
        }
    });
}

void TFormMain::SetPaused(bool paused)
{
    state_.Paused = paused;
    applyPause();
}
