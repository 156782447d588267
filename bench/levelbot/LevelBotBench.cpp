// The bot's speed: one whole level of the real game played headless by greedy play, from the
// objective panel to the win or the time-up, a new seed each time. The goal is well under a
// second of processor time per level, so the report over every level and seed runs in minutes.
#include "LevelBot.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>

namespace {

TLevelBot& Bot()
{
    static const std::unique_ptr<TLevelBot> bot = std::make_unique<TLevelBot>(VERDALUNE_DATA_DIR);
    return *bot;
}

// Args: island, level. An early level, a middle one and a late one with pests.
void BM_WholeLevel(benchmark::State& state)
{
    const int island = static_cast<int>(state.range(0)), level = static_cast<int>(state.range(1));
    std::uint64_t seed = 1;
    double gameSeconds = 0;
    for (auto _ : state) {
        const TBotResult result = Bot().Play({island, level, seed++, TBotStrategy::Greedy});
        if (!result.Failure.empty()) throw std::runtime_error(result.Failure);
        gameSeconds += result.PlayFrames * 0.03;
    }
    state.counters["game_s"] = benchmark::Counter(gameSeconds, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_WholeLevel)->Args({1, 2})->Args({3, 12})->Args({5, 24})->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
