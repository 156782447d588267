// The help pages' turning and cross-fade, and the credits' scroll, fade and loop.
#include "support/Headless.h"
#include "engine/GlobalGameTextClass.h"
#include "story/CreditLinesClass.h"
#include "story/HelpPagesClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(HelpPages, TurnBothWaysWrappingAndCrossFadeWithoutJumps)
{
    THeadless headless;
    TGlobalGameText text(headless.Images);
    THelpPages pages(headless.Images, text);
    pages.LoadImages();   // unassigned: asks for nothing and does not fail
    std::vector<std::string> asked;
    pages.OnLoadAnImage = [&](THelpPages&, const std::string& file) { asked.push_back(file); };
    pages.LoadImages();
    EXPECT_EQ(asked, (std::vector<std::string>{"Help0.jpg", "Help1.jpg", "Help2.jpg"}));

    pages.NextPage();
    EXPECT_EQ(pages.PageIdx, 2);
    pages.NextPage();
    EXPECT_EQ(pages.PageIdx, 1) << "from the last page to the first";
    pages.PrevPage();
    EXPECT_EQ(pages.PageIdx, 2) << "and back from the first to the last";
    EXPECT_EQ(pages.PreviousPage(), 1);

    pages.Reset();
    for (int frame = 0; frame < 20; ++frame) pages.Frame();
    EXPECT_EQ(pages.PageAlpha(1), 255);
    EXPECT_EQ(pages.PageAlpha(2), 0);
    pages.NextPage();
    // Page 1 fades out while page 2 fades in, AlphaStep a frame, never overshooting.
    int steps = 0;
    while (pages.PageAlpha(2) < 255) {
        const int before1 = pages.PageAlpha(1), before2 = pages.PageAlpha(2);
        pages.Frame();
        EXPECT_EQ(pages.PageAlpha(2), std::min(255, before2 + pages.AlphaStep));
        EXPECT_EQ(pages.PageAlpha(1), std::max(0, before1 - pages.AlphaStep));
        ++steps;
    }
    EXPECT_EQ(steps, 13);
    EXPECT_EQ(pages.PageAlpha(1), 0);
}

class Credits : public ::testing::Test {
protected:
    THeadless headless;
    TGlobalGameText text{headless.Images};
    TCreditLines credits{text};
};

TEST_F(Credits, HoldTheGamesTwentyFourLinesCaptionsInTheirPlaces)
{
    credits.Reset();
    ASSERT_EQ(credits.LineCount(), 24);
    const std::vector<int> captions = {1, 4, 6, 9, 11, 14, 16, 19, 23};
    for (int n = 1; n <= 24; ++n) {
        const bool caption = std::find(captions.begin(), captions.end(), n) != captions.end();
        EXPECT_EQ(credits.Line(n).Style, caption ? TCreditLines::clCaption : TCreditLines::clName) << n;
    }
    EXPECT_EQ(credits.Line(1).Text, "Verleger");
    EXPECT_EQ(credits.Line(16).Text, "K\xFCnstlerischer Leiter");
    EXPECT_EQ(credits.Line(24).Text, "Beta Tester");
    for (int empty : {3, 8, 13, 18, 22}) EXPECT_EQ(credits.Line(empty).Text, "") << empty;

    // A long text is cut to 40 characters; a 41st line takes the 40th's place.
    credits.AddLine(std::string(45, 'X'), TCreditLines::clName);
    EXPECT_EQ(credits.Line(25).Text, std::string(40, 'X'));
    for (int n = 26; n <= 41; ++n) credits.AddLine("LINE " + std::to_string(n), TCreditLines::clName);
    EXPECT_EQ(credits.LineCount(), 40);
    EXPECT_EQ(credits.Line(40).Text, "LINE 41");
}

TEST_F(Credits, ScrollOneLineAfterAnotherFadeAtTheTopAndStartAgain)
{
    credits.Restart();
    EXPECT_TRUE(credits.Line(1).Active);
    EXPECT_EQ(credits.Line(1).Alpha, credits.StartingAlpha);
    EXPECT_FALSE(credits.Line(2).Active);
    // The next line starts once this one has risen LineGap pixels, and moves in that frame.
    for (int frame = 1; frame < credits.LineGap; ++frame) credits.Frame();
    EXPECT_FALSE(credits.Line(2).Active);
    credits.Frame();
    EXPECT_DOUBLE_EQ(credits.Line(1).Position, credits.MaxVertPos - credits.LineGap);
    EXPECT_EQ(credits.Line(1).Alpha, std::min(credits.MaxAlpha, credits.StartingAlpha + 15 * credits.LineGap));
    EXPECT_TRUE(credits.Line(2).Active);
    EXPECT_DOUBLE_EQ(credits.Line(2).Position, credits.MaxVertPos - 1);
    EXPECT_EQ(credits.Line(2).Alpha, credits.StartingAlpha + 15);

    // Near the top a line fades out, and at the top it stops.
    while (credits.Line(1).Position >= credits.LineGap) credits.Frame();
    EXPECT_EQ(credits.Line(1).Alpha, credits.MaxAlpha - 20);
    while (credits.Line(1).Active) credits.Frame();
    EXPECT_DOUBLE_EQ(credits.Line(1).Position, 0);
}

TEST_F(Credits, LoopOnceEveryRecordHasRisenThrough)
{
    credits.Restart();
    // All 40 records rise, the empty ones after the 24 lines too; when the last has gone the
    // credits start again from the first line at the bottom.
    int frames = 0;
    do {
        credits.Frame();
        ++frames;
    } while (!(credits.Line(1).Active && credits.Line(1).Position == credits.MaxVertPos) && frames < 5000);
    // A line started in a frame rises in that same frame, so after the second each follows
    // its forerunner LineGap - 1 frames later.
    EXPECT_EQ(frames, credits.LineGap + 38 * (credits.LineGap - 1) + credits.MaxVertPos - 1);
    EXPECT_EQ(credits.Line(1).Alpha, credits.StartingAlpha);
    EXPECT_EQ(credits.Line(1).Text, "Verleger");
    EXPECT_EQ(credits.LineCount(), 24);
}
