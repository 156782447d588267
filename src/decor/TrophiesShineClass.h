// A slow sparkle that wanders over the trophy cabinet: it swells on one trophy, turns a
// little, fades, and comes up again on the next one the controller names.
#pragma once

#include "board/GeneralDataClass.h"

#include <functional>

class TOmegaImageList;

class TTrophiesShine {
public:
    explicit TTrophiesShine(TOmegaImageList& images);

    int FullShineTime = 3500;   // ms on one trophy
    // Replaced by the tile size of "TrophiesShine".
    int OrigShineWidth = 110;
    int OrigShineHeight = 110;
    int MinShineAlpha = 90;
    int MaxShineAlpha = 120;

    // At the start of every shine: where it goes (its centre) and how large it is, in pixels.
    // A size left at 0 keeps the shine hidden until the next one.
    std::function<void(TTrophiesShine& sender, TPoint& newPos, float& newSize)> OnNewPosAndSizeRequest;

    void Start();
    void Stop();
    void Reset();
    void Frame();   // advances and draws, while started
    void LoadSizes();

    bool Active() const { return active_; }
    TPoint Pos() const { return pos_; }
    float Size() const { return size_; }
    // The alpha the shine is drawn with this frame; 0 while nothing shows.
    int Alpha() const;

private:
    void nextSpot();

    TOmegaImageList& images_;
    bool active_ = false;
    int clock_ = 0;
    TPoint pos_{};
    float size_ = 0;
};
