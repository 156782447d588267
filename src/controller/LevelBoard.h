// A level's board: the board, the move pipeline with every effect of a move and of the
// specials, the board-wide sequences, the pulse its specials throb to, the player's clicks
// and drags, and the fruits counted as they land. Usable headless, so the benchmarks and the
// soaks play the same board as the game.
#pragma once

#include "audio/PlaySound.h"
#include "board/BoardInput.h"
#include "board/GameBoardClass.h"
#include "board/LevelFileClass.h"
#include "controller/MovePipeline.h"
#include "decor/BlasterEffectClass.h"
#include "decor/BombEffectClass.h"
#include "decor/BounceDustEffectClass.h"
#include "decor/GlobalShineClass.h"
#include "decor/MatchedCyanEffectClass.h"
#include "decor/ShineEffectClass.h"
#include "decor/StarsEffectClass.h"
#include "decor/UniBubbleEffectClass.h"
#include "effects/FallingFruitsClass.h"
#include "effects/GroupedFruitsEffectClass.h"
#include "effects/HammerEffectClass.h"
#include "effects/HammeredObjectsEffectClass.h"
#include "effects/LockerFillerClass.h"
#include "effects/LockerPiecesClass.h"
#include "effects/LockersAwayEffectClass.h"
#include "effects/LostBoardEffectClass.h"
#include "effects/OpeningLockersClass.h"
#include "effects/ShuffleAwayEffectClass.h"
#include "effects/SwapEffectClass.h"
#include "engine/PulseAnim.h"

#include <array>
#include <functional>

class TLevelBoard final : public TFruitScoring {
public:
    TLevelBoard(TOmegaImageList& images, const TPlaySound& playSound);

    // Deals a new level on `level` (kinds, styles, webs kept; contents dealt anew) and checks it.
    void Deal(const TBoardData& level);
    // The same, with the lockers dropping in first, as a level starts.
    void DealWithIntro(const TBoardData& level);
    void LoadSizes();
    // One frame of the board and its effects; the pulse steps first.
    void Frame();
    // No tile is busy, no effect holds one and no check is pending.
    bool AtRest() const;

    // ---- The player's share of the board ----
    // The controller's say on board clicks (no tool in hand or at work, guided clicks on
    // target…); unassigned, it has none.
    std::function<bool()> ClicksGate;
    // Board clicks count while the gate is open and no blow, blast or shuffle is under way.
    bool ClicksAllowed() const;
    void MouseDown(int x, int y, int button) { Input.MouseDown(x, y, button); }
    void MouseMove(int x, int y) { Input.MouseMove(x, y); }
    void MouseUp(int button) { Input.MouseUp(button); }
    // A click at the tile's centre, through the gate.
    void ClickTile(TPoint tile);
    // A swap the hint would show, else a special to click; None on a stuck board.
    TBoardMove FindMove() { return ::FindMove(Board); }
    // Plays the move FindMove finds; false when there was none or clicks were not allowed.
    bool PlayMove() { return Input.Play(FindMove()); }

    // ---- Board-wide sequences ----
    // A stuck board's shuffle.
    void Shuffle();
    // A won board: the lockers fly away.
    void LockersAway();
    // A lost board crumbles.
    void LostBoard();
    // The lockers of a level's intro have dropped in and the board is in play.
    std::function<void()> OnIntroFinished;
    // A won or lost board has gone.
    std::function<void()> OnBoardGone;

    int PulseFrame() const { return Pulse.Frame(); }

    void FruitLanded(int fruitColorIdx, int horzTilePos) override;

    TGameBoard Board;
    TSwapEffect Swap;
    TOpeningLockers Opening;
    TLockerPieces Pieces;
    TGroupedFruitsEffect Grouped;
    TFallingFruits Falling;
    TMatchedCyanEffect Cyan;
    THammerEffect Hammer;
    THammeredObjectsEffect Hammered;
    TShuffleAwayEffect ShuffleAway;
    TStarsEffect Stars;
    TUniBubbleEffect UniBubble;
    TBlasterEffect Blaster;
    TBombEffect Bomb;
    TShineEffect Shine;
    TBounceDustEffect Dust;
    TGlobalShine GlobalShine;
    TMovePipeline Pipeline;
    TLockerFiller Filler;
    TLockersAwayEffect Away;
    TLostBoardEffect Lost;
    TPulseAnim Pulse;
    TBoardInput Input;

    int LandedFruits = 0;
    std::array<int, 7> LandedByColour{};

private:
    void startLevel();

    bool boardGone_ = false;   // raised after the frame, so the handler may deal anew
};
