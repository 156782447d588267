// TGameBoard: the specials. New lockers may turn into uni bubbles, blasters, hammers or fruit
// bombs, or hide a tool; a click sets off a bubble, a blaster or a hammer; bombs go off with
// the fruit that carries them. Also the tutorial's preset board.
#include "GameBoardClass.h"

#include "engine/GameRandom.h"

#include <cstdlib>

namespace {

struct TOffset {
    int Dx, Dy;
};

// Every tile within two side steps, then the eight knight moves.
constexpr TOffset kBombPattern[] = {{0, -2}, {-1, -1}, {0, -1}, {1, -1}, {-2, 0}, {-1, 0}, {1, 0},
                                    {2, 0},  {-1, 1},  {0, 1},  {1, 1},  {0, 2},  {-1, -2}, {-2, -1},
                                    {2, -1}, {1, -2},  {-2, 1}, {-1, 2}, {1, 2},  {2, 1}};

// Rings 0 to 4 around a tile, one after the other; kRingStart[r] is where ring r begins.
constexpr TOffset kShakeRings[] = {
    {0, 0},
    {-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, 1}, {-1, 1}, {1, -1},
    {0, -2}, {1, -2}, {2, -1}, {2, 0}, {2, 1}, {1, 2}, {0, 2}, {-1, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-1, -2},
    {0, -3}, {1, -3}, {2, -2}, {3, -1}, {3, 0}, {3, 1}, {2, 2}, {1, 3}, {0, 3}, {-1, 3}, {-2, 2}, {-3, 1},
    {-3, 0}, {-3, -1}, {-2, -2}, {-1, -3},
    {0, -4}, {1, -4}, {2, -3}, {3, -2}, {4, -1}, {4, 0}, {4, 1}, {3, 2}, {2, 3}, {1, 4}, {0, 4}, {-1, 4},
    {-2, 3}, {-3, 2}, {-4, 1}, {-4, 0}, {-4, -1}, {-3, -2}, {-2, -3}, {-1, -4}};
constexpr int kRingStart[] = {0, 1, 9, 21, 37, 57};
constexpr int kHammerRings = 4;    // the hammer shakes rings 0 to 3
constexpr int kExplosionRings = 5;

constexpr int kHammerShakeEverywhere = 1;
constexpr int kHammerRingShake[5] = {3, 3, 2, 2, 0};
constexpr int kExplosionShakeEverywhere = 2;
constexpr int kExplosionRingShake[5] = {7, 7, 6, 5, 3};

constexpr int kUniPopFrames = 20;
constexpr TPoint kBoardCentre{5, 5};
constexpr int kWaveStepTime = 60;
constexpr int kWaveLastRadius = 20;
constexpr int kWaveShake = 7;
constexpr int kMostToolsHeld = 9;

bool isFruitColour(std::uint8_t content)
{
    return content >= 1 && content <= FruitKindsInPlay();
}

}  // namespace

// ---- New tiles ----

bool TGameBoard::rollsUnder(int oneEveryProb)
{
    // A chance of 0 (or a level's negative one) never comes up and takes no dice.
    return oneEveryProb > 0 && Random(oneEveryProb) == 0;
}

int TGameBoard::countContent(std::uint8_t content) const
{
    // Only tiles in play count: an emptied slot still holds what left it.
    int count = 0;
    for (const TTileObject& tile : board_.Tiles)
        count += (tile.Kind == okLocker || tile.Kind == okFruit) && tile.Content == content ? 1 : 0;
    return count;
}

int TGameBoard::countOpenBombs() const
{
    int count = 0;
    for (const TTileObject& tile : board_.Tiles) count += tile.Kind == okFruit && tile.FruitBomb == 1 ? 1 : 0;
    return count;
}

int TGameBoard::heldTools(const std::function<void(TGameBoard&, int&)>& question)
{
    int held = 0;
    if (question) question(*this, held);
    return held;
}

// The rolls of a new locker, in order; the first that comes up ends them. Every event may
// change the board, so the tile is looked up again after each.
void TGameBoard::rollSpecials(int x, int y)
{
    const auto tile = [this, x, y]() -> TTileObject& { return board_.At(x, y); };
    const auto turnOpen = [&](std::uint8_t content) {
        tile().Kind = okFruit;
        tile().Content = content;
    };
    if (rollsUnder(OneUniFruitEveryProb) && countContent(kUniFruit) < MaxUniFruitOnBoard) {
        turnOpen(kUniFruit);
        if (OnFruitBubbleAdded) OnFruitBubbleAdded(*this);
    }
    if (!IsSpecial(tile()) && rollsUnder(OneMultiBubbleEveryProb) &&
        countContent(kFruitBlaster) < MaxMultiBubbleOnBoard) {
        turnOpen(kFruitBlaster);
        tile().BlasterColor = Random(FruitKindsInPlay()) + 1;
        if (OnFruitBlasterAdded) OnFruitBlasterAdded(*this);
    }
    if (!IsSpecial(tile()) && rollsUnder(OneHammerEveryProb) && countContent(kHammer) < MaxHammersOnBoard) {
        turnOpen(kHammer);
        if (OnHammerAdded) OnHammerAdded(*this);
    }
    if (!IsSpecial(tile()) && rollsUnder(OneFruitBombEveryProb) && countOpenBombs() < MaxFruitBombsOnBoard) {
        tile().Kind = okFruit;
        tile().FruitBomb = 1;   // the fruit keeps its colour
        if (OnFruitBombAdded) OnFruitBombAdded(*this);
    }
    // Tools hide in the closed locker; the player finds them when it opens.
    struct TToolRoll {
        int oneEveryProb;
        std::uint8_t content;
        const std::function<void(TGameBoard&, int&)>& question;
        bool unlocked;
    };
    const TToolRoll tools[] = {
        {OneMagicKeyEveryProb, kMagicKey, OnAcquiredMagicKeysQuestion,
         MaxToolKind == toMagicKey || MaxToolKind == toAerosol},
        {OneBroomEveryProb, kBroom, OnAcquiredBroomsQuestion, MaxToolKind != toNone},
        {OneAerosolEveryProb, kAerosol, OnAcquiredAerosolsQuestion, MaxToolKind == toAerosol},
    };
    for (const TToolRoll& tool : tools) {
        if (IsSpecial(tile())) return;
        if (rollsUnder(tool.oneEveryProb) && countContent(tool.content) == 0 &&
            heldTools(tool.question) < kMostToolsHeld && tool.unlocked)
            tile().Content = tool.content;
    }
}

// ---- Activation ----

void TGameBoard::ActivateSpecial(TPoint pos)
{
    hideSelection();
    if (!IsOnBoard(pos) || state(pos.X, pos.Y) != kTileIdle) return;
    const TTileObject& tile = board_.At(pos);
    if (tile.Kind != okFruit || tile.Web != 0) return;
    switch (tile.Content) {
    case kUniFruit:
        ResetNoMatchTimer();
        PlaySound(Sfx("BubblePop"));
        if (OnUniBubbleEffectRequest) OnUniBubbleEffectRequest(*this, pos);
        // The bubble bursts into the fruit it showed at that moment.
        board_.At(pos).Content = static_cast<std::uint8_t>(uniColor_);
        poppedUni_[static_cast<std::size_t>(TileIndex(pos))] = TPoppedUni{true, 0};
        break;
    case kFruitBlaster: {
        ResetNoMatchTimer();
        PlaySound(Sfx("ItemActivate"));
        // A colour from a level file outside the colours in play would blast nothing.
        const int stored = board_.At(pos).BlasterColor;
        const int colour = stored >= 1 && stored <= FruitKindsInPlay() ? stored : 1;
        board_.At(pos).Content = static_cast<std::uint8_t>(colour);
        waveColor_ = colour;
        if (OnMultiBubbleClicked) OnMultiBubbleClicked(*this, pos, colour);
        break;
    }
    case kHammer:
        ResetNoMatchTimer();
        PlaySound(Sfx("ItemActivate"));
        state(pos.X, pos.Y) = kTileHammered;
        hammersWaiting_.At(pos) = true;
        if (OnHammerEffectRequest) OnHammerEffectRequest(*this, pos);
        break;
    default:
        break;
    }
}

// ---- Uni bubbles ----

void TGameBoard::advanceUniColor()
{
    uniTimer_ += FrameTime;
    if (uniTimer_ < UniFruitInterval) return;
    uniTimer_ = 0;
    uniColor_ = uniColor_ >= FruitKindsInPlay() ? 1 : uniColor_ + 1;
}

bool TGameBoard::AnyUniPopping() const
{
    for (const TPoppedUni& popped : poppedUni_)
        if (popped.Active) return true;
    return false;
}

void TGameBoard::advancePoppedUni()
{
    for (int i = 0; i < kTileCount; ++i) {
        TPoppedUni& popped = poppedUni_[static_cast<std::size_t>(i)];
        if (!popped.Active || ++popped.Frames < kUniPopFrames) continue;
        popped.Active = false;
        // The new fruit may now match anywhere: the check takes the board's centre as its combo.
        SetComboPosAndCheck(kBoardCentre);
        NoMoreMovesCheck();
    }
}

// ---- Fruit blasters ----

void TGameBoard::StartBlasterWave(TPoint pos)
{
    waveTimer_ = 0;
    waveRadius_ = 0;
    waveCentre_ = pos;
    waveActive_ = true;
    waveBlasted_ = false;
    shakeRing(0);
}

void TGameBoard::advanceBlasterWave()
{
    if (!waveActive_) return;
    waveTimer_ += FrameTime;
    if (waveTimer_ < kWaveStepTime) return;
    waveTimer_ = 0;
    ++waveRadius_;
    const bool lastRing = waveRadius_ >= kWaveLastRadius;
    shakeRing(waveRadius_);
    if (waveRadius_ >= kBlastRadius && !waveBlasted_) {
        waveBlasted_ = true;
        BlastColor(waveColor_);
    }
    if (lastRing) waveActive_ = false;
}

void TGameBoard::shakeRing(int radius)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (std::abs(x - waveCentre_.X) + std::abs(y - waveCentre_.Y) == radius) SetShakeAmp({x, y}, kWaveShake);
    // The fruits of the wave's colour that it is shaking right now sparkle.
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = board_.At(x, y);
            if (tile.Kind == okFruit && tile.Content == waveColor_ && tile.Web == 0 && ShakeAmp({x, y}) == kWaveShake &&
                OnStarsEffectRequest)
                OnStarsEffectRequest(*this, TPoint{x, y});
        }
}

void TGameBoard::BlastColor(int colour)
{
    if (!CanMatch) return;
    TSimpleObjectArray blasted;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = board_.At(x, y);
            if (tile.Kind != okFruit || tile.Content != colour || tile.WormState == 2 || state(x, y) != kTileIdle)
                continue;
            if (tile.Web != 0) {
                tearWeb(x, y);
                continue;
            }
            blasted.At(x, y) = true;
            state(x, y) = kTileGrouped;
            if (OnRemoveLockerFrames) OnRemoveLockerFrames(*this, blasted);
        }
    if (!blasted.Any()) return;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (blasted.At(x, y) && board_.At(x, y).WormState == 1 && OnAFruitWormBanRequest)
                OnAFruitWormBanRequest(*this, TPoint{x, y});
    if (OnGroupedFruitsEffectRequest) OnGroupedFruitsEffectRequest(*this, board_, blasted, comboFlag_, comboPos_);
    comboFlag_ = false;
    ResetNoMatchTimer();
}

// ---- Shakes ----

void TGameBoard::shakeAround(TPoint pos, int everywhere, const int (&ringAmplitudes)[5], int rings)
{
    shakeAmp_.fill(everywhere);
    for (int ring = 0; ring < rings; ++ring)
        for (int k = kRingStart[ring]; k < kRingStart[ring + 1]; ++k)
            SetShakeAmp({pos.X + kShakeRings[k].Dx, pos.Y + kShakeRings[k].Dy}, ringAmplitudes[ring]);
    RestartShakeTimer();
}

// ---- Hammers ----

void TGameBoard::HammerShake(TPoint pos)
{
    shakeAround(pos, kHammerShakeEverywhere, kHammerRingShake, kHammerRings);
}

void TGameBoard::HammerHit(TPoint pos)
{
    if (!IsOnBoard(pos)) return;
    hammersWaiting_.At(pos) = false;
    TSimpleObjectArray hammered;
    const TPoint struck[] = {pos, {pos.X, pos.Y - 1}, {pos.X + 1, pos.Y}, {pos.X, pos.Y + 1}, {pos.X - 1, pos.Y}};
    for (const TPoint p : struck) {
        if (!IsOnBoard(p) || board_.At(p).Kind == okUnused || state(p.X, p.Y) != kTileIdle) continue;
        state(p.X, p.Y) = kTileHammered;
        if (!(p == pos)) hammered.At(p) = true;
    }
    if (OnHammeredObjectsEffectRequest) OnHammeredObjectsEffectRequest(*this, board_, hammered);
}

void TGameBoard::SmashHammered()
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            // A hammer still waiting for its own blow is not part of this smash.
            if (state(x, y) != kTileHammered || hammersWaiting_.At(x, y)) continue;
            TTileObject& tile = board_.At(x, y);
            tile.Kind = okTempBlank;
            tile.DropOffset = 0;   // its web flies off with the smashed tile
            blankSlot(x, y);
            state(x, y) = kTileDropping;
        }
    markFalls();
}

// ---- Fruit bombs ----

void TGameBoard::ExplodeBombs(const TSimpleObjectArray& mask)
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (!mask.At(x, y) || board_.At(x, y).FruitBomb != 1) continue;
            const TPoint bomb{x, y};
            if (OnExplossionEffectRequest) OnExplossionEffectRequest(*this, bomb);

            TSimpleObjectArray banned;
            banned.At(bomb) = true;
            for (const TOffset o : kBombPattern)
                if (IsOnBoard(x + o.Dx, y + o.Dy)) banned.At(x + o.Dx, y + o.Dy) = true;
            if (OnEnemiesBanned) OnEnemiesBanned(*this, banned);

            // Plain fruits are blown away; lockers, specials (a fruit with a bomb among them)
            // and busy tiles stay.
            TSimpleObjectArray blown;
            for (const TOffset o : kBombPattern) {
                const int bx = x + o.Dx, by = y + o.Dy;
                if (!IsOnBoard(bx, by) || state(bx, by) != kTileIdle) continue;
                TTileObject& tile = board_.At(bx, by);
                if (tile.Kind != okFruit || !isFruitColour(tile.Content) || IsSpecial(tile)) continue;
                blown.At(bx, by) = true;
                tile.Kind = okTempBlank;
                tile.DropOffset = 0;
                state(bx, by) = kTileDropping;
                if (tile.Web != 0) tearWeb(bx, by);
                blankSlot(bx, by);
            }
            TTileObject& own = board_.At(bomb);
            own.Kind = okTempBlank;
            own.DropOffset = 0;
            own.FruitBomb = 0;   // it has gone off
            blankSlot(x, y);
            state(x, y) = kTileDropping;
            if (blown.Any() && OnFallingFruitsEffectRequest) OnFallingFruitsEffectRequest(*this, board_, blown);
            shakeAround(bomb, kExplosionShakeEverywhere, kExplosionRingShake, kExplosionRings);
        }
    markFalls();
}

// ---- The tutorial ----

void TGameBoard::ApplyTutorialPreset()
{
    altRefill_ = true;
    struct TPreset {
        int x, y;
        std::uint8_t content;
    };
    constexpr TPreset kPreset[] = {{4, 5, 2}, {5, 4, 1}, {6, 4, 2}, {4, 4, 3}, {5, 5, 2}, {6, 5, 4},
                                   {5, 6, 3}, {5, 3, 1}, {4, 3, 4}, {5, 2, 1}, {3, 4, 2}};
    for (const TPreset& p : kPreset) board_.At(p.x, p.y).Content = p.content;
}
