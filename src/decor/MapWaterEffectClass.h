// Glints of sun on the map's sea: small sparkles that light up and fade away again, each at
// one of the places of open water between the islands.
#pragma once

#include <array>

class TOmegaImageList;

class TMapWaterEffect {
public:
    explicit TMapWaterEffect(TOmegaImageList& images);

    bool Visible = true;
    int MinAlpha = 0;
    int MaxAlpha = 180;
    int OrigGlintWidth = 40;   // the tile size of "MapWaterGlints" once loaded
    int OrigGlintHeight = 20;

    void Frame();
    void Reset();
    void LoadSizes();
    int ShiningCount() const;   // glints above MinAlpha now

    static constexpr int GlintCount = 7;
    static constexpr int PlaceCount = 14;

private:
    struct TGlint {
        int Place = 0;
        float Alpha = 0;
        float Step = 0;   // up while lighting, down while fading
        int Wait = 0;     // frames before it lights again
        float Scale = 1;
    };
    void moveOn(TGlint& glint);

    TOmegaImageList& images_;
    std::array<TGlint, GlintCount> glints_{};
};
