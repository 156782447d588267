#include "LevelSelBGPlantsClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>
#include <algorithm>

namespace {

// A dot's middle lies at the middle of its 39-pixel hit box.
constexpr float kDotHalf = 19.5f;
// Stones every few pixels along the trail, none under a dot.
constexpr float kStoneSpacing = 11.0f;
constexpr float kClearAroundDot = 23.0f;
constexpr int kSamplesPerLeg = 40;
constexpr std::size_t kMaxDots = 30;
// The boss's mark stands up and to the right of its dot.
constexpr int kBossMarkX = 27, kBossMarkY = -24;
constexpr int kRainbowX = 232, kRainbowY = 34;
// A decoration stands this far from its dot's middle, across the trail, so neither the trail
// nor the dot at its largest covers it, and fits a box of this size, never grown beyond 1.5.
constexpr float kPlantDistance = 50.0f;
constexpr float kPlantBoxWidth = 52.0f, kPlantBoxHeight = 44.0f, kPlantMaxScale = 1.5f;
constexpr float kPlantClearOfOtherDots = 42.0f;
constexpr int kScreenMargin = 26;
// Not yet won: a dark shape that only hints at the decoration.
constexpr int kSilhouetteShade = 30, kSilhouetteAlpha = 150;

using TSpot = TLevelSelBGPlants::TSpot;

// A point of the smooth curve through p1 and p2 (Catmull-Rom), t in 0..1.
TSpot curvePoint(TSpot p0, TSpot p1, TSpot p2, TSpot p3, float t)
{
    const float t2 = t * t, t3 = t2 * t;
    const auto blend = [&](float a, float b, float c, float d) {
        return 0.5f * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
    };
    return {blend(p0.X, p1.X, p2.X, p3.X), blend(p0.Y, p1.Y, p2.Y, p3.Y)};
}

}  // namespace

TLevelSelBGPlants::TLevelSelBGPlants(TOmegaImageList& images)
    : images_(images)
{
}

void TLevelSelBGPlants::addStone(float x, float y, float angle)
{
    if (stoneCount_ >= MaxStones) return;
    // Three kinds of pebble in a fixed rhythm, so the trail never looks stamped.
    stones_[static_cast<std::size_t>(stoneCount_)] = {x, y, angle, (stoneCount_ * 7 + stoneCount_ / 3) % 3};
    ++stoneCount_;
}

void TLevelSelBGPlants::SetDots(std::span<const TTrailDot> dots)
{
    stoneCount_ = 0;
    bossCount_ = 0;
    std::array<TSpot, kMaxDots> centres{};
    std::size_t n = 0;
    for (const TTrailDot& dot : dots.first(std::min(dots.size(), kMaxDots))) {
        centres[n++] = {static_cast<float>(dot.Corner.X) + kDotHalf, static_cast<float>(dot.Corner.Y) + kDotHalf};
        if (dot.BossLevel && bossCount_ < MaxBossMarks)
            bossMarks_[static_cast<std::size_t>(bossCount_++)] = {dot.Corner.X + kBossMarkX, dot.Corner.Y + kBossMarkY};
    }
    const auto nearDot = [&](TSpot s) {
        for (std::size_t i = 0; i < n; ++i)
            if (std::hypot(s.X - centres[i].X, s.Y - centres[i].Y) < kClearAroundDot) return true;
        return false;
    };
    layPlants(dots.first(n), std::span<const TSpot>(centres.data(), n));
    float walked = kStoneSpacing / 2;
    for (std::size_t leg = 0; leg + 1 < n; ++leg) {
        const TSpot p0 = centres[leg == 0 ? 0 : leg - 1], p1 = centres[leg], p2 = centres[leg + 1],
                    p3 = centres[leg + 2 < n ? leg + 2 : n - 1];
        TSpot last = p1;
        for (int sample = 1; sample <= kSamplesPerLeg; ++sample) {
            const TSpot s = curvePoint(p0, p1, p2, p3, static_cast<float>(sample) / kSamplesPerLeg);
            walked += std::hypot(s.X - last.X, s.Y - last.Y);
            if (walked >= kStoneSpacing) {
                walked -= kStoneSpacing;
                if (!nearDot(s))
                    addStone(s.X, s.Y, static_cast<float>(std::atan2(s.Y - last.Y, s.X - last.X) * 180 / M_PI));
            }
            last = s;
        }
    }
}

void TLevelSelBGPlants::layPlants(std::span<const TTrailDot> dots, std::span<const TSpot> centres)
{
    plantCount_ = 0;
    const std::size_t n = dots.size();
    const auto clearOfOtherDots = [&](TSpot s, std::size_t own) {
        for (std::size_t i = 0; i < n; ++i)
            if (i != own && std::hypot(s.X - centres[i].X, s.Y - centres[i].Y) < kPlantClearOfOtherDots) return false;
        return true;
    };
    for (std::size_t i = 0; i < n && plantCount_ < MaxPlants; ++i) {
        if (dots[i].Plant.empty()) continue;
        const TSpot c = centres[i], prev = centres[i > 0 ? i - 1 : i], next = centres[i + 1 < n ? i + 1 : i];
        float dx = next.X - prev.X, dy = next.Y - prev.Y;
        const float length = std::hypot(dx, dy);
        if (length < 1.0f) {
            dx = 1.0f;
            dy = 0.0f;
        } else {
            dx /= length;
            dy /= length;
        }
        // Across the trail: above it, or for a boss level on the side away from the monster's
        // mark; the other side when a neighbouring dot sits there.
        TSpot side{-dy, dx};
        const bool flip = dots[i].BossLevel ? side.X * kBossMarkX + side.Y * kBossMarkY > 0 : side.Y > 0;
        if (flip) side = {-side.X, -side.Y};
        TSpot spot{c.X + side.X * kPlantDistance, c.Y + side.Y * kPlantDistance};
        if (!clearOfOtherDots(spot, i)) spot = {c.X - side.X * kPlantDistance, c.Y - side.Y * kPlantDistance};
        plants_[static_cast<std::size_t>(plantCount_++)] = {
            dots[i].Plant, std::clamp(static_cast<int>(std::lround(spot.X)), kScreenMargin, 800 - kScreenMargin),
            std::clamp(static_cast<int>(std::lround(spot.Y)), kScreenMargin, 600 - kScreenMargin),
            dots[i].PlantEarned};
    }
}

void TLevelSelBGPlants::Frame()
{
    if (!Visible) return;
    if (IslandKind == isRainbow)
        images_.DrawSmooth(Img("LevelSelBGRainbow"), kRainbowX, kRainbowY, 0, 0, 0, 1, 1, 255, 255, 255, 215, 0);
    const TTileSize stone = images_.TileSize(Img("LevelSelTrail"));
    for (int i = 0; i < stoneCount_; ++i) {
        const TStone& s = stones_[static_cast<std::size_t>(i)];
        images_.DrawSmooth(Img("LevelSelTrail"), static_cast<int>(std::lround(s.X)) - stone.Width / 2,
                           static_cast<int>(std::lround(s.Y)) - stone.Height / 2, s.Angle, 0.5f, 0.5f, 1, 1, 255, 255,
                           255, 255, s.Tile);
    }
    for (int i = 0; i < plantCount_; ++i) {
        const TLevelPlant& plant = plants_[static_cast<std::size_t>(i)];
        const TTileSize size = images_.TileSize(plant.Image);
        if (size.Width <= 0 || size.Height <= 0) continue;
        const float scale = std::min({kPlantBoxWidth / static_cast<float>(size.Width),
                                      kPlantBoxHeight / static_cast<float>(size.Height), kPlantMaxScale});
        const int shade = plant.Earned ? 255 : kSilhouetteShade;
        images_.DrawSmooth(plant.Image, plant.X - size.Width / 2, plant.Y - size.Height / 2, 0, 0.5f, 0.5f, scale,
                           scale, shade, shade, shade, plant.Earned ? 255 : kSilhouetteAlpha, 0);
    }
    for (int i = 0; i < bossCount_; ++i) {
        const TPoint& mark = bossMarks_[static_cast<std::size_t>(i)];
        images_.DrawSmooth(Img("LevelSelBossIcon"), mark.X, mark.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    }
}
