/*
 * Owns one level's board, its animation parts and the move pipeline made from them. The intro
 * filler and the two board-leaving effects sit beside them, and an input handler works on the
 * board. The constructor points every part at one shared pulse and one sound player, connects the
 * pipeline and makes this object its scoring target. Deal or DealWithIntro starts a level; the
 * intro path keeps the board hidden until the filler finishes. Frame drives every part once per
 * frame and reports through OnBoardGone when the board has left.
 */
#include "controller/LevelBoard.h"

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
    , Input(Board)
{
    Board.Left = kBoardLeft;
    Board.Top = kBoardTop;
    for (const TPulseAnim** pulse : {&Board.Pulse, &Swap.Pulse, &Opening.Pulse, &Grouped.Pulse, &Hammered.Pulse,
                                     &ShuffleAway.Pulse, &Bomb.Pulse, &Away.Pulse, &Lost.Pulse})
        *pulse = &Pulse;
    // The input asks before each click whether clicks are allowed now.
    Input.ClicksAllowed = [this] { return ClicksAllowed(); };
    for (TPlaySound* sound : {&Board.PlaySound, &Swap.PlaySound, &Opening.PlaySound, &Grouped.PlaySound,
                              &Falling.PlaySound, &Hammer.PlaySound, &Hammered.PlaySound, &ShuffleAway.PlaySound,
                              &Pipeline.PlaySound, &Filler.PlaySound, &Away.PlaySound})
        *sound = playSound;
    Pipeline.Connect();
    Pipeline.SetScoring(this);

    // The end of the intro fill starts the level.
    Filler.OnFinish = [this](TLockerFiller&) { startLevel(); };
    // The flag is only set here; Frame reports it after all parts have run.
    Away.OnFinished = [this](TLockersAwayEffect&) { boardGone_ = true; };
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
    Pipeline.ClearAll();
    Filler.ClearAll();
    Away.ClearAll();
    Lost.ClearAll();
    Board.ResetForLevel();
    Board.LoadBoard(level);
    // Without an intro the board shows at once, and the locker and fruit-group checks run right
    // away.
    Board.RandomizeContents();
    Board.CanDraw = true;
    Board.LockerCheck();
    Board.FruitGroupCheck();
}

void TLevelBoard::DealWithIntro(const TBoardData& level)
{
    Pipeline.ClearAll();
    Away.ClearAll();
    Lost.ClearAll();
    Board.ResetForLevel();
    Board.LoadBoard(level);
    Board.RandomizeContents();
    // The board stays hidden while the filler plays. startLevel later runs the same checks that
    // Deal runs directly.
    Board.CanDraw = false;
    Filler.StartFilling(level);
}

void TLevelBoard::startLevel()
{
    Board.CanDraw = true;
    Board.LockerCheck();
    Board.FruitGroupCheck();
    if (OnIntroFinished) OnIntroFinished();
}

void TLevelBoard::Shuffle()
{
    // Ignored while the board is hidden, during the intro fill or after it has started to leave.
    if (!Board.CanDraw) return;
    Board.PlaySound(Sfx("Shuffle"));
    Pipeline.RequestShuffle();
}

void TLevelBoard::LockersAway()
{
    if (!Board.CanDraw) return;
    // Matching and drawing stop first, so a second call does nothing and the old board no longer
    // moves while the lockers leave.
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

void TLevelBoard::Frame()
{
    Pulse.Step();
    Pipeline.ProcessFrame();
    Filler.ProcessFrame();
    Away.ProcessFrame();
    const bool wasLost = Lost.Active();
    Lost.ProcessFrame();
    // The lost-board effect has no finish callback. Its end is caught by Active() changing from
    // true to false across its ProcessFrame.
    if (wasLost && !Lost.Active()) boardGone_ = true;
    if (boardGone_) {
        // The flag is cleared before the handler runs, so the event is reported once, and the
        // handler may deal a new board.
        boardGone_ = false;
        if (OnBoardGone) OnBoardGone();
    }
}

bool TLevelBoard::AtRest() const
{
    return Pipeline.AtRest();
}

bool TLevelBoard::ClicksAllowed() const
{
    // Clicks wait while board effects are busy, and also when the optional ClicksGate says no.
    return !Pipeline.BoardEffectsBusy() && (!ClicksGate || ClicksGate());
}

void TLevelBoard::ClickTile(TPoint tile)
{
    Input.Click(tile);
}

void TLevelBoard::FruitLanded(int fruitColorIdx, int)
{
    ++LandedFruits;
    // The colour index must lie within LandedByColour; the second argument is unused.
    ++LandedByColour[static_cast<std::size_t>(fruitColorIdx)];
}
