// The 10 x 10 board of a level: its tiles and their activity, the player's selection and
// swaps, group search, opening, removal, falls and refill, the specials, hints and shuffles,
// and the services the tools, enemies and fairy ask of it. Everything that takes time on
// screen is asked of the controller through request events; the controller calls back.
#pragma once

#include "GeneralDataClass.h"
#include "audio/PlaySound.h"
#include "engine/AnimDataClass.h"
#include "engine/PulseAnim.h"

#include <array>
#include <cstdint>
#include <functional>

class TOmegaImageList;
class TImageListItem;
struct TRect;

class TGameBoard {
public:
    explicit TGameBoard(TOmegaImageList& images);   // the shared image list, given once
    TGameBoard(const TGameBoard&) = delete;             // events hold on to this one board
    TGameBoard& operator=(const TGameBoard&) = delete;

    // ---- Tuning and placement; the controller and the level file override them. ----
    int Left = 0;
    int Top = 0;
    bool Visible = true;
    bool CanDraw = true;    // false while a board-wide effect or the level intro shows the board
    const TPulseAnim* Pulse = nullptr;   // the level board's, for the bombs' throb
    bool CanMatch = true;   // false once the level has ended
    int UniFruitInterval = 1000;
    int MultiBubbleInterval = 300;
    TGameBoardActiveMode ActiveMode = amNormal;
    int OneFlowerPerLockersMin = 6;
    int OneFlowerPerLockersMax = 10;
    int WormEatingTime = 10000;
    int FruitRegenerateTime = 25000;
    int WaitingFairyRestoreInterval = 3500;
    int ShowingHintTime = 2500;
    int HintInterval = 12000;
    int NoMatchInterval = 30000;
    int NoMoreMovesInterval = 1000;
    int DroppingStep = 10;
    std::uint8_t MaxUniFruitOnBoard = 2;
    std::uint8_t MaxMultiBubbleOnBoard = 2;
    int OneUniFruitEveryProb = 40;
    int OneMultiBubbleEveryProb = 40;
    std::uint8_t MaxHammersOnBoard = 2;
    int OneHammerEveryProb = 40;
    std::uint8_t MaxFruitBombsOnBoard = 2;
    int OneFruitBombEveryProb = 40;
    TToolKind MaxToolKind = toAerosol;
    int OneBroomEveryProb = 50;
    int OneMagicKeyEveryProb = 50;
    int OneAerosolEveryProb = 50;
    // "BubblePop" when a uni bubble bursts, "ItemActivate" when a blaster or hammer is used.
    TPlaySound PlaySound;

    // ---- Events, raised only when assigned. Records are the board's copies. ----
    std::function<void(TGameBoard& sender, TSwappedObjectsData swapped, bool matchOccurs)> OnSwapEffectRequest;
    std::function<void(TGameBoard& sender, TBoardData newBoardData, TSimpleObjectArray lockersToOpen)>
        OnOpeningLockersEffectRequest;
    std::function<void(TGameBoard& sender, TBoardData newBoardData, TSimpleObjectArray groupedFruits,
                       bool checkCombos, TPoint swappedTilePos)>
        OnGroupedFruitsEffectRequest;
    std::function<void(TGameBoard& sender, TBoardData newBoardData, TSimpleObjectArray groupedFruits)>
        OnFallingFruitsEffectRequest;
    std::function<void(TGameBoard& sender)> OnCheckComboRequest;   // declared for the controller, never raised
    std::function<void(TGameBoard& sender, TPoint hammerPos)> OnHammerEffectRequest;
    std::function<void(TGameBoard& sender, TSimpleObjectArray bannedPosArray)> OnEnemiesBanned;
    std::function<void(TGameBoard& sender, TPoint tilePos)> OnStarsEffectRequest;
    std::function<void(TGameBoard& sender, TPoint tilePos)> OnFruitRestoreEffectRequest;
    std::function<void(TGameBoard& sender, TPoint tilePos, int multiBubbleIdx)> OnMultiBubbleClicked;
    std::function<void(TGameBoard& sender, TBoardData boardData, TSimpleObjectArray hammeredTiles)>
        OnHammeredObjectsEffectRequest;
    std::function<void(TGameBoard& sender, TPoint tilePos)> OnExplossionEffectRequest;
    std::function<void(TGameBoard& sender, TPoint tilePos)> OnAFruitWormBanRequest;
    std::function<void(TGameBoard& sender, TPoint tilePos)> OnUniBubbleEffectRequest;
    std::function<void(TGameBoard& sender, bool& canAddFlower)> OnCanAddFlowerQuestion;
    std::function<void(TGameBoard& sender, TSimpleObjectArray framesToRemove)> OnRemoveLockerFrames;
    std::function<void(TGameBoard& sender, TPoint tilePos)> OnWebEffectRequest;
    std::function<void(TGameBoard& sender)> OnNoMoreMoves;
    std::function<void(TGameBoard& sender, TFlowerIdxSet& flowerIdxSet)> OnUnobtainedFlowerIdxSetRequest;
    std::function<void(TGameBoard& sender)> OnFruitBubbleAdded;
    std::function<void(TGameBoard& sender)> OnFruitBlasterAdded;
    std::function<void(TGameBoard& sender)> OnFruitBombAdded;
    std::function<void(TGameBoard& sender)> OnHammerAdded;
    std::function<void(TGameBoard& sender)> OnNoMatchTimerReset;
    std::function<void(TGameBoard& sender)> OnNoMatchHint;
    std::function<void(TGameBoard& sender)> OnObjectTileClick;
    std::function<void(TGameBoard& sender, int& acquiredMagicKeys)> OnAcquiredMagicKeysQuestion;
    std::function<void(TGameBoard& sender, int& acquiredBrooms)> OnAcquiredBroomsQuestion;
    std::function<void(TGameBoard& sender, int& acquiredAerosols)> OnAcquiredAerosolsQuestion;

    // ---- Level lifecycle and the frame (GameBoardClass.cpp) ----
    void ResetForLevel();
    void LoadBoard(const TBoardData& data);
    void RandomizeContents();
    // Once per frame: advances every board timer and falling tile, draws the board, then the
    // steps that follow the drawing (popped bubbles, selection, hint, post-drop check).
    void ProcessFrame();
    // Draws the board as it stands and changes nothing, so it may run any number of times.
    void Draw() const;

    // ---- Input, selection and swap (GameBoardInput.cpp) ----
    void MouseDown(int x, int y, int button);   // kMouseLeft, kMouseRight, kMouseMiddle
    void MouseMove(int x, int y);
    void SetDragging(bool value);
    void SelectTile(TPoint pos, bool alternate);
    void ClickTile(TPoint pos);
    void CommitSwap(TPoint pos1, TPoint pos2);
    void ReleaseTiles(TPoint pos1, TPoint pos2);

    // ---- Groups, checks, removal and falls (GameBoardMatch.cpp) ----
    void LockerCheck();
    void FruitGroupCheck();
    void SetComboPosAndCheck(TPoint pos);
    void OpenLockers(const TSimpleObjectArray& mask);
    void ClearGrouped(const TSimpleObjectArray& mask);
    void RemoveTile(TPoint pos);
    // True when `data` holds a group of lockers of one style or fruits of one colour, judged
    // with the board's own tile activity.
    bool HasAnyGroup(const TBoardData& data) const;
    // Every tile of `kind` whose key (locker style, or fruit colour of an uneaten fruit) is
    // `key` and that belongs to three or more such idle tiles connected side by side.
    TSimpleObjectArray GroupMask(const TBoardData& data, TTileObjectKind kind, int key) const;

    // ---- Specials (GameBoardSpecials.cpp) ----
    // A first click on a uni fruit, hammer or fruit blaster.
    void ActivateSpecial(TPoint pos);
    void StartBlasterWave(TPoint pos);
    void BlastColor(int colour);
    // While the wave has not yet reached its blast, board clicks wait.
    bool IsBlastPending() const { return waveActive_ && waveRadius_ < kBlastRadius && !waveBlasted_; }
    bool WaveActive() const { return waveActive_; }
    void HammerShake(TPoint pos);
    void HammerHit(TPoint pos);
    void SmashHammered();
    void ExplodeBombs(const TSimpleObjectArray& mask);
    // The tutorial board of the first level: fixed contents and the predictable refill.
    void ApplyTutorialPreset();

    // ---- Hints, no-more-moves and shuffle (GameBoardHints.cpp) ----
    void ResetHintTimers();
    void ResetNoMatchTimer();
    void ClearNoMatchTimer() { noMatchTimer_ = 0; }
    // A pair of idle neighbours whose swap makes a group, searched from a random start.
    bool FindHint(TPoint& pos1, TPoint& pos2);
    void ShowHint(TPoint pos1, TPoint pos2);
    bool AnyMoveLeft();
    void NoMoreMovesCheck();
    // The board dealt anew: the same open fruits and specials, webs and worms gone, no group
    // where one can be avoided.
    void Shuffle(TBoardData& newBoard);
    void PlaceRandomHammer();

    // ---- Services for the tools, enemies and fairy (GameBoardServices.cpp) ----
    bool IsOffBoard(TPoint pos) const;
    bool IsLockerAt(TPoint pos) const;
    bool IsTileWebbed(TPoint pos) const;
    bool IsWebbedPiece(TPoint pos) const;
    int CountWebs() const;
    void OpenOneLocker(TPoint pos);
    void RemoveWeb(TPoint pos);
    void BanWormsInRect(const TRect& rect);
    int CountBeingEaten() const;
    int CountEaten() const;
    bool CanBeEaten(TPoint pos) const;
    void StartEating(TPoint pos);
    bool CanHoldWeb(TPoint pos) const;
    void PutWeb(TPoint pos);
    // (0, 0) when the board has no such tile.
    TPoint RandomTopTile() const;
    TPoint FairyTopTile() const;
    void RestoreFruit(TPoint pos);

    // ---- Presentation shared with the specials ----
    void SetShakeAmp(TPoint pos, int amplitude);
    void RestartShakeTimer() { shakeTimer_ = 0; }

    // ---- Queries ----
    const TBoardData& Board() const { return board_; }
    const TTileStateGrid& TileState() const { return tileState_; }
    // Off the board reads as a stopper.
    std::uint8_t TileStateAt(TPoint pos) const
    {
        return IsOnBoard(pos) ? tileState_[static_cast<std::size_t>(TileIndex(pos))] : kTileStopper;
    }
    // Every tile is idle or a stopper, and no check waits.
    bool AtRest() const;

    bool SelectionShown() const { return selectionShown_; }
    TPoint SelectedPos() const { return selectedPos_; }
    TPoint SecondPos() const { return secondPos_; }
    TPoint LastClickPos() const { return lastClickPos_; }
    TPoint HoverPos() const { return hoverPos_; }
    bool SelectionAlternate() const { return selectionAlternate_; }
    int SelectionAlpha() const { return selectionAlpha_; }
    bool Dragging() const { return dragging_; }
    bool ComboFlag() const { return comboFlag_; }
    TPoint ComboPos() const { return comboPos_; }
    bool PostDropPending() const { return postDropPending_; }
    bool AltRefill() const { return altRefill_; }
    int UniColor() const { return uniColor_; }
    int ShakeAmp(TPoint pos) const
    {
        return IsOnBoard(pos) ? shakeAmp_[static_cast<std::size_t>(TileIndex(pos))] : 0;
    }
    // A landing bounce: Pos swings between Low and High until they meet. State 0 still,
    // 1 moving down, 2 moving up.
    struct TBounce {
        double Pos = 0, Low = 0, High = 0;
        std::uint8_t State = 0;
    };
    TBounce Bounce(TPoint pos) const
    {
        return IsOnBoard(pos) ? bounce_[static_cast<std::size_t>(TileIndex(pos))] : TBounce{};
    }
    // A uni bubble that was just popped shows its fruit for a moment before it may match.
    bool UniPopping(TPoint pos) const
    {
        return IsOnBoard(pos) && poppedUni_[static_cast<std::size_t>(TileIndex(pos))].Active;
    }
    bool AnyUniPopping() const;
    TPoint WaveCentre() const { return waveCentre_; }
    int WaveRadius() const { return waveRadius_; }
    bool HintShowing() const { return hintShowing_; }
    TPoint HintPos1() const { return hintPos1_; }
    TPoint HintPos2() const { return hintPos2_; }
    int HintWobble() const { return hintWobble_; }
    int HintTimer() const { return hintTimer_; }
    int NoMatchTimer() const { return noMatchTimer_; }
    bool NoMoreMovesReported() const { return noMoreMovesReported_; }
    // 0 waiting to regenerate, 1 waiting for the fairy; only meaningful on an eaten fruit.
    std::uint8_t RegenState(TPoint pos) const
    {
        return IsOnBoard(pos) ? regenState_[static_cast<std::size_t>(TileIndex(pos))] : 0;
    }

    static constexpr int kBlastRadius = 8;

private:
    std::uint8_t& state(int x, int y) { return tileState_[static_cast<std::size_t>(TileIndex(x, y))]; }
    std::uint8_t state(int x, int y) const { return tileState_[static_cast<std::size_t>(TileIndex(x, y))]; }
    std::uint8_t& regen(int x, int y) { return regenState_[static_cast<std::size_t>(TileIndex(x, y))]; }
    void hideSelection() { selectionShown_ = false; }
    void stopHint();

    // GameBoardMatch.cpp
    void drawFlowerThreshold();
    int pickNewFlowerIndex();
    void tearWeb(int x, int y);
    void markFalls();
    void moveFalls();
    void makeNewTile(int x, int y);
    void advancePostDrop();
    // An emptied slot keeps no worm and no regrowth of the fruit that left it.
    void blankSlot(int x, int y);

    // GameBoardSpecials.cpp
    void rollSpecials(int x, int y);
    bool rollsUnder(int oneEveryProb);
    int countContent(std::uint8_t content) const;
    int countOpenBombs() const;
    int heldTools(const std::function<void(TGameBoard&, int&)>& question);
    void advanceUniColor();
    void advanceBlasterWave();
    void shakeRing(int radius);
    void advancePoppedUni();
    void shakeAround(TPoint pos, int everywhere, const int (&ringAmplitudes)[5], int rings);

    // GameBoardHints.cpp
    void advanceHintTimer();
    void advanceNoMatchTimer();
    void advanceNoMoreMovesTimer();
    void stepHintWobble();
    void advanceHintShown();
    bool isHintPair(TPoint tile, TPoint neighbour) const;
    bool groupAfterSwap(TTileObjectKind kind, int key, TPoint tile, TPoint neighbour,
                        const std::array<std::array<bool, 8>, 2>& groupedBefore) const;

    // GameBoardServices.cpp
    void advanceWormTimers();

    // GameBoardClass.cpp
    void advanceBeforeDrawing();
    void advanceAfterDrawing();
    void advanceShake();
    void rollJitter();
    void advanceBounce();
    void pulseSelection();
    void landColumn(int x);

    // GameBoardDraw.cpp
    struct TBoardImages;
    void drawLockersAndFloors(const TBoardImages& images) const;
    void drawContents(const TBoardImages& images) const;
    void drawPoppedUni(const TBoardImages& images) const;
    void drawWebs(const TBoardImages& images) const;
    void drawSelection(const TBoardImages& images) const;
    void drawHint(const TBoardImages& images) const;
    bool isHintTile(int x, int y) const;
    int jitter(int x, int y) const;
    int bounceOffset(int x, int y) const;
    int dropOffset(int x, int y) const;

    TOmegaImageList& images_;
    TBoardData board_;
    TTileStateGrid tileState_{};

    bool selectionShown_ = false;
    TPoint selectedPos_;
    TPoint secondPos_;
    TPoint lastClickPos_;
    TPoint hoverPos_;   // kept at (0, 0): no tile is drawn lifted under the pointer
    bool selectionAlternate_ = false;
    int selectionAlpha_ = 50;
    bool selectionRising_ = true;
    bool dragging_ = false;

    std::array<int, kTileCount> shakeAmp_{};
    std::array<int, kTileCount> jitter_{};   // this frame's shake offset of each tile, 0..amplitude-1
    int shakeTimer_ = 0;
    std::array<TBounce, kTileCount> bounce_{};

    bool comboFlag_ = false;
    TPoint comboPos_;
    bool postDropPending_ = false;
    int postDropTimer_ = 0;
    bool postDropArmedNow_ = false;   // armed in this frame's falls: the timer starts next frame
    bool hadFallingTiles_ = false;
    bool altRefill_ = false;
    int flowerCounter_ = 0;
    int flowerThreshold_ = 0;

    // Hints and the timers of a quiet board.
    int hintTimer_ = 0;
    int noMatchTimer_ = 0;
    int noMoreMovesTimer_ = 0;
    bool noMoreMovesReported_ = false;
    bool hintShowing_ = false;
    TPoint hintPos1_;
    TPoint hintPos2_;
    TSimpleObjectArray hintMarks_;
    TTileObjectKind hintKind_ = okLocker;
    int hintWobble_ = 0;
    bool hintRising_ = true;
    int hintShownTime_ = 0;

    // Specials.
    int uniColor_ = 1;
    int uniTimer_ = 0;
    struct TPoppedUni {
        bool Active = false;
        int Frames = 0;
    };
    std::array<TPoppedUni, kTileCount> poppedUni_{};
    bool waveActive_ = false;
    TPoint waveCentre_;
    int waveRadius_ = 0;
    int waveTimer_ = 0;
    int waveColor_ = 1;
    bool waveBlasted_ = false;
    // Hammers clicked whose blow has not struck yet: a smash of other hammered tiles leaves them.
    TSimpleObjectArray hammersWaiting_;

    // Eaten fruits: 0 waiting to regenerate, 1 waiting for the fairy.
    std::array<std::uint8_t, kTileCount> regenState_{};

    TAnimData wormEating_;
    int wormEatingTile_ = 0;   // the overlay's tile this frame, read by the drawing
};
