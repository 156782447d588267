// The flying comment: where the letters land, how long they fly, wave and fade.
#include "engine/GameCommentClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class GameComment : public ::testing::Test {
protected:
    GameComment()
        : comment(h.Images)
    {
        h.Images.Add("CommentFont", MakePixels(46 * 35, 35, [](int, int) { return TRgba{255, 255, 255, 255}; }), 35,
                     35);
        comment.LettersImg = "CommentFont";
        comment.LoadSizes();
        comment.OnWavingFinished = [this](TGameComment&, TGameCommentType type) { finished.push_back(type); };
        // Every letter starts from the first start point, just off the top-left corner.
        SetRandomScript([](int) { return 0; });
    }
    ~GameComment() override { SetRandomScript({}); }

    int framesUntil(const std::function<bool()>& condition, int limit = 500)
    {
        for (int frame = 1; frame <= limit; ++frame) {
            h.BeginFrame();
            comment.Frame();
            if (condition()) return frame;
        }
        return -1;
    }

    THeadless h;
    TGameComment comment;
    std::vector<TGameCommentType> finished;
};

TEST_F(GameComment, LettersFlyInAtFortyFivePixelsAFrameWaveFiftyFramesAndFadeOverThirteen)
{
    comment.ShowText("I");
    // Target (427, 232) from the start point (-101, -70): the longer axis is 528 pixels.
    EXPECT_EQ(framesUntil([&] { return comment.IsWaving(); }), static_cast<int>(std::ceil(528.0 / 45)));
    // Landed where the layout puts it: centred, then moved by the adjustments.
    // Still fading in: 12 frames at 10 alpha each.
    EXPECT_NEAR(h.Pixel(430, 245).R, 120, 4);
    EXPECT_EQ(h.Pixel(425, 245).R, 0);
    EXPECT_EQ(framesUntil([&] { return !comment.IsWaving(); }), 50);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], coCustomText);
    EXPECT_TRUE(comment.IsFading());
    EXPECT_EQ(framesUntil([&] { return comment.IsIdle(); }), 13);
    h.BeginFrame();
    comment.Frame();
    EXPECT_LT(h.Pixel(430, 245).R, 50);
}

TEST_F(GameComment, WaveOnlyAppearsInPlaceAndWavesUntilFinished)
{
    comment.WaveOnly = true;
    comment.ShowComment(coGo);
    EXPECT_TRUE(comment.IsWaving());
    EXPECT_EQ(framesUntil([&] { return !comment.IsWaving(); }, 200), -1);
    EXPECT_TRUE(finished.empty());
    comment.FinishWaving();
    EXPECT_EQ(framesUntil([&] { return comment.IsFading(); }), 1);
    ASSERT_EQ(finished.size(), 1u);
    EXPECT_EQ(finished[0], coGo);
}

TEST_F(GameComment, TextsAreFilteredAndCutToThirtyLetters)
{
    comment.ShowText("abcdefghij klmnopqrst uvwxyz 0123456789");
    EXPECT_EQ(comment.Text(), "ABCDEFGHIJ KLMNOPQRST UVWXYZ 0");
    comment.ShowComment(coTimeUp);
    EXPECT_EQ(comment.Text(), "DIE ZEIT IST ABGELAUFEN!");
    comment.Hide();
    EXPECT_TRUE(comment.IsIdle());
}

TEST_F(GameComment, AHiddenCommentNeitherMovesNorDraws)
{
    comment.ShowText("I");
    comment.Visible = false;
    EXPECT_EQ(framesUntil([&] { return comment.IsWaving(); }, 40), -1);
    comment.Visible = true;
    EXPECT_EQ(framesUntil([&] { return comment.IsWaving(); }), 12);
}

}  // namespace
