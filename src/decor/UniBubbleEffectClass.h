// A uni bubble bursting: its skin splits and flies apart in a splash of droplets.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>

class TOmegaImageList;

class TUniBubbleEffect {
public:
    explicit TUniBubbleEffect(TOmegaImageList& images);

    bool Visible = true;
    int Width = 40;
    int Height = 40;
    int BubbleAdjustX = 3;
    int BubbleAdjustY = 3;
    int BubbleMaskIdxAdd = 7;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    static constexpr int kBurstCount = 8;
    static constexpr int kFrames = 7;
    static constexpr int kFramesPerTile = 2;   // game frames per tile of the burst

    void Start(TPoint tile);
    void Frame();
    void Reset();
    bool Active() const;

private:
    struct TBurst {
        bool Live = false;
        int X = 0, Y = 0;
        int Age = 0;
    };
    TOmegaImageList& images_;
    std::array<TBurst, kBurstCount> bursts_{};
    int cursor_ = 0;
};
