// TGameBoard: the mouse, the selection, and how a second click becomes a swap request.
#include "BoardInput.h"

#include "platform/InputCodes.h"

#include <cstdlib>
#include <utility>

namespace {

bool areNeighbours(TPoint a, TPoint b)
{
    return (a.X == b.X && std::abs(a.Y - b.Y) == 1) || (a.Y == b.Y && std::abs(a.X - b.X) == 1);
}

// A locker is keyed by its style, a fruit by its content.
std::uint8_t keyOf(const TTileObject& tile)
{
    return tile.Kind == okLocker ? tile.LockerStyle : tile.Content;
}

}  // namespace

void TGameBoard::MouseDown(int x, int y, int button)
{
    if (!CanDraw || !Visible) return;
    if (button == kMouseRight) {
        hideSelection();
        return;
    }
    if (button != kMouseLeft && button != kMouseMiddle) return;
    const TPoint tile = TileAtPixel(x, y, Left, Top);
    if (IsOffBoard(tile)) {
        hideSelection();
        return;
    }
    ClickTile(tile);
}

void TGameBoard::MouseMove(int x, int y)
{
    if (!Visible) return;
    // The tile under the pointer is known here, but no tile is drawn lifted: HoverPos stays (0, 0).
    (void)TileAtPixel(x, y, Left, Top);
}

void TGameBoard::SetDragging(bool value)
{
    if (Visible) dragging_ = value;
}

void TGameBoard::SelectTile(TPoint pos, bool alternate)
{
    if (IsOnBoard(pos) && (board_.At(pos).Kind == okLocker || board_.At(pos).Kind == okFruit)) {
        selectionShown_ = true;
        selectedPos_ = pos;
        selectionAlternate_ = alternate;
    } else {
        hideSelection();
        selectionAlternate_ = false;
    }
}

void TGameBoard::ClickTile(TPoint pos)
{
    if (!IsOnBoard(pos)) return;
    const TTileObject& clicked = board_.At(pos);
    if (clicked.Web != 0) {
        hideSelection();
        return;
    }
    // A busy slot, a falling empty one included, ignores the click and keeps the selection.
    if (TileStateAt(pos) != kTileIdle) return;
    // Only what the player sees can be picked: a blocker is never a tile to swap.
    if (clicked.Kind != okLocker && clicked.Kind != okFruit) {
        hideSelection();
        return;
    }

    stopHint();
    hintTimer_ = 0;
    if (OnObjectTileClick) OnObjectTileClick(*this);

    // A first click selects; clicking the selected tile again keeps it; any other tile
    // drops the selection and counts as the second click of a swap.
    if (!selectionShown_) {
        lastClickPos_ = pos;
        selectionShown_ = true;
    }
    selectionShown_ = pos == lastClickPos_;
    lastClickPos_ = pos;

    // Re-read: the click handler may have changed the board.
    const TTileObject& tile = board_.At(pos);
    if (IsClickableSpecial(tile)) {
        if (selectionShown_) ActivateSpecial(pos);
        dragging_ = false;
        return;
    }
    if (selectionShown_) {
        selectedPos_ = pos;
        selectionAlternate_ = false;
        return;
    }

    secondPos_ = pos;
    dragging_ = false;
    if (!IsOnBoard(selectedPos_)) return;
    const TTileObject& first = board_.At(selectedPos_);
    // The first tile may have started falling, opening or been webbed since it was selected;
    // swapping it then would hand the swap effect a tile another effect owns.
    if (TileStateAt(selectedPos_) != kTileIdle || first.Web != 0) return;
    if (first.Kind != tile.Kind || !areNeighbours(selectedPos_, secondPos_)) return;

    TBoardData swapped = board_;
    std::swap(swapped.At(selectedPos_), swapped.At(secondPos_));
    const bool matchOccurs = HasAnyGroup(swapped);
    state(selectedPos_.X, selectedPos_.Y) = kTileSwapping;
    state(secondPos_.X, secondPos_.Y) = kTileSwapping;

    TSwappedObjectsData data;
    data.Object1Pos = selectedPos_;
    data.Object2Pos = secondPos_;
    data.Kind1 = first.Kind;
    data.Kind2 = tile.Kind;
    data.Special1 = IsSpecial(first);
    data.Special2 = IsSpecial(tile);
    data.Key1 = keyOf(first);
    data.Key2 = keyOf(tile);
    data.Bomb1 = first.FruitBomb;
    data.Bomb2 = tile.FruitBomb;
    data.Worm1 = first.WormState;
    data.Worm2 = tile.WormState;
    if (OnSwapEffectRequest) OnSwapEffectRequest(*this, data, matchOccurs);
}

void TGameBoard::CommitSwap(TPoint pos1, TPoint pos2)
{
    if (!IsOnBoard(pos1) || !IsOnBoard(pos2)) return;
    TTileObject& a = board_.At(pos1);
    TTileObject& b = board_.At(pos2);
    // Kind, web and drop offset belong to the slot; the rest travels with the tile.
    if (a.Kind == okLocker) std::swap(a.LockerStyle, b.LockerStyle);
    std::swap(a.Content, b.Content);
    std::swap(a.FruitBomb, b.FruitBomb);
    std::swap(a.WormState, b.WormState);
    std::swap(a.WormTimer, b.WormTimer);
    std::swap(a.BlasterColor, b.BlasterColor);
    std::swap(regen(pos1.X, pos1.Y), regen(pos2.X, pos2.Y));
    state(pos1.X, pos1.Y) = kTileIdle;
    state(pos2.X, pos2.Y) = kTileIdle;
}

void TGameBoard::ReleaseTiles(TPoint pos1, TPoint pos2)
{
    if (IsOnBoard(pos1)) state(pos1.X, pos1.Y) = kTileIdle;
    if (IsOnBoard(pos2)) state(pos2.X, pos2.Y) = kTileIdle;
}
