/*
 * Drives the shuffle in four phases, one ProcessFrame call per frame. First the old board trembles
 * for FirstShakeTime, then its tiles fly to random edge points. The new tiles fly back from those
 * points to their places, and a second tremble of SecondShakeTime follows, after which OnFinished
 * hands the new board back. Both boards are copied at the start, and the same per-tile flights
 * carry both journeys.
 */
#include "ShuffleAwayEffectClass.h"

#include "TileContentDraw.h"
#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"

TShuffleAwayEffect::TShuffleAwayEffect(TOmegaImageList& images)
    : images_(images)
{
}

void TShuffleAwayEffect::ClearAll()
{
    phase_ = phIdle;
}

void TShuffleAwayEffect::StartShuffleAway(const TBoardData& oldBoard, const TBoardData& newBoard)
{
    oldBoard_ = oldBoard;
    newBoard_ = newBoard;
    for (int i = 0; i < kTileCount; ++i) {
        const TPoint at = TilePixel(TPoint{i / kBoardSize + 1, i % kBoardSize + 1}, BoardLeft, BoardTop);
        TEdgeFlight& flight = flights_[static_cast<std::size_t>(i)];
        flight.Place(at.X, at.Y);
        // Where each tile whirls off to is only a look.
        const TPoint edge = EdgePoint(LooksRandom(kEdgePointCount));
        flight.Aim(edge.X, edge.Y);
    }
    phase_ = phShaking;
    timer_ = 0;
}

void TShuffleAwayEffect::ProcessFrame()
{
    if (!Visible || phase_ == phIdle) return;
    switch (phase_) {
    case phShaking:
        timer_ += FrameTime;
        // The timer grows by FrameTime each frame, so the shake ends on the first frame whose
        // total reaches the set time.
        if (timer_ >= FirstShakeTime) {
            phase_ = phFlyingOut;
            PlaySound(Sfx("WhipAway"));
        }
        break;
    case phFlyingOut:
        if (StepFlights(flights_)) {
            for (int i = 0; i < kTileCount; ++i) {
                const TPoint at = TilePixel(TPoint{i / kBoardSize + 1, i % kBoardSize + 1}, BoardLeft, BoardTop);
                // Each flight is re-aimed at its own tile from wherever it stopped at the edge, so
                // the way back starts from the point the outgoing tile reached.
                flights_[static_cast<std::size_t>(i)].Aim(at.X, at.Y);
            }
            phase_ = phFlyingIn;
        }
        break;
    case phFlyingIn:
        if (StepFlights(flights_)) {
            phase_ = phSettling;
            timer_ = 0;
        }
        break;
    case phSettling:
        timer_ += FrameTime;
        if (timer_ >= SecondShakeTime) {
            phase_ = phIdle;
            if (OnFinished) OnFinished(*this, newBoard_);
            // Returns before drawing, so the effect draws nothing in the frame it finishes.
            return;
        }
        break;
    case phIdle:
        return;
    }
    draw();
}

void TShuffleAwayEffect::draw() const
{
    const TBoardTileImages images(images_);
    const bool showsOld = phase_ == phShaking || phase_ == phFlyingOut;
    const TBoardData& board = showsOld ? oldBoard_ : newBoard_;
    // There is no jitter while flying out. Trembling and flying in use a horizontal range of 3,
    // settling uses 2, and every phase but flying out uses 2 vertically.
    const int jitterX = phase_ == phFlyingOut ? 0 : (phase_ == phSettling ? 2 : 3);
    const int jitterY = phase_ == phFlyingOut ? 0 : 2;
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TEdgeFlight& flight = flights_[static_cast<std::size_t>(TileIndex(x, y))];
            DrawBoardTile(images, board.At(x, y), flight.DrawX() + LooksRandom(jitterX),
                          flight.DrawY() + LooksRandom(jitterY), UniFruitColorIndex, PulseFrameOf(Pulse));
        }
}
