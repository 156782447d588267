// The exchange of two neighbouring tiles the player asked for: the pair slides past each
// other and either stays (a match) or slides back. The board does not draw the two tiles
// meanwhile; the effect reports back once per swap and never changes the board itself.
#pragma once

#include "engine/PulseAnim.h"
#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"
#include "engine/AnimDataClass.h"

#include <functional>
#include <vector>

class TOmegaImageList;

class TSwapEffect {
public:
    const TPulseAnim* Pulse = nullptr;   // the level board's, for the bombs' throb
    explicit TSwapEffect(TOmegaImageList& images);

    // Tuning, with the game's defaults.
    bool Visible = true;
    int NormalPosShiftStep = 6;     // pixels per frame of a slide
    int QuickPosShiftStep = 8;      // pixels per frame of a matching fruit swap
    int SwapBackPosShiftStep = 6;   // pixels per frame of the slide back
    int BitingWormWidth = 55;       // kept for the controller; the overlay is drawn at its own size
    int BitingWormHeight = 65;
    int BitingWormPosAdjustX = 12;
    int BitingWormPosAdjustY = 7;
    // Where the board lies on the screen.
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    // Raised once per swap with the pair ordered (left or upper tile, right or lower tile).
    using TSwapEffectCompleteEvent =
        std::function<void(TSwapEffect& sender, TTileObjectKind swapObjKind, TPoint object1Pos, TPoint object2Pos)>;
    TSwapEffectCompleteEvent OnEffectComplete;     // the swap matched and stays
    TSwapEffectCompleteEvent OnSwapBackComplete;   // no match: the pair is back where it was

    void StartSwap(const TSwappedObjectsData& data, bool matchOccurs);
    // Drops every running swap without a report (level reset, board shuffled away).
    void ClearAll();
    // Advances and draws every running swap, once per frame.
    void ProcessFrame();

    int ActiveCount() const;
    int SlotCount() const { return static_cast<int>(slots_.size()); }

private:
    // What is drawn of one tile of the pair.
    struct TTileLook {
        TTileObjectKind Kind = okLocker;
        bool Special = false;
        std::uint8_t Key = 0;
        std::uint8_t Bomb = 0;
        std::uint8_t Worm = 0;
    };
    struct TSlot {
        bool Active = false;
        TPoint PosA, PosB;   // left (upper) and right (lower) tile
        bool MatchOccurs = false;
        int Shift = 0;
        int Step = 0;
        int Axis = 0;        // 0 horizontal, 1 vertical
        int Phase = 0;       // 0 going over, 1 coming back
        TTileObjectKind SwapObjKind = okLocker;
        TTileLook LookA, LookB;   // LookA is drawn moving away from PosA
    };
    int takeSlot();
    void advance(int slot);
    void drawSlot(const TSlot& slot);
    void drawTile(const TTileLook& look, int x, int y, bool atPosA, const TSlot& slot);

    TOmegaImageList& images_;
    std::vector<TSlot> slots_;
    int cursor_ = -1;
    TAnimData wormBiting_;
};
