/*
 * Sets up one reproducible soak game and undoes it afterwards. The constructor seeds the game's
 * generator from the seed and installs a clock that starts at seed × 7919 and adds 104729 on every
 * read. It also picks 3 to 6 fruit colours. The destructor sets five colours again and clears the
 * clock hook.
 */
#include "SoakSeed.h"

#include "engine/GameRandom.h"

TSoakSeed::TSoakSeed(int seed)
    : dice_(static_cast<std::uint32_t>(seed)), clockTicks_(static_cast<std::uint64_t>(seed) * 7919u)
{
    RandomSeed(static_cast<std::uint64_t>(seed));
    SetRandomClock([this] { return clockTicks_ += 104729u; });
    FruitKindCount = 3 + seed % 4;
}

TSoakSeed::~TSoakSeed()
{
    FruitKindCount = 5;
    SetRandomClock(nullptr);
}

int TSoakSeed::Roll(int n)
{
    return std::uniform_int_distribution<int>(0, n - 1)(dice_);
}

TBoardData TSoakSeed::RandomLevel(int& slots)
{
    TBoardData level;
    slots = 0;
    for (TTileObject& tile : level.Tiles) {
        // About one tile in twelve is a hole, and one in three of the rest is an open fruit. Every
        // tile still gets a style and a web roll.
        tile.Kind = Roll(12) == 0 ? okUnused : (Roll(3) == 0 ? okFruit : okLocker);
        tile.LockerStyle = static_cast<std::uint8_t>(Roll(3) + 1);
        tile.Web = Roll(15) == 0 ? 1 : 0;
        slots += tile.Kind == okUnused ? 0 : 1;
    }
    return level;
}
