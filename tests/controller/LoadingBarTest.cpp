// The loading bar's count, fill and edge, and the company logos' timing.
#include "support/Headless.h"
#include "controller/CompanyLogosClass.h"
#include "controller/LoadingBarClass.h"

#include <gtest/gtest.h>

// With 121 images to load over a 240-pixel fill, 120 steps leave the bar one step short. At step
// 120 the width is 238 and only LoadingMinusOneFinished holds. Full width and LoadingFinished come
// only at step 121.
TEST(LoadingBar, OneHundredTwentyImagesLeaveItOneStepShort)
{
    THeadless headless;
    TLoadingBar bar(headless.Images);
    bar.ImageCountToLoad = 121;
    bar.FillWidth = 240;
    struct Case {
        int steps;
        int width;
        int edge;
        bool minusOne;
        bool finished;
    };
    const Case cases[] = {
        {0, 0, 0, false, false},    {30, 60, 0, false, false},  {31, 61, 1, false, false},
        {91, 180, 2, false, false}, {120, 238, 3, true, false}, {121, 240, 3, true, true},
        {125, 240, 3, true, true},  // extra steps never overfill
    };
    int done = 0;
    // `done` carries over between cases, so each case adds only the difference. Going from 31 to
    // 91 steps takes 60 more Step calls, and the 125-step case adds 4 past the count.
    for (const Case& c : cases) {
        for (; done < c.steps; ++done) bar.Step();
        // Streaming the step count into each expectation tags a failure with the case it came
        // from.
        EXPECT_EQ(bar.FilledWidth(), c.width) << c.steps;
        EXPECT_EQ(bar.EdgeTile(), c.edge) << c.steps;
        EXPECT_EQ(bar.LoadingMinusOneFinished(), c.minusOne) << c.steps;
        EXPECT_EQ(bar.LoadingFinished(), c.finished) << c.steps;
    }
    EXPECT_EQ(bar.LoadedCount(), 121);
}

// One Draw runs before SlideOut, then 30 more frames. Once the slide is over, the bar settles
// exactly 10 pixels below Top.
TEST(LoadingBar, SlidesDownTenPixelsAfterTheClick)
{
    THeadless headless;
    TLoadingBar bar(headless.Images);
    bar.Draw();
    bar.SlideOut();
    for (int frame = 0; frame < 30; ++frame) bar.Draw();
    EXPECT_EQ(bar.Y(), bar.Top + 10);
}

TEST(CompanyLogos, ThreeCardsHoldTheirOwnTimes)
{
    THeadless headless;
    TCompanyLogos logos(headless.Images);
    logos.LogoCount = 3;
    std::vector<int> doneAt;
    // The 400-frame cap turns a sequence that never ends into a failed comparison instead of a
    // hang. A card's end is recorded as the frame on which Current changes.
    for (int frame = 1; frame <= 400 && !logos.Done(); ++frame) {
        const int current = logos.Current();
        logos.Frame();
        if (logos.Current() != current) doneAt.push_back(frame);
    }
    // 43 frames in, then 25, 32 (950 ms rounded up to whole frames) and 7 frames held.
    EXPECT_EQ(doneAt, (std::vector<int>{68, 68 + 75, 68 + 75 + 50}));
    // Done holds right after the third card's change, so three cards end the sequence with no
    // extra frame.
    EXPECT_TRUE(logos.Done());
}
