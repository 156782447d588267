// Plays the controller's part of the move pipeline without a window: the board's request
// events start stand-in effects that report back after a number of frames, and the
// reports call the board back as the controller does, the specials' blows and blasts and
// the shuffle of a stuck board included. Whole moves and cascades run frame by frame in
// tests and benchmarks.
#pragma once

#include "board/BoardInput.h"
#include "board/GameBoardClass.h"

#include <cstdint>
#include <random>
#include <vector>

class TPipelineDriver {
public:
    explicit TPipelineDriver(TGameBoard& board);

    // Each stand-in effect reports back after a number of frames drawn from min..max.
    void SetEffectDelay(int minFrames, int maxFrames);
    void SeedDelays(std::uint64_t seed) { delays_.seed(seed); }

    // One frame of the scene: the board, then the effects (which may call the board back).
    void Frame();
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) Frame();
    }
    bool EffectsIdle() const { return effects_.empty(); }
    // As the controller's dispatch: board clicks wait while a hammer swings or its tiles
    // shake, a blaster's wave has not blasted, or a shuffle waits.
    bool BoardEffectsBusy() const;
    // A stuck board is shuffled as the controller does it, once the board and every effect rest.
    bool ShufflePending() const { return shufflePending_; }
    int Shuffles = 0;

    // The mouse as the controller hands it on, at the centre of a tile.
    void Press(TPoint tile);     // button down: dragging starts, then a click
    void MoveTo(TPoint tile);    // while dragging, a move acts as another click
    void Release();              // button up: dragging ends
    void Click(TPoint tile) { input_.Click(tile); }
    // The player's move as the board finds it; false when there was none or clicks waited.
    bool PlayMove() { return input_.Play(FindMove(board_)); }

    // What the board asked for, in order.
    struct TSwapRequest {
        TSwappedObjectsData Data;
        bool MatchOccurs;
    };
    std::vector<TSwapRequest> Swaps;
    std::vector<TSimpleObjectArray> OpeningRequests;
    std::vector<TSimpleObjectArray> GroupedRequests;
    std::vector<TPoint> WebTears;
    std::vector<TPoint> Explosions;
    // Tiles an effect reported back on that no longer were in its hands (overwritten by a
    // falling tile, restarted by a click…). Always 0 on a sound board.
    int LostTiles = 0;

private:
    enum class TEffectKind { Swap, Opening, Grouped, Hammer, Hammered };
    struct TEffect {
        TEffectKind Kind;
        int FramesLeft;
        TSwappedObjectsData Swap;
        bool MatchOccurs = false;
        TSimpleObjectArray Tiles;
    };
    int drawDelay();
    void finish(const TEffect& effect);
    void shuffle();

    TGameBoard& board_;
    std::vector<TEffect> effects_;
    std::mt19937_64 delays_{1};
    int minDelay_ = 1;
    int maxDelay_ = 1;
    TBoardInput input_;
    bool shufflePending_ = false;
};

// A board written as rows of two-character cells, row 1 first, column 1 leftmost:
//   L1..L3 locker of that style   F1..F6 fruit of that colour   E2 fruit eaten by a worm
//   W2 webbed fruit   w1 webbed locker   B2 fruit with a bomb   FL flower   ..  empty slot   ## unused
// Rows or cells left out (or "--") are fruits of colours 3..6 laid out so that no group forms;
// lockers hide the colour their cell would have had, so opening them makes no group either.
TBoardData BoardFromAscii(const std::vector<const char*>& rows);
// Every place a tile of `kind` in diagonal stripes of three keys (locker styles, or fruit
// colours 1..3): no group, and no swap anywhere makes one.
TBoardData BoardWithoutMove(TTileObjectKind kind = okLocker);
// The lockers and fruits of `board` turned into lockers in those stripes, the slots and holes
// kept: the board must find itself stuck and be shuffled.
TBoardData StuckBoard(const TBoardData& board);
// A mask written the same way: "X" marks a tile, anything else does not.
TSimpleObjectArray MaskFromAscii(const std::vector<const char*>& rows);
