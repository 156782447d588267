// TGameBoard: creation, level lifecycle, the frame routine and the board's own timers.
#include "GameBoardClass.h"

#include "engine/GameRandom.h"

int SharedPulseFrame = 0;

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
    hintShowing_ = false;
    hintMarks_ = TSimpleObjectArray{};
    noMatchTimer_ = 0;
    postDropPending_ = false;
    postDropTimer_ = 0;
    hadFallingTiles_ = false;
    comboFlag_ = false;
    comboPos_ = TPoint{};
    ResetHintTimers();
    tileState_.fill(kTileIdle);
    drawFlowerThreshold();
}

void TGameBoard::LoadBoard(const TBoardData& data)
{
    board_ = data;
    for (int i = 0; i < kTileCount; ++i)
        tileState_[static_cast<std::size_t>(i)] =
            board_.Tiles[static_cast<std::size_t>(i)].Kind == okUnused ? kTileStopper : kTileIdle;
    shakeAmp_.fill(0);
    jitter_.fill(0);
    hideSelection();
    dragging_ = false;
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
    // Uni colour, worm timers and the blaster wave advance first (specials and enemies).
    advanceShake();
    rollJitter();
    // Hint, no-match and no-more-moves timers advance here.
    advanceBounce();
    markFalls();
    moveFalls();
    wormEating_.Step();
    wormEatingTile_ = wormEating_.Current();
}

void TGameBoard::advanceAfterDrawing()
{
    pulseSelection();
    advancePostDrop();
}

void TGameBoard::ResetHintTimers()
{
    hintTimer_ = 0;
    noMoreMovesReported_ = false;
    noMoreMovesTimer_ = 0;
}

void TGameBoard::ResetNoMatchTimer()
{
    noMatchTimer_ = 0;
    if (OnNoMatchTimerReset) OnNoMatchTimerReset(*this);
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

bool TGameBoard::IsOffBoard(TPoint pos) const
{
    return !IsOnBoard(pos) || board_.At(pos).Kind == okUnused;
}

bool TGameBoard::IsLockerAt(TPoint pos) const
{
    return IsOnBoard(pos) && board_.At(pos).Kind == okLocker;
}

bool TGameBoard::IsTileWebbed(TPoint pos) const
{
    return IsOnBoard(pos) && board_.At(pos).Web != 0;
}

int TGameBoard::CountWebs() const
{
    int webs = 0;
    for (const TTileObject& tile : board_.Tiles) webs += tile.Web != 0 ? 1 : 0;
    return webs;
}
