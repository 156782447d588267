// The monkey soak's short run: a few seeds, each a run of the real controller on the game's
// own data under random hands, with every invariant checked after every frame.
// scripts/soak.sh runs it for as long as asked.
#include "MonkeySoak.h"

#include <gtest/gtest.h>

namespace {

constexpr int kFramesPerSeed = 30000;

class MonkeySoak : public ::testing::TestWithParam<int> {};

TEST_P(MonkeySoak, EveryFrameKeepsTheControllersPromises)
{
    const TMonkeyResult result = RunMonkey({VERDALUNE_DATA_DIR "/", GetParam(), kFramesPerSeed});
    EXPECT_EQ(result.Failure, "") << "replay: scripts/soak.sh " << result.Frames << " " << GetParam();
    // A monkey that never gets past the start-up tests nothing else.
    EXPECT_GT(result.SceneFrames[gsMenu], 0) << result.SceneList();
    std::cout << "seed " << GetParam() << ": " << result.Starts << " starts, " << result.ScenesReached()
              << " scenes: " << result.SceneList() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeySoak, ::testing::Values(1, 2, 3, 4));

}  // namespace
