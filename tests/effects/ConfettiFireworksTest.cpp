// The confetti fireworks: every shell bursts at the same moment with one bang, the confetti
// live in their fixed table, and all of it settles; only the looks generator is rolled.
#include "decor/ConfettiFireworksClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ConfettiFireworks, AllShellsBurstTogetherWhenTheirTimeIsUpWithOneBang)
{
    THeadless h;
    TConfettiFireworks fireworks(h.Images);
    std::vector<std::string> sounds;
    fireworks.PlaySound = TPlaySound([&](const std::string& name) { sounds.push_back(name); });
    fireworks.Fire(800, 550, true);
    EXPECT_EQ(fireworks.FlyingShells(), TConfettiFireworks::kShellCount);
    // 2000 ms are 67 updates of 30 ms.
    for (int update = 1; update < 67; ++update) fireworks.Update();
    EXPECT_EQ(fireworks.FlyingShells(), TConfettiFireworks::kShellCount);
    EXPECT_EQ(fireworks.LiveConfetti(), 0);
    EXPECT_TRUE(sounds.empty());
    fireworks.Update();
    EXPECT_EQ(fireworks.FlyingShells(), 0);
    EXPECT_GT(fireworks.LiveConfetti(), 0);
    EXPECT_EQ(sounds, std::vector<std::string>{"Fireworks"});
}

TEST(ConfettiFireworks, RepeatedFiringStaysInTheTableAndEverythingSettles)
{
    int gameRolls = 0;
    SetRandomScript([&](int) { ++gameRolls; return 0; });
    THeadless h;
    TConfettiFireworks fireworks(h.Images);
    for (int volley = 0; volley < 4; ++volley) {
        fireworks.Fire(volley % 2 ? 0 : 800, 550, volley % 2 == 0);
        for (int update = 0; update < 70; ++update) {
            fireworks.Frame();
            ASSERT_LE(fireworks.LiveConfetti(), TConfettiFireworks::kConfettiCount);
        }
    }
    int updates = 0;
    while (fireworks.Busy() && updates < 1000) {
        fireworks.Update();
        ++updates;
    }
    SetRandomScript(nullptr);
    EXPECT_FALSE(fireworks.Busy());
    EXPECT_LT(updates, 200);
    EXPECT_EQ(gameRolls, 0);

    fireworks.Fire(0, 550);
    fireworks.Reset();
    EXPECT_FALSE(fireworks.Busy());
}

}  // namespace
