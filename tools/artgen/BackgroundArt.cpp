// The level backgrounds, one per island in its mood: tropical beach, rainbow hills, jungle,
// flower meadow and the fantasy island. Busy scenery stays at the edges; the board area
// (215, 90)-(675, 550) sits on a calm, softly lit glass pane so the tiles read first.
#include "ArtCatalog.h"
#include "Paint.h"
#include "Scenery.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>

namespace {

// The board is 10 cells of 46 pixels each way, hence 460, so it spans (215, 90)-(675, 550).
constexpr double kBoardLeft = 215, kBoardTop = 90, kBoardSize = 460;


// Fills the whole 800 by 600 screen with a vertical gradient: top at y 0, middle at 60% of
// horizonY, horizon at horizonY. Below horizonY, Cairo's default pad extend keeps the horizon
// colour.
void sky(cairo_t* cr, TRgb top, TRgb middle, TRgb horizon, double horizonY)
{
    cairo_rectangle(cr, 0, 0, 800, 600);
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 0, horizonY);
    AddStop(gradient, 0, top);
    AddStop(gradient, 0.6, middle);
    AddStop(gradient, 1, horizon);
    cairo_set_source(cr, gradient);
    cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

// Rolling hills across the screen from a base line.
void hills(cairo_t* cr, double baseY, double amplitude, double wavelength, double phase, TRgb top, TRgb bottom)
{
    cairo_move_to(cr, 0, 600);
    // Sampled every 8 pixels. The two sines are weighted 0.6 and 0.4, adding up to 1, so crests
    // never rise above baseY - amplitude, which is where the fill's span starts.
    for (double x = 0; x <= 800; x += 8)
        cairo_line_to(cr, x, baseY - amplitude * (0.6 * std::sin(x / wavelength + phase) + 0.4 * std::sin(x / (wavelength * 0.43) + phase * 2)));
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    FillVertical(cr, baseY - amplitude, 600, top, bottom);
}

// Draws a palm from its foot (x, y) up height pixels, with its top moved sideways by lean. scale
// sizes the trunk width, the fronds and the coconuts.
void palm(cairo_t* cr, double x, double y, double height, double lean, double scale)
{
    // A tapering, gently curved trunk with bark rings.
    const double topX = x + lean, topY = y - height;
    // Gives a point on a trunk edge at fraction t of the height. The half-width shrinks from 10 to
    // 5 times scale, and lean x t squared bends the trunk more towards the top, ending at topX.
    auto along = [&](double t, double side) {
        const double half = (10 - 5 * t) * scale;
        return std::pair<double, double>{x + lean * t * t + side * half, y - height * t};
    };
    auto [x0, y0] = along(0, -1);
    cairo_move_to(cr, x0, y0);
    for (int k = 1; k <= 20; ++k) {
        auto [px, py] = along(k / 20.0, -1);
        cairo_line_to(cr, px, py);
    }
    // Going up the left edge and back down the right gives one closed outline.
    for (int k = 20; k >= 0; --k) {
        auto [px, py] = along(k / 20.0, 1);
        cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
    cairo_pattern_t* bark = cairo_pattern_create_linear(x - 12 * scale, 0, x + 12 * scale + lean * 0.5, 0);
    AddStop(bark, 0, Hex(0xd0a06a));
    AddStop(bark, 0.5, Hex(0xa0703e));
    AddStop(bark, 1, Hex(0x5a3a1a));
    cairo_set_source(cr, bark);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bark);
    SetColor(cr, Hex(0x3a2410), 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // Seventeen rings, each a curve sagging 4 pixels between the two edges at the same height.
    for (int k = 1; k < 18; ++k) {
        auto [lx, ly] = along(k / 18.0, -1);
        auto [rx, ry] = along(k / 18.0, 1);
        cairo_move_to(cr, lx, ly);
        cairo_curve_to(cr, lx + 3, ly + 4, rx - 3, ry + 4, rx, ry);
    }
    SetColor(cr, Hex(0x5a3a1a), 0.6);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Fronds: an arching rib with leaflets along both sides, drooping towards the tip.
    for (int f = 0; f < 8; ++f) {
        // Eight fronds spread from -pi to 0 in steps of pi/7 across the upper half, each turned by
        // up to 0.12 radians more.
        const double a = -M_PI + f * M_PI / 7 + 0.12 * std::sin(f * 3.1);
        const double length = (80 + 18 * std::sin(f * 1.7)) * scale;
        // Gives a point on the frond's rib at fraction t. The vertical reach is 0.6 of the
        // horizontal, raised by 14 x scale x t and pulled down by 42 x scale x t squared, so the
        // frond arches and then droops at the tip.
        auto rib = [&](double t) {
            const double droop = 42 * scale * t * t;
            return std::pair<double, double>{topX + length * t * std::cos(a),
                                             topY + length * 0.6 * t * std::sin(a) - 14 * scale * t + droop};
        };
        for (int side = -1; side <= 1; side += 2) {
            // Twelve leaflets per side at t = 1/13 to 12/13, each running from rib(t) to rib(t +
            // 0.08). They are pushed out along the rib's normal and shrink from 20 to about 9
            // times scale.
            for (int k = 1; k <= 12; ++k) {
                const double t = k / 13.0;
                auto [x0, y0] = rib(t);
                auto [x1, y1] = rib(t + 0.08);
                const double dx = x1 - x0, dy = y1 - y0, d = std::hypot(dx, dy);
                // Skips a leaflet whose two rib points coincide, because the normal would divide
                // by zero.
                if (d < 0.01) continue;
                const double nx = -dy / d, ny = dx / d;
                const double leaflet = (20 - 12 * t) * scale;
                cairo_move_to(cr, x0, y0);
                cairo_curve_to(cr, x0 + side * nx * leaflet * 0.5, y0 + side * ny * leaflet * 0.5 + 3,
                               x1 + side * nx * leaflet, y1 + side * ny * leaflet + 6 * scale,
                               x1 + side * nx * leaflet * 0.9 + dx * 0.8, y1 + side * ny * leaflet + 8 * scale);
                cairo_line_to(cr, x1, y1);
                cairo_close_path(cr);
            }
        }
        // All 24 leaflets of a frond are filled at once with a radial green from the crown; even
        // and odd fronds use different greens.
        cairo_pattern_t* green = cairo_pattern_create_radial(topX, topY, 5, topX, topY, length);
        AddStop(green, 0, f % 2 ? Hex(0x2f8a34) : Hex(0x3a9a3a));
        AddStop(green, 1, f % 2 ? Hex(0x7fd45a) : Hex(0x6cc850));
        cairo_set_source(cr, green);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(green);
        SetColor(cr, Hex(0x124a1a), 0.55);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // The rib is stroked last, over its leaflets.
        auto [sx, sy] = rib(0);
        cairo_move_to(cr, sx, sy);
        for (int k = 1; k <= 13; ++k) {
            auto [rx, ry] = rib(k / 13.0);
            cairo_line_to(cr, rx, ry);
        }
        SetColor(cr, Hex(0x9a8a3a));
        cairo_set_line_width(cr, 2 * scale);
        cairo_stroke(cr);
    }
    // Three coconuts just below the crown, each filled on its own.
    for (int k = 0; k < 3; ++k) {
        cairo_arc(cr, topX - 6 + k * 6, topY + 6 + (k % 2) * 4, 5 * scale, 0, 2 * M_PI);
        FillVertical(cr, topY, topY + 14, Hex(0x8a6a3a), Hex(0x4a3018));
    }
}

// A clump of big pointed jungle leaves fanning out from (cx, cy), each with a midrib.
void leafyBush(cairo_t* cr, double cx, double cy, double size, TRgb c, TScatter& scatter)
{
    for (int k = 0; k < 7; ++k) {
        // Leaves point upward within 1.3 radians of vertical. A bush rooted above y 100 is turned
        // by pi so that its leaves hang down.
        const double a = -M_PI / 2 + scatter.Range(-1.3, 1.3) + (cy < 100 ? M_PI : 0);
        const double length = scatter.Range(0.8, 1.3) * size, width = length * scatter.Range(0.22, 0.32);
        // Each leaf mixes up to 35% of the way towards a light green.
        const TRgb tone = Mix(c, Hex(0x9ae06a), scatter.Range(0, 0.35));
        cairo_save(cr);
        // All Range calls here draw on the caller's scatter, which the caller goes on using
        // afterwards.
        cairo_translate(cr, cx + scatter.Range(-0.3, 0.3) * size, cy);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        // Two mirrored curves make a pointed leaf, length long and up to width wide, in the
        // rotated frame with its base at the origin.
        cairo_curve_to(cr, length * 0.25, -width, length * 0.7, -width * 0.9, length, 0);
        cairo_curve_to(cr, length * 0.7, width * 0.9, length * 0.25, width, 0, 0);
        cairo_close_path(cr);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, -width, 0, width);
        AddStop(shade, 0, Lighter(tone, 0.25));
        AddStop(shade, 1, Darker(tone, 0.35));
        cairo_set_source(cr, shade);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(shade);
        SetColor(cr, Darker(tone, 0.6), 0.6);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, length * 0.92, 0);
        // A midrib to 92% of the length, plus five pairs of side veins angled towards the tip.
        for (int vein = 1; vein < 6; ++vein) {
            const double x = length * vein / 6.5;
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + width * 0.5, -width * 0.6);
            cairo_move_to(cr, x, 0);
            cairo_line_to(cr, x + width * 0.5, width * 0.6);
        }
        SetColor(cr, Lighter(tone, 0.4), 0.5);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

void smallFlower(cairo_t* cr, double x, double y, double r, TRgb c)
{
    // Five petals evenly spaced at radius r, each of radius 0.75 r, so neighbours overlap. The
    // yellow centre is drawn last, over them.
    for (int k = 0; k < 5; ++k) {
        const double a = k * 2 * M_PI / 5;
        cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.75, 0, 2 * M_PI);
        SetColor(cr, c);
        cairo_fill(cr);
    }
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffe066));
    cairo_fill(cr);
}

// The pane behind the board: a slightly darkened, softly lit glass with a warm rim and a
// soft shadow, calm enough for any tile to read on it.
void boardPane(cairo_t* cr, TRgb tint, double darken)
{
    // The pane reaches 12 pixels beyond the board on each side: a 484-pixel square at (203, 78).
    const double x = kBoardLeft - 12, y = kBoardTop - 12, size = kBoardSize + 24;
    RoundedRectPath(cr, x, y, size, size, 18);
    SoftShadow(cr, 4, 7, 10, 0.45);
    cairo_pattern_t* glass = cairo_pattern_create_linear(x, y, x + size * 0.3, y + size);
    // The tint is mixed towards black by 60% of darken at the starting corner and by all of darken
    // at the far end, at opacity 0.82 and 0.9.
    AddStop(glass, 0, Mix(tint, Hex(0x000000), darken * 0.6), 0.82);
    AddStop(glass, 1, Mix(tint, Hex(0x000000), darken), 0.9);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    cairo_set_line_width(cr, 4);
    SetColor(cr, Hex(0xfff1d0), 0.85);
    cairo_stroke(cr);
    RoundedRectPath(cr, x + 4, y + 4, size - 8, size - 8, 15);
    SetColor(cr, Hex(0x000000), 0.25);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // A faint light from the top left across the pane.
    RoundedRectPath(cr, x + 3, y + 3, size - 6, size - 6, 15);
    cairo_pattern_t* light = cairo_pattern_create_radial(x + 60, y + 40, 10, x + 60, y + 40, size);
    AddStop(light, 0, Hex(0xffffff), 0.16);
    AddStop(light, 1, Hex(0xffffff), 0);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // A very faint checker of the 46-pixel cells helps the eye along rows and columns.
    for (int row = 0; row < 10; ++row)
        for (int column = row % 2; column < 10; column += 2)
            cairo_rectangle(cr, kBoardLeft + column * 46, kBoardTop + row * 46, 46, 46);
    // One fill covers all 50 alternating cells gathered above.
    SetColor(cr, Hex(0xffffff), 0.045);
    cairo_fill(cr);
}

void vignette(cairo_t* cr, double alpha)
{
    cairo_rectangle(cr, 0, 0, 800, 600);
    // The vignette is clear within 260 pixels of (430, 320) and reaches full alpha at 620. The
    // screen corners, at most about 513 pixels out, get about 70% of alpha, and the pane's
    // corners, about 330 out, are touched too.
    cairo_pattern_t* v = cairo_pattern_create_radial(430, 320, 260, 430, 320, 620);
    AddStop(v, 0, Hex(0x000000), 0);
    AddStop(v, 1, Hex(0x000000), alpha);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

void sceneryTropical(cairo_t* cr)
{
    // The sky's horizon colour is reached at y 330; the sea, drawn from y 320, covers the sky
    // below that.
    sky(cr, Hex(0x2f8fe0), Hex(0x7cc8f2), Hex(0xd8f2ff), 330);
    // Two glows share the point (700, 90): a wide warm one and a small white one.
    SoftLight(cr, 700, 90, 170, Hex(0xfff6c8), 0.8);
    SoftLight(cr, 700, 90, 40, Hex(0xffffff), 1);
    SceneryCloud(cr, 120, 80, 1.0, 0.95);
    SceneryCloud(cr, 420, 50, 0.7, 0.85);
    SceneryCloud(cr, 640, 170, 0.8, 0.9);
    // Sea with bands of turquoise and glints.
    cairo_rectangle(cr, 0, 320, 800, 120);
    FillVertical(cr, 320, 440, Hex(0x1f9fd0), Hex(0x33d6d0));
    // One scatter with a fixed seed serves the glints, then the sand specks, then the shells, in
    // that order.
    TScatter scatter(11);
    for (int k = 0; k < 90; ++k) {
        const double x = scatter.Range(0, 800), y = scatter.Range(326, 430);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + scatter.Range(6, 18), y);
        SetColor(cr, Hex(0xffffff), scatter.Range(0.2, 0.6));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
    }
    // Beach with a foamy edge.
    cairo_move_to(cr, 0, 600);
    cairo_line_to(cr, 0, 430);
    // The shoreline waves 8 pixels either side of y 430, with a period of 2 pi x 60, about 377
    // pixels.
    for (double x = 0; x <= 800; x += 10) cairo_line_to(cr, x, 430 + 8 * std::sin(x / 60));
    cairo_line_to(cr, 800, 600);
    cairo_close_path(cr);
    FillVertical(cr, 420, 600, Hex(0xffe6a8), Hex(0xe8b96a));
    // Foam is a row of white dots along the same sine, one pixel lower.
    for (double x = 0; x <= 800; x += 10) {
        cairo_arc(cr, x, 431 + 8 * std::sin(x / 60), 5, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), 0.6);
        cairo_fill(cr);
    }
    for (int k = 0; k < 30; ++k) {
        cairo_arc(cr, scatter.Range(0, 800), scatter.Range(470, 595), scatter.Range(1.5, 3.5), 0, 2 * M_PI);
        SetColor(cr, Hex(0xc8955a), 0.6);
        cairo_fill(cr);
    }
    const double starfish[][3] = {{190, 570, 0.3}, {640, 585, 1.1}, {560, 470, 2.0}};
    for (const auto& star : starfish) {
        // Five-pointed stars, each turned by a different angle taken from its third value.
        StarPath(cr, star[0], star[1], 5, 11, 5, star[2] * 30);
        SoftShadow(cr, 1.5, 2, 1.5, 0.3);
        FillLit(cr, star[0], star[1], 11, Hex(0xff7a4a));
        SetColor(cr, Hex(0x8a2a10));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    for (int k = 0; k < 6; ++k) {
        const double x = scatter.Range(170, 700), y = scatter.Range(560, 595);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        // A unit upper half-circle scaled to 6 by 5 makes a shell. Restoring before filling keeps
        // the path but strokes the outline with an unscaled line width.
        cairo_scale(cr, 6, 5);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        cairo_restore(cr);
        FillVertical(cr, y - 5, y, Hex(0xfff0e6), Hex(0xf0b8a0), true);
        SetColor(cr, Hex(0xa06a50));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    // Palms come last so they stand in front of sea and beach, two at the left edge and one at the
    // right.
    palm(cr, 90, 560, 330, 50, 1.1);
    palm(cr, 745, 590, 290, -45, 1.0);
    palm(cr, 30, 600, 220, 30, 0.8);
}

void sceneryRainbow(cairo_t* cr)
{
    sky(cr, Hex(0x7fb6ff), Hex(0xc6dcff), Hex(0xffe6f0), 420);
    // The rainbow arches over the whole island.
    const TRgb bands[] = {Hex(0xff5a5a), Hex(0xffa23a), Hex(0xffe04a), Hex(0x6ad65a), Hex(0x4aa8ff), Hex(0x8a6aff)};
    for (int k = 0; k < 6; ++k) {
        // Six 16-pixel bands whose radii step down by 16, from 470 to 390, so they touch without
        // gaps. Only the upper half is drawn, centred at (440, 520).
        cairo_arc(cr, 440, 520, 470 - k * 16, M_PI, 2 * M_PI);
        SetColor(cr, bands[k], 0.55);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    // Two large clouds sit low at the left and right edges, two smaller ones high up.
    SceneryCloud(cr, 60, 440, 1.4, 0.97);
    SceneryCloud(cr, 780, 420, 1.3, 0.97);
    SceneryCloud(cr, 180, 110, 0.8, 0.9);
    SceneryCloud(cr, 620, 70, 0.9, 0.9);
    hills(cr, 470, 40, 120, 0.5, Hex(0x9be06a), Hex(0x4fa040));
    hills(cr, 540, 30, 90, 2.0, Hex(0x7ccf4a), Hex(0x2f8030));
    TScatter scatter(23);
    const TRgb petals[] = {Hex(0xff7ab0), Hex(0xffffff), Hex(0xffd23a), Hex(0xb28aff)};
    // Sixty flowers in the bottom strip, their colours cycling through the four petal tones.
    for (int k = 0; k < 60; ++k)
        smallFlower(cr, scatter.Range(0, 800), scatter.Range(520, 598), scatter.Range(2, 4), petals[k % 4]);
}

void sceneryJungle(cairo_t* cr)
{
    // The gradient spans the full 600 pixels, from dark green at the top to pale at the bottom.
    sky(cr, Hex(0x1f5a3a), Hex(0x4a9a5a), Hex(0xbfe8a0), 600);
    // Shafts of light through the canopy.
    for (int k = 0; k < 5; ++k) {
        // Five slanted shafts, 60 pixels wide and 150 apart, each shifted 120 pixels right at the
        // bottom and fading out downward.
        const double x = 120 + k * 150;
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 60, 0);
        cairo_line_to(cr, x + 180, 600);
        cairo_line_to(cr, x + 60, 600);
        cairo_close_path(cr);
        cairo_pattern_t* shaft = cairo_pattern_create_linear(0, 0, 0, 600);
        AddStop(shaft, 0, Hex(0xfff8c0), 0.28);
        AddStop(shaft, 1, Hex(0xfff8c0), 0);
        cairo_set_source(cr, shaft);
        cairo_fill(cr);
        cairo_pattern_destroy(shaft);
    }
    TScatter scatter(37);
    // Layers of foliage, darker further back.
    const TRgb layers[] = {Hex(0x2a6a3a), Hex(0x358a3a), Hex(0x3fa040)};
    for (int layer = 0; layer < 3; ++layer) {
        for (int k = 0; k < 12; ++k) {
            const double x = scatter.Range(-40, 840);
            // Layers 0 and 1 root lower the later they come (from 460 and from 500). Layer 2 roots
            // between 540 and 620, partly below the screen, and x runs 40 pixels past both edges.
            const double y = layer == 2 ? scatter.Range(540, 620) : scatter.Range(460 + layer * 40, 560);
            // The same scatter is handed to leafyBush, so its leaf draws interleave with the
            // positions drawn here.
            leafyBush(cr, x, y, scatter.Range(50, 90), layers[layer], scatter);
        }
    }
    // Canopy along the top and side trunks.
    for (int k = 0; k < 14; ++k) leafyBush(cr, k * 62, scatter.Range(10, 40), 70, Hex(0x24603a), scatter);
    // Trunks 36 pixels wide centred at x 40 and 760, lightest at 40% of their width.
    for (double x : {40.0, 760.0}) {
        cairo_rectangle(cr, x - 18, 0, 36, 600);
        cairo_pattern_t* bark = cairo_pattern_create_linear(x - 18, 0, x + 18, 0);
        AddStop(bark, 0, Hex(0x4a2e18));
        AddStop(bark, 0.4, Hex(0x8a5a32));
        AddStop(bark, 1, Hex(0x2e1a0a));
        cairo_set_source(cr, bark);
        cairo_fill(cr);
        cairo_pattern_destroy(bark);
    }
    // Hanging vines.
    for (int k = 0; k < 8; ++k) {
        // Each vine hangs 80 to 200 pixels from the top edge, with small leaves at fifths of its
        // length swaying up to 5 pixels either way.
        const double x = scatter.Range(20, 780), length = scatter.Range(80, 200);
        cairo_move_to(cr, x, 0);
        cairo_curve_to(cr, x + 20, length * 0.4, x - 20, length * 0.7, x + 5, length);
        SetColor(cr, Hex(0x2f7a2a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        for (double t = 0.2; t < 1; t += 0.2) {
            cairo_arc(cr, x + 5 * std::sin(t * 9), length * t, 5, 0, 2 * M_PI);
            SetColor(cr, Hex(0x5fbf4a));
            cairo_fill(cr);
        }
    }
}

void sceneryMeadow(cairo_t* cr)
{
    sky(cr, Hex(0x6ab0f0), Hex(0xaed8ff), Hex(0xfff0d6), 380);
    SoftLight(cr, 120, 110, 160, Hex(0xfff2c0), 0.7);
    SceneryCloud(cr, 330, 70, 0.9, 0.95);
    SceneryCloud(cr, 690, 120, 1.1, 0.95);
    hills(cr, 380, 35, 150, 1.2, Hex(0x9fd86a), Hex(0x6ab04a));
    hills(cr, 450, 30, 110, 0.2, Hex(0x86cc56), Hex(0x4f9a3a));
    hills(cr, 530, 20, 80, 2.7, Hex(0x6fbf45), Hex(0x3c8a2f));
    TScatter scatter(47);
    const TRgb petals[] = {Hex(0xff5a8a), Hex(0xffffff), Hex(0xffd23a), Hex(0xc07aff), Hex(0xff8a3a)};
    for (int k = 0; k < 220; ++k) {
        const double y = scatter.Range(390, 598);
        // The radius grows with y: about 1.4 at y 390 and about 4.8 at y 598, so flowers lower
        // down look nearer.
        smallFlower(cr, scatter.Range(0, 800), y, 1.2 + (y - 380) / 60, petals[k % 5]);
    }
    // Tall flowers framing the sides.
    for (int k = 0; k < 10; ++k) {
        // The first five stems go in the left strip 10 to 150 and the rest in the right strip 700
        // to 790. Each rises from the bottom edge to a head at y 300 to 460.
        const double x = k < 5 ? scatter.Range(10, 150) : scatter.Range(700, 790);
        const double top = scatter.Range(300, 460);
        cairo_move_to(cr, x, 600);
        cairo_curve_to(cr, x + 10, 520, x - 10, top + 60, x, top);
        SetColor(cr, Hex(0x3a8a2a));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
        smallFlower(cr, x, top, 9, petals[k % 5]);
    }
}

void sceneryFantasy(cairo_t* cr)
{
    sky(cr, Hex(0x241a5a), Hex(0x6a3a9a), Hex(0xff9ac8), 480);
    TScatter scatter(59);
    // 140 stars, all in the upper 330 pixels.
    for (int k = 0; k < 140; ++k) {
        const double x = scatter.Range(0, 800), y = scatter.Range(0, 330);
        const double size = scatter.Range(0.6, 1.8);
        cairo_arc(cr, x, y, size, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), scatter.Range(0.4, 0.95));
        cairo_fill(cr);
    }
    for (int k = 0; k < 6; ++k) Twinkle(cr, scatter.Range(30, 770), scatter.Range(20, 260), scatter.Range(5, 9), 0.9);
    // A big pale moon and floating islands.
    SoftLight(cr, 660, 110, 120, Hex(0xffe6ff), 0.45);
    cairo_arc(cr, 660, 110, 46, 0, 2 * M_PI);
    // The gradient span 64 to 156 matches the moon's extent, 110 plus or minus 46.
    FillVertical(cr, 64, 156, Hex(0xfff8ff), Hex(0xe0c8f0));
    const double islands[][3] = {{110, 170, 1.0}, {760, 300, 0.7}, {90, 380, 0.6}};
    for (const auto& island : islands) {
        const double x = island[0], y = island[1], s = island[2];
        // Each floating island is a rounded underside below y, then a flat elliptical top 72 by 12
        // times s, drawn over its rim.
        cairo_move_to(cr, x - 70 * s, y);
        cairo_curve_to(cr, x - 40 * s, y + 50 * s, x + 40 * s, y + 50 * s, x + 70 * s, y);
        cairo_close_path(cr);
        FillVertical(cr, y, y + 50 * s, Hex(0x8a5a9a), Hex(0x3a2050));
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 72 * s, 12 * s);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        FillVertical(cr, y - 12 * s, y + 12 * s, Hex(0x8af0c0), Hex(0x3a9a8a));
    }
    hills(cr, 520, 35, 100, 1.0, Hex(0x5a3a8a), Hex(0x2a1a4a));
    // Glowing mushrooms along the ground.
    for (int k = 0; k < 14; ++k) {
        // Seven mushrooms on each side, clear of the board; caps alternate between cyan and pink.
        const double x = k < 7 ? scatter.Range(10, 190) : scatter.Range(690, 790);
        const double y = scatter.Range(520, 590), s = scatter.Range(0.6, 1.3);
        const TRgb cap = k % 2 ? Hex(0x4af0ff) : Hex(0xff6ad8);
        // The glow goes first so that stem and cap are drawn over it.
        SoftLight(cr, x, y - 14 * s, 30 * s, cap, 0.45);
        RoundedRectPath(cr, x - 4 * s, y - 14 * s, 8 * s, 16 * s, 3 * s);
        SetColor(cr, Hex(0xf0e6ff));
        cairo_fill(cr);
        cairo_arc(cr, x, y - 14 * s, 13 * s, M_PI, 2 * M_PI);
        cairo_close_path(cr);
        FillVertical(cr, y - 27 * s, y - 14 * s, Lighter(cap, 0.4), Darker(cap, 0.2));
    }
}

// Each island's scenery and how its board pane and vignette are tinted.
struct TIslandBackground {
    // Each island gets a scenery painter, the colour its pane is tinted with, how far that tint is
    // mixed towards black, and the vignette's outer alpha.
    void (*Scenery)(cairo_t*);
    TRgb PaneTint;
    double PaneDarken;
    double Vignette;
};

// Indexed by island - 1, so the order must follow GameBG1 to GameBG5.
const TIslandBackground kIslandBackgrounds[] = {
    {sceneryTropical, Hex(0x0c4a6e), 0.45, 0.35},
    {sceneryRainbow, Hex(0x3a3a7a), 0.4, 0.3},
    {sceneryJungle, Hex(0x0e3a1e), 0.5, 0.4},
    {sceneryMeadow, Hex(0x1e4a2a), 0.42, 0.3},
    {sceneryFantasy, Hex(0x1a0e3a), 0.5, 0.35},
};

}  // namespace

// Draws the scenery alone, without pane or vignette. island counts from 1, as in the GameBG names.
void PaintIslandScenery(cairo_t* cr, int island)
{
    kIslandBackgrounds[island - 1].Scenery(cr);
}

void RegisterBackgroundArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Background");
    for (int island = 1; island <= 5; ++island)
        catalog.Add("GameBG" + std::to_string(island), [island](cairo_t* cr, int) {
            const TIslandBackground& look = kIslandBackgrounds[island - 1];
            look.Scenery(cr);
            boardPane(cr, look.PaneTint, look.PaneDarken);
            vignette(cr, look.Vignette);
        });
}

void SceneryCloud(cairo_t* cr, double cx, double cy, double size, double alpha)
{
    // Clears any path left by the caller, since the single fill below takes every subpath.
    cairo_new_path(cr);
    // Five puffs, each an x offset, a y offset and a radius in units of 30 x size, plus a flat
    // rounded base, all filled together.
    const double puffs[][3] = {{-1.6, 0.3, 0.75}, {-0.7, -0.35, 1.0}, {0.4, -0.55, 1.1}, {1.4, -0.1, 0.85}, {2.1, 0.35, 0.6}};
    for (const auto& puff : puffs) {
        // Separate subpaths make each circle start fresh instead of joining the previous one with
        // a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + puff[0] * 30 * size, cy + puff[1] * 30 * size, puff[2] * 30 * size, 0, 2 * M_PI);
    }
    RoundedRectPath(cr, cx - 58 * size, cy + 2 * size, 128 * size, 24 * size, 12 * size);
    // White at alpha at the top, cy - 50 x size, turning pale blue at 90% of alpha by the base at
    // cy + 22 x size.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, cy - 50 * size, 0, cy + 22 * size);
    AddStop(shade, 0, Hex(0xffffff), alpha);
    AddStop(shade, 1, Hex(0xd6e6f5), alpha * 0.9);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}
