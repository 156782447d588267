// The horizontal meter of a fruit-target level: it hangs from the top of the screen and
// fills as fruits land; the energy follows the count at a fixed pace and reports full.
#pragma once

#include <functional>

class TOmegaImageList;

class TProgressTube {
public:
    explicit TProgressTube(TOmegaImageList& images);

    int Left = 263;
    int Top = 0;
    int EnergyWidth = 337;
    int EnergyHeight = 25;
    bool Visible = true;
    bool Paused = false;
    int MoveStep = 1;
    int HidingPosY = -80;
    int EnergyAdjustX = 18;
    int EnergyAdjustY = 11;
    int TubeGlassAdjX = 21;
    int TubeGlassAdjY = 14;
    int TubeGlassWidth = 326;    // replaced by the tile size of "ProgressTubeGlass" once loaded
    int TubeGlassHeight = 21;
    int LeftCoverAdjX = 17;
    int LeftCoverAdjY = 8;
    int RightCoverAdjX = 341;
    int RightCoverAdjY = 8;
    int EdgeCoverWidth = 15;     // replaced by the tile size of "ProgressTubeEdgeCovers" once loaded
    int EdgeCoverHeight = 29;
    int FullEnergyPixel = 337;
    int FruitCountTarget = 50;   // at least 1 where it is divided by
    double EnergyUpdStep = 0.2;
    std::function<void(TProgressTube& sender)> OnFull;

    void Reset();
    void Show();
    void Hide();
    void AddOneFruit();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }
    void LoadSizes();

    int Count() const { return count_; }
    double ShownEnergy() const { return shown_; }
    bool Full() const { return full_; }
    int Y() const { return y_; }
    bool IsIdle() const { return motion_ == TMotion::Still && shown_ >= count_; }

private:
    enum class TMotion { Still, SlidingDown, SlidingUp };
    int target() const;

    TOmegaImageList& images_;
    int x_ = 263;
    int y_ = -80;
    TMotion motion_ = TMotion::Still;
    int count_ = 0;
    double shown_ = 0;
    bool full_ = false;
};
