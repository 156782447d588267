// TGameBoard: what the tools, the enemies and the fairy ask of the board through the
// controller, and the worm timers of fruits being eaten. Every position is checked: a
// pointer off the board (column or row 0 or 11) asks about no tile.
#include "GameBoardClass.h"

#include "engine/GameRandom.h"
#include "engine/OmegaImageList.h"

namespace {

// Number of random column draws RandomTopTile makes before it gives up and returns the default
// point.
constexpr int kTopTileTries = 10000;

bool isPiece(const TTileObject& tile)
{
    return tile.Kind == okLocker || tile.Kind == okFruit;
}

}  // namespace

// ---- Queries ----

bool TGameBoard::IsOffBoard(TPoint pos) const
{
    // True both outside the 1 to kBoardSize grid and on an unused slot inside it, so a click there
    // counts as off the board.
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

bool TGameBoard::IsWebbedPiece(TPoint pos) const
{
    return IsOnBoard(pos) && isPiece(board_.At(pos)) && board_.At(pos).Web != 0;
}

int TGameBoard::CountWebs() const
{
    int webs = 0;
    // Every slot is counted whatever its kind; blankSlot clears the web of an emptied slot, so
    // only webs on tiles still present add up.
    for (const TTileObject& tile : board_.Tiles) webs += tile.Web != 0 ? 1 : 0;
    return webs;
}

// WormState 1 is a fruit being eaten; advanceWormTimers moves it to 2 once WormEatingTime has
// passed.
int TGameBoard::CountBeingEaten() const
{
    int count = 0;
    for (const TTileObject& tile : board_.Tiles) count += tile.Kind == okFruit && tile.WormState == 1 ? 1 : 0;
    return count;
}

int TGameBoard::CountEaten() const
{
    int count = 0;
    for (const TTileObject& tile : board_.Tiles) count += tile.Kind == okFruit && tile.WormState == 2 ? 1 : 0;
    return count;
}

bool TGameBoard::CanBeEaten(TPoint pos) const
{
    if (!IsOnBoard(pos)) return false;
    const TTileObject& tile = board_.At(pos);
    // A fruit qualifies only while plain, worm-free and unwebbed; StartEating relies on this
    // check, so a fruit is never eaten twice at once.
    return tile.Kind == okFruit && !IsSpecial(tile) && tile.WormState == 0 && tile.Web == 0;
}

bool TGameBoard::CanHoldWeb(TPoint pos) const
{
    if (!IsOnBoard(pos)) return false;
    const TTileObject& tile = board_.At(pos);
    // Unlike CanBeEaten, a closed locker qualifies too.
    return isPiece(tile) && !IsSpecial(tile) && tile.WormState == 0 && tile.Web == 0;
}

// ---- Tools ----

void TGameBoard::OpenOneLocker(TPoint pos)
{
    if (!IsLockerAt(pos)) return;
    // A locker that is already busy (falling, swapping, opening) is not opened again, but the
    // selection is still hidden.
    if (state(pos.X, pos.Y) == kTileIdle) {
        state(pos.X, pos.Y) = kTileOpening;
        TSimpleObjectArray one;
        one.At(pos) = true;
        if (OnOpeningLockersEffectRequest) OnOpeningLockersEffectRequest(*this, board_, one);
        ResetNoMatchTimer();
    }
    hideSelection();
}

void TGameBoard::RemoveWeb(TPoint pos)
{
    if (IsTileWebbed(pos)) tearWeb(pos.X, pos.Y);
}

void TGameBoard::BanWormsInRect(const TRect& rect)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = board_.At(x, y);
            // Only fruits still being eaten are freed; a fruit already eaten stays eaten.
            if (tile.Kind != okFruit || tile.WormState != 1) continue;
            // The test uses each tile's pixel centre, with the rectangle's edges inclusive, so a
            // rectangle that covers only part of a tile frees its worm only if it reaches that
            // centre.
            const int cx = Left + kTilePixels * (x - 1) + kTilePixels / 2;
            const int cy = Top + kTilePixels * (y - 1) + kTilePixels / 2;
            if (cx < rect.Left || cx > rect.Right || cy < rect.Top || cy > rect.Bottom) continue;
            tile.WormState = 0;
            tile.WormTimer = 0;
            if (OnAFruitWormBanRequest) OnAFruitWormBanRequest(*this, TPoint{x, y});
        }
}

// ---- Enemies ----

void TGameBoard::StartEating(TPoint pos)
{
    if (!CanBeEaten(pos)) return;
    board_.At(pos).WormState = 1;
    // The timer restarts so advanceWormTimers measures the full WormEatingTime from this call.
    board_.At(pos).WormTimer = 0;
}

void TGameBoard::PutWeb(TPoint pos)
{
    if (!IsOnBoard(pos)) return;
    TTileObject& tile = board_.At(pos);
    if (!isPiece(tile) || IsSpecial(tile)) return;
    tile.Web = 1;
    // A webbed tile cannot be clicked, so a selection on it would be left hanging.
    if (selectionShown_ && selectedPos_ == pos) hideSelection();
    NoMoreMovesCheck();
}

TPoint TGameBoard::RandomTopTile() const
{
    // Each attempt picks a column and returns its topmost locker or fruit; a column without any
    // costs one attempt, and the default point is returned after kTopTileTries misses.
    for (int attempt = 0; attempt < kTopTileTries; ++attempt) {
        const int x = Random(kBoardSize) + 1;
        for (int y = 1; y <= kBoardSize; ++y)
            if (isPiece(board_.At(x, y))) return TPoint{x, y};
    }
    return TPoint{};
}

TPoint TGameBoard::FairyTopTile() const
{
    std::array<int, kBoardSize> columns{};
    int count = 0;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (board_.At(x, y).Kind != okUnused) {
                columns[static_cast<std::size_t>(count++)] = x;
                break;
            }
    if (count == 0) return TPoint{};
    const int x = columns[static_cast<std::size_t>(Random(count))];
    for (int y = 1; y <= kBoardSize; ++y)
        if (board_.At(x, y).Kind != okUnused) return TPoint{x, y};
    return TPoint{};
}

// ---- The fairy ----

void TGameBoard::RestoreFruit(TPoint pos)
{
    if (!IsOnBoard(pos)) return;
    TTileObject& tile = board_.At(pos);
    // Only an eaten fruit whose regrowth wait is over (regen set by advanceWormTimers) can be
    // restored.
    if (tile.WormState != 2 || regen(pos.X, pos.Y) == 0) return;
    tile.WormState = 0;
    tile.WormTimer = 0;
    regen(pos.X, pos.Y) = 0;
    // GroupMask skips eaten fruits, so the restored fruit may now complete a group.
    FruitGroupCheck();
}

// ---- Worm timers ----

void TGameBoard::advanceWormTimers()
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = board_.At(x, y);
            if (tile.WormState == 1) {
                tile.WormTimer += FrameTime;
                if (tile.WormTimer < WormEatingTime) continue;
                tile.WormTimer = 0;
                tile.WormState = 2;
                // An eaten fruit drops out of group search, which may leave the player no move.
                NoMoreMovesCheck();
            } else if (tile.WormState == 2) {
                tile.WormTimer += FrameTime;
                // First the fruit waits to regrow, then the fairy is called again and again.
                const bool waitingForFairy = regen(x, y) != 0;
                if (tile.WormTimer < (waitingForFairy ? WaitingFairyRestoreInterval : FruitRegenerateTime)) continue;
                tile.WormTimer = 0;
                // Setting regen marks the fruit ready for RestoreFruit and switches its wait to
                // WaitingFairyRestoreInterval, so the restore request repeats until the fruit is
                // restored.
                regen(x, y) = 1;
                if (OnFruitRestoreEffectRequest) OnFruitRestoreEffectRequest(*this, TPoint{x, y});
            }
        }
}
