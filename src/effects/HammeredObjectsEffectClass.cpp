/*
 * Animates up to four hammer-smashed tiles through shaking, flying, bouncing and done.
 * StartHammered fills the slots from the first and starts a countdown of MaxShakeCounter frames.
 * ProcessFrame advances every unfinished slot and raises OnFinish once when the countdown ends,
 * whether or not any slot was filled. Each slot draws its saved tile, slightly enlarged, at its
 * current position.
 */
#include "HammeredObjectsEffectClass.h"

#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

namespace {

constexpr double kGravity = 1.62;
constexpr double kDrag = 0.5;
constexpr int kAbsorbFade = 95;
constexpr float kLift = 1.15f;
constexpr float kWebLift = 1.13f;
// How each of the four slots is knocked away: sideways speed and upward kick.
constexpr double kKnock[4][2] = {{4, -18}, {-5, -10}, {7, -10}, {2, 10}};
// Offsets added to the landing row on each bouncing frame, ten frames in all.
constexpr int kBounceOffsets[] = {-10, -20, -30, -40, -28, -14, -2, 10, 26, 40};
constexpr int kBounceSteps = static_cast<int>(std::size(kBounceOffsets));

double towardsZero(double value, double step)
{
    if (value > 0) return value > step ? value - step : 0;
    if (value < 0) return value < -step ? value + step : 0;
    return 0;
}

}  // namespace

THammeredObjectsEffect::THammeredObjectsEffect(TOmegaImageList& images)
    : images_(images)
{
}

bool THammeredObjectsEffect::IsShaking() const
{
    if (finishCountdown_ > 0) return true;
    for (const TSlot& slot : slots_)
        if (slot.State == 0) return true;
    return false;
}

bool THammeredObjectsEffect::Active() const
{
    if (finishCountdown_ > 0) return true;
    for (const TSlot& slot : slots_)
        if (slot.State != 3) return true;
    return false;
}

void THammeredObjectsEffect::ClearAll()
{
    slots_.fill(TSlot{});
    finishCountdown_ = 0;
}

void THammeredObjectsEffect::StartHammered(const TBoardData& board, const TSimpleObjectArray& hammered)
{
    // The slots count from the first for every blow.
    int slot = 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (!hammered.At(x, y)) continue;
            TSlot& s = slots_[static_cast<std::size_t>(slot)];
            const TPoint at = TilePixel(TPoint{x, y}, BoardLeft, BoardTop);
            s = TSlot{};
            s.State = 0;
            s.Tile = board.At(x, y);
            s.X = at.X;
            s.Y = at.Y;
            s.VelY = 12;
            s.VelX = kKnock[slot][0];
            s.Kick = kKnock[slot][1];
            // The slot index wraps, so a fifth smashed tile overwrites the first slot's tile and
            // knock.
            slot = (slot + 1) % kSlotCount;
        }
    // A zero or negative MaxShakeCounter still leaves one frame to count down.
    finishCountdown_ = MaxShakeCounter > 0 ? MaxShakeCounter : 1;
}

void THammeredObjectsEffect::ProcessFrame()
{
    if (!Visible) return;
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].State != 3) advance(i);
    // With MaxShakeCounter 14, a slot starts flying on the same fourteenth frame that the
    // countdown reaches 0 and OnFinish fires. While hidden, the countdown pauses too.
    if (finishCountdown_ > 0 && --finishCountdown_ == 0 && OnFinish) OnFinish(*this);
}

void THammeredObjectsEffect::advance(std::size_t index)
{
    TSlot& slot = slots_[index];
    int x = RoundHalfEven(slot.X), y = RoundHalfEven(slot.Y);
    switch (slot.State) {
    case 0:
        // While shaking, the tile is drawn jittering around its place, but its stored position
        // stays put.
        x += LooksRandom(5) - 2;
        y += LooksRandom(5) - 2;
        if (++slot.ShakeCounter >= MaxShakeCounter) slot.State = 1;
        break;
    case 1: {
        // Same gravity, drag and kick decay as a falling fruit, without growth. E.g. knock {4,
        // -18} with VelY 12 first moves 3.5 right and 13.62 - 16.38 = -2.76 down, so upward.
        slot.VelY += kGravity;
        slot.VelX = towardsZero(slot.VelX, kDrag);
        slot.Kick = towardsZero(slot.Kick, kGravity);
        slot.X += slot.VelX;
        slot.Y += slot.VelY + slot.Kick;
        x = RoundHalfEven(slot.X);
        y = RoundHalfEven(slot.Y);
        // A slot is checked against the monster until it hits once; an absorbing hit also starts
        // the fade.
        if (!slot.BossDone && OnMonsterHitCheck) {
            bool hitting = false, absorbing = false;
            OnMonsterHitCheck(this, TPoint{x, y}, hitting, absorbing);
            if (hitting) slots_[index].BossDone = true;
            if (hitting && absorbing) slots_[index].Fading = true;
        }
        TSlot& now = slots_[index];
        // Landing keeps the rounded row, and the column stays where it landed during the bounce.
        if (now.Y >= GroundVertPos) {
            PlaySound(Sfx("LockerBounce"));
            now.State = 2;
            now.LandY = y;
            now.BounceStep = 0;
        }
        break;
    }
    case 2:
        // After the tenth offset the slot is done and is not drawn again.
        if (slot.BounceStep >= kBounceSteps) {
            slot.State = 3;
            return;
        }
        y = slot.LandY + kBounceOffsets[slot.BounceStep++];
        break;
    default:
        return;
    }
    TSlot& now = slots_[index];
    if (now.Fading) {
        // At 95 a frame the alpha runs 255, 160, 65, then below zero, so the slot vanishes on its
        // third faded frame.
        now.Alpha -= kAbsorbFade;
        if (now.Alpha <= 0) {
            now.Alpha = 0;
            now.State = 3;
            return;
        }
    }
    draw(now, x, y);
}

void THammeredObjectsEffect::draw(const TSlot& slot, int x, int y) const
{
    const TTileObject& tile = slot.Tile;
    const auto lifted = [&](std::string_view name, int px, int py, int frame, float scale = kLift) {
        if (TImageListItem* image = images_.Find(name))
            image->DrawColor(px, py, 0, 0.5f, 0.5f, scale, scale, 255, 255, 255, slot.Alpha, frame < 0 ? 0 : frame, 0);
    };
    const int lockerX = x + LockerXAdjust, lockerY = y + LockerYAdjust;
    // Lockers use LockerStyle minus one as the frame, and locked fruits use LockerStyle plus two.
    // Special tiles get a mark unless they hold a flower.
    if (tile.Kind == okLocker) {
        lifted(Img("Lockers"), lockerX, lockerY, tile.LockerStyle - 1);
        if (IsSpecial(tile) && tile.Content != kFlower) lifted(Img("SpecialLockerMark"), lockerX + 7, lockerY + 3, 0);
    } else if (tile.Kind == okFruit) {
        lifted(Img("Lockers"), lockerX, lockerY, tile.LockerStyle + 2);
        switch (tile.Content) {
        case kUniFruit: lifted(Img("UniFruitInside"), x, y, 0); break;
        case kHammer: lifted(Img("Hammer"), x, y, 0); break;
        case kFlower: lifted(Img("FlowersInside"), x, y, 0); break;
        case kFruitBlaster: lifted(Img("FruitBlastersInside"), x, y, tile.BlasterColor - 1); break;
        case kMagicKey:
        case kBroom:
        case kAerosol: lifted(Img("SmallToolIcons"), x, y, tile.Content - kMagicKey); break;
        // An ordinary fruit uses its content minus one as the frame, taken from the eaten sheet
        // when WormState is 2.
        default: lifted(tile.WormState == 2 ? Img("FruitsEaten") : Img("FruitsInside"), x, y, tile.Content - 1); break;
        }
        if (tile.FruitBomb == 1) lifted(Img("FruitBomb"), x + 3, y + 7, PulseFrameOf(Pulse));
        if (tile.WormState == 1) lifted(Img("WormEating"), x, y, 0);
    }
    // A web is drawn over any kind of tile, at its own slightly smaller lift.
    if (tile.Web != 0) lifted(Img("Web"), x + 4, y - 5, 0, kWebLift);
}
