/*
 * Plays the collapse of a lost board. StartLostBoard copies the board and sets each tile in play
 * to resting. Phase 1 trembles for ShakingTime ms. Phase 2 drops tiles in batches every
 * DroppingTriggerInterval, while moveTiles carries falling and bouncing tiles off the screen.
 * OnTimeForDialogWindow fires once, when 70% of the counted tiles have dropped. The effect goes
 * idle once every tile is gone, after drawing that last frame.
 */
#include "LostBoardEffectClass.h"

#include "TileContentDraw.h"
#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"

namespace {

// Cumulative offsets of a bounce: each step adds the difference from the one before, so a tile
// rises 40 px and ends 100 px below where the bounce began.
constexpr int kBounceOffsets[] = {-10, -20, -30, -40, -28, -14, -2, 10, 26, 40, 60, 80, 100};
constexpr double kDialogShare = 0.7;
constexpr int kOffScreenY = 700;

}  // namespace

TLostBoardEffect::TLostBoardEffect(TOmegaImageList& images)
    : images_(images)
{
}

void TLostBoardEffect::ClearAll()
{
    phase_ = 0;
    state_.fill(tsGone);
}

void TLostBoardEffect::StartLostBoard(const TBoardData& board)
{
    board_ = board;
    counted_ = 0;
    dropped_ = 0;
    dialogAsked_ = false;
    for (int i = 0; i < kTileCount; ++i) {
        const TPoint at = TilePixel(TPoint{i / kBoardSize + 1, i % kBoardSize + 1}, BoardLeft, BoardTop);
        x_[static_cast<std::size_t>(i)] = at.X;
        y_[static_cast<std::size_t>(i)] = at.Y;
        bounceStep_[static_cast<std::size_t>(i)] = 0;
        const bool inPlay = board_.Tiles[static_cast<std::size_t>(i)].Kind != okUnused;
        state_[static_cast<std::size_t>(i)] = inPlay ? tsResting : tsGone;
        counted_ += inPlay ? 1 : 0;
    }
    phase_ = 1;
    timer_ = 0;
    dropTimer_ = 0;
}

void TLostBoardEffect::ProcessFrame()
{
    if (!Visible || phase_ == 0) return;
    if (phase_ == 1) {
        timer_ += FrameTime;
        if (timer_ >= ShakingTime) {
            counted_ = 0;
            for (const TTileState s : state_) counted_ += s == tsResting ? 1 : 0;
            phase_ = 2;
        }
    } else {
        dropTimer_ += FrameTime;
        if (dropTimer_ >= DroppingTriggerInterval) {
            dropTimer_ = 0;
            dropSome();
        }
        moveTiles();
    }
    draw();
    // With 60 tiles in play, the dialog is requested after 42 drops.
    if (phase_ == 2 && !dialogAsked_ && dropped_ >= kDialogShare * counted_) {
        dialogAsked_ = true;
        if (OnTimeForDialogWindow) OnTimeForDialogWindow(*this);
    }
    bool anyLeft = false;
    for (const TTileState s : state_) anyLeft = anyLeft || s != tsGone;
    if (!anyLeft) phase_ = 0;
}

// Three drops: in the lowest row that still has a resting tile, two rows and four rows above it.
void TLostBoardEffect::dropSome()
{
    int lowest = 0;
    for (int y = kBoardSize; y >= 1 && lowest == 0; --y)
        for (int x = 1; x <= kBoardSize; ++x)
            if (state_[static_cast<std::size_t>(TileIndex(x, y))] == tsResting) {
                lowest = y;
                break;
            }
    // With no resting tile left, nothing more drops.
    if (lowest == 0) return;
    for (int k = 0; k < kDropsPerTrigger; ++k) {
        // With lowest row 10, k = 0, 1 and 2 give rows 10, 8 and 6; a row above the top of the
        // board is skipped.
        const int row = lowest - 2 * k;
        if (row >= 1) dropInRow(row);
    }
}

bool TLostBoardEffect::dropInRow(int row)
{
    // Tries up to kColumnTries random columns and then gives up, so a sparse row may drop nothing
    // on this trigger.
    for (int attempt = 0; attempt < kColumnTries; ++attempt) {
        const int x = LooksRandom(kBoardSize) + 1;
        const std::size_t i = static_cast<std::size_t>(TileIndex(x, row));
        if (state_[i] != tsResting || board_.Tiles[i].Kind == okUnused) continue;
        state_[i] = tsFalling;
        ++dropped_;
        return true;
    }
    return false;
}

void TLostBoardEffect::moveTiles()
{
    for (std::size_t i = 0; i < state_.size(); ++i) {
        if (state_[i] == tsFalling) {
            y_[i] += 25 + LooksRandom(10);
            // Past GroundPosY, each frame has a chance to start a bounce. A zero
            // OneBounceEveryProb means no bounce, and the tile is gone once it passes 700.
            if (y_[i] >= GroundPosY && OneBounceEveryProb > 0 && LooksRandom(OneBounceEveryProb) == 0) {
                state_[i] = tsBouncing;
                bounceStep_[i] = 0;
            } else if (y_[i] > kOffScreenY) {
                state_[i] = tsGone;
            }
        } else if (state_[i] == tsBouncing) {
            if (bounceStep_[i] >= kBounceSteps) {
                state_[i] = tsGone;
                continue;
            }
            // Step 0 adds -10, and step 4 adds +12 (-28 minus -40).
            y_[i] += kBounceOffsets[bounceStep_[i]] - (bounceStep_[i] > 0 ? kBounceOffsets[bounceStep_[i] - 1] : 0);
            ++bounceStep_[i];
        }
    }
}

void TLostBoardEffect::draw() const
{
    const TBoardTileImages images(images_);
    // Columns are drawn right to left, so a tile on the left is painted over its right neighbour.
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const std::size_t i = static_cast<std::size_t>(TileIndex(x, y));
            if (state_[i] == tsGone) continue;
            DrawBoardTile(images, board_.At(x, y), x_[i] + LooksRandom(3), y_[i] + LooksRandom(3), UniFruitColorIndex,
                          PulseFrameOf(Pulse));
        }
}
