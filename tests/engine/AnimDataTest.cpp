// Animation sequences: which tile each frame shows.
#include "engine/AnimDataClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each step comes before the read, so the list never holds the tile shown before the first Step.
std::vector<int> stepTiles(TAnimData& anim, int steps)
{
    std::vector<int> tiles;
    for (int i = 0; i < steps; ++i) {
        anim.Step();
        tiles.push_back(anim.Current());
    }
    return tiles;
}

TEST(AnimData, SequencesStepToTheirTiles)
{
    struct Case {
        std::string seq;
        bool looped;
        std::vector<int> tiles;
    };
    // Digits and letters map to tiles from 0, so '1' and 'A' give 0, '9' gives 8 and 'Z' gives 25;
    // '-' and '?' show as the blank value -999.
    const Case cases[] = {
        {"1", true, {0, 0, 0}},
        {"1", false, {0, 0, 0}},
        {"abc", true, {0, 1, 0, 1, 0}},      // a looped sequence never shows its last character
        {"abc", false, {0, 1, 2, 2, 2}},
        {"1-2", true, {0, -999, 0, -999}},
        {"19AZ", false, {0, 8, 0, 25}},
        {"1122", true, {0, 0, 1, 0, 0, 1}},
        {"12?", false, {0, 1, -999}},
    };
    for (const Case& c : cases) {
        TAnimData anim;
        anim.SetSeq(c.seq);
        anim.Looped = c.looped;
        EXPECT_EQ(stepTiles(anim, static_cast<int>(c.tiles.size())), c.tiles) << c.seq << " looped " << c.looped;
    }
}

TEST(AnimData, AFreshAnimationShowsTileZeroAndUpperCasesItsSequence)
{
    TAnimData anim;
    EXPECT_EQ(anim.Current(), 0);
    EXPECT_EQ(anim.Position(), 1);
    anim.SetSeq("abc");
    EXPECT_EQ(anim.Seq(), "ABC");
    // A sequence of 300 characters is cut to 255.
    anim.SetSeq(std::string(300, '1'));
    EXPECT_EQ(anim.Seq().size(), 255u);
}

TEST(AnimData, AtEndHoldsForAnUnloopedSequenceOnly)
{
    TAnimData anim;
    anim.SetSeq("abc");
    anim.Looped = false;
    anim.Step();
    anim.Step();
    EXPECT_FALSE(anim.AtEnd());
    anim.Step();
    // Three steps on an unlooped three-character sequence reach the end; after Reset the first
    // step shows tile 0 again.
    EXPECT_TRUE(anim.AtEnd());
    anim.Reset();
    anim.Step();
    EXPECT_EQ(anim.Current(), 0);

    anim.Looped = true;
    for (int i = 0; i < 10; ++i) {
        anim.Step();
        EXPECT_FALSE(anim.AtEnd());
    }
}

TEST(AnimData, BlankFramesAndPositionBounds)
{
    TAnimData anim;
    anim.SetSeq("1-3");
    anim.SetPosition(2);
    EXPECT_TRUE(anim.IsBlank());
    // Positions outside 1 to the sequence length are ignored: both 0 and 4 leave the position at
    // 2.
    anim.SetPosition(0);
    EXPECT_EQ(anim.Position(), 2);
    anim.SetPosition(4);
    EXPECT_EQ(anim.Position(), 2);
    anim.SetPosition(3);
    // Position 3 of "1-3" reads '3', which shows tile 2.
    EXPECT_EQ(anim.Current(), 2);
    // Changing the sequence keeps the position.
    anim.SetSeq("12345");
    EXPECT_EQ(anim.Current(), 2);
}

}  // namespace
