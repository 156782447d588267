// The trophies and their room: twenty trophies of polished metal on dark wooden plinths and
// the grey cup of one not earned yet, the room's carved frame round a velvet wall with a
// shelf under every trophy, the tooltip plate, the shine that wanders over the cabinet, and
// the icons of the new objects the early levels bring.
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "FruitPaint.h"

#include "board/GeneralDataClass.h"
#include "progression/TrophyLayout.h"

#include <cmath>

namespace {

constexpr double kPi = M_PI;
// The horizontal centre every trophy is drawn round, and the point about which paintTrophyBG
// scales a tile to find its shelf.
constexpr double kMid = kTrophyTileSize / 2.0;
constexpr double kPlinthTop = 95;   // where every trophy stands

// ---- Metal ----

enum class TMetal { Gold, Silver, Bronze, Pale };

// One metal's tones: fillMetal lays them across a shape as bands, fillMetalRound runs them from a
// bright spot out to Deep, and Edge is the outline colour.
struct TTones {
    TRgb Shine, Light, Base, Shade, Deep, Edge;
};

// Gold has no case body of its own: it breaks to the return after the switch, which also serves
// any value outside the enum.
TTones tones(TMetal metal)
{
    switch (metal) {
    case TMetal::Silver:
        return {Hex(0xffffff), Hex(0xe9eff5), Hex(0xb9c5d1), Hex(0x7d8a98), Hex(0x4d5866), Hex(0x38414d)};
    case TMetal::Bronze:
        return {Hex(0xffe2c4), Hex(0xeaa66a), Hex(0xc27838), Hex(0x8a4c1c), Hex(0x56290c), Hex(0x43200a)};
    case TMetal::Pale:
        return {Hex(0xf4f5f7), Hex(0xe4e7eb), Hex(0xd0d4da), Hex(0xb4bac2), Hex(0xa3a9b2), Hex(0x8f959e)};
    case TMetal::Gold: break;
    }
    return {Hex(0xfffbe0), Hex(0xffe47a), Hex(0xf2b51f), Hex(0xc27a10), Hex(0x7d4806), Hex(0x5e3406)};
}

// Strokes and clears the current path. A caller that needs the outline again must trace it once
// more, as paintCup does for each handle pass. Line cap and join are left as they were set.
void stroke(cairo_t* cr, TRgb c, double width, double alpha = 1)
{
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Fills the current path as polished metal turned on a lathe: bright and dark bands run down
// it, lit from the upper left, with the floor's warm light reflected along the right edge.
// Keeps the path.
void fillMetal(cairo_t* cr, TMetal metal, double x0, double x1, double y0, double y1)
{
    // x0..x1 and y0..y1 should be the path's own extent, because the bands are laid across that
    // span and not across the shape. emblemPalm passes one box for all its leaves, so the bands
    // run across the whole crown rather than each leaf.
    const TTones t = tones(metal);
    // Along x0..x1 the brightest stripe sits at 24 %, the darkest at 90 %, and Base returns at 97
    // % for the reflected light on the right edge. For a bowl 50 wide starting at x0, the shine
    // falls at x0 + 12 and the deep band at x0 + 45.
    cairo_pattern_t* bands = cairo_pattern_create_linear(x0, 0, x1, 0);
    AddStop(bands, 0.00, t.Shade);
    AddStop(bands, 0.10, t.Base);
    AddStop(bands, 0.24, t.Shine);
    AddStop(bands, 0.34, t.Light);
    AddStop(bands, 0.55, t.Base);
    AddStop(bands, 0.78, t.Shade);
    AddStop(bands, 0.90, t.Deep);
    AddStop(bands, 0.97, t.Base);
    AddStop(bands, 1.00, t.Shade);
    cairo_set_source(cr, bands);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bands);
    // A second fill of the same path lightens the top (white at 0.18) and darkens the bottom
    // (black at 0.22), clear at mid height. fill_preserve leaves the path for edge() to outline.
    cairo_pattern_t* fall = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(fall, 0, TRgb{1, 1, 1}, 0.18);
    AddStop(fall, 0.5, TRgb{1, 1, 1}, 0);
    AddStop(fall, 1, TRgb{0, 0, 0}, 0.22);
    cairo_set_source(cr, fall);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fall);
}

// Fills the current path as a rounded metal relief: a bright spot at the upper left, the
// metal's own colour, a dark rim at the lower right. Keeps the path.
void fillMetalRound(cairo_t* cr, TMetal metal, double cx, double cy, double r)
{
    const TTones t = tones(metal);
    // The small start circle sits up-left of the centre by 0.4 r and 0.45 r, so Shine shows there.
    // The stops reach Deep only at 1.1 r round the centre, so a shape of radius r ends near the
    // Shade-to-Deep stops. Callers pass a centre and radius close to the shape's own.
    cairo_pattern_t* light = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.45, r * 0.04, cx, cy, r * 1.1);
    AddStop(light, 0, t.Shine);
    AddStop(light, 0.25, t.Light);
    AddStop(light, 0.6, t.Base);
    AddStop(light, 0.85, t.Shade);
    AddStop(light, 1, t.Deep);
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
}

void edge(cairo_t* cr, TMetal metal, double width = 1.4)
{
    // Outlines and clears the path in the metal's Edge tone.
    stroke(cr, tones(metal).Edge, width);
}

// A sharp sparkle on polished metal.
void glint(cairo_t* cr, double x, double y, double size)
{
    Twinkle(cr, x, y, size, 0.95);
}

// ---- Plinth and cup ----

// A dark wooden plinth with a gold plate; its foot is on the tile's plinth line.
void paintPlinth(cairo_t* cr, TMetal plate = TMetal::Gold)
{
    // A Pale plinth, used by paintLockedCup, gets a fainter shadow, grey wood, a brighter bevel
    // and no engraved line on its plate.
    const bool pale = plate == TMetal::Pale;
    const double foot = kTrophyFootY;
    // Contact shadow on the shelf.
    cairo_save(cr);
    // The shadow is a unit circle under translate and scale, giving a 42 x 3.5 ellipse 2 pixels
    // right of centre on the foot line. cairo stores the path in device space, so it keeps that
    // shape after restore while the fill is unscaled. The same save, scale, arc, restore steps
    // build every ellipse in this file.
    cairo_translate(cr, kMid + 2, foot);
    cairo_scale(cr, 42, 3.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, TRgb{0, 0, 0}, pale ? 0.12 : 0.3);
    cairo_fill(cr);
    const TRgb woodTop = pale ? Hex(0xd6d9de) : Hex(0x7a3f1c);
    const TRgb woodBottom = pale ? Hex(0xaeb3ba) : Hex(0x3a1808);
    const TRgb woodEdge = pale ? Hex(0x8f959e) : Hex(0x2a0f04);
    // Lower block, then the smaller upper block.
    RoundedRectPath(cr, 30, 104, 68, foot - 104, 2.5);
    FillVertical(cr, 104, foot, woodTop, woodBottom, true);
    stroke(cr, woodEdge, 1.2);
    RoundedRectPath(cr, 38, kPlinthTop, 52, 10, 2);
    FillVertical(cr, kPlinthTop, 105, Lighter(woodTop, 0.12), woodBottom, true);
    stroke(cr, woodEdge, 1.2);
    // Bevel light along the top edges.
    cairo_move_to(cr, 40, kPlinthTop + 1.2);
    cairo_line_to(cr, 88, kPlinthTop + 1.2);
    cairo_move_to(cr, 32, 105.4);
    cairo_line_to(cr, 96, 105.4);
    stroke(cr, TRgb{1, 1, 1}, 0.9, pale ? 0.4 : 0.28);
    // The name plate.
    RoundedRectPath(cr, 50, 108, 28, 7, 1.5);
    fillMetal(cr, pale ? TMetal::Pale : plate, 50, 78, 108, 115);
    edge(cr, pale ? TMetal::Pale : plate, 0.8);
    if (!pale) {
        cairo_move_to(cr, 55, 111.5);
        cairo_line_to(cr, 73, 111.5);
        stroke(cr, tones(plate).Deep, 0.8, 0.6);
    }
}

// A cup: a foot on the plinth, a stem with a knot, a bowl whose rim is at rimY; handles
// when asked. The rim's opening is drawn as an ellipse showing the dark inside.
void paintCup(cairo_t* cr, TMetal metal, double rimY, double halfWidth, double depth, bool handles)
{
    // Heights follow from rimY and depth. For the island cups (rimY 50, depth 28), the bowl's
    // bottom is at 78, the stem runs 76..86 and the knot sits at 81.5, halfway between the bowl
    // and the foot's top at 85.
    const double cx = kMid, bottom = rimY + depth;
    const double x0 = cx - halfWidth, x1 = cx + halfWidth;
    if (handles) {
        // Handles come before the bowl so it hides their inner ends. side is -1 then +1 and
        // mirrors every x offset. Each handle is stroked three times: a 7.5-wide outline, a
        // 4.6-wide body (Light on the left handle, Shade on the right), and a thin shine on an
        // inner curve. The round cap set here stays on the context for later strokes.
        for (int side = -1; side <= 1; side += 2) {
            const double hx = cx + side * halfWidth;
            cairo_move_to(cr, hx - side * 2, rimY + 5);
            cairo_curve_to(cr, hx + side * 16, rimY + 2, hx + side * 16, rimY + depth * 0.7, hx - side * 6,
                           rimY + depth * 0.8);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            stroke(cr, tones(metal).Edge, 7.5);
            cairo_move_to(cr, hx - side * 2, rimY + 5);
            cairo_curve_to(cr, hx + side * 16, rimY + 2, hx + side * 16, rimY + depth * 0.7, hx - side * 6,
                           rimY + depth * 0.8);
            stroke(cr, side < 0 ? tones(metal).Light : tones(metal).Shade, 4.6);
            cairo_move_to(cr, hx + side * 4, rimY + 5);
            cairo_curve_to(cr, hx + side * 13, rimY + 5, hx + side * 13, rimY + depth * 0.5, hx + side * 8,
                           rimY + depth * 0.62);
            stroke(cr, tones(metal).Shine, 1.2, 0.7);
        }
    }
    // Foot.
    cairo_move_to(cr, cx - 20, kPlinthTop);
    cairo_curve_to(cr, cx - 19, kPlinthTop - 6, cx - 8, kPlinthTop - 7, cx - 5, kPlinthTop - 10);
    cairo_line_to(cr, cx + 5, kPlinthTop - 10);
    cairo_curve_to(cr, cx + 8, kPlinthTop - 7, cx + 19, kPlinthTop - 6, cx + 20, kPlinthTop);
    cairo_close_path(cr);
    fillMetal(cr, metal, cx - 20, cx + 20, kPlinthTop - 10, kPlinthTop);
    edge(cr, metal);
    // Stem and knot.
    RoundedRectPath(cr, cx - 4, bottom - 2, 8, kPlinthTop - 10 - bottom + 3, 2);
    fillMetal(cr, metal, cx - 4, cx + 4, bottom, kPlinthTop - 10);
    edge(cr, metal, 1.1);
    const double knotY = (bottom + kPlinthTop - 10) / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, knotY);
    cairo_scale(cr, 8, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    fillMetal(cr, metal, cx - 8, cx + 8, knotY - 4, knotY + 4);
    edge(cr, metal, 1.1);
    // Bowl.
    cairo_move_to(cr, x0, rimY);
    cairo_curve_to(cr, x0, rimY + depth * 0.75, cx - halfWidth * 0.45, bottom, cx, bottom);
    cairo_curve_to(cr, cx + halfWidth * 0.45, bottom, x1, rimY + depth * 0.75, x1, rimY);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 2, 0.3);
    fillMetal(cr, metal, x0, x1, rimY, bottom);
    edge(cr, metal, 1.5);
    // A raised band below the rim.
    cairo_move_to(cr, x0 + 1.5, rimY + 6);
    cairo_curve_to(cr, x0 + 8, rimY + 10, x1 - 8, rimY + 10, x1 - 1.5, rimY + 6);
    stroke(cr, tones(metal).Deep, 1, 0.55);
    cairo_move_to(cr, x0 + 1.5, rimY + 7.4);
    cairo_curve_to(cr, x0 + 8, rimY + 11.4, x1 - 8, rimY + 11.4, x1 - 1.5, rimY + 7.4);
    stroke(cr, tones(metal).Shine, 0.8, 0.6);
    // The opening.
    cairo_save(cr);
    // The opening is an ellipse halfWidth wide and 4.2 tall, filled from Deep down to Shade and
    // ringed in Light. Painted after the bowl, it covers the bowl's straight top edge.
    cairo_translate(cr, cx, rimY);
    cairo_scale(cr, halfWidth, 4.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* inside = cairo_pattern_create_linear(0, rimY - 4, 0, rimY + 4);
    AddStop(inside, 0, tones(metal).Deep);
    AddStop(inside, 1, tones(metal).Shade);
    cairo_set_source(cr, inside);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(inside);
    stroke(cr, tones(metal).Light, 1.6);
    // The long highlight down the bowl.
    Gloss(cr, x0 + halfWidth * 0.45, rimY + depth * 0.45, 3, depth * 0.3, 0.55, 8);
}

// A small coloured gem set into metal.
void gem(cairo_t* cr, double cx, double cy, double r, TRgb colour)
{
    // A gold ring 1.3 wider than the stone, then the stone lit by FillLit, then a white dot of 0.3
    // r up-left of its centre.
    cairo_arc(cr, cx, cy, r + 1.3, 0, 2 * kPi);
    SetColor(cr, tones(TMetal::Gold).Edge);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    FillLit(cr, cx, cy, r, colour);
    // cairo_new_path gives the highlight a path of its own, whatever FillLit leaves behind.
    cairo_new_path(cr);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.35, r * 0.3, 0, 2 * kPi);
    SetColor(cr, TRgb{1, 1, 1}, 0.85);
    cairo_fill(cr);
}

// A leaf shape from (x, y) along angle, for palms, laurels and plants.
void leafPath(cairo_t* cr, double x, double y, double angleDegrees, double length, double width)
{
    cairo_save(cr);
    // Built in a frame turned by angleDegrees: 0 points right and negative angles point up. The
    // path keeps its turned shape after restore, and the caller fills it. The tip is length away;
    // one side bulges by width and the other by about 0.7 width.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleDegrees * kPi / 180);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width * 0.8, length, 0);
    cairo_curve_to(cr, length * 0.75, width * 0.5, length * 0.3, width * 0.7, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// ---- The medals ----

void medalDisc(cairo_t* cr, double cx, double cy, double r, bool ribbon)
{
    // Two ribbon tails rise from just inside the disc's top to 1.7 r above its centre, each with
    // its own gradient and outline. They are drawn first, so the disc covers their lower ends.
    if (ribbon) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, cx + side * 3, cy - r + 3);
            cairo_line_to(cr, cx + side * (r * 0.9), cy - r * 1.7);
            cairo_line_to(cr, cx + side * (r * 0.4), cy - r * 1.7);
            cairo_line_to(cr, cx - side * 4, cy - r + 3);
            cairo_close_path(cr);
            FillVertical(cr, cy - r * 1.7, cy - r, side < 0 ? Hex(0xe2452b) : Hex(0x3f8fd8),
                         side < 0 ? Hex(0x9a1f16) : Hex(0x1d4f80), true);
            stroke(cr, side < 0 ? Hex(0x5a0e08) : Hex(0x0e2a48), 1);
        }
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SoftShadow(cr, 1.5, 2.5, 2, 0.4);
    fillMetalRound(cr, TMetal::Gold, cx, cy, r);
    edge(cr, TMetal::Gold, 1.5);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.74, 0, 2 * kPi);
    stroke(cr, tones(TMetal::Gold).Shade, 1.4, 0.8);
    // Tiny beads round the rim.
    for (int i = 0; i < 16; ++i) {
        const double a = i * kPi / 8;
        cairo_arc(cr, cx + std::cos(a) * r * 0.87, cy + std::sin(a) * r * 0.87, r * 0.045 + 0.4, 0, 2 * kPi);
        SetColor(cr, tones(TMetal::Gold).Light, 0.9);
        cairo_fill(cr);
    }
    StarPath(cr, cx, cy + 1, 5, r * 0.55, r * 0.23, 0);
    // The star is lit as a round relief of radius 0.6 r round the disc's centre, so its light
    // matches the disc's.
    fillMetalRound(cr, TMetal::Gold, cx, cy, r * 0.6);
    edge(cr, TMetal::Gold, 1.1);
    Gloss(cr, cx - r * 0.35, cy - r * 0.5, r * 0.4, r * 0.16, 0.7, -25);
}

// One medal upright in a small stand.
void paintOneMedal(cairo_t* cr)
{
    // The stand lies just above the plinth, and the struts rise from it to y 78. The medal, radius
    // 28 at y 58, reaches down to 86 and covers their tops.
    RoundedRectPath(cr, kMid - 16, kPlinthTop - 8, 32, 8, 3);
    fillMetal(cr, TMetal::Gold, kMid - 16, kMid + 16, kPlinthTop - 8, kPlinthTop);
    edge(cr, TMetal::Gold);
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, kMid + side * 10, kPlinthTop - 7);
        cairo_line_to(cr, kMid + side * 16, 78);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, tones(TMetal::Gold).Edge, 4.5);
        cairo_move_to(cr, kMid + side * 10, kPlinthTop - 7);
        cairo_line_to(cr, kMid + side * 16, 78);
        stroke(cr, tones(TMetal::Gold).Light, 2.2);
    }
    medalDisc(cr, kMid, 58, 28, true);
    glint(cr, 48, 44, 7);
}

// A pyramid of three medals.
void paintMedalStack(cairo_t* cr)
{
    // Draw order decides overlap: the lower pair comes first (y 51..93), then the upper medal,
    // whose lower edge at 67 lies over them.
    medalDisc(cr, kMid - 19, 72, 21, false);
    medalDisc(cr, kMid + 19, 72, 21, false);
    medalDisc(cr, kMid, 44, 23, true);
    glint(cr, 50, 33, 6);
    glint(cr, 84, 64, 4);
}

// ---- The five island cups ----

void emblemPalm(cairo_t* cr, TMetal metal, double cx, double baseY)
{
    // The trunk is 28 tall, a 6-wide outline under a 3.6-wide body, and the crown sits on its top
    // end.
    cairo_move_to(cr, cx - 2, baseY);
    cairo_curve_to(cr, cx - 1, baseY - 10, cx + 3, baseY - 20, cx + 1, baseY - 28);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, tones(metal).Edge, 6);
    cairo_move_to(cr, cx - 2, baseY);
    cairo_curve_to(cr, cx - 1, baseY - 10, cx + 3, baseY - 20, cx + 1, baseY - 28);
    stroke(cr, tones(metal).Base, 3.6);
    const double topX = cx + 1, topY = baseY - 28;
    // Seven leaves spread from the crown, five upwards and two drooping at 15° and 160°. They
    // share one fillMetal box, so the bands run across the whole crown.
    const double angles[] = {-170, -140, -100, -60, -20, 15, 160};
    for (double a : angles) {
        leafPath(cr, topX, topY, a, 19, 5.5);
        fillMetal(cr, metal, topX - 19, topX + 19, topY - 19, topY + 10);
        edge(cr, metal, 1);
    }
    // Two fruits, 5 apart, just below the crown.
    for (int i = 0; i < 2; ++i) {
        cairo_arc(cr, topX - 3 + i * 5, topY + 3, 2.6, 0, 2 * kPi);
        fillMetalRound(cr, metal, topX - 3 + i * 5, topY + 3, 2.6);
        edge(cr, metal, 0.8);
    }
}

void emblemRainbow(cairo_t* cr, double cx, double baseY)
{
    // The four bands have radii 26, 21.4, 16.8 and 12.2, each 4.4 wide, leaving 0.2 between them.
    // Each arc runs pi to 2 pi, the half above baseY.
    const TRgb bands[] = {Hex(0xe2452b), Hex(0xffb020), Hex(0x5fc23a), Hex(0x3f8fd8)};
    const double r0 = 26;
    for (int i = 0; i < 4; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, baseY, r0 - i * 4.6, kPi, 2 * kPi);
        stroke(cr, bands[i], 4.4);
    }
    // A gold rim round the arc, and gold clouds at its feet.
    cairo_new_path(cr);
    cairo_arc(cr, cx, baseY, r0 + 2.6, kPi, 2 * kPi);
    stroke(cr, tones(TMetal::Gold).Base, 1.8);
    cairo_new_path(cr);
    cairo_arc(cr, cx, baseY, r0 + 3.6, kPi, 2 * kPi);
    stroke(cr, tones(TMetal::Gold).Edge, 0.9);
    cairo_new_path(cr);
    // This gold line, at radius 26 - 16.3 = 9.7, lies just inside the last band's inner edge at
    // 10.
    cairo_arc(cr, cx, baseY, r0 - 16.3, kPi, 2 * kPi);
    stroke(cr, tones(TMetal::Gold).Edge, 1);
    cairo_new_path(cr);
    // A short white arc on the upper left, from 1.18 pi to 1.42 pi, is the highlight.
    cairo_arc(cr, cx, baseY - 2, 30, kPi * 1.18, kPi * 1.42);
    stroke(cr, TRgb{1, 1, 1}, 1.3, 0.65);
    // At each foot, three circles in one path form a cloud. The winding rule unites them, so
    // fillMetal bands them as one shape.
    for (int side = -1; side <= 1; side += 2) {
        const double x = cx + side * 22;
        cairo_new_path(cr);
        cairo_arc(cr, x - 5, baseY, 5, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 2, baseY - 3, 6.5, 0, 2 * kPi);
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + 8, baseY + 0.5, 4.5, 0, 2 * kPi);
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        fillMetal(cr, TMetal::Gold, x - 10, x + 13, baseY - 10, baseY + 5);
        edge(cr, TMetal::Gold, 1);
    }
}

void emblemJungleLeaves(cairo_t* cr, TMetal metal, double cx, double baseY)
{
    // Each row holds an angle, a length and a width. The middle leaf comes last, so it lies over
    // the four beside it.
    const double leaves[][3] = {{-155, 21, 7.5}, {-25, 21, 7.5}, {-120, 26, 8.5}, {-60, 26, 8.5}, {-90, 30, 9}};
    for (const auto& leaf : leaves) {
        leafPath(cr, cx, baseY, leaf[0], leaf[1], leaf[2]);
        fillMetal(cr, metal, cx - 22, cx + 22, baseY - 30, baseY);
        edge(cr, metal, 1.1);
        // The middle vein and the slits of a jungle leaf.
        const double a = leaf[0] * kPi / 180;
        cairo_move_to(cr, cx, baseY);
        cairo_line_to(cr, cx + std::cos(a) * leaf[1] * 0.92, baseY + std::sin(a) * leaf[1] * 0.92);
        stroke(cr, tones(metal).Deep, 0.9, 0.7);
        for (int k = 1; k <= 3; ++k) {
            const double d = leaf[1] * (0.25 + k * 0.18);
            const double px = cx + std::cos(a) * d, py = baseY + std::sin(a) * d;
            for (int side = -1; side <= 1; side += 2) {
                const double b = a + side * 1.2;
                cairo_move_to(cr, px, py);
                cairo_line_to(cr, px + std::cos(b) * leaf[2] * 0.75, py + std::sin(b) * leaf[2] * 0.75);
            }
        }
        stroke(cr, tones(metal).Deep, 0.8, 0.55);
    }
}

void emblemBlossom(cairo_t* cr, TMetal metal, double cx, double cy)
{
    // Five round petals, 72° apart starting at the top, sit 8.5 from the centre with radius 7.2,
    // so neighbours overlap. Each is lit round its own centre, and the gem of radius 5 covers
    // where they meet.
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * kPi / 180;
        const double px = cx + std::cos(a) * 8.5, py = cy + std::sin(a) * 8.5;
        cairo_new_path(cr);
        cairo_arc(cr, px, py, 7.2, 0, 2 * kPi);
        fillMetalRound(cr, metal, px, py, 7.2);
        edge(cr, metal, 1);
    }
    gem(cr, cx, cy, 5, Hex(0xff5fa2));
}

void emblemMoon(cairo_t* cr, TMetal metal, double cx, double cy)
{
    // The second circle, traced the other way and offset up-right, is cut from the first under the
    // even-odd rule. The rule stays on the context, so it is set back to winding after the fill.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 15, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx + 7, cy - 4, 12.5, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    fillMetalRound(cr, metal, cx - 3, cy, 15);
    edge(cr, metal, 1.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_new_path(cr);
    StarPath(cr, cx + 12, cy - 8, 5, 7, 3, 10);
    fillMetalRound(cr, metal, cx + 12, cy - 8, 7);
    edge(cr, metal, 0.9);
}

void paintIslandCup(cairo_t* cr, int island)
{
    const double rimY = 50;
    // The rim is at 50. A half ellipse 10 x 5, closed along its base at 48, forms a dome up to 43.
    // Emblems with a base stand from y 44; the blossom and the moon are drawn round a centre, so
    // they are raised 12 and 13 more.
    paintCup(cr, TMetal::Gold, rimY, 25, 28, true);
    // The emblem stands on a small dome on the rim.
    cairo_save(cr);
    cairo_translate(cr, kMid, rimY - 2);
    cairo_scale(cr, 10, 5);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    fillMetal(cr, TMetal::Gold, kMid - 10, kMid + 10, rimY - 7, rimY - 2);
    edge(cr, TMetal::Gold, 1);
    const double top = rimY - 6;
    const TRgb gems[5] = {Hex(0x22c4c0), Hex(0xe2452b), Hex(0x3fa535), Hex(0xff5fa2), Hex(0x8a5be3)};
    // island should be 1..5, since gems is read at island - 1. Any value but 1 to 4 gets the moon.
    switch (island) {
    case 1: emblemPalm(cr, TMetal::Gold, kMid, top); break;
    case 2: emblemRainbow(cr, kMid, top + 2); break;
    case 3: emblemJungleLeaves(cr, TMetal::Gold, kMid, top); break;
    case 4: emblemBlossom(cr, TMetal::Gold, kMid, top - 12); break;
    default: emblemMoon(cr, TMetal::Gold, kMid, top - 13); break;
    }
    gem(cr, kMid, rimY + 16, 4.2, gems[island - 1]);
    glint(cr, kMid - 14, rimY + 8, 5);
}

// ---- The others ----

void paintCrownOnCushion(cairo_t* cr)
{
    // The velvet cushion, its corners tasselled.
    RoundedRectPath(cr, 24, 76, 80, 19, 9);
    SoftShadow(cr, 1.5, 2, 2, 0.35);
    FillVertical(cr, 76, 95, Hex(0xe0324a), Hex(0x7a0c1e), true);
    stroke(cr, Hex(0x4a0612), 1.3);
    cairo_move_to(cr, 30, 80);
    cairo_curve_to(cr, 50, 77, 78, 77, 98, 80);
    stroke(cr, TRgb{1, 0.8, 0.85}, 1.2, 0.5);
    // A tassel hangs at kMid ± 39 from each of the cushion's sides: a small gold triangle under a
    // bead at y 84.
    for (int side = -1; side <= 1; side += 2) {
        const double x = kMid + side * 39;
        cairo_move_to(cr, x, 84);
        cairo_line_to(cr, x + side * 3, 96);
        cairo_line_to(cr, x - side * 2, 96);
        cairo_close_path(cr);
        fillMetal(cr, TMetal::Gold, x - 4, x + 4, 84, 96);
        edge(cr, TMetal::Gold, 0.8);
        cairo_arc(cr, x, 84, 2.6, 0, 2 * kPi);
        fillMetalRound(cr, TMetal::Gold, x, 84, 2.6);
        edge(cr, TMetal::Gold, 0.8);
    }
    // The crown: a band with five points, each with a pearl.
    const double band = 62, bottom = 79;
    // The outline rises to four tall points at (35, 40), (54, 30), (74, 30) and (93, 40), with a
    // lower middle point at (64, 48). Pearls top the four tall points, and the middle point
    // carries a gem at (64, 45). The band from 62 to 79 is drawn over the outline's lower part.
    cairo_move_to(cr, 38, bottom);
    cairo_line_to(cr, 35, 40);
    cairo_line_to(cr, 46, 52);
    cairo_line_to(cr, 54, 30);
    cairo_line_to(cr, 64, 48);
    cairo_line_to(cr, 74, 30);
    cairo_line_to(cr, 82, 52);
    cairo_line_to(cr, 93, 40);
    cairo_line_to(cr, 90, bottom);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 2, 0.35);
    fillMetal(cr, TMetal::Gold, 35, 93, 30, bottom);
    edge(cr, TMetal::Gold, 1.5);
    RoundedRectPath(cr, 36, band, 56, bottom - band, 3);
    fillMetal(cr, TMetal::Gold, 36, 92, band, bottom);
    edge(cr, TMetal::Gold, 1.3);
    const double pearls[][2] = {{35, 38}, {54, 27}, {74, 27}, {93, 38}};
    for (const auto& p : pearls) {
        cairo_arc(cr, p[0], p[1], 3.6, 0, 2 * kPi);
        FillLit(cr, p[0], p[1], 3.6, Hex(0xf4f0ea));
        stroke(cr, Hex(0x8a8478), 0.8);
    }
    gem(cr, 64, 45, 4.2, Hex(0x3f8fd8));
    gem(cr, 50, band + 8.5, 3.6, Hex(0x3fa535));
    gem(cr, 64, band + 8.5, 4.4, Hex(0xe2452b));
    gem(cr, 78, band + 8.5, 3.6, Hex(0x3fa535));
    glint(cr, 42, 66, 6);
}

void paintGoldenFlower(cairo_t* cr)
{
    // Stem and leaves rise from a small gold dish.
    cairo_move_to(cr, kMid, kPlinthTop - 4);
    cairo_curve_to(cr, kMid - 4, 80, kMid + 4, 66, kMid, 50);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, tones(TMetal::Gold).Edge, 6.5);
    cairo_move_to(cr, kMid, kPlinthTop - 4);
    cairo_curve_to(cr, kMid - 4, 80, kMid + 4, 66, kMid, 50);
    stroke(cr, tones(TMetal::Gold).Base, 3.8);
    leafPath(cr, kMid - 1, 80, -155, 24, 8);
    fillMetal(cr, TMetal::Gold, kMid - 25, kMid, 68, 84);
    edge(cr, TMetal::Gold, 1.1);
    leafPath(cr, kMid + 1, 72, -30, 22, 7);
    fillMetal(cr, TMetal::Gold, kMid, kMid + 24, 58, 76);
    edge(cr, TMetal::Gold, 1.1);
    // The dish, a 17 x 5 ellipse, comes after the stem so it hides the stem's foot.
    cairo_save(cr);
    cairo_translate(cr, kMid, kPlinthTop - 3);
    cairo_scale(cr, 17, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    fillMetal(cr, TMetal::Gold, kMid - 17, kMid + 17, kPlinthTop - 8, kPlinthTop + 2);
    edge(cr, TMetal::Gold, 1.1);
    // The blossom: two rings of pointed petals round a domed heart.
    const double cx = kMid, cy = 38;
    // There are two rings of eight petals. The outer ring, 27 long, comes first; the inner one, 20
    // long, is turned 22.5° to fall between them and lies on top. Each petal is lit as a round
    // relief centred at its midpoint with radius 0.6 of its length, so every petal has its own
    // highlight.
    for (int ring = 0; ring < 2; ++ring)
        for (int i = 0; i < 8; ++i) {
            const double a = (i * 45 + ring * 22.5 - 90) * kPi / 180;
            const double length = ring == 0 ? 27 : 20;
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, a);
            cairo_move_to(cr, 0, 0);
            cairo_curve_to(cr, length * 0.4, -8, length * 0.85, -5, length, 0);
            cairo_curve_to(cr, length * 0.85, 5, length * 0.4, 8, 0, 0);
            cairo_restore(cr);
            fillMetalRound(cr, TMetal::Gold, cx + std::cos(a) * length * 0.5, cy + std::sin(a) * length * 0.5,
                           length * 0.6);
            edge(cr, TMetal::Gold, 1);
        }
    cairo_arc(cr, cx, cy, 8, 0, 2 * kPi);
    fillMetalRound(cr, TMetal::Bronze, cx, cy, 8);
    edge(cr, TMetal::Bronze, 1);
    // Seven seed dots on a 4-pixel circle, 2.4 radians apart, land round the ring out of order
    // rather than side by side.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2.4;
        cairo_arc(cr, cx + std::cos(a) * 4, cy + std::sin(a) * 4, 0.9, 0, 2 * kPi);
        SetColor(cr, tones(TMetal::Gold).Shine, 0.9);
        cairo_fill(cr);
    }
    glint(cr, cx - 12, cy - 14, 6);
}

void paintGoldenCrate(cairo_t* cr)
{
    // The crate spans x 35..93 and y 40 down to kPlinthTop, so h is 55. The three plank lines
    // split it at h / 4, that is y 53.75, 67.5 and 81.25.
    const double x = 35, y = 40, w = 58, h = kPlinthTop - 40;
    RoundedRectPath(cr, x, y, w, h, 3);
    SoftShadow(cr, 2, 2.5, 2.5, 0.35);
    fillMetal(cr, TMetal::Gold, x, x + w, y, y + h);
    edge(cr, TMetal::Gold, 1.6);
    // Planks, a frame round them and a diagonal brace.
    const TTones t = tones(TMetal::Gold);
    for (int i = 1; i < 4; ++i) {
        cairo_move_to(cr, x + 6, y + i * h / 4);
        cairo_line_to(cr, x + w - 6, y + i * h / 4);
    }
    stroke(cr, t.Deep, 1, 0.55);
    RoundedRectPath(cr, x + 5, y + 5, w - 10, h - 10, 2);
    stroke(cr, t.Edge, 1.1, 0.85);
    RoundedRectPath(cr, x + 6, y + 6, w - 12, h - 12, 2);
    stroke(cr, t.Shine, 0.8, 0.6);
    // The brace runs from lower left to upper right, a 7-wide outline under a 4.4 body. The nails
    // sit on the corners of the inner frame, 5 in from each edge.
    cairo_move_to(cr, x + 8, y + h - 8);
    cairo_line_to(cr, x + w - 8, y + 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    stroke(cr, t.Edge, 7);
    cairo_move_to(cr, x + 8, y + h - 8);
    cairo_line_to(cr, x + w - 8, y + 8);
    stroke(cr, t.Light, 4.4);
    const double nails[][2] = {{x + 5, y + 5}, {x + w - 5, y + 5}, {x + 5, y + h - 5}, {x + w - 5, y + h - 5}};
    for (const auto& n : nails) {
        cairo_arc(cr, n[0], n[1], 2.4, 0, 2 * kPi);
        fillMetalRound(cr, TMetal::Gold, n[0], n[1], 2.4);
        edge(cr, TMetal::Gold, 0.7);
    }
    Gloss(cr, x + 16, y + 10, 10, 3.5, 0.55, -20);
    glint(cr, x + 10, y + 9, 6);
}

// A wide bowl on a stem with fruits heaped in it.
void paintFruitCup(cairo_t* cr)
{
    const double rimY = 60;
    // Fruits behind the rim first; the bowl's front covers their lower halves.
    PaintFruit(cr, 4, kMid - 17, rimY - 12, 26, TFruitLook{0.25, 2, false});
    PaintFruit(cr, 5, kMid + 16, rimY - 11, 26, TFruitLook{0.25, 2, false});
    PaintFruit(cr, 1, kMid - 2, rimY - 26, 28, TFruitLook{0.25, 2, false});
    PaintFruit(cr, 3, kMid - 4, rimY - 6, 26, TFruitLook{0.25, 2, false});
    PaintFruit(cr, 2, kMid + 18, rimY - 1, 20, TFruitLook{0.25, 2, false});
    PaintFruit(cr, 6, kMid - 22, rimY - 1, 20, TFruitLook{0.25, 2, false});
    const double halfWidth = 31, depth = 17, bottom = rimY + depth;
    // Stem and foot.
    cairo_move_to(cr, kMid - 18, kPlinthTop);
    cairo_curve_to(cr, kMid - 17, kPlinthTop - 5, kMid - 6, kPlinthTop - 6, kMid - 4, kPlinthTop - 9);
    cairo_line_to(cr, kMid + 4, kPlinthTop - 9);
    cairo_curve_to(cr, kMid + 6, kPlinthTop - 6, kMid + 17, kPlinthTop - 5, kMid + 18, kPlinthTop);
    cairo_close_path(cr);
    fillMetal(cr, TMetal::Gold, kMid - 18, kMid + 18, kPlinthTop - 9, kPlinthTop);
    edge(cr, TMetal::Gold);
    RoundedRectPath(cr, kMid - 3.5, bottom - 2, 7, kPlinthTop - 9 - bottom + 3, 2);
    fillMetal(cr, TMetal::Gold, kMid - 4, kMid + 4, bottom, kPlinthTop - 9);
    edge(cr, TMetal::Gold, 1);
    // The bowl's front: a shallow half-round below the rim line.
    cairo_move_to(cr, kMid - halfWidth, rimY);
    cairo_curve_to(cr, kMid - halfWidth, rimY + depth * 0.9, kMid - 12, bottom, kMid, bottom);
    cairo_curve_to(cr, kMid + 12, bottom, kMid + halfWidth, rimY + depth * 0.9, kMid + halfWidth, rimY);
    cairo_curve_to(cr, kMid + 12, rimY + 4.5, kMid - 12, rimY + 4.5, kMid - halfWidth, rimY);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 2, 0.3);
    fillMetal(cr, TMetal::Gold, kMid - halfWidth, kMid + halfWidth, rimY, bottom);
    edge(cr, TMetal::Gold, 1.5);
    cairo_move_to(cr, kMid - halfWidth + 1, rimY + 1);
    cairo_curve_to(cr, kMid - 12, rimY + 5.8, kMid + 12, rimY + 5.8, kMid + halfWidth - 1, rimY + 1);
    stroke(cr, tones(TMetal::Gold).Shine, 1.3, 0.8);
    // Scallops along the bowl.
    for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, kMid + i * 11, rimY + 10, 3, 0, kPi);
        stroke(cr, tones(TMetal::Gold).Deep, 0.9, 0.6);
    }
    glint(cr, kMid - 20, rimY + 6, 5);
}

void paintFruitBasket(cairo_t* cr)
{
    const double top = 60, bottom = kPlinthTop;
    // The handle arches over the fruits.
    for (int pass = 0; pass < 3; ++pass) {
        cairo_move_to(cr, 33, top + 4);
        cairo_curve_to(cr, 30, 6, 98, 6, 95, top + 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        if (pass == 0) stroke(cr, tones(TMetal::Gold).Edge, 8);
        else if (pass == 1) stroke(cr, tones(TMetal::Gold).Base, 5);
        else stroke(cr, tones(TMetal::Gold).Shine, 1.4, 0.8);
    }
    PaintFruit(cr, 5, 46, top - 6, 26, TFruitLook{0.25, 2, false});
    PaintFruit(cr, 4, 82, top - 6, 26, TFruitLook{0.25, 2, false});
    PaintFruit(cr, 3, 63, top - 12, 28, TFruitLook{0.25, 2, false});
    PaintFruit(cr, 2, 70, top - 1, 20, TFruitLook{0.25, 2, false});
    // The basket, wider at the top, woven.
    cairo_move_to(cr, 25, top);
    cairo_line_to(cr, 103, top);
    cairo_line_to(cr, 94, bottom - 3);
    cairo_curve_to(cr, 93, bottom, 91, bottom, 88, bottom);
    cairo_line_to(cr, 40, bottom);
    cairo_curve_to(cr, 37, bottom, 35, bottom, 34, bottom - 3);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 2, 0.35);
    fillMetal(cr, TMetal::Gold, 25, 103, top, bottom);
    cairo_save(cr);
    // The clip, which keeps the path, holds the weave inside the basket. The weave has 5 rows of
    // 11 ovals, 8 apart and 7 down, with odd rows shifted by 4 like brickwork. Each oval gets a
    // dot of shine at its upper left.
    cairo_clip_preserve(cr);
    const TTones t = tones(TMetal::Gold);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 11; ++col) {
            const double cx = 24 + col * 8 + (row % 2) * 4, cy = top + 5 + row * 7;
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_scale(cr, 4, 2.6);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            stroke(cr, t.Deep, 0.8, 0.5);
            cairo_new_path(cr);
            cairo_arc(cr, cx - 1, cy - 1, 1.4, 0, 2 * kPi);
            SetColor(cr, t.Shine, 0.45);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    // The weave's strokes used up the basket path and restore lifted the clip, so the outline is
    // traced again for its edge.
    cairo_new_path(cr);
    cairo_move_to(cr, 25, top);
    cairo_line_to(cr, 103, top);
    cairo_line_to(cr, 94, bottom - 3);
    cairo_curve_to(cr, 93, bottom, 91, bottom, 88, bottom);
    cairo_line_to(cr, 40, bottom);
    cairo_curve_to(cr, 37, bottom, 35, bottom, 34, bottom - 3);
    cairo_close_path(cr);
    edge(cr, TMetal::Gold, 1.5);
    // A twisted rim.
    RoundedRectPath(cr, 22, top - 3, 84, 7, 3.5);
    fillMetal(cr, TMetal::Gold, 22, 106, top - 3, top + 4);
    edge(cr, TMetal::Gold, 1.2);
    // Ten slanted marks, 8.2 apart, give the rim its twist.
    for (int i = 0; i < 10; ++i) {
        cairo_move_to(cr, 26 + i * 8.2, top + 3);
        cairo_line_to(cr, 30 + i * 8.2, top - 2);
    }
    stroke(cr, t.Deep, 0.9, 0.6);
    glint(cr, 36, top + 2, 5);
}

// A star on a short stem; the gold one shines in a ring of rays.
void paintStar(cairo_t* cr, TMetal metal, bool rays)
{
    // The rayed star is smaller and higher (radius 29 at y 44, against 31 at 47), leaving room for
    // the rays.
    const double cy = rays ? 44 : 47, r = rays ? 29 : 31;
    if (rays) {
        // Sixteen rays, long (42) and short (35) in turn, start as thin wedges at radius 16,
        // 11.25° off the axes. They form one path lit as one round relief of radius 40, so they
        // shade as one halo.
        for (int i = 0; i < 16; ++i) {
            const double a = (i * 22.5 + 11.25) * kPi / 180;
            const double length = i % 2 == 0 ? 42 : 35;
            cairo_move_to(cr, kMid + std::cos(a - 0.09) * 16, cy + std::sin(a - 0.09) * 16);
            cairo_line_to(cr, kMid + std::cos(a) * length, cy + std::sin(a) * length);
            cairo_line_to(cr, kMid + std::cos(a + 0.09) * 16, cy + std::sin(a + 0.09) * 16);
            cairo_close_path(cr);
        }
        fillMetalRound(cr, metal, kMid, cy, 40);
        edge(cr, metal, 0.9);
    }
    // Stem and foot.
    cairo_move_to(cr, kMid - 16, kPlinthTop);
    cairo_curve_to(cr, kMid - 15, kPlinthTop - 5, kMid - 6, kPlinthTop - 6, kMid - 4, kPlinthTop - 9);
    cairo_line_to(cr, kMid + 4, kPlinthTop - 9);
    cairo_curve_to(cr, kMid + 6, kPlinthTop - 6, kMid + 15, kPlinthTop - 5, kMid + 16, kPlinthTop);
    cairo_close_path(cr);
    fillMetal(cr, metal, kMid - 16, kMid + 16, kPlinthTop - 9, kPlinthTop);
    edge(cr, metal);
    // The stem runs from 0.6 r below the star's centre to 87, a pixel under the foot's top at 86.
    // For the gold star that is 61.4 plus 25.6; for the silver, 65.6 plus 21.4.
    RoundedRectPath(cr, kMid - 3.5, cy + r * 0.6, 7, kPlinthTop - 8 - cy - r * 0.6, 2);
    fillMetal(cr, metal, kMid - 4, kMid + 4, cy, kPlinthTop);
    edge(cr, metal, 1);
    StarPath(cr, kMid, cy, 5, r, r * 0.46, 0);
    SoftShadow(cr, 1.5, 2.5, 2, 0.35);
    fillMetalRound(cr, metal, kMid, cy, r);
    // Round joins keep the outline's sharp points from being mitred into spikes; the setting stays
    // on the context.
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    edge(cr, metal, 1.6);
    // Bevels from the middle to each point.
    for (int i = 0; i < 5; ++i) {
        const double a = (-90 + i * 72) * kPi / 180;
        cairo_move_to(cr, kMid, cy);
        cairo_line_to(cr, kMid + std::cos(a) * r * 0.92, cy + std::sin(a) * r * 0.92);
    }
    stroke(cr, tones(metal).Shade, 0.9, 0.7);
    Gloss(cr, kMid - 8, cy - 10, 8, 3.5, 0.6, -30);
    glint(cr, kMid - 4, cy - r + 6, 6);
}

// A spider statuette seen from the front and above, legs bent down to the plinth.
void paintSpiderStatue(cairo_t* cr, TMetal metal, double cx, double cy, double s, double footY)
{
    const TTones t = tones(metal);
    // Legs fan out from the body: each rises to a knee and comes down to its own foot, the
    // hind legs highest and innermost, the front legs lowest and widest.
    for (int side = -1; side <= 1; side += 2)
        for (int leg = 0; leg < 4; ++leg) {
            // Leg 0 starts at cy - 8s, bends 20s out at cy - 24s and lands 27s out, 12s above
            // footY. Each next leg starts 6s lower, bends 7s lower and 6s wider, and lands 9s
            // wider and 4s lower. Leg 3 thus lands 54s out on footY itself, so at s 1 the front
            // feet reach kMid ± 54.
            const double startY = cy - 8 * s + leg * 6 * s;
            const double kneeX = cx + side * (20 + leg * 6) * s, kneeY = cy - (24 - leg * 7) * s;
            const double footX = cx + side * (27 + leg * 9) * s;
            const double endY = footY - (3 - leg) * 4 * s;
            // Each leg is stroked three times: an outline, a body lit on the left and shaded on
            // the right, and a thin shine, stronger on the left. A round knee is added after.
            for (int pass = 0; pass < 3; ++pass) {
                cairo_move_to(cr, cx + side * 8 * s, startY);
                cairo_curve_to(cr, cx + side * 14 * s, startY - 8 * s, kneeX - side * 5 * s, kneeY, kneeX, kneeY);
                cairo_curve_to(cr, kneeX + side * 5 * s, kneeY + 3 * s, footX, endY - 12 * s, footX, endY);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
                if (pass == 0) stroke(cr, t.Edge, 5.4 * s);
                else if (pass == 1) stroke(cr, side < 0 ? t.Light : t.Shade, 3.2 * s);
                else stroke(cr, t.Shine, 0.9 * s, side < 0 ? 0.6 : 0.25);
            }
            cairo_arc(cr, kneeX, kneeY, 3 * s, 0, 2 * kPi);
            fillMetalRound(cr, metal, kneeX, kneeY, 3 * s);
            edge(cr, metal, 0.8);
        }
    // Abdomen behind, head in front.
    cairo_save(cr);
    // The abdomen, an ellipse 20s x 17s, comes after the legs and covers their roots. The head,
    // radius 11s at cy + 14s, comes after that and sits in front.
    cairo_translate(cr, cx, cy - 4 * s);
    cairo_scale(cr, 20 * s, 17 * s);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SoftShadow(cr, 1.5, 2.5, 2, 0.35);
    fillMetalRound(cr, metal, cx, cy - 4 * s, 20 * s);
    edge(cr, metal, 1.5);
    cairo_move_to(cr, cx, cy - 18 * s);
    cairo_line_to(cr, cx, cy + 6 * s);
    cairo_move_to(cr, cx - 8 * s, cy - 8 * s);
    cairo_line_to(cr, cx + 8 * s, cy - 8 * s);
    stroke(cr, t.Shine, 1.6 * s, 0.7);
    cairo_arc(cr, cx, cy + 14 * s, 11 * s, 0, 2 * kPi);
    fillMetalRound(cr, metal, cx, cy + 14 * s, 11 * s);
    edge(cr, metal, 1.3);
    for (int side = -1; side <= 1; side += 2) {
        // The eyes sit 4.5s each side of the head's middle, each with a white dot up-left.
        cairo_arc(cr, cx + side * 4.5 * s, cy + 12 * s, 2.6 * s, 0, 2 * kPi);
        SetColor(cr, t.Deep);
        cairo_fill(cr);
        cairo_arc(cr, cx + side * 4.5 * s - 0.8 * s, cy + 11 * s, 0.9 * s, 0, 2 * kPi);
        SetColor(cr, TRgb{1, 1, 1}, 0.9);
        cairo_fill(cr);
    }
    Gloss(cr, cx - 7 * s, cy - 12 * s, 8 * s, 3.5 * s, 0.6, -25);
}

void paintBronzeSpider(cairo_t* cr)
{
    // Scale 1, centred at y 62, feet on the plinth's top.
    paintSpiderStatue(cr, TMetal::Bronze, kMid, 62, 1.0, kPlinthTop);
    glint(cr, kMid - 10, 47, 5);
}

void paintGoldenWorm(cairo_t* cr)
{
    // The body rises from a coil on the plinth in a lazy S.
    const auto bodyPath = [&] {
        cairo_move_to(cr, 36, kPlinthTop - 7);
        cairo_curve_to(cr, 56, kPlinthTop - 2, 96, kPlinthTop - 8, 84, 72);
        cairo_curve_to(cr, 74, 58, 44, 66, 48, 46);
        cairo_curve_to(cr, 51, 34, 62, 30, 68, 30);
    };
    const TTones t = tones(TMetal::Gold);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    bodyPath();
    // First a 17-wide outline, then a 14-wide body with a diagonal gradient from the upper left.
    // Next come ring marks dashed 1.6 on and 5.4 off with butt caps, 13 wide so they stay inside
    // the body.
    stroke(cr, t.Edge, 17);
    bodyPath();
    cairo_pattern_t* body = cairo_pattern_create_linear(30, 30, 96, 96);
    AddStop(body, 0, t.Shine);
    AddStop(body, 0.3, t.Light);
    AddStop(body, 0.65, t.Base);
    AddStop(body, 1, t.Shade);
    cairo_set_source(cr, body);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_pattern_destroy(body);
    bodyPath();
    const double rings[] = {1.6, 5.4};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_dash(cr, rings, 2, 0);
    stroke(cr, t.Shade, 13, 0.85);
    // Dash and cap are context state, so they are reset; the shine and later strokes are then
    // solid and rounded.
    cairo_set_dash(cr, nullptr, 0, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_save(cr);
    // The shine is the same curve moved 2.5 left and 3 up, 2.4 wide, on the body's lit side.
    cairo_translate(cr, -2.5, -3);
    bodyPath();
    stroke(cr, t.Shine, 2.4, 0.65);
    cairo_restore(cr);
    // The head with a friendly face.
    const double hx = 72, hy = 27, r = 12;
    // The head, radius 12 at (72, 27), covers the body's end at (68, 30). Eyes and pupils are
    // shifted right, so the face looks that way, and the mouth is an arc on the lower side from
    // 0.25 pi to 0.8 pi.
    cairo_arc(cr, hx, hy, r, 0, 2 * kPi);
    SoftShadow(cr, 1.5, 2, 2, 0.3);
    fillMetalRound(cr, TMetal::Gold, hx, hy, r);
    edge(cr, TMetal::Gold, 1.5);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, hx + side * 4.5 + 2, hy - 3, 3.4, 0, 2 * kPi);
        SetColor(cr, TRgb{1, 1, 1});
        cairo_fill_preserve(cr);
        stroke(cr, t.Edge, 0.8);
        cairo_arc(cr, hx + side * 4.5 + 3, hy - 2.6, 1.7, 0, 2 * kPi);
        SetColor(cr, Hex(0x2a1606));
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, hx + 2, hy + 3, 5, 0.25 * kPi, 0.8 * kPi);
    stroke(cr, t.Edge, 1.3);
    Gloss(cr, hx - 5, hy - 7, 5, 2.4, 0.7, -25);
    glint(cr, 44, 44, 5);
}

// An island on the waves: a palm on the silver one, a little castle on the gold one.
void paintIslandStatue(cairo_t* cr, TMetal metal, bool castle)
{
    const TTones t = tones(metal);
    const double baseY = kPlinthTop, hillTop = 64;
    if (castle) {
        // A round tower with battlements and a pointed roof, a pennant on top.
        const double tx = kMid + 6;
        // Heights run down from the pole top at 4: flag 5..11, roof 14..34 over three battlements
        // (33..39, 8 apart), then the tower from 38 to 68. The tower's base is hidden by the hill
        // drawn later.
        cairo_move_to(cr, tx, 16);
        cairo_line_to(cr, tx, 4);
        stroke(cr, t.Edge, 1.6);
        cairo_move_to(cr, tx, 5);
        cairo_line_to(cr, tx + 13, 8);
        cairo_line_to(cr, tx, 11);
        cairo_close_path(cr);
        FillVertical(cr, 5, 11, Hex(0xff5a4a), Hex(0xb8201a), true);
        stroke(cr, Hex(0x6a0c0a), 0.8);
        RoundedRectPath(cr, tx - 10, 38, 20, hillTop - 34, 1.5);
        fillMetal(cr, metal, tx - 10, tx + 10, 38, hillTop);
        edge(cr, metal, 1.3);
        for (int i = 0; i < 3; ++i) {
            RoundedRectPath(cr, tx - 11 + i * 8, 33, 6, 6, 1);
            fillMetal(cr, metal, tx - 11 + i * 8, tx - 5 + i * 8, 33, 39);
            edge(cr, metal, 0.9);
        }
        cairo_move_to(cr, tx - 12, 34);
        cairo_line_to(cr, tx, 14);
        cairo_line_to(cr, tx + 12, 34);
        cairo_close_path(cr);
        fillMetal(cr, metal, tx - 12, tx + 12, 14, 34);
        edge(cr, metal, 1.2);
        RoundedRectPath(cr, tx - 3, 46, 6, 9, 3);
        SetColor(cr, t.Deep);
        cairo_fill(cr);
        // A small palm beside it.
        emblemPalm(cr, metal, kMid - 20, hillTop + 2);
    } else {
        // A taller single palm: the trunk runs to (kMid + 2, 26), with five short slanted ring
        // marks 8 apart, and seven leaves share one fillMetal box.
        cairo_move_to(cr, kMid - 6, hillTop + 2);
        cairo_curve_to(cr, kMid - 4, 50, kMid + 4, 36, kMid + 2, 26);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, t.Edge, 7.5);
        cairo_move_to(cr, kMid - 6, hillTop + 2);
        cairo_curve_to(cr, kMid - 4, 50, kMid + 4, 36, kMid + 2, 26);
        stroke(cr, t.Base, 4.8);
        for (int i = 0; i < 5; ++i) {
            cairo_move_to(cr, kMid - 5.5 + i * 1.9, hillTop - 4 - i * 8);
            cairo_line_to(cr, kMid - 1.5 + i * 1.9, hillTop - 5 - i * 8);
        }
        stroke(cr, t.Deep, 0.9, 0.7);
        const double angles[] = {-175, -145, -110, -70, -35, 0, 165};
        for (double a : angles) {
            leafPath(cr, kMid + 2, 26, a, 27, 7.5);
            fillMetal(cr, metal, kMid - 25, kMid + 29, 0, 44);
            edge(cr, metal, 1);
        }
    }
    // The hill.
    cairo_move_to(cr, 26, baseY - 8);
    cairo_curve_to(cr, 32, hillTop - 2, 96, hillTop - 4, 102, baseY - 8);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 2, 0.3);
    fillMetal(cr, metal, 26, 102, hillTop - 3, baseY - 8);
    edge(cr, metal, 1.4);
    // The sea round it, in rolling waves.
    cairo_move_to(cr, 22, baseY);
    cairo_line_to(cr, 22, baseY - 9);
    for (int i = 0; i < 6; ++i) {
        const double x = 22 + i * 14;
        cairo_curve_to(cr, x + 4, baseY - 15, x + 10, baseY - 15, x + 14, baseY - 9);
    }
    cairo_line_to(cr, 106, baseY);
    cairo_close_path(cr);
    fillMetal(cr, metal, 22, 106, baseY - 15, baseY);
    edge(cr, metal, 1.3);
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, 29 + i * 14, baseY - 8, 4, 1.15 * kPi, 1.85 * kPi);
        stroke(cr, t.Shine, 1.1, 0.8);
    }
    glint(cr, 40, hillTop + 8, 5);
}

void paintCompassGlobe(cairo_t* cr)
{
    // The globe has radius 27 at y 46, so its bottom is at 73. Its stem runs from 75 to 86, a
    // pixel into the foot, whose top is at 85.
    const double cx = kMid, cy = 46, r = 27;
    const TTones t = tones(TMetal::Gold);
    // Foot and stand.
    cairo_move_to(cr, cx - 20, kPlinthTop);
    cairo_curve_to(cr, cx - 19, kPlinthTop - 6, cx - 7, kPlinthTop - 7, cx - 5, kPlinthTop - 10);
    cairo_line_to(cr, cx + 5, kPlinthTop - 10);
    cairo_curve_to(cr, cx + 7, kPlinthTop - 7, cx + 19, kPlinthTop - 6, cx + 20, kPlinthTop);
    cairo_close_path(cr);
    fillMetal(cr, TMetal::Gold, cx - 20, cx + 20, kPlinthTop - 10, kPlinthTop);
    edge(cr, TMetal::Gold);
    RoundedRectPath(cr, cx - 3.5, cy + r + 2, 7, kPlinthTop - 10 - cy - r - 1, 2);
    fillMetal(cr, TMetal::Gold, cx - 4, cx + 4, cy + r, kPlinthTop - 10);
    edge(cr, TMetal::Gold, 1);
    // The globe: blue enamel seas, golden lands, tilted.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SoftShadow(cr, 1.5, 2.5, 2, 0.35);
    FillLit(cr, cx, cy, r, Hex(0x2f86c9));
    // Clip to the globe, then turn by -0.35 radians round its centre, so lands and grid tilt
    // together inside it. The patterns fillMetalRound builds take this turned frame too, since
    // cairo locks a source to the transform in force when it is set.
    cairo_save(cr);
    cairo_clip(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.35);
    const double lands[][4] = {{-12, -10, 11, 7}, {8, 6, 9, 12}, {-6, 14, 7, 5}, {14, -14, 6, 4}};
    for (const auto& land : lands) {
        cairo_save(cr);
        cairo_translate(cr, land[0], land[1]);
        cairo_scale(cr, land[2], land[3]);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        fillMetalRound(cr, TMetal::Gold, land[0], land[1], land[2]);
        cairo_new_path(cr);
    }
    for (int i = -2; i <= 2; ++i) {
        cairo_save(cr);
        // Meridians are the globe's circle squeezed sideways by |i| * 0.3 + 0.05 (0.05, 0.35,
        // 0.65). Parallels are chords 9 apart. All are clipped to the globe.
        cairo_scale(cr, std::fabs(i) * 0.3 + 0.05, 1);
        cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
        cairo_restore(cr);
        stroke(cr, Hex(0xd8f0ff), 0.7, 0.45);
        cairo_move_to(cr, -r, i * 9);
        cairo_line_to(cr, r, i * 9);
        stroke(cr, Hex(0xd8f0ff), 0.7, 0.45);
    }
    // restore lifts the clip and the turn before the outline and gloss.
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    stroke(cr, Hex(0x0e2a48), 1.4);
    Gloss(cr, cx - 9, cy - 14, 10, 5, 0.65, -30);
    // The meridian ring round it.
    cairo_new_path(cr);
    // The ring runs from -0.75 pi through top, right and bottom to 0.95 pi, open on the left. It
    // is drawn as an outline, then a body, with a shine on its upper part.
    cairo_arc(cr, cx, cy, r + 5, -0.75 * kPi, 0.95 * kPi);
    stroke(cr, t.Edge, 6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r + 5, -0.75 * kPi, 0.95 * kPi);
    stroke(cr, t.Base, 3.6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r + 5.8, -0.7 * kPi, -0.2 * kPi);
    stroke(cr, t.Shine, 1, 0.8);
    // Eighteen ticks across the ring's width, every 0.09 pi from -0.7 pi.
    for (int i = 0; i < 18; ++i) {
        const double a = -0.7 * kPi + i * 0.09 * kPi;
        cairo_move_to(cr, cx + std::cos(a) * (r + 3.6), cy + std::sin(a) * (r + 3.6));
        cairo_line_to(cr, cx + std::cos(a) * (r + 6.4), cy + std::sin(a) * (r + 6.4));
    }
    stroke(cr, t.Deep, 0.6, 0.6);
    // A compass rose crowns it.
    const double sx = cx + std::cos(-0.75 * kPi) * (r + 5), sy = cy + std::sin(-0.75 * kPi) * (r + 5);
    StarPath(cr, sx, sy - 3, 4, 10, 3, 0);
    fillMetalRound(cr, TMetal::Gold, sx, sy - 3, 10);
    edge(cr, TMetal::Gold, 1);
    StarPath(cr, sx, sy - 3, 4, 6, 2, 45);
    SetColor(cr, Hex(0xe2452b));
    cairo_fill(cr);
    glint(cr, cx - 12, cy - 10, 6);
}

// The great spider in the middle of a golden web hung in a ring.
void paintSpiderOnWeb(cairo_t* cr)
{
    const double cx = kMid, cy = 50, r = 44;
    const TTones t = tones(TMetal::Gold);
    // Two posts hold the ring on the plinth.
    for (int side = -1; side <= 1; side += 2) {
        // Each post runs from the plinth, 18 out, up to y 88, 6 above the ring's bottom, so the
        // ring covers its top.
        cairo_move_to(cr, cx + side * 18, kPlinthTop);
        cairo_line_to(cr, cx + side * 14, cy + r - 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        stroke(cr, t.Edge, 6);
        cairo_move_to(cr, cx + side * 18, kPlinthTop);
        cairo_line_to(cr, cx + side * 14, cy + r - 6);
        stroke(cr, side < 0 ? t.Light : t.Shade, 3.4);
    }
    // The web: spokes and rings of threads that sag between them.
    constexpr double kSag = 0.93;
    // Twelve spokes, 30° apart, are stroked together.
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    stroke(cr, t.Base, 1.1, 0.95);
    // Each of the five rings, radius r * ring / 5.6 (7.9 to 39.3), is twelve curves between
    // spokes. Both control points sit at the angle halfway between and at 0.93 of the radius, so
    // each thread sags inwards; on ring 5 the midpoint control moves from 39.3 to 36.5.
    for (int ring = 1; ring <= 5; ++ring) {
        const double rr = r * ring / 5.6;
        for (int i = 0; i <= 12; ++i) {
            const double a = i * kPi / 6;
            const double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
            if (i == 0) {
                cairo_move_to(cr, x, y);
            } else {
                const double m = a - kPi / 12;
                cairo_curve_to(cr, cx + std::cos(m) * rr * kSag, cy + std::sin(m) * rr * kSag,
                               cx + std::cos(m) * rr * kSag, cy + std::sin(m) * rr * kSag, x, y);
            }
        }
    }
    stroke(cr, t.Light, 0.9, 0.9);
    // The ring.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    stroke(cr, t.Edge, 6);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_pattern_t* ring = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    AddStop(ring, 0, t.Shine);
    AddStop(ring, 0.3, t.Light);
    AddStop(ring, 0.6, t.Base);
    AddStop(ring, 1, t.Deep);
    cairo_set_source(cr, ring);
    cairo_set_line_width(cr, 3.8);
    cairo_stroke(cr);
    cairo_pattern_destroy(ring);
    // The spider is scaled 0.78 and centred 2 above the web's middle, and its feet land on y 78,
    // inside the ring.
    paintSpiderStatue(cr, TMetal::Gold, cx, cy - 2, 0.78, cy + 28);
    glint(cr, cx - 30, cy - 28, 6);
    glint(cr, cx + 8, cy - 16, 4);
}

// The trophy not earned yet: a pale cup with a faint halo, so that drawn in yellow over an
// earned trophy it becomes the trophy's glow.
void paintLockedCup(cairo_t* cr)
{
    // The halo is painted outside the group, so it keeps its own alpha.
    SoftLight(cr, kMid, 62, 58, Hex(0xffffff), 0.22);
    // Slightly see-through, so the earned trophies around it come first.
    cairo_push_group(cr);
    paintPlinth(cr, TMetal::Pale);
    paintCup(cr, TMetal::Pale, 42, 25, 32, true);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.8);
}

void paintTrophies(cairo_t* cr, int tile)
{
    // Tile 20 is the unearned cup with its Pale plinth. Every other tile gets a wooden plinth
    // whose plate is Bronze for tile 14, Silver for tiles 12 and 16 and Gold otherwise.
    if (tile == 20) {
        paintLockedCup(cr);
        return;
    }
    paintPlinth(cr, tile == 14 ? TMetal::Bronze : tile == 12 || tile == 16 ? TMetal::Silver : TMetal::Gold);
    // tile + 1 is compared with the tk constants, so a tile is one less than its constant. The
    // island cups pass tile - 1 as the island, which paintIslandCup needs in 1..5. A tile matching
    // no case gets the spider on its web.
    switch (tile + 1) {
    case tk20GoldMedals: paintOneMedal(cr); break;
    case tk50GoldMedals: paintMedalStack(cr); break;
    case tkIsland1AllGold:
    case tkIsland2AllGold:
    case tkIsland3AllGold:
    case tkIsland4AllGold:
    case tkIsland5AllGold: paintIslandCup(cr, tile - 1); break;
    case tkAllGoldMedals: paintCrownOnCushion(cr); break;
    case tk30Flowers: paintGoldenFlower(cr); break;
    case tk150Tiles: paintGoldenCrate(cr); break;
    case tk500Fruits: paintFruitCup(cr); break;
    case tk10000Fruits: paintFruitBasket(cr); break;
    case tk25000Score: paintStar(cr, TMetal::Silver, false); break;
    case tk75000Score: paintStar(cr, TMetal::Gold, true); break;
    case tk40Spiders: paintBronzeSpider(cr); break;
    case tk100Worms: paintGoldenWorm(cr); break;
    case tkElowaIslandHalf: paintIslandStatue(cr, TMetal::Silver, false); break;
    case tkElowaIslandFull: paintIslandStatue(cr, TMetal::Gold, true); break;
    case tkAllLevelsCompleted: paintCompassGlobe(cr); break;
    default: paintSpiderOnWeb(cr); break;
    }
}

// ---- The room ----

// A carved, gilded frame round a wall of deep red velvet, with a small gilded shelf where
// each trophy stands.
void paintTrophyBG(cairo_t* cr, int)
{
    // The 560 x 597 wall has velvet 17 in from the frame's outer edge on every side.
    const double w = 560, h = 597, border = 17;
    // Velvet: soft vertical folds, a damask lattice and a light from above.
    cairo_rectangle(cr, border, border, w - 2 * border, h - 2 * border);
    FillVertical(cr, border, h - border, Hex(0x8e1a2c), Hex(0x4a0814), true);
    cairo_new_path(cr);
    // Fourteen stripes, 22 wide and 38 apart from x 25, are brightest along their middles at 0.07
    // alpha. The last one ends at 541, inside the velvet's right edge at 543.
    for (int fold = 0; fold < 14; ++fold) {
        const double x = border + fold * 38 + 8;
        cairo_rectangle(cr, x, border, 22, h - 2 * border);
        cairo_pattern_t* light = cairo_pattern_create_linear(x, 0, x + 22, 0);
        AddStop(light, 0, Hex(0xff8a9a), 0);
        AddStop(light, 0.5, Hex(0xff8a9a), 0.07);
        AddStop(light, 1, Hex(0xff8a9a), 0);
        cairo_set_source(cr, light);
        cairo_fill(cr);
        cairo_pattern_destroy(light);
    }
    cairo_save(cr);
    cairo_rectangle(cr, border, border, w - 2 * border, h - 2 * border);
    cairo_clip(cr);
    // Lens shapes 28 apart, odd rows offset 14, are gathered into one path and filled once at
    // 0.16. The 22 rows by 20 columns reach past the velvet, and the clip trims the rest.
    for (int row = 0; row < 22; ++row)
        for (int col = 0; col < 20; ++col) {
            const double x = border + col * 28 + (row % 2) * 14, y = border + row * 28;
            cairo_move_to(cr, x, y - 8);
            cairo_curve_to(cr, x + 4, y - 3, x + 4, y + 3, x, y + 8);
            cairo_curve_to(cr, x - 4, y + 3, x - 4, y - 3, x, y - 8);
            cairo_close_path(cr);
        }
    SetColor(cr, Hex(0x2a0208), 0.16);
    cairo_fill(cr);
    // The warm light, centred 40 above the velvet's top edge, and the vignette are clipped to the
    // velvet too. The restore lifts the clip before the shelves.
    SoftLight(cr, w / 2, border - 40, 420, Hex(0xffd7a0), 0.22);
    // Darker towards the frame, so the trophies stand out in the middle.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(w / 2, h * 0.45, 120, w / 2, h * 0.45, 420);
    AddStop(vignette, 0, TRgb{0, 0, 0}, 0);
    AddStop(vignette, 1, TRgb{0, 0, 0}, 0.45);
    cairo_set_source(cr, vignette);
    cairo_paint(cr);
    cairo_pattern_destroy(vignette);
    cairo_restore(cr);

    // Shelves.
    const TTones gold = tones(TMetal::Gold);
    // A shelf lies where a tile's foot line lands when the tile is scaled by place.Scale round its
    // centre. At Scale 1 that is place.Y + kTrophyFootY. The board's 92 width, its 5 thickness and
    // the bracket all scale with it.
    for (const TTrophyPlace& place : kTrophyPlaces) {
        const double s = place.Scale;
        const double cx = place.X + kMid;
        const double y = place.Y + kMid + (kTrophyFootY - kMid) * s;
        const double half = 46 * s, thick = 5 * s;
        // Shadow on the velvet below, then the bracket, then the board.
        cairo_move_to(cr, cx - half + 6 * s, y + thick);
        cairo_line_to(cr, cx + half + 2 * s, y + thick);
        cairo_line_to(cr, cx + 8 * s, y + thick + 26 * s);
        cairo_close_path(cr);
        SetColor(cr, TRgb{0, 0, 0}, 0.25);
        cairo_fill(cr);
        cairo_move_to(cr, cx - 12 * s, y + thick);
        cairo_curve_to(cr, cx - 10 * s, y + thick + 10 * s, cx - 4 * s, y + thick + 18 * s, cx, y + thick + 20 * s);
        cairo_curve_to(cr, cx + 4 * s, y + thick + 18 * s, cx + 10 * s, y + thick + 10 * s, cx + 12 * s, y + thick);
        cairo_close_path(cr);
        fillMetal(cr, TMetal::Gold, cx - 12 * s, cx + 12 * s, y, y + thick + 20 * s);
        edge(cr, TMetal::Gold, 1);
        RoundedRectPath(cr, cx - half, y, 2 * half, thick, 1.5);
        FillVertical(cr, y, y + thick, gold.Light, gold.Shade, true);
        edge(cr, TMetal::Gold, 1);
        cairo_move_to(cr, cx - half + 2, y + 1);
        cairo_line_to(cr, cx + half - 2, y + 1);
        stroke(cr, gold.Shine, 0.8, 0.8);
    }

    // The carved frame: gilded mouldings with a bead line and leafy corners.
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_rectangle(cr, border, border, w - 2 * border, h - 2 * border);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, 0, w, h);
    AddStop(frame, 0, gold.Light);
    AddStop(frame, 0.25, gold.Base);
    AddStop(frame, 0.5, gold.Shine);
    AddStop(frame, 0.75, gold.Base);
    AddStop(frame, 1, gold.Shade);
    cairo_set_source(cr, frame);
    cairo_fill(cr);
    cairo_pattern_destroy(frame);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Moulding lines at insets 3, 8.5 and 14, with the middle one as the shine. The beads run
    // along 8.5 and the rope along 14.
    for (int k = 0; k < 3; ++k) {
        const double inset = 3 + k * 5.5;
        cairo_rectangle(cr, inset, inset, w - 2 * inset, h - 2 * inset);
        stroke(cr, k == 1 ? gold.Shine : gold.Deep, k == 1 ? 1.2 : 1.4, 0.8);
    }
    // Beads along the middle moulding.
    const double beadInset = 8.5;
    // Beads every 9 pixels from 26, stopping 20 short of the far end: first along top and bottom,
    // then along the sides.
    for (double x = 26; x < w - 20; x += 9) {
        for (double y : {beadInset, h - beadInset}) {
            cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
            fillMetalRound(cr, TMetal::Gold, x, y, 1.8);
            cairo_new_path(cr);
        }
    }
    for (double y = 26; y < h - 20; y += 9) {
        for (double x : {beadInset, w - beadInset}) {
            cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
            fillMetalRound(cr, TMetal::Gold, x, y, 1.8);
            cairo_new_path(cr);
        }
    }
    // A twisted rope along the outer moulding.
    const auto rope = [&](double x0, double y0, double x1, double y1) {
        // rope lays a short slanted stroke every 5 pixels along a side. (dx, dy) is the side's
        // unit direction, and each stroke reaches 1.6 along it and 2 across it each way, so all
        // marks lean alike relative to their side.
        const double length = std::hypot(x1 - x0, y1 - y0);
        const double dx = (x1 - x0) / length, dy = (y1 - y0) / length;
        for (double d = 0; d < length; d += 5) {
            const double x = x0 + dx * d, y = y0 + dy * d;
            cairo_move_to(cr, x - dx * 1.6 - dy * 2, y - dy * 1.6 + dx * 2);
            cairo_line_to(cr, x + dx * 1.6 + dy * 2, y + dy * 1.6 - dx * 2);
        }
        stroke(cr, gold.Deep, 1, 0.6);
    };
    const double ropeInset = 14;
    rope(ropeInset, ropeInset, w - ropeInset, ropeInset);
    rope(ropeInset, h - ropeInset, w - ropeInset, h - ropeInset);
    rope(ropeInset, ropeInset, ropeInset, h - ropeInset);
    rope(w - ropeInset, ropeInset, w - ropeInset, h - ropeInset);
    // A shell crest at the top and a medallion in the middle of each side.
    {
        // Nine lobes fan over the upper half round a point 6 below y 9. Each is a wedge reaching
        // 22 out sideways and 14 up, ending in a curve 25 and 16 out. One fillMetal box shades the
        // whole shell, and a gem sits at the hub.
        const double cx = w / 2, cy = 9;
        for (int i = 0; i < 9; ++i) {
            const double a = kPi + (i + 0.5) * kPi / 9;
            cairo_move_to(cr, cx, cy + 6);
            cairo_line_to(cr, cx + std::cos(a - 0.12) * 22, cy + 6 + std::sin(a - 0.12) * 14);
            cairo_curve_to(cr, cx + std::cos(a) * 25, cy + 6 + std::sin(a) * 16, cx + std::cos(a) * 25,
                           cy + 6 + std::sin(a) * 16, cx + std::cos(a + 0.12) * 22, cy + 6 + std::sin(a + 0.12) * 14);
            cairo_close_path(cr);
        }
        fillMetal(cr, TMetal::Gold, cx - 25, cx + 25, cy - 12, cy + 8);
        edge(cr, TMetal::Gold, 0.9);
        cairo_new_path(cr);
        gem(cr, cx, cy + 6, 4.5, Hex(0xc8202e));
    }
    // At each side's mid height, centred in the 17-wide frame, sits an upright 6.5 x 16 oval
    // holding a gem.
    for (double x : {border / 2, w - border / 2}) {
        cairo_save(cr);
        cairo_translate(cr, x, h / 2);
        cairo_scale(cr, 6.5, 16);
        cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
        cairo_restore(cr);
        fillMetal(cr, TMetal::Gold, x - 6.5, x + 6.5, h / 2 - 16, h / 2 + 16);
        edge(cr, TMetal::Gold, 0.9);
        cairo_new_path(cr);
        gem(cr, x, h / 2, 3.6, Hex(0xc8202e));
    }
    // Inner shadow of the frame on the velvet.
    for (int k = 0; k < 6; ++k) {
        cairo_rectangle(cr, border + k, border + k, w - 2 * (border + k), h - 2 * (border + k));
        stroke(cr, TRgb{0, 0, 0}, 1, 0.28 - k * 0.045);
    }
    RoundedRectPath(cr, 0.5, 0.5, w - 1, h - 1, 2);
    stroke(cr, gold.Edge, 1.2);
    // Corner rosettes.
    const double corners[][2] = {{border / 2 + 1, border / 2 + 1}, {w - border / 2 - 1, border / 2 + 1},
                                 {border / 2 + 1, h - border / 2 - 1}, {w - border / 2 - 1, h - border / 2 - 1}};
    // Each corner rosette has six round petals of radius 5, 7 from its centre and lit one by one,
    // then a lit boss of 6.5 with a dark ring and a gloss.
    for (const auto& c : corners) {
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            cairo_new_path(cr);
            cairo_arc(cr, c[0] + std::cos(a) * 7, c[1] + std::sin(a) * 7, 5, 0, 2 * kPi);
            fillMetalRound(cr, TMetal::Gold, c[0] + std::cos(a) * 7, c[1] + std::sin(a) * 7, 5);
            edge(cr, TMetal::Gold, 0.8);
        }
        cairo_new_path(cr);
        cairo_arc(cr, c[0], c[1], 6.5, 0, 2 * kPi);
        FillLit(cr, c[0], c[1], 6.5, Hex(0xc8202e));
        stroke(cr, Hex(0x5a0410), 1);
        Gloss(cr, c[0] - 2, c[1] - 3, 3, 1.4, 0.8, -25);
    }
}

// The plate of a trophy's tooltip: a small gilded crest above a dark glass plate with a gold
// rim. The game draws it half see-through, with the title and two lines over the plate.
void paintTrophyToolTip(cairo_t* cr, int)
{
    // The plate fills y 34..103 of the 198 x 107 image, leaving the top for the crest. It is
    // outlined twice, a 4-wide Edge stroke and then a 2.2-wide gradient rim, and the path is
    // traced again because the first stroke consumed it.
    const double w = 198, h = 107;
    const TTones gold = tones(TMetal::Gold);
    RoundedRectPath(cr, 4, 34, w - 8, h - 38, 12);
    SoftShadow(cr, 2, 3, 3, 0.5);
    FillVertical(cr, 34, h - 4, Hex(0x10284a), Hex(0x040c1c), true);
    stroke(cr, gold.Edge, 4);
    RoundedRectPath(cr, 4, 34, w - 8, h - 38, 12);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, 34, 0, h - 4);
    AddStop(rim, 0, gold.Shine);
    AddStop(rim, 0.5, gold.Base);
    AddStop(rim, 1, gold.Shade);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
    RoundedRectPath(cr, 9, 39, w - 18, 14, 6);
    SetColor(cr, TRgb{1, 1, 1}, 0.07);
    cairo_fill(cr);
    // The crest: a laurel round a star, sitting on the plate's top edge.
    const double cx = w / 2, cy = 24;
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 5; ++i) {
            const double a = (side < 0 ? 180 + 25 + i * 24 : -25 - i * 24) * kPi / 180;
            const double px = cx + std::cos(a) * 17, py = cy + 6 - std::sin(a) * 15;
            leafPath(cr, px, py, side < 0 ? -150 + i * 22 : -30 - i * 22, 9, 3.2);
            fillMetal(cr, TMetal::Gold, px - 9, px + 9, py - 9, py + 9);
            edge(cr, TMetal::Gold, 0.7);
        }
    StarPath(cr, cx, cy, 5, 13, 5.6, 0);
    SoftShadow(cr, 1, 1.5, 1.5, 0.4);
    fillMetalRound(cr, TMetal::Gold, cx, cy, 13);
    edge(cr, TMetal::Gold, 1.1);
    Twinkle(cr, cx - 4, cy - 6, 4, 0.9);
}

// A warm sparkle of soft light and slender rays, drawn added over a trophy.
void paintTrophiesShine(cairo_t* cr, int)
{
    // Drawn round the centre (55, 55) of a 110 x 110 image. Sixteen rays, long (54) and short (38)
    // in turn, sit 0.1 radians off the axes. Each ray fades on its own radial from 0.75 at radius
    // 6 to nothing at its own length, so short rays fade out as fully as long ones.
    const double c = 55;
    SoftLight(cr, c, c, 55, Hex(0xffe7a0), 0.65);
    for (int ray = 0; ray < 16; ++ray) {
        const double a = ray * kPi / 8 + 0.1;
        const double length = ray % 2 == 0 ? 54 : 38;
        const double spread = ray % 2 == 0 ? 0.07 : 0.05;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + std::cos(a - spread) * length, c + std::sin(a - spread) * length);
        cairo_line_to(cr, c + std::cos(a + spread) * length, c + std::sin(a + spread) * length);
        cairo_close_path(cr);
        cairo_pattern_t* beam = cairo_pattern_create_radial(c, c, 6, c, c, length);
        AddStop(beam, 0, Hex(0xffffff), 0.75);
        AddStop(beam, 1, Hex(0xffd060), 0);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }
    // A small bright core over the rays' hub.
    SoftLight(cr, c, c, 20, Hex(0xffffff), 0.85);
}

// ---- The new objects of the early levels ----

// Icons 1..9: uni-fruit bubble, fruit blaster, fruit bomb, hammer, spider, worm, magic key,
// broom, insect spray, drawn by the board's own painters on a soft light.
void paintIncentiveIcons(cairo_t* cr, int tile)
{
    // Each icon sits round the centre (50, 50) of a 100 x 100 tile.
    constexpr double c = 50;
    SoftLight(cr, c, c, 50, Hex(0xfff4d0), 0.55);
    // boardCell scales a board painter's drawing and moves its point (23, 23) onto the tile's
    // centre. At scale 1.95 the offset is 50 - 44.85 = 5.15.
    const auto boardCell = [&](double scale, const auto& paint) {
        cairo_save(cr);
        cairo_translate(cr, c - 23 * scale, c - 23 * scale);
        cairo_scale(cr, scale, scale);
        paint();
        cairo_restore(cr);
    };
    switch (tile) {
    case 0: boardCell(1.95, [&] { PaintUniFruitBubble(cr, 1); }); break;
    case 1: boardCell(1.95, [&] { PaintFruitBlaster(cr, 4); }); break;
    case 2:
        // A fruit is painted first and the bomb cell over it, shifted 1 right and 2 down inside
        // the scaled cell.
        boardCell(1.9, [&] {
            PaintFruit(cr, 5, 21, 21, 36);
            cairo_translate(cr, 1, 2);
            PaintFruitBombCell(cr, 2);
        });
        break;
    case 3: PaintHammer(cr, c, c + 2, 78, -30); break;
    case 4: PaintSpider(cr, c, c + 2, 82); break;
    case 5: {
        // Four points of the body and a head at (60, 40), in tile coordinates with no scaling.
        const double body[][2] = {{22, 72}, {40, 78}, {58, 70}, {64, 52}};
        PaintWormBody(cr, body, 4, 20);
        PaintWormHead(cr, 60, 40, 36, 0.6);
        break;
    }
    // Tiles 6 to 8, and any higher tile, go to PaintTool with tile - 5, so its index runs from 1.
    default: PaintTool(cr, tile - 5, c, c, 76); break;
    }
}

}  // namespace

void RegisterTrophyArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Trophy");
    // Each size matches the space its painter draws in, such as the 560 x 597 room and the 110 x
    // 110 shine centred at 55.
    catalog.Add("Trophies", paintTrophies, TPaintedShape{7, 3, kTrophyTileSize, kTrophyTileSize});
    catalog.Add("TrophyBG", paintTrophyBG, TPaintedShape{1, 1, 560, 597});
    catalog.Add("TrophyToolTip", paintTrophyToolTip, TPaintedShape{1, 1, 198, 107});
    catalog.Add("TrophiesShine", paintTrophiesShine, TPaintedShape{1, 1, 110, 110});
    catalog.Add("IncentiveIcons", paintIncentiveIcons, TPaintedShape{3, 3, 100, 100});
}
