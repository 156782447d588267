// The bonus stage's clock: it counts the stage's seconds down with a turning hand and two
// big digits, wobbles gently, and says once when the time is up.
#pragma once

#include "engine/ValueUpDownClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

// Where the stage's clock stands, over the middle of the top edge.
constexpr int kBonusClockX = 400, kBonusClockY = 5;

class TBonusStageTimer {
public:
    explicit TBonusStageTimer(TOmegaImageList& images);

    int Left = 0;
    int Top = 0;
    int DigitAdjustX = 26;
    int DigitAdjustY = 103;
    int DigitWidth = 47;         // LoadSizes takes the tile width of "BonusStageDigit"
    int ArrowAdjustX = 39;
    int ArrowAdjustY = 15;
    int Time = 61;               // seconds
    int AlphaStep = 10;

    // Raised once per Reset, on the update that counts the last milliseconds away.
    std::function<void(TBonusStageTimer& sender)> OnTimeUp;

    // Paused, full time, hand at the top, invisible until started.
    void Reset();
    // Counts down and fades in.
    void Start();
    void SetPaused(bool paused) { paused_ = paused; }
    // Fades out.
    void Finish();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }
    void LoadSizes();

    int Remaining() const { return remaining_; }   // ms
    bool Paused() const { return paused_; }
    int Alpha() const { return alpha_; }
    float ArrowAngle() const { return shownAngle_; }   // degrees, clockwise from the top
    // The two digits shown: whole seconds left.
    const std::array<char, 2>& Text() const { return text_; }

private:
    enum class TFade { None, In, Out };

    TOmegaImageList& images_;
    int remaining_ = 61000;
    bool paused_ = true;
    bool timeUpRaised_ = false;
    TFade fade_ = TFade::None;
    int alpha_ = 0;
    float shownAngle_ = 0;
    float targetAngle_ = 0;
    std::array<char, 2> text_{'0', '0'};
    std::array<char, 2> lastText_{'0', '0'};
    TValueUpDown wobble_;
};
