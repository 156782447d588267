/*
 * Turns a loading group into a folder under the program or save folder and loads each file there
 * into the shared image list, named after the file. Each image is then cut into tiles by the
 * catalogue's grid. Paths that failed to decode go into failedFiles_, so neither a later load nor
 * a late background retries them. Groups 6 to 10 are recorded in the loaded list by index kind -
 * 6, so they can be checked, loaded once and freed as a whole. The remaining frees take out fixed
 * name ranges as scenes end.
 */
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
constexpr std::array<std::string_view, 15> kSplashImagesToFree{
    Img("SplashQB2Logo"),       Img("SplashElowaBody"),      Img("SplashElowaHand2"), Img("SplashElowaHand1"),
    Img("SplashElowaLeftHand"), Img("SplashElowaHair"),      Img("LoadingClickAnywhere"),
    Img("LoadingBarFillEdge"),  Img("LoadingBarCover"),      Img("LoadingText"),      Img("LoadingBarGlass"),
    Img("LoadingBarFill"),      Img("LoadingBarBG"),         Img("SplashBG"),         Img("SplashQB2LogoBlur")};

}  // namespace

TImageGroupKind LoadGroupOf(TImageFolder folder)
{
    switch (folder) {
    case ifLogo: return igLogo;
    case ifSplash: return igSplash;
    case ifMain:
    case ifLateLoad: return igMain;
    case ifStory: return igStory;
    case ifTrophy: return igTrophy;
    case ifElowaIsland: return igElowaIsland;
    case ifMenu: return igMenu;
    case ifBonusStage: return igBonusStage;
    default: break;
    }
    // Any folder not named above and not a story strip is taken as a boss folder.
    if (folder >= ifStoryScene1 && folder <= ifStoryScene6) return igStoryStrip;
    return igMonster;
}

std::string BossNameOfIsland(int islandIndex)
{
    // An index outside the five islands falls back to the first boss, "Bird".
    if (islandIndex < 0 || islandIndex >= static_cast<int>(kBossNames.size())) return kBossNames[0];
    return kBossNames[static_cast<std::size_t>(islandIndex)];
}

TImageLoader::TImageLoader(TOmegaImageList& images, const TSpriteTileCount& tiles, TLoadedImageList& loaded,
                           std::string programFolder, std::string saveFolder)
    : images_(images)
    , tiles_(tiles)
    , loaded_(loaded)
    , programFolder_(std::move(programFolder))
    , saveFolder_(std::move(saveFolder))
{
}

std::string TImageLoader::FolderOf(int kind, int storyScene, bool lateLoad) const
{
    // The range is checked before lateLoad, so a bad kind throws even for a late load.
    if (kind < igLogo || kind > igBonusStage) throw std::out_of_range("no image group of kind " + std::to_string(kind));
    const auto inProgramFolder = [this](TImageFolder folder) {
        return programFolder_ + std::string(ImageFolderPath(folder));
    };
    // A late load reads the late-load folder whatever the kind.
    if (lateLoad) return inProgramFolder(ifLateLoad);
    switch (kind) {
    case igLogo: return inProgramFolder(ifLogo);
    case igSplash: return inProgramFolder(ifSplash);
    case igMain: return inProgramFolder(ifMain);
    case igStory: return inProgramFolder(ifStory);
    case igPlayerPicture: return saveFolder_;
    case igStoryStrip:
        if (storyScene < 1 || storyScene > kStoryStripCount)
            throw std::out_of_range("no story strip " + std::to_string(storyScene));
        return inProgramFolder(StoryStripFolder(storyScene));
    case igTrophy: return inProgramFolder(ifTrophy);
    case igElowaIsland: return inProgramFolder(ifElowaIsland);
    // For example, with BossName "Kong" this is the main folder followed by "Monsters/Kong/".
    case igMonster: return inProgramFolder(ifMain) + "Monsters/" + BossName + "/";
    case igMenu: return inProgramFolder(ifMenu);
    // After the range check, only kind 10, the bonus stage, reaches here.
    default: return inProgramFolder(ifBonusStage);
    }
}

void TImageLoader::LoadImage(int kind, const std::string& fileName, int storyScene, bool lateLoad, bool asJpeg)
{
    // The decoder recognises JPEG, PNG and bitmaps by their content, which covers both the
    // JPEG-only folders and files read by their extension.
    (void)asJpeg;
    const std::string path = FolderOf(kind, storyScene, lateLoad) + fileName;
    // The last four characters, the extension, are cut off: "Tree.png" becomes "Tree". A name of
    // four characters or fewer is kept whole.
    const std::string name = fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : fileName;
    // This is checked before decoding, so a known bad file throws at once without reading it.
    if (failedFiles_.count(path)) throw TInstallationImageError("The picture " + path + " could not be loaded.");
    TImageListItem* added = nullptr;
    try {
        added = &images_.AddFromFile(name, path);
    } catch (const TFileError& error) {
        // The player's own picture is passed on as it is and is not recorded, so a later load
        // tries it again.
        if (kind == igPlayerPicture) throw;
        // Decoding the same broken file again every frame would only fail again.
        failedFiles_.insert(path);
        throw TInstallationImageError(std::string("The picture ") + path + " could not be loaded: " + error.what());
    }
    TImageListItem& image = *added;
    const TTileGrid grid = tiles_.Lookup(name);
    // A picture narrower than its grid still draws as one tile rather than none.
    image.SetTileWidth(image.ImageWidth() / grid.Columns);
    image.SetTileHeight(image.ImageHeight() / grid.Rows);
    // Only groups 6 to 10 are recorded, at indices 0 to 4, so that FreeGroup can free them later.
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

void TImageLoader::DrawLateImage(std::string_view name, int x, int y)
{
    TImageListItem* image = images_.Find(name);
    if (!image) {
        // The path built here is the one LoadImage would record, so a background that failed once
        // returns quietly instead of throwing every frame. Its first failure still throws to the
        // caller.
        if (failedFiles_.count(FolderOf(igMain, 0, true) + std::string(name) + ".jpg")) return;
        LoadImage(igMain, std::string(name) + ".jpg", 0, true, true);
        image = images_.Find(name);
    }
    if (image) image->Draw(x, y, 0);
}

int TImageLoader::CountMainImages() const
{
    const std::string folder = FolderOf(igMain);
    // This counts the same files the bulk load reads, JPEG and PNG, so the loading bar's total
    // matches the number of OnMainImageLoaded calls.
    return static_cast<int>(ListFolderFiles(folder, ".jpg").size() + ListFolderFiles(folder, ".png").size());
}

bool TImageLoader::IsGroupLoaded(int kind) const
{
    return isRecordedGroup(kind) && loaded_.IsLoaded(kind - igTrophy);
}

void TImageLoader::LoadGroup(int kind)
{
    if (!isRecordedGroup(kind) || IsGroupLoaded(kind)) return;
    // Recorded groups load only their PNG files.
    LoadFolderPngs(kind);
}

void TImageLoader::FreeGroup(int kind)
{
    if (isRecordedGroup(kind)) loaded_.FreeGroup(kind - igTrophy, images_);
}

void TImageLoader::FreeImage(std::string_view name)
{
    images_.Free(name);
}

void TImageLoader::FreeCompanyLogos()
{
    for (int n = kCompanyLogoImages.First(); n <= kCompanyLogoImages.Last(); ++n)
        images_.Free(kCompanyLogoImages.Name(n));
}

void TImageLoader::FreeSplashImages()
{
    for (std::string_view name : kSplashImagesToFree) images_.Free(name);
}

void TImageLoader::FreeGameBackgroundsExcept(int island)
{
    for (int n = kGameBackgroundImages.First(); n <= kGameBackgroundImages.Last(); ++n)
        if (n != island) images_.Free(kGameBackgroundImages.Name(n));
}

void TImageLoader::FreeStoryPictures(int strip, int pictureCount)
{
    // Story pictures are numbered from 1 to pictureCount.
    for (int k = 1; k <= pictureCount; ++k) images_.Free(StoryPictureName(strip, k));
}

std::string InstallationFaultMessage(const std::string& what)
{
    return what + "\n\nThe game's data is damaged or incomplete. Generate it again by building the target game_data "
                  "(cmake --build <build folder> --target game_data), or run ./play.sh again.";
}
