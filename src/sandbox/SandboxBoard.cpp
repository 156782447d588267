/*
 * Builds a fixed test board and wraps a level board with developer actions. The constructor raises
 * the board's chances of specials and, whenever a board is gone, deals the last remembered level
 * again with its intro. Deal and DealWithIntro keep that remembered level current. AutoMove plays
 * a special every third move and the board's own move otherwise. SetOffSpecial rewrites tiles in a
 * copy of the board's data, reloads it and sets the special off.
 */
#include "SandboxBoard.h"

namespace {

// The built-in board shows its specials often: one new locker in 15, at most two of each.
constexpr int kSpecialEvery = 15;
constexpr std::uint8_t kMostSpecials = 2;
constexpr int kSpecialMoveEvery = 3;   // auto-play takes a special on every third move

}  // namespace

TBoardData SandboxBuiltInBoard()
{
    TBoardData level;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = level.At(x, y);
            // Locker styles cycle through 1..3; at (1,1) the style is (7+3)%3+1 = 2.
            tile.LockerStyle = static_cast<std::uint8_t>((x * 7 + y * 3) % 3 + 1);
            // The corners are cut away, the lower rows start open.
            const bool corner = (x == 1 || x == kBoardSize) && (y == 1 || y == kBoardSize);
            tile.Kind = corner ? okUnused : (y >= 7 ? okFruit : okLocker);
        }
    return level;
}

TSandboxBoard::TSandboxBoard(TLevelBoard& board) : board_(board), level_(SandboxBuiltInBoard())
{
    TGameBoard& b = board_.Board;
    b.OneUniFruitEveryProb = b.OneMultiBubbleEveryProb = kSpecialEvery;
    b.OneHammerEveryProb = b.OneFruitBombEveryProb = kSpecialEvery;
    b.MaxUniFruitOnBoard = b.MaxMultiBubbleOnBoard = kMostSpecials;
    b.MaxHammersOnBoard = b.MaxFruitBombsOnBoard = kMostSpecials;
    board_.OnBoardGone = [this] { board_.DealWithIntro(level_); };
}

void TSandboxBoard::Deal(const TBoardData& level)
{
    level_ = level;
    board_.Deal(level);
}

void TSandboxBoard::DealWithIntro(const TBoardData& level)
{
    level_ = level;
    board_.DealWithIntro(level);
}

bool TSandboxBoard::BoardKey(char key)
{
    switch (key) {
    case 's': case 'S': board_.Shuffle(); return true;
    case 'w': case 'W': board_.LockersAway(); return true;
    case 'l': case 'L': board_.LostBoard(); return true;
    default: return false;
    }
}

bool TSandboxBoard::AutoMove()
{
    if (!board_.ClicksAllowed() || !board_.Board.CanDraw) return false;
    // Every third call that passes the guard tries a special; when none can be played, the board's
    // own move is made instead.
    if (++autoMoves_ % kSpecialMoveEvery == 0 && board_.Input.Play(FindSpecialMove(board_.Board))) return true;
    return board_.PlayMove();
}

void TSandboxBoard::SetOffSpecial(TPoint tile, int which)
{
    TGameBoard& board = board_.Board;
    if (!IsOnBoard(tile) || !board.CanDraw || !board_.AtRest() || !board_.ClicksAllowed()) return;
    // All edits go to a copy that is loaded only at the end, so any early return leaves the board
    // as it was.
    TBoardData data = board.Board();
    const auto isPiece = [&](TPoint p) {
        return IsOnBoard(p) && (data.At(p).Kind == okLocker || data.At(p).Kind == okFruit);
    };
    if (!isPiece(tile)) return;
    TTileObject& at = data.At(tile);
    at.Kind = okFruit;
    at.Web = 0;
    at.WormState = 0;
    at.FruitBomb = 0;
    switch (which) {
    case 1: at.Content = kUniFruit; break;
    case 2:
        at.Content = kFruitBlaster;
        // The blaster's colour follows the tile: at (3,4) with 5 fruit kinds in play, it is 1+7%5
        // = 3.
        at.BlasterColor = 1 + (tile.X + tile.Y) % FruitKindsInPlay();
        break;
    case 3: at.Content = kHammer; break;
    case 4: {
        // A row of three of one colour, the bomb in front.
        const int dx = tile.X <= kBoardSize - 2 ? 1 : -1;
        const TPoint second{tile.X + dx, tile.Y}, third{tile.X + 2 * dx, tile.Y};
        if (!isPiece(second) || !isPiece(third)) return;
        at.Content = 1;
        at.FruitBomb = 1;
        for (const TPoint p : {second, third}) {
            data.At(p).Kind = okFruit;
            data.At(p).Content = 1;
            data.At(p).Web = 0;
        }
        break;
    }
    default: return;
    }
    board.LoadBoard(data);
    // The bomb is left for the group check, which finds its row of three; the other specials are
    // played at once as a special move on their tile.
    if (which == 4)
        board.FruitGroupCheck();
    else
        board_.Input.Play(TBoardMove{TBoardMove::TKind::Special, tile, tile});
}
