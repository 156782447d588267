// The glass in the side panel that fills with liquid as fruits land; clicked when full, the
// board is shuffled.
#pragma once

#include "engine/AnimDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TShuffleButton {
public:
    explicit TShuffleButton(TOmegaImageList& images);

    bool Enabled = true;
    int OrigWaveWidth = 28;    // replaced by the tile size of "ShuffleWave"
    int OrigWaveHeight = 10;
    int EnergyWidth = 68;      // replaced by the tile size of "ShuffleButtonLiquid"
    int EnergyHeight = 62;
    int Left = 0;
    int Top = 0;
    int Width = 89;            // replaced by the tile size of "ShuffleButton": the click box
    int Height = 87;
    int LiquidAdjustY = 5;
    int MaxPixelProgress = 62;   // replaced by EnergyHeight
    int TempCounterIncDivFactor = 200;
    int TempCounterDecDivFactor = 20;

    std::function<void(TShuffleButton& sender)> OnFull;
    std::function<void(TShuffleButton& sender)> OnFullClick;
    std::function<void(TShuffleButton& sender)> OnNotFullClick;

    int FruitsCounter() const { return fruitsCounter_; }
    void SetFruitsCounter(int count);
    // Below 1 counts as 1.
    int FullRequiredFruits() const { return fullRequired_; }
    void SetFullRequiredFruits(int count);

    void Frame();
    void DrawEdgeCover();
    void AddFruit() { SetFruitsCounter(fruitsCounter_ + 1); }
    void Empty();
    void Reset();
    bool IsFull() const { return shown_ >= fullRequired_; }
    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseUp(int x, int y, int button);
    void LoadSizes();

    double Shown() const { return shown_; }
    // The liquid's height in pixels and its surface, for the bubbles.
    int LiquidHeight() const;
    bool Hovered() const { return hovered_; }
    bool Pressed() const { return pressed_; }

private:
    bool inside(int x, int y) const;

    TOmegaImageList& images_;
    int fruitsCounter_ = 0;
    int fullRequired_ = 200;
    double shown_ = 0;
    bool hovered_ = false;
    bool pressed_ = false;
    bool fullReported_ = false;
    std::array<TAnimData, 3> waves_;
};
