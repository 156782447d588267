/*
 * Plays the board's exit in two phases. StartLockersAway copies the board and aims each tile's
 * flight at a random edge point. ProcessFrame lets the board tremble for FirstShakeTime ms, then
 * plays the whoosh and calls OnAboutSpreading once. It then steps the flights each frame until
 * StepFlights returns true. At that point the effect goes idle and calls OnFinished, without
 * drawing that frame.
 */
#include "LockersAwayEffectClass.h"

#include "TileContentDraw.h"
#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"

TLockersAwayEffect::TLockersAwayEffect(TOmegaImageList& images)
    : images_(images)
{
}

void TLockersAwayEffect::ClearAll()
{
    phase_ = 0;
}

void TLockersAwayEffect::StartLockersAway(const TBoardData& board)
{
    board_ = board;
    for (int i = 0; i < kTileCount; ++i) {
        const TPoint at = TilePixel(TPoint{i / kBoardSize + 1, i % kBoardSize + 1}, BoardLeft, BoardTop);
        TEdgeFlight& flight = flights_[static_cast<std::size_t>(i)];
        flight.Place(at.X, at.Y);
        const TPoint edge = EdgePoint(LooksRandom(kEdgePointCount));
        flight.Aim(edge.X, edge.Y);
    }
    phase_ = 1;
    timer_ = 0;
}

void TLockersAwayEffect::ProcessFrame()
{
    if (!Visible || phase_ == 0) return;
    if (phase_ == 1) {
        timer_ += FrameTime;
        if (timer_ >= FirstShakeTime) {
            phase_ = 2;
            PlaySound(Sfx("WhipAway"));
            if (OnAboutSpreading) OnAboutSpreading(*this);
        }
    } else if (StepFlights(flights_)) {
        phase_ = 0;
        if (OnFinished) OnFinished(*this);
        return;
    }
    draw();
}

void TLockersAwayEffect::draw() const
{
    const TBoardTileImages images(images_);
    // While trembling, each tile is drawn a few pixels off its place, with the offset picked anew
    // every frame.
    const bool trembling = phase_ == 1;
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TEdgeFlight& flight = flights_[static_cast<std::size_t>(TileIndex(x, y))];
            DrawBoardTile(images, board_.At(x, y), flight.DrawX() + (trembling ? LooksRandom(3) : 0),
                          flight.DrawY() + (trembling ? LooksRandom(2) : 0), UniFruitColorIndex, PulseFrameOf(Pulse));
        }
}
