// The first level's tutorial board: the fairy's eight guided clicks, each made once the board
// rests, must give four swaps that match (crates, fruits, crates, fruits) on the real
// pipeline, whatever the contents the level start dealt.
#include "board/LevelFileClass.h"
#include "engine/GameRandom.h"
#include "platform/InputCodes.h"
#include "controller/LevelBoard.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each pair of clicks, first then second, names two neighbouring tiles, so the eight clicks are
// meant to give the four swaps the test counts; (4, 3) appears twice because it ends the third
// pair and starts the fourth.
constexpr int kSeeds = 2000;
constexpr int kChunks = 8;   // run side by side by CTest
constexpr int kRestBound = 600;
constexpr TPoint kGuidedClicks[] = {{5, 4}, {5, 5}, {4, 5}, {4, 4}, {5, 3}, {4, 3}, {4, 3}, {4, 4}};

const TLevelData& firstLevel()
{
    // The static is built on the first call only, so the level file is read once and shared by
    // every seed in the process.
    static const TLevelData level = [] {
        TLevelData data;
        ReadLevel(std::string(VERDALUNE_DATA_DIR) + "/Levels/1-01.qbl", data);
        return data;
    }();
    return level;
}

class TutorialBoard : public ::testing::TestWithParam<int> {
protected:
    // ApplyLevel and SetRandomClock change globals, so each test puts the random clock and
    // FruitKindCount back, and the next test does not inherit this level's settings.
    ~TutorialBoard() override
    {
        SetRandomClock(nullptr);
        FruitKindCount = 5;
    }
    THeadless h;
};

TEST_P(TutorialBoard, TheGuidedClicksGiveFourMatchingSwapsForEveryDeal)
{
    const TLevelData& level = firstLevel();
    for (int seed = GetParam(); seed < kSeeds; seed += kChunks) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TLevelBoard rig(h.Images, TPlaySound());
        TKeptLevelValues kept;
        ApplyLevel(level, rig.Board, kept);
        ASSERT_GE(FruitKindCount, 4);   // the preset uses colour 4
        // Each seed fixes the clock value: seed 0 gives 1, and seed 1 gives 2654435762, so every
        // seed makes its own deal.
        SetRandomClock([seed] { return static_cast<std::uint64_t>(seed) * 2654435761u + 1; });
        rig.Board.ResetForLevel();
        rig.Board.LoadBoard(level.Board);
        rig.Board.RandomizeContents();
        // The random deal must hold no ready group before the preset goes on, so any match in the
        // swaps comes from the preset and the clicks.
        ASSERT_FALSE(rig.Board.HasAnyGroup(rig.Board.Board()));
        rig.Board.ApplyTutorialPreset();

        struct TSwap {
            TTileObjectKind Kind;
            bool Match;
        };
        std::vector<TSwap> swaps;
        const auto request = rig.Board.OnSwapEffectRequest;
        // The original handler is saved and called after recording, so the pipeline still runs;
        // only the first object's kind and the match flag are kept.
        rig.Board.OnSwapEffectRequest = [&](TGameBoard& b, TSwappedObjectsData data, bool match) {
            swaps.push_back({data.Kind1, match});
            request(b, data, match);
        };
        for (const TPoint click : kGuidedClicks) {
            // Waits up to kRestBound frames before each click, and fails the seed if the board
            // still moves.
            for (int i = 0; i < kRestBound && !rig.AtRest(); ++i) rig.Frame();
            ASSERT_TRUE(rig.AtRest());
            ASSERT_TRUE(rig.ClicksAllowed());
            rig.ClickTile(click);
        }
        ASSERT_EQ(swaps.size(), 4u);
        const TTileObjectKind expected[] = {okLocker, okFruit, okLocker, okFruit};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(swaps[static_cast<std::size_t>(i)].Kind, expected[i]) << "swap " << i + 1;
            EXPECT_TRUE(swaps[static_cast<std::size_t>(i)].Match) << "swap " << i + 1;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, TutorialBoard, ::testing::Range(0, kChunks));

}  // namespace
