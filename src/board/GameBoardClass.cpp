// TGameBoard: creation, level lifecycle, the frame routine and the board's own timers.
#include "GameBoardClass.h"

#include "engine/GameRandom.h"

namespace {

constexpr int kShakeHoldTime = 500;
constexpr double kBounceDamping = 0.77;
constexpr double kBounceSpeed = 0.23;
constexpr int kSelectionAlphaStep = 10;
constexpr int kSelectionAlphaMin = 150;
constexpr int kSelectionAlphaMax = 255;

}  // namespace

TGameBoard::TGameBoard(TOmegaImageList& images)
    : images_(images)
{
    for (TTileObject& tile : board_.Tiles) {
        tile = TTileObject{};
        tile.Kind = okLocker;
        tile.LockerStyle = static_cast<std::uint8_t>(Random(3) + 1);
        tile.Content = static_cast<std::uint8_t>(Random(FruitKindsInPlay()) + 1);
    }
    wormEating_.SetSeq("AABBCCDDEEFFGGHHHH");
    wormEating_.Looped = true;
}

void TGameBoard::ResetForLevel()
{
    CanMatch = true;
    dragging_ = false;
    altRefill_ = false;
    hideSelection();
    shakeAmp_.fill(0);
    jitter_.fill(0);
    stopHint();
    noMatchTimer_ = 0;
    postDropPending_ = false;
    postDropTimer_ = 0;
    postDropArmedNow_ = false;
    hadFallingTiles_ = false;
    comboFlag_ = false;
    comboPos_ = TPoint{};
    ResetHintTimers();
    tileState_.fill(kTileIdle);
    drawFlowerThreshold();
    regenState_.fill(0);
    poppedUni_.fill(TPoppedUni{});
    hammersWaiting_ = TSimpleObjectArray{};
    // A bubble's colour wheel starts each level on its first colour, wherever the last level left it.
    uniColor_ = 1;
    uniTimer_ = 0;
}

void TGameBoard::LoadBoard(const TBoardData& data)
{
    board_ = data;
    for (int i = 0; i < kTileCount; ++i)
        tileState_[static_cast<std::size_t>(i)] =
            board_.Tiles[static_cast<std::size_t>(i)].Kind == okUnused ? kTileStopper : kTileIdle;
    shakeAmp_.fill(0);
    jitter_.fill(0);
    waveActive_ = false;
    hideSelection();
    dragging_ = false;
    // What showed on the old tiles does not carry over to the new ones: a hint pair, a
    // bubble still popping, a hammer waiting for its blow, a fruit waiting to regrow.
    stopHint();
    poppedUni_.fill(TPoppedUni{});
    hammersWaiting_ = TSimpleObjectArray{};
    regenState_.fill(0);
    hadFallingTiles_ = false;
}

void TGameBoard::RandomizeContents()
{
    // A new board is dealt from the clock, so no two level starts look alike.
    Randomize();
    for (TTileObject& tile : board_.Tiles) {
        tile.Content = static_cast<std::uint8_t>(Random(FruitKindsInPlay()) + 1);
        tile.BlasterColor = 1;
    }
    ResetHintTimers();
    drawFlowerThreshold();
}

void TGameBoard::ProcessFrame()
{
    if (!CanDraw || !Visible) return;
    advanceBeforeDrawing();
    Draw();
    advanceAfterDrawing();
}

void TGameBoard::advanceBeforeDrawing()
{
    advanceUniColor();
    advanceWormTimers();
    advanceBlasterWave();
    advanceShake();
    rollJitter();
    advanceHintTimer();
    advanceNoMatchTimer();
    advanceNoMoreMovesTimer();
    advanceBounce();
    markFalls();
    moveFalls();
    wormEating_.Step();
    wormEatingTile_ = wormEating_.Current();
    stepHintWobble();
}

void TGameBoard::advanceAfterDrawing()
{
    advancePoppedUni();
    pulseSelection();
    advanceHintShown();
    advancePostDrop();
}

bool TGameBoard::AtRest() const
{
    if (postDropPending_) return false;
    for (const std::uint8_t s : tileState_)
        if (!IsAtRest(s)) return false;
    return true;
}

void TGameBoard::SetShakeAmp(TPoint pos, int amplitude)
{
    if (IsOnBoard(pos)) shakeAmp_[static_cast<std::size_t>(TileIndex(pos))] = amplitude < 0 ? 0 : amplitude;
}

void TGameBoard::advanceShake()
{
    // A shake holds for half a second, then fades by one pixel per frame.
    shakeTimer_ += FrameTime;
    if (shakeTimer_ < kShakeHoldTime) return;
    shakeTimer_ = kShakeHoldTime;
    for (int& amplitude : shakeAmp_)
        if (amplitude > 0) --amplitude;
}

// Only the look shakes, so the jitter never takes the game's dice.
void TGameBoard::rollJitter()
{
    for (int i = 0; i < kTileCount; ++i)
        jitter_[static_cast<std::size_t>(i)] = LooksRandom(shakeAmp_[static_cast<std::size_t>(i)]);
}

void TGameBoard::advanceBounce()
{
    for (TBounce& b : bounce_) {
        if (b.State == 0) continue;
        const double step = (b.High - b.Low) * kBounceSpeed;
        if (b.State == 2) {
            b.Pos += step;
            if (b.Pos >= b.High) {
                b.Pos = b.High;
                b.State = 1;
                b.Low += kBounceDamping;
                if (b.High < b.Low) b.State = 0;
            }
        } else {
            b.Pos -= step;
            if (b.Pos <= b.Low) {
                b.Pos = b.Low;
                b.State = 2;
                b.High -= kBounceDamping;
                if (b.Low > b.High) b.State = 0;
            }
        }
    }
}

// The frame breathes between faint and full, one step for each frame it was drawn.
void TGameBoard::pulseSelection()
{
    if (!selectionShown_ || !IsOnBoard(selectedPos_)) return;
    if (selectionRising_) {
        selectionAlpha_ += kSelectionAlphaStep;
        if (selectionAlpha_ > kSelectionAlphaMax) {
            selectionAlpha_ = kSelectionAlphaMax;
            selectionRising_ = false;
        }
    } else {
        selectionAlpha_ -= kSelectionAlphaStep;
        if (selectionAlpha_ < kSelectionAlphaMin) {
            selectionAlpha_ = kSelectionAlphaMin;
            selectionRising_ = true;
        }
    }
}

void TGameBoard::landColumn(int x)
{
    for (int y = 1; y <= kBoardSize; ++y) bounce_[static_cast<std::size_t>(TileIndex(x, y))] = TBounce{0, -2, 2, 2};
}
