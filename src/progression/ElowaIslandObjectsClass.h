// What the player has bought, standing on the heroine's island: one picture per object slot,
// drawn back to front, with the castle's flags, riffles and shine, the pond's riffle, the
// rainbow's shimmer and the yellow pulse of the newest purchase.
#pragma once

#include "ElowaIslandItems.h"

#include "engine/AnimDataClass.h"
#include "engine/ValueUpDownClass.h"

#include <array>
#include <cstdint>
#include <string>

class TOmegaImageList;

constexpr int kIslandObjectSlots = 50;
constexpr int kDefinedIslandObjects = 41;

struct TIslandObject {
    bool Placed = false;
    TElowaIslandItemType ItemType = eiNone;
    std::uint8_t PartNumber = 0;
    std::string ImageName;   // empty: never drawn
    int X = 0;
    int Y = 0;
};

class TElowaIslandObjects {
public:
    explicit TElowaIslandObjects(TOmegaImageList& images);

    void MarkPlaced(TElowaIslandItemType type, std::uint8_t part);
    void Highlight(TElowaIslandItemType type, std::uint8_t part);
    void StopHighlight() { highlightActive_ = false; }
    void RestartRainbow();

    void DrawBasePass();
    void DrawEffectsPass();
    void DrawHighlight();

    std::array<bool, kIslandObjectSlots> ExportPlaced() const;
    void ImportPlaced(const std::array<bool, kIslandObjectSlots>& placed);

    const TIslandObject& Object(int slot) const { return objects_[static_cast<std::size_t>(slot - 1)]; }
    bool HighlightActive() const { return highlightActive_; }
    float RainbowFade() const { return rainbowFade_; }
    std::array<int, 2> RainbowAlphas() const { return rainbowAlpha_; }

private:
    void drawFlags(const TIslandObject& flags);
    void drawRainbow(const TIslandObject& rainbow);
    void drawCastleRiffle(const TIslandObject& castle);
    void drawPondRiffle(const TIslandObject& pond);
    void drawLogoShine(const TIslandObject& logo);

    TOmegaImageList& images_;
    std::array<TIslandObject, kIslandObjectSlots> objects_{};
    std::array<TAnimData, 4> flagAnims_;
    // The rainbow's two corner alphas run round a four-step cycle: a shimmer across the arc.
    std::array<int, 2> rainbowAlpha_{};
    std::array<bool, 2> rainbowUp_{};
    int rainbowState_ = 1;
    float rainbowFade_ = 0;
    TValueUpDown castleRiffle_, pondRiffle_, logoShine_, highlightPulse_;
    float castleBreath_ = 1, pondBreath_ = 1;
    bool castleBreathUp_ = true, pondBreathUp_ = true;
    bool highlightActive_ = false;
    TElowaIslandItemType highlightType_ = eiNone;
    std::uint8_t highlightPart_ = 0;
    float highlightFade_ = 0;
};
