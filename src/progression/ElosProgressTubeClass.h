// The meter under the heroine's island: how much of it is decorated, with a word for the
// stage reached that pops when a purchase lifts the island into a higher one.
#pragma once

#include "audio/PlaySound.h"
#include "features/SpritePopperClass.h"

class TOmegaImageList;

// The status word's tile (0..7) and the fill edge's tile (0..5) for a shown value, and the
// stage (0 for an empty island, else status + 1) for a percentage.
int ProgressStatusTile(double value);
int ProgressEdgeTile(double value);
int ProgressStage(int percent);

class TElosProgressTube {
public:
    TElosProgressTube(TOmegaImageList& images, TPlaySound playSound);

    int Left = 262;
    int Top = 567;
    int FillWidth = 251;
    int FillHeight = 19;

    // The shown fill jumps there and the stage follows without a pop.
    void SetPositionQuietly(int percent);
    // The fill rises there by itself; a new stage above 1 pops its word 3 s later.
    void SetPosition(int percent);
    int Position() const { return position_; }
    void Reset();
    int Stage() const { return stage_; }
    double Shown() const { return shown_; }
    const TSpritePopper& Popper() const { return popper_; }
    void Frame();
    void LoadSizes();

private:
    TOmegaImageList& images_;
    TPlaySound playSound_;
    int position_ = 0;
    double shown_ = 0;
    int stage_ = 0;
    TSpritePopper popper_;
};
