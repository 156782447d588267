/*
 * Draws a small figure that idles with blinks and sways, optionally after a wait, and hops once
 * when cheered. Idle sets the wait, restarts the idle clock and cancels any cheer. CheerUp starts
 * a hop that overrides the idle until cheerAngle_ passes its end. The angle then returns to -1,
 * and the idle resumes from its clock.
 */
#include "SmallElowaClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <cmath>
#include <numbers>

namespace {

// Tiles: 0 standing, 1 eyes closed, 2 and 3 a sway, 4 arms up, 5 the hop's top.
constexpr int kBlinkEveryMs = 3300, kBlinkMs = 150, kSwayEveryMs = 1200;
constexpr int kCheerStep = 6;
constexpr float kHopHeight = 14;

}  // namespace

TSmallElowa::TSmallElowa(TOmegaImageList& images) : images_(images) {}

void TSmallElowa::Place(int left, int top)
{
    Left = left;
    Top = top;
}

void TSmallElowa::Idle(int waitMs)
{
    waitMs_ = waitMs;
    clock_ = 0;
    cheerAngle_ = -1;
}

void TSmallElowa::CheerUp()
{
    cheerAngle_ = 0;
}

void TSmallElowa::Frame()
{
    if (!Visible) return;
    int tile = 0;
    float lift = 0;
    if (cheerAngle_ >= 0) {
        cheerAngle_ += kCheerStep;
        // The arc is capped at twice CheerUpAngleLimit, so the hop lands and then rests while the
        // cheer runs on. Half-way through the arc, the lift reaches the full 14 px.
        const int arc = std::min(cheerAngle_, CheerUpAngleLimit * 2);
        lift = kHopHeight * std::sin(static_cast<float>(arc) / (CheerUpAngleLimit * 2) * std::numbers::pi_v<float>);
        tile = cheerAngle_ < CheerUpAngleLimit ? 4 : 5;
        // The cheer lasts (MaxCheerUpAngle + CheerUpAngleLimit) / 6 frames before the idle
        // resumes.
        if (cheerAngle_ >= MaxCheerUpAngle + CheerUpAngleLimit) cheerAngle_ = -1;
    } else if (waitMs_ > 0) {
        // During the wait, tile 0 is drawn and the idle clock stays frozen.
        waitMs_ -= FrameTime;
    } else {
        clock_ += FrameTime;
        // The figure blinks for the first 150 ms of every 3300 ms. Otherwise 1200 ms buckets cycle
        // tiles 0, 2, 0, 3; for example, a clock of 1300 falls in bucket 1 and gives tile 2.
        if (clock_ % kBlinkEveryMs < kBlinkMs) tile = 1;
        else tile = (clock_ / kSwayEveryMs) % 4 == 1 ? 2 : (clock_ / kSwayEveryMs) % 4 == 3 ? 3 : 0;
    }
    images_.DrawSmooth(Img("SmallElowa"), Left, Top - static_cast<int>(lift), 0, 0, 0, 1, 1, 255, 255, 255, 255, tile);
}
