// The first level's guided clicks: an arrow beside the tile the player is to click next,
// swaying gently, through the eight clicks of the first four swaps.
#pragma once

#include "engine/ValueUpDownClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

// A board tile, column and row from 1; (0, 0) for none.
struct TBoardTile {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TBoardTile&, const TBoardTile&) = default;
};

class TTutorialClickHere {
public:
    static constexpr int kTilePixels = 46;
    static constexpr int kBoardTiles = 10;   // a side
    explicit TTutorialClickHere(TOmegaImageList& images);

    bool Visible = true;
    int WaitingTime = 250;   // ms before the arrow of a new spot appears
    int StartingArrowAlpha = 40;
    int MaxArrowAlpha = 225;
    int ArrowAlphaStep = 10;
    int BoardLeft = 215;   // the board's place on the screen; the controller gives the board's own
    int BoardTop = 90;

    // The spot now pointed at, 1..8; 9 once the last click is made.
    std::function<void(TTutorialClickHere& sender, int pointSpotIdx)> OnPointSpotIdxChange;

    struct TSpot {
        TBoardTile Tile;
        bool ArrowRight;   // the arrow sits right of the tile, pointing left at it
        int Style;         // 0 or 1: the image's first or second pair of arrows
    };
    static constexpr int kSpotCount = 8;
    static constexpr std::array<TSpot, kSpotCount> kSpots = {{{{5, 4}, true, 0},
                                                              {{5, 5}, true, 1},
                                                              {{4, 5}, false, 0},
                                                              {{4, 4}, false, 1},
                                                              {{5, 3}, false, 0},
                                                              {{4, 3}, false, 1},
                                                              {{4, 3}, true, 0},
                                                              {{4, 4}, false, 1}}};

    void Start();
    // The board took a click on an object tile: the next spot.
    void Advance();
    // The pointer at (x, y): whether it is on the pointed tile (the hand cursor then).
    bool Hover(int x, int y);
    void Stop();
    void Frame();   // advances and draws

    bool Active() const { return active_; }
    bool OnTarget() const { return active_ && onTarget_; }
    int SpotIdx() const { return spotIdx_; }
    TBoardTile SpotTile() const;
    int ArrowAlpha() const { return arrowAlpha_; }

private:
    TOmegaImageList& images_;
    bool active_ = false;
    bool onTarget_ = false;
    int spotIdx_ = 0;
    int arrowAlpha_ = 0;
    int waited_ = 0;
    TValueUpDown sway_;
};
