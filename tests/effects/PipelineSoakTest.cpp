// Seeded games of random clicks and drags on the real pipeline: the board's requests start
// the real effects and the controller's handlers call the board back. After every frame the
// board must be sound, and every tile handed to an effect must come back exactly once.
#include "platform/InputCodes.h"
#include "sandbox/SandboxBoard.h"
#include "support/Headless.h"
#include "support/SoakSeed.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

constexpr int kSeeds = 48;
constexpr int kChunks = 8;   // run side by side by CTest
constexpr int kPlayFrames = 2000;
constexpr int kRestBound = 1500;

// Which effect holds each tile, as the requests and reports say.
class TTileLedger {
public:
    explicit TTileLedger(TSandboxBoard& rig)
        : rig_(rig)
    {
        TGameBoard& board = rig.Board;
        const auto swapRequest = board.OnSwapEffectRequest;
        board.OnSwapEffectRequest = [this, swapRequest](TGameBoard& b, TSwappedObjectsData data, bool match) {
            take(data.Object1Pos, kTileSwapping);
            take(data.Object2Pos, kTileSwapping);
            swapRequest(b, data, match);
        };
        const auto opening = board.OnOpeningLockersEffectRequest;
        board.OnOpeningLockersEffectRequest = [this, opening](TGameBoard& b, TBoardData data, TSimpleObjectArray mask) {
            takeAll(mask, kTileOpening);
            opening(b, data, mask);
        };
        const auto grouped = board.OnGroupedFruitsEffectRequest;
        board.OnGroupedFruitsEffectRequest = [this, grouped](TGameBoard& b, TBoardData data, TSimpleObjectArray mask,
                                                             bool combos, TPoint pos) {
            takeAll(mask, kTileGrouped);
            grouped(b, data, mask, combos, pos);
        };
        for (TSwapEffect::TSwapEffectCompleteEvent* event : {&rig.Swap.OnEffectComplete, &rig.Swap.OnSwapBackComplete}) {
            const auto inner = *event;
            *event = [this, inner](TSwapEffect& s, TTileObjectKind k, TPoint a, TPoint b) {
                give(a);
                give(b);
                inner(s, k, a, b);
            };
        }
        const auto opened = rig.Opening.OnOpeningEffectComplete;
        rig.Opening.OnOpeningEffectComplete = [this, opened](TOpeningLockers& s, TSimpleObjectArray tile, bool last) {
            giveAll(tile);
            opened(s, tile, last);
        };
        const auto done = rig.Grouped.OnGroupingEffectComplete;
        rig.Grouped.OnGroupingEffectComplete = [this, done](TGroupedFruitsEffect& s, TBoardData data, TSimpleObjectArray tile) {
            giveAll(tile);
            done(s, data, tile);
        };
        const auto tool = rig.Grouped.OnNewToolAcquired;
        rig.Grouped.OnNewToolAcquired = [this, tool](TGroupedFruitsEffect& s, TPoint pos, int idx) {
            give(pos);
            tool(s, pos, idx);
        };
        const auto flower = rig.Grouped.OnNewFlowerAcquired;
        rig.Grouped.OnNewFlowerAcquired = [this, flower](TGroupedFruitsEffect& s, TPoint pos) {
            give(pos);
            flower(s, pos);
        };
    }

    std::string Fault;
    bool Empty() const
    {
        for (const std::uint8_t held : held_)
            if (held != 0) return false;
        return true;
    }
    std::uint8_t Held(int index) const { return held_[static_cast<std::size_t>(index)]; }

private:
    void take(TPoint tile, std::uint8_t state)
    {
        std::uint8_t& held = held_[static_cast<std::size_t>(TileIndex(tile))];
        if (held != 0 && Fault.empty()) Fault = "tile handed out twice" + at(tile);
        held = state;
    }
    void takeAll(const TSimpleObjectArray& mask, std::uint8_t state)
    {
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y)
                if (mask.At(x, y)) take({x, y}, state);
    }
    void give(TPoint tile)
    {
        std::uint8_t& held = held_[static_cast<std::size_t>(TileIndex(tile))];
        if (Fault.empty()) {
            if (held == 0) Fault = "tile reported back that no effect held" + at(tile);
            else if (rig_.Board.TileStateAt(tile) != held) Fault = "tile changed while an effect held it" + at(tile);
        }
        held = 0;
    }
    void giveAll(const TSimpleObjectArray& mask)
    {
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y)
                if (mask.At(x, y)) give({x, y});
    }
    static std::string at(TPoint tile) { return " at (" + std::to_string(tile.X) + ", " + std::to_string(tile.Y) + ")"; }

    TSandboxBoard& rig_;
    std::array<std::uint8_t, kTileCount> held_{};
};

std::string violation(const TSandboxBoard& rig, const TTileLedger& ledger, int slots)
{
    if (!ledger.Fault.empty()) return ledger.Fault;
    int liveSlots = 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = rig.Board.Board().At(x, y);
            const std::uint8_t state = rig.Board.TileStateAt({x, y});
            const std::string at = " at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            if ((tile.Kind == okUnused) != (state == kTileStopper)) return "unused tile and stopper state differ" + at;
            if (tile.Kind == okTempBlank && state != kTileDropping) return "empty slot not waiting to be filled" + at;
            if (tile.Kind == okLocker || tile.Kind == okFruit) {
                const bool fruitColour = tile.Content >= 1 && tile.Content <= FruitKindCount;
                const bool special = tile.Content == kUniFruit || (tile.Content >= kHammer && tile.Content <= kAerosol);
                if (!fruitColour && !special) return "invalid content " + std::to_string(tile.Content) + at;
            }
            // A busy tile is always held by the effect its state names, and only then.
            const std::uint8_t held = ledger.Held(TileIndex(x, y));
            const bool busy = state == kTileSwapping || state == kTileOpening || state == kTileGrouped;
            if (busy != (held != 0) || (busy && held != state)) return "tile busy without its effect" + at;
            liveSlots += tile.Kind == okUnused ? 0 : 1;
        }
    if (liveSlots != slots) return "board slots not conserved";
    return {};
}

bool atRest(const TSandboxBoard& rig)
{
    if (!rig.Pipeline.EffectsIdle() || rig.Board.PostDropPending()) return false;
    for (const std::uint8_t s : rig.Board.TileState())
        if (!IsAtRest(s)) return false;
    return true;
}

class PipelineSoak : public ::testing::TestWithParam<int> {
protected:
    THeadless h;
};

TEST_P(PipelineSoak, RandomPlayKeepsEveryTileAccountedForAndComesToRest)
{
    for (int seed = GetParam(); seed < kSeeds; seed += kChunks) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        TSoakSeed game(seed);
        const auto roll = [&](int n) { return game.Roll(n); };

        TSandboxBoard rig(h.Images, TPlaySound());
        TTileLedger ledger(rig);
        int landed = 0;
        int fallen = 0;
        const auto groundHit = rig.Falling.OnGroundHit;
        rig.Falling.OnGroundHit = [&](TFallingFruits& s, int colour, int column) {
            ++landed;
            groundHit(s, colour, column);
        };
        const auto cleared = rig.Grouped.OnGroupingEffectComplete;
        rig.Grouped.OnGroupingEffectComplete = [&](TGroupedFruitsEffect& s, TBoardData data, TSimpleObjectArray tile) {
            ++fallen;
            cleared(s, data, tile);
        };

        // A level: holes, lockers and open fruits, a few webs, flowers and tools.
        int slots = 0;
        const TBoardData level = game.RandomLevel(slots);
        const auto deal = [&] {
            rig.Board.LoadBoard(level);
            rig.Board.RandomizeContents();
            // A few collectables, which leave at the next fruit check.
            for (int i = 0; i < 3; ++i) {
                const TPoint p{roll(10) + 1, roll(10) + 1};
                TTileObject tile = rig.Board.Board().At(p);
                if (tile.Kind != okFruit) continue;
                TBoardData withSpecial = rig.Board.Board();
                withSpecial.At(p).Content = static_cast<std::uint8_t>(i == 0 ? kFlower : kMagicKey + roll(3));
                rig.Board.LoadBoard(withSpecial);
            }
            rig.Board.LockerCheck();
            rig.Board.FruitGroupCheck();
        };
        rig.Board.ResetForLevel();
        deal();

        TPoint dragFrom;
        int misses = 0;
        const auto centre = [](TPoint t) { return TPoint{kBoardLeft + 46 * (t.X - 1) + 23, kBoardTop + 46 * (t.Y - 1) + 23}; };
        for (int frame = 0; frame < kPlayFrames; ++frame) {
            if (dragFrom.X != 0) {
                const int dir = roll(4);
                const TPoint to = centre({dragFrom.X + (dir == 0) - (dir == 1), dragFrom.Y + (dir == 2) - (dir == 3)});
                rig.Board.MouseMove(to.X, to.Y);
                if (rig.Board.Dragging()) rig.Board.MouseDown(to.X, to.Y, kMouseLeft);
                rig.Board.SetDragging(false);
                dragFrom = {};
            } else if (roll(3) == 0) {
                const TPoint tile{roll(10) + 1, roll(10) + 1};
                const int action = roll(10);
                if (action < 5) {
                    TPoint a, b;
                    const bool found = rig.FindMove(a, b) && roll(4) != 0;
                    if (found) {
                        rig.Board.MouseDown(0, 0, kMouseRight);
                        rig.Board.MouseDown(centre(a).X, centre(a).Y, kMouseLeft);
                        rig.Board.MouseDown(centre(b).X, centre(b).Y, kMouseLeft);
                    }
                    // A stuck board at rest is dealt again, as the shuffle would.
                    misses = found || !atRest(rig) ? 0 : misses + 1;
                    if (misses == 10 && rig.Falling.InFlight() == 0) {
                        deal();
                        misses = 0;
                    }
                } else if (action < 7) {
                    rig.Board.MouseDown(centre(tile).X, centre(tile).Y, kMouseLeft);
                } else if (action < 9) {
                    rig.Board.SetDragging(true);
                    rig.Board.MouseDown(centre(tile).X, centre(tile).Y, kMouseLeft);
                    dragFrom = tile;
                } else {
                    rig.Board.MouseDown(roll(800), roll(600), roll(3));
                }
            }
            rig.Frame();
            const std::string broken = violation(rig, ledger, slots);
            ASSERT_TRUE(broken.empty()) << broken << " in frame " << frame;
        }

        int waited = 0;
        while ((!atRest(rig) || rig.Falling.InFlight() != 0) && waited < kRestBound) {
            rig.Frame();
            ++waited;
            const std::string broken = violation(rig, ledger, slots);
            ASSERT_TRUE(broken.empty()) << broken << " while settling";
        }
        EXPECT_TRUE(atRest(rig)) << "still moving " << kRestBound << " frames after the last click";
        EXPECT_TRUE(ledger.Empty());
        for (const std::uint8_t s : rig.Board.TileState()) EXPECT_TRUE(s == kTileIdle || s == kTileStopper);
        // Every fruit handed to the falling fruits lands, except the few that stay (specials).
        EXPECT_LE(landed, fallen);
        EXPECT_GT(landed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Chunks, PipelineSoak, ::testing::Range(0, kChunks));

}  // namespace
