// TGameBoard: group search, the locker and fruit checks, removal, falls and refill.
#include "GameBoardClass.h"

#include "engine/GameRandom.h"

namespace {

constexpr int kFallStepLimit = kTilePixels;   // a falling tile moves on one row when its offset reaches this
constexpr int kPostDropDelay = 300;
constexpr int kFlowerCount = 6;

bool isCollectedOnSight(const TTileObject& tile)
{
    return tile.Kind == okFruit &&
           (tile.Content == kFlower || tile.Content == kMagicKey || tile.Content == kBroom || tile.Content == kAerosol);
}

// Tiles an effect is still showing; a falling tile must never land on one.
bool stopsFallScan(std::uint8_t state)
{
    return state == kTileStopper || state == kTileSwapping || state == kTileOpening || state == kTileGrouped ||
           state == kTileHammered;
}

}  // namespace

TSimpleObjectArray TGameBoard::GroupMask(const TBoardData& data, TTileObjectKind kind, int key) const
{
    std::array<bool, kTileCount> candidate{};
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = data.At(x, y);
            if (tile.Kind != kind || state(x, y) != kTileIdle) continue;
            if (kind == okLocker && tile.LockerStyle == key) candidate[TileIndex(x, y)] = true;
            if (kind == okFruit && tile.Content == key && tile.WormState != 2) candidate[TileIndex(x, y)] = true;
        }

    TSimpleObjectArray mask;
    std::array<bool, kTileCount> visited{};
    std::array<int, kTileCount> component{};
    for (int start = 0; start < kTileCount; ++start) {
        if (!candidate[start] || visited[start]) continue;
        // Flood fill over side neighbours; `component` doubles as the work list.
        int size = 0;
        component[size++] = start;
        visited[start] = true;
        for (int next = 0; next < size; ++next) {
            const int x = component[next] / kBoardSize + 1;
            const int y = component[next] % kBoardSize + 1;
            const TPoint neighbours[4] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const TPoint n : neighbours) {
                if (!IsOnBoard(n)) continue;
                const int i = TileIndex(n);
                if (candidate[i] && !visited[i]) {
                    visited[i] = true;
                    component[size++] = i;
                }
            }
        }
        if (size >= 3)
            for (int k = 0; k < size; ++k) mask.Cells[component[k]] = true;
    }
    return mask;
}

bool TGameBoard::HasAnyGroup(const TBoardData& data) const
{
    for (int style = 1; style <= 3; ++style)
        if (GroupMask(data, okLocker, style).Any()) return true;
    for (int colour = 1; colour <= FruitKindsInPlay(); ++colour)
        if (GroupMask(data, okFruit, colour).Any()) return true;
    return false;
}

void TGameBoard::drawFlowerThreshold()
{
    // A level may give its bounds the wrong way round: the threshold is then the minimum.
    flowerThreshold_ = OneFlowerPerLockersMin + Random(OneFlowerPerLockersMax - OneFlowerPerLockersMin + 1);
    flowerCounter_ = 0;
}

int TGameBoard::pickNewFlowerIndex()
{
    TFlowerIdxSet unobtained;
    if (OnUnobtainedFlowerIdxSetRequest) OnUnobtainedFlowerIdxSetRequest(*this, unobtained);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int flower = Random(kFlowerCount) + 1;
        if (unobtained.Has(flower)) return flower;
    }
    for (int flower = 1; flower <= kFlowerCount; ++flower)
        if (unobtained.Has(flower)) return flower;
    return 1;
}

void TGameBoard::tearWeb(int x, int y)
{
    board_.At(x, y).Web = 0;
    if (OnWebEffectRequest) OnWebEffectRequest(*this, TPoint{x, y});
}

void TGameBoard::LockerCheck()
{
    if (!CanMatch) return;

    bool flowerPermission = false;
    ++flowerCounter_;
    if (flowerCounter_ >= flowerThreshold_) {
        drawFlowerThreshold();
        if (OnCanAddFlowerQuestion) OnCanAddFlowerQuestion(*this, flowerPermission);
    }

    TSimpleObjectArray lockersToOpen;
    bool flowerPlaced = false;
    bool touched = false;
    for (int style = 1; style <= 3; ++style) {
        const TSimpleObjectArray mask = GroupMask(board_, okLocker, style);
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                // Re-read after every event: a handler may have changed the tile.
                if (!mask.At(x, y) || state(x, y) != kTileIdle || board_.At(x, y).Kind != okLocker) continue;
                touched = true;
                if (board_.At(x, y).Web != 0) {
                    // The web is torn instead; the locker stays closed.
                    tearWeb(x, y);
                    continue;
                }
                lockersToOpen.At(x, y) = true;
                state(x, y) = kTileOpening;
                // One flower at a time, so NewFlowerIndex always names the flower in play.
                if (ActiveMode == amFindFlower && flowerPermission && !flowerPlaced && !IsSpecial(board_.At(x, y)) &&
                    countContent(kFlower) == 0) {
                    board_.At(x, y).Content = kFlower;
                    flowerPlaced = true;
                    NewFlowerIndex = pickNewFlowerIndex();
                }
            }
    }
    if (touched) ResetNoMatchTimer();
    if (OnOpeningLockersEffectRequest) OnOpeningLockersEffectRequest(*this, board_, lockersToOpen);
}

void TGameBoard::FruitGroupCheck()
{
    if (!CanMatch) return;

    TSimpleObjectArray grouped;
    // A tile is treated once per check: a webbed flower loses its web and waits for the next check.
    TSimpleObjectArray treated;
    for (int colour = 1; colour <= FruitKindsInPlay(); ++colour) {
        const TSimpleObjectArray mask = GroupMask(board_, okFruit, colour);
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                if (treated.At(x, y) || state(x, y) != kTileIdle) continue;
                const TTileObject& tile = board_.At(x, y);
                const bool inGroup = mask.At(x, y) && tile.Kind == okFruit && tile.Content == colour;
                if (!inGroup && !isCollectedOnSight(tile)) continue;
                treated.At(x, y) = true;
                if (tile.Web != 0) {
                    tearWeb(x, y);
                    continue;
                }
                grouped.At(x, y) = true;
                state(x, y) = kTileGrouped;
                if (OnRemoveLockerFrames) OnRemoveLockerFrames(*this, grouped);
            }
    }
    if (!grouped.Any()) return;

    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (grouped.At(x, y) && board_.At(x, y).WormState == 1 && OnAFruitWormBanRequest)
                OnAFruitWormBanRequest(*this, TPoint{x, y});
    if (OnGroupedFruitsEffectRequest) {
        OnGroupedFruitsEffectRequest(*this, board_, grouped, comboFlag_, comboPos_);
        comboFlag_ = false;
    }
    ResetNoMatchTimer();
}

void TGameBoard::SetComboPosAndCheck(TPoint pos)
{
    comboFlag_ = true;
    comboPos_ = pos;
    FruitGroupCheck();
}

void TGameBoard::OpenLockers(const TSimpleObjectArray& mask)
{
    for (int i = 0; i < kTileCount; ++i) {
        if (!mask.Cells[static_cast<std::size_t>(i)]) continue;
        TTileObject& tile = board_.Tiles[static_cast<std::size_t>(i)];
        // A slot that is no longer a tile (it fell away meanwhile) is not brought back.
        if (tile.Kind != okLocker && tile.Kind != okFruit) continue;
        tile.Kind = okFruit;
        tileState_[static_cast<std::size_t>(i)] = kTileIdle;
    }
}

void TGameBoard::ClearGrouped(const TSimpleObjectArray& mask)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (!mask.At(x, y) || board_.At(x, y).Kind == okUnused) continue;
            board_.At(x, y).Kind = okTempBlank;
            blankSlot(x, y);
            state(x, y) = kTileDropping;
        }
    markFalls();
}

void TGameBoard::RemoveTile(TPoint pos)
{
    if (!IsOnBoard(pos)) return;
    TSimpleObjectArray single;
    single.At(pos) = true;
    ClearGrouped(single);
}

void TGameBoard::blankSlot(int x, int y)
{
    TTileObject& tile = board_.At(x, y);
    // A web or worm rides on its tile: an emptied slot has neither.
    tile.Web = 0;
    tile.WormState = 0;
    tile.WormTimer = 0;
    regen(x, y) = 0;
    poppedUni_[static_cast<std::size_t>(TileIndex(x, y))] = TPoppedUni{};
}

void TGameBoard::markFalls()
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int blankY = 1; blankY <= kBoardSize; ++blankY) {
            if (board_.At(x, blankY).Kind != okTempBlank) continue;
            for (int y = blankY; y >= 1; --y) {
                const std::uint8_t s = state(x, y);
                if (s == kTileIdle) {
                    state(x, y) = kTileDropping;
                    board_.At(x, y).DropOffset = 0;
                } else if (stopsFallScan(s)) {
                    break;
                }
            }
        }
}

void TGameBoard::moveFalls()
{
    bool anyFalling = false;
    const auto blankBelow = [this](int x, int y) {
        for (int below = y + 1; below <= kBoardSize; ++below) {
            const TTileObjectKind kind = board_.At(x, below).Kind;
            if (kind == okUnused) return false;
            if (kind == okTempBlank) return true;
        }
        return false;
    };
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = kBoardSize; y >= 1; --y) {
            if (state(x, y) != kTileDropping) continue;
            anyFalling = true;
            TTileObject& slot = board_.At(x, y);
            slot.DropOffset += DroppingStep;
            if (slot.DropOffset < kFallStepLimit) continue;
            slot.DropOffset = 0;

            if (slot.Kind == okLocker || slot.Kind == okFruit) {
                if (y < kBoardSize && board_.At(x, y + 1).Kind == okTempBlank) {
                    board_.At(x, y + 1) = slot;
                    // A fruit's regrowth and a bubble still popping travel with it.
                    regen(x, y + 1) = regen(x, y);
                    poppedUni_[static_cast<std::size_t>(TileIndex(x, y + 1))] =
                        poppedUni_[static_cast<std::size_t>(TileIndex(x, y))];
                    if (blankBelow(x, y + 1)) {
                        state(x, y + 1) = kTileDropping;
                    } else {
                        state(x, y + 1) = kTileIdle;
                        landColumn(x);
                    }
                } else {
                    // Nothing to fall into: the tile stays where it is and comes to rest.
                    state(x, y) = kTileIdle;
                    landColumn(x);
                    continue;
                }
            }
            slot.Kind = okTempBlank;
            blankSlot(x, y);
            if (y == 1 || board_.At(x, y - 1).Kind == okUnused) {
                makeNewTile(x, y);
                state(x, y) = blankBelow(x, y) ? kTileDropping : kTileIdle;
            }
        }
    // The frame the last tile lands, lockers are checked at once and fruits ten frames later.
    bool stillFalling = false;
    for (const std::uint8_t s : tileState_) stillFalling = stillFalling || s == kTileDropping;
    if ((hadFallingTiles_ || anyFalling) && !stillFalling) {
        postDropPending_ = true;
        postDropTimer_ = 0;
        postDropArmedNow_ = true;
        LockerCheck();
    }
    hadFallingTiles_ = stillFalling;
}

void TGameBoard::advancePostDrop()
{
    // The landing frame itself does not count: the check runs on the tenth frame after it.
    if (postDropArmedNow_) {
        postDropArmedNow_ = false;
        return;
    }
    if (!postDropPending_) return;
    postDropTimer_ += FrameTime;
    if (postDropTimer_ < kPostDropDelay) return;
    postDropPending_ = false;
    postDropTimer_ = 0;
    FruitGroupCheck();
}

void TGameBoard::makeNewTile(int x, int y)
{
    TTileObject& tile = board_.At(x, y);
    tile.Kind = okLocker;
    tile.Web = 0;
    tile.FruitBomb = 0;
    tile.DropOffset = 0;
    // A new locker brings no worm with it, whatever its slot held before.
    tile.WormState = 0;
    tile.WormTimer = 0;
    regen(x, y) = 0;
    if (altRefill_) {
        tile.Content = static_cast<std::uint8_t>(Random(FruitKindsInPlay()) + 1);
        // The tutorial's refill cycles the styles down a column, so its first moves are predictable.
        const std::uint8_t below =
            y < kBoardSize && board_.At(x, y + 1).Kind != okUnused ? board_.At(x, y + 1).LockerStyle : 0;
        tile.LockerStyle = below == 1 ? 2 : (below == 2 ? 3 : 1);
        return;
    }
    tile.LockerStyle = static_cast<std::uint8_t>(Random(3) + 1);
    tile.Content = static_cast<std::uint8_t>(Random(FruitKindsInPlay()) + 1);
    rollSpecials(x, y);
}
