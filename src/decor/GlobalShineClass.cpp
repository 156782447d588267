/*
 * Every ShineInterval ms of calm, a gleam sweeps along the board's diagonals (column + row),
 * lighting only locker and fruit tiles with additive blending. The timer runs only between sweeps.
 * OnCanDrawConfirm may veto a sweep when it falls due, and a sweep then runs to its end without
 * asking again.
 */
#include "GlobalShineClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

namespace {

constexpr int kAdditiveBlend = 2;
constexpr int kFirstDiagonal = 2;    // column 1 + row 1
constexpr int kLastDiagonal = 2 * kBoardSize;

}  // namespace

TGlobalShine::TGlobalShine(TOmegaImageList& images)
    : images_(images)
{
}

void TGlobalShine::Reset()
{
    timer_ = 0;
    sweeping_ = false;
}

void TGlobalShine::Frame(const TBoardData& board)
{
    if (!Visible) return;
    if (!sweeping_) {
        timer_ += FrameTime;
        // A vetoed sweep resets the timer too, so the next try comes a full interval later.
        if (timer_ < ShineInterval) return;
        timer_ = 0;
        bool canDraw = true;
        if (OnCanDrawConfirm) OnCanDrawConfirm(*this, canDraw);
        if (!canDraw) return;
        sweeping_ = true;
        // The front starts kBandWidth before the first diagonal, so the corner tile brightens
        // gradually instead of appearing at full strength.
        front_ = kFirstDiagonal - kBandWidth;
    }
    front_ += kSweepStep;
    // The sweep ends only once the band has fully passed the last diagonal.
    if (front_ > kLastDiagonal + kBandWidth) {
        sweeping_ = false;
        return;
    }
    TImageListItem* image = images_.Find(Img("TileShine"));
    if (!image) return;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = board.At(x, y);
            if (tile.Kind != okLocker && tile.Kind != okFruit) continue;
            const double distance = (x + y) - front_;
            // Example: a tile 0.8 diagonals from the front gets strength 0.5, so its alpha is 60 *
            // 2.5 * 0.5 = 75.
            if (std::abs(distance) >= kBandWidth) continue;
            // Brightest on the front, the leading tile ahead of it, the trailing one behind.
            const double strength = 1.0 - std::abs(distance) / kBandWidth;
            const int frame = distance < 0 || ShineFrameCount < 2 ? 0 : 1;
            const TPoint at = TilePixel(TPoint{x, y}, BoardLeft, BoardTop);
            image->DrawColor(at.X, at.Y, 0, 0.5f, 0.5f, 1, 1, 255, 255, 255,
                             static_cast<int>(ShineAlpha * 2.5 * strength), frame, kAdditiveBlend);
        }
}
