// The shine behind a full shuffle button: it flares up when the glass fills, then settles to
// a soft pulse until the glass is used.
#pragma once

#include "engine/ValueUpDownClass.h"

class TOmegaImageList;

class TShuffleButtonShine {
public:
    explicit TShuffleButtonShine(TOmegaImageList& images);

    int Left = 0;
    int Top = 0;
    int OrigShineWidth = 110;   // the tile size of "ShuffleButtonShine" once loaded
    int OrigShineHeight = 110;
    int MinShineAlpha = 70;
    int MaxShineAlpha = 90;
    float GlobalAlphaDecrement = 0.05f;   // tenths of full strength lost per frame after the flare
    float MinGlobalAlpha = 6;             // tenths: the pulse settles at 60 %

    void LightUp();
    void Hide() { shown_ = false; }
    bool Shown() const { return shown_; }
    void Frame();
    void LoadSizes();

private:
    TOmegaImageList& images_;
    TValueUpDown pulse_;
    float global_ = 10;
    bool shown_ = false;
    int flare_ = 0;
};
