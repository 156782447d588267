// The controller's part of one move: the board's request events start the board effects,
// and the effects' reports call the board back, from the swap through opening, grouping and
// removal to the fruits that land below the board. Owned by the main window with the board
// and the effects it connects; the level flow switches it on once the objects exist.
#pragma once

#include "board/GeneralDataClass.h"

#include <functional>

class TGameBoard;
class TSwapEffect;
class TOpeningLockers;
class TLockerPieces;
class TGroupedFruitsEffect;
class TFallingFruits;
class TMatchedCyanEffect;

// Where a landed fruit is scored; the score, meters and combo counters take it.
class TFruitScoring {
public:
    virtual ~TFruitScoring() = default;
    // Only fruit colours 1..FruitKindCount arrive here.
    virtual void FruitLanded(int fruitColorIdx, int horzTilePos) = 0;
};

struct TMovePipelineParts {
    TGameBoard& Board;
    TSwapEffect& Swap;
    TOpeningLockers& Opening;
    TLockerPieces& Pieces;
    TGroupedFruitsEffect& Grouped;
    TFallingFruits& Falling;
    TMatchedCyanEffect& Cyan;
};

class TMovePipeline {
public:
    explicit TMovePipeline(const TMovePipelineParts& parts);
    TMovePipeline(const TMovePipeline&) = delete;   // the events hold on to this one
    TMovePipeline& operator=(const TMovePipeline&) = delete;

    // Assigns the board's and the effects' events to the handlers below.
    void Connect();
    void SetScoring(TFruitScoring* scoring) { scoring_ = scoring; }

    // ---- Points where the features still to come join the chain; unassigned, nothing happens. ----
    // An opening started: star sparkles on the open flowers of the board.
    std::function<void(const TBoardData& board, const TSimpleObjectArray& lockers)> OnLockersOpening;
    // The last locker of the openings under way has opened: the no-more-moves check.
    std::function<void()> OnLastLockerOpened;
    // A fruit group is leaving: the combo counter (when checkCombos) and the enemies.
    std::function<void(const TBoardData& board, const TSimpleObjectArray& grouped, bool checkCombos,
                       TPoint swappedTilePos)>
        OnFruitsGrouped;
    // A tool or a flower was collected and its tile removed: the flying tool, the flower collection.
    std::function<void(TPoint tilePos, int toolIdx)> OnToolCollected;
    std::function<void(TPoint tilePos)> OnFlowerCollected;
    // A grouped tile was cleared and its fruit handed to the falling fruits: its bomb, the enemies.
    std::function<void(const TBoardData& board, const TSimpleObjectArray& tile)> OnTileCleared;
    // A falling fruit asks whether it hits the boss, or is swallowed by it.
    std::function<void(TPoint fruitPos, bool& hitting, bool& absorbing)> OnFruitHitsMonsterQuestion;
    // A bouncing fruit raises a little dust where it touches the ground.
    std::function<void(int x, int y)> OnFruitDust;

    // ---- The handlers, one per event of the chain ----
    void SwapEffectRequest(const TSwappedObjectsData& data, bool matchOccurs);
    void SwapComplete(TTileObjectKind kind, TPoint object1Pos, TPoint object2Pos);
    void SwapBackComplete(TTileObjectKind kind, TPoint object1Pos, TPoint object2Pos);
    void OpeningLockersEffectRequest(const TBoardData& board, const TSimpleObjectArray& lockers);
    void PiecesEffectRequest(const TBoardData& board, const TSimpleObjectArray& lockers);
    void OpeningEffectComplete(const TSimpleObjectArray& lockers, bool isLastOpeningEffect);
    void GroupedFruitsEffectRequest(const TBoardData& board, const TSimpleObjectArray& grouped, bool checkCombos,
                                    TPoint swappedTilePos);
    void NewToolAcquired(TPoint tilePos, int toolIdx);
    void NewFlowerAcquired(TPoint tilePos);
    void GroupingEffectComplete(const TBoardData& board, const TSimpleObjectArray& tile);
    void GroundHit(int fruitColorIdx, int horzTilePos);

    // The board and the effects of the chain for one frame, back to front as the level draws them.
    void ProcessFrame();
    // Every effect of the chain drops what it shows (level start and reset).
    void ClearAll();
    // No effect of the chain is holding a tile.
    bool EffectsIdle() const;
    // Nothing moves on the board and nothing is pending: the move and its cascade are over.
    bool AtRest() const;
    // Fruit groups since the board last came to rest.
    int CascadeGroups() const { return cascadeGroups_; }

private:
    TMovePipelineParts parts_;
    TFruitScoring* scoring_ = nullptr;
    int cascadeGroups_ = 0;
};
