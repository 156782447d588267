/*
 * Runs the worms that crawl over the board. StartWave queues up to MaxWormsOnBoard arrivals,
 * released one at a time at random intervals. Each worm enters at an edge tile or beside an unused
 * tile and crawls tile to tile, mostly straight. A worm goes from Appearing to Walking, then Hit
 * and Tumbling, back to Free; reaching a fruit tile may end its walk through OnAFruitTileSelected.
 * Hits come from grouped or dropping tiles, a rectangle, or DriveOutOfFruit, which uses a second
 * record set. Frame updates and draws the main set, then the driven set.
 */
#include "FruitWormsClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"

#include <algorithm>
#include <cmath>

namespace {

// This bounds every random search, so a board with no fitting tile or direction gives up instead
// of looping forever.
constexpr int kDraws = 10000;
constexpr int kRollStep = 12;
constexpr int kTumbleFrame = 7;
// Indexed by direction value, as are the offset tables below.
constexpr TPoint kNeighbour[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};   // up, down, left, right
// Where a worm appears on its entry tile, and where it starts walking once out, by direction.
constexpr TPoint kEntryOffset[] = {{31, -11}, {31, -16}, {-6, 31}, {-18, 30}};
constexpr TPoint kWalkStartOffset[] = {{-7, 18}, {-6, 19}, {0, -11}, {2, -6}};
constexpr TPoint kBitingOffset[] = {{-6, -20}, {-12, 0}, {-6, 0}, {17, 2}};
constexpr TPoint kDrivenOutBitingOffset{-20, -20};
constexpr int kVerticalWalkStart = 44;
constexpr int kHorizontalWalkStart = 8;

bool vertical(int direction)
{
    return direction == TFruitWorms::dirUp || direction == TFruitWorms::dirDown;
}

int frameOf(TAnimData& anim)
{
    // The blank pattern is drawn as frame 0.
    return anim.Current() == kBlankPattern ? 0 : anim.Current();
}

double toward(double from, double to, double step)
{
    if (from < to) return std::min(from + step, to);
    if (from > to) return std::max(from - step, to);
    return from;
}

int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

TFruitWorms::TFruitWorms(TOmegaImageList& images) : images_(images)
{
    for (auto* set : {&worms_, &driven_})
        for (TWorm& worm : *set) {
            worm.Walking.SetSeq("AAAAABBBBBCCCCCDDDDDEEEEEFFFFFGGGGGHHHHHIIIIIJJJJJKKKKKLLLLLMMMMMNNNNNOOOOO");
            worm.Appearing.SetSeq("AAABBBCCCDDDEEEFFFGGGHHHIIIJJJKKKLLLMMMNNNOOO");
            worm.Appearing.Looped = false;
            worm.Biting.SetSeq("AABBCCDD");
            worm.Biting.Looped = false;
        }
}

void TFruitWorms::Reset()
{
    for (auto* set : {&worms_, &driven_})
        for (TWorm& worm : *set) worm.State = TState::Free;
    fruitCounter_ = toAdd_ = addTimer_ = addInterval_ = 0;
    lastUsed_ = 0;
}

int TFruitWorms::maxWorms() const
{
    return std::clamp(MaxWormsOnBoard, 0, kRecords);
}

int TFruitWorms::WormsPresent() const
{
    return static_cast<int>(std::count_if(worms_.begin(), worms_.end(), [](const TWorm& w) { return active(w.State); }));
}

TPoint TFruitWorms::aim(TPoint tile) const
{
    // This is the walking anchor: the tile's column and row times kTilePixels from the board's
    // corner, pulled back 24 pixels on both axes.
    return TPoint{BoardLeft + tile.X * kTilePixels - 24, BoardTop + tile.Y * kTilePixels - 24};
}

bool TFruitWorms::walkable(TPoint tile) const
{
    // Worms never leave the board or step onto unused tiles.
    return IsOnBoard(tile) && board_.At(tile).Kind != okUnused;
}

// ---- Waves ----

void TFruitWorms::CountLandedFruit()
{
    // A zero or negative interval turns this off. Otherwise OnFruitsIntervalReached fires on every
    // FruitsInterval-th landed fruit; with an interval of 3, on the 3rd, 6th and so on.
    if (FruitsInterval <= 0) return;
    if (++fruitCounter_ < FruitsInterval) return;
    fruitCounter_ = 0;
    if (OnFruitsIntervalReached) OnFruitsIntervalReached(*this);
}

void TFruitWorms::StartWave()
{
    // This queues the most worms allowed; addWorm may still turn each one away.
    toAdd_ = maxWorms();
    addTimer_ = 0;
    // The first release waits 350 plus a random multiple of 350, in FrameTime units.
    addInterval_ = 350 + 350 * Random(10);
    fruitCounter_ = 0;
}

bool TFruitWorms::drawEntry(TPoint& tile, int& direction) const
{
    for (int draw = 0; draw < kDraws; ++draw) {
        // Tiles are numbered 1..kBoardSize on both axes, as the edge tests below expect.
        const TPoint at{Random(kBoardSize) + 1, Random(kBoardSize) + 1};
        if (!walkable(at)) continue;
        const auto unusedBeside = [&](int d) {
            const TPoint n{at.X + kNeighbour[d].X, at.Y + kNeighbour[d].Y};
            return IsOnBoard(n) && !walkable(n);
        };
        // A tile qualifies if it lies on the board's edge or has an unused tile beside it.
        const bool edge = at.X == 1 || at.X == kBoardSize || at.Y == 1 || at.Y == kBoardSize;
        if (!edge && !unusedBeside(dirUp) && !unusedBeside(dirDown) && !unusedBeside(dirLeft) &&
            !unusedBeside(dirRight))
            continue;
        // The later rule wins: the worm heads into the board, away from the edge or the hole.
        int d = dirRight;
        if (at.X == 1) d = dirRight;
        if (at.X == kBoardSize) d = dirLeft;
        if (at.Y == 1) d = dirDown;
        if (at.Y == kBoardSize) d = dirUp;
        // Hole checks come after the edge checks, so they override them. For example, tile (1,1)
        // first turns right, then down. A tile with holes to its left and below ends up heading
        // up.
        if (unusedBeside(dirLeft)) d = dirRight;
        if (unusedBeside(dirRight)) d = dirLeft;
        if (unusedBeside(dirUp)) d = dirDown;
        if (unusedBeside(dirDown)) d = dirUp;
        tile = at;
        direction = d;
        return true;
    }
    return false;
}

void TFruitWorms::addWorm()
{
    int eating = 0, eaten = 0;
    // Without a handler both counts stay 0.
    if (OnParametersRequest) OnParametersRequest(*this, eating, eaten);
    const int present = WormsPresent();
    // A turned-away arrival is not retried, because Frame has already taken it off toAdd_.
    if (present + eating >= maxWorms() || present + eating + eaten >= MaxEatenFruits) return;
    // The next record in turn; one still tumbling keeps its place.
    int index = -1;
    // The search starts from the record after the last one used. With lastUsed_ 2 and 4 records,
    // it tries 2, 3, 0, 1.
    for (int k = 1; k <= kRecords && index < 0; ++k) {
        const int candidate = (lastUsed_ + k - 1) % kRecords;
        if (worms_[static_cast<std::size_t>(candidate)].State == TState::Free) index = candidate;
    }
    if (index < 0) return;
    TPoint tile;
    int direction = dirRight;
    // A board without an edge tile has no way in: this worm stays away.
    if (!drawEntry(tile, direction)) return;
    // lastUsed_ moves only when a worm is actually placed.
    lastUsed_ = index + 1;
    TWorm& worm = worms_[static_cast<std::size_t>(index)];
    worm.Tile = worm.Target = tile;
    worm.Direction = direction;
    const TPoint corner = TilePixel(tile, BoardLeft, BoardTop);
    worm.X = corner.X + kEntryOffset[direction].X;
    worm.Y = corner.Y + kEntryOffset[direction].Y;
    worm.State = TState::Appearing;
    worm.Appearing.Reset();
    // On the first choice no random turn is drawn, so the worm keeps the direction drawEntry gave
    // it.
    worm.FirstChoice = true;
}

// ---- Walking ----

void TFruitWorms::chooseDirection(TWorm& worm)
{
    bool allowed[4];
    bool any = false;
    for (int d = 0; d < 4; ++d) {
        allowed[d] = walkable(TPoint{worm.Tile.X + kNeighbour[d].X, worm.Tile.Y + kNeighbour[d].Y});
        any = any || allowed[d];
    }
    const bool first = worm.FirstChoice;
    worm.FirstChoice = false;
    // Hemmed in: it stays where it is and looks again.
    if (!any) {
        worm.Target = worm.Tile;
        return;
    }
    for (int round = 0; round < kDraws; ++round) {
        int d = Random(4);
        // Later choices draw a turn with odds of 1 in OneTurnEveryXStraightDirs, and the random
        // direction may still come out straight. If the way ahead is blocked, random directions
        // are drawn until one is walkable.
        const bool turns = !first && OneTurnEveryXStraightDirs > 0 && Random(OneTurnEveryXStraightDirs) == 0;
        if (!turns && allowed[worm.Direction]) d = worm.Direction;
        if (!allowed[d]) continue;
        worm.Direction = d;
        worm.Target = TPoint{worm.Tile.X + kNeighbour[d].X, worm.Tile.Y + kNeighbour[d].Y};
        return;
    }
    // After kDraws failed draws the worm stays on its tile, arrives again on the next update and
    // chooses afresh.
    worm.Target = worm.Tile;
}

void TFruitWorms::arrive(int index)
{
    TWorm& worm = worms_[static_cast<std::size_t>(index)];
    worm.Tile = worm.Target;
    const TPoint tile = worm.Tile;
    bool isFruit = false;
    if (OnIfTileIsFruitQuestion) OnIfTileIsFruitQuestion(*this, tile, isFruit);
    // The handler may change this worm's state, so the walk goes on only if it is still Walking.
    if (worm.State != TState::Walking) return;
    // With odds of 1 in OneEntryEveryProb the worm goes into the fruit: its record is freed and
    // the handler takes over that tile.
    if (isFruit && OneEntryEveryProb > 0 && Random(OneEntryEveryProb) == 0) {
        worm.State = TState::Free;
        if (OnAFruitTileSelected) OnAFruitTileSelected(*this, tile);
        return;
    }
    chooseDirection(worm);
    // Both ends are recomputed from the tiles at each arrival, so no rounding drift builds up
    // along the walk.
    const TPoint from = aim(worm.Tile), to = aim(worm.Target);
    worm.X = from.X;
    worm.Y = from.Y;
    worm.TargetX = to.X;
    worm.TargetY = to.Y;
}

void TFruitWorms::PlaceWalking(int index, TPoint tile, TDirection direction)
{
    TWorm& worm = worms_[static_cast<std::size_t>(index)];
    worm.State = TState::Walking;
    worm.Tile = worm.Target = tile;
    worm.Direction = direction;
    const TPoint at = aim(tile);
    // Position and target coincide, so the next update arrives at once and picks a direction.
    worm.X = worm.TargetX = at.X;
    worm.Y = worm.TargetY = at.Y;
}

// ---- Hits ----

void TFruitWorms::hit(TWorm& worm)
{
    PlaySound(Sfx("WormHit"));
    // A hit worm bites in place, then falls straight down from its current x.
    worm.TargetX = rounded(worm.X);
    worm.TargetY = DisappearVertYPos;
    worm.Biting.Reset();
    worm.HitX = worm.X;
    // The hit point is kept so that dust is reported only near the start of the fall.
    worm.HitY = worm.Y;
    worm.State = TState::Hit;
    if (OnOneWormHit) OnOneWormHit(*this);
}

bool TFruitWorms::markedFor(const TWorm& worm, const std::function<bool(TPoint)>& marked) const
{
    // The worm lies across its tile and the next one: right of it when it crawls up or down,
    // below it when it crawls sideways. Beyond the board nothing is marked.
    const TPoint beside = vertical(worm.Direction) ? TPoint{worm.Tile.X + 1, worm.Tile.Y}
                                                   : TPoint{worm.Tile.X, worm.Tile.Y + 1};
    // For example, a worm crawling up on (3,5) is hit by a mark on (3,5) or (4,5).
    return (IsOnBoard(worm.Tile) && marked(worm.Tile)) || (IsOnBoard(beside) && marked(beside));
}

void TFruitWorms::HitOnGroupedTiles(const TSimpleObjectArray& mask)
{
    const auto marked = [&](TPoint p) { return mask.At(p); };
    for (TWorm& worm : worms_)
        if (active(worm.State) && markedFor(worm, marked)) hit(worm);
}

void TFruitWorms::HitOnBlankTiles(const TTileStateGrid& states)
{
    // A tile counts as marked while its state is kTileDropping.
    const auto marked = [&](TPoint p) { return states[static_cast<std::size_t>(TileIndex(p))] == kTileDropping; };
    for (TWorm& worm : worms_)
        if (active(worm.State) && markedFor(worm, marked)) hit(worm);
}

void TFruitWorms::HitInRect(const TRect& rect)
{
    for (TWorm& worm : worms_) {
        if (!active(worm.State)) continue;
        // The test uses the rounded worm position, and the rectangle's edges count as inside.
        const int x = rounded(worm.X), y = rounded(worm.Y);
        if (x >= rect.Left && x <= rect.Right && y >= rect.Top && y <= rect.Bottom) hit(worm);
    }
}

void TFruitWorms::Leave()
{
    bool any = false;
    for (TWorm& worm : worms_) {
        if (!active(worm.State)) continue;
        any = true;
        worm.TargetX = rounded(worm.X);
        worm.TargetY = DisappearVertYPos;
        worm.Biting.Reset();
        worm.HitX = worm.X;
        worm.HitY = worm.Y;
        worm.State = TState::Hit;
    }
    toAdd_ = 0;
    if (any) PlaySound(Sfx("WormHit"));
}

void TFruitWorms::DriveOutOfFruit(TPoint tile)
{
    // Driven-out worms use their own records, so they never take a slot from the walking worms.
    auto free = std::find_if(driven_.begin(), driven_.end(), [](const TWorm& w) { return w.State == TState::Free; });
    if (free == driven_.end()) {
        // No record to show it: the hit still counts.
        PlaySound(Sfx("WormHit"));
        if (OnOneWormHit) OnOneWormHit(*this);
        return;
    }
    const TPoint at = aim(tile);
    free->Tile = tile;
    free->X = at.X;
    free->Y = at.Y;
    hit(*free);
}

// ---- The frame ----

void TFruitWorms::update(TWorm& worm, int index, bool drivenOut)
{
    switch (worm.State) {
    case TState::Free: return;
    case TState::Appearing:
        worm.Appearing.Step();
        if (!worm.Appearing.AtEnd()) return;
        // It is set walking before chooseDirection; because FirstChoice is still set, the worm
        // keeps the direction it came in with if that tile is walkable.
        worm.State = TState::Walking;
        chooseDirection(worm);
        worm.X += kWalkStartOffset[worm.Direction].X;
        worm.Y += kWalkStartOffset[worm.Direction].Y;
        // The walking animation starts at a different position for vertical and horizontal walks.
        worm.Walking.SetPosition(vertical(worm.Direction) ? kVerticalWalkStart : kHorizontalWalkStart);
        {
            // Out of the ground, it first crawls to the middle of its entry tile.
            worm.Target = worm.Tile;
            const TPoint to = aim(worm.Tile);
            worm.TargetX = to.X;
            worm.TargetY = to.Y;
        }
        return;
    case TState::Walking:
        worm.Walking.Step();
        worm.X = toward(worm.X, worm.TargetX, MoveStep);
        worm.Y = toward(worm.Y, worm.TargetY, MoveStep);
        // arrive looks its worm up in worms_ by index, so driven-out records never call it.
        if (!drivenOut && worm.X == worm.TargetX && worm.Y == worm.TargetY) arrive(index);
        return;
    case TState::Hit:
        worm.Biting.Step();
        if (worm.Biting.AtEnd()) {
            worm.Roll = 0;
            worm.State = TState::Tumbling;
        }
        return;
    case TState::Tumbling:
        worm.Y += FallingMoveStep;
        // The record is freed once the worm falls to DisappearVertYPos.
        if (worm.Y >= DisappearVertYPos) {
            worm.State = TState::Free;
            return;
        }
        // Dust positions are reported only for the first DustEffectAfterHitRange pixels below the
        // hit point.
        if (worm.Y - worm.HitY <= DustEffectAfterHitRange && OnFallingPosUpdate)
            OnFallingPosUpdate(*this, TPoint{rounded(worm.X), rounded(worm.Y)});
        worm.Roll += kRollStep;
        // The worm turns kRollStep degrees per update and wraps back to 0 after passing 360.
        if (worm.Roll > 360) worm.Roll = 0;
        return;
    }
}

void TFruitWorms::draw(TWorm& worm, bool drivenOut)
{
    // Up mirrors the image vertically and left mirrors it horizontally; down and right are drawn
    // unmirrored.
    const bool mirrorVert = worm.Direction == dirUp, mirrorHorz = worm.Direction == dirLeft;
    const auto drawWithShadow = [&](std::string_view name, int frame, int x, int y, int shadowFactor) {
        TImageListItem* image = images_.Find(name);
        if (!image) return;
        // The shadow is drawn first, shifted by shadowFactor times the shadow adjustment, so a
        // biting worm's shadow falls twice as far away.
        image->DrawMirrored(x + shadowFactor * ShadowAdjustX, y + shadowFactor * ShadowAdjustY, 0, 0, 0, 1, 1,
                            MakeColor(0, 0, 0, ShadowAlpha), mirrorVert, mirrorHorz, frame, 0);
        image->DrawMirrored(x, y, 0, 0, 0, 1, 1, kWhite, mirrorVert, mirrorHorz, frame, 0);
    };
    const int x = rounded(worm.X), y = rounded(worm.Y);
    switch (worm.State) {
    case TState::Free: return;
    case TState::Appearing:
        drawWithShadow(vertical(worm.Direction) ? Img("WormAppearingVert") : Img("WormAppearingHorz"),
                       frameOf(worm.Appearing), x, y, 1);
        return;
    case TState::Walking:
        if (vertical(worm.Direction))
            drawWithShadow(Img("WormWalkingVert"), frameOf(worm.Walking), x + 10, y - 19, 1);
        else
            drawWithShadow(Img("WormWalkingHorz"), frameOf(worm.Walking), x, y + 8, 1);
        return;
    case TState::Hit: {
        const TPoint offset = drivenOut ? kDrivenOutBitingOffset : kBitingOffset[worm.Direction];
        drawWithShadow(Img("WormBiting"), frameOf(worm.Biting), x + offset.X, y + offset.Y, 2);
        return;
    }
    case TState::Tumbling:
        if (TImageListItem* image = images_.Find(Img("WormWalkingVert"))) {
            const auto angle = static_cast<float>(worm.Roll);
            const int rx = x + WormRollAdjX, ry = y + WormRollAdjY;
            image->DrawColor(rx + 2 * ShadowAdjustX, ry + 2 * ShadowAdjustY, angle, 0.25f, 0.65f, 1, 1, 0, 0, 0,
                             ShadowAlpha, kTumbleFrame, 0);
            image->DrawColor(rx, ry, angle, 0.25f, 0.65f, 1, 1, 255, 255, 255, 255, kTumbleFrame, 0);
        }
        return;
    }
}

void TFruitWorms::Frame()
{
    if (!Visible) return;
    if (toAdd_ > 0) {
        addTimer_ += FrameTime;
        if (addTimer_ >= addInterval_) {
            addTimer_ = 0;
            addInterval_ = 350 + 350 * Random(10);
            // An arrival is used up even when addWorm turns it away.
            --toAdd_;
            addWorm();
        }
    }
    // By index: a handler may drive every worm off in the middle of the loop.
    for (int i = 0; i < kRecords; ++i) {
        TWorm& worm = worms_[static_cast<std::size_t>(i)];
        update(worm, i, false);
        draw(worms_[static_cast<std::size_t>(i)], false);
    }
    // Driven-out worms are drawn after the walking ones.
    for (int i = 0; i < kRecords; ++i) {
        update(driven_[static_cast<std::size_t>(i)], i, true);
        draw(driven_[static_cast<std::size_t>(i)], true);
    }
}
