// How the game's image files become named images in the shared image list: the folder of
// each loading group, the order files load in, tile grids from the tile catalogue, the large
// backgrounds loaded the first time they are drawn, and the groups loaded and freed by scenes.
#pragma once

#include "engine/ImageTable.h"
#include "platform/PlatformError.h"

#include <functional>
#include <set>
#include <string>
#include <string_view>

class TOmegaImageList;
class TLoadedImageList;
class TSpriteTileCount;

// Loading groups (the kind of a load request); each selects a folder.
enum TImageGroupKind : int {
    igLogo = 0,          // "Images/Logo/": company logos, JPEG, at start-up
    igSplash = 1,        // "Images/Splash/": when the company logos end
    igMain = 2,          // "Images/": the bulk load behind the loading bar (and, late, "Images/LateLoad/")
    igStory = 3,         // "Images/Story/": at start-up
    igPlayerPicture = 4, // the save folder: the current player's island picture
    igStoryStrip = 5,    // "Images/Story/SceneN/": one comic strip's pictures
    igTrophy = 6,        // groups 6 to 10 are loaded on demand and recorded for freeing
    igElowaIsland = 7,
    igMonster = 8,       // "Images/Monsters/<boss>/"
    igMenu = 9,
    igBonusStage = 10,
};

// A picture of the installation could not be read or decoded; the message names the file.
// (The player's own island picture is not part of the installation and never raises it.)
class TInstallationImageError : public TFileError {
public:
    using TFileError::TFileError;
};

// What the player is told about such a picture: the fault, and how to make the data again.
std::string InstallationFaultMessage(const std::string& what);

// The group that loads a folder of the image table; the late backgrounds belong to the main
// group, loaded late.
TImageGroupKind LoadGroupOf(TImageFolder folder);

// The boss folder of an island, by the island's index in map order (0 tropical .. 4 fantasia).
std::string BossNameOfIsland(int islandIndex);

class TImageLoader {
public:
    // programFolder and saveFolder end with '/'.
    TImageLoader(TOmegaImageList& images, const TSpriteTileCount& tiles, TLoadedImageList& loaded,
                 std::string programFolder, std::string saveFolder);

    // The boss whose folder group 8 reads; the controller sets it from the map's island.
    std::string BossName = "Bird";

    // Raised after each image of the main folder: the loading bar steps and a whole frame runs.
    std::function<void()> OnMainImageLoaded;

    // The folder a load of this kind reads, ending with '/'. Throws std::out_of_range for
    // a kind outside 0..10.
    std::string FolderOf(int kind, int storyScene = 0, bool lateLoad = false) const;

    // Loads one file as the image named after the file without its four-character extension.
    // Throws TInstallationImageError naming the file when it cannot be read or decoded (a
    // TFileError for the player's picture); a file that failed once is not tried again.
    void LoadImage(int kind, const std::string& fileName, int storyScene = 0, bool lateLoad = false,
                   bool asJpeg = false);
    // Every "*.jpg" (or "*.png") file of the kind's folder, in file-name order. A missing
    // folder loads nothing.
    void LoadFolderJpegs(int kind, int storyScene = 0);
    void LoadFolderPngs(int kind);
    // JPEG files first, then PNG files: the splash, main and story folders load this way.
    void LoadFolderJpegsAndPngs(int kind);
    // Draws a large background, loading Name + ".jpg" from the late-load folder the first
    // time it is asked for; one that failed to load draws nothing.
    void DrawLateImage(std::string_view name, int x, int y);
    // Files the bulk load will read: "*.jpg" plus "*.png" in the main folder.
    int CountMainImages() const;

    // Groups 6 to 10: loaded only while not loaded already; freeing frees every recorded name.
    bool IsGroupLoaded(int kind) const;
    void LoadGroup(int kind);
    void FreeGroup(int kind);

    // Frees that come with scene changes and level starts.
    void FreeImage(std::string_view name);
    void FreeCompanyLogos();
    void FreeSplashImages();                      // the splash pieces not needed after the splash
    void FreeGameBackgroundsExcept(int island);   // every "GameBG" + 1..5 but the current island's
    void FreeStoryPictures(int strip, int pictureCount);

private:
    static bool isRecordedGroup(int kind) { return kind >= igTrophy && kind <= igBonusStage; }

    TOmegaImageList& images_;
    const TSpriteTileCount& tiles_;
    TLoadedImageList& loaded_;
    std::string programFolder_;
    std::string saveFolder_;
    std::set<std::string> failedFiles_;   // folder + file name
};
