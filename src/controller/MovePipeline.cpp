#include "MovePipeline.h"

#include "board/GameBoardClass.h"
#include "decor/MatchedCyanEffectClass.h"
#include "effects/FallingFruitsClass.h"
#include "effects/GroupedFruitsEffectClass.h"
#include "effects/LockerPiecesClass.h"
#include "effects/OpeningLockersClass.h"
#include "effects/SwapEffectClass.h"

TMovePipeline::TMovePipeline(const TMovePipelineParts& parts)
    : parts_(parts)
{
}

void TMovePipeline::Connect()
{
    TGameBoard& board = parts_.Board;
    board.OnSwapEffectRequest = [this](TGameBoard&, TSwappedObjectsData data, bool matchOccurs) {
        SwapEffectRequest(data, matchOccurs);
    };
    board.OnOpeningLockersEffectRequest = [this](TGameBoard&, TBoardData data, TSimpleObjectArray lockers) {
        OpeningLockersEffectRequest(data, lockers);
    };
    board.OnGroupedFruitsEffectRequest = [this](TGameBoard&, TBoardData data, TSimpleObjectArray grouped,
                                                bool checkCombos, TPoint swappedTilePos) {
        GroupedFruitsEffectRequest(data, grouped, checkCombos, swappedTilePos);
    };
    parts_.Swap.OnEffectComplete = [this](TSwapEffect&, TTileObjectKind kind, TPoint a, TPoint b) {
        SwapComplete(kind, a, b);
    };
    parts_.Swap.OnSwapBackComplete = [this](TSwapEffect&, TTileObjectKind kind, TPoint a, TPoint b) {
        SwapBackComplete(kind, a, b);
    };
    parts_.Opening.OnPiecesEffectRequest = [this](TOpeningLockers&, TBoardData data, TSimpleObjectArray lockers) {
        PiecesEffectRequest(data, lockers);
    };
    parts_.Opening.OnOpeningEffectComplete = [this](TOpeningLockers&, TSimpleObjectArray lockers, bool isLast) {
        OpeningEffectComplete(lockers, isLast);
    };
    parts_.Grouped.OnNewToolAcquired = [this](TGroupedFruitsEffect&, TPoint pos, int toolIdx) {
        NewToolAcquired(pos, toolIdx);
    };
    parts_.Grouped.OnNewFlowerAcquired = [this](TGroupedFruitsEffect&, TPoint pos) { NewFlowerAcquired(pos); };
    parts_.Grouped.OnGroupingEffectComplete = [this](TGroupedFruitsEffect&, TBoardData data, TSimpleObjectArray tile) {
        GroupingEffectComplete(data, tile);
    };
    parts_.Falling.OnGroundHit = [this](TFallingFruits&, int colour, int column) { GroundHit(colour, column); };
    parts_.Falling.OnMonsterHitCheck = [this](const void*, TPoint pos, bool& hitting, bool& absorbing) {
        if (OnFruitHitsMonsterQuestion) OnFruitHitsMonsterQuestion(pos, hitting, absorbing);
    };
    parts_.Falling.OnDustEffectRequest = [this](TFallingFruits&, int x, int y) {
        if (OnFruitDust) OnFruitDust(x, y);
    };
}

void TMovePipeline::SwapEffectRequest(const TSwappedObjectsData& data, bool matchOccurs)
{
    parts_.Swap.StartSwap(data, matchOccurs);
}

void TMovePipeline::SwapComplete(TTileObjectKind kind, TPoint object1Pos, TPoint object2Pos)
{
    parts_.Board.CommitSwap(object1Pos, object2Pos);
    if (kind == okLocker)
        parts_.Board.LockerCheck();
    else
        parts_.Board.SetComboPosAndCheck(object2Pos);
}

void TMovePipeline::SwapBackComplete(TTileObjectKind kind, TPoint object1Pos, TPoint object2Pos)
{
    parts_.Board.ReleaseTiles(object1Pos, object2Pos);
    // Groups may have formed elsewhere meanwhile.
    if (kind == okLocker)
        parts_.Board.LockerCheck();
    else
        parts_.Board.FruitGroupCheck();
}

void TMovePipeline::OpeningLockersEffectRequest(const TBoardData& board, const TSimpleObjectArray& lockers)
{
    if (OnLockersOpening) OnLockersOpening(board, lockers);
    if (!lockers.Any()) return;
    parts_.Opening.UniColor = static_cast<std::uint8_t>(parts_.Board.UniColor());
    parts_.Opening.StartOpening(board, lockers);
}

void TMovePipeline::PiecesEffectRequest(const TBoardData& board, const TSimpleObjectArray& lockers)
{
    parts_.Pieces.StartPieces(board, lockers);
}

void TMovePipeline::OpeningEffectComplete(const TSimpleObjectArray& lockers, bool isLastOpeningEffect)
{
    parts_.Board.OpenLockers(lockers);
    if (!isLastOpeningEffect) return;
    if (OnLastLockerOpened) OnLastLockerOpened();
    parts_.Board.FruitGroupCheck();
}

void TMovePipeline::GroupedFruitsEffectRequest(const TBoardData& board, const TSimpleObjectArray& grouped,
                                               bool checkCombos, TPoint swappedTilePos)
{
    parts_.Grouped.StartGrouping(board, grouped, cascadeGroups_++);
    parts_.Cyan.StartOnTiles(grouped);
    if (OnFruitsGrouped) OnFruitsGrouped(board, grouped, checkCombos, swappedTilePos);
}

void TMovePipeline::NewToolAcquired(TPoint tilePos, int toolIdx)
{
    parts_.Board.RemoveTile(tilePos);
    if (OnToolCollected) OnToolCollected(tilePos, toolIdx);
}

void TMovePipeline::NewFlowerAcquired(TPoint tilePos)
{
    parts_.Board.RemoveTile(tilePos);
    if (OnFlowerCollected) OnFlowerCollected(tilePos);
}

void TMovePipeline::GroupingEffectComplete(const TBoardData& board, const TSimpleObjectArray& tile)
{
    parts_.Board.ClearGrouped(tile);
    parts_.Falling.StartFalling(board, tile, 0);
    if (OnTileCleared) OnTileCleared(board, tile);
}

void TMovePipeline::GroundHit(int fruitColorIdx, int horzTilePos)
{
    // Only a fruit colour counts; a flower blown off the board lands without a score.
    if (fruitColorIdx < 1 || fruitColorIdx > FruitKindsInPlay()) return;
    if (scoring_) scoring_->FruitLanded(fruitColorIdx, horzTilePos);
}

void TMovePipeline::ProcessFrame()
{
    parts_.Board.ProcessFrame();
    parts_.Opening.ProcessFrame();
    parts_.Cyan.Frame();
    parts_.Pieces.ProcessFrame();
    parts_.Swap.ProcessFrame();
    parts_.Grouped.ProcessFrame();
    parts_.Falling.ProcessFrame();
    if (AtRest()) cascadeGroups_ = 0;
}

void TMovePipeline::ClearAll()
{
    parts_.Swap.ClearAll();
    parts_.Opening.ClearAll();
    parts_.Pieces.ClearAll();
    parts_.Grouped.ClearAll();
    parts_.Falling.ClearAll();
    parts_.Cyan.Reset();
    cascadeGroups_ = 0;
}

bool TMovePipeline::EffectsIdle() const
{
    return parts_.Swap.ActiveCount() == 0 && parts_.Opening.Idle() && parts_.Grouped.Idle();
}

bool TMovePipeline::AtRest() const
{
    if (!EffectsIdle() || parts_.Board.PostDropPending()) return false;
    for (const std::uint8_t state : parts_.Board.TileState())
        if (!IsAtRest(state)) return false;
    return true;
}
