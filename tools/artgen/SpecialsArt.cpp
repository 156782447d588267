// Images of the board's specials at work and the board's little decorations: the hammer's
// swing, star sparkles, a uni bubble bursting, a blaster's spinning blur and shock wave, a
// bomb's fireball and debris, the shine of a strike, dust where fruits land, and the gleam
// that sweeps the tiles.
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "FruitPaint.h"

#include <cmath>
#include <cstdint>

namespace {

// A fixed sequence for scattering details, so every run draws the same bytes.
class TScatter {
public:
    explicit TScatter(std::uint32_t seed) : state_(seed) {}
    double Next()   // 0 .. 1
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    double Range(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

constexpr TRgb kWhite = Hex(0xffffff);
constexpr TRgb kGold = Hex(0xf2b51f);
constexpr TRgb kPaleGold = Hex(0xffe680);

double radians(double degrees)
{
    return degrees * M_PI / 180;
}

// ---- The hammer's swing ----

// The swing turns about the handle's end, to the right of the tile; at the blow the handle
// lies almost flat and the head's face comes down on the tile's middle, which is the
// middle of the image.
constexpr double kGripX = 109, kGripY = 61;
constexpr double kHammerSize = 60;   // PaintHammer's size: a head of about 45 pixels
// Angles of the swing, clockwise from upright: a wind-up, then ever faster down to the blow.
constexpr double kSwingAngles[9] = {-30, -25, -21, -23, -32, -45, -59, -71, -82};

// Where PaintHammer's middle goes so that its handle's end stays at the grip.
void hammerAt(double angleDegrees, double& cx, double& cy)
{
    const double s = kHammerSize / 40;
    const double a = radians(angleDegrees);
    // The handle's end is 20 units below the middle.
    cx = kGripX + 20 * s * std::sin(a);
    cy = kGripY - 20 * s * std::cos(a);
}

void paintHammerHitting(cairo_t* cr, int tile)
{
    const double angle = kSwingAngles[tile];
    const bool blow = tile == 8;
    // The head leaves a pale smear along its arc as it speeds down.
    if (tile >= 4) {
        const double sweep = kSwingAngles[tile - 1] - angle;
        const double radius = 31.5 * kHammerSize / 40;
        for (int k = 0; k < 3; ++k) {
            const double r = radius + (k - 1) * 9;
            // Behind the head: the head turns towards smaller angles on the screen.
            const double start = radians(angle - 90 + 4), end = radians(angle - 90 + sweep * 1.6 + 8);
            cairo_new_path(cr);
            cairo_arc(cr, kGripX, kGripY, r, start, end);
            SetColor(cr, Hex(0xfff8e0), 0.55 + 0.08 * (tile - 4) - 0.15 * std::abs(k - 1));
            cairo_set_line_width(cr, k == 1 ? 16 : 7);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
    // Where the face lands: the tile's middle.
    const double mx = 67, my = 66;
    if (blow) {
        SoftLight(cr, mx, my + 4, 44, kPaleGold, 0.85);
        StarPath(cr, mx, my + 4, 10, 36, 15, 8);
        SetColor(cr, Hex(0xfff6c8), 0.85);
        cairo_fill(cr);
        StarPath(cr, mx, my + 4, 10, 24, 10, 26);
        SetColor(cr, kWhite, 0.95);
        cairo_fill(cr);
    }
    double cx, cy;
    hammerAt(angle, cx, cy);
    PaintHammer(cr, cx, cy, kHammerSize, angle);
    if (blow) {
        // Sparks fly out from under the head, and it jolts in the air.
        const double sparks[][3] = {{-38, 2, 7}, {36, 12, 6}, {-26, 30, 6}, {26, -24, 5}, {6, 40, 6}, {-8, -30, 4}};
        for (const auto& spark : sparks) Twinkle(cr, mx + spark[0], my + 4 + spark[1], spark[2], 0.95);
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            cairo_move_to(cr, mx + side * 26, my - 26);
            cairo_line_to(cr, mx + side * 33, my - 33);
            cairo_move_to(cr, mx + side * 30, my - 18);
            cairo_line_to(cr, mx + side * 39, my - 21);
            SetColor(cr, Hex(0x5a3a10), 0.7);
            cairo_set_line_width(cr, 2.2);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
    }
}

// ---- Sparkles ----

// Two little stars drawn additively: a four-pointed twinkle and a round five-pointed star.
void paintLittleStars(cairo_t* cr, int tile)
{
    const double c = 12;
    if (tile == 0) {
        SoftLight(cr, c, c, 11, kPaleGold, 0.9);
        StarPath(cr, c, c, 4, 11.5, 2.2, 0);
        SetColor(cr, Hex(0xfff4c0));
        cairo_fill(cr);
        StarPath(cr, c, c, 4, 6, 1.4, 45);
        SetColor(cr, kWhite, 0.9);
        cairo_fill(cr);
        SoftLight(cr, c, c, 3.5, kWhite, 1);
    } else {
        SoftLight(cr, c, c, 11, kGold, 0.75);
        StarPath(cr, c, c, 5, 9.5, 4.2, 0);
        cairo_pattern_t* fill = cairo_pattern_create_radial(c - 2, c - 3, 0.5, c, c, 10);
        AddStop(fill, 0, kWhite);
        AddStop(fill, 1, kPaleGold);
        cairo_set_source(cr, fill);
        cairo_fill(cr);
        cairo_pattern_destroy(fill);
        SoftLight(cr, c, c, 3, kWhite, 1);
    }
}

// ---- The uni bubble's burst ----

// A rainbow soap skin: arcs of its colours around a thin clear rim.
void bubbleSkin(cairo_t* cr, double cx, double cy, double r, double alpha, double turnDegrees)
{
    const TRgb rainbow[] = {Hex(0xff5fa2), Hex(0xffd23a), Hex(0x5fe08a), Hex(0x4fb8ff), Hex(0xb07aff)};
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
    AddStop(body, 0, kWhite, 0.3 * alpha);
    AddStop(body, 0.75, Hex(0xc8f0ff), 0.15 * alpha);
    AddStop(body, 1, Hex(0x9fdcff), 0.5 * alpha);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    for (int k = 0; k < 5; ++k) {
        const double start = radians(k * 72 + turnDegrees);
        cairo_arc(cr, cx, cy, r - 1.4, start, start + 1.1);
        SetColor(cr, rainbow[k], 0.75 * alpha);
        cairo_set_line_width(cr, 2.4);
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SetColor(cr, Hex(0x2a6a9a), 0.5 * alpha);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Gloss(cr, cx - r * 0.35, cy - r * 0.5, r * 0.35, r * 0.2, 0.9 * alpha, -35);
}

// Seven frames: the bubble swells and wobbles, splits at the top, its skin tears into
// curling shreds that fly out with a ring of droplets, and the droplets fade.
void paintBlowingBubble(cairo_t* cr, int tile)
{
    const double c = 20;
    const TRgb rainbow[] = {Hex(0xff5fa2), Hex(0xffd23a), Hex(0x5fe08a), Hex(0x4fb8ff), Hex(0xb07aff)};
    if (tile <= 1) {
        cairo_save(cr);
        cairo_translate(cr, c, c);
        cairo_scale(cr, tile == 0 ? 1.06 : 0.96, tile == 0 ? 0.95 : 1.07);
        bubbleSkin(cr, 0, 0, 17.5, 1, tile * 20);
        cairo_restore(cr);
        if (tile == 1) {
            // The first tear opens at the top.
            cairo_move_to(cr, c - 4, c - 17);
            cairo_line_to(cr, c - 1, c - 12);
            cairo_line_to(cr, c + 2, c - 16);
            cairo_line_to(cr, c + 5, c - 11);
            SetColor(cr, kWhite, 0.95);
            cairo_set_line_width(cr, 1.6);
            cairo_stroke(cr);
        }
        return;
    }
    // Shreds of skin curl outwards; droplets fly further out.
    const double spread = (tile - 1) / 5.0;   // 0.2 .. 1
    const double fade = tile <= 3 ? 1.0 : 1.0 - (tile - 3) / 4.0;
    SoftLight(cr, c, c, 10 + 8 * spread, kWhite, 0.35 * (1 - spread));
    for (int k = 0; k < 8; ++k) {
        const double a = radians(k * 45 + 12);
        const double r = 11 + 9 * spread;
        const double x = c + r * std::cos(a), y = c + r * std::sin(a);
        const double length = 7 * (1.1 - spread);
        cairo_arc(cr, x - 3 * std::cos(a), y - 3 * std::sin(a), length, a - 0.9, a + 0.3);
        SetColor(cr, rainbow[k % 5], 0.85 * fade);
        cairo_set_line_width(cr, 2.2 - spread);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    TScatter scatter(77);
    for (int k = 0; k < 12; ++k) {
        const double a = radians(k * 30 + scatter.Range(-10, 10));
        const double r = 8 + 12 * spread + scatter.Range(0, 4);
        const double size = 1.6 + scatter.Range(0, 1.2) - 0.6 * spread;
        const double x = c + r * std::cos(a), y = c + r * std::sin(a);
        cairo_arc(cr, x, y, size, 0, 2 * M_PI);
        SetColor(cr, Hex(0xd8f4ff), 0.9 * fade);
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x3a8ac0), 0.6 * fade);
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
        cairo_arc(cr, x - size * 0.35, y - size * 0.35, size * 0.35, 0, 2 * M_PI);
        SetColor(cr, kWhite, fade);
        cairo_fill(cr);
    }
}

// ---- The fruit blaster ----

// The blaster spinning so fast its spikes smear into a disc of its colour, streaked round.
void paintFruitBlasterBlur(cairo_t* cr, int tile)
{
    const TRgb c = FruitColor(tile + 1);
    const double m = 28;
    SoftLight(cr, m, m, 28, Lighter(c, 0.45), 0.85);
    cairo_arc(cr, m, m, 21, 0, 2 * M_PI);
    cairo_pattern_t* disc = cairo_pattern_create_radial(m, m, 3, m, m, 21);
    AddStop(disc, 0, kWhite, 0.95);
    AddStop(disc, 0.45, Lighter(c, 0.35), 0.85);
    AddStop(disc, 0.85, c, 0.7);
    AddStop(disc, 1, Darker(c, 0.3), 0.0);
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    // Streaks round the middle, as the spikes would leave them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 10; ++k) {
        const double start = radians(k * 36);
        const double r = 10 + (k % 3) * 4;
        cairo_arc(cr, m, m, r, start, start + radians(70));
        SetColor(cr, k % 2 ? kWhite : Lighter(c, 0.6), 0.7);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    cairo_arc(cr, m, m, 22, 0, 2 * M_PI);
    SetColor(cr, Darker(c, 0.5), 0.45);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    SoftLight(cr, m, m, 7, kWhite, 1);
}

// Seven frames of a ring of force, drawn additively and stretched as it spreads: from a
// thick bright band to a thin shimmer with sparks along it.
void paintFruitBlasterWave(cairo_t* cr, int tile)
{
    const double m = 80;
    const double t = tile / 6.0;
    const double r = 68;
    const double width = 16 - 10 * t;
    const double alpha = 1 - 0.55 * t;
    for (int pass = 0; pass < 3; ++pass) {
        cairo_arc(cr, m, m, r, 0, 2 * M_PI);
        const double w = width * (pass == 0 ? 2.2 : (pass == 1 ? 1.2 : 0.4));
        const TRgb colour = pass == 0 ? Hex(0x38e4ff) : (pass == 1 ? Hex(0xbff6ff) : kWhite);
        SetColor(cr, colour, alpha * (pass == 0 ? 0.35 : (pass == 1 ? 0.6 : 0.95)));
        cairo_set_line_width(cr, w);
        cairo_stroke(cr);
    }
    // The inside glows faintly at first.
    if (tile < 3) SoftLight(cr, m, m, r - width, Hex(0xbff6ff), 0.25 * (1 - t * 2));
    for (int k = 0; k < 12; ++k) {
        const double a = radians(k * 30 + tile * 9);
        Twinkle(cr, m + r * std::cos(a), m + r * std::sin(a), 4 + 3 * t, 0.8 * (0.5 + 0.5 * t) * alpha);
    }
}

// ---- The fruit bomb ----

// Row 0, the blast: a white flash, a fireball, a fire with smoke at its edge, a smoke cloud
// with embers, the last thin smoke. Row 1, what flies off: a spark, an ember, a piece of the
// bomb's shell, a wisp of smoke, a star.
void paintBombParticle(cairo_t* cr, int tile)
{
    const double m = 24;
    TScatter scatter(static_cast<std::uint32_t>(40 + tile));
    const auto puff = [&](double cx, double cy, double r, TRgb inner, TRgb outer, double alpha) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.35, r * 0.1, cx, cy, r);
        AddStop(p, 0, inner, alpha);
        AddStop(p, 0.7, outer, alpha * 0.85);
        AddStop(p, 1, outer, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    };
    switch (tile) {
    case 0:
        SoftLight(cr, m, m, 24, Hex(0xfff2a0), 1);
        StarPath(cr, m, m, 8, 22, 9, 0);
        SetColor(cr, kWhite, 0.95);
        cairo_fill(cr);
        SoftLight(cr, m, m, 10, kWhite, 1);
        return;
    case 1:
    case 2: {
        const double grow = tile == 1 ? 0.8 : 1.0;
        for (int k = 0; k < 7; ++k) {
            const double a = radians(k * 51 + scatter.Range(0, 20));
            const double d = (tile == 1 ? 8 : 11) * grow;
            puff(m + d * std::cos(a), m + d * std::sin(a), (9 + scatter.Range(0, 3)) * grow,
                 tile == 1 ? Hex(0xffe060) : Hex(0xffa030), tile == 1 ? Hex(0xff7a1a) : Hex(0xd0401a), 0.95);
        }
        puff(m, m, 12 * grow, tile == 1 ? kWhite : Hex(0xffe080), tile == 1 ? Hex(0xffd040) : Hex(0xff8a20), 1);
        if (tile == 2)
            for (int k = 0; k < 6; ++k) {
                const double a = radians(k * 60 + 30);
                puff(m + 17 * std::cos(a), m + 17 * std::sin(a), 6, Hex(0x8a7a70), Hex(0x4a4440), 0.55);
            }
        return;
    }
    case 3:
    case 4: {
        const double alpha = tile == 3 ? 0.8 : 0.45;
        for (int k = 0; k < 8; ++k) {
            const double a = radians(k * 45 + scatter.Range(0, 25));
            const double d = tile == 3 ? 10 : 13;
            puff(m + d * std::cos(a), m + d * std::sin(a), 9 + scatter.Range(0, 3), Hex(0xb8aca4), Hex(0x6a625e), alpha);
        }
        puff(m, m, 11, Hex(0xd0c6be), Hex(0x807670), alpha);
        if (tile == 3)
            for (int k = 0; k < 5; ++k) {
                const double x = m + scatter.Range(-12, 12), y = m + scatter.Range(-12, 12);
                SoftLight(cr, x, y, 3.5, Hex(0xff8a20), 0.9);
                cairo_arc(cr, x, y, 1.2, 0, 2 * M_PI);
                SetColor(cr, Hex(0xffe080));
                cairo_fill(cr);
            }
        return;
    }
    case 5:
        // A spark with a short tail.
        cairo_move_to(cr, m - 14, m + 6);
        cairo_line_to(cr, m + 4, m - 2);
        SetColor(cr, Hex(0xff9a30), 0.7);
        cairo_set_line_width(cr, 4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        SoftLight(cr, m + 4, m - 2, 9, Hex(0xffd060), 1);
        Twinkle(cr, m + 4, m - 2, 7, 1);
        return;
    case 6:
        SoftLight(cr, m, m, 10, Hex(0xff6a1a), 0.9);
        cairo_arc(cr, m, m, 4, 0, 2 * M_PI);
        FillLit(cr, m, m, 4, Hex(0xffb030));
        cairo_new_path(cr);
        return;
    case 7: {
        // A curved shard of the dark shell with a glint.
        cairo_move_to(cr, m - 9, m - 3);
        cairo_curve_to(cr, m - 4, m - 10, m + 6, m - 10, m + 10, m - 4);
        cairo_line_to(cr, m + 5, m + 1);
        cairo_line_to(cr, m + 1, m - 3);
        cairo_line_to(cr, m - 4, m + 3);
        cairo_close_path(cr);
        SoftShadow(cr, 1, 1.5, 1, 0.4);
        FillLit(cr, m, m - 4, 10, Hex(0x3a3e48));
        SetColor(cr, Hex(0x0a0c10));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        Gloss(cr, m - 2, m - 7, 4, 1.2, 0.7, -15);
        return;
    }
    case 8:
        for (int k = 0; k < 3; ++k) puff(m - 6 + k * 6, m + (k % 2 ? -3 : 2), 7, Hex(0xc8beb6), Hex(0x7a726e), 0.5);
        return;
    default:
        SoftLight(cr, m, m, 12, kPaleGold, 0.8);
        StarPath(cr, m, m, 5, 10, 4.4, 0);
        SetColor(cr, Hex(0xfff4c0));
        cairo_fill(cr);
        SoftLight(cr, m, m, 3, kWhite, 1);
        return;
    }
}

// ---- Shines and dust ----

// A burst of warm light with soft rays, drawn additively and scaled as it blooms.
void paintShineEffect(cairo_t* cr, int)
{
    const double m = 90;
    SoftLight(cr, m, m, 90, Hex(0xfff0c0), 0.8);
    for (int k = 0; k < 16; ++k) {
        const double a = radians(k * 22.5);
        const double length = k % 2 ? 62 : 86;
        const double half = radians(k % 2 ? 3 : 4.5);
        cairo_move_to(cr, m, m);
        cairo_line_to(cr, m + length * std::cos(a - half), m + length * std::sin(a - half));
        cairo_line_to(cr, m + length * std::cos(a + half), m + length * std::sin(a + half));
        cairo_close_path(cr);
        cairo_pattern_t* ray = cairo_pattern_create_radial(m, m, 0, m, m, length);
        AddStop(ray, 0, kWhite, 0.9);
        AddStop(ray, 1, kPaleGold, 0);
        cairo_set_source(cr, ray);
        cairo_fill(cr);
        cairo_pattern_destroy(ray);
    }
    SoftLight(cr, m, m, 30, kWhite, 1);
}

// Three puffs of dust, seven frames each down the rows: a small dense puff that billows,
// spreads wide along the ground and thins away.
void paintDustParticle(cairo_t* cr, int tile)
{
    const int variant = tile % 3, frame = tile / 3;
    const double t = frame / 6.0;
    const double footX = 25.5, footY = 42;
    const double alpha = frame < 2 ? 0.9 : 0.9 * (1 - (t - 0.33) / 0.67 * 0.85);
    TScatter scatter(static_cast<std::uint32_t>(11 + variant * 7));
    const int puffs = 5 + variant;
    for (int k = 0; k < puffs; ++k) {
        const double side = scatter.Range(-1, 1);
        const double lift = scatter.Range(0, 1);
        const double r = (5 + scatter.Range(0, 3)) * (0.6 + 0.7 * t);
        const double x = footX + side * (6 + 14 * t);
        const double y = footY - r - lift * (4 + 10 * t);
        cairo_arc(cr, x, y, r, 0, 2 * M_PI);
        cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.35, y - r * 0.45, r * 0.1, x, y, r);
        AddStop(p, 0, Hex(0xfff4e0), alpha);
        AddStop(p, 0.6, Hex(0xd8c4a4), alpha * 0.8);
        AddStop(p, 1, Hex(0xb09a7a), 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

// A gleam crossing a tile from its top left: a bright narrow band leading, a wide soft one
// trailing; drawn additively over the tiles.
void paintTileShine(cairo_t* cr, int tile)
{
    const double w = 46;
    cairo_save(cr);
    RoundedRectPath(cr, 1, 1, w - 2, w - 2, 8);
    cairo_clip(cr);
    const double width = tile == 0 ? 9 : 16;
    const double alpha = tile == 0 ? 0.95 : 0.4;
    // Along the diagonal from the top right to the bottom left, lit in its middle.
    cairo_pattern_t* band = cairo_pattern_create_linear(w / 2 - width, w / 2 - width, w / 2 + width, w / 2 + width);
    AddStop(band, 0, kWhite, 0);
    AddStop(band, 0.5, kWhite, alpha);
    AddStop(band, 1, kWhite, 0);
    cairo_set_source(cr, band);
    cairo_paint(cr);
    cairo_pattern_destroy(band);
    if (tile == 0) Twinkle(cr, w / 2 + 6, w / 2 - 6, 6, 0.8);
    cairo_restore(cr);
}

}  // namespace

void RegisterSpecialsArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Specials");
    catalog.Add("HammerHitting", paintHammerHitting, {9, 1, 134, 126});
    catalog.Add("LittleStars", paintLittleStars, {2, 1, 24, 24});
    catalog.Add("BlowingBubble", paintBlowingBubble, {7, 1, 40, 40});
    catalog.Add("FruitBlasterBlur", paintFruitBlasterBlur, {6, 1, 56, 56});
    catalog.Add("FruitBlasterWave", paintFruitBlasterWave, {7, 1, 160, 160});
    catalog.Add("BombParticle", paintBombParticle, {5, 2, 48, 48});
    catalog.Add("ShineEffect", paintShineEffect, {1, 1, 180, 180});
    catalog.Add("DustParticle", paintDustParticle, {3, 7, 51, 45});
    catalog.Add("TileShine", paintTileShine, {2, 1, 46, 46});
}
