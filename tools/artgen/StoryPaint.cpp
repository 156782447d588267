/*
 * Paints story pictures onto a cairo context by mixing hand-drawn scenery with tiles borrowed from
 * a catalogue of the game's own art. The catalogue is built lazily and looked up by image name.
 * PaintKitTile clips to one tile's box, and the figure painters (Elowa, Vevi, Luna, bosses, small
 * fairies, distant islands) place such tiles under their own translate, scale and rotate.
 * PaintBackdrop picks one scene painter per backdrop and clips it to the picture. Drain and
 * FinishPicture act on what is already drawn, so they must come after the content they change.
 */
#include "StoryPaint.h"

#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "BossPaint.h"
#include "FruitPaint.h"
#include "Scenery.h"
#include "bosses/BirdPuppet.h"
#include "bosses/FishPuppet.h"
#include "bosses/KongPuppet.h"
#include "bosses/LionPuppet.h"
#include "bosses/LizardPuppet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// Shared colours for the figure painters: skin for arms and hands, gold for crowns, wood for the
// pine cone's stalk, and lilac and violet for Luna and the enchanted crate.
const TRgb kSkin = Hex(0xffd9b8);
const TRgb kSkinDark = Hex(0xb9765a);
const TRgb kGold = Hex(0xf2b51f);
const TRgb kGoldLight = Hex(0xffe680);
const TRgb kWood = Hex(0x8a5a2b);
const TRgb kLilac = Hex(0xc9a2ff);
const TRgb kViolet = Hex(0x9a4ae8);

// The game's own painters of the figures and places the pictures reuse.
const TArtCatalog& kit()
{
    // Built once, on the first call, by a function-local static initialiser, which the language
    // makes safe against concurrent first calls. Every later call returns the same object. The
    // five register calls are the only source of the names kitImage can find.
    static const TArtCatalog catalog = [] {
        TArtCatalog c;
        RegisterSplashArt(c);
        RegisterFairyArt(c);
        RegisterBossArt(c);
        RegisterIslandArt(c);
        RegisterMapArt(c);
        return c;
    }();
    return catalog;
}

// Linear search over every catalogue image for an exact name match. The reference points into the
// static catalogue, so it stays valid for the rest of the run. An unknown name throws
// std::invalid_argument, so a misspelt tile fails loudly instead of leaving a gap in the picture.
const TArtImage& kitImage(std::string_view name)
{
    for (const TArtImage& image : kit().Images())
        if (image.Name == name) return image;
    throw std::invalid_argument("the story kit has no image " + std::string(name));
}

// Strokes and clears the current path in a shade of the fill colour at half brightness. The round
// join and cap stay set on the context afterwards; arm and PaintWeb set the cap back to butt
// themselves.
void outline(cairo_t* cr, TRgb colour, double width, double alpha = 1)
{
    SetColor(cr, Darker(colour, 0.5), alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Scales a unit circle into an ellipse and adds it as a new subpath, so no line joins it to an
// earlier current point. The save/restore wraps only the transform. The path survives the restore
// with its stretched shape, and a later stroke uses the caller's matrix, so the outline has an
// even width.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// Covers the band from y 0 down to bottom across the full width. The middle colour sits at 60% of
// the height. cairo_set_source takes its own reference to the gradient, so destroying the caller's
// reference right after the fill is allowed.
void skyGradient(cairo_t* cr, double width, double bottom, TRgb top, TRgb middle, TRgb horizon)
{
    cairo_rectangle(cr, 0, 0, width, bottom);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, bottom);
    AddStop(gradient, 0, top);
    AddStop(gradient, 0.6, middle);
    AddStop(gradient, 1, horizon);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// Sea from the horizon down to bottom, with glints; tint changes its mood.
void sea(cairo_t* cr, double width, double horizon, double bottom, TRgb far, TRgb near, TRgb glint, unsigned seed)
{
    // Glints are scattered over the whole sea band. Their number is proportional to its area: 800
    // wide with the sea from 132 to 450 gives 318 × 800 / 500 = 508. When bottom equals horizon
    // the count is 0, so the depth division never runs.
    cairo_rectangle(cr, 0, horizon, width, bottom - horizon);
    FillVertical(cr, horizon, bottom, far, near);
    TScatter scatter(seed);
    const int count = static_cast<int>((bottom - horizon) * width / 500);
    for (int k = 0; k < count; ++k) {
        // Glints start 3 px under the horizon so none sits on the horizon line itself.
        const double y = scatter.Range(horizon + 3, bottom);
        // Depth runs from 0 at the horizon to 1 at the bottom. Nearer glints are up to 14 px
        // longer and grow from 0.8 to 2.0 px thick, which gives the sense of perspective.
        const double depth = (y - horizon) / (bottom - horizon);
        const double x = scatter.Range(0, width);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + scatter.Range(5, 10) + 14 * depth, y);
        SetColor(cr, glint, scatter.Range(0.2, 0.55));
        cairo_set_line_width(cr, 0.8 + depth * 1.2);
        cairo_stroke(cr);
    }
}

void sun(cairo_t* cr, double cx, double cy, double r, TRgb colour)
{
    // A wide, faint halo four radii across, then a white core 1.3 radii across. No solid disc is
    // drawn.
    SoftLight(cr, cx, cy, r * 4, colour, 0.6);
    SoftLight(cr, cx, cy, r * 1.3, Hex(0xffffff), 1);
}

void harbour(cairo_t* cr, double w, double h)
{
    // Except for width and height, the coordinates are fixed for an 800-wide picture (the sun at
    // 640, the headland running to 800, awnings at -20 and 640). Layers go back to front: sky,
    // sun, clouds, sea from y 132, horizon details, quay, stone edge, awnings.
    skyGradient(cr, w, h, Hex(0x3f9ae8), Hex(0x8fd0f5), Hex(0xe6f6ff));
    sun(cr, 640, 40, 26, Hex(0xfff2c0));
    SceneryCloud(cr, 150, 50, 0.8, 0.95);
    SceneryCloud(cr, 520, 34, 0.6, 0.85);
    sea(cr, w, 132, h, Hex(0x2a8fd0), Hex(0x38c8d8), Hex(0xffffff), 5);
    // A far headland and a sail on the horizon.
    cairo_move_to(cr, 560, 133);
    cairo_curve_to(cr, 610, 108, 700, 104, 800, 124);
    cairo_line_to(cr, 800, 133);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x6aaa8a), 0.8);
    cairo_fill(cr);
    cairo_move_to(cr, 250, 128);
    cairo_line_to(cr, 262, 106);
    cairo_line_to(cr, 266, 128);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xffffff), 0.85);
    cairo_fill(cr);
    // The quay: planks running towards the sea.
    cairo_rectangle(cr, 0, 196, w, h - 196);
    FillVertical(cr, 196, h, Hex(0xd8a05a), Hex(0x9a6630));
    // Plank gaps widen with distance from the quay's top edge: 14 + 0.12 × (y − 196). The lines
    // fall at 204, then 218.96, then 235.7, so nearer planks look wider.
    for (double y = 204; y < h; y += 14 + (y - 196) * 0.12) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
        SetColor(cr, Hex(0x6a3e18), 0.45);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
    // The stone edge is drawn after the planks so it covers the sea's meeting line at the quay
    // top.
    cairo_rectangle(cr, 0, 190, w, 9);
    FillVertical(cr, 190, 199, Hex(0xb8b0a0), Hex(0x7a7268));
    // An awning over the stalls on the left and one on the right.
    for (const double left : {-20.0, 640.0}) {
        for (const double pole : {left + 30, left + 170}) {
            cairo_rectangle(cr, pole, 96, 7, 130);
            FillVertical(cr, 96, 226, Hex(0xb07a40), Hex(0x6a4420));
        }
        for (int stripe = 0; stripe < 7; ++stripe) {
            const double x = left + stripe * 30;
            cairo_move_to(cr, x + 10, 70);
            cairo_line_to(cr, x + 40, 70);
            cairo_line_to(cr, x + 34, 104);
            cairo_curve_to(cr, x + 28, 112, x + 10, 112, x + 4, 104);
            cairo_close_path(cr);
            SetColor(cr, stripe % 2 ? Hex(0xfff4e0) : Hex(0xe8453a));
            cairo_fill_preserve(cr);
            outline(cr, Hex(0xc05040), 0.8, 0.5);
        }
    }
}

void bareIsland(cairo_t* cr, double w, double h)
{
    // The sky stops at 150, where the sea begins.
    skyGradient(cr, w, 150, Hex(0x3f9ae8), Hex(0x8fd0f5), Hex(0xe6f6ff));
    SceneryCloud(cr, 130, 44, 0.7, 0.9);
    SceneryCloud(cr, 650, 60, 0.9, 0.9);
    sea(cr, w, 150, h, Hex(0x2a8fd0), Hex(0x33d6d0), Hex(0xffffff), 9);
    // A ring of shallow water and foam, then the sand.
    ellipse(cr, 400, 228, 230, 52);
    SetColor(cr, Hex(0x7ae8e0), 0.7);
    cairo_fill(cr);
    ellipse(cr, 400, 224, 196, 40);
    SetColor(cr, Hex(0xffffff), 0.8);
    cairo_fill(cr);
    // The sand shape is traced twice: once for the shadowed gradient fill, and again for the
    // outline. The two copies must stay identical when the island is reshaped.
    cairo_move_to(cr, 214, 226);
    cairo_curve_to(cr, 260, 170, 540, 164, 586, 226);
    cairo_curve_to(cr, 520, 250, 280, 250, 214, 226);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 3, 3, 0.3);
    FillVertical(cr, 180, 250, Hex(0xffe6a8), Hex(0xd8a860));
    cairo_move_to(cr, 214, 226);
    cairo_curve_to(cr, 260, 170, 540, 164, 586, 226);
    cairo_curve_to(cr, 520, 250, 280, 250, 214, 226);
    cairo_close_path(cr);
    outline(cr, Hex(0xd8a860), 1.4);
    // 26 pebble dots, kept inside the middle of the sand so none lands on the beach edge.
    TScatter scatter(13);
    for (int k = 0; k < 26; ++k) {
        cairo_arc(cr, scatter.Range(270, 530), scatter.Range(200, 238), scatter.Range(1, 2.2), 0, 2 * M_PI);
        SetColor(cr, Hex(0xb8864a), 0.6);
        cairo_fill(cr);
    }
}

void openSea(cairo_t* cr, double w, double h)
{
    // A plain daytime sea under a higher horizon at 140, with no land.
    skyGradient(cr, w, 140, Hex(0x3a92e6), Hex(0x88ccf4), Hex(0xe6f6ff));
    sun(cr, 120, 40, 22, Hex(0xfff2c0));
    SceneryCloud(cr, 330, 46, 0.7, 0.9);
    SceneryCloud(cr, 690, 36, 0.9, 0.95);
    sea(cr, w, 140, h, Hex(0x2684c8), Hex(0x36c6d6), Hex(0xffffff), 17);
}

void moonlight(cairo_t* cr, double w, double h)
{
    // Night sky down to 210, where the sea starts.
    skyGradient(cr, w, 210, Hex(0x1c1650), Hex(0x5a3a96), Hex(0xe890c8));
    // The stars and the seven twinkles draw from one scatter. Changing the star count therefore
    // moves every twinkle as well.
    TScatter scatter(71);
    for (int k = 0; k < 110; ++k) {
        cairo_arc(cr, scatter.Range(0, w), scatter.Range(0, 190), scatter.Range(0.5, 1.6), 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), scatter.Range(0.4, 0.95));
        cairo_fill(cr);
    }
    for (int k = 0; k < 7; ++k) Twinkle(cr, scatter.Range(20, w - 20), scatter.Range(10, 180), scatter.Range(4, 8), 0.9);
    SoftLight(cr, 640, 70, 110, Hex(0xffe6ff), 0.45);
    cairo_arc(cr, 640, 70, 36, 0, 2 * M_PI);
    // The moon disc is shaded from its top (70 − 36) to its bottom (70 + 36).
    FillVertical(cr, 34, 106, Hex(0xfff8ff), Hex(0xe0c8f0));
    sea(cr, w, 210, h, Hex(0x3a2a7a), Hex(0x1c1450), Hex(0xffd8ff), 19);
    // The moon's path on the water.
    for (int k = 0; k < 16; ++k) {
        const double y = 214 + k * 7, half = 8 + k * 3;
        cairo_move_to(cr, 640 - half, y);
        cairo_line_to(cr, 640 + half, y);
        SetColor(cr, Hex(0xfff0ff), 0.5 - k * 0.025);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
    }
}

void palmSilhouette(cairo_t* cr, double x, double y, double height, double lean, TRgb colour)
{
    // The trunk tapers from 14 px wide at the base to 6 at the crown, which sits lean pixels to
    // the side. The fronds reuse the trunk's colour, since cairo_fill leaves the source set.
    const double topX = x + lean, topY = y - height;
    cairo_move_to(cr, x - 7, y);
    cairo_curve_to(cr, x - 4, y - height * 0.5, topX - 10, topY + height * 0.3, topX - 3, topY);
    cairo_line_to(cr, topX + 3, topY);
    cairo_curve_to(cr, topX - 2, topY + height * 0.3, x + 6, y - height * 0.5, x + 7, y);
    cairo_close_path(cr);
    SetColor(cr, colour);
    cairo_fill(cr);
    for (int frond = 0; frond < 7; ++frond) {
        // Seven frond angles in π/6 steps, from −π + 0.1 to 0.1 radians, fan the fronds across the
        // upper half. The extra len × 0.35 added to ey makes each tip droop.
        const double a = -M_PI + frond * M_PI / 6 + 0.1;
        const double len = height * 0.42;
        const double ex = topX + std::cos(a) * len, ey = topY + std::sin(a) * len * 0.6 + len * 0.35;
        cairo_move_to(cr, topX, topY);
        cairo_curve_to(cr, topX + std::cos(a) * len * 0.5, topY - len * 0.25, ex, ey - len * 0.2, ex, ey);
        cairo_curve_to(cr, ex - std::cos(a) * len * 0.1, ey - len * 0.05, topX + std::cos(a) * len * 0.4, topY - len * 0.05,
                       topX, topY + 4);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
}

void sunset(cairo_t* cr, double w, double h)
{
    // The horizon is at half height for pictures taller than 400, else at 52%. A 450-high picture
    // gives 225; a 300-high one gives 156.
    const double horizon = h * (h > 400 ? 0.5 : 0.52);
    skyGradient(cr, w, horizon, Hex(0x4a3aa0), Hex(0xf07a6a), Hex(0xffc87a));
    sun(cr, w * 0.5, horizon - 8, 30, Hex(0xffb060));
    // Angles π to 2π trace the upper half in cairo's downward-y space, so the sun sits half set on
    // the horizon.
    cairo_arc(cr, w * 0.5, horizon - 4, 32, M_PI, 2 * M_PI);
    FillVertical(cr, horizon - 36, horizon, Hex(0xfff2b0), Hex(0xffa040));
    SceneryCloud(cr, 150, horizon * 0.3, 0.8, 0.3);
    SceneryCloud(cr, 620, horizon * 0.22, 1.0, 0.3);
    // The shore lies 42% of the way from the horizon to the bottom: at height 300, 156 + 144 ×
    // 0.42 = 216.5. The sea is painted only down to the shore.
    const double shore = horizon + (h - horizon) * 0.42;
    sea(cr, w, horizon, shore, Hex(0xd87a6a), Hex(0x6a4a8a), Hex(0xffe0a0), 23);
    for (int k = 0; k < 14; ++k) {
        // 14 glitter lines are spread over the water at steps of (shore − horizon) / 15. They
        // widen by 6 px each and fade from 0.55 down to 0.16.
        const double y = horizon + 4 + k * (shore - horizon) / 15, half = 10 + k * 6;
        cairo_move_to(cr, w * 0.5 - half, y);
        cairo_line_to(cr, w * 0.5 + half, y);
        SetColor(cr, Hex(0xfff0b0), 0.55 - k * 0.03);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
    }
    // The beach, sinking into the evening's shade towards the bottom.
    cairo_move_to(cr, 0, h);
    cairo_line_to(cr, 0, shore);
    // The shoreline waves 5 px up and down with a period of about 440 px (2π × 70). The foam dots
    // below follow the same curve, 1 px lower.
    for (double x = 0; x <= w; x += 10) cairo_line_to(cr, x, shore + 5 * std::sin(x / 70));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    FillVertical(cr, shore, h, Hex(0xe8a870), Hex(0x3a2030));
    for (double x = 0; x <= w; x += 10) {
        cairo_arc(cr, x, shore + 1 + 5 * std::sin(x / 70), 3.5, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffe8d0), 0.5);
        cairo_fill(cr);
    }
    // Dark palm silhouettes stand at both edges at 75% and 68% of the height, leaning inward by
    // +60 and −55, so they frame the sun.
    palmSilhouette(cr, 60, h, h * 0.75, 60, Hex(0x2a1630));
    palmSilhouette(cr, w - 50, h, h * 0.68, -55, Hex(0x2a1630));
}

// The island as its level background shows it: the band that shows its ground.
void islandBackdrop(cairo_t* cr, int island, double h)
{
    // The offset for each island, indexed by island − 1, so island must be 1 to 5. Pictures no
    // taller than 400 are shifted up by it so that the island scenery's ground band falls inside
    // the picture. Taller pictures show the scenery unshifted.
    const double offsets[] = {250, 210, 170, 230, 250};
    cairo_save(cr);
    cairo_translate(cr, 0, h > 400 ? 0 : -offsets[island - 1]);
    PaintIslandScenery(cr, island);
    cairo_restore(cr);
}

void arm(cairo_t* cr, double sx, double sy, double hx, double hy)
{
    // Two strokes along the same line: a 14-wide dark one, then an 11-wide skin one, which leaves
    // a 1.5 px rim on each side. The hand is a 9-radius disc at the end point.
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SetColor(cr, kSkinDark);
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    SetColor(cr, kSkin);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, 9, 0, 2 * M_PI);
    FillLit(cr, hx - 3, hy - 3, 12, kSkin);
    outline(cr, kSkin, 1.3);
    // outline leaves the cap round, so it is set back to butt for the caller.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void basket(cairo_t* cr, double cx, double cy)
{
    // Fruit kinds 1 to 5 are painted first, 15 px apart with odd kinds raised 6 px, so the basket
    // body covers their lower halves.
    for (int kind = 1; kind <= 5; ++kind) PaintFruit(cr, kind, cx - 44 + kind * 15, cy - 12 - (kind % 2) * 6, 28);
    cairo_move_to(cr, cx - 50, cy - 8);
    cairo_line_to(cr, cx + 50, cy - 8);
    cairo_line_to(cr, cx + 38, cy + 36);
    cairo_curve_to(cr, cx + 20, cy + 42, cx - 20, cy + 42, cx - 38, cy + 36);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 3, 3, 0.35);
    FillLit(cr, cx - 20, cy, 60, Hex(0xc8a050));
    outline(cr, Hex(0xc8a050), 1.5);
    // Three weave strands, each inset 4 px more at both ends to follow the basket's tapering
    // sides.
    for (int strand = 0; strand < 3; ++strand) {
        cairo_move_to(cr, cx - 46 + strand * 4, cy + 4 + strand * 11);
        cairo_line_to(cr, cx + 46 - strand * 4, cy + 4 + strand * 11);
        outline(cr, Hex(0xc8a050), 1, 0.5);
    }
    RoundedRectPath(cr, cx - 53, cy - 12, 106, 9, 4.5);
    FillLit(cr, cx - 20, cy - 10, 60, Hex(0xd8b060));
    outline(cr, Hex(0xc8a050), 1.2);
}

void crown(cairo_t* cr, double cx, double baseY, double width)
{
    // The crown is 0.6 × width tall. Its middle peak rises to 1.15 × that height, and the two
    // inner notches dip to 0.45.
    const double h = width * 0.6;
    cairo_move_to(cr, cx - width / 2, baseY);
    cairo_line_to(cr, cx - width / 2 - 2, baseY - h);
    cairo_line_to(cr, cx - width / 4, baseY - h * 0.45);
    cairo_line_to(cr, cx, baseY - h * 1.15);
    cairo_line_to(cr, cx + width / 4, baseY - h * 0.45);
    cairo_line_to(cr, cx + width / 2 + 2, baseY - h);
    cairo_line_to(cr, cx + width / 2, baseY);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 2, 0.35);
    FillLit(cr, cx - width / 4, baseY - h * 0.7, width, kGold);
    outline(cr, kGold, 1.4);
    // Balls sit on the three peaks. x equal to 0 selects the taller middle peak.
    for (const double x : {-width / 2 - 2, 0.0, width / 2 + 2}) {
        cairo_arc(cr, cx + x, baseY - (x == 0 ? h * 1.15 : h), width * 0.07, 0, 2 * M_PI);
        SetColor(cr, kGoldLight);
        cairo_fill(cr);
    }
    ellipse(cr, cx, baseY - h * 0.35, width * 0.09, width * 0.11);
    FillLit(cr, cx - 1, baseY - h * 0.4, width * 0.12, Hex(0xec2a45));
    cairo_new_path(cr);
    Gloss(cr, cx - width * 0.2, baseY - h * 0.6, width * 0.12, width * 0.05, 0.6, -20);
}

// Out-of-range boss numbers are clamped, so 0 draws the first view and 9 the fifth, never an
// invalid index.
const TPuppetView& bossView(int boss)
{
    const TPuppetView* views[] = {&kBirdFrontView, &kLizardFrontView, &kKongFrontView, &kFishFrontView, &kLionFrontView};
    return *views[std::clamp(boss, 1, 5) - 1];
}

// The origin is the waterline at the boat's middle, and the mast rises to −190. The back is kept
// apart from the hull so that PaintSailing can put figures between them.
void boatBack(cairo_t* cr)
{
    // The mast and a full sail with a leaf on it.
    cairo_rectangle(cr, -4, -190, 8, 180);
    FillVertical(cr, -190, -10, Hex(0xb07a40), Hex(0x6a4420));
    cairo_move_to(cr, 8, -182);
    cairo_curve_to(cr, 70, -150, 96, -80, 92, -30);
    cairo_line_to(cr, 8, -30);
    cairo_close_path(cr);
    SoftShadow(cr, 3, 3, 3, 0.3);
    FillLit(cr, 30, -140, 160, Hex(0xfff4e0));
    outline(cr, Hex(0xd8b890), 1.6);
    cairo_move_to(cr, -8, -170);
    cairo_curve_to(cr, -50, -130, -70, -80, -66, -40);
    cairo_line_to(cr, -8, -40);
    cairo_close_path(cr);
    FillLit(cr, -30, -120, 130, Hex(0xfff4e0));
    outline(cr, Hex(0xd8b890), 1.6);
    Leaf(cr, {40, -70}, -70, 46, 22, Hex(0x4caf3a));
    cairo_move_to(cr, 0, -190);
    cairo_line_to(cr, 34, -182);
    cairo_line_to(cr, 0, -174);
    cairo_close_path(cr);
    FillLit(cr, 8, -184, 20, Hex(0xec5a9a));
    outline(cr, Hex(0xec5a9a), 1);
}

void boatHull(cairo_t* cr)
{
    // The deck line is at −40 and the keel at 14. A rail strip runs along the deck, and two curved
    // plank seams follow the hull.
    cairo_move_to(cr, -120, -40);
    cairo_line_to(cr, 124, -40);
    cairo_curve_to(cr, 112, -10, 90, 12, 60, 14);
    cairo_line_to(cr, -70, 14);
    cairo_curve_to(cr, -96, 10, -112, -10, -120, -40);
    cairo_close_path(cr);
    SoftShadow(cr, 3, 4, 4, 0.35);
    FillLit(cr, -40, -30, 160, Hex(0xc8803a));
    outline(cr, Hex(0xc8803a), 1.8);
    for (int plank = 1; plank <= 2; ++plank) {
        cairo_move_to(cr, -116 + plank * 8, -40 + plank * 17);
        cairo_curve_to(cr, -40, -36 + plank * 17, 40, -36 + plank * 17, 118 - plank * 10, -40 + plank * 17);
        outline(cr, Hex(0xc8803a), 1.1, 0.6);
    }
    RoundedRectPath(cr, -126, -46, 256, 9, 4.5);
    FillLit(cr, -40, -44, 120, Hex(0xe8a050));
    outline(cr, Hex(0xe8a050), 1.2);
    // The foam along the waterline.
    for (double x = -100; x <= 100; x += 14) {
        cairo_arc(cr, x, 12 + std::sin(x) * 2, 7, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), 0.75);
        cairo_fill(cr);
    }
}

}  // namespace

void PaintKitTile(cairo_t* cr, std::string_view name, int tile)
{
    // Throws if name is not in the catalogue. The tile is drawn with its top-left at the current
    // origin, so callers position it by transforming first.
    const TArtImage& image = kitImage(name);
    cairo_save(cr);
    // Clipping to the tile's box keeps any drawing outside the tile's own area from spilling into
    // the picture.
    cairo_rectangle(cr, 0, 0, image.TileWidth, image.TileHeight);
    cairo_clip(cr);
    cairo_new_path(cr);
    image.PaintTile(cr, tile);
    cairo_restore(cr);
}

TBackdrop IslandBackdrop(int island)
{
    // Maps island 1 to 5 onto consecutive enum values from Island1, after clamping: 3 becomes
    // Island1 + 2 and 7 becomes Island1 + 4. This relies on Island1 to Island5 being contiguous.
    return static_cast<TBackdrop>(static_cast<int>(TBackdrop::Island1) + std::clamp(island, 1, 5) - 1);
}

void PaintBackdrop(cairo_t* cr, TBackdrop backdrop, double width, double height)
{
    cairo_save(cr);
    // Every backdrop is clipped to the picture, so scenes drawn for a fixed 800-wide layout are
    // cut at the edges.
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    switch (backdrop) {
    case TBackdrop::Harbour: harbour(cr, width, height); break;
    case TBackdrop::Sea: openSea(cr, width, height); break;
    case TBackdrop::BareIsland: bareIsland(cr, width, height); break;
    case TBackdrop::HomeIsland:
        // The home island is a ready-made kit tile, lifted 70 px to frame it.
        cairo_translate(cr, 0, -70);
        PaintKitTile(cr, "ElowaIslandBG", 0);
        break;
    case TBackdrop::Sunset: sunset(cr, width, height); break;
    case TBackdrop::Moonlight: moonlight(cr, width, height); break;
    // Reverses IslandBackdrop's mapping back to 1 to 5. Any backdrop not named above lands here.
    default: islandBackdrop(cr, static_cast<int>(backdrop) - static_cast<int>(TBackdrop::Island1) + 1, height); break;
    }
    cairo_restore(cr);
}

void Drain(cairo_t* cr, double width, double height, double amount)
{
    // Blend operators do not reach every surface the writer draws on, so the picture's pixels
    // are greyed in place, over the area's box on the device.
    double x0 = 0, y0 = 0, x1 = width, y1 = height;
    // The area's corners and the current clip are both converted to device pixels. Only their
    // overlap with the surface bounds is changed, so transformed or clipped callers grey only what
    // they can see.
    cairo_user_to_device(cr, &x0, &y0);
    cairo_user_to_device(cr, &x1, &y1);
    double cx0 = 0, cy0 = 0, cx1 = 0, cy1 = 0;
    cairo_clip_extents(cr, &cx0, &cy0, &cx1, &cy1);
    cairo_user_to_device(cr, &cx0, &cy0);
    cairo_user_to_device(cr, &cx1, &cy1);
    cairo_surface_t* surface = cairo_get_target(cr);
    // Flushing before touching the raw bytes, and marking dirty afterwards, keeps cairo's view of
    // the surface in step with the direct edits.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    // Targets that are not image surfaces have no pixel data, so they are left unchanged.
    if (!data) return;
    const int stride = cairo_image_surface_get_stride(surface);
    const int left = std::max({0, static_cast<int>(std::min(x0, x1)), static_cast<int>(std::min(cx0, cx1))});
    const int top = std::max({0, static_cast<int>(std::min(y0, y1)), static_cast<int>(std::min(cy0, cy1))});
    const int right = std::min({cairo_image_surface_get_width(surface), static_cast<int>(std::max(x0, x1)),
                                static_cast<int>(std::max(cx0, cx1))});
    const int bottom = std::min({cairo_image_surface_get_height(surface), static_cast<int>(std::max(y0, y1)),
                                 static_cast<int>(std::max(cy0, cy1))});
    // Only ARGB32 carries alpha. For other formats the tint is used at full strength.
    const bool opaque = cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32;
    const double dusk[] = {0x40, 0x30, 0x30};   // b, g, r: a slight violet shade
    for (int y = top; y < bottom; ++y) {
        unsigned char* pixel = data + static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(left) * 4;
        for (int x = left; x < right; ++x, pixel += 4) {
            // Luma weights are applied to the bytes in blue, green, red order. For example, b 200,
            // g 100, r 50 gives 22 + 59 + 15 = 96.
            const double grey = 0.11 * pixel[0] + 0.59 * pixel[1] + 0.3 * pixel[2];
            for (int c = 0; c < 3; ++c) {
                // The target is 80% grey plus 20% tint. For ARGB32 the tint is scaled by alpha to
                // match premultiplied pixels. Continuing the example with amount 0.5: blue target
                // 76.8 + 12.8 = 89.6, and 200 + (89.6 − 200) × 0.5 rounds to 145. Amount 0 leaves
                // a pixel as it is.
                const double toned = grey * 0.8 + dusk[c] * (opaque ? 1.0 : pixel[3] / 255.0) * 0.2;
                pixel[c] = static_cast<unsigned char>(std::lround(pixel[c] + (toned - pixel[c]) * amount));
            }
        }
    }
    cairo_surface_mark_dirty(surface);
}

void PaintElowa(cairo_t* cr, double x, double y, double scale, const TElowaLook& look)
{
    cairo_save(cr);
    // (x, y) is where her feet stand: the −110, −400 shift puts that point of the body art there.
    // A negative x scale mirrors her when she faces left.
    cairo_translate(cr, x, y);
    cairo_scale(cr, look.FacingLeft ? -scale : scale, scale);
    cairo_translate(cr, -110, -400);
    // A soft shadow on the ground under her hem.
    ellipse(cr, 118, 400, 105, 12);
    SetColor(cr, Hex(0x1a1208), 0.28);
    cairo_fill(cr);
    // The hair tile is drawn before the body, 40 px right and 6 px up, so it sits behind her.
    cairo_save(cr);
    cairo_translate(cr, 40, -6);
    PaintKitTile(cr, "SplashElowaHair", 0);
    cairo_restore(cr);
    PaintKitTile(cr, "SplashElowaBody", 0);
    // Shoulder points (72, 122) and (148, 122). Each pose picks only the hand points. Unlisted
    // poses let both arms hang.
    const double lx = 72, rx = 148, sy = 122;
    switch (look.Pose) {
    case TElowaPose::Wave: arm(cr, lx, sy, 58, 228); arm(cr, rx, sy, 206, 76); break;
    case TElowaPose::Cheer: arm(cr, lx, sy, 26, 44); arm(cr, rx, sy, 194, 44); break;
    case TElowaPose::Reach: arm(cr, lx, sy, 58, 228); arm(cr, rx, sy, 234, 150); break;
    case TElowaPose::Point: arm(cr, lx, sy, 58, 228); arm(cr, rx, sy, 238, 96); break;
    case TElowaPose::Carry:
        arm(cr, lx, sy, 92, 206);
        arm(cr, rx, sy, 128, 206);
        // The basket is drawn after the carrying arms, so it covers the hands at (92, 206) and
        // (128, 206).
        if (look.Basket) basket(cr, 110, 214);
        break;
    default: arm(cr, lx, sy, 58, 228); arm(cr, rx, sy, 162, 228); break;
    }
    if (look.Crowned) crown(cr, 110, 34, 54);
    cairo_restore(cr);
}

void PaintVevi(cairo_t* cr, double cx, double cy, double scale, double tiltDegrees, bool glow)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The rotation is applied before the scale and the anchor shift, so the tilt turns her about
    // (cx, cy), which is the point (25.5, 56) of the fairy art.
    cairo_rotate(cr, tiltDegrees * M_PI / 180);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -25.5, -56);
    if (glow) SoftLight(cr, 25.5, 50, 60, Hex(0xffe6f4), 0.55);
    // The tiles are layered in this order: tiles 1 and 2 of the body sheet go first, and body tile
    // 0 with limb tiles 0, 1, 4 and 5 go last. Reordering them changes what overlaps what.
    PaintKitTile(cr, "FairyFrontBodyWings", 1);
    PaintKitTile(cr, "FairyFrontBodyWings", 2);
    PaintKitTile(cr, "FairyFrontLimbs", 2);
    PaintKitTile(cr, "FairyFrontLimbs", 3);
    PaintKitTile(cr, "FairyFrontLimbs", 6);
    PaintKitTile(cr, "FairyFrontBodyWings", 0);
    PaintKitTile(cr, "FairyFrontLimbs", 0);
    PaintKitTile(cr, "FairyFrontLimbs", 1);
    PaintKitTile(cr, "FairyFrontLimbs", 4);
    PaintKitTile(cr, "FairyFrontLimbs", 5);
    cairo_restore(cr);
}

void PaintLuna(cairo_t* cr, double cx, double cy, double scale)
{
    // Both glows are drawn before the figure, so they stay behind it.
    SoftLight(cr, cx, cy, 120 * scale, kLilac, 0.6);
    SoftLight(cr, cx, cy - 30 * scale, 40 * scale, Hex(0xffffff), 0.7);
    PaintVevi(cr, cx, cy, scale, 0, false);
    // Uses the same tile space as PaintVevi, so the gown's coordinates line up with her body.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -25.5, -56);
    // A long lilac gown over Vevi's dress, down to her feet, with a silver sash and a crown.
    cairo_move_to(cr, 19, 36);
    cairo_curve_to(cr, 10, 56, 6, 80, 2, 104);
    cairo_curve_to(cr, 16, 109, 35, 109, 49, 104);
    cairo_curve_to(cr, 45, 80, 41, 56, 32, 36);
    cairo_close_path(cr);
    FillLit(cr, 18, 50, 60, kLilac);
    outline(cr, kViolet, 1.2);
    // The four fold lines are gathered into one path and stroked once, faintly.
    for (int fold = 0; fold < 4; ++fold) {
        cairo_move_to(cr, 8 + fold * 12, 104);
        cairo_line_to(cr, 15 + fold * 7, 60);
    }
    outline(cr, kViolet, 0.6, 0.35);
    RoundedRectPath(cr, 16, 46, 19, 4, 2);
    SetColor(cr, Hex(0xf4f0ff));
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) Twinkle(cr, 8 + k * 7, 70 + (k % 3) * 12, 2.2, 0.9);
    // These limb tiles are repainted after the gown so that they show in front of it.
    PaintKitTile(cr, "FairyFrontLimbs", 0);
    PaintKitTile(cr, "FairyFrontLimbs", 1);
    PaintKitTile(cr, "FairyFrontLimbs", 4);
    crown(cr, 25.5, 12, 16);
    cairo_restore(cr);
}

void PaintSmallFairies(cairo_t* cr, double cx, double cy, double radius, int count, double scale)
{
    const TArtImage& image = kitImage("SmallFairy");
    for (int k = 0; k < count; ++k) {
        // Golden-angle steps (2.39996 rad), with the radius growing as sqrt((k + 0.5) / count),
        // spread the fairies evenly over a disc squashed to 60% height. With count 4, k 0 sits at
        // 0.354 × radius and angle 0.5. A count of 0 draws nothing.
        const double a = k * 2.39996 + 0.5;
        const double r = radius * std::sqrt((k + 0.5) / count);
        // Kept below the picture's top edge, so none is cut off.
        const double x = cx + std::cos(a) * r, y = std::max(cy + std::sin(a) * r * 0.6, 26 * scale);
        SoftLight(cr, x, y, 18 * scale, Hex(0xfff6c0), 0.55);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        cairo_translate(cr, -image.TileWidth / 2.0, -image.TileHeight / 2.0);
        // (k × 5) % 12 steps through all 12 tiles: 0, 5, 10, 3, 8, 1 and so on. Neighbouring
        // fairies therefore differ.
        PaintKitTile(cr, "SmallFairy", (k * 5) % 12);
        cairo_restore(cr);
    }
}

void PaintBoss(cairo_t* cr, int boss, double x, double y, double scale, bool beaten)
{
    const TPuppetView& view = bossView(boss);
    cairo_save(cr);
    // (x, y) is where the view's pivot lands.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_save(cr);
    // The shadow tile is stretched from 200 wide to ShadowWidth and centred, by −100, −20, on the
    // shadow point relative to the pivot.
    cairo_translate(cr, view.ShadowX - view.PivotX, view.ShadowY - view.PivotY);
    cairo_scale(cr, view.ShadowWidth / 200.0, 1);
    cairo_translate(cr, -100, -20);
    PaintKitTile(cr, "MonsterShadow", 0);
    cairo_restore(cr);
    // The −10° tilt for a beaten boss is applied before the pivot shift, so the boss turns about
    // the pivot.
    if (beaten) cairo_rotate(cr, -10 * M_PI / 180);
    cairo_translate(cr, -view.PivotX, -view.PivotY);
    // Tracks the highest part top so the knockout stars float above the head whatever its parts
    // are. With no parts it stays at 1e9.
    double top = 1e9;
    for (const TPuppetPart& part : view.Parts) {
        top = std::min<double>(top, part.Top);
        cairo_save(cr);
        cairo_translate(cr, part.Left, part.Top);
        PaintKitTile(cr, part.Image, 0);
        cairo_restore(cr);
    }
    if (beaten) {
        cairo_save(cr);
        cairo_translate(cr, view.PivotX - 60, top - 14);
        PaintKitTile(cr, "KOStarTrack", 0);
        for (int star = 0; star < 3; ++star) {
            // Three stars 2.1 rad apart ride a flat 55 × 15 ellipse round the track's centre point
            // (60, 20). The −20, −21 shift centres each star tile there.
            const double a = star * 2.1 + 0.6;
            cairo_save(cr);
            cairo_translate(cr, 60 + 55 * std::cos(a) - 20, 20 + 15 * std::sin(a) - 21);
            PaintKitTile(cr, "KOStar", 0);
            cairo_restore(cr);
        }
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void PaintCrate(cairo_t* cr, int style, double cx, double cy, double size, TCrateState state, int fruit)
{
    // The locker art is 46 units tall and (29, 25) is its centre, so (cx, cy) is the crate's
    // middle at any size.
    const double scale = size / 46;
    // Glows are painted before the crate so they stay behind it.
    if (state == TCrateState::Enchanted) SoftLight(cr, cx, cy, size * 0.95, kViolet, 0.55);
    if (state == TCrateState::Open) SoftLight(cr, cx, cy - size * 0.3, size * 1.1, Hex(0xfff2b0), 0.7);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -29, -25);
    PaintLockerShadow(cr, style);
    PaintLockerFrame(cr, style);
    if (state == TCrateState::Open) {
        PaintLockerInside(cr, style);
    } else {
        PaintLockerDoors(cr, style);
    }
    if (state == TCrateState::Enchanted) {
        // Two chains crossing the doors, a padlock where they meet, and the spell's shimmer.
        for (int chain = 0; chain < 2; ++chain) {
            for (int link = 0; link < 9; ++link) {
                const double t = link / 8.0;
                const double lx = 7 + t * 44, ly = chain == 0 ? 4 + t * 42 : 46 - t * 42;
                ellipse(cr, lx, ly, 3.2, 2.2);
                cairo_set_line_width(cr, 1.3);
                SetColor(cr, Hex(0x5a4a6a));
                cairo_stroke(cr);
            }
        }
        RoundedRectPath(cr, 22, 24, 14, 12, 2.5);
        FillLit(cr, 26, 27, 14, Hex(0xb08aff));
        outline(cr, Hex(0xb08aff), 1);
        cairo_new_path(cr);
        cairo_arc(cr, 29, 24, 4.5, M_PI, 2 * M_PI);
        outline(cr, Hex(0x8a8a9a), 1.8);
        cairo_arc(cr, 29, 29, 1.6, 0, 2 * M_PI);
        SetColor(cr, Hex(0x3a1a5a));
        cairo_fill(cr);
        cairo_move_to(cr, 29, 30);
        cairo_line_to(cr, 29, 33);
        outline(cr, Hex(0x3a1a5a), 1.2);
        for (int k = 0; k < 4; ++k) Twinkle(cr, 10 + k * 13, 6 + (k % 2) * 36, 2.5, 0.8);
    }
    cairo_restore(cr);
    // A fruit of 0 or less means none. An enchanted crate never shows fruit.
    if (state == TCrateState::Plain && fruit > 0) PaintFruit(cr, fruit, cx, cy - size * 0.55, size * 0.55);
    if (state == TCrateState::Open && fruit > 0) {
        for (int k = 0; k < 5; ++k) {
            // Five fruits fan round straight up in 0.45 rad steps, on radii alternating between
            // 0.55 and 0.77 of the size, tilted −36° to 36°. Kinds cycle on from fruit, so k 0 is
            // fruit itself whenever fruit is at most kFruitKinds.
            const double a = -M_PI / 2 + (k - 2) * 0.45;
            const double r = size * (0.55 + (k % 2) * 0.22);
            PaintFlyingFruit(cr, (fruit + k - 1) % kFruitKinds + 1, cx + std::cos(a) * r, cy - size * 0.2 + std::sin(a) * r,
                             size * 0.42, (k - 2) * 18);
        }
        // The seed comes from style and fruit, so the same crate always gets the same sparkles.
        PaintSparkles(cr, cx, cy - size * 0.5, size * 0.8, 6, static_cast<unsigned>(style * 7 + fruit));
    }
}

void PaintBoat(cairo_t* cr, double x, double y, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // The back is drawn before the hull so the hull covers the foot of the mast and the sails.
    boatBack(cr);
    boatHull(cr);
    cairo_restore(cr);
}

void PaintSailing(cairo_t* cr, double x, double y, double scale)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    boatBack(cr);
    // Elowa is drawn between the mast and the hull, so the hull hides her lower body. Vevi comes
    // last, near the top of the mast.
    PaintElowa(cr, -56, 40, 0.42, {TElowaPose::Point, false, false, false});
    boatHull(cr);
    PaintVevi(cr, 60, -214, 0.9, 8);
    cairo_restore(cr);
}

void PaintWeb(cairo_t* cr, double x0, double y0, double x1, double y1, bool torn)
{
    // The web fills the ellipse inside the box of the two corners, given in either order.
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    const double rx = std::abs(x1 - x0) / 2, ry = std::abs(y1 - y0) / 2;
    const int spokes = 10;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int spoke = 0; spoke < spokes; ++spoke) {
        // A torn web loses spokes 1, 4 and 7.
        if (torn && spoke % 3 == 1) continue;
        const double a = spoke * 2 * M_PI / spokes;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * rx, cy + std::sin(a) * ry);
    }
    SetColor(cr, Hex(0xffffff), 0.85);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    for (int ring = 1; ring <= 5; ++ring) {
        // Five rings at 1/5.5 to 5/5.5 of the radius. Each segment between neighbouring spokes
        // bows inward by the sag factor, which is deeper for a torn web. A torn web also drops the
        // segments where spoke + ring is a multiple of 3.
        const double f = ring / 5.5;
        for (int spoke = 0; spoke < spokes; ++spoke) {
            if (torn && (spoke + ring) % 3 == 0) continue;
            const double a0 = spoke * 2 * M_PI / spokes, a1 = (spoke + 1) * 2 * M_PI / spokes;
            const double sag = torn ? 0.85 : 0.93;
            cairo_move_to(cr, cx + std::cos(a0) * rx * f, cy + std::sin(a0) * ry * f);
            cairo_curve_to(cr, cx + std::cos((a0 + a1) / 2) * rx * f * sag, cy + std::sin((a0 + a1) / 2) * ry * f * sag,
                           cx + std::cos((a0 + a1) / 2) * rx * f * sag, cy + std::sin((a0 + a1) / 2) * ry * f * sag,
                           cx + std::cos(a1) * rx * f, cy + std::sin(a1) * ry * f);
        }
    }
    // All ring segments are stroked at once, after the spokes, in a thinner and fainter line.
    SetColor(cr, Hex(0xffffff), 0.7);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void PaintSparkles(cairo_t* cr, double cx, double cy, double radius, int count, unsigned seed)
{
    TScatter scatter(seed);
    for (int k = 0; k < count; ++k) {
        // Taking the square root of the uniform draw spreads sparkles evenly over the disc instead
        // of bunching them at its centre.
        const double a = scatter.Range(0, 2 * M_PI), r = radius * std::sqrt(scatter.Next());
        const double x = cx + std::cos(a) * r, y = cy + std::sin(a) * r;
        const double size = scatter.Range(4, 10);
        SoftLight(cr, x, y, size * 1.6, Hex(0xfff2a0), 0.6);
        Twinkle(cr, x, y, size, 0.95);
    }
}

void PaintFlyingFruit(cairo_t* cr, int kind, double cx, double cy, double size, double angleDegrees)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The fruit turns about its own centre.
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    PaintFruit(cr, kind, 0, 0, size);
    cairo_restore(cr);
}

void PaintPineCone(cairo_t* cr, double cx, double cy, double size, double angleDegrees)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    // The cone is drawn in a 40-unit space. The stalk comes first so the body covers its base.
    cairo_scale(cr, size / 40, size / 40);
    cairo_move_to(cr, 0, -24);
    cairo_line_to(cr, 0, -30);
    outline(cr, kWood, 2.5);
    ellipse(cr, 0, 0, 14, 22);
    SoftShadow(cr, 2, 2.5, 2, 0.35);
    FillLit(cr, -4, -6, 26, Hex(0xa8642a));
    outline(cr, Hex(0xa8642a), 1.4);
    for (int row = 0; row < 5; ++row) {
        // Scale rows are widest in the middle: half-widths 7, 9.5, 12, 9.5, 7. Each row is
        // scalloped every 7 px.
        const double y = -16 + row * 8, half = 12 - std::abs(row - 2) * 2.5;
        for (double x = -half; x <= half - 4; x += 7) {
            cairo_move_to(cr, x, y);
            cairo_curve_to(cr, x + 1, y + 6, x + 6, y + 6, x + 7, y);
            outline(cr, Hex(0xa8642a), 1, 0.8);
        }
    }
    Gloss(cr, -5, -10, 4, 7, 0.4, -20);
    cairo_restore(cr);
}

void PaintDistantIsland(cairo_t* cr, int island, double cx, double cy, double scale, double drained)
{
    // Throws if there is no MapIsland image for this number.
    const std::string name = "MapIsland" + std::to_string(island);
    const TArtImage& image = kitImage(name);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -image.TileWidth / 2.0, -image.TileHeight / 2.0);
    // A drained amount of 0 or less paints the tile directly.
    if (drained <= 0) {
        PaintKitTile(cr, name, 0);
    } else {
        // Painted apart at four times its size, greyed, and laid on the picture.
        constexpr int kDetail = 4;
        // Drain works on device pixels of an image surface. A separate ARGB32 surface at four
        // times the size gives it a surface with pixel data and keeps detail, before it is scaled
        // back down by 1/4 onto the picture. The cairo context is destroyed before its surface is
        // painted, and the surface is released only after cairo_paint.
        cairo_surface_t* apart = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.TileWidth * kDetail,
                                                            image.TileHeight * kDetail);
        cairo_t* own = cairo_create(apart);
        cairo_scale(own, kDetail, kDetail);
        PaintKitTile(own, name, 0);
        Drain(own, image.TileWidth, image.TileHeight, drained);
        cairo_destroy(own);
        cairo_scale(cr, 1.0 / kDetail, 1.0 / kDetail);
        cairo_set_source_surface(cr, apart, 0, 0);
        cairo_paint(cr);
        cairo_surface_destroy(apart);
    }
    cairo_restore(cr);
}

void PaintThought(cairo_t* cr, double cx, double cy, double radius, double fromX, double fromY)
{
    // Two small bubbles lead from the speaker towards the cloud, at 23% and 47% of the distance,
    // with radii 7 and 10.
    for (int k = 1; k <= 2; ++k) {
        const double t = k / 3.0;
        cairo_new_path(cr);
        cairo_arc(cr, fromX + (cx - fromX) * t * 0.7, fromY + (cy - fromY) * t * 0.7, 4 + k * 3, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), 0.9);
        cairo_fill_preserve(cr);
        outline(cr, Hex(0x8ab0d0), 1.2);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    SoftShadow(cr, 2, 3, 3, 0.3);
    FillVertical(cr, cy - radius, cy + radius, Hex(0xffffff), Hex(0xe6f2ff), true);
    outline(cr, Hex(0x8ab0d0), 2);
}

void FinishPicture(cairo_t* cr, double width, double height)
{
    cairo_rectangle(cr, 0, 0, width, height);
    // A vignette darkens from transparent at 30% of the larger side to 35% black at 75%. On an 800
    // × 450 picture the corners, 459 px from the centre, get about 0.21 alpha. It darkens
    // everything drawn before it, so it should be called last.
    const double r = std::max(width, height);
    cairo_pattern_t* v = cairo_pattern_create_radial(width / 2, height / 2, r * 0.3, width / 2, height / 2, r * 0.75);
    AddStop(v, 0, Hex(0x000000), 0);
    AddStop(v, 1, Hex(0x000000), 0.35);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}
