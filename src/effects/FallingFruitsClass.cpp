/*
 * Animates removed fruits as a table of slots that are falling, bouncing or finished. StartFalling
 * adds one fruit for each masked tile that falls, and the mode picks its launch speeds.
 * ProcessFrame advances each unfinished slot: gravity until the ground line, one OnGroundHit
 * report, then one of six fixed bounce paths before the slot is freed. The table never shrinks,
 * and handlers may add fruits and reallocate it, so each step looks its fruit up by index again
 * after a handler runs.
 */
#include "FallingFruitsClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kSlotCount = 50;
constexpr double kGravity = 1.62;
constexpr double kDrag = 0.5;
constexpr int kFadeStep = 65;
constexpr int kBounceSteps = 30;
constexpr int kPathEnd = -999;
// A landing fruit sounds one of three thuds, at random.
constexpr std::array<TSfxName, 3> kBounceSounds = {Sfx("FruitBounce1"), Sfx("FruitBounce2"), Sfx("FruitBounce3")};

struct TOffset {
    int X, Y;
};
// Six hops along the ground, three to the right and three to the left; a path ends early
// at the first missing entry, below the ground line and out of sight.
constexpr int kPathLength = kBounceSteps;
using TPath = TOffset[kPathLength];
constexpr TOffset E{kPathEnd, kPathEnd};
constexpr TPath kPaths[6] = {
    {{0, 0}, {0, -10}, {0, -24}, {0, -38}, {1, -60}, {5, -77}, {9, -66}, {11, -52}, {11, -38}, {12, -23},
     {12, -13}, {12, -2}, {12, -17}, {16, -35}, {21, -41}, {25, -31}, {26, -15}, {26, -4}, {26, 11}, {27, 22},
     {28, 35}, {29, 50}, E, E, E, E, E, E, E, E},
    {{0, 0}, {2, -16}, {5, -33}, {12, -48}, {22, -61}, {35, -63}, {44, -52}, {50, -36}, {52, -23}, {55, -10},
     {56, 2}, {60, -15}, {70, -29}, {83, -36}, {93, -27}, {100, -16}, {104, -5}, {107, 10}, {108, 25}, {108, 41},
     {108, 57}, E, E, E, E, E, E, E, E, E},
    {{0, 0}, {9, -13}, {18, -27}, {27, -37}, {41, -46}, {57, -49}, {72, -50}, {88, -48}, {100, -39}, {111, -27},
     {120, -16}, {126, -6}, {129, 2}, {140, -11}, {153, -18}, {170, -24}, {184, -23}, {201, -22}, {213, -17},
     {223, -9}, {232, 1}, {241, 13}, {248, 26}, {255, 42}, {263, 58}, E, E, E, E, E},
    {{0, 0}, {0, -15}, {0, -27}, {0, -43}, {-2, -63}, {-5, -77}, {-10, -64}, {-11, -51}, {-13, -38}, {-13, -26},
     {-13, -14}, {-13, -2}, {-13, -11}, {-15, -25}, {-19, -42}, {-24, -30}, {-27, -13}, {-27, 1}, {-29, 17},
     {-29, 34}, {-30, 52}, {-30, 70}, E, E, E, E, E, E, E, E},
    {{0, 0}, {0, -21}, {-8, -38}, {-14, -56}, {-26, -65}, {-40, -61}, {-50, -41}, {-55, -23}, {-60, -7}, {-60, 2},
     {-62, -13}, {-68, -24}, {-78, -31}, {-91, -26}, {-101, -16}, {-106, 0}, {-111, 16}, {-115, 31}, {-120, 50},
     {-124, 65}, E, E, E, E, E, E, E, E, E, E},
    {{0, 0}, {-6, -15}, {-18, -27}, {-33, -42}, {-50, -49}, {-73, -49}, {-95, -45}, {-106, -34}, {-115, -25},
     {-124, -10}, {-129, 2}, {-141, -10}, {-158, -20}, {-173, -25}, {-190, -23}, {-205, -19}, {-217, -12},
     {-227, -12}, {-236, 11}, {-243, 25}, {-251, 41}, E, E, E, E, E, E, E, E, E},
};

// Moves value toward zero by step without crossing it; e.g. towardsZero(-20, 1.62) gives -18.38,
// and -1 gives 0.
double towardsZero(double value, double step)
{
    if (value > 0) return value > step ? value - step : 0;
    if (value < 0) return value < -step ? value + step : 0;
    return 0;
}

// Uni fruits, hammers, blasters, tools and bombs stay behind; fruits and flowers fall.
bool falls(const TTileObject& tile)
{
    if (tile.FruitBomb != 0) return false;
    const std::uint8_t c = tile.Content;
    return !(c == kUniFruit || c == kHammer || c == kFruitBlaster || c == kMagicKey || c == kBroom || c == kAerosol);
}

}  // namespace

TFallingFruits::TFallingFruits(TOmegaImageList& images)
    : images_(images), fruits_(kSlotCount)
{
}

int TFallingFruits::InFlight() const
{
    int flying = 0;
    for (const TFruit& fruit : fruits_) flying += fruit.State != 2 ? 1 : 0;
    return flying;
}

int TFallingFruits::StillFalling() const
{
    return static_cast<int>(
        std::count_if(fruits_.begin(), fruits_.end(), [](const TFruit& fruit) { return fruit.State == 0; }));
}

void TFallingFruits::StartFalling(const TBoardData& board, const TSimpleObjectArray& mask, int mode)
{
    mode_ = mode;
    // Walks columns, then rows; a tile outside the mask, or one that stays behind, adds nothing.
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (mask.At(x, y) && falls(board.At(x, y))) addFruit(board.At(x, y), x, y);
}

void TFallingFruits::ClearAll()
{
    mode_ = 0;
    // Marks every slot finished without raising any landing, and leaves the table at its grown
    // size.
    for (TFruit& fruit : fruits_) fruit.State = 2;
}

int TFallingFruits::takeSlot()
{
    // A fruit in the air still has its landing to report: only finished slots are reused,
    // and a full table grows (a blaster on a two-colour board removes some forty at once).
    const int count = static_cast<int>(fruits_.size());
    // The search starts just after the last slot taken and wraps around. With cursor_ at -1 the
    // first search begins at slot 0, and with cursor_ at 49 of 50 it tries slot 0 next.
    for (int i = 1; i <= count; ++i) {
        const int slot = (cursor_ + i) % count;
        if (fruits_[static_cast<std::size_t>(slot)].State == 2) {
            cursor_ = slot;
            return slot;
        }
    }
    fruits_.emplace_back();
    cursor_ = count;
    return cursor_;
}

void TFallingFruits::addFruit(const TTileObject& tile, int x, int y)
{
    TFruit& fruit = fruits_[static_cast<std::size_t>(takeSlot())];
    // Resets the slot so nothing from the fruit that used it before carries over, such as Fading
    // or BossDone.
    fruit = TFruit{};
    fruit.Content = tile.Content;
    fruit.TileX = x;
    fruit.TileY = y;
    const TPoint at = TilePixel(TPoint{x, y}, BoardLeft, BoardTop);
    fruit.PosX = at.X;
    fruit.PosY = at.Y;
    fruit.VelY = 12;
    if (mode_ == 0) {
        fruit.VelX = Random(8);
        if (Random(2) == 0) fruit.VelX = -fruit.VelX;
        // A negative kick lifts the fruit first. With VelY 12 and Kick -20, the first frame moves
        // it by 13.62 - 18.38 = -4.76 pixels, upward, until gravity wins.
        fruit.Kick = -(20 + Random(8));
    } else {
        fruit.VelX = 10 + Random(10);
        if (Random(2) == 0) fruit.VelX = -fruit.VelX;
        // Blown fruits fly wider and may be kicked down as well as up.
        fruit.Kick = Random(2) == 0 ? 20 + Random(20) : -(20 + Random(20));
    }
    fruit.State = 0;
    const int e = Random(6);
    fruit.Path = e + 1;
    // Paths 1 to 3 drift right and roll one way; paths 4 to 6 drift left and roll the other.
    fruit.RollDir = e < 3;
}

void TFallingFruits::ProcessFrame()
{
    // Nothing moves while hidden, so landings and their reports wait too. A fruit that a handler
    // puts in a slot past the current index moves in this same frame; one put in an earlier slot
    // waits for the next frame.
    if (!Visible) return;
    // A landing handler may start more fruits and grow the table: index, never hold.
    for (std::size_t i = 0; i < fruits_.size(); ++i)
        if (fruits_[i].State != 2) advance(i);
}

void TFallingFruits::playBounce()
{
    PlaySound(kBounceSounds[static_cast<std::size_t>(Random(3))]);
}

void TFallingFruits::advance(std::size_t index)
{
    TFruit& fruit = fruits_[index];
    int drawX = 0, drawY = 0;
    if (fruit.State == 0) {
        // Each frame gravity adds 1.62 to VelY while Kick decays toward zero by the same amount.
        // Drag slows VelX by 0.5, and the fruit grows by FallSizeAdd.
        fruit.VelY += kGravity;
        fruit.VelX = towardsZero(fruit.VelX, kDrag);
        fruit.Kick = towardsZero(fruit.Kick, kGravity);
        fruit.PosX += fruit.VelX;
        fruit.PosY += fruit.VelY + fruit.Kick;
        fruit.Scale += FallSizeAdd;
        drawX = RoundHalfEven(fruit.PosX);
        drawY = RoundHalfEven(fruit.PosY);
        // A fruit is checked against the monster until it hits once, because BossDone stops
        // further checks; an absorbing hit also starts the fade.
        if (!fruit.BossDone && OnMonsterHitCheck) {
            bool hitting = false, absorbing = false;
            OnMonsterHitCheck(this, TPoint{drawX, drawY}, hitting, absorbing);
            TFruit& checked = fruits_[index];
            if (hitting) checked.BossDone = true;
            if (hitting && absorbing) checked.Fading = true;
        }
        TFruit& falling = fruits_[index];
        // Landing is judged on the unrounded position but recorded at the rounded one, which is
        // where the bounce path starts.
        if (falling.PosY >= GroundVertPos) {
            falling.State = 1;
            falling.LandX = drawX;
            falling.LandY = drawY;
            playBounce();
            // The report reads a copy because the handler may add fruits and move this one.
            const TFruit landed = falling;
            if (OnGroundHit) OnGroundHit(*this, landed.Content, landed.TileX);
        }
    } else {
        TFruit& f = fruit;
        // The step is capped at 30, so a path with no missing entry still ends on its thirtieth
        // frame. The first bouncing frame uses entry 0, the landing spot itself.
        f.BounceStep = f.BounceStep < kBounceSteps ? f.BounceStep + 1 : kBounceSteps;
        const TOffset offset = kPaths[f.Path - 1][f.BounceStep - 1];
        f.Scale += f.BounceGrow;
        f.Angle += f.RollDir ? RollAngleStep : -RollAngleStep;
        if (f.Angle >= 360) f.Angle -= 360;
        if (f.Angle < 0) f.Angle += 360;
        if (f.BounceStep == 10) playBounce();
        // A finished path frees the slot at once, with no last drawing or dust.
        if (offset.X == kPathEnd || f.BounceStep >= kBounceSteps) {
            f.State = 2;
            return;
        }
        drawX = f.LandX + offset.X;
        drawY = f.LandY + offset.Y;
        if (OnDustEffectRequest) OnDustEffectRequest(*this, drawX, drawY);
    }
    // The handlers may have grown the table: look the fruit up again.
    TFruit& now = fruits_[index];
    if (now.Fading) {
        // Each faded frame takes 65 off the alpha: 255, 190, 125, 60, then below zero, so the
        // fruit is gone on its fourth faded frame.
        now.Alpha -= kFadeStep;
        if (now.Alpha <= 0) {
            now.Alpha = 0;
            now.State = 2;
        }
    }
    if (now.State != 2) drawFruit(now, drawX, drawY);
}

void TFallingFruits::drawFruit(const TFruit& fruit, int x, int y) const
{
    // A flower blown off the board keeps its own look.
    const bool flower = fruit.Content == kFlower;
    TImageListItem* image = images_.Find(flower ? Img("FlowersRooted") : Img("FruitsOutsideBig"));
    if (!image) return;
    // A fruit uses its content minus one as the frame; a negative frame falls back to 0.
    const int frame = flower ? NewFlowerIndex - 1 : fruit.Content - 1;
    image->DrawColor(x + AdjustX, y + AdjustY, static_cast<float>(fruit.Angle), 0.5f, 0.5f, fruit.Scale, fruit.Scale,
                     255, 255, 255, fruit.Alpha, frame < 0 ? 0 : frame, 0);
}
