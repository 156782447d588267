/*
 * Runs up to twenty spider records through a per-frame state machine. A spider drops in from above
 * onto a tile the controller picks, pauses, then walks between tiles of the copied board, and may
 * anchor and spin a web there, which it reports through OnPutWeb. StartWave feeds spiders in one
 * at a time on a random timer until the wave's count is used up; a hunt instead tops the board up
 * on each hunt interval and refreshes its web allowance. A hit or Leave sends a spider through the
 * hit animation into a tumble off the bottom, and spiders that run out of webs walk off to the
 * right. Frame drives adding, updating and drawing in record order, and the controller answers
 * questions and hears of events through the On... handlers.
 */
#include "CrawlingSpidersClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"

#include <algorithm>

namespace {

// Number of random direction draws before chooseNext gives up and pauses; chooseNext only draws
// when at least one neighbour is open.
constexpr int kDirectionDraws = 10000;
constexpr int kDropHeightStep = 25;   // a new spider starts up to 14 steps above the screen
constexpr int kDropHeights = 15;
// Hunt intervals are drawn in steps of this many ms between MinKeepAddingInterval and
// MaxKeepAddingInterval.
constexpr int kHuntIntervalStep = 500;
// Degrees a tumbling spider turns per update, so it makes a full turn every 30 updates.
constexpr int kRollStep = 12;
// Tile of the hit image that is drawn, rotated, while the spider tumbles.
constexpr int kTumbleFrame = 5;
// Indexed by the direction that chooseNext draws.
constexpr TPoint kNeighbour[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};   // up, down, left, right

// Animation frame to draw; a blank pattern shows as frame 0.
int frameOf(TAnimData& anim)
{
    return anim.Current() == kBlankPattern ? 0 : anim.Current();
}

// Moves from toward to by at most step and never overshoots: from 10 to 13 with step 2 gives 12,
// then 13.
int toward(int from, int to, int step)
{
    if (from < to) return std::min(from + step, to);
    if (from > to) return std::max(from - step, to);
    return from;
}

}  // namespace

TCrawlingSpiders::TCrawlingSpiders(TOmegaImageList& images) : images_(images)
{
    // Anchoring and Hitting play only once, so their AtEnd can end the anchoring and hit states in
    // update; walking and spinning loop.
    for (TSpider& spider : spiders_) {
        spider.Walking.SetSeq("AAABBBCCCDDDEEEFFFGGGHHHIII");
        spider.Spinning.SetSeq("AABBCCDD");
        spider.Anchoring.SetSeq("AAAABBBBCCCCDDDDEEEEFFFFGGGG");
        spider.Anchoring.Looped = false;
        spider.Hitting.SetSeq("AABBCCDDDEEEFFFF");
        spider.Hitting.Looped = false;
    }
}

void TCrawlingSpiders::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("SpiderWalking"));
    // A missing image, or one that reports no size, keeps the current defaults, which HitInRect
    // uses to find a spider's centre.
    if (size.Width > 0 && size.Height > 0) {
        SpiderWidth = size.Width;
        SpiderHeight = size.Height;
    }
}

// Frees every record without touching positions, since addSpider sets those afresh, and clears the
// wave, web and hunt counters.
void TCrawlingSpiders::Reset()
{
    for (TSpider& spider : spiders_) spider.State = TState::Free;
    fruitCounter_ = websAllowed_ = websMade_ = toAdd_ = addTimer_ = addInterval_ = 0;
    hunt_ = false;
    huntTimer_ = huntInterval_ = 0;
}

bool TCrawlingSpiders::onBoard(TState state)
{
    return state == TState::Walking || state == TState::Pausing || state == TState::Anchoring ||
           state == TState::Spinning;
}

// MaxSpidersOnBoard limited to 0..kRecords, so waves and hunts never ask for more spiders than
// there are records.
int TCrawlingSpiders::maxSpiders() const
{
    return std::clamp(MaxSpidersOnBoard, 0, kRecords);
}

// Counts the spiders that use up the limit: those on the board plus those still dropping in.
// Leaving, walking-off, hit and tumbling spiders don't count, so new ones can arrive while old
// ones exit.
int TCrawlingSpiders::SpidersPresent() const
{
    return static_cast<int>(std::count_if(spiders_.begin(), spiders_.end(), [](const TSpider& s) {
        return onBoard(s.State) || s.State == TState::DroppingIn;
    }));
}

int TCrawlingSpiders::SpidersOnBoard() const
{
    return static_cast<int>(
        std::count_if(spiders_.begin(), spiders_.end(), [](const TSpider& s) { return onBoard(s.State); }));
}

// Pixel position of a spider standing on a tile, offset up and left from the tile's corner on the
// board.
TPoint TCrawlingSpiders::spot(TPoint tile) const
{
    return TPoint{BoardLeft + tile.X * kTilePixels - 48, BoardTop + tile.Y * kTilePixels - 34};
}

// Checks only the copy taken by TakeBoardCopy, so the answer lags the live board until the next
// copy is taken.
bool TCrawlingSpiders::walkable(TPoint tile) const
{
    return IsOnBoard(tile) && board_.At(tile).Kind != okUnused;
}

// ---- Waves and the hunt ----

void TCrawlingSpiders::CountLandedFruit()
{
    // Ignored during a hunt or when there is no interval. With FruitsInterval 60, the 60th landed
    // fruit fires OnFruitsIntervalReached and the count starts over.
    if (FruitsInterval <= 0 || hunt_) return;
    if (++fruitCounter_ < FruitsInterval) return;
    fruitCounter_ = 0;
    if (OnFruitsIntervalReached) OnFruitsIntervalReached(*this);
}

void TCrawlingSpiders::StartWave(int websOnBoard)
{
    // Webs still allowed this wave: MaxWebs 3 with one web already on the board lets two more be
    // spun.
    websAllowed_ = MaxWebs - websOnBoard;
    websMade_ = 0;
    // Only enough spiders to fill the limit; with two present and a limit of two, the wave adds
    // none.
    toAdd_ = std::max(0, maxSpiders() - SpidersPresent());
    addTimer_ = 0;
    // The first spider waits 350 ms plus 350 times Random(10): a draw of 3 gives 1400 ms.
    addInterval_ = 350 + 350 * Random(10);
    fruitCounter_ = 0;
}

void TCrawlingSpiders::StartHunt(int websOnBoard)
{
    websAllowed_ = MaxWebs - websOnBoard;
    websMade_ = 0;
    hunt_ = true;
    huntTimer_ = 0;
    // An interval of 0 makes the first Frame of the hunt add spiders at once.
    huntInterval_ = 0;
}

bool TCrawlingSpiders::addSpider()
{
    // No spider comes once all the allowed webs are spun.
    if (websMade_ >= websAllowed_) return false;
    // The lowest free record is taken; if none is free, no spider comes.
    auto free = std::find_if(spiders_.begin(), spiders_.end(), [](const TSpider& s) { return s.State == TState::Free; });
    if (free == spiders_.end()) return false;
    const auto index = static_cast<std::size_t>(free - spiders_.begin());
    TPoint tile;
    if (OnTopBoardPosRequest) OnTopBoardPosRequest(*this, tile);
    // A board with no locker or fruit on top has no place to land on.
    if (!IsOnBoard(tile)) return false;
    TSpider& spider = spiders_[index];
    if (spider.State != TState::Free) return false;   // the handler took the record meanwhile
    // Tile and Target are equal, so the first Walking update after the landing pause arrives at
    // once and picks a direction through arrive.
    spider.Tile = spider.Target = tile;
    const TPoint at = spot(tile);
    spider.X = spider.TargetX = at.X;
    spider.Y = spider.TargetY = at.Y;
    // Only the height is random: the spider starts kDropHeightStep times Random(kDropHeights)
    // above the top (a draw of 3 gives -75), and DroppingIn falls FallingMoveStep per update down
    // to TargetY.
    spider.Y = -kDropHeightStep * Random(kDropHeights);
    spider.State = TState::DroppingIn;
    return true;
}

void TCrawlingSpiders::huntTick()
{
    // Runs on every Frame of a hunt; spiders are added only when the timer passes the interval.
    huntTimer_ += FrameTime;
    if (huntTimer_ < huntInterval_) return;
    huntTimer_ = 0;
    // New interval from Min to Max in 500 ms steps: with 4000 and 6000 it is 4000 + 500 ×
    // Random(5), so a draw of 2 gives 5000.
    huntInterval_ = MinKeepAddingInterval +
                    kHuntIntervalStep * Random(std::max(0, MaxKeepAddingInterval - MinKeepAddingInterval) / kHuntIntervalStep + 1);
    // Webs swept or torn since the hunt began may be spun again, so the hunt never runs dry.
    if (OnWebsOnBoardQuestion) {
        int webs = 0;
        OnWebsOnBoardQuestion(*this, webs);
        // With 3 webs made, MaxWebs 3 and one web left on the board, the allowance becomes 3 + 2 =
        // 5, so two more webs may be spun.
        websAllowed_ = websMade_ + std::max(0, MaxWebs - webs);
    }
    // Fills up to the limit within one tick. It stops when the handler refuses, or when addSpider
    // fails for lack of webs, records or a landing tile.
    while (SpidersPresent() < maxSpiders()) {
        bool canAdd = true;
        if (OnCanAddSpiderForHunt) OnCanAddSpiderForHunt(*this, canAdd);
        if (!canAdd || !addSpider()) break;
    }
}

// ---- Hits ----

void TCrawlingSpiders::hit(TSpider& spider)
{
    PlaySound(Sfx("SpiderHit"));
    spider.TargetX = spider.X;
    spider.TargetY = DisappearVertYPos;
    spider.Hitting.Reset();
    // The hit position is saved so the tumble reports dust only within DustEffectAfterHitRange
    // pixels below it; the Hit state itself doesn't move the spider, it just plays Hitting to its
    // end.
    spider.HitX = spider.X;
    spider.HitY = spider.Y;
    spider.State = TState::Hit;
    if (OnOneSpiderHit) OnOneSpiderHit(*this);
}

void TCrawlingSpiders::HitOnGroupedTiles(const TSimpleObjectArray& mask)
{
    for (int i = 0; i < kRecords; ++i) {
        TSpider& spider = spiders_[static_cast<std::size_t>(i)];
        // Only spiders on the board can be hit, and a spider is hit only when the mask marks its
        // tile; dropping-in, leaving and already-hit spiders are passed over.
        if (onBoard(spider.State) && IsOnBoard(spider.Tile) && mask.At(spider.Tile)) hit(spider);
    }
}

void TCrawlingSpiders::HitOnBlankTiles(const TTileStateGrid& states)
{
    for (int i = 0; i < kRecords; ++i) {
        TSpider& spider = spiders_[static_cast<std::size_t>(i)];
        // Hits on-board spiders whose tile, looked up through TileIndex, is in the kTileDropping
        // state.
        if (onBoard(spider.State) && IsOnBoard(spider.Tile) &&
            states[static_cast<std::size_t>(TileIndex(spider.Tile))] == kTileDropping)
            hit(spider);
    }
}

void TCrawlingSpiders::HitInRect(const TRect& rect)
{
    for (int i = 0; i < kRecords; ++i) {
        TSpider& spider = spiders_[static_cast<std::size_t>(i)];
        if (!onBoard(spider.State)) continue;
        // Uses the spider's centre from its drawn box; the edges of rect count as inside.
        const int cx = spider.X + SpiderWidth / 2, cy = spider.Y + SpiderHeight / 2;
        if (cx >= rect.Left && cx <= rect.Right && cy >= rect.Top && cy <= rect.Bottom) hit(spider);
    }
}

void TCrawlingSpiders::Leave()
{
    bool any = false;
    for (TSpider& spider : spiders_) {
        // Every spider still alive goes into the hit animation and tumble, including those
        // dropping in or walking off. OnOneSpiderHit is not called, so these exits don't count as
        // hits.
        if (spider.State == TState::Free || spider.State == TState::Hit || spider.State == TState::Tumbling) continue;
        any = true;
        spider.TargetX = spider.X;
        spider.TargetY = DisappearVertYPos;
        spider.Hitting.Reset();
        spider.HitX = spider.X;
        spider.HitY = spider.Y;
        spider.State = TState::Hit;
    }
    // Cancels the wave's pending additions; a hunt keeps running until StopHunt.
    toAdd_ = 0;
    // One sound for the whole group, and none if no spider was sent off.
    if (any) PlaySound(Sfx("SpiderHit"));
}

// ---- Walking ----

bool TCrawlingSpiders::otherWebbing(int index, TPoint tile) const
{
    // Stops two spiders from webbing the same tile: any other record that is anchoring or spinning
    // on it blocks a new web.
    for (int i = 0; i < kRecords; ++i) {
        const TSpider& other = spiders_[static_cast<std::size_t>(i)];
        if (i != index && other.Tile == tile && (other.State == TState::Anchoring || other.State == TState::Spinning))
            return true;
    }
    return false;
}

void TCrawlingSpiders::chooseNext(TSpider& spider)
{
    bool allowed[4];
    bool any = false;
    for (int d = 0; d < 4; ++d) {
        allowed[d] = walkable(TPoint{spider.Tile.X + kNeighbour[d].X, spider.Tile.Y + kNeighbour[d].Y});
        any = any || allowed[d];
    }
    // Hemmed in: it rests a while and looks again.
    if (!any) {
        // After StoppingTime the spider goes back to Walking with Target still equal to its tile,
        // so update calls arrive again and the neighbours are checked anew.
        spider.PauseTime = 0;
        spider.State = TState::Pausing;
        return;
    }
    // Draws at random until an open direction comes up; the target becomes that neighbour's tile
    // and its spot.
    for (int draw = 0; draw < kDirectionDraws; ++draw) {
        const int d = Random(4);
        if (!allowed[d]) continue;
        spider.Target = TPoint{spider.Tile.X + kNeighbour[d].X, spider.Tile.Y + kNeighbour[d].Y};
        const TPoint at = spot(spider.Target);
        spider.TargetX = at.X;
        spider.TargetY = at.Y;
        return;
    }
    // Reached only if every draw missed; the spider pauses and tries again later.
    spider.PauseTime = 0;
    spider.State = TState::Pausing;
}

void TCrawlingSpiders::arrive(int index)
{
    TSpider& spider = spiders_[static_cast<std::size_t>(index)];
    // The spider now stands on its target tile, and the handler decides whether a web may go here.
    spider.Tile = spider.Target;
    const TPoint tile = spider.Tile;
    bool possible = false;
    if (OnTilePossibleToWebQuestion) OnTilePossibleToWebQuestion(*this, tile, possible);
    if (spider.State != TState::Walking) return;   // the handler sent it off meanwhile
    // A web needs webs left, a tile the handler allows, no other spider webbing the tile, and a
    // roll of 0 from Random(OneWebEveryProb).
    if (websMade_ < websAllowed_ && possible && !otherWebbing(index, tile) && OneWebEveryProb > 0 &&
        Random(OneWebEveryProb) == 0) {
        spider.State = TState::Anchoring;
        spider.Anchoring.Reset();
        return;
    }
    // Any roll but 0 walks on; with OneStoppingEveryProb 6, a roll of 0 makes the spider pause
    // instead.
    if (Random(OneStoppingEveryProb) != 0) {
        chooseNext(spider);
    } else {
        spider.PauseTime = 0;
        spider.State = TState::Pausing;
    }
    // Once the web allowance is spent, a spider that chose to walk drops to VertGroundYPos and
    // walks off; a pausing spider leaves on a later arrival.
    if (spider.State == TState::Walking && websMade_ >= websAllowed_) {
        spider.TargetX = spider.X;
        spider.TargetY = VertGroundYPos;
        spider.State = TState::Leaving;
    }
}

void TCrawlingSpiders::update(int index)
{
    TSpider& spider = spiders_[static_cast<std::size_t>(index)];
    switch (spider.State) {
    case TState::Free: return;
    case TState::DroppingIn:
        // Falls toward the landing spot, clamped so it stops exactly on TargetY.
        spider.Y = std::min(spider.Y + FallingMoveStep, spider.TargetY);
        if (spider.Y >= spider.TargetY) {
            spider.PauseTime = 0;
            spider.State = TState::Pausing;
        }
        break;
    case TState::Pausing:
        spider.PauseTime += FrameTime;
        // A pause always ends in Walking; the target then decides whether the spider moves or
        // arrives at once.
        if (spider.PauseTime >= StoppingTime) spider.State = TState::Walking;
        break;
    case TState::Walking:
        spider.Walking.Step();
        // Each axis moves on its own, but a neighbour's spot differs from the tile's spot on one
        // axis only, so the walk is straight.
        spider.X = toward(spider.X, spider.TargetX, MoveStep);
        spider.Y = toward(spider.Y, spider.TargetY, MoveStep);
        if (spider.X == spider.TargetX && spider.Y == spider.TargetY) arrive(index);
        break;
    case TState::Anchoring:
        spider.Anchoring.Step();
        if (spider.Anchoring.AtEnd()) {
            spider.WebTime = 0;
            spider.State = TState::Spinning;
        }
        break;
    case TState::Spinning:
        spider.Spinning.Step();
        spider.WebTime += FrameTime;
        // With MakeWebTime 5000 the web is done after 5000 ms of FrameTime. websMade_ rises before
        // OnPutWeb, and the spider walks on from the same tile, so its next update runs arrive
        // there.
        if (spider.WebTime >= MakeWebTime) {
            ++websMade_;
            spider.State = TState::Walking;
            const TPoint tile = spider.Tile;
            if (OnPutWeb) OnPutWeb(*this, tile);
        }
        break;
    case TState::Leaving:
        // Drops to the ground line, then walks right at WalkAwayMoveStep per update until it
        // passes DisappearHorzXPos, where the record is freed.
        spider.Y = std::min(spider.Y + FallingMoveStep, VertGroundYPos);
        if (spider.Y >= VertGroundYPos) {
            spider.TargetX = DisappearHorzXPos;
            spider.State = TState::WalkingOff;
        }
        break;
    case TState::WalkingOff:
        spider.Walking.Step();
        spider.X += WalkAwayMoveStep;
        if (spider.X >= DisappearHorzXPos) spider.State = TState::Free;
        break;
    case TState::Hit:
        spider.Hitting.Step();
        // The hit animation plays once in place, then the tumble starts with no rotation.
        if (spider.Hitting.AtEnd()) {
            spider.Roll = 0;
            spider.State = TState::Tumbling;
        }
        break;
    case TState::Tumbling:
        spider.Roll = (spider.Roll + kRollStep) % 360;
        spider.Y += FallingMoveStep;
        if (spider.Y >= DisappearVertYPos) {
            spider.State = TState::Free;
            break;
        }
        // Dust positions are sent only while the spider is within DustEffectAfterHitRange pixels
        // below where it was hit.
        if (spider.Y - spider.HitY <= DustEffectAfterHitRange && OnFallingPosUpdate)
            OnFallingPosUpdate(*this, TPoint{spider.X, spider.Y});
        break;
    }
}

void TCrawlingSpiders::draw(TSpider& spider)
{
    std::string_view name = Img("SpiderWalking");
    int frame = frameOf(spider.Walking);
    int shadowFactor = 1;
    // Walking, pausing and dropping spiders use the walking image; hit, leaving and walking-off
    // spiders get their shadow twice as far away.
    switch (spider.State) {
    case TState::Free: return;
    case TState::Anchoring: name = Img("SpiderAnchoring"); frame = frameOf(spider.Anchoring); break;
    case TState::Spinning: name = Img("SpiderMakingWeb"); frame = frameOf(spider.Spinning); break;
    case TState::Hit: name = Img("SpiderHit"); frame = frameOf(spider.Hitting); shadowFactor = 2; break;
    case TState::Leaving:
    case TState::WalkingOff: shadowFactor = 2; break;
    case TState::Tumbling: {
        TImageListItem* image = images_.Find(Img("SpiderHit"));
        if (!image) return;
        // The tumble draws tile kTumbleFrame of the hit image, turned by Roll about a point a
        // quarter across and 0.65 down, with its shadow drawn first at twice the usual offset.
        const int x = spider.X + SpiderAdjustX + SpiderRollAdjX, y = spider.Y + SpiderAdjustY + SpiderRollAdjY;
        const auto angle = static_cast<float>(spider.Roll);
        image->DrawColor(x + 2 * ShadowAdjustX, y + 2 * ShadowAdjustY, angle, 0.25f, 0.65f, 1, 1, 0, 0, 0, ShadowAlpha,
                         kTumbleFrame, 0);
        image->DrawColor(x, y, angle, 0.25f, 0.65f, 1, 1, 255, 255, 255, 255, kTumbleFrame, 0);
        return;
    }
    default: break;
    }
    TImageListItem* image = images_.Find(name);
    if (!image) return;
    const int x = spider.X + SpiderAdjustX, y = spider.Y + SpiderAdjustY;
    // Shadow first, tinted black at ShadowAlpha, then the sprite over it.
    image->DrawColor(x + shadowFactor * ShadowAdjustX, y + shadowFactor * ShadowAdjustY, 0, 0, 0, 1, 1, 0, 0, 0,
                     ShadowAlpha, frame, 0);
    image->Draw(x, y, frame);
}

void TCrawlingSpiders::Frame()
{
    // A hidden spider layer neither adds, moves nor draws spiders.
    if (!Visible) return;
    if (hunt_) {
        huntTick();
    } else if (toAdd_ > 0) {
        addTimer_ += FrameTime;
        // A wave adds one spider per interval and draws a fresh wait each time; toAdd_ drops even
        // when addSpider fails, so a failed addition is not retried.
        if (addTimer_ >= addInterval_) {
            addTimer_ = 0;
            addInterval_ = 350 + 350 * Random(10);
            --toAdd_;
            addSpider();
        }
    }
    // By index: a handler may send every spider off in the middle of the loop.
    for (int i = 0; i < kRecords; ++i) {
        // Each record is updated and then drawn before the next one, so higher records draw over
        // lower ones.
        update(i);
        draw(spiders_[static_cast<std::size_t>(i)]);
    }
}
