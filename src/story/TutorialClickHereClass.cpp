/*
 * Points an arrow at the spots of kSpots in order. Start shows spot 1, and each Advance moves to
 * the next spot and restarts the wait and the arrow's fade. Hover maps a pointer position to a
 * board tile and compares it with the current spot. Frame waits WaitingTime, then fades the arrow
 * in and draws it swaying. Start and Advance report each spot change through OnPointSpotIdxChange.
 */
#include "TutorialClickHereClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>

namespace {

struct TOffset {
    int X, Y;
};
constexpr TOffset kRightArrowOffset{22, -44};
constexpr TOffset kLeftArrowOffset{-73, -44};

}  // namespace

TTutorialClickHere::TTutorialClickHere(TOmegaImageList& images)
    : images_(images)
{
    sway_.SetUp(-0.1f, 0.1f, 0.015f, 0.015f);
}

void TTutorialClickHere::Start()
{
    active_ = true;
    onTarget_ = false;
    spotIdx_ = 1;
    arrowAlpha_ = StartingArrowAlpha;
    waited_ = 0;
    if (OnPointSpotIdxChange) OnPointSpotIdxChange(*this, spotIdx_);
}

void TTutorialClickHere::Advance()
{
    if (!active_ || !Visible) return;
    ++spotIdx_;
    // After the eighth spot spotIdx_ becomes 9 and the guide goes inactive, but the change is
    // still reported.
    if (spotIdx_ > kSpotCount) active_ = false;
    onTarget_ = false;
    arrowAlpha_ = StartingArrowAlpha;
    waited_ = 0;
    if (OnPointSpotIdxChange) OnPointSpotIdxChange(*this, spotIdx_);
}

TBoardTile TTutorialClickHere::SpotTile() const
{
    if (spotIdx_ < 1 || spotIdx_ > kSpotCount) return TBoardTile{};
    return kSpots[static_cast<std::size_t>(spotIdx_ - 1)].Tile;
}

bool TTutorialClickHere::Hover(int x, int y)
{
    if (!active_ || !Visible) return false;
    const auto axis = [](int pixel, int origin) {
        // Pixels map to tiles from 1, and 0 means off the board. With BoardLeft 215 and 46-pixel
        // tiles, x 215..260 is column 1 and x 261 is column 2. x 168 gives -1 / 46 = 0 and x 100
        // gives -1, which becomes 0.
        const int tile = (pixel - origin + kTilePixels) / kTilePixels;
        return tile < 0 || tile > kBoardTiles ? 0 : tile;
    };
    const TBoardTile tile{axis(x, BoardLeft), axis(y, BoardTop)};
    onTarget_ = tile == SpotTile();
    return onTarget_;
}

void TTutorialClickHere::Stop()
{
    active_ = false;
    onTarget_ = false;
}

void TTutorialClickHere::Frame()
{
    if (!active_ || !Visible) return;
    // The frame in which the wait runs out also draws.
    if (waited_ < WaitingTime) {
        waited_ += FrameTime;
        if (waited_ < WaitingTime) return;
    }
    sway_.Step();
    arrowAlpha_ = std::min(arrowAlpha_ + ArrowAlphaStep, MaxArrowAlpha);
    const TSpot& spot = kSpots[static_cast<std::size_t>(spotIdx_ - 1)];
    const TOffset offset = spot.ArrowRight ? kRightArrowOffset : kLeftArrowOffset;
    // Frames come in pairs per Style, right arrow first. Style 1 with the arrow on the left uses
    // frame 3.
    const int frame = spot.Style * 2 + (spot.ArrowRight ? 0 : 1);
    // The constructor keeps the sway in -0.1..0.1, so the rotation varies by up to 0.4 either side
    // and the scale stays within 0.975..1.025.
    const float v = sway_.Value;
    if (TImageListItem* arrow = images_.Find(Img("TutorialClickHere")))
        arrow->DrawColor(BoardLeft + kTilePixels * (spot.Tile.X - 1) + offset.X,
                         BoardTop + kTilePixels * (spot.Tile.Y - 1) + offset.Y, v * 4 + 360, 0.5f, 0.5f, 1 + v / 4,
                         1 + v / 4, 255, 255, 255, arrowAlpha_, frame, 0);
}
