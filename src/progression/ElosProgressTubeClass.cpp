/*
 * Turns a decoration percentage into tiles for the status word and the fill edge, and into stages,
 * and animates the meter. SetPosition sets the target and, when the stage changes to one above 1,
 * schedules a delayed pop of the status word, whose arrival plays a sound. Frame moves the shown
 * value toward the target by 0.33 per frame and draws the tube in layers: the base tile, then the
 * fill cut to width, then the edge, then two overlay tiles, then the popping word.
 * SetPositionQuietly and Reset jump without animating.
 */
#include "ElosProgressTubeClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// At 0.33 per frame, a rise from 0 to 100 takes about 304 frames.
constexpr double kShownStep = 0.33;
constexpr int kStagePopDelayMs = 3000;

// Rounds half to even, then caps at 100. For example, 99.6 gives 100, and 100.4 is also held to
// 100.
int roundedPercent(double value)
{
    return std::min(RoundHalfEven(value), 100);
}

}  // namespace

// Finds the first tile whose upper bound is not below the rounded value. For example, 8.5 rounds
// to 8 and gives tile 0, 9 gives tile 1, and anything from 100 up gives tile 7.
int ProgressStatusTile(double value)
{
    const int r = roundedPercent(value);
    constexpr int kUpper[] = {8, 18, 28, 40, 55, 75, 99};
    for (int tile = 0; tile < 7; ++tile)
        if (r <= kUpper[tile]) return tile;
    return 7;
}

// The bounds split 0..100 into six roughly equal bands. For example, 50 gives tile 2, 51 gives
// tile 3, and 84 to 100 give tile 5.
int ProgressEdgeTile(double value)
{
    const int r = roundedPercent(value);
    constexpr int kUpper[] = {16, 33, 50, 67, 83};
    for (int tile = 0; tile < 5; ++tile)
        if (r <= kUpper[tile]) return tile;
    return 5;
}

// An empty island is stage 0, and any other percentage is one above its status tile. For example,
// 5 gives stage 1 and 100 gives stage 8.
int ProgressStage(int percent)
{
    return percent == 0 ? 0 : ProgressStatusTile(percent) + 1;
}

TElosProgressTube::TElosProgressTube(TOmegaImageList& images, TPlaySound playSound)
    : images_(images), playSound_(std::move(playSound))
{
    popper_.MaxRatio = 1.5f;
    popper_.UpStep = 0.1f;
    popper_.DownStep = 0.065f;
    popper_.OnDelayedPopHappens = [this](TSpritePopper&) { playSound_(Sfx("NotifyLow")); };
}

void TElosProgressTube::SetPositionQuietly(int percent)
{
    position_ = std::clamp(percent, 0, 100);
    // The shown fill matches the target at once, so Frame has nothing to animate and no pop is
    // scheduled.
    shown_ = position_;
    stage_ = ProgressStage(position_);
}

void TElosProgressTube::SetPosition(int percent)
{
    position_ = std::clamp(percent, 0, 100);
    const int stage = ProgressStage(position_);
    // A change of percentage within the same stage neither updates stage_ nor pops.
    if (stage == stage_) return;
    // An island's first decoration is news enough on its own: the word stays quiet.
    stage_ = stage;
    // The pop is scheduled for any new stage above 1, whether the island rose into it or fell back
    // to it.
    if (stage > 1) popper_.PopAfter(kStagePopDelayMs);
}

void TElosProgressTube::Reset()
{
    position_ = 0;
    shown_ = 0;
    stage_ = 0;
}

void TElosProgressTube::LoadSizes()
{
    const TTileSize fill = images_.TileSize(Img("ElosProgressTubeFill"));
    // A missing fill picture leaves the default 251 by 19 in place.
    if (fill.Width > 0 && fill.Height > 0) {
        FillWidth = fill.Width;
        FillHeight = fill.Height;
    }
}

void TElosProgressTube::Frame()
{
    popper_.Update();
    if (shown_ < position_) shown_ = std::min(shown_ + kShownStep, static_cast<double>(position_));
    else if (shown_ > position_) shown_ = std::max(shown_ - kShownStep, static_cast<double>(position_));
    // The fill width in pixels, rounded half to even. For example, a shown value of 50 with
    // FillWidth 251 gives 125.5, which rounds to 126.
    const int c = shown_ > 0 ? RoundHalfEven(shown_ / 100 * FillWidth) : 0;
    images_.DrawSmooth(Img("ElosProgressTube"), Left, Top, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    if (c > 0)
        if (TImageListItem* fill = images_.Find(Img("ElosProgressTubeFill")))
            fill->DrawPart({0, 0, c, FillHeight}, Left + 14, Top + 5, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false,
                           0);
    if (shown_ > 0)
        images_.DrawSmooth(Img("ElosProgressFillEdge"), Left + c + 7, Top + 5, 0, 0, 0, 1, 1, 255, 255, 255, 255,
                           ProgressEdgeTile(shown_));
    images_.DrawSmooth(Img("ElosProgressTube"), Left, Top, 0, 0, 0, 1, 1, 255, 255, 255, 255, 1);
    images_.DrawSmooth(Img("ElosProgressTube"), Left, Top, 0, 0, 0, 1, 1, 255, 255, 255, 255, 2);
    // The word scales by the popper's current ratio about the anchor (0.2, 0.5) of its tile, and
    // its tile follows the shown value rather than the target.
    images_.DrawSmooth(Img("ElosProgressTubeStatus"), Left + 120, Top + 2, 0, 0.2f, 0.5f, popper_.Ratio(),
                       popper_.Ratio(), 255, 255, 255, 255, ProgressStatusTile(shown_));
}
