// The program's random generator and rounding.
#include "engine/GameRandom.h"
#include "engine/GameRounding.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The random script, the looks script and the clock hook are process-wide, so each test's teardown
// clears all three to keep a hook from leaking into later tests.
class GameRandom : public ::testing::Test {
protected:
    ~GameRandom() override
    {
        SetRandomScript(nullptr);
        SetLooksRandomScript(nullptr);
        SetRandomClock(nullptr);
    }
};

TEST_F(GameRandom, StaysInRangeCoversItAndGivesZeroForEmptyRanges)
{
    RandomSeed(1);
    std::vector<int> seen(6, 0);
    // Seed 1 makes the run repeatable; 6000 draws over six values expect about 1000 each.
    for (int i = 0; i < 6000; ++i) {
        const int value = Random(6);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 6);
        ++seen[static_cast<std::size_t>(value)];
    }
    for (int count : seen) EXPECT_GT(count, 800);   // about 1000 each
    // Ranges of zero or below give 0 instead of failing, and a range of 1 has only 0 to give.
    EXPECT_EQ(Random(0), 0);
    EXPECT_EQ(Random(-5), 0);
    EXPECT_EQ(Random(1), 0);
}

TEST_F(GameRandom, SameSeedSameSequence)
{
    RandomSeed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random(1000));
    RandomSeed(42);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random(1000), first[static_cast<std::size_t>(i)]);
}

TEST_F(GameRandom, RandomizeReseedsFromTheClockHook)
{
    SetRandomClock([] { return std::uint64_t{99}; });
    // With the clock hook returning 99, Randomize seeds exactly as RandomSeed(99) does, so the
    // first draws match.
    Randomize();
    const int a = Random(1'000'000);
    RandomSeed(99);
    EXPECT_EQ(Random(1'000'000), a);
}

TEST_F(GameRandom, AScriptReplacesTheGeneratorAndIsKeptInRange)
{
    std::vector<int> asked;
    SetRandomScript([&](int n) {
        asked.push_back(n);
        return 7;
    });
    EXPECT_EQ(Random(10), 7);
    // The script's value is brought into range: 7 with a range of 5 gives 2.
    EXPECT_EQ(Random(5), 2);
    EXPECT_EQ(Random(0), 0);   // never reaches the script
    EXPECT_EQ(asked, (std::vector<int>{10, 5}));
    SetRandomScript([](int) { return -1; });
    // A negative script value wraps from the top: -1 with a range of 4 gives 3.
    EXPECT_EQ(Random(4), 3);
}

// The look's generator replays from its own seed and leaves the game's dice where they were.
TEST_F(GameRandom, LooksRollTheirOwnGenerator)
{
    // Generic lambda taking either generator as a callable and drawing 20 values below 1000.
    const auto roll = [](auto random) {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(random(1000));
        return values;
    };
    RandomSeed(42);
    const std::vector<int> game = roll(Random);
    LooksRandomSeed(7);
    const std::vector<int> looks = roll(LooksRandom);

    RandomSeed(42);
    LooksRandomSeed(7);
    // Both sequences come back even when drawn in the reverse order, so drawing from one generator
    // never advances the other.
    EXPECT_EQ(roll(LooksRandom), looks);
    EXPECT_EQ(roll(Random), game);
    EXPECT_EQ(LooksRandom(0), 0);
    SetRandomScript([](int) { return 3; });
    EXPECT_NE(roll(LooksRandom), std::vector<int>(20, 3)) << "the game's script does not reach the looks";
}

TEST(GameRounding, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        int rounded;
    };
    // Only exact halves go to the even neighbour: 7.5 rounds up to 8 and -2.5 rounds to -2, while
    // 1.49, 1.51 and -0.77 round to the nearest integer.
    const Case cases[] = {{84.5, 84}, {6.5, 6}, {7.5, 8}, {-2.5, -2}, {1.49, 1}, {1.51, 2}, {-0.77, -1}};
    for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

}  // namespace
