// The sandbox's level: a board, the move pipeline with every effect of a move, and the
// fruits counted as they land. Usable headless, so the benchmark plays the same board.
#pragma once

#include "audio/PlaySound.h"
#include "board/GameBoardClass.h"
#include "controller/MovePipeline.h"
#include "decor/MatchedCyanEffectClass.h"
#include "effects/FallingFruitsClass.h"
#include "effects/GroupedFruitsEffectClass.h"
#include "effects/LockerPiecesClass.h"
#include "effects/OpeningLockersClass.h"
#include "effects/SwapEffectClass.h"

#include <array>

// The built-in board: a few holes, mostly lockers with a band of open fruits.
TBoardData SandboxBuiltInBoard();

class TSandboxBoard final : public TFruitScoring {
public:
    TSandboxBoard(TOmegaImageList& images, const TPlaySound& playSound);

    // Deals a new level on `level` (kinds, styles, webs kept; contents dealt anew).
    void Deal(const TBoardData& level);
    void LoadSizes();
    // One frame of the board and its effects.
    void Frame();
    // The first swap of idle neighbours that makes a group, as a player looking for one; false when none.
    bool FindMove(TPoint& first, TPoint& second) const;
    // No tile is busy, no effect holds one and no check is pending.
    bool AtRest() const;

    void FruitLanded(int fruitColorIdx, int horzTilePos) override;

    TGameBoard Board;
    TSwapEffect Swap;
    TOpeningLockers Opening;
    TLockerPieces Pieces;
    TGroupedFruitsEffect Grouped;
    TFallingFruits Falling;
    TMatchedCyanEffect Cyan;
    TMovePipeline Pipeline;

    int LandedFruits = 0;
    std::array<int, 7> LandedByColour{};

private:
    int pulseTimer_ = 0;
};
