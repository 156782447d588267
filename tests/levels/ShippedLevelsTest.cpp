// The 100 shipped levels: every source compiles, the build put exactly the 100 expected
// files beside the executable and they are up to date, and what the compiler's rules
// promise holds by the game's own board code too.
#include "LevelCompiler.h"
#include "LevelDecompile.h"
#include "board/GameBoardClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One shipped level: its slot, the path of its source and the record compiled from it, left
// default-constructed if compiling threw.
struct TShipped {
    TLevelSlot Slot;
    std::string SourcePath;
    TLevelData Data;
};

// File names of every slot, islands 1 to kIslandCount with kIslandLevelCount levels each; a set,
// so comparisons ignore order.
std::set<std::string> expectedFileNames()
{
    std::set<std::string> names;
    for (int island = 1; island <= kIslandCount; ++island)
        for (int level = 1; level <= kIslandLevelCount[island - 1]; ++level) names.insert(LevelFileNameOf({island, level}));
    return names;
}

// Every shipped level, compiled now from its source (a failure names file, line and rule).
const std::vector<TShipped>& shippedLevels()
{
    // Compiled once per test program and shared by every test. A source that throws adds a failure
    // but still enters the list with default data, so the count stays right and later tests also
    // report against that level.
    static const std::vector<TShipped> levels = [] {
        std::vector<TShipped> all;
        for (int island = 1; island <= kIslandCount; ++island)
            for (int level = 1; level <= kIslandLevelCount[island - 1]; ++level) {
                // The level is zero-padded as the sources are named: island 3, level 4 is
                // <sources>/3/04.toml.
                const std::string path = std::string(LEVEL_SOURCES_DIR) + "/" + std::to_string(island) + "/" +
                                         (level < 10 ? "0" : "") + std::to_string(level) + ".toml";
                TShipped shipped{{island, level}, path, {}};
                try {
                    shipped.Data = CompileLevelFile(path);
                } catch (const std::exception& error) {
                    ADD_FAILURE() << error.what();
                }
                all.push_back(shipped);
            }
        return all;
    }();
    return levels;
}

// Every .toml anywhere under the sources must name a slot, and the test stops at the first that
// does not; the set of their file names must equal the expected one, so a missing or extra slot
// fails.
TEST(ShippedLevels, ExactlyTheHundredSourcesExistAndCompile)
{
    std::set<std::string> sources;
    for (const auto& entry : fs::recursive_directory_iterator(LEVEL_SOURCES_DIR))
        if (entry.path().extension() == ".toml") {
            const auto slot = SlotOfSourcePath(entry.path().string());
            ASSERT_TRUE(slot) << entry.path() << " names no level slot";
            sources.insert(LevelFileNameOf(*slot));
        }
    EXPECT_EQ(sources, expectedFileNames());
    EXPECT_EQ(shippedLevels().size(), 100u);
}

// The folder must hold the expected names and nothing else, and each file must equal its source
// encoded now, so a stale file fails; the game's own ReadLevel must then accept it.
TEST(ShippedLevels, TheBuildPutExactlyTheHundredFilesBesideTheGameUpToDate)
{
    const fs::path folder = fs::path(VERDALUNE_DATA_DIR) / "Levels";
    std::set<std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) found.insert(entry.path().filename().string());
    EXPECT_EQ(found, expectedFileNames());

    for (const TShipped& level : shippedLevels()) {
        const fs::path file = folder / LevelFileNameOf(level.Slot);
        std::ifstream in(file, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(bytes, EncodeLevel(level.Data)) << file << " is not its source compiled";
        TLevelData read;
        EXPECT_NO_THROW(ReadLevel(file.string(), read)) << file;
    }
}

TEST(ShippedLevels, DecompiledEachCompilesToTheSameRecord)
{
    for (const TShipped& level : shippedLevels()) {
        const std::string text = DecompileLevel(level.Data, LevelFileNameOf(level.Slot));
        EXPECT_EQ(CompileLevel(ParseLevelSource(text, level.SourcePath), level.Slot, level.SourcePath), level.Data)
            << level.SourcePath;
    }
}

// The compiler's group rule is its own code; the board's search must agree that no
// shipped board starts with a group, whatever colours its open fruits are dealt.
TEST(ShippedLevels, TheBoardFindsNoGroupBeforeTheFirstMove)
{
    THeadless h;
    TGameBoard board{h.Images};
    for (const TShipped& level : shippedLevels())
        for (int colour = 1; colour <= level.Data.FruitKinds; ++colour) {
            TBoardData data = level.Data.Board;
            // Every tile gets one colour, so only the layout of open fruits decides whether a
            // group exists; each colour from 1 to FruitKinds is tried.
            for (TTileObject& tile : data.Tiles) tile.Content = static_cast<std::uint8_t>(colour);
            EXPECT_FALSE(board.HasAnyGroup(data)) << level.SourcePath << " with every fruit of colour " << colour;
        }
}

TEST(ShippedLevels, EveryIslandPlaysEveryObjectiveAndBothLevelKinds)
{
    // Per island, the objectives seen must be exactly the six listed, and the level kinds exactly
    // normal, action and challenge.
    for (int island = 1; island <= kIslandCount; ++island) {
        std::set<int> objectives, kinds;
        for (const TShipped& level : shippedLevels())
            if (level.Slot.Island == island) {
                objectives.insert(level.Data.Objective);
                kinds.insert(level.Data.LevelKind);
            }
        EXPECT_EQ(objectives, (std::set<int>{goTargetFruits, goCollectFruits, goBeatMonster, goFindFlowers, goClearTiles,
                                             goSpiderHunt}))
            << "island " << island;
        EXPECT_EQ(kinds, (std::set<int>{lkNormal, lkAction, lkChallenge})) << "island " << island;
    }
}

}  // namespace
