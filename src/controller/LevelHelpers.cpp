/*
 * Links the level's helper objects to the board, the move pipeline and the rest of the level. The
 * helpers are the three wall tools and their flights, the spiders and worms, the fairy and the
 * shuffle glass. Connect installs callbacks so that tools act only on resting tiles, pests react
 * to groups, blanks and sprays, and the fairy performs hints, fruit restores and shuffles. The
 * flags levelOver_, fairyShown_, fairySentOff_ and paused_ gate these reactions across a round:
 * PrepareLevel, ShowFairyFor and FillerFinished open it, and RoundEnded or TimeUp close it. Tool
 * counts and incentive progress travel through the player record, and the level file's values pass
 * through here on to OtherLevelValues.
 */
#include "LevelHelpers.h"

#include "MovePipeline.h"
#include "PlayerRecordOwners.h"
#include "board/GameBoardClass.h"
#include "decor/BlasterEffectClass.h"
#include "decor/BounceDustEffectClass.h"
#include "decor/ShineEffectClass.h"
#include "decor/StarsEffectClass.h"
#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

namespace {

constexpr TPoint kShuffleWandPos{460, 260};
constexpr TPoint kShuffleBurstPos{410, 278};
// For example, a boss level on island 3 hides the fairy, and one on island 5 shows her.
constexpr int kFirstBossFreeIsland = 5;   // the bosses of islands 1 to 4 fight without the fairy

// The side panel's slots, from its top-left.
constexpr TPoint kKeyHanging{32, 192}, kKeyCount{88, 206};
constexpr TPoint kBroomHanging{27, 227}, kBroomCount{88, 256};
constexpr TPoint kAerosolHanging{26, 278}, kAerosolCount{86, 306};
constexpr TPoint kShuffleButtonAt{29, 363};

TToolKind toolOfContent(int toolIdx)
{
    // Board contents that are not one of the three tools give toNone, so nothing flies for them.
    switch (toolIdx) {
    case kMagicKey: return toMagicKey;
    case kBroom: return toBroom;
    case kAerosol: return toAerosol;
    default: return toNone;
    }
}

}  // namespace

TLevelHelperObjects::TLevelHelperObjects(TOmegaImageList& images)
    : Key(images), Broom(images), Aerosol(images), FlowingKey(images), FlowingBroom(images), FlowingAerosol(images),
      Spiders(images), Worms(images), Web(images), Fairy(images), Dust(images), Button(images), Bubbles(images),
      ButtonShine(images)
{
}

TFlowingTool& TLevelHelperObjects::Flowing(TToolKind kind)
{
    // Any other kind, toNone included, falls back to the key's flight.
    if (kind == toBroom) return FlowingBroom;
    if (kind == toAerosol) return FlowingAerosol;
    return FlowingKey;
}

TLevelHelpers::TLevelHelpers(TLevelHelperObjects& objects, const TLevelHelperParts& parts)
    : objects_(objects), parts_(parts)
{
    // Counts start at zero, and the panel sits at the origin until PlaceSidePanel is called with
    // the real position.
    objects_.Key.SetCount(0);
    objects_.Broom.SetCount(0);
    objects_.Aerosol.SetCount(0);
    PlaceSidePanel(0, 0);
}

void TLevelHelpers::SetPlaySound(const TPlaySound& playSound)
{
    // Kept for the sounds this class plays itself: arrivals, the glass and the fairy's magic.
    playSound_ = playSound;
    for (TPlaySound* sound : {&objects_.Key.PlaySound, &objects_.Broom.PlaySound, &objects_.Aerosol.PlaySound,
                              &objects_.Spiders.PlaySound, &objects_.Worms.PlaySound})
        *sound = playSound;
}

void TLevelHelpers::LoadSizes()
{
    objects_.Key.LoadSizes();
    objects_.Broom.LoadSizes();
    objects_.Aerosol.LoadSizes();
    objects_.Spiders.LoadSizes();
    objects_.Web.LoadSizes();
    objects_.Button.LoadSizes();
    objects_.Bubbles.LoadSizes();
    objects_.ButtonShine.LoadSizes();
}

void TLevelHelpers::Connect()
{
    // Each connect step assigns its own callbacks; connectPipeline wraps handlers already on the
    // pipeline instead of replacing them.
    connectTools();
    connectEnemies();
    connectFairy();
    connectPipeline();
}

// ---- Tools ----

bool TLevelHelpers::tileUsable(TPoint tile) const
{
    // A tool works on a resting tile only: one that swaps, opens or falls would take the use
    // and change under it, and a shuffle whirls every tile away and clears what acts on them.
    return parts_.Board.TileStateAt(tile) == kTileIdle && !parts_.Pipeline.ShuffleRunning() &&
           !parts_.Pipeline.ShufflePending();
}

void TLevelHelpers::connectTools()
{
    TGameBoard& board = parts_.Board;
    TLevelHelperObjects& o = objects_;
    o.Key.OnObjectOpenableAsk = [this, &board](TMagicKey&, TPoint tile, bool& openable, bool& isBlank) {
        // A locker counts as openable only when its tile is also at rest; isBlank marks a tile off
        // the board.
        openable = board.IsLockerAt(tile) && tileUsable(tile);
        isBlank = board.IsOffBoard(tile);
    };
    o.Broom.OnObjectBroomableAsk = [this, &board](TBroom&, TPoint tile, bool& broomable, bool& isBlank) {
        broomable = board.IsWebbedPiece(tile) && tileUsable(tile);
        isBlank = board.IsOffBoard(tile);
    };
    // The tile under the key or broom is selected, with the flag passed as !usable when the tool
    // cannot act there.
    o.Key.OnTilePosChange = [&board](TMagicKey&, TPoint tile, bool usable) { board.SelectTile(tile, !usable); };
    o.Broom.OnTilePosChange = [&board](TBroom&, TPoint tile, bool usable) { board.SelectTile(tile, !usable); };
    o.Key.OnTileClick = [this, &board](TMagicKey& key, TPoint tile) {
        // The locker may have been grouped or have fallen while the key turned: the use is given back.
        if (!board.IsLockerAt(tile) || !tileUsable(tile)) {
            key.RefundOne();
            return;
        }
        // Any web is removed before the locker opens, so the opened tile carries none.
        board.RemoveWeb(tile);
        board.OpenOneLocker(tile);
        parts_.Stars.Start(tile);
    };
    o.Broom.OnTileBroomingFinished = [this, &board](TBroom& broom, TPoint tile) {
        if (!board.IsWebbedPiece(tile) || !tileUsable(tile)) {
            broom.RefundOne();
            return;
        }
        board.RemoveWeb(tile);
        // The locker and group checks run after the web is gone, so a piece freed from its web can
        // now match.
        board.LockerCheck();
        board.FruitGroupCheck();
    };
    // A tool still at work when the round ends goes home afterwards instead of staying in hand.
    o.Broom.OnWebsLeftQuestion = [this, &board](TBroom&, int& websLeft) { websLeft = levelOver_ ? 0 : board.CountWebs(); };
    // The spray's rectangle on each update hits spiders and worms, drives worms out of board
    // fruits inside it, and is passed on for a boss.
    o.Aerosol.OnSpraySizeChange = [this, &board](TAerosol&, TRect rect) {
        objects_.Spiders.HitInRect(rect);
        objects_.Worms.HitInRect(rect);
        board.BanWormsInRect(rect);
        if (OnSprayOverBoss) OnSprayOverBoss(rect);
    };
    o.Aerosol.OnEnemiesExistQuestion = [this, &board](TAerosol&, bool& exist) {
        // Once the level is over, no enemies are reported, whatever remains on the board.
        exist = !levelOver_ && (board.CountBeingEaten() > 0 || objects_.Worms.WormsPresent() > 0 ||
                                objects_.Spiders.SpidersPresent() > 0);
    };
    // The board reads the wall counts through these questions and holds no counts of its own.
    board.OnAcquiredMagicKeysQuestion = [this](TGameBoard&, int& count) { count = objects_.Key.Count(); };
    board.OnAcquiredBroomsQuestion = [this](TGameBoard&, int& count) { count = objects_.Broom.Count(); };
    board.OnAcquiredAerosolsQuestion = [this](TGameBoard&, int& count) { count = objects_.Aerosol.Count(); };
    for (TFlowingTool* flowing : {&o.FlowingKey, &o.FlowingBroom, &o.FlowingAerosol}) {
        flowing->OnArrive = [this](TFlowingTool& tool) { ToolArrived(tool); };
        // Each flight step leaves a puff of dust 10 pixels left of and 15 pixels below the tool's
        // position.
        flowing->OnPosUpdate = [this](TFlowingTool&, TPoint pos) { parts_.BounceDust.Start(pos.X - 10, pos.Y + 15); };
    }
}

void TLevelHelpers::ToolArrived(TFlowingTool& tool)
{
    // The sound plays before the kind is checked, so a toNone arrival is heard but changes no
    // count.
    playSound_(Sfx("ToolAcquired"));
    switch (tool.Kind()) {
    case toMagicKey: objects_.Key.SetCount(objects_.Key.Count() + 1); break;
    case toBroom: objects_.Broom.SetCount(objects_.Broom.Count() + 1); break;
    case toAerosol: objects_.Aerosol.SetCount(objects_.Aerosol.Count() + 1); break;
    case toNone: return;
    }
    // The tutorial trigger is looked up by the arrived kind's value; the toNone case returned
    // above.
    static constexpr int kArrivalTrigger[] = {0, 8, 9, 10};
    if (OnTutorialTrigger) OnTutorialTrigger(kArrivalTrigger[tool.Kind()]);
}

void TLevelHelpers::ApplyToolAvailability(bool allLevelsCheat)
{
    // The cheat treats the aerosol as reached; otherwise the incentives' stage sets the limit, and
    // the board shares it as MaxToolKind.
    const TToolKind v = allLevelsCheat ? toAerosol : objects_.Incentives.MaxUnlockedToolKind;
    parts_.Board.MaxToolKind = v;
    const int rank = ToolUnlockRank(v);
    // A tool is offered when its own unlock rank is at or below the rank reached.
    objects_.Broom.Available = rank >= ToolUnlockRank(toBroom);
    objects_.Key.Available = rank >= ToolUnlockRank(toMagicKey);
    objects_.Aerosol.Available = rank >= ToolUnlockRank(toAerosol);
}

void TLevelHelpers::PlaceSidePanel(int left, int top)
{
    TLevelHelperObjects& o = objects_;
    // For example, a panel at (100, 50) hangs the key at (132, 242) with its count at (188, 256).
    o.Key.HangingPosX = left + kKeyHanging.X;
    o.Key.HangingPosY = top + kKeyHanging.Y;
    o.Key.CountPosX = left + kKeyCount.X;
    o.Key.CountPosY = top + kKeyCount.Y;
    o.Broom.HangingPosX = left + kBroomHanging.X;
    o.Broom.HangingPosY = top + kBroomHanging.Y;
    o.Broom.CountPosX = left + kBroomCount.X;
    o.Broom.CountPosY = top + kBroomCount.Y;
    o.Aerosol.HangingPosX = left + kAerosolHanging.X;
    o.Aerosol.HangingPosY = top + kAerosolHanging.Y;
    o.Aerosol.CountPosX = left + kAerosolCount.X;
    o.Aerosol.CountPosY = top + kAerosolCount.Y;
    // A won tool flies to the same spot where its tool hangs, so the flight ends on the wall.
    o.FlowingKey.TargetPosX = o.Key.HangingPosX;
    o.FlowingKey.TargetPosY = o.Key.HangingPosY;
    o.FlowingBroom.TargetPosX = o.Broom.HangingPosX;
    o.FlowingBroom.TargetPosY = o.Broom.HangingPosY;
    o.FlowingAerosol.TargetPosX = o.Aerosol.HangingPosX;
    o.FlowingAerosol.TargetPosY = o.Aerosol.HangingPosY;
    o.Button.Left = left + kShuffleButtonAt.X;
    o.Button.Top = top + kShuffleButtonAt.Y;
    // The shine's corner is set to the button's centre, from the Width and Height the button has
    // when this runs.
    o.ButtonShine.Left = o.Button.Left + o.Button.Width / 2;
    o.ButtonShine.Top = o.Button.Top + o.Button.Height / 2;
}

// ---- Enemies ----

void TLevelHelpers::connectEnemies()
{
    TGameBoard& board = parts_.Board;
    TCrawlingSpiders& spiders = objects_.Spiders;
    TFruitWorms& worms = objects_.Worms;
    // Spiders drop in at a random top tile chosen by the board.
    spiders.OnTopBoardPosRequest = [&board](TCrawlingSpiders&, TPoint& tile) { tile = board.RandomTopTile(); };
    spiders.OnTilePossibleToWebQuestion = [&board](TCrawlingSpiders&, TPoint tile, bool& possible) {
        possible = board.CanHoldWeb(tile);
    };
    spiders.OnPutWeb = [this, &board](TCrawlingSpiders&, TPoint tile) {
        board.PutWeb(tile);
        // Each web laid fires tutorial trigger 3.
        if (OnTutorialTrigger) OnTutorialTrigger(3);
    };
    spiders.OnFallingPosUpdate = [this](TCrawlingSpiders&, TPoint pos) {
        parts_.BounceDust.Start(pos.X + 15, pos.Y - 35);
    };
    spiders.OnOneSpiderHit = [this](TCrawlingSpiders&) {
        if (OnSpiderHit) OnSpiderHit();
    };
    spiders.OnFruitsIntervalReached = [this](TCrawlingSpiders&) { FruitsIntervalReachedSpiders(); };
    // While the shuffle whirls the tiles away there is nothing to land on.
    spiders.OnCanAddSpiderForHunt = [this](TCrawlingSpiders&, bool& canAdd) {
        canAdd = !parts_.Pipeline.ShuffleRunning() && !parts_.Pipeline.ShufflePending();
    };
    spiders.OnWebsOnBoardQuestion = [&board](TCrawlingSpiders&, int& webs) { webs = board.CountWebs(); };

    worms.OnIfTileIsFruitQuestion = [&board](TFruitWorms&, TPoint tile, bool& isFruit) {
        isFruit = board.CanBeEaten(tile);
    };
    worms.OnAFruitTileSelected = [&board](TFruitWorms&, TPoint tile) { board.StartEating(tile); };
    worms.OnParametersRequest = [&board](TFruitWorms&, int& eating, int& eaten) {
        eating = board.CountBeingEaten();
        eaten = board.CountEaten();
    };
    // Dust is kicked up at offsets from the pest's falling position, above it for spiders and
    // below it for worms.
    worms.OnFallingPosUpdate = [this](TFruitWorms&, TPoint pos) { parts_.BounceDust.Start(pos.X + 15, pos.Y + 15); };
    worms.OnOneWormHit = [this](TFruitWorms&) {
        if (OnWormHit) OnWormHit();
    };
    worms.OnFruitsIntervalReached = [this](TFruitWorms&) { FruitsIntervalReachedWorms(); };

    // The board asks for a worm to be driven out of a fruit, and it is the worm object that acts.
    board.OnAFruitWormBanRequest = [this](TGameBoard&, TPoint tile) { objects_.Worms.DriveOutOfFruit(tile); };
    board.OnWebEffectRequest = [this](TGameBoard&, TPoint tile) { objects_.Web.Start(tile); };
    // A bomb's blast bans the pests in its area as a group over them would.
    board.OnEnemiesBanned = [this](TGameBoard&, TSimpleObjectArray banned) {
        objects_.Spiders.HitOnGroupedTiles(banned);
        objects_.Worms.HitOnGroupedTiles(banned);
    };
}

void TLevelHelpers::FruitsIntervalReachedSpiders()
{
    // The spiders plan their wave on a copy of the board as it stands now, starting from the
    // current web count.
    objects_.Spiders.TakeBoardCopy(parts_.Board.Board());
    objects_.Spiders.StartWave(parts_.Board.CountWebs());
    if (OnTutorialTrigger) OnTutorialTrigger(1);
}

void TLevelHelpers::FruitsIntervalReachedWorms()
{
    objects_.Worms.TakeBoardCopy(parts_.Board.Board());
    objects_.Worms.StartWave();
    if (OnTutorialTrigger) OnTutorialTrigger(2);
}

void TLevelHelpers::FruitCounted()
{
    // Fruits still landing after the round has ended bring no new wave of pests.
    if (levelOver_) return;
    // Each landed fruit advances both pest intervals and fills the shuffle glass by one.
    objects_.Spiders.CountLandedFruit();
    objects_.Worms.CountLandedFruit();
    objects_.Button.AddFruit();
}

// ---- The fairy and the glass ----

void TLevelHelpers::connectFairy()
{
    TGameBoard& board = parts_.Board;
    TFairy& fairy = objects_.Fairy;
    fairy.OnTopTilePosRequest = [&board](TFairy&, TPoint& tile) { tile = board.FairyTopTile(); };
    fairy.OnHintTilesPosRequest = [&board](TFairy&, THintTilesPos& hint) {
        // The hint is reset first, so it stays empty when the board finds no swap.
        hint = THintTilesPos{};
        TPoint a, b;
        if (board.FindHint(a, b)) hint = THintTilesPos{a, b};
    };
    fairy.OnDisplayingTutorialQuestion = [this](TFairy&, bool& displaying) {
        if (OnTutorialDisplayingQuestion) OnTutorialDisplayingQuestion(displaying);
    };
    fairy.OnDisplayingClickNeedHintTutorialQuestion = [this](TFairy&, bool& displaying) {
        if (OnHelpOfferQuestion) OnHelpOfferQuestion(displaying);
    };
    fairy.OnSeatMotionQuestion = [&board](TFairy&, TPoint seat, int& shakeAmp, double& bounce) {
        shakeAmp = board.ShakeAmp(seat);
        bounce = board.Bounce(seat).Pos;
    };
    fairy.OnPosUpdate = [this](TFairy& sender, TPoint pos) {
        // The dust mode follows the fairy's state: 1 while hovering, 2 while sitting, 0 otherwise.
        objects_.Dust.Mode = sender.State() == TFairy::fsHovering ? 1 : sender.State() == TFairy::fsSitting ? 2 : 0;
        dustAt_ = pos;
    };
    fairy.OnMagicPerformed = [this](TFairy&, TPoint wand, TFairyMagicPurpose purpose, TPoint eaten,
                                    THintTilesPos hint) { MagicPerformed(wand, purpose, eaten, hint); };
    board.OnFruitRestoreEffectRequest = [this](TGameBoard&, TPoint tile) { FruitRestoreRequested(tile); };
    // Whenever the board's no-match timer restarts, the fairy drops the hint tiles she was
    // holding.
    board.OnNoMatchTimerReset = [this](TGameBoard&) { objects_.Fairy.ClearHintTiles(); };

    TShuffleButton& button = objects_.Button;
    button.OnFull = [this](TShuffleButton&) {
        playSound_(Sfx("ShuffleNotify"));
        objects_.ButtonShine.LightUp();
        // The fairy's tutorial about the full glass fires only when she may announce it.
        if (objects_.Fairy.MayAnnounce() && OnTutorialTrigger) OnTutorialTrigger(7);
    };
    button.OnFullClick = [this](TShuffleButton&) { ShuffleButtonFullClick(); };
    button.OnNotFullClick = [this](TShuffleButton&) { playSound_(Sfx("DisabledTile")); };
    objects_.Bubbles.OnShuffleButtonPosRequest = [this](TShuffleBubbleEffect&, TPoint& pos) {
        pos = TPoint{objects_.Button.Left, objects_.Button.Top};
    };
    objects_.Bubbles.OnShuffleButtonEnergyParamsReq = [this](TShuffleBubbleEffect&, int& left, int& bottom,
                                                             int& width, int& height) {
        const TShuffleButton& b = objects_.Button;
        left = b.Left;
        bottom = b.Top + b.LiquidAdjustY + b.MaxPixelProgress;
        width = b.EnergyWidth;
        // A full glass reports zero liquid height to the bubbles.
        height = b.IsFull() ? 0 : b.LiquidHeight();
    };
}

bool TLevelHelpers::fairyAvailable() const
{
    // The fairy counts as available only if this level shows her and she is on screen, whatever
    // her state.
    return fairyShown_ && objects_.Fairy.State() != TFairy::fsAbsent;
}

void TLevelHelpers::FruitRestoreRequested(TPoint tile)
{
    if (levelOver_) return;
    // Without the fairy on screen the fruit grows back by itself.
    if (!fairyAvailable()) {
        // The fruit grows back at once, with stars, when the fairy cannot do it.
        parts_.Board.RestoreFruit(tile);
        parts_.Stars.Start(tile);
        return;
    }
    const TGameBoard& board = parts_.Board;
    // She is sent to a point 4 pixels left of and 85 pixels above the tile's top-left, taken from
    // the board's origin.
    objects_.Fairy.OrderMagic(board.Left + kTilePixels * tile.X - 4, board.Top + kTilePixels * tile.Y - 85,
                              mpRestoreFruit, THintTilesPos{}, tile);
}

void TLevelHelpers::shuffleNow()
{
    playSound_(Sfx("Shuffle"));
    // The shuffle is only requested; the pipeline runs it when it can, and its start and finish
    // come back through the wrapped handlers.
    parts_.Pipeline.RequestShuffle();
    if (OnShuffling) OnShuffling();
}

void TLevelHelpers::ShuffleButtonFullClick()
{
    // The glass empties before the shuffle is ordered, so a second click cannot order another.
    objects_.Button.Empty();
    objects_.ButtonShine.Hide();
    // She cannot take the order while her wand is up: the glass shuffles by itself then.
    if (!fairyAvailable() || objects_.Fairy.State() == TFairy::fsWanding) {
        shuffleNow();
        return;
    }
    objects_.Fairy.OrderMagic(kShuffleWandPos.X, kShuffleWandPos.Y, mpShuffle, THintTilesPos{}, TPoint{});
}

void TLevelHelpers::MagicPerformed(TPoint wandPos, TFairyMagicPurpose purpose, TPoint eatenTile, THintTilesPos hint)
{
    // Magic that lands after the round has ended does nothing, not even its shine or sound.
    if (levelOver_) return;
    parts_.Shine.Start(wandPos.X - 35, wandPos.Y + 42);
    playSound_(Sfx("FruitSlotTing"));
    TGameBoard& board = parts_.Board;
    switch (purpose) {
    case mpShuffle:
        // The blaster bursts on the tile under a fixed screen point, mapped through the board's
        // origin.
        parts_.Blaster.Start(TileAtPixel(kShuffleBurstPos.X, kShuffleBurstPos.Y, board.Left, board.Top), 1);
        shuffleNow();
        break;
    case mpRestoreFruit:
        board.RestoreFruit(eatenTile);
        parts_.Stars.Start(eatenTile);
        break;
    case mpHint:
        board.ShowHint(hint.Tile1, hint.Tile2);
        parts_.Stars.Start(hint.Tile1);
        break;
    }
}

// ---- The pipeline's join points ----

void TLevelHelpers::connectPipeline()
{
    // Each handler below keeps the earlier one and calls it first, so the order other parts
    // connect in is preserved.
    TMovePipeline& pipeline = parts_.Pipeline;
    // Each join point may already serve another part of the level: it is kept and called first.
    auto grouped = pipeline.OnFruitsGrouped;
    pipeline.OnFruitsGrouped = [this, grouped](const TBoardData& data, const TSimpleObjectArray& mask, bool combos,
                                               TPoint swapped) {
        if (grouped) grouped(data, mask, combos, swapped);
        objects_.Spiders.HitOnGroupedTiles(mask);
        objects_.Worms.HitOnGroupedTiles(mask);
    };
    auto collected = pipeline.OnToolCollected;
    pipeline.OnToolCollected = [this, collected](TPoint tile, int toolIdx) {
        if (collected) collected(tile, toolIdx);
        const TToolKind kind = toolOfContent(toolIdx);
        // A collected tool flies from its tile to the wall; its count rises only on arrival.
        if (kind != toNone) objects_.Flowing(kind).StartFromTile(tile, kind);
    };
    // Shared by clears and smashes: pests standing on tiles that are now blank are hit.
    const auto hitBlank = [this] {
        objects_.Spiders.HitOnBlankTiles(parts_.Board.TileState());
        objects_.Worms.HitOnBlankTiles(parts_.Board.TileState());
    };
    auto cleared = pipeline.OnTileCleared;
    pipeline.OnTileCleared = [cleared, hitBlank](const TBoardData& data, const TSimpleObjectArray& tile) {
        if (cleared) cleared(data, tile);
        hitBlank();
    };
    auto smashed = pipeline.OnHammeredTilesSmashed;
    pipeline.OnHammeredTilesSmashed = [smashed, hitBlank] {
        if (smashed) smashed();
        hitBlank();
    };
    auto noMoves = pipeline.OnNoMoreMovesFound;
    pipeline.OnNoMoreMovesFound = [this, noMoves] {
        if (noMoves) noMoves();
        // With no moves left, the fairy gets up.
        objects_.Fairy.GetUp();
    };
    auto starting = pipeline.OnShuffleStarting;
    pipeline.OnShuffleStarting = [this, starting] {
        if (starting) starting();
        // The pests leave as the shuffle starts, since their tiles are about to be whirled away.
        objects_.Spiders.Leave();
        objects_.Worms.Leave();
    };
    auto finished = pipeline.OnShuffleFinished;
    pipeline.OnShuffleFinished = [this, finished] {
        if (finished) finished();
        // On a spider-hunt level the hunt starts again after each shuffle, unless the round is
        // over.
        if (objective_ == goSpiderHunt && !levelOver_) startHunt();
    };
}

void TLevelHelpers::startHunt()
{
    objects_.Spiders.TakeBoardCopy(parts_.Board.Board());
    objects_.Spiders.StartHunt(parts_.Board.CountWebs());
}

// ---- One level ----

void TLevelHelpers::PrepareLevel()
{
    // Only the round flags are reset here; fairyShown_ and paused_ keep their values until
    // ShowFairyFor and SetPaused change them.
    levelOver_ = false;
    fairySentOff_ = false;
    TLevelHelperObjects& o = objects_;
    o.Key.Reset();
    o.Broom.Reset();
    o.Aerosol.Reset();
    for (TFlowingTool* flowing : {&o.FlowingKey, &o.FlowingBroom, &o.FlowingAerosol}) flowing->Stop();
    o.Spiders.Reset();
    o.Worms.Reset();
    o.Web.Reset();
    o.Fairy.Reset();
    o.Dust.Reset();
    o.Button.Reset();
    o.Bubbles.Reset();
    o.ButtonShine.Hide();
}

void TLevelHelpers::ShowFairyFor(int island, TGameObjective objective)
{
    // A bonus stage never shows the fairy, and a boss level shows her only from island 5 on.
    fairyShown_ = objective != goBonusStage && !(objective == goBeatMonster && island < kFirstBossFreeIsland);
    objects_.Fairy.Visible = fairyShown_ && !paused_;
}

void TLevelHelpers::FillerFinished(TGameObjective objective, bool startFairy)
{
    objective_ = objective;
    // The hunt starts once the lockers are filled, from the board as it stands then.
    if (objective == goSpiderHunt) startHunt();
    // She starts only if she is absent, so a second call does not restart her.
    if (startFairy && fairyShown_ && objects_.Fairy.State() == TFairy::fsAbsent) objects_.Fairy.Start();
}

void TLevelHelpers::RoundEnded()
{
    levelOver_ = true;
    // Each tool gets a right-button press, the same input a player's right click gives, after
    // levelOver_ is set so the tools' questions already report the round over.
    objects_.Key.MouseDown(0, 0, kMouseRight);
    objects_.Broom.MouseDown(0, 0, kMouseRight);
    objects_.Aerosol.MouseDown(0, 0, kMouseRight);
    // Only the spiders' hunt stops here; the pests stay on the board until TimeUp or
    // RoundClearCommentDone sends them away.
    objects_.Spiders.StopHunt();
}

void TLevelHelpers::TimeUp()
{
    RoundEnded();
    objects_.Spiders.Leave();
    objects_.Worms.Leave();
}

void TLevelHelpers::RecordRoundClear(int island, int level)
{
    objects_.Incentives.MarkShown(island, level);
    objects_.Incentives.ApplyUnlock(island, level);
}

void TLevelHelpers::RoundClearCommentDone()
{
    objects_.Spiders.Leave();
    objects_.Worms.Leave();
    // Recorded so that a later FairyAfterKnockOut does not start her again.
    fairySentOff_ = true;
    if (objects_.Fairy.State() != TFairy::fsAbsent) objects_.Fairy.Leave();
}

void TLevelHelpers::FairyAfterKnockOut(bool shown)
{
    fairyShown_ = shown;
    objects_.Fairy.Visible = shown && !paused_;
    // After a knock-out the fairy starts only if she is to be shown, was not sent off, and is
    // absent.
    if (shown && !fairySentOff_ && objects_.Fairy.State() == TFairy::fsAbsent) objects_.Fairy.Start();
}

void TLevelHelpers::SetPaused(bool paused)
{
    paused_ = paused;
    // While paused the tools and the glass ignore input, and the fairy, the pests, the webs and
    // the dust are hidden.
    objects_.Key.Enabled = objects_.Broom.Enabled = objects_.Aerosol.Enabled = !paused;
    objects_.Button.Enabled = !paused;
    objects_.Fairy.Visible = fairyShown_ && !paused;
    objects_.Spiders.Visible = objects_.Worms.Visible = objects_.Web.Visible = !paused;
    objects_.Dust.Visible = !paused;
}

bool TLevelHelpers::Idle() const
{
    const TLevelHelperObjects& o = objects_;
    // Idle also requires an empty glass, so any counted fruit in it keeps the helpers from being
    // idle.
    return !ToolBusy() && !o.Key.Returning() && !o.FlowingKey.Flying() && !o.FlowingBroom.Flying() && !o.FlowingAerosol.Flying() &&
           o.Spiders.SpidersPresent() == 0 && o.Spiders.StillToAdd() == 0 && !o.Spiders.Hunting() &&
           o.Worms.WormsPresent() == 0 && o.Worms.StillToAdd() == 0 && o.Web.ActiveCount() == 0 &&
           o.Fairy.State() == TFairy::fsAbsent && o.Dust.ActiveCount() == 0 && o.Bubbles.ActiveCount() == 0 &&
           !o.ButtonShine.Shown() && o.Button.FruitsCounter() == 0;
}

// ---- Input ----

bool TLevelHelpers::ToolBusy() const
{
    return objects_.Key.Busy() || objects_.Broom.Busy() || objects_.Aerosol.Busy();
}

void TLevelHelpers::MouseDown(int x, int y, int button)
{
    TLevelHelperObjects& o = objects_;
    o.Button.MouseDown(x, y, button);
    o.Fairy.Click(x, y, button);
    // One tool at a time: each listens only while the others hang on the wall.
    const bool keyFree = !o.Key.Carried();
    const bool broomOnWall = !o.Broom.Busy(), aerosolOnWall = !o.Aerosol.Busy();
    if (broomOnWall && aerosolOnWall) o.Key.MouseDown(x, y, button);
    if (keyFree && aerosolOnWall && !o.Key.Carried()) o.Broom.MouseDown(x, y, button);
    // The aerosol also reads Broom.Busy again, so a broom taken up by this press blocks the
    // aerosol.
    if (keyFree && broomOnWall && !o.Key.Carried() && !o.Broom.Busy()) o.Aerosol.MouseDown(x, y, button);
}

void TLevelHelpers::MouseMove(int x, int y, int& cursorToShow)
{
    TLevelHelperObjects& o = objects_;
    o.Button.MouseMove(x, y, cursorToShow);
    if (!o.Broom.Busy() && !o.Aerosol.Busy()) o.Key.MouseMove(x, y, cursorToShow);
    if (!o.Key.Carried() && !o.Aerosol.Busy()) o.Broom.MouseMove(x, y, cursorToShow);
    if (!o.Key.Carried() && !o.Broom.Busy()) o.Aerosol.MouseMove(x, y, cursorToShow);
    // The cursor is hidden whenever any tool is at work, whatever the tools set.
    if (ToolBusy()) cursorToShow = crNone;
}

void TLevelHelpers::MouseUp(int x, int y, int button)
{
    // Only the shuffle button handles a release.
    objects_.Button.MouseUp(x, y, button);
}

// ---- Layers ----

void TLevelHelpers::FrameFairyBack()
{
    objects_.Fairy.FrameBack();
}

void TLevelHelpers::FrameEnemies()
{
    objects_.Web.Frame();
    objects_.Worms.Frame();
    objects_.Spiders.Frame();
}

void TLevelHelpers::FrameFairyFront()
{
    objects_.Fairy.FrameFront();
    // Dust is drawn 20 pixels right of and 40 below the fairy's last reported position, only while
    // she is visible and present.
    if (objects_.Fairy.Visible && objects_.Fairy.State() != TFairy::fsAbsent) objects_.Dust.Frame(dustAt_.X + 20, dustAt_.Y + 40);
}

void TLevelHelpers::FrameSidePanel()
{
    TLevelHelperObjects& o = objects_;
    for (TWallTool* tool : std::initializer_list<TWallTool*>{&o.Key, &o.Broom, &o.Aerosol}) {
        tool->DrawWallPlace();
        tool->DrawCount();
    }
    // The shine is drawn under the button, the bubbles over it, and the edge cover last so it
    // covers them.
    o.ButtonShine.Frame();
    o.Button.Frame();
    o.Bubbles.Frame();
    o.Button.DrawEdgeCover();
}

void TLevelHelpers::FrameToolsInHand()
{
    objects_.Key.Frame();
    objects_.Broom.Frame();
    objects_.Aerosol.Frame();
}

void TLevelHelpers::FrameFlowingTools()
{
    objects_.FlowingKey.Frame();
    objects_.FlowingBroom.Frame();
    objects_.FlowingAerosol.Frame();
}

// ---- Player record ----

void TLevelHelpers::RegisterPlayerBlocks(TPlayerRecordOwners& owners)
{
    TLevelHelperObjects& o = objects_;
    // The helper registers a load and a save for one wall tool through a pointer to its record
    // field, so the three tools share one code path.
    const auto tool = [&owners](TPlayerBlock block, TWallTool& wallTool, std::int32_t TPlayerRecord::*field) {
        owners.Register(block, TPlayerBlockOwner{[&wallTool, field](const TPlayerRecord& r) { wallTool.SetCount(r.*field); },
                                                 [&wallTool, field](TPlayerRecord& r) { r.*field = wallTool.Count(); }});
    };
    tool(TPlayerBlock::MagicKeys, o.Key, &TPlayerRecord::MagicKeys);
    tool(TPlayerBlock::Brooms, o.Broom, &TPlayerRecord::Brooms);
    tool(TPlayerBlock::Aerosols, o.Aerosol, &TPlayerRecord::Aerosols);
    owners.Register(TPlayerBlock::IncentiveFlags,
                    TPlayerBlockOwner{[&o](const TPlayerRecord& r) { o.Incentives.Load(r.IncentiveShown, o.Incentives.MaxUnlockedToolKind); },
                                      [&o](TPlayerRecord& r) { r.IncentiveShown = o.Incentives.ShownFlags(); }});
    owners.Register(TPlayerBlock::ToolStage,
                    TPlayerBlockOwner{[&o](const TPlayerRecord& r) { o.Incentives.Load(o.Incentives.ShownFlags(), r.ToolStage); },
                                      [&o](TPlayerRecord& r) { r.ToolStage = o.Incentives.MaxUnlockedToolKind; }});
}

// ---- Level file ----

void TLevelHelpers::SetObjective(TGameObjective objective)
{
    objective_ = objective;
    if (OtherLevelValues) OtherLevelValues->SetObjective(objective);
}
void TLevelHelpers::SetLockerFrames(const TSimpleObjectArray& frames)
{
    if (OtherLevelValues) OtherLevelValues->SetLockerFrames(frames);
}
void TLevelHelpers::SetTimes(const TLevelTimes& times)
{
    if (OtherLevelValues) OtherLevelValues->SetTimes(times);
}
void TLevelHelpers::SetShuffleFruits(int fullRequiredFruits)
{
    // The glass takes its fill target from the file before the value is passed on.
    objects_.Button.SetFullRequiredFruits(fullRequiredFruits);
    if (OtherLevelValues) OtherLevelValues->SetShuffleFruits(fullRequiredFruits);
}
void TLevelHelpers::SetFruitCountTarget(int target)
{
    if (OtherLevelValues) OtherLevelValues->SetFruitCountTarget(target);
}
void TLevelHelpers::SetFruitTargets(const TFruitTargets& targets)
{
    if (OtherLevelValues) OtherLevelValues->SetFruitTargets(targets);
}
void TLevelHelpers::SetMonster(const TMonsterValues& monster)
{
    if (OtherLevelValues) OtherLevelValues->SetMonster(monster);
}
void TLevelHelpers::SetFlowerSlots(int slots)
{
    if (OtherLevelValues) OtherLevelValues->SetFlowerSlots(slots);
}
void TLevelHelpers::SetSpiders(const TSpiderValues& values)
{
    TCrawlingSpiders& spiders = objects_.Spiders;
    // The spiders' wave values are copied from the file before they are passed on.
    spiders.FruitsInterval = values.FruitsInterval;
    spiders.MaxSpidersOnBoard = values.MaxSpidersOnBoard;
    spiders.MaxWebs = values.MaxWebs;
    spiders.OneWebEveryProb = values.OneWebEveryProb;
    if (OtherLevelValues) OtherLevelValues->SetSpiders(values);
}
void TLevelHelpers::SetWorms(const TWormValues& values)
{
    TFruitWorms& worms = objects_.Worms;
    // The worms' values are copied the same way.
    worms.FruitsInterval = values.FruitsInterval;
    worms.MaxWormsOnBoard = values.MaxWormsOnBoard;
    worms.MaxEatenFruits = values.MaxEatenFruits;
    worms.OneEntryEveryProb = values.OneEntryEveryProb;
    if (OtherLevelValues) OtherLevelValues->SetWorms(values);
}
