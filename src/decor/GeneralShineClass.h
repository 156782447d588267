// A soft glow that turns slowly and breathes behind what the player should look at next: an
// announcement, the play button of the map and of level selection, the island's shop button.
#pragma once

class TOmegaImageList;

class TGeneralShine {
public:
    explicit TGeneralShine(TOmegaImageList& images);

    bool Visible = true;
    int Left = 0;   // the shine's top-left corner at its own size
    int Top = 0;
    int OrigShineWidth = 110;
    int OrigShineHeight = 110;
    int MinShineAlpha = 70;
    int MaxShineAlpha = 90;

    void Place(int left, int top);
    void Start();   // fades in, then breathes between the two alphas
    void Stop();    // fades out
    void Reset();   // gone at once
    void Frame();   // advances and draws, once per frame
    void LoadSizes();

    bool Shining() const { return shining_; }
    int Alpha() const;

private:
    TOmegaImageList& images_;
    bool shining_ = false;
    float fade_ = 0;    // 0 gone .. 1 full
    int clock_ = 0;     // ms into the breath
    float angle_ = 0;
};
