// The window that announces a newly earned trophy over the scene where it was earned: the
// trophy itself, its title and what the player did, until OK sends it away.
#pragma once

#include "AnnouncementWindowClass.h"

#include "audio/PlaySound.h"

#include <functional>

class TOmegaImageList;
class TGlobalGameText;

class TTrophyAnnouncer {
public:
    TTrophyAnnouncer(TOmegaImageList& images, TGlobalGameText& globGameText, TPlaySound playSound);

    using TNotify = std::function<void(TTrophyAnnouncer& sender)>;
    TNotify OnWindowStartShowing;
    TNotify OnWindowStartHiding;
    TNotify OnWindowHidingComplete;

    // Kind 1..20; any other kind shows nothing.
    void Show(int kind);
    void Reset();
    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseUp(int x, int y, int button);
    void Frame();   // slides, then draws the window, its OK button and the trophy
    void LoadSizes();

    bool Showing() const { return window_.Showing(); }
    // The middle of the trophy's picture once the window has come to rest.
    static TWindowPos TrophyCentreAtRest();
    int Kind() const { return kind_; }
    TAnnouncementWindow& Window() { return window_; }

    // The window's text column: the tile width of "InfoWindow".
    int WindowWidth = 336;

private:
    void drawTexts() const;

    TOmegaImageList& images_;
    TGlobalGameText& text_;
    TAnnouncementWindow window_;
    int kind_ = 0;
};
