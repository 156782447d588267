/*
 * Runs a pool of 200 shards for broken lockers. StartPieces keeps a copy of the board for the
 * locker styles and launches up to six shards from each masked tile. ProcessFrame moves and draws
 * every shard in one pass. Each shard shivers in place briefly, then falls with gravity, sideways
 * drag and a fading upward kick, shrinking until it is no longer drawn. LoadSizes should run after
 * the images load so the draw scale matches the real tile.
 */
#include "LockerPiecesClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

namespace {

constexpr double kGravity = 1.62;
constexpr double kDrag = 0.5;
constexpr double kShrink = 1.6;
constexpr double kStartSize = 30;
constexpr double kSmallestSize = 4;
constexpr int kScreenBottom = 600;
// Where each of the six shards sits on its locker.
constexpr int kPieceOffsets[6][2] = {{3, 1}, {18, 2}, {27, 2}, {2, 12}, {2, 18}, {20, 19}};

// Steps value toward zero by step and stops at zero: 1.2 by 0.5 gives 0.7, and 0.3 gives 0.
double towardsZero(double value, double step)
{
    if (value > 0) return value > step ? value - step : 0;
    if (value < 0) return value < -step ? value + step : 0;
    return 0;
}

}  // namespace

TLockerPieces::TLockerPieces(TOmegaImageList& images)
    : images_(images)
{
}

void TLockerPieces::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("LockerPieces"));
    if (size.Width > 0 && size.Height > 0) {
        OrigPieceWidth = size.Width;
        OrigPieceHeight = size.Height;
    }
}

int TLockerPieces::LivePieces() const
{
    int live = 0;
    for (const TPiece& piece : pieces_) live += piece.PieceState != 0 ? 1 : 0;
    return live;
}

void TLockerPieces::StartPieces(const TBoardData& board, const TSimpleObjectArray& mask)
{
    snapshot_ = board;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (mask.At(x, y))
                for (int k = 1; k <= MaxPieceIdx && k <= 6; ++k) launch(x, y, k);
}

void TLockerPieces::launch(int x, int y, int pieceIdx)
{
    // Pieces are only decoration: on a crowded board the oldest gives way.
    cursor_ = (cursor_ + 1) % kPieceCount;
    TPiece& piece = pieces_[static_cast<std::size_t>(cursor_)];
    const TPoint at = TilePixel(TPoint{x, y}, BoardLeft, BoardTop);
    piece = TPiece{};
    piece.PieceState = 1;
    const int style = snapshot_.At(x, y).LockerStyle;
    // Styles outside 1..3 fall back to 1, which keeps the image frame within three rows of six
    // shards.
    piece.Style = style < 1 || style > 3 ? 1 : style;
    piece.PieceIdx = pieceIdx;
    piece.Size = kStartSize;
    piece.PosX = at.X + 2 + kPieceOffsets[pieceIdx - 1][0];
    piece.PosY = at.Y + 2 + kPieceOffsets[pieceIdx - 1][1];
    piece.VelY = 12;
    piece.VelX = 2.0 * Random(5);
    if (Random(2) == 0) piece.VelX = -piece.VelX;
    // A negative kick pushes the shard up; ProcessFrame reduces it by kGravity each frame until it
    // reaches zero.
    piece.Kick = -(12 + 2.0 * Random(5));
}

void TLockerPieces::ClearAll()
{
    for (TPiece& piece : pieces_) piece.PieceState = 0;
}

void TLockerPieces::ProcessFrame()
{
    if (!Visible) return;
    TImageListItem* image = images_.Find(Img("LockerPieces"));
    for (TPiece& piece : pieces_) {
        if (piece.PieceState == 0) continue;
        int jitterX = 0, jitterY = 0;
        if (piece.PieceState == 1) {
            // A shiver before the fall.
            jitterX = Random(2) - Random(2);
            jitterY = Random(2) - Random(2);
            piece.Timer += FrameTime;
            // Timer starts at zero, so the first frame with a positive FrameTime ends the shiver.
            if (piece.Timer > 0) piece.PieceState = 2;
        } else {
            piece.VelY += kGravity;
            piece.VelX = towardsZero(piece.VelX, kDrag);
            piece.Kick = towardsZero(piece.Kick, kGravity);
            piece.PosX += piece.VelX;
            // With a kick of -12, VelY becomes 13.62 and Kick -10.38, so the shard moves 3.24 px
            // down.
            piece.PosY += piece.VelY + piece.Kick;
            if (piece.PosY > kScreenBottom) {
                piece.PieceState = 0;
                continue;
            }
        }
        piece.Size -= kShrink;
        // Starting from 30 and shrinking 1.6 per frame gives 4.4 after 16 frames and 2.8 on the
        // 17th, which snaps to 0. The shard then moves on unseen until it passes the bottom of the
        // screen.
        if (piece.Size < kSmallestSize) piece.Size = 0;
        if (piece.Size <= 0 || !image) continue;
        // For example, style 2 and shard 3 give frame 8.
        const int frame = 6 * (piece.Style - 1) + (piece.PieceIdx - 1);
        image->DrawColor(RoundHalfEven(piece.PosX) + jitterX, RoundHalfEven(piece.PosY) + jitterY, 0, 0.5f, 0.5f,
                         static_cast<float>(piece.Size / OrigPieceHeight), static_cast<float>(piece.Size / OrigPieceWidth),
                         255, 255, 255, 255, frame, 0);
    }
}
