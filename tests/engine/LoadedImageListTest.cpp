// Groups of images loaded on demand are freed exactly.
#include "engine/LoadedImageListClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace {

TPixels dot()
{
    return MakePixels(2, 2, [](int, int) { return TRgba{255, 255, 255, 255}; });
}

// Two trophy names go into ligTrophy and MenuBG into ligMenu, while Board is added to the images
// but never recorded; freeing ligTrophy must delete only the two trophy images and leave ligMenu
// loaded.
TEST(LoadedImageList, FreeingAGroupRemovesExactlyTheNamesItRecorded)
{
    THeadless h;
    TLoadedImageList loaded;
    for (const char* name : {"Trophy1", "Trophy2"}) {
        h.Images.Add(name, dot());
        loaded.AddName(ligTrophy, name);
    }
    h.Images.Add("MenuBG", dot());
    loaded.AddName(ligMenu, "MenuBG");
    h.Images.Add("Board", dot());

    EXPECT_TRUE(loaded.IsLoaded(ligTrophy));
    EXPECT_FALSE(loaded.IsLoaded(ligBonusStage));
    loaded.FreeGroup(ligTrophy, h.Images);
    EXPECT_FALSE(loaded.IsLoaded(ligTrophy));
    EXPECT_EQ(h.Images.Find("Trophy1"), nullptr);
    EXPECT_EQ(h.Images.Find("Trophy2"), nullptr);
    EXPECT_NE(h.Images.Find("MenuBG"), nullptr);
    EXPECT_NE(h.Images.Find("Board"), nullptr);
    EXPECT_TRUE(loaded.IsLoaded(ligMenu));
}

TEST(LoadedImageList, GroupsOutsideTheFiveAreIgnored)
{
    TLoadedImageList loaded;
    // Groups 5 and -1 lie outside the valid range, so adding to them is dropped silently, and
    // Names(5) returns an empty list rather than throwing.
    loaded.AddName(5, "X");
    loaded.AddName(-1, "Y");
    EXPECT_TRUE(loaded.Names(5).empty());
    // No valid group reports as loaded, so the rejected adds did not end up in another group.
    for (int group = 0; group < TLoadedImageList::GroupCount; ++group) EXPECT_FALSE(loaded.IsLoaded(group));
}

}  // namespace
