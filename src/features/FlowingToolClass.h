// A tool icon won on the board (or in a bonus stage) flying to its place on the wall; the
// use is credited when it arrives.
#pragma once

#include "FlightClass.h"
#include "board/GeneralDataClass.h"

#include <functional>

class TOmegaImageList;

class TFlowingTool {
public:
    static constexpr double kSpeed = 40;   // pixels per update on the longer axis

    explicit TFlowingTool(TOmegaImageList& images);

    int TargetPosX = 48;
    int TargetPosY = 186;
    int PosAdjustX = -4;
    int PosAdjustY = -8;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    std::function<void(TFlowingTool& sender)> OnArrive;
    std::function<void(TFlowingTool& sender, TPoint pos)> OnPosUpdate;

    // From a tile's top-left pixel, or from a point. A flight still under way is credited first.
    void StartFromTile(TPoint tile, TToolKind kind);
    void StartFromPoint(int x, int y, TToolKind kind);
    void Frame();
    // Ends the flight; a tool still flying is credited, so a level's end loses no tool.
    void Stop();

    bool Flying() const { return flying_; }
    TToolKind Kind() const { return kind_; }
    double X() const { return flight_.X(); }
    double Y() const { return flight_.Y(); }

private:
    void arrive();

    TOmegaImageList& images_;
    TFlight flight_;
    TToolKind kind_ = toNone;
    bool flying_ = false;
};
