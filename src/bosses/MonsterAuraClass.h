// The glow that swells around a boss while it absorbs: a turning bubble that grows to its
// peak, where the stream of time sets off from the tube, and fades swelling further when the
// boss is done, with sparks flickering over the boss.
#pragma once

#include "engine/ValueUpDownClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TMonsterAura {
public:
    explicit TMonsterAura(TOmegaImageList& images);

    bool Visible = true;
    int Left = 0;   // the bubble's top-left at its own size
    int Top = 0;
    int AuraPeakDelayTime = 2000;   // ms
    float MaxBubbleSizeRatio = 2.0f;
    float MinBubbleSizeRatio = 0.5f;
    int MaxBubbleAlpha = 240;
    int MinBubbleAlpha = 10;
    int SparksAdjX = -50;
    int SparksAdjY = -35;

    std::function<void(TMonsterAura& sender)> OnAuraPeak;
    std::function<void(TMonsterAura& sender)> OnAuraPeakWithDelay;

    enum class TPhase { Off, Growing, AtPeak, Fading };

    void Reset();
    void Start();
    void Stop();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    TPhase Phase() const { return phase_; }
    float BubbleSize() const { return size_; }
    int BubbleAlpha() const { return alpha_; }
    float SparkFade() const { return sparkFade_; }

private:
    struct TSpark {
        int X = 0, Y = 0;
        float Angle = 0;
        int BaseAlpha = 0;
        float Stretch = 1;
        int Counter = 1;   // 1..10, two updates per frame of the spark
    };
    void placeSpark(TSpark& spark) const;

    TOmegaImageList& images_;
    TPhase phase_ = TPhase::Off;
    float size_ = 0.5f;
    int alpha_ = 0;
    float angle_ = 0;
    int peakDelay_ = 0;
    bool delayedPeakReported_ = false;
    float sparkFade_ = 0;
    bool sparksRising_ = false;
    TValueUpDown wobble_;
    std::array<TSpark, 5> sparks_{};
};
