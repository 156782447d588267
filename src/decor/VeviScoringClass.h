// Vevi's flight across a level's result: she flies over the result window from left to right
// on a gentle wave, wings beating, and asks for sparkles along her way.
#pragma once

#include <functional>

class TOmegaImageList;

class TVeviScoring {
public:
    explicit TVeviScoring(TOmegaImageList& images);

    bool Visible = true;
    int OrigWidth = 64;    // the tile size of "VeviScoring" once loaded
    int OrigHeight = 64;
    float Speed = 7.0f;    // pixels per frame
    int DustEvery = 2;     // frames between sparkles

    // Where a sparkle falls from her wand.
    std::function<void(TVeviScoring& sender, int x, int y)> OnDustRequest;

    // Flies over the area from just off its left edge to just past its right one, about a
    // third down from its top.
    void Start(int left, int top, int width, int height);
    void Frame();
    void Reset();
    void LoadSizes();
    bool Flying() const { return flying_; }
    float X() const { return x_; }

private:
    TOmegaImageList& images_;
    bool flying_ = false;
    float x_ = 0, endX_ = 0, baseY_ = 0;
    int frame_ = 0;
};
