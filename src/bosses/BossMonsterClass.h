// The boss monster of a beat-the-monster level: it walks to and fro below the board, loses one
// energy point for every fruit that lands on it and every few moments under the spray, now and
// then stops to absorb time from the level's tube, and is knocked out at energy 0. The five
// bosses share this design and differ in their numbers, hit areas and body; each of
// TBirdBoss .. TLionBoss gives its own.
#pragma once

#include "BossPuppet.h"
#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"
#include "engine/OmegaImageList.h"
#include "engine/ValueUpDownClass.h"

#include <functional>

// Where a landing fruit at (fx, fy) hits, X, Y the boss's position and A the fruit's width:
// walking, fy >= Y + D and X - A + L1 <= fx <= X + L2 to the left, X - A + R1 <= fx <= X + R2
// to the right; facing the player, X - A + F1 <= fx <= X + F2 and fy >= Y + E.
struct TBossFruitArea {
    int D, L1, L2, R1, R2, F1, F2, E;
};

// Where the spray's hit rectangle (left L, top T, bottom B) hurts: walking, T >= Y + T0,
// B <= Y + B0 and L in [X + W1, X + W2] to the left or [X + W3, X + W4] to the right; standing,
// L in [X + S1, X + S2], T >= Y + U and B <= Y + V.
struct TBossAerosolArea {
    int T0, B0, W1, W2, W3, W4, S1, S2, U, V;
};

// What tells the bosses apart besides their tuning values.
struct TBossLayout {
    TMonsterKind Kind;
    TIslandKind Island;
    TBossFruitArea FruitArea;
    TBossAerosolArea AerosolArea;
    bool HitDips;                  // sinks a little under each hit
    TPoint EnergyBarOffset;
    TPoint AuraOffset;
    TPoint KOStarsOffset;
    bool FairyShownAfterKnockOut;
    TPuppetView Side;              // walking, facing left
    TPuppetView Front;             // standing, absorbing, knocked out
    // Walking right is the walking view mirrored: a boss-frame x is drawn at the view's x +
    // MirrorSum - x, which puts the left edge of the walking hit area (L1) where the right
    // one ends (R2), less the right view's own offset.
    float MirrorSum;
    int StrideUpdates;             // updates for two steps
};

enum class TBossState { Walking, Standing, Absorbing, KnockedOut };
enum class TAbsorbPhase { None, Preparing, Finishing };

class TBossMonster {
public:
    TBossMonster(TOmegaImageList& images, const TBossLayout& layout);
    virtual ~TBossMonster() = default;
    TBossMonster(const TBossMonster&) = delete;
    TBossMonster& operator=(const TBossMonster&) = delete;

    // Tuning, with the kong's defaults; each boss's constructor sets its own, and the level
    // sets Energy, RefTimeForAbsorbAttempt, HitsToCancelAbsorbAttempt, OneAbsorbedTime,
    // PreparingTime and FinishingTime before the boss is reset.
    bool Visible = true;
    int Energy = 60;
    int FruitAvgSize = 50;
    int ShadowAlpha = 90;
    int NewDirTolerance = 100;
    int RefTimeForAbsorbAttempt = 10000;     // ms
    int HitsToCancelAbsorbAttempt = 99999;
    int OneAbsorbedTime = 60;                // seconds the tube loses per absorb
    int PreparingTime = 3000;                // ms
    int AbsorbingTime = 7000;                // ms
    int FinishingTime = 3500;                // ms
    int HitSoundDelayTime = 1000;            // ms
    int AerosolCanHitInterval = 5;           // spray updates per hit
    int TopPos = 420;
    int MaxLeftPos = 160;
    int MaxRightPos = 560;
    float HitAngleRecoverStep = 1.2f;
    float MaxHitAngle = 26.0f;
    float OneHitAngle = 8.0f;
    int MaxHitDownAdj = 20;
    int OneHitDownAdj = 5;
    int FrontViewAdjX = 39;
    int FrontViewAdjY = 94;
    int RightDirViewAdjX = 32;
    int SideDeadGroundPos = 450;             // carried for the kong; nothing reads it
    int FrontDeadGroundPos = 470;
    float DeadMoveStep = 2.0f;
    float DisappearMoveStep = 0.0f;          // 0: it stays where it lies
    int DisappearVertPos = 600;
    TPlaySound PlaySound;

    std::function<void(TBossMonster& sender)> OnDead;
    std::function<void(TBossMonster& sender)> OnDeadGrounded;
    std::function<void(TBossMonster& sender)> OnStartAbsorbing;
    std::function<void(TBossMonster& sender)> OnFinishAbsorbing;

    // As constructed: walking left from MaxRightPos at TopPos, full energy, active, every
    // counter 0. Reads the tuning values, so the level sets them first.
    void Reset();
    // Switched on, the boss draws a new pause before its next absorb attempt.
    void SetActive(bool active);
    bool IsActive() const { return active_; }
    // The level is over without a knock-out: the boss stops absorbing, walks on inactive, and
    // no fruit or spray counts any more, so nothing knocks it out behind the time-up dialog.
    void StopFight();

    // Kind 0: a falling fruit at (fx, fy); kind 1: a spray hit. True when the fruit stops on
    // the boss (an absorbing boss swallows it unharmed).
    bool HitCheck(int fx, int fy, int kind);
    // The spray's hit rectangle of this update; every AerosolCanHitInterval-th update over the
    // boss is a hit.
    void AerosolCheck(const TRect& spray);
    bool IsAbsorbing() const { return state_ == TBossState::Absorbing; }
    bool IsKnockedOut() const { return state_ == TBossState::KnockedOut; }
    // After the round is won the knocked-out boss sinks out of sight.
    void Sink();

    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    TMonsterKind MonsterKind() const { return layout_.Kind; }
    TIslandKind IslandKind() const { return layout_.Island; }
    const TBossLayout& Layout() const { return layout_; }
    // The rounded position the controller places the aura, the stream and the stars by.
    TPoint Position() const;
    TBossState State() const { return state_; }
    TAbsorbPhase Phase() const { return phase_; }
    bool WalkingRight() const { return walkingRight_; }
    int EnergyLeft() const { return energyLeft_; }
    float HitAngle() const { return hitAngle_; }
    int HitDip() const { return hitDip_; }
    bool IsSinking() const { return sinking_; }
    // The fill of the energy bar, 0..50 pixels.
    int EnergyBarWidth() const;

private:
    int startingEnergy() const;
    int refTimeForAttempt() const;
    int drawAttemptInterval() const;
    void startAttempt();
    void turnNearAnEnd();
    void backToWalking();
    void knockOut();
    void walk();
    void runAbsorbPhases();
    void lieKnockedOut();
    bool insideFruitArea(int fx, int fy) const;
    bool insideAerosolArea(const TRect& spray) const;
    TPuppetPose pose() const;

    TOmegaImageList& images_;
    const TBossLayout& layout_;

    double x_ = 0, y_ = 0;
    bool walkingRight_ = false;
    TBossState state_ = TBossState::Walking;
    TAbsorbPhase phase_ = TAbsorbPhase::None;
    int energyLeft_ = 0;
    float hitAngle_ = 0;
    int hitDip_ = 0;
    int sinceHitSound_ = 0;
    int aerosolHits_ = 0;
    int hitsWhilePreparing_ = 0;
    int preparingTime_ = 0;
    int absorbingTime_ = 0;
    int finishingTime_ = 0;
    int attemptTimer_ = 0;
    int attemptInterval_ = 0;
    bool active_ = true;
    bool fightStopped_ = false;
    bool sinking_ = false;
    bool groundedReported_ = false;
    TValueUpDown bob_;
    int clock_ = 0;          // updates since reset
    int strideCount_ = 0;    // updates walked
    float knockOutPose_ = 0;
};
