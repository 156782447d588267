// Bubbles that rise through the shuffle button's liquid and burst at its surface.
#pragma once

#include "RisingBubbles.h"
#include "board/GeneralDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TShuffleBubbleEffect {
public:
    explicit TShuffleBubbleEffect(TOmegaImageList& images);

    bool Visible = true;
    int OrigBubbleWidth = 18;   // the tile size of "TubeBubble" once loaded
    int OrigBubbleHeight = 18;
    int TriggerTime = 90;       // ms between chances of a new bubble
    int OneTriggerEveryProb = 2;
    int BurstTime = 150;        // ms a bubble takes to burst at the surface
    int MinFloatTime = 600;     // ms a bubble rises at least

    // The glass's top-left, and its liquid: width, and the height it stands at now.
    std::function<void(TShuffleBubbleEffect& sender, TPoint& buttonPos)> OnShuffleButtonPosRequest;
    std::function<void(TShuffleBubbleEffect& sender, int& liquidLeft, int& liquidBottom, int& liquidWidth,
                       int& liquidHeight)>
        OnShuffleButtonEnergyParamsReq;

    void Frame();
    void Reset();
    void LoadSizes();
    int ActiveCount() const;

private:
    TOmegaImageList& images_;
    TRisingBubbles bubbles_{16, {0.25, 1.5, 200}};
    int timer_ = 0;
};
