// Sunbeams falling on the island map from its upper left corner, turning very slowly and
// brightening and dimming as if thin clouds passed the sun.
#pragma once

class TOmegaImageList;

class TMapSunShine {
public:
    explicit TMapSunShine(TOmegaImageList& images);

    bool Visible = true;

    void Frame();   // advances and draws, once per frame
    void Reset();

    float Angle() const { return angle_; }
    int Alpha() const;

private:
    TOmegaImageList& images_;
    int clock_ = 0;
    float angle_ = 0;
};
