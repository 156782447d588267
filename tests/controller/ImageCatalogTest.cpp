// The tile catalogue as the game's images need it, and a walk over every generated image.
#include "controller/ImageCatalog.h"
#include "platform/ImageFile.h"
#include "platform/PlatformError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

const std::string kData = VERDALUNE_DATA_DIR;

TEST(SpriteTileCount, HoldsEveryRowOnceWithAPositiveGrid)
{
    const auto table = TSpriteTileCount::Table();
    ASSERT_EQ(table.size(), 227u);
    std::set<std::string_view> names;
    for (const TSpriteTileRow& row : table) {
        EXPECT_TRUE(names.insert(row.Name).second) << row.Name;
        EXPECT_GT(row.Columns, 0) << row.Name;
        EXPECT_GT(row.Rows, 0) << row.Name;
        EXPECT_LE(row.Name.size(), 80u) << row.Name;
    }
    EXPECT_EQ(table.front().Name, "SpecialLockerMark");
    EXPECT_EQ(table.back().Name, "FlowerButterfly3");
}

TEST(SpriteTileCount, LooksUpByExactName)
{
    struct Case {
        const char* Name;
        int Columns, Rows;
    };
    const Case cases[] = {
        {"LockerFrame", 18, 1},     {"CommentFont", 46, 1},       {"ComicFont", 89, 1},
        {"GlobalFontWhite", 61, 1}, {"StoryFont_Caps", 29, 1},    {"LockerPieces", 6, 3},
        {"DustParticle", 3, 7},     {"WormAppearingVert", 1, 15}, {"SpiderWalking", 1, 9},
        {"Lockers", 3, 3},          {"WormEating", 1, 8},         {"KongBody_Side", 2, 1},
        {"LizardLeftThigh_Side", 2, 1}, {"InGameRestartButton", 1, 4}, {"CyanParticle", 5, 1},
        // Not listed, or not exactly: one tile.
        {"GameBG1", 1, 1},          {"lockers", 1, 1},            {"Lockers ", 1, 1},
        {"", 1, 1},
    };
    const TSpriteTileCount tiles;
    for (const Case& c : cases) {
        const TTileGrid row = tiles.Lookup(c.Name);
        EXPECT_EQ(row.Columns, c.Columns) << c.Name;
        EXPECT_EQ(row.Rows, c.Rows) << c.Name;
    }
}

// Every image file below the data folder's "Images/", by name, with its path.
std::multimap<std::string, fs::path> generatedImages()
{
    std::multimap<std::string, fs::path> images;
    for (const auto& entry : fs::recursive_directory_iterator(kData + "Images")) {
        const std::string file = entry.path().filename().string();
        if (!entry.is_regular_file() || file.size() <= 4) continue;
        const std::string extension = file.substr(file.size() - 4);
        if (extension == ".png" || extension == ".jpg") images.emplace(file.substr(0, file.size() - 4), entry.path());
    }
    return images;
}

// The images the generator draws so far, with the folder each must be in. Every feature
// that draws images adds its own here.
const std::map<std::string, std::string>& drawnImages()
{
    static const std::map<std::string, std::string> drawn = [] {
        std::map<std::string, std::string> images;
        for (const char* name :
             {"Lockers", "SpecialLockerMark", "FruitsInside", "FruitsOutside", "FruitsOutsideBig", "FruitsEaten",
              "SwapEatenFruits", "UniFruitInside", "FruitBlastersInside", "FlowersInside", "FlowersRooted",
              "SmallToolIcons", "FlowingToolIcons", "Hammer", "FruitBomb", "WormEating", "WormBiting", "Web",
              "TileSelection", "LockerDoors", "LockerCrack", "LockerPieces", "FruitsFlashHorz", "FruitsFlashVert",
              "CyanParticle"})
            images.emplace(name, "Images/");
        for (int island = 1; island <= 5; ++island)
            images.emplace("GameBG" + std::to_string(island), "Images/LateLoad/");
        for (const char* name :
             {"CreditsButton", "WindowOKButton", "WindowCancelButton", "WindowYesButton", "WindowNoButton",
              "WindowDoneButton", "WindowBackButton", "InGameResumeButton", "InGameRestartButton",
              "InGameOptionsButton", "InGameHelpButton", "InGameToMapButton", "VolumeMinusButton", "VolumePlusButton",
              "CheckBoxSound", "CheckBoxMusic", "CheckBoxFullscreen", "CheckBoxTutorial", "VolumeBar", "VolumeFill",
              "ConfirmWindow", "OptionsWindow", "InfoWindow", "StageResultWindow", "InGameMenuWindow", "LeftPanel",
              "InGameMenuButton", "BlackRect"})
            images.emplace(name, "Images/");
        for (const char* name :
             {"PlayButton", "OptionsButton", "TrophiesButton", "HighScoresButton", "HelpButton", "ExitButton",
              "ChangePlayerLink", "NameListNewButton", "NameListDeleteButton", "NameListWindow", "AddNameWindow"})
            images.emplace(name, "Images/Menu/");
        images.emplace("ShopWindow", "Images/ElowaIsland/");
        return images;
    }();
    return drawn;
}

TEST(GeneratedImages, EveryDrawnImageIsInItsFolderOnce)
{
    const auto images = generatedImages();
    for (const auto& [name, folder] : drawnImages()) {
        ASSERT_EQ(images.count(name), 1u) << name;
        const fs::path path = images.find(name)->second;
        EXPECT_EQ(fs::relative(path.parent_path(), kData).string() + "/", folder) << name;
        EXPECT_EQ(path.extension() == ".jpg", folder == "Images/LateLoad/") << name;
    }
}

TEST(GeneratedImages, EveryCatalogueRowDividesIntoItsGrid)
{
    const auto images = generatedImages();
    for (const TSpriteTileRow& row : TSpriteTileCount::Table()) {
        const auto found = images.find(std::string(row.Name));
        if (found == images.end()) continue;   // drawn by a feature not built yet
        const TPixels picture = LoadImageFile(found->second.string());
        EXPECT_EQ(picture.Width % row.Columns, 0) << row.Name << " is " << picture.Width << " wide";
        EXPECT_EQ(picture.Height % row.Rows, 0) << row.Name << " is " << picture.Height << " high";
    }
}

TEST(GeneratedImages, EveryImageDecodesAndNoNameIsUsedTwice)
{
    const auto images = generatedImages();
    ASSERT_FALSE(images.empty());
    for (const auto& [name, path] : images) {
        EXPECT_EQ(images.count(name), 1u) << name << " exists in more than one folder";
        EXPECT_NO_THROW({
            const TPixels picture = LoadImageFile(path.string());
            EXPECT_FALSE(picture.Empty()) << path;
        }) << path;
    }
}

// Tile sizes that the board's geometry and the effects' size properties rely on.
TEST(GeneratedImages, BoardTilesHaveTheSizesTheBoardDrawsThemAt)
{
    struct Case {
        const char* Name;
        int TileWidth, TileHeight;
    };
    const Case cases[] = {
        {"FruitsInside", 46, 46},   {"FruitsEaten", 46, 46},     {"UniFruitInside", 46, 46},
        {"FlowersInside", 46, 46},  {"SmallToolIcons", 46, 46},  {"Hammer", 46, 46},
        {"WormEating", 46, 46},     {"SpecialLockerMark", 46, 46}, {"Web", 45, 45},
        {"LockerPieces", 26, 27},   {"CyanParticle", 38, 38},    {"FruitsOutsideBig", 52, 52},
        {"FruitsFlashHorz", 72, 46}, {"FruitsFlashVert", 46, 72},
    };
    const TSpriteTileCount tiles;
    for (const Case& c : cases) {
        const TPixels picture = LoadImageFile(kData + "Images/" + c.Name + ".png");
        const TTileGrid grid = tiles.Lookup(c.Name);
        EXPECT_EQ(picture.Width / grid.Columns, c.TileWidth) << c.Name;
        EXPECT_EQ(picture.Height / grid.Rows, c.TileHeight) << c.Name;
    }
}

// Sizes the game's layout of windows and controls relies on: the option boxes' hit areas,
// the volume fill's two halves, the darkener drawn twice its size, buttons that fit their
// windows' rows.
TEST(GeneratedImages, ControlsAndWindowsFitWhereTheGamePlacesThem)
{
    struct Case {
        const char* Path;
        int TileWidth, TileHeight;
    };
    const Case cases[] = {
        {"Images/CheckBoxSound.png", 109, 24},      {"Images/CheckBoxMusic.png", 78, 24},
        {"Images/CheckBoxFullscreen.png", 87, 24},  {"Images/CheckBoxTutorial.png", 112, 24},
        {"Images/VolumeFill.png", 123, 22},         {"Images/BlackRect.png", 400, 300},
        {"Images/InfoWindow.png", 336, 312},        {"Images/ConfirmWindow.png", 340, 150},
        {"Images/WindowOKButton.png", 98, 38},      {"Images/WindowNoButton.png", 98, 38},
        {"Images/Menu/OptionsButton.png", 164, 44}, {"Images/Menu/NameListNewButton.png", 78, 36},
    };
    const TSpriteTileCount tiles;
    for (const Case& c : cases) {
        const TPixels picture = LoadImageFile(kData + c.Path);
        const std::string name = fs::path(c.Path).stem().string();
        const TTileGrid grid = tiles.Lookup(name);
        EXPECT_EQ(picture.Width / grid.Columns, c.TileWidth) << name;
        EXPECT_EQ(picture.Height / grid.Rows, c.TileHeight) << name;
    }
    // The volume bar's frame leaves its fill window (16, 8)-(139, 19) open under a faint shine, and the options
    // window's widgets stay inside the window: the plus buttons end at 300 + 24.
    const TPixels bar = LoadImageFile(kData + "Images/VolumeBar.png");
    EXPECT_GE(bar.Width, 139);
    EXPECT_EQ(bar.Rgba[(16 * static_cast<std::size_t>(bar.Width) + 70) * 4 + 3], 0);
    EXPECT_GE(LoadImageFile(kData + "Images/OptionsWindow.png").Width, 324);
}

TEST(GeneratedImages, BackgroundsFillTheScreen)
{
    for (int island = 1; island <= 5; ++island) {
        const TPixels picture = LoadImageFile(kData + "Images/LateLoad/GameBG" + std::to_string(island) + ".jpg");
        EXPECT_EQ(picture.Width, 800);
        EXPECT_EQ(picture.Height, 600);
    }
}

}  // namespace
