// A level start seeded the same plays the same, whatever the game did before it: what shows
// between levels (the dust over the screens, a bubble's colour wheel) must not take the
// game's dice or carry into the next level.
#include "LevelGame.h"

#include "engine/GameRandom.h"

#include <gtest/gtest.h>

namespace {

constexpr std::uint64_t kSeed = 4242;

// What a level start leads to: the board once it rests, the dice rolled after it, and the
// colour a uni bubble would burst into a while later.
struct TReplay {
    TBoardData Board;
    std::vector<int> Dice;
    int UniColour = 0;
    friend bool operator==(const TReplay&, const TReplay&) = default;
};

class LevelReplay : public LevelGame {
public:
    void TearDown() override
    {
        SetRandomClock({});
        LevelGame::TearDown();
    }

    // The level started on fixed dice and a fixed clock, as a replay starts it.
    TReplay Replay(int level)
    {
        RandomSeed(kSeed);
        SetRandomClock([tick = kSeed]() mutable { return tick++; });
        TReplay replay;
        PlayLevel(level);
        if (HasFatalFailure()) return replay;
        Frames(90);   // three seconds of a board left alone: its hint, the shine, the dust
        TGameBoard& board = Level().Board.Board;
        replay.Board = board.Board();
        for (int i = 0; i < 8; ++i) replay.Dice.push_back(Random(1'000'000));
        // A bubble put on the board bursts into the colour its wheel shows now.
        TBoardData withBubble = board.Board();
        withBubble.At(5, 5).Kind = okFruit;
        withBubble.At(5, 5).Content = kUniFruit;
        withBubble.At(5, 5).Web = 0;
        board.LoadBoard(withBubble);
        board.ActivateSpecial({5, 5});
        replay.UniColour = board.Board().At(5, 5).Content;
        return replay;
    }
};

}  // namespace

TEST_F(LevelReplay, ALevelAfterAnotherPlaysAsInAFreshGame)
{
    StartOnMenu();
    const TReplay fresh = Replay(kPlainLevel);
    ASSERT_FALSE(HasFatalFailure());

    // Another game plays a level first, wins it after a while and comes back to the level
    // selection; the level started there from the same seed must play as in the fresh game.
    form.reset();
    saves = TMemorySaveFiles{};
    StartOnMenu();
    PlayLevel(kPlainLevel);
    Frames(137);
    LandTheLastFruit();
    ReachTheObjective();
    ASSERT_GT(RunUntil([&] { return Level().ResultWindow.Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
    Click(Level().ResultOK);
    WaitForScene(gsLevelSel);
    Frames(23);
    const TReplay after = Replay(kPlainLevel);
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_TRUE(after.Board == fresh.Board) << "the dealt board differs";
    EXPECT_EQ(after.Dice, fresh.Dice);
    EXPECT_EQ(after.UniColour, fresh.UniColour);
}
