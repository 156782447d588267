// Sparkles that trickle from a fairy's wand and fall away, twinkling as they fade.
#pragma once

#include <array>

class TOmegaImageList;

class TFairyDust {
public:
    explicit TFairyDust(TOmegaImageList& images);

    bool Visible = true;
    float Gravity = 0.05f;
    int SpawnEvery = 3;   // frames between new sparkles at the source
    int SourceWidth = 44;
    int SourceHeight = 70;
    // 1 hovering: a steady trickle; 2 sitting: now and then; 0 flying or wanding: none new,
    // the sparkles already falling fall on.
    int Mode = 1;

    // Advances, draws, and lets a new sparkle fall now and then from the area whose top-left
    // is (x, y).
    void Frame(int x, int y);
    void Reset();
    int ActiveCount() const;

private:
    struct Particle {
        float X = 0, Y = 0, VX = 0, VY = 0;
        float Alpha = 0;
        int Tile = 0;
        bool InUse = false;
    };
    void spawn(int x, int y);

    TOmegaImageList& images_;
    std::array<Particle, 60> particles_{};
    std::size_t cursor_ = 0;
    int frame_ = 0;
};
