// The level-selection sign: it drops in from above to its place, is pulled up again, tells
// the controller where it is while it moves, and shows the objective by its emblem.
#include "progression/LevelInfoPanelClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LevelInfoPanel, DropsInToItsPlaceAndIsPulledUpReportingEveryMove)
{
    THeadless h;
    TLevelInfoPanel panel(h.Images);
    // Steps of 5 take the panel from -40 to 10 in ten frames. The other ten frames report nothing,
    // since the panel no longer moves.
    panel.MoveStep = 5;
    std::vector<int> reported;
    panel.OnPanelPosUpdate = [&](TLevelInfoPanel&, TPoint pos) {
        // The panel moves only vertically, so every reported position keeps x at 456.
        EXPECT_EQ(pos.X, 456);
        reported.push_back(pos.Y);
    };
    EXPECT_EQ(panel.Position().Y, -40);
    EXPECT_EQ(panel.Motion(), TLevelInfoPanel::TMotion::Hidden);
    panel.SlideIn();
    for (int frame = 0; frame < 20; ++frame) panel.Frame();
    EXPECT_EQ(panel.Motion(), TLevelInfoPanel::TMotion::Shown);
    EXPECT_EQ(panel.Position().Y, 10);
    EXPECT_EQ(reported, (std::vector<int>{-35, -30, -25, -20, -15, -10, -5, 0, 5, 10}));

    reported.clear();
    panel.SlideOut();
    for (int frame = 0; frame < 20; ++frame) panel.Frame();
    EXPECT_EQ(panel.Motion(), TLevelInfoPanel::TMotion::Hidden);
    // Going back up also takes ten steps of 5 and ends at the hidden position.
    EXPECT_EQ(reported.size(), 10u);
    EXPECT_EQ(reported.back(), -40);

    panel.SlideIn();
    panel.Frame();
    // Reset in the middle of a slide puts the panel straight back at its hidden start.
    panel.Reset();
    EXPECT_EQ(panel.Position().Y, -40);
    EXPECT_EQ(panel.Motion(), TLevelInfoPanel::TMotion::Hidden);
}

TEST(LevelInfoPanel, EveryObjectiveHasItsEmblem)
{
    struct Case {
        TGameObjective objective;
        int tile;
    };
    // No objective listed here uses tile 5, and the bonus stage shares tile 0 with target fruits.
    const Case cases[] = {{goTargetFruits, 0}, {goCollectFruits, 1}, {goBeatMonster, 2}, {goFindFlowers, 3},
                          {goClearTiles, 4},   {goSpiderHunt, 6},    {goBonusStage, 0}};
    for (const Case& c : cases) EXPECT_EQ(TLevelInfoPanel::ObjectiveTile(c.objective), c.tile) << c.objective;
}

}  // namespace
