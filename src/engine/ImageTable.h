// Every image the game shows, one row each: the folder and file type it is loaded from, the
// grid of tiles it is cut into, its tile size, and whether the art generator draws it yet.
// The game cuts its images by these grids, code names images through Img() so that a
// mistyped name does not compile, and the art generator takes every image's file, grid and
// size from here, so the pictures and the game cannot disagree.
#pragma once

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <string_view>

// The folders below the data folder that hold images; each is read by one loading group.
enum TImageFolder : std::uint8_t {
    // Read as JPEG only, per FolderReadsFileType; holds the three company logos and WhiteRect. The
    // order of the enumerators below is used by arithmetic in StoryStripFolder and BossFolder and
    // by range tests in FolderReadsFileType, so a new folder has to be placed with those ranges in
    // mind.
    ifLogo,
    // Reads both file types: SplashBG is JPEG, its pieces PNG. It also holds
    // FairySideBodyWings_Left and FairySideLimbs_Left, while the matching _Right images are rows
    // of ifMain.
    ifSplash,
    // The Images/ folder itself, the same path ImageFolderPath gives as its fallback; most rows
    // live here, including the board, the font strips and the common windows, and it reads either
    // file type.
    ifMain,
    // JPEG only; every row here is an 800 × 600 background: GameBG1 to GameBG5, the map, level
    // selection, the heroine's island and the three help pages.
    ifLateLoad,
    // Lies outside the JPEG-only scene range, and its rows are PNG: the story backdrop, its mask
    // and both story font strips.
    ifStory,
    // Must stay consecutive and in strip order: StoryStripFolder adds strip - 1 to ifStoryScene1,
    // FolderReadsFileType tests the range ifStoryScene1..ifStoryScene6, and the table checks walk
    // strips 1..kStoryStripCount through StoryStripFolder.
    ifStoryScene1, ifStoryScene2, ifStoryScene3, ifStoryScene4, ifStoryScene5, ifStoryScene6,
    // Opens the PNG-only range that FolderReadsFileType tests as ifTrophy..ifBonusStage; any
    // folder placed between here and ifBonusStage becomes PNG only as well.
    ifTrophy,
    // PNG only; holds the shop window, its tabs and buttons and the island's progress tube, while
    // the island's trees and decorations are rows of ifMain.
    ifElowaIsland,
    // BossFolder adds the island index to ifMonsterBird, so island 0 gives Bird and island 4 gives
    // Lion; the five entries match kBossCount and must keep this order.
    ifMonsterBird, ifMonsterLizard, ifMonsterKong, ifMonsterFish, ifMonsterLion,   // in island order
    // PNG only; holds the main menu panel and buttons and the player-name windows, while the
    // options window and check boxes are rows of ifMain.
    ifMenu,
    // Closes the PNG-only range. A folder appended after it falls outside both ranges of
    // FolderReadsFileType and reads either type, and it needs its own case in ImageFolderPath or
    // it resolves to "Images/".
    ifBonusStage,
};

// Matches the six scene folders; StoryPictureCount returns 0 for a strip outside
// 1..kStoryStripCount, and the table checks require every strip to hold between 1 and 99 pictures.
constexpr int kStoryStripCount = 6;
// Matches the five monster folders, ifMonsterBird to ifMonsterLion.
constexpr int kBossCount = 5;

// The folder of story strip 1..6, and of the boss of island 0..4 (tropical .. fantasia).
constexpr TImageFolder StoryStripFolder(int strip)
{
    // No range check: strip 3 gives ifStoryScene1 + 2 = ifStoryScene3, but strip 0 would give
    // ifStory and strip 7 ifTrophy, so callers keep strip in 1..6.
    return static_cast<TImageFolder>(ifStoryScene1 + strip - 1);
}
constexpr TImageFolder BossFolder(int islandIndex)
{
    // Island index 2 gives ifMonsterBird + 2 = ifMonsterKong; this index counts from 0, while
    // story strips count from 1.
    return static_cast<TImageFolder>(ifMonsterBird + islandIndex);
}

// The folder's path below the data folder, ending with '/': "Images/", "Images/Story/Scene3/".
constexpr std::string_view ImageFolderPath(TImageFolder folder)
{
    // One case per enumerator; every path ends with '/', so a base name and extension can follow
    // it directly. Scene and monster folders nest below Images/Story/ and Images/Monsters/.
    switch (folder) {
    case ifLogo: return "Images/Logo/";
    case ifSplash: return "Images/Splash/";
    case ifMain: return "Images/";
    case ifLateLoad: return "Images/LateLoad/";
    case ifStory: return "Images/Story/";
    case ifStoryScene1: return "Images/Story/Scene1/";
    case ifStoryScene2: return "Images/Story/Scene2/";
    case ifStoryScene3: return "Images/Story/Scene3/";
    case ifStoryScene4: return "Images/Story/Scene4/";
    case ifStoryScene5: return "Images/Story/Scene5/";
    case ifStoryScene6: return "Images/Story/Scene6/";
    case ifTrophy: return "Images/Trophy/";
    case ifElowaIsland: return "Images/ElowaIsland/";
    case ifMonsterBird: return "Images/Monsters/Bird/";
    case ifMonsterLizard: return "Images/Monsters/Lizard/";
    case ifMonsterKong: return "Images/Monsters/Kong/";
    case ifMonsterFish: return "Images/Monsters/Fish/";
    case ifMonsterLion: return "Images/Monsters/Lion/";
    case ifMenu: return "Images/Menu/";
    case ifBonusStage: return "Images/BonusStage/";
    }
    // Reached only for a value outside the enumerators, such as a cast integer; it gives the main
    // folder.
    return "Images/";
}

// The row's FileType decides which extension its file carries and which loading groups accept it.
enum TImageFileType : std::uint8_t { ftPng, ftJpeg };

constexpr std::string_view ImageFileExtension(TImageFileType type)
{
    // Anything other than ftJpeg gives ".png", so a value outside the enum reads as PNG.
    return type == ftJpeg ? ".jpg" : ".png";
}

// Whether the folder's loading group reads files of this type: the logos, the late
// backgrounds and the story pictures are read as JPEG only, the groups loaded on demand
// (trophy room, island, bosses, menu, bonus stage) read PNG only.
constexpr bool FolderReadsFileType(TImageFolder folder, TImageFileType type)
{
    // ifStory sits just before ifStoryScene1 and so is not in this range; only the six scene
    // folders are JPEG only among the story folders.
    if (folder == ifLogo || folder == ifLateLoad || (folder >= ifStoryScene1 && folder <= ifStoryScene6))
        return type == ftJpeg;
    // Covers ifTrophy, ifElowaIsland, the five monster folders, ifMenu and ifBonusStage.
    if (folder >= ifTrophy && folder <= ifBonusStage) return type == ftPng;
    // ifSplash, ifMain and ifStory accept both; SplashBG (JPEG) and SplashQB2Logo (PNG) share
    // ifSplash.
    return true;
}

// Whether the art generator draws the image yet. A row not drawn yet has no file: listing it
// here keeps the images still to draw in one place, countable.
constexpr bool kDrawn = true;
// A row marked kNotYet may keep TileWidth and TileHeight at 0; the table checks reject a size of 0
// only on rows marked kDrawn.
constexpr bool kNotYet = false;

// Rows are brace-initialised in field order, so reordering or inserting a field changes the
// meaning of every row in kImageTable. The struct is a literal type, so the table, the lookups and
// the checks all work at compile time.
struct TImageRow {
    // Must be non-empty, at most 80 characters long and unique across the table; lookups compare
    // it exactly, case included, so "lockers" does not find "Lockers".
    std::string_view Name;       // the file's base name, which is the name the game finds it by
    // ImageFolderPath gives this folder's directory; FolderReadsFileType must accept FileType for
    // this folder or the table does not build.
    TImageFolder Folder;
    TImageFileType FileType;
    // The tile count is Columns × Rows. "DustParticle" has 3 columns and 7 rows, 21 tiles: tiles 0
    // to 2 form the first row and tile 3 starts the second. For a font strip, Columns equals the
    // font's character count: 46 for CommentFont.
    int Columns;                 // tiles are numbered row by row from the top-left
    int Rows;
    // Both must be at least 0, and at least 1 on a row marked kDrawn; the table does not build
    // otherwise.
    int TileWidth;               // pixels; 0 while not decided (only before the image is drawn)
    int TileHeight;
    // Whether the row has a file yet; a drawn row must also carry its tile size.
    bool Drawn;
};

// Buttons stack their states in rows; animations run along a row.
inline constexpr TImageRow kImageTable[] = {
    // Start-up: company logos, the splash screen and its pieces, the loading bar, the iris.
    {"CompanyLogo1", ifLogo, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"CompanyLogo2", ifLogo, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"CompanyLogo3", ifLogo, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"WhiteRect", ifLogo, ftJpeg, 1, 1, 400, 300, kDrawn},
    {"SplashBG", ifSplash, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"SplashQB2Logo", ifSplash, ftPng, 1, 1, 460, 150, kDrawn},
    {"SplashQB2LogoBlur", ifSplash, ftPng, 1, 1, 460, 150, kDrawn},
    {"SplashElowaBody", ifSplash, ftPng, 1, 1, 220, 400, kDrawn},
    {"SplashElowaHair", ifSplash, ftPng, 2, 1, 150, 160, kDrawn},
    {"SplashElowaHand1", ifSplash, ftPng, 1, 1, 100, 80, kDrawn},
    {"SplashElowaHand2", ifSplash, ftPng, 1, 1, 100, 80, kDrawn},
    {"SplashElowaLeftHand", ifSplash, ftPng, 1, 1, 50, 140, kDrawn},
    {"LoadingBarBG", ifSplash, ftPng, 1, 1, 364, 64, kDrawn},
    {"LoadingBarFill", ifSplash, ftPng, 1, 1, 322, 14, kDrawn},
    {"LoadingBarFillEdge", ifSplash, ftPng, 4, 1, 12, 14, kDrawn},
    {"LoadingBarCover", ifSplash, ftPng, 1, 1, 344, 28, kDrawn},
    {"LoadingBarGlass", ifSplash, ftPng, 1, 1, 316, 6, kDrawn},
    {"LoadingText", ifSplash, ftPng, 1, 1, 226, 30, kDrawn},
    {"LoadingClickAnywhere", ifSplash, ftPng, 1, 1, 130, 14, kDrawn},
    {"ScreenDustEffect", ifSplash, ftPng, 3, 1, 21, 21, kDrawn},
    {"SplashCloud1", ifSplash, ftPng, 1, 1, 200, 100, kDrawn},
    {"SplashCloud2", ifSplash, ftPng, 1, 1, 270, 120, kDrawn},
    {"SplashWave", ifSplash, ftPng, 1, 1, 840, 60, kDrawn},
    {"SplashWaterBlink", ifSplash, ftPng, 1, 1, 24, 24, kDrawn},
    {"FairyDust", ifSplash, ftPng, 3, 1, 16, 16, kDrawn},
    {"TransDark", ifMain, ftPng, 1, 1, 510, 510, kDrawn},
    {"TransSpin", ifMain, ftPng, 1, 1, 170, 170, kDrawn},

    // Full-screen backgrounds, loaded the first time a frame draws them.
    {"MapBG", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"LevelSelBG", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"GameBG1", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"GameBG2", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"GameBG3", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"GameBG4", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"GameBG5", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"ElowaIslandBG", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"Help0", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"Help1", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},
    {"Help2", ifLateLoad, ftJpeg, 1, 1, 800, 600, kDrawn},

    // The board: lockers, tile contents, selection.
    {"Lockers", ifMain, ftPng, 3, 3, 58, 52, kDrawn},
    {"SpecialLockerMark", ifMain, ftPng, 6, 1, 46, 46, kDrawn},
    {"FruitsInside", ifMain, ftPng, 6, 1, 46, 46, kDrawn},
    {"FruitsEaten", ifMain, ftPng, 6, 1, 46, 46, kDrawn},
    {"UniFruitInside", ifMain, ftPng, 6, 1, 46, 46, kDrawn},
    {"FruitBlastersInside", ifMain, ftPng, 6, 1, 46, 46, kDrawn},
    {"FlowersInside", ifMain, ftPng, 6, 1, 46, 46, kDrawn},
    {"SmallToolIcons", ifMain, ftPng, 3, 1, 46, 46, kDrawn},
    {"Hammer", ifMain, ftPng, 1, 1, 46, 46, kDrawn},
    {"FruitBomb", ifMain, ftPng, 6, 1, 42, 39, kDrawn},
    {"WormEating", ifMain, ftPng, 1, 8, 46, 46, kDrawn},
    {"Web", ifMain, ftPng, 6, 1, 45, 45, kDrawn},
    {"TileSelection", ifMain, ftPng, 2, 1, 46, 46, kDrawn},
    {"FruitsOutside", ifMain, ftPng, 6, 1, 46, 46, kDrawn},
    {"SwapEatenFruits", ifMain, ftPng, 6, 1, 46, 46, kDrawn},
    {"FruitsOutsideBig", ifMain, ftPng, 6, 1, 52, 52, kDrawn},
    {"FruitsFlashHorz", ifMain, ftPng, 6, 1, 72, 46, kDrawn},
    {"FruitsFlashVert", ifMain, ftPng, 6, 1, 46, 72, kDrawn},
    {"WormBiting", ifMain, ftPng, 4, 1, 55, 65, kDrawn},
    {"LockerDoors", ifMain, ftPng, 3, 1, 46, 48, kDrawn},
    {"LockerCrack", ifMain, ftPng, 6, 1, 46, 48, kDrawn},
    {"LockerPieces", ifMain, ftPng, 6, 3, 26, 27, kDrawn},
    {"LockerFrame", ifMain, ftPng, 18, 1, 53, 53, kDrawn},

    // Effects over the board and of matches.
    {"CyanParticle", ifMain, ftPng, 5, 1, 38, 38, kDrawn},
    {"LittleStars", ifMain, ftPng, 2, 1, 24, 24, kDrawn},
    {"BlowingBubble", ifMain, ftPng, 7, 1, 40, 40, kDrawn},
    {"FruitBlasterBlur", ifMain, ftPng, 6, 1, 56, 56, kDrawn},
    {"FruitBlasterWave", ifMain, ftPng, 7, 1, 160, 160, kDrawn},
    {"BombParticle", ifMain, ftPng, 5, 2, 48, 48, kDrawn},
    {"DustParticle", ifMain, ftPng, 3, 7, 51, 45, kDrawn},
    {"TileShine", ifMain, ftPng, 2, 1, 46, 46, kDrawn},
    {"ShineEffect", ifMain, ftPng, 1, 1, 180, 180, kDrawn},
    {"GeneralShine", ifMain, ftPng, 1, 1, 110, 110, kDrawn},
    {"Confetti", ifMain, ftPng, 3, 2, 20, 20, kDrawn},
    {"Fireworks", ifMain, ftPng, 1, 1, 128, 128, kDrawn},
    {"BossFirework", ifMain, ftPng, 1, 1, 160, 160, kDrawn},
    {"FlowerButterfly1", ifMain, ftPng, 1, 5, 32, 32, kDrawn},
    {"FlowerButterfly2", ifMain, ftPng, 1, 5, 32, 32, kDrawn},
    {"FlowerButterfly3", ifMain, ftPng, 1, 5, 32, 32, kDrawn},

    // In a level: side panel, money, timers, meters, combos and results.
    {"LeftPanel", ifMain, ftPng, 1, 1, 170, 600, kDrawn},
    {"LevelInfoDigit", ifMain, ftPng, 10, 1, 13, 18, kDrawn},
    {"ObjectiveLogo", ifMain, ftPng, 7, 1, 136, 124, kDrawn},
    {"InGameMenuButton", ifMain, ftPng, 3, 1, 100, 40, kDrawn},
    {"Score", ifMain, ftPng, 10, 1, 15, 20, kDrawn},
    {"ScoreBlur", ifMain, ftPng, 3, 1, 15, 25, kDrawn},
    {"MoneyPanel", ifMain, ftPng, 1, 1, 157, 60, kDrawn},
    {"Money", ifMain, ftPng, 10, 1, 15, 20, kDrawn},
    {"MoneyBlur", ifMain, ftPng, 3, 1, 15, 25, kDrawn},
    {"MoneyEffect", ifMain, ftPng, 11, 1, 10, 18, kDrawn},
    {"Paused", ifMain, ftPng, 1, 1, 116, 46, kDrawn},
    {"TubeTimer", ifMain, ftPng, 1, 1, 59, 384, kDrawn},
    {"TubeTimerEnergy", ifMain, ftPng, 1, 1, 24, 332, kDrawn},
    {"TubeTimerSurface", ifMain, ftPng, 1, 1, 26, 12, kDrawn},
    {"TubeTimerMask", ifMain, ftPng, 1, 2, 24, 332, kDrawn},
    {"TubeBubble", ifMain, ftPng, 2, 1, 18, 18, kDrawn},
    {"ProgressTubeBG", ifMain, ftPng, 1, 1, 372, 48, kDrawn},
    {"ProgressTubeEnergy", ifMain, ftPng, 1, 1, 337, 25, kDrawn},
    {"ProgressTubeEdgeCovers", ifMain, ftPng, 2, 1, 15, 29, kDrawn},
    {"ProgressTubeGlass", ifMain, ftPng, 1, 1, 326, 21, kDrawn},
    {"FruitPanel", ifMain, ftPng, 1, 4, 128, 66, kDrawn},
    {"FruitGather", ifMain, ftPng, 7, 1, 34, 34, kDrawn},
    {"FruitGatherLeftDone", ifMain, ftPng, 1, 2, 40, 20, kDrawn},
    {"PulsingFruits", ifMain, ftPng, 7, 1, 50, 50, kDrawn},
    {"FruitGatherNumber", ifMain, ftPng, 10, 1, 11, 16, kDrawn},
    {"FruitGatherNumberBlur", ifMain, ftPng, 3, 1, 11, 20, kDrawn},
    {"FlowerRoot", ifMain, ftPng, 3, 1, 80, 70, kDrawn},
    {"FlowersRooted", ifMain, ftPng, 6, 1, 52, 52, kDrawn},
    {"ComboShine", ifMain, ftPng, 1, 1, 164, 104, kDrawn},
    {"ComboFruit", ifMain, ftPng, 6, 1, 48, 48, kDrawn},
    {"ComboText", ifMain, ftPng, 1, 5, 116, 44, kDrawn},
    {"ComboTextFruitRain", ifMain, ftPng, 1, 1, 200, 44, kDrawn},
    {"ObjInfoShadow", ifMain, ftPng, 1, 1, 390, 116, kDrawn},
    {"ObjInfoLogo", ifMain, ftPng, 7, 1, 98, 92, kDrawn},
    {"ObjInfoTitle", ifMain, ftPng, 1, 7, 304, 36, kDrawn},
    {"ObjInfoDesc", ifMain, ftPng, 1, 7, 302, 56, kDrawn},
    {"StageResultWindow", ifMain, ftPng, 1, 1, 336, 362, kDrawn},
    {"StageResultCaps", ifMain, ftPng, 1, 1, 186, 140, kDrawn},
    {"NewBestTimeText", ifMain, ftPng, 1, 1, 104, 24, kDrawn},
    {"ResultMedals", ifMain, ftPng, 3, 1, 82, 78, kDrawn},
    {"MedalShine", ifMain, ftPng, 3, 1, 110, 110, kDrawn},
    {"VeviScoring", ifMain, ftPng, 3, 2, 64, 64, kDrawn},

    // Tools and the shuffle button.
    {"ToolsWall", ifMain, ftPng, 3, 3, 64, 64, kDrawn},
    {"ToolCount", ifMain, ftPng, 10, 1, 15, 20, kDrawn},
    {"MagicKey", ifMain, ftPng, 3, 1, 40, 40, kDrawn},
    {"Broom", ifMain, ftPng, 4, 1, 50, 60, kDrawn},
    {"BroomDust", ifMain, ftPng, 4, 1, 50, 40, kDrawn},
    {"Aerosol", ifMain, ftPng, 6, 1, 40, 50, kDrawn},
    {"AerosolSpray", ifMain, ftPng, 1, 1, 171, 158, kDrawn},
    {"FlowingToolIcons", ifMain, ftPng, 3, 1, 52, 52, kDrawn},
    {"HammerHitting", ifMain, ftPng, 9, 1, 134, 126, kDrawn},
    {"ShuffleButton", ifMain, ftPng, 3, 1, 89, 87, kDrawn},
    {"ShuffleButtonLiquid", ifMain, ftPng, 1, 1, 68, 62, kDrawn},
    {"ShuffleWave", ifMain, ftPng, 1, 6, 28, 10, kDrawn},
    {"ShuffleEdgeCover", ifMain, ftPng, 2, 1, 95, 87, kDrawn},
    {"ShuffleButtonShine", ifMain, ftPng, 1, 1, 110, 110, kDrawn},

    // Spiders and worms.
    {"SpiderWalking", ifMain, ftPng, 1, 9, 72, 66, kDrawn},
    {"SpiderAnchoring", ifMain, ftPng, 1, 7, 72, 66, kDrawn},
    {"SpiderMakingWeb", ifMain, ftPng, 1, 4, 72, 66, kDrawn},
    {"SpiderHit", ifMain, ftPng, 1, 6, 72, 66, kDrawn},
    {"WormAppearingHorz", ifMain, ftPng, 15, 1, 50, 26, kDrawn},
    {"WormAppearingVert", ifMain, ftPng, 1, 15, 26, 50, kDrawn},
    {"WormWalkingHorz", ifMain, ftPng, 15, 1, 50, 26, kDrawn},
    {"WormWalkingVert", ifMain, ftPng, 1, 15, 26, 50, kDrawn},

    // The fairy Vevi and the small figures.
    {"FairyFrontBodyWings", ifMain, ftPng, 3, 1, 51, 113, kDrawn},
    {"FairyFrontLimbs", ifMain, ftPng, 7, 1, 51, 113, kDrawn},
    {"FairySideBodyWings_Left", ifSplash, ftPng, 3, 1, 90, 100, kDrawn},
    {"FairySideLimbs_Left", ifSplash, ftPng, 7, 1, 90, 100, kDrawn},
    {"FairySideBodyWings_Right", ifMain, ftPng, 3, 1, 90, 100, kDrawn},
    {"FairySideLimbs_Right", ifMain, ftPng, 7, 1, 90, 100, kDrawn},
    {"FairySitBodyWings", ifMain, ftPng, 3, 1, 56, 64, kDrawn},
    {"FairySitLimbs", ifMain, ftPng, 2, 1, 30, 40, kDrawn},
    {"InGameSmallFairy", ifMain, ftPng, 6, 2, 32, 32, kDrawn},
    {"SmallFairy", ifMain, ftPng, 6, 2, 32, 32, kDrawn},
    {"SmallElowa", ifMain, ftPng, 6, 1, 40, 60, kDrawn},
    {"SmallVevi", ifMain, ftPng, 8, 1, 32, 40, kDrawn},

    // Boss fights: what every boss shares.
    {"MonsterShadow", ifMain, ftPng, 1, 1, 200, 40, kDrawn},
    {"MonsterEnergy", ifMain, ftPng, 1, 1, 50, 20, kDrawn},
    {"AuraBubble", ifMain, ftPng, 1, 1, 116, 104, kDrawn},
    {"AuraSpark", ifMain, ftPng, 1, 5, 24, 40, kDrawn},
    {"AbsorbedEnergy", ifMain, ftPng, 5, 3, 32, 32, kDrawn},
    {"KOStar", ifMain, ftPng, 1, 1, 40, 40, kDrawn},
    {"KOStarTrack", ifMain, ftPng, 1, 1, 120, 40, kDrawn},

    // The bosses' body parts, front view one tile, side view two.
    {"BirdBody_Front", ifMonsterBird, ftPng, 1, 1, 128, 132, kDrawn},
    {"BirdBody_Side", ifMonsterBird, ftPng, 2, 1, 184, 124, kDrawn},
    {"BirdLeftLeg_Front", ifMonsterBird, ftPng, 1, 1, 28, 18, kDrawn},
    {"BirdLeftLeg_Side", ifMonsterBird, ftPng, 2, 1, 38, 27, kDrawn},
    {"BirdLeftThigh_Front", ifMonsterBird, ftPng, 1, 1, 32, 30, kDrawn},
    {"BirdLeftThigh_Side", ifMonsterBird, ftPng, 2, 1, 38, 32, kDrawn},
    {"BirdLeftWing_Front", ifMonsterBird, ftPng, 1, 1, 84, 86, kDrawn},
    {"BirdLeftWing_Side", ifMonsterBird, ftPng, 2, 1, 88, 78, kDrawn},
    {"BirdRightLeg_Front", ifMonsterBird, ftPng, 1, 1, 28, 18, kDrawn},
    {"BirdRightLeg_Side", ifMonsterBird, ftPng, 2, 1, 36, 29, kDrawn},
    {"BirdRightThigh_Front", ifMonsterBird, ftPng, 1, 1, 32, 30, kDrawn},
    {"BirdRightThigh_Side", ifMonsterBird, ftPng, 2, 1, 36, 32, kDrawn},
    {"BirdRightWing_Front", ifMonsterBird, ftPng, 1, 1, 84, 86, kDrawn},
    {"BirdTail1_Side", ifMonsterBird, ftPng, 2, 1, 71, 76, kDrawn},
    {"BirdTail_Front", ifMonsterBird, ftPng, 1, 1, 84, 76, kDrawn},
    {"BirdTail2_Side", ifMonsterBird, ftPng, 2, 1, 79, 70, kDrawn},
    {"LizardBody_Front", ifMonsterLizard, ftPng, 1, 1, 108, 86, kDrawn},
    {"LizardBody_Side", ifMonsterLizard, ftPng, 2, 1, 90, 92, kDrawn},
    {"LizardHead_Front", ifMonsterLizard, ftPng, 1, 1, 104, 56, kDrawn},
    {"LizardBottom_Side", ifMonsterLizard, ftPng, 2, 1, 57, 72, kDrawn},
    {"LizardLeftLeg_Front", ifMonsterLizard, ftPng, 1, 1, 40, 28, kDrawn},
    {"LizardHead_Side", ifMonsterLizard, ftPng, 2, 1, 64, 60, kDrawn},
    {"LizardLeftLowArm_Front", ifMonsterLizard, ftPng, 1, 1, 44, 44, kDrawn},
    {"LizardLeftLeg_Side", ifMonsterLizard, ftPng, 2, 1, 42, 26, kDrawn},
    {"LizardLeftUpArm_Front", ifMonsterLizard, ftPng, 1, 1, 40, 42, kDrawn},
    {"LizardLeftLowArm_Side", ifMonsterLizard, ftPng, 2, 1, 46, 34, kDrawn},
    {"LizardRightLeg_Front", ifMonsterLizard, ftPng, 1, 1, 40, 28, kDrawn},
    {"LizardLeftThigh_Side", ifMonsterLizard, ftPng, 2, 1, 36, 40, kDrawn},
    {"LizardRightLowArm_Front", ifMonsterLizard, ftPng, 1, 1, 44, 44, kDrawn},
    {"LizardLeftUpArm_Side", ifMonsterLizard, ftPng, 2, 1, 30, 40, kDrawn},
    {"LizardRightUpArm_Front", ifMonsterLizard, ftPng, 1, 1, 40, 42, kDrawn},
    {"LizardRightLeg_Side", ifMonsterLizard, ftPng, 2, 1, 36, 30, kDrawn},
    {"LizardRightLowArm_Side", ifMonsterLizard, ftPng, 2, 1, 40, 32, kDrawn},
    {"KongBody_Front", ifMonsterKong, ftPng, 1, 1, 110, 104, kDrawn},
    {"KongBody_Side", ifMonsterKong, ftPng, 2, 1, 160, 126, kDrawn},
    {"KongHead_Front", ifMonsterKong, ftPng, 1, 1, 90, 80, kDrawn},
    {"KongLeftArm_Side", ifMonsterKong, ftPng, 2, 1, 44, 96, kDrawn},
    {"KongLeftArm_Front", ifMonsterKong, ftPng, 1, 1, 58, 84, kDrawn},
    {"KongLeftHand_Side", ifMonsterKong, ftPng, 2, 1, 46, 52, kDrawn},
    {"KongLeftHand_Front", ifMonsterKong, ftPng, 1, 1, 42, 44, kDrawn},
    {"KongLeftWing_Side", ifMonsterKong, ftPng, 2, 1, 100, 76, kDrawn},
    {"KongLeftLeg_Front", ifMonsterKong, ftPng, 1, 1, 44, 44, kDrawn},
    {"KongLeg_Side", ifMonsterKong, ftPng, 2, 1, 58, 65, kDrawn},
    {"KongLeftWing_Front", ifMonsterKong, ftPng, 1, 1, 80, 76, kDrawn},
    {"KongRightHand_Side", ifMonsterKong, ftPng, 2, 1, 40, 48, kDrawn},
    {"KongRightArm_Front", ifMonsterKong, ftPng, 1, 1, 58, 84, kDrawn},
    {"KongRightWing_Side", ifMonsterKong, ftPng, 2, 1, 90, 64, kDrawn},
    {"KongRightHand_Front", ifMonsterKong, ftPng, 1, 1, 42, 44, kDrawn},
    {"KongTail_Side", ifMonsterKong, ftPng, 2, 1, 44, 70, kDrawn},
    {"KongRightLeg_Front", ifMonsterKong, ftPng, 1, 1, 44, 44, kDrawn},
    {"KongRightWing_Front", ifMonsterKong, ftPng, 1, 1, 80, 76, kDrawn},
    {"KongTail_Front", ifMonsterKong, ftPng, 1, 1, 58, 56, kDrawn},
    {"FishBody_Front", ifMonsterFish, ftPng, 1, 1, 108, 120, kDrawn},
    {"FishBody_Side", ifMonsterFish, ftPng, 2, 1, 124, 112, kDrawn},
    {"FishEyes_Front", ifMonsterFish, ftPng, 1, 1, 80, 44, kDrawn},
    {"FishHair_Side", ifMonsterFish, ftPng, 2, 1, 76, 42, kDrawn},
    {"FishHair_Front", ifMonsterFish, ftPng, 1, 1, 84, 36, kDrawn},
    {"FishLeftLeg_Side", ifMonsterFish, ftPng, 2, 1, 40, 29, kDrawn},
    {"FishLeftLeg_Front", ifMonsterFish, ftPng, 1, 1, 40, 42, kDrawn},
    {"FishLeftThigh_Side", ifMonsterFish, ftPng, 2, 1, 34, 36, kDrawn},
    {"FishLeftWhisker_Front", ifMonsterFish, ftPng, 1, 1, 54, 56, kDrawn},
    {"FishLeftWhisker_Side", ifMonsterFish, ftPng, 2, 1, 34, 56, kDrawn},
    {"FishLeftWing_Front", ifMonsterFish, ftPng, 1, 1, 44, 62, kDrawn},
    {"FishLeftWing_Side", ifMonsterFish, ftPng, 2, 1, 64, 72, kDrawn},
    {"FishRightLeg_Front", ifMonsterFish, ftPng, 1, 1, 40, 42, kDrawn},
    {"FishRightLeg_Side", ifMonsterFish, ftPng, 2, 1, 40, 29, kDrawn},
    {"FishRightWhisker_Front", ifMonsterFish, ftPng, 1, 1, 54, 56, kDrawn},
    {"FishRightThigh_Side", ifMonsterFish, ftPng, 2, 1, 32, 36, kDrawn},
    {"FishRightWing_Front", ifMonsterFish, ftPng, 1, 1, 44, 62, kDrawn},
    {"FishRightWhisker_Side", ifMonsterFish, ftPng, 2, 1, 36, 56, kDrawn},
    {"FishTail_Front", ifMonsterFish, ftPng, 1, 1, 68, 52, kDrawn},
    {"FishTail_Side", ifMonsterFish, ftPng, 2, 1, 41, 80, kDrawn},
    {"LionBody_Front", ifMonsterLion, ftPng, 1, 1, 100, 150, kDrawn},
    {"LionBody_Side", ifMonsterLion, ftPng, 2, 1, 172, 118, kDrawn},
    {"LionLeftLeg_Front", ifMonsterLion, ftPng, 1, 1, 36, 31, kDrawn},
    {"LionLeftLeg_Side", ifMonsterLion, ftPng, 2, 1, 40, 42, kDrawn},
    {"LionLeftLowArm_Front", ifMonsterLion, ftPng, 1, 1, 61, 56, kDrawn},
    {"LionLeftLowArm_Side", ifMonsterLion, ftPng, 2, 1, 42, 46, kDrawn},
    {"LionLeftThigh_Front", ifMonsterLion, ftPng, 1, 1, 42, 46, kDrawn},
    {"LionLeftThigh_Side", ifMonsterLion, ftPng, 2, 1, 44, 56, kDrawn},
    {"LionRightLeg_Front", ifMonsterLion, ftPng, 1, 1, 36, 31, kDrawn},
    {"LionLeftUpArm_Side", ifMonsterLion, ftPng, 2, 1, 36, 56, kDrawn},
    {"LionRightLowArm_Front", ifMonsterLion, ftPng, 1, 1, 61, 56, kDrawn},
    {"LionRightLeg_Side", ifMonsterLion, ftPng, 2, 1, 38, 44, kDrawn},
    {"LionRightThigh_Front", ifMonsterLion, ftPng, 1, 1, 42, 46, kDrawn},
    {"LionRightLowArm_Side", ifMonsterLion, ftPng, 2, 1, 40, 48, kDrawn},
    {"LionTailTip_Front", ifMonsterLion, ftPng, 1, 1, 28, 36, kDrawn},
    {"LionRightThigh_Side", ifMonsterLion, ftPng, 2, 1, 40, 56, kDrawn},
    {"LionTail_Front", ifMonsterLion, ftPng, 1, 1, 60, 82, kDrawn},
    {"LionTailTip_Side", ifMonsterLion, ftPng, 2, 1, 24, 40, kDrawn},
    {"LionTail_Side", ifMonsterLion, ftPng, 2, 1, 26, 64, kDrawn},

    // The bonus stage.
    {"LadyBug", ifBonusStage, ftPng, 10, 3, 50, 50, kDrawn},
    {"SpecialLadyBug", ifBonusStage, ftPng, 10, 3, 50, 50, kDrawn},
    {"LadyBugHit", ifBonusStage, ftPng, 10, 1, 50, 50, kDrawn},
    {"SpecialLadyBugHit", ifBonusStage, ftPng, 10, 1, 50, 50, kDrawn},
    {"BonusAnimalBonus", ifBonusStage, ftPng, 4, 1, 36, 40, kDrawn},
    {"BonusLetters", ifBonusStage, ftPng, 5, 2, 30, 36, kDrawn},
    {"BonusLetterShine", ifBonusStage, ftPng, 1, 1, 70, 46, kDrawn},
    {"BonusStageClock", ifBonusStage, ftPng, 1, 1, 89, 143, kDrawn},
    {"BonusStageClockArrow", ifBonusStage, ftPng, 1, 1, 9, 31, kDrawn},
    {"BonusStageDigit", ifBonusStage, ftPng, 10, 1, 18, 24, kDrawn},
    {"Pow", ifBonusStage, ftPng, 1, 1, 84, 56, kDrawn},
    {"Bam", ifBonusStage, ftPng, 1, 1, 84, 56, kDrawn},
    {"BonusStageResultCaps", ifBonusStage, ftPng, 1, 1, 252, 200, kDrawn},

    // The island map and level selection.
    {"MapIsland1", ifMain, ftPng, 1, 1, 196, 172, kDrawn},
    {"MapIsland2", ifMain, ftPng, 1, 1, 200, 150, kDrawn},
    {"MapIsland3", ifMain, ftPng, 1, 1, 176, 124, kDrawn},
    {"MapIsland4", ifMain, ftPng, 1, 1, 184, 142, kDrawn},
    {"MapIsland5", ifMain, ftPng, 1, 1, 196, 232, kDrawn},
    {"MapIsland6", ifMain, ftPng, 1, 1, 144, 88, kDrawn},
    {"IslandNames", ifMain, ftPng, 1, 6, 124, 50, kDrawn},
    {"MapTitle", ifMain, ftPng, 1, 1, 300, 66, kDrawn},
    {"MapArrow", ifMain, ftPng, 18, 1, 40, 58, kDrawn},
    {"MapSunShine", ifMain, ftPng, 1, 1, 240, 240, kDrawn},
    {"MapClouds", ifMain, ftPng, 1, 1, 220, 96, kDrawn},
    {"MapWaterGlints", ifMain, ftPng, 1, 1, 40, 20, kDrawn},
    {"MapMenuButton", ifMain, ftPng, 1, 3, 92, 42, kDrawn},
    {"MapEnterButton", ifMain, ftPng, 1, 3, 92, 42, kDrawn},
    {"CornerLeftPanel", ifMain, ftPng, 1, 1, 125, 81, kDrawn},
    {"CornerRightPanel", ifMain, ftPng, 1, 1, 125, 81, kDrawn},
    {"LevelSelBGTop", ifMain, ftPng, 1, 1, 800, 210, kDrawn},
    {"LevelDot", ifMain, ftPng, 3, 1, 73, 73, kDrawn},
    {"LevelSelDotMedal", ifMain, ftPng, 3, 1, 40, 48, kDrawn},
    {"LevelSelInfoPanel", ifMain, ftPng, 1, 1, 330, 190, kDrawn},
    {"LevelSelLevelInfo", ifMain, ftPng, 10, 1, 16, 22, kDrawn},
    {"LevelSelTimeScore", ifMain, ftPng, 11, 1, 11, 16, kDrawn},
    {"LevelSelPanelCaps", ifMain, ftPng, 1, 4, 180, 22, kDrawn},
    {"LevelSelMedal", ifMain, ftPng, 3, 1, 36, 38, kDrawn},
    {"IslandLogo", ifMain, ftPng, 1, 6, 250, 72, kDrawn},
    {"LevelSelMapButton", ifMain, ftPng, 1, 3, 92, 42, kDrawn},
    {"LevelSelPlayButton", ifMain, ftPng, 1, 3, 92, 42, kDrawn},
    {"ElosShortcutPanel", ifMain, ftPng, 1, 1, 174, 44, kDrawn},
    {"ElosShortcutButton", ifMain, ftPng, 1, 3, 140, 32, kDrawn},
    {"LevelSelBGRainbow", ifMain, ftPng, 1, 1, 300, 150, kDrawn},
    {"LevelSelBossIcon", ifMain, ftPng, 1, 1, 34, 34, kDrawn},
    {"LevelSelTrail", ifMain, ftPng, 3, 1, 14, 10, kDrawn},

    // Trophies and incentives.
    {"Trophies", ifMain, ftPng, 7, 3, 128, 128, kDrawn},
    {"TrophyBG", ifTrophy, ftPng, 1, 1, 560, 597, kDrawn},
    {"TrophyToolTip", ifTrophy, ftPng, 1, 1, 198, 107, kDrawn},
    {"TrophiesShine", ifTrophy, ftPng, 1, 1, 110, 110, kDrawn},
    {"InfoWindow", ifMain, ftPng, 1, 1, 336, 312, kDrawn},
    {"IncentiveIcons", ifMain, ftPng, 3, 3, 100, 100, kDrawn},

    // The shop.
    {"ShopWindow", ifElowaIsland, ftPng, 1, 1, 410, 540, kDrawn},
    {"ElowaIslandTab1", ifElowaIsland, ftPng, 3, 1, 112, 60, kDrawn},
    {"ElowaIslandTab2", ifElowaIsland, ftPng, 3, 1, 112, 60, kDrawn},
    {"ElowaIslandTab3", ifElowaIsland, ftPng, 3, 1, 112, 60, kDrawn},
    {"ElowaIslandTab4", ifElowaIsland, ftPng, 3, 1, 112, 60, kDrawn},
    {"BuyTabCover", ifElowaIsland, ftPng, 1, 1, 366, 14, kDrawn},
    {"BuyItemButton", ifElowaIsland, ftPng, 1, 4, 104, 36, kDrawn},
    {"BuyButtonMask", ifElowaIsland, ftPng, 1, 1, 136, 56, kDrawn},
    {"BuySlotIcons", ifElowaIsland, ftPng, 10, 3, 100, 58, kDrawn},
    {"BuySlotIconMask", ifElowaIsland, ftPng, 1, 4, 124, 94, kDrawn},
    {"BuyWindowUp", ifElowaIsland, ftPng, 4, 1, 30, 26, kDrawn},
    {"BuyWindowDown", ifElowaIsland, ftPng, 4, 1, 30, 26, kDrawn},
    {"BuyWindowTracker", ifElowaIsland, ftPng, 2, 1, 22, 30, kDrawn},
    {"BuyWindowAsterisk", ifElowaIsland, ftPng, 2, 1, 20, 20, kDrawn},
    {"ShopButton", ifElowaIsland, ftPng, 1, 3, 92, 42, kDrawn},
    {"PlantAnnouncerTitle", ifMain, ftPng, 1, 1, 304, 40, kDrawn},
    {"PlantAnnouncerDesc", ifMain, ftPng, 1, 1, 272, 26, kDrawn},

    // The heroine's island: backdrop, decorations, progress tube, balloon.
    {"ElowaIslandBGTop", ifMain, ftPng, 1, 1, 800, 260, kDrawn},
    {"ElowaIslandBGTop_Darker", ifMain, ftPng, 1, 1, 800, 260, kDrawn},
    {"ElosGlobalShadow", ifMain, ftPng, 1, 1, 400, 300, kDrawn},
    {"ElosGlobalShine", ifMain, ftPng, 1, 1, 400, 300, kDrawn},
    {"ElosPalmTree2", ifMain, ftPng, 1, 1, 150, 240, kDrawn},
    {"ElosPalmTree1", ifMain, ftPng, 1, 1, 150, 220, kDrawn},
    {"ElosZigzagTree1", ifMain, ftPng, 1, 1, 110, 240, kDrawn},
    {"ElosSpottedRoot1", ifMain, ftPng, 1, 1, 100, 175, kDrawn},
    {"ElosStandingRoot1", ifMain, ftPng, 1, 1, 80, 210, kDrawn},
    {"ElosPineTree1", ifMain, ftPng, 1, 1, 96, 175, kDrawn},
    {"ElosPineTree2", ifMain, ftPng, 1, 1, 90, 175, kDrawn},
    {"ElosAppleTree1", ifMain, ftPng, 1, 1, 124, 130, kDrawn},
    {"ElosSakuraTree1", ifMain, ftPng, 1, 1, 140, 135, kDrawn},
    {"ElosSakuraTree2", ifMain, ftPng, 1, 1, 130, 135, kDrawn},
    {"ElosCastleBase", ifMain, ftPng, 1, 1, 172, 112, kDrawn},
    {"ElosBridgePath", ifMain, ftPng, 1, 1, 150, 210, kDrawn},
    {"ElosCastleTower1", ifMain, ftPng, 1, 1, 110, 90, kDrawn},
    {"ElosCastleRoof", ifMain, ftPng, 1, 1, 126, 60, kDrawn},
    {"ElosCastleTower2", ifMain, ftPng, 1, 1, 140, 140, kDrawn},
    {"ElosCastleFlag", ifMain, ftPng, 6, 1, 30, 30, kDrawn},
    {"ElosCastleLogo", ifMain, ftPng, 1, 1, 60, 56, kDrawn},
    {"ElosStandingRoot2", ifMain, ftPng, 1, 1, 80, 190, kDrawn},
    {"ElosBigTree1", ifMain, ftPng, 1, 1, 170, 175, kDrawn},
    {"ElosBigTree2", ifMain, ftPng, 1, 1, 160, 170, kDrawn},
    {"ElosAppleTree2", ifMain, ftPng, 1, 1, 120, 135, kDrawn},
    {"ElosSpottedRoot2", ifMain, ftPng, 1, 1, 100, 150, kDrawn},
    {"ElosFacedOakTree", ifMain, ftPng, 1, 1, 170, 190, kDrawn},
    {"ElosZigzagTree2", ifMain, ftPng, 1, 1, 110, 190, kDrawn},
    {"ElosStandingRoot3", ifMain, ftPng, 1, 1, 70, 170, kDrawn},
    {"ElosBerryBush1", ifMain, ftPng, 1, 1, 100, 70, kDrawn},
    {"ElosBerryBush2", ifMain, ftPng, 1, 1, 100, 70, kDrawn},
    {"ElosBonsai1", ifMain, ftPng, 1, 1, 80, 75, kDrawn},
    {"ElosBonsai2", ifMain, ftPng, 1, 1, 80, 75, kDrawn},
    {"ElosStone1", ifMain, ftPng, 1, 1, 80, 50, kDrawn},
    {"ElosStone2", ifMain, ftPng, 1, 1, 60, 40, kDrawn},
    {"ElosMushroom1", ifMain, ftPng, 1, 1, 80, 70, kDrawn},
    {"ElosMushroom2", ifMain, ftPng, 1, 1, 70, 60, kDrawn},
    {"ElosYellowBush1", ifMain, ftPng, 1, 1, 100, 75, kDrawn},
    {"ElosYellowBush2", ifMain, ftPng, 1, 1, 100, 75, kDrawn},
    {"ElosPinkFurballs", ifMain, ftPng, 1, 1, 80, 80, kDrawn},
    {"ElosBalloonCactus", ifMain, ftPng, 1, 1, 90, 100, kDrawn},
    {"ElosRainbow", ifMain, ftPng, 1, 1, 800, 200, kDrawn},
    {"ElosPond", ifMain, ftPng, 1, 1, 140, 80, kDrawn},
    {"ElosRedFlowers", ifMain, ftPng, 1, 1, 110, 70, kDrawn},
    {"ElosSunFlowers", ifMain, ftPng, 1, 1, 110, 92, kDrawn},
    {"ElosCastleRiffle", ifMain, ftPng, 1, 1, 120, 60, kDrawn},
    {"ElosPondRiffle", ifMain, ftPng, 1, 1, 100, 40, kDrawn},
    {"ElosCastleLogoShine", ifMain, ftPng, 1, 1, 28, 68, kDrawn},
    {"ElosPinkButterfly", ifMain, ftPng, 4, 2, 21, 21, kDrawn},
    {"ElosBlueButterfly", ifMain, ftPng, 4, 2, 21, 21, kDrawn},
    {"ElosSmallFairy", ifMain, ftPng, 1, 1, 64, 64, kDrawn},
    {"MovingClouds", ifMain, ftPng, 1, 2, 360, 110, kDrawn},
    {"ElowaBalloon", ifMain, ftPng, 1, 1, 202, 105, kDrawn},
    {"ElosProgressTube", ifElowaIsland, ftPng, 1, 3, 279, 30, kDrawn},
    {"ElosProgressTubeFill", ifElowaIsland, ftPng, 1, 1, 251, 19, kDrawn},
    {"ElosProgressFillEdge", ifElowaIsland, ftPng, 6, 1, 14, 19, kDrawn},
    {"ElosProgressTubeStatus", ifElowaIsland, ftPng, 1, 8, 130, 26, kDrawn},
    {"ElosStandingRoot1_Top", ifMain, ftPng, 1, 1, 80, 210, kDrawn},
    {"ElosPalmTree1_Top", ifMain, ftPng, 1, 1, 150, 220, kDrawn},
    {"ElosPalmTree2_Top", ifMain, ftPng, 1, 1, 150, 240, kDrawn},
    {"ElosZigzagTree1_Top", ifMain, ftPng, 1, 1, 110, 240, kDrawn},
    {"ElosZigzagTree2_Top", ifMain, ftPng, 1, 1, 110, 190, kDrawn},
    {"ElosSpottedRoot1_Top", ifMain, ftPng, 1, 1, 100, 175, kDrawn},
    {"ElosPineTree1_Top", ifMain, ftPng, 1, 1, 96, 175, kDrawn},
    {"ElosPineTree2_Top", ifMain, ftPng, 1, 1, 90, 175, kDrawn},

    // Menu, player list, options, windows and the common buttons.
    {"MenuPanel", ifMenu, ftPng, 1, 1, 240, 445, kDrawn},
    {"MenuPanel_Top", ifMenu, ftPng, 1, 1, 272, 182, kDrawn},
    {"WelcomePanel", ifMenu, ftPng, 1, 1, 350, 78, kDrawn},
    {"PlayButton", ifMenu, ftPng, 3, 1, 184, 104, kDrawn},
    {"OptionsButton", ifMenu, ftPng, 1, 3, 164, 44, kDrawn},
    {"TrophiesButton", ifMenu, ftPng, 1, 3, 164, 44, kDrawn},
    {"HighScoresButton", ifMenu, ftPng, 1, 3, 164, 44, kDrawn},
    {"HelpButton", ifMenu, ftPng, 1, 3, 164, 44, kDrawn},
    {"ExitButton", ifMenu, ftPng, 1, 3, 164, 44, kDrawn},
    {"ChangePlayerLink", ifMenu, ftPng, 1, 3, 160, 24, kDrawn},
    {"PlayShine", ifMenu, ftPng, 1, 1, 260, 170, kDrawn},
    {"NameListWindow", ifMenu, ftPng, 1, 1, 340, 312, kDrawn},
    {"NameListSelection", ifMenu, ftPng, 1, 1, 256, 40, kDrawn},
    {"NameListNewButton", ifMenu, ftPng, 1, 4, 78, 36, kDrawn},
    {"NameListDeleteButton", ifMenu, ftPng, 1, 4, 78, 36, kDrawn},
    {"AddNameWindow", ifMenu, ftPng, 1, 1, 380, 190, kDrawn},
    {"HighScoreLine", ifMenu, ftPng, 1, 1, 240, 38, kDrawn},
    {"OptionsWindow", ifMain, ftPng, 1, 1, 350, 210, kDrawn},
    {"CheckBoxSound", ifMain, ftPng, 1, 4, 109, 24, kDrawn},
    {"CheckBoxMusic", ifMain, ftPng, 1, 4, 78, 24, kDrawn},
    {"CheckBoxFullscreen", ifMain, ftPng, 1, 4, 87, 24, kDrawn},
    {"CheckBoxTutorial", ifMain, ftPng, 1, 4, 112, 24, kDrawn},
    {"VolumeBar", ifMain, ftPng, 1, 1, 141, 27, kDrawn},
    {"VolumeFill", ifMain, ftPng, 1, 1, 123, 22, kDrawn},
    {"VolumeMinusButton", ifMain, ftPng, 4, 1, 24, 24, kDrawn},
    {"VolumePlusButton", ifMain, ftPng, 4, 1, 24, 24, kDrawn},
    {"CreditsButton", ifMain, ftPng, 1, 3, 98, 38, kDrawn},
    {"ConfirmWindow", ifMain, ftPng, 1, 1, 340, 150, kDrawn},
    {"WindowOKButton", ifMain, ftPng, 1, 4, 98, 38, kDrawn},
    {"WindowCancelButton", ifMain, ftPng, 1, 4, 98, 38, kDrawn},
    {"WindowYesButton", ifMain, ftPng, 1, 3, 98, 38, kDrawn},
    {"WindowNoButton", ifMain, ftPng, 1, 3, 98, 38, kDrawn},
    {"WindowDoneButton", ifMain, ftPng, 1, 3, 98, 38, kDrawn},
    {"WindowBackButton", ifMain, ftPng, 1, 3, 98, 38, kDrawn},
    {"InGameMenuWindow", ifMain, ftPng, 1, 1, 292, 410, kDrawn},
    {"InGameResumeButton", ifMain, ftPng, 1, 3, 150, 44, kDrawn},
    {"InGameRestartButton", ifMain, ftPng, 1, 4, 150, 44, kDrawn},
    {"InGameOptionsButton", ifMain, ftPng, 1, 3, 150, 44, kDrawn},
    {"InGameHelpButton", ifMain, ftPng, 1, 3, 150, 44, kDrawn},
    {"InGameToMapButton", ifMain, ftPng, 1, 3, 150, 44, kDrawn},
    {"BlackRect", ifMain, ftPng, 1, 1, 400, 300, kDrawn},

    // Story strips, tutorial, help and credits.
    {"StoryBG", ifStory, ftPng, 1, 1, 800, 325, kDrawn},
    {"StoryBGMask", ifStory, ftPng, 1, 2, 400, 81, kDrawn},
    {"StorySkipButton", ifMain, ftPng, 1, 3, 110, 42, kDrawn},
    {"StoryDoneButton", ifMain, ftPng, 1, 3, 110, 42, kDrawn},
    {"VeviBalloon", ifMain, ftPng, 1, 4, 210, 25, kDrawn},
    {"TutorialClose", ifMain, ftPng, 1, 1, 20, 20, kDrawn},
    {"TutorialIcons", ifMain, ftPng, 1, 10, 120, 48, kDrawn},
    {"TutorialClickHere", ifMain, ftPng, 2, 2, 73, 70, kDrawn},
    {"HelpPrevButton", ifMain, ftPng, 1, 3, 98, 38, kDrawn},
    {"HelpNextButton", ifMain, ftPng, 1, 3, 98, 38, kDrawn},
    {"ButtonMask", ifMain, ftPng, 1, 1, 110, 50, kDrawn},

    // The glyph strips of the four fonts.
    {"CommentFont", ifMain, ftPng, 46, 1, 35, 35, kDrawn},
    {"GlobalFontWhite", ifMain, ftPng, 61, 1, 19, 24, kDrawn},
    {"GlobalFontYellow", ifMain, ftPng, 61, 1, 19, 24, kDrawn},
    {"ComicFont", ifMain, ftPng, 89, 1, 13, 20, kDrawn},
    {"StoryFont", ifStory, ftPng, 53, 1, 20, 44, kDrawn},
    {"StoryFont_Caps", ifStory, ftPng, 29, 1, 33, 44, kDrawn},

    // Shipped although nothing draws it.
    {"FlowersBig", ifMain, ftPng, 6, 1, 92, 92, kDrawn},

    // The pictures of the six story strips, "Story" + strip + "-" + two-digit picture number.
    {"Story1-01", ifStoryScene1, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story1-02", ifStoryScene1, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story1-03", ifStoryScene1, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story1-04", ifStoryScene1, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story1-05", ifStoryScene1, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story1-06", ifStoryScene1, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story1-07", ifStoryScene1, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story1-08", ifStoryScene1, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story2-01", ifStoryScene2, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story2-02", ifStoryScene2, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story2-03", ifStoryScene2, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story2-04", ifStoryScene2, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story2-05", ifStoryScene2, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story2-06", ifStoryScene2, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story3-01", ifStoryScene3, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story3-02", ifStoryScene3, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story3-03", ifStoryScene3, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story3-04", ifStoryScene3, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story3-05", ifStoryScene3, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story3-06", ifStoryScene3, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-01", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-02", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-03", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-04", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-05", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-06", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-07", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-08", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-09", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story4-10", ifStoryScene4, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story5-01", ifStoryScene5, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story5-02", ifStoryScene5, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story5-03", ifStoryScene5, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story5-04", ifStoryScene5, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story5-05", ifStoryScene5, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story5-06", ifStoryScene5, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-01", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-02", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-03", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-04", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-05", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-06", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-07", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-08", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-09", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-10", ifStoryScene6, ftJpeg, 1, 1, 800, 325, kDrawn},
    {"Story6-11", ifStoryScene6, ftJpeg, 1, 1, 800, 600, kDrawn},
};

// An int so that it compares with the int indices of FindImageIndex, whose -1 signals a miss.
constexpr int kImageTableSize = static_cast<int>(std::size(kImageTable));

// The index of the row of exactly this name (case included), or -1.
constexpr int FindImageIndex(std::string_view name)
{
    // Linear scan in table order; because names are unique, the first hit is the only one. Inside
    // Img it runs at compile time; through FindImageRow it runs at run time on every call.
    for (int index = 0; index < kImageTableSize; ++index)
        if (kImageTable[index].Name == name) return index;
    // A miss gives -1, which FindImageRow turns into nullptr and Img turns into a build error.
    return -1;
}

// The row of exactly this name, or nullptr.
inline const TImageRow* FindImageRow(std::string_view name)
{
    const int index = FindImageIndex(name);
    // Points into the constant table, which lives for the whole program, so the row pointer stays
    // valid and the caller owns nothing.
    return index < 0 ? nullptr : &kImageTable[index];
}

namespace image_table_detail {
// Never defined as constexpr: reaching one while compiling names the mistake in the error.
void image_name_is_not_in_the_image_table();
// Called by the TImageSeries constructor when one member number has no row, which stops the
// compilation of that series constant.
void an_image_of_this_series_is_not_in_the_image_table();
}  // namespace image_table_detail

// An image name the compiler checks: Img("Lockers") is "Lockers", and a name the table
// lacks stops the build. (Found by index: the sanitizers' builds cannot compare addresses
// while compiling.)
consteval std::string_view Img(std::string_view name)
{
    // consteval forces this lookup at compile time for every call, so even a call inside run-time
    // code needs a constant name; a string built at run time cannot be passed.
    const int index = FindImageIndex(name);
    // A miss calls a function that is not constexpr, which ends the constant evaluation with an
    // error naming that function, so kImageTable[-1] on the next line is never evaluated.
    if (index < 0) image_table_detail::image_name_is_not_in_the_image_table();
    // Returns the row's own view, which refers to the table's static string, so it stays valid
    // however short-lived the argument was.
    return kImageTable[index].Name;
}

// A family of images numbered First..Last, such as "GameBG" 1 to 5. It compiles only when
// the table holds every member.
class TImageSeries {
public:
    // Each number from first to last must match some row's name exactly, as stem plus decimal
    // digits without leading zeros: kHelpPageImages checks Help0, Help1 and Help2. Names with a
    // separator or padding, such as the story pictures "Story1-01", cannot form a series. With
    // first greater than last nothing is checked.
    consteval TImageSeries(std::string_view stem, int first, int last)
        : stem_(stem)
        , first_(first)
        , last_(last)
    {
        for (int number = first; number <= last; ++number) {
            bool found = false;
            // Scans every row for each number; once a match is found, the || skips isNumbered for
            // the remaining rows.
            for (const TImageRow& row : kImageTable) found = found || isNumbered(row.Name, stem, number);
            if (!found) image_table_detail::an_image_of_this_series_is_not_in_the_image_table();
        }
    }

    // First and Last bound the numbers Name accepts; a caller iterating a series loops from
    // First() to Last() inclusive.
    int First() const { return first_; }
    int Last() const { return last_; }
    // Stem + number. Throws std::out_of_range for a number outside First..Last.
    std::string Name(int number) const;

private:
    // Whether name is stem followed by the number's decimal digits.
    static constexpr bool isNumbered(std::string_view name, std::string_view stem, int number)
    {
        // A negative number never matches, and a name must begin with the whole stem.
        if (number < 0 || !name.starts_with(stem)) return false;
        // 12 bytes hold the at most 10 decimal digits of a non-negative int.
        char reversed[12] = {};
        std::size_t count = 0;
        // The do-while writes at least one digit, so number 0 yields "0" and Help0 matches.
        do {
            reversed[count++] = static_cast<char>('0' + number % 10);
            number /= 10;
        } while (number > 0);
        const std::string_view digits = name.substr(stem.size());
        // The digit count must match exactly, so for stem "GameBG" and number 1 the name
        // "GameBG12" fails here, and so does a padded "GameBG01".
        if (digits.size() != count) return false;
        for (std::size_t i = 0; i < count; ++i)
            if (digits[i] != reversed[count - 1 - i]) return false;
        return true;
    }

    // A view of the stem passed to the constructor; the series constants pass literals, which live
    // for the whole program.
    std::string_view stem_;
    int first_;
    int last_;
};

// The numbered families the game composes names from.
inline constexpr TImageSeries kCompanyLogoImages{"CompanyLogo", 1, 3};
// Name(5) gives "GameBG5"; Name(0) or Name(6) throws std::out_of_range.
inline constexpr TImageSeries kGameBackgroundImages{"GameBG", 1, 5};   // by island number
// First is 0 here, so Name(0) gives "Help0" and Name(3) throws.
inline constexpr TImageSeries kHelpPageImages{"Help", 0, 2};           // 0 is the backdrop

// Picture 1.. of story strip 1..6: "Story" + strip + "-" + the two-digit picture number.
std::string StoryPictureName(int strip, int picture);
// How many pictures the table holds for the strip.
int StoryPictureCount(int strip);

// Every row, in table order.
constexpr std::span<const TImageRow> ImageTableRows()
{
    // The array converts to a span over all kImageTableSize rows; being constexpr, it is what the
    // compile-time table checks iterate.
    return kImageTable;
}
