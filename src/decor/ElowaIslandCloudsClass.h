// Clouds drifting over the heroine's island: a few banks of the two cloud pictures, each at
// its own height, size and pace, passing behind the island's hills and coming round again.
#pragma once

#include <array>

class TOmegaImageList;

class TElowaIslandClouds {
public:
    explicit TElowaIslandClouds(TOmegaImageList& images);

    bool Visible = true;

    void Frame();   // advances and draws, once per frame
    void Reset();   // every cloud back at its starting place

    struct TCloud {
        float X;
        int Y;
        float Speed;   // pixels per frame, to the right
        float Scale;
        int Alpha;
        int Tile;      // 0 or 1 of "MovingClouds"
    };
    const std::array<TCloud, 4>& Clouds() const { return clouds_; }

private:
    TOmegaImageList& images_;
    std::array<TCloud, 4> clouds_{};
};
