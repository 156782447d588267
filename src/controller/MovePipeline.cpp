/*
 * Wires the board's request events to the effects that animate them, and the effects' reports back
 * to board calls, so one move runs from the swap through the commit, the locker or group check,
 * opening, grouping, removal and falling, to the score of a landed fruit. Connect must run once
 * the board and every effect exist, and its lambdas capture this. ProcessFrame advances the board
 * and the effects each frame, and it is the only caller of startShuffle. cascadeGroups_ counts
 * groups since the board last rested, and the two shuffle flags keep board clicks off through
 * BoardEffectsBusy.
 */
#include "MovePipeline.h"

#include "board/GameBoardClass.h"
#include "decor/BlasterEffectClass.h"
#include "decor/BombEffectClass.h"
#include "decor/BounceDustEffectClass.h"
#include "decor/GlobalShineClass.h"
#include "decor/MatchedCyanEffectClass.h"
#include "decor/ShineEffectClass.h"
#include "decor/StarsEffectClass.h"
#include "decor/UniBubbleEffectClass.h"
#include "effects/FallingFruitsClass.h"
#include "effects/GroupedFruitsEffectClass.h"
#include "effects/HammerEffectClass.h"
#include "effects/HammeredObjectsEffectClass.h"
#include "effects/LockerPiecesClass.h"
#include "effects/OpeningLockersClass.h"
#include "effects/ShuffleAwayEffectClass.h"
#include "effects/SwapEffectClass.h"

namespace {

// The mode StartFalling gets for fruits blown away; tiles cleared by grouping fall with mode 0
// instead.
constexpr int kBlownFruitsMode = 1;
// The shine of a hammer's strike blooms from the tile's middle.
constexpr int kShineInset = 5;

}  // namespace

TMovePipeline::TMovePipeline(const TMovePipelineParts& parts)
    : parts_(parts)
{
}

// Each event is assigned, not chained, so a handler set earlier on any of these events is dropped.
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
    board.OnUniBubbleEffectRequest = [this](TGameBoard&, TPoint pos) { UniBubbleEffectRequest(pos); };
    board.OnMultiBubbleClicked = [this](TGameBoard&, TPoint pos, int colour) { MultiBubbleClicked(pos, colour); };
    // The stars need no handler method: the request goes straight to the effect.
    board.OnStarsEffectRequest = [this](TGameBoard&, TPoint pos) { parts_.Stars.Start(pos); };
    board.OnHammerEffectRequest = [this](TGameBoard&, TPoint pos) { HammerEffectRequest(pos); };
    board.OnHammeredObjectsEffectRequest = [this](TGameBoard&, TBoardData data, TSimpleObjectArray hammered) {
        HammeredObjectsEffectRequest(data, hammered);
    };
    board.OnExplossionEffectRequest = [this](TGameBoard&, TPoint pos) { ExplosionEffectRequest(pos); };
    board.OnFallingFruitsEffectRequest = [this](TGameBoard&, TBoardData data, TSimpleObjectArray blown) {
        BlownFruitsEffectRequest(data, blown);
    };
    board.OnNoMoreMoves = [this](TGameBoard&) { NoMoreMoves(); };

    // A swap that made a match ends in SwapComplete; one that did not bounces back and ends in
    // SwapBackComplete.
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
    // One lambda serves both the falling fruits and the hammered objects, because the sender
    // parameter is ignored. When OnFruitHitsMonsterQuestion is unassigned, hitting and absorbing
    // keep the values the asker passed in.
    const auto monsterQuestion = [this](const void*, TPoint pos, bool& hitting, bool& absorbing) {
        if (OnFruitHitsMonsterQuestion) OnFruitHitsMonsterQuestion(pos, hitting, absorbing);
    };
    parts_.Falling.OnGroundHit = [this](TFallingFruits&, int colour, int column) { GroundHit(colour, column); };
    parts_.Falling.OnMonsterHitCheck = monsterQuestion;
    parts_.Falling.OnDustEffectRequest = [this](TFallingFruits&, int x, int y) { parts_.Dust.Start(x, y); };
    parts_.Hammer.OnHit = [this](THammerEffect&, TPoint pos) { HammerStrikes(pos); };
    parts_.Hammered.OnFinish = [this](THammeredObjectsEffect&) { HammeredObjectsFinished(); };
    parts_.Hammered.OnMonsterHitCheck = monsterQuestion;
    parts_.ShuffleAway.OnFinished = [this](TShuffleAwayEffect&, TBoardData newBoard) { ShuffleAwayFinished(newBoard); };
    // The gleam sweeps a calm board only.
    parts_.GlobalShine.OnCanDrawConfirm = [this](TGlobalShine&, bool& canDraw) {
        // CanDraw is false while a shuffle hides the board, so the gleam also stays off then.
        canDraw = parts_.Board.CanDraw && AtRest();
    };
}

// ---- One move ----

void TMovePipeline::SwapEffectRequest(const TSwappedObjectsData& data, bool matchOccurs)
{
    parts_.Swap.StartSwap(data, matchOccurs);
}

void TMovePipeline::SwapComplete(TTileObjectKind kind, TPoint object1Pos, TPoint object2Pos)
{
    // The board commits the exchange before any check, so the checks see both tiles in their new
    // places.
    parts_.Board.CommitSwap(object1Pos, object2Pos);
    // A locker swap only checks lockers; a fruit swap passes the second tile's position as the
    // combo position before checking groups.
    if (kind == okLocker)
        parts_.Board.LockerCheck();
    else
        parts_.Board.SetComboPosAndCheck(object2Pos);
}

void TMovePipeline::SwapBackComplete(TTileObjectKind kind, TPoint object1Pos, TPoint object2Pos)
{
    // The tiles are back where they started, so there is nothing to commit: they are only freed.
    parts_.Board.ReleaseTiles(object1Pos, object2Pos);
    // Groups may have formed elsewhere meanwhile.
    if (kind == okLocker)
        parts_.Board.LockerCheck();
    else
        parts_.Board.FruitGroupCheck();
}

void TMovePipeline::OpeningLockersEffectRequest(const TBoardData& board, const TSimpleObjectArray& lockers)
{
    // Every flower already open on the board sparkles.
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (board.At(x, y).Kind == okFruit && board.At(x, y).Content == kFlower) parts_.Stars.Start({x, y});
    // The stars start even when no locker opens; only the opening itself needs lockers.
    if (!lockers.Any()) return;
    // The colour is set before StartOpening so the opening starts with the board's current one.
    parts_.Opening.UniColor = static_cast<std::uint8_t>(parts_.Board.UniColor());
    parts_.Opening.StartOpening(board, lockers);
}

void TMovePipeline::PiecesEffectRequest(const TBoardData& board, const TSimpleObjectArray& lockers)
{
    parts_.Pieces.StartPieces(board, lockers);
}

void TMovePipeline::OpeningEffectComplete(const TSimpleObjectArray& lockers, bool isLastOpeningEffect)
{
    // Each batch opens on the board as its effect ends, but only the last one runs the move and
    // group checks. With three batches, the checks run once, after the third, and see every locker
    // open.
    parts_.Board.OpenLockers(lockers);
    if (!isLastOpeningEffect) return;
    parts_.Board.NoMoreMovesCheck();
    parts_.Board.FruitGroupCheck();
}

void TMovePipeline::GroupedFruitsEffectRequest(const TBoardData& board, const TSimpleObjectArray& grouped,
                                               bool checkCombos, TPoint swappedTilePos)
{
    // The post-increment hands each group the count of groups before it: a cascade of three groups
    // passes 0, 1 and 2. ProcessFrame sets the count back to 0 once the board rests.
    parts_.Grouped.StartGrouping(board, grouped, cascadeGroups_++);
    parts_.Cyan.StartOnTiles(grouped);
    if (OnFruitsGrouped) OnFruitsGrouped(board, grouped, checkCombos, swappedTilePos);
}

void TMovePipeline::NewToolAcquired(TPoint tilePos, int toolIdx)
{
    // The tile is removed before the listener is told, so the listener finds the slot empty.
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
    // The tile is cleared and its bombs go off before falling starts from the snapshot the effect
    // reported; the listeners hear last.
    parts_.Board.ClearGrouped(tile);
    parts_.Board.ExplodeBombs(tile);
    parts_.Falling.StartFalling(board, tile, 0);
    if (OnTileCleared) OnTileCleared(board, tile);
}

void TMovePipeline::GroundHit(int fruitColorIdx, int horzTilePos)
{
    // Only a fruit colour counts; a flower blown off the board lands without a score.
    if (fruitColorIdx < 1 || fruitColorIdx > FruitKindsInPlay()) return;
    // With no scoring set, landed fruits go unscored. For example, with five kinds in play,
    // colours 0 and 6 return above.
    if (scoring_) scoring_->FruitLanded(fruitColorIdx, horzTilePos);
}

// ---- Specials ----

void TMovePipeline::UniBubbleEffectRequest(TPoint tilePos)
{
    parts_.UniBubble.Start(tilePos);
}

void TMovePipeline::MultiBubbleClicked(TPoint tilePos, int colour)
{
    // The sound, stars and blaster spin start together with the board's wave; BoardEffectsBusy
    // keeps clicks off while the spin or the pending blast lasts.
    PlaySound(Sfx("FruitBlaster"));
    parts_.Stars.Start(tilePos);
    parts_.Blaster.Start(tilePos, colour);
    parts_.Board.StartBlasterWave(tilePos);
}

void TMovePipeline::HammerEffectRequest(TPoint tilePos)
{
    parts_.Hammer.Start(tilePos);
}

void TMovePipeline::HammerStrikes(TPoint tilePos)
{
    // The hammer's hit report arrives at impact. From then on the hammer no longer counts as busy,
    // though its shaking tiles still do.
    const TPoint at = TilePixel(tilePos, parts_.Board.Left, parts_.Board.Top);
    parts_.Shine.Start(at.X + kShineInset, at.Y + kShineInset);
    parts_.Board.HammerShake(tilePos);
    parts_.Board.HammerHit(tilePos);
}

void TMovePipeline::HammeredObjectsEffectRequest(const TBoardData& board, const TSimpleObjectArray& hammered)
{
    parts_.Hammered.StartHammered(board, hammered);
}

void TMovePipeline::HammeredObjectsFinished()
{
    // The board smashes the tiles only after the shaking has finished, then the listener hears.
    parts_.Board.SmashHammered();
    if (OnHammeredTilesSmashed) OnHammeredTilesSmashed();
}

void TMovePipeline::ExplosionEffectRequest(TPoint tilePos)
{
    // The explosion is sound and bomb picture only; any falling of blown fruit comes through its
    // own request.
    PlaySound(Sfx("FruitBomb"));
    const TPoint at = TilePixel(tilePos, parts_.Board.Left, parts_.Board.Top);
    parts_.Bomb.Start(at.X + 6, at.Y + 6);
}

void TMovePipeline::BlownFruitsEffectRequest(const TBoardData& board, const TSimpleObjectArray& blown)
{
    parts_.Falling.StartFalling(board, blown, kBlownFruitsMode);
}

// ---- The shuffle ----

void TMovePipeline::NoMoreMoves()
{
    // The listeners hear first. A stuck board found during a running shuffle queues nothing,
    // because RequestShuffle ignores it.
    if (OnNoMoreMovesFound) OnNoMoreMovesFound();
    RequestShuffle();
}

void TMovePipeline::RequestShuffle()
{
    // Only queued: the report may come from inside an effect's own report, and the shuffle
    // clears effects. It starts in a frame where nothing holds a tile.
    if (!shuffleRunning_) shufflePending_ = true;
}

void TMovePipeline::startShuffle()
{
    // Pending turns into running, so RequestShuffle ignores new requests until
    // ShuffleAwayFinished.
    shufflePending_ = false;
    shuffleRunning_ = true;
    if (OnShuffleStarting) OnShuffleStarting();
    TGameBoard& board = parts_.Board;
    // Hiding the board also vetoes the global shine and keeps ProcessFrame from starting a second
    // shuffle.
    board.CanDraw = false;
    parts_.Swap.ClearAll();
    parts_.Opening.ClearAll();
    TBoardData newBoard;
    // The new deal is computed at once into newBoard. The board takes it only when the
    // shuffle-away effect finishes and hands it back.
    board.Shuffle(newBoard);
    // The colour is set before StartShuffleAway so the effect starts with it.
    parts_.ShuffleAway.UniFruitColorIndex = board.UniColor();
    parts_.ShuffleAway.StartShuffleAway(board.Board(), newBoard);
}

void TMovePipeline::ShuffleAwayFinished(const TBoardData& newBoard)
{
    TGameBoard& board = parts_.Board;
    board.LoadBoard(newBoard);
    board.CanDraw = true;
    // The running flag is cleared before the listeners hear, so one of them may request another
    // shuffle.
    shuffleRunning_ = false;
    if (OnShuffleFinished) OnShuffleFinished();
    board.ResetHintTimers();
    // A board that is still stuck gets a hammer: that is always a move.
    if (!board.AnyMoveLeft()) board.PlaceRandomHammer();
    // The new deal may already hold openable lockers or groups, so both checks run, as after any
    // move.
    board.LockerCheck();
    board.FruitGroupCheck();
}

bool TMovePipeline::BoardEffectsBusy() const
{
    // A hammer that has already struck no longer blocks clicks; the shaking of its tiles does,
    // until it ends.
    const bool hammerSwinging = parts_.Hammer.Active() && !parts_.Hammer.HasHit();
    return hammerSwinging || parts_.Hammered.IsShaking() || parts_.Board.IsBlastPending() || parts_.Blaster.Active() ||
           shufflePending_ || shuffleRunning_;
}

// ---- The frame ----

void TMovePipeline::ProcessFrame()
{
    // A queued shuffle waits, frame after frame, until the board is drawn and at rest. AtRest
    // leaves shufflePending_ out so that this condition can become true.
    if (shufflePending_ && parts_.Board.CanDraw && AtRest()) startShuffle();
    // The shuffle-away runs first: when it ends it hands the board back in time to be drawn.
    parts_.ShuffleAway.ProcessFrame();
    parts_.Board.ProcessFrame();
    if (parts_.Board.CanDraw && parts_.Board.Visible) parts_.GlobalShine.Frame(parts_.Board.Board());
    parts_.Opening.ProcessFrame();
    parts_.Cyan.Frame();
    parts_.Pieces.ProcessFrame();
    parts_.Swap.ProcessFrame();
    parts_.Hammered.ProcessFrame();
    parts_.Grouped.ProcessFrame();
    parts_.Stars.Frame();
    parts_.UniBubble.Frame();
    parts_.Blaster.Frame();
    parts_.Bomb.Frame();
    parts_.Shine.Frame();
    parts_.Hammer.ProcessFrame();
    parts_.Falling.ProcessFrame();
    parts_.Dust.Frame();
    // The count is reset at the end of a resting frame, so the next move counts its groups from 0.
    if (AtRest()) cascadeGroups_ = 0;
}

// Only the effects and the pipeline's counters are reset here; the board's contents are left as
// they are.
void TMovePipeline::ClearAll()
{
    parts_.Swap.ClearAll();
    parts_.Opening.ClearAll();
    parts_.Pieces.ClearAll();
    parts_.Grouped.ClearAll();
    parts_.Falling.ClearAll();
    parts_.Cyan.Reset();
    parts_.Hammer.Stop();
    parts_.Hammered.ClearAll();
    parts_.ShuffleAway.ClearAll();
    parts_.Stars.Reset();
    parts_.UniBubble.Reset();
    parts_.Blaster.Reset();
    parts_.Bomb.Reset();
    parts_.Shine.Reset();
    parts_.Dust.Reset();
    parts_.GlobalShine.Reset();
    cascadeGroups_ = 0;
    shufflePending_ = false;
    shuffleRunning_ = false;
}

bool TMovePipeline::EffectsIdle() const
{
    // Only these conditions count: the decor effects, the falling fruits and the locker pieces are
    // not consulted.
    const bool hammerHolds = parts_.Hammer.Active() && !parts_.Hammer.HasHit();
    return parts_.Swap.ActiveCount() == 0 && parts_.Opening.Idle() && parts_.Grouped.Idle() && !hammerHolds &&
           !parts_.Hammered.IsShaking() && !parts_.ShuffleAway.Active();
}

bool TMovePipeline::AtRest() const
{
    const TGameBoard& board = parts_.Board;
    // The board's own rest, its uni bubbles and its wave are added to the effects. A pending
    // shuffle is not, so it can start once everything else rests.
    return EffectsIdle() && board.AtRest() && !board.AnyUniPopping() && !board.WaveActive() && !shuffleRunning_;
}
