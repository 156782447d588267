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

struct TSpot {
    float X, Y;
};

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
    for (int i = 0; i < bossCount_; ++i) {
        const TPoint& mark = bossMarks_[static_cast<std::size_t>(i)];
        images_.DrawSmooth(Img("LevelSelBossIcon"), mark.X, mark.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    }
}
