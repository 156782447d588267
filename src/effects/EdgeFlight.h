// The flights of the board-wide effects: a tile sails from its place to a point just outside
// the screen (or back), its longer axis moving a fixed number of pixels a frame and both axes
// arriving together.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>

// Points just outside the 800 x 600 screen, all around it, where tiles fly off to.
constexpr int kEdgePointCount = 29;
TPoint EdgePoint(int index);   // 0..28

struct TEdgeFlight {
    static constexpr double kStep = 35;   // pixels a frame along the longer axis

    double X = 0, Y = 0;
    double SpeedX = 0, SpeedY = 0;
    int TargetX = 0, TargetY = 0;

    void Place(int x, int y);
    // Sets off towards (x, y) from where it is; a flight of no length has arrived already.
    void Aim(int x, int y);
    // One frame on; never passes its target.
    void Step();
    bool Arrived() const;
    int DrawX() const;
    int DrawY() const;
};

using TBoardFlights = std::array<TEdgeFlight, kTileCount>;
// Every flight a frame on; true when all have arrived.
bool StepFlights(TBoardFlights& flights);
