// The island map: picking islands (open ones only, edges included, the map's shift applied),
// the glow and labels, and telling the player once about islands opened since the last visit.
#include "progression/MapIslandsClass.h"
#include "support/Headless.h"

#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

#include <gtest/gtest.h>

namespace {

class MapIslands : public ::testing::Test {
protected:
    int hoverAt(int x, int y, int* cursor = nullptr)
    {
        int shown = crDefault;
        map.MouseMove(x, y, shown);
        if (cursor) *cursor = shown;
        return map.Hovered();
    }

    THeadless h;
    TMapIslands map{h.Images};
};

TEST_F(MapIslands, ANewPlayerHasTheFirstAndTheHeroinesIslandOpen)
{
    for (int island = 1; island <= kMapIslandCount; ++island)
        EXPECT_EQ(map.Unlocked(island), island == 1 || island == kElowaMapIsland) << island;
    EXPECT_EQ(map.Selected(), 1);
    EXPECT_EQ(map.LastIsland(), 1);
}

TEST_F(MapIslands, HitRectanglesIncludeTheirEdgesAfterTheShift)
{
    // Island 1's land is (168, 417)-(334, 567) before the shift of -65.
    struct Case {
        int x, y;
        int hovered;
    };
    const Case cases[] = {{168, 352, 1}, {334, 502, 1}, {167, 352, 0}, {168, 351, 0}, {200, 420, 1},
                          {317, 490, 1} /* its label, (317, 555) shifted */, {391, 523, 1}, {392, 523, 0}};
    for (const Case& c : cases) EXPECT_EQ(hoverAt(c.x, c.y), c.hovered) << c.x << "," << c.y;
}

TEST_F(MapIslands, ALockedIslandGetsNoHoverNoHandAndADimLabel)
{
    int cursor = crDefault;
    EXPECT_EQ(hoverAt(400, 250, &cursor), 0);   // island 3, locked
    EXPECT_EQ(cursor, crDefault);
    map.MouseDown(400, 250, kMouseLeft);
    EXPECT_EQ(map.Selected(), 1);
    for (int frame = 0; frame < 10; ++frame) map.Frame();
    EXPECT_EQ(map.GlowAlpha(3), 0);
    EXPECT_EQ(map.LabelAlpha(3), 55);

    map.UnlockIsland(3);
    EXPECT_EQ(hoverAt(400, 250, &cursor), 3);
    EXPECT_EQ(cursor, crHandPoint);
    EXPECT_EQ(map.LabelAlpha(3), 255);
    EXPECT_EQ(map.LabelAlpha(1), 255);   // selected
    EXPECT_EQ(map.LabelAlpha(6), 200);   // open, neither hovered nor selected
    map.Frame();
    EXPECT_EQ(map.GlowAlpha(3), 10);
    for (int frame = 0; frame < 10; ++frame) map.Frame();
    EXPECT_EQ(map.GlowAlpha(3), 50);
    map.MouseDown(400, 250, kMouseLeft);
    EXPECT_EQ(map.Selected(), 3);
}

TEST_F(MapIslands, NewIslandsAreAnnouncedOnceWithTheHighestOnesText)
{
    map.UnlockIsland(2);
    map.UnlockIsland(4);
    map.Select(1);
    map.MarkSelectedVisited();   // the first island was entered: nothing to tell about it
    EXPECT_EQ(map.NewIslandAnnouncement(), "BLUMEN INSEL SPIELBAR!");
    EXPECT_TRUE(map.Announced(2));
    EXPECT_TRUE(map.Announced(4));
    EXPECT_FALSE(map.Announced(1));
    EXPECT_EQ(map.NewIslandAnnouncement(), "");
}

TEST_F(MapIslands, SelectionFallsBackToTheHighestOpenIslandNotAbove)
{
    map.UnlockIsland(2);
    map.SelectHighestUnlockedNotAbove(4);
    EXPECT_EQ(map.Selected(), 2);
    map.SelectHighestUnlockedNotAbove(kMapLevelIslands);
    EXPECT_EQ(map.Selected(), 2);
    map.Select(kElowaMapIsland);
    EXPECT_EQ(map.SelectedIslandKind(), isElowa);
    EXPECT_EQ(map.SelectedLevelIsland(), 0);
    map.MarkSelectedVisited();   // the heroine's island is no level island: nothing changes
    EXPECT_EQ(map.LastIsland(), 1);
}

}  // namespace
