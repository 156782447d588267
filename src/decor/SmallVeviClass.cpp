/*
 * Draws Small Vevi bobbing up and down at whichever of her two positions is selected, with beating
 * wings, and requests dust at a fixed rhythm.
 */
#include "SmallVeviClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

namespace {

constexpr int kWingTiles = 8;
constexpr int kDustEveryFrames = 12;
constexpr float kBobHeight = 4, kBobSpeed = 0.08f;

}  // namespace

TSmallVevi::TSmallVevi(TOmegaImageList& images) : images_(images) {}

void TSmallVevi::Place(int left1, int left2, int top, TSmallVeviPos pos)
{
    Left1 = left1;
    Left2 = left2;
    Top = top;
    SelectedPos = pos;
}

void TSmallVevi::Frame()
{
    if (!Visible) return;
    ++frame_;
    // The sine bob moves up to 4 pixels either way. One full bob takes about 2π / 0.08 ≈ 79
    // frames.
    const int y = Top + static_cast<int>(std::lround(kBobHeight * std::sin(frame_ * kBobSpeed)));
    images_.DrawSmooth(Img("SmallVevi"), X(), y, 0, 0, 0, 1, 1, 255, 255, 255, 255, frame_ % kWingTiles);
    // The dust point uses the bobbed y, so it follows her up and down.
    if (OnDustRequest && frame_ % kDustEveryFrames == 0) OnDustRequest(*this, X() + 16, y + 30);
}
