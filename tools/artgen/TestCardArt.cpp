// The test card's images: a sunny sea backdrop, a faceted gem with a travelling sparkle,
// a soft glow, and a glossy fill bar with its frame.
#include "ArtCatalog.h"
#include "Paint.h"

#include <cmath>

namespace {

// Paints the 800 x 600 backdrop: sky over y 0..380 and sea below it down to 600. The sun's centre
// at (560, 330) sits 50 pixels above the horizon, and its light, rays and glitter all spread from
// that point. The tile argument is unused.
void paintBackdrop(cairo_t* cr, int)
{
    // Sky from deep blue to a warm horizon.
    cairo_rectangle(cr, 0, 0, 800, 380);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, 380);
    AddStop(sky, 0, Hex(0x1d4f91));
    AddStop(sky, 0.55, Hex(0x57a7d8));
    AddStop(sky, 1, Hex(0xf6d9a8));
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);

    SoftLight(cr, 560, 330, 260, Hex(0xfff1c4), 0.75);
    SoftLight(cr, 560, 330, 60, Hex(0xffffff), 0.9);

    // Light rays fanning from the sun.
    cairo_save(cr);
    // Fourteen thin wedges fan over the upper half round the sun, with the angle stepping by pi/13
    // from -pi to 0 (cairo's y grows downwards). Each wedge is 0.08 radians wide and 900 long, so
    // it runs past the picture's edges. All of them form one path, filled once with a radial fade
    // from 0.22 alpha at radius 40 to none at 600.
    for (int i = 0; i < 14; ++i) {
        const double angle = -M_PI + i * M_PI / 13.0;
        cairo_move_to(cr, 560, 330);
        cairo_line_to(cr, 560 + 900 * std::cos(angle - 0.04), 330 + 900 * std::sin(angle - 0.04));
        cairo_line_to(cr, 560 + 900 * std::cos(angle + 0.04), 330 + 900 * std::sin(angle + 0.04));
        cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(560, 330, 40, 560, 330, 600);
    AddStop(rays, 0, Hex(0xffffff), 0.22);
    AddStop(rays, 1, Hex(0xffffff), 0);
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    cairo_restore(cr);

    // Soft clouds: the puffs of one cloud form one shape, shaded as a whole.
    const double clouds[][3] = {{140, 90, 1.0}, {330, 150, 0.7}, {690, 80, 0.85}};
    for (const auto& cloud : clouds) {
        const double cx = cloud[0], cy = cloud[1], size = cloud[2];
        // The five puffs of one cloud are sub-paths of one path, filled once under the winding
        // rule. Overlaps are therefore not painted twice, and the gradient spans the whole cloud.
        // Puffs sit 32 * size apart; puffs 1 and 3 rise 14 * size and the middle one 10 * size, so
        // at size 1 the heights run 0, -14, -10, -14, 0.
        cairo_new_path(cr);
        for (int puff = 0; puff < 5; ++puff) {
            const double px = cx + (puff - 2) * 32 * size;
            const double py = cy - ((puff % 2) * 14 + (puff == 2 ? 10 : 0)) * size;
            cairo_new_sub_path(cr);
            cairo_arc(cr, px, py, 30 * size, 0, 2 * M_PI);
        }
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
        cairo_pattern_t* shade = cairo_pattern_create_linear(0, cy - 50 * size, 0, cy + 30 * size);
        AddStop(shade, 0, Hex(0xffffff), 0.97);
        AddStop(shade, 1, Hex(0xc9dcf0), 0.92);
        cairo_set_source(cr, shade);
        cairo_fill(cr);
        cairo_pattern_destroy(shade);
    }

    // Sea with a glittering path under the sun.
    cairo_rectangle(cr, 0, 380, 800, 220);
    FillVertical(cr, 380, 600, Hex(0x2aa3b8), Hex(0x0b4a6e));
    for (int row = 0; row < 22; ++row) {
        // Rows lie lower and further apart as they go, like perspective: row 0 is at y 386, row 10
        // at 461 and row 21 at about 647, past the bottom. Rows also widen (spread 30 + 9 * row)
        // and fade (alpha 0.55 down to 0.13). The seven sine-jittered dashes of a row are stroked
        // together.
        const double y = 386 + row * row * 0.45 + row * 3;
        const double spread = 30 + row * 9;
        for (int k = -3; k <= 3; ++k) {
            const double x = 560 + k * spread * 0.5 + std::sin(row * 1.7 + k) * 12;
            cairo_move_to(cr, x - 6 - row * 0.6, y);
            cairo_line_to(cr, x + 6 + row * 0.6, y);
        }
        cairo_set_line_width(cr, 1.2 + row * 0.08);
        SetColor(cr, Hex(0xfff6d8), 0.55 - row * 0.02);
        cairo_stroke(cr);
    }

    // A gentle vignette pulls the eye to the middle.
    cairo_rectangle(cr, 0, 0, 800, 600);
    // The fade is transparent within 250 pixels of the centre and reaches 0.45 alpha at 560, so
    // mostly the corners darken.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(400, 300, 250, 400, 300, 560);
    AddStop(vignette, 0, Hex(0x000000), 0);
    AddStop(vignette, 1, Hex(0x001428), 0.45);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);
}

// A six-sided cut gem; each tile moves the sparkle one step along its crown.
void paintGem(cairo_t* cr, int tile)
{
    const double cx = 32, cy = 32, outer = 27, table = 14;
    const TRgb base = Hex(0xe8f4ff);

    SoftLight(cr, cx, cy + 2, 31, Hex(0xb8e0ff), 0.35);
    for (int side = 0; side < 6; ++side) {
        const double a0 = (side * 60 - 90) * M_PI / 180;
        const double a1 = ((side + 1) * 60 - 90) * M_PI / 180;
        cairo_move_to(cr, cx + outer * std::cos(a0), cy + outer * std::sin(a0));
        cairo_line_to(cr, cx + outer * std::cos(a1), cy + outer * std::sin(a1));
        cairo_line_to(cr, cx + table * std::cos(a1), cy + table * std::sin(a1));
        cairo_line_to(cr, cx + table * std::cos(a0), cy + table * std::sin(a0));
        cairo_close_path(cr);
        // Light from the top-left: facets facing it are bright.
        const double facing = std::cos((side * 60 - 30 + 135) * M_PI / 180);
        // facing runs from -1 to 1. Above 0 a facet is lightened by 0.1 to 0.6, otherwise it is
        // darkened by 0.12 to 0.5. Side 4, the left facet, gets cos(345°) ≈ 0.97 and is lightened
        // by about 0.58; side 0, the upper right facet, gets cos(105°) ≈ -0.26 and is darkened by
        // about 0.22.
        SetColor(cr, facing > 0 ? Lighter(base, 0.1 + 0.5 * facing) : Darker(base, -0.38 * facing + 0.12));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x6f8fb5), 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    StarPath(cr, cx, cy, 6, table, 0, 0);
    cairo_pattern_t* tableShade = cairo_pattern_create_linear(cx - table, cy - table, cx + table, cy + table);
    AddStop(tableShade, 0, Hex(0xffffff));
    AddStop(tableShade, 1, Hex(0xb9d3ee));
    cairo_set_source(cr, tableShade);
    cairo_fill(cr);
    cairo_pattern_destroy(tableShade);

    StarPath(cr, cx, cy, 6, outer, 0, 0);
    SetColor(cr, Hex(0x3f5f8a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);

    // The sparkle travels round the crown and grows towards the middle of the cycle.
    const double along = tile / 8.0;
    // For tiles 0..7, along runs 0..0.875, so the sparkle sweeps clockwise on screen from -150°
    // towards 112.5°, 20 pixels from the centre. Tile 0 gives size 5 at the upper left; tile 4
    // gives size 12 straight right of the centre.
    const double angle = (-150 + along * 300) * M_PI / 180;
    const double size = 5 + 7 * std::sin(along * M_PI);
    Twinkle(cr, cx + 20 * std::cos(angle), cy + 20 * std::sin(angle), size, 0.95);
}

void paintGlow(cairo_t* cr, int)
{
    // The radius of 64 reaches only the middles of the 128-pixel tile's edges; the corners lie
    // past the last stop, and cairo's default padding keeps them transparent.
    cairo_pattern_t* glow = cairo_pattern_create_radial(64, 64, 0, 64, 64, 64);
    AddStop(glow, 0, Hex(0xffffff), 1);
    AddStop(glow, 0.25, Hex(0xffffff), 0.55);
    AddStop(glow, 0.6, Hex(0xffffff), 0.15);
    AddStop(glow, 1, Hex(0xffffff), 0);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
}

void paintBar(cairo_t* cr, int)
{
    RoundedRectPath(cr, 0, 0, 200, 24, 12);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 200, 0);
    AddStop(fill, 0, Hex(0x4cc94a));
    AddStop(fill, 0.6, Hex(0xb6e23d));
    AddStop(fill, 1, Hex(0xffd23f));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // Gloss on the upper half.
    RoundedRectPath(cr, 5, 2, 190, 10, 5);
    cairo_pattern_t* gloss = cairo_pattern_create_linear(0, 2, 0, 12);
    AddStop(gloss, 0, Hex(0xffffff), 0.75);
    AddStop(gloss, 1, Hex(0xffffff), 0.1);
    cairo_set_source(cr, gloss);
    cairo_fill(cr);
    cairo_pattern_destroy(gloss);
}

void paintBarFrame(cairo_t* cr, int)
{
    // The outline is inset 1 pixel in its 208 x 32 tile, so the 2-pixel stroke, half of which lies
    // outside the path, stays inside the tile.
    RoundedRectPath(cr, 1, 1, 206, 30, 15);
    FillVertical(cr, 1, 31, Hex(0x15304d), Hex(0x27527a), true);
    cairo_set_line_width(cr, 2);
    SetColor(cr, Hex(0xf3e2b3));
    cairo_stroke(cr);
}

}  // namespace

void RegisterTestCardArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("TestCard");
    // Each size matches the coordinates its painter draws in, such as 800 x 600 for the backdrop
    // and 64 x 64 round the gem's centre at 32; paintGem divides its tile by 8, four times two.
    catalog.Add({"TestCardBG", "Images/", TArtFormat::Jpeg, 1, 1, 800, 600, paintBackdrop});
    catalog.Add({"TestCardGem", "Images/", TArtFormat::Png, 4, 2, 64, 64, paintGem});
    catalog.Add({"TestCardGlow", "Images/", TArtFormat::Png, 1, 1, 128, 128, paintGlow});
    catalog.Add({"TestCardBar", "Images/", TArtFormat::Png, 1, 1, 200, 24, paintBar});
    catalog.Add({"TestCardBarFrame", "Images/", TArtFormat::Png, 1, 1, 208, 32, paintBarFrame});
}
