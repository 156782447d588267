// Bubbles in a glass of liquid, shared by the time tube and the shuffle button: each rises and
// sways until it meets the surface, where it swells and fades as it bursts.
#pragma once

#include <cstddef>
#include <vector>

class TImageListItem;

class TRisingBubbles {
public:
    struct TLook {
        double SwayStep;   // radians per frame
        double SwayWidth;  // pixels either side
        int Alpha;         // while rising; a burst fades from it
    };
    TRisingBubbles(std::size_t capacity, TLook look);

    // A bubble of `size` pixels at (x, y), rising `speed` pixels a frame. The slots are taken in
    // turn; when the one due still holds a bubble, the new one is left out.
    void Spawn(double x, double y, float size, double speed);
    // Moves and draws every bubble: "TubeBubble" tile 0 rising, tile 1 bursting, blend mode 2.
    // A bubble below the glass's bottom, or in a glass with no liquid, is gone.
    void Frame(TImageListItem* image, int surface, int bottom, bool drained, int burstTime, int origWidth,
               int origHeight);
    void Reset();
    int ActiveCount() const;

private:
    struct TBubble {
        bool Active = false;
        double X = 0, Y = 0, Speed = 0, Sway = 0;
        float Size = 0;
        int Burst = 0;   // ms since it reached the surface; 0 while rising
    };
    TLook look_;
    std::vector<TBubble> bubbles_;
    std::size_t next_ = 0;
};
