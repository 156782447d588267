// The playing bot on the game's generated data: the moves it sees are the board's own, and
// greedy play wins a level of each objective kind in a sane share of its clock, the same way
// for the same seed.
#include "BotPlayer.h"
#include "LevelBot.h"
#include "board/BoardInput.h"
#include "controller/MainForm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// One game for the whole program: it starts once, as each of the report's workers does.
TLevelBot& Bot()
{
    static const std::unique_ptr<TLevelBot> bot = std::make_unique<TLevelBot>(VERDALUNE_DATA_DIR);
    return *bot;
}

bool samePair(const TBotMove& move, TPoint a, TPoint b)
{
    return (move.From == a && move.To == b) || (move.From == b && move.To == a);
}

}  // namespace

// The bot finds its moves from what shows; the board's hint search knows the truth. On many
// deals: the bot sees a swap exactly when the board has one, the hint's pair among them, and
// every swap it lists makes a group.
TEST(LevelBot, SeesTheSwapsTheBoardOffers)
{
    TLevelBot& bot = Bot();
    for (const TBotRun run : {TBotRun{1, 3, 1}, TBotRun{1, 10, 2}, TBotRun{2, 5, 3}, TBotRun{4, 9, 4}}) {
        ASSERT_TRUE(bot.StartAtRest(run)) << run.Island << "-" << run.Level;
        TFormMain& form = bot.Form();
        TGameBoard& board = form.Level().Board.Board;
        TBotPlayer player(form, TBotStrategy::Greedy, run.Seed);
        const std::vector<TBotMove> moves = player.Moves();
        TPoint a, b;
        const bool hint = board.FindHint(a, b);
        const bool anySwap = std::any_of(moves.begin(), moves.end(), [](const TBotMove& m) { return !m.Special; });
        EXPECT_EQ(anySwap, hint) << run.Island << "-" << run.Level;
        if (hint) {
            EXPECT_TRUE(std::any_of(moves.begin(), moves.end(), [&](const TBotMove& m) { return samePair(m, a, b); }))
                << "the hint's pair is missing";
        }
        for (const TBotMove& move : moves) {
            if (move.Special) continue;
            TBoardData swapped = board.Board();
            std::swap(swapped.At(move.From), swapped.At(move.To));
            EXPECT_TRUE(board.HasAnyGroup(swapped)) << "no group from " << move.From.X << "," << move.From.Y;
            EXPECT_GT(move.Value, 0);
        }
    }
}

// Greedy play through the player's mouse wins each objective kind well inside the clock.
TEST(LevelBot, GreedyWinsALevelOfEachObjectiveKind)
{
    struct TCase {
        int Island, Level;
        const char* Kind;
    };
    const TCase cases[] = {{1, 2, "fruit target"}, {1, 3, "fruits to collect"}, {1, 10, "tiles to clear"}};
    TLevelBot& bot = Bot();
    for (const TCase& c : cases)
        for (std::uint64_t seed : {1u, 2u}) {
            const TBotResult r = bot.Play({c.Island, c.Level, seed, TBotStrategy::Greedy});
            SCOPED_TRACE(std::string(c.Kind) + " seed " + std::to_string(seed));
            ASSERT_EQ(r.Failure, "");
            EXPECT_TRUE(r.Won);
            EXPECT_GE(r.Moves, 3);
            EXPECT_GT(r.Score, 0);
            EXPECT_NE(r.Medal, mdNone);
            // Not instant (a pause before each move) and not at the bell.
            EXPECT_GT(r.TimeShare(), 0.05);
            EXPECT_LT(r.TimeShare(), 0.9);
        }
}

// A broom stays in hand after a sweep while webs are left: the bot sweeps on (or hangs it back)
// instead of waiting for the board, which stayed closed to clicks until the bell.
TEST(LevelBot, SweepsOnWithTheBroomInHand)
{
    const TBotResult r = Bot().Play({2, 4, 1, TBotStrategy::Greedy, 3});   // webs on the board, three brooms
    ASSERT_EQ(r.Failure, "");
    EXPECT_GE(r.ToolUses, 2);
    EXPECT_TRUE(r.Won);
}

// The report compares levels by their seeds: a seed must play the same way every time.
TEST(LevelBot, TheSameSeedPlaysTheSameRun)
{
    TLevelBot& bot = Bot();
    const TBotRun run{1, 4, 7, TBotStrategy::Casual};
    const TBotResult first = bot.Play(run);
    const TBotResult again = bot.Play(run);
    ASSERT_EQ(first.Failure, "");
    EXPECT_EQ(again.PlayFrames, first.PlayFrames);
    EXPECT_EQ(again.Moves, first.Moves);
    EXPECT_EQ(again.Score, first.Score);
}
