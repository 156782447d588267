// A check box of the options window: one image with the caption drawn in, whose tiles are
// unchecked, unchecked hovered, checked, checked hovered. It flips on the press.
#pragma once

#include "audio/PlaySound.h"

#include <functional>
#include <string>

class TOmegaImageList;

class TGameCheckBox {
public:
    TGameCheckBox(TOmegaImageList& images, TPlaySound playSound);

    std::string ImageName;
    int Left = 0;
    int Top = 0;
    int Width = 30;
    int Height = 15;
    bool Checked = false;

    std::function<void(TGameCheckBox& sender)> OnClick;

    void Draw() const;
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseDown(int x, int y, int button);

    bool Hovered() const { return hovered_; }
    int Tile() const { return (Checked ? 2 : 0) + (hovered_ ? 1 : 0); }

private:
    TOmegaImageList& images_;
    TPlaySound playSound_;
    bool hovered_ = false;
};
