// A window image that slides onto the screen along one direction and off again the way it
// came. Its owner moves the window's buttons and texts with it through OnPosUpdate.
#pragma once

#include <functional>
#include <string>

class TOmegaImageList;

enum TShowDir { sdToRight, sdToLeft, sdToDown, sdToUp };

struct TWindowPos {
    int X = 0;
    int Y = 0;
};

class TGameMenuWindow {
public:
    enum class TPhase { Hidden, Showing, Shown, Hiding };

    explicit TGameMenuWindow(TOmegaImageList& images);

    std::string WindowImg;
    int Left = 220;           // where the window rests when shown
    int Top = 140;
    int HidingXPos = -400;
    int HidingYPos = -400;
    int MoveStep = 65;
    TShowDir ShowDir = sdToRight;
    bool ShownTimerEnabled = false;
    int ShownTimeToTriggerEvent = 5000;   // ms
    std::string Tag;                      // the owner's note of why the window is closing

    using TNotify = std::function<void(TGameMenuWindow& sender)>;
    std::function<void(TGameMenuWindow& sender, TWindowPos newPos)> OnPosUpdate;
    TNotify OnStartShowing;
    TNotify OnShowingComplete;
    TNotify OnShownTimerReached;
    TNotify OnStartHiding;
    TNotify OnHidingComplete;

    void Show();
    void Hide();
    void Reset();
    void Update();   // one motion step, once per frame
    void Draw() const;

    TPhase Phase() const { return phase_; }
    TWindowPos Position() const { return pos_; }
    int ShownClock() const { return shownClock_; }

private:
    bool horizontal() const { return ShowDir == sdToRight || ShowDir == sdToLeft; }
    void moveShowing();
    void moveHiding();
    void setPos(TWindowPos pos);

    TOmegaImageList& images_;
    TPhase phase_ = TPhase::Hidden;
    TWindowPos pos_{-999, -999};
    int shownClock_ = 0;
    bool shownTimerFired_ = false;
};
