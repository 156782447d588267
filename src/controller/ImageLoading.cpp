#include "ImageLoading.h"

#include "ImageCatalog.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "platform/Files.h"

#include <array>
#include <stdexcept>

namespace {

constexpr std::array<const char*, 5> kBossNames{"Bird", "Lizard", "Kong", "Fish", "Lion"};

// The splash pieces that leave with the splash screen; its other images stay loaded.
constexpr std::array<const char*, 15> kSplashImagesToFree{
    "SplashQB2Logo",     "SplashElowaBody",      "SplashElowaHand2", "SplashElowaHand1",
    "SplashElowaLeftHand", "SplashElowaHair",    "LoadingClickAnywhere", "LoadingBarFillEdge",
    "LoadingBarCover",   "LoadingText",          "LoadingBarGlass",  "LoadingBarFill",
    "LoadingBarBG",      "SplashBG",             "SplashQB2LogoBlur"};

constexpr int kIslandCount = 5;

}  // namespace

std::string BossNameOfIsland(int islandIndex)
{
    if (islandIndex < 0 || islandIndex >= static_cast<int>(kBossNames.size())) return kBossNames[0];
    return kBossNames[static_cast<std::size_t>(islandIndex)];
}

TImageLoader::TImageLoader(TOmegaImageList& images, const TSpriteTileCount& tiles, TLoadedImageList& loaded,
                           std::string programFolder, std::string saveFolder)
    : images_(images)
    , tiles_(tiles)
    , loaded_(loaded)
    , imagesFolder_(std::move(programFolder) + "Images/")
    , saveFolder_(std::move(saveFolder))
{
}

std::string TImageLoader::FolderOf(int kind, int storyScene, bool lateLoad) const
{
    if (kind < igLogo || kind > igBonusStage) throw std::out_of_range("no image group of kind " + std::to_string(kind));
    if (lateLoad) return imagesFolder_ + "LateLoad/";
    switch (kind) {
    case igLogo: return imagesFolder_ + "Logo/";
    case igSplash: return imagesFolder_ + "Splash/";
    case igMain: return imagesFolder_;
    case igStory: return imagesFolder_ + "Story/";
    case igPlayerPicture: return saveFolder_;
    case igStoryStrip: return imagesFolder_ + "Story/Scene" + std::to_string(storyScene) + "/";
    case igTrophy: return imagesFolder_ + "Trophy/";
    case igElowaIsland: return imagesFolder_ + "ElowaIsland/";
    case igMonster: return imagesFolder_ + "Monsters/" + BossName + "/";
    case igMenu: return imagesFolder_ + "Menu/";
    default: return imagesFolder_ + "BonusStage/";
    }
}

void TImageLoader::LoadImage(int kind, const std::string& fileName, int storyScene, bool lateLoad, bool asJpeg)
{
    // The decoder recognises JPEG, PNG and bitmaps by their content, which covers both the
    // JPEG-only folders and files read by their extension.
    (void)asJpeg;
    const std::string path = FolderOf(kind, storyScene, lateLoad) + fileName;
    const std::string name = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
    TImageListItem& image = images_.AddFromFile(name, path);
    const TTileGrid grid = tiles_.Lookup(name);
    // A picture narrower than its grid still draws as one tile rather than none.
    image.SetTileWidth(image.ImageWidth() / grid.Columns);
    image.SetTileHeight(image.ImageHeight() / grid.Rows);
    if (isRecordedGroup(kind)) loaded_.AddName(kind - igTrophy, name);
    // Only the bulk load moves the loading bar; a background loaded late, in the middle of
    // a frame, must not start a second frame inside the first.
    if (kind == igMain && !lateLoad && OnMainImageLoaded) OnMainImageLoaded();
}

void TImageLoader::LoadFolderJpegs(int kind, int storyScene)
{
    for (const std::string& file : ListFolderFiles(FolderOf(kind, storyScene), ".jpg"))
        LoadImage(kind, file, storyScene, false, true);
}

void TImageLoader::LoadFolderPngs(int kind)
{
    for (const std::string& file : ListFolderFiles(FolderOf(kind), ".png")) LoadImage(kind, file);
}

void TImageLoader::LoadFolderJpegsAndPngs(int kind)
{
    LoadFolderJpegs(kind);
    LoadFolderPngs(kind);
}

void TImageLoader::DrawLateImage(const std::string& name, int x, int y)
{
    TImageListItem* image = images_.Find(name);
    if (!image) {
        LoadImage(igMain, name + ".jpg", 0, true, true);
        image = images_.Find(name);
    }
    if (image) image->Draw(x, y, 0);
}

int TImageLoader::CountMainImages() const
{
    return static_cast<int>(ListFolderFiles(imagesFolder_, ".jpg").size() +
                            ListFolderFiles(imagesFolder_, ".png").size());
}

bool TImageLoader::IsGroupLoaded(int kind) const
{
    return isRecordedGroup(kind) && loaded_.IsLoaded(kind - igTrophy);
}

void TImageLoader::LoadGroup(int kind)
{
    if (!isRecordedGroup(kind) || IsGroupLoaded(kind)) return;
    LoadFolderPngs(kind);
}

void TImageLoader::FreeGroup(int kind)
{
    if (isRecordedGroup(kind)) loaded_.FreeGroup(kind - igTrophy, images_);
}

void TImageLoader::FreeImage(const std::string& name)
{
    images_.Free(name);
}

void TImageLoader::FreeCompanyLogos()
{
    for (int n = 1; n <= 3; ++n) images_.Free("CompanyLogo" + std::to_string(n));
}

void TImageLoader::FreeSplashImages()
{
    for (const char* name : kSplashImagesToFree) images_.Free(name);
}

void TImageLoader::FreeGameBackgroundsExcept(int island)
{
    for (int n = 1; n <= kIslandCount; ++n)
        if (n != island) images_.Free("GameBG" + std::to_string(n));
}

void TImageLoader::FreeStoryPictures(int strip, int pictureCount)
{
    for (int k = 1; k <= pictureCount; ++k) {
        std::string name = "Story";
        name.append(std::to_string(strip)).append(k < 10 ? "-0" : "-").append(std::to_string(k));
        images_.Free(name);
    }
}
