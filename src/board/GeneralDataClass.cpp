/*
 * Converts between tile and pixel coordinates, clamps the program-wide fruit colour count, tests
 * tiles for specials, counts mask cells, and lays board records out as fixed byte blocks. Each
 * Write function fills a buffer of the header's record size, and its Read counterpart walks the
 * same offsets, so the two must change together. Boards and masks go tile by tile in column-major
 * board order.
 */
#include "GeneralDataClass.h"

int FruitKindCount = 5;
int NewFlowerIndex = 1;

namespace {

// Upper bound to which FruitKindsInPlay holds FruitKindCount.
constexpr int kFruitColours = 6;

// Offsets of a tile record.
constexpr int kKindAt = 0;
constexpr int kLockerStyleAt = 1;
constexpr int kContentAt = 2;
constexpr int kWebAt = 3;
constexpr int kFruitBombAt = 4;
constexpr int kWormStateAt = 5;
// Bytes 6 and 7 are padding, so the three 32-bit fields sit at 8, 12 and 16 and end at 20, the
// tile record size.
constexpr int kWormTimerAt = 8;
constexpr int kBlasterColorAt = 12;
constexpr int kDropOffsetAt = 16;

void writePoint(TPoint p, std::uint8_t* out)
{
    WriteInt32(p.X, out);
    WriteInt32(p.Y, out + 4);
}

}  // namespace

int FruitKindsInPlay()
{
    // For example, a stored 0 gives 1, 9 gives 6, and 4 stays 4.
    return FruitKindCount < 1 ? 1 : (FruitKindCount > kFruitColours ? kFruitColours : FruitKindCount);
}

TPoint TilePixel(TPoint tile, int left, int top)
{
    // For example, tile (3, 2) on a board at (215, 90) starts at pixel (307, 136).
    return TPoint{left + kTilePixels * (tile.X - 1), top + kTilePixels * (tile.Y - 1)};
}

TPoint TileAtPixel(int px, int py, int left, int top)
{
    // Truncating division towards zero, then clamped, so a pixel just left of the board is
    // column 0 and never a negative column.
    const int x = (px - left + kTilePixels) / kTilePixels;
    // Adding one tile width makes the result 1-based: with left 215, pixels 215..260 give column 1
    // and pixel 261 gives column 2.
    const int y = (py - top + kTilePixels) / kTilePixels;
    return TPoint{x < 0 ? 0 : x, y < 0 ? 0 : y};
}

bool IsSpecial(const TTileObject& tile)
{
    // Content codes 101..106 are all included, so a flower counts as a special along with the
    // tools.
    return tile.Content == kUniFruit || (tile.Content >= kHammer && tile.Content <= kAerosol) || tile.FruitBomb == 1;
}

bool TSimpleObjectArray::Any() const
{
    for (const bool cell : Cells)
        if (cell) return true;
    return false;
}

int TSimpleObjectArray::Count() const
{
    int count = 0;
    for (const bool cell : Cells) count += cell ? 1 : 0;
    return count;
}

void WriteTile(const TTileObject& tile, std::uint8_t* out)
{
    out[kKindAt] = tile.Kind;
    out[kLockerStyleAt] = tile.LockerStyle;
    out[kContentAt] = tile.Content;
    out[kWebAt] = tile.Web;
    out[kFruitBombAt] = tile.FruitBomb;
    out[kWormStateAt] = tile.WormState;
    // Padding is zeroed so the record's bytes depend only on the tile's fields.
    out[6] = 0;
    out[7] = 0;
    WriteInt32(tile.WormTimer, out + kWormTimerAt);
    WriteInt32(tile.BlasterColor, out + kBlasterColorAt);
    WriteInt32(tile.DropOffset, out + kDropOffsetAt);
}

TTileObject ReadTile(const std::uint8_t* in)
{
    TTileObject tile;
    tile.Kind = static_cast<TTileObjectKind>(in[kKindAt]);
    tile.LockerStyle = in[kLockerStyleAt];
    tile.Content = in[kContentAt];
    tile.Web = in[kWebAt];
    tile.FruitBomb = in[kFruitBombAt];
    tile.WormState = in[kWormStateAt];
    tile.WormTimer = ReadInt32(in + kWormTimerAt);
    tile.BlasterColor = ReadInt32(in + kBlasterColorAt);
    tile.DropOffset = ReadInt32(in + kDropOffsetAt);
    return tile;
}

void WriteBoard(const TBoardData& board, std::uint8_t* out)
{
    // Tile i starts at byte 20·i, so tile (2, 1), at index 10, starts at byte 200.
    for (int i = 0; i < kTileCount; ++i) WriteTile(board.Tiles[static_cast<std::size_t>(i)], out + i * kTileRecordSize);
}

TBoardData ReadBoard(const std::uint8_t* in)
{
    TBoardData board;
    for (int i = 0; i < kTileCount; ++i) board.Tiles[static_cast<std::size_t>(i)] = ReadTile(in + i * kTileRecordSize);
    return board;
}

void WriteMask(const TSimpleObjectArray& mask, std::uint8_t* out)
{
    for (int i = 0; i < kTileCount; ++i) out[i] = mask.Cells[static_cast<std::size_t>(i)] ? 1 : 0;
}

TSimpleObjectArray ReadMask(const std::uint8_t* in)
{
    TSimpleObjectArray mask;
    for (int i = 0; i < kTileCount; ++i) mask.Cells[static_cast<std::size_t>(i)] = in[i] != 0;
    return mask;
}

void WriteSwappedObjects(const TSwappedObjectsData& data, std::uint8_t* out)
{
    writePoint(data.Object1Pos, out);
    writePoint(data.Object2Pos, out + 8);
    // The two points fill bytes 0..15, and the per-tile bytes follow in pairs, first tile then
    // second, up to byte 25, with the special flags stored as 0 or 1.
    out[16] = data.Kind1;
    out[17] = data.Kind2;
    out[18] = data.Special1 ? 1 : 0;
    out[19] = data.Special2 ? 1 : 0;
    out[20] = data.Key1;
    out[21] = data.Key2;
    out[22] = data.Bomb1;
    out[23] = data.Bomb2;
    out[24] = data.Worm1;
    out[25] = data.Worm2;
}

void WriteHintTiles(const THintTilesPos& hint, std::uint8_t* out)
{
    writePoint(hint.Tile1, out);
    writePoint(hint.Tile2, out + 8);
}
