// Bubbles rising through the time tube's liquid, a wobbling surface on top of it and the
// glass's shine over both. The liquid sinks as the level's time runs out; the bubbles come
// faster the less time is left.
#pragma once

#include "RisingBubbles.h"
#include "board/GeneralDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TTubeBubbleEffect {
public:
    explicit TTubeBubbleEffect(TOmegaImageList& images);

    bool Visible = true;
    int OrigSurfaceWidth = 26;   // tile sizes of "TubeTimerSurface" and "TubeBubble" once loaded
    int OrigSurfaceHeight = 12;
    int OrigBubbleWidth = 18;
    int OrigBubbleHeight = 18;
    int BurstTime = 150;         // ms a bubble takes to burst at the surface
    int MinFloatTime = 900;      // ms a bubble rises at least, through a full tube

    // The top-left of the liquid's column when the tube is full.
    std::function<void(TTubeBubbleEffect& sender, TPoint& energyPos)> OnTubePosRequest;
    // The column's size, how far the liquid has sunk from the top (pixels) and the time left
    // in percent; a column of height 0 is a tube not shown.
    std::function<void(TTubeBubbleEffect& sender, int& energyWidth, int& energyHeight, int& pixelProgress,
                       int& percentLeft)>
        OnTubeEnergyParamsReq;

    void Frame();
    void Reset();
    void LoadSizes();
    int ActiveCount() const;

private:
    void spawn(int left, int width, int bottom, int liquidHeight);

    TOmegaImageList& images_;
    TRisingBubbles bubbles_{24, {0.3, 1.0, 190}};
    int sinceBubble_ = 0;   // ms
    int surfaceWave_ = 0;   // frames
};
