// The sprite popper's timing and the objective panel's phases.
#include "features/ObjectiveInfoClass.h"
#include "features/SpritePopperClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(SpritePopper, PeaksOnTheFourthUpdateAndSettlesSixLater)
{
    TSpritePopper popper;
    popper.MaxRatio = 1.15f;
    popper.UpStep = 0.05f;
    popper.DownStep = 0.03f;
    popper.PopNow();
    int peakAt = 0, settledAt = 0;
    for (int update = 1; update <= 20; ++update) {
        popper.Update();
        // The ratio is compared with == here and below, so the test passes only if the ratio lands
        // on exactly 1.15 and then on exactly 1.0.
        if (!peakAt && popper.Ratio() == 1.15f) peakAt = update;
        // settledAt is taken only after the peak, at the first update in which Active turns false.
        if (peakAt && !settledAt && !popper.Active()) settledAt = update;
    }
    EXPECT_EQ(peakAt, 4);
    EXPECT_EQ(settledAt, 10);
    EXPECT_EQ(popper.Ratio(), 1.0f);
}

TEST(SpritePopper, ADelayedPopRisesInTheUpdateItsDelayRunsOut)
{
    TSpritePopper popper;
    popper.UpStep = 0.05f;
    int happenedAt = 0, update = 0;
    // update is captured by reference, so happenedAt gets the number of the update in which the
    // delayed pop fires.
    popper.OnDelayedPopHappens = [&](TSpritePopper&) { happenedAt = update; };
    popper.SetAlpha(0.4f);
    // 570 ms at 30 ms per update is 19 updates, so the rise and the callback are both expected in
    // update 19.
    popper.PopAfter(570);
    int risesAt = 0;
    // The loop stops right after the first rise, before update moves on, so risesAt and happenedAt
    // can be compared directly.
    for (update = 1; update <= 30 && !risesAt; ++update) {
        popper.Update();
        if (popper.Ratio() > 1.0f) risesAt = update;
    }
    EXPECT_EQ(risesAt, 19);
    EXPECT_EQ(happenedAt, 19);
    EXPECT_TRUE(popper.Popped());
    EXPECT_EQ(popper.Alpha(), 0.4f);   // Reset and popping keep the owner's alpha
}

class ObjectiveInfo : public ::testing::Test {
protected:
    ObjectiveInfo()
    {
        info.OnShowing = [this](TObjectiveInfo&) { events.push_back("showing"); };
        info.OnStartHiding = [this](TObjectiveInfo&) { events.push_back("hiding"); };
        info.OnHidingComplete = [this](TObjectiveInfo&) { events.push_back("gone"); };
    }
    // Updates until the phase is reached; the number of updates taken.
    int runUntil(TObjectiveInfo::TPhase phase)
    {
        int n = 0;
        // Capped at 1000 updates so a phase that is never reached returns 1000 instead of hanging
        // the test.
        while (info.Phase() != phase && n < 1000) {
            info.Update();
            ++n;
        }
        return n;
    }

    THeadless h;
    TObjectiveInfo info{h.Images};
    std::vector<std::string> events;
};

TEST_F(ObjectiveInfo, AClickEndsTheShowingButNotTheEntering)
{
    info.Start(goClearTiles);
    EXPECT_EQ(events, std::vector<std::string>{"showing"});
    info.Update();
    // A Skip during the entering phase must not shorten it, so the count below still comes to the
    // full entry time.
    info.Skip();   // still rising: ignored
    // One is added for the Update before the ignored Skip, which runUntil did not count; 20
    // updates of 0.048 give 0.96 and 21 give 1.008, the first at or above 1.
    const int entering = runUntil(TObjectiveInfo::TPhase::Showing) + 1;
    EXPECT_EQ(entering, 21);   // the alpha needs 21 updates of 0.048
    EXPECT_EQ(info.Y(), 131);
    info.Update();
    // Once showing, a Skip is honoured: the next Update moves to Leaving and fires the hiding
    // callback.
    info.Skip();
    info.Update();
    EXPECT_EQ(info.Phase(), TObjectiveInfo::TPhase::Leaving);
    EXPECT_EQ(events, (std::vector<std::string>{"showing", "hiding"}));
    runUntil(TObjectiveInfo::TPhase::Idle);
    EXPECT_EQ(events, (std::vector<std::string>{"showing", "hiding", "gone"}));
}

TEST_F(ObjectiveInfo, UnskippedItShowsForItsShowingTimeAndItsPartsPopInTurn)
{
    info.ShowingTime = 3000;
    info.Start(goTargetFruits);
    runUntil(TObjectiveInfo::TPhase::Showing);
    const int showing = runUntil(TObjectiveInfo::TPhase::Leaving);
    // A ShowingTime of 3000 ms at 30 ms per update is 100 updates.
    EXPECT_EQ(showing, 100);
    // Each part popped, the emblem first; until then each showed only faintly.
    EXPECT_TRUE(info.Popper(0).Popped());
    EXPECT_TRUE(info.Popper(2).Popped());
}

}  // namespace
