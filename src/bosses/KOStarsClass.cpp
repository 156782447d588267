/*
 * Animates four stars circling on a tilted, glowing ring above a knocked-out boss. Start resets
 * everything and takes Left and Top as the ring's position, so those must be set first; Update
 * turns the stars, resizes them, runs a light round the ring's four corners and, after Sink, moves
 * everything down until it leaves the screen. Draw places each star on an ellipse around the ring,
 * drawing those with negative sine before the ring and the rest after it.
 */
#include "KOStarsClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kSizeStep = 0.025f;
constexpr int kCycleStep = 2;
constexpr int kCycleTop = 50;
constexpr float kStarScale = 0.7f;
constexpr float kTrackScale = 1.1f;
constexpr int kTrackAdjX = -30;
constexpr int kTrackAdjY = 30;
constexpr double kDegrees = std::numbers::pi / 180.0;
constexpr int kScreenBottom = 600;

// The star's size at an angle: smallest behind the ring (270), largest in front (90).
float sizeAt(float angle)
{
    // 90 degrees gives 1.0, 270 gives 0.25, and 0 or 180 give 0.625.
    return 0.25f + 0.75f * static_cast<float>(0.5 + 0.5 * std::sin(angle * kDegrees));
}

}  // namespace

TKOStars::TKOStars(TOmegaImageList& images) : images_(images)
{
    Reset();
}

void TKOStars::Reset()
{
    showing_ = false;
    sinking_ = false;
    mode_ = 0;
    cycle_ = 0;
    trackAlphas_ = {};
    tilt_.SetUp(-12, 12, 1.4f, 1.4f);
    for (int i = 0; i < 4; ++i) {
        // The four stars start a quarter turn apart at 90, 180, 270 and 360, each sized by sizeAt.
        stars_[static_cast<std::size_t>(i)].Angle = static_cast<float>(90 * (i + 1));
        stars_[static_cast<std::size_t>(i)].Size = sizeAt(stars_[static_cast<std::size_t>(i)].Angle);
    }
}

void TKOStars::Start(int mode)
{
    Reset();
    showing_ = true;
    mode_ = mode;
    x_ = Left;
    y_ = Top;
}

void TKOStars::Sink()
{
    // Does nothing unless the stars are showing, so it cannot start a sink before Start.
    if (showing_) sinking_ = true;
}

void TKOStars::Update()
{
    if (!showing_) return;
    tilt_.Step();
    if (sinking_) {
        y_ += DisappearMoveStep;
        // Once below 600 the stars hide and stop updating until the next Start.
        if (y_ > kScreenBottom) {
            showing_ = false;
            return;
        }
    }
    for (TStar& star : stars_) {
        star.Angle += static_cast<float>(StarAngleStep);
        if (star.Angle > 360) star.Angle -= 360;
        const bool inFront = (star.Angle >= 0 && star.Angle <= 90) || (star.Angle >= 270 && star.Angle <= 360);
        // A star grows by 0.025 per update while its angle is in [0, 90] or [270, 360] and shrinks
        // otherwise, clamped to 0..MaxStarSize; at the default step of 6 degrees that is 15
        // updates each way.
        star.Size = std::clamp(star.Size + (inFront ? kSizeStep : -kSizeStep), 0.0f, MaxStarSize);
    }
    // A light runs round the ring: each quarter is lit in turn and fades behind it.
    for (int& alpha : trackAlphas_) alpha = std::max(0, alpha - TrackAlphaDec);
    // cycle_ runs 0, 2, .. 48, so a lap takes 25 updates: quarter 0 is lit for cycle 0..12,
    // quarter 1 for 14..24, 2 for 26..36, 3 for 38..48. Lit at 160 and fading by 15, a quarter is
    // dark after 11 updates.
    trackAlphas_[static_cast<std::size_t>(std::min(3, cycle_ * 4 / kCycleTop))] = MaxTrackAlpha;
    cycle_ += kCycleStep;
    if (cycle_ >= kCycleTop) cycle_ = 0;
}

void TKOStars::Draw() const
{
    if (!showing_) return;
    const float modeScale = mode_ == 1 ? 0.5f : 1.0f;
    TImageListItem* track = images_.Find(Img("KOStarTrack"));
    const int trackX = RoundHalfEven(x_) + kTrackAdjX, trackY = RoundHalfEven(y_) + kTrackAdjY;
    const float ringWidth = track ? static_cast<float>(track->TileWidth()) : 120.0f;
    // A missing ring image falls back to 120 by 40, still giving the stars a path.
    const float ringHeight = track ? static_cast<float>(track->TileHeight()) : 40.0f;
    const float centreX = static_cast<float>(trackX) + ringWidth / 2, centreY = static_cast<float>(trackY) + ringHeight / 2;
    const float radiusX = ringWidth / 2 * kTrackScale * modeScale * 0.86f;
    // The star path sits inside the ring: for a 120 by 40 ring in mode 0 the radii are 60 x 1.1 x
    // 0.86 = 56.76 and 20 x 1.1 x 0.7 = 15.4.
    const float radiusY = ringHeight / 2 * kTrackScale * modeScale * 0.7f;
    const double tilt = tilt_.Value * kDegrees;

    TOmegaScreen& screen = images_.Screen();
    const bool wasSmooth = screen.SmoothFilter();
    screen.SetSmoothFilter(true);
    auto drawStars = [&](bool behind) {
        TImageListItem* star = images_.Find(Img("KOStar"));
        if (!star) return;
        for (const TStar& s : stars_) {
            const double a = s.Angle * kDegrees;
            if ((std::sin(a) < 0) != behind) continue;
            const double ox = radiusX * std::cos(a), oy = radiusY * std::sin(a);
            const double px = centreX + ox * std::cos(tilt) - oy * std::sin(tilt);
            // The ellipse offset is turned by the ring's tilt, then raised 8 pixels (4 in mode 1).
            const double py = centreY + ox * std::sin(tilt) + oy * std::cos(tilt) - 8 * modeScale;
            const float scale = kStarScale * modeScale * s.Size;
            star->DrawColor(RoundHalfEven(px - star->TileWidth() / 2.0), RoundHalfEven(py - star->TileHeight() / 2.0),
                            s.Angle * 0.5f, 0.5f, 0.5f, scale, scale, 255, 255, 255, StarAlpha, 0, 0);
        }
    };
    // The stars behind the ring first, then the ring, then those in front of it.
    drawStars(true);
    if (track) {
        const auto corner = [](int alpha) { return MakeColor(255, 255, 255, std::clamp(alpha, 0, 255)); };
        // Each corner takes its quarter's fading alpha, which draws the running light.
        track->DrawCorners(trackX, trackY, tilt_.Value, 0.5f, 0.5f, kTrackScale * modeScale, kTrackScale * modeScale,
                           corner(trackAlphas_[0]), corner(trackAlphas_[1]), corner(trackAlphas_[2]),
                           corner(trackAlphas_[3]), false, false, 0, 2);
    }
    drawStars(false);
    // Restores the filter setting read before drawing.
    screen.SetSmoothFilter(wasSmooth);
}
