// The counting number display: how it counts, rolls, ticks and shows long numbers.
#include "features/JackpotScoreClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Digit d of the test strip is a 4 x 6 block of its own colour.
TRgba digitColour(int d)
{
    return TRgba{static_cast<std::uint8_t>(20 + d * 20), 90, 200, 255};
}

class JackpotScore : public ::testing::Test {
protected:
    JackpotScore()
    {
        score.DigitImg = "Digits";
        score.DigitBlurImg = "DigitsBlur";
        score.PlaySound = TPlaySound([this](const std::string& name) { sounds.push_back(name); });
    }
    void addDigitImages()
    {
        h.Images.Add("Digits", MakePixels(40, 6, [](int x, int) { return digitColour(x / 4); }), 4, 6);
        h.Images.Add("DigitsBlur", MakePixels(12, 6, [](int, int) { return TRgba{255, 255, 255, 255}; }), 4, 6);
        score.LoadSizes();
    }
    // The digit drawn at a place, by its colour; -1 for none.
    int digitAt(int x, int y)
    {
        const TRgba p = h.Pixel(x, y);
        for (int d = 0; d < 10; ++d) {
            const TRgba c = digitColour(d);
            if (std::abs(p.R - c.R) <= 3 && std::abs(p.G - c.G) <= 3 && std::abs(p.B - c.B) <= 3) return d;
        }
        return -1;
    }

    THeadless h;
    TJackpotScore score{h.Images};
    std::vector<std::string> sounds;
};

TEST_F(JackpotScore, ShowingTheLastPartJumpsThenCountsByTheIncrementWithTicks)
{
    score.Increment = 3;
    score.Digits = 6;
    score.SetNow(500);
    score.AddShowingTheLastPart(100, 15, 0);
    EXPECT_EQ(score.Value(), 600);
    EXPECT_EQ(score.Displayed(), 585);
    std::vector<int> shown{score.Displayed()};
    for (int update = 0; update < 40; ++update) {
        score.Update();
        if (score.Displayed() != shown.back()) shown.push_back(score.Displayed());
    }
    EXPECT_EQ(shown, (std::vector<int>{585, 588, 591, 594, 597, 600}));
    // The first tick sounds at once, then every second update until the display arrives.
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.front(), "ScoreCount");
    EXPECT_GE(sounds.size(), 5u);
    const std::size_t heard = sounds.size();
    for (int update = 0; update < 10; ++update) score.Update();
    EXPECT_EQ(sounds.size(), heard);
}

TEST_F(JackpotScore, TargetsNeverGoBelowZeroAndRoundToTensHalvesToEven)
{
    struct Case {
        int start, add;
        int value;
    };
    const Case cases[] = {{10, -25, 0}, {1045, 0, 1040}, {1055, 0, 1060}, {1044, 2, 1050}, {0, 5, 0}};
    for (const Case& c : cases) {
        score.SetNow(c.start);
        score.Add(c.add);
        score.RoundToTens();
        EXPECT_EQ(score.Value(), c.value) << c.start << " + " << c.add;
    }
}

TEST_F(JackpotScore, AMillionShowsAllSevenDigitsAndRollsItsSeventh)
{
    addDigitImages();
    score.Digits = 6;
    score.ShowLeadingZeros = false;
    score.SetNow(1000000);
    EXPECT_EQ(score.Digits, 7);
    h.BeginFrame();
    score.Draw();
    EXPECT_EQ(digitAt(1, 1), 1);
    for (int place = 1; place < 7; ++place) EXPECT_EQ(digitAt(place * 4 + 1, 1), 0) << place;

    // Counting over the next power of ten rolls the new leading digit.
    score.SetNow(9999998);
    score.Increment = 2;
    score.Add(4);
    score.Update();
    EXPECT_EQ(score.Digits, 8);
    for (int place = 0; place < 8; ++place) EXPECT_TRUE(score.Rolling(place)) << place;
    // The widest value has ten digits, and the display holds them all.
    score.SetNow(2147483647);
    EXPECT_EQ(score.Digits, TJackpotScore::MaxDigits);
    score.Add(1000);
    EXPECT_EQ(score.Value(), 2147483647);
}

TEST_F(JackpotScore, CentredWithoutLeadingZerosAndALoneZeroShows)
{
    addDigitImages();
    score.Digits = 6;
    score.ShowLeadingZeros = false;
    score.AutoCentered = true;
    score.Left = 100;
    score.SetNow(585);
    h.BeginFrame();
    score.Draw();
    // Three of six places: shifted left by one and a half digits, nothing before them.
    EXPECT_EQ(digitAt(100 + 3 * 4 - 6 + 1, 1), 5);
    EXPECT_EQ(digitAt(100 + 5 * 4 - 6 + 1, 1), 5);
    EXPECT_EQ(digitAt(100 + 2 * 4 - 6 + 1, 1), -1);
    score.SetNow(0);
    h.BeginFrame();
    score.Draw();
    EXPECT_EQ(digitAt(100 + 5 * 4 - 10 + 1, 1), 0);
}

}  // namespace
