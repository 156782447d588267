#include "LockerFillerClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

TLockerFiller::TLockerFiller(TOmegaImageList& images)
    : images_(images)
{
    dropY_.fill(-1);
}

TPoint TLockerFiller::SnakePlace(int step)
{
    const int row = kBoardSize - step / kBoardSize;
    const int along = step % kBoardSize;
    const bool fromRight = (kBoardSize - row) % 2 == 0;
    return TPoint{fromRight ? kBoardSize - along : along + 1, row};
}

void TLockerFiller::ClearAll()
{
    active_ = false;
    dropY_.fill(-1);
    landed_.fill(false);
}

void TLockerFiller::StartFilling(const TBoardData& board)
{
    board_ = board;
    dropY_.fill(-1);
    landed_.fill(false);
    gapTimer_ = 0;
    snakeStep_ = 0;
    // The first tile along the snake starts at once; the places before it are empty.
    while (snakeStep_ < kTileCount && board_.At(SnakePlace(snakeStep_)).Kind == okUnused) ++snakeStep_;
    if (snakeStep_ == kTileCount) {
        // A board without tiles has nothing to fill.
        active_ = false;
        if (OnFinish) OnFinish(*this);
        return;
    }
    active_ = true;
    startNext();
}

// One place of the snake: its tile starts at the top of the board; an unused place starts
// nothing but still takes its turn.
void TLockerFiller::startNext()
{
    if (snakeStep_ >= kTileCount) return;
    const TPoint place = SnakePlace(snakeStep_++);
    if (board_.At(place).Kind != okUnused) dropY_[static_cast<std::size_t>(TileIndex(place))] = BoardTop;
}

void TLockerFiller::ProcessFrame()
{
    if (!Visible || !active_) return;
    gapTimer_ += FrameTime;
    if (gapTimer_ >= GapInterval) {
        gapTimer_ = 0;
        startNext();
    }
    bool allLanded = true;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const std::size_t i = static_cast<std::size_t>(TileIndex(x, y));
            if (board_.At(x, y).Kind == okUnused) continue;
            if (dropY_[i] < 0) {
                allLanded = false;
                continue;
            }
            if (landed_[i]) continue;
            const int restY = BoardTop + kTilePixels * (y - 1);
            dropY_[i] += kDropStep;
            if (dropY_[i] >= restY) {
                dropY_[i] = restY;
                landed_[i] = true;
                // Every other tile bumps as it lands, in two voices.
                if (x % 2 == 1 && y % 2 == 1) PlaySound(Sfx("FruitBounce1"));
                if (x % 2 == 0 && y % 2 == 0) PlaySound(Sfx("FruitBounce2"));
            } else {
                allLanded = false;
            }
        }
    draw();
    if (allLanded) {
        active_ = false;
        if (OnFinish) OnFinish(*this);
    }
}

void TLockerFiller::draw() const
{
    TImageListItem* lockers = images_.Find(Img("Lockers"));
    if (!lockers) return;
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const int dropY = dropY_[static_cast<std::size_t>(TileIndex(x, y))];
            if (dropY < 0) continue;
            // Every tile arrives closed, whatever it holds.
            lockers->Draw(BoardLeft + kTilePixels * (x - 1) - 6, dropY - 2, board_.At(x, y).LockerStyle - 1);
        }
}
