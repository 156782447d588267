// The image table: names composed at run time, and the sizes the game's layout takes from
// its images.
#include "engine/ImageTable.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

TEST(ImageTable, NumberedFamiliesNameEveryMemberAndNothingBeyond)
{
    EXPECT_EQ(kCompanyLogoImages.Name(1), "CompanyLogo1");
    EXPECT_EQ(kGameBackgroundImages.Name(5), "GameBG5");
    EXPECT_EQ(kHelpPageImages.Name(0), "Help0");
    for (const TImageSeries* series : {&kCompanyLogoImages, &kGameBackgroundImages, &kHelpPageImages}) {
        for (int n = series->First(); n <= series->Last(); ++n)
            EXPECT_NE(FindImageRow(series->Name(n)), nullptr) << series->Name(n);
        EXPECT_THROW(series->Name(series->First() - 1), std::out_of_range);
        EXPECT_THROW(series->Name(series->Last() + 1), std::out_of_range);
    }
}

TEST(ImageTable, StoryPicturesAreNamedByStripAndTwoDigitNumber)
{
    EXPECT_EQ(StoryPictureName(3, 1), "Story3-01");
    EXPECT_EQ(StoryPictureName(6, 11), "Story6-11");
    for (int strip = 1; strip <= kStoryStripCount; ++strip) {
        ASSERT_GT(StoryPictureCount(strip), 0) << strip;
        for (int picture = 1; picture <= StoryPictureCount(strip); ++picture) {
            const TImageRow* row = FindImageRow(StoryPictureName(strip, picture));
            ASSERT_NE(row, nullptr) << strip << " " << picture;
            EXPECT_EQ(row->Folder, StoryStripFolder(strip));
        }
    }
    EXPECT_EQ(StoryPictureCount(0), 0);
    EXPECT_EQ(StoryPictureCount(kStoryStripCount + 1), 0);
}

// The late backgrounds are drawn at (0, 0) and must cover the 800 x 600 screen.
TEST(ImageTable, LateBackgroundsFillTheScreen)
{
    for (const TImageRow& row : ImageTableRows()) {
        if (row.Folder != ifLateLoad) continue;
        EXPECT_EQ(row.TileWidth, 800) << row.Name;
        EXPECT_EQ(row.TileHeight, 600) << row.Name;
    }
}

// Sizes the game's layout relies on: board contents fill a 46-pixel board cell, effects start
// from their components' default sizes, the option boxes' hit areas, the volume fill's two
// halves, the darkener drawn twice its size, buttons that fit their windows' rows.
TEST(ImageTable, TileSizesTheGameLaysOutWith)
{
    struct Case {
        const char* Name;
        int TileWidth, TileHeight;
    };
    const Case cases[] = {
        {"FruitsInside", 46, 46},        {"FruitsEaten", 46, 46},        {"UniFruitInside", 46, 46},
        {"FlowersInside", 46, 46},       {"SmallToolIcons", 46, 46},     {"Hammer", 46, 46},
        {"WormEating", 46, 46},          {"SpecialLockerMark", 46, 46},  {"Web", 45, 45},
        {"LockerPieces", 26, 27},        {"CyanParticle", 38, 38},       {"FruitsOutsideBig", 52, 52},
        {"FruitsFlashHorz", 72, 46},     {"FruitsFlashVert", 46, 72},    {"CheckBoxSound", 109, 24},
        {"CheckBoxMusic", 78, 24},       {"CheckBoxFullscreen", 87, 24}, {"CheckBoxTutorial", 112, 24},
        {"VolumeFill", 123, 22},         {"BlackRect", 400, 300},        {"InfoWindow", 336, 312},
        {"ConfirmWindow", 340, 150},     {"WindowOKButton", 98, 38},     {"WindowNoButton", 98, 38},
        {"OptionsButton", 164, 44},      {"NameListNewButton", 78, 36},
    };
    for (const Case& c : cases) {
        const TImageRow* row = FindImageRow(c.Name);
        ASSERT_NE(row, nullptr) << c.Name;
        EXPECT_EQ(row->TileWidth, c.TileWidth) << c.Name;
        EXPECT_EQ(row->TileHeight, c.TileHeight) << c.Name;
    }
}

}  // namespace
