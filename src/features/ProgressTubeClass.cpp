/*
 * Drives the fruit meter. AddOneFruit raises a count capped at the target, and each update moves
 * the drawn energy toward it by EnergyUpdStep, reporting OnFull once on reaching the target until
 * Reset. Show and Hide slide the meter between HidingPosY and Top at MoveStep per update; Paused
 * freezes the energy but not the slide. Draw layers the background, energy, edge covers and glass.
 */
#include "ProgressTubeClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TProgressTube::TProgressTube(TOmegaImageList& images)
    : images_(images)
{
    Reset();
}

int TProgressTube::target() const
{
    // Never below 1, since Update compares against it and Draw divides by it.
    return std::max(FruitCountTarget, 1);
}

void TProgressTube::Reset()
{
    motion_ = TMotion::Still;
    count_ = 0;
    shown_ = 0;
    full_ = false;
}

void TProgressTube::Show()
{
    // Show always restarts from the hidden height, at Left.
    x_ = Left;
    y_ = HidingPosY;
    motion_ = TMotion::SlidingDown;
}

void TProgressTube::Hide()
{
    motion_ = TMotion::SlidingUp;
}

void TProgressTube::AddOneFruit()
{
    count_ = std::min(count_ + 1, target());
}

void TProgressTube::Update()
{
    if (!Visible) return;
    if (motion_ == TMotion::SlidingDown) {
        y_ = std::min(y_ + MoveStep, Top);
        if (y_ == Top) motion_ = TMotion::Still;
    } else if (motion_ == TMotion::SlidingUp) {
        y_ = std::max(y_ - MoveStep, HidingPosY);
        if (y_ == HidingPosY) motion_ = TMotion::Still;
    }
    if (Paused) return;
    // Full is judged on the animated energy, which follows the count at a steady pace.
    shown_ = std::min(shown_ + EnergyUpdStep, static_cast<double>(count_));
    if (shown_ >= target() && !full_) {
        full_ = true;
        if (OnFull) OnFull(*this);
    }
}

void TProgressTube::Draw() const
{
    if (!Visible) return;
    if (TImageListItem* bg = images_.Find(Img("ProgressTubeBG"))) bg->Draw(x_, y_, 0);
    // Half of a 50 target shows 25 / 50 × 337 = 168.5, which rounds to even as 168, so the source
    // part's left edge sits at 337 − 168 = 169.
    const int filled = RoundHalfEven(shown_ / target() * FullEnergyPixel);
    if (filled > 0)
        if (TImageListItem* energy = images_.Find(Img("ProgressTubeEnergy")))
            energy->DrawPart(TRect{FullEnergyPixel - filled, 0, EnergyWidth, EnergyHeight}, x_ + EnergyAdjustX,
                             y_ + EnergyAdjustY, 0, 0, 0, 1, 1, 255, 255, 255, 255, false, false, 0);
    if (TImageListItem* covers = images_.Find(Img("ProgressTubeEdgeCovers"))) {
        covers->Draw(x_ + LeftCoverAdjX, y_ + LeftCoverAdjY, 0);
        covers->Draw(x_ + RightCoverAdjX, y_ + RightCoverAdjY, 1);
    }
    if (TImageListItem* glass = images_.Find(Img("ProgressTubeGlass"))) glass->Draw(x_ + TubeGlassAdjX, y_ + TubeGlassAdjY, 0);
}

void TProgressTube::LoadSizes()
{
    const TTileSize glass = images_.TileSize(Img("ProgressTubeGlass"));
    if (glass.Width > 0) {
        TubeGlassWidth = glass.Width;
        TubeGlassHeight = glass.Height;
    }
    const TTileSize covers = images_.TileSize(Img("ProgressTubeEdgeCovers"));
    if (covers.Width > 0) {
        EdgeCoverWidth = covers.Width;
        EdgeCoverHeight = covers.Height;
    }
}
