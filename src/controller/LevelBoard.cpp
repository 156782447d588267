#include "controller/LevelBoard.h"

#include "platform/InputCodes.h"

namespace {

constexpr int kPulseInterval = 90;   // ms per step of the specials' shared pulse
constexpr int kPulseFrames = 6;
// The built-in board shows its specials often: one new locker in 15, at most two of each.
constexpr int kSpecialEvery = 15;
constexpr std::uint8_t kMostSpecials = 2;
constexpr int kSpecialMoveEvery = 3;   // auto-play takes a special on every third move

bool isClickableSpecial(const TTileObject& tile)
{
    return tile.Kind == okFruit && tile.Web == 0 &&
           (tile.Content == kUniFruit || tile.Content == kHammer || tile.Content == kFruitBlaster);
}

}  // namespace

TBoardData SandboxBuiltInBoard()
{
    TBoardData level;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) {
            TTileObject& tile = level.At(x, y);
            tile.LockerStyle = static_cast<std::uint8_t>((x * 7 + y * 3) % 3 + 1);
            // The corners are cut away, the lower rows start open.
            const bool corner = (x == 1 || x == kBoardSize) && (y == 1 || y == kBoardSize);
            tile.Kind = corner ? okUnused : (y >= 7 ? okFruit : okLocker);
        }
    return level;
}

TLevelBoard::TLevelBoard(TOmegaImageList& images, const TPlaySound& playSound)
    : Board(images)
    , Swap(images)
    , Opening(images)
    , Pieces(images)
    , Grouped(images)
    , Falling(images)
    , Cyan(images)
    , Hammer(images)
    , Hammered(images)
    , ShuffleAway(images)
    , Stars(images)
    , UniBubble(images)
    , Blaster(images)
    , Bomb(images)
    , Shine(images)
    , Dust(images)
    , GlobalShine(images)
    , Pipeline(TMovePipelineParts{Board, Swap, Opening, Pieces, Grouped, Falling, Cyan, Hammer, Hammered, ShuffleAway,
                                  Stars, UniBubble, Blaster, Bomb, Shine, Dust, GlobalShine})
    , Filler(images)
    , Away(images)
    , Lost(images)
{
    Board.Left = kBoardLeft;
    Board.Top = kBoardTop;
    Board.OneUniFruitEveryProb = Board.OneMultiBubbleEveryProb = kSpecialEvery;
    Board.OneHammerEveryProb = Board.OneFruitBombEveryProb = kSpecialEvery;
    Board.MaxUniFruitOnBoard = Board.MaxMultiBubbleOnBoard = kMostSpecials;
    Board.MaxHammersOnBoard = Board.MaxFruitBombsOnBoard = kMostSpecials;
    for (TPlaySound* sound : {&Board.PlaySound, &Swap.PlaySound, &Opening.PlaySound, &Grouped.PlaySound,
                              &Falling.PlaySound, &Hammer.PlaySound, &Hammered.PlaySound, &ShuffleAway.PlaySound,
                              &Pipeline.PlaySound, &Filler.PlaySound, &Away.PlaySound})
        *sound = playSound;
    Pipeline.Connect();
    Pipeline.SetScoring(this);

    Filler.OnFinish = [this](TLockerFiller&) { startLevel(); };
    Away.OnFinished = [this](TLockersAwayEffect&) { dealAfterEnding_ = true; };
}

void TLevelBoard::LoadSizes()
{
    Pieces.LoadSizes();
    Cyan.LoadSizes();
    Shine.LoadSizes();
    Dust.LoadSizes();
}

void TLevelBoard::Deal(const TBoardData& level)
{
    level_ = level;
    Pipeline.ClearAll();
    Filler.ClearAll();
    Away.ClearAll();
    Lost.ClearAll();
    Board.ResetForLevel();
    Board.LoadBoard(level);
    Board.RandomizeContents();
    Board.CanDraw = true;
    Board.LockerCheck();
    Board.FruitGroupCheck();
}

void TLevelBoard::DealWithIntro(const TBoardData& level)
{
    level_ = level;
    Pipeline.ClearAll();
    Away.ClearAll();
    Lost.ClearAll();
    Board.ResetForLevel();
    Board.LoadBoard(level);
    Board.RandomizeContents();
    Board.CanDraw = false;
    Filler.StartFilling(level);
}

void TLevelBoard::startLevel()
{
    Board.CanDraw = true;
    Board.LockerCheck();
    Board.FruitGroupCheck();
}

void TLevelBoard::Shuffle()
{
    if (!Board.CanDraw) return;
    Board.PlaySound(Sfx("Shuffle"));
    Pipeline.RequestShuffle();
}

void TLevelBoard::LockersAway()
{
    if (!Board.CanDraw) return;
    Board.CanMatch = false;
    Board.CanDraw = false;
    Pipeline.ClearAll();
    Away.UniFruitColorIndex = Board.UniColor();
    Away.StartLockersAway(Board.Board());
}

void TLevelBoard::LostBoard()
{
    if (!Board.CanDraw) return;
    Board.CanMatch = false;
    Board.CanDraw = false;
    Pipeline.ClearAll();
    Lost.UniFruitColorIndex = Board.UniColor();
    Lost.StartLostBoard(Board.Board());
}

bool TLevelBoard::BoardKey(char key)
{
    switch (key) {
    case 's': case 'S': Shuffle(); return true;
    case 'w': case 'W': LockersAway(); return true;
    case 'l': case 'L': LostBoard(); return true;
    default: return false;
    }
}

void TLevelBoard::Frame()
{
    pulseTimer_ += FrameTime;
    if (pulseTimer_ >= kPulseInterval) {
        pulseTimer_ = 0;
        SharedPulseFrame = (SharedPulseFrame + 1) % kPulseFrames;
    }
    Pipeline.ProcessFrame();
    Filler.ProcessFrame();
    Away.ProcessFrame();
    const bool wasLost = Lost.Active();
    Lost.ProcessFrame();
    if (wasLost && !Lost.Active()) dealAfterEnding_ = true;
    if (dealAfterEnding_) {
        dealAfterEnding_ = false;
        if (OnBoardGone)
            OnBoardGone();
        else
            DealWithIntro(level_);
    }
}

bool TLevelBoard::AtRest() const
{
    return Pipeline.AtRest();
}

bool TLevelBoard::ClicksAllowed() const
{
    return !Pipeline.BoardEffectsBusy();
}

void TLevelBoard::ClickTile(TPoint tile)
{
    if (!ClicksAllowed()) return;
    const TPoint at = TilePixel(tile, Board.Left, Board.Top);
    Board.MouseDown(at.X + kTilePixels / 2, at.Y + kTilePixels / 2, kMouseLeft);
}

bool TLevelBoard::clickSpecial()
{
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            if (isClickableSpecial(Board.Board().At(x, y)) && Board.TileStateAt({x, y}) == kTileIdle) {
                Board.MouseDown(0, 0, kMouseRight);
                ClickTile({x, y});
                return true;
            }
    return false;
}

bool TLevelBoard::AutoMove()
{
    if (!ClicksAllowed() || !Board.CanDraw) return false;
    if (++autoMoves_ % kSpecialMoveEvery == 0 && clickSpecial()) return true;
    TPoint a, b;
    if (!Board.FindHint(a, b)) return clickSpecial();
    Board.MouseDown(0, 0, kMouseRight);   // a fresh selection for the pair
    ClickTile(a);
    ClickTile(b);
    return true;
}

void TLevelBoard::SetOffSpecial(TPoint tile, int which)
{
    if (!IsOnBoard(tile) || !Board.CanDraw || !AtRest() || !ClicksAllowed()) return;
    TBoardData data = Board.Board();
    const auto isPiece = [&](TPoint p) {
        return IsOnBoard(p) && (data.At(p).Kind == okLocker || data.At(p).Kind == okFruit);
    };
    if (!isPiece(tile)) return;
    TTileObject& at = data.At(tile);
    at.Kind = okFruit;
    at.Web = 0;
    at.WormState = 0;
    at.FruitBomb = 0;
    switch (which) {
    case 1: at.Content = kUniFruit; break;
    case 2:
        at.Content = kFruitBlaster;
        at.BlasterColor = 1 + (tile.X + tile.Y) % FruitKindsInPlay();
        break;
    case 3: at.Content = kHammer; break;
    case 4: {
        // A row of three of one colour, the bomb in front.
        const int dx = tile.X <= kBoardSize - 2 ? 1 : -1;
        const TPoint second{tile.X + dx, tile.Y}, third{tile.X + 2 * dx, tile.Y};
        if (!isPiece(second) || !isPiece(third)) return;
        at.Content = 1;
        at.FruitBomb = 1;
        for (const TPoint p : {second, third}) {
            data.At(p).Kind = okFruit;
            data.At(p).Content = 1;
            data.At(p).Web = 0;
        }
        break;
    }
    default: return;
    }
    Board.LoadBoard(data);
    if (which == 4) {
        Board.FruitGroupCheck();
    } else {
        Board.MouseDown(0, 0, kMouseRight);
        ClickTile(tile);
    }
}

void TLevelBoard::FruitLanded(int fruitColorIdx, int)
{
    ++LandedFruits;
    ++LandedByColour[static_cast<std::size_t>(fruitColorIdx)];
}
