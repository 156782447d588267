// The medal on the stage result: gold, silver or bronze by the level's playing time.
#pragma once

#include "board/GeneralDataClass.h"

class TOmegaImageList;
class TGlobalGameText;

class TResultMedal {
public:
    TResultMedal(TOmegaImageList& images, TGlobalGameText& text);

    bool Visible = true;
    int Left = 0;
    int Top = 0;
    TMedalKind MedalKind = mdNone;
    int SilverReqTime = 600;   // seconds; the level start sets 65 % and 40 % of its time
    int GoldReqTime = 400;

    void Judge(int playingSeconds);
    void Draw() const;
    void Reset() { MedalKind = mdNone; }
    bool IsIdle() const { return true; }   // it only shows

private:
    TOmegaImageList& images_;
    TGlobalGameText& text_;
};
