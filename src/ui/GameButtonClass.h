// A button drawn from one image whose tiles are its states. It clicks when the left button
// goes down and comes up again on it; the "Click" sound comes with the press.
#pragma once

#include "audio/PlaySound.h"

#include <functional>
#include <string>

class TOmegaImageList;

class TGameButton {
public:
    TGameButton(TOmegaImageList& images, TPlaySound playSound);

    std::string ImageName;
    int Left = 0;
    int Top = 0;
    int Width = 100;
    int Height = 50;
    int Tag = 0;
    int PushedAdjX = 2;
    int PushedAdjY = 2;
    // Pressed is shown by shifting the hovered tile; the image then has no pressed tile.
    bool PushedAdjustEnabled = false;
    bool Visible = true;
    bool Enabled = true;

    std::function<void(TGameButton& sender)> OnClick;
    std::function<void(TGameButton& sender)> OnActivate;     // the pointer came onto it
    std::function<void(TGameButton& sender)> OnDeactivate;   // the pointer left it

    void Draw() const;
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseDown(int x, int y, int button);
    void MouseUp(int x, int y, int button);
    void LoadSize();
    // Forgets a press and the pointer over it, as when its scene is left between press and release.
    void Release();
    void SetPos(int left, int top)
    {
        Left = left;
        Top = top;
    }

    bool Hovered() const { return hovered_; }
    bool Pressed() const { return pressed_; }
    // The tile Draw shows for the present state.
    int Tile() const;

private:
    bool inside(int x, int y) const;

    TOmegaImageList& images_;
    TPlaySound playSound_;
    bool hovered_ = false;
    bool pressed_ = false;
};
