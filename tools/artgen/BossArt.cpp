// The boss fights: what every boss shares (its shadow, its energy bar, the aura it absorbs
// in, the stream of time it drains, the stars over it when it is knocked out) and the body
// parts of the five bosses, each painted by its own file.
#include "ArtCatalog.h"
#include "BossPaint.h"

#include <cmath>

void RegisterBirdParts(TArtCatalog& catalog);
void RegisterLizardParts(TArtCatalog& catalog);
void RegisterKongParts(TArtCatalog& catalog);
void RegisterFishParts(TArtCatalog& catalog);
void RegisterLionParts(TArtCatalog& catalog);

namespace {

const TRgb kAuraRim = Hex(0xa8f0ff);
const TRgb kAuraViolet = Hex(0xc48aff);
const TRgb kStarGold = Hex(0xffd23a);

// A soft ellipse under the feet, darkest in the middle.
void paintMonsterShadow(cairo_t* cr, int)
{
    cairo_save(cr);
    cairo_translate(cr, 100, 20);
    cairo_scale(cr, 98, 18);
    cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(shade, 0, Hex(0x1a1208), 0.75);
    AddStop(shade, 0.55, Hex(0x1a1208), 0.5);
    AddStop(shade, 1, Hex(0x1a1208), 0);
    cairo_set_source(cr, shade);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

// Top half the fill, red when little is left and green when full (the game shows it from the
// left, as far as the energy reaches); bottom half the empty trough with its gold rim.
void paintMonsterEnergy(cairo_t* cr, int)
{
    RoundedRectPath(cr, 2, 2, 46, 6, 3);
    cairo_pattern_t* fill = cairo_pattern_create_linear(2, 0, 48, 0);
    AddStop(fill, 0, Hex(0xe8302a));
    AddStop(fill, 0.4, Hex(0xffb020));
    AddStop(fill, 1, Hex(0x5ad23a));
    cairo_set_source(cr, fill);
    cairo_fill(cr);
    cairo_pattern_destroy(fill);
    RoundedRectPath(cr, 3, 2.5, 44, 2.2, 1.1);
    SetColor(cr, Hex(0xffffff), 0.55);
    cairo_fill(cr);

    RoundedRectPath(cr, 0.5, 10.5, 49, 9, 4.5);
    SetColor(cr, Hex(0x2a160a), 0.8);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xf2c64a));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// A bubble of energy: faint inside so the boss shows through, a glowing rim, swirls and a
// glint. The game turns and swells it.
void paintAuraBubble(cairo_t* cr, int)
{
    const double cx = 58, cy = 52, rx = 55, ry = 49;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* body = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(body, 0, kAuraViolet, 0.06);
    AddStop(body, 0.7, kAuraViolet, 0.16);
    AddStop(body, 0.9, kAuraRim, 0.55);
    AddStop(body, 0.97, Hex(0xffffff), 0.85);
    AddStop(body, 1, kAuraRim, 0);
    cairo_set_source(cr, body);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_restore(cr);
    // Swirls chasing round inside the rim.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int swirl = 0; swirl < 3; ++swirl) {
        const double start = swirl * 2.1;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 0.78 - swirl * 0.12, start, start + 1.3);
        cairo_restore(cr);
        SetColor(cr, swirl == 1 ? kAuraViolet : kAuraRim, 0.5);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    Gloss(cr, cx - 22, cy - 28, 18, 8, 0.55, -30);
}

// A glint that flares and dies over five frames.
void paintAuraSpark(cairo_t* cr, int tile)
{
    const double grow[] = {0.45, 0.8, 1.0, 0.7, 0.35};
    const double g = grow[tile];
    SoftLight(cr, 12, 20, 11 * g + 2, kAuraViolet, 0.7);
    cairo_new_path(cr);
    cairo_move_to(cr, 12, 20 - 19 * g);
    cairo_curve_to(cr, 13.5, 14, 15 * g + 3, 19, 12, 20);
    cairo_curve_to(cr, 15 * g + 3, 21, 13.5, 26, 12, 20 + 19 * g);
    cairo_curve_to(cr, 10.5, 26, 9 - 6 * g, 21, 12, 20);
    cairo_curve_to(cr, 9 - 6 * g, 19, 10.5, 14, 12, 20 - 19 * g);
    SetColor(cr, kAuraRim, 0.95);
    cairo_fill(cr);
    SoftLight(cr, 12, 20, 4 * g + 1, Hex(0xffffff), 1);
}

// Wisps of time in five shapes, a row per colour: green, yellow, red.
void paintAbsorbedEnergy(cairo_t* cr, int tile)
{
    const TRgb colours[] = {Hex(0x5cff6a), Hex(0xffe23a), Hex(0xff4a3a)};
    const TRgb c = colours[tile / 5];
    const double x = 16, y = 16;
    switch (tile % 5) {
    case 0: SoftLight(cr, x, y, 15, c, 0.9); SoftLight(cr, x, y, 5, Hex(0xffffff), 0.9); break;
    case 1:
        SoftLight(cr, x, y, 13, c, 0.6);
        StarPath(cr, x, y, 4, 14, 3, 45);
        SetColor(cr, Lighter(c, 0.5));
        cairo_fill(cr);
        SoftLight(cr, x, y, 4, Hex(0xffffff), 1);
        break;
    case 2:
        for (int arm = 0; arm < 3; ++arm) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 9, arm * 2.1, arm * 2.1 + 1.6);
            SetColor(cr, Lighter(c, 0.3), 0.8);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
        SoftLight(cr, x, y, 7, Hex(0xffffff), 0.8);
        break;
    case 3:
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 10, 0, 2 * M_PI);
        SetColor(cr, c, 0.7);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        SoftLight(cr, x, y, 6, Lighter(c, 0.6), 0.8);
        break;
    default:
        SoftLight(cr, x + 4, y - 4, 9, Hex(0xffffff), 0.8);
        for (int trail = 1; trail <= 4; ++trail) SoftLight(cr, x + 4 - trail * 3.5, y - 4 + trail * 3.5, 8 - trail, c, 0.7);
        break;
    }
}

// A chunky cartoon star with a glint.
void paintKOStar(cairo_t* cr, int)
{
    StarPath(cr, 20, 21, 5, 18, 8.5, 0);
    FillLit(cr, 20, 20, 18, kStarGold);
    SetColor(cr, Hex(0xc06a10));
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    Gloss(cr, 16, 15, 5, 3, 0.75, -30);
}

// The orbit the stars circle on, a thin glowing ring seen from a little above.
void paintKOStarTrack(cairo_t* cr, int)
{
    for (const double width : {7.0, 3.5, 1.5}) {
        cairo_save(cr);
        cairo_translate(cr, 60, 20);
        cairo_scale(cr, 55, 15);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, width < 2 ? Hex(0xffffff) : Hex(0xfff0a0), width < 2 ? 0.95 : 0.35);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    }
    for (int dot = 0; dot < 8; ++dot) {
        const double a = dot * M_PI / 4 + 0.3;
        Twinkle(cr, 60 + 55 * std::cos(a), 20 + 15 * std::sin(a), 3.5, 0.9);
    }
}

}  // namespace

void RegisterBossArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Boss");
    catalog.Add("MonsterShadow", paintMonsterShadow);
    catalog.Add("MonsterEnergy", paintMonsterEnergy, {1, 1, 50, 20});
    catalog.Add("AuraBubble", paintAuraBubble);
    catalog.Add("AuraSpark", paintAuraSpark, {1, 5, 0, 0});
    catalog.Add("AbsorbedEnergy", paintAbsorbedEnergy, {5, 3, 0, 0});
    catalog.Add("KOStar", paintKOStar);
    catalog.Add("KOStarTrack", paintKOStarTrack);
    RegisterBirdParts(catalog);
    RegisterLizardParts(catalog);
    RegisterKongParts(catalog);
    RegisterFishParts(catalog);
    RegisterLionParts(catalog);
}
