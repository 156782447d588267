// The start-up pictures: the makers' logo cards, the splash screen by the sea with the
// heroine, Vevi and the title, the loading bar, and the iris that closes between scenes.
#include "ArtCatalog.h"
#include "Paint.h"
#include "WidgetPaint.h"
#include "FairyPaint.h"

#include <cmath>
#include <cstdint>

namespace {

const TRgb kRose = Hex(0xe8457a);
const TRgb kLeaf = Hex(0x3fa535);
const TRgb kLeafDark = Hex(0x1f5a14);
const TRgb kGoldLight = Hex(0xffe680);
const TRgb kGold = Hex(0xf2b51f);
const TRgb kSkin = Hex(0xffd9b8);
const TRgb kSkinDark = Hex(0xb9765a);
const TRgb kHair = Hex(0xb5562a);


// Shared palette for this file: the rose colours the logo rose, the belt flower and the middle of
// the spinning emblem; the leaf greens serve the leaves, vine and clover; the golds serve the sun,
// moon, wand star and emblem; skin and hair colour the heroine and Vevi.
void outline(cairo_t* cr, TRgb colour, double width, double alpha = 1)
{
    SetColor(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Builds a caption style whose outline width scales with the letters: a cap height of 54 gives an
// outline of 8.64, and 18 gives 2.88. Callers override fields afterwards where they need something
// else.
TCaptionStyle caption(TCaptionFace face, double capHeight, TRgb top, TRgb bottom, TRgb edge)
{
    TCaptionStyle style;
    style.Face = face;
    style.CapHeight = capHeight;
    style.Top = top;
    style.Bottom = bottom;
    style.Outline = edge;
    style.OutlineWidth = capHeight * 0.16;
    return style;
}

// ---- Company logo cards: a white card with an emblem over the maker's name.

void rose(cairo_t* cr, double cx, double cy, double r)
{
    // Five petals at 72° steps, the first straight up (-π/2). Each is a circle of radius 0.55r
    // centred 0.55r out, so every petal reaches the flower's middle; for r = 54 that is a circle
    // of radius 29.7.
    for (int petal = 0; petal < 5; ++petal) {
        const double a = petal * 2 * M_PI / 5 - M_PI / 2;
        // Starts each petal on an empty path, so cairo_arc does not join it with a line to a point
        // the caller left behind.
        cairo_new_path(cr);
        cairo_arc(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55, r * 0.55, 0, 2 * M_PI);
        SoftShadow(cr, 2, 3, 3, 0.25);
        FillLit(cr, cx - r * 0.3, cy - r * 0.3, r * 1.4, kRose);
        outline(cr, Darker(kRose, 0.5), 1.6);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
    FillLit(cr, cx - r * 0.1, cy - r * 0.15, r * 0.6, Lighter(kRose, 0.2));
    outline(cr, Darker(kRose, 0.5), 1.4);
    cairo_new_path(cr);
    // An open arc from 0.3 to 5.5 radians leaves a gap of about one radian, giving the curl at the
    // heart of the bloom rather than a closed ring.
    cairo_arc(cr, cx, cy, r * 0.22, 0.3, 5.5);
    outline(cr, Darker(kRose, 0.45), 1.4, 0.8);
    Gloss(cr, cx - r * 0.35, cy - r * 0.55, r * 0.3, r * 0.15, 0.6, -30);
}

void leaf(cairo_t* cr, double x, double y, double length, double angleDegrees)
{
    // The blade is built in a frame whose origin is the stalk end and whose x axis runs along the
    // leaf. Positive degrees turn it clockwise on screen. Save and restore keep the rotation from
    // reaching the caller.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    cairo_move_to(cr, 0, 0);
    // The two curves bulge to ±0.35 of the length near the stalk and meet again at the tip, at
    // (length, 0).
    cairo_curve_to(cr, length * 0.3, -length * 0.35, length * 0.75, -length * 0.3, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.3, length * 0.3, length * 0.35, 0, 0);
    FillLit(cr, length * 0.3, -length * 0.2, length, kLeaf);
    outline(cr, kLeafDark, 1.4);
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, length * 0.85, 0);
    outline(cr, kLeafDark, 0.8, 0.6);
    cairo_restore(cr);
}

void whiteCard(cairo_t* cr)
{
    // Covers the whole 800×600 card before any emblem is drawn. All three logo cards start with
    // it.
    cairo_rectangle(cr, 0, 0, 800, 600);
    SetColor(cr, Hex(0xffffff));
    cairo_fill(cr);
}

void paintLogoRosavine(cairo_t* cr, int)
{
    whiteCard(cr);
    // A vine curling under the rose.
    cairo_move_to(cr, 250, 300);
    cairo_curve_to(cr, 310, 250, 350, 330, 400, 280);
    cairo_curve_to(cr, 450, 230, 490, 320, 550, 270);
    outline(cr, kLeafDark, 5);
    // The same curve again, narrower and lighter, so the dark 5-wide stroke shows as a one-pixel
    // edge on each side. It has to be rebuilt because outline cleared the first path.
    cairo_move_to(cr, 250, 300);
    cairo_curve_to(cr, 310, 250, 350, 330, 400, 280);
    cairo_curve_to(cr, 450, 230, 490, 320, 550, 270);
    outline(cr, kLeaf, 3);
    // Angles alternate in sign, so the leaves point up and down in turn along the vine.
    leaf(cr, 300, 285, 40, -50);
    leaf(cr, 350, 300, 36, 40);
    leaf(cr, 455, 265, 38, -40);
    leaf(cr, 510, 290, 34, 50);
    // Drawn last so the petals cover the vine where it passes under them: with r = 54 the lowest
    // petal reaches y ≈ 294, past the vine's point at (400, 280).
    rose(cr, 400, 235, 54);
    PaintCaption(cr, "ROSAVINE", 400, 380, 520, caption(TCaptionFace::Headline, 54, Hex(0xf2668f), Hex(0xb8244f), Hex(0x5c0a24)));
    PaintCaption(cr, "SPIELESTUDIO", 400, 440, 300, caption(TCaptionFace::Rounded, 18, Hex(0x7fd45a), Hex(0x3a9a3a), kLeafDark));
}

void paintLogoLumenfeld(cairo_t* cr, int)
{
    whiteCard(cr);
    // A rising sun over a wheat field.
    cairo_new_path(cr);
    // Twelve rays spread over π..2π in steps of π/11, so the first and last lie on the horizon
    // line y = 290 and the rest fan upward. Each ray is a thin triangle with its point at radius
    // 80 and its base at radius 135, 0.16 radians wide.
    for (int ray = 0; ray < 12; ++ray) {
        const double a = M_PI + ray * M_PI / 11;
        cairo_move_to(cr, 400 + std::cos(a) * 80, 290 + std::sin(a) * 80);
        cairo_line_to(cr, 400 + std::cos(a - 0.08) * 135, 290 + std::sin(a - 0.08) * 135);
        cairo_line_to(cr, 400 + std::cos(a + 0.08) * 135, 290 + std::sin(a + 0.08) * 135);
        cairo_close_path(cr);
    }
    // All twelve triangles sit in one path, so a single vertical gradient from y 150 to 290
    // colours every ray.
    FillVertical(cr, 150, 290, kGoldLight, Hex(0xff9420));
    cairo_new_path(cr);
    // The arc from π to 2π runs over the top, since y grows downward. Closing it gives the flat
    // base of a sun half risen.
    cairo_arc(cr, 400, 290, 70, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 3, 3, 0.3);
    FillLit(cr, 380, 250, 90, kGold);
    outline(cr, Hex(0x8a5206), 2);
    // Three furrows, each 14 pixels lower and 10 narrower at each end than the one above. The
    // middle one is the lighter gold.
    for (int row = 0; row < 3; ++row) {
        cairo_move_to(cr, 280 + row * 10, 300 + row * 14);
        cairo_curve_to(cr, 350, 292 + row * 14, 450, 308 + row * 14, 520 - row * 10, 300 + row * 14);
        outline(cr, row == 1 ? Hex(0xe0a030) : Hex(0xc8862a), 5);
    }
    PaintCaption(cr, "LUMENFELD", 400, 390, 520, caption(TCaptionFace::Headline, 50, Hex(0xffd34a), Hex(0xe07a14), Hex(0x6b3d0c)));
    PaintCaption(cr, "VERLAG", 400, 448, 300, caption(TCaptionFace::Rounded, 18, Hex(0x7fb8f0), Hex(0x3f8fd8), Hex(0x153d6a)));
}

void paintLogoKleeblatt(cairo_t* cr, int)
{
    whiteCard(cr);
    // A four-leaf clover on a blue ring.
    cairo_new_path(cr);
    // A 12-wide blue ring, then the same circle stroked 2 wide in dark blue. The thin line lies
    // along the middle of the band, not its edges.
    cairo_arc(cr, 400, 250, 92, 0, 2 * M_PI);
    cairo_set_line_width(cr, 12);
    SetColor(cr, Hex(0x3f8fd8));
    cairo_stroke(cr);
    cairo_arc(cr, 400, 250, 92, 0, 2 * M_PI);
    outline(cr, Hex(0x153d6a), 2);
    for (int part = 0; part < 4; ++part) {
        const double a = part * M_PI / 2 + M_PI / 4;
        // Each leaflet is built in a frame rotated by 45° plus a quarter turn per part. Restoring
        // before filling leaves the path rotated, while FillLit's coordinates and the line width
        // stay unrotated.
        cairo_save(cr);
        cairo_translate(cr, 400, 250);
        cairo_rotate(cr, a);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 10, -40, 60, -30, 52, 0);
        cairo_curve_to(cr, 60, 30, 10, 40, 0, 0);
        cairo_restore(cr);
        FillLit(cr, 380, 230, 90, kLeaf);
        outline(cr, kLeafDark, 1.6);
    }
    // The stem runs from the clover's middle down and to the right, past the ring.
    cairo_move_to(cr, 400, 250);
    cairo_curve_to(cr, 405, 290, 420, 310, 430, 330);
    outline(cr, kLeafDark, 4);
    Gloss(cr, 370, 215, 18, 9, 0.55, -30);
    PaintCaption(cr, "KLEEBLATT", 400, 400, 520, caption(TCaptionFace::Headline, 50, Hex(0x8fdc5a), Hex(0x3a9a3a), kLeafDark));
    PaintCaption(cr, "TECHNIK", 400, 456, 300, caption(TCaptionFace::Rounded, 18, Hex(0x7fb8f0), Hex(0x3f8fd8), Hex(0x153d6a)));
}

void paintWhiteRect(cairo_t* cr, int)
{
    // A plain white 400×300 image, with no emblem.
    cairo_rectangle(cr, 0, 0, 400, 300);
    SetColor(cr, Hex(0xffffff));
    cairo_fill(cr);
}

// ---- The splash screen: sky, a far island, the sea, and sand in front.

constexpr double kHorizon = 330;
// The sea fills the band from kHorizon to kShore and the sand lies below. The beach edge wobbles
// ±6 around kShore.
constexpr double kShore = 458;

void paintSplashBG(cairo_t* cr, int)
{
    cairo_rectangle(cr, 0, 0, 800, kHorizon);
    FillVertical(cr, 0, kHorizon, Hex(0x4aa8e8), Hex(0xcdeefa));
    // A wide warm halo, then a small white core at the same point, makes the sun.
    SoftLight(cr, 640, 120, 220, Hex(0xfff6c0), 0.7);
    SoftLight(cr, 640, 120, 60, Hex(0xffffff), 0.9);
    // A far island with a hill and palms, softened by the haze.
    cairo_move_to(cr, 470, kHorizon);
    // The island starts and ends on the horizon, with its peak near y 262. The gradient runs from
    // that peak down to the horizon.
    cairo_curve_to(cr, 520, 280, 600, 262, 660, 296);
    cairo_curve_to(cr, 700, 300, 740, 318, 780, kHorizon);
    cairo_close_path(cr);
    FillVertical(cr, 262, kHorizon, Hex(0x6fae8a), Hex(0x9cc8b0));
    // The sea, darker far out, turquoise near the beach.
    cairo_rectangle(cr, 0, kHorizon, 800, kShore - kHorizon + 10);
    // The sea reaches 10 pixels past kShore, so no gap shows where the beach's wavy edge dips as
    // low as kShore + 6.
    FillVertical(cr, kHorizon, kShore + 10, Hex(0x2a7fc0), Hex(0x3ad0d0));
    // A fixed seed repeats the same ripples and sand specks on every run. The specks keep drawing
    // from the same sequence after the 60 ripples, so changing the ripple count moves every speck.
    TScatter scatter(2024);
    for (int line = 0; line < 60; ++line) {
        const double y = scatter.Range(kHorizon + 4, kShore - 4);
        const double x = scatter.Range(0, 800);
        // Ripples lengthen towards the shore for perspective: 10 wide at the horizon and 10 + 124
        // × 0.35 ≈ 53 wide at kShore − 4.
        const double w = 10 + (y - kHorizon) * 0.35;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + w * 0.3, y - 2, x + w * 0.7, y - 2, x + w, y);
        outline(cr, Hex(0xffffff), 1.2, 0.25);
    }
    // Sun path on the water.
    SoftLight(cr, 640, kHorizon + 40, 120, Hex(0xfff6c0), 0.35);
    // The beach.
    cairo_move_to(cr, 0, kShore);
    // The sand's top edge is a sine of amplitude 6 and period about 377 pixels, sampled every 10.
    // Its first point repeats the move_to point, since sin 0 is 0.
    for (double x = 0; x <= 800; x += 10) cairo_line_to(cr, x, kShore + 6 * std::sin(x / 60));
    cairo_line_to(cr, 800, 600);
    cairo_line_to(cr, 0, 600);
    cairo_close_path(cr);
    FillVertical(cr, kShore, 600, Hex(0xf7e2a8), Hex(0xe0b870));
    // Specks start at kShore + 10, below the wavy edge's lowest dip, so none land in the water.
    for (int speck = 0; speck < 240; ++speck) {
        cairo_new_path(cr);
        cairo_arc(cr, scatter.Range(0, 800), scatter.Range(kShore + 10, 600), scatter.Range(0.6, 1.6), 0, 2 * M_PI);
        SetColor(cr, Hex(0xb88a4a), 0.35);
        cairo_fill(cr);
    }
    // Light vignette.
    cairo_rectangle(cr, 0, 0, 800, 600);
    // Clear out to radius 250 from the centre, reaching 0.3 alpha at 560. The corners, 500 away,
    // lie about 81% of the way and get roughly 0.24.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(400, 300, 250, 400, 300, 560);
    AddStop(vignette, 0, Hex(0x000000), 0);
    AddStop(vignette, 1, Hex(0x10305a), 0.3);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);
}

void cloudShape(cairo_t* cr, double cx, double cy, double size)
{
    // Five puffs as separate sub-paths, so no connecting lines join the arcs. A rounded bar gives
    // the flat bottom, and all six shapes take one gradient fill.
    cairo_new_path(cr);
    const double puffs[][3] = {{-1.6, 0.3, 0.75}, {-0.7, -0.35, 1.0}, {0.4, -0.55, 1.1}, {1.4, -0.1, 0.85}, {2.1, 0.35, 0.6}};
    for (const auto& puff : puffs) {
        cairo_new_sub_path(cr);
        // Offsets and radii are in units of 30 pixels times size. At size 1.15 the largest puff
        // has radius 1.1 × 30 × 1.15 ≈ 38.
        cairo_arc(cr, cx + puff[0] * 30 * size, cy + puff[1] * 30 * size, puff[2] * 30 * size, 0, 2 * M_PI);
    }
    RoundedRectPath(cr, cx - 58 * size, cy + 2 * size, 128 * size, 24 * size, 12 * size);
    // A vertical gradient from just above the top puffs to the bar's bottom, white shading to pale
    // blue.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, cy - 50 * size, 0, cy + 26 * size);
    AddStop(shade, 0, Hex(0xffffff), 0.95);
    AddStop(shade, 1, Hex(0xcfe2f4), 0.85);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

void paintSplashCloud1(cairo_t* cr, int) { cloudShape(cr, 92, 62, 1.15); }
void paintSplashCloud2(cairo_t* cr, int) { cloudShape(cr, 118, 76, 1.45); }

void paintSplashWave(cairo_t* cr, int)
{
    // Foam where the sea meets the sand, scalloped, fading out towards the sea.
    cairo_move_to(cr, 0, 60);
    // Scallops every 30 pixels, arching from the baseline at y 34 up to 24. The loop runs to x 840
    // before the shape closes along y 60.
    cairo_line_to(cr, 0, 34);
    for (double x = 0; x <= 840; x += 30) cairo_curve_to(cr, x + 8, 24, x + 22, 24, x + 30, 34);
    cairo_line_to(cr, 840, 60);
    cairo_close_path(cr);
    FillVertical(cr, 24, 60, Hex(0xffffff), Hex(0xbff4f4));
    TScatter scatter(77);
    for (int bubble = 0; bubble < 90; ++bubble) {
        cairo_new_path(cr);
        // Bubbles sit between y 10 and 34, in the foam's upper part and above the scallop
        // baseline.
        cairo_arc(cr, scatter.Range(0, 840), scatter.Range(10, 34), scatter.Range(1, 3), 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), 0.7);
        cairo_fill(cr);
    }
}

void paintSplashWaterBlink(cairo_t* cr, int)
{
    SoftLight(cr, 12, 12, 10, Hex(0xfff6c0), 0.6);
    Twinkle(cr, 12, 12, 11, 1.0);
}

// ---- The title logo "Verdalune" and its glow.

void titleText(cairo_t* cr, double glow)
{
    // With glow 0 this paints the gold title with a 9-wide outline. With glow > 0 every colour
    // turns pale yellow, the outline width becomes glow, the shadow goes and the alpha drops to
    // 0.35, leaving a flat halo shape.
    TCaptionStyle style = caption(TCaptionFace::Headline, 64, Hex(0xfff1a8), Hex(0xf2a01f), Hex(0x6b3d0c));
    style.OutlineWidth = 9;
    if (glow > 0) {
        style.Top = style.Bottom = style.Outline = Hex(0xfff0a0);
        style.OutlineWidth = glow;
        style.ShadowAlpha = 0;
        style.Alpha = 0.35;
    }
    PaintCaption(cr, "VERDALUNE", 230, 76, 400, style);
}

void paintSplashLogo(cairo_t* cr, int)
{
    // A crescent moon and leaves crown the title.
    leaf(cr, 40, 50, 40, -150);
    // Leaves at −150° and −30° point up and away on the left and right of the title.
    leaf(cr, 420, 50, 40, -30);
    cairo_new_path(cr);
    // The crescent is a disc of radius 18 with a smaller disc of radius 15, shifted 8 right and 6
    // up, as a second sub-path. The even-odd rule cuts out their overlap.
    cairo_arc(cr, 230, 22, 18, 0, 2 * M_PI);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, 238, 16, 15, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillLit(cr, 222, 14, 24, kGold);
    outline(cr, Hex(0x8a5206), 1.4);
    // Back to winding, so the title's fills and any later fill on this context are not hollowed.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    titleText(cr, 0);
    PaintCaption(cr, "DAS INSELABENTEUER", 230, 132, 300,
                 caption(TCaptionFace::Rounded, 14, Hex(0xffffff), Hex(0xd6f4ff), Hex(0x153d6a)));
}

void paintSplashLogoBlur(cairo_t* cr, int)
{
    // Three halo passes from widest to narrowest at 0.35 alpha each. Near the letters all three
    // overlap and the glow builds up, while the outer band gets only one pass.
    for (double width : {30.0, 22.0, 14.0}) titleText(cr, width);
}

// ---- The heroine: body with her head, flowing hair, a waving hand and a resting one.

constexpr double kHeadX = 110, kHeadY = 70, kHeadR = 42;

void paintElowaBody(cairo_t* cr, int)
{
    // Dress from the shoulders, flaring down.
    cairo_move_to(cr, 70, 118);
    // The dress runs from the shoulders at y 118, narrows to the waist at y 215, then flares to
    // the image's bottom at y 400.
    cairo_curve_to(cr, 90, 108, 130, 108, 150, 118);
    cairo_curve_to(cr, 160, 170, 150, 200, 148, 215);
    cairo_curve_to(cr, 190, 300, 205, 360, 210, 400);
    cairo_line_to(cr, 10, 400);
    cairo_curve_to(cr, 15, 360, 30, 300, 72, 215);
    cairo_curve_to(cr, 70, 200, 60, 170, 70, 118);
    cairo_close_path(cr);
    SoftShadow(cr, 3, 3, 3, 0.35);
    FillLit(cr, 80, 160, 260, Hex(0x3fb0a8));
    outline(cr, Hex(0x12524e), 1.6);
    // Belt with a flower.
    cairo_move_to(cr, 72, 210);
    cairo_curve_to(cr, 100, 220, 120, 220, 148, 210);
    outline(cr, Hex(0xffd335), 6);
    // The same rose as on the logo card, at radius 12, as the belt's flower.
    rose(cr, 128, 214, 12);
    // Skirt folds.
    for (int fold = 0; fold < 4; ++fold) {
        // Four folds start close together under the belt and fan out towards the hem.
        cairo_move_to(cr, 90 + fold * 14, 225);
        cairo_curve_to(cr, 80 + fold * 22, 300, 60 + fold * 32, 350, 50 + fold * 38, 398);
        outline(cr, Hex(0x12524e), 1, 0.35);
    }
    // Neck and head.
    RoundedRectPath(cr, 98, 100, 24, 22, 8);
    FillLit(cr, 105, 105, 24, kSkin);
    outline(cr, kSkinDark, 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, kHeadX, kHeadY, kHeadR, 0, 2 * M_PI);
    SoftShadow(cr, 2, 3, 3, 0.3);
    FillLit(cr, kHeadX - 14, kHeadY - 16, kHeadR * 1.6, kSkin);
    outline(cr, kSkinDark, 1.5);
    // Fringe over the forehead.
    cairo_move_to(cr, kHeadX - 42, kHeadY - 4);
    // The fringe's outer curve rises above the head. Its inner curve dips back to the brow,
    // leaving the face below it.
    cairo_curve_to(cr, kHeadX - 44, kHeadY - 50, kHeadX + 44, kHeadY - 56, kHeadX + 42, kHeadY - 2);
    cairo_curve_to(cr, kHeadX + 20, kHeadY - 30, kHeadX - 10, kHeadY - 18, kHeadX - 42, kHeadY - 4);
    FillLit(cr, kHeadX - 20, kHeadY - 40, 60, kHair);
    outline(cr, Darker(kHair, 0.45), 1.4);
    Gloss(cr, kHeadX - 14, kHeadY - 38, 14, 5, 0.45, -15);
    // Eyes, cheeks and a smile.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // The eye ellipse is made by stretching the unit circle 1.35 times vertically inside
        // save/restore. The path keeps that shape after the restore.
        cairo_save(cr);
        cairo_translate(cr, kHeadX + side * 15, kHeadY + 6);
        cairo_scale(cr, 1, 1.35);
        cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Hex(0x2a4a7a));
        cairo_fill(cr);
        cairo_new_path(cr);
        // The eye's shine is 2 pixels left and 3 up of its centre, matching the light from the
        // upper left.
        cairo_arc(cr, kHeadX + side * 15 - 2, kHeadY + 3, 2, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
        SoftLight(cr, kHeadX + side * 24, kHeadY + 20, 8, Hex(0xff8a8a), 0.5);
    }
    cairo_new_path(cr);
    // The arc from 0.3 to π − 0.3 runs through the lower half, since y grows downward, so it
    // curves as a smile.
    cairo_arc(cr, kHeadX, kHeadY + 20, 10, 0.3, M_PI - 0.3);
    outline(cr, Hex(0x9a3a2a), 2);
}

void paintElowaHair(cairo_t* cr, int tile)
{
    // Long hair behind her head, blowing to the right in the sea wind.
    const double cx = 70, cy = 76;   // her head's centre in this picture
    // Only the trailing side moves between the two frames: the control points shift 8 to the right
    // and the tip shifts 12.
    const double sway = tile == 0 ? 0 : 8;
    cairo_move_to(cr, cx - 46, cy);
    cairo_curve_to(cr, cx - 50, cy - 60, cx + 50, cy - 66, cx + 48, cy - 6);
    cairo_curve_to(cr, cx + 70 + sway, cy + 10, cx + 60 + sway, cy + 50, cx + 66 + sway * 1.5, cy + 70);
    cairo_curve_to(cr, cx + 40 + sway, cy + 66, cx + 30, cy + 50, cx + 24, cy + 40);
    cairo_line_to(cr, cx - 30, cy + 40);
    cairo_curve_to(cr, cx - 40, cy + 50, cx - 52, cy + 40, cx - 46, cy);
    cairo_close_path(cr);
    FillLit(cr, cx - 10, cy - 40, 110, kHair);
    outline(cr, Darker(kHair, 0.45), 1.5);
    for (int strand = 0; strand < 3; ++strand) {
        cairo_move_to(cr, cx + 40, cy + strand * 8);
        cairo_curve_to(cr, cx + 52 + sway, cy + 20 + strand * 8, cx + 50 + sway, cy + 40, cx + 58 + sway, cy + 60);
        outline(cr, Darker(kHair, 0.4), 0.9, 0.5);
    }
}

void arm(cairo_t* cr, double sx, double sy, double hx, double hy)
{
    // The line is stroked 14 wide in dark skin, then 11 wide in skin, leaving a 1.5-pixel edge on
    // each side. Round caps make the ends into joints.
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, kSkinDark, 14);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, hx, hy);
    SetColor(cr, kSkin);
    cairo_set_line_width(cr, 11);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, 9, 0, 2 * M_PI);
    FillLit(cr, hx - 3, hy - 3, 12, kSkin);
    outline(cr, kSkinDark, 1.3);
    // Returns the line cap to cairo's default butt, so later strokes are not rounded.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// The waving arm in two poses, its shoulder at (12, 60) of the picture; the resting arm's
// shoulder at (30, 12). The figure places both on her shoulders.
void paintElowaHand1(cairo_t* cr, int) { arm(cr, 12, 60, 70, 14); }
// The second wave pose reaches out further and lower than the first.
void paintElowaHand2(cairo_t* cr, int) { arm(cr, 12, 60, 84, 30); }
void paintElowaLeftHand(cairo_t* cr, int) { arm(cr, 30, 12, 18, 120); }

// ---- Vevi from the side, facing left: body with wings (three wing beats), limbs (seven).

}  // namespace

void PaintVeviSideBodyWings(cairo_t* cr, int tile)
{
    // Wing lift in radians per frame. Rotating by the negative value around (54, 46) turns the
    // wings counterclockwise, raising them.
    const double spread[] = {0.2, 0.55, 0.9};
    // Wings are drawn before the dress and head so the body covers their roots.
    cairo_save(cr);
    cairo_translate(cr, 54, 46);
    cairo_rotate(cr, -spread[tile]);
    for (int wing = 0; wing < 2; ++wing) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_scale(cr, 1, 0.55);
        // The drawing is squashed vertically by 0.55. Wing 0 becomes a 20×11 ellipse centred at
        // (18, −11), and wing 1 a 14×7.7 ellipse at (22, 11), both relative to the pivot.
        cairo_arc(cr, 18 + wing * 4, -20 + wing * 40, 20 - wing * 6, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Hex(0xbff4ff), 0.6);
        cairo_fill_preserve(cr);
        outline(cr, Hex(0x38a4c8), 1.2, 0.8);
    }
    cairo_restore(cr);
    // Dress and head.
    cairo_move_to(cr, 42, 48);
    cairo_curve_to(cr, 30, 60, 32, 78, 34, 84);
    cairo_line_to(cr, 60, 84);
    cairo_curve_to(cr, 60, 70, 56, 56, 50, 48);
    cairo_close_path(cr);
    FillLit(cr, 40, 56, 40, Hex(0xec5a9a));
    outline(cr, Hex(0x6a1a3e), 1.3);
    cairo_new_path(cr);
    cairo_arc(cr, 44, 36, 13, 0, 2 * M_PI);
    FillLit(cr, 40, 32, 20, kSkin);
    outline(cr, kSkinDark, 1.2);
    cairo_move_to(cr, 56, 38);
    cairo_curve_to(cr, 58, 18, 34, 16, 34, 28);
    cairo_curve_to(cr, 44, 26, 52, 30, 56, 38);
    FillLit(cr, 44, 22, 20, Hex(0xffd335));
    outline(cr, Hex(0x8a6206), 1.1);
    cairo_new_path(cr);
    cairo_arc(cr, 38, 37, 2, 0, 2 * M_PI);
    SetColor(cr, Hex(0x2a4a7a));
    cairo_fill(cr);
}

void PaintVeviSideLimbs(cairo_t* cr, int tile)
{
    // Each limb is stroked twice, 5 wide in dark skin and then 3 wide in skin, so one pixel of
    // edge shows on each side.
    auto limb = [&](double x0, double y0, double x1, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outline(cr, kSkinDark, 5);
        cairo_move_to(cr, x0, y0);
        cairo_line_to(cr, x1, y1);
        SetColor(cr, kSkin);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    };
    // The wand is an arm whose hand holds a stick pointing 8 left and 12 up, with a five-pointed
    // star at the stick's tip.
    auto wand = [&](double x0, double y0, double x1, double y1) {
        limb(x0, y0, x1, y1);
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x1 - 8, y1 - 12);
        outline(cr, Hex(0x8a5a2b), 2);
        StarPath(cr, x1 - 9, y1 - 14, 5, 6, 2.6, 0);
        FillLit(cr, x1 - 11, y1 - 16, 8, kGold);
        outline(cr, Hex(0x8a5206), 0.9);
    };
    // Seven poses, each a separate image: the legs (standing and kicking), the wand arm at three
    // heights, and the free arm in two positions.
    switch (tile) {
    case 0: limb(40, 84, 36, 96); limb(52, 84, 56, 95); break;    // legs
    case 1: wand(44, 52, 26, 48); break;                           // wand arm forward
    case 2: wand(44, 52, 28, 38); break;                           // raised
    case 3: limb(50, 54, 58, 66); break;                           // other arm, relaxed
    case 4: limb(50, 54, 62, 58); break;
    case 5: limb(40, 84, 34, 94); limb(52, 84, 50, 96); break;    // legs, kicking
    default: wand(44, 52, 24, 58); break;                          // wand lowered
    }
}

namespace {

// ---- Dust and sparkles.

void paintFairyDust(cairo_t* cr, int tile)
{
    const TRgb colours[] = {Hex(0xffe45c), Hex(0xff9ad0), Hex(0x9af0ff)};
    // The tile picks one of three tints for the same twinkle.
    SoftLight(cr, 8, 8, 8, colours[tile], 0.8);
    Twinkle(cr, 8, 8, 7, 1);
}

void paintScreenDust(cairo_t* cr, int tile)
{
    const TRgb colours[] = {Hex(0xffffff), Hex(0xfff1a8), Hex(0xcff6ff)};
    // A coloured halo with a small white core at the same centre.
    SoftLight(cr, 10.5, 10.5, 10, colours[tile], 0.9);
    SoftLight(cr, 10.5, 10.5, 3, Hex(0xffffff), 1);
}

// ---- The loading bar: trough, fill, glowing edge, gold cover, glass, and its German texts.

constexpr double kFillWidth = 322, kFillHeight = 14;

void paintLoadingBarBG(cairo_t* cr, int)
{
    // The dark trough behind the bar: 348×32 with fully rounded ends, since the radius 16 is half
    // its height.
    RoundedRectPath(cr, 8, 28, 348, 32, 16);
    SoftShadow(cr, 2, 3, 3, 0.45);
    FillVertical(cr, 28, 60, Hex(0x153d6a), Hex(0x0c2440));
    outline(cr, Hex(0x0a1a30), 1.4);
}

void paintLoadingBarFill(cairo_t* cr, int)
{
    RoundedRectPath(cr, 0, 0, kFillWidth, kFillHeight, 7);
    FillVertical(cr, 0, kFillHeight, Hex(0xb4f07a), Hex(0x3fa535));
    // Slanted stripes every 18 pixels, starting at −10 so the left end is covered too. All of them
    // share one path, filled once at 0.18 white.
    for (double x = -10; x < kFillWidth; x += 18) {
        cairo_move_to(cr, x, kFillHeight);
        cairo_line_to(cr, x + 8, 0);
        cairo_line_to(cr, x + 14, 0);
        cairo_line_to(cr, x + 6, kFillHeight);
        cairo_close_path(cr);
    }
    SetColor(cr, Hex(0xffffff), 0.18);
    cairo_fill(cr);
}

void paintLoadingBarFillEdge(cairo_t* cr, int tile)
{
    const TRgb glow[] = {Hex(0xffe45c), Hex(0xfff08a), Hex(0xdaffb0), Hex(0xffffff)};
    // Four glow frames that brighten in colour and in alpha, from 0.6 up to 0.9.
    SoftLight(cr, 6, 7, 7, glow[tile], 0.6 + 0.1 * tile);
    SoftLight(cr, 6, 7, 3, Hex(0xffffff), 0.9);
}

void paintLoadingBarCover(cairo_t* cr, int)
{
    // A gold frame around the trough; the middle stays open.
    RoundedRectPath(cr, 2, 2, 340, 24, 12);
    RoundedRectPath(cr, 9, 7, 326, 14, 7);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    FillVertical(cr, 2, 26, Hex(0xfff1a8), Hex(0xb8741a), true);
    outline(cr, Hex(0x6b3d0c), 1.3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void paintLoadingBarGlass(cairo_t* cr, int)
{
    RoundedRectPath(cr, 0, 0, 316, 5, 2.5);
    // Paints the rounded strip in solid white.
    FillVertical(cr, 0, 5, Hex(0xffffff), Hex(0xffffff));
    // DEST_IN keeps what is already drawn, scaled by the source alpha. Filling the whole strip
    // with 0.45 white leaves the rounded shape, antialiased edges included, at 45% opacity. The
    // operator then goes back to OVER for any later drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_rectangle(cr, 0, 0, 316, 6);
    SetColor(cr, Hex(0xffffff), 0.45);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void paintLoadingText(cairo_t* cr, int)
{
    PaintCaption(cr, "WIRD GELADEN ...", 113, 15, 220, caption(TCaptionFace::Rounded, 15, Hex(0xffffff), Hex(0xfff1a8), Hex(0x153d6a)));
}

void paintLoadingClickAnywhere(cairo_t* cr, int)
{
    TCaptionStyle style = caption(TCaptionFace::Rounded, 8, Hex(0xffffff), Hex(0xfff6c0), Hex(0x1f5a14));
    // At cap height 8 the default outline would be 1.28. A fixed 2 and no shadow keep the small
    // text readable.
    style.OutlineWidth = 2;
    style.ShadowAlpha = 0;
    PaintCaption(cr, "ZUM STARTEN KLICKEN", 65, 7, 128, style);
}

// ---- The iris between scenes and the emblem spinning in its middle.

void paintTransDark(cairo_t* cr, int)
{
    cairo_rectangle(cr, 0, 0, 510, 510);
    // Clear within 30 pixels of the centre and opaque night blue from 46 outward. Cairo gradients
    // pad by default, so everything beyond 46 stays fully dark.
    cairo_pattern_t* iris = cairo_pattern_create_radial(255, 255, 30, 255, 255, 46);
    AddStop(iris, 0, Hex(0x000000), 0);
    AddStop(iris, 1, Hex(0x05081a), 1);
    cairo_set_source(cr, iris);
    cairo_fill(cr);
    cairo_pattern_destroy(iris);
}

void paintTransSpin(cairo_t* cr, int)
{
    // Four leaves radiate diagonally from the centre and sit behind an eight-pointed star, which
    // carries a rose-coloured disc in its middle.
    for (int part = 0; part < 4; ++part) leaf(cr, 85, 85, 70, part * 90 + 45);
    StarPath(cr, 85, 85, 8, 44, 22, 0);
    SoftShadow(cr, 2, 3, 3, 0.4);
    FillLit(cr, 72, 72, 60, kGold);
    outline(cr, Hex(0x8a5206), 1.6);
    cairo_new_path(cr);
    cairo_arc(cr, 85, 85, 14, 0, 2 * M_PI);
    FillLit(cr, 80, 80, 18, kRose);
    outline(cr, Darker(kRose, 0.5), 1.3);
    Gloss(cr, 72, 66, 12, 6, 0.6, -30);
}

}  // namespace

void RegisterSplashArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Splash");
    // Most entries pass no layout and take the catalogue's defaults. Only the fill bar gives its
    // tile size, taken from the same constants that shape its path.
    catalog.Add("CompanyLogo1", paintLogoRosavine);
    catalog.Add("CompanyLogo2", paintLogoLumenfeld);
    catalog.Add("CompanyLogo3", paintLogoKleeblatt);
    catalog.Add("WhiteRect", paintWhiteRect);

    catalog.Add("SplashBG", paintSplashBG);
    catalog.Add("SplashCloud1", paintSplashCloud1);
    catalog.Add("SplashCloud2", paintSplashCloud2);
    catalog.Add("SplashWave", paintSplashWave);
    catalog.Add("SplashWaterBlink", paintSplashWaterBlink);
    catalog.Add("SplashQB2Logo", paintSplashLogo);
    catalog.Add("SplashQB2LogoBlur", paintSplashLogoBlur);
    catalog.Add("SplashElowaBody", paintElowaBody);
    catalog.Add("SplashElowaHair", paintElowaHair);
    catalog.Add("SplashElowaHand1", paintElowaHand1);
    catalog.Add("SplashElowaHand2", paintElowaHand2);
    catalog.Add("SplashElowaLeftHand", paintElowaLeftHand);
    // The side-view figure faces left, and these entries carry that in their names.
    catalog.Add("FairySideBodyWings_Left", PaintVeviSideBodyWings);
    catalog.Add("FairySideLimbs_Left", PaintVeviSideLimbs);
    catalog.Add("FairyDust", paintFairyDust);
    catalog.Add("ScreenDustEffect", paintScreenDust);

    catalog.Add("LoadingBarBG", paintLoadingBarBG);
    catalog.Add("LoadingBarFill", paintLoadingBarFill,
                {.TileWidth = static_cast<int>(kFillWidth), .TileHeight = static_cast<int>(kFillHeight)});
    catalog.Add("LoadingBarFillEdge", paintLoadingBarFillEdge);
    catalog.Add("LoadingBarCover", paintLoadingBarCover);
    catalog.Add("LoadingBarGlass", paintLoadingBarGlass);
    catalog.Add("LoadingText", paintLoadingText);
    catalog.Add("LoadingClickAnywhere", paintLoadingClickAnywhere);

    catalog.Add("TransDark", paintTransDark);
    catalog.Add("TransSpin", paintTransSpin);
}
