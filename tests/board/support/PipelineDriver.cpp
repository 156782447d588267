/*
 * Couples a board to a queue of timed effects for the board tests. Each effect the board asks for
 * gets a frame delay and is recorded in a public vector. Frame runs the board's own frame and
 * counts every queued effect down. When an effect's count reaches zero, finish calls the board
 * method that follows that effect and adds to LostTiles if a tile is no longer in the state the
 * effect expects. A no-moves report only raises a flag; the shuffle runs in a later Frame once the
 * board has settled. Helpers at the end build boards and masks from rows of text.
 */
#include "PipelineDriver.h"

#include "platform/InputCodes.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

namespace {

// Grouped tiles with these contents are taken off with RemoveTile; every other grouped tile is
// cleared and then checked for a bomb.
bool isFlowerOrTool(const TTileObject& tile)
{
    return tile.Content == kFlower || tile.Content == kMagicKey || tile.Content == kBroom || tile.Content == kAerosol;
}

}  // namespace

TPipelineDriver::TPipelineDriver(TGameBoard& board)
    : board_(board)
    , input_(board)
{
    // Clicks are refused while a hammer effect is queued, a blast is pending or a shuffle waits.
    input_.ClicksAllowed = [this] { return !BoardEffectsBusy(); };
    board_.OnSwapEffectRequest = [this](TGameBoard&, TSwappedObjectsData data, bool matchOccurs) {
        Swaps.push_back({data, matchOccurs});
        // The swap data and the match flag are stored with the effect so that finish can commit or
        // release the pair.
        effects_.push_back({TEffectKind::Swap, drawDelay(), data, matchOccurs, {}});
    };
    board_.OnOpeningLockersEffectRequest = [this](TGameBoard&, TBoardData, TSimpleObjectArray lockers) {
        OpeningRequests.push_back(lockers);
        // Every locker cracks on its own.
        for (int i = 0; i < kTileCount; ++i) {
            if (!lockers.Cells[static_cast<std::size_t>(i)]) continue;
            TSimpleObjectArray one;
            one.Cells[static_cast<std::size_t>(i)] = true;
            effects_.push_back({TEffectKind::Opening, drawDelay(), {}, false, one});
        }
    };
    board_.OnGroupedFruitsEffectRequest = [this](TGameBoard&, TBoardData, TSimpleObjectArray grouped, bool, TPoint) {
        GroupedRequests.push_back(grouped);
        effects_.push_back({TEffectKind::Grouped, drawDelay(), {}, false, grouped});
    };
    board_.OnWebEffectRequest = [this](TGameBoard&, TPoint tile) { WebTears.push_back(tile); };
    // A hammer effect has no pair, so its tile travels in Object1Pos of an otherwise empty swap
    // record.
    board_.OnHammerEffectRequest = [this](TGameBoard&, TPoint tile) {
        TSwappedObjectsData at;
        at.Object1Pos = tile;
        effects_.push_back({TEffectKind::Hammer, drawDelay(), at, false, {}});
    };
    board_.OnHammeredObjectsEffectRequest = [this](TGameBoard&, TBoardData, TSimpleObjectArray tiles) {
        effects_.push_back({TEffectKind::Hammered, drawDelay(), {}, false, tiles});
    };
    // By default a clicked blaster starts its wave at once; a test may replace this handler, as
    // the blaster test does.
    board_.OnMultiBubbleClicked = [this](TGameBoard&, TPoint tile, int) { board_.StartBlasterWave(tile); };
    board_.OnExplossionEffectRequest = [this](TGameBoard&, TPoint tile) { Explosions.push_back(tile); };
    // The shuffle waits for Frame, because the board may still be busy when it reports no moves.
    board_.OnNoMoreMoves = [this](TGameBoard&) { shufflePending_ = true; };
}

// The board's own pending blast counts as busy, and so does any queued Hammer or Hammered effect,
// even one with frames left.
bool TPipelineDriver::BoardEffectsBusy() const
{
    const bool blowUnderWay = std::any_of(effects_.begin(), effects_.end(), [](const TEffect& e) {
        return e.Kind == TEffectKind::Hammer || e.Kind == TEffectKind::Hammered;
    });
    return blowUnderWay || board_.IsBlastPending() || shufflePending_;
}

// The flag is cleared first. The shuffled board is loaded and the hint timers restarted; if the
// new layout still has no move, one random hammer is placed before the locker and group checks
// run.
void TPipelineDriver::shuffle()
{
    shufflePending_ = false;
    ++Shuffles;
    TBoardData shuffled;
    board_.Shuffle(shuffled);
    board_.LoadBoard(shuffled);
    board_.ResetHintTimers();
    if (!board_.AnyMoveLeft()) board_.PlaceRandomHammer();
    board_.LockerCheck();
    board_.FruitGroupCheck();
}

// Both bounds are clamped: the minimum to at least one frame, the maximum to at least the minimum.
// For example (0, -3) gives a fixed delay of 1.
void TPipelineDriver::SetEffectDelay(int minFrames, int maxFrames)
{
    minDelay_ = std::max(1, minFrames);
    maxDelay_ = std::max(minDelay_, maxFrames);
}

int TPipelineDriver::drawDelay()
{
    // Equal bounds return without touching the delays_ engine, so fixed delays draw no numbers
    // from it.
    if (minDelay_ == maxDelay_) return minDelay_;
    return std::uniform_int_distribution<int>(minDelay_, maxDelay_)(delays_);
}

void TPipelineDriver::Frame()
{
    // A pending shuffle runs only when no effect is queued, the board is at rest, no uni bubble is
    // popping and no wave runs.
    if (shufflePending_ && effects_.empty() && board_.AtRest() && !board_.AnyUniPopping() && !board_.WaveActive())
        shuffle();
    board_.ProcessFrame();
    // Effects started during this pass wait for the next frame.
    const std::size_t running = effects_.size();
    std::vector<TEffect> finished;
    // Each effect counts down once. Those reaching zero are copied out, and the rest are moved
    // forward in their queued order. Only then are the finished ones handled, so effects that
    // finish queues are first counted in the next Frame. An effect with delay 1 ends in the first
    // count-down it takes part in.
    for (std::size_t i = 0; i < running; ++i)
        if (--effects_[i].FramesLeft <= 0) finished.push_back(effects_[i]);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < effects_.size(); ++i)
        if (i >= running || effects_[i].FramesLeft > 0) effects_[kept++] = effects_[i];
    effects_.resize(kept);
    for (const TEffect& effect : finished) finish(effect);
}

void TPipelineDriver::finish(const TEffect& effect)
{
    switch (effect.Kind) {
    case TEffectKind::Swap: {
        // The swap effect reports the pair as (left or upper, right or lower).
        TPoint first = effect.Swap.Object1Pos;
        TPoint second = effect.Swap.Object2Pos;
        // Either order of the pair is turned into (left or upper, right or lower) before the board
        // is told.
        if (first.X > second.X || first.Y > second.Y) std::swap(first, second);
        const bool lockers = effect.Swap.Kind1 == okLocker;
        // Each tile of the pair that is no longer swapping when the swap ends counts as lost.
        for (const TPoint tile : {first, second})
            if (board_.TileStateAt(tile) != kTileSwapping) ++LostTiles;
        if (effect.MatchOccurs) {
            // A matching swap is committed, and the group check starts from the second tile as the
            // combo position. A locker swap runs the locker check instead.
            board_.CommitSwap(first, second);
            if (lockers)
                board_.LockerCheck();
            else
                board_.SetComboPosAndCheck(second);
        } else {
            // A swap without a match gives both tiles back and runs the same kind of check on the
            // unchanged board.
            board_.ReleaseTiles(first, second);
            if (lockers)
                board_.LockerCheck();
            else
                board_.FruitGroupCheck();
        }
        break;
    }
    case TEffectKind::Opening: {
        // A tile counts as lost if it has stopped opening or is no longer a locker.
        for (int i = 0; i < kTileCount; ++i)
            if (effect.Tiles.Cells[static_cast<std::size_t>(i)] &&
                (board_.TileState()[static_cast<std::size_t>(i)] != kTileOpening ||
                 board_.Board().Tiles[static_cast<std::size_t>(i)].Kind != okLocker))
                ++LostTiles;
        board_.OpenLockers(effect.Tiles);
        // The no-moves and group checks run only once no Opening effect is left in the queue.
        const bool last = std::none_of(effects_.begin(), effects_.end(),
                                       [](const TEffect& e) { return e.Kind == TEffectKind::Opening; });
        if (last) {
            board_.NoMoreMovesCheck();
            board_.FruitGroupCheck();
        }
        break;
    }
    case TEffectKind::Hammer:
        // When the hammer's effect ends, the board is shaken around the hammer before the blow
        // strikes.
        if (board_.TileStateAt(effect.Swap.Object1Pos) != kTileHammered) ++LostTiles;
        board_.HammerShake(effect.Swap.Object1Pos);
        board_.HammerHit(effect.Swap.Object1Pos);
        break;
    case TEffectKind::Hammered:
        // Tiles that have left the hammered state count as lost; SmashHammered then empties what
        // is still hammered.
        for (int i = 0; i < kTileCount; ++i)
            if (effect.Tiles.Cells[static_cast<std::size_t>(i)] && board_.TileState()[static_cast<std::size_t>(i)] != kTileHammered)
                ++LostTiles;
        board_.SmashHammered();
        break;
    case TEffectKind::Grouped:
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                // Tiles are handed back one at a time, so each cleared tile's bomb goes off with a
                // mask of that tile alone.
                if (!effect.Tiles.At(x, y)) continue;
                if (board_.TileStateAt({x, y}) != kTileGrouped) ++LostTiles;
                if (isFlowerOrTool(board_.Board().At(x, y))) {
                    board_.RemoveTile(TPoint{x, y});
                } else {
                    TSimpleObjectArray one;
                    one.At(x, y) = true;
                    board_.ClearGrouped(one);
                    board_.ExplodeBombs(one);
                }
            }
        break;
    }
}

void TPipelineDriver::Press(TPoint tile)
{
    // Presses always use the left button.
    input_.Press(tile, kMouseLeft);
}

void TPipelineDriver::MoveTo(TPoint tile)
{
    input_.DragTo(tile);
}

void TPipelineDriver::Release()
{
    input_.MouseUp(kMouseLeft);
}

namespace {

// Colours 3..6 so that side neighbours always differ: no group, and colours 1 and 2 stay free.
std::uint8_t fillerColour(int x, int y)
{
    // Moving one tile right adds 1 and moving one tile down adds 2 before the modulo. For example
    // (1,1) gives 6, (2,1) gives 3 and (1,2) gives 4.
    return static_cast<std::uint8_t>((x + 2 * y) % 4 + 3);
}

TTileObject cellFromText(const std::string& cell, int x, int y)
{
    // Every cell starts as a plain fruit of the filler colour with locker style 1, so "--" keeps
    // exactly that.
    TTileObject tile;
    tile.Kind = okFruit;
    tile.LockerStyle = 1;
    tile.Content = fillerColour(x, y);
    // Any cell that is not exactly two characters is rejected with invalid_argument.
    if (cell.size() != 2) throw std::invalid_argument("board cell '" + cell + "'");
    const char kind = cell[0];
    // The second character is read as a digit without a range check; '.', '#' and '-' ignore it.
    const int digit = cell[1] - '0';
    switch (kind) {
    case 'L': tile.Kind = okLocker; tile.LockerStyle = static_cast<std::uint8_t>(digit); break;
    case 'w': tile.Kind = okLocker; tile.LockerStyle = static_cast<std::uint8_t>(digit); tile.Web = 1; break;
    case 'F':
        // "FL" is the only two-letter cell that does not carry a colour digit.
        if (cell == "FL") tile.Content = kFlower;
        else tile.Content = static_cast<std::uint8_t>(digit);
        break;
    // E marks an eaten fruit through WormState 2; W and lowercase w add a web to a fruit or a
    // locker.
    case 'E': tile.Content = static_cast<std::uint8_t>(digit); tile.WormState = 2; break;
    case 'W': tile.Content = static_cast<std::uint8_t>(digit); tile.Web = 1; break;
    case 'B': tile.Content = static_cast<std::uint8_t>(digit); tile.FruitBomb = 1; break;
    case '.': tile.Kind = okTempBlank; break;
    case '#': tile.Kind = okUnused; break;
    case '-': break;
    default: throw std::invalid_argument("board cell '" + cell + "'");
    }
    return tile;
}

std::vector<std::string> cellsOf(const char* row)
{
    std::vector<std::string> cells;
    std::string current;
    // Spaces only separate cells, so runs of spaces and leading or trailing spaces produce no
    // empty cells; an empty row yields none.
    for (const char* c = row; *c; ++c) {
        if (*c == ' ') {
            if (!current.empty()) cells.push_back(current);
            current.clear();
        } else {
            current += *c;
        }
    }
    if (!current.empty()) cells.push_back(current);
    return cells;
}

}  // namespace

TBoardData BoardFromAscii(const std::vector<const char*>& rows)
{
    TBoardData board;
    // Rows past the given ones, and cells past the end of a row, become "--", the filler fruit.
    // For example {"F1"} sets (1,1) to colour 1 and leaves every other tile filler.
    for (int y = 1; y <= kBoardSize; ++y) {
        const std::vector<std::string> cells =
            y <= static_cast<int>(rows.size()) ? cellsOf(rows[static_cast<std::size_t>(y - 1)]) : std::vector<std::string>{};
        for (int x = 1; x <= kBoardSize; ++x)
            board.At(x, y) = cellFromText(x <= static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(x - 1)] : "--", x, y);
    }
    return board;
}

TBoardData BoardWithoutMove(TTileObjectKind kind)
{
    TBoardData data;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = data.At(x, y);
            tile.Kind = kind;
            tile.LockerStyle = static_cast<std::uint8_t>((x + y) % 3 + 1);
            // A fruit board takes its colour from the style pattern (x+y)%3+1; a locker board puts
            // content 1 into every locker.
            tile.Content = kind == okFruit ? tile.LockerStyle : 1;
        }
    return data;
}

TBoardData StuckBoard(const TBoardData& board)
{
    TBoardData stuck = board;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = stuck.At(x, y);
            // Only lockers and fruits are replaced, each by a fresh locker; other kinds such as
            // blanks and unused tiles stay as they were.
            if (tile.Kind != okLocker && tile.Kind != okFruit) continue;
            tile = TTileObject{};
            tile.Kind = okLocker;
            tile.LockerStyle = static_cast<std::uint8_t>((x + y) % 3 + 1);
            tile.Content = static_cast<std::uint8_t>((x * 3 + y) % 3 + 1);
        }
    return stuck;
}

TSimpleObjectArray MaskFromAscii(const std::vector<const char*>& rows)
{
    TSimpleObjectArray mask;
    // Only cells reading exactly "X" are set. Missing rows and cells stay false, and anything
    // beyond the board size is ignored.
    for (int y = 1; y <= static_cast<int>(rows.size()) && y <= kBoardSize; ++y) {
        const std::vector<std::string> cells = cellsOf(rows[static_cast<std::size_t>(y - 1)]);
        for (int x = 1; x <= static_cast<int>(cells.size()) && x <= kBoardSize; ++x)
            mask.At(x, y) = cells[static_cast<std::size_t>(x - 1)] == "X";
    }
    return mask;
}
