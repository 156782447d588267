// The comic strips: each strip's pictures and narrations on their schedule, the ending that
// stays (and stops growing), and where the pictures and the black bands are drawn.
#include "story/ComicStripsClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

struct TStripRun {
    std::vector<int> startFrames;           // frame each narration started on, in order
    std::vector<std::string> texts;
    int ends = 0;
    int finishedFrame = 0;                  // 0: never
    int finishedCount = 0;
    int lastNarrationFrame = 0;             // OnEnteringLastNarration
    std::vector<int> picturesShown;         // each picture once, in order
    float lowestScaleShown = 100;           // while a picture can be seen
};

TStripRun play(TComicStrips& strips, int strip, int frames)
{
    TStripRun run;
    int frame = 0;
    strips.OnStartNarration = [&](TComicStrips&, std::string_view text) {
        run.startFrames.push_back(frame);
        run.texts.emplace_back(text);
    };
    strips.OnEndNarration = [&](TComicStrips&) { ++run.ends; };
    strips.OnEnteringLastNarration = [&](TComicStrips&) {
        run.lastNarrationFrame = frame;
        EXPECT_EQ(run.texts.size(), 14u) << "raised before the last narration starts";
    };
    strips.OnSceneFinished = [&](TComicStrips&) {
        ++run.finishedCount;
        run.finishedFrame = frame;
    };
    strips.StartStrip(strip);
    for (frame = 1; frame <= frames; ++frame) {
        strips.Frame();
        if (run.picturesShown.empty() || run.picturesShown.back() != strips.Picture())
            run.picturesShown.push_back(strips.Picture());
        if (strips.Alpha() > 0) run.lowestScaleShown = std::min(run.lowestScaleShown, strips.Scale());
    }
    return run;
}

// Within the renderer's rounding of colour and alpha.
bool near(TRgba a, TRgba b)
{
    return std::abs(a.R - b.R) <= 4 && std::abs(a.G - b.G) <= 4 && std::abs(a.B - b.B) <= 4;
}

int framesUntil(int ms)
{
    return (ms + 29) / 30;
}

}  // namespace

TEST(ComicStrips, EveryStripTellsItsNarrationsOnScheduleAndEndsOnceAfterItsLastPicture)
{
    THeadless h;
    TComicStrips strips(h.Images);
    for (int strip = 1; strip <= 6; ++strip) {
        SCOPED_TRACE(strip);
        const TStripRun run = play(strips, strip, 6000);
        const int count = StoryNarrationCount(strip);
        ASSERT_EQ(static_cast<int>(run.startFrames.size()), count);
        for (int k = 1; k <= count; ++k) {
            EXPECT_EQ(run.startFrames[static_cast<std::size_t>(k - 1)],
                      framesUntil(TComicStrips::NarrationStart(strip, k)))
                << "narration " << k;
            EXPECT_EQ(run.texts[static_cast<std::size_t>(k - 1)], StoryNarration(strip, k));
        }
        std::vector<int> everyPicture;
        for (int picture = 1; picture <= TComicStrips::PictureCountOf(strip); ++picture) everyPicture.push_back(picture);
        EXPECT_EQ(run.picturesShown, everyPicture);
        if (strip < 6) {
            EXPECT_EQ(run.ends, count) << "each narration vanishes once";
            EXPECT_EQ(run.finishedCount, 1);
            // Every picture shows for its time, its last frame the first of 26 fading out.
            int total = 0;
            for (int picture = 1; picture <= TComicStrips::PictureCountOf(strip); ++picture)
                total += framesUntil(TComicStrips::PictureTime(strip, picture)) + 25;
            EXPECT_EQ(run.finishedFrame, total);
            EXPECT_EQ(run.lastNarrationFrame, 0);
            EXPECT_GT(run.startFrames.back(), 0);
        } else {
            // The ending's last words and its last picture stay until the player moves on.
            EXPECT_EQ(run.ends, count - 1);
            EXPECT_EQ(run.finishedCount, 0);
            EXPECT_EQ(run.lastNarrationFrame, run.startFrames.back());
            EXPECT_TRUE(strips.LastPicture());
            EXPECT_EQ(strips.Alpha(), 255);
        }
        // Strips 2 to 6 zoom about their subject without ever showing it smaller than it is.
        if (strip > 1) {
            EXPECT_GE(run.lowestScaleShown, 1.0f);
        }
    }
}

TEST(ComicStrips, TheEndingStopsGrowingAtItsCapHoweverLongItIsLookedAt)
{
    THeadless h;
    TComicStrips strips(h.Images);
    play(strips, 6, 20000);   // ten minutes
    EXPECT_TRUE(strips.LastPicture());
    EXPECT_LE(strips.Scale(), TComicStrips::StayingPictureMaxScale);
    EXPECT_GT(strips.Scale(), 1.05f) << "it does zoom, slowly";
}

TEST(ComicStrips, ResetStopsTheStripAndAStripOutsideTheSixIsIgnored)
{
    THeadless h;
    TComicStrips strips(h.Images);
    EXPECT_FALSE(strips.Active());
    EXPECT_EQ(strips.Picture(), 0);
    strips.StartStrip(7);
    EXPECT_FALSE(strips.Active());
    strips.StartStrip(3);
    for (int frame = 0; frame < 200; ++frame) strips.Frame();
    EXPECT_EQ(strips.Picture(), 2);
    EXPECT_EQ(strips.Narration(), 2);
    strips.Reset();
    EXPECT_FALSE(strips.Active());
    EXPECT_EQ(strips.Picture(), 0);
    EXPECT_EQ(strips.Narration(), 0);
    int started = 0;
    strips.OnStartNarration = [&](TComicStrips&, std::string_view) { ++started; };
    for (int frame = 0; frame < 200; ++frame) strips.Frame();
    EXPECT_EQ(started, 0) << "an inactive strip tells nothing";
}

TEST(ComicStrips, NarrationsDueTogetherStartOnSuccessiveFrames)
{
    THeadless h;
    TComicStrips strips(h.Images);
    std::vector<std::pair<int, std::string>> started;
    int frame = 0;
    strips.OnStartNarration = [&](TComicStrips&, std::string_view text) { started.emplace_back(frame, text); };
    strips.StartStrip(1);
    strips.Frame();
    // Past the first three narrations' start times at once.
    strips.SkipNarrationClock(TComicStrips::NarrationStart(1, 3));
    for (frame = 1; frame <= 4; ++frame) strips.Frame();
    ASSERT_EQ(started.size(), 3u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(started[static_cast<std::size_t>(k - 1)].first, k) << "one a frame, in order";
        EXPECT_EQ(started[static_cast<std::size_t>(k - 1)].second, StoryNarration(1, k));
    }
    EXPECT_EQ(strips.Narration(), 3);
}

// Pictures sit between the black bands; the ending fills the screen without them. (The
// pictures are in the list only for the frames whose pixels are read: the software renderer
// fills every pixel of them.)
TEST(ComicStrips, PicturesAreDrawnBetweenTheBandsAndTheEndingOverTheWholeScreen)
{
    THeadless h;
    const auto solid = [](TRgba colour) { return [colour](int, int) { return colour; }; };
    const TRgba black{0, 0, 0, 255}, blue{0, 0, 255, 255}, red{255, 0, 0, 255};
    const auto addPictures = [&] {
        h.Images.Add("StoryBG", MakePixels(800, 325, solid(blue)));
        // Each tile of the band mask: black in its top 57 rows (tile 0) or wholly (tile 1).
        h.Images.Add("StoryBGMask", MakePixels(400, 162, [&](int, int y) {
                         return y < 57 || y >= 81 ? black : TRgba{0, 0, 0, 0};
                     }),
                     400, 81);
        h.Images.Add("Story1-01", MakePixels(800, 325, solid(red)));
        h.Images.Add("Story6-11", MakePixels(800, 600, solid(red)));
    };
    const auto freePictures = [&] {
        for (const char* name : {"StoryBG", "StoryBGMask", "Story1-01", "Story6-11"}) h.Images.Free(name);
    };
    TComicStrips strips(h.Images);

    strips.StartStrip(1);
    for (int frame = 0; frame < 30; ++frame) strips.Frame();
    addPictures();
    h.BeginFrame(0, 255, 0);
    strips.Frame();
    EXPECT_TRUE(near(h.Pixel(400, 280), red)) << "the picture, zoomed, in its band";
    EXPECT_TRUE(near(h.Pixel(400, 60), black)) << "the band above hides what the zoom spills";
    EXPECT_TRUE(near(h.Pixel(400, 520), black)) << "and the band below";

    strips.StartStrip(6);
    h.BeginFrame(0, 255, 0);
    strips.Frame();
    EXPECT_GT(h.Pixel(400, 280).B, 200) << "the backdrop while the first picture fades in";
    freePictures();
    for (int frame = 0; frame < 4000 && !strips.LastPicture(); ++frame) strips.Frame();
    for (int frame = 0; frame < 30; ++frame) strips.Frame();
    addPictures();
    h.BeginFrame(0, 255, 0);
    strips.Frame();
    EXPECT_TRUE(near(h.Pixel(400, 60), red));
    EXPECT_TRUE(near(h.Pixel(400, 560), red)) << "no band over the ending";
}
