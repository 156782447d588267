// Two or three butterflies that come to circle a flower just set on its root and flutter
// away again after a few seconds.
#pragma once

#include <array>

class TOmegaImageList;

class TFlowerButterflies {
public:
    explicit TFlowerButterflies(TOmegaImageList& images);

    bool Visible = true;
    float MaxMoveStep = 3.0f;   // pixels per frame, at most
    float MaxSize = 0.8f;       // scale of the nearest butterfly
    int MinAlpha = 20;          // where they fade in from and out to
    int OrigWidth = 32;         // the tile size of "FlowerButterfly1" once loaded
    int OrigHeight = 32;
    int StayTime = 4000;        // ms they circle

    void Start(int x, int y);      // the flower's middle
    // The flower has moved on: those circling it follow and stay with it a while longer.
    void FollowTo(int x, int y);
    void Frame();
    void Reset();
    void LoadSizes();
    int ActiveCount() const;

private:
    struct TButterfly {
        bool Active = false;
        int Colour = 1;           // 1..3
        float X = 0, Y = 0;
        float CenterX = 0, CenterY = 0;
        float Angle = 0, AngleStep = 0, Radius = 0, Size = 0;
        int Time = 0;             // ms since it came
        int Beat = 0;
    };

    TOmegaImageList& images_;
    std::array<TButterfly, 9> butterflies_{};
};
