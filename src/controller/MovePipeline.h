// The controller's part of one move: the board's request events start the board effects,
// and the effects' reports call the board back, from the swap through opening, grouping and
// removal to the fruits that land below the board; the specials' blows, blasts and bursts;
// and the shuffle of a stuck board. Owned by the main window with the board and the effects
// it connects; the level flow switches it on once the objects exist.
#pragma once

#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"

#include <functional>

class TGameBoard;
class TSwapEffect;
class TOpeningLockers;
class TLockerPieces;
class TGroupedFruitsEffect;
class TFallingFruits;
class TMatchedCyanEffect;
class THammerEffect;
class THammeredObjectsEffect;
class TShuffleAwayEffect;
class TStarsEffect;
class TUniBubbleEffect;
class TBlasterEffect;
class TBombEffect;
class TShineEffect;
class TBounceDustEffect;
class TGlobalShine;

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
    THammerEffect& Hammer;
    THammeredObjectsEffect& Hammered;
    TShuffleAwayEffect& ShuffleAway;
    TStarsEffect& Stars;
    TUniBubbleEffect& UniBubble;
    TBlasterEffect& Blaster;
    TBombEffect& Bomb;
    TShineEffect& Shine;
    TBounceDustEffect& Dust;
    TGlobalShine& GlobalShine;
};

class TMovePipeline {
public:
    explicit TMovePipeline(const TMovePipelineParts& parts);
    TMovePipeline(const TMovePipeline&) = delete;   // the events hold on to this one
    TMovePipeline& operator=(const TMovePipeline&) = delete;

    // Assigns the board's and the effects' events to the handlers below. Board events the
    // chain does not use (webs, worm bans, enemies, flowers, tools, the tutorial's triggers,
    // the questions) stay free for the features that answer them.
    void Connect();
    void SetScoring(TFruitScoring* scoring) { scoring_ = scoring; }
    TPlaySound PlaySound;   // "FruitBlaster" and "FruitBomb"

    // ---- Points where the features still to come join the chain; unassigned, nothing happens. ----
    // A fruit group is leaving: the combo counter (when checkCombos) and the enemies.
    std::function<void(const TBoardData& board, const TSimpleObjectArray& grouped, bool checkCombos,
                       TPoint swappedTilePos)>
        OnFruitsGrouped;
    // A tool or a flower was collected and its tile removed: the flying tool, the flower collection.
    std::function<void(TPoint tilePos, int toolIdx)> OnToolCollected;
    std::function<void(TPoint tilePos)> OnFlowerCollected;
    // A grouped tile was cleared, its bomb went off and its fruit is falling: the enemies.
    std::function<void(const TBoardData& board, const TSimpleObjectArray& tile)> OnTileCleared;
    // The smashed tiles of a hammer blow are empty slots now: the enemies.
    std::function<void()> OnHammeredTilesSmashed;
    // A falling fruit or smashed tile asks whether it hits the boss, or is swallowed by it.
    std::function<void(TPoint fruitPos, bool& hitting, bool& absorbing)> OnFruitHitsMonsterQuestion;
    // The board found no move left: the comment says so; the shuffle follows by itself.
    std::function<void()> OnNoMoreMovesFound;
    // A shuffle sets off (the enemies clear off, the locker frames fly out) and is over (the
    // frames fly back in, the spiders count the webs).
    std::function<void()> OnShuffleStarting;
    std::function<void()> OnShuffleFinished;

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
    void UniBubbleEffectRequest(TPoint tilePos);
    void MultiBubbleClicked(TPoint tilePos, int colour);
    void HammerEffectRequest(TPoint tilePos);
    void HammerStrikes(TPoint tilePos);
    void HammeredObjectsEffectRequest(const TBoardData& board, const TSimpleObjectArray& hammered);
    void HammeredObjectsFinished();
    void ExplosionEffectRequest(TPoint tilePos);
    void BlownFruitsEffectRequest(const TBoardData& board, const TSimpleObjectArray& blown);
    void NoMoreMoves();
    void ShuffleAwayFinished(const TBoardData& newBoard);

    // A shuffle: no-more-moves now, the shuffle button and the fairy's magic later. It waits
    // until the board and every effect are idle, then deals the board anew behind the
    // shuffle-away effect.
    void RequestShuffle();
    bool ShufflePending() const { return shufflePending_; }
    bool ShuffleRunning() const { return shuffleRunning_; }
    // While true the controller ignores board clicks: a hammer swings or its tiles shake, a
    // blaster's wave has not blasted yet, a blaster spins, or a shuffle waits or runs.
    bool BoardEffectsBusy() const;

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
    void startShuffle();

    TMovePipelineParts parts_;
    TFruitScoring* scoring_ = nullptr;
    int cascadeGroups_ = 0;
    bool shufflePending_ = false;
    bool shuffleRunning_ = false;
};
