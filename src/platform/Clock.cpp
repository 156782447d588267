// Monotonic clock and sleeping on top of SDL's performance counter.
#include "Clock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

TSystemClock::TSystemClock()
    : frequency_(static_cast<std::int64_t>(SDL_GetPerformanceFrequency()))
{
    // Falls back to 1000 so that Frequency stays above 0, as TClock requires.
    if (frequency_ <= 0) frequency_ = 1000;
}

std::int64_t TSystemClock::Now() const
{
    return static_cast<std::int64_t>(SDL_GetPerformanceCounter());
}

void SleepTicks(std::int64_t ticks, std::int64_t frequency)
{
    if (ticks <= 0 || frequency <= 0) return;
    // Ticks become nanoseconds through double: 5000 ticks at 10 MHz sleep 500000 ns.
    const auto nanos = static_cast<std::int64_t>(static_cast<double>(ticks) * 1e9 / static_cast<double>(frequency));
    std::this_thread::sleep_for(std::chrono::nanoseconds(nanos));
}
