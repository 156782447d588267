// Letter-by-letter narration: lines, reveal, fades and where the newest letter is.
#include "story/NarrationTextClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A lone fatal assertion in a helper such as fadeOut below ends only that helper, not the test.
class NarrationText : public ::testing::Test {
protected:
    NarrationText()
        : narration(h.Images)
    {
        // The white font strips are added before any text is set, so each drawn letter reads as a
        // bright pixel; the last two arguments give the tile size, so 89, 53 and 29 letter tiles.
        h.Images.Add("ComicFont", MakePixels(89 * 13, 20, [](int, int) { return TRgba{255, 255, 255, 255}; }), 13, 20);
        h.Images.Add("StoryFont", MakePixels(53 * 20, 44, [](int, int) { return TRgba{255, 255, 255, 255}; }), 20, 44);
        h.Images.Add("StoryFont_Caps", MakePixels(29 * 33, 44, [](int, int) { return TRgba{255, 255, 255, 255}; }), 33,
                     44);
    }
    // Each frame clears the headless target and then draws, and Draw also advances the reveal and
    // the fades, so a pixel read afterwards shows only the last frame.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            h.BeginFrame();
            narration.Draw();
        }
    }

    THeadless h;
    TNarrationText narration;
};

TEST_F(NarrationText, OnlyEightLinesOfAtMostAHundredLettersAreKept)
{
    narration.SetText(0, 0, "1|2|3|4|5|6|7|8|9|10");
    EXPECT_EQ(narration.Line(8), "8");
    // Line keeps only eight lines, while LineCount counts every bar-separated line of the string
    // it is given, here 10.
    EXPECT_EQ(narration.LineCount("1|2|3|4|5|6|7|8|9|10"), 10);
    narration.SetText(0, 0, std::string(150, 'x') + "|y");
    EXPECT_EQ(narration.Line(1).size(), 100u);
    EXPECT_EQ(narration.Line(2), "y");
    EXPECT_EQ(narration.LineCount(""), 0);
    // Only the text before the first bar is measured.
    EXPECT_EQ(narration.FirstLineWidth("Wi|WWWW"), 13 + 3);
}

TEST_F(NarrationText, LettersAppearTwoAFrameAndFadeUpToTheirMaximum)
{
    narration.SetText(100, 100, "abc|de");
    frames(1);
    // Read as a letter starting at 25 and gaining 8 a frame, with two letters revealed in the
    // first frame.
    EXPECT_EQ(narration.LetterAlpha(1, 0), 25 + 8);
    EXPECT_EQ(narration.LetterAlpha(1, 1), 25 + 8);
    EXPECT_EQ(narration.LetterAlpha(1, 2), 0);
    frames(1);   // c, then the step past the line's end
    EXPECT_NE(narration.LetterAlpha(1, 2), 0);
    // The step past the first line's end used up the frame's second reveal, so the next line's
    // first letter waits one more frame.
    EXPECT_EQ(narration.LetterAlpha(2, 0), 0);
    frames(1);
    EXPECT_NE(narration.LetterAlpha(2, 0), 0);
    EXPECT_NE(narration.LetterAlpha(2, 1), 0);
    frames(40);
    EXPECT_TRUE(narration.IsRevealed());
    EXPECT_EQ(narration.LetterAlpha(1, 0), 230);
    EXPECT_EQ(narration.LetterAlpha(2, 1), 230);
    EXPECT_GT(h.Pixel(102, 105).R, 150);   // the first letter shows
}

TEST_F(NarrationText, VanishingBeforeTheRevealEndsFadesEarlyAndLateLettersAlike)
{
    narration.SetText(0, 0, "abcdefgh");
    frames(2);
    EXPECT_EQ(narration.LetterAlpha(1, 0), 25 + 8 + 8);
    narration.StartVanishing();
    frames(1);
    // Vanishing takes 25 a frame off the 41 reached, leaving 16 here, and the next frame stops at
    // 0 instead of going below.
    EXPECT_EQ(narration.LetterAlpha(1, 0), 25 + 8 + 8 - 25);
    EXPECT_EQ(narration.LetterAlpha(1, 4), 0);   // revealed while vanishing: 25, then gone at once
    frames(1);
    EXPECT_EQ(narration.LetterAlpha(1, 0), 0);
    frames(10);
    // The reveal still runs to the end while vanishing, yet no letter rises above 0.
    EXPECT_TRUE(narration.IsRevealed());
    for (int i = 0; i < 8; ++i) EXPECT_EQ(narration.LetterAlpha(1, i), 0);
}

TEST_F(NarrationText, AnEmptyTextDrawsNothing)
{
    narration.SetText(50, 50, "");
    // After five frames the red channel stays 0 on a grid sampled around the text's origin.
    frames(5);
    for (int y = 45; y < 80; y += 5)
        for (int x = 45; x < 120; x += 5) ASSERT_EQ(h.Pixel(x, y).R, 0);
}

TEST_F(NarrationText, TheNewestLetterIsReportedWithKerningAndTheCapitalsShift)
{
    std::vector<TTextPoint> tail;
    narration.FontKind = fkBlackadder;
    narration.CapsAdj = 6;
    narration.OnTailPosUpdate = [&](TNarrationText&, TTextPoint pos) { tail.push_back(pos); };
    narration.SetText(100, 200, "Jf|a");
    frames(3);
    // One report per frame, matched in order to J, f and the second line's a.
    ASSERT_EQ(tail.size(), 3u);
    // J pulls back 7; f comes after J's 25 and one pixel, then pulls back 5, on the small letters' line.
    EXPECT_EQ(tail[0].X, 93);
    EXPECT_EQ(tail[0].Y, 200);
    EXPECT_EQ(tail[1].X, 93 + 25 + 1 - 5);
    EXPECT_EQ(tail[1].Y, 206);
    // The second line goes back to the left edge, 100, and drops 17 plus CapsAdj 6, to 223.
    EXPECT_EQ(tail[2].X, 100);
    EXPECT_EQ(tail[2].Y, 200 + 17 + 6);
}

}  // namespace
