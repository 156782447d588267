// The sliding "InfoWindow" with its OK button that both announcers show: it drops in from
// above, waits for OK and slides back up. The announcer draws its own words and picture on it.
#pragma once

#include "audio/PlaySound.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"

#include <functional>

class TOmegaImageList;

class TAnnouncementWindow {
public:
    // The window rests at (left, top).
    TAnnouncementWindow(TOmegaImageList& images, TPlaySound playSound, int left, int top);
    // Its window and button report back to this very object.
    TAnnouncementWindow(const TAnnouncementWindow&) = delete;
    TAnnouncementWindow& operator=(const TAnnouncementWindow&) = delete;

    std::function<void()> OnWindowStartShowing;
    std::function<void()> OnWindowStartHiding;
    std::function<void()> OnWindowHidingComplete;

    void Show();
    void Reset();
    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseUp(int x, int y, int button);
    // Slides, then draws the OK button and the window over it; false when nothing is on screen.
    bool UpdateAndDraw();
    void LoadSizes();

    // From Show until the window has slid out again.
    bool Showing() const { return showing_; }
    TWindowPos Position() const { return window_.Position(); }
    TGameMenuWindow& Window() { return window_; }
    TGameButton& OkButton() { return ok_; }

private:
    bool acceptsInput() const;
    void placeButton(TWindowPos pos);

    TGameMenuWindow window_;
    TGameButton ok_;
    bool showing_ = false;
};
