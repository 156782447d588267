// The heroine's island as the player decorates it: every object she can buy at its place, the
// tops of the tall ones, the castle's flags and glows, the creatures, her speech balloon and
// the island's progress tube; and the butterflies and glints other scenes share with it.
#include "ArtCatalog.h"
#include "ElosPaint.h"
#include "WidgetPaint.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace {

// The tall objects whose upper part the island also keeps as a picture of its own.
constexpr const char* kTopped[] = {"ElosStandingRoot1", "ElosPalmTree1",    "ElosPalmTree2", "ElosZigzagTree1",
                                   "ElosZigzagTree2",   "ElosSpottedRoot1", "ElosPineTree1", "ElosPineTree2"};

// The castle's parts are drawn for their places, so each must keep the size it was made for.
struct TFixedPart {
    const char* Name;
    int W, H;
};
constexpr TFixedPart kCastleParts[] = {{"ElosCastleBase", 172, 112}, {"ElosCastleRoof", 126, 60},
                                       {"ElosCastleTower1", 110, 90}, {"ElosCastleTower2", 140, 140},
                                       {"ElosCastleLogo", 60, 56},    {"ElosBridgePath", 150, 210}};

TPaintedShape shapeOf(std::string_view name)
{
    for (const TFixedPart& part : kCastleParts)
        if (name == part.Name) return {1, 1, part.W, part.H};
    return {};
}

void paintObject(cairo_t* cr, const TElosPicture& picture)
{
    const TImageRow& row = ArtRow(picture.Name);
    picture.Paint(cr, row.TileWidth, row.TileHeight);
}

// The upper part of a tall object, fading out where its trunk meets the ground.
void paintTop(cairo_t* cr, const TElosPicture& picture)
{
    const TImageRow& row = ArtRow(picture.Name);
    cairo_push_group(cr);
    picture.Paint(cr, row.TileWidth, row.TileHeight);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, row.TileHeight);
    AddStop(fade, 0, TRgb{1, 1, 1}, 1);
    AddStop(fade, 0.6, TRgb{1, 1, 1}, 1);
    AddStop(fade, 0.74, TRgb{1, 1, 1}, 0);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// A soft warm glow breathing over the castle walls.
void paintCastleRiffle(cairo_t* cr, int)
{
    cairo_save(cr);
    cairo_translate(cr, 60, 30);
    cairo_scale(cr, 60, 30);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(glow, 0, Hex(0xfff2b0), 0.55);
    AddStop(glow, 0.5, Hex(0xffe07a), 0.25);
    AddStop(glow, 1, Hex(0xffe07a), 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    Twinkle(cr, 30, 22, 5, 0.7);
    Twinkle(cr, 88, 16, 4, 0.6);
    Twinkle(cr, 64, 42, 3.5, 0.5);
}

// Rings of light spreading on the pond's water.
void paintPondRiffle(cairo_t* cr, int)
{
    for (int ring = 0; ring < 3; ++ring) {
        EllipsePath(cr, 50, 20, 18 + ring * 14, 6 + ring * 5);
        StrokeOutline(cr, Hex(0xffffff), 1.4, 0.7 - ring * 0.2);
    }
    Twinkle(cr, 36, 16, 3, 0.7);
    Twinkle(cr, 70, 24, 2.5, 0.6);
}

// A flash of light running over the coat of arms: a tall glint with a star in the middle.
void paintLogoShine(cairo_t* cr, int)
{
    cairo_save(cr);
    cairo_translate(cr, 14, 34);
    cairo_scale(cr, 12, 34);
    cairo_pattern_t* streak = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(streak, 0, Hex(0xffffff), 0.85);
    AddStop(streak, 0.35, Hex(0xfff6c0), 0.35);
    AddStop(streak, 1, Hex(0xfff6c0), 0);
    cairo_set_source(cr, streak);
    cairo_paint(cr);
    cairo_pattern_destroy(streak);
    cairo_restore(cr);
    Twinkle(cr, 14, 34, 12, 1);
}

void paintButterfly(cairo_t* cr, int tile, TRgb wing, double size)
{
    PaintElosButterfly(cr, size, 0.5 + 0.5 * std::cos(tile * M_PI / 4), wing);
}

// The heroine's speech balloon: a round white cloud with its tail pointing down to her.
void paintBalloon(cairo_t* cr, int)
{
    const auto body = [cr] { EllipsePath(cr, 101, 46, 95, 40); };
    const auto tail = [cr] {
        cairo_move_to(cr, 58, 78);
        cairo_curve_to(cr, 56, 90, 46, 98, 34, 103);
        cairo_curve_to(cr, 56, 102, 74, 94, 84, 82);
        cairo_close_path(cr);
    };
    // Both parts' outlines first, then both fills, so no seam shows where the tail joins.
    for (const auto& part : {std::function<void()>(body), std::function<void()>(tail)}) {
        cairo_new_path(cr);
        part();
        SoftShadow(cr, 2.5, 3, 2.5, 0.35);
        StrokeOutline(cr, Hex(0x3f5f8a), 3.2);
    }
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 6, 0, 100);
    AddStop(fill, 0, Hex(0xffffff));
    AddStop(fill, 0.7, Hex(0xf7fbff));
    AddStop(fill, 1, Hex(0xdde9f7));
    for (const auto& part : {std::function<void()>(body), std::function<void()>(tail)}) {
        cairo_new_path(cr);
        part();
        cairo_set_source(cr, fill);
        cairo_fill(cr);
    }
    cairo_pattern_destroy(fill);
    Gloss(cr, 62, 18, 34, 7, 0.9, -8);
}

// The progress tube: its dark glass back, the glass's light, and the golden caps and rim.
void paintTube(cairo_t* cr, int tile)
{
    if (tile == 0) {
        RoundedRectPath(cr, 8, 2, 263, 26, 13);
        SoftShadow(cr, 2, 2.5, 2, 0.4);
        FillVertical(cr, 2, 28, Hex(0x0b2444), Hex(0x153d6a));
        RoundedRectPath(cr, 13, 4.5, 253, 20, 10);
        SetColor(cr, Hex(0x06182e), 0.55);
        cairo_fill(cr);
    } else if (tile == 1) {
        // Light on the glass, over the fill.
        RoundedRectPath(cr, 18, 6, 242, 6, 3);
        cairo_pattern_t* shine = cairo_pattern_create_linear(0, 6, 0, 12);
        AddStop(shine, 0, Hex(0xffffff), 0.7);
        AddStop(shine, 1, Hex(0xffffff), 0.05);
        cairo_set_source(cr, shine);
        cairo_fill(cr);
        cairo_pattern_destroy(shine);
        cairo_move_to(cr, 22, 23);
        cairo_line_to(cr, 256, 23);
        StrokeOutline(cr, Hex(0xffffff), 1, 0.2);
    } else {
        // The gold rim, and a leaf at each end.
        RoundedRectPath(cr, 8, 2, 263, 26, 13);
        RoundedRectPath(cr, 13, 4.5, 253, 20, 10);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_pattern_t* gold = cairo_pattern_create_linear(0, 2, 0, 28);
        AddStop(gold, 0, Hex(0xfff1a8));
        AddStop(gold, 0.5, Hex(0xf2b51f));
        AddStop(gold, 1, Hex(0xb8741a));
        cairo_set_source(cr, gold);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(gold);
        StrokeOutline(cr, Hex(0x6b3d0c), 1.2);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        for (const double x : {6.0, 273.0}) {
            cairo_new_path(cr);
            cairo_arc(cr, x, 15, 6, 0, 2 * M_PI);
            FillLit(cr, x, 15, 6, Hex(0x4caf3a));
            StrokeOutline(cr, Hex(0x1f5a14), 1.2);
            Gloss(cr, x - 2, 12, 2.5, 1.5, 0.8);
        }
    }
}

// The fill runs from warm red through gold to a bright green as the island grows.
TRgb fillColourAt(double t)
{
    const TRgb stops[] = {Hex(0xff5a3a), Hex(0xff9420), Hex(0xffd335), Hex(0xb8e040), Hex(0x62bd2c), Hex(0x3fd06a)};
    const double at = std::clamp(t, 0.0, 1.0) * 5;
    const int i = std::min(4, static_cast<int>(at));
    return Mix(stops[i], stops[i + 1], at - i);
}

void shadeFill(cairo_t* cr, double h)
{
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(shade, 0, Hex(0xffffff), 0.45);
    AddStop(shade, 0.4, Hex(0xffffff), 0);
    AddStop(shade, 0.7, Hex(0x000000), 0);
    AddStop(shade, 1, Hex(0x000000), 0.3);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

void paintTubeFill(cairo_t* cr, int)
{
    const TImageRow& row = ArtRow("ElosProgressTubeFill");
    cairo_pattern_t* colours = cairo_pattern_create_linear(0, 0, row.TileWidth, 0);
    for (int s = 0; s <= 10; ++s) AddStop(colours, s / 10.0, fillColourAt(s / 10.0));
    cairo_rectangle(cr, 0, 0, row.TileWidth, row.TileHeight);
    cairo_set_source(cr, colours);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(colours);
    shadeFill(cr, row.TileHeight);
    // Bubbles rising in the fill.
    TScatter scatter(301);
    for (int b = 0; b < 26; ++b) {
        cairo_new_path(cr);
        cairo_arc(cr, scatter.Range(4, row.TileWidth - 4), scatter.Range(5, row.TileHeight - 4), scatter.Range(1, 2.4),
                  0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), 0.45);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// The fill's rounded leading edge in the colour of each sixth of the tube; the fill ends at x 7.
void paintFillEdge(cairo_t* cr, int tile)
{
    const TImageRow& row = ArtRow("ElosProgressFillEdge");
    const TRgb colour = fillColourAt((tile + 0.5) / 6);
    const double h = row.TileHeight;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 7, 0);
    cairo_curve_to(cr, 13, 0, 13, h, 7, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    SetColor(cr, colour);
    cairo_fill_preserve(cr);
    shadeFill(cr, h);
    cairo_move_to(cr, 8, 1.5);
    cairo_curve_to(cr, 12.5, 2, 12.5, h - 2, 8, h - 1.5);
    StrokeOutline(cr, Lighter(colour, 0.6), 1.4, 0.9);
    SoftLight(cr, 9, h * 0.35, 4, Hex(0xffffff), 0.7);
}

void paintTubeStatus(cairo_t* cr, int tile)
{
    static const char* const kStages[] = {"KAHL",      "SP\xC4RLICH",  "NETT",      "SCH\xD6N",
                                          "EXZELLENT", "FANTASTISCH", "TRAUMHAFT", "PERFEKT"};
    TCaptionStyle style;
    style.CapHeight = 12;
    style.Top = Hex(0xffffff);
    style.Bottom = tile == 7 ? Hex(0xffe680) : Hex(0xe8f4ff);
    style.Outline = Hex(0x0b2444);
    style.OutlineWidth = 2.6;
    PaintCaptionLeft(cr, kStages[tile], 4, 13, 122, style);
}

// Glints of sun on the sea: a couple of bright dashes and a sparkle.
void paintWaterGlints(cairo_t* cr, int)
{
    cairo_move_to(cr, 6, 12);
    cairo_curve_to(cr, 10, 10, 16, 10, 20, 12);
    cairo_move_to(cr, 22, 15);
    cairo_curve_to(cr, 25, 13.5, 30, 13.5, 34, 15);
    StrokeOutline(cr, Hex(0xffffff), 1.6, 0.9);
    Twinkle(cr, 20, 8, 5, 1);
}

}  // namespace

void RegisterElowaIslandArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("ElowaIsland");
    for (const TElosPicture& picture : ElosPictures())
        catalog.Add(picture.Name, [&picture](cairo_t* cr, int) { paintObject(cr, picture); }, shapeOf(picture.Name));
    for (const char* name : kTopped) {
        const TElosPicture& picture = ElosPicture(name);
        catalog.Add(std::string(name) + "_Top", [&picture](cairo_t* cr, int) { paintTop(cr, picture); });
    }
    catalog.Add(
        "ElosCastleFlag", [](cairo_t* cr, int tile) { PaintElosFlag(cr, 30, 30, tile); }, {6, 1, 30, 30});
    catalog.Add("ElosCastleRiffle", paintCastleRiffle, {1, 1, 120, 60});
    catalog.Add("ElosPondRiffle", paintPondRiffle, {1, 1, 100, 40});
    catalog.Add("ElosCastleLogoShine", paintLogoShine, {1, 1, 28, 68});
    catalog.Add("ElosPinkButterfly", [](cairo_t* cr, int tile) { paintButterfly(cr, tile, Hex(0xf26ab0), 21); },
                {4, 2, 21, 21});
    catalog.Add("ElosBlueButterfly", [](cairo_t* cr, int tile) { paintButterfly(cr, tile, Hex(0x38a4ff), 21); },
                {4, 2, 21, 21});
    catalog.Add("ElosSmallFairy", [](cairo_t* cr, int) { PaintElosSmallFairy(cr, 64, 64); }, {1, 1, 64, 64});
    catalog.Add("ElowaBalloon", paintBalloon, {1, 1, 202, 105});
    catalog.Add("ElosProgressTube", paintTube, {1, 3, 279, 30});
    catalog.Add("ElosProgressTubeFill", paintTubeFill);
    catalog.Add("ElosProgressFillEdge", paintFillEdge, {6, 1, 14, 0});
    catalog.Add("ElosProgressTubeStatus", paintTubeStatus, {1, 8, 130, 26});

    // Butterflies circling a found flower in three colours, five wing beats from open to closed.
    const TRgb flowerWings[] = {Hex(0xffd335), Hex(0xff7a3a), Hex(0x38c4ff)};
    for (int colour = 0; colour < 3; ++colour)
        catalog.Add(
            "FlowerButterfly" + std::to_string(colour + 1),
            [wing = flowerWings[colour]](cairo_t* cr, int tile) { PaintElosButterfly(cr, 32, 1 - tile / 4.0, wing); },
            {1, 5, 32, 32});
    catalog.Add("MapWaterGlints", paintWaterGlints, {1, 1, 40, 20});
}
