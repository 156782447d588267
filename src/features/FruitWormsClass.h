// Worms that crawl in from the board's edge, walk from tile to tile and climb into fruits,
// which the board then lets them eat; and the worms driven out of their fruits again.
#pragma once

#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"
#include "engine/AnimDataClass.h"
#include "engine/OmegaImageList.h"

#include <array>
#include <functional>

// Keeps two fixed pools of kRecords worm records: one for worms on the board and one for worms
// driven out of their fruits. Each record carries its state, tile, target, pixel position, roll
// and hit position, and three animations. The board and the worms talk through callbacks: the
// worms ask whether a tile is a fruit, report the fruit tile they pick, ask how many worms are
// eating and how many fruits are eaten, and announce waves, hits and falling positions.
// TakeBoardCopy hands them their own copy of the board, the Hit methods knock worms by mask, blank
// tiles or rectangle, and Frame runs once per frame.
class TFruitWorms {
public:
    static constexpr int kRecords = 20;
    // Free marks an unused record, and only Appearing and Walking count as active.
    enum class TState { Free, Appearing, Walking, Hit, Tumbling };
    enum TDirection { dirUp, dirDown, dirLeft, dirRight };

    explicit TFruitWorms(TOmegaImageList& images);

    bool Visible = true;
    int ShadowAlpha = 60;
    int ShadowAdjustX = 4;
    int ShadowAdjustY = 4;
    int FruitsInterval = 50;   // 0: no waves
    int MaxWormsOnBoard = 4;   // more than the records count as all of them
    int MaxEatenFruits = 4;
    double MoveStep = 0.6;
    int DisappearVertYPos = 600;
    int WormRollAdjX = 26;
    int WormRollAdjY = -2;
    int FallingMoveStep = 13;
    int DustEffectAfterHitRange = 135;
    int OneEntryEveryProb = 8;   // 0 or below: never into a fruit
    int OneTurnEveryXStraightDirs = 4;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    // The answer comes back through the bool reference, so a handler must set it for the tile it
    // is given.
    std::function<void(TFruitWorms& sender, TPoint tilePos, bool& tileIsFruit)> OnIfTileIsFruitQuestion;
    std::function<void(TFruitWorms& sender, TPoint tilePos)> OnAFruitTileSelected;
    // Both counts come back through the references, so one call fills both.
    std::function<void(TFruitWorms& sender, int& eatingWormsCount, int& eatenFruitsCount)> OnParametersRequest;
    std::function<void(TFruitWorms& sender)> OnFruitsIntervalReached;
    std::function<void(TFruitWorms& sender)> OnOneWormHit;
    std::function<void(TFruitWorms& sender, TPoint pos)> OnFallingPosUpdate;

    void Reset();
    void CountLandedFruit();
    void StartWave();
    void TakeBoardCopy(const TBoardData& board) { board_ = board; }
    void HitOnGroupedTiles(const TSimpleObjectArray& mask);
    void HitOnBlankTiles(const TTileStateGrid& states);
    void HitInRect(const TRect& rect);
    void Leave();
    void DriveOutOfFruit(TPoint tile);
    int WormsPresent() const;
    void Frame();

    int StillToAdd() const { return toAdd_; }
    // Each of these index accessors needs an index in 0..kRecords-1, because std::array's
    // operator[] does not check it.
    TState StateOf(int index) const { return worms_[static_cast<std::size_t>(index)].State; }
    TState DrivenStateOf(int index) const { return driven_[static_cast<std::size_t>(index)].State; }
    TPoint TileOf(int index) const { return worms_[static_cast<std::size_t>(index)].Tile; }
    int DirectionOf(int index) const { return worms_[static_cast<std::size_t>(index)].Direction; }

    // For tests: a walking worm on a tile, heading on.
    void PlaceWalking(int index, TPoint tile, TDirection direction);

private:
    struct TWorm {
        TState State = TState::Free;
        TPoint Tile, Target;
        int Direction = dirRight;
        double X = 0, Y = 0;
        int TargetX = 0, TargetY = 0;
        int Roll = 0;
        double HitX = 0, HitY = 0;
        bool FirstChoice = false;
        TAnimData Walking, Appearing, Biting;
    };
    static bool active(TState state) { return state == TState::Appearing || state == TState::Walking; }
    int maxWorms() const;
    TPoint aim(TPoint tile) const;
    bool walkable(TPoint tile) const;
    // The && tests IsOnBoard first, so walkable is only reached for tiles on the board.
    bool usable(TPoint tile) const { return IsOnBoard(tile) && walkable(tile); }
    bool markedFor(const TWorm& worm, const std::function<bool(TPoint)>& marked) const;
    void addWorm();
    bool drawEntry(TPoint& tile, int& direction) const;
    void chooseDirection(TWorm& worm);
    void hit(TWorm& worm);
    void arrive(int index);
    void update(TWorm& worm, int index, bool drivenOut);
    void draw(TWorm& worm, bool drivenOut);

    TOmegaImageList& images_;
    // Board worms and driven-out worms live in separate arrays, so the same index can name a
    // different worm in each.
    std::array<TWorm, kRecords> worms_{};
    std::array<TWorm, kRecords> driven_{};
    int fruitCounter_ = 0;
    int toAdd_ = 0;
    int addTimer_ = 0;
    int addInterval_ = 0;
    int lastUsed_ = 0;   // records are used in turn
    // This is the board copy taken by TakeBoardCopy; it stays as it was until the next call.
    TBoardData board_;
};
