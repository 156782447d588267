// The level's time tube at the right edge: it slides in, fills up, and drains as the level's
// time runs; it warns once near the end and reports when the time is spent. A boss can
// drain it faster.
#pragma once

#include "board/GeneralDataClass.h"

#include <functional>

class TOmegaImageList;

class TTubeTimer {
public:
    explicit TTubeTimer(TOmegaImageList& images);

    int Left = 0;
    int HideLeft = 800;
    int Top = 0;
    int EnergyWidth = 24;    // replaced by the tile size of "TubeTimerEnergy" once loaded
    int EnergyHeight = 332;
    TRelaxedMode RelaxedMode = rmNotInitialized;
    int Time = 300;          // seconds
    int AbsorbedMiliSecsPerUpdate = 1500;
    int AlmostTimeUpTimeLeft = 28;
    bool Paused = true;
    int MaxPixelProgress = 332;
    int EnergyAdjustX = 23;
    int EnergyAdjustY = 16;
    int TubeAdjustX = 22;
    int TubeAdjustY = 16;
    int MoveStep = 1;
    int FillingUpStepFactor = 50;
    bool Visible = true;

    std::function<void(TTubeTimer& sender)> OnAlmostTimeUp;
    std::function<void(TTubeTimer& sender)> OnTimeUp;

    void Reset();
    void Show();
    void Hide();
    void Drain(int drainSeconds);
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }
    void LoadSizes();

    enum class TMotion { Hidden, SlidingIn, SlidingOut, FillingUp, Running };
    TMotion Motion() const { return motion_; }
    bool Running() const { return running_; }
    int ElapsedSeconds() const { return elapsedSeconds_; }
    int ElapsedMs() const { return elapsedMs_; }
    int X() const { return x_; }
    // What the tube's bubbles read: the energy's missing pixels and the time left in percent.
    int PixelProgress() const { return pixelProgress_; }
    int PercentLeft() const { return percentLeft_; }
    bool IsIdle() const { return motion_ == TMotion::Hidden; }

private:
    int seconds() const;
    int fullMs() const { return seconds() * 1000; }
    void measure();

    TOmegaImageList& images_;
    int x_ = 800;
    int y_ = 0;
    TMotion motion_ = TMotion::Hidden;
    bool running_ = false;
    int elapsedMs_ = 0;
    int elapsedSeconds_ = 0;
    int fillStepMs_ = 0;
    bool almostTimeUpFired_ = false;
    bool draining_ = false;
    int drainTargetMs_ = 0;
    int pixelProgress_ = 0;
    int percentLeft_ = 100;
};
