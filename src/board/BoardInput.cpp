/*
 * Turns pixel mouse events into board presses behind the controller's gate, and finds and replays
 * a move the player could make now. FindMove tries the hint's swap before any idle special. Play
 * resets the selection with a right press, then clicks one tile for a special or two for a swap.
 */
#include "BoardInput.h"

#include "platform/InputCodes.h"

bool IsClickableSpecial(const TTileObject& tile)
{
    return tile.Kind == okFruit && tile.Web == 0 &&
           (tile.Content == kUniFruit || tile.Content == kHammer || tile.Content == kFruitBlaster);
}

TBoardMove FindSpecialMove(const TGameBoard& board)
{
    // Columns outer, rows inner: the special with the lowest x, then the lowest y, is returned,
    // with From and To both on it.
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (IsClickableSpecial(board.Board().At(x, y)) && board.TileStateAt({x, y}) == kTileIdle)
                return TBoardMove{TBoardMove::TKind::Special, {x, y}, {x, y}};
    return {};
}

TBoardMove FindMove(TGameBoard& board)
{
    TPoint a, b;
    if (board.FindHint(a, b)) return TBoardMove{TBoardMove::TKind::Swap, a, b};
    return FindSpecialMove(board);
}

void TBoardInput::MouseDown(int x, int y, int button)
{
    // The drag flag is set before the board sees the press, even when the gate is closed;
    // MouseMove checks the gate again before acting on the drag.
    if (button == kMouseLeft && (!DragsAllowed || DragsAllowed())) board_.SetDragging(true);
    if (Allowed()) board_.MouseDown(x, y, button);
}

void TBoardInput::MouseMove(int x, int y)
{
    board_.MouseMove(x, y);
    // The board's hover update runs on every move, whether or not the gate is open.
    if (board_.Dragging() && Allowed()) board_.MouseDown(x, y, kMouseLeft);
}

void TBoardInput::MouseUp(int button)
{
    if (button == kMouseLeft) board_.SetDragging(false);
}

TPoint TBoardInput::tileCentre(TPoint tile) const
{
    const TPoint corner = TilePixel(tile, board_.Left, board_.Top);
    return TPoint{corner.X + kTilePixels / 2, corner.Y + kTilePixels / 2};
}

void TBoardInput::Press(TPoint tile, int button)
{
    const TPoint at = tileCentre(tile);
    MouseDown(at.X, at.Y, button);
}

void TBoardInput::DragTo(TPoint tile)
{
    const TPoint at = tileCentre(tile);
    MouseMove(at.X, at.Y);
}

void TBoardInput::Click(TPoint tile)
{
    Press(tile, kMouseLeft);
    MouseUp(kMouseLeft);
}

bool TBoardInput::Play(const TBoardMove& move)
{
    if (!move || !Allowed()) return false;
    board_.MouseDown(0, 0, kMouseRight);   // a fresh selection
    Click(move.From);
    if (move.Kind == TBoardMove::TKind::Swap) Click(move.To);
    return true;
}
