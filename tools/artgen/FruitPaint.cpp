/*
 * Paints the six fruit kinds inside a 100-unit box, each as a closed silhouette path that is
 * filled with lit shading, outlined, and then given details such as seeds, dimples, creases,
 * gloss, stems and leaves. PaintFruit maps the box onto the requested centre and pixel size. It
 * casts an optional shadow from the bare silhouette, then hands over to the painter for that kind.
 * The path builders are shared by the painters, the shadow and the eaten look, which uses them as
 * clip and tint masks, so changing one outline moves all of these together. Eaten fruit is painted
 * inside a cairo group so that bites can be erased from the fruit alone.
 */
#include "FruitPaint.h"

#include <cmath>

namespace {

// Each fruit is drawn in a 100 x 100 box centred on (50, 50), lit from the top left.
const TRgb kColors[kFruitKinds] = {Hex(0xffd335), Hex(0xec2a45), Hex(0x62bd2c),
                                   Hex(0xa55be3), Hex(0xff9420), Hex(0x3f5fd8)};

void bananaPath(cairo_t* cr)
{
    cairo_move_to(cr, 8, 28);
    cairo_curve_to(cr, 10, 70, 40, 94, 72, 84);
    cairo_curve_to(cr, 86, 79, 94, 64, 95, 46);
    cairo_curve_to(cr, 96, 38, 89, 36, 86, 42);
    cairo_curve_to(cr, 78, 56, 62, 60, 46, 52);
    cairo_curve_to(cr, 34, 46, 27, 36, 25, 24);
    cairo_curve_to(cr, 23, 16, 8, 16, 8, 28);
    cairo_close_path(cr);
}

void strawberryPath(cairo_t* cr)
{
    cairo_move_to(cr, 50, 26);
    cairo_curve_to(cr, 68, 16, 94, 24, 90, 48);
    cairo_curve_to(cr, 87, 68, 64, 90, 50, 95);
    cairo_curve_to(cr, 36, 90, 13, 68, 10, 48);
    cairo_curve_to(cr, 6, 24, 32, 16, 50, 26);
    cairo_close_path(cr);
}

void applePath(cairo_t* cr)
{
    cairo_move_to(cr, 50, 30);
    cairo_curve_to(cr, 62, 18, 94, 20, 93, 52);
    cairo_curve_to(cr, 92, 78, 74, 96, 62, 94);
    cairo_curve_to(cr, 56, 93, 44, 93, 38, 94);
    cairo_curve_to(cr, 26, 96, 8, 78, 7, 52);
    cairo_curve_to(cr, 6, 20, 38, 18, 50, 30);
    cairo_close_path(cr);
}

// The berries of the bunch, back row first.
const double kGrapes[][2] = {{22, 34}, {43, 30}, {64, 31}, {82, 37}, {32, 52},
                             {53, 50}, {73, 54}, {41, 70}, {62, 70}, {51, 87}};
// Shared by grapesPath and paintGrapes, so the silhouette used for the shadow and the bites
// matches the painted berries.
constexpr double kGrapeRadius = 12.5;

void grapesPath(cairo_t* cr)
{
    for (const auto& grape : kGrapes) {
        // Starting a new sub-path per berry stops cairo joining the previous circle to this one
        // with a straight line. The overlapping circles all wind the same way, so they fill as one
        // union.
        cairo_new_sub_path(cr);
        cairo_arc(cr, grape[0], grape[1], kGrapeRadius, 0, 2 * M_PI);
    }
}

void orangePath(cairo_t* cr)
{
    cairo_new_sub_path(cr);
    cairo_arc(cr, 50, 56, 40, 0, 2 * M_PI);
}

void plumPath(cairo_t* cr)
{
    cairo_move_to(cr, 52, 18);
    cairo_curve_to(cr, 78, 18, 90, 46, 86, 66);
    cairo_curve_to(cr, 82, 88, 64, 96, 48, 95);
    cairo_curve_to(cr, 28, 94, 14, 80, 14, 60);
    cairo_curve_to(cr, 14, 36, 30, 18, 52, 18);
    cairo_close_path(cr);
}

void bodyPath(cairo_t* cr, int kind)
{
    // Clears any leftover path first, because every builder only appends to the path. Kinds 1 to 5
    // pick their own shape, and every other value, 6 included, falls through to the plum.
    cairo_new_path(cr);
    switch (kind) {
    case 1: bananaPath(cr); break;
    case 2: strawberryPath(cr); break;
    case 3: applePath(cr); break;
    case 4: grapesPath(cr); break;
    case 5: orangePath(cr); break;
    default: plumPath(cr); break;
    }
}

// Strokes and consumes the current path in the base colour darkened by 0.55. Callers must leave
// the body path in place after filling it. Round joins keep sharp points such as the banana tips
// from spiking.
void outline(cairo_t* cr, TRgb base, double width = 3.2)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, Darker(base, 0.55));
    cairo_stroke(cr);
}

// Draws a pointed leaf from (x, y) out along the rotated x axis, with two curves meeting at the
// tip (length, 0) and bulging by width on each side. The gradient runs across the leaf in its
// rotated frame, so the light half stays on the same side of the midrib at any angle.
void leaf(cairo_t* cr, double x, double y, double length, double width, double angleDegrees, TRgb colour)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width, length, 0);
    cairo_curve_to(cr, length * 0.75, width, length * 0.3, width, 0, 0);
    cairo_close_path(cr);
    FillVertical(cr, -width, width, Lighter(colour, 0.3), Darker(colour, 0.2), true);
    outline(cr, colour, 2.4);
    cairo_move_to(cr, length * 0.1, 0);
    cairo_line_to(cr, length * 0.85, 0);
    SetColor(cr, Lighter(colour, 0.45), 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Strokes the same curve twice, a dark pass 3 units wider and then the lighter pass, which leaves
// a 1.5-unit dark border on each side. stroke_preserve keeps the path for the second pass.
void stem(cairo_t* cr, double x0, double y0, double x1, double y1, double width)
{
    cairo_move_to(cr, x0, y0);
    cairo_curve_to(cr, x0, (y0 + y1) / 2, x1 - 2, y1 + 4, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width + 3);
    SetColor(cr, Hex(0x3d2412));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, width);
    SetColor(cr, Hex(0x8a5a2b));
    cairo_stroke(cr);
}

void paintBanana(cairo_t* cr, TRgb c)
{
    bananaPath(cr);
    FillLit(cr, 50, 55, 50, c);
    outline(cr, Darker(c, 0.15));
    // A ridge along the curve gives it its faceted, ripe look.
    cairo_move_to(cr, 15, 30);
    cairo_curve_to(cr, 20, 62, 46, 82, 76, 74);
    SetColor(cr, Lighter(c, 0.6), 0.9);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 24, 38);
    cairo_curve_to(cr, 34, 60, 56, 66, 86, 54);
    SetColor(cr, Darker(c, 0.2), 0.5);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // Brown tips.
    cairo_arc(cr, 15, 23, 5, 0, 2 * M_PI);
    SetColor(cr, Hex(0x5a3a1a));
    cairo_fill(cr);
    cairo_move_to(cr, 89, 45);
    cairo_line_to(cr, 93, 32);
    cairo_set_line_width(cr, 7);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0x6b7a2a));
    cairo_stroke(cr);
    Gloss(cr, 30, 52, 12, 5, 0.7, 50);
}

void paintStrawberry(cairo_t* cr, TRgb c)
{
    strawberryPath(cr);
    FillLit(cr, 48, 52, 48, c);
    outline(cr, c);
    // Seeds in offset rows, clipped to the berry.
    cairo_save(cr);
    strawberryPath(cr);
    cairo_clip(cr);
    // A 6 × 6 grid in which odd rows shift by half a column (6.5); for example, row 1, column 0
    // lands at (24.5, 45). The clip removes seeds that fall outside the berry, so the grid may
    // overshoot the narrowing tip.
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            const double x = 18 + column * 13 + (row % 2) * 6.5;
            const double y = 34 + row * 11;
            // The scale turns the unit circle into a 1.6 × 2.4 ellipse. The path keeps that shape
            // after restore, while the fill and the dark dot below it run unscaled.
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, 1.6, 2.4);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            SetColor(cr, Hex(0xffe68a));
            cairo_fill(cr);
            cairo_arc(cr, x + 0.8, y + 2.2, 1.2, 0, 2 * M_PI);
            SetColor(cr, Darker(c, 0.4), 0.6);
            cairo_fill(cr);
        }
    cairo_restore(cr);
    Gloss(cr, 32, 38, 13, 8, 0.75, -30);
    // The green crown.
    const TRgb green = Hex(0x3fa535);
    // Five leaves fan out from the crown point at -180, -135, -90, -45 and 0 degrees; with y
    // pointing down, -90 points straight up. The stem is drawn afterwards so it sits on top of
    // them.
    for (int k = 0; k < 5; ++k) leaf(cr, 50, 26, 22, 6, -180 + k * 45, green);
    stem(cr, 50, 26, 54, 8, 4);
}

void paintApple(cairo_t* cr, TRgb c)
{
    applePath(cr);
    FillLit(cr, 50, 58, 46, c);
    outline(cr, c);
    // A blush on the sunny side.
    cairo_save(cr);
    applePath(cr);
    cairo_clip(cr);
    SoftLight(cr, 70, 66, 28, Hex(0xf3d03c), 0.45);
    cairo_restore(cr);
    Gloss(cr, 30, 42, 12, 9, 0.8, -35);
    stem(cr, 50, 32, 54, 10, 4);
    leaf(cr, 54, 18, 26, 8, -25, Hex(0x3f9a2a));
}

void paintGrapes(cairo_t* cr, TRgb c)
{
    // Berries are painted one at a time in kGrapes order, each filled, outlined and glossed in
    // turn, so later front-row berries cover earlier ones.
    for (const auto& grape : kGrapes) {
        cairo_arc(cr, grape[0], grape[1], kGrapeRadius, 0, 2 * M_PI);
        FillLit(cr, grape[0], grape[1], kGrapeRadius, c);
        outline(cr, c, 2.8);
        Gloss(cr, grape[0] - 4, grape[1] - 5, 4.5, 3, 0.85, -30);
    }
    stem(cr, 50, 24, 50, 6, 4);
    leaf(cr, 50, 14, 24, 8, -10, Hex(0x4caf3a));
}

void paintOrange(cairo_t* cr, TRgb c)
{
    orangePath(cr);
    FillLit(cr, 50, 56, 40, c);
    outline(cr, c);
    // Dimpled peel.
    cairo_save(cr);
    orangePath(cr);
    cairo_clip(cr);
    // Places 46 dimples on a sunflower spiral whose radius grows with the square root of the
    // index, so each dimple covers about equal area. i = 0 sits 3.75 from the centre and i = 45
    // about 35.8, inside the peel's radius of 40.
    for (int i = 0; i < 46; ++i) {
        const double angle = i * 2.399963;   // golden angle: an even scatter without randomness
        const double radius = 36 * std::sqrt((i + 0.5) / 46.0);
        cairo_arc(cr, 50 + radius * std::cos(angle), 56 + radius * std::sin(angle), 1.3, 0, 2 * M_PI);
        SetColor(cr, Darker(c, 0.25), 0.45);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Gloss(cr, 34, 38, 14, 9, 0.8, -30);
    // Navel star and a short stalk with one leaf.
    StarPath(cr, 50, 18, 5, 5, 2, 0);
    SetColor(cr, Hex(0x5e7d1e));
    cairo_fill(cr);
    leaf(cr, 52, 17, 24, 7, -160, Hex(0x2f8a30));
}

void paintPlum(cairo_t* cr, TRgb c)
{
    plumPath(cr);
    FillLit(cr, 48, 56, 44, c);
    outline(cr, c);
    // The crease from top to bottom.
    cairo_move_to(cr, 52, 22);
    cairo_curve_to(cr, 66, 40, 66, 72, 54, 92);
    SetColor(cr, Darker(c, 0.45), 0.7);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    cairo_move_to(cr, 55, 24);
    cairo_curve_to(cr, 69, 42, 69, 72, 58, 90);
    SetColor(cr, Lighter(c, 0.4), 0.5);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
    // The waxy bloom and a highlight.
    cairo_save(cr);
    plumPath(cr);
    cairo_clip(cr);
    SoftLight(cr, 34, 40, 30, Hex(0xd8e0ff), 0.35);
    cairo_restore(cr);
    Gloss(cr, 32, 40, 10, 14, 0.8, 20);
    stem(cr, 52, 20, 58, 4, 3.5);
}

// Bites along the fruit's right side, each a scallop of three small round bites.
const double kBites[][3] = {{90, 44, 16}, {18, 82, 12}};

}  // namespace

TRgb FruitColor(int kind)
{
    // Maps kinds 1..6 to kColors[kind - 1]. Any other kind, including zero or a negative one, gets
    // the first entry.
    return kColors[(kind >= 1 && kind <= kFruitKinds ? kind : 1) - 1];
}

void PaintFruit(cairo_t* cr, int kind, double cx, double cy, double size, const TFruitLook& look)
{
    const TRgb c = FruitColor(kind);
    cairo_save(cr);
    // Puts the box's top-left at (cx - size/2, cy - size/2) and scales one unit to size/100
    // pixels. For size 34, the default shadow offset of 3 becomes about 1.0 pixel right and 1.6
    // pixels down.
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 100, size / 100);
    // The shadow comes from the bare silhouette and is drawn outside the eaten group, so bites
    // never cut into it. The new_path afterwards stops the painter's own path from joining
    // leftovers.
    if (look.ShadowAlpha > 0) {
        bodyPath(cr, kind);
        SoftShadow(cr, look.ShadowOffset, look.ShadowOffset * 1.6, 5, look.ShadowAlpha);
        cairo_new_path(cr);
    }
    // Painting into an offscreen group lets the DEST_OUT bites below erase only the fruit and not
    // what the target already holds.
    if (look.Eaten) cairo_push_group(cr);
    switch (kind) {
    case 1: paintBanana(cr, c); break;
    case 2: paintStrawberry(cr, c); break;
    case 3: paintApple(cr, c); break;
    case 4: paintGrapes(cr, c); break;
    case 5: paintOrange(cr, c); break;
    default: paintPlum(cr, c); break;
    }
    if (look.Eaten) {
        // Dull the skin, then take the bites out and show pale flesh at their edges.
        cairo_save(cr);
        bodyPath(cr, kind);
        // The wash is filled inside the silhouette, and ATOP further limits it to pixels already
        // painted there, so no brown lands on transparent gaps.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        SetColor(cr, Hex(0x6b4a2a), 0.35);
        cairo_fill(cr);
        cairo_restore(cr);
        for (const auto& bite : kBites) {
            // A scallop of three round bites: pale flesh at the rim, the hole cut out inside it.
            cairo_save(cr);
            bodyPath(cr, kind);
            cairo_clip(cr);
            cairo_new_path(cr);
            // Each bite is three overlapping circles, with the outer two 4 units lower. For the
            // first bite (90, 44, 16), the centres fall at x 80.4, 90 and 99.6 with radius 12.92.
            // The clip keeps the flesh inside the fruit.
            for (int k = -1; k <= 1; ++k) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, bite[0] + k * bite[2] * 0.6, bite[1] + std::abs(k) * 4, bite[2] * 0.62 + 3, 0, 2 * M_PI);
            }
            SetColor(cr, Hex(0xfff2c8));
            cairo_fill(cr);
            cairo_restore(cr);
            cairo_save(cr);
            // DEST_OUT erases the group wherever these holes are filled; only the alpha of the
            // source matters, so black is arbitrary. Each hole is 3 units smaller in radius and
            // 2.5 units further right than its flesh circle. That leaves a rim about 5.5 units
            // wide on the left and 0.5 on the right.
            cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
            for (int k = -1; k <= 1; ++k) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, bite[0] + k * bite[2] * 0.6 + 2.5, bite[1] + std::abs(k) * 4, bite[2] * 0.62, 0, 2 * M_PI);
            }
            SetColor(cr, TRgb{0, 0, 0});
            cairo_fill(cr);
            cairo_restore(cr);
        }
        // Composites the bitten fruit onto the target. The outer restore then undoes the translate
        // and scale.
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
    }
    cairo_restore(cr);
}
