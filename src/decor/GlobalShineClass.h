// Now and then a gleam sweeps diagonally across the board's tiles, when the controller says
// the board is calm enough to show it.
#pragma once

#include "board/GeneralDataClass.h"

#include <functional>

class TOmegaImageList;

class TGlobalShine {
public:
    explicit TGlobalShine(TOmegaImageList& images);

    bool Visible = true;
    int ShineFrameCount = 2;
    int ShineInterval = 30000;
    int ShineAlpha = 60;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    // Asked each time a sweep is due; unanswered, it sweeps.
    std::function<void(TGlobalShine& sender, bool& shineCanDraw)> OnCanDrawConfirm;

    // Advances and draws the sweep over the tiles of `board`.
    void Frame(const TBoardData& board);
    void Reset();
    bool Sweeping() const { return sweeping_; }

private:
    static constexpr double kSweepStep = 0.5;   // diagonals a frame
    static constexpr double kBandWidth = 1.6;   // diagonals lit at once

    TOmegaImageList& images_;
    int timer_ = 0;
    bool sweeping_ = false;
    double front_ = 0;   // the diagonal (column + row) the gleam is on
};
