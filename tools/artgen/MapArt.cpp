// Images of the island map and of level selection: the sea with its six islands and their
// name signs, the title banner, the bobbing arrow, sun rays and clouds, the corner plates
// with their buttons, and on level selection the meadow, the level dots with their medals,
// the hanging sign that tells about a level, the island's banner and the trail's pebbles.
#include "ArtCatalog.h"
#include "Paint.h"
#include "WidgetPaint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

const TRgb kLeaf = Hex(0x3fa535);
const TRgb kLeafDark = Hex(0x1f5a14);
const TRgb kSand = Hex(0xf4dc9a);
const TRgb kSandDark = Hex(0x9a7a3a);
const TRgb kWood = Hex(0xb8773a);
const TRgb kWoodDark = Hex(0x5a3410);
const TRgb kGold = Hex(0xf2b51f);
const TRgb kGoldDeep = Hex(0xb8741a);
const TRgb kFrameEdge = Hex(0x6b3d0c);
const TRgb kCream = Hex(0xfff4e0);

void outline(cairo_t* cr, TRgb colour, double width, double alpha = 1)
{
    SetColor(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

double rad(double degrees) { return degrees * M_PI / 180; }

// ---- Islands ----

// A wobbly round shore around (cx, cy): a few harmonics give every island its own outline.
void shorePath(cairo_t* cr, double cx, double cy, double rx, double ry, unsigned seed, double wobble = 0.1)
{
    // The four harmonic amplitudes and phases are drawn in turn from a TScatter built on seed, so
    // a different seed gives the island a different outline.
    TScatter scatter(seed);
    double amp[4], phase[4];
    for (int k = 0; k < 4; ++k) {
        // Each higher harmonic gets a smaller share: k = 0 gets wobble times a draw in [0.3, 1], k
        // = 3 a quarter of that. With the default wobble 0.1, the amplitudes together stay below
        // 0.1 × (1 + 1/2 + 1/3 + 1/4) ≈ 0.21, so r stays within about 0.79 to 1.21 of the
        // half-axes.
        amp[k] = wobble * scatter.Range(0.3, 1.0) / (k + 1);
        phase[k] = scatter.Range(0, 2 * M_PI);
    }
    cairo_new_path(cr);
    // There are 97 points for i = 0..96. The point at i = 96 lies at a = 2π, and every harmonic
    // uses a whole multiple (k + 2) of a, so that point lands exactly on the first one and the
    // shore closes without a step.
    for (int i = 0; i <= 96; ++i) {
        const double a = i * 2 * M_PI / 96;
        double r = 1;
        for (int k = 0; k < 4; ++k) r += amp[k] * std::sin((k + 2) * a + phase[k]);
        const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

// Only the position, half-axes, seed and land colour are needed; islandBase derives the beach and
// land shapes from them.
struct TIslandLook {
    double Cx, Cy, Rx, Ry;   // the land within its tile
    // Sets the beach outline. The land uses Seed + 7, so its shore does not simply follow the
    // beach's.
    unsigned Seed;
    TRgb Land;               // the grass or ground inside the beach
};

// Beach and land of an island (the sea map glows where it lies); what grows on it is drawn
// by its own painter. Only the island itself is opaque, so a locked one shows its outline.
void islandBase(cairo_t* cr, const TIslandLook& look)
{
    // Beach.
    shorePath(cr, look.Cx, look.Cy, look.Rx, look.Ry, look.Seed);
    // The shadow and the lit fill both work on the beach path; the later outline strokes it, and
    // cairo_stroke clears it.
    SoftShadow(cr, 2, 3, 3, 0.35);
    // The light point sits up and to the left of the centre. Its radius is 1.3 times the larger
    // half-axis, so the fill covers the whole shore.
    FillLit(cr, look.Cx - look.Rx * 0.4, look.Cy - look.Ry * 0.5, std::max(look.Rx, look.Ry) * 1.3, kSand);
    outline(cr, kSandDark, 1.4);
    // Land.
    shorePath(cr, look.Cx - 2, look.Cy - 3, look.Rx * 0.8, look.Ry * 0.74, look.Seed + 7, 0.14);
    FillLit(cr, look.Cx - look.Rx * 0.4, look.Cy - look.Ry * 0.5, std::max(look.Rx, look.Ry) * 1.2, look.Land);
    outline(cr, Darker(look.Land, 0.45), 1.2, 0.8);
}

// Draws one palm whose trunk foot is at (x, y). The trunk curves up to the crown at (x + 0.2 size,
// y − size), where the fronds start.
void palm(cairo_t* cr, double x, double y, double size)
{
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + size * 0.1, y - size * 0.4, x + size * 0.25, y - size * 0.7, x + size * 0.2, y - size);
    // The round cap is set on cr itself and is not restored afterwards.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, Hex(0x6a4420));
    cairo_set_line_width(cr, size * 0.14);
    cairo_stroke(cr);
    const double tx = x + size * 0.2, ty = y - size;
    for (int f = 0; f < 6; ++f) {
        // The six fronds point at −170, −136, −102, −68, −34 and 0 degrees. Because cairo's y axis
        // points down, this fans them over the top of the crown, from left to right.
        const double a = rad(-170 + f * 34);
        // Saving and restoring around each frond keeps its translate and rotate from adding up
        // over the six fronds.
        cairo_save(cr);
        cairo_translate(cr, tx, ty);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, size * 0.25, -size * 0.22, size * 0.55, -size * 0.1, size * 0.7, size * 0.18);
        cairo_curve_to(cr, size * 0.45, size * 0.05, size * 0.25, size * 0.08, 0, 0);
        FillLit(cr, size * 0.2, -size * 0.1, size * 0.7, Hex(0x4cbf3a));
        outline(cr, kLeafDark, 0.9);
        cairo_restore(cr);
    }
}

// Draws a round crown: shadow, lit fill, an edge darker by half, then a small tilted gloss at the
// upper left.
void treeTop(cairo_t* cr, double x, double y, double r, TRgb colour)
{
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    SoftShadow(cr, 1.5, 2.5, 2, 0.35);
    FillLit(cr, x - r * 0.4, y - r * 0.4, r * 1.4, colour);
    outline(cr, Darker(colour, 0.5), 1);
    Gloss(cr, x - r * 0.3, y - r * 0.45, r * 0.4, r * 0.22, 0.35, -20);
}

// Each of the five petals is a circle of radius 0.5 r set 0.62 r from the centre, one every 72
// degrees. The yellow middle is filled last so it covers where the petals meet.
void blossom(cairo_t* cr, double x, double y, double r, TRgb colour)
{
    for (int p = 0; p < 5; ++p) {
        const double a = p * 2 * M_PI / 5;
        cairo_new_path(cr);
        cairo_arc(cr, x + std::cos(a) * r * 0.62, y + std::sin(a) * r * 0.62, r * 0.5, 0, 2 * M_PI);
        FillLit(cr, x - r * 0.3, y - r * 0.3, r * 1.4, colour);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.35, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffe45c));
    cairo_fill(cr);
}

// Draws six concentric half circles from π to 2π, which in cairo's y-down space is the upper half.
// With band = width / 6, band i is centred at r − (i + 0.5) band. For island 2 (r 62, width 18)
// that puts the red band at 60.5 and the violet one at 45.5.
void rainbowArc(cairo_t* cr, double cx, double cy, double r, double width, double alpha)
{
    const unsigned colours[] = {0xff4a4a, 0xff9a2a, 0xffe45c, 0x5ccf4a, 0x3f9fe8, 0x8a5be3};
    const double band = width / 6;
    for (int i = 0; i < 6; ++i) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, r - i * band - band / 2, M_PI, 2 * M_PI);
        SetColor(cr, Hex(colours[i]), alpha);
        // Each stroke is 0.4 wider than its band, so neighbouring colours overlap slightly and no
        // gap shows between them.
        cairo_set_line_width(cr, band + 0.4);
        cairo_stroke(cr);
    }
}

// Draws a kite from the base (x, y) up to the tip at y − h, widest (±0.22 h) at 0.55 h. A
// half-transparent white line from tip to base marks its ridge.
void crystal(cairo_t* cr, double x, double y, double h, TRgb colour)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x - h * 0.22, y - h * 0.55);
    cairo_line_to(cr, x, y - h);
    cairo_line_to(cr, x + h * 0.22, y - h * 0.55);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 1.5, 0.3);
    FillLit(cr, x - h * 0.1, y - h * 0.7, h * 0.8, colour);
    outline(cr, Darker(colour, 0.55), 1);
    cairo_move_to(cr, x, y - h);
    cairo_line_to(cr, x, y);
    outline(cr, Hex(0xffffff), 0.8, 0.5);
}

void paintIsland1(cairo_t* cr, int)
{
    // islandBase comes first; everything after paints over it in call order, so later items
    // overlap earlier ones.
    islandBase(cr, {98, 92, 86, 68, 11, Hex(0x6cc94a)});
    treeTop(cr, 70, 88, 11, Hex(0x4caf3a));
    treeTop(cr, 128, 100, 9, Hex(0x5cbf3a));
    // The palms come after the tree tops, so their fronds lie over the crowns.
    palm(cr, 62, 118, 40);
    palm(cr, 104, 96, 46);
    palm(cr, 140, 122, 34);
    // A hut on the beach.
    RoundedRectPath(cr, 36, 128, 22, 14, 2);
    // The roof triangle is drawn after the wall, and its base at y 130 overhangs the wall's top at
    // 128, hiding the wall's upper edge.
    FillLit(cr, 40, 130, 20, Hex(0xd8a060));
    outline(cr, kWoodDark, 1);
    cairo_move_to(cr, 32, 130);
    cairo_line_to(cr, 47, 118);
    cairo_line_to(cr, 62, 130);
    cairo_close_path(cr);
    FillLit(cr, 44, 120, 16, Hex(0xe8c86a));
    outline(cr, kWoodDark, 1);
}

void paintIsland2(cairo_t* cr, int)
{
    islandBase(cr, {100, 86, 90, 54, 23, Hex(0x7fd65a)});
    treeTop(cr, 62, 84, 14, Hex(0x6cc94a));
    treeTop(cr, 96, 74, 17, Hex(0x5cbf3a));
    treeTop(cr, 134, 88, 13, Hex(0x6cc94a));
    // Drawn after the trees, so the arc passes in front of them. Its outer edge of radius 62
    // around x 100 spans x 38 to 162.
    rainbowArc(cr, 100, 92, 62, 18, 0.9);
    blossom(cr, 74, 108, 5, Hex(0xff7aa8));
    blossom(cr, 126, 110, 5, Hex(0x9a7aff));
}

void paintIsland3(cairo_t* cr, int)
{
    islandBase(cr, {88, 66, 80, 50, 37, Hex(0x2f8f2c)});
    // Each entry holds x, y and radius of one crown.
    const double trees[][3] = {{50, 58, 13}, {76, 46, 15}, {106, 50, 14}, {128, 64, 12},
                               {64, 78, 12}, {94, 74, 14}, {118, 84, 10}};
    for (const auto& t : trees) treeTop(cr, t[0], t[1], t[2], Hex(0x2f9f34));
    // A waterfall from the jungle's hill into a pool.
    RoundedRectPath(cr, 84, 70, 8, 22, 3);
    SetColor(cr, Hex(0xc8f4ff), 0.9);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 88, 94, 7, 0, 2 * M_PI);
    SetColor(cr, Hex(0x5fc8f0));
    cairo_fill(cr);
}

void paintIsland4(cairo_t* cr, int)
{
    islandBase(cr, {92, 74, 84, 58, 41, Hex(0x8fdc5f)});
    // This scatter has its own fixed seed, separate from the shore's, and supplies every blossom's
    // angle, distance, size and position.
    TScatter scatter(44);
    const unsigned colours[] = {0xff6a8a, 0xffd35a, 0xb07aff, 0xff9a3a, 0xffffff};
    for (int i = 0; i < 26; ++i) {
        // The angle picks a direction, and the square root of Next() picks the distance. For draws
        // in [0, 1), the root pushes points outward so they spread over the ellipse's area
        // (half-axes 56 and 36 around (90, 72)) instead of bunching at its middle. Colours cycle
        // with i % 5.
        const double a = scatter.Range(0, 2 * M_PI), r = std::sqrt(scatter.Next());
        blossom(cr, 90 + std::cos(a) * r * 56, 72 + std::sin(a) * r * 36, scatter.Range(3.2, 5.2), Hex(colours[i % 5]));
    }
    treeTop(cr, 132, 70, 12, Hex(0xff9ac8));   // a blossoming tree
}

void paintIsland5(cairo_t* cr, int)
{
    // The island sits low in its 232-high tile, at Cy 150, leaving room for the mountain, whose
    // peak is at y 52.
    islandBase(cr, {98, 150, 86, 64, 53, Hex(0xb38be0)});
    // A glittering mountain with a little castle on top.
    cairo_move_to(cr, 34, 160);
    cairo_curve_to(cr, 60, 120, 80, 60, 98, 52);
    cairo_curve_to(cr, 116, 60, 138, 120, 164, 160);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 3, 3, 0.35);
    FillLit(cr, 80, 80, 110, Hex(0x8a6ad0));
    outline(cr, Hex(0x3a2a6a), 1.4);
    for (int tower = -1; tower <= 1; ++tower) {
        // The towers stand at x 82, 98 and 114, and the middle one is taller (44 against 30). Each
        // wall ends at y 76. The roof's base sits at 77 − h, one below the wall top, and its apex
        // at 61 − h; for the middle tower that is 33 and 17.
        const double x = 98 + tower * 16, h = tower == 0 ? 44 : 30;
        RoundedRectPath(cr, x - 6, 56 - h + 20, 12, h, 2);
        FillLit(cr, x - 3, 40, 20, Hex(0xf4eaff));
        outline(cr, Hex(0x4a3a7a), 1);
        cairo_move_to(cr, x - 8, 56 - h + 21);
        cairo_line_to(cr, x, 56 - h + 5);
        cairo_line_to(cr, x + 8, 56 - h + 21);
        cairo_close_path(cr);
        FillLit(cr, x - 2, 56 - h + 10, 12, Hex(0xe84aa8));
        outline(cr, Hex(0x6a1a4a), 1);
    }
    // The crystals are drawn last so they stand in front of the mountain's foot.
    crystal(cr, 52, 178, 26, Hex(0x7ae8ff));
    crystal(cr, 146, 182, 22, Hex(0xff9ae0));
    crystal(cr, 124, 196, 16, Hex(0xb0ff9a));
    Twinkle(cr, 120, 90, 7, 0.9);
    Twinkle(cr, 70, 120, 5, 0.8);
}

void paintIsland6(cairo_t* cr, int)
{
    // This is the smallest island (tile 144 by 88), so the shapes here are scaled down to match.
    islandBase(cr, {72, 48, 62, 34, 67, Hex(0x8fdc5f)});
    palm(cr, 108, 58, 30);
    // The heroine's cottage: cream walls, a red roof and a round window.
    RoundedRectPath(cr, 46, 38, 32, 22, 3);
    SoftShadow(cr, 1.5, 2, 2, 0.35);
    FillLit(cr, 52, 40, 30, kCream);
    outline(cr, kWoodDark, 1.1);
    cairo_move_to(cr, 40, 41);
    cairo_line_to(cr, 62, 22);
    cairo_line_to(cr, 84, 41);
    cairo_close_path(cr);
    FillLit(cr, 56, 26, 26, Hex(0xe8503a));
    outline(cr, Hex(0x6a1a0a), 1.1);
    RoundedRectPath(cr, 57, 47, 9, 13, 3);
    SetColor(cr, kWood);
    cairo_fill(cr);
    blossom(cr, 36, 58, 4, Hex(0xff7aa8));
    blossom(cr, 90, 64, 4, Hex(0xffd35a));
}

// ---- Map signs, title and arrow ----

const char* const kIslandNames[6] = {"TROPISCHE", "REGENBOGEN", "DSCHUNGEL", "BLUMEN", "FANTASIA", "ELOWAS INSEL"};

// A little wooden sign on a post, carrying the island's name.
void paintIslandNames(cairo_t* cr, int tile)
{
    // The post is drawn before the board, so the board covers its top end.
    RoundedRectPath(cr, 58, 34, 8, 14, 2);
    SetColor(cr, kWoodDark);
    cairo_fill(cr);
    // The board is 116 by 30. A second outline 2 to 3 inside it, at half alpha, gives a pale inner
    // rim.
    RoundedRectPath(cr, 4, 6, 116, 30, 9);
    SoftShadow(cr, 2, 3, 2.5, 0.4);
    FillVertical(cr, 6, 36, Hex(0xe0a060), Hex(0xa8662a), true);
    outline(cr, kWoodDark, 1.6);
    RoundedRectPath(cr, 8, 9, 108, 24, 7);
    outline(cr, Hex(0xffe0a8), 1, 0.5);
    TCaptionStyle style;
    style.CapHeight = 11;
    style.Outline = kWoodDark;
    style.OutlineWidth = 2.6;
    // tile indexes kIslandNames directly, so it must be 0 to 5. The text is placed at x 62, the
    // board's middle (4 + 116 / 2), with 104 as its width limit.
    PaintCaption(cr, kIslandNames[tile], 62, 21.5, 104, style);
}

// The map's title on a red ribbon with gold edges.
void paintMapTitle(cairo_t* cr, int)
{
    // Draws the ribbon's two tails, side −1 on the left and +1 on the right. Their inner ends sit
    // at 150 ± 118 (32 and 268), under the banner body that is drawn next. The V notch points 14
    // inward from the outer edge: from x 6 to 20 on the left, from 294 to 280 on the right.
    for (int side = -1; side <= 1; side += 2) {
        const double x = side < 0 ? 6 : 294;
        cairo_move_to(cr, 150 + side * 118, 18);
        cairo_line_to(cr, x, 26);
        cairo_line_to(cr, x + side * -14, 40);
        cairo_line_to(cr, x, 54);
        cairo_line_to(cr, 150 + side * 118, 56);
        cairo_close_path(cr);
        FillVertical(cr, 18, 56, Hex(0xc0302a), Hex(0x801a16));
    }
    cairo_move_to(cr, 30, 8);
    cairo_curve_to(cr, 110, 2, 190, 2, 270, 8);
    cairo_line_to(cr, 270, 50);
    cairo_curve_to(cr, 190, 44, 110, 44, 30, 50);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 4, 3, 0.4);
    FillVertical(cr, 4, 50, Hex(0xf0584a), Hex(0xb02a22), true);
    outline(cr, Hex(0xfff1a8), 3);
    // The body is traced again because the previous outline's stroke cleared the path. The dark
    // 1.2 line on the middle of the 3-wide pale stroke leaves pale edges on both sides of it.
    cairo_move_to(cr, 30, 8);
    cairo_curve_to(cr, 110, 2, 190, 2, 270, 8);
    cairo_line_to(cr, 270, 50);
    cairo_curve_to(cr, 190, 44, 110, 44, 30, 50);
    cairo_close_path(cr);
    outline(cr, Hex(0x5a0a06), 1.2);
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 22;
    style.Top = Hex(0xffffff);
    style.Bottom = Hex(0xffe680);
    style.Outline = Hex(0x5a0a06);
    style.OutlineWidth = 3.4;
    PaintCaption(cr, "INSELKARTE", 150, 27, 226, style);
}

// A red arrow pointing down at the picked island, bobbing through its 18 frames.
void paintMapArrow(cairo_t* cr, int tile)
{
    // Tiles 0 to 17 walk through one full sine period, 20 degrees per tile, so the bob moves at
    // most 5 up and 5 down.
    const double phase = tile * 2 * M_PI / 18;
    const double dy = 5 * std::sin(phase);
    // The squash applies only while the sine is positive, which is when the arrow is lowest (y
    // points down). The height shrinks by up to 6 percent and the width grows by the same amount.
    // At tile 4 (80 degrees): dy ≈ 4.9, height factor ≈ 0.94, width factor ≈ 1.06. Tiles 9 to 17
    // get no squash.
    const double squash = 1 - 0.06 * std::max(0.0, std::sin(phase));
    cairo_save(cr);
    // The scale is applied after the translate, so the squash pivots about the point (20, 30 +
    // dy). The arrow runs from y −24 to its tip at 19 around that point.
    cairo_translate(cr, 20, 30 + dy);
    cairo_scale(cr, 1 + (1 - squash), squash);
    cairo_move_to(cr, -8, -24);
    cairo_line_to(cr, 8, -24);
    cairo_line_to(cr, 8, -2);
    cairo_line_to(cr, 17, -2);
    cairo_line_to(cr, 0, 19);
    cairo_line_to(cr, -17, -2);
    cairo_line_to(cr, -8, -2);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 3, 2, 0.45);
    FillLit(cr, -6, -14, 34, Hex(0xff5a3a));
    outline(cr, Hex(0x6a1006), 1.6);
    // A thin white line down the left of the shaft serves as a highlight.
    cairo_move_to(cr, -5, -21);
    cairo_line_to(cr, -5, 0);
    outline(cr, Hex(0xffffff), 2, 0.55);
    cairo_restore(cr);
}

// Warm sun rays fanning from the middle, added onto the sea.
void paintMapSunShine(cairo_t* cr, int)
{
    // c is the centre of the 240-square tile.
    const double c = 120;
    for (int ray = 0; ray < 14; ++ray) {
        // The rays are spaced 360 / 14 ≈ 25.7 degrees apart, each moved by up to ±7 degrees. Each
        // half-width is 6 ± 4 degrees, so the wedges range from about 4 to 20 degrees wide.
        const double a = rad(ray * 360.0 / 14 + 7 * std::sin(ray * 2.3));
        const double width = rad(6 + 4 * std::sin(ray * 1.7));
        cairo_move_to(cr, c, c);
        cairo_arc(cr, c, c, 118, a - width, a + width);
        cairo_close_path(cr);
        // Each wedge fades from strong near the centre to fully clear at its rim of 118. The
        // pattern is destroyed right after the fill; cairo_set_source keeps its own reference
        // while the pattern is in use.
        cairo_pattern_t* fade = cairo_pattern_create_radial(c, c, 4, c, c, 118);
        AddStop(fade, 0, Hex(0xfff4c0), 0.85);
        AddStop(fade, 0.5, Hex(0xffe08a), 0.35);
        AddStop(fade, 1, Hex(0xffd060), 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    // The soft light is added last, over the point where all the wedges meet.
    SoftLight(cr, c, c, 60, Hex(0xfff8d8), 0.9);
}

void cloudPath(cairo_t* cr, double cx, double cy, double s)
{
    cairo_new_path(cr);
    // Each puff holds an x offset, a y offset and a radius, in units of 30 × s. With s = 0.95, the
    // largest puff has radius 1.2 × 30 × 0.95 = 34.2.
    const double puffs[][3] = {{-1.9, 0.3, 0.7}, {-1.0, -0.3, 1.0}, {0.2, -0.6, 1.2}, {1.3, -0.2, 0.95}, {2.1, 0.35, 0.65}};
    for (const auto& puff : puffs) {
        // Starting a new sub-path keeps cairo from drawing a line from the previous puff's end to
        // the next arc's start.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + puff[0] * 30 * s, cy + puff[1] * 30 * s, puff[2] * 30 * s, 0, 2 * M_PI);
    }
    cairo_new_sub_path(cr);
    // The rounded base is 136 s wide from cx − 64 s, which gives the cloud a flat bottom under the
    // puffs.
    RoundedRectPath(cr, cx - 64 * s, cy + 2 * s, 136 * s, 26 * s, 13 * s);
}

void paintMapClouds(cairo_t* cr, int)
{
    cloudPath(cr, 104, 52, 0.95);
    // The gradient runs from y 8 to 90 and goes from near-white at the top to a pale blue-grey at
    // the bottom.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 8, 0, 90);
    AddStop(shade, 0, Hex(0xffffff), 0.95);
    AddStop(shade, 1, Hex(0xcfe0f2), 0.85);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

// ---- Buttons and the plates they sit on ----

TPaintTile button(TRgb base, const char* caption, double w, double h)
{
    // The lambda captures base, caption, w and h by value and maps tile to a button state through
    // ButtonStateOfTile. Each button using it is registered with three tiles. The captions passed
    // in are string literals, which last for the whole program.
    return [=](cairo_t* cr, int tile) { PaintButton(cr, w, h, base, ButtonStateOfTile(tile), caption); };
}

// A wooden corner plate with a leafy sprig; the button sits on its middle.
void cornerPanel(cairo_t* cr, bool left)
{
    // For the right panel, translate(125) followed by scale(−1, 1) maps x to 125 − x. The same
    // path then comes out mirrored within the 125-wide tile.
    cairo_save(cr);
    if (!left) {
        cairo_translate(cr, 125, 0);
        cairo_scale(cr, -1, 1);
    }
    cairo_move_to(cr, 0, 8);
    cairo_line_to(cr, 96, 8);
    // Only the top corner away from the screen's edge is rounded, curving from (96, 8) down to
    // (123, 40).
    cairo_curve_to(cr, 116, 8, 123, 20, 123, 40);
    cairo_line_to(cr, 123, 81);
    cairo_line_to(cr, 0, 81);
    cairo_close_path(cr);
    // The negative offsets throw the shadow up and to the left.
    SoftShadow(cr, -1, -2, 3, 0.35);
    FillVertical(cr, 8, 81, Hex(0xd89450), Hex(0x8a5222), true);
    outline(cr, kWoodDark, 2);
    for (int plank = 1; plank < 3; ++plank) {
        // The plank lines sit at y 32 and 56, splitting the plate into three boards.
        cairo_move_to(cr, 0, 8 + plank * 24);
        cairo_line_to(cr, 122, 8 + plank * 24);
        outline(cr, kWoodDark, 1, 0.35);
    }
    cairo_move_to(cr, 2, 12);
    cairo_line_to(cr, 96, 12);
    cairo_curve_to(cr, 112, 12, 119, 22, 119, 40);
    outline(cr, Hex(0xffe0a8), 1.2, 0.5);
    cairo_restore(cr);
}

void paintCornerLeft(cairo_t* cr, int) { cornerPanel(cr, true); }
void paintCornerRight(cairo_t* cr, int) { cornerPanel(cr, false); }

// The plank the island shortcut's button looks through.
void paintShortcutPanel(cairo_t* cr, int)
{
    RoundedRectPath(cr, 1, 1, 172, 42, 14);
    SoftShadow(cr, 1.5, 2.5, 2, 0.4);
    FillVertical(cr, 1, 43, Hex(0xd89450), Hex(0x8a5222), true);
    outline(cr, kWoodDark, 1.6);
    // The well is 140 by 32 at (17, 6), the same size the shortcut button is registered with.
    CutButtonWell(cr, 17, 6, 140, 32, 16);
}

// ---- Level selection ----

// The meadow of a level island seen from above: sky at the top, then the island's grass, with
// sea and beach in the lower corners.
void paintLevelSelBG(cairo_t* cr, int)
{
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillVertical(cr, 0, 180, Hex(0x6ec6f4), Hex(0xd8f2ff));
    // The grass rectangle starts at 150 and covers the sky below that line.
    cairo_rectangle(cr, 0, 150, 800, 450);
    FillVertical(cr, 150, 600, Hex(0x8ad85a), Hex(0x5cb83a));
    // Sea in the lower corners, with a beach.
    for (int side = 0; side < 2; ++side) {
        // Both circles are centred off the canvas (x −40 and 840, y 640), so only their upper
        // parts show in the corners. The sand circle's top is at 470 and the water's at 510, which
        // leaves a 40-high beach above the water.
        const double cx = side == 0 ? -40 : 840;
        cairo_new_path(cr);
        cairo_arc(cr, cx, 640, 170, 0, 2 * M_PI);
        SetColor(cr, kSand);
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, cx, 650, 140, 0, 2 * M_PI);
        // The gradient spans 510 to 650, from the water circle's top to its centre.
        FillVertical(cr, 510, 650, Hex(0x5fd8e8), Hex(0x1f8ac0));
    }
    // Grass texture, tufts and flowers, lighter in the middle where the trail runs.
    TScatter scatter(5);
    for (int i = 0; i < 900; ++i) {
        // Blades are scattered from y 160 downward, each 3 to 7 long with a small sideways lean.
        // Half are dark and half light, all at alpha 0.5.
        const double x = scatter.Range(0, 800), y = scatter.Range(160, 600);
        const double len = scatter.Range(3, 7);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + scatter.Range(-2, 2), y - len);
        SetColor(cr, scatter.Next() < 0.5 ? Hex(0x4caf3a) : Hex(0xa8e878), 0.5);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    const unsigned colours[] = {0xff7aa8, 0xffe45c, 0xffffff, 0xb07aff};
    for (int i = 0; i < 90; ++i) {
        const double x = scatter.Range(0, 800), y = scatter.Range(170, 600);
        blossom(cr, x, y, scatter.Range(2, 3.6), Hex(colours[i % 4]));
    }
    // Bushes along the edges.
    for (int i = 0; i < 16; ++i) {
        // Bushes with even i stand at the left edge (x −10 to 30) and odd ones at the right (770
        // to 810). Their y rises from 200 to 500 in steps of 20.
        const double t = i / 15.0;
        const double x = i % 2 == 0 ? scatter.Range(-10, 30) : scatter.Range(770, 810);
        treeTop(cr, x, 200 + t * 300, scatter.Range(14, 24), Hex(0x3fa535));
    }
    // A soft vignette pulls the eye inwards.
    cairo_rectangle(cr, 0, 0, 800, 600);
    // The darkening is clear within 260 of (400, 340) and reaches 0.35 alpha at 560, so only the
    // corners get noticeably darker.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(400, 340, 260, 400, 340, 560);
    AddStop(vignette, 0, Hex(0x000000), 0);
    AddStop(vignette, 1, Hex(0x0a3a10), 0.35);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);
}

// The far side of the island over the clouds' lower edge: distant sea, hills and palms, fading
// out into the meadow.
void paintLevelSelBGTop(cairo_t* cr, int)
{
    // This is a 24-high band of distant sea, from y 108 to 132.
    cairo_rectangle(cr, 0, 108, 800, 24);
    FillVertical(cr, 108, 132, Hex(0x3fb0e0), Hex(0x7fd8f0));
    cairo_move_to(cr, 0, 210);
    for (double x = 0; x <= 800; x += 8)
        cairo_line_to(cr, x, 136 - 12 * std::sin(x / 70) - 8 * std::sin(x / 23 + 1));
    cairo_line_to(cr, 800, 210);
    cairo_close_path(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 120, 0, 210);
    AddStop(fade, 0, Hex(0x6cc94a));
    AddStop(fade, 0.55, Hex(0x86d65a));
    // The last stop's alpha is 0, so the hills fade out by the tile's bottom at 210.
    AddStop(fade, 1, Hex(0x8ad85a), 0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    TScatter scatter(9);
    for (int i = 0; i < 12; ++i) {
        // The palms are spaced 66 apart with ±12 jitter. Their feet follow a damped copy (6
        // against 12) of the hills' slow wave.
        const double x = 30 + i * 66 + scatter.Range(-12, 12);
        palm(cr, x, 140 - 6 * std::sin(x / 70), scatter.Range(26, 36));
    }
}

// Indexed by the medal kind, 0 to 2; the painters pass their tile number straight through as kind.
const TRgb kMedalColours[3] = {Hex(0xd98a4a), Hex(0xd8e0ea), Hex(0xffd23a)};   // bronze, silver, gold

void medalDisc(cairo_t* cr, double cx, double cy, double r, int kind)
{
    const TRgb c = kMedalColours[kind];
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SoftShadow(cr, r * 0.1, r * 0.15, r * 0.12, 0.4);
    FillLit(cr, cx - r * 0.35, cy - r * 0.35, r * 1.4, c);
    // The edge is one tenth of r wide but never under 1: for r 13 that gives 1.3.
    outline(cr, Darker(c, 0.55), std::max(1.0, r * 0.1));
    // The five-point star points up (−90) and has an outer radius of 0.58 r and an inner one of
    // 0.25 r. fill_preserve keeps the star's path so the next outline can stroke it.
    StarPath(cr, cx, cy, 5, r * 0.58, r * 0.25, -90);
    SetColor(cr, Lighter(c, 0.45));
    cairo_fill_preserve(cr);
    outline(cr, Darker(c, 0.4), 0.8, 0.7);
    Gloss(cr, cx - r * 0.3, cy - r * 0.45, r * 0.45, r * 0.22, 0.6, -25);
}

// Draws a strip with a V cut up into its bottom; lean shifts the bottom sideways. For the dot
// medal's left ribbon (x 8, w 8, h 22, lean −3), the top runs from 8 to 16 at y 24, the bottom
// corners sit at 5 and 13 at y 46, and the notch rises to (9, 42.8).
void ribbon(cairo_t* cr, double x, double y, double w, double h, double lean)
{
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w, y);
    cairo_line_to(cr, x + w + lean, y + h);
    cairo_line_to(cr, x + w / 2 + lean, y + h - w * 0.4);
    cairo_line_to(cr, x + lean, y + h);
    cairo_close_path(cr);
    FillVertical(cr, y, y + h, Hex(0x3f8fd8), Hex(0x1f4f9a), true);
    outline(cr, Hex(0x0f2a5a), 1);
}

// The medal a played dot wears, hanging from its ribbon, bronze, silver and gold.
void paintDotMedal(cairo_t* cr, int kind)
{
    // The ribbons lean apart and are drawn first. The disc (y 3 to 29) then covers their upper
    // ends, so they hang below it.
    ribbon(cr, 8, 24, 8, 22, -3);
    ribbon(cr, 19, 24, 8, 22, 3);
    medalDisc(cr, 17, 16, 13, kind);
}

// The medal on the level sign.
void paintSignMedal(cairo_t* cr, int kind)
{
    // Here the ribbons start at the tile's top and the disc hangs beneath them, centred at y 22,
    // covering their lower ends.
    ribbon(cr, 10, 1, 7, 14, -1);
    ribbon(cr, 19, 1, 7, 14, 1);
    medalDisc(cr, 18, 22, 14, kind);
}

// A level's stepping stone: grey and locked, a glossy gold button, and the turning halo.
void paintLevelDot(cairo_t* cr, int tile)
{
    // c is the middle of the 73-square tile. Tile 2 draws only the halo and returns early, tile 0
    // is the locked stone, and any other tile takes the gold path.
    const double c = 36.5;
    if (tile == 2) {
        // A ring of light just outside the stone with uneven rays, so its turning shows; the
        // stone itself stays clear of it.
        cairo_new_path(cr);
        cairo_arc(cr, c, c, 35, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
        // The inner circle is traced the opposite way, so under cairo's default winding fill rule
        // it leaves a hole. The glow therefore fills only the ring between radii 23 and 35.
        cairo_arc_negative(cr, c, c, 23, 2 * M_PI, 0);
        cairo_pattern_t* ring = cairo_pattern_create_radial(c, c, 23, c, c, 35);
        AddStop(ring, 0, Hex(0xffe680), 0.45);
        AddStop(ring, 1, Hex(0xffd040), 0);
        cairo_set_source(cr, ring);
        cairo_fill(cr);
        cairo_pattern_destroy(ring);
        for (int ray = 0; ray < 6; ++ray) {
            // The rays are spaced 60 degrees apart, with odd ones pushed another 15 degrees. Each
            // narrows from ±0.14 rad at radius 24 to ±0.05 at its end, 36 for even rays and 30 for
            // odd ones.
            const double a = rad(ray * 60 + 15 * (ray % 2));
            cairo_new_path(cr);
            cairo_arc(cr, c, c, 24, a - 0.14, a + 0.14);
            cairo_arc_negative(cr, c, c, ray % 2 == 0 ? 36 : 30, a + 0.05, a - 0.05);
            cairo_close_path(cr);
            SetColor(cr, Hex(0xfff4c0), 0.4);
            cairo_fill(cr);
        }
        Twinkle(cr, c + 22, c - 14, 7, 0.9);
        Twinkle(cr, c - 18, c + 20, 5, 0.7);
        return;
    }
    const bool locked = tile == 0;
    cairo_new_path(cr);
    // A plain dark disc 2 lower gives the stone a hard shadow beneath its soft one.
    cairo_arc(cr, c, c + 2, 24, 0, 2 * M_PI);
    SetColor(cr, Hex(0x000000), 0.25);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 24, 0, 2 * M_PI);
    SoftShadow(cr, 2, 3, 2.5, 0.4);
    FillLit(cr, c - 8, c - 9, 30, locked ? Hex(0x9aa0a8) : Hex(0xffffff));
    outline(cr, locked ? Hex(0x4a5058) : Hex(0x8a5206), 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 18, 0, 2 * M_PI);
    FillLit(cr, c - 6, c - 7, 24, locked ? Hex(0x7a8088) : Hex(0xffb52a));
    outline(cr, locked ? Hex(0x3a4048) : Hex(0x8a4a06), 1.2);
    if (locked) {
        // A little padlock.
        cairo_new_path(cr);
        // The shackle is the upper half of a radius-6 circle, stroked 2.6 wide. The body drawn
        // next begins at its centre line, hiding its ends.
        cairo_arc(cr, c, c - 3, 6, M_PI, 2 * M_PI);
        outline(cr, Hex(0x2a3038), 2.6);
        RoundedRectPath(cr, c - 8, c - 3, 16, 12, 2.5);
        FillLit(cr, c - 4, c - 2, 12, Hex(0xc8ccd2));
        outline(cr, Hex(0x2a3038), 1.2);
        return;
    }
    StarPath(cr, c, c, 5, 11, 5, -90);
    SetColor(cr, Hex(0xfff6c8));
    cairo_fill_preserve(cr);
    outline(cr, Hex(0xb8741a), 0.9);
    Gloss(cr, c - 7, c - 12, 10, 5, 0.7, -25);
}

// The sign that hangs over level selection, on two ropes.
void paintInfoPanel(cairo_t* cr, int)
{
    for (int side = 0; side < 2; ++side) {
        // The ropes hang at x 40 and 290. Each is a thick dark line with a dashed light line laid
        // over it on the same path.
        const double x = side == 0 ? 40 : 290;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 18);
        outline(cr, Hex(0x8a6a3a), 3.2);
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 18);
        const double dash[] = {2.5, 2.5};
        cairo_set_dash(cr, dash, 2, 0);
        outline(cr, Hex(0xe8c88a), 1.6);
        // The dash is part of cr's state, so it is cleared here; otherwise the board's outline and
        // every later stroke would come out dashed.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    RoundedRectPath(cr, 6, 8, 318, 176, 18);
    SoftShadow(cr, 3, 5, 4, 0.45);
    FillVertical(cr, 8, 184, Hex(0xe09c58), Hex(0x9a5a26), true);
    outline(cr, kWoodDark, 2.2);
    for (int plank = 1; plank < 4; ++plank) {
        // The plank lines sit at y 52, 96 and 140.
        cairo_move_to(cr, 10, 8 + plank * 44);
        cairo_line_to(cr, 320, 8 + plank * 44);
        outline(cr, kWoodDark, 1, 0.25);
    }
    // The parchment that carries the level's details.
    RoundedRectPath(cr, 142, 46, 172, 126, 10);
    FillVertical(cr, 46, 172, Hex(0xfff8e8), Hex(0xf0dcb0), true);
    outline(cr, kFrameEdge, 1.4);
    // The well of the objective's emblem.
    cairo_new_path(cr);
    // The well's circle spans x 46 to 162, so it overlaps the parchment's left edge at 142. It is
    // drawn after the parchment and covers that part of it.
    cairo_arc(cr, 104, 116, 58, 0, 2 * M_PI);
    FillLit(cr, 120, 130, 70, Hex(0x6a3a14));
    outline(cr, Hex(0xffd89a), 1.4, 0.6);
    // "LEVEL" before the island and level number, and the dash between them.
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 14;
    style.Outline = kWoodDark;
    style.OutlineWidth = 2.8;
    PaintCaptionLeft(cr, "LEVEL", 92, 23, 70, style);
    RoundedRectPath(cr, 182, 21, 6, 3.5, 1.5);
    SetColor(cr, Hex(0xffffff));
    cairo_fill_preserve(cr);
    outline(cr, kWoodDark, 1);
    // These are two gold nail heads near the board's upper corners, at x 16 and 314.
    for (const double x : {16.0, 314.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, x, 18, 3, 0, 2 * M_PI);
        FillLit(cr, x - 1, 17, 4, kGold);
    }
}

void paintSignDigit(cairo_t* cr, int digit)
{
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 15;
    style.Outline = kWoodDark;
    style.OutlineWidth = 2.8;
    // digit becomes a one-character, null-terminated string. The registration gives this painter
    // ten tiles, one per digit 0 to 9.
    const char text[2] = {static_cast<char>('0' + digit), 0};
    PaintCaption(cr, text, 8, 11, 20, style);
}

// Minutes and seconds on the parchment; tile 10 is the colon.
void paintTimeDigit(cairo_t* cr, int tile)
{
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 11;
    style.Top = Hex(0x8a4a06);
    style.Bottom = Hex(0x5a2a02);
    style.Outline = Hex(0xfff4d0);
    style.OutlineWidth = 1.6;
    style.ShadowAlpha = 0.15;
    // Tiles 0 to 9 map to their digit characters and tile 10 to the colon, which makes eleven
    // tiles.
    const char text[2] = {tile == 10 ? ':' : static_cast<char>('0' + tile), 0};
    PaintCaption(cr, text, 5.5, 8, 13, style);
}

const char* const kPanelCaptions[4] = {"NOCH NICHT GESPIELT", "BESTZEIT", "ACTION", "HERAUSFORDERUNG"};

void paintPanelCaption(cairo_t* cr, int tile)
{
    TCaptionStyle style;
    style.CapHeight = 10;
    // Tiles 2 and 3 get red text and tiles 0 and 1 brown text.
    style.Top = tile >= 2 ? Hex(0xe0453a) : Hex(0x6a3a10);
    style.Bottom = tile >= 2 ? Hex(0xa02a1a) : Hex(0x4a2406);
    style.Outline = Hex(0xfff8e8);
    style.OutlineWidth = 1.6;
    style.ShadowAlpha = 0.12;
    // Tile 1 gets a 78 width limit; the others get 160 of the 180-wide tile.
    PaintCaptionLeft(cr, kPanelCaptions[tile], 4, 11, tile == 1 ? 78 : 160, style);
}

const char* const kIslandTitles[6] = {"TROPISCHE INSEL", "REGENBOGEN INSEL", "DSCHUNGEL INSEL", "BLUMEN INSEL",
                                      "FANTASIA INSEL", "ELOWAS INSEL"};
// Each island's banner colour, at the same index as its title.
const unsigned kIslandColours[6] = {0x2fa8c8, 0xe0553a, 0x2f8f2c, 0xe0508a, 0x7a4ad0, 0xf08a24};

// The island's banner in the top-left corner.
void paintIslandLogo(cairo_t* cr, int tile)
{
    const TRgb c = Hex(kIslandColours[tile]);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 236, 0);
    cairo_curve_to(cr, 246, 18, 246, 40, 232, 60);
    cairo_curve_to(cr, 160, 70, 60, 66, 0, 62);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 4, 3, 0.4);
    // The fill runs from a lighter to a darker version of the island's colour, top to bottom.
    FillVertical(cr, 0, 66, Lighter(c, 0.2), Darker(c, 0.2), true);
    outline(cr, Hex(0xfff1a8), 3);
    // The path is retraced without closing it, so the dark line leaves out the left edge along x
    // 0; the straight top edge at y 0 is still stroked.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 236, 0);
    cairo_curve_to(cr, 246, 18, 246, 40, 232, 60);
    cairo_curve_to(cr, 160, 70, 60, 66, 0, 62);
    outline(cr, Darker(c, 0.6), 1.2);
    Gloss(cr, 110, 14, 100, 9, 0.35);
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 17;
    style.Outline = Darker(c, 0.65);
    style.OutlineWidth = 3.2;
    // The title is placed at x 118, about the middle of the banner's 236-wide top edge.
    PaintCaption(cr, kIslandTitles[tile], 118, 30, 214, style);
}

void paintRainbow(cairo_t* cr, int)
{
    // The rainbow's centre is at (150, 146) with radius 140 and width 42, so each band is 7 wide.
    // Its feet reach x 10 and 290, where the two small clouds (s 0.32) sit at y 132.
    rainbowArc(cr, 150, 146, 140, 42, 0.55);
    for (const double x : {22.0, 278.0}) {
        cloudPath(cr, x, 132, 0.32);
        SetColor(cr, Hex(0xffffff), 0.92);
        cairo_fill(cr);
    }
}

// The mark of a level where the island's boss waits: a cheeky horned monster face.
void paintBossIcon(cairo_t* cr, int)
{
    for (int side = -1; side <= 1; side += 2) {
        // The horns are triangles whose bases lie inside the head, which is drawn next and covers
        // them. Their tips reach x 4 and 30 at y 1.
        cairo_move_to(cr, 17 + side * 7, 9);
        cairo_line_to(cr, 17 + side * 13, 1);
        cairo_line_to(cr, 17 + side * 11, 11);
        cairo_close_path(cr);
        FillLit(cr, 17 + side * 10, 4, 8, Hex(0xfff1d0));
        outline(cr, Hex(0x5a3a1a), 1);
    }
    cairo_new_path(cr);
    cairo_arc(cr, 17, 19, 13, 0, 2 * M_PI);
    SoftShadow(cr, 1.5, 2, 1.5, 0.4);
    FillLit(cr, 12, 14, 18, Hex(0xc04ae0));
    outline(cr, Hex(0x3a0a4a), 1.4);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // The white eyes sit at x 12 and 22. The pupils are both shifted 0.8 right and 0.6 down,
        // so both look the same way.
        cairo_arc(cr, 17 + side * 5, 17, 3.4, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
        cairo_new_path(cr);
        cairo_arc(cr, 17 + side * 5 + 0.8, 17.6, 1.7, 0, 2 * M_PI);
        SetColor(cr, Hex(0x1a0a24));
        cairo_fill(cr);
        // Each brow slopes from high at the outside (17 ± 9, 12) to low at the inside (17 ± 2,
        // 14).
        cairo_move_to(cr, 17 + side * 9, 12);
        cairo_line_to(cr, 17 + side * 2, 14);
        outline(cr, Hex(0x3a0a4a), 1.4);
    }
    cairo_move_to(cr, 11, 24);
    cairo_curve_to(cr, 14, 27, 20, 27, 23, 24);
    outline(cr, Hex(0x3a0a4a), 1.2);
    // Two small white fangs hang from the mouth's curve at x 13.5 and 20.5.
    for (const double x : {13.5, 20.5}) {
        cairo_move_to(cr, x - 1.6, 25);
        cairo_line_to(cr, x, 28.5);
        cairo_line_to(cr, x + 1.6, 25.4);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
    }
}

// Pebbles of the trail between the dots, three shapes.
void paintTrail(cairo_t* cr, int tile)
{
    // The pebble shrinks with tile: 5.5 by 3.6 at tile 0, 4.7 by 3.2 at tile 1 and 3.9 by 2.8 at
    // tile 2.
    const double rx = 5.5 - tile * 0.8, ry = 3.6 - tile * 0.4;
    cairo_save(cr);
    cairo_translate(cr, 7, 5);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The unit circle is built under the scale, and the matrix is restored before filling and
    // stroking. The outline's width is therefore not stretched by the ellipse's axes.
    cairo_restore(cr);
    // Only tile 1 uses the darker sand colour.
    FillLit(cr, 5, 3, 8, tile == 1 ? Hex(0xe8d4a8) : Hex(0xf4e4bc));
    outline(cr, Hex(0x9a7a4a), 0.9, 0.8);
}

// A soft glow with a few slow rays, behind whatever asks to be noticed.
void paintGeneralShine(cairo_t* cr, int)
{
    SoftLight(cr, 55, 55, 54, Hex(0xfff4c0), 0.8);
    for (int ray = 0; ray < 8; ++ray) {
        // The rays are spaced 45 degrees apart, each moved by 0, 10 or 20 degrees depending on ray
        // % 3. Even rays reach 54 and odd ones 40, each ±0.12 rad wide.
        const double a = rad(ray * 45 + 10 * (ray % 3));
        cairo_move_to(cr, 55, 55);
        cairo_arc(cr, 55, 55, ray % 2 == 0 ? 54 : 40, a - 0.12, a + 0.12);
        cairo_close_path(cr);
        cairo_pattern_t* fade = cairo_pattern_create_radial(55, 55, 6, 55, 55, 54);
        AddStop(fade, 0, Hex(0xffffff), 0.7);
        AddStop(fade, 1, Hex(0xffe680), 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
}

// ---- The sea of the map ----

void paintMapBG(cairo_t* cr, int)
{
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_pattern_t* sea = cairo_pattern_create_radial(400, 300, 60, 400, 300, 520);
    AddStop(sea, 0, Hex(0x4fd0e8));
    AddStop(sea, 0.6, Hex(0x2a9fd0));
    AddStop(sea, 1, Hex(0x15609a));
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    // Light patches of shallow water under the islands (their places on the map).
    const double shallows[][4] = {{250, 430, 120, 95}, {155, 270, 120, 85}, {409, 250, 105, 75},
                                  {580, 420, 110, 80}, {656, 290, 110, 130}, {410, 370, 85, 55}};
    for (const auto& s : shallows) {
        cairo_save(cr);
        // As in paintTrail, the ellipse is built under a scale that is restored before filling.
        // The circular glow then has the larger half-axis as its radius.
        cairo_translate(cr, s[0], s[1] - 65);
        cairo_scale(cr, s[2], s[3]);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_pattern_t* glow = cairo_pattern_create_radial(s[0], s[1] - 65, 0, s[0], s[1] - 65, std::max(s[2], s[3]));
        AddStop(glow, 0, Hex(0x9ff4f0), 0.55);
        AddStop(glow, 1, Hex(0x9ff4f0), 0);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    // Little waves.
    TScatter scatter(3);
    for (int i = 0; i < 140; ++i) {
        // There are 140 small waves, each made of two humps 3 high and 2w long in all (12 to 28),
        // at random opacity.
        const double x = scatter.Range(0, 800), y = scatter.Range(0, 600), w = scatter.Range(6, 14);
        cairo_move_to(cr, x - w, y);
        cairo_curve_to(cr, x - w / 2, y - 3, x - w / 4, y - 3, x, y);
        cairo_curve_to(cr, x + w / 4, y - 3, x + w / 2, y - 3, x + w, y);
        SetColor(cr, Hex(0xffffff), scatter.Range(0.2, 0.45));
        cairo_set_line_width(cr, 1.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // The sailing route from island to island.
    const double route[][2] = {{250, 365}, {200, 290}, {155, 205}, {290, 160}, {409, 185},
                               {500, 270}, {580, 355}, {640, 300}, {656, 225}};
    cairo_move_to(cr, route[0][0], route[0][1]);
    // The loop runs for i = 1, 3, 5 and 7. Each odd point serves as both control points and the
    // next even point as the end, which makes four curves through points 0, 2, 4, 6 and 8. The odd
    // points only pull the route. The first curve leaves (250, 365), bends toward (200, 290) and
    // ends at (155, 205).
    for (int i = 1; i + 1 < 9; i += 2)
        cairo_curve_to(cr, route[i][0], route[i][1], route[i][0], route[i][1], route[i + 1][0], route[i + 1][1]);
    const double dash[] = {7, 7};
    cairo_set_dash(cr, dash, 2, 0);
    outline(cr, Hex(0xffffff), 2.4, 0.5);
    // The dash is cleared so the compass's outlines are drawn solid.
    cairo_set_dash(cr, nullptr, 0, 0);
    // A compass rose in the lower middle of the sea.
    const double cx = 118, cy = 470;
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
    SetColor(cr, kCream, 0.35);
    cairo_fill_preserve(cr);
    outline(cr, Hex(0xffffff), 1.4, 0.6);
    // The first star has four points reaching out to 40, beyond the disc of radius 30. The second
    // star is smaller and turned 45 degrees, so its points fall between the first one's.
    StarPath(cr, cx, cy, 4, 40, 9, -90);
    SetColor(cr, Hex(0xfff4e0), 0.75);
    cairo_fill_preserve(cr);
    outline(cr, Hex(0x6b3d0c), 1, 0.6);
    StarPath(cr, cx, cy, 4, 24, 6, -45);
    SetColor(cr, Hex(0xf2b51f), 0.7);
    cairo_fill(cr);
    // A darker rim pulls the eye to the islands.
    cairo_rectangle(cr, 0, 0, 800, 600);
    // The darkening is clear inside 300 of the centre and reaches 0.45 alpha at 560.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(400, 300, 300, 400, 300, 560);
    AddStop(vignette, 0, Hex(0x001a3a), 0);
    AddStop(vignette, 1, Hex(0x001a3a), 0.45);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);
}

}  // namespace

// Each entry gives a name, a painter and four numbers. The last two match the size each painter
// draws in. The first two match how many tiles each painter handles: 18 for the arrow's frames, 11
// for the ten digits and colon, 6 rows for the island names and banners, 3 for buttons, dots,
// medals and pebbles.
void RegisterMapArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Map");
    catalog.Add("MapBG", paintMapBG, {1, 1, 800, 600});
    catalog.Add("MapIsland1", paintIsland1, {1, 1, 196, 172});
    catalog.Add("MapIsland2", paintIsland2, {1, 1, 200, 150});
    catalog.Add("MapIsland3", paintIsland3, {1, 1, 176, 124});
    catalog.Add("MapIsland4", paintIsland4, {1, 1, 184, 142});
    catalog.Add("MapIsland5", paintIsland5, {1, 1, 196, 232});
    catalog.Add("MapIsland6", paintIsland6, {1, 1, 144, 88});
    catalog.Add("IslandNames", paintIslandNames, {1, 6, 124, 50});
    catalog.Add("MapTitle", paintMapTitle, {1, 1, 300, 66});
    catalog.Add("MapArrow", paintMapArrow, {18, 1, 40, 58});
    catalog.Add("MapSunShine", paintMapSunShine, {1, 1, 240, 240});
    catalog.Add("MapClouds", paintMapClouds, {1, 1, 220, 96});
    // Each button gets three tiles; the painter turns each one into a state through
    // ButtonStateOfTile.
    catalog.Add("MapMenuButton", button(Hex(0xf08a24), "MEN\xdc", 92, 42), {1, 3, 92, 42});
    catalog.Add("MapEnterButton", button(Hex(0x4caf3a), "BETRETEN", 92, 42), {1, 3, 92, 42});
    catalog.Add("CornerLeftPanel", paintCornerLeft, {1, 1, 125, 81});
    catalog.Add("CornerRightPanel", paintCornerRight, {1, 1, 125, 81});
    catalog.Add("LevelSelBG", paintLevelSelBG, {1, 1, 800, 600});
    catalog.Add("LevelSelBGTop", paintLevelSelBGTop, {1, 1, 800, 210});
    catalog.Add("LevelDot", paintLevelDot, {3, 1, 73, 73});
    catalog.Add("LevelSelDotMedal", paintDotMedal, {3, 1, 40, 48});
    catalog.Add("LevelSelInfoPanel", paintInfoPanel, {1, 1, 330, 190});
    catalog.Add("LevelSelLevelInfo", paintSignDigit, {10, 1, 16, 22});
    catalog.Add("LevelSelTimeScore", paintTimeDigit, {11, 1, 11, 16});
    catalog.Add("LevelSelPanelCaps", paintPanelCaption, {1, 4, 180, 22});
    catalog.Add("LevelSelMedal", paintSignMedal, {3, 1, 36, 38});
    catalog.Add("IslandLogo", paintIslandLogo, {1, 6, 250, 72});
    catalog.Add("LevelSelMapButton", button(Hex(0x3f8fd8), "KARTE", 92, 42), {1, 3, 92, 42});
    catalog.Add("LevelSelPlayButton", button(Hex(0x4caf3a), "SPIELEN", 92, 42), {1, 3, 92, 42});
    catalog.Add("ElosShortcutPanel", paintShortcutPanel, {1, 1, 174, 44});
    // This button's size, 140 by 32, matches the well cut into ElosShortcutPanel.
    catalog.Add("ElosShortcutButton", button(Hex(0xf08a24), "ELOWAS INSEL", 140, 32), {1, 3, 140, 32});
    catalog.Add("LevelSelBGRainbow", paintRainbow, {1, 1, 300, 150});
    catalog.Add("LevelSelBossIcon", paintBossIcon, {1, 1, 34, 34});
    catalog.Add("LevelSelTrail", paintTrail, {3, 1, 14, 10});
    catalog.Add("GeneralShine", paintGeneralShine, {1, 1, 110, 110});
}
