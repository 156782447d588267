/*
 * Shows the combo badges. CheckMatch examines a matched group and starts double-match and match-X
 * badges on the board side and row of the swapped tile; CountLandedFruit counts landing fruit and
 * starts the fruit-rain badge once enough land without a long pause. The badges at indices below
 * kRainBadge - 1 go to the side slots, and the one at kRainBadge - 1 is used only for rain.
 * Update, once per frame, steps the shared tilt and breathing oscillators, ends a stalled rain
 * run, and moves each badge in from its hide point, rests it for MinShowingTime and moves it back
 * out, calling OnAComboArrive on arrival. Draw renders them with the shared oscillators.
 */
#include "CombosClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// Where the badges rest: three slots on each side of the board, the rain below it.
constexpr TPoint kSlotPlaces[2][TCombos::SlotsPerSide] = {{{175, 137}, {180, 264}, {177, 414}},
                                                          {{655, 129}, {647, 244}, {656, 382}}};
constexpr TPoint kRainPlace{388, 540};
// A 1-based index: the array slot kRainBadge - 1 holds the rain badge.
constexpr int kRainBadge = 7;

// Steps without overshooting: from 100 toward 103 with a step of 5 lands on 103, so arrival can be
// tested by equality.
double toward(double from, double to, double step)
{
    if (from < to) return std::min(from + step, to);
    if (from > to) return std::max(from - step, to);
    return from;
}

}  // namespace

TCombos::TCombos(TOmegaImageList& images)
    : images_(images)
{
    // The tilt swings between -15 and 15 in steps of 3.
    tilt_.SetUp(-15, 15, 3, 3);
    breathing_.SetUp(1.0f, 1.1f, 0.01f, 0.011f);
    for (TBadge& badge : badges_) {
        badge.Popper.MaxRatio = 1.35f;
        badge.Popper.UpStep = 0.1f;
        badge.Popper.DownStep = 0.06f;
    }
    Reset();
}

void TCombos::Reset()
{
    for (TBadge& badge : badges_) {
        badge.Phase = TPhase::Free;
        badge.Popper.Reset();
    }
    landedInRun_ = 0;
    landedByColour_.fill(0);
    // At the maximum no run is building, so Update does not count the pause.
    sinceLastLanding_ = BetweenDropMaxTime;
    TotalMoneyBonus = 0;
}

int TCombos::FruitWorth(TComboItemKind kind, int matchXCount) const
{
    switch (kind) {
    case ciMatchX: return matchXCount;
    case ciDoubleMatch: return DoubleMatchFruitWorth;
    case ciFruitRain: return FruitRainFruitWorth;
    }
    return 0;
}

void TCombos::CheckMatch(const TBoardData& board, const TSimpleObjectArray& groupedFruits, TPoint swappedTilePos)
{
    // Columns above 5 are the right side. Rows 7 to 10 prefer slot 3, rows 4 to 6 slot 2, and
    // every other row slot 1.
    const int side = swappedTilePos.X > 5 ? 1 : 0;
    const int row = swappedTilePos.Y;
    const int preferred = row >= 7 && row <= 10 ? 3 : row >= 4 && row <= 6 ? 2 : 1;

    // Only fruit colours count: the mask also carries the flowers and tools collected with it.
    std::array<int, 7> byColour{};
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (!groupedFruits.At(x, y)) continue;
            const int content = board.At(x, y).Content;
            // Colours above FruitKindsInPlay are not counted, so byColour never goes past index 6.
            if (content >= 1 && content <= FruitKindsInPlay()) ++byColour[static_cast<std::size_t>(content)];
        }
    // Takes the two lowest colours with any fruit: with colours 2, 4 and 5 in the group the double
    // match shows 2 and 5... rather, 2 and 4.
    int lowest = 0, secondLowest = 0;
    for (int colour = 1; colour <= 6; ++colour) {
        if (byColour[static_cast<std::size_t>(colour)] == 0) continue;
        if (lowest == 0)
            lowest = colour;
        else if (secondLowest == 0)
            secondLowest = colour;
    }
    // Started before match-X, so the double match takes its slot first.
    if (secondLowest != 0) start(ciDoubleMatch, 0, lowest, secondLowest, preferred, side);

    int best = 0;
    // best starts at the empty index 0, and with a strict comparison the lowest colour wins a tie:
    // four each of colours 3 and 5 gives 3.
    for (int colour = 1; colour <= 6; ++colour)
        if (byColour[static_cast<std::size_t>(colour)] > byColour[static_cast<std::size_t>(best)]) best = colour;
    const int count = byColour[static_cast<std::size_t>(best)];
    // A count outside the match-X bounds starts no badge.
    if (best != 0 && count >= MinMatchXCount && count <= MaxMatchXCount) start(ciMatchX, count, best, best, preferred, side);
}

void TCombos::CountLandedFruit(int colour)
{
    // A colour outside 1 to 6 neither counts nor restarts the pause timer.
    if (colour < 1 || colour > 6) return;
    sinceLastLanding_ = 0;
    ++landedInRun_;
    ++landedByColour_[static_cast<std::size_t>(colour)];
    if (landedInRun_ < FruitRainFruitCount) return;
    // The rain shows the colour that landed most and the runner-up (lowest colour on a tie).
    int first = 1, firstCount = 0;
    for (int c = 1; c <= 6; ++c)
        if (landedByColour_[static_cast<std::size_t>(c)] > firstCount) {
            first = c;
            firstCount = landedByColour_[static_cast<std::size_t>(c)];
        }
    // The runner-up has the largest count strictly below the leader's: counts of 5 for colours 2
    // and 4 and 2 for colour 1 give 2 and 1. When no count is lower, second stays equal to first.
    int second = first, secondCount = 0;
    for (int c = 1; c <= 6; ++c) {
        const int n = landedByColour_[static_cast<std::size_t>(c)];
        if (n < firstCount && n > secondCount) {
            second = c;
            secondCount = n;
        }
    }
    // The run starts over after each rain.
    landedByColour_.fill(0);
    landedInRun_ = 0;
    start(ciFruitRain, 0, first, second, 1, 0);
}

int TCombos::freeSlot(int side, int preferred) const
{
    // Indexed by slot number 1 to 3; index 0 stays unused.
    std::array<bool, SlotsPerSide + 1> taken{};
    for (int b = 0; b < kRainBadge - 1; ++b) {
        const TBadge& badge = badges_[static_cast<std::size_t>(b)];
        if (badge.Phase != TPhase::Free && badge.Side == side) taken[static_cast<std::size_t>(badge.Slot)] = true;
    }
    int order[SlotsPerSide];
    // Preference 3 tries 3, 2, 1; preference 1 tries 1, 2, 3; preference 2 tries 2, 3, 1.
    if (preferred == 3) {
        order[0] = 3, order[1] = 2, order[2] = 1;
    } else {
        for (int i = 0; i < SlotsPerSide; ++i) order[i] = (preferred - 1 + i) % SlotsPerSide + 1;
    }
    for (const int slot : order)
        if (!taken[static_cast<std::size_t>(slot)]) return slot;
    // 0 means every slot on that side is taken.
    return 0;
}

void TCombos::start(TComboItemKind kind, int matchX, int first, int second, int preferredSlot, int side)
{
    PlaySound(Sfx("Combo"));
    TBadge* badge = nullptr;
    int slot = 1;
    if (kind == ciFruitRain) {
        // The rain always reuses the same badge and restarts it, even mid-show.
        badge = &badges_[kRainBadge - 1];   // a rain still showing starts over
        side = 0;
    } else {
        // A badge keeps its slot until it is free again; a side with three standing takes no more.
        if (Standing(side) >= SlotsPerSide) return;
        for (int b = 0; b < kRainBadge - 1 && !badge; ++b)
            if (badges_[static_cast<std::size_t>(b)].Phase == TPhase::Free) badge = &badges_[static_cast<std::size_t>(b)];
        slot = freeSlot(side, preferredSlot);
        // Without a free side badge or slot, no badge starts.
        if (!badge || slot == 0) return;
    }
    TBadge& b = *badge;
    b.Phase = TPhase::Arriving;
    b.Kind = kind;
    b.Side = side;
    b.Slot = slot;
    b.MatchX = static_cast<std::uint8_t>(matchX);
    b.First = static_cast<std::uint8_t>(first);
    b.Second = static_cast<std::uint8_t>(second);
    b.RestTime = 0;
    b.Alpha = 0;
    // Fade rates and speed vary per badge through LooksRandom.
    b.AlphaRise = 25 + LooksRandom(11);
    b.AlphaFall = 50 + 3 * LooksRandom(11);
    b.Speed = MinMoveStep + LooksRandom(4);
    b.Popper.Reset();
    if (kind == ciFruitRain) {
        b.Rest = kRainPlace;
        // The rain hides below its place; side badges hide outward, the left ones further left and
        // the right ones further right.
        b.Hide = TPoint{kRainPlace.X, kRainPlace.Y + HidePosDistance};
    } else {
        b.Rest = kSlotPlaces[side][slot - 1];
        b.Hide = TPoint{b.Rest.X + (side == 0 ? -HidePosDistance : HidePosDistance), b.Rest.Y};
    }
    // Every badge enters from its hide point with alpha 0.
    b.X = b.Hide.X;
    b.Y = b.Hide.Y;
}

int TCombos::Standing(int side) const
{
    int count = 0;
    for (int b = 0; b < kRainBadge - 1; ++b) {
        const TBadge& badge = badges_[static_cast<std::size_t>(b)];
        if (badge.Phase != TPhase::Free && badge.Side == side) ++count;
    }
    return count;
}

void TCombos::Update()
{
    if (!Visible) return;
    tilt_.Step();
    breathing_.Step();
    // The pause is timed only while a run is building.
    if (sinceLastLanding_ < BetweenDropMaxTime) {
        sinceLastLanding_ += FrameTime;
        if (sinceLastLanding_ >= BetweenDropMaxTime) {
            // A pause that long ends the rain that was building up.
            sinceLastLanding_ = BetweenDropMaxTime;
            landedInRun_ = 0;
            landedByColour_.fill(0);
        }
    }
    for (TBadge& badge : badges_)
        if (badge.Phase != TPhase::Free) advance(badge);
}

void TCombos::advance(TBadge& badge)
{
    // Checked before movement, so a badge that has rested long enough starts leaving in the same
    // frame.
    if (badge.Phase == TPhase::Resting) {
        badge.RestTime += FrameTime;
        if (badge.RestTime >= MinShowingTime) badge.Phase = TPhase::Leaving;
    }
    if (badge.Phase == TPhase::Arriving) {
        badge.X = toward(badge.X, badge.Rest.X, badge.Speed);
        badge.Y = toward(badge.Y, badge.Rest.Y, badge.Speed);
        if (badge.X == badge.Rest.X && badge.Y == badge.Rest.Y) {
            badge.Phase = TPhase::Resting;
            badge.Popper.PopNow();
            // The arrival count is the match-X count, 0 for a double match and 1 for rain.
            const std::uint8_t count = badge.Kind == ciMatchX ? badge.MatchX : badge.Kind == ciDoubleMatch ? 0 : 1;
            if (OnAComboArrive) OnAComboArrive(*this, badge.Kind, count, TPoint{badge.Rest.X, badge.Rest.Y});
        }
    } else if (badge.Phase == TPhase::Leaving) {
        badge.X = toward(badge.X, badge.Hide.X, badge.Speed);
        badge.Y = toward(badge.Y, badge.Hide.Y, badge.Speed);
        if (badge.X == badge.Hide.X && badge.Y == badge.Hide.Y) badge.Phase = TPhase::Free;
    }
    // Alpha rises while arriving or resting and falls while leaving, held within 0 to 255.
    if (badge.Phase == TPhase::Arriving || badge.Phase == TPhase::Resting)
        badge.Alpha = std::min(badge.Alpha + badge.AlphaRise, 255);
    else
        badge.Alpha = std::max(badge.Alpha - badge.AlphaFall, 0);
    // The pop animation runs only while the badge rests.
    if (badge.Phase == TPhase::Resting) badge.Popper.Update();
}

void TCombos::Draw() const
{
    if (!Visible) return;
    for (const TBadge& badge : badges_)
        if (badge.Phase != TPhase::Free) drawBadge(badge);
}

void TCombos::drawBadge(const TBadge& badge) const
{
    const float r = badge.Popper.Ratio();
    const float t = tilt_.Value;
    const float s = breathing_.Value;
    const bool rain = badge.Kind == ciFruitRain;
    // For rain, k moves the shine 52.5 pixels right and stretches it 2.5 times vertically.
    const double k = rain ? 1.5 : 0;
    const int x = RoundHalfEven(badge.X);
    const int y = RoundHalfEven(badge.Y);
    const int a = badge.Alpha;
    images_.DrawSmooth(Img("ComboShine"), RoundHalfEven(badge.X - 24 + 35 * k), y - 30, t, 0.5f, 0.5f, s * r,
                       static_cast<float>(s * r * (k + 1)), 255, 255, 255, a, 0);
    if (badge.Kind == ciMatchX) {
        images_.DrawSmooth(Img("ComboFruit"), x - 5, y + 10, t, 0.5f, 0.5f, 0.85f * s * r, 0.85f * s * r, 255, 255, 255, a,
                           badge.First - 1);
    } else {
        const float g = rain ? 0.4f : 0.0f;
        const int shift = rain ? 90 : 0;
        images_.DrawSmooth(Img("ComboFruit"), x - 8, y - 17, t, 0.5f, 0.5f, 0.75f * s * r * (1 + g),
                           0.75f * s * r * (1 + g), 255, 255, 255, a, badge.First - 1);
        images_.DrawSmooth(Img("ComboFruit"), x + 22 + shift, y + 19, -t, 0.5f, 0.5f, 0.7f * s * r * (1 + g),
                           0.7f * s * r * (1 + g), 255, 255, 255, a, badge.Second - 1);
    }
    if (rain)
        images_.DrawSmooth(Img("ComboTextFruitRain"), x, y, t / 3, 0.5f, 0.5f, s * r, s * r, 255, 255, 255, a, 0);
    else
        images_.DrawSmooth(Img("ComboText"), x, y, t / 3, 0.5f, 0.5f, s * r, s * r, 255, 255, 255, a,
                           badge.Kind == ciMatchX ? badge.MatchX - 4 : 4);
}

TCombos::TBadgeView TCombos::Badge(int badge) const
{
    // Badges are numbered from 1, and out-of-range numbers are clamped, so 0 reads badge 1.
    const TBadge& b = badges_[static_cast<std::size_t>(std::clamp(badge, 1, BadgeCount) - 1)];
    return TBadgeView{b.Phase, b.Kind, b.Side, b.Slot, b.MatchX, b.First, b.Second, b.X, b.Y};
}

bool TCombos::IsIdle() const
{
    // Idle once every badge, the rain badge included, is free.
    return std::all_of(badges_.begin(), badges_.end(), [](const TBadge& b) { return b.Phase == TPhase::Free; });
}
