#include "FrameLoop.h"

#include "engine/OmegaTimer.h"
#include "platform/GameWindow.h"

namespace {
// While the timer drives no frames (the window lost the focus) the loop only waits for input.
constexpr int kIdleWaitMs = 100;
}

void RunFrameLoop(TGameWindow& window, TOmegaTimer& timer, TWindowEvents& receiver, const bool& keepRunning)
{
    while (keepRunning) {
        window.PumpEvents(receiver);
        if (!keepRunning) break;
        timer.Poll();
        const std::int64_t wait = timer.TicksUntilDue();
        if (wait < 0)
            window.WaitForEvents(timer.ClockFrequency() * kIdleWaitMs / 1000, timer.ClockFrequency());
        else
            window.WaitForEvents(wait, timer.ClockFrequency());
    }
}
