// A fruit blaster going off: the blaster spins to a blur of its colour on its tile while a
// shock wave rings out across the board.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>

class TOmegaImageList;

class TBlasterEffect {
public:
    explicit TBlasterEffect(TOmegaImageList& images);

    bool Visible = true;
    int SpinningTime = 1050;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    static constexpr int kBlastCount = 4;

    void Start(TPoint tile, int colour);
    void Frame();
    void Reset();
    bool Active() const;

private:
    struct TBlast {
        bool Live = false;
        int X = 0, Y = 0;   // the tile's middle
        int Colour = 1;
        int Time = 0;
        int Angle = 0;
    };
    TOmegaImageList& images_;
    std::array<TBlast, kBlastCount> blasts_{};
    int cursor_ = 0;
};
