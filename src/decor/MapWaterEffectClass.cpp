#include "MapWaterEffectClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

struct TSpot {
    int X, Y;
};
// Open water on the map: clear of the islands, the title, the panels and the compass.
constexpr std::array<TSpot, TMapWaterEffect::PlaceCount> kSea = {{
    {60, 140}, {300, 120}, {520, 120}, {740, 110}, {290, 220}, {520, 230}, {480, 200},
    {30, 330}, {760, 300}, {270, 390}, {470, 540}, {700, 460}, {50, 560}, {560, 400},
}};

}  // namespace

TMapWaterEffect::TMapWaterEffect(TOmegaImageList& images) : images_(images)
{
    Reset();
}

void TMapWaterEffect::LoadSizes()
{
    if (const TTileSize size = images_.TileSize(Img("MapWaterGlints")); size.Width > 0 && size.Height > 0) {
        OrigGlintWidth = size.Width;
        OrigGlintHeight = size.Height;
    }
}

void TMapWaterEffect::Reset()
{
    for (std::size_t i = 0; i < glints_.size(); ++i) {
        TGlint& glint = glints_[i];
        glint.Place = static_cast<int>(i * 2 % kSea.size());
        glint.Alpha = static_cast<float>(MinAlpha);
        glint.Step = 0;
        glint.Wait = static_cast<int>(i) * 11;   // they light one after another, not all at once
    }
}

int TMapWaterEffect::ShiningCount() const
{
    return static_cast<int>(std::count_if(glints_.begin(), glints_.end(),
                                          [this](const TGlint& g) { return g.Alpha > static_cast<float>(MinAlpha); }));
}

// To a place no other glint holds, after a pause.
void TMapWaterEffect::moveOn(TGlint& glint)
{
    for (int tries = 0; tries < 8; ++tries) {
        const int place = LooksRandom(static_cast<int>(kSea.size()));
        if (std::none_of(glints_.begin(), glints_.end(), [place](const TGlint& g) { return g.Place == place; })) {
            glint.Place = place;
            break;
        }
    }
    glint.Alpha = static_cast<float>(MinAlpha);
    glint.Step = 0;
    glint.Wait = 10 + LooksRandom(60);
}

void TMapWaterEffect::Frame()
{
    if (!Visible) return;
    for (TGlint& glint : glints_) {
        if (glint.Step == 0) {
            if (glint.Wait > 0 && --glint.Wait > 0) continue;
            glint.Step = 3.0f + static_cast<float>(LooksRandom(5));
            glint.Scale = 1.0f + static_cast<float>(LooksRandom(5)) / 10.0f;
        }
        glint.Alpha += glint.Step;
        if (glint.Alpha >= static_cast<float>(MaxAlpha)) {
            glint.Alpha = static_cast<float>(MaxAlpha);
            glint.Step = -glint.Step / 2;   // fades slower than it lights
        } else if (glint.Alpha <= static_cast<float>(MinAlpha)) {
            moveOn(glint);
            continue;
        }
        const TSpot spot = kSea[static_cast<std::size_t>(glint.Place)];
        // Added onto the sea, so a glint brightens the water under it rather than covering it.
        images_.DrawSmoothBlend(Img("MapWaterGlints"), spot.X - static_cast<int>(OrigGlintWidth * glint.Scale / 2),
                                spot.Y - static_cast<int>(OrigGlintHeight * glint.Scale / 2), 0, 0, 0, glint.Scale,
                                glint.Scale, 255, 255, 255, static_cast<int>(glint.Alpha), 0, 2);
    }
}
