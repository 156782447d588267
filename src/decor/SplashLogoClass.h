// The game's title on the splash screen: it grows into place out of its glow once loading
// is nearly done, then rests with a soft pulsing glow.
#pragma once

#include "engine/ValueUpDownClass.h"

class TOmegaImageList;

class TSplashLogo {
public:
    explicit TSplashLogo(TOmegaImageList& images);

    int Left = 20;
    int Top = 20;
    int AppearFrames = 30;

    void Frame();   // advances and draws, once per frame
    bool Appeared() const { return frame_ >= AppearFrames; }

private:
    TOmegaImageList& images_;
    int frame_ = 0;
    TValueUpDown glow_;
};
