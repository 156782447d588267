/*
 * A boss walks between MaxLeftPos and MaxRightPos and, on a timer, stops to absorb time in three
 * phases: preparing and absorbing, then finishing while standing. Every fruit or aerosol hit costs
 * it one energy until it is knocked out, falls to the ground and may sink away. Update drives
 * everything from state_ and phase_ and raises the OnStartAbsorbing, OnFinishAbsorbing, OnDead and
 * OnDeadGrounded callbacks, while the level feeds HitCheck and AerosolCheck. Draw picks the side
 * or front puppet view by state, poses it through pose() and adds the energy bar. Subclasses set
 * their positions before calling Reset.
 */
#include "BossMonsterClass.h"

#include "BossPuppetDraw.h"
#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"

#include <algorithm>
#include <limits>

namespace {

// Without a pause from the level a boss would try to absorb on every walking update.
constexpr int kFallbackAttemptPause = 10000;
// The knock-out pose is reached over about two thirds of a second.
constexpr float kKnockOutPoseStep = 0.05f;
constexpr int kEnergyBarWidth = 50;
constexpr int kEnergyBarHeight = 10;

}  // namespace

TBossMonster::TBossMonster(TOmegaImageList& images, const TBossLayout& layout)
    : images_(images), layout_(layout)
{
}

// A boss with no energy would divide the bar by zero and could never be knocked out.
int TBossMonster::startingEnergy() const
{
    // An Energy of 0 or less starts the boss at 1, so a single hit knocks it out.
    return std::max(1, Energy);
}

int TBossMonster::refTimeForAttempt() const
{
    // A level pause below 1 ms falls back to 10000.
    return RefTimeForAbsorbAttempt < 1 ? kFallbackAttemptPause : RefTimeForAbsorbAttempt;
}

// 100 % to 140 % of the level's pause, in steps of 10 %.
int TBossMonster::drawAttemptInterval() const
{
    const int ref = refTimeForAttempt();
    // With a pause of 10000 and Random(5) giving 3, the interval is 10000 + 3000 = 13000.
    return ref + RoundHalfEven(static_cast<double>(ref) * Random(5) / 10.0);
}

void TBossMonster::Reset()
{
    // The boss starts at the right end, facing left.
    x_ = MaxRightPos;
    y_ = TopPos;
    walkingRight_ = false;
    state_ = TBossState::Walking;
    phase_ = TAbsorbPhase::None;
    energyLeft_ = startingEnergy();
    hitAngle_ = 0;
    hitDip_ = 0;
    sinceHitSound_ = 0;
    aerosolHits_ = 0;
    hitsWhilePreparing_ = 0;
    preparingTime_ = 0;
    absorbingTime_ = 0;
    finishingTime_ = 0;
    attemptTimer_ = 0;
    // The first interval is the plain pause with no random extra; SetActive(true) draws a random
    // one.
    attemptInterval_ = refTimeForAttempt();
    active_ = true;
    fightStopped_ = false;
    sinking_ = false;
    groundedReported_ = false;
    bob_.SetUp(-8, 0, 0.25f, 0.25f);
    bob_.RestartUpwards();
    clock_ = 0;
    strideCount_ = 0;
    knockOutPose_ = 0;
}

void TBossMonster::SetActive(bool active)
{
    active_ = active;
    // attemptTimer_ is kept, so the new interval counts from time already spent.
    if (active) attemptInterval_ = drawAttemptInterval();
}

void TBossMonster::StopFight()
{
    active_ = false;
    fightStopped_ = true;
    attemptTimer_ = 0;
    // A knocked-out boss, or one not in an attempt, keeps its state; any other boss is sent back
    // to walking.
    if (state_ == TBossState::KnockedOut || phase_ == TAbsorbPhase::None) return;
    // Read before backToWalking changes state_.
    const bool auraShows = state_ == TBossState::Absorbing;
    backToWalking();
    if (auraShows && OnFinishAbsorbing) OnFinishAbsorbing(*this);
}

TPoint TBossMonster::Position() const
{
    return TPoint{RoundHalfEven(x_), RoundHalfEven(y_)};
}

int TBossMonster::EnergyBarWidth() const
{
    // With Energy 20 and 7 left the share is 0.35, giving 17.5, which RoundHalfEven makes 18
    // pixels.
    const double share = static_cast<double>(energyLeft_) / startingEnergy();
    return std::clamp(RoundHalfEven(share * kEnergyBarWidth), 0, kEnergyBarWidth);
}

void TBossMonster::startAttempt()
{
    PlaySound(Sfx("MonsterRoars"));
    phase_ = TAbsorbPhase::Preparing;
    hitsWhilePreparing_ = 0;
    preparingTime_ = 0;
    state_ = TBossState::Standing;
    if (OnFinishAbsorbing) OnFinishAbsorbing(*this);
}

void TBossMonster::backToWalking()
{
    phase_ = TAbsorbPhase::None;
    state_ = TBossState::Walking;
}

// After an attempt the boss turns round when it stands close to the end it was walking to.
void TBossMonster::turnNearAnEnd()
{
    // A boss that stops within NewDirTolerance of the end it faced turns now instead of walking
    // the last stretch first.
    if (!walkingRight_ && x_ < MaxLeftPos + NewDirTolerance) walkingRight_ = true;
    else if (walkingRight_ && x_ > MaxRightPos - NewDirTolerance) walkingRight_ = false;
}

void TBossMonster::knockOut()
{
    state_ = TBossState::KnockedOut;
    phase_ = TAbsorbPhase::None;
    // The knock-out pose then ramps up from 0 in lieKnockedOut.
    knockOutPose_ = 0;
    PlaySound(Sfx("MonsterRoars"));
    if (OnDead) OnDead(*this);
}

bool TBossMonster::insideFruitArea(int fx, int fy) const
{
    const TPoint at = Position();
    const TBossFruitArea& area = layout_.FruitArea;
    const int a = FruitAvgSize;
    if (state_ == TBossState::Walking) {
        // A walking boss only takes fruit at or below its top plus D; the x window then depends on
        // its direction, widened left by FruitAvgSize.
        if (fy < at.Y + area.D) return false;
        if (walkingRight_) return fx >= at.X - a + area.R1 && fx <= at.X + area.R2;
        return fx >= at.X - a + area.L1 && fx <= at.X + area.L2;
    }
    // Every pose but walking uses the single front window.
    return fx >= at.X - a + area.F1 && fx <= at.X + area.F2 && fy >= at.Y + area.E;
}

bool TBossMonster::insideAerosolArea(const TRect& spray) const
{
    const TPoint at = Position();
    const TBossAerosolArea& area = layout_.AerosolArea;
    if (state_ == TBossState::Walking) {
        if (spray.Top < at.Y + area.T0 || spray.Bottom > at.Y + area.B0) return false;
        if (walkingRight_) return spray.Left >= at.X + area.W3 && spray.Left <= at.X + area.W4;
        return spray.Left >= at.X + area.W1 && spray.Left <= at.X + area.W2;
    }
    if (state_ == TBossState::Standing)
        return spray.Left >= at.X + area.S1 && spray.Left <= at.X + area.S2 && spray.Top >= at.Y + area.U &&
               spray.Bottom <= at.Y + area.V;
    return false;   // an absorbing or knocked-out boss ignores the spray
}

bool TBossMonster::HitCheck(int fx, int fy, int kind)
{
    // With no energy left, the fight stopped or the boss hidden, nothing counts as a hit.
    if (!Visible || energyLeft_ == 0 || fightStopped_) return false;
    // Kind 1 skips the area test; AerosolCheck uses it after doing its own.
    const bool inside = kind == 1 || insideFruitArea(fx, fy);
    const bool wasKnockedOut = state_ == TBossState::KnockedOut;
    // Only a walking or standing boss loses energy; an absorbing one still reports the hit as
    // landed.
    if (inside && (state_ == TBossState::Walking || state_ == TBossState::Standing)) {
        // Each hit restarts the attempt timer, so steady hitting delays the next attempt.
        attemptTimer_ = 0;
        if (sinceHitSound_ >= HitSoundDelayTime) {
            sinceHitSound_ = 0;
            PlaySound(Random(5) == 0 ? Sfx("MonsterRoars") : Sfx("MonsterHit"));
        }
        // Compared as "more than", so the file's largest value cannot overflow.
        if (phase_ == TAbsorbPhase::Preparing && ++hitsWhilePreparing_ > HitsToCancelAbsorbAttempt) {
            // With HitsToCancelAbsorbAttempt 3, the fourth hit while preparing sends the boss back
            // to walking.
            backToWalking();
            turnNearAnEnd();
        }
        // The hit that cancels an attempt still costs energy.
        energyLeft_ -= 1;
        if (energyLeft_ <= 0) {
            energyLeft_ = 0;
            // Knocking out after the cancel overrides the walking state set by backToWalking.
            knockOut();
        }
        // The lean is capped at MaxHitAngle and relaxed again by Update.
        hitAngle_ = std::min(hitAngle_ + OneHitAngle, MaxHitAngle);
        if (layout_.HitDips) hitDip_ = std::min(hitDip_ + OneHitDownAdj, MaxHitDownAdj);
    }
    return inside && !wasKnockedOut;
}

void TBossMonster::AerosolCheck(const TRect& spray)
{
    if (!Visible || !insideAerosolArea(spray)) return;
    // Only every AerosolCanHitInterval-th check inside the area counts as a hit, e.g. every fifth
    // with 5; sprays outside leave the count as it is.
    if (++aerosolHits_ >= AerosolCanHitInterval) {
        aerosolHits_ = 0;
        HitCheck(0, 0, 1);
    }
}

void TBossMonster::Sink()
{
    // Only a visible, knocked-out boss starts to sink.
    if (state_ == TBossState::KnockedOut && Visible) sinking_ = true;
}

void TBossMonster::walk()
{
    bob_.Step();
    ++strideCount_;
    // The boss moves one pixel per walking update and turns on reaching either end.
    x_ += walkingRight_ ? 1 : -1;
    if (!walkingRight_ && x_ <= MaxLeftPos) walkingRight_ = true;
    else if (walkingRight_ && x_ >= MaxRightPos) walkingRight_ = false;
}

void TBossMonster::runAbsorbPhases()
{
    // state_ is tested before phase_ because phase_ stays Preparing for the whole absorbing
    // stretch.
    if (state_ == TBossState::Absorbing) {
        absorbingTime_ += FrameTime;
        if (absorbingTime_ >= AbsorbingTime) {
            phase_ = TAbsorbPhase::Finishing;
            finishingTime_ = 0;
            state_ = TBossState::Standing;
            if (OnFinishAbsorbing) OnFinishAbsorbing(*this);
        }
    } else if (phase_ == TAbsorbPhase::Preparing) {
        preparingTime_ += FrameTime;
        if (preparingTime_ >= PreparingTime) {
            state_ = TBossState::Absorbing;
            absorbingTime_ = 0;
            PlaySound(Sfx("MonsterAbsorbing"));
            if (OnStartAbsorbing) OnStartAbsorbing(*this);
        }
    } else if (phase_ == TAbsorbPhase::Finishing) {
        finishingTime_ += FrameTime;
        if (finishingTime_ >= FinishingTime) {
            backToWalking();
            turnNearAnEnd();
        }
    } else {
        // A standing boss with no phase goes back to walking.
        backToWalking();
    }
}

void TBossMonster::lieKnockedOut()
{
    if (!sinking_) {
        // The bird falls 2.2 per update from 440 to 480, reaching the ground in 19 updates;
        // OnDeadGrounded is raised only once.
        y_ += DeadMoveStep;
        if (y_ >= FrontDeadGroundPos) {
            y_ = FrontDeadGroundPos;
            if (!groundedReported_) {
                groundedReported_ = true;
                if (OnDeadGrounded) OnDeadGrounded(*this);
            }
        }
    } else {
        // Sinking moves it down by DisappearMoveStep until it reaches DisappearVertPos.
        y_ = std::min<double>(y_ + DisappearMoveStep, DisappearVertPos);
    }
    // At 0.05 per update the pose is complete after 20 updates.
    knockOutPose_ = std::min(1.0f, knockOutPose_ + kKnockOutPoseStep);
}

void TBossMonster::Update()
{
    if (!Visible) return;
    ++clock_;
    // The attempt timer runs only while the boss is active and walking.
    if (active_ && state_ == TBossState::Walking) {
        attemptTimer_ += FrameTime;
        if (attemptTimer_ >= attemptInterval_) {
            attemptTimer_ = 0;
            attemptInterval_ = drawAttemptInterval();
            if (phase_ == TAbsorbPhase::None || phase_ == TAbsorbPhase::Finishing) startAttempt();
        }
    }
    // Stops short of the int limit so that a long fight cannot overflow the counter.
    if (sinceHitSound_ < std::numeric_limits<int>::max() - FrameTime) sinceHitSound_ += FrameTime;
    // Walking runs before the absorb phases, so a boss that returns to walking in runAbsorbPhases
    // does not also step in the same update.
    if (state_ == TBossState::Walking) walk();
    if (state_ == TBossState::Standing || state_ == TBossState::Absorbing) runAbsorbPhases();
    if (state_ == TBossState::KnockedOut) lieKnockedOut();
    // A hit leans the boss back and lets it dip; it straightens up again in any pose.
    hitAngle_ = hitAngle_ > 0 ? std::max(0.0f, hitAngle_ - HitAngleRecoverStep) : 0.0f;
    // The dip fades by one pixel per update.
    if (hitDip_ > 0) --hitDip_;
}

TPuppetPose TBossMonster::pose() const
{
    TPuppetPose pose;
    const int stride = std::max(1, layout_.StrideUpdates);
    // The stride fraction runs 0 to just under 1 over StrideUpdates walking updates; a layout
    // value below 1 is treated as 1.
    pose.Stride = static_cast<float>(strideCount_ % stride) / static_cast<float>(stride);
    pose.Clock = clock_;
    pose.Tilt = hitAngle_;
    switch (state_) {
    case TBossState::Walking: break;
    case TBossState::Standing:
        if (phase_ == TAbsorbPhase::Preparing)
            pose.Raise = static_cast<float>(preparingTime_) / static_cast<float>(std::max(1, PreparingTime));
        else if (phase_ == TAbsorbPhase::Finishing)
            pose.Raise = 1.0f - static_cast<float>(finishingTime_) / static_cast<float>(std::max(1, FinishingTime));
        break;
    case TBossState::Absorbing:
        pose.Raise = 1;
        pose.Shake = 1;
        break;
    case TBossState::KnockedOut: pose.KnockOut = knockOutPose_; break;
    }
    return pose;
}

void TBossMonster::Draw() const
{
    if (!Visible) return;
    const TPoint at = Position();
    TPuppetPlacement place;
    place.ShadowAlpha = ShadowAlpha;
    // A fresh hit flushes the boss red for a moment.
    const int flush = std::clamp(static_cast<int>(hitAngle_ * 2.0f), 0, 50);
    // A lean of 10 gives a flush of 20 and a tint of (255, 235, 235).
    place.Tint = MakeColor(255, 255 - flush, 255 - flush);
    if (state_ == TBossState::Walking) {
        // Walking right, the view shifts by RightDirViewAdjX and is mirrored.
        place.X = static_cast<float>(at.X + (walkingRight_ ? RightDirViewAdjX : 0));
        place.Y = static_cast<float>(RoundHalfEven(y_ + bob_.Value + hitDip_));
        place.GroundY = static_cast<float>(at.Y);
        place.Mirrored = walkingRight_;
        place.MirrorSum = layout_.MirrorSum;
        DrawPuppet(images_, layout_.Side, pose(), place);
    } else {
        place.X = static_cast<float>(at.X + FrontViewAdjX);
        if (state_ == TBossState::KnockedOut) {
            // A knocked-out boss is drawn without bob or dip, and its ground stays at TopPos while
            // it falls.
            place.Y = static_cast<float>(at.Y + FrontViewAdjY);
            place.GroundY = static_cast<float>(TopPos + FrontViewAdjY);
        } else {
            place.Y = static_cast<float>(RoundHalfEven(y_ + bob_.Value + FrontViewAdjY + hitDip_));
            place.GroundY = static_cast<float>(at.Y + FrontViewAdjY);
        }
        DrawPuppet(images_, layout_.Front, pose(), place);
    }

    if (TImageListItem* bar = images_.Find(Img("MonsterEnergy"))) {
        const int x = at.X + layout_.EnergyBarOffset.X, y = at.Y + layout_.EnergyBarOffset.Y;
        // The strip at y 10..20 is drawn full width first, then the strip at y 0..10 over it, cut
        // to EnergyBarWidth.
        bar->DrawPart(TRect{0, kEnergyBarHeight, kEnergyBarWidth, 2 * kEnergyBarHeight}, x, y, 0, 0, 0, 1, 1, 255,
                      255, 255, 255, false, false, 0);
        bar->DrawPart(TRect{0, 0, EnergyBarWidth(), kEnergyBarHeight}, x, y, 0, 0, 0, 1, 1, 255, 255, 255, 255,
                      false, false, 0);
    }
}
