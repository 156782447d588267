/*
 * Builds the fixtures a level test runs on: a throw-away installation copied from the menus' one,
 * with placeholder level pictures, three sounds and six island-1 levels written from FixtureLevel,
 * plus the player record tests start from. MakeLevelInstallation returns the folder path that
 * AddPicture and AddSound then write into, so it must run first. Each picture's folder, file
 * extension and encoder (JPEG or PNG) come from its image-table row.
 */
#include "LevelGame.h"

#include "engine/ImageTable.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// The pictures a level draws that the menus' installation lacks; controls at their true size.
struct TLevelPicture {
    std::string_view Name;
    // True makes the picture its table size (columns times tile width, rows times tile height);
    // false makes it 8 by 8.
    bool TrueSize;
};
const TLevelPicture kLevelPictures[] = {
    {Img("GameBG1"), false},          {Img("GameBG2"), false},
    {Img("LeftPanel"), false},        {Img("InGameMenuButton"), true},
    {Img("InGameMenuWindow"), false}, {Img("InGameResumeButton"), true},
    {Img("InGameRestartButton"), true}, {Img("InGameOptionsButton"), true},
    {Img("InGameHelpButton"), true},  {Img("InGameToMapButton"), true},
    {Img("StageResultWindow"), false}, {Img("StageResultCaps"), false},
    {Img("Paused"), false},           {Img("MoneyPanel"), false},
};

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    // Creates any missing parent folders first, so a picture can go into a folder the copied menu
    // installation lacks.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TLevelData FixtureLevel(TGameObjective objective, int seconds)
{
    TLevelData level;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = level.Board.At(x, y);
            tile.Kind = okLocker;
            // Spreads the three styles across the board: at (1,1) this is (7+3)%3+1 = 2, at (2,1)
            // it is (14+3)%3+1 = 3; the result is always 1 to 3.
            tile.LockerStyle = static_cast<std::uint8_t>((x * 7 + y * 3) % 3 + 1);
        }
    level.FruitKinds = 4;
    level.ShuffleFruits = 80;
    level.FruitCountTarget = 500;
    level.Time = seconds;
    level.Objective = objective;
    level.TargetBananas = 5;
    level.FlowerSlots = 2;
    level.Monster.Energy = 10;
    level.Monster.RefTimeForAbsorbAttempt = 5000;
    // Only the clear-tiles level gets a locker frame, a single one at (5,5); the other objectives
    // have none.
    if (objective == goClearTiles) level.LockerFrames.At(5, 5) = true;
    return level;
}

std::string MakeLevelInstallation()
{
    // The process id and a per-call counter name the folder, so concurrent test processes and
    // repeated calls never share one.
    static std::atomic<int> serial{0};
    const fs::path folder = fs::temp_directory_path() /
                            ("verdalune-level-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // Clears a folder left behind by an earlier run that had the same id and count, since the copy
    // would otherwise meet existing files.
    fs::remove_all(folder);
    fs::copy(MenuInstallationFolder(), folder, fs::copy_options::recursive);
    for (const TLevelPicture& picture : kLevelPictures) {
        const TImageRow* row = FindImageRow(picture.Name);
        // A name missing from the image table is skipped, not reported.
        if (!row) continue;
        // For example, a true-size control of 3 columns of 40-pixel tiles becomes 120 pixels wide.
        const int width = picture.TrueSize ? row->Columns * row->TileWidth : 8;
        const int height = picture.TrueSize ? row->Rows * row->TileHeight : 8;
        const TPixels pixels = MakePixels(width, height, [](int, int) { return TRgba{0, 0, 0, 0}; });
        writeFile(folder / std::string(ImageFolderPath(row->Folder)) /
                      (std::string(row->Name) + std::string(ImageFileExtension(row->FileType))),
                  row->FileType == ftJpeg ? EncodeJpeg(pixels) : EncodePng(pixels));
    }
    // The recording audio opens any file; the effect player plays what the folder lists.
    for (const char* sound : {"NotifyHigh", "NotifyLow", "LockerClear"}) AddSound(folder.string(), sound);
    const std::string levels = folder.string() + "/Levels/";
    fs::create_directories(levels);
    // Each TFixtureLevel value is the level number on island 1; only the short level gets
    // kShortLevelSeconds instead of 100.
    WriteLevel(LevelFileName(levels, 1, kPlainLevel), FixtureLevel(goTargetFruits, 100));
    WriteLevel(LevelFileName(levels, 1, kShortLevel), FixtureLevel(goTargetFruits, kShortLevelSeconds));
    WriteLevel(LevelFileName(levels, 1, kCollectLevel), FixtureLevel(goCollectFruits, 100));
    WriteLevel(LevelFileName(levels, 1, kBossLevel), FixtureLevel(goBeatMonster, 100));
    WriteLevel(LevelFileName(levels, 1, kFlowerLevel), FixtureLevel(goFindFlowers, 100));
    WriteLevel(LevelFileName(levels, 1, kTilesLevel), FixtureLevel(goClearTiles, 100));
    // The trailing slash lets callers append "Levels/" and similar paths directly.
    return folder.string() + "/";
}

TPlayerRecord FixturePlayerRecord(TRelaxedMode relaxed)
{
    TPlayerRecord record = NewPlayerRecord();
    record.RelaxedMode = relaxed;
    record.StorySeen[0] = true;
    record.IslandUnlocked = {true, false, false, false, false, true};
    record.LastSelectedLevels = {1, 1, 1, 1, 1};
    record.Money = 123;
    record.ScoreTotal = 1000;
    // She has seen what the first island's levels bring: each level starts with its panel,
    // and she has turned Vevi's lessons off, so no balloon or guided click comes between.
    for (bool& shown : record.IncentiveShown[0]) shown = true;
    record.TutorialEnabled = false;
    return record;
}

void AddPicture(const std::string& installation, std::string_view name, TRgba colour)
{
    const TImageRow* row = FindImageRow(name);
    // Like the level pictures, an unknown name writes nothing.
    if (!row) return;
    const TPixels pixels =
        MakePixels(row->Columns * row->TileWidth, row->Rows * row->TileHeight, [&](int, int) { return colour; });
    writeFile(fs::path(installation) / std::string(ImageFolderPath(row->Folder)) /
                  (std::string(row->Name) + std::string(ImageFileExtension(row->FileType))),
              row->FileType == ftJpeg ? EncodeJpeg(pixels) : EncodePng(pixels));
}

void AddSound(const std::string& installation, std::string_view name)
{
    // A one-byte file: only its presence matters to the effect player, which plays what the folder
    // lists.
    writeFile(fs::path(installation) / "Sounds" / (std::string(name) + ".ogg"), {0});
}
