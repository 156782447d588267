// A fruit bomb going off: the bomb swells, bursts into a fireball and throws sparks and
// shell pieces about.
#pragma once

#include "engine/PulseAnim.h"
#include <array>

class TOmegaImageList;

class TBombEffect {
public:
    const TPulseAnim* Pulse = nullptr;   // the level board's, for the bombs' throb
    explicit TBombEffect(TOmegaImageList& images);

    bool Visible = true;

    static constexpr int kBlastCount = 4;
    static constexpr int kPieceCount = 96;
    static constexpr int kPiecesPerBlast = 14;

    // (x, y): the top-left of the tile's explosion area, 6 pixels into the tile.
    void Start(int x, int y);
    void Frame();
    void Reset();
    bool Active() const;

private:
    struct TBlast {
        bool Live = false;
        int X = 0, Y = 0;   // the middle
        int Age = 0;
    };
    struct TPiece {
        bool Live = false;
        double X = 0, Y = 0, VX = 0, VY = 0;
        int Tile = 5;
        int Angle = 0, Spin = 0;
        int Alpha = 255;
        float Scale = 1;
    };
    TOmegaImageList& images_;
    std::array<TBlast, kBlastCount> blasts_{};
    std::array<TPiece, kPieceCount> pieces_{};
    int blastCursor_ = 0;
    int pieceCursor_ = 0;
};
