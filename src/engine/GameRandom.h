// The program's one random generator: every dice roll of the game comes from here, so a
// test can seed it or script it and replay a whole level. What only changes the look (a
// shaking tile's jitter) rolls a second generator of its own, so the screen never takes the
// game's dice, however often it is drawn.
#pragma once

#include <cstdint>
#include <functional>

// A uniform integer 0..n-1; 0 when n is 0 or below (the game asks for Random(0) in normal play).
int Random(int n);

// Starts the generator over from a fixed seed.
void RandomSeed(std::uint64_t seed);

// Reseeds from the clock, as the board does when it draws new contents for all tiles.
void Randomize();

// Where Randomize reads the clock; the machine's monotonic counter unless replaced.
// An empty function restores the machine clock.
void SetRandomClock(std::function<std::uint64_t()> clock);

// Replaces the generator: every Random(n) with n > 0 returns script(n), taken modulo n.
// An empty function returns to the generator.
void SetRandomScript(std::function<int(int n)> script);

// ---- Looks only ----

// A uniform integer 0..n-1 for the look alone; 0 when n is 0 or below.
int LooksRandom(int n);
// Starts the looks generator over from a fixed seed.
void LooksRandomSeed(std::uint64_t seed);
// As SetRandomScript, for the looks generator.
void SetLooksRandomScript(std::function<int(int n)> script);
