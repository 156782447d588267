// The stream of time from the tube to a boss: one wisp per update while it emits, flying to
// the boss without passing it, from a fixed table.
#include "bosses/AbsorbedEnergyClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(AbsorbedEnergy, OneStreamIsFiftyNineWispsThatEndAtTheBoss)
{
    THeadless h;
    TAbsorbedEnergy energy(h.Images);
    energy.SetSource(TPoint{740, 300});
    energy.SetTarget(TPoint{400, 410});
    energy.Start();
    int most = 0, updates = 0;
    while ((energy.Emitting() || energy.LiveParticles() > 0) && updates < 500) {
        energy.Update();
        most = std::max(most, energy.LiveParticles());
        for (int i = 0; i < TAbsorbedEnergy::kParticleCount; ++i) {
            const auto& p = energy.Particle(i);
            if (!p.Active) continue;
            // Never past the boss on either axis.
            ASSERT_GE(p.X, 400);
            ASSERT_LE(p.Y, 410);
        }
        ++updates;
    }
    // 1750 ms of emitting at one wisp per 30 ms update; the last one flies 340 pixels at 6
    // per update unless it has faded before.
    EXPECT_GE(updates, 59);
    EXPECT_LE(updates, 59 + 57);
    EXPECT_LE(most, 59);
    EXPECT_GT(most, 40);
    EXPECT_EQ(energy.LiveParticles(), 0);
}

TEST(AbsorbedEnergy, TheTableIsReusedInTurnAndNeverGrows)
{
    THeadless h;
    TAbsorbedEnergy energy(h.Images);
    energy.SetSource(TPoint{0, 0});
    energy.SetTarget(TPoint{790, 590});   // long enough for wisps to outlive a second stream
    for (int stream = 0; stream < 4; ++stream) {
        energy.Start();
        for (int update = 0; update < 40; ++update) {
            energy.Update();
            ASSERT_LE(energy.LiveParticles(), TAbsorbedEnergy::kParticleCount);
        }
    }
    EXPECT_EQ(energy.LiveParticles(), TAbsorbedEnergy::kParticleCount);
}

// With source and target in one point the fade per update would divide by zero.
TEST(AbsorbedEnergy, AStreamOfNoLengthStartsNoWisp)
{
    THeadless h;
    TAbsorbedEnergy energy(h.Images);
    energy.SetSource(TPoint{300, 300});
    energy.SetTarget(TPoint{300, 300});
    energy.Start();
    for (int update = 0; update < 70; ++update) {
        energy.Update();
        EXPECT_EQ(energy.LiveParticles(), 0);
    }
    EXPECT_FALSE(energy.Emitting());
}

TEST(AbsorbedEnergy, TheWispsTakeOnlyTheLooksDice)
{
    int gameRolls = 0;
    SetRandomScript([&](int) { ++gameRolls; return 0; });
    THeadless h;
    TAbsorbedEnergy energy(h.Images);
    energy.Start();
    for (int update = 0; update < 100; ++update) energy.Frame();
    SetRandomScript(nullptr);
    EXPECT_EQ(gameRolls, 0);
}

TEST(AbsorbedEnergy, EachColourDrawsItsOwnRowOfWisps)
{
    THeadless h;
    // Row 0 green, row 1 yellow, row 2 red.
    h.Images.Add("AbsorbedEnergy", MakePixels(5 * 32, 3 * 32, [](int, int y) {
                     return y < 32 ? TRgba{0, 255, 0, 255} : y < 64 ? TRgba{255, 255, 0, 255} : TRgba{255, 0, 0, 255};
                 }), 32, 32);
    const TRgba expected[] = {{0, 255, 0, 255}, {255, 255, 0, 255}, {255, 0, 0, 255}};
    for (const TEnergyColor colour : {ecGreen, ecYellow, ecRed}) {
        TAbsorbedEnergy energy(h.Images);
        energy.EnergyColor = colour;
        energy.SetSource(TPoint{400, 100});
        energy.SetTarget(TPoint{400, 500});
        energy.Start();
        energy.Update();
        h.BeginFrame();
        energy.Draw();
        h.Screen.EndScene();
        // The first wisp has moved 6 pixels down; drawn added onto black, its middle shows its colour.
        const TRgba middle = h.Pixel(400, 106);
        EXPECT_EQ(middle.R > 0, expected[colour].R > 0) << int(colour);
        EXPECT_EQ(middle.G > 0, expected[colour].G > 0) << int(colour);
        EXPECT_EQ(middle.B, 0) << int(colour);
    }
}

}  // namespace
