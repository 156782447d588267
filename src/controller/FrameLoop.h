// The main loop: input between frames, a frame whenever the timer says one is due, and
// sleep in between so the game stays light on the processor.
#pragma once

class TGameWindow;
class TOmegaTimer;
class TWindowEvents;

// Runs until keepRunning becomes false (set by the receiver, usually on close).
void RunFrameLoop(TGameWindow& window, TOmegaTimer& timer, TWindowEvents& receiver, const bool& keepRunning);
