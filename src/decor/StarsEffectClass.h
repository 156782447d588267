// Little stars that twinkle up from a tile: an opened flower, a fruit a blaster's wave runs
// over, a restored fruit, a key's locker.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>

class TOmegaImageList;

class TStarsEffect {
public:
    explicit TStarsEffect(TOmegaImageList& images);

    bool Visible = true;
    int AlphaStep = 4;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    static constexpr int kStarCount = 240;
    static constexpr int kStarsPerTile = 6;

    void Start(TPoint tile);
    // The same burst round a point of the screen (a fruit hitting a boss).
    void StartAt(int centreX, int centreY);
    void Frame();
    void Reset();
    int LiveStars() const;

private:
    struct TStar {
        bool Live = false;
        double X = 0, Y = 0, VX = 0, VY = 0;
        double Size = 0, Grow = 0;
        int Alpha = 0;
        int Angle = 0, Spin = 0;
        int Frame = 0;
        int Age = 0;
    };
    TOmegaImageList& images_;
    std::array<TStar, kStarCount> stars_{};
    int cursor_ = 0;
};
