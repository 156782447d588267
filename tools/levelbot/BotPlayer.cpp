/*
 * Plays a running level by calling the game's own mouse handlers, once per game frame through
 * Frame. Frame first finishes any tool in hand: a tool picked off the wall last frame is put on
 * its tile, and a carried spray or broom is used again or hung back. Only then does it wait for
 * the board to be ready and count down a drawn pause before calling act. act prefers a tool, then
 * the shuffle glass, then a move from Moves, which values each swap by playing it on a copy of the
 * board and summing tileValue over the grouped tiles. The one engine random_, seeded from the
 * run's seed, draws every pause, tool skip and choice.
 */
#include "BotPlayer.h"

#include "controller/MainForm.h"
#include "platform/InputCodes.h"

#include <algorithm>
#include <cmath>

namespace {

// Converts the millisecond FrameTime to frames per second, so a pause in seconds becomes a frame
// count; for example a FrameTime of 20 would give 50.
constexpr double kFramesPerSecond = 1000.0 / FrameTime;

// Crates (lockers) and fruits are the only tiles that moves, webs and tools are counted on.
bool isPiece(const TTileObject& tile)
{
    return tile.Kind == okLocker || tile.Kind == okFruit;
}

// What the board never lets a swap move: the specials clicked instead, and a flower.
bool swappable(const TTileObject& tile)
{
    // A webbed piece never swaps, while a crate without a web always does.
    if (!isPiece(tile) || tile.Web != 0) return false;
    if (tile.Kind == okLocker) return true;
    return tile.Content != kUniFruit && tile.Content != kHammer && tile.Content != kFlower &&
           tile.Content != kFruitBlaster;
}

// The key a group is made of, as the player sees it: a crate's style or a fruit's colour.
int keyOf(const TTileObject& tile)
{
    // Crates and fruits take their keys from different fields, so a number alone can match across
    // kinds; Moves therefore also demands the same Kind.
    return tile.Kind == okLocker ? tile.LockerStyle : tile.Content;
}

}  // namespace

// Greedy waits exactly 1 s. Casual waits 1–2 s, and one time in 8 it adds up to 3 s more. Random
// waits 1–2 s. Any other value gets the struct's defaults.
TBotPause BotPauseOf(TBotStrategy strategy)
{
    switch (strategy) {
    case TBotStrategy::Greedy: return {1.0, 1.0, 0, 0};
    case TBotStrategy::Casual: return {1.0, 2.0, 8, 3.0};
    case TBotStrategy::Random: return {1.0, 2.0, 0, 0};
    }
    return {};
}

// The seed goes through a multiply and add before seeding, so a seed of 0 still becomes 1.
TBotPlayer::TBotPlayer(TFormMain& form, TBotStrategy strategy, std::uint64_t seed)
    : form_(form), strategy_(strategy), pause_(BotPauseOf(strategy)), random_(seed * 0x9E3779B97F4A7C15ull + 1)
{
}

void TBotPlayer::Frame()
{
    if (form_.Scene() != gsMainGame || form_.State().RoundOver) return;
    TLevelHelperObjects& tools = form_.HelperObjects();

    // A pending tool is handled before any readiness check, because it must land on the frame
    // right after it was grabbed.
    if (pending_.Tool != TTool::None) {
        // The tool picked off the wall last frame goes onto its tile now.
        const TToolUse use = pending_;
        pending_ = {};
        // If the tool is not in hand, the grab failed; its refused flag keeps toolToUse from
        // choosing it again for as long as this bot lives.
        if (!toolCarried(use.Tool)) {
            toolRefused_[static_cast<int>(use.Tool)] = true;
            return;
        }
        clickTile(use.Tile, kMouseLeft);
        ++ToolUses;
        return;
    }
    if (tools.Aerosol.Phase() == TAerosol::TPhase::Carried) {
        // The spray stays in hand while enemies are left: spray again, or hang it back.
        const std::vector<TPoint> enemies = enemyTiles();
        // The Random strategy never keeps spraying: it always hangs the spray back with a right
        // click on a board tile.
        if (!enemies.empty() && tools.Aerosol.Count() > 0 && strategy_ != TBotStrategy::Random) {
            clickTile(enemies.front(), kMouseLeft);
            ++ToolUses;
        } else {
            clickTile({5, 5}, kMouseRight);
        }
        return;
    }
    if (tools.Broom.Phase() == TBroom::TPhase::Carried) {
        // The broom stays in hand while webs are left: sweep the next one, or hang it back
        // (also when the last tile clicked would not be swept).
        const std::vector<TPoint> webbed = webbedTiles();
        // lastSwept_ stops the bot from clicking the same tile forever when a click left its web
        // in place; on a repeat it hangs the broom back and forgets the tile.
        if (!webbed.empty() && tools.Broom.Count() > 0 && webbed.front() != lastSwept_) {
            clickTile(webbed.front(), kMouseLeft);
            lastSwept_ = webbed.front();
            ++ToolUses;
        } else {
            clickTile({5, 5}, kMouseRight);
            lastSwept_ = {};
        }
        return;
    }
    if (!boardReady()) {
        // Clearing the count here means a fresh pause is drawn each time the board comes to rest.
        restFrames_ = 0;
        return;
    }
    // The pause is drawn on the first ready frame. With thinkFrames_ at 50, frames 1 to 49 return
    // early and act runs on the 50th ready frame in a row.
    if (restFrames_++ == 0) thinkFrames_ = pauseFrames();
    if (restFrames_ < thinkFrames_) return;
    restFrames_ = 0;
    act();
}

bool TBotPlayer::boardReady() const
{
    TLevelBoard& board = form_.Level().Board;
    return board.AtRest() && !board.Filler.Active() && board.ClicksAllowed() && !form_.Helpers().ToolBusy();
}

int TBotPlayer::pauseFrames()
{
    std::uniform_real_distribution<double> seconds(pause_.Least, pause_.Most);
    double pause = seconds(random_);
    // One draw in DaydreamOneIn adds a further 0 to DaydreamMost seconds.
    if (pause_.DaydreamOneIn > 0 && std::uniform_int_distribution<int>(1, pause_.DaydreamOneIn)(random_) == 1)
        pause += std::uniform_real_distribution<double>(0, pause_.DaydreamMost)(random_);
    // At least one frame, so a very short pause still ends.
    return std::max(1, static_cast<int>(std::lround(pause * kFramesPerSecond)));
}

void TBotPlayer::act()
{
    std::vector<TBotMove> moves = Moves();
    TLevelHelperObjects& tools = form_.HelperObjects();
    const bool stuck = moves.empty();

    // A tool beats a move. Grabbing it takes this frame's click, and pending_ carries the target
    // tile to the next Frame.
    const TToolUse use = toolToUse(stuck);
    if (use.Tool != TTool::None) {
        const TWallTool& tool = use.Tool == TTool::Key     ? static_cast<const TWallTool&>(tools.Key)
                                : use.Tool == TTool::Broom ? static_cast<const TWallTool&>(tools.Broom)
                                                           : static_cast<const TWallTool&>(tools.Aerosol);
        click(tool.GrabPoint(), kMouseLeft);
        pending_ = use;
        return;
    }
    // The glass is full: a board with nothing (or next to nothing) to play is shuffled.
    const TShuffleButton& glass = tools.Button;
    // Random shuffles only when no move is left; the other strategies also shuffle when fewer than
    // 3 moves remain.
    const bool poor = strategy_ == TBotStrategy::Random ? stuck : moves.size() < 3;
    if (glass.IsFull() && glass.Enabled && poor) {
        click({glass.Left + glass.Width / 2, glass.Top + glass.Height / 2}, kMouseLeft);
        ++Shuffles;
        return;
    }
    if (stuck) return;   // the game deals with a stuck board itself

    const TBotMove& move = choose(moves);
    TLevelBoard& board = form_.Level().Board;
    // A selection left over from an earlier click would pair with this one.
    if (board.Board.SelectionShown()) clickTile(move.From, kMouseRight);
    // A special needs just one click on itself, while a swap clicks From and then To.
    clickTile(move.From, kMouseLeft);
    if (!move.Special) clickTile(move.To, kMouseLeft);
    ++MovesMade;
}

std::vector<TBotMove> TBotPlayer::Moves() const
{
    TGameBoard& board = form_.Level().Board.Board;
    const TBoardData& seen = board.Board();
    const auto idle = [&](TPoint p) { return board.TileStateAt(p) == kTileIdle; };
    std::vector<TBotMove> moves;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TPoint a{x, y};
            const TTileObject& tile = seen.At(a);
            if (!idle(a)) continue;
            if (IsClickableSpecial(tile)) {
                // Specials get fixed worths, not tileValue: 8 for the blaster, 6 for the uni-fruit
                // and 4 for any other.
                const double worth = tile.Content == kFruitBlaster ? 8 : tile.Content == kUniFruit ? 6 : 4;
                moves.push_back({a, a, true, worth});
                continue;
            }
            if (!swappable(tile)) continue;
            // Only the right and lower neighbours are tried, so each pair is weighed once.
            for (const TPoint b : {TPoint{x + 1, y}, TPoint{x, y + 1}}) {
                if (!IsOnBoard(b) || !idle(b)) continue;
                const TTileObject& other = seen.At(b);
                // Swapping two pieces with the same key changes nothing, so such pairs are
                // skipped.
                if (!swappable(other) || other.Kind != tile.Kind || keyOf(other) == keyOf(tile)) continue;
                // The swap is played on a copy, and GroupMask finds the groups each of the two
                // keys would form there; the masks are ORed together.
                TBoardData swapped = seen;
                std::swap(swapped.At(a), swapped.At(b));
                TSimpleObjectArray grouped;
                for (const int key : {keyOf(tile), keyOf(other)}) {
                    if (key < 1 || key > 7) continue;   // a tool in a crate's place never groups
                    const TSimpleObjectArray mask = board.GroupMask(swapped, tile.Kind, key);
                    for (int i = 0; i < kTileCount; ++i) grouped.Cells[i] = grouped.Cells[i] || mask.Cells[i];
                }
                // A swap that forms no group is not offered as a move.
                if (!grouped.Any()) continue;
                double worth = 0;
                for (int gx = 1; gx <= kBoardSize; ++gx)
                    for (int gy = 1; gy <= kBoardSize; ++gy)
                        if (grouped.At(gx, gy)) worth += tileValue(swapped.At(gx, gy), {gx, gy});
                // Lower moves stir more of the board: a slight lean towards them.
                worth += 0.05 * std::max(y, b.Y);
                moves.push_back({a, b, false, worth});
            }
        }
    return moves;
}

double TBotPlayer::tileValue(const TTileObject& tile, TPoint at) const
{
    // Each tile starts at 1 and gains bonuses for the level's objective, a bomb, a frame under it
    // or an enemy on it.
    const TGameObjective objective = form_.LevelRecord().Objective;
    double worth = 1;
    if (tile.Kind == okFruit) {
        if (objective == goCollectFruits) {
            // A fruit earns 3 more only if its colour is 1–6 and the gather meter still needs that
            // colour.
            const bool wanted = tile.Content >= 1 && tile.Content <= 6 && form_.Level().Gather.Left(tile.Content) > 0;
            worth += wanted ? 3 : 0;
        } else if (objective == goTargetFruits || objective == goBeatMonster) {
            worth += 1;
        }
        if (tile.FruitBomb != 0) worth += 3;
    } else {
        worth += objective == goFindFlowers ? 1.5 : 0.5;
    }
    if (objective == goClearTiles) {
        // Only a group of fruits clears the frame under it; a crate there must open first.
        const std::uint8_t frame = form_.Level().Frames.FrameState(at);
        // Only frame states 1 and 2 count; a fruit there is worth 4 more and a crate 1 more.
        if (frame == 1 || frame == 2) worth += tile.Kind == okFruit ? 4 : 1;
    }
    for (const TPoint enemy : enemyTiles())
        if (enemy == at) worth += objective == goSpiderHunt ? 6 : 2;
    return worth;
}

const TBotMove& TBotPlayer::choose(std::vector<TBotMove>& moves)
{
    // Random picks uniformly and ignores values. act calls this only when moves is non-empty, so
    // size minus one never underflows.
    if (strategy_ == TBotStrategy::Random)
        return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random_)];
    // Equal moves are taken in no fixed order.
    std::shuffle(moves.begin(), moves.end(), random_);
    // The shuffle goes first because stable_sort keeps it, so moves of equal value end up in
    // random order.
    std::stable_sort(moves.begin(), moves.end(), [](const TBotMove& a, const TBotMove& b) { return a.Value > b.Value; });
    if (strategy_ == TBotStrategy::Greedy) return moves.front();
    // Casual: one of the few best, none much worse than the best.
    std::size_t good = 1;
    while (good < moves.size() && good < 4 && moves[good].Value >= 0.75 * moves.front().Value) ++good;
    return moves[std::uniform_int_distribution<std::size_t>(0, good - 1)(random_)];
}

std::vector<TPoint> TBotPlayer::enemyTiles() const
{
    std::vector<TPoint> tiles;
    const TLevelHelperObjects& o = form_.HelperObjects();
    // Spiders count only while walking, pausing, anchoring or spinning on a board tile.
    for (int i = 0; i < TCrawlingSpiders::kRecords; ++i) {
        const TCrawlingSpiders::TState s = o.Spiders.StateOf(i);
        if (s == TCrawlingSpiders::TState::Walking || s == TCrawlingSpiders::TState::Pausing ||
            s == TCrawlingSpiders::TState::Anchoring || s == TCrawlingSpiders::TState::Spinning)
            if (IsOnBoard(o.Spiders.TileOf(i))) tiles.push_back(o.Spiders.TileOf(i));
    }
    for (int i = 0; i < TFruitWorms::kRecords; ++i) {
        const TFruitWorms::TState s = o.Worms.StateOf(i);
        if ((s == TFruitWorms::TState::Appearing || s == TFruitWorms::TState::Walking) && IsOnBoard(o.Worms.TileOf(i)))
            tiles.push_back(o.Worms.TileOf(i));
    }
    // A fruit with WormState 1 also counts as an enemy tile, next to the worms tracked by the worm
    // records.
    const TBoardData& seen = form_.Level().Board.Board.Board();
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (seen.At(x, y).Kind == okFruit && seen.At(x, y).WormState == 1) tiles.push_back({x, y});
    return tiles;
}

std::vector<TPoint> TBotPlayer::webbedTiles() const
{
    TGameBoard& board = form_.Level().Board.Board;
    const TBoardData& seen = board.Board();
    std::vector<TPoint> webbed;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (isPiece(seen.At(x, y)) && seen.At(x, y).Web != 0 && board.TileStateAt({x, y}) == kTileIdle)
                webbed.push_back({x, y});
    return webbed;
}

TBotPlayer::TToolUse TBotPlayer::toolToUse(bool stuck) const
{
    // Random uses tools only on a stuck board, and Casual skips them on half its turns while moves
    // remain.
    if (strategy_ == TBotStrategy::Random && !stuck) return {};
    if (strategy_ == TBotStrategy::Casual && !stuck && std::uniform_int_distribution<int>(0, 1)(random_) == 0) return {};
    const TLevelHelperObjects& o = form_.HelperObjects();
    const auto ready = [&](const TWallTool& tool, TTool kind) {
        return tool.Available && tool.Enabled && tool.Count() > 0 && !toolRefused_[static_cast<int>(kind)];
    };
    TGameBoard& board = form_.Level().Board.Board;
    const TBoardData& seen = board.Board();
    std::vector<TPoint> webbed, webbedCrates, crates;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = seen.At(x, y);
            if (!isPiece(tile) || board.TileStateAt({x, y}) != kTileIdle) continue;
            if (tile.Web != 0) webbed.push_back({x, y});
            if (tile.Kind == okLocker) (tile.Web != 0 ? webbedCrates : crates).push_back({x, y});
        }
    // Tools are tried in a fixed order: spray on an enemy, then broom on a web, then key on a
    // crate.
    if (ready(o.Aerosol, TTool::Aerosol)) {
        const std::vector<TPoint> enemies = enemyTiles();
        if (!enemies.empty()) return {TTool::Aerosol, enemies.front()};
    }
    if (ready(o.Broom, TTool::Broom) && !webbed.empty()) return {TTool::Broom, webbed.front()};
    if (ready(o.Key, TTool::Key)) {
        if (!webbedCrates.empty()) return {TTool::Key, webbedCrates.front()};
        // On a stuck board with no webbed crate, the key opens the last unwebbed crate in scan
        // order, which is the highest-numbered column and, within it, the highest row.
        if (stuck && !crates.empty()) return {TTool::Key, crates.back()};
    }
    return {};
}

bool TBotPlayer::toolCarried(TTool tool) const
{
    const TLevelHelperObjects& o = form_.HelperObjects();
    switch (tool) {
    // Each tool reports being in hand its own way: the key as Carried, the broom as Busy and the
    // spray by its phase.
    case TTool::Key: return o.Key.Carried();
    case TTool::Broom: return o.Broom.Busy();
    case TTool::Aerosol: return o.Aerosol.Phase() == TAerosol::TPhase::Carried;
    case TTool::None: break;
    }
    return false;
}

TPoint TBotPlayer::tileCentre(TPoint tile) const
{
    const TGameBoard& board = form_.Level().Board.Board;
    // TilePixel gives the tile's corner, and half a tile more gives its centre.
    const TPoint corner = TilePixel(tile, board.Left, board.Top);
    return {corner.X + kTilePixels / 2, corner.Y + kTilePixels / 2};
}

void TBotPlayer::clickTile(TPoint tile, int button)
{
    click(tileCentre(tile), button);
}

void TBotPlayer::click(TPoint pixel, int button)
{
    // The pointer moves before the press so that the game sees it over the target; the press and
    // release both happen in the same frame.
    form_.MouseMove(pixel.X, pixel.Y);
    form_.MouseDown(button, pixel.X, pixel.Y);
    form_.MouseUp(button, pixel.X, pixel.Y);
}
