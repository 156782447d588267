// TGameBoard: help for a stuck player. A hint after a quiet spell, the no-match call for the
// fairy, the report of a board without any move, and the shuffle that deals it anew.
#include "GameBoardClass.h"

#include "engine/GameRandom.h"

namespace {

constexpr int kWobbleTop = 8;
constexpr int kShuffleTries = 10000;
constexpr int kHammerTries = 1000;
// A key no tile has: marks a tile whose key the shuffle still has to choose.
constexpr std::uint8_t kUndecided = 255;

// A locker is keyed by its style, a fruit by its content.
int keyOf(const TTileObject& tile)
{
    return tile.Kind == okLocker ? tile.LockerStyle : tile.Content;
}

bool neverHinted(const TTileObject& tile)
{
    return tile.Kind == okFruit && (tile.Content == kUniFruit || tile.Content == kHammer || tile.Content == kFlower ||
                                    tile.Content == kFruitBlaster);
}

bool isPiece(const TTileObject& tile)
{
    return tile.Kind == okLocker || tile.Kind == okFruit;
}

TPoint randomTile()
{
    const int x = Random(kBoardSize) + 1;
    return TPoint{x, Random(kBoardSize) + 1};
}

}  // namespace

// ---- Timers ----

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

void TGameBoard::stopHint()
{
    hintShowing_ = false;
    hintMarks_ = TSimpleObjectArray{};
    hintShownTime_ = 0;
}

void TGameBoard::advanceHintTimer()
{
    hintTimer_ += FrameTime;
    if (hintTimer_ < HintInterval) return;
    hintTimer_ = 0;
    noMatchTimer_ = 0;
    TPoint pos1, pos2;
    if (FindHint(pos1, pos2)) {
        ShowHint(pos1, pos2);
    } else {
        hintPos1_ = hintPos2_ = TPoint{};
        stopHint();
    }
}

void TGameBoard::advanceNoMatchTimer()
{
    noMatchTimer_ += FrameTime;
    if (noMatchTimer_ < NoMatchInterval) return;
    noMatchTimer_ = 0;
    if (OnNoMatchHint) OnNoMatchHint(*this);
}

void TGameBoard::advanceNoMoreMovesTimer()
{
    if (!CanMatch) return;
    for (const std::uint8_t s : tileState_)
        if (!IsAtRest(s)) return;   // the timer keeps its value while anything moves
    noMoreMovesTimer_ += FrameTime;
    if (noMoreMovesTimer_ >= NoMoreMovesInterval && !hintShowing_) NoMoreMovesCheck();
}

// The hint pair moves apart and back, one pixel a frame.
void TGameBoard::stepHintWobble()
{
    if (!hintShowing_) return;
    if (hintRising_) {
        if (hintWobble_ + 1 >= kWobbleTop) {
            hintWobble_ = kWobbleTop;
            hintRising_ = false;
        } else {
            ++hintWobble_;
        }
    } else {
        if (hintWobble_ - 1 < 1) {
            hintWobble_ = 0;
            hintRising_ = true;
        } else {
            --hintWobble_;
        }
    }
}

void TGameBoard::advanceHintShown()
{
    if (!hintShowing_) return;
    hintShownTime_ += FrameTime;
    if (hintShownTime_ >= ShowingHintTime) stopHint();
}

// ---- The hint search ----

bool TGameBoard::isHintPair(TPoint tile, TPoint neighbour) const
{
    if (!IsOnBoard(tile) || !IsOnBoard(neighbour)) return false;
    const TTileObject& a = board_.At(tile);
    const TTileObject& b = board_.At(neighbour);
    if (!isPiece(a) || b.Kind != a.Kind || a.Web != 0 || b.Web != 0) return false;
    if (neverHinted(a) || neverHinted(b)) return false;
    // A hint never names a tile that another move or effect is using.
    return state(tile.X, tile.Y) == kTileIdle && state(neighbour.X, neighbour.Y) == kTileIdle;
}

// Whether the board with `tile` and `neighbour` exchanged holds a group of `kind` and `key`.
// Only the two slots change, so when the board had no such group before, a new one must run
// through one of them, and a flood from those two answers; otherwise the whole board is searched.
bool TGameBoard::groupAfterSwap(TTileObjectKind kind, int key, TPoint tile, TPoint neighbour,
                                const std::array<std::array<bool, 8>, 2>& groupedBefore) const
{
    const int kindIndex = kind == okLocker ? 0 : 1;
    if (groupedBefore[kindIndex][static_cast<std::size_t>(key)]) {
        TBoardData swapped = board_;
        std::swap(swapped.At(tile), swapped.At(neighbour));
        return GroupMask(swapped, kind, key).Any();
    }
    const int tileIndex = TileIndex(tile), neighbourIndex = TileIndex(neighbour);
    const auto candidate = [&](int index) {
        const int source = index == tileIndex ? neighbourIndex : (index == neighbourIndex ? tileIndex : index);
        const TTileObject& t = board_.Tiles[static_cast<std::size_t>(source)];
        if (t.Kind != kind || tileState_[static_cast<std::size_t>(index)] != kTileIdle) return false;
        return kind == okLocker ? t.LockerStyle == key : (t.Content == key && t.WormState != 2);
    };
    for (const int start : {neighbourIndex, tileIndex}) {
        if (!candidate(start)) continue;
        std::array<bool, kTileCount> seen{};
        std::array<int, kTileCount> work{};
        int size = 0;
        work[size++] = start;
        seen[static_cast<std::size_t>(start)] = true;
        for (int next = 0; next < size; ++next) {
            const int x = work[static_cast<std::size_t>(next)] / kBoardSize + 1;
            const int y = work[static_cast<std::size_t>(next)] % kBoardSize + 1;
            const TPoint around[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const TPoint n : around) {
                if (!IsOnBoard(n)) continue;
                const int i = TileIndex(n);
                if (seen[static_cast<std::size_t>(i)] || !candidate(i)) continue;
                seen[static_cast<std::size_t>(i)] = true;
                work[static_cast<std::size_t>(size++)] = i;
                if (size >= 3) return true;
            }
        }
    }
    return false;
}

bool TGameBoard::FindHint(TPoint& pos1, TPoint& pos2)
{
    const TPoint start = randomTile();
    // Which groups the board holds already; at rest it holds none, and the search stays local.
    std::array<std::array<bool, 8>, 2> groupedBefore{};
    for (int style = 1; style <= 3; ++style) groupedBefore[0][static_cast<std::size_t>(style)] = GroupMask(board_, okLocker, style).Any();
    for (int colour = 1; colour <= FruitKindsInPlay(); ++colour)
        groupedBefore[1][static_cast<std::size_t>(colour)] = GroupMask(board_, okFruit, colour).Any();

    // From the tile after the start, along the rows, wrapping, back to the start itself.
    int x = start.X, y = start.Y;
    for (int visited = 0; visited < kTileCount; ++visited) {
        if (++x > kBoardSize) {
            x = 1;
            if (++y > kBoardSize) y = 1;
        }
        const TPoint tile{x, y};
        const TTileObject& t = board_.At(tile);
        if (!isPiece(t)) continue;
        const int key = keyOf(t);
        // Keys outside the colours in play (a tool) never make a group.
        if (key < 1 || key > 7) continue;
        const TPoint around[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const TPoint neighbour : around) {
            if (!isHintPair(tile, neighbour) || !groupAfterSwap(t.Kind, key, tile, neighbour, groupedBefore)) continue;
            pos1 = tile;
            pos2 = neighbour;
            return true;
        }
    }
    pos1 = pos2 = TPoint{};
    return false;
}

void TGameBoard::ShowHint(TPoint pos1, TPoint pos2)
{
    if (!IsOnBoard(pos1) || !IsOnBoard(pos2)) return;
    hintPos1_ = pos1;
    hintPos2_ = pos2;
    hintMarks_ = TSimpleObjectArray{};
    hintMarks_.At(pos1) = true;
    hintMarks_.At(pos2) = true;
    hintKind_ = board_.At(pos1).Kind;
    hintWobble_ = 0;
    hintRising_ = true;
    hintShownTime_ = 0;
    hintTimer_ = 0;
    hintShowing_ = true;
}

// ---- Stuck boards ----

bool TGameBoard::AnyMoveLeft()
{
    TPoint pos1, pos2;
    const bool found = FindHint(pos1, pos2);
    hintPos1_ = pos1;
    hintPos2_ = pos2;
    hintMarks_ = TSimpleObjectArray{};
    if (found) {
        hintMarks_.At(pos1) = true;
        hintMarks_.At(pos2) = true;
    }
    hintShowing_ = false;
    if (found) return true;
    // A hammer or a blaster is always a move; a uni bubble is not.
    for (const TTileObject& tile : board_.Tiles)
        if (tile.Kind == okFruit && (tile.Content == kHammer || tile.Content == kFruitBlaster)) return true;
    return false;
}

void TGameBoard::NoMoreMovesCheck()
{
    noMoreMovesTimer_ = 0;
    if (noMoreMovesReported_ || !CanMatch) return;
    // Only a board at rest can be stuck: anything still moving, a check still to come, a
    // bubble still popping or a wave still to blast may make a move yet.
    if (!AtRest() || AnyUniPopping() || waveActive_ || HasAnyGroup(board_)) return;
    if (AnyMoveLeft()) return;
    noMoreMovesReported_ = true;
    if (OnNoMoreMoves) OnNoMoreMoves(*this);
}

// ---- The shuffle ----

void TGameBoard::Shuffle(TBoardData& newBoard)
{
    // A shuffle is dealt from the clock, like a new board.
    Randomize();
    TBoardData copy = board_;
    const int kinds = FruitKindsInPlay();

    // 1. What must come back: the open tiles, and the specials with a blaster's colour each.
    int openTiles = 0, hammers = 0, unis = 0, bombs = 0, blasters = 0;
    std::array<int, kTileCount> blasterColours{};
    for (const TTileObject& tile : copy.Tiles) {
        if (!isPiece(tile)) continue;
        openTiles += tile.Kind == okFruit ? 1 : 0;
        hammers += tile.Content == kHammer ? 1 : 0;
        unis += tile.Content == kUniFruit ? 1 : 0;
        bombs += tile.FruitBomb == 1 ? 1 : 0;
        if (tile.Content == kFruitBlaster)
            blasterColours[static_cast<std::size_t>(blasters++)] =
                tile.BlasterColor >= 1 && tile.BlasterColor <= kinds ? tile.BlasterColor : 1;
    }

    // 2. Every tile a closed locker again, without web, bomb or worm.
    for (TTileObject& tile : copy.Tiles) {
        if (!isPiece(tile)) continue;
        tile.Kind = okLocker;
        tile.LockerStyle = static_cast<std::uint8_t>(Random(3) + 1);
        tile.Content = static_cast<std::uint8_t>(Random(kinds) + 1);
        tile.Web = 0;
        tile.FruitBomb = 0;
        tile.WormState = 0;
        tile.WormTimer = 0;
    }

    // 3. As many open tiles as before, at random.
    TSimpleObjectArray opened;
    for (int n = 0; n < openTiles; ++n)
        for (int attempt = 0; attempt < kShuffleTries; ++attempt) {
            const TPoint p = randomTile();
            if (copy.At(p).Kind != okLocker) continue;
            copy.At(p).Kind = okFruit;
            copy.At(p).Content = static_cast<std::uint8_t>(Random(kinds) + 1);
            opened.At(p) = true;
            break;
        }

    // 4. Break the groups: marking as we go, only as many tiles as break them.
    const auto inGroup = [&](int x, int y) {
        const TTileObject& tile = copy.At(x, y);
        return GroupMask(copy, tile.Kind, keyOf(tile)).At(x, y);
    };
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = copy.At(x, y);
            if (!isPiece(tile) || !inGroup(x, y)) continue;
            if (tile.Kind == okLocker)
                tile.LockerStyle = kUndecided;
            else
                tile.Content = kUndecided;
        }
    // 5. Each marked tile takes the first key that puts it in no group; when none does it keeps
    // the last tried and the checks after the shuffle resolve that group. A locker stays a
    // locker, so the open tiles stay as many and no marker is left.
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = copy.At(x, y);
            std::uint8_t* key = tile.Kind == okLocker ? &tile.LockerStyle : &tile.Content;
            if (!isPiece(tile) || *key != kUndecided) continue;
            const int keys = tile.Kind == okLocker ? 3 : kinds;
            for (int k = 1; k <= keys; ++k) {
                *key = static_cast<std::uint8_t>(k);
                if (!inGroup(x, y)) break;
            }
        }

    // 6. The specials come back, each on a tile of its own: first on the tiles step 3 opened,
    // then, only when those run out, on a locker.
    TSimpleObjectArray taken;
    int plainLeft = opened.Count();
    int placedBlasters = 0;
    const auto place = [&](TPoint p) {
        TTileObject& tile = copy.At(p);
        if (hammers > 0) {
            --hammers;
            tile.Kind = okFruit;
            tile.Content = kHammer;
        } else if (unis > 0) {
            --unis;
            tile.Kind = okFruit;
            tile.Content = kUniFruit;
        } else if (placedBlasters < blasters) {
            tile.Kind = okFruit;
            tile.Content = kFruitBlaster;
            tile.BlasterColor = blasterColours[static_cast<std::size_t>(placedBlasters++)];
        } else {
            --bombs;
            tile.Kind = okFruit;   // a bomb keeps its fruit's colour
            tile.FruitBomb = 1;
        }
        taken.At(p) = true;
        if (opened.At(p)) --plainLeft;
    };
    const auto remaining = [&] { return hammers + unis + (blasters - placedBlasters) + bombs; };
    const auto fits = [&](TPoint p) {
        if (taken.At(p)) return false;
        return plainLeft > 0 ? opened.At(p) : copy.At(p).Kind == okLocker;
    };
    for (int attempt = 0; attempt < kShuffleTries && remaining() > 0; ++attempt) {
        const TPoint p = randomTile();
        if (fits(p)) place(p);
    }
    // Unlucky dice lose no special: the rest go to the first tiles that fit.
    for (int x = 1; x <= kBoardSize && remaining() > 0; ++x)
        for (int y = 1; y <= kBoardSize && remaining() > 0; ++y)
            if (fits({x, y})) place({x, y});
    newBoard = copy;
}

void TGameBoard::PlaceRandomHammer()
{
    for (int attempt = 0; attempt < kHammerTries; ++attempt) {
        const TPoint p = randomTile();
        TTileObject& tile = board_.At(p);
        if (!isPiece(tile)) continue;
        tile.Kind = okFruit;
        tile.Content = kHammer;
        tile.FruitBomb = 0;
        tile.WormState = 0;
        tile.WormTimer = 0;
        regen(p.X, p.Y) = 0;
        return;
    }
}
