// The stream of time a boss drains: wisps leave the level's time tube one per update and fly
// to the boss, growing and fading on the way, green, yellow or red by how much time is left.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>

class TOmegaImageList;

enum TEnergyColor : std::uint8_t { ecGreen, ecYellow, ecRed };

class TAbsorbedEnergy {
public:
    explicit TAbsorbedEnergy(TOmegaImageList& images);

    static constexpr int kParticleCount = 100;

    bool Visible = true;
    TEnergyColor EnergyColor = ecGreen;
    int AbsorbInterval = 1750;   // ms of emitting

    void Reset();
    void SetSource(TPoint source) { source_ = source; }
    void SetTarget(TPoint target) { target_ = target; }
    void Start();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    bool Emitting() const { return emitting_; }
    TPoint Source() const { return source_; }
    TPoint Target() const { return target_; }
    int LiveParticles() const;

    struct TParticle {
        bool Active = false;
        double X = 0, Y = 0, VX = 0, VY = 0;
        int Frame = 1;          // 1..5
        float Angle = 0;
        float Alpha = 0;
        float AlphaFall = 0;
        float Scale = 0.4f;
        float Growth = 0;
    };
    const TParticle& Particle(int index) const { return particles_[static_cast<std::size_t>(index)]; }

private:
    void emit();

    TOmegaImageList& images_;
    bool emitting_ = false;
    int emitTime_ = 0;
    TPoint source_{600, 200};
    TPoint target_{200, 450};
    std::array<TParticle, kParticleCount> particles_{};
    int cursor_ = -1;
};
