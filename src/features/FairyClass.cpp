/*
 * Animates a fairy that hovers at fixed spots beside the board, sits on a top tile the controller
 * names, and flies to a spot to swing her wand when magic is ordered. state_ holds what she is
 * doing and nextState_ what she becomes once the flight set up by fly reaches its target. frame
 * moves her toward the target, steps the wobble generators, runs the idle clock that picks her
 * next move, and draws the view for her state. The owner calls FrameBack and FrameFront every
 * frame, and inFront_ picks which one runs her, so some flights between hover spots pass on the
 * back layer. Questions and events go through the On... handlers.
 */
#include "FairyClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFlightSpeed = 12;   // pixels per update on the longer axis
// Wand arm angles: the swing rises from 0 to -105 in 12 steps of 8.75, then falls back to -60.
constexpr double kArmRaised = -105, kArmLowered = -60, kArmStep = 8.75;
// Per-update change of the seated arm's angle toward one of kPoseAngles.
constexpr double kPoseStep = 1.6;
// Point off the top right that Leave flies her to before she turns absent.
constexpr TPoint kLeaveTarget{900, -100};
constexpr double kPoseAngles[] = {0, 20, 35};

// The limbs of the front view, as the art draws them: every limb tile is the body's size and
// hangs at the body's anchor, turning about its joint (fractions of the tile) by the limb
// swing times its factor.
struct TLimb {
    int Tile;
    float PivotX, PivotY;
    float Factor;
};
// Legs swing half as far as the arms, the pair in opposite directions; legs draw before the body
// and arms after it.
constexpr TLimb kFrontLegs[] = {{2, 0.41f, 0.69f, 0.5f}, {3, 0.59f, 0.69f, -0.5f}};
constexpr TLimb kFrontArms[] = {{0, 0.33f, 0.36f, 1.0f}, {1, 0.67f, 0.36f, -1.0f}, {4, 0.67f, 0.36f, -1.0f},
                                {5, 0.5f, 0.14f, 0.25f}, {6, 0.67f, 0.36f, -1.0f}};
// The side views' wand arm turns about its shoulder; the right view is the left one mirrored.
constexpr float kSideShoulderX = 44.0f / 90, kSideShoulderY = 52.0f / 100;
// Tiles of the side limbs image.
constexpr int kSideLegsTile = 0, kSideWandArmTile = 1, kSideOtherArmTile = 3;
// The sitting view's two limbs turn about their joints.
constexpr float kSitArmPivotX = 0.5f, kSitArmPivotY = 0.825f;
constexpr float kSitLegsPivotX = 0.4f, kSitLegsPivotY = 0.2f;

// Rounds to the nearest integer in the current rounding mode; every pixel position goes through
// it.
int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

// Lands exactly on to, which lets the == tests against the target end flights and arm swings.
double toward(double from, double to, double step)
{
    if (from < to) return std::min(from + step, to);
    if (from > to) return std::max(from - step, to);
    return from;
}

}  // namespace

// Sets the wobble range and speed for each view; the sitting wing never folds below 0.7.
TFairy::TFairy(TOmegaImageList& images) : images_(images)
{
    hoverBob_.SetUp(-1.2f, 1.2f, 0.07f, 0.07f);
    frontWing_.SetUp(0.5f, 1.0f, 0.06f, 0.05f);
    frontLimb_.SetUp(-8, 12.5f, 0.8f, 0.8f);
    sideWing_.SetUp(0.4f, 1.0f, 0.12f, 0.1f);
    sitWing_.SetUp(0.4f, 0.9f, 0.015f, 0.012f);
    sitWing_.SetRangeMin(0.7f);
    sitLimb_.SetUp(0.75f, 1.0f, 0.02f, 0.015f);
}

// Back to absent with no target; nothing is drawn until Start.
void TFairy::Reset()
{
    state_ = nextState_ = fsAbsent;
    inFront_ = true;
    idleTime_ = idleLimit_ = 0;
    x_ = y_ = targetX_ = targetY_ = stepX_ = stepY_ = 0;
    facing_ = 0;
    seat_ = TPoint{};
    side_ = 0;
    arm_ = 0;
    raising_ = true;
    wandWait_ = 0;
    magicReported_ = false;
    wandPos_ = TPoint{};
}

void TFairy::fly(bool recomputeFacing)
{
    // If she is already at the target, state_ is left as it is, so callers that need a state
    // change set it themselves.
    if (x_ == targetX_ && y_ == targetY_) return;
    state_ = fsFlying;
    const double dx = std::fabs(targetX_ - x_), dy = std::fabs(targetY_ - y_);
    // Per-axis steps that make both axes arrive together: dx 120 and dy 60 give 10 updates, with
    // steps 12 and 6.
    const double updates = std::max(dx, dy) / kFlightSpeed;
    stepX_ = updates > 0 ? dx / updates : 0;
    stepY_ = updates > 0 ? dy / updates : 0;
    // Facing 1 looks right, toward a target at or to the right of her.
    if (recomputeFacing) facing_ = targetX_ >= x_ ? 1 : 0;
}

void TFairy::Start()
{
    // Her first flight goes to the first hover spot, and she faces it.
    nextState_ = fsHovering;
    inFront_ = true;
    side_ = 0;
    targetX_ = kHoverSpots[0].X;
    targetY_ = kHoverSpots[0].Y;
    idleTime_ = 0;
    idleLimit_ = FlyingIdleTime;
    fly(true);
}

void TFairy::Leave()
{
    // On arrival, frame sets state_ to fsAbsent and she stops moving and drawing.
    nextState_ = fsAbsent;
    targetX_ = kLeaveTarget.X;
    targetY_ = kLeaveTarget.Y;
    fly(true);
}

void TFairy::chooseNext(bool sittingAllowed)
{
    if (state_ == fsFlying) return;   // she keeps her target
    bool hover = true;
    // From sitting she always hovers next; otherwise it is a coin flip, or hovering when sitting
    // is not allowed.
    if (state_ != fsSitting) hover = Random(2) == 0 || !sittingAllowed;
    if (hover) {
        const bool wasHovering = state_ == fsHovering;
        nextState_ = fsHovering;
        inFront_ = true;
        // Only a flight from one hover spot to another can run on the back layer, half the time;
        // arrival brings her to the front again.
        if (wasHovering && Random(2) == 0) inFront_ = false;
        side_ = 1 - side_;
        // She swaps sides each time: side 0 picks spot 1..3 and side 1 picks from spot 4 up, both
        // 1-based into kHoverSpots.
        const int spot = side_ == 0 ? Random(3) + 1 : Random(4) + 4;
        targetX_ = kHoverSpots[static_cast<std::size_t>(spot - 1)].X;
        targetY_ = kHoverSpots[static_cast<std::size_t>(spot - 1)].Y;
        idleTime_ = 0;
        idleLimit_ = FlyingIdleTime;
    } else {
        TPoint seat;
        if (OnTopTilePosRequest) OnTopTilePosRequest(*this, seat);
        nextState_ = fsSitting;
        inFront_ = true;
        seat_ = seat;
        // No tile to sit on: she stays hovering where she is.
        if (!IsOnBoard(seat)) {
            nextState_ = fsHovering;
            idleTime_ = 0;
            idleLimit_ = FlyingIdleTime;
            return;
        }
        // She perches above the seat tile; these offsets place her over it.
        targetX_ = BoardLeft + kTilePixels * seat.X - 48;
        targetY_ = BoardTop + kTilePixels * seat.Y - 107;
        idleTime_ = 0;
        idleLimit_ = SittingIdleTime;
        poseTimer_ = 0;
        // First pose change after 3600 ms plus 1800 times Random(3); a draw of 1 gives 5400 ms.
        poseInterval_ = 3600 + 1800 * Random(3);
    }
    fly(true);
}

void TFairy::GetUp()
{
    // Only a sitting fairy gets up, and always into hovering.
    if (state_ == fsSitting) chooseNext(false);
}

bool TFairy::MayAnnounce() const
{
    // False while she is wanding or flying to wand.
    return !(state_ == fsWanding || (state_ == fsFlying && nextState_ == fsWanding));
}

void TFairy::BalloonAnchor(TPoint& anchor, int& pose) const
{
    // The anchor is her target, not her position, so a balloon points to where she will be; pose 1
    // marks a seat.
    anchor = TPoint{rounded(targetX_), rounded(targetY_)};
    pose = nextState_ == fsSitting ? 1 : 0;
}

void TFairy::OrderMagic(int wandX, int wandY, TFairyMagicPurpose purpose, THintTilesPos hintTiles,
                        TPoint eatenFruitTile)
{
    // One order at a time: a wanding fairy ignores new orders, and one on her way to wand accepts
    // only a shuffle, which replaces the pending order.
    if (state_ == fsWanding) return;
    const bool onHerWay = state_ == fsFlying && nextState_ == fsWanding;
    if (onHerWay && purpose != mpShuffle) return;
    purpose_ = purpose;
    hintTiles_ = hintTiles;
    eatenTile_ = eatenFruitTile;
    nextState_ = fsWanding;
    wandPos_ = TPoint{wandX, wandY};
    facing_ = wandX >= x_ ? 1 : 0;
    // Facing right she stands 113 pixels left of the wand point; facing left she stands 10 pixels
    // right of it.
    targetX_ = facing_ == 1 ? wandX - 113 : wandX + 10;
    targetY_ = wandY;
    inFront_ = true;
    wandWait_ = 0;
    // Cleared so that OnMagicPerformed fires once for this order.
    magicReported_ = false;
    arm_ = 0;
    raising_ = true;
    // Facing stays as set from the wand's side and is not recomputed from the flight.
    fly(false);
    // Already beside the spot: the wand swings at once.
    if (state_ != fsFlying) state_ = fsWanding;
    // Fires for every accepted order, before any flight.
    if (OnPerformMagicOrder) OnPerformMagicOrder(*this);
}

bool TFairy::tutorialShowing()
{
    bool displaying = false;
    if (OnDisplayingTutorialQuestion) OnDisplayingTutorialQuestion(*this, displaying);
    return displaying;
}

void TFairy::Click(int x, int y, int button)
{
    if (!Visible || button != kMouseLeft) return;
    // Hit boxes sit relative to her rounded position; only a hovering or sitting fairy can be
    // clicked.
    const int left = rounded(x_), top = rounded(y_);
    bool inside = false;
    if (state_ == fsHovering) inside = x >= left + 20 && x <= left + 55 && y >= top + 33 && y <= top + 120;
    if (state_ == fsSitting) inside = x >= left + 7 && x <= left + 45 && y >= top + 8 && y <= top + 72;
    if (!inside) return;
    // Without a tutorial, a click just sends her to a new spot or seat.
    if (!tutorialShowing()) {
        chooseNext(true);
        return;
    }
    bool helpOffer = false;
    if (OnDisplayingClickNeedHintTutorialQuestion) OnDisplayingClickNeedHintTutorialQuestion(*this, helpOffer);
    if (!helpOffer) return;
    THintTilesPos hint;
    if (OnHintTilesPosRequest) OnHintTilesPosRequest(*this, hint);
    const TPoint a = hint.Tile1, b = hint.Tile2;
    // A hint with any zero coordinate counts as no hint and is dropped.
    if (a.X == 0 || a.Y == 0 || b.X == 0 || b.Y == 0) return;
    // Tiles in a row put the wand above the left one; tiles in a column put it near the upper one.
    // For (3,5) and (4,5), x is BoardLeft + 3 × kTilePixels + 20.
    if (a.Y == b.Y)
        OrderMagic(BoardLeft + kTilePixels * std::min(a.X, b.X) + 20, BoardTop + kTilePixels * a.Y - 85, mpHint, hint,
                   TPoint{});
    else
        OrderMagic(BoardLeft + kTilePixels * a.X - 5, BoardTop + kTilePixels * std::min(a.Y, b.Y) - 65, mpHint, hint,
                   TPoint{});
}

void TFairy::advanceIdle()
{
    // The idle clock stands still while a tutorial shows, so she keeps her place.
    if (!tutorialShowing()) idleTime_ += FrameTime;
    if (idleTime_ < idleLimit_) return;
    idleTime_ = 0;
    chooseNext(true);
}

void TFairy::FrameBack()
{
    // Each frame, exactly one of FrameBack and FrameFront runs her, chosen by inFront_.
    if (!inFront_) frame();
}

void TFairy::FrameFront()
{
    if (inFront_) frame();
}

void TFairy::frame()
{
    if (!Visible || state_ == fsAbsent) return;
    // The steps come from fly; after Reset they are 0, so she stays put.
    x_ = toward(x_, targetX_, stepX_);
    y_ = toward(y_, targetY_, stepY_);
    // The side views use the bob read before stepping.
    const int bob = hoverBob_.RoundedValue();
    switch (state_) {
    case fsHovering:
        hoverBob_.Step();
        frontWing_.Step();
        frontLimb_.Step();
        advanceIdle();
        // She is drawn only if advanceIdle left her hovering; a flight it started is drawn from
        // the next frame on.
        if (state_ == fsHovering) drawFront(hoverBob_.RoundedValue());
        break;
    case fsSitting:
        sitWing_.Step();
        sitLimb_.Step();
        advanceIdle();
        if (state_ != fsSitting) break;
        drawSitting();
        poseTimer_ += FrameTime;
        // Every poseInterval she picks a new arm pose from kPoseAngles, which she reaches at 1.6
        // per update.
        if (poseTimer_ >= poseInterval_) {
            poseTimer_ = 0;
            poseInterval_ = 3600 + 1800 * Random(3);
            poseTarget_ = kPoseAngles[Random(3)];
        }
        seatedArm_ = toward(seatedArm_, poseTarget_, kPoseStep);
        break;
    case fsFlying:
        sideWing_.Step();
        drawSide(bob, false);
        // Arrival turns her into nextState_ and puts her back on the front layer.
        if (x_ == targetX_ && y_ == targetY_) {
            state_ = nextState_;
            inFront_ = true;
        }
        break;
    case fsWanding:
        sideWing_.Step();
        // The arm rises to -105, then lowers toward -60; the magic lands once the arm is down.
        if (raising_) {
            arm_ = toward(arm_, kArmRaised, kArmStep);
            if (arm_ == kArmRaised) raising_ = false;
        } else {
            arm_ = toward(arm_, kArmLowered, kArmStep);
        }
        drawSide(bob, true);
        if (!raising_ && arm_ == kArmLowered) {
            // Reported once, although this branch runs every frame while she waits.
            if (!magicReported_) {
                magicReported_ = true;
                if (OnMagicPerformed) OnMagicPerformed(*this, wandPos_, purpose_, eatenTile_, hintTiles_);
            }
            wandWait_ += FrameTime;
            // After WandingWaitTime of waiting she flies off to hover; the state check covers a
            // handler that has already moved her.
            if (state_ == fsWanding && wandWait_ >= WandingWaitTime) chooseNext(false);
        }
        break;
    case fsAbsent: break;
    }
    // Sent every frame she is visible and present, after she has moved.
    if (OnPosUpdate) OnPosUpdate(*this, TPoint{rounded(x_), rounded(y_)});
}

// ---- Drawing ----

void TFairy::drawFront(int bob)
{
    // Anchor of the front view; wings, legs and arms hang from it and follow the bob.
    const int ax = rounded(x_) + 17, ay = rounded(y_) + 24;
    const float wing = frontWing_.Value, swing = frontLimb_.Value;
    const auto part = [&](std::string_view image, int x, int y, float angle, float cx, float cy, float sx, int tile) {
        images_.DrawSmooth(image, x, y, angle, cx, cy, sx, 1, 255, 255, 255, 255, tile);
    };
    // The wings scale horizontally by the flap about their body-side edges, and are drawn first so
    // the body covers their roots.
    part(Img("FairyFrontBodyWings"), ax - 27, ay + bob - 9, 0, 0.9019608f, 0.39823f, wing, 1);
    part(Img("FairyFrontBodyWings"), ax + 21, ay + bob - 9, 0, 0.078431375f, 0.39823f, wing, 2);
    for (const TLimb& limb : kFrontLegs)
        part(Img("FairyFrontLimbs"), ax, ay + bob, swing * limb.Factor, limb.PivotX, limb.PivotY, 1, limb.Tile);
    // The body stays at the anchor without the bob and only tilts by bob / 23.
    part(Img("FairyFrontBodyWings"), ax, ay, static_cast<float>(bob) / 23.0f, -50, 0.5f, 1, 0);
    for (const TLimb& limb : kFrontArms)
        part(Img("FairyFrontLimbs"), ax, ay + bob, swing * limb.Factor, limb.PivotX, limb.PivotY, 1, limb.Tile);
}

void TFairy::drawSitting()
{
    int shakeAmp = 0;
    double bounce = 0;
    // The seat's motion shakes and bounces her along with the tile.
    if (OnSeatMotionQuestion) OnSeatMotionQuestion(*this, seat_, shakeAmp, bounce);
    // The jitter is only for the eye: it rolls the looks generator, 0 on a still tile.
    const int j = shakeAmp > 0 ? LooksRandom(shakeAmp) : 0;
    const int ax = rounded(x_) + 7 + j, ay = rounded(y_) + 22 + j + rounded(bounce);
    const float wing = sitWing_.Value, swing = sitLimb_.Value;
    images_.DrawSmooth(Img("FairySitBodyWings"), ax, ay, 0, 0.62f, 0.45f, wing, 1, 255, 255, 255, 255, 1);
    images_.DrawSmooth(Img("FairySitBodyWings"), ax, ay, 0, 0.62f, 0.45f, wing, 1, 255, 255, 255, 255, 2);
    images_.DrawSmooth(Img("FairySitLimbs"), ax + 20, ay + 25, 30 * swing - 18, kSitLegsPivotX, kSitLegsPivotY, 1, 1,
                       255, 255, 255, 255, 1);
    if (TImageListItem* body = images_.Find(Img("FairySitBodyWings"))) body->Draw(ax, ay, 0);
    // Arm angle is the pose plus 15 times the limb swing, minus 35.
    images_.DrawSmooth(Img("FairySitLimbs"), ax + 10, ay - 11, static_cast<float>(seatedArm_) - 35 + 15 * swing,
                       kSitArmPivotX, kSitArmPivotY, 1, 1, 255, 255, 255, 255, 0);
}

void TFairy::drawSide(int bob, bool wanding)
{
    const bool right = facing_ == 1;
    int ax = right ? rounded(x_ + 10) : rounded(x_ - 21);
    int ay = rounded(y_ + bob + 6);
    // Flights toward a hover spot or a seat shift the side sprite by fixed offsets, mirrored with
    // facing.
    if (state_ == fsFlying && nextState_ == fsHovering) {
        ax += right ? -20 : 20;
        ay += 16;
    } else if (state_ == fsFlying && nextState_ == fsSitting) {
        ax += right ? -16 : 16;
        ay -= 6;
    }
    const std::string_view bodyImage = right ? Img("FairySideBodyWings_Right") : Img("FairySideBodyWings_Left");
    const std::string_view limbImage = right ? Img("FairySideLimbs_Right") : Img("FairySideLimbs_Left");
    // The side art draws a wing beat per tile: the flap picks the beat.
    const int beat = std::clamp(rounded((sideWing_.Value - 0.4) / 0.3), 0, 2);
    images_.DrawSmooth(limbImage, ax, ay, 0, 0, 0, 1, 1, 255, 255, 255, 255, kSideLegsTile);
    if (TImageListItem* body = images_.Find(bodyImage)) body->Draw(ax, ay, beat);
    images_.DrawSmooth(limbImage, ax, ay, 0, 0, 0, 1, 1, 255, 255, 255, 255, kSideOtherArmTile);
    // Only a wanding fairy turns the wand arm; the left view negates the angle and mirrors the
    // shoulder's x.
    const float armAngle = wanding ? static_cast<float>(right ? arm_ : -arm_) : 0;
    images_.DrawSmooth(limbImage, ax, ay, armAngle, right ? 1 - kSideShoulderX : kSideShoulderX, kSideShoulderY, 1, 1,
                       255, 255, 255, 255, kSideWandArmTile);
}
