// The trophy room's cabinet: twenty trophies on the wall, grey cups for those not earned yet.
// The one under the pointer glows and wobbles, and the wobble dies down on its own; the
// controller hears which trophy is under the pointer and shows its tooltip.
#pragma once

#include "board/GeneralDataClass.h"
#include "engine/ValueUpDownClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

// The trophy index that stands for none.
constexpr int kNoTrophySelected = 21;

class TTrophies {
public:
    explicit TTrophies(TOmegaImageList& images);

    // Replaced by the tile size of "Trophies".
    int TrophyOrigWidth = 100;
    int TrophyOrigHeight = 100;

    // The trophy under the pointer changed: 1..20, or kNoTrophySelected when none is.
    std::function<void(TTrophies& sender, int trophyIdx)> OnSelectionChange;

    void Frame();   // damps the wobbles, draws every trophy and its glow
    void MouseMove(int x, int y);
    void StopAllWobbles();
    // Kind 1's flag first; copied when the room opens.
    void SetEarned(const std::array<bool, 20>& earned);
    // The room's panel: every trophy is placed relative to it.
    void SetOrigin(int x, int y);
    void LoadSizes();

    // The screen point at the middle of trophy 1..20's tile; the panel's origin for any other.
    TPoint TrophyCenter(int trophyIdx) const;
    float TrophyScale(int trophyIdx) const;
    // An earned trophy picked at random, for the shine that sparkles on the cabinet; 0 when
    // none is earned.
    int RandomEarnedTrophy() const;
    // Where the cabinet's shine goes next and how large it is: a random earned trophy, sized
    // to it. False, leaving both as they are, when none is earned.
    bool ShineSpot(TPoint& pos, float& size) const;

    int Hovered() const { return hovered_; }
    bool Earned(int trophyIdx) const;
    float Wobble(int trophyIdx) const;
    int Highlight(int trophyIdx) const;
    // Trophy i's hit box (edges inside): left, top, width, height.
    struct TBox {
        int Left, Top, Width, Height;
    };
    TBox HitBox(int trophyIdx) const;

private:
    struct TTrophy {
        bool Earned = false;
        TValueUpDown Wobble;
        int Highlight = 0;   // 0..100
    };
    static bool inRange(int trophyIdx) { return trophyIdx >= 1 && trophyIdx <= 20; }
    void damp(TValueUpDown& wobble) const;

    TOmegaImageList& images_;
    std::array<TTrophy, 20> trophies_{};
    TPoint origin_{};
    int hovered_ = 0;
    int lastReported_ = 0;
};
