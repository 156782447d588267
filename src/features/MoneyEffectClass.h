// Floating money labels: the amount just earned rises from where it was earned and fades.
#pragma once

#include <array>
#include <string>

class TOmegaImageList;

class TMoneyEffect {
public:
    static constexpr int LabelCount = 20;

    explicit TMoneyEffect(TOmegaImageList& images);

    bool Visible = true;
    std::string Image;         // frames 0..9 the digits, 10 the money sign
    int DigitWidth = 10;       // replaced by the tile width of Image once loaded
    float ScaleFactor = 1.0f;
    int BeginAlphaIdx = 225;
    int EndAlphaIdx = 80;
    int MinAlphaStep = 2;
    int MaxAlphaStep = 4;

    void Reset();
    // The next label in turn, after the twentieth the first.
    void Add(int x, int y, int amount);
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }
    void LoadSizes();

    int ActiveLabels() const;
    bool IsIdle() const { return ActiveLabels() == 0; }

private:
    struct TLabel {
        bool Active = false;
        int Amount = 0;
        double X = 0, Y = 0;
        double Alpha = 0, AlphaStep = 0;
    };
    TOmegaImageList& images_;
    std::array<TLabel, LabelCount> labels_;
    int last_ = 0;
};
