// The heroine's island as the menu and her island scene show it: still bare, a wide grassy
// plateau with a sandy shore and two gentle hills, waiting to be decorated. Its top layer
// (the land in front of the drifting clouds), the clouds themselves, and the soft shadow and
// sunlight laid over the whole island.
#include "ArtCatalog.h"
#include "Paint.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

// The rows of the island that its top layer repeats, and where its darker twin starts.
constexpr int kTopLayerHeight = 260;
constexpr int kDarkerTopShift = 78;
constexpr double kHorizon = 188;

struct TPoint {
    double X, Y;
};

// A smooth closed curve through the points (Catmull-Rom turned into Bézier segments).
void smoothClosedPath(cairo_t* cr, const std::vector<TPoint>& points)
{
    const std::size_t n = points.size();
    cairo_new_sub_path(cr);
    cairo_move_to(cr, points[0].X, points[0].Y);
    for (std::size_t i = 0; i < n; ++i) {
        const TPoint& p0 = points[(i + n - 1) % n];
        const TPoint& p1 = points[i];
        const TPoint& p2 = points[(i + 1) % n];
        const TPoint& p3 = points[(i + 2) % n];
        cairo_curve_to(cr, p1.X + (p2.X - p0.X) / 6, p1.Y + (p2.Y - p0.Y) / 6, p2.X - (p3.X - p1.X) / 6,
                       p2.Y - (p3.Y - p1.Y) / 6, p2.X, p2.Y);
    }
    cairo_close_path(cr);
}

const std::vector<TPoint> kShore = {
    {-30, 224}, {80, 208}, {200, 200}, {330, 206}, {450, 198}, {580, 202}, {700, 210}, {830, 220},
    {830, 522}, {760, 550}, {640, 568}, {500, 576}, {360, 574}, {220, 568}, {100, 554}, {-30, 532},
};
const std::vector<TPoint> kGrass = {
    {-30, 238}, {80, 222}, {200, 214}, {330, 219}, {450, 212}, {580, 216}, {700, 224}, {830, 234},
    {830, 492}, {760, 518}, {640, 536}, {500, 543}, {360, 541}, {220, 536}, {100, 524}, {-30, 504},
};

void outline(cairo_t* cr, TRgb colour, double width, double alpha = 1)
{
    SetColor(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// A hill rising behind the plateau from left to right, its crest at (peakX, peakY).
void hill(cairo_t* cr, double left, double right, double peakX, double peakY, double baseY, std::uint32_t seed)
{
    cairo_new_path(cr);
    cairo_move_to(cr, left, baseY);
    cairo_curve_to(cr, left + (peakX - left) * 0.35, baseY - 20, peakX - (peakX - left) * 0.45, peakY, peakX, peakY);
    cairo_curve_to(cr, peakX + (right - peakX) * 0.45, peakY, right - (right - peakX) * 0.35, baseY - 20, right,
                   baseY);
    cairo_close_path(cr);
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(left, peakY, right, baseY);
    AddStop(light, 0, Hex(0x8fd65a));
    AddStop(light, 0.45, Hex(0x5cb83e));
    AddStop(light, 1, Hex(0x2f7f2a));
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
    outline(cr, Hex(0x2a6a1e), 1.4, 0.8);
    // Soft folds and tufts on its slopes.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    TScatter scatter(seed);
    for (int fold = 0; fold < 5; ++fold) {
        const double fx = scatter.Range(left + 40, right - 40);
        cairo_move_to(cr, fx, baseY);
        cairo_curve_to(cr, fx + 10, baseY - 30, fx + scatter.Range(-20, 20), peakY + 40, fx + scatter.Range(-10, 30),
                       peakY + 20);
        outline(cr, Hex(0x2f7f2a), 3, 0.18);
    }
    SoftLight(cr, peakX - 40, peakY + 20, 90, Hex(0xdaf7a0), 0.35);
    for (int tuft = 0; tuft < 40; ++tuft) {
        const double tx = scatter.Range(left, right), ty = scatter.Range(peakY, baseY);
        cairo_move_to(cr, tx - 2, ty);
        cairo_line_to(cr, tx, ty - 4);
        cairo_line_to(cr, tx + 2, ty);
        outline(cr, Hex(0x2f7f2a), 1, 0.45);
    }
    cairo_restore(cr);
    cairo_path_destroy(shape);
}

void stone(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.65);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    cairo_restore(cr);
    SoftShadow(cr, 1.5, 2, 1.5, 0.35);
    FillLit(cr, cx, cy, r, Hex(0xa9a39a));
    outline(cr, Hex(0x5c554c), 1.1);
    Gloss(cr, cx - r * 0.3, cy - r * 0.3, r * 0.4, r * 0.2, 0.45);
}

// The island's land: shore, plateau, hills and the little that grows on it. Everything of the
// picture that is not sea or sky.
void paintLand(cairo_t* cr)
{
    // The shore: sand, darker where the waves wet it.
    smoothClosedPath(cr, kShore);
    cairo_pattern_t* sand = cairo_pattern_create_linear(0, 200, 0, 580);
    AddStop(sand, 0, Hex(0xf7e2a8));
    AddStop(sand, 1, Hex(0xe6be78));
    cairo_set_source(cr, sand);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(sand);
    outline(cr, Hex(0xc99a58), 5, 0.55);
    // The hills behind the plateau.
    hill(cr, -40, 380, 165, 96, 236, 7);
    hill(cr, 540, 860, 700, 140, 240, 9);
    // The plateau.
    smoothClosedPath(cr, kGrass);
    cairo_path_t* grass = cairo_copy_path(cr);
    cairo_pattern_t* green = cairo_pattern_create_linear(0, 210, 0, 545);
    AddStop(green, 0, Hex(0x8ed258));
    AddStop(green, 0.5, Hex(0x6cc046));
    AddStop(green, 1, Hex(0x4ea838));
    cairo_set_source(cr, green);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(green);
    outline(cr, Hex(0x3a8a2a), 2.4, 0.8);
    cairo_save(cr);
    cairo_append_path(cr, grass);
    cairo_clip(cr);
    TScatter scatter(41);
    // Gentle light and shade patches so the grass is not flat.
    for (int patch = 0; patch < 38; ++patch) {
        const double px = scatter.Range(0, 800), py = scatter.Range(215, 545);
        const bool lighter = scatter.Next() < 0.55;
        SoftLight(cr, px, py, scatter.Range(40, 90), lighter ? Hex(0xc8f08a) : Hex(0x2f7f2a), lighter ? 0.22 : 0.14);
    }
    // Bare earth where nothing grows yet.
    for (int patch = 0; patch < 7; ++patch) {
        const double px = scatter.Range(60, 740), py = scatter.Range(280, 500);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_scale(cr, scatter.Range(26, 46), scatter.Range(9, 15));
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_pattern_t* earth = cairo_pattern_create_radial(px, py, 2, px, py, 46);
        AddStop(earth, 0, Hex(0xc9a36a), 0.75);
        AddStop(earth, 1, Hex(0xc9a36a), 0);
        cairo_set_source(cr, earth);
        cairo_fill(cr);
        cairo_pattern_destroy(earth);
    }
    // Tufts of grass.
    for (int tuft = 0; tuft < 170; ++tuft) {
        const double tx = scatter.Range(0, 800), ty = scatter.Range(225, 540);
        const double h = scatter.Range(3, 6);
        cairo_move_to(cr, tx - 3, ty);
        cairo_line_to(cr, tx - 1, ty - h);
        cairo_move_to(cr, tx, ty);
        cairo_line_to(cr, tx + 0.5, ty - h - 1.5);
        cairo_move_to(cr, tx + 3, ty);
        cairo_line_to(cr, tx + 2, ty - h);
        outline(cr, Hex(0x2f7f2a), 1.2, 0.6);
    }
    // Daisies and clover, the only flowers on the bare island yet.
    for (int flower = 0; flower < 60; ++flower) {
        const double fx = scatter.Range(10, 790), fy = scatter.Range(240, 530);
        const bool daisy = scatter.Next() < 0.6;
        for (int petal = 0; petal < 5; ++petal) {
            const double a = petal * 2 * M_PI / 5;
            cairo_new_path(cr);
            cairo_arc(cr, fx + 1.6 * std::cos(a), fy + 1.6 * std::sin(a), 1.3, 0, 2 * M_PI);
            SetColor(cr, daisy ? Hex(0xffffff) : Hex(0xf7b6d8), 0.9);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_arc(cr, fx, fy, 1, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffd335));
        cairo_fill(cr);
    }
    // Light along the plateau's front edge, where it drops to the shore.
    cairo_append_path(cr, grass);
    SetColor(cr, Hex(0x2a6a1e), 0.35);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_path_destroy(grass);
    // A few stones and shells on the shore and the grass.
    stone(cr, 96, 540, 9);
    stone(cr, 112, 546, 5);
    stone(cr, 458, 560, 7);
    stone(cr, 655, 545, 10);
    stone(cr, 318, 332, 6);
    stone(cr, 540, 420, 5);
    TScatter specks(43);
    for (int speck = 0; speck < 260; ++speck) {
        const double sx = specks.Range(0, 800), sy = specks.Range(500, 578);
        cairo_new_path(cr);
        cairo_arc(cr, sx, sy, specks.Range(0.5, 1.4), 0, 2 * M_PI);
        SetColor(cr, Hex(0xb88a4a), 0.3);
        cairo_fill(cr);
    }
}

// The whole island: sky, sea and land, the late-loaded background.
void paintIslandBackground(cairo_t* cr, int)
{
    cairo_rectangle(cr, 0, 0, 800, kHorizon + 2);
    FillVertical(cr, 0, kHorizon + 2, Hex(0x58aeea), Hex(0xc8ecfb));
    SoftLight(cr, 120, 40, 260, Hex(0xfff6c0), 0.55);
    // The sea, deep far out and turquoise over the shallows round the island.
    cairo_rectangle(cr, 0, kHorizon, 800, 600 - kHorizon);
    FillVertical(cr, kHorizon, 600, Hex(0x2a86c8), Hex(0x36c4d4));
    cairo_move_to(cr, 0, kHorizon + 0.5);
    cairo_line_to(cr, 800, kHorizon + 0.5);
    outline(cr, Hex(0xe8f8ff), 1.2, 0.7);
    TScatter waves(61);
    for (int line = 0; line < 90; ++line) {
        const double y = waves.Range(kHorizon + 3, 600);
        const double x = waves.Range(-20, 800);
        const double w = 8 + (y - kHorizon) * 0.12;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w * 0.3, y - 2, x + w * 0.7, y - 2, x + w, y);
        outline(cr, Hex(0xffffff), 1.1, 0.3);
    }
    // Shallow water and foam hugging the shore.
    smoothClosedPath(cr, kShore);
    SetColor(cr, Hex(0x7fe6e0), 0.5);
    cairo_set_line_width(cr, 34);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0xffffff), 0.75);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    paintLand(cr);
}

// The land in front of the clouds: the island's upper rows, clear wherever sea or sky shows.
void paintIslandTop(cairo_t* cr, int)
{
    paintLand(cr);
}

// The same rows from 78 down, in shade; drawn over the player's own picture of the island.
void paintIslandTopDarker(cairo_t* cr, int)
{
    cairo_push_group(cr);
    cairo_translate(cr, 0, -kDarkerTopShift);
    paintLand(cr);
    cairo_identity_matrix(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    cairo_rectangle(cr, 0, 0, 800, kTopLayerHeight);
    SetColor(cr, Hex(0x0a1a30), 0.32);
    cairo_fill(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// Shade at the island's edges, drawn twice its size at alpha 120.
void paintGlobalShadow(cairo_t* cr, int)
{
    cairo_save(cr);
    cairo_translate(cr, 200, 140);
    cairo_scale(cr, 1.35, 1.0);
    cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 200);
    AddStop(shade, 0, Hex(0x06203a), 0);
    AddStop(shade, 0.55, Hex(0x06203a), 0);
    AddStop(shade, 0.85, Hex(0x06203a), 0.55);
    AddStop(shade, 1, Hex(0x06203a), 0.9);
    cairo_set_source(cr, shade);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(shade);
}

// Sunlight from the top left, drawn twice its size, once added and once laid over.
void paintGlobalShine(cairo_t* cr, int)
{
    cairo_pattern_t* sun = cairo_pattern_create_radial(20, 0, 0, 20, 0, 330);
    AddStop(sun, 0, Hex(0xfff6d0), 0.95);
    AddStop(sun, 0.4, Hex(0xffe9a8), 0.45);
    AddStop(sun, 1, Hex(0xffe9a8), 0);
    cairo_set_source(cr, sun);
    cairo_paint(cr);
    cairo_pattern_destroy(sun);
    // Soft rays fanning out from the corner.
    for (int ray = 0; ray < 5; ++ray) {
        const double a = 0.25 + ray * 0.22;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 420 * std::cos(a - 0.045), 420 * std::sin(a - 0.045));
        cairo_line_to(cr, 420 * std::cos(a + 0.045), 420 * std::sin(a + 0.045));
        cairo_close_path(cr);
        cairo_pattern_t* fade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 400);
        AddStop(fade, 0, Hex(0xfff6d0), 0.35);
        AddStop(fade, 1, Hex(0xfff6d0), 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
}

void cloudBank(cairo_t* cr, const std::vector<std::array<double, 3>>& puffs, double baseY, double left, double right)
{
    cairo_new_path(cr);
    for (const auto& puff : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, puff[0], puff[1], puff[2], 0, 2 * M_PI);
    }
    RoundedRectPath(cr, left, baseY - 22, right - left, 30, 15);
    cairo_path_t* shape = cairo_copy_path(cr);
    SetColor(cr, Hex(0x9cbad6), 0.35);
    cairo_save(cr);
    cairo_translate(cr, 2, 4);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_append_path(cr, shape);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, baseY - 80, 0, baseY + 8);
    AddStop(shade, 0, Hex(0xffffff), 0.97);
    AddStop(shade, 0.65, Hex(0xf4f9ff), 0.95);
    AddStop(shade, 1, Hex(0xc8dcef), 0.92);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_path_destroy(shape);
}

// Two clouds, one above the other: a long bank and a smaller heap.
void paintMovingClouds(cairo_t* cr, int tile)
{
    if (tile == 0)
        cloudBank(cr, {{60, 72, 24}, {104, 58, 33}, {156, 50, 38}, {212, 60, 31}, {258, 68, 26}, {298, 76, 19}}, 92,
                  34, 322);
    else
        cloudBank(cr, {{120, 72, 22}, {156, 58, 31}, {196, 62, 27}, {232, 74, 18}}, 94, 96, 254);
}

}  // namespace

void RegisterIslandArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Island");
    catalog.Add("ElowaIslandBG", paintIslandBackground, {1, 1, 800, 600});
    catalog.Add("ElowaIslandBGTop", paintIslandTop, {1, 1, 800, kTopLayerHeight});
    catalog.Add("ElowaIslandBGTop_Darker", paintIslandTopDarker, {1, 1, 800, kTopLayerHeight});
    catalog.Add("ElosGlobalShadow", paintGlobalShadow, {1, 1, 400, 300});
    catalog.Add("ElosGlobalShine", paintGlobalShine, {1, 1, 400, 300});
    catalog.Add("MovingClouds", paintMovingClouds, {1, 2, 360, 110});
}
