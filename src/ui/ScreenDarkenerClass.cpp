#include "ScreenDarkenerClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TScreenDarkener::TScreenDarkener(TOmegaImageList& images)
    : images_(images)
{
}

void TScreenDarkener::Darken()
{
    // Already fully dark: starting again from MinAlpha would flash the screen.
    if (active_ && darkening_ && alpha_ == MaxAlpha) return;
    alpha_ = MinAlpha;
    darkening_ = true;
    active_ = true;
}

void TScreenDarkener::DarkenAtOnce()
{
    active_ = true;
    darkening_ = true;
    alpha_ = MaxAlpha;
}

void TScreenDarkener::Lighten()
{
    active_ = true;
    darkening_ = false;
}

void TScreenDarkener::Off()
{
    active_ = false;
}

void TScreenDarkener::Draw()
{
    if (!active_) return;
    alpha_ = darkening_ ? std::min(alpha_ + AlphaStep, MaxAlpha) : std::max(alpha_ - AlphaStep, 0);
    // "BlackRect" is a quarter of the screen, drawn twice its size.
    images_.DrawSmooth(Img("BlackRect"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, alpha_, 0);
}
