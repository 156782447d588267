/*
 * Keeps the island's object slots, filled from a fixed back-to-front table, with a placed flag for
 * each slot. Each frame can draw them in three passes: DrawBasePass draws the still pictures and
 * the flags, DrawEffectsPass draws the animated overlays for the flags, rainbow, castle, logo and
 * pond, and DrawHighlight draws the fading pulse over one item. The flag animations, the up-down
 * values and the breathing scales are members, so each draw call advances them once. Placement is
 * set one part at a time by MarkPlaced, or for all 50 slots at once through ExportPlaced and
 * ImportPlaced.
 */
#include "ElowaIslandObjectsClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

namespace {

// One static row: item type, part number (0 for items drawn as a single piece), image name and
// top-left draw position.
struct TObjectRow {
    TElowaIslandItemType Type;
    std::uint8_t Part;
    std::string_view Image;
    int X, Y;
};

// Back to front: the order in which they are drawn.
constexpr std::array<TObjectRow, kDefinedIslandObjects> kObjects = {{
    {eiPalmTree, 2, Img("ElosPalmTree2"), 640, 18},
    {eiPalmTree, 1, Img("ElosPalmTree1"), 378, 35},
    {eiZigzagTree, 1, Img("ElosZigzagTree1"), 127, 8},
    {eiSpottedRoot, 1, Img("ElosSpottedRoot1"), 399, 79},
    {eiStandingRoot, 1, Img("ElosStandingRoot1"), 14, 49},
    {eiPineTree, 1, Img("ElosPineTree1"), 201, 89},
    {eiPineTree, 2, Img("ElosPineTree2"), 78, 87},
    {eiAppleTree, 1, Img("ElosAppleTree1"), 271, 150},
    {eiSakuraTree, 1, Img("ElosSakuraTree1"), 105, 171},
    {eiSakuraTree, 2, Img("ElosSakuraTree2"), 5, 180},
    {eiCastleBase, 0, Img("ElosCastleBase"), 239, 259},
    {eiBridgePath, 0, Img("ElosBridgePath"), 296, 350},
    {eiCastleTower, 1, Img("ElosCastleTower1"), 271, 203},
    {eiCastleRoof, 0, Img("ElosCastleRoof"), 263, 242},
    {eiCastleTower, 2, Img("ElosCastleTower2"), 255, 224},
    {eiCastleFlags, 0, Img("ElosCastleFlag"), 287, 180},
    {eiCastleLogo, 0, Img("ElosCastleLogo"), 297, 282},
    {eiStandingRoot, 2, Img("ElosStandingRoot2"), 698, 80},
    {eiBigTree, 1, Img("ElosBigTree1"), 495, 165},
    {eiBigTree, 2, Img("ElosBigTree2"), 578, 195},
    {eiAppleTree, 2, Img("ElosAppleTree2"), 0, 165},
    {eiSpottedRoot, 2, Img("ElosSpottedRoot2"), 41, 259},
    {eiFacedOakTree, 0, Img("ElosFacedOakTree"), 418, 183},
    {eiZigzagTree, 2, Img("ElosZigzagTree2"), 675, 111},
    {eiStandingRoot, 3, Img("ElosStandingRoot3"), 613, 167},
    {eiBerryBush, 1, Img("ElosBerryBush1"), 172, 346},
    {eiBerryBush, 2, Img("ElosBerryBush2"), 0, 377},
    {eiBonsai, 1, Img("ElosBonsai1"), 146, 397},
    {eiBonsai, 2, Img("ElosBonsai2"), 0, 424},
    {eiStone, 1, Img("ElosStone1"), 439, 415},
    {eiStone, 2, Img("ElosStone2"), 322, 350},
    {eiMushroom, 1, Img("ElosMushroom1"), 623, 405},
    {eiMushroom, 2, Img("ElosMushroom2"), 380, 407},
    {eiYellowBush, 1, Img("ElosYellowBush1"), 581, 470},
    {eiYellowBush, 2, Img("ElosYellowBush2"), 449, 446},
    {eiPinkFurballs, 0, Img("ElosPinkFurballs"), 389, 455},
    {eiBalloonCactus, 0, Img("ElosBalloonCactus"), 685, 392},
    {eiRainbow, 0, Img("ElosRainbow"), 0, 222},
    {eiPond, 0, Img("ElosPond"), 193, 442},
    {eiRedFlowers, 0, Img("ElosRedFlowers"), 548, 518},
    {eiSunFlowers, 0, Img("ElosSunFlowers"), 0, 508},
}};

// One sequence per flag, handed to SetSeq. The second, third and fourth strings are the first
// rotated by 6, 12 and 15 characters.
constexpr std::array<const char*, 4> kFlagSeqs = {
    "111222333444555666555444333222", "333444555666555444333222111222", "555666555444333222111222333444",
    "666555444333222111222333444555"};
// Pixel offsets of each flag from the flag object's position, in the same order as flagAnims_.
constexpr std::array<std::array<int, 2>, 4> kFlagOffsets = {{{0, 0}, {68, 0}, {-16, 21}, {84, 21}}};
constexpr int kAdditiveBlend = 2;

// Moves scale one step towards high while up, or towards low otherwise, then clamps at the bound
// and reverses there. Example with the castle's values: rising from 0.9990 by 0.0014 gives 1.0004,
// which is clamped to 1.0 and turns the scale to fall by 0.0018 per call.
void breathe(float& scale, bool& up, float low, float high, float rise, float fall)
{
    if (up) {
        scale += rise;
        if (scale >= high) {
            scale = high;
            up = false;
        }
    } else {
        scale -= fall;
        if (scale <= low) {
            scale = low;
            up = true;
        }
    }
}

}  // namespace

TElowaIslandObjects::TElowaIslandObjects(TOmegaImageList& images) : images_(images)
{
    // Copies the 41 table rows into the first slots. Slots 42 to 50 keep empty image names, so
    // MarkPlaced and ImportPlaced can never place them and the draw passes skip them.
    for (std::size_t i = 0; i < kObjects.size(); ++i) {
        const TObjectRow& row = kObjects[i];
        objects_[i] = {false, row.Type, row.Part, std::string(row.Image), row.X, row.Y};
    }
    // Each of the four flags gets its own looping sequence.
    for (std::size_t i = 0; i < flagAnims_.size(); ++i) {
        flagAnims_[i].SetSeq(kFlagSeqs[i]);
        flagAnims_[i].Looped = true;
    }
    castleRiffle_.SetUp(100, 250, 4, 3);
    pondRiffle_.SetUp(40, 140, 3, 2);
    logoShine_.SetUp(-600, 270, 18, 10);
    // drawLogoShine reads this narrowed 20..200 range to turn the shine's value into a scale.
    logoShine_.SetRangeMin(20);
    logoShine_.SetRangeMax(200);
    highlightPulse_.SetUp(0, 190, 15, 15);
    // Starts the rainbow in state 1 with both alphas at 0 and the fade-in at zero.
    RestartRainbow();
}

void TElowaIslandObjects::MarkPlaced(TElowaIslandItemType type, std::uint8_t part)
{
    // Marks every slot matching both type and part. An item with several parts needs one call per
    // part, and a part number absent from the table marks nothing.
    for (TIslandObject& object : objects_)
        if (object.ItemType == type && object.PartNumber == part && !object.ImageName.empty()) object.Placed = true;
}

void TElowaIslandObjects::Highlight(TElowaIslandItemType type, std::uint8_t part)
{
    // A new call replaces any running highlight at once and restarts it at full strength.
    highlightType_ = type;
    highlightPart_ = part;
    highlightFade_ = 1;
    highlightPulse_.RestartUpwards();
    highlightActive_ = true;
}

void TElowaIslandObjects::RestartRainbow()
{
    rainbowState_ = 1;
    rainbowAlpha_ = {0, 0};
    rainbowUp_ = {true, true};
    rainbowFade_ = 0;
}

std::array<bool, kIslandObjectSlots> TElowaIslandObjects::ExportPlaced() const
{
    std::array<bool, kIslandObjectSlots> placed{};
    // Slots past the table always export false.
    for (std::size_t i = 0; i < objects_.size(); ++i) placed[i] = objects_[i].Placed;
    return placed;
}

void TElowaIslandObjects::ImportPlaced(const std::array<bool, kIslandObjectSlots>& placed)
{
    // A saved true for a slot without an image is dropped, so only drawable slots end up placed.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i].Placed = placed[i] && !objects_[i].ImageName.empty();
}

void TElowaIslandObjects::DrawBasePass()
{
    // Table order is drawing order, so later rows cover earlier ones.
    for (const TIslandObject& object : objects_) {
        if (!object.Placed || object.ImageName.empty()) continue;
        // The rainbow is left entirely to the effects pass. The flags are drawn here as well as
        // there, and each drawFlags call steps the flag animations.
        if (object.ItemType == eiCastleFlags) drawFlags(object);
        else if (object.ItemType != eiRainbow)
            if (TImageListItem* image = images_.Find(object.ImageName)) image->Draw(object.X, object.Y, 0);
    }
}

void TElowaIslandObjects::DrawEffectsPass()
{
    // Draws only the animated items; every other placed item was already drawn in the base pass.
    for (const TIslandObject& object : objects_) {
        if (!object.Placed || object.ImageName.empty()) continue;
        switch (object.ItemType) {
        case eiCastleFlags: drawFlags(object); break;
        case eiRainbow: drawRainbow(object); break;
        case eiCastleBase: drawCastleRiffle(object); break;
        case eiCastleLogo: drawLogoShine(object); break;
        case eiPond: drawPondRiffle(object); break;
        default: break;
        }
    }
}

void TElowaIslandObjects::DrawHighlight()
{
    if (!highlightActive_) return;
    // The fade falls slowly, by 0.0018 per call, until it drops under 0.7, then by 0.03. From 1 it
    // takes 167 calls to pass 0.7 and about 22 more to fall under 0.05, where the highlight ends.
    highlightFade_ -= highlightFade_ < 0.7f ? 0.03f : 0.0018f;
    if (highlightFade_ < 0.05f) {
        highlightFade_ = 0;
        highlightActive_ = false;
    }
    highlightPulse_.Step();
    // The pulse value is scaled by the fade, so the glow pulses while it dies away; for example, a
    // value of 190 at fade 0.5 gives alpha 95.
    const int alpha = RoundHalfEven(highlightPulse_.Value * highlightFade_);
    // Draws over every slot of that type and part, whether or not it is placed.
    for (const TIslandObject& object : objects_)
        if (object.ItemType == highlightType_ && object.PartNumber == highlightPart_ && !object.ImageName.empty())
            images_.DrawSmoothBlend(object.ImageName, object.X, object.Y, 0, 0, 0, 1, 1, 255, 255, 0, alpha, 0,
                                    kAdditiveBlend);
}

void TElowaIslandObjects::drawFlags(const TIslandObject& flags)
{
    TImageListItem* image = images_.Find(flags.ImageName);
    // Every animation steps on each call, whether or not the image is found. A negative current
    // tile draws nothing.
    for (std::size_t i = 0; i < flagAnims_.size(); ++i) {
        flagAnims_[i].Step();
        const int tile = flagAnims_[i].Current();
        if (image && tile >= 0) image->Draw(flags.X + kFlagOffsets[i][0], flags.Y + kFlagOffsets[i][1], tile);
    }
}

void TElowaIslandObjects::drawRainbow(const TIslandObject& rainbow)
{
    // Each alpha moves by 2 per call. Rising from 0, it goes past 254 and is set to 255; falling
    // from 255, it steps from 101 to 99 and is set to 100.
    for (std::size_t i = 0; i < 2; ++i) {
        int& alpha = rainbowAlpha_[i];
        if (rainbowUp_[i]) {
            alpha += 2;
            if (alpha > 254) alpha = 255;
        } else {
            alpha -= 2;
            if (alpha <= 100) alpha = 100;
        }
    }
    // State 1 raises only alpha 0 until it is 255. State 2 raises both until alpha 1 is 255. State
    // 3 lowers alpha 0 until it is 100, and state 4 lowers both until alpha 1 is 100, then returns
    // to 1. The directions set here take effect on the next call, because the alphas were already
    // stepped above.
    switch (rainbowState_) {
    case 1:
        rainbowUp_ = {true, false};
        if (rainbowAlpha_[0] == 255) rainbowState_ = 2;
        break;
    case 2:
        rainbowUp_ = {true, true};
        if (rainbowAlpha_[1] == 255) rainbowState_ = 3;
        break;
    case 3:
        rainbowUp_ = {false, true};
        if (rainbowAlpha_[0] == 100) rainbowState_ = 4;
        break;
    default:
        rainbowUp_ = {false, false};
        if (rainbowAlpha_[1] == 100) rainbowState_ = 1;
        break;
    }
    // After a restart, the whole rainbow fades in over 40 calls of 0.025 each.
    rainbowFade_ = std::min(rainbowFade_ + 0.025f, 1.0f);
    TImageListItem* image = images_.Find(rainbow.ImageName);
    if (!image) return;
    // Alpha 1 feeds the left colour and alpha 0 the right, each scaled by the fade-in.
    const TColor left = MakeColor(255, 255, 255, RoundHalfEven(rainbowAlpha_[1] * rainbowFade_));
    const TColor right = MakeColor(255, 255, 255, RoundHalfEven(rainbowAlpha_[0] * rainbowFade_));
    // Smooth filtering is switched on only for this draw, and the screen's previous setting is
    // restored afterwards.
    const bool wasSmooth = images_.Screen().SmoothFilter();
    images_.Screen().SetSmoothFilter(true);
    image->DrawCorners(rainbow.X, rainbow.Y, 0, 0, 0, 1, 1, left, right, right, left, false, false, 0, 0);
    images_.Screen().SetSmoothFilter(wasSmooth);
}

void TElowaIslandObjects::drawCastleRiffle(const TIslandObject& castle)
{
    // The riffle's alpha follows its up-down value, and its scale breathes between 0.9 and 1.0 at
    // a fixed offset from the castle.
    castleRiffle_.Step();
    breathe(castleBreath_, castleBreathUp_, 0.9f, 1.0f, 0.0014f, 0.0018f);
    images_.DrawSmooth(Img("ElosCastleRiffle"), castle.X + 25, castle.Y + 44, 0, 0.5f, 0.5f, castleBreath_,
                       castleBreath_, 255, 255, 255, RoundHalfEven(castleRiffle_.Value), 0);
}

void TElowaIslandObjects::drawPondRiffle(const TIslandObject& pond)
{
    pondRiffle_.Step();
    // Breathes only between 0.985 and 1.0, and in smaller steps than the castle's riffle.
    breathe(pondBreath_, pondBreathUp_, 0.985f, 1.0f, 0.0002f, 0.00035f);
    images_.DrawSmooth(Img("ElosPondRiffle"), pond.X + 16, pond.Y + 22, 0, 2, 4, pondBreath_, pondBreath_, 255, 255,
                       255, RoundHalfEven(pondRiffle_.Value), 0);
}

void TElowaIslandObjects::drawLogoShine(const TIslandObject& logo)
{
    logoShine_.Step();
    const float value = logoShine_.Value;
    const float low = logoShine_.RangeMin(), high = logoShine_.RangeMax();
    // The scale runs from 0.5 at the range minimum to 1.0 at the maximum, and stays 0.5 below the
    // minimum. With the range 20..200, a value of 110 gives f = 0.25 and a scale of 0.75.
    const float f = value - low > 0 ? (value - low) / (high - low) * 0.5f : 0.0f;
    images_.DrawSmooth(Img("ElosCastleLogoShine"), logo.X + 16, logo.Y - 6, 0, 0.5f, 0.5f, f + 0.5f, f + 0.5f, 255,
                       255, 255, RoundHalfEven(value), 0);
}
