// A level's board: the board, the move pipeline with every effect of a move and of the
// specials, the board-wide sequences, and the fruits counted as they land. Usable headless,
// so the benchmark and the soaks play the same board.
#pragma once

#include "audio/PlaySound.h"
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

#include <array>
#include <functional>

// The built-in board: a few holes, mostly lockers with a band of open fruits.
TBoardData SandboxBuiltInBoard();

class TLevelBoard final : public TFruitScoring {
public:
    TLevelBoard(TOmegaImageList& images, const TPlaySound& playSound);

    // Deals a new level on `level` (kinds, styles, webs kept; contents dealt anew) and checks it.
    void Deal(const TBoardData& level);
    // The same, with the lockers dropping in first, as a level starts.
    void DealWithIntro(const TBoardData& level);
    void LoadSizes();
    // One frame of the board and its effects.
    void Frame();
    // No tile is busy, no effect holds one and no check is pending.
    bool AtRest() const;
    // Board clicks count only while no blow, blast or shuffle is under way.
    bool ClicksAllowed() const;
    void ClickTile(TPoint tile);

    // ---- The developer's keys ----
    // S shuffle, W lockers away, L lost board. True when the key was one of these.
    bool BoardKey(char key);
    void Shuffle();
    void LockersAway();
    void LostBoard();
    // A won or lost board has gone; unassigned, the same board is dealt anew with its intro.
    std::function<void()> OnBoardGone;

    // One move of auto-play: a special now and then, else the hint's pair; false when it
    // found nothing to do.
    bool AutoMove();

    // The developer's specials, at a tile of a resting board: 1 a uni bubble, 2 a blaster,
    // 3 a hammer, each set off at once; 4 a bomb in a group of three, which goes off as the
    // group leaves.
    void SetOffSpecial(TPoint tile, int which);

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

    int LandedFruits = 0;
    std::array<int, 7> LandedByColour{};

private:
    void startLevel();
    bool clickSpecial();

    TBoardData level_;
    int pulseTimer_ = 0;
    int autoMoves_ = 0;
    bool dealAfterEnding_ = false;   // a won or lost board is followed by a new deal
};
