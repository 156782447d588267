// Image files becoming named images: folders per group, JPEG before PNG, names, tile grids,
// late backgrounds and the groups loaded and freed on demand.
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "engine/LoadedImageListClass.h"
#include "platform/PlatformError.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

TPixels plain(int width, int height, TRgba colour)
{
    return MakePixels(width, height, [colour](int, int) { return colour; });
}

const TRgba kRed{255, 0, 0, 255};
const TRgba kBlue{0, 0, 255, 255};

// A program folder of its own with an "Images/" tree, removed afterwards.
class ImageLoadingTest : public ::testing::Test {
protected:
    // Each fixture gets its own folder under the temporary directory, named by the process id and
    // a per-process counter, so successive fixtures and parallel test processes do not share
    // files. The loader receives the program folder and its "Save/" subfolder, both ending in a
    // slash; the folder tests compare against these exact strings.
    ImageLoadingTest()
        : root_(fs::temp_directory_path() / ("verdalune-images-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter_++)))
        , loader_(h_.Images, tiles_, loaded_, root_.string() + "/", root_.string() + "/Save/")
    {
        // Only "Images" is created. Subfolders appear only when a test writes into them, so a test
        // that writes nothing there sees a missing folder.
        fs::create_directories(root_ / "Images");
    }
    // remove_all takes the whole tree, including any subfolders the tests created.
    ~ImageLoadingTest() override { fs::remove_all(root_); }

    void write(const std::string& relativePath, const std::vector<std::uint8_t>& bytes)
    {
        // Missing parent folders are created first. The stream is a temporary, so it is closed and
        // flushed before the statement ends and before any loader reads the file.
        const fs::path path = root_ / relativePath;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
    }
    // The default PNG is 4 by 4 and the default JPEG is 8 by 8. The tests tell a JPEG from a PNG
    // of the same name by this width.
    void png(const std::string& relativePath, int width = 4, int height = 4, TRgba colour = kRed)
    {
        write(relativePath, EncodePng(plain(width, height, colour)));
    }
    void jpg(const std::string& relativePath, int width = 8, int height = 8, TRgba colour = kRed)
    {
        write(relativePath, EncodeJpeg(plain(width, height, colour)));
    }

    // One counter, shared by every fixture in the process, keeps the folder names apart.
    static inline int counter_ = 0;
    fs::path root_;
    THeadless h_;
    TSpriteTileCount tiles_;
    TLoadedImageList loaded_;
    // loader_ must stay declared after root_, h_, tiles_ and loaded_. Its constructor takes all
    // four, and members are initialised in declaration order.
    TImageLoader loader_;
};

TEST_F(ImageLoadingTest, NamesComeFromFileNamesAndGridsFromTheCatalogue)
{
    // A 174 by 156 picture on a 3 by 3 grid gives 58 by 52 tiles and nine patterns. A 46 by 368
    // picture on a 1 by 8 grid gives 46 by 46 tiles and eight patterns.
    png("Images/Lockers.png", 174, 156);      // 3 x 3 in the catalogue
    png("Images/WormEating.png", 46, 368);    // 1 x 8
    png("Images/Hammer.png", 46, 46);         // 1 x 1
    loader_.LoadFolderPngs(igMain);

    struct Case {
        const char* Name;
        int TileWidth, TileHeight, Patterns;
    };
    for (const Case& c : {Case{"Lockers", 58, 52, 9}, Case{"WormEating", 46, 46, 8}, Case{"Hammer", 46, 46, 1}}) {
        TImageListItem* image = h_.Images.Find(c.Name);
        ASSERT_NE(image, nullptr) << c.Name;
        EXPECT_EQ(image->TileWidth(), c.TileWidth) << c.Name;
        EXPECT_EQ(image->TileHeight(), c.TileHeight) << c.Name;
        EXPECT_EQ(image->PatternCount(), c.Patterns) << c.Name;
    }
}

TEST_F(ImageLoadingTest, APictureSmallerThanItsGridIsOneWholeTile)
{
    // Ten pixels cannot be cut into 46 columns, so the loader keeps the picture as one 10-wide
    // tile rather than cutting it.
    png("Images/CommentFont.png", 10, 4);   // 46 columns in the catalogue
    loader_.LoadImage(igMain, "CommentFont.png");
    TImageListItem* image = h_.Images.Find("CommentFont");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->TileWidth(), 10);
    EXPECT_EQ(image->PatternCount(), 1);
}

TEST_F(ImageLoadingTest, JpegsLoadBeforePngsAndTheFirstOfANameWins)
{
    png("Images/Backdrop.png", 4, 4, kBlue);
    jpg("Images/Backdrop.jpg", 8, 8, kRed);
    // Both files are loaded under the name Backdrop, giving a count of 2. Find returns the JPEG,
    // width 8, because JPEGs are read first.
    loader_.LoadFolderJpegsAndPngs(igMain);
    EXPECT_EQ(h_.Images.Count(), 2);
    TImageListItem* image = h_.Images.Find("Backdrop");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->ImageWidth(), 8);
    // Freeing the first reveals the second.
    loader_.FreeImage("Backdrop");
    ASSERT_NE(h_.Images.Find("Backdrop"), nullptr);
    EXPECT_EQ(h_.Images.Find("Backdrop")->ImageWidth(), 4);
}

TEST_F(ImageLoadingTest, NamesAndExtensionsAreCaseSensitive)
{
    png("Images/Apple.png");
    png("Images/Upper.PNG");
    jpg("Images/Photo.JPG");
    write("Images/notes.txt", {'x'});
    // Only the lower-case ".png" and ".jpg" endings load, so Upper.PNG, Photo.JPG and notes.txt
    // are skipped. CountMainImages agrees with the load and counts only Apple.
    loader_.LoadFolderJpegs(igMain);
    loader_.LoadFolderPngs(igMain);
    EXPECT_EQ(h_.Images.Count(), 1);
    EXPECT_NE(h_.Images.Find("Apple"), nullptr);
    EXPECT_EQ(h_.Images.Find("apple"), nullptr);
    EXPECT_EQ(loader_.CountMainImages(), 1);
}

TEST_F(ImageLoadingTest, AMissingOrEmptyFolderLoadsNothing)
{
    // The Menu folder exists but is empty, while the logo, trophy and fourth story strip folders
    // are absent. A group that loads nothing is not marked as loaded.
    fs::create_directories(root_ / "Images/Menu");
    loader_.LoadFolderJpegs(igLogo);
    loader_.LoadFolderPngs(igTrophy);
    loader_.LoadGroup(igMenu);
    loader_.LoadFolderJpegs(igStoryStrip, 4);
    EXPECT_EQ(h_.Images.Count(), 0);
    EXPECT_FALSE(loader_.IsGroupLoaded(igMenu));
}

TEST_F(ImageLoadingTest, EachKindReadsItsOwnFolder)
{
    struct Case {
        int Kind;
        int StoryScene;
        const char* File;
    };
    const Case cases[] = {
        {igLogo, 0, "Images/Logo/CompanyLogo1.jpg"},
        {igSplash, 0, "Images/Splash/SplashBG.jpg"},
        {igStory, 0, "Images/Story/StoryBGMask.jpg"},
        {igStoryStrip, 3, "Images/Story/Scene3/Story3-01.jpg"},
        {igTrophy, 0, "Images/Trophy/TrophyBG.jpg"},
        {igElowaIsland, 0, "Images/ElowaIsland/ElosPalm.jpg"},
        {igMonster, 0, "Images/Monsters/Kong/KongBody_Front.jpg"},
        {igMenu, 0, "Images/Menu/MenuPanel.jpg"},
        {igBonusStage, 0, "Images/BonusStage/Pow.jpg"},
    };
    // This boss name sends igMonster to the Kong folder named in the cases.
    loader_.BossName = BossNameOfIsland(2);
    for (const Case& c : cases) {
        jpg(c.File);
        loader_.LoadFolderJpegs(c.Kind, c.StoryScene);
        // The expected image name is the file name without its four-character extension, e.g.
        // "Story3-01.jpg" gives "Story3-01".
        const std::string file = fs::path(c.File).filename().string();
        EXPECT_NE(h_.Images.Find(file.substr(0, file.size() - 4)), nullptr) << c.File;
    }
    // The files of earlier cases stay on disk, so a count equal to the number of cases shows that
    // each call added only its own folder's file.
    EXPECT_EQ(h_.Images.Count(), static_cast<int>(std::size(cases)));
    // Player pictures come from the save folder, and the late flag moves igMain to "LateLoad/". An
    // unknown kind throws, as do story strips 0 and kStoryStripCount + 1, which leaves 1 to
    // kStoryStripCount as the valid strips.
    EXPECT_EQ(loader_.FolderOf(igPlayerPicture), root_.string() + "/Save/");
    EXPECT_EQ(loader_.FolderOf(igMain, 0, true), root_.string() + "/Images/LateLoad/");
    EXPECT_THROW(loader_.FolderOf(11), std::out_of_range);
    EXPECT_THROW(loader_.FolderOf(igStoryStrip, 0), std::out_of_range);
    EXPECT_THROW(loader_.FolderOf(igStoryStrip, kStoryStripCount + 1), std::out_of_range);
}

// Every image of the table lies in the folder that its loading group reads.
TEST_F(ImageLoadingTest, EveryTableFolderIsTheOneItsGroupReads)
{
    for (const TImageRow& row : ImageTableRows()) {
        // The story scene stays 0 unless the row's folder is a strip folder. A boss folder sets
        // the loader's boss name before FolderOf is asked.
        int storyScene = 0;
        for (int strip = 1; strip <= kStoryStripCount; ++strip)
            if (row.Folder == StoryStripFolder(strip)) storyScene = strip;
        for (int island = 0; island < kBossCount; ++island)
            if (row.Folder == BossFolder(island)) loader_.BossName = BossNameOfIsland(island);
        EXPECT_EQ(loader_.FolderOf(LoadGroupOf(row.Folder), storyScene, row.Folder == ifLateLoad),
                  root_.string() + "/" + std::string(ImageFolderPath(row.Folder)))
            << row.Name;
    }
}

TEST_F(ImageLoadingTest, OnlyTheBulkLoadStepsTheLoadingBar)
{
    int steps = 0;
    // A.jpg and B.png each step the bar, but C.png under Splash and the late MapBG do not, which
    // gives 2. That matches CountMainImages, so the bar's length equals its steps.
    loader_.OnMainImageLoaded = [&] { ++steps; };
    jpg("Images/A.jpg");
    png("Images/B.png");
    png("Images/Splash/C.png");
    jpg("Images/LateLoad/MapBG.jpg");
    EXPECT_EQ(loader_.CountMainImages(), 2);
    loader_.LoadFolderJpegs(igMain);
    loader_.LoadFolderPngs(igMain);
    loader_.LoadFolderPngs(igSplash);
    h_.BeginFrame();
    loader_.DrawLateImage("MapBG", 0, 0);
    EXPECT_EQ(steps, 2);
}

TEST_F(ImageLoadingTest, ALateImageLoadsOnceAndDrawsAtItsPlace)
{
    jpg("Images/LateLoad/GameBG3.jpg", 16, 16, TRgba{0, 200, 0, 255});
    // A late image is drawn when first asked for, so a frame must be begun before the draw.
    h_.BeginFrame();
    loader_.DrawLateImage("GameBG3", 10, 20);
    // The second draw reuses the loaded picture, and the count stays 1.
    loader_.DrawLateImage("GameBG3", 10, 20);
    EXPECT_EQ(h_.Images.Count(), 1);
    // The 16 by 16 picture placed at (10, 20) covers (12, 22) but not (8, 18), which lies above
    // and to the left of it.
    EXPECT_GT(h_.Pixel(12, 22).G, 150);
    EXPECT_EQ(h_.Pixel(8, 18).G, 0);

    // Leaving the scene frees it; entering again loads it again.
    loader_.FreeGameBackgroundsExcept(1);
    EXPECT_EQ(h_.Images.Count(), 0);
    loader_.DrawLateImage("GameBG3", 10, 20);
    EXPECT_EQ(h_.Images.Count(), 1);
    loader_.FreeGameBackgroundsExcept(3);
    EXPECT_EQ(h_.Images.Count(), 1);
}

TEST_F(ImageLoadingTest, AMissingLateImageIsAnErrorNamingItsFile)
{
    h_.BeginFrame();
    try {
        // The file is absent from "LateLoad/", so the draw throws a TFileError naming the ".jpg"
        // path it looked for.
        loader_.DrawLateImage("Help7", 0, 0);
        FAIL() << "no error";
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("LateLoad/Help7.jpg"), std::string::npos) << error.what();
    }
}

TEST_F(ImageLoadingTest, ABrokenFileIsAnErrorNamingItAndLoadsNothing)
{
    write("Images/Menu/Broken.png", {0x89, 'P', 'N', 'G', 1, 2, 3});
    try {
        // The group's load throws with the file's name, and neither the picture nor the group's
        // loaded mark is left behind.
        loader_.LoadGroup(igMenu);
        FAIL() << "no error";
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("Menu/Broken.png"), std::string::npos) << error.what();
    }
    EXPECT_EQ(h_.Images.Find("Broken"), nullptr);
    EXPECT_FALSE(loader_.IsGroupLoaded(igMenu));
}

TEST_F(ImageLoadingTest, GroupsFreeExactlyTheNamesTheyLoaded)
{
    png("Images/Trophy/TrophyBG.png");
    png("Images/Trophy/TrophyGlass.png");
    png("Images/Monsters/Bird/BirdBody_Side.png", 20, 10);
    png("Images/Monsters/Kong/KongBody_Side.png", 20, 10);
    png("Images/Shared.png");
    loader_.LoadFolderPngs(igMain);

    loader_.LoadGroup(igTrophy);
    loader_.LoadGroup(igTrophy);   // already loaded: nothing more
    // The count of 3 is the two trophy pictures plus Shared. The bulk load of "Images/" did not
    // take the files in the Trophy or Monsters subfolders.
    EXPECT_EQ(h_.Images.Count(), 3);
    EXPECT_EQ(loaded_.Names(ligTrophy).size(), 2u);

    // A boss level on island 1 and then on island 3: the bird leaves, the kong comes.
    loader_.BossName = BossNameOfIsland(0);
    loader_.LoadGroup(igMonster);
    ASSERT_NE(h_.Images.Find("BirdBody_Side"), nullptr);
    // The catalogue cuts the 20-wide bird picture into 10-wide tiles.
    EXPECT_EQ(h_.Images.Find("BirdBody_Side")->TileWidth(), 10);
    loader_.FreeGroup(igMonster);
    loader_.BossName = BossNameOfIsland(2);
    loader_.LoadGroup(igMonster);
    EXPECT_EQ(h_.Images.Find("BirdBody_Side"), nullptr);
    EXPECT_NE(h_.Images.Find("KongBody_Side"), nullptr);

    // Freeing the trophy group removes only the two names recorded for it in loaded_. Shared from
    // the bulk load and the Kong picture of the monster group stay.
    loader_.FreeGroup(igTrophy);
    EXPECT_FALSE(loader_.IsGroupLoaded(igTrophy));
    EXPECT_EQ(h_.Images.Find("TrophyBG"), nullptr);
    EXPECT_EQ(h_.Images.Find("TrophyGlass"), nullptr);
    EXPECT_NE(h_.Images.Find("Shared"), nullptr);
    EXPECT_NE(h_.Images.Find("KongBody_Side"), nullptr);

    // Entering the trophy room again loads its folder again.
    loader_.LoadGroup(igTrophy);
    EXPECT_NE(h_.Images.Find("TrophyBG"), nullptr);
}

TEST_F(ImageLoadingTest, SceneFreesTakeTheirFixedNames)
{
    for (const char* name : {"SplashBG", "LoadingBarBG", "SplashQB2LogoBlur", "FairySideLimbs_Left"})
        png(std::string("Images/Splash/") + name + ".png");
    for (const char* name : {"CompanyLogo1", "CompanyLogo2", "WhiteRect"}) jpg(std::string("Images/Logo/") + name + ".jpg");
    for (const char* name : {"Story2-01", "Story2-02", "Story2-03"}) jpg(std::string("Images/Story/Scene2/") + name + ".jpg");
    loader_.LoadFolderPngs(igSplash);
    loader_.LoadFolderJpegs(igLogo);
    loader_.LoadFolderJpegs(igStoryStrip, 2);

    // Each of these frees a fixed list of names. The three files named below are on none of those
    // lists, so exactly they remain.
    loader_.FreeSplashImages();
    loader_.FreeCompanyLogos();
    loader_.FreeStoryPictures(2, 2);
    EXPECT_EQ(h_.Images.Count(), 3);
    for (const char* kept : {"FairySideLimbs_Left", "WhiteRect", "Story2-03"})
        EXPECT_NE(h_.Images.Find(kept), nullptr) << kept;
}

}  // namespace
