// The level's pulse: special tiles throb in step through six tiles, three level frames each
// (the loop wraps on its last step, so the last tile shows for two). The level board steps
// it once a frame; the board and its effects read it while drawing.
#pragma once

#include "AnimDataClass.h"

class TPulseAnim {
public:
    TPulseAnim()
    {
        anim_.SetSeq("111222333444555666");
        frame_ = anim_.Current();
    }
    void Step()
    {
        anim_.Step();
        frame_ = anim_.Current();
    }
    void Reset()
    {
        anim_.Reset();
        frame_ = anim_.Current();
    }
    int Frame() const { return frame_; }

private:
    TAnimData anim_;
    int frame_ = 0;
};

// The tile a drawing component shows; one that no level board drives stays on tile 0.
inline int PulseFrameOf(const TPulseAnim* pulse)
{
    return pulse ? pulse->Frame() : 0;
}
