// Level files: names, the record read back field by field, rejected files, and what a
// level start hands on.
#include "board/GameBoardClass.h"
#include "board/LevelFileClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A level whose every field holds its own value, so a field read from the wrong offset shows.
TLevelData distinctLevel()
{
    // Tiles follow a cycle by index. Every seventh tile is unused, odd ones are fruit and the rest
    // are lockers. Styles 1 to 3 and contents 1 to 6 repeat, webs sit only on every fifth used
    // tile, and every eleventh index has a bomb.
    TLevelData level;
    level.Objective = goCollectFruits;
    for (int i = 0; i < kTileCount; ++i) {
        TTileObject& tile = level.Board.Tiles[static_cast<std::size_t>(i)];
        tile.Kind = i % 7 == 0 ? okUnused : (i % 2 ? okFruit : okLocker);
        tile.LockerStyle = static_cast<std::uint8_t>(i % 3 + 1);
        tile.Content = static_cast<std::uint8_t>(i % 6 + 1);
        tile.Web = i % 5 == 0 && tile.Kind != okUnused ? 1 : 0;
        tile.FruitBomb = i % 11 == 0 ? 1 : 0;
    }
    level.LockerFrames.At(4, 2) = true;
    level.LockerFrames.At(9, 9) = true;
    level.FruitKinds = 6;   // every colour in play, so every collect target may be set
    level.Time = 130;
    // Each listed field gets the next number from 1000 in list order, so ShuffleFruits is 1000 and
    // TargetPlums is 1012. The lines below then lower the fields that have tighter bounds.
    int next = 1000;
    for (int* field : {&level.ShuffleFruits, &level.UniFruitProb, &level.BlasterProb, &level.FruitBombProb,
                       &level.HammerProb, &level.MagicKeyProb, &level.BroomProb, &level.AerosolProb,
                       &level.FruitCountTarget, &level.TargetBananas, &level.TargetStrawberries, &level.TargetApples,
                       &level.TargetPlums, &level.TargetGrapes, &level.TargetOranges, &level.TargetSpidersToHunt,
                       &level.Monster.Energy, &level.Monster.RefTimeForAbsorbAttempt,
                       &level.Monster.HitsToCancelAbsorbAttempt, &level.Monster.OneAbsorbedTime,
                       &level.Monster.PreparingTime, &level.Monster.FinishingTime, &level.FlowerSlots,
                       &level.FlowerMin, &level.FlowerMax, &level.SpiderFruitsInterval, &level.MaxSpiders,
                       &level.MaxWebs, &level.WebProb, &level.WormFruitsInterval, &level.MaxWorms,
                       &level.MaxEatenFruits, &level.WormEntryProb})
        *field = next++;
    level.MaxSpiders = 17;   // the spiders' table holds 20
    level.FlowerSlots = 5;   // six flowers at most
    level.MaxWebs = 27;      // counts of tiles
    level.MaxWorms = 3;
    level.MaxEatenFruits = 9;
    // These four limits are not in the list above and get their own small values.
    level.MaxUniFruits = 11;
    level.MaxBlasters = 12;
    level.MaxFruitBombs = 13;
    level.MaxHammers = 14;
    level.LevelKind = lkChallenge;
    return level;
}

// A playable fruit-target level of closed lockers, with nothing enabled.
TLevelData plainLevel()
{
    TLevelData plain;
    // Every tile is a closed locker, with a shuffle meter of 80 and a fruit target of 30. Every
    // other field keeps its default.
    for (TTileObject& tile : plain.Board.Tiles) tile.Kind = okLocker;
    plain.ShuffleFruits = 80;
    plain.FruitCountTarget = 30;
    return plain;
}

TEST(LevelFile, NamesCarryIslandAndTwoDigitLevel)
{
    // The directory is prefixed as given, and the level number is padded to two digits, so 7
    // becomes 07.
    EXPECT_EQ(LevelFileName("/game/Levels/", 2, 7), "/game/Levels/2-07.qbl");
    EXPECT_EQ(LevelFileName("/game/Levels/", 5, 30), "/game/Levels/5-30.qbl");
    EXPECT_EQ(LevelFileName("/game/Levels/", 1, 1), "/game/Levels/1-01.qbl");
}

TEST(LevelFile, MedalTimesRoundHalvesToEven)
{
    struct Case {
        int time, silver, gold;
    };
    // The cases fit 65% and 40% of the time, with halves rounded to even. 130 gives 84.5 → 84 and
    // 52, 90 gives 58.5 → 58 and 36, 10 gives 6.5 → 6 and 4, and 1 gives 0.65 → 1 and 0.4 → 0.
    const Case cases[] = {{120, 78, 48}, {130, 84, 52}, {10, 6, 4}, {90, 58, 36}, {1, 1, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(SilverTimeOf(c.time), c.silver) << c.time;
        EXPECT_EQ(GoldTimeOf(c.time), c.gold) << c.time;
    }
}

TEST(LevelFile, RecordIsWrittenAndReadBackFieldByField)
{
    const TLevelData level = distinctLevel();
    const std::vector<std::uint8_t> bytes = EncodeLevel(level);
    // The encoding always has the fixed record size, whatever the field values.
    ASSERT_EQ(bytes.size(), static_cast<std::size_t>(kLevelRecordSize));
    // Spot checks of the layout: objective first, the board at 4, fruit kinds at 2104, the
    // level kind last, and the three unused integers left 0.
    EXPECT_EQ(bytes[0], goCollectFruits);
    EXPECT_EQ(bytes[4], okUnused);
    EXPECT_EQ(bytes[4 + 20], okFruit);
    // Locker frames take one byte per tile from 2004, column by column, so (4, 2) is 3 × 10 + 1 =
    // 31 bytes in.
    EXPECT_EQ(bytes[2004 + 10 * 3 + 1], 1);   // locker frame on (4, 2)
    EXPECT_EQ(bytes[2104], 6);
    EXPECT_EQ(bytes[2108], 130);
    // MaxUniFruits, 11, sits at 2140.
    EXPECT_EQ(bytes[2140], 11);
    // TargetPlums holds 1012 from the counting loop, and 2184 holds its low byte.
    EXPECT_EQ(bytes[2184], (1000 + 12) & 0xFF);   // plums before grapes and oranges
    EXPECT_EQ(bytes[2272], lkChallenge);
    for (int offset : {2116, 2120, 2220})
        for (int i = 0; i < 4; ++i) EXPECT_EQ(bytes[static_cast<std::size_t>(offset + i)], 0) << offset;

    // The file is created empty. WriteLevel fills it, and ReadLevel must give back an equal level.
    TTempFile file("3-12.qbl", {});
    WriteLevel(file.Path(), level);
    TLevelData read;
    ReadLevel(file.Path(), read);
    EXPECT_EQ(read, level);
}

TEST(LevelFile, LongerFilesAreReadUpToTheRecord)
{
    std::vector<std::uint8_t> bytes = EncodeLevel(distinctLevel());
    // One byte past the record must be ignored.
    bytes.push_back(0xFF);
    TTempFile file("1-01.qbl", bytes);
    TLevelData read;
    ReadLevel(file.Path(), read);
    EXPECT_EQ(read, distinctLevel());
}

TEST(LevelFile, UnplayableFilesAreRejectedNamingFileAndField)
{
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> spoil;
        const char* field;
    };
    // Writes a 32-bit integer into the record at a byte offset.
    const auto setInt = [](std::vector<std::uint8_t>& b, int offset, std::int32_t value) {
        WriteInt32(value, b.data() + offset);
    };
    // Tile bytes start at 4, 20 per tile, column by column, so tile 13 is (2, 4) and tile 99 is
    // (10, 10). Byte 3 of a tile is its web.
    const Case cases[] = {
        {"short file", [](auto& b) { b.resize(2275); }, "too short"},
        {"objective 9", [](auto& b) { b[0] = 9; }, "Objective"},
        {"fruit kinds 0", [&](auto& b) { setInt(b, 2104, 0); }, "FruitKinds"},
        {"fruit kinds 7", [&](auto& b) { setInt(b, 2104, 7); }, "FruitKinds"},
        {"locker style 0", [](auto& b) { b[4 + 20 * 13 + 1] = 0; }, "Board tile (2, 4) LockerStyle"},
        {"time 0", [&](auto& b) { setInt(b, 2108, 0); }, "Time"},
        {"level kind 3", [](auto& b) { b[2272] = 3; }, "LevelKind"},
        {"tile kind 5", [](auto& b) { b[4 + 20 * 99] = 5; }, "Board tile (10, 10) Kind"},
        {"web byte 2", [](auto& b) { b[4 + 3] = 2; }, "Board tile (1, 1) Web"},
        {"locker frame byte 7", [](auto& b) { b[2004 + 50] = 7; }, "LockerFrames"},
        {"negative hammer odds", [&](auto& b) { setInt(b, 2136, -1); }, "HammerProb"},
        {"negative boss energy", [&](auto& b) { setInt(b, 2200, -5); }, "Monster.Energy"},
        // Found by fuzzing: Max − Min + 1 of the flower draw overflowed, offering a flower on
        // every locker check.
        {"flower spacing up to INT_MAX",
         [&](auto& b) {
             setInt(b, 2232, 0);
             // With FlowerMin at 0, the range size FlowerMax − FlowerMin + 1 would pass the
             // largest 32-bit int, so the reader must refuse the value itself.
             setInt(b, 2236, 2147483647);
         },
         "FlowerMax (2147483647): at most"},
        {"boss energy beyond the meter", [&](auto& b) { setInt(b, 2200, 2000000000); }, "Monster.Energy (2000000000)"},
        // Values a level can hold but never play with.
        {"bonus stage as a level", [](auto& b) { b[0] = goBonusStage; }, "Objective (5)"},
        {"boss without energy", [](auto& b) { b[0] = goBeatMonster; }, "Monster.Energy (0)"},
        {"boss absorbing without pause",
         [&](auto& b) {
             b[0] = goBeatMonster;
             setInt(b, 2200, 40);
         },
         "Monster.RefTimeForAbsorbAttempt (0)"},
        {"spiders without web odds", [&](auto& b) { setInt(b, 2240, 20); }, "WebProb (0)"},
        {"spider hunt without web odds", [](auto& b) { b[0] = goSpiderHunt; }, "WebProb (0)"},
        {"21 spiders",
         [&](auto& b) {
             setInt(b, 2240, 20);
             setInt(b, 2252, 6);
             setInt(b, 2244, 21);
         },
         "MaxSpiders (21)"},
        {"worms without entry odds", [&](auto& b) { setInt(b, 2256, 20); }, "WormEntryProb (0)"},
        {"web on an unused slot",
         [](auto& b) {
             b[4] = okUnused;
             b[4 + 3] = 1;
         },
         "Board tile (1, 1) Web (1)"},
        {"oranges with four colours",
         [&](auto& b) {
             b[0] = goCollectFruits;
             setInt(b, 2104, 4);
             // With four colours, grapes are still allowed as colour 4, so only the oranges target
             // is at fault.
             setInt(b, 2188, 5);   // grapes, colour 4: fine
             setInt(b, 2192, 5);
         },
         "TargetOranges (5)"},
    };
    const TLevelData plain = plainLevel();
    // Disabled enemies need no odds; the plain level itself is playable.
    EXPECT_FALSE(FindLevelFault(plain).has_value());
    for (const Case& c : cases) {
        // Each case spoils a fresh encoding of the plain level, so its fault is the only one.
        std::vector<std::uint8_t> bytes = EncodeLevel(plain);
        c.spoil(bytes);
        TTempFile file("4-09.qbl", bytes);
        // The target is preloaded with another level, so a partial read would show.
        TLevelData data = distinctLevel();
        try {
            ReadLevel(file.Path(), data);
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const TLevelFileError& error) {
            const std::string message = error.what();
            // The message must name both the file path and the field.
            EXPECT_NE(message.find(file.Path()), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << c.what << ": " << message;
        }
        EXPECT_EQ(data, distinctLevel()) << c.what << " changed the level in hand";
    }
}

// Every number of the record has an upper bound: the bound itself is read, one above it is
// refused with the field named, so no sum or random range of level values can overflow.
TEST(LevelFile, EveryNumberIsBoundedAboveByName)
{
    // Raising a spider or worm count to its bound switches that enemy on. Without these odds, the
    // level would then be refused for lacking them.
    TLevelData plain = plainLevel();
    plain.WebProb = 6;         // enemies switched on by a bound need their odds
    plain.WormEntryProb = 5;
    auto check = [&](const char* name, int max, const std::function<int&(TLevelData&)>& field) {
        TLevelData level = plain;
        field(level) = max;
        const auto atMax = FindLevelFault(level);
        // The streamed message is evaluated only when the expectation fails, and at that point the
        // optional holds a fault.
        EXPECT_FALSE(atMax.has_value()) << name << " " << max << ": " << LevelFaultText(*atMax);
        field(level) = max + 1;
        const auto above = FindLevelFault(level);
        ASSERT_TRUE(above.has_value()) << name << " " << max + 1 << " was accepted";
        // One above the bound must fail on this field and on no other.
        EXPECT_EQ(above->Field, name);
    };
    // The field tables give each field's name, bound and member pointer. The lambda reaches the
    // member through that pointer, on the level itself or on its monster record.
    for (const TLevelIntField& f : LevelIntFields())
        check(f.Name, f.Max, [&](TLevelData& d) -> int& { return d.*f.Field; });
    for (const TLevelMonsterField& f : LevelMonsterFields())
        check(f.Name, f.Max, [&](TLevelData& d) -> int& { return d.Monster.*f.Field; });
}

// Values the meters divide or count by, and clear-tiles levels that could never be won.
TEST(LevelFile, DivisorsAndUnwinnableFramesAreRejected)
{
    struct Case {
        const char* what;
        std::function<void(TLevelData&)> spoil;
        const char* fault;   // empty: the level is playable
    };
    // Time may be up to 3600 seconds. The shuffle meter, and the fruit target when it is used,
    // must be above 0. A flower level needs one to six slots. A clear-tiles level needs at least
    // one frame and no frame on an unused slot.
    const Case cases[] = {
        {"an hour", [](TLevelData& d) { d.Time = 3600; }, ""},
        {"an hour and a second", [](TLevelData& d) { d.Time = 3601; }, "Time (3601)"},
        {"a shuffle button that never fills", [](TLevelData& d) { d.ShuffleFruits = 0; }, "ShuffleFruits (0)"},
        {"fruit target 0", [](TLevelData& d) { d.FruitCountTarget = 0; }, "FruitCountTarget (0)"},
        {"fruit target 0 in a flower level",
         [](TLevelData& d) {
             d.Objective = goFindFlowers;
             d.FruitCountTarget = 0;
             d.FlowerSlots = 3;
         },
         ""},
        {"no flowers to find",
         [](TLevelData& d) {
             d.Objective = goFindFlowers;
             d.FlowerSlots = 0;
         },
         "FlowerSlots (0)"},
        {"seven flowers to find",
         [](TLevelData& d) {
             d.Objective = goFindFlowers;
             d.FlowerSlots = 7;
         },
         "FlowerSlots (7)"},
        {"flower slots 0 in a fruit-target level", [](TLevelData& d) { d.FlowerSlots = 0; }, ""},
        {"a frame on an unused slot",
         [](TLevelData& d) {
             d.Objective = goClearTiles;
             d.LockerFrames.At(3, 4) = true;
             d.LockerFrames.At(6, 2) = true;
             d.Board.At(6, 2).Kind = okUnused;
         },
         "LockerFrames tile (6, 2)"},
        {"a clear-tiles level without frames", [](TLevelData& d) { d.Objective = goClearTiles; }, "LockerFrames (0)"},
        {"a clear-tiles level with a frame",
         [](TLevelData& d) {
             d.Objective = goClearTiles;
             d.LockerFrames.At(3, 4) = true;
         },
         ""},
    };
    for (const Case& c : cases) {
        TLevelData level = plainLevel();
        c.spoil(level);
        const std::optional<TLevelFault> fault = FindLevelFault(level);
        if (!*c.fault) {
            EXPECT_FALSE(fault.has_value()) << c.what << ": " << LevelFaultText(*fault);
            continue;
        }
        ASSERT_TRUE(fault.has_value()) << c.what << " was accepted";
        EXPECT_NE(LevelFaultText(*fault).find(c.fault), std::string::npos) << c.what << ": " << LevelFaultText(*fault);
        // The reader names the file and the field.
        TTempFile file("2-03.qbl", EncodeLevel(level));
        TLevelData data;
        try {
            // FindLevelFault and ReadLevel must agree: the file of the same level is refused with
            // the same fault text.
            ReadLevel(file.Path(), data);
            ADD_FAILURE() << c.what << " was read";
        } catch (const TLevelFileError& error) {
            EXPECT_NE(std::string(error.what()).find(file.Path()), std::string::npos) << c.what;
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos) << c.what << ": " << error.what();
        }
    }
}

TEST(LevelFile, MissingFileIsAFileError)
{
    TLevelData data;
    // A file that cannot be opened raises TFileError, not a level-file error.
    EXPECT_THROW(ReadLevel("/nonexistent/folder/1-01.qbl", data), TFileError);
}

class ApplyLevelTest : public ::testing::Test {
protected:
    // ApplyLevel sets the global fruit kind count, so it is reset after each test.
    void TearDown() override { FruitKindCount = 5; }
    THeadless h;
    TGameBoard board{h.Images};
    TKeptLevelValues kept;
};

TEST_F(ApplyLevelTest, HandsEveryValueToItsOwner)
{
    const TLevelData level = distinctLevel();
    ApplyLevel(level, board, kept);
    EXPECT_EQ(kept.Objective, goCollectFruits);
    EXPECT_EQ(board.Board(), level.Board);
    // ApplyLevel also sets tile states. Tile 0, (1, 1), is unused and becomes a stopper, while
    // tile 1, (1, 2), is idle.
    EXPECT_EQ(board.TileStateAt({1, 1}), kTileStopper);   // tile 0 is unused
    EXPECT_EQ(board.TileStateAt({1, 2}), kTileIdle);
    EXPECT_EQ(kept.LockerFrames, level.LockerFrames);
    EXPECT_EQ(FruitKindCount, 6);
    // Medal times are derived as in the rounding test, so 130 gives 84 and 52.
    EXPECT_EQ(kept.Times, (TLevelTimes{130, 84, 52}));
    EXPECT_EQ(kept.ShuffleFruits, level.ShuffleFruits);
    EXPECT_EQ(board.OneHammerEveryProb, level.HammerProb);
    EXPECT_EQ(board.MaxHammersOnBoard, 14);
    EXPECT_EQ(board.OneAerosolEveryProb, level.AerosolProb);
    EXPECT_EQ(kept.FruitCountTarget, level.FruitCountTarget);
    // The kept targets run bananas, strawberries, apples, grapes, oranges, plums, spiders, while
    // the file holds plums before grapes and oranges.
    EXPECT_EQ(kept.FruitTargets,
              (TFruitTargets{level.TargetBananas, level.TargetStrawberries, level.TargetApples, level.TargetGrapes,
                             level.TargetOranges, level.TargetPlums, level.TargetSpidersToHunt}));
    EXPECT_EQ(kept.Monster, level.Monster);
    EXPECT_EQ(kept.FlowerSlots, level.FlowerSlots);
    EXPECT_EQ(board.OneFlowerPerLockersMin, level.FlowerMin);
    EXPECT_EQ(board.OneFlowerPerLockersMax, level.FlowerMax);
    EXPECT_EQ(kept.Spiders, (TSpiderValues{level.SpiderFruitsInterval, level.MaxSpiders, level.MaxWebs, level.WebProb}));
    EXPECT_EQ(kept.Worms,
              (TWormValues{level.WormFruitsInterval, level.MaxWorms, level.MaxEatenFruits, level.WormEntryProb}));
}

// A spider hunt uses neither target, yet both kept values are clamped for the meters: fruit 0
// becomes 1, and flower slots 0 and 40 become 1 and 6.
TEST_F(ApplyLevelTest, UnusedTargetsAreClampedToWhatTheMetersShow)
{
    TLevelData level = plainLevel();
    level.Objective = goSpiderHunt;
    level.FruitCountTarget = 0;
    level.FlowerSlots = 0;
    ApplyLevel(level, board, kept);
    EXPECT_EQ(kept.FruitCountTarget, 1);
    EXPECT_EQ(kept.FlowerSlots, 1);
    level.FlowerSlots = 40;
    ApplyLevel(level, board, kept);
    EXPECT_EQ(kept.FlowerSlots, 6);
}

TEST_F(ApplyLevelTest, SpiderHuntIgnoresFruitTargets)
{
    TLevelData level = distinctLevel();
    level.Objective = goSpiderHunt;
    ApplyLevel(level, board, kept);
    // Only the spider target is kept, and every fruit target becomes 0.
    EXPECT_EQ(kept.FruitTargets, (TFruitTargets{0, 0, 0, 0, 0, 0, level.TargetSpidersToHunt}));
}

TEST_F(ApplyLevelTest, QuickTestMakesEveryObjectiveReachableAtOnce)
{
    TLevelData level = distinctLevel();
    level.LockerFrames = TSimpleObjectArray{};
    level.LockerFrames.At(7, 3) = true;   // row 3: found first
    level.LockerFrames.At(2, 5) = true;
    level.LockerFrames.At(9, 3) = true;
    // Quick test keeps only the first frame found row by row, so (7, 3) comes before (9, 3) and
    // (2, 5). It lowers every target to 1, while timing values such as PreparingTime stay.
    ApplyLevel(level, board, kept, true);
    TSimpleObjectArray first;
    first.At(7, 3) = true;
    EXPECT_EQ(kept.LockerFrames, first);
    EXPECT_EQ(kept.FruitCountTarget, 1);
    EXPECT_EQ(kept.FruitTargets, (TFruitTargets{1, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(kept.Monster.Energy, 1);
    EXPECT_EQ(kept.Monster.PreparingTime, level.Monster.PreparingTime);
    EXPECT_EQ(kept.FlowerSlots, 1);
    EXPECT_EQ(board.OneFlowerPerLockersMin, 1);
    EXPECT_EQ(board.OneFlowerPerLockersMax, 1);

    level.Objective = goSpiderHunt;
    // In a spider hunt only the spider target is set to 1.
    ApplyLevel(level, board, kept, true);
    EXPECT_EQ(kept.FruitTargets, (TFruitTargets{0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(ApplyLevelTest, ContentCodesOfTheFileNeverReachPlay)
{
    TLevelData first = distinctLevel();
    TLevelData second = first;
    // The second level keeps kinds, styles and webs but maps every content c to 7 − (c mod 6), so
    // only the content bytes differ.
    for (TTileObject& tile : second.Board.Tiles) tile.Content = static_cast<std::uint8_t>(7 - tile.Content % 6);
    // A fixed random clock makes both deals draw the same sequence, and it is cleared afterwards.
    SetRandomClock([] { return std::uint64_t{1234}; });
    std::vector<TBoardData> dealt;
    for (const TLevelData* level : {&first, &second}) {
        ApplyLevel(*level, board, kept);
        board.RandomizeContents();
        dealt.push_back(board.Board());
    }
    SetRandomClock(nullptr);
    // Equal deals show that RandomizeContents fills contents afresh, whatever content bytes the
    // file held.
    EXPECT_EQ(dealt[0], dealt[1]);
    EXPECT_EQ(dealt[0].At(1, 2).Kind, first.Board.At(1, 2).Kind);   // kinds, styles and webs stay
    EXPECT_EQ(dealt[0].At(1, 2).Web, first.Board.At(1, 2).Web);
}

}  // namespace
