/*
 * Plays one strip at a time from the constant tables below, which are indexed by strip and picture
 * through at(). Each Frame first runs advancePicture, which fades the picture in by kFadeStep per
 * frame, holds it for its time, fades it out and loads the next picture's zoom with takeZoom. It
 * then draws the background, the picture and the masks, and finally runs narrationStep on a
 * separate millisecond clock that starts narrations by their cues and ends them after their
 * display times. Nothing advances until StartStrip, because Reset leaves the strip inactive. Any
 * callback may end or change the strip, so both steps check active_ again after each call.
 */
#include "ComicStripsClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>

namespace {

// Alpha units per frame: a fade from 0 reaches 255 in 26 frames, because the 26th step is capped
// by min, and a fade from 255 takes 26 frames to drop below 1.
constexpr int kFadeStep = 10;

using TTimes = std::array<int, TComicStrips::MaxPictures>;
// Display time in ms of each picture, indexed [strip-1][picture-1]. Rows are zero-padded past each
// strip's picture count. Strip 6's last entry is 0, which advancePicture reads as a picture that
// never fades out.
constexpr std::array<TTimes, kComicStripCount> kPictureTimes = {{
    {7500, 7500, 4500, 5000, 5000, 5000, 6000, 4000},
    {4500, 4500, 5500, 5500, 5500, 5500},
    {4500, 5000, 5000, 4500, 5000, 6500},
    {5000, 5000, 4500, 4500, 4500, 5000, 4500, 6000, 1500, 5000},
    {5000, 5500, 5000, 6500, 5500, 7000},
    {5000, 5000, 6500, 5000, 4000, 6500, 2000, 9000, 7500, 7500, 0},
}};

using TNarrationTimes = std::array<int, kMaxStripNarrations>;
// Display time in ms of each narration. A 0 means narrationStep never ends that narration, as with
// the last narration of strip 6.
constexpr std::array<TNarrationTimes, kComicStripCount> kNarrationTimes = {{
    {2000, 2500, 2500, 3000, 2500, 3500, 4500, 4500, 2500},
    {3000, 2500, 4000, 4000, 3500, 4000},
    {3000, 3000, 3000, 3000, 3500, 5500},
    {3500, 3500, 3500, 3500, 3000, 3000, 3500, 4500, 2500},
    {3500, 3500, 3000, 5500, 4000, 6000},
    {3000, 3000, 5000, 3500, 2500, 4500, 2000, 4000, 2000, 2000, 2500, 2000, 2000, 1500, 0},
}};

// When a narration starts: that many ms after the first `afterPictures` pictures have been shown.
struct TCue {
    // The number of pictures whose full display times are added up; 0 counts from the start of the
    // strip.
    int AfterPictures;
    // Milliseconds added after those pictures.
    int Delay;
};
using TCues = std::array<TCue, kMaxStripNarrations>;
// Narration k+1 starts 800 ms into picture k+1. Passing lastAfter replaces the last cue:
// everyPicture(9, 9, 3300) gives cue 9 as {9, 3300} instead of {8, 800}. Slots past count stay {0,
// 0}.
constexpr TCues everyPicture(int count, int lastAfter = -1, int lastDelay = 0)
{
    TCues cues{};
    for (int k = 0; k < count; ++k) cues[static_cast<std::size_t>(k)] = {k, 800};
    if (lastAfter >= 0) cues[static_cast<std::size_t>(count - 1)] = {lastAfter, lastDelay};
    return cues;
}
// Example: strip 1's third cue {1, 800} starts 800 + 7500 = 8300 ms into the strip.
constexpr std::array<TCues, kComicStripCount> kNarrationCues = {{
    {{{0, 1000}, {0, 4300}, {1, 800}, {1, 4300}, {2, 800}, {3, 800}, {4, 800}, {6, 800}, {7, 1300}}},
    everyPicture(6),
    everyPicture(6),
    everyPicture(9, 9, 3300),
    everyPicture(6),
    {{{0, 800}, {1, 800}, {2, 800}, {3, 800}, {4, 800}, {5, 800}, {7, 800}, {7, 4300}, {8, 800}, {8, 4300},
      {9, 800}, {9, 4300}, {10, 800}, {10, 4100}, {10, 6600}}},
}};

// Each picture zooms about its subject: centre as fractions of the picture, step per frame,
// starting scale. Strips 2 to 6 never shrink below their own size before they fade.
struct TZoom {
    // A negative Step shrinks the picture each frame, and Start is the scale takeZoom loads.
    float CenterX, CenterY, Step, Start;
};
using TZooms = std::array<TZoom, TComicStrips::MaxPictures>;
// Zooms that several strips share for pictures at the same place in the strip.
constexpr TZoom kBossBeaten{0.55f, 0.6f, -0.0009f, 1.18f};
constexpr TZoom kCratesOpen{0.5f, 0.7f, 0.0012f, 1.0f};
constexpr TZoom kColoursBack{0.5f, 0.55f, 0.0009f, 1.0f};
constexpr TZoom kHomeGrows{0.5f, 0.6f, 0.0009f, 1.0f};
constexpr TZoom kIslandLeft{0.33f, 0.5f, 0.001f, 1.0f};
constexpr TZoom kIslandRight{0.68f, 0.5f, 0.001f, 1.0f};
constexpr TZoom kSailOn{0.5f, 0.8f, 0.0009f, 1.0f};
// takeZoom reads this table at [strip-1][picture-1]. Strip 1's first picture, for example, starts
// at 1.5 and shrinks by 0.0012 each frame.
constexpr std::array<TZooms, kComicStripCount> kZooms = {{
    {{{0.4f, 0.6f, -0.0012f, 1.5f},
      {0.65f, 0.5f, 0.0012f, 1.0f},
      {0.0f, 0.5f, 0.001f, 1.0f},
      {0.48f, 0.5f, 0.0011f, 1.0f},
      {1.0f, 1.0f, -0.0009f, 1.15f},
      {0.7f, 0.45f, 0.00075f, 1.0f},
      {0.7f, 0.6f, 0.0006f, 1.0f},
      {0.4f, 0.35f, 0.0016f, 1.0f}}},
    {{{0.65f, 0.35f, -0.0011f, 1.2f}, {0.6f, 0.2f, 0.0016f, 1.0f}, kColoursBack, kHomeGrows, kIslandRight, kSailOn}},
    {{kBossBeaten, kCratesOpen, kColoursBack, kHomeGrows, kIslandLeft, kSailOn}},
    {{kBossBeaten, kCratesOpen, kColoursBack,
      {0.5f, 0.3f, 0.001f, 1.0f},      // pine cones hanging
      {0.5f, 0.5f, 0.0009f, 1.0f},     // one caught
      {0.65f, 0.37f, 0.0012f, 1.0f},   // Vevi thinks of Luna
      {0.5f, 0.46f, 0.001f, 1.0f},     // Luna appears
      kHomeGrows,
      {0.5f, 0.4f, 0.0015f, 1.0f},     // her blessing
      {0.5f, 0.8f, 0.0008f, 1.0f}}},
    {{kBossBeaten, kCratesOpen, kColoursBack, {0.5f, 0.5f, 0.0009f, 1.0f}, kIslandLeft, kSailOn}},
    {{kBossBeaten, kCratesOpen, kColoursBack,
      {0.5f, 0.5f, 0.0008f, 1.0f},     // every island bright
      {0.5f, 0.43f, 0.001f, 1.0f},     // Luna comes
      {0.52f, 0.45f, 0.0009f, 1.0f},   // the crowning
      {0.5f, 0.3f, 0.0015f, 1.0f},     // the princess
      {0.5f, 0.6f, 0.0008f, 1.0f},     // the party
      {0.5f, 0.6f, 0.0008f, 1.0f},     // the garden
      {0.5f, 0.68f, 0.0007f, 1.0f},    // the evening sail
      {0.5f, 0.55f, 0.0003f, 1.0f}}},  // the sunset, until the player moves on
}};

bool validStrip(int strip) { return strip >= 1 && strip <= kComicStripCount; }
// Has no range check of its own; callers keep strip and picture within their counts.
std::size_t at(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

}  // namespace

TComicStrips::TComicStrips(TOmegaImageList& images) : images_(images)
{
    // Puts the object inactive on picture 1 of strip_ and loads that zoom, so every field is set
    // before any strip starts.
    Reset();
}

int TComicStrips::PictureCountOf(int strip)
{
    if (!validStrip(strip)) return 0;
    // These counts equal the row lengths of kPictureTimes and kZooms.
    constexpr std::array<int, kComicStripCount> counts = {8, 6, 6, 10, 6, 11};
    return counts[at(strip)];
}

std::string TComicStrips::PictureName(int strip, int picture)
{
    return StoryPictureName(strip, picture);
}

int TComicStrips::PictureTime(int strip, int picture)
{
    // An invalid strip gives a count of 0, so this single check rejects both a bad strip and a bad
    // picture.
    if (picture < 1 || picture > PictureCountOf(strip)) return 0;
    return kPictureTimes[at(strip)][at(picture)];
}

int TComicStrips::NarrationStart(int strip, int narration)
{
    if (narration < 1 || narration > StoryNarrationCount(strip)) return 0;
    const TCue cue = kNarrationCues[at(strip)][at(narration)];
    // Example: strip 2's third cue {2, 800} gives 800 + 4500 + 4500 = 9800 ms.
    int start = cue.Delay;
    for (int picture = 1; picture <= cue.AfterPictures; ++picture) start += PictureTime(strip, picture);
    return start;
}

int TComicStrips::NarrationTime(int strip, int narration)
{
    if (narration < 1 || narration > StoryNarrationCount(strip)) return 0;
    return kNarrationTimes[at(strip)][at(narration)];
}

void TComicStrips::StartStrip(int strip)
{
    if (!validStrip(strip)) return;
    // Set before Reset so that takeZoom loads the first zoom of the new strip; active_ is set
    // after, since Reset clears it.
    strip_ = strip;
    Reset();
    active_ = true;
}

void TComicStrips::Reset()
{
    active_ = false;
    picture_ = 1;
    takeZoom();
    timeShown_ = 0;
    alpha_ = 0;
    fadingOut_ = false;
    finishedReported_ = false;
    narration_ = 0;
    timeInNarration_ = 0;
    timeSinceStart_ = 0;
    narrationEnded_ = false;
    lastPicture_ = false;
}

void TComicStrips::takeZoom()
{
    const TZoom& zoom = kZooms[at(strip_)][at(picture_)];
    centerX_ = zoom.CenterX;
    centerY_ = zoom.CenterY;
    scaleStep_ = zoom.Step;
    scale_ = zoom.Start;
}

void TComicStrips::Frame()
{
    if (active_) advancePicture();
    // Computed after advancing and before draw, so drawing uses the current picture. It is true
    // only on the last picture of the last strip.
    lastPicture_ = active_ && strip_ == kComicStripCount && picture_ == PictureCountOf(strip_);
    draw();
    if (active_) narrationStep();
}

void TComicStrips::advancePicture()
{
    // A time of 0 never starts the fade-out, so such a picture stays on.
    const int shownFor = PictureTime(strip_, picture_);
    if (shownFor != 0 && !fadingOut_) {
        timeShown_ += FrameTime;
        if (timeShown_ >= shownFor) {
            timeShown_ = 0;
            fadingOut_ = true;
        }
    }
    if (fadingOut_) {
        alpha_ -= kFadeStep;
        // Once the last picture has faded out, fadingOut_ stays set and alpha stays 0 on each
        // later frame, and finishedReported_ keeps the callback to a single call.
        if (alpha_ < 1) {
            alpha_ = 0;
            if (picture_ >= PictureCountOf(strip_)) {
                if (!finishedReported_) {
                    finishedReported_ = true;
                    if (OnSceneFinished) OnSceneFinished(*this);
                    if (!active_) return;   // the handler ended the strip
                }
            } else {
                ++picture_;
                takeZoom();
                fadingOut_ = false;
            }
        }
    } else {
        alpha_ = std::min(alpha_ + kFadeStep, 255);
    }
    // The zoom goes on during fades too. For the staying picture, a step of 0.0003 from 1.0
    // reaches the 1.1 cap after about 334 frames.
    scale_ += scaleStep_;
    // Without a step of its own the ending would grow for as long as the player looks at it.
    if (shownFor == 0 && scaleStep_ > 0) scale_ = std::min(scale_, StayingPictureMaxScale);
}

void TComicStrips::draw()
{
    // Drawn on every frame, even when inactive.
    images_.DrawSmooth(Img("StoryBG"), PictureLeft, PictureTop, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    if (active_) {
        // The staying picture is drawn from the top-left corner instead of below PictureTop, and
        // the masks are skipped.
        const int x = lastPicture_ ? 0 : PictureLeft, y = lastPicture_ ? 0 : PictureTop;
        images_.DrawSmooth(PictureName(strip_, picture_), x, y, 0, centerX_, centerY_, scale_, scale_, 255, 255, 255,
                           alpha_, 0);
    }
    if (!lastPicture_) {
        // The black bands above and below hide what a zoomed picture spills. Unsmoothed: at
        // twice its size a smoothed tile would take a line of its neighbour into the picture.
        if (TImageListItem* mask = images_.Find(Img("StoryBGMask"))) {
            mask->DrawColor(0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 255, 0, 0);
            mask->DrawColor(0, 438, 0, 0, 0, 2, 2, 255, 255, 255, 255, 1, 0);
        }
    }
}

void TComicStrips::SkipNarrationClock(int ms)
{
    // Ignored while inactive or for ms of zero or less.
    if (active_ && ms > 0) timeSinceStart_ += ms;
}

void TComicStrips::narrationStep()
{
    timeSinceStart_ += FrameTime;
    const int count = StoryNarrationCount(strip_);
    // Starts the first narration after the current one whose start time has passed. Those not yet
    // due are skipped with continue.
    for (int k = narration_ + 1; k <= count; ++k) {
        if (NarrationStart(strip_, k) > timeSinceStart_) continue;
        // Only one starts per frame: two that are due start on successive frames.
        narration_ = k;
        timeInNarration_ = 0;
        narrationEnded_ = false;
        // A copy of the strip, so a handler that starts another strip is noticed by the check
        // below.
        const int strip = strip_;
        // Fires before OnStartNarration, and only for the last narration of the last strip.
        if (strip == kComicStripCount && k == count && OnEnteringLastNarration) OnEnteringLastNarration(*this);
        if (OnStartNarration) OnStartNarration(*this, StoryNarration(strip, k));
        if (!active_ || strip_ != strip) return;   // the handler ended the strip
        break;
    }
    // The time of a narration is counted only while it is running, and OnEndNarration fires once
    // for it.
    if (narration_ == 0 || narrationEnded_) return;
    const int shownFor = NarrationTime(strip_, narration_);
    if (shownFor == 0) return;
    timeInNarration_ += FrameTime;
    if (timeInNarration_ >= shownFor) {
        timeInNarration_ = 0;
        narrationEnded_ = true;
        if (OnEndNarration) OnEndNarration(*this);
    }
}
