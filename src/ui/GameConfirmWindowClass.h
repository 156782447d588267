// The game's one yes/no message box: a window that slides down with a title, up to two
// lines and a positive and a negative button. The answer is reported once the window has
// slid out again, so the scene behind it changes only when the way is clear.
#pragma once

#include "GameButtonClass.h"
#include "GameMenuWindowClass.h"

#include "audio/PlaySound.h"
#include "engine/SharedGameTypes.h"

#include <functional>
#include <string>

class TOmegaImageList;
class TGlobalGameText;

class TGameConfirmWindow {
public:
    static constexpr int MessageKindCount = 10;

    TGameConfirmWindow(TOmegaImageList& images, TGlobalGameText& globGameText, TPlaySound playSound);
    // Its window and buttons report back to this very object.
    TGameConfirmWindow(const TGameConfirmWindow&) = delete;
    TGameConfirmWindow& operator=(const TGameConfirmWindow&) = delete;

    int Left = 0;
    int Top = 0;
    int DescsGap = 20;   // between the two description lines
    TPositiveButtonKind PositiveButtonKind = pbYes;
    TNegativeButtonKind NegativeButtonKind = nbNo;

    using TNotify = std::function<void(TGameConfirmWindow& sender)>;
    TNotify OnStartShowing;
    TNotify OnStartHiding;
    std::function<void(TGameConfirmWindow& sender, bool positiveAnswer)> OnHidingComplete;
    TNotify OnPositiveButtonClick;
    TNotify OnNegativeButtonClick;

    // Once, after Left and Top are set: places the window and its buttons.
    void Build();
    void Ask(int kind, TPositiveButtonKind positive, TNegativeButtonKind negative);
    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseUp(int x, int y, int button);
    void Update();   // slides, then draws the buttons, the window and its texts
    void LoadSizes();

    int MessageKind() const { return kind_; }
    const std::string& Title() const { return title_; }
    const std::string& Description(int line) const { return line == 1 ? line1_ : line2_; }
    bool PositiveAnswer() const { return positiveAnswer_; }
    TGameMenuWindow& Window() { return window_; }
    TGameButton& PositiveButton() { return positive_; }
    TGameButton& NegativeButton() { return negative_; }

private:
    static constexpr int kPositiveX = 55, kNegativeX = 178, kButtonsY = 102;

    bool answering() const;
    void placeButtons(TWindowPos pos);
    void drawTexts() const;

    TGlobalGameText& text_;
    TGameMenuWindow window_;
    TGameButton positive_;
    TGameButton negative_;
    int kind_ = -1;
    std::string title_;
    std::string line1_;
    std::string line2_;
    bool positiveAnswer_ = false;
};

// The title and two lines of a message kind 0..9 (Windows-1252); empty outside that range.
struct TConfirmMessage {
    const char* Title;
    const char* Line1;
    const char* Line2;
};
TConfirmMessage ConfirmMessage(int kind);
