/*
 * Keeps the twenty trophies' earned flags, wobble and glow, and turns pointer positions into a
 * hovered trophy. MouseMove finds the trophy whose hit box holds the pointer, kicks its wobble to
 * full swing and reports a changed selection. Frame then damps every wobble, draws each trophy and
 * fades each glow toward the hovered one. Positions come from kTrophyPlaces added to the panel
 * origin given to SetOrigin, and sizes from LoadSizes, so both should be set before drawing or hit
 * testing. Trophy indices are 1..20 throughout, and 0 in hovered_ means none.
 */
#include "TrophiesClass.h"

#include "TrophyLayout.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

constexpr int kLockedTile = 20;
constexpr int kAdditive = 2;
constexpr float kWobbleDamp = 0.1f;
constexpr float kWobbleSlowDown = 0.0015f;
constexpr float kSlowestWobble = 0.0005f;
constexpr int kHighlightRise = 25, kHighlightFall = 9, kHighlightMax = 100, kHighlightCut = 5;
constexpr int kHitMargin = 28;   // the hit box leaves this much of the tile's width and height out

const TTrophyPlace& place(int trophyIdx)
{
    // Trophy indices are 1-based and the table is 0-based; every caller passes 1..20, either from
    // its loop or after inRange.
    return kTrophyPlaces[trophyIdx - 1];
}

}  // namespace

TTrophies::TTrophies(TOmegaImageList& images)
    : images_(images)
{
    StopAllWobbles();
}

void TTrophies::damp(TValueUpDown& wobble) const
{
    // Each frame the swing range shrinks by 0.1 toward zero from both sides, and the speeds drop
    // by 0.0015 down to the slowest wobble. From MouseMove's ±5 at 0.4, the range is gone after 50
    // frames and the speed reaches its floor after about 266.
    wobble.Min = std::min(wobble.Min + kWobbleDamp, 0.0f);
    wobble.Max = std::max(wobble.Max - kWobbleDamp, 0.0f);
    wobble.Inc = std::max(wobble.Inc - kWobbleSlowDown, kSlowestWobble);
    wobble.Dec = std::max(wobble.Dec - kWobbleSlowDown, kSlowestWobble);
    wobble.Step();
}

void TTrophies::Frame()
{
    const std::string_view image = Img("Trophies");
    for (int i = 1; i <= 20; ++i) {
        TTrophy& trophy = trophies_[static_cast<std::size_t>(i - 1)];
        damp(trophy.Wobble);
        const TTrophyPlace& at = place(i);
        const int x = origin_.X + at.X, y = origin_.Y + at.Y;
        const float angle = trophy.Wobble.Value;
        images_.DrawSmooth(image, x, y, angle, 0.5f, 0.5f, at.Scale, at.Scale, 255, 255, 255, 255,
                           trophy.Earned ? i - 1 : kLockedTile);
        if (i == hovered_) {
            // The glow climbs 25 a frame to its cap of 100, four frames from zero. Elsewhere it
            // falls 9 a frame and snaps to zero below 5, so from 100 it is gone after 11 frames
            // (100, 91, …, 10, 1, 0).
            trophy.Highlight = std::min(trophy.Highlight + kHighlightRise, kHighlightMax);
        } else {
            trophy.Highlight -= kHighlightFall;
            if (trophy.Highlight < kHighlightCut) trophy.Highlight = 0;
        }
        // The glow is tile 20 tinted yellow (255, 255, 0), drawn with the kAdditive blend at the
        // highlight as its alpha, at the trophy's own place, angle and scale.
        if (trophy.Highlight > 0)
            images_.DrawSmoothBlend(image, x, y, angle, 0.5f, 0.5f, at.Scale, at.Scale, 255, 255, 0, trophy.Highlight,
                                    kLockedTile, kAdditive);
    }
}

TTrophies::TBox TTrophies::HitBox(int trophyIdx) const
{
    if (!inRange(trophyIdx)) return {0, 0, 0, 0};
    const TTrophyPlace& at = place(trophyIdx);
    // The box is the tile less the margin, scaled and centred in the unscaled tile, since trophies
    // scale about their centre. For trophy 1 with a 100-wide tile, width = round(72 × 0.937 =
    // 67.464) = 67 and left = origin.X + 166 + 16.5, which is 182 with origin.X at 0 (half to
    // even).
    const int width = RoundHalfEven((TrophyOrigWidth - kHitMargin) * static_cast<double>(at.Scale));
    const int height = RoundHalfEven((TrophyOrigHeight - kHitMargin) * static_cast<double>(at.Scale));
    const int left = RoundHalfEven(origin_.X + at.X + (TrophyOrigWidth - width) / 2.0);
    const int top = RoundHalfEven(origin_.Y + at.Y + (TrophyOrigHeight - height) / 2.0);
    return {left, top, width, height};
}

void TTrophies::MouseMove(int x, int y)
{
    hovered_ = 0;
    for (int i = 1; i <= 20; ++i) {
        const TBox box = HitBox(i);
        // Edges count as inside. Boxes are tried in index order, so where two overlap the lower
        // index wins.
        if (x < box.Left || x > box.Left + box.Width || y < box.Top || y > box.Top + box.Height) continue;
        hovered_ = i;
        // Moving over a trophy keeps it wobbling at full swing; it calms down once left alone.
        TValueUpDown& wobble = trophies_[static_cast<std::size_t>(i - 1)].Wobble;
        wobble.Min = -5;
        wobble.Max = 5;
        wobble.Inc = 0.4f;
        wobble.Dec = 0.4f;
        break;
    }
    // No trophy is reported as kNoTrophySelected, never as 0, so the lastReported_ of 0 set by
    // StopAllWobbles makes the next move always report.
    const int selection = hovered_ == 0 ? kNoTrophySelected : hovered_;
    if (selection == lastReported_) return;
    lastReported_ = selection;
    if (OnSelectionChange) OnSelectionChange(*this, selection);
}

void TTrophies::StopAllWobbles()
{
    for (TTrophy& trophy : trophies_) {
        // Zero swing at the slowest speed keeps every trophy still until it is hovered.
        trophy.Wobble.SetUp(0, 0, kSlowestWobble, kSlowestWobble);
        trophy.Highlight = 0;
    }
    hovered_ = 0;
    lastReported_ = 0;
}

void TTrophies::SetEarned(const std::array<bool, 20>& earned)
{
    // earned[0] is trophy 1.
    for (std::size_t i = 0; i < trophies_.size(); ++i) trophies_[i].Earned = earned[i];
}

void TTrophies::SetOrigin(int x, int y)
{
    origin_ = TPoint{x, y};
}

void TTrophies::LoadSizes()
{
    // A size of zero or less keeps the previous width and height, which start at 100.
    const TTileSize size = images_.TileSize(Img("Trophies"));
    if (size.Width > 0) TrophyOrigWidth = size.Width;
    if (size.Height > 0) TrophyOrigHeight = size.Height;
}

TPoint TTrophies::TrophyCenter(int trophyIdx) const
{
    if (!inRange(trophyIdx)) return origin_;
    const TTrophyPlace& at = place(trophyIdx);
    // Scaling about the tile's centre leaves the centre in place, so half the unscaled tile is
    // used. For trophy 7 with a 100 by 100 tile and origin (122, 3), the result is (122 + 32 + 50,
    // 3 + 246 + 50) = (204, 299).
    return TPoint{origin_.X + at.X + TrophyOrigWidth / 2, origin_.Y + at.Y + TrophyOrigHeight / 2};
}

float TTrophies::TrophyScale(int trophyIdx) const
{
    return inRange(trophyIdx) ? place(trophyIdx).Scale : 0.0f;
}

int TTrophies::RandomEarnedTrophy() const
{
    int earned = 0;
    for (const TTrophy& trophy : trophies_) earned += trophy.Earned;
    if (earned == 0) return 0;
    // The pick counts down over the earned trophies in index order: with 3, 7 and 12 earned, a
    // pick of 1 skips 3 and returns 7.
    int pick = LooksRandom(earned);
    for (int i = 1; i <= 20; ++i)
        if (trophies_[static_cast<std::size_t>(i - 1)].Earned && pick-- == 0) return i;
    return 0;
}

bool TTrophies::ShineSpot(TPoint& pos, float& size) const
{
    const int trophyIdx = RandomEarnedTrophy();
    if (trophyIdx == 0) return false;
    pos = TrophyCenter(trophyIdx);
    // The shine is as wide as the scaled trophy, for example 100 × 1.57 = 157 for trophy 19.
    size = static_cast<float>(TrophyOrigWidth) * TrophyScale(trophyIdx);
    return true;
}

bool TTrophies::Earned(int trophyIdx) const
{
    return inRange(trophyIdx) && trophies_[static_cast<std::size_t>(trophyIdx - 1)].Earned;
}

float TTrophies::Wobble(int trophyIdx) const
{
    return inRange(trophyIdx) ? trophies_[static_cast<std::size_t>(trophyIdx - 1)].Wobble.Value : 0.0f;
}

int TTrophies::Highlight(int trophyIdx) const
{
    return inRange(trophyIdx) ? trophies_[static_cast<std::size_t>(trophyIdx - 1)].Highlight : 0;
}
