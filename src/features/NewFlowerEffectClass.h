// A flower found on the board: it leaves its tile for the middle of the screen, stretches
// and shines there for about a second, then flies to its root in the flower collection.
#pragma once

#include "FlightClass.h"
#include "board/GeneralDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TNewFlowerEffect {
public:
    explicit TNewFlowerEffect(TOmegaImageList& images);

    bool Visible = true;
    int CentreX = 425;          // where the flower shows itself (its sprite's top-left)
    int CentreY = 250;
    int ToCentreStep = 24;      // pixels per update on the way to the centre
    int ToRootStep = 40;        // and on the way to the root
    int StretchingTime = 990;   // ms at the centre
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    // Each flight reports, in this order, with the flower's index 1..6.
    std::function<void(TNewFlowerEffect& sender, int flowerIdx)> OnArrivedAtCentre;
    std::function<void(TNewFlowerEffect& sender, int flowerIdx)> OnStretchingStarted;
    std::function<void(TNewFlowerEffect& sender, int flowerIdx)> OnStretchingFinished;
    std::function<void(TNewFlowerEffect& sender, int flowerIdx)> OnFlowerArrivedOnRoot;

    // Flower 1..6 leaves the tile for its root (the top-left of its sprite there).
    void Start(TPoint tilePos, int flowerIdx, TPoint rootPos);
    void Reset();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    bool IsFlying() const;
    bool IsIdle() const { return !IsFlying(); }

private:
    enum class TPhase { Free, ToCentre, AtCentre, Stretching, ToRoot };
    struct TFlower {
        TPhase Phase = TPhase::Free;
        int Index = 0;
        TPoint Root;
        TFlight Flight;
        int Clock = 0;      // ms in the current phase
        float Scale = 1;
        float Angle = 0;
        float GlowAlpha = 0;
    };
    void advance(TFlower& flower);

    TOmegaImageList& images_;
    // One flight per flower kind: a flower is only ever found once.
    std::array<TFlower, kFlowerKinds> flowers_;
};
