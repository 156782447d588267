// The level dots: which levels exist after reading a level folder, how completing levels
// unlocks the next ones, medals from best times, and the queries the map and trophies ask.
#include "progression/LevelDotsClass.h"
#include "support/Headless.h"

#include "board/LevelFileClass.h"
#include "ui/GameCursor.h"
#include "platform/InputCodes.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Builds level data that ReadLevels accepts when its time is within range. Callers change only the
// time and the objective.
TLevelData playableLevel(int time, TGameObjective objective = goTargetFruits)
{
    TLevelData level;
    for (TTileObject& tile : level.Board.Tiles) tile.Kind = okLocker;
    level.ShuffleFruits = 80;
    level.FruitCountTarget = 30;
    level.Time = time;
    level.Objective = objective;
    return level;
}

// A level folder made on the spot, removed with the object.
class TLevelFolder {
public:
    // The process id keeps concurrent test runs apart, and the shared counter keeps apart the
    // folders made within one run.
    TLevelFolder()
        : path_(fs::temp_directory_path() / ("verdalune-levels-" + std::to_string(::getpid()) + "-" +
                                             std::to_string(counter_++)))
    {
        // Clears any leftover folder of the same name before making an empty one, so only files
        // added by the test are read.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TLevelFolder() { fs::remove_all(path_); }
    // Ends with a slash because the path is passed on as the prefix of level file names.
    std::string Path() const { return path_.string() + "/"; }
    void Add(int island, int level, const TLevelData& data) { WriteLevel(LevelFileName(Path(), island, level), data); }
    // Writes raw bytes under a level's file name, for files the reader must reject.
    void AddBytes(int island, int level, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(LevelFileName(Path(), island, level), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

private:
    // Being inline and static lets the counter live in the class without a separate definition.
    static inline int counter_ = 0;
    fs::path path_;
};

class LevelDots : public ::testing::Test {
protected:
    // Island `island` holds levels 1..count, each with the given time.
    void levels(int island, int count, int time = 100)
    {
        // Sets level headers directly, so these tests need no files. Each level gets the given
        // time.
        for (int level = 1; level <= count; ++level) dots.SetLevel(island, level, TLevelHeader{goTargetFruits, lkNormal, time});
    }
    void play(int island, std::initializer_list<int> levelsWon, int seconds = 50)
    {
        // Every listed level is recorded as won in the same number of seconds.
        for (int level : levelsWon) dots.RecordTimeOf(island, level, seconds);
    }
    std::vector<int> unlocked(int island) const
    {
        std::vector<int> result;
        // Scans every slot, not only those with a level, so a missing level that showed as open
        // would be caught.
        for (int level = 1; level <= kLevelSlotCount; ++level)
            if (dots.Dot(island, level).Unlocked) result.push_back(level);
        return result;
    }

    THeadless h;
    TLevelDots dots{h.Images};
};

TEST_F(LevelDots, ReadingAFolderKeepsGoodFilesAndReportsBadOnesOnce)
{
    TLevelFolder folder;
    folder.Add(1, 1, playableLevel(100));
    folder.Add(1, 2, playableLevel(25));
    TLevelData invalid = playableLevel(100);
    // One second over the largest allowed time: the file is refused and must be reported.
    invalid.Time = kMaxLevelTime + 1;
    folder.Add(1, 3, invalid);
    // 100 zero bytes, too few for a level file.
    folder.AddBytes(1, 4, std::vector<std::uint8_t>(100, 0));   // short
    folder.Add(1, 16, playableLevel(100));   // beyond the island's trail: no dot, not counted
    folder.Add(2, 1, playableLevel(130));

    // Faults come back one per bad file, in file-name order. The level 16 file raises none.
    const std::vector<std::string> faults = dots.ReadLevels(folder.Path());

    ASSERT_EQ(faults.size(), 2u);
    EXPECT_NE(faults[0].find("1-03.qbl"), std::string::npos) << faults[0];
    EXPECT_NE(faults[1].find("1-04.qbl"), std::string::npos) << faults[1];
    EXPECT_TRUE(dots.Dot(1, 1).Exists);
    EXPECT_TRUE(dots.Dot(1, 2).Exists);
    EXPECT_FALSE(dots.Dot(1, 3).Exists);
    EXPECT_FALSE(dots.Dot(1, 4).Exists);
    EXPECT_FALSE(dots.Dot(1, 16).Exists);
    EXPECT_EQ(dots.LevelCount(1), 2);
    EXPECT_EQ(dots.LevelCount(2), 1);
    // Medal times follow from each level's time: 130 gives silver 84 and gold 52, and 25 gives 16
    // and 10.
    EXPECT_EQ(dots.Dot(2, 1).SilverTime, 84);
    EXPECT_EQ(dots.Dot(2, 1).GoldTime, 52);
    EXPECT_EQ(dots.Dot(1, 2).SilverTime, 16);
    EXPECT_EQ(dots.Dot(1, 2).GoldTime, 10);
}

TEST_F(LevelDots, AnEmptyFolderLeavesEveryIslandEmptyNeverCompleteAndOpeningNothing)
{
    TLevelFolder folder;
    EXPECT_TRUE(dots.ReadLevels(folder.Path()).empty());
    for (int island = 1; island <= kLevelIslandCount; ++island) {
        EXPECT_EQ(dots.LevelCount(island), 0);
        EXPECT_EQ(dots.CompletionPercentage(island), 0);
        EXPECT_FALSE(dots.IslandComplete(island));
        EXPECT_TRUE(unlocked(island).empty());
    }
    EXPECT_FALSE(dots.NextIslandMayOpen());
    EXPECT_FALSE(dots.EveryIslandComplete());
    // Even with no unplayed level anywhere, the answer is island 1.
    EXPECT_EQ(dots.FirstIslandWithUnplayedLevels(), 1);
}

TEST_F(LevelDots, LevelsOpenInOrderOneBeyondThoseCompleted)
{
    levels(1, 15);
    EXPECT_EQ(unlocked(1), std::vector<int>{1});
    play(1, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(unlocked(1), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

    // Wins out of order count, but open nothing beyond the count plus one.
    levels(2, 18);
    // Three wins open levels 1 to 4, which is three plus one, even though level 9 itself was won.
    play(2, {1, 5, 9});
    EXPECT_EQ(unlocked(2), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(LevelDots, MedalsFollowTheBestTimeAndOnlyFasterTimesCount)
{
    levels(1, 3, 100);   // gold 40, silver 65
    struct Case {
        int level, seconds;
        TMedalKind medal;
    };
    // 40 hits the gold limit exactly, 41 falls to silver, and 66 is one past silver's 65, so it
    // gets bronze.
    const Case cases[] = {{1, 40, mdGold}, {2, 41, mdSilver}, {3, 66, mdBronze}};
    for (const Case& c : cases) {
        dots.RecordTimeOf(1, c.level, c.seconds);
        EXPECT_EQ(dots.Dot(1, c.level).Medal, c.medal) << c.seconds;
    }
    // A time equal to or slower than the best leaves the best unchanged.
    dots.RecordTimeOf(1, 3, 66);    // equal
    dots.RecordTimeOf(1, 3, 90);    // slower
    EXPECT_EQ(dots.Dot(1, 3).BestTime, 66);
    // 65 replaces 66 and reaches the silver limit, so the medal rises too.
    dots.RecordTimeOf(1, 3, 65);    // faster
    EXPECT_EQ(dots.Dot(1, 3).BestTime, 65);
    EXPECT_EQ(dots.Dot(1, 3).Medal, mdSilver);
}

TEST_F(LevelDots, AWinInsideTheFirstSecondStillCountsAsPlayed)
{
    levels(1, 15);
    dots.SetIslandIdx(1);
    dots.SetSelIslandLevelIdx(1);
    // A zero-second win is stored as 1, because a best time of 0 means the level was never played,
    // as the saved-times test shows.
    dots.RecordTime(0);
    EXPECT_TRUE(dots.SelPlayed());
    EXPECT_EQ(dots.SelBestTime(), 1);
    EXPECT_EQ(dots.SelMedal(), mdGold);
    EXPECT_EQ(unlocked(1), (std::vector<int>{1, 2}));
}

TEST_F(LevelDots, TimesForSlotsWithoutALevelAreKeptButNeverCounted)
{
    levels(1, 15);
    TIslandBestTimes saved{};
    // Indices are zero-based: [0][0] is island 1 level 1, and [0][20] is slot 21, which has no
    // level.
    saved[0][0] = 30;
    saved[0][20] = 12;   // slot 21: no level there
    dots.LoadBestTimes(saved);
    EXPECT_EQ(dots.PlayedCount(1), 1);
    // The unused slot's time is exported unchanged, although PlayedCount ignores it.
    EXPECT_EQ(dots.BestTimes(), saved);
    // Writing a time to a missing level does nothing.
    dots.RecordTimeOf(1, 22, 5);
    EXPECT_EQ(dots.BestTimes()[0][21], 0);
}

TEST_F(LevelDots, DefaultSelectionIsTheFirstOpenUnplayedLevelElseLevelOne)
{
    levels(1, 15);
    int clicks = 0;
    // Counts the callbacks. Each SelectDefault call fires it once, so the check below expects two.
    dots.OnDotClick = [&](TLevelDots&) { ++clicks; };
    dots.SetIslandIdx(1);
    play(1, {1, 2});
    // Levels 1 and 2 are won, so the first open unplayed level is 3.
    dots.SelectDefault();
    EXPECT_EQ(dots.SelIslandLevelIdx(), 3);
    play(1, {3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    // With every level won, none is unplayed and the selection falls back to level 1.
    dots.SelectDefault();
    EXPECT_EQ(dots.SelIslandLevelIdx(), 1);
    EXPECT_EQ(clicks, 2);
    // The island remembers its selection when shown again.
    dots.SetSelIslandLevelIdx(9);
    levels(2, 18);
    dots.SetIslandIdx(2);
    // Island 2 has never had a selection, so it starts at level 1.
    EXPECT_EQ(dots.SelIslandLevelIdx(), 1);
    dots.SetIslandIdx(1);
    EXPECT_EQ(dots.SelIslandLevelIdx(), 9);
    // Holds one remembered level per island, with 1 for those never changed.
    EXPECT_EQ(dots.LastSelectedLevels(), (TIslandLevels{9, 1, 1, 1, 1}));
}

TEST_F(LevelDots, IslandsCompleteAndOpenTheNextOnlyWhenEveryLevelIsDone)
{
    levels(1, 15);
    levels(5, 25);
    dots.SetIslandIdx(1);
    // Fourteen of fifteen: one unplayed level keeps the island incomplete and the next island
    // closed.
    play(1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
    EXPECT_FALSE(dots.IslandComplete());
    EXPECT_FALSE(dots.NextIslandMayOpen());
    EXPECT_EQ(dots.FirstIslandWithUnplayedLevels(), 1);
    play(1, {15});
    EXPECT_TRUE(dots.IslandComplete());
    EXPECT_TRUE(dots.NextIslandMayOpen());
    EXPECT_EQ(dots.CompletionPercentage(1), 100);
    // Islands 2 to 4 have no levels here, so they are skipped and island 5 is the first with
    // unplayed levels.
    EXPECT_EQ(dots.FirstIslandWithUnplayedLevels(), 5);

    // The last island opens no further island.
    dots.SetIslandIdx(5);
    // Island 5 is the last, so completing it opens nothing.
    for (int level = 1; level <= 25; ++level) dots.RecordTimeOf(5, level, 10);
    EXPECT_TRUE(dots.IslandComplete());
    EXPECT_FALSE(dots.NextIslandMayOpen());
}

TEST_F(LevelDots, PercentagesRoundHalvesToEvenAndGoldCountsSpanIslands)
{
    // Eight levels on island 3: one played level is 12.5 percent, which rounds half to even down
    // to 12.
    for (int level = 1; level <= 8; ++level) dots.SetLevel(3, level, TLevelHeader{goTargetFruits, lkNormal, 100});
    play(3, {1}, 30);
    EXPECT_EQ(dots.CompletionPercentage(3), 12);   // 12.5
    levels(1, 15);
    play(1, {1, 2}, 30);
    play(1, {3}, 60);
    // 30 seconds is under gold's 40 for time 100, and 60 is only silver, so 3-1, 1-1 and 1-2 give
    // three golds across two islands.
    EXPECT_EQ(dots.GoldMedalCount(), 3);
    EXPECT_FALSE(dots.IslandAllGold(1));
    EXPECT_FALSE(dots.AllLevelsGold());
}

TEST_F(LevelDots, OnlyOpenDotsAreHoveredAndTheirHitBoxIncludesItsEdges)
{
    levels(1, 15);
    dots.SetIslandIdx(1);
    // The table position shifted by the offset: 134 - 22 = 112 and 414 - 23 = 391.
    const TLevelDot& first = dots.Dot(1, 1);   // (134, 414) moved by (-22, -23)
    ASSERT_EQ(first.X, 112);
    ASSERT_EQ(first.Y, 391);
    struct Case {
        int x, y;
        int hovered;
    };
    // The box runs from 112 to 151 across, 40 pixels with both edges inside. 152 and 111 fall
    // outside.
    const Case cases[] = {{112, 391, 1}, {151, 430, 1}, {152, 430, 0}, {111, 400, 0}, {152, 447, 0}};
    for (const Case& c : cases) {
        int cursor = crDefault;
        dots.MouseMove(c.x, c.y, cursor);
        EXPECT_EQ(dots.HoveredLevel(), c.hovered) << c.x << "," << c.y;
        EXPECT_EQ(cursor, c.hovered ? crHandPoint : crDefault);
    }
    // Level 2 is locked: no hover, no hand, and a click does not pick it.
    const TLevelDot& second = dots.Dot(1, 2);
    int cursor = crDefault;
    // Level 2 has a dot but is locked because level 1 is unplayed.
    dots.MouseMove(second.X + 5, second.Y + 5, cursor);
    EXPECT_EQ(dots.HoveredLevel(), 0);
    EXPECT_EQ(cursor, crDefault);
    dots.MouseDown(second.X + 5, second.Y + 5, kMouseLeft);
    EXPECT_EQ(dots.SelIslandLevelIdx(), 1);
}

TEST_F(LevelDots, DotsGrowTowardsTheirTargetsAndStopOnThem)
{
    levels(1, 15);
    play(1, {1});
    dots.SetIslandIdx(1);
    dots.SetSelIslandLevelIdx(1);
    int cursor = crDefault;
    // Level 1 is played, so level 2 is open and can be hovered.
    dots.MouseMove(dots.Dot(1, 2).X, dots.Dot(1, 2).Y, cursor);
    // Ten frames are enough for every dot to reach its target. The exact comparisons check that
    // growth stops on the target and does not pass it.
    for (int frame = 0; frame < 10; ++frame) dots.Frame();
    EXPECT_DOUBLE_EQ(dots.Dot(1, 1).SizeRatio, dots.SelectedDotSizeRatio);
    EXPECT_DOUBLE_EQ(dots.Dot(1, 2).SizeRatio, dots.HighlightedDotSizeRatio);
    // Level 3 is neither selected nor hovered, so it keeps the standard size.
    EXPECT_DOUBLE_EQ(dots.Dot(1, 3).SizeRatio, dots.StandardDotSizeRatio);
}

}  // namespace
