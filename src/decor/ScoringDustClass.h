// Golden sparkles spilled where something is earned: along Vevi's flight over a level's
// result and in a burst where a bought item appears on the heroine's island.
#pragma once

#include <array>

class TOmegaImageList;

class TScoringDust {
public:
    explicit TScoringDust(TOmegaImageList& images);

    bool Visible = true;
    int OrigDustWidth = 24;    // the tile size of "LittleStars" once loaded
    int OrigDustHeight = 24;
    float Gravity = 0.04f;

    void Spawn(int x, int y);              // one sparkle, drifting down from (x, y)
    void Burst(int x, int y, int count);   // sparkles flying out from (x, y) in every direction
    void Frame();
    void Reset();
    void LoadSizes();
    int ActiveCount() const;

private:
    struct TParticle {
        bool InUse = false;
        float X = 0, Y = 0, VX = 0, VY = 0;
        float Alpha = 0, AlphaStep = 0, Size = 0, Angle = 0, Spin = 0;
        int Tile = 0;
    };
    TParticle& take();

    TOmegaImageList& images_;
    std::array<TParticle, 150> particles_{};
    std::size_t cursor_ = 0;
};
