// The shine on the menu's play button: a warm glow that swells and ebbs over it, drawing
// the eye to where the game begins.
#pragma once

class TOmegaImageList;

class TPlayShine {
public:
    explicit TPlayShine(TOmegaImageList& images);

    bool Visible = true;
    int FullShineTime = 3500;   // ms for one swell and ebb
    int MinShineAlpha = 100;
    int MaxShineAlpha = 130;
    // The middle of the button it shines on; the controller keeps it with the menu panel.
    int CenterX = 0;
    int CenterY = 0;

    void Frame();   // advances and draws, once per frame
    void Reset();

    int Alpha() const;

private:
    float phase() const;

    TOmegaImageList& images_;
    int clock_ = 0;
};
