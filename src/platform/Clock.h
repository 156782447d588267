// The monotonic clock the frame timer polls. Tests hand the timer a scripted clock instead.
#pragma once

#include <cstdint>

class TClock {
public:
    virtual ~TClock() = default;
    virtual std::int64_t Frequency() const = 0;   // ticks per second, above 0
    virtual std::int64_t Now() const = 0;
};

// The machine's high-resolution monotonic counter.
class TSystemClock final : public TClock {
public:
    TSystemClock();
    std::int64_t Frequency() const override { return frequency_; }
    std::int64_t Now() const override;

private:
    std::int64_t frequency_;
};

// Sleeps the calling thread for the given number of ticks of the clock's frequency;
// used for the sub-millisecond rest before a frame is due.
void SleepTicks(std::int64_t ticks, std::int64_t frequency);
