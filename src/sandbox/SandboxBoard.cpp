#include "SandboxBoard.h"

#include <utility>

namespace {

constexpr int kPulseInterval = 90;   // ms per step of the specials' shared pulse
constexpr int kPulseFrames = 6;

}  // namespace

TBoardData SandboxBuiltInBoard()
{
    TBoardData level;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = level.At(x, y);
            tile.LockerStyle = static_cast<std::uint8_t>((x * 7 + y * 3) % 3 + 1);
            // The corners are cut away, the lower rows start open.
            const bool corner = (x == 1 || x == kBoardSize) && (y == 1 || y == kBoardSize);
            tile.Kind = corner ? okUnused : (y >= 7 ? okFruit : okLocker);
        }
    return level;
}

TSandboxBoard::TSandboxBoard(TOmegaImageList& images, const TPlaySound& playSound)
    : Board(images)
    , Swap(images)
    , Opening(images)
    , Pieces(images)
    , Grouped(images)
    , Falling(images)
    , Cyan(images)
    , Pipeline(TMovePipelineParts{Board, Swap, Opening, Pieces, Grouped, Falling, Cyan})
{
    Board.Left = kBoardLeft;
    Board.Top = kBoardTop;
    Swap.PlaySound = playSound;
    Opening.PlaySound = playSound;
    Grouped.PlaySound = playSound;
    Falling.PlaySound = playSound;
    Pipeline.Connect();
    Pipeline.SetScoring(this);
}

void TSandboxBoard::LoadSizes()
{
    Pieces.LoadSizes();
    Cyan.LoadSizes();
}

void TSandboxBoard::Deal(const TBoardData& level)
{
    Pipeline.ClearAll();
    Board.ResetForLevel();
    Board.LoadBoard(level);
    Board.RandomizeContents();
    Board.LockerCheck();
    Board.FruitGroupCheck();
}

void TSandboxBoard::Frame()
{
    pulseTimer_ += FrameTime;
    if (pulseTimer_ >= kPulseInterval) {
        pulseTimer_ = 0;
        SharedPulseFrame = (SharedPulseFrame + 1) % kPulseFrames;
    }
    Pipeline.ProcessFrame();
}

bool TSandboxBoard::FindMove(TPoint& first, TPoint& second) const
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            for (const TPoint b : {TPoint{x + 1, y}, TPoint{x, y + 1}}) {
                const TPoint a{x, y};
                if (!IsOnBoard(b) || Board.Board().At(a).Kind != Board.Board().At(b).Kind) continue;
                if (Board.Board().At(a).Kind != okLocker && Board.Board().At(a).Kind != okFruit) continue;
                if (Board.TileStateAt(a) != kTileIdle || Board.TileStateAt(b) != kTileIdle) continue;
                if (Board.IsTileWebbed(a) || Board.IsTileWebbed(b)) continue;
                TBoardData swapped = Board.Board();
                std::swap(swapped.At(a), swapped.At(b));
                if (!Board.HasAnyGroup(swapped)) continue;
                first = a;
                second = b;
                return true;
            }
    return false;
}

bool TSandboxBoard::AtRest() const
{
    return Pipeline.AtRest();
}

void TSandboxBoard::FruitLanded(int fruitColorIdx, int)
{
    ++LandedFruits;
    ++LandedByColour[static_cast<std::size_t>(fruitColorIdx)];
}
