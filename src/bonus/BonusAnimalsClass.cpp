/*
 * Runs the bonus stage's flying animals from a fixed table of records that is reused, never grown.
 * Reset, then Start, then Update and Draw each frame, with Click feeding hits. Timers in Update
 * spawn plain animals, which may carry score, money or a tool, and letter carriers. A hit animal
 * plays its hit sequence, tumbles down and frees its record. Draw shows each record as Update last
 * left it. Callbacks ask whether a tool may be offered, report hits, and report the falling
 * position for dust. The record also keeps totals for clicks, hits, money and tools won.
 */
#include "BonusAnimalsClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"

#include <algorithm>
#include <climits>

namespace {

// With 8 tools held and one in the air, 8 + 1 is not below 9, so no more is offered.
constexpr int kMaxHeldTools = 9;   // a tool wall holds nine of each tool

// An animal that leaves this area is gone.
constexpr double kAreaLeft = 40, kAreaTop = -80, kAreaRight = 880, kAreaBottom = 680;

struct TIconLook {
    int OffsetX, OffsetY;            // from the animal's top-left
    float Min, Max, Inc, Dec;        // its swing
};
// By bonus kind, money bag to letter: where the carried thing hangs and how it swings.
constexpr TIconLook kIcons[5] = {
    {10, 51, -20, 20, 3.3f, 3.3f},   // money bag
    {12, 63, -10, 10, 2.0f, 2.0f},   // magic key
    {2, 52, -8, 8, 1.8f, 1.8f},      // broom
    {12, 57, -9, 9, 1.9f, 1.9f},     // aerosol
    {12, 44, -6, 6, 1.5f, 1.5f},     // letter
};
// Valid only for the five kinds from boMoney to boLetter, which must be consecutive. drawIcon
// returns before this for boScore.
const TIconLook& iconLook(TBonusKind kind)
{
    return kIcons[kind - boMoney];
}

// Letters are left out: drawIcon draws them with a shine instead, and Click gives only these four
// the extra icon height.
bool carriesIcon(TBonusKind kind)
{
    return kind == boMoney || kind == boMagicKey || kind == boBroom || kind == boAerosol;
}

// Round(1 / probability): a chance of 1 in that many; below 1 counts as 1, no chance as 0.
int oneIn(double probability)
{
    // The negated test also sends NaN and negatives to 0. For 0.4, 1/0.4 = 2.5 rounds half-even to
    // 2. For 2.0, 0.5 rounds to 0 and is raised to 1. A tiny probability is clamped to INT_MAX
    // before conversion.
    if (!(probability > 0)) return 0;
    const double n = 1.0 / probability;
    if (n >= INT_MAX) return INT_MAX;
    return std::max(1, RoundHalfEven(n));
}

}  // namespace

bool MayOfferBonusTool(int held, bool iconInFlight)
{
    return held + (iconInFlight ? 1 : 0) < kMaxHeldTools;
}

// Each bonus kind gets its own swing, shared by every animal carrying that kind. Until Reset, the
// letters wait in word order.
TBonusAnimals::TBonusAnimals(TOmegaImageList& images)
    : images_(images)
{
    for (int kind = boMoney; kind <= boLetter; ++kind) {
        const TIconLook& look = iconLook(static_cast<TBonusKind>(kind));
        swing_[static_cast<std::size_t>(kind - boMoney)].SetUp(look.Min, look.Max, look.Inc, look.Dec);
    }
    for (TAnimal& animal : animals_) {
        animal.HitAnim.SetSeq(HitAnimSeqStr);
        animal.HitAnim.Looped = false;
    }
    // The letters' order is drawn by Reset, at the start of each stage.
    std::copy(kBonusWord.begin(), kBonusWord.end(), remaining_.begin());
    remainingCount_ = kBonusLetterCount;
}

void TBonusAnimals::Reset()
{
    for (TAnimal& animal : animals_) {
        animal = TAnimal{};
        animal.HitAnim.SetSeq(HitAnimSeqStr);
        animal.HitAnim.Looped = false;
    }
    // Each letter in turn is drawn from those left.
    std::array<char, kBonusLetterCount> pool{};
    std::copy(kBonusWord.begin(), kBonusWord.end(), pool.begin());
    // Draws without replacement from the first `left` entries of pool and closes the gap. With
    // pool BONUS and pick 1, 'O' goes first and pool becomes BNUS.
    for (int left = kBonusLetterCount; left > 0; --left) {
        const int pick = Random(left);
        remaining_[static_cast<std::size_t>(kBonusLetterCount - left)] = pool[static_cast<std::size_t>(pick)];
        std::copy(pool.begin() + pick + 1, pool.begin() + left, pool.begin() + pick);
    }
    remainingCount_ = kBonusLetterCount;
    slot_ = 0;
    normalTimer_ = specialTimer_ = 0;
    keysWon_ = broomsWon_ = aerosolsWon_ = 0;
    clicks_ = hittingClicks_ = animalsHit_ = moneyEarned_ = 0;
    started_ = spawning_ = false;
}

void TBonusAnimals::Start()
{
    started_ = true;
    spawning_ = true;
}

// Animals in the air keep flying, but Click ignores every click from now on.
void TBonusAnimals::StopSpawning()
{
    spawning_ = false;
}

// An image without a size keeps the current width and height.
void TBonusAnimals::LoadSizes()
{
    const TTileSize size = images_.TileSize(AnimalImage);
    if (size.Width > 0 && size.Height > 0) {
        AnimalWidth = size.Width;
        AnimalHeight = size.Height;
    }
}

// 3 hitting clicks out of 4 clicks give 75.
int TBonusAnimals::Accuracy() const
{
    if (clicks_ == 0) return 0;
    return std::min(100, RoundHalfEven(static_cast<double>(hittingClicks_) / clicks_ * 100));
}

int TBonusAnimals::FlyingCount() const
{
    return static_cast<int>(std::count_if(animals_.begin(), animals_.end(),
                                          [](const TAnimal& a) { return a.State == asFlying; }));
}

int TBonusAnimals::FlyingSpecialCount() const
{
    return static_cast<int>(std::count_if(animals_.begin(), animals_.end(),
                                          [](const TAnimal& a) { return a.State == asFlying && a.Special; }));
}

int TBonusAnimals::ToolsWon(TBonusKind kind) const
{
    switch (kind) {
    case boMagicKey: return keysWon_;
    case boBroom: return broomsWon_;
    case boAerosol: return aerosolsWon_;
    default: return 0;
    }
}

// Any kind other than key or broom lands on the aerosol counter, so hit calls this only for the
// three tools.
int& TBonusAnimals::toolsWon(TBonusKind kind)
{
    return kind == boMagicKey ? keysWon_ : kind == boBroom ? broomsWon_ : aerosolsWon_;
}

// ---- Spawning ----

TBonusAnimals::TAnimal* TBonusAnimals::nextFreeSlot()
{
    // Cycles slot_ through 1..kRecordCount, so after Reset the first call takes record 0. A busy
    // slot yields null and that spawn is skipped rather than searched past.
    slot_ = slot_ % kRecordCount + 1;
    TAnimal& animal = animals_[static_cast<std::size_t>(slot_ - 1)];
    return animal.State == asFree ? &animal : nullptr;
}

bool TBonusAnimals::anyFlyingCarries(TBonusKind kind) const
{
    return std::any_of(animals_.begin(), animals_.end(),
                       [kind](const TAnimal& a) { return a.State == asFlying && a.Kind == kind; });
}

bool TBonusAnimals::letterCarried(char letter) const
{
    return std::any_of(animals_.begin(), animals_.end(), [letter](const TAnimal& a) {
        return a.State == asFlying && a.Special && a.Letter == letter;
    });
}

// The tools follow what the player can use: the broom with any tool unlocked, the key with
// the key or all three, the aerosol only with all three.
bool TBonusAnimals::toolUnlocked(TBonusKind kind) const
{
    switch (kind) {
    case boBroom: return MaxToolKind == toMagicKey || MaxToolKind == toBroom || MaxToolKind == toAerosol;
    case boMagicKey: return MaxToolKind == toMagicKey || MaxToolKind == toAerosol;
    case boAerosol: return MaxToolKind == toAerosol;
    default: return false;
    }
}

// A cap of 0 disables the tool, as do a cap already reached, one already in the air, or no
// question handler. The handler writes its answer into mayAdd.
bool TBonusAnimals::mayCarryTool(TBonusKind kind, int maxWon)
{
    if (maxWon <= 0 || ToolsWon(kind) >= maxWon || anyFlyingCarries(kind) || !OnMayAddToolQuestion) return false;
    bool mayAdd = false;
    OnMayAddToolQuestion(*this, kind, mayAdd);
    return mayAdd && toolUnlocked(kind);
}

void TBonusAnimals::spawnNormal()
{
    normalTimer_ += FrameTime;
    // The timer restarts at each trigger whether or not an animal appears, so a spawn is tried at
    // most once per TriggerInterval.
    if (normalTimer_ < TriggerInterval) return;
    normalTimer_ = 0;
    const int chance = oneIn(Probability);
    if (chance == 0 || Random(chance) != 0) return;
    if (FlyingCount() >= MaxActiveAnimals) return;
    TAnimal* animal = nextFreeSlot();
    if (!animal) return;

    animal->State = asFlying;
    animal->Special = false;
    animal->WalkCounter = animal->LongCounter = 0;
    animal->Alpha = 0;
    animal->Roll = 0;
    animal->Kind = boScore;
    animal->Letter = ' ';
    // Every draw is made; a later success overrides an earlier one.
    if (Random(OneMoneyPerAnimalsProb) == 0) animal->Kind = boMoney;
    if (Random(OneBroomPerAnimalsProb) == 0 && mayCarryTool(boBroom, MaxAcqBrooms)) animal->Kind = boBroom;
    if (Random(OneAerosolPerAnimalsProb) == 0 && mayCarryTool(boAerosol, MaxAcqAerosols)) animal->Kind = boAerosol;
    if (Random(OneMagicKeyPerAnimalsProb) == 0 && mayCarryTool(boMagicKey, MaxAcqMagicKeys))
        animal->Kind = boMagicKey;
    // Only money carriers hold an amount, which hit adds on top of MoneyPerAnimal.
    animal->Amount = animal->Kind == boMoney ? MoneyBonusPerAnimal : 0;
    place(*animal);
}

void TBonusAnimals::spawnSpecial()
{
    specialTimer_ += FrameTime;
    if (specialTimer_ < SpecialTriggerInterval) return;
    specialTimer_ = 0;
    if (FlyingSpecialCount() >= MaxActiveSpecialAnimals) return;
    // The last remaining letter that no carrier in the air holds.
    char letter = 0;
    // Scans from the end of the shuffled letters, so the letter offered is the last one left that
    // is not already in flight.
    for (int i = remainingCount_ - 1; i >= 0 && letter == 0; --i)
        if (!letterCarried(remaining_[static_cast<std::size_t>(i)])) letter = remaining_[static_cast<std::size_t>(i)];
    if (letter == 0) return;
    TAnimal* animal = nextFreeSlot();
    if (!animal) return;

    animal->State = asFlying;
    animal->Special = true;
    animal->WalkCounter = 0;
    animal->Alpha = 0;
    animal->Roll = 0;
    animal->Kind = boLetter;
    animal->Amount = 0;
    // Parks the hit point out of reach until a hit sets it.
    animal->HitX = animal->HitY = -99;
    animal->Letter = letter;
    place(*animal);
    if (AnimalKind == anLadybugs) PlaySound(Sfx("Ladybug"));
}

void TBonusAnimals::place(TAnimal& animal)
{
    // Each speed is a difference of two draws. VX runs from -1.4 to 1.4 in steps of 0.35, most
    // often near 0. Starts fall at X 200..680 in steps of 24 and Y 100..500 in steps of 20.
    const int a = Random(5);
    const int b = Random(5);
    animal.VX = 0.35 * (b - a);
    const int c = Random(4);
    const int d = Random(4);
    animal.VY = 0.35 * (d - c);
    animal.X = 200 + 24 * Random(21);
    animal.Y = 100 + 20 * Random(21);
    newAcceleration(animal);
    animal.VX *= MoveSpeedRatio;
    animal.VY *= MoveSpeedRatio;
    if (animal.Special) {
        // Letter carriers are quicker and start nearer the middle.
        animal.VX *= SpecialMoveSpeedRatio;
        animal.VY *= SpecialMoveSpeedRatio;
        // Letter carriers start at X 330..530 and Y 150..330.
        animal.X = 330 + 20 * Random(11);
        animal.Y = 150 + 20 * Random(10);
    }
}

void TBonusAnimals::newAcceleration(TAnimal& animal)
{
    // Each acceleration lies in -0.8..0.8 in steps of 0.1 before the speed ratios.
    const int a = Random(9);
    const int b = Random(9);
    animal.AX = 0.1 * (a - b);
    const int c = Random(9);
    const int d = Random(9);
    animal.AY = 0.1 * (c - d);
    animal.AX *= MoveSpeedRatio;
    animal.AY *= MoveSpeedRatio;
    if (animal.Special) {
        animal.AX *= SpecialMoveSpeedRatio;
        animal.AY *= SpecialMoveSpeedRatio;
    }
}

// ---- The frame ----

void TBonusAnimals::Update()
{
    if (!Visible || !started_) return;
    if (spawning_) {
        spawnNormal();
        if (SpecialKindEnabled) spawnSpecial();
    }
    for (TValueUpDown& swing : swing_) swing.Step();
    for (TAnimal& animal : animals_) {
        // Each state's handler sets Shown again. An animal freed by fly or tumble during this
        // update is therefore still drawn once in its last state.
        animal.Shown = asFree;
        // Fades in by 24 per update, reaching full alpha on the 11th update.
        animal.Alpha = std::min(animal.Alpha + 24, 255);
        switch (animal.State) {
        case asFlying: fly(animal); break;
        case asHit:
            animal.Shown = asHit;
            animal.HitAnim.Step();
            animal.Tile = animal.HitAnim.Current();
            // The hit sequence is not looped, so reaching its end moves the animal on to falling.
            if (animal.HitAnim.AtEnd()) {
                animal.Roll = 0;
                animal.State = asFalling;
            }
            break;
        case asFalling: tumble(animal); break;
        case asFree: break;
        }
    }
}

void TBonusAnimals::fly(TAnimal& animal)
{
    animal.Shown = asFlying;
    animal.X += animal.VX;
    animal.Y += animal.VY;
    animal.VX += animal.AX;
    animal.VY += animal.AY;
    if (Random(6) == 0) newAcceleration(animal);
    // Past the speed limit the acceleration turns; the speed itself turns back over the next updates.
    const double limit = animal.Special ? SpecialMoveStepSpeedLimit : MoveStepSpeedLimit;
    // Speeds are only checked after they change, so an animal may go past the limit for a few
    // updates.
    if (animal.VX > limit || animal.VX < -limit) animal.AX = -animal.AX;
    if (animal.VY > limit || animal.VY < -limit) animal.AY = -animal.AY;
    if (animal.X < kAreaLeft || animal.X > kAreaRight || animal.Y < kAreaTop || animal.Y > kAreaBottom)
        animal.State = asFree;   // shown once more

    const int walkLength = static_cast<int>(AnimSeqStr.size());
    // With CanPauseAnimation, an animal that did not move keeps its walk frame. Otherwise the
    // counter cycles 1..walkLength.
    if (!CanPauseAnimation || animal.X != animal.PrevX || animal.Y != animal.PrevY)
        if (++animal.WalkCounter > walkLength) animal.WalkCounter = 1;
    // Capped at the interval so the timer cannot grow without bound while the direction holds.
    animal.DirTimer = std::min(animal.DirTimer + FrameTime, DirChangeMinInterval);
    if (CanChangeDir) {
        // An unchanged X counts as moving left.
        const bool movesRight = animal.X > animal.PrevX;
        if (movesRight != animal.Direction && animal.DirTimer >= DirChangeMinInterval) {
            animal.Direction = movesRight;
            animal.DirTimer = 0;
        }
    }
    animal.PrevX = animal.X;
    animal.PrevY = animal.Y;
    if (UseSpecialLongSeqStr) {
        if (++animal.LongCounter > MaxLongSeqStrIdx) animal.LongCounter = 1;
        // Cycles the tile through 0..MaxLongSeqStrIdx-1.
        animal.Tile = animal.LongCounter - 1;
    } else {
        const std::size_t at = static_cast<std::size_t>(animal.WalkCounter - 1);
        // Digit '3' in the sequence gives tile 2. A counter outside the string or any non-digit
        // gives tile 0.
        const char digit = at < AnimSeqStr.size() ? AnimSeqStr[at] : '1';
        animal.Tile = digit >= '1' && digit <= '9' ? digit - '1' : 0;
    }
}

void TBonusAnimals::tumble(TAnimal& animal)
{
    animal.Shown = asFalling;
    animal.Y += FallingMoveStep;
    if (animal.Y >= DisappearVertPosY) animal.State = asFree;   // shown once more
    // Reports the fall for dust only while the animal is within DustEffectAfterHitRange below
    // where it was hit.
    if (animal.Y - animal.HitY <= DustEffectAfterHitRange && OnFallingPosUpdate)
        OnFallingPosUpdate(*this, TPoint{RoundHalfEven(animal.X), RoundHalfEven(animal.Y)});
    // Turns 12 degrees per update, a full turn every 30 updates, on the hit sequence's last tile.
    animal.Roll += 12;
    if (animal.Roll >= 360) animal.Roll -= 360;
    animal.Tile = static_cast<int>(HitAnimSeqStr.size()) - 1;
}

void TBonusAnimals::Draw() const
{
    if (!Visible || !started_) return;
    for (const TAnimal& animal : animals_) {
        const int x = RoundHalfEven(animal.X), y = RoundHalfEven(animal.Y);
        // Goes by Shown rather than State, which keeps a just-freed animal on screen for one more
        // frame.
        switch (animal.Shown) {
        case asFlying: {
            drawIcon(animal);
            if (TImageListItem* image = images_.Find(animal.Special ? SpecialAnimalImage : AnimalImage))
                image->DrawMirrored(x, y, 0, 0.5f, 0.5f, 1, 1, MakeColor(255, 255, 255, animal.Alpha), false,
                                    animal.Direction, animal.Tile, 0);
            break;
        }
        case asHit:
            if (TImageListItem* image = images_.Find(animal.Special ? SpecialAnimalHitImage : AnimalHitImage))
                image->DrawColor(x, y, 0, 0.5f, 0.5f, 1, 1, 255, 255, 255, animal.Alpha, animal.Tile, 0);
            break;
        case asFalling:
            if (TImageListItem* image = images_.Find(animal.Special ? SpecialAnimalHitImage : AnimalHitImage))
                image->DrawColor(RoundHalfEven(animal.X + AnimalRollAdjX), RoundHalfEven(animal.Y + AnimalRollAdjY),
                                 static_cast<float>(animal.Roll), 0.65f, 0.25f, 1, 1, 255, 255, 255, animal.Alpha,
                                 animal.Tile, 0);
            break;
        case asFree: break;
        }
    }
}

void TBonusAnimals::drawIcon(const TAnimal& animal) const
{
    if (animal.Kind == boScore) return;
    const TIconLook& look = iconLook(animal.Kind);
    const float swing = swing_[static_cast<std::size_t>(animal.Kind - boMoney)].Value;
    const int x = RoundHalfEven(animal.X + look.OffsetX), y = RoundHalfEven(animal.Y + look.OffsetY);
    if (carriesIcon(animal.Kind)) {
        images_.DrawSmooth(BonusImage, x, y, swing, 0.5f, 0.33f, 1, 1, 255, 255, 255, animal.Alpha,
                           animal.Kind - boMoney);
        return;
    }
    // The shine fades in with the carrier, at most 165: an alpha of 255 gives 165.
    if (TImageListItem* shine = images_.Find(Img("BonusLetterShine")))
        shine->DrawColor(RoundHalfEven(animal.X + look.OffsetX + BonusShineAdjustX),
                         RoundHalfEven(animal.Y + look.OffsetY + BonusShineAdjustY), 0, 0.5f, 0.5f, 1, 1, 255, 255,
                         255, RoundHalfEven(animal.Alpha / 255.0 * 165), 0, 2);
    // Frames 5 and up are the bright letters, in word order, as on the acquired-letters row.
    images_.DrawSmooth(Img("BonusLetters"), x, y, swing, 0.5f, 0.33f, 1, 1, 255, 255, 255, animal.Alpha,
                       5 + BonusLetterIndex(animal.Letter));
}

// ---- Clicks ----

void TBonusAnimals::Click(int x, int y, int button)
{
    // Only left clicks count, and only while spawning, so accuracy covers the spawning period
    // alone.
    if (!Visible || !spawning_ || button != kMouseLeft) return;
    ++clicks_;
    bool anyHit = false;
    for (TAnimal& animal : animals_) {
        if (animal.State != asFlying) continue;
        const int left = RoundHalfEven(animal.X), top = RoundHalfEven(animal.Y);
        const int bottom = top + AnimalHeight + (carriesIcon(animal.Kind) ? BonusIconAddHeight : 0);
        // Edges count as inside. One click can hit several overlapping animals, yet it counts as a
        // single hitting click.
        if (x < left || x > left + AnimalWidth || y < top || y > bottom) continue;
        hit(animal);
        anyHit = true;
    }
    if (anyHit) ++hittingClicks_;
}

void TBonusAnimals::hit(TAnimal& animal)
{
    ++animalsHit_;
    animal.State = asHit;
    animal.HitX = animal.X;
    animal.HitY = animal.Y;
    animal.HitAnim.SetSeq(HitAnimSeqStr);
    animal.HitAnim.Reset();
    // Draws 0..6: 0-2 play AnimalHit3, 3-5 AnimalHit2 and 6 AnimalHit1, so the last is three times
    // rarer.
    const int sound = Random(7);
    PlaySound(sound <= 2 ? Sfx("AnimalHit3") : sound <= 5 ? Sfx("AnimalHit2") : Sfx("AnimalHit1"));
    moneyEarned_ += MoneyPerAnimal;
    if (animal.Kind == boMoney) moneyEarned_ += animal.Amount;
    if (animal.Kind == boMagicKey || animal.Kind == boBroom || animal.Kind == boAerosol) ++toolsWon(animal.Kind);
    // Removing the letter lets spawnSpecial offer the next remaining letter.
    if (animal.Kind == boLetter) removeRemaining(animal.Letter);
    if (OnHit)
        OnHit(*this, TPoint{RoundHalfEven(animal.X), RoundHalfEven(animal.Y)}, animal.Kind, animal.Amount,
              animal.Letter);
}

void TBonusAnimals::removeRemaining(char letter)
{
    auto end = remaining_.begin() + remainingCount_;
    auto at = std::find(remaining_.begin(), end, letter);
    // A letter no longer remaining, or never there, is ignored. The rest shift down, keeping their
    // drawn order.
    if (at == end) return;
    std::copy(at + 1, end, at);
    --remainingCount_;
}
