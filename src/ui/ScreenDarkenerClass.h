// Dims the whole screen behind a window: it fades in to MaxAlpha and back out to nothing.
#pragma once

class TOmegaImageList;

class TScreenDarkener {
public:
    explicit TScreenDarkener(TOmegaImageList& images);

    int AlphaStep = 20;
    int MinAlpha = 20;
    int MaxAlpha = 140;

    void Darken();
    void DarkenAtOnce();
    void Lighten();
    void Off();
    void Draw();   // fades one step and covers the screen, while active

    bool Active() const { return active_; }
    bool Darkening() const { return darkening_; }
    int Alpha() const { return alpha_; }

private:
    TOmegaImageList& images_;
    bool active_ = false;
    bool darkening_ = true;
    int alpha_ = 0;
};
