// The celebration of a trophy and of a knocked-out boss: shells shot up from a corner of the
// screen burst all at once over the middle into fireworks and a shower of confetti that
// flutters down.
#pragma once

#include "audio/PlaySound.h"

#include <array>

class TOmegaImageList;

class TConfettiFireworks {
public:
    explicit TConfettiFireworks(TOmegaImageList& images);

    static constexpr int kShellCount = 8;
    static constexpr int kConfettiCount = 320;

    bool Visible = true;
    int TimeToSyncExplodeParticlesToDest = 2000;   // ms from the shot to the burst
    int MaxConfettiKind = 2;                        // rows of "Confetti"
    int MaxConfettiColor = 3;                       // columns of "Confetti"
    float MaxConfettiSizeRatio = 1.0f;
    int MaxConfettiAlpha = 240;
    TPlaySound PlaySound;

    // Shoots from (x, y); for a boss's defeat the bursts are the boss fireworks and there are more.
    void Fire(int x, int y, bool bossVictory = false);
    void Reset();
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    bool Busy() const;
    int LiveConfetti() const;
    int FlyingShells() const;

private:
    struct TShell {
        bool Flying = false;
        float StartX = 0, StartY = 0, DestX = 0, DestY = 0;
        int Age = 0;   // updates since the shot
    };
    struct TBurst {
        bool Showing = false;
        float X = 0, Y = 0;
        int Age = 0;
        float Angle = 0;
    };
    struct TConfetto {
        bool Live = false;
        float X = 0, Y = 0, VX = 0, VY = 0;
        float Angle = 0, Spin = 0;
        float Flip = 0, FlipStep = 0;   // the paper turning over, seen as its width changing
        float Size = 1;
        int Tile = 0;
        int Age = 0, Life = 0;
    };
    void burst(const TShell& shell);
    int flightUpdates() const;

    TOmegaImageList& images_;
    std::array<TShell, kShellCount> shells_{};
    std::array<TBurst, kShellCount> bursts_{};
    std::array<TConfetto, kConfettiCount> confetti_{};
    int cursor_ = -1;
    bool bossVictory_ = false;
    bool burstSounded_ = false;
};
