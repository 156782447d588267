// A counting number display: the value jumps, the digits roll toward it. The level shows the
// player's score and money with it, and the fruit gather its slot counters.
#pragma once

#include "audio/PlaySound.h"
#include "engine/AnimDataClass.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class TOmegaImageList;

class TJackpotScore {
public:
    // A 32-bit value has at most ten digits; the roll state holds them all.
    static constexpr int MaxDigits = 10;

    explicit TJackpotScore(TOmegaImageList& images);

    std::string DigitImg;
    std::string DigitBlurImg;
    int Left = 0;
    int Top = 0;
    bool AutoCentered = false;
    bool ShowLeadingZeros = true;
    int DigitWidth = 15;       // replaced by the tile size of DigitImg once loaded
    int DigitHeight = 20;
    int DigitBlurHeight = 25;  // replaced by the tile height of DigitBlurImg
    int Increment = 2;
    std::uint8_t Digits = 5;   // grows with the value, never beyond MaxDigits
    std::uint8_t BlurAlpha = 150;
    bool Visible = true;
    TPlaySound PlaySound;
    std::function<void(TJackpotScore& sender)> OnValueUpdate;

    // The target: never below 0; the display counts toward it.
    void Add(int n);
    void SetTarget(int n);
    // Value and display at once.
    void SetNow(int n);
    void Reset() { SetNow(0); }
    void Snap() { SetNow(value_); }
    // soundKind 0 ticks "ScoreCount", 1 "Click", every second update until the display arrives.
    void AddCounted(int n, int soundKind);
    // The last part of n counts up, the rest is added at once.
    void AddShowingTheLastPart(int n, int last, int soundKind);
    void AddAndSnap(int n);
    // Halves to even: 1045 becomes 1040, 1055 becomes 1060.
    void RoundToTens();

    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }
    void LoadSizes();

    int Value() const { return value_; }
    int Displayed() const { return displayed_; }
    bool IsIdle() const { return displayed_ == value_ && !anyRolling() && !counting_; }
    bool Rolling(int position) const { return rolling_[static_cast<std::size_t>(position)]; }

private:
    void setValue(long long n);
    void growDigits();
    std::string padded(int n) const;
    bool anyRolling() const;
    int stepToward(int from) const;

    TOmegaImageList& images_;
    int value_ = 0;
    int displayed_ = 0;
    int nextDisplayed_ = 0;
    std::array<bool, MaxDigits> rolling_{};
    std::array<TAnimData, MaxDigits> roll_{};
    // What each digit shows this update: its blur tile while it rolls, kNoBlur at rest.
    static constexpr int kNoBlur = -1;
    std::array<int, MaxDigits> blurTile_{kNoBlur, kNoBlur, kNoBlur, kNoBlur, kNoBlur,
                                         kNoBlur, kNoBlur, kNoBlur, kNoBlur, kNoBlur};
    bool counting_ = false;
    int soundKind_ = 0;
    int soundTick_ = 0;
};

// Number of decimal characters of a value that is not negative.
int DecimalDigits(int value);
