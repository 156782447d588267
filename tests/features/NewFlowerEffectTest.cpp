// A found flower's way from its tile over the middle of the screen to its root.
#include "features/NewFlowerEffectClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NewFlowerEffect, ReportsEachStageOnceInOrderAndArrivesExactlyOnItsRoot)
{
    THeadless h;
    TNewFlowerEffect effect(h.Images);
    std::vector<std::string> events;
    // update holds the number of the current update so the stretching callbacks can stamp when
    // they fire; the difference of the two stamps is the time spent at the centre.
    int update = 0, stretchStart = 0, stretchEnd = 0;
    effect.OnArrivedAtCentre = [&](TNewFlowerEffect&, int idx) { events.push_back("centre " + std::to_string(idx)); };
    effect.OnStretchingStarted = [&](TNewFlowerEffect&, int idx) {
        stretchStart = update;
        events.push_back("stretching " + std::to_string(idx));
    };
    effect.OnStretchingFinished = [&](TNewFlowerEffect&, int idx) {
        stretchEnd = update;
        events.push_back("stretched " + std::to_string(idx));
    };
    effect.OnFlowerArrivedOnRoot = [&](TNewFlowerEffect&, int idx) { events.push_back("root " + std::to_string(idx)); };

    // The flower comes from tile (2, 9) with index 4 and is bound for the root point (541, -4);
    // every event below must carry that same index.
    effect.Start(TPoint{2, 9}, 4, TPoint{541, -4});
    EXPECT_TRUE(effect.IsFlying());
    // Runs until the effect stops flying, capped at 399 updates so a flight that never lands fails
    // the event check instead of hanging.
    for (update = 1; update < 400 && effect.IsFlying(); ++update) effect.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"centre 4", "stretching 4", "stretched 4", "root 4"}));
    // At 30 ms per update, 33 updates give 990 and 34 give 1020, both within 30 of 1000; 32 or 35
    // would fail.
    EXPECT_NEAR((stretchEnd - stretchStart) * 30, 1000, 30);   // about a second at the centre
    EXPECT_FALSE(effect.IsFlying());
    // Nothing more once it has landed.
    for (int i = 0; i < 50; ++i) effect.Update();
    // A finished effect keeps reporting nothing, so further updates leave the list at its four
    // events.
    EXPECT_EQ(events.size(), 4u);
}

TEST(NewFlowerEffect, HiddenItStandsStillAndAnIndexOutsideTheSixStartsNothing)
{
    THeadless h;
    TNewFlowerEffect effect(h.Images);
    int arrivals = 0;
    effect.OnFlowerArrivedOnRoot = [&](TNewFlowerEffect&, int) { ++arrivals; };
    // Indices 7 and 0 both fall outside the six, so neither call may start a flight.
    effect.Start(TPoint{1, 1}, 7, TPoint{100, 0});
    effect.Start(TPoint{1, 1}, 0, TPoint{100, 0});
    EXPECT_FALSE(effect.IsFlying());
    effect.Start(TPoint{1, 1}, 2, TPoint{300, 0});
    effect.Visible = false;
    // While Visible is false the 400 updates must not advance the flight at all.
    for (int i = 0; i < 400; ++i) effect.Update();
    EXPECT_TRUE(effect.IsFlying());
    effect.Visible = true;
    for (int i = 0; i < 400; ++i) effect.Update();
    // Only the start with index 2 lands, once; the two rejected starts add no arrival.
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
