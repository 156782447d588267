// The board's specials: the rolls of a new locker under scripted dice, a uni bubble, a
// blaster's wave and blast, a hammer's shake and strike, and a bomb's explosion.
#include "board/GameBoardClass.h"
#include "engine/GameRandom.h"
#include "support/Headless.h"
#include "support/PipelineDriver.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

// Fixes the fruit kind count at five and seeds the generator with 3 so that unscripted rolls
// repeat from run to run. The board is placed at the standard offset, and every sound it plays is
// kept in order.
class Specials : public ::testing::Test {
protected:
    Specials()
    {
        FruitKindCount = 5;
        RandomSeed(3);
        board.Left = kBoardLeft;
        board.Top = kBoardTop;
        // The sound names land in sounds in the order they are played; tests compare the whole
        // list.
        board.PlaySound = TPlaySound([this](const std::string& name) { sounds.push_back(name); });
    }
    ~Specials() override
    {
        // FruitKindCount is global, so it is put back after a test that raised it. The script
        // lambda captures this fixture, so it is dropped before the fixture goes.
        FruitKindCount = 5;
        SetRandomScript(nullptr);
    }

    // A click at the tile's middle, as the controller hands it on.
    void click(TPoint tile)
    {
        // The 23-pixel offset from TilePixel's point keeps the press inside the tile.
        const TPoint at = TilePixel(tile, kBoardLeft, kBoardTop);
        board.MouseDown(at.X + 23, at.Y + 23, 0);
    }

    // The dice hand out `values` in turn (then 1) and note every bound asked for.
    void script(std::vector<int> values)
    {
        dice = std::deque<int>(values.begin(), values.end());
        asked.clear();
        // The bound is recorded before the queue is checked, so calls after the queue runs out are
        // still noted. For example, script({1, 2}) followed by calls with bounds 3, 5 and 40
        // returns 1, 2, 1 and leaves asked as {3, 5, 40}.
        SetRandomScript([this](int n) {
            asked.push_back(n);
            if (dice.empty()) return 1;
            const int value = dice.front();
            dice.pop_front();
            return value;
        });
    }

    THeadless h;
    // board needs h's images and driver needs board, so the declaration order here is also the
    // order they are built in.
    TGameBoard board{h.Images};
    TPipelineDriver driver{board};
    std::vector<std::string> sounds;
    std::deque<int> dice;
    std::vector<int> asked;
};

// ---- New lockers ----

TEST_F(Specials, ANewLockerRollsForItsSpecialsInOrderUntilOneComesUp)
{
    enum TOnBoard { kNothing, kOneOfEach, kAKey };
    struct Case {
        const char* name;
        TOnBoard onBoard;
        // A chance of 0 or below is never rolled, as the first two cases show.
        int uni, blaster, hammer, bomb, key, broom, aerosol;   // one in n
        TToolKind maxTool;
        int keysHeld;
        std::vector<int> dice;           // after the locker's style and colour
        std::vector<int> expectedAsked;  // the bounds asked for after style and colour
        TTileObjectKind kind;
        int content;
        int fruitBomb;
        const char* added;               // the events raised
    };
    // N equals FruitKindCount, the bound asked for whenever a colour is drawn.
    const int N = 5;
    // A roll succeeds on 0, and a colour is the drawn value plus one. In the blaster case the uni
    // roll gets 1 and fails, the blaster roll gets 0, and the colour roll gets 3, giving
    // BlasterColor 4. When a maximum is reached, or a tool is not allowed, the roll is still
    // thrown and the special is then refused.
    const std::vector<Case> cases = {
        {"no chances: a plain locker, no dice", kNothing, 0, 0, 0, 0, 0, 0, 0, toAerosol, 0, {}, {}, okLocker, 3, 0, ""},
        {"a chance below 0 never rolls", kNothing, -4, 0, 0, 0, 0, 0, 0, toAerosol, 0, {}, {}, okLocker, 3, 0, ""},
        {"a uni bubble stops the rolls", kNothing, 40, 40, 40, 40, 50, 50, 50, toAerosol, 0, {0}, {40}, okFruit,
         kUniFruit, 0, "bubble"},
        {"every maximum reached: each roll is thrown and fails", kOneOfEach, 40, 40, 40, 40, 0, 0, 0, toAerosol, 0,
         {0, 0, 0, 0}, {40, 40, 40, 40}, okLocker, 3, 0, ""},
        {"a blaster takes a colour", kNothing, 40, 40, 40, 40, 0, 0, 0, toAerosol, 0, {1, 0, 3}, {40, 40, N}, okFruit,
         kFruitBlaster, 0, "blaster"},
        {"a hammer", kNothing, 40, 40, 40, 40, 0, 0, 0, toAerosol, 0, {1, 1, 0}, {40, 40, 40}, okFruit, kHammer, 0,
         "hammer"},
        {"a bomb keeps the colour", kNothing, 40, 40, 40, 40, 0, 0, 0, toAerosol, 0, {1, 1, 1, 0}, {40, 40, 40, 40},
         okFruit, 3, 1, "bomb"},
        {"a key hides in the locker", kNothing, 0, 0, 0, 0, 50, 50, 50, toAerosol, 0, {0}, {50}, okLocker, kMagicKey, 0,
         ""},
        {"no key while one is on the board", kAKey, 0, 0, 0, 0, 50, 50, 50, toAerosol, 0, {0, 0}, {50, 50}, okLocker,
         kBroom, 0, ""},
        {"no key while nine are held", kNothing, 0, 0, 0, 0, 50, 50, 50, toAerosol, 9, {0, 0}, {50, 50}, okLocker, kBroom,
         0, ""},
        {"only the broom unlocked", kNothing, 0, 0, 0, 0, 50, 50, 50, toBroom, 0, {0, 0}, {50, 50}, okLocker, kBroom, 0,
         ""},
        {"the aerosol needs every tool", kNothing, 0, 0, 0, 0, 0, 0, 50, toMagicKey, 0, {0}, {50}, okLocker, 3, 0, ""},
        {"no tool unlocked", kNothing, 0, 0, 0, 0, 50, 50, 50, toNone, 0, {0, 0, 0}, {50, 50, 50}, okLocker, 3, 0, ""},
    };
    // No flower threshold comes up while the new tiles land.
    board.OneFlowerPerLockersMin = board.OneFlowerPerLockersMax = 1000;
    // The level is reset once, with the raised flower thresholds set; each case then loads its own
    // board.
    board.ResetForLevel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only (1,1) is given; all other tiles are filler fruits of colours 3 to 6 with no group
        // among them.
        TBoardData data = BoardFromAscii({"F1"});
        if (c.onBoard == kOneOfEach) {
            // These specials stay out of the top row, so the tiles falling into (1,1) cannot carry
            // them.
            data.At(3, 5).Content = kUniFruit;
            data.At(4, 5).Content = kFruitBlaster;
            data.At(5, 5).Content = kHammer;
            data.At(6, 5).FruitBomb = 1;
        }
        if (c.onBoard == kAKey) {
            data.At(2, 5).Kind = okLocker;
            data.At(2, 5).Content = kMagicKey;
        }
        board.LoadBoard(data);
        board.OneUniFruitEveryProb = c.uni;
        board.OneMultiBubbleEveryProb = c.blaster;
        board.OneHammerEveryProb = c.hammer;
        board.OneFruitBombEveryProb = c.bomb;
        board.OneMagicKeyEveryProb = c.key;
        board.OneBroomEveryProb = c.broom;
        board.OneAerosolEveryProb = c.aerosol;
        // With every maximum at 1, the kOneOfEach board has all four on-board specials already at
        // their limit.
        board.MaxUniFruitOnBoard = board.MaxMultiBubbleOnBoard = board.MaxHammersOnBoard = board.MaxFruitBombsOnBoard = 1;
        board.MaxToolKind = c.maxTool;
        board.OnAcquiredMagicKeysQuestion = [&](TGameBoard&, int& held) { held = c.keysHeld; };
        std::string added;
        board.OnFruitBubbleAdded = [&](TGameBoard&) { added += "bubble"; };
        board.OnFruitBlasterAdded = [&](TGameBoard&) { added += "blaster"; };
        board.OnHammerAdded = [&](TGameBoard&) { added += "hammer"; };
        board.OnFruitBombAdded = [&](TGameBoard&) { added += "bomb"; };

        // The script is installed only after the four frames, so any rolls in those frames come
        // from the seeded generator and are not recorded in asked.
        board.RemoveTile({1, 1});
        driver.Frames(4);
        std::vector<int> values = {1, 2};   // style 2, colour 3
        values.insert(values.end(), c.dice.begin(), c.dice.end());
        script(values);
        driver.Frame();   // the slot's step ends: a new tile is made in it
        // The script is dropped at once; left in place, it would keep answering 1 to later draws.
        SetRandomScript(nullptr);

        // The first two bounds are always 3 for the locker style and N for its colour; the special
        // rolls follow.
        std::vector<int> expected = {3, N};
        expected.insert(expected.end(), c.expectedAsked.begin(), c.expectedAsked.end());
        EXPECT_EQ(asked, expected);
        const TTileObject& tile = board.Board().At(1, 1);
        EXPECT_EQ(tile.LockerStyle, 2);
        EXPECT_EQ(tile.Kind, c.kind);
        EXPECT_EQ(tile.Content, c.content);
        EXPECT_EQ(tile.FruitBomb, c.fruitBomb);
        if (c.content == kFruitBlaster) {
            EXPECT_EQ(tile.BlasterColor, 4);
        }
        EXPECT_EQ(added, c.added);
    }
}

// ---- Uni bubbles ----

TEST_F(Specials, APoppedBubbleTakesTheColourShownAndChecksTwentyFramesLater)
{
    // The uni bubble replaces the middle of the three colour-4 fruits in row 2, so popping it as
    // colour 4 completes a row of three.
    TBoardData data = BoardFromAscii({"L1 L2 L3 L1 L2", "L2 F4 F4 F4 L3", "L3 L1 L2 L3 L1"});
    data.At(3, 2).Content = kUniFruit;
    board.LoadBoard(data);
    TSimpleObjectArray checked;
    TPoint comboPos;
    bool combo = false;
    board.OnGroupedFruitsEffectRequest = [&](TGameBoard&, TBoardData, TSimpleObjectArray grouped, bool c, TPoint pos) {
        checked = grouped;
        combo = c;
        comboPos = pos;
    };
    TPoint burst;
    board.OnUniBubbleEffectRequest = [&](TGameBoard&, TPoint pos) { burst = pos; };
    // With one colour a frame, three frames leave the bubble showing colour 4.
    board.UniFruitInterval = FrameTime;   // one colour a frame
    driver.Frames(3);
    ASSERT_EQ(board.UniColor(), 4);
    click({3, 2});
    EXPECT_EQ(board.Board().At(3, 2).Content, 4);
    EXPECT_TRUE(board.UniPopping({3, 2}));
    EXPECT_FALSE(board.SelectionShown());
    EXPECT_EQ(burst, (TPoint{3, 2}));
    EXPECT_EQ(sounds, std::vector<std::string>{"BubblePop"});
    // Nineteen frames pass without a check; the twentieth frame reports the group.
    driver.Frames(19);
    EXPECT_FALSE(checked.Any());
    driver.Frame();
    EXPECT_FALSE(board.UniPopping({3, 2}));
    EXPECT_EQ(checked, MaskFromAscii({"", "-- X X X"}));
    EXPECT_TRUE(combo);
    EXPECT_EQ(comboPos, (TPoint{5, 5}));
}

// ---- Blasters ----

TEST_F(Specials, ABlasterBlastsItsIdleUneatenColourAtTheWavesEighthRing)
{
    // The blaster of colour 2 and fruits of colour 2: plain, eaten, webbed and one being swapped.
    TBoardData data = BoardFromAscii({"F9 -- F2 -- E2 -- W2", "", "F2 F3"});
    // The colour-2 targets are the plain fruit at (3,1), the eaten one at (5,1), the webbed one at
    // (7,1) and the swapping one at (1,3).
    data.At(1, 1).Content = kFruitBlaster;
    data.At(1, 1).BlasterColor = 2;
    board.LoadBoard(data);
    driver.SetEffectDelay(1000, 1000);   // the swap never ends here
    driver.Click({1, 3});
    driver.Click({2, 3});
    ASSERT_EQ(board.TileStateAt({1, 3}), kTileSwapping);
    int stars = 0;
    board.OnStarsEffectRequest = [&](TGameBoard&, TPoint) { ++stars; };
    std::vector<int> clickedColour;
    // Replaces the driver's handler to record the colour, then starts the wave just as the driver
    // would.
    board.OnMultiBubbleClicked = [&](TGameBoard& b, TPoint pos, int colour) {
        clickedColour.push_back(colour);
        b.StartBlasterWave(pos);
    };
    driver.Click({1, 1});
    EXPECT_EQ(clickedColour, std::vector<int>{2});
    EXPECT_EQ(sounds, std::vector<std::string>{"ItemActivate"});
    EXPECT_EQ(board.Board().At(1, 1).Content, 2);
    EXPECT_EQ(board.ShakeAmp({1, 1}), 7);   // ring 0
    EXPECT_GT(stars, 0);
    EXPECT_TRUE(board.IsBlastPending());
    // At 30 ms a frame, the sixteenth frame reaches 480 ms, which is ring 8 at 60 ms a ring.
    // Twenty rings therefore take 40 frames in all.
    driver.Frames(15);
    EXPECT_TRUE(driver.GroupedRequests.empty());
    driver.Frame();   // 480 ms: ring 8
    EXPECT_FALSE(board.IsBlastPending());
    ASSERT_EQ(driver.GroupedRequests.size(), 1u);
    // Only the plain fruit and the blaster, which now holds colour 2, are grouped. The webbed
    // fruit only loses its web, and the eaten and swapping fruits stay as they are.
    EXPECT_EQ(driver.GroupedRequests[0], MaskFromAscii({"X -- X"}));
    EXPECT_EQ(driver.WebTears, (std::vector<TPoint>{TPoint{7, 1}}));
    EXPECT_EQ(board.Board().At(7, 1).Web, 0);
    EXPECT_EQ(board.TileStateAt({5, 1}), kTileIdle);   // eaten: left alone
    EXPECT_EQ(board.TileStateAt({1, 3}), kTileSwapping);
    driver.Frames(24);
    EXPECT_FALSE(board.WaveActive());   // twenty rings, then the wave is over
}

// ---- Flowers ----

TEST_F(Specials, OneFlowerAtATimeHidesInAnOpeningLocker)
{
    // Bounds the wrong way round count as the lower one: a flower on every second check.
    board.OneFlowerPerLockersMin = 2;
    board.OneFlowerPerLockersMax = -5;
    board.ActiveMode = amFindFlower;
    // With the bounds reversed, the lower one is used, so a flower comes on every second locker
    // check.
    board.ResetForLevel();
    int asked = 0;
    board.OnCanAddFlowerQuestion = [&](TGameBoard&, bool& canAdd) {
        ++asked;
        canAdd = true;
    };
    board.OnUnobtainedFlowerIdxSetRequest = [](TGameBoard&, TFlowerIdxSet& set) { set.Include(4); };
    driver.SetEffectDelay(1000, 1000);
    const auto flowers = [&] {
        int count = 0;
        for (const TTileObject& tile : board.Board().Tiles) count += tile.Content == kFlower ? 1 : 0;
        return count;
    };
    board.LoadBoard(BoardFromAscii({"L1 L1 L1"}));
    // The locker count survives LoadBoard, so the second check on a fresh board is the one that
    // asks.
    board.LockerCheck();
    EXPECT_EQ(asked, 0);
    board.LoadBoard(BoardFromAscii({"L1 L1 L1"}));
    board.LockerCheck();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(flowers(), 1);
    EXPECT_EQ(NewFlowerIndex, 4);
    // While that flower is on the board no other is placed.
    TBoardData data = board.Board();
    // A new row of lockers is added below, so there are more lockers to open while the flower
    // stays on row 1.
    for (int x = 1; x <= 3; ++x) data.At(x, 2) = TTileObject{okLocker, 2, 1};
    board.LoadBoard(data);
    board.LockerCheck();
    board.LockerCheck();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(flowers(), 1);
    // NewFlowerIndex is global and was set to 4 here, so it is set back to 1.
    NewFlowerIndex = 1;
}

// ---- Hammers ----

TEST_F(Specials, AHammerSmashesItsIdleSideNeighboursWithoutOpeningThem)
{
    struct Case {
        const char* name;
        TPoint hammer;
        std::vector<TPoint> busy;             // lockers another effect is opening meanwhile
        std::vector<const char*> expected;    // the smashed neighbours
    };
    const Case cases[] = {
        {"in the corner", {1, 1}, {}, {"-- X", "X"}},
        {"beside a busy tile", {2, 1}, {{3, 1}}, {"X", "-- X"}},
        {"cornered by busy tiles", {1, 1}, {{2, 1}, {1, 2}}, {}},
    };
    // With such long delays, the lockers opened by OpenOneLocker stay busy through the whole case.
    driver.SetEffectDelay(1000, 1000);   // the openings and the blow never end by themselves
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardData data = BoardFromAscii({"L1 w2 L3", "L2 L3 F1"});
        data.At(c.hammer).Kind = okFruit;
        data.At(c.hammer).Content = kHammer;
        // The hammer replaces whatever tile was there, including the web of the w2 cell.
        data.At(c.hammer).Web = 0;
        board.LoadBoard(data);
        // Only side neighbours count: from (1,1) these are (2,1) and (1,2), and a neighbour that
        // is already opening is skipped.
        for (const TPoint b : c.busy) board.OpenOneLocker(b);
        std::vector<TSimpleObjectArray> hammered;
        board.OnHammeredObjectsEffectRequest = [&](TGameBoard&, TBoardData, TSimpleObjectArray mask) {
            hammered.push_back(mask);
        };
        sounds.clear();
        click(c.hammer);
        EXPECT_EQ(board.TileStateAt(c.hammer), kTileHammered);
        EXPECT_EQ(sounds, std::vector<std::string>{"ItemActivate"});
        board.HammerHit(c.hammer);   // the blow strikes
        // The hammered-objects event fires even with an empty mask, as the last case shows.
        ASSERT_EQ(hammered.size(), 1u);   // also when nothing is smashed
        EXPECT_EQ(hammered[0], MaskFromAscii(c.expected));
        board.SmashHammered();
        for (int x = 1; x <= 3; ++x)
            for (int y = 1; y <= 2; ++y) {
                const bool smashed = hammered[0].At(x, y) || TPoint{x, y} == c.hammer;
                // The hammer's own tile is emptied along with every smashed neighbour.
                EXPECT_EQ(board.Board().At(x, y).Kind == okTempBlank, smashed) << x << "," << y;
            }
        for (const TPoint b : c.busy) EXPECT_EQ(board.TileStateAt(b), kTileOpening);
    }
}

TEST_F(Specials, AHammerStillSwingingIsNotSmashedWithAnothersTiles)
{
    TBoardData data = BoardFromAscii({"F3 F4 F5 F3 F4 F5"});
    data.At(1, 1).Content = kHammer;
    data.At(5, 1).Content = kHammer;
    board.LoadBoard(data);
    driver.SetEffectDelay(1000, 1000);
    click({1, 1});
    board.HammerHit({1, 1});
    // The second hammer is clicked after the first has struck but before its tiles are smashed.
    click({5, 1});   // clicked while the first one's tiles shake
    board.SmashHammered();  // the first one's tiles are emptied
    EXPECT_EQ(board.Board().At(1, 1).Kind, okTempBlank);
    EXPECT_EQ(board.Board().At(2, 1).Kind, okTempBlank);
    // The second hammer keeps its content and its hammered state, because SmashHammered empties
    // only the first hammer's tiles.
    EXPECT_EQ(board.Board().At(5, 1).Content, kHammer);
    EXPECT_EQ(board.TileStateAt({5, 1}), kTileHammered);
}

// ---- Shakes ----

TEST_F(Specials, HammersAndBombsShakeTheBoardInRings)
{
    struct Case {
        const char* name;
        bool bomb;
        std::vector<std::pair<TPoint, int>> amplitudes;
    };
    const Case cases[] = {
        {"hammer", false,
         {{{5, 5}, 3}, {{6, 5}, 3}, {{6, 6}, 3}, {{7, 5}, 2}, {{8, 5}, 2}, {{7, 7}, 2}, {{9, 5}, 1}, {{1, 1}, 1}}},
        {"bomb", true,
         {{{5, 5}, 7}, {{4, 4}, 7}, {{7, 5}, 6}, {{8, 5}, 5}, {{9, 5}, 3}, {{7, 7}, 5}, {{10, 5}, 2}, {{1, 1}, 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty row list gives a board made entirely of filler fruits.
        board.LoadBoard(BoardFromAscii({}));
        if (c.bomb) {
            TBoardData data = board.Board();
            data.At(5, 5).FruitBomb = 1;
            board.LoadBoard(data);
            TSimpleObjectArray bomb;
            bomb.At(5, 5) = true;
            board.ExplodeBombs(bomb);
        } else {
            board.HammerShake({5, 5});
        }
        // The amplitude falls ring by ring away from (5,5). The far corner (1,1) still shakes with
        // 1 for a hammer and 2 for a bomb.
        for (const auto& [pos, amplitude] : c.amplitudes) EXPECT_EQ(board.ShakeAmp(pos), amplitude) << pos.X << "," << pos.Y;
        // Held for half a second, then one pixel less every frame.
        driver.Frames(16);
        EXPECT_EQ(board.ShakeAmp({5, 5}), c.bomb ? 7 : 3);
        driver.Frame();
        EXPECT_EQ(board.ShakeAmp({5, 5}), c.bomb ? 6 : 2);
    }
}

// ---- Bombs ----

TEST_F(Specials, ABombBlowsAwayThePlainIdleFruitsOfItsPatternOnly)
{
    // F9 is a hammer. The tiles right above the bomb are falling into its emptied slot by then,
    // so they stay; so do lockers, the hammer, a fruit carrying another bomb and the two
    // fruits being swapped (S).
    struct Case {
        const char* name;
        std::vector<const char*> rows;
        TPoint bomb;
        std::vector<TPoint> swapped;
        std::vector<const char*> blown;
        std::vector<const char*> banned;
        std::vector<TPoint> tornWebs;
    };
    // The banned masks show the pattern: the 5×5 square around the bomb without its four corners,
    // clipped at the board's edge. In the second case the webbed and eaten fruits inside the
    // pattern are blown, and the web at (6,4) is torn.
    const std::vector<Case> cases = {
        {"in the corner", {"B1 F2 F3", "F4 F5", "F6"}, {1, 1}, {}, {"-- X X", "X X X", "X X"}, {"X X X", "X X X", "X X"}, {}},
        {"among lockers, specials, busy and webbed tiles",
         {"", "", "-- -- L1 L1 F2 L1 L1", "-- -- F9 B3 F1 W4 L2", "-- -- F2 L3 B1 E2 F4", "-- -- F4 F1 F5 F6 L3",
          "-- -- L1 L1 F3 L1 L1"},
         {5, 5},
         {{4, 6}, {3, 6}},
         {"", "", "", "-- -- -- -- -- X", "-- -- X -- -- X X", "-- -- -- -- X X", "-- -- -- -- X"},
         {"", "", "-- -- -- X X X", "-- -- X X X X X", "-- -- X X X X X", "-- -- X X X X X", "-- -- -- X X X"},
         {{6, 4}}},
    };
    // Colour 6 appears in the second case's rows, so six fruit kinds are allowed; the fixture
    // restores five.
    FruitKindCount = 6;
    driver.SetEffectDelay(1000, 1000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBoardData data = BoardFromAscii(c.rows);
        for (TTileObject& tile : data.Tiles)
            if (tile.Content == 9) tile.Content = kHammer;
        board.LoadBoard(data);
        if (!c.swapped.empty()) {
            driver.Click(c.swapped[0]);
            driver.Click(c.swapped[1]);
            ASSERT_EQ(board.TileStateAt(c.swapped[0]), kTileSwapping);
        }
        std::vector<TPoint> explosions;
        std::vector<TSimpleObjectArray> banned, blown;
        board.OnExplossionEffectRequest = [&](TGameBoard&, TPoint pos) { explosions.push_back(pos); };
        board.OnEnemiesBanned = [&](TGameBoard&, TSimpleObjectArray mask) { banned.push_back(mask); };
        board.OnFallingFruitsEffectRequest = [&](TGameBoard&, TBoardData, TSimpleObjectArray mask) { blown.push_back(mask); };
        driver.WebTears.clear();
        TSimpleObjectArray grouped;
        grouped.At(c.bomb) = true;
        // ClearGrouped runs before ExplodeBombs, so the slot under the bomb is already empty and
        // the tiles above it are falling.
        board.ClearGrouped(grouped);   // as the grouped tile is handed back
        board.ExplodeBombs(grouped);
        EXPECT_EQ(explosions, std::vector<TPoint>{c.bomb});
        ASSERT_EQ(banned.size(), 1u);
        EXPECT_EQ(banned[0], MaskFromAscii(c.banned));
        ASSERT_EQ(blown.size(), 1u);
        EXPECT_EQ(blown[0], MaskFromAscii(c.blown));
        EXPECT_EQ(driver.WebTears, c.tornWebs);
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                // Every blown tile and the bomb's own slot become blanks that are dropping; every
                // other tile keeps its kind.
                const bool emptied = blown[0].At(x, y) || TPoint{x, y} == c.bomb;
                EXPECT_EQ(board.Board().At(x, y).Kind == okTempBlank, emptied) << x << "," << y;
                if (emptied) {
                    EXPECT_EQ(board.TileStateAt({x, y}), kTileDropping);
                }
            }
        // Only the bomb that went off is gone.
        int bombsBefore = 0, bombsAfter = 0;
        for (const TTileObject& tile : data.Tiles) bombsBefore += tile.FruitBomb;
        for (const TTileObject& tile : board.Board().Tiles) bombsAfter += tile.FruitBomb;
        // The bomb at (4,4) lies inside the pattern but keeps its FruitBomb, so the total drops by
        // exactly one.
        EXPECT_EQ(bombsAfter, bombsBefore - 1);
    }
}

}  // namespace
