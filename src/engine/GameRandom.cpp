/*
 * Keeps two independent xoshiro256** generators, one for game rolls and one for looks, each
 * created on first use from a fixed seed, so an unseeded run repeats the same rolls. A script
 * function can stand in for either, and Randomize reseeds the game generator from a replaceable
 * clock.
 */
#include "GameRandom.h"

#include "platform/Clock.h"

#include <utility>

namespace {

// xoshiro256**: fast, and its whole state comes from one 64-bit seed through splitmix64.
struct TGenerator {
    std::uint64_t s[4];

    void seed(std::uint64_t value)
    {
        for (std::uint64_t& word : s) {
            value += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = value;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word = z ^ (z >> 31);
        }
    }

    // k is only 7 or 45 here; a k of 0 would shift by 64, which C++ leaves undefined.
    static std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

    std::uint64_t next()
    {
        const std::uint64_t result = rotl(s[1] * 5, 7) * 9;
        const std::uint64_t t = s[1] << 17;
        s[2] ^= s[0];
        s[3] ^= s[1];
        s[1] ^= s[2];
        s[0] ^= s[3];
        s[2] ^= t;
        s[3] = rotl(s[3], 45);
        return result;
    }
};

// A generator with its test script: the game's dice, or the looks' own.
struct TDice {
    TGenerator generator;
    std::function<int(int)> script;

    int roll(int n)
    {
        // Returns before drawing or calling the script, so Random(0) leaves the sequence
        // untouched.
        if (n <= 0) return 0;
        if (script) {
            const int value = script(n) % n;
            // Folds a negative script value into range: -1 with n = 6 gives -1 % 6 = -1, then 5.
            return value < 0 ? value + n : value;
        }
        // Multiply-shift with rejection keeps every value equally likely.
        const auto range = static_cast<std::uint64_t>(n);
        // For n = 6, limit is 715827882 × 6 = 4294967292; draws whose top 32 bits fall in
        // 4294967292..4294967295 are rejected, so every remainder covers the same number of
        // values.
        const std::uint64_t limit = (0x100000000ull / range) * range;
        for (;;) {
            const std::uint64_t draw = generator.next() >> 32;
            if (draw < limit) return static_cast<int>(draw % range);
        }
    }
};

TDice makeDice(std::uint64_t seed)
{
    TDice dice{};
    dice.generator.seed(seed);
    return dice;
}

TDice& gameDice()
{
    static TDice instance = makeDice(0x5EED);
    return instance;
}

TDice& looksDice()
{
    static TDice instance = makeDice(0x100C5);
    return instance;
}

std::function<std::uint64_t()>& clockHook()
{
    static std::function<std::uint64_t()> hook;
    return hook;
}

}  // namespace

int Random(int n)
{
    return gameDice().roll(n);
}

void RandomSeed(std::uint64_t seed)
{
    gameDice().generator.seed(seed);
}

void Randomize()
{
    const auto& hook = clockHook();
    RandomSeed(hook ? hook() : static_cast<std::uint64_t>(TSystemClock().Now()));
}

void SetRandomClock(std::function<std::uint64_t()> clock)
{
    clockHook() = std::move(clock);
}

void SetRandomScript(std::function<int(int n)> script)
{
    gameDice().script = std::move(script);
}

int LooksRandom(int n)
{
    return looksDice().roll(n);
}

void LooksRandomSeed(std::uint64_t seed)
{
    looksDice().generator.seed(seed);
}

void SetLooksRandomScript(std::function<int(int n)> script)
{
    looksDice().script = std::move(script);
}
