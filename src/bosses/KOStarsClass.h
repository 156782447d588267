// The stars that circle over a knocked-out boss on a glowing ring, and sink with it.
#pragma once

#include "engine/ValueUpDownClass.h"

#include <array>

class TOmegaImageList;

class TKOStars {
public:
    explicit TKOStars(TOmegaImageList& images);

    int Left = 0;
    int Top = 0;
    float DisappearMoveStep = 3.0f;
    int MaxTrackAlpha = 160;
    int TrackAlphaDec = 15;
    int StarAlpha = 180;
    float MaxStarSize = 3.0f;
    int StarAngleStep = 6;

    void Reset();
    // Mode 0 circles at full size, mode 1 at half.
    void Start(int mode);
    void Sink();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    bool Showing() const { return showing_; }
    bool Sinking() const { return sinking_; }
    float Y() const { return static_cast<float>(y_); }

private:
    struct TStar {
        float Angle = 0;
        float Size = 0;
    };

    TOmegaImageList& images_;
    bool showing_ = false;
    bool sinking_ = false;
    int mode_ = 0;
    double x_ = 0, y_ = 0;
    std::array<TStar, 4> stars_{};
    std::array<int, 4> trackAlphas_{};
    int cycle_ = 0;
    TValueUpDown tilt_;
};
