// The celebrations of trophies and won boss fights: paper confetti in three colours and two
// cuts, the golden firework of an announcement and the bigger, many-coloured one of a boss's
// defeat (both added onto the screen).
#include "ArtCatalog.h"
#include "Paint.h"

#include <cmath>

namespace {

const TRgb kConfettiColours[] = {Hex(0xff4f8a), Hex(0xffd335), Hex(0x38c8ff)};

// Row 0 a strip of paper with a fold, row 1 a little star; one column per colour.
void paintConfetti(cairo_t* cr, int tile)
{
    const TRgb c = kConfettiColours[tile % 3];
    if (tile < 3) {
        cairo_move_to(cr, 4, 6);
        cairo_curve_to(cr, 8, 4, 12, 8, 16, 6);
        cairo_line_to(cr, 16, 14);
        cairo_curve_to(cr, 12, 16, 8, 12, 4, 14);
        cairo_close_path(cr);
        FillLit(cr, 9, 9, 9, c);
        SetColor(cr, Darker(c, 0.45));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, 10, 5.5);
        cairo_line_to(cr, 10, 14.5);
        SetColor(cr, Darker(c, 0.25), 0.6);
        cairo_stroke(cr);
    } else {
        StarPath(cr, 10, 10.5, 5, 8, 3.6, 0);
        FillLit(cr, 9, 9, 9, c);
        SetColor(cr, Darker(c, 0.45));
        cairo_set_line_width(cr, 1);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

// Rays of light round a bright core, tipped with sparkles.
void burst(cairo_t* cr, double size, const TRgb* colours, int colourCount, int rays)
{
    const double c = size / 2;
    SoftLight(cr, c, c, c * 0.9, colours[0], 0.45);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int ray = 0; ray < rays; ++ray) {
        const double a = ray * 2 * M_PI / rays;
        const double inner = c * 0.18, outer = c * (ray % 2 ? 0.72 : 0.9);
        const TRgb colour = colours[ray % colourCount];
        cairo_move_to(cr, c + inner * std::cos(a), c + inner * std::sin(a));
        cairo_line_to(cr, c + outer * std::cos(a), c + outer * std::sin(a));
        SetColor(cr, colour, 0.85);
        cairo_set_line_width(cr, size / 40);
        cairo_stroke(cr);
        Twinkle(cr, c + outer * std::cos(a), c + outer * std::sin(a), size / 22, 0.95);
    }
    SoftLight(cr, c, c, c * 0.3, Hex(0xffffff), 1);
}

void paintFireworks(cairo_t* cr, int)
{
    const TRgb gold[] = {Hex(0xffe27a), Hex(0xffb830)};
    burst(cr, 128, gold, 2, 16);
}

void paintBossFirework(cairo_t* cr, int)
{
    const TRgb colours[] = {Hex(0xff5fa8), Hex(0xb07aff), Hex(0x5fe0ff), Hex(0xffe27a)};
    burst(cr, 160, colours, 4, 24);
    cairo_arc(cr, 80, 80, 52, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffd0f0), 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

}  // namespace

void RegisterCelebrationArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Celebration");
    catalog.Add("Confetti", paintConfetti, {3, 2, 0, 0});
    catalog.Add("Fireworks", paintFireworks, {1, 1, 128, 128});
    catalog.Add("BossFirework", paintBossFirework, {1, 1, 160, 160});
}
