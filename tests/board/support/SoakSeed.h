// One seeded soak game: the game's generator and clock seeded from the seed, a separate dice
// for the player's moves and the level's layout, and the fruit colours in play. The
// program-wide values are given back when the game ends.
#pragma once

#include "board/GeneralDataClass.h"

#include <cstdint>
#include <random>

class TSoakSeed {
public:
    explicit TSoakSeed(int seed);
    ~TSoakSeed();
    TSoakSeed(const TSoakSeed&) = delete;
    TSoakSeed& operator=(const TSoakSeed&) = delete;

    // 0..n-1 from the player's dice.
    int Roll(int n);
    // A level of holes, lockers and open fruits with a few webs; slots counts the tiles in play.
    TBoardData RandomLevel(int& slots);

private:
    std::mt19937 dice_;
    std::uint64_t clockTicks_;
};
