// The window shown before an early level that brings a new object onto the board: the object's
// picture and name, until OK sends it away.
#pragma once

#include "AnnouncementWindowClass.h"

#include "audio/PlaySound.h"

#include <functional>

class TOmegaImageList;
class TGlobalGameText;

constexpr int kIncentiveKinds = 9;

// The name of incentive kind 1..9 as shown (lower case; its leading blanks centre it on the
// window); empty for any other kind.
const char* IncentiveName(int kind);

class TIncentiveAnnouncer {
public:
    TIncentiveAnnouncer(TOmegaImageList& images, TGlobalGameText& globGameText, TPlaySound playSound);

    using TNotify = std::function<void(TIncentiveAnnouncer& sender)>;
    TNotify OnWindowStartShowing;
    TNotify OnWindowStartHiding;
    TNotify OnWindowHidingComplete;

    // Kind 1..9; any other kind shows nothing.
    void Show(int kind);
    void Reset();
    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseUp(int x, int y, int button);
    void Frame();   // slides, then draws the window, its OK button and the object
    void LoadSizes();

    bool Showing() const { return window_.Showing(); }
    int Kind() const { return kind_; }
    TAnnouncementWindow& Window() { return window_; }

private:
    void drawTexts() const;

    TOmegaImageList& images_;
    TGlobalGameText& text_;
    TAnnouncementWindow window_;
    int kind_ = 0;
};
