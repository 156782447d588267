// The pieces of a broken locker: six shards per tile shiver for a moment, then tumble off
// the board shrinking as they fall.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>
#include <cstdint>

class TOmegaImageList;

class TLockerPieces {
public:
    explicit TLockerPieces(TOmegaImageList& images);

    bool Visible = true;
    int OrigPieceWidth = 26;    // the tile size of "LockerPieces", read once the images are loaded
    int OrigPieceHeight = 27;
    std::uint8_t MaxPieceIdx = 6;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    void StartPieces(const TBoardData& board, const TSimpleObjectArray& mask);
    void LoadSizes();
    void ClearAll();
    void ProcessFrame();

    int LivePieces() const;

private:
    static constexpr int kPieceCount = 200;
    struct TPiece {
        int PieceState = 0;   // 0 free, 1 starting, 2 flying
        int Style = 1;
        int PieceIdx = 1;
        double Timer = 0, PosX = 0, PosY = 0, VelY = 0, VelX = 0, Kick = 0;
        double Size = 0;
    };
    void launch(int x, int y, int pieceIdx);

    TOmegaImageList& images_;
    TBoardData snapshot_;
    std::array<TPiece, kPieceCount> pieces_{};
    int cursor_ = -1;
};
