// The picture the game shows until its scenes exist: one screen that exercises every kind
// of sprite drawing (rotation, scale, tint, alpha, additive glow, mirroring, clipping and
// an animated sequence) and the bitmap fonts, so the window shows real drawing from the
// first build on.
#pragma once

#include "engine/AnimDataClass.h"
#include "engine/GameCommentClass.h"
#include "engine/GlobalGameTextClass.h"

#include <string>

class TOmegaImageList;

class TTestCard {
public:
    explicit TTestCard(TOmegaImageList& images);

    // Loads the test card's images from the game's image folder. Throws TFileError
    // naming the file when one is missing or broken.
    void LoadImages(const std::string& imagesFolder);
    void Frame();   // advances and draws, once per 30 ms frame

private:
    TOmegaImageList& images_;
    TGlobalGameText text_;
    TGameComment comment_;
    TAnimData sparkle_;
    int frame_ = 0;
};
