// The trophy room's tooltip: a plate beside the trophy under the pointer with its title and
// what it asks of the player. A new tooltip fades in after a short pause while the one
// before it fades out, so moving along the cabinet reads as one soft hand-over.
#pragma once

#include "board/GeneralDataClass.h"

class TOmegaImageList;
class TGlobalGameText;

class TTrophyToolTip {
public:
    TTrophyToolTip(TOmegaImageList& images, TGlobalGameText& globGameText);

    int EntryTime = 180;   // ms before a new tooltip starts to fade in
    // Replaced by the tile size of "TrophyToolTip".
    int ToolTipWidth = 198;
    int ToolTipHeight = 107;
    int ScreenWidth = 800;

    // The tooltip of trophy 1..20 beside the trophy whose centre is `trophyCenter`; any
    // other kind shows none. Either way the tooltip shown so far fades out.
    void Show(TPoint trophyCenter, int kind);
    void HideBoth();   // both at once, off the screen
    void Frame();      // fades and draws
    void LoadSizes();

    struct TSlot {
        TPoint Pos{-999, -999};
        int Kind = 0;
        float Alpha = 0;   // 0..1
    };
    const TSlot& Current() const { return current_; }
    const TSlot& Previous() const { return previous_; }

private:
    void draw(const TSlot& slot) const;

    TOmegaImageList& images_;
    TGlobalGameText& text_;
    TSlot current_;
    TSlot previous_;
    int entryClock_ = 0;
};
