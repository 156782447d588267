// Vevi the fairy hovering beside the title once loading is nearly done, wings beating.
#pragma once

#include "engine/ValueUpDownClass.h"

class TOmegaImageList;

class TSplashFlorist {
public:
    explicit TSplashFlorist(TOmegaImageList& images);

    int Left = 492;
    int Top = 231;

    void Frame();   // advances and draws, once per frame
    // Where she is drawn this frame; the fairy dust falls from here.
    int X() const { return Left; }
    int Y() const { return Top + hover_.RoundedValue(); }

private:
    TOmegaImageList& images_;
    int frame_ = 0;
    TValueUpDown hover_;
};
