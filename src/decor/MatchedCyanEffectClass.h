// The cyan flash on every tile of a removed fruit group: a burst of glowing particles that
// drift upward and spread sideways while they shrink and fade.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>

class TOmegaImageList;
class TOmegaScreen;

class TMatchedCyanEffect {
public:
    explicit TMatchedCyanEffect(TOmegaImageList& images);   // draws on the list's screen

    bool Visible = true;
    int OrigParticleWidth = 38;    // the tile size of "CyanParticle", read by LoadSizes
    int OrigParticleHeight = 38;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    static constexpr int kParticleCount = 300;
    static constexpr int kParticlesPerTile = 35;

    void StartOnTiles(const TSimpleObjectArray& mask);
    void Spawn(int x, int y);
    void Frame();
    void Reset();
    void LoadSizes();

    int LiveParticles() const;
    // For tests: a particle record, 1..300.
    struct TParticle {
        double X = 0, Y = 0, VX = 0, VY = 0, AX = 0, AY = 0, DY = 0;
        double Alpha = 0, AlphaStep = 0;
        int TileIdx = 1;
        double Size = 0, SizeStep = 0;
        bool Free = true;
    };
    const TParticle& Particle(int index) const { return particles_[static_cast<std::size_t>(index - 1)]; }

private:
    TOmegaImageList& images_;
    TOmegaScreen& screen_;
    std::array<TParticle, kParticleCount> particles_{};
    int cursor_ = 0;   // the record used last, 1..300; 0 before the first
};
