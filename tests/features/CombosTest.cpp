// Combo detection, badge slots and flights, and the fruit rain's timing.
#include "features/CombosClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One recorded OnAComboArrive call: the badge kind, the uint8_t count widened to int, and the
// landing position.
struct TArrival {
    TComboItemKind Kind;
    int Count;
    TPoint Pos;
};

// Turns the sound and arrival callbacks into vectors, so each test asserts on what TCombos
// reported rather than on anything drawn.
class Combos : public ::testing::Test {
protected:
    Combos()
    {
        // FruitKindCount is 6 for every test in this fixture, and the destructor sets it to 5
        // again, so tests run afterwards see 5.
        FruitKindCount = 6;
        combos.PlaySound = TPlaySound([this](const std::string& name) { sounds.push_back(name); });
        combos.OnAComboArrive = [this](TCombos&, TComboItemKind kind, std::uint8_t count, TPoint pos) {
            arrivals.push_back(TArrival{kind, count, pos});
        };
    }
    ~Combos() override { FruitKindCount = 5; }

    // A grouped mask over the given tiles with their contents.
    void group(std::vector<std::pair<TPoint, int>> tiles)
    {
        // The board and mask are rebuilt on each call, so tiles grouped earlier in the same test
        // never join the next CheckMatch.
        board = TBoardData{};
        mask = TSimpleObjectArray{};
        for (auto [pos, content] : tiles) {
            board.At(pos).Kind = okFruit;
            board.At(pos).Content = static_cast<std::uint8_t>(content);
            mask.At(pos) = true;
        }
    }
    // n fruits of one colour in column 1 from row 1 down.
    void groupOf(int n, int colour)
    {
        std::vector<std::pair<TPoint, int>> tiles;
        // For example, groupOf(4, 1) fills {1, 1} through {1, 4} with colour 1.
        for (int y = 1; y <= n; ++y) tiles.push_back({{1, y}, colour});
        group(tiles);
    }
    void run(int updates)
    {
        // Each Update is one 30 ms step of the combo clock, which is why 9 updates stand for 270
        // ms below.
        for (int i = 0; i < updates; ++i) combos.Update();
    }

    THeadless h;
    TCombos combos{h.Images};
    TBoardData board;
    TSimpleObjectArray mask;
    std::vector<std::string> sounds;
    std::vector<TArrival> arrivals;
};

TEST_F(Combos, ADoubleMatchOnTheRightLowerHalfRestsInSlotThreeAndArrivesThere)
{
    // Colour 2 runs across row 8 from column 6 to 8, and colour 5 fills column 7 above it, rows 5
    // to 7. The lines meet at {7, 8}, giving First 2 and Second 5.
    group({{{6, 8}, 2}, {{7, 8}, 2}, {{8, 8}, 2}, {{7, 7}, 5}, {{7, 6}, 5}, {{7, 5}, 5}});
    combos.CheckMatch(board, mask, TPoint{7, 8});
    EXPECT_EQ(sounds, std::vector<std::string>{"Combo"});
    const TCombos::TBadgeView badge = combos.Badge(1);
    EXPECT_EQ(badge.Kind, ciDoubleMatch);
    EXPECT_EQ(badge.Side, 1);
    EXPECT_EQ(badge.Slot, 3);
    EXPECT_EQ(badge.First, 2);
    EXPECT_EQ(badge.Second, 5);
    // The badge starts HidePosDistance to the right of its resting x and flies in over the
    // following updates.
    EXPECT_EQ(badge.X, 656 + combos.HidePosDistance);   // it flies in from the right
    run(20);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].Kind, ciDoubleMatch);
    // Twenty updates are enough for the flight, and the arrival reports count 0 at the resting
    // position.
    EXPECT_EQ(arrivals[0].Count, 0);
    EXPECT_EQ(arrivals[0].Pos, (TPoint{656, 382}));
    EXPECT_EQ(combos.FruitWorth(ciDoubleMatch, 0), 6);
    // It rests, leaves and is free again; it never arrives twice.
    run(200);
    EXPECT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(combos.Badge(1).Phase, TCombos::TPhase::Free);
}

TEST_F(Combos, MatchXCountsOnlyWithinItsRangeAndOnlyFruitColours)
{
    struct Case {
        const char* what;
        std::vector<std::pair<TPoint, int>> tiles;
        std::vector<TComboItemKind> badges;
        int count;
    };
    // All tiles in these cases are colour 3. The third case adds a flower and a tool in column 2
    // beside the four, and the count stays 4.
    std::vector<std::pair<TPoint, int>> eight, four, withFlowerAndTool;
    for (int y = 1; y <= 8; ++y) eight.push_back({{1, y}, 3});
    for (int y = 1; y <= 4; ++y) four.push_back({{1, y}, 3});
    withFlowerAndTool = four;
    withFlowerAndTool.push_back({{2, 1}, kFlower});
    withFlowerAndTool.push_back({{2, 2}, kBroom});
    const Case cases[] = {
        {"eight of one colour", eight, {}, 0},
        {"exactly four", four, {ciMatchX}, 4},
        {"four with a flower and a tool", withFlowerAndTool, {ciMatchX}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset between cases, so badges from the previous case do not show up in the scan below.
        combos.Reset();
        group(c.tiles);
        combos.CheckMatch(board, mask, TPoint{1, 1});
        std::vector<TComboItemKind> started;
        // Only badges 1 to 6 are scanned; badge 7 belongs to the fruit rain and has its own test.
        for (int b = 1; b <= 6; ++b)
            if (combos.Badge(b).Phase != TCombos::TPhase::Free) started.push_back(combos.Badge(b).Kind);
        EXPECT_EQ(started, c.badges);
        if (!started.empty()) {
            EXPECT_EQ(combos.Badge(1).MatchX, c.count);
        }
    }
}

TEST_F(Combos, SlotsFollowThePreferredRowAndAFourthBadgeOnASideStartsNothing)
{
    // Swapped rows 8, 8, 8, 8 on the left: slots 3, 2, 1, then none.
    groupOf(4, 1);
    // Four matches at {2, 8}, a left-side tile in row 8. Each takes the next slot in the order 3,
    // 2, 1 until the side holds three.
    for (int i = 0; i < 4; ++i) combos.CheckMatch(board, mask, TPoint{2, 8});
    EXPECT_EQ(sounds.size(), 4u);   // the fourth still sounds
    EXPECT_EQ(combos.Standing(0), 3);
    EXPECT_EQ(combos.Badge(1).Slot, 3);
    EXPECT_EQ(combos.Badge(2).Slot, 2);
    EXPECT_EQ(combos.Badge(3).Slot, 1);
    EXPECT_EQ(combos.Badge(4).Phase, TCombos::TPhase::Free);
    // Each of the three badges arrives exactly once; the refused fourth never does.
    run(300);
    EXPECT_EQ(arrivals.size(), 3u);

    // Row 5 prefers slot 2 and goes on to 3, then 1; each badge keeps its slot while it stands.
    combos.Reset();
    for (int i = 0; i < 3; ++i) combos.CheckMatch(board, mask, TPoint{9, 5});
    EXPECT_EQ(combos.Badge(1).Slot, 2);
    EXPECT_EQ(combos.Badge(2).Slot, 3);
    EXPECT_EQ(combos.Badge(3).Slot, 1);
    EXPECT_EQ(combos.Badge(1).Side, 1);
}

TEST_F(Combos, FourteenLandingsWithoutAPauseOf300MsMakeAFruitRain)
{
    const auto landWithGaps = [&](int landings, int gapUpdates) {
        for (int i = 0; i < landings; ++i) {
            // Every third landing (i = 0, 3, 6, 9, 12) is colour 4 and the rest are colour 2.
            // Fourteen landings give nine of colour 2 and five of colour 4, the counts behind
            // First and Second.
            combos.CountLandedFruit(i % 3 == 0 ? 4 : 2);
            run(gapUpdates);
        }
    };
    landWithGaps(14, 9);   // 270 ms apart
    ASSERT_EQ(combos.Badge(7).Phase, TCombos::TPhase::Arriving);
    EXPECT_EQ(combos.Badge(7).Kind, ciFruitRain);
    EXPECT_EQ(combos.Badge(7).First, 2);    // nine of colour 2
    EXPECT_EQ(combos.Badge(7).Second, 4);   // five of colour 4
    run(100);
    ASSERT_EQ(arrivals.size(), 1u);
    EXPECT_EQ(arrivals[0].Count, 1);
    EXPECT_EQ(arrivals[0].Pos, (TPoint{388, 540}));

    combos.Reset();
    arrivals.clear();
    landWithGaps(13, 9);
    // Together with the nine updates after the thirteenth landing, this makes ten updates, or 300
    // ms. That gap is not under the limit, so the next thirteen landings count as a new run.
    run(1);   // the fourteenth comes 300 ms after the thirteenth: the run starts over
    landWithGaps(13, 9);
    EXPECT_EQ(combos.Badge(7).Phase, TCombos::TPhase::Free);
    EXPECT_EQ(combos.LandedInRun(), 13);
}

}  // namespace
