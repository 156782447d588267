// The vocabulary the board, the level files, the board effects and the in-level features
// share: game enumerations, the tile and board records, the masks that travel with board
// events, tile coordinates, and the board model's program-wide values.
#pragma once

#include "engine/GameFontTables.h"   // TGameFontKind, shared with the text components
#include "engine/LittleEndian.h"     // the byte order of the records below
#include "engine/SharedGameTypes.h"  // FrameTime and the button kinds, shared with the widgets

#include <array>
#include <cstdint>
#include <functional>

// ---- Enumerations: ordinals from 0 in this order; one byte where stored in a file. ----

enum TGameObjective : std::uint8_t {
    goTargetFruits, goCollectFruits, goBeatMonster, goFindFlowers, goClearTiles, goBonusStage, goSpiderHunt
};
enum TIslandKind : std::uint8_t { isTropical, isRainbow, isJungle, isFlower, isFantasia, isElowa };
enum TBonusKind : std::uint8_t { boScore, boMoney, boMagicKey, boBroom, boAerosol, boLetter };
enum TBonusAnimalKind : std::uint8_t { anSpiders, anLadybugs };
enum TTileObjectKind : std::uint8_t { okLocker, okFruit, okTempBlank, okBlocker, okUnused };
enum TToolKind : std::uint8_t { toNone, toMagicKey, toBroom, toAerosol };
enum TMedalKind : std::uint8_t { mdBronze, mdSilver, mdGold, mdNone };
enum TLevelKind : std::uint8_t { lkNormal, lkAction, lkChallenge };
enum TMonsterKind : std::uint8_t { mkBird, mkLizard, mkKong, mkFish, mkLion };
enum TGameBoardActiveMode : std::uint8_t { amNormal, amFindFlower };
enum TTrophyKind : std::uint8_t {
    tkNone, tk20GoldMedals, tk50GoldMedals, tkIsland1AllGold, tkIsland2AllGold, tkIsland3AllGold,
    tkIsland4AllGold, tkIsland5AllGold, tkAllGoldMedals, tk30Flowers, tk150Tiles, tk500Fruits, tk10000Fruits,
    tk25000Score, tk75000Score, tk40Spiders, tk100Worms, tkElowaIslandHalf, tkElowaIslandFull,
    tkAllLevelsCompleted, tk500Spiders
};
enum TRelaxedMode : std::uint8_t { rmNotInitialized, rmYes, rmNo };

// Number of values of each stored enumeration, for range checks of what files hold.
constexpr int kObjectiveCount = goSpiderHunt + 1;
constexpr int kTileObjectKindCount = okUnused + 1;
constexpr int kLevelKindCount = lkChallenge + 1;

// The flowers a level can hide, numbered 1..6.
constexpr int kFlowerKinds = 6;

// One bit per byte value; the game uses the members 1..6, one per flower that can be found.
struct TFlowerIdxSet {
    std::array<std::uint8_t, 32> Bits{};
    bool Has(int value) const
    {
        return value >= 0 && value < 256 && (Bits[static_cast<std::size_t>(value) / 8] >> (value % 8) & 1) != 0;
    }
    void Include(int value)
    {
        if (value >= 0 && value < 256) Bits[static_cast<std::size_t>(value) / 8] |= std::uint8_t(1u << (value % 8));
    }
    void Exclude(int value)
    {
        if (value >= 0 && value < 256) Bits[static_cast<std::size_t>(value) / 8] &= std::uint8_t(~(1u << (value % 8)));
    }
};

// ---- Coordinates ----

// A tile position: X the column 1..10 from the left, Y the row 1..10 from the top; (0, 0) is no tile.
struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

constexpr int kBoardSize = 10;
constexpr int kTileCount = kBoardSize * kBoardSize;
constexpr int kTilePixels = 46;
constexpr int kBoardLeft = 215;   // where the controller puts the board on the 800 x 600 screen
constexpr int kBoardTop = 90;

constexpr bool IsOnBoard(int x, int y) { return x >= 1 && x <= kBoardSize && y >= 1 && y <= kBoardSize; }
constexpr bool IsOnBoard(TPoint p) { return IsOnBoard(p.X, p.Y); }
// Column-major: tile (X, Y) is entry 10·(X−1) + (Y−1) of every 100-entry board grid.
constexpr int TileIndex(int x, int y) { return kBoardSize * (x - 1) + (y - 1); }
constexpr int TileIndex(TPoint p) { return TileIndex(p.X, p.Y); }

// Top-left pixel of a tile on a board whose origin is (left, top).
TPoint TilePixel(TPoint tile, int left, int top);
// The tile under a pixel; a pixel left of or above the board gives column or row 0, and a
// result outside 1..10 lies off the board.
TPoint TileAtPixel(int px, int py, int left, int top);

// ---- Tiles and boards ----

// Content codes of a tile (1..FruitKindCount are the fruit colours).
constexpr std::uint8_t kUniFruit = 0;
constexpr std::uint8_t kHammer = 101;
constexpr std::uint8_t kFlower = 102;
constexpr std::uint8_t kFruitBlaster = 103;
constexpr std::uint8_t kMagicKey = 104;
constexpr std::uint8_t kBroom = 105;
constexpr std::uint8_t kAerosol = 106;

// One tile: 20 bytes when stored (offsets in GeneralDataClass.cpp).
struct TTileObject {
    TTileObjectKind Kind = okLocker;
    std::uint8_t LockerStyle = 1;   // 1..3
    std::uint8_t Content = 1;
    std::uint8_t Web = 0;
    std::uint8_t FruitBomb = 0;
    std::uint8_t WormState = 0;     // 0 none, 1 being eaten, 2 eaten
    std::int32_t WormTimer = 0;     // ms in the current worm state
    std::int32_t BlasterColor = 1;
    std::int32_t DropOffset = 0;    // pixels a falling tile is drawn below its slot
    friend bool operator==(const TTileObject&, const TTileObject&) = default;
};
constexpr int kTileRecordSize = 20;

// Specials never join a group, never receive a flower and never become another special.
bool IsSpecial(const TTileObject& tile);

// The whole board, column-major.
struct TBoardData {
    std::array<TTileObject, kTileCount> Tiles{};
    TTileObject& At(int x, int y) { return Tiles[static_cast<std::size_t>(TileIndex(x, y))]; }
    const TTileObject& At(int x, int y) const { return Tiles[static_cast<std::size_t>(TileIndex(x, y))]; }
    TTileObject& At(TPoint p) { return At(p.X, p.Y); }
    const TTileObject& At(TPoint p) const { return At(p.X, p.Y); }
    friend bool operator==(const TBoardData&, const TBoardData&) = default;
};
constexpr int kBoardRecordSize = kTileCount * kTileRecordSize;

// A 10 x 10 mask of tiles in board order: lockers to open, grouped fruits, hammered tiles…
struct TSimpleObjectArray {
    std::array<bool, kTileCount> Cells{};
    bool& At(int x, int y) { return Cells[static_cast<std::size_t>(TileIndex(x, y))]; }
    bool At(int x, int y) const { return Cells[static_cast<std::size_t>(TileIndex(x, y))]; }
    bool& At(TPoint p) { return At(p.X, p.Y); }
    bool At(TPoint p) const { return At(p.X, p.Y); }
    bool Any() const;
    int Count() const;
    friend bool operator==(const TSimpleObjectArray&, const TSimpleObjectArray&) = default;
};
constexpr int kMaskRecordSize = kTileCount;

// The board's activity per tile, in board order; only idle tiles take part in play.
using TTileStateGrid = std::array<std::uint8_t, kTileCount>;
constexpr std::uint8_t kTileIdle = 0;
constexpr std::uint8_t kTileSwapping = 1;
constexpr std::uint8_t kTileOpening = 2;
constexpr std::uint8_t kTileGrouped = 3;
constexpr std::uint8_t kTileDropping = 4;
constexpr std::uint8_t kTileHammered = 5;
constexpr std::uint8_t kTileStopper = 6;   // an okUnused tile
constexpr bool IsAtRest(std::uint8_t state) { return state == kTileIdle || state == kTileStopper; }

// One requested swap; Object1Pos is the tile selected first.
struct TSwappedObjectsData {
    TPoint Object1Pos, Object2Pos;
    TTileObjectKind Kind1 = okLocker, Kind2 = okLocker;
    bool Special1 = false, Special2 = false;
    std::uint8_t Key1 = 0, Key2 = 0;   // locker style of a locker, content of a fruit
    std::uint8_t Bomb1 = 0, Bomb2 = 0;
    std::uint8_t Worm1 = 0, Worm2 = 0;
    friend bool operator==(const TSwappedObjectsData&, const TSwappedObjectsData&) = default;
};
constexpr int kSwappedObjectsRecordSize = 26;

// A pair of neighbours whose swap would make a group; (0, 0) twice when none is known.
struct THintTilesPos {
    TPoint Tile1, Tile2;
    friend bool operator==(const THintTilesPos&, const THintTilesPos&) = default;
};
constexpr int kHintTilesRecordSize = 16;

// ---- Byte layouts, little-endian, field by field ----

void WriteTile(const TTileObject& tile, std::uint8_t* out);   // 20 bytes
TTileObject ReadTile(const std::uint8_t* in);                 // Kind taken as stored; check it first
void WriteBoard(const TBoardData& board, std::uint8_t* out);  // 2000 bytes
TBoardData ReadBoard(const std::uint8_t* in);
void WriteMask(const TSimpleObjectArray& mask, std::uint8_t* out);   // 100 bytes
TSimpleObjectArray ReadMask(const std::uint8_t* in);                 // any non-zero byte is set
void WriteSwappedObjects(const TSwappedObjectsData& data, std::uint8_t* out);   // 26 bytes
void WriteHintTiles(const THintTilesPos& hint, std::uint8_t* out);               // 16 bytes

// ---- Shared event types ----

// The sender differs per component and is only ever compared, never looked into.
using TOnMonsterHitCheckEvent = std::function<void(const void* sender, TPoint fruitPos, bool& hitting, bool& absorbing)>;
using TCommonPosUpdateEvent = std::function<void(const void* sender, int x, int y)>;

// ---- Program-wide values of the board model ----

// Fruit colours in play, 1..6: starts at 5 and is set from every level file.
extern int FruitKindCount;
// FruitKindCount as the board deals it, held to 1..6 whatever was stored: read it through here.
int FruitKindsInPlay();
// The flower placed most recently in a locker, 1..6.
extern int NewFlowerIndex;
