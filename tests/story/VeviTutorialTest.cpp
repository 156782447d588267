// Vevi's balloon and the guided-click arrow on their own: which lesson an event gives, the
// lessons' texts against the balloon and the font, the balloon's height and top, lessons told
// once, the close button, and the arrow's spots.
#include "engine/GameFontTables.h"
#include "engine/ImageTable.h"
#include "story/TutorialClickHereClass.h"
#include "story/VeviTutorialClass.h"
#include "support/Headless.h"
#include "board/GeneralDataClass.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace {

TEST(TutorialLookup, EachFirstIslandEventGivesTheLessonOfItsOwnObject)
{
    // Entry is the lesson TutorialEntryFor should give for that island, level and kind; 0 means
    // the event gives no lesson.
    struct Case {
        int Island, Level, Kind, Entry;
    };
    const Case cases[] = {
        {1, 1, 1, 1},  {1, 1, 2, 2},  {1, 1, 3, 3},  {1, 1, 4, 5},   // crates, fruits, shapes, fruit bubble
        {1, 2, 1, 4},  {1, 2, 2, 10},                              // the glass, the bomb
        {1, 3, 1, 14},                                             // the fruit collector
        {1, 4, 1, 7},  {1, 4, 2, 16}, {1, 4, 3, 8},                // the spider, its webs, the tip
        {1, 5, 1, 9},  {1, 5, 2, 0},                               // the broom; the webs have no lesson
        {1, 6, 1, 6},  {1, 7, 1, 11}, {1, 7, 2, 12}, {1, 8, 1, 13}, {1, 9, 1, 15},
        {1, 3, 2, 0},  {1, 10, 1, 0}, {1, 12, 1, 0}, {1, 14, 1, 0}, {2, 1, 1, 0},  {2, 4, 1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TutorialEntryFor(c.Island, c.Level, c.Kind), c.Entry)
            << "island " << c.Island << " level " << c.Level << " kind " << c.Kind;

    // Every lesson of the first island's objects belongs to exactly one level and kind.
    std::map<int, int> owners;
    // Scans levels 1 to 30 and kinds 1 to 4 of island 1; the if-initialiser skips the 0 results,
    // so only real lessons are counted.
    for (int level = 1; level <= 30; ++level)
        for (int kind = 1; kind <= 4; ++kind)
            if (const int entry = TutorialEntryFor(1, level, kind)) ++owners[entry];
    // Each of entries 1 to 16 is counted exactly once, and the map's size of 16 shows that no
    // other entry number turned up.
    for (int entry = 1; entry <= 16; ++entry) EXPECT_EQ(owners[entry], 1) << "entry " << entry;
    EXPECT_EQ(owners.size(), 16u);
}

TEST(TutorialEntries, EveryTextFitsTheBalloonAndSurvivesTheFont)
{
    const TImageRow* balloon = FindImageRow(Img("VeviBalloon"));
    ASSERT_NE(balloon, nullptr);
    // Margin kept on each side of the text, so a line may be at most the balloon tile's width
    // minus 26 pixels.
    constexpr int kTextLeft = 13;
    for (int entry = 1; entry <= kTutorialEntries; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        const std::string_view text = TutorialEntry(entry).Text;
        // Every lesson has an icon, so its text starts below the close button's row.
        EXPECT_NE(TutorialEntry(entry).Icon, 0);
        int lines = 0;
        // The loop runs while start <= size, so a text ending in a bar, or an empty text, still
        // counts one line; min() turns a missing bar (npos) into the text's end.
        for (std::size_t start = 0; start <= text.size(); ++lines) {
            const std::size_t bar = std::min(text.find('|', start), text.size());
            const std::string_view line = text.substr(start, bar - start);
            // Equality means the comic font's filter removed no character of the line.
            EXPECT_EQ(FontFilter(fkComic, line), line);
            EXPECT_LE(FontTextWidth(fkComic, line, 0, 1.0f), balloon->TileWidth - 2 * kTextLeft) << '"' << line << '"';
            start = bar + 1;
        }
        EXPECT_LE(lines, 6);
    }
    // Entries past the sixteen island-one lessons are checked on their own: entry 19 carries icon
    // 10 and waits for the player to close it.
    EXPECT_EQ(TutorialEntry(19).Icon, 10);
    EXPECT_TRUE(TutorialEntry(19).StaysUntilClosed);
}

class Balloon : public ::testing::Test {
protected:
    Balloon()
        : tutorial(h.Images)
    {
        const auto white = [](int, int) { return TRgba{255, 255, 255, 255}; };
        // A 210 by 100 balloon in 25-pixel rows, added before LoadLayout so the layout can read
        // it; RowHeight below reports that 25.
        h.Images.Add("VeviBalloon", MakePixels(210, 100, white), 210, 25);
        h.Images.Add("TutorialClose", MakePixels(20, 20, white), 20, 20);
        tutorial.LoadLayout();
        // The counters record each request to place the fairy and each close made with the
        // balloon's button.
        tutorial.OnFairyPosUpdateRequest = [this](TVeviTutorial&) { ++placed; };
        tutorial.OnBalloonClose = [this](TVeviTutorial&) { ++closedByButton; };
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            h.BeginFrame();
            tutorial.Frame();
        }
    }
    void fadeOut()
    {
        // Gives the fade up to 200 frames, one at a time, and stops as soon as the balloon is
        // gone.
        for (int i = 0; i < 200 && tutorial.IsDisplaying(); ++i) frames(1);
        ASSERT_FALSE(tutorial.IsDisplaying());
    }

    THeadless h;
    TVeviTutorial tutorial;
    int placed = 0;
    int closedByButton = 0;
};

TEST_F(Balloon, ATallBalloonHangsFromTheTopAndALowOneSitsOnItsPointer)
{
    EXPECT_EQ(tutorial.RowHeight(), 25);
    tutorial.BottomBalloonPointerPos = 126;
    tutorial.ShowForEvent(1, 2, 2);   // the fruit bomb: six lines and an icon
    ASSERT_EQ(tutorial.Entry(), 10);
    // Both cases here come to the text's lines plus two rows: 6 + 2 = 8, and 3 + 2 = 5 below.
    EXPECT_EQ(tutorial.Rows(), 8);
    // Hung from pointer 126 the eight-row balloon would start too high, so its top is held at
    // MinBalloonTopPos.
    EXPECT_EQ(tutorial.BalloonTop(), tutorial.MinBalloonTopPos);

    tutorial.BottomBalloonPointerPos = 500;
    tutorial.ShowForEvent(1, 4, 1);   // the spider: three lines and an icon
    ASSERT_EQ(tutorial.Entry(), 7);
    EXPECT_EQ(tutorial.Rows(), 5);
    // A pointer at 500 puts the five-row balloon's top at 500 - 11 - 10 - 125 = 354.
    EXPECT_EQ(tutorial.BalloonTop(), 500 - 11 - 10 - 5 * 25);
    EXPECT_EQ(placed, 2);
}

TEST_F(Balloon, LessonsAreToldOnceButTheHintOfferRepeats)
{
    tutorial.ShowForEvent(1, 4, 1);
    ASSERT_TRUE(tutorial.IsDisplaying());
    // The lesson is marked as told as soon as it shows, not when it closes.
    EXPECT_TRUE(tutorial.IsShown(1, 4, 1));
    tutorial.Close();
    fadeOut();
    tutorial.ShowForEvent(1, 4, 1);
    EXPECT_FALSE(tutorial.IsDisplaying());
    EXPECT_EQ(placed, 1) << "a lesson already told does not move the balloon";

    // The hint offer does not push a lesson aside, but comes again after it.
    tutorial.ShowForEvent(1, 1, 1);
    // The offer arrives while lesson 1 is up: Entry stays 1 and the offer is dropped, not queued,
    // since it shows again only when asked after the fade.
    tutorial.ShowHintOffer();
    EXPECT_EQ(tutorial.Entry(), 1);
    EXPECT_FALSE(tutorial.IsHintOfferShowing());
    tutorial.Close();
    fadeOut();
    for (int round = 0; round < 2; ++round) {
        tutorial.ShowHintOffer();
        EXPECT_TRUE(tutorial.IsHintOfferShowing());
        tutorial.Close();
        fadeOut();
    }

    // With the lessons off nothing starts, not even the offer.
    tutorial.Enabled = false;
    tutorial.ShowForEvent(1, 7, 1);
    tutorial.ShowHintOffer();
    tutorial.ShowIslandEntry(0);
    EXPECT_FALSE(tutorial.IsDisplaying());
    EXPECT_FALSE(tutorial.IsShown(1, 7, 1));
    EXPECT_FALSE(tutorial.IslandEntryShown());
}

TEST_F(Balloon, TheIslandLessonsComeOnceEach)
{
    tutorial.ShowIslandEntry(0);
    EXPECT_EQ(tutorial.Entry(), kIslandEntry);
    EXPECT_TRUE(tutorial.IslandEntryShown());
    EXPECT_FALSE(tutorial.MoneyEntryShown());
    // Asked while the island lesson is still up, the money lesson replaces it straight away.
    tutorial.ShowIslandEntry(1);
    EXPECT_EQ(tutorial.Entry(), kMoneyEntry);
    tutorial.Close();
    fadeOut();
    tutorial.ShowIslandEntry(0);
    tutorial.ShowIslandEntry(1);
    EXPECT_FALSE(tutorial.IsDisplaying());
    EXPECT_EQ(placed, 0) << "the island's balloon keeps its fixed place";
}

TEST_F(Balloon, TheCloseButtonTakesThePressAndTheBalloonFades)
{
    tutorial.Left = 200;
    tutorial.BottomBalloonPointerPos = 400;
    tutorial.ShowForEvent(1, 1, 1);
    // Forty frames are enough for the fade-in to reach BalloonMaxAlpha.
    frames(40);
    EXPECT_EQ(tutorial.Alpha(), tutorial.BalloonMaxAlpha);
    const TRect close = tutorial.CloseButton();
    // The button sits 177 pixels right of Left and 4 below the balloon's top, so at 377 for Left
    // 200.
    EXPECT_EQ(close.Left, 200 + 177);
    EXPECT_EQ(close.Top, tutorial.BalloonTop() + 4);

    // MouseMove answers true only over the button; a press outside it neither closes the balloon
    // nor calls OnBalloonClose.
    EXPECT_TRUE(tutorial.MouseMove(close.Left + 5, close.Top + 5));
    EXPECT_FALSE(tutorial.MouseMove(close.Left - 5, close.Top + 5));
    EXPECT_FALSE(tutorial.MouseDown(close.Left - 5, close.Top + 5));
    EXPECT_TRUE(tutorial.IsDisplaying());
    EXPECT_TRUE(tutorial.MouseDown(close.Left + 5, close.Top + 5));
    EXPECT_EQ(closedByButton, 1);
    fadeOut();
    EXPECT_FALSE(tutorial.MouseDown(close.Left + 5, close.Top + 5)) << "a gone balloon takes no press";
}

TEST_F(Balloon, ATimedLessonClosesAfterItsLettersTime)
{
    tutorial.ShowForEvent(1, 9, 1);   // the hammer: 120 ms a letter, the bars included
    const int timeMs = static_cast<int>(std::strlen(TutorialEntry(15).Text)) * 120;
    // Rounds up to whole frames: with a FrameTime of 30, 3000 ms is frame 100 and 3010 ms frame
    // 101; the balloon is still full on the frame before and starts to fade on that frame.
    const int lastFrame = (timeMs + FrameTime - 1) / FrameTime;
    frames(lastFrame - 1);
    EXPECT_EQ(tutorial.Alpha(), tutorial.BalloonMaxAlpha);
    frames(1);
    EXPECT_LT(tutorial.Alpha(), tutorial.BalloonMaxAlpha);
    fadeOut();

    // Entry 1, the crates, has no timer, so 2000 frames leave it up.
    tutorial.ShowForEvent(1, 1, 1);   // the crates stay until closed
    frames(2000);
    EXPECT_TRUE(tutorial.IsDisplaying());
}

TEST_F(Balloon, HiddenItNeitherDrawsNorRunsDown)
{
    tutorial.Left = 100;
    tutorial.BottomBalloonPointerPos = 300;
    tutorial.ShowForEvent(1, 9, 1);
    frames(30);
    // At Left 100 the pixel sampled is 10 pixels inside the balloon's left edge and 5 below its
    // top.
    EXPECT_GT(h.Pixel(110, tutorial.BalloonTop() + 5).R, 100);
    tutorial.Visible = false;
    // A thousand hidden frames: nothing is drawn, and the hammer lesson's timer does not run down
    // either, so it is still at full alpha one frame after Visible comes back.
    frames(1000);
    EXPECT_LT(h.Pixel(110, tutorial.BalloonTop() + 5).R, 50);
    tutorial.Visible = true;
    frames(1);
    EXPECT_EQ(tutorial.Alpha(), tutorial.BalloonMaxAlpha);
}

TEST(TutorialClickHere, TheArrowLeadsThroughEightSpotsAndOnlyItsTileCounts)
{
    THeadless h;
    // One 146 by 140 strip cut into four 73 by 70 tiles.
    h.Images.Add("TutorialClickHere", MakePixels(146, 140, [](int, int) { return TRgba{255, 255, 255, 255}; }), 73,
                 70);
    TTutorialClickHere arrow(h.Images);
    std::vector<int> spots;
    arrow.OnPointSpotIdxChange = [&](TTutorialClickHere&, int spot) { spots.push_back(spot); };
    // Before Start the arrow is inactive, so Advance reports nothing.
    arrow.Advance();
    EXPECT_TRUE(spots.empty()) << "no arrow, no spot";

    arrow.Start();
    EXPECT_EQ(arrow.SpotTile(), (TBoardTile{5, 4}));
    // Board tiles count from 1 and are 46 pixels square, so (5, 4) has its centre at kBoardLeft +
    // 207, kBoardTop + 161.
    const auto centre = [](TBoardTile tile) {
        return TBoardTile{kBoardLeft + 46 * (tile.X - 1) + 23, kBoardTop + 46 * (tile.Y - 1) + 23};
    };
    const TBoardTile target = centre({5, 4});
    EXPECT_TRUE(arrow.Hover(target.X, target.Y));
    EXPECT_TRUE(arrow.OnTarget());
    // Forty-six pixels to the right is tile (6, 4), not the spot, so Hover answers false.
    EXPECT_FALSE(arrow.Hover(target.X + 46, target.Y));
    EXPECT_FALSE(arrow.OnTarget());
    arrow.Hover(kBoardLeft - 100, kBoardTop - 100);   // off the board: tile (0, 0), not a spot
    EXPECT_FALSE(arrow.OnTarget());

    // Nothing shows for the first 250 ms of a spot; then the arrow right of (5, 4).
    for (int i = 0; i < 8; ++i) {
        h.BeginFrame();
        arrow.Frame();
    }
    // Worked out for (5, 4): kBoardLeft + 242, kBoardTop + 129, a point inside the drawn arrow.
    const int arrowX = kBoardLeft + 46 * 4 + 22 + 36, arrowY = kBoardTop + 46 * 3 - 44 + 35;
    EXPECT_LT(h.Pixel(arrowX, arrowY).R, 50);
    for (int i = 0; i < 20; ++i) {
        h.BeginFrame();
        arrow.Frame();
    }
    EXPECT_GT(h.Pixel(arrowX, arrowY).R, 100);

    for (int i = 0; i < 8; ++i) arrow.Advance();
    // Start reported spot 1 and each Advance one more; the eighth Advance reports 9 and leaves the
    // arrow inactive.
    EXPECT_EQ(spots, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_FALSE(arrow.Active());
    // Once the arrow is inactive, its old target no longer counts as on target.
    arrow.Hover(target.X, target.Y);
    EXPECT_FALSE(arrow.OnTarget());
}

}  // namespace
