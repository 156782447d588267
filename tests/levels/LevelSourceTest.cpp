// Level sources: the board tokens, the documented defaults, and the round trip source ->
// compiler -> record file -> the game's reader -> decompiler -> the same values, with one
// record fixed byte for byte.
#include "LevelCompiler.h"
#include "LevelDecompile.h"
#include "LevelTokens.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Root of the test data, fixed by the build; the sources and the golden record are read from it.
const std::string kData = LEVEL_TEST_DATA_DIR;

// Returns the whole file as bytes; a missing file gives an empty vector, which the golden test's
// size assertion stops at.
std::vector<std::uint8_t> fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LevelTokens, EveryTokenStandsForOneTileAndBack)
{
    struct Case {
        const char* token;
        TTileObjectKind kind;
        int style, web, bomb;
    };
    // The digit goes to LockerStyle for fruits as well as lockers, and "--" reads as style 1; 'w'
    // sets Web and 'b' sets FruitBomb. Each token here is already in its written-back form, so
    // TileToken must reproduce it.
    const Case cases[] = {
        {"L1", okLocker, 1, 0, 0}, {"L3w", okLocker, 3, 1, 0}, {"F2", okFruit, 2, 0, 0},
        {"F1b", okFruit, 1, 0, 1}, {"F3bw", okFruit, 3, 1, 1}, {"--", okUnused, 1, 0, 0},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto tile = ParseTileToken(c.token, error);
        ASSERT_TRUE(tile) << c.token << ": " << error;
        EXPECT_EQ(tile->Kind, c.kind) << c.token;
        EXPECT_EQ(tile->LockerStyle, c.style) << c.token;
        EXPECT_EQ(tile->Web, c.web) << c.token;
        EXPECT_EQ(tile->FruitBomb, c.bomb) << c.token;
        EXPECT_EQ(TileToken(*tile), c.token);
    }
    // Written in either order, read the same.
    std::string error;
    EXPECT_EQ(TileToken(*ParseTileToken("F3wb", error)), "F3bw");
}

TEST(LevelTokens, TokensThatNameNoLevelTileAreRefusedWithTheReason)
{
    struct Case {
        const char* token;
        const char* reason;
    };
    // L1b and F1ww break a modifier rule, T1 and B2 name tiles a source may not hold, and L4, X1
    // and L are unknown; each must fail with its own reason.
    const Case cases[] = {
        {"L1b", "a fruit bomb rides only on an open fruit"}, {"L4", "unknown board token"},
        {"X1", "unknown board token"},   {"F1ww", "repeated modifier 'w'"},
        {"F2x", "unknown or repeated modifier 'x'"},      {"T1", "only lockers, open fruits and unused slots"},
        {"B2", "only lockers, open fruits and unused slots"}, {"L", "unknown board token"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseTileToken(c.token, error)) << c.token;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.token << ": " << error;
    }
}

TEST(LevelSource, FieldsNotGivenTakeTheDocumentedDefaults)
{
    // kBoardSize identical rows of L1 L2 L3 repeating, so the style at column x is (x - 1) % 3 +
    // 1: columns 1, 4, 7 and 10 hold style 1.
    std::string board = "Board = [\n";
    for (int y = 1; y <= kBoardSize; ++y) board += "  \"L1 L2 L3 L1 L2 L3 L1 L2 L3 L1\",\n";
    const TLevelSource source =
        ParseLevelSource("Objective = \"goFindFlowers\"\nTime = 90\n" + board + "]\n", "levels/2/03.toml");
    // Only Objective and Time come from the source; FruitKinds, ShuffleFruits and Monster take
    // defaults, and every other field must equal a default-constructed TLevelData.
    TLevelData expected;
    expected.Objective = goFindFlowers;
    expected.Time = 90;
    expected.FruitKinds = 5;
    expected.ShuffleFruits = 200;
    expected.Monster = TMonsterValues{60, 10000, 99999, 60, 3000, 3500};
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) expected.Board.At(x, y).LockerStyle = static_cast<std::uint8_t>((x - 1) % 3 + 1);
    EXPECT_EQ(source.Data, expected);
    EXPECT_EQ(DefaultLevelValues().LevelKind, lkNormal);
    EXPECT_EQ(source.LineOf("Time"), 2);
    EXPECT_EQ(source.BoardRowLines[0], 4);
    EXPECT_EQ(source.BoardRowLines[9], 13);
}

TEST(LevelSource, RoundTripThroughTheGamesReaderGivesTheSameValues)
{
    for (const char* name : {"levels/2/07.toml", "levels/3/04.toml"}) {
        const std::string path = kData + "/" + name;
        const TLevelData compiled = CompileLevelFile(path);

        TTempFile file("level.qbl", {});
        WriteLevel(file.Path(), compiled);
        TLevelData read;
        ReadLevel(file.Path(), read);
        EXPECT_EQ(read, compiled) << name;

        const std::string decompiled = DecompileLevel(read, name);
        const auto slot = SlotOfSourcePath(path);
        const TLevelData again = CompileLevel(ParseLevelSource(decompiled, "decompiled"), *slot, "decompiled");
        EXPECT_EQ(again, compiled) << name << "\n" << decompiled;
        EXPECT_EQ(EncodeLevel(again), EncodeLevel(compiled)) << name;
    }
}

TEST(LevelSource, TheGoldenLevelCompilesToItsFixedBytes)
{
    const std::vector<std::uint8_t> golden = fileBytes(kData + "/2-07.qbl");
    // The size is checked first, so the fixed indexes below stay inside the record.
    ASSERT_EQ(golden.size(), static_cast<std::size_t>(kLevelRecordSize));
    const std::vector<std::uint8_t> bytes = EncodeLevel(CompileLevelFile(kData + "/levels/2/07.toml"));
    EXPECT_EQ(bytes, golden);
    // What the source says, found where the record keeps it.
    EXPECT_EQ(golden[0], goCollectFruits);
    // Tiles are stored column by column from offset 4: a tile starts at 4 + (x - 1) * 200 + (y -
    // 1) * 20, so (3, 5) starts at 484 and (2, 9) at 364. Within a tile, +0 is the kind, +1 the
    // style, +3 the web and +4 the bomb.
    EXPECT_EQ(golden[4], okUnused);                              // tile (1, 1) "--"
    EXPECT_EQ(golden[4 + 200 * 2 + 20 * 4 + 0], okFruit);        // tile (3, 5) "F2b"
    EXPECT_EQ(golden[4 + 200 * 2 + 20 * 4 + 1], 2);
    EXPECT_EQ(golden[4 + 200 * 2 + 20 * 4 + 4], 1);              // its bomb
    EXPECT_EQ(golden[4 + 200 * 1 + 20 * 8 + 3], 1);              // tile (2, 9) "L3w": its web
    EXPECT_EQ(golden[2104], 5);                                  // FruitKinds
    EXPECT_EQ(golden[2108], 150);                                // Time
    EXPECT_EQ(golden[2172], 9);                                  // TargetBananas
    EXPECT_EQ(golden[2192], 7);                                  // TargetOranges
    EXPECT_EQ(golden[2148], 2);                                  // MaxFruitBombs
    EXPECT_EQ(golden[2252], 9);                                  // WebProb
    EXPECT_EQ(golden[2272], lkChallenge);
}

TEST(LevelSource, DecompilingAForeignRecordSaysWhatASourceCannotKeep)
{
    TLevelData data = CompileLevelFile(kData + "/levels/2/07.toml");
    data.Board.At(4, 4).Content = 5;
    data.Board.At(4, 4).WormState = 2;
    const std::string text = DecompileLevel(data, "foreign.qbl");
    EXPECT_NE(text.find("content codes"), std::string::npos);
    // The values the game plays with survive; the content codes are dealt anew anyway.
    TLevelData again = CompileLevel(ParseLevelSource(text, "foreign"), TLevelSlot{2, 7}, "foreign");
    again.Board.At(4, 4) = data.Board.At(4, 4);
    EXPECT_EQ(again, data);
}

}  // namespace
