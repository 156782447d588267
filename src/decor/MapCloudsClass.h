// Soft clouds drifting across the island map, their shadows and reflections gliding over the
// sea beneath the islands.
#pragma once

#include <array>
#include <string>

class TOmegaImageList;

class TMapClouds {
public:
    explicit TMapClouds(TOmegaImageList& images);

    bool Visible = true;
    std::string Image;     // the cloud picture
    int VertAdjust = -55;  // moves every cloud up or down

    void Frame();   // advances and draws, once per frame
    void Reset();

    struct TCloud {
        float X;
        int Y;
        float Speed;   // pixels per frame, to the right
        float Scale;
        int Alpha;
    };
    const std::array<TCloud, 5>& Clouds() const { return clouds_; }

private:
    TOmegaImageList& images_;
    std::array<TCloud, 5> clouds_{};
};
