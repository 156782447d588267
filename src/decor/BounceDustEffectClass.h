// Little puffs of dust where falling things touch the ground below the board.
#pragma once

#include <array>

class TOmegaImageList;

class TBounceDustEffect {
public:
    explicit TBounceDustEffect(TOmegaImageList& images);

    bool Visible = true;
    int OrigDustWidth = 51;    // the tile size of "DustParticle", read by LoadSizes
    int OrigDustHeight = 45;
    int AdjustX = 23;          // from the point given (a falling fruit's top-left) to the puff's foot
    int AdjustY = 44;

    static constexpr int kPuffCount = 160;
    static constexpr int kFrames = 7;   // rows of "DustParticle": a puff rising and thinning out

    void Start(int x, int y);
    void Frame();
    void Reset();
    void LoadSizes();
    int LivePuffs() const;

private:
    struct TPuff {
        bool Live = false;
        double X = 0, Y = 0, VX = 0;
        int Variant = 0;
        int Age = 0;
        float Scale = 1;
        int Alpha = 0;
    };
    TOmegaImageList& images_;
    std::array<TPuff, kPuffCount> puffs_{};
    int cursor_ = 0;
};
