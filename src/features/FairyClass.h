// The fairy Vevi beside the board: she hovers at one of seven spots, now and then sits on a
// tile of the board's top row, flies between them (half of her flights between spots pass
// behind the board), and swings her wand for three kinds of magic that the controller then
// carries out: shuffling the board, restoring an eaten fruit and showing a hint.
#pragma once

#include "board/GeneralDataClass.h"
#include "engine/ValueUpDownClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

enum TFairyMagicPurpose : std::uint8_t { mpShuffle, mpRestoreFruit, mpHint };

class TFairy {
public:
    enum TState : std::uint8_t { fsAbsent, fsHovering, fsSitting, fsFlying, fsWanding };

    explicit TFairy(TOmegaImageList& images);

    bool Visible = true;
    int FlyingIdleTime = 45000;
    int SittingIdleTime = 35000;
    int WandingWaitTime = 650;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    std::function<void(TFairy& sender, bool& displaying)> OnDisplayingClickNeedHintTutorialQuestion;
    std::function<void(TFairy& sender, THintTilesPos& hintTilesPos)> OnHintTilesPosRequest;
    std::function<void(TFairy& sender, TPoint wandPos, TFairyMagicPurpose purpose, TPoint eatenFruitTilePos,
                       THintTilesPos hintTilesPos)>
        OnMagicPerformed;
    std::function<void(TFairy& sender, TPoint& topTilePos)> OnTopTilePosRequest;
    std::function<void(TFairy& sender, TPoint pos)> OnPosUpdate;
    std::function<void(TFairy& sender, bool& displayingTutorial)> OnDisplayingTutorialQuestion;
    std::function<void(TFairy& sender)> OnPerformMagicOrder;
    // How her seat tile shakes and bounces, so she moves with it: the board's ShakeAmp and Bounce.Pos.
    std::function<void(TFairy& sender, TPoint seatTile, int& shakeAmp, double& bouncePos)> OnSeatMotionQuestion;

    void Reset();
    void Start();
    void Leave();
    void OrderMagic(int wandX, int wandY, TFairyMagicPurpose purpose, THintTilesPos hintTiles, TPoint eatenFruitTile);
    void GetUp();
    void Click(int x, int y, int button);
    bool MayAnnounce() const;
    // Her target rounded, and whether she is about to sit (1) or hover (0).
    void BalloonAnchor(TPoint& anchor, int& pose) const;
    void ClearHintTiles() { hintTiles_ = THintTilesPos{}; }
    // Called every frame before and after the board; only the layer she is in does anything.
    void FrameBack();
    void FrameFront();

    TState State() const { return state_; }
    TState NextState() const { return nextState_; }
    bool InFront() const { return inFront_; }
    double X() const { return x_; }
    double Y() const { return y_; }
    double TargetX() const { return targetX_; }
    double TargetY() const { return targetY_; }
    int Facing() const { return facing_; }   // 0 left, 1 right
    int Side() const { return side_; }
    TPoint SeatTile() const { return seat_; }
    TFairyMagicPurpose Purpose() const { return purpose_; }
    THintTilesPos HintTiles() const { return hintTiles_; }
    double ArmAngle() const { return arm_; }
    int IdleTime() const { return idleTime_; }

    static constexpr std::array<TPoint, 7> kHoverSpots = {
        {{136, 84}, {130, 212}, {144, 338}, {672, 0}, {676, 127}, {663, 244}, {672, 364}}};

private:
    void chooseNext(bool sittingAllowed);
    void fly(bool recomputeFacing);
    void frame();
    void advanceIdle();
    void drawFront(int bob);
    void drawSitting();
    void drawSide(int bob, bool wanding);
    bool tutorialShowing();

    TOmegaImageList& images_;
    TState state_ = fsAbsent;
    TState nextState_ = fsAbsent;
    bool inFront_ = true;
    int idleTime_ = 0, idleLimit_ = 0;
    double x_ = 0, y_ = 0, targetX_ = 0, targetY_ = 0, stepX_ = 0, stepY_ = 0;
    int facing_ = 0;
    TPoint seat_;
    int side_ = 0;
    double arm_ = 0;
    bool raising_ = true;
    int wandWait_ = 0;
    bool magicReported_ = false;
    TPoint wandPos_;
    TFairyMagicPurpose purpose_ = mpShuffle;
    TPoint eatenTile_;
    THintTilesPos hintTiles_;
    double seatedArm_ = 30, poseTarget_ = 30;
    int poseTimer_ = 0, poseInterval_ = 1000;
    TValueUpDown hoverBob_, frontWing_, frontLimb_, sideWing_, sitWing_, sitLimb_;
};
