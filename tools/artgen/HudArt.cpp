// Images of a level's panels and meters: the side panel's digits and objective emblem, the
// score and money counters with their rolling blur, the money panel and floating money, the
// time tube, the progress tube, the fruit gather, the flower roots, combo badges, the
// objective announcement, the stage result's captions and medals, the pause sign, the
// fairy's flight over the result, and the locker frames of clear-tiles levels. Captions are
// German, written as the game writes its texts (Windows-1252).
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "FruitPaint.h"
#include "WidgetPaint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Paints a level's heads-up artwork into tiles that RegisterHudArt enters into an art catalog
// under the "Hud" feature. Each entry pairs a name, a painter taking a cairo context and a tile
// index, and a shape whose first two numbers multiply to the tile count and whose last two match
// the size the painter draws in. Painters are built from shared pieces in this file (gold rims,
// blue glass, coins, counter figures, the objective emblem) over the path, fill, shadow and
// caption helpers of the included paint headers. Shapes are mostly made by building a cairo path,
// filling or stroking it, then building it again for the next layer, and every scale, translate or
// clip here is bracketed by save and restore. Objectives are numbered 0 to 6 throughout, so emblem
// pictures, medallion colours, titles and descriptions line up by that index.
constexpr double kPi = M_PI;
constexpr int kObjectives = 7;

// Shared palette: navy for outlines and dark bands, a light-to-dark gold ramp for the rims'
// gradients with kGoldEdge as the dark border filled first beneath them, and the top and bottom
// colours of the blue glass.
const TRgb kNavy = Hex(0x0b2444);
const TRgb kGoldLight = Hex(0xfff1a8);
const TRgb kGold = Hex(0xf2b51f);
const TRgb kGoldDark = Hex(0xb8741a);
const TRgb kGoldEdge = Hex(0x6b3d0c);
const TRgb kGlassTop = Hex(0x3b8fcb);
const TRgb kGlassBottom = Hex(0x153d6a);

// Strokes, and so consumes, the current path in colour c; line cap and join stay whatever the
// caller last set on the context, which is why callers wanting round ends set the cap before
// calling.
void outline(cairo_t* cr, TRgb c, double width, double alpha = 1)
{
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Deep blue glass inside a frame, lit from the top left.
void blueGlass(cairo_t* cr, double x, double y, double w, double h, double r)
{
    RoundedRectPath(cr, x, y, w, h, r);
    // The gradient runs over the glass's own height, y to y + h, so its stops fall the same way
    // wherever the rectangle sits.
    cairo_pattern_t* glass = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(glass, 0, kGlassTop);
    AddStop(glass, 0.4, Hex(0x2570ad));
    AddStop(glass, 1, kGlassBottom);
    cairo_set_source(cr, glass);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(glass);
    // fill_preserve kept the rounded rectangle so cairo_clip can reuse it; the clip keeps
    // SoftLight's glow inside the glass, and restore lifts it again for whatever the caller paints
    // next.
    cairo_save(cr);
    cairo_clip(cr);
    SoftLight(cr, x + w * 0.25, y + h * 0.1, std::max(w, h) * 0.7, Hex(0x9fe0ff), 0.25);
    cairo_restore(cr);
}

// ---- Digits ----

struct TDigitLook {
    // The part of a caption style that differs between counters; paintDigit copies it field by
    // field into a TCaptionStyle and sets the shadow itself.
    TCaptionFace Face = TCaptionFace::Headline;
    // Capital height in pixels, kept under the tile height so the outline still fits, e.g. 14 in a
    // 20-pixel score tile.
    double CapHeight;
    TRgb Top, Bottom, Outline;
    double OutlineWidth;
};

// Draws one figure centred in a w x h tile; digit must lie in 0..9 for '0' + digit to be a figure,
// and each digit painter is registered with exactly ten tiles.
void paintDigit(cairo_t* cr, int digit, double w, double h, const TDigitLook& look)
{
    TCaptionStyle style;
    style.Face = look.Face;
    style.CapHeight = look.CapHeight;
    style.Top = look.Top;
    style.Bottom = look.Bottom;
    style.Outline = look.Outline;
    style.OutlineWidth = look.OutlineWidth;
    style.ShadowAlpha = 0.4;
    // The figure followed by a terminating zero, so PaintCaption gets a one-character C string.
    const char text[2] = {static_cast<char>('0' + digit), 0};
    PaintCaption(cr, text, w / 2, h / 2, w + 4, style);
}

// A rolling digit: the figures streak past, smeared along the roll. The three tiles are the
// three updates of one roll.
void paintRollBlur(cairo_t* cr, int tile, double w, double h, TRgb c)
{
    // One row of three figures per tile, so figures[tile] needs tile to be 0, 1 or 2, the three
    // tiles each blur entry is registered with.
    const char* figures[3] = {"381", "692", "570"};
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = h * 0.62;
    style.OutlineWidth = 0;
    style.ShadowAlpha = 0;
    style.Top = c;
    style.Bottom = Lighter(c, 0.4);
    // Each later tile starts the figures further down: for h = 25 the shift is 4.5, 11.25 and 18
    // pixels, so taking the tiles in order moves the column down.
    const double shift = h * (0.18 + 0.27 * tile);
    // Seven faint copies, each 0.05 h lower than the one before, overlap into a vertical smear
    // that is densest where they all cover the same pixels.
    for (int smear = 0; smear < 7; ++smear) {
        style.Alpha = 0.28;
        for (int k = 0; k < 3; ++k) {
            const char text[2] = {figures[tile][k], 0};
            // Worked for h = 25, tile 0, k = 1: smear 0 gives 12.5 + 0 + 4.5 - 6.25 = 10.75 and
            // smear 6 gives 18.25; k = 0 and 2 sit 18.75 pixels above and below, partly outside
            // the tile, so figures seem to enter and leave.
            PaintCaption(cr, text, w / 2, h / 2 + (k - 1) * h * 0.75 + shift - h * 0.25 + smear * h * 0.05, w + 2, style);
        }
    }
    // A bright streak down the middle where the figures blur most.
    cairo_rectangle(cr, w * 0.3, 0, w * 0.4, h);
    // The streak covers the middle 40% of the width and fades to nothing at top and bottom,
    // peaking at alpha 0.35 halfway down.
    cairo_pattern_t* streak = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(streak, 0, c, 0);
    AddStop(streak, 0.5, Lighter(c, 0.5), 0.35);
    AddStop(streak, 1, c, 0);
    cairo_set_source(cr, streak);
    cairo_fill(cr);
    cairo_pattern_destroy(streak);
}

// Counter looks in field order: face, cap height, top and bottom colours, outline colour and
// outline width; the cap heights suit the tiles each is registered at, 15 x 20 for score and
// money, 13 x 18 for level figures and 11 x 16 for gather counts.
const TDigitLook kScoreDigits{TCaptionFace::Headline, 14, Hex(0xffffff), Hex(0xcdeeff), kNavy, 2.6};
const TDigitLook kMoneyDigits{TCaptionFace::Headline, 14, Hex(0xfff7b0), Hex(0xf7b21f), Hex(0x5a3306), 2.6};
const TDigitLook kLevelDigits{TCaptionFace::Headline, 12.5, Hex(0xffffff), Hex(0xe4f2ff), kNavy, 2.4};
const TDigitLook kGatherDigits{TCaptionFace::Headline, 11, Hex(0xffffff), Hex(0xfff1c0), kNavy, 2.2};

// ---- Money ----

// A gold coin with a leaf stamped on it, the game's money.
void paintCoin(cairo_t* cr, double cx, double cy, double r)
{
    // Layers from the outside in: a shadowed dark rim disc at r, the lit gold face at 0.88 r, an
    // engraved ring at 0.64 r, then the leaf and its gloss.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SoftShadow(cr, r * 0.08, r * 0.14, r * 0.12, 0.4);
    SetColor(cr, Hex(0x8a5206));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.88, 0, 2 * kPi);
    FillLit(cr, cx - r * 0.3, cy - r * 0.3, r * 1.2, Hex(0xf7c52a));
    // Clears the face's path so the stroke below draws only the engraved ring.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.64, 0, 2 * kPi);
    // The ring's line never drops under 0.6 pixel, which keeps it visible on the radius-5 coin of
    // the money effect.
    outline(cr, Hex(0xb8741a), std::max(0.6, r * 0.08), 0.8);
    // The leaf.
    cairo_move_to(cr, cx - r * 0.32, cy + r * 0.34);
    // Two curves close the leaf: up the left side to the tip at upper right, then back down to the
    // stem at lower left.
    cairo_curve_to(cr, cx - r * 0.4, cy - r * 0.2, cx + r * 0.1, cy - r * 0.45, cx + r * 0.36, cy - r * 0.36);
    cairo_curve_to(cr, cx + r * 0.3, cy + r * 0.05, cx, cy + r * 0.35, cx - r * 0.32, cy + r * 0.34);
    SetColor(cr, Hex(0xc98a1c));
    cairo_fill(cr);
    Gloss(cr, cx - r * 0.25, cy - r * 0.45, r * 0.45, r * 0.2, 0.7, -20);
}

// One tile, so the index is ignored.
void paintMoneyPanel(cairo_t* cr, int)
{
    // It hangs from the top of the screen: square above, round below.
    const double w = 157, h = 60;
    // The outline starts 10 pixels above the tile, so its top edge and shadow there fall outside
    // the 157 x 60 image; the right corner arcs round (137, 40) with radius 18, meeting the
    // straight side at x = 155 and reaching y = 58.
    cairo_move_to(cr, 3, -10);
    cairo_line_to(cr, w - 2, -10);
    cairo_line_to(cr, w - 2, h - 20);
    cairo_arc(cr, w - 20, h - 20, 18, 0, kPi / 2);
    cairo_arc(cr, 22, h - 20, 18, kPi / 2, kPi);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 3, 2.5, 0.5);
    SetColor(cr, kGoldEdge);
    cairo_fill(cr);
    // The gold face repeats the outline 1.5 pixels in, leaving that much of the dark edge showing
    // round it.
    cairo_move_to(cr, 4.5, -10);
    cairo_line_to(cr, w - 3.5, -10);
    cairo_line_to(cr, w - 3.5, h - 20);
    cairo_arc(cr, w - 20, h - 20, 16.5, 0, kPi / 2);
    cairo_arc(cr, 22, h - 20, 16.5, kPi / 2, kPi);
    cairo_close_path(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(gold, 0, Hex(0xf7c945));
    AddStop(gold, 0.5, kGold);
    AddStop(gold, 1, kGoldDark);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    // The glass runs from y = -4 down to 45, also opening into the top edge, with gold left
    // showing at the sides and below.
    blueGlass(cr, 11, -4, w - 23, h - 11, 12);
    // The coin sits at the left, the counter's well at (54, 27) on the right.
    SoftLight(cr, 31, 31, 20, Hex(0xffe680), 0.45);
    // The coin of radius 15 at (31, 30) sits inside the glow painted just before it.
    paintCoin(cr, 31, 30, 15);
    PaintWell(cr, 50, 21, 97, 31, 11);
}

// Eleven tiles: 0..9 are figures in the money look, tile 10 a coin whose radius 5 at x = 5 fills
// the 10-pixel tile width.
void paintMoneyEffect(cairo_t* cr, int tile)
{
    // Drawn at 0.7 of this over the board: tall figures, so they still read.
    if (tile == 10) {
        paintCoin(cr, 5, 9, 5);
        return;
    }
    // Copies the money look and whitens its top so the small figures stand out over the board.
    TDigitLook look = kMoneyDigits;
    look.CapHeight = 13;
    look.OutlineWidth = 2.4;
    look.Top = Hex(0xffffff);
    paintDigit(cr, tile, 10, 18, look);
}

// ---- Side panel: level digits and the objective's emblem ----

// A ladybug seen from above.
void paintLadybug(cairo_t* cr, double cx, double cy, double size)
{
    // Coordinates are in a 100-unit design scaled by size: size = 50 puts the head 15 pixels above
    // the centre with radius 8.
    const double s = size / 100;
    cairo_arc(cr, cx, cy - 30 * s, 16 * s, 0, 2 * kPi);
    SetColor(cr, Hex(0x1a1a22));
    cairo_fill(cr);
    // The body circle is built under a vertical 1.1 scale and survives the restore as an ellipse,
    // because cairo keeps paths in device space: 34 units across, 37.4 down.
    cairo_save(cr);
    cairo_translate(cr, cx, cy + 4 * s);
    cairo_scale(cr, 1, 1.1);
    cairo_arc(cr, 0, 0, 34 * s, 0, 2 * kPi);
    cairo_restore(cr);
    SoftShadow(cr, 2 * s, 4 * s, 3 * s, 0.4);
    FillLit(cr, cx - 10 * s, cy - 8 * s, 40 * s, Hex(0xe8302a));
    outline(cr, Hex(0x6a0c0a), 2.2 * s);
    // The wing parting runs from the head's centre to below the body, stroked over the red shell.
    cairo_move_to(cr, cx, cy - 30 * s);
    cairo_line_to(cr, cx, cy + 40 * s);
    outline(cr, Hex(0x1a1a22), 2.4 * s);
    // Each spot is {x offset, y offset, radius} in design units, four on the wings and two small
    // ones near the parting.
    const double spots[][3] = {{-16, -8, 7}, {15, -6, 6}, {-14, 16, 6}, {17, 18, 7}, {-4, 30, 4}, {6, 2, 4}};
    for (const auto& spot : spots) {
        cairo_arc(cr, cx + spot[0] * s, cy + spot[1] * s, spot[2] * s, 0, 2 * kPi);
        SetColor(cr, Hex(0x1a1a22));
        cairo_fill(cr);
    }
    Gloss(cr, cx - 14 * s, cy - 14 * s, 12 * s, 6 * s, 0.6, -30);
}

// A friendly but grumpy monster: round, horned, with a wide mouth.
void paintMonster(cairo_t* cr, double cx, double cy, double size)
{
    // Horns come first so the body filled afterwards covers their roots; side = -1 and +1 mirror
    // each part about the centre.
    const double s = size / 100;
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 18 * s, cy - 26 * s);
        cairo_curve_to(cr, cx + side * 26 * s, cy - 50 * s, cx + side * 40 * s, cy - 52 * s, cx + side * 44 * s, cy - 46 * s);
        cairo_curve_to(cr, cx + side * 36 * s, cy - 40 * s, cx + side * 34 * s, cy - 30 * s, cx + side * 32 * s, cy - 18 * s);
        cairo_close_path(cr);
        FillLit(cr, cx + side * 30 * s, cy - 44 * s, 20 * s, Hex(0xf4e3c0));
        outline(cr, Hex(0x6a4a2a), 1.8 * s);
    }
    // The body is 10% wider than tall, built under the scale and kept after restore.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.1, 1);
    cairo_arc(cr, 0, 0, 38 * s, 0, 2 * kPi);
    cairo_restore(cr);
    SoftShadow(cr, 2 * s, 4 * s, 3 * s, 0.4);
    FillLit(cr, cx - 12 * s, cy - 14 * s, 50 * s, Hex(0x8a4ad0));
    outline(cr, Hex(0x3a1a5e), 2.4 * s);
    // Pupils sit 2 units nearer the middle and 2 lower than the eye whites, and each brow rises
    // from its inner end at y -16 to its outer end at -22, which makes the frown.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * 14 * s, cy - 8 * s, 10 * s, 0, 2 * kPi);
        SetColor(cr, Hex(0xffffff));
        cairo_fill_preserve(cr);
        outline(cr, Hex(0x3a1a5e), 1.5 * s);
        cairo_arc(cr, cx + side * 12 * s, cy - 6 * s, 4.5 * s, 0, 2 * kPi);
        SetColor(cr, Hex(0x1a0a2a));
        cairo_fill(cr);
        // Angry brows.
        cairo_move_to(cr, cx + side * 4 * s, cy - 16 * s);
        cairo_line_to(cr, cx + side * 24 * s, cy - 22 * s);
        // The round cap set here stays on the context for the mouth and teeth that follow.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outline(cr, Hex(0x2a0a4a), 4 * s);
    }
    // The mouth is a downward curve closed by the straight line across its top.
    cairo_move_to(cr, cx - 20 * s, cy + 12 * s);
    cairo_curve_to(cr, cx - 10 * s, cy + 26 * s, cx + 10 * s, cy + 26 * s, cx + 20 * s, cy + 12 * s);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x3a0a22));
    cairo_fill_preserve(cr);
    outline(cr, Hex(0x2a0a4a), 1.6 * s);
    // Two white triangles hang from the mouth's top line as teeth.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 12 * s, cy + 14 * s);
        cairo_line_to(cr, cx + side * 8 * s, cy + 21 * s);
        cairo_line_to(cr, cx + side * 4 * s, cy + 15 * s);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
    }
    Gloss(cr, cx - 14 * s, cy - 26 * s, 14 * s, 6 * s, 0.5, -20);
}

void paintMagnifier(cairo_t* cr, double cx, double cy, double r)
{
    // The handle goes first so the lens, filled over it, hides its inner end; the lighter 0.3 r
    // stroke inside the dark 0.5 r one starts a little further out, leaving a dark border.
    cairo_move_to(cr, cx + r * 0.7, cy + r * 0.7);
    cairo_line_to(cr, cx + r * 1.6, cy + r * 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, Hex(0x3a200c), r * 0.5);
    cairo_move_to(cr, cx + r * 0.75, cy + r * 0.75);
    cairo_line_to(cr, cx + r * 1.55, cy + r * 1.55);
    outline(cr, Hex(0x8a5a2b), r * 0.3);
    // The lens is tinted at alpha 0.35 so the flower behind shows through; the dark 0.32 r ring
    // and then the gold 0.18 r ring on the same circle leave 0.07 r of dark each side of the gold.
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, Hex(0xdff6ff), 0.35);
    cairo_fill_preserve(cr);
    outline(cr, Hex(0x6b3d0c), r * 0.32);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    outline(cr, kGold, r * 0.18);
    Gloss(cr, cx - r * 0.35, cy - r * 0.4, r * 0.35, r * 0.16, 0.8, -35);
}

// The crate with its shimmering gold frame, as a clear-tiles level shows it.
void paintFramedCrate(cairo_t* cr, double cx, double cy, double size)
{
    // The locker painters work in units scaled so 58 become size pixels and are shifted so their
    // point (29, 26) lands on (cx, cy); in the side-panel emblem size is about 48.7, a scale of
    // about 0.84.
    const double scale = size / 58;
    cairo_save(cr);
    cairo_translate(cr, cx - 29 * scale, cy - 26 * scale);
    cairo_scale(cr, scale, scale);
    PaintLockerShadow(cr, 1);
    PaintLockerFrame(cr, 1);
    PaintLockerDoors(cr, 1);
    cairo_restore(cr);
    // half is 46% of size; the frame box is built twice because the first stroke consumes it.
    const double half = size * 0.46;
    RoundedRectPath(cr, cx - half - 3, cy - half - 1, 2 * half + 6, 2 * half + 4, 7);
    // A dark stroke 6 wide, then the gold gradient stroke 3.6 wide on the same box, leaves 1.2
    // pixels of dark edge on each side.
    outline(cr, kGoldEdge, 6);
    RoundedRectPath(cr, cx - half - 3, cy - half - 1, 2 * half + 6, 2 * half + 4, 7);
    cairo_pattern_t* gold = cairo_pattern_create_linear(cx - half, cy - half, cx + half, cy + half);
    AddStop(gold, 0, kGoldLight);
    AddStop(gold, 0.5, kGold);
    AddStop(gold, 1, kGoldDark);
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke(cr);
    cairo_pattern_destroy(gold);
    // The twinkle sits on the frame's top-right corner.
    Twinkle(cr, cx + half, cy - half + 2, size * 0.16, 0.95);
}

// The picture of an objective, centred on (cx, cy) inside a medallion of radius r.
void paintObjectivePicture(cairo_t* cr, int objective, double cx, double cy, double r)
{
    // d is the medallion's diameter; pictures are sized by fractions of d and placed by fractions
    // of r, so each scales with the emblem.
    const double d = r * 2;
    // Cases follow the objective numbers of kObjectiveTitles; 6 and any value outside 0..5 fall to
    // the default spider picture.
    switch (objective) {
    case 0:   // fruits fall into a filling tube
        // A dark tray 1.44 r wide with green liquid filling 0.9 r of it, about 62%, so the tube
        // reads as partly full under the falling fruits.
        RoundedRectPath(cr, cx - r * 0.72, cy + r * 0.34, r * 1.44, r * 0.36, r * 0.18);
        SetColor(cr, Hex(0x0b2444), 0.7);
        cairo_fill(cr);
        RoundedRectPath(cr, cx - r * 0.66, cy + r * 0.4, r * 0.9, r * 0.24, r * 0.12);
        FillVertical(cr, cy + r * 0.4, cy + r * 0.64, Hex(0xb8f060), Hex(0x3fa535));
        Gloss(cr, cx - r * 0.3, cy + r * 0.44, r * 0.32, r * 0.05, 0.7);
        PaintFruit(cr, 5, cx - r * 0.3, cy - r * 0.18, d * 0.36);
        PaintFruit(cr, 2, cx + r * 0.28, cy - r * 0.3, d * 0.32);
        PaintFruit(cr, 1, cx + r * 0.02, cy - r * 0.62, d * 0.3);
        break;
    case 1:   // each kind counted
        PaintFruit(cr, 1, cx - r * 0.5, cy - r * 0.2, d * 0.3);
        PaintFruit(cr, 2, cx, cy - r * 0.38, d * 0.3);
        PaintFruit(cr, 4, cx + r * 0.5, cy - r * 0.2, d * 0.3);
        // Three markers under the fruits: k = -1 and 0 are green with a white tick, k = 1 grey
        // with none, showing two kinds met and one still open.
        for (int k = -1; k <= 1; ++k) {
            cairo_arc(cr, cx + k * r * 0.5, cy + r * 0.42, r * 0.15, 0, 2 * kPi);
            FillLit(cr, cx + k * r * 0.5 - r * 0.05, cy + r * 0.37, r * 0.2, k == 1 ? Hex(0x9ea3a8) : Hex(0x4caf3a));
            outline(cr, Hex(0x1f5a14), 1.1);
            if (k < 1) {
                cairo_move_to(cr, cx + k * r * 0.5 - r * 0.07, cy + r * 0.42);
                cairo_line_to(cr, cx + k * r * 0.5 - r * 0.01, cy + r * 0.49);
                cairo_line_to(cr, cx + k * r * 0.5 + r * 0.09, cy + r * 0.34);
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                outline(cr, Hex(0xffffff), r * 0.06);
            }
        }
        break;
    case 2:   // the boss
        paintMonster(cr, cx, cy + r * 0.08, d * 0.62);
        break;
    case 3:   // a flower hidden in a crate, found
        SoftLight(cr, cx - r * 0.1, cy - r * 0.1, r * 0.7, Hex(0xfff0f6), 0.7);
        PaintFlower(cr, 1, cx - r * 0.12, cy - r * 0.12, d * 0.5);
        paintMagnifier(cr, cx + r * 0.18, cy + r * 0.05, r * 0.34);
        break;
    case 4:   // crates framed in gold
        paintFramedCrate(cr, cx, cy, d * 0.5);
        break;
    case 5:   // ladybugs and money
        paintCoin(cr, cx + r * 0.38, cy + r * 0.36, r * 0.24);
        paintCoin(cr, cx + r * 0.08, cy + r * 0.5, r * 0.2);
        paintLadybug(cr, cx - r * 0.12, cy - r * 0.08, d * 0.5);
        break;
    default: {   // a spider in the crosshair
        cairo_arc(cr, cx, cy, r * 0.68, 0, 2 * kPi);
        outline(cr, Hex(0xffffff), r * 0.07, 0.7);
        // Four tick lines at 0, 90, 180 and 270 degrees run from 0.45 r to 0.84 r, crossing the
        // 0.68 r circle, and are stroked together after the loop.
        for (int k = 0; k < 4; ++k) {
            const double a = k * kPi / 2;
            cairo_move_to(cr, cx + std::cos(a) * r * 0.45, cy + std::sin(a) * r * 0.45);
            cairo_line_to(cr, cx + std::cos(a) * r * 0.84, cy + std::sin(a) * r * 0.84);
        }
        outline(cr, Hex(0xffffff), r * 0.07, 0.7);
        PaintSpider(cr, cx, cy + r * 0.04, d * 0.5);
        break;
    }
    }
}

// The colour of each objective's medallion.
TRgb objectiveColour(int objective)
{
    // One colour per objective, in the order of the picture switch; the clamp sends a negative
    // objective to the first colour and anything from 7 up to the last.
    const unsigned colours[kObjectives] = {0xff9420, 0x4caf3a, 0xd04a8a, 0xf06aa8, 0x3f8fd8, 0xf2b51f, 0x2fa49a};
    return Hex(colours[std::clamp(objective, 0, kObjectives - 1)]);
}

// A round medallion: gold rim, a disc in the objective's colour, its picture.
void paintObjectiveEmblem(cairo_t* cr, int objective, double cx, double cy, double r)
{
    // Layers from the back: shadowed dark rim at r, gold at r - 1.4, a dark ring 1.2 past the
    // disc, the disc at 0.84 r, faint rays, the picture, then a gloss clipped to the rim.
    const TRgb c = objectiveColour(objective);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SoftShadow(cr, r * 0.04, r * 0.07, r * 0.06, 0.5);
    SetColor(cr, kGoldEdge);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 1.4, 0, 2 * kPi);
    // The gold gradient runs diagonally across the whole medallion, lightest at its top left.
    cairo_pattern_t* gold = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    AddStop(gold, 0, kGoldLight);
    AddStop(gold, 0.45, kGold);
    AddStop(gold, 1, kGoldDark);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    const double inner = r * 0.84;
    cairo_arc(cr, cx, cy, inner + 1.2, 0, 2 * kPi);
    SetColor(cr, Hex(0x7a4710));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
    // The radial gradient's focus sits 0.35 and 0.4 of the disc radius up and left of the centre,
    // so the disc looks domed.
    cairo_pattern_t* disc = cairo_pattern_create_radial(cx - inner * 0.35, cy - inner * 0.4, inner * 0.1, cx, cy, inner);
    AddStop(disc, 0, Lighter(c, 0.55));
    AddStop(disc, 0.55, c);
    AddStop(disc, 1, Darker(c, 0.35));
    cairo_set_source(cr, disc);
    cairo_fill(cr);
    cairo_pattern_destroy(disc);
    // Sun rays behind the picture.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, inner, 0, 2 * kPi);
    cairo_clip(cr);
    // Twelve wedges start every 30 degrees and each spans 180/14, about 12.9 degrees, of white at
    // alpha 0.08; the clip keeps them within the disc.
    for (int ray = 0; ray < 12; ++ray) {
        const double a = ray * kPi / 6;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, inner, a, a + kPi / 14);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xffffff), 0.08);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // The picture gets the disc's radius, not the rim's: for r = 58 it is sized to 48.72.
    paintObjectivePicture(cr, objective, cx, cy, inner);
    // Gloss over the rim's top left.
    cairo_save(cr);
    // Clipping to the rim's circle trims the gloss to the medallion's edge.
    cairo_arc(cr, cx, cy, r - 1.4, 0, 2 * kPi);
    cairo_clip(cr);
    Gloss(cr, cx - r * 0.3, cy - r * 0.62, r * 0.55, r * 0.2, 0.35, -25);
    cairo_restore(cr);
}

void paintObjectiveLogo(cairo_t* cr, int tile)
{
    // Sized to the side panel's well at (8, 50), 140 x 132, where the game puts it at (10, 55).
    paintObjectiveEmblem(cr, tile, 68, 61, 58);
}

void paintObjInfoLogo(cairo_t* cr, int tile)
{
    // Glow and emblem share the centre (49, 46) of the 98 x 92 tile; radius 42 leaves 7 pixels at
    // the sides and 4 above and below.
    SoftLight(cr, 49, 46, 46, Hex(0xfff6c8), 0.5);
    paintObjectiveEmblem(cr, tile, 49, 46, 42);
}

// ---- Pause sign ----

void paintPaused(cairo_t* cr, int)
{
    // A navy plate at alpha 0.55, inset 4 and 5 pixels in the 116 x 46 tile, lets the board show
    // faintly behind the word.
    const double w = 116, h = 46;
    RoundedRectPath(cr, 4, 5, w - 8, h - 10, 16);
    SetColor(cr, kNavy, 0.55);
    cairo_fill(cr);
    SoftLight(cr, w / 2, h / 2, w * 0.45, Hex(0x9fe0ff), 0.25);
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 22;
    style.Top = Hex(0xffffff);
    style.Bottom = Hex(0xffd75a);
    style.Outline = kNavy;
    style.OutlineWidth = 4;
    style.ShadowAlpha = 0.5;
    // Centred one pixel below the middle, within 14 pixels less than the tile width.
    PaintCaption(cr, "PAUSE", w / 2, h / 2 + 1, w - 14, style);
}

}  // namespace

namespace {

// ---- The time tube at the right edge ----
// The tube's glass column holds the energy at (23, 16), 24 x 332; a gold cap above, a base
// with a clock below.
constexpr double kTubeGlassX = 21, kTubeGlassY = 13, kTubeGlassW = 28, kTubeGlassH = 338;

// One tile. The rail spans x 14..59 and y 6..372 of the 59 x 384 tile; the clock at its foot,
// radius 16 round (37, 366), reaches y = 382.
void paintTubeTimer(cairo_t* cr, int)
{
    // The mount: a gold rail on the screen's edge the glass is fixed to.
    RoundedRectPath(cr, 14, 6, 45, 366, 14);
    SoftShadow(cr, -1.5, 3, 3, 0.45);
    SetColor(cr, kGoldEdge);
    cairo_fill(cr);
    RoundedRectPath(cr, 15.5, 7.5, 45, 363, 12.5);
    cairo_pattern_t* rail = cairo_pattern_create_linear(15, 0, 59, 0);
    AddStop(rail, 0, kGoldLight);
    AddStop(rail, 0.35, kGold);
    AddStop(rail, 1, kGoldDark);
    cairo_set_source(cr, rail);
    cairo_fill(cr);
    cairo_pattern_destroy(rail);
    // The empty glass: dark, so the running-out shows.
    RoundedRectPath(cr, kTubeGlassX - 1.5, kTubeGlassY - 1.5, kTubeGlassW + 3, kTubeGlassH + 3, 14);
    SetColor(cr, Hex(0x7a4710));
    cairo_fill(cr);
    RoundedRectPath(cr, kTubeGlassX, kTubeGlassY, kTubeGlassW, kTubeGlassH, 12.5);
    cairo_pattern_t* glass = cairo_pattern_create_linear(kTubeGlassX, 0, kTubeGlassX + kTubeGlassW, 0);
    AddStop(glass, 0, Hex(0x2a5f8c));
    AddStop(glass, 0.5, Hex(0x153d6a));
    AddStop(glass, 1, Hex(0x0b2444));
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    // Tick marks every fifth of the way.
    for (int tick = 1; tick < 5; ++tick) {
        // 16 + tick x 66.4 gives 82.4, 148.8, 215.2 and 281.6, cutting the energy column, which
        // starts at y = 16 and is 332 tall, into fifths.
        const double y = 16 + tick * 332.0 / 5;
        cairo_move_to(cr, 15.5, y);
        cairo_line_to(cr, 20, y);
        outline(cr, kGoldEdge, 1.4);
    }
    // The clock at the foot: the tube measures the level's time.
    cairo_arc(cr, 37, 366, 16, 0, 2 * kPi);
    SoftShadow(cr, 1, 2, 2, 0.45);
    SetColor(cr, kGoldEdge);
    cairo_fill(cr);
    cairo_arc(cr, 37, 366, 14.6, 0, 2 * kPi);
    FillLit(cr, 33, 361, 18, kGold);
    // Drops the gold face's path so the white dial below starts its own.
    cairo_new_path(cr);
    cairo_arc(cr, 37, 366, 10.5, 0, 2 * kPi);
    FillLit(cr, 34, 362, 14, Hex(0xfff9e8));
    outline(cr, Hex(0x8a5206), 1.2);
    // Dots at hours 0, 3, 6 and 9, 8 pixels out; x uses sin and y minus cos so hour 0 sits
    // straight up.
    for (int hour = 0; hour < 12; hour += 3) {
        const double a = hour * kPi / 6;
        cairo_arc(cr, 37 + std::sin(a) * 8, 366 - std::cos(a) * 8, 0.9, 0, 2 * kPi);
        SetColor(cr, Hex(0x5a3306));
        cairo_fill(cr);
    }
    // Two hands from the centre: one 6.5 pixels straight up, the other toward (42, 368).
    cairo_move_to(cr, 37, 366);
    cairo_line_to(cr, 37, 359.5);
    cairo_move_to(cr, 37, 366);
    cairo_line_to(cr, 42, 368);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, Hex(0x5a3306), 1.6);
    // The cap on top.
    RoundedRectPath(cr, 17, 2, 40, 14, 6);
    SetColor(cr, kGoldEdge);
    cairo_fill(cr);
    RoundedRectPath(cr, 18.2, 3.2, 37.6, 11.6, 5);
    FillVertical(cr, 3, 15, kGoldLight, kGoldDark);
    Gloss(cr, 37, 5.5, 15, 2, 0.7);
}

// Time, as a liquid: fresh green at the top, which goes first, to red at the foot.
void paintTubeTimerEnergy(cairo_t* cr, int)
{
    // Drawn in its own 24 x 332 tile, the body inset half a pixel at each side.
    const double w = 24, h = 332;
    RoundedRectPath(cr, 0.5, 0, w - 1, h, 10);
    cairo_pattern_t* liquid = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(liquid, 0, Hex(0x7ee84a));
    AddStop(liquid, 0.45, Hex(0xc8e83a));
    AddStop(liquid, 0.7, Hex(0xffc43a));
    AddStop(liquid, 0.88, Hex(0xff7a2a));
    AddStop(liquid, 1, Hex(0xe83a2a));
    cairo_set_source(cr, liquid);
    // fill_preserve keeps the body so the rounding overlay fills the same shape.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(liquid);
    // Round across: darker at the sides, a bright streak on the left.
    cairo_pattern_t* round = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(round, 0, Hex(0x000000), 0.25);
    AddStop(round, 0.3, Hex(0xffffff), 0.3);
    AddStop(round, 0.55, Hex(0xffffff), 0);
    AddStop(round, 1, Hex(0x000000), 0.35);
    cairo_set_source(cr, round);
    cairo_fill(cr);
    cairo_pattern_destroy(round);
    // Bubbles rising in it, the same every time.
    for (int k = 0; k < 16; ++k) {
        // Bubble k sits at y = 12 + 20.3 k plus 0, 4 or 8 by k mod 3, and x = 6 + (7.3 k mod 13),
        // within 6..19; k = 2 gives (7.6, 60.6) with radius 2.2.
        const double y = 12 + k * 20.3 + (k % 3) * 4;
        const double x = 6 + std::fmod(k * 7.3, 13);
        const double r = 1.2 + (k % 4) * 0.5;
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColor(cr, Hex(0xffffff), 0.45);
        cairo_set_line_width(cr, 0.8);
        // The same circle is stroked bright and then filled faintly, so each bubble has a clearer
        // rim than inside.
        cairo_stroke_preserve(cr);
        SetColor(cr, Hex(0xffffff), 0.15);
        cairo_fill(cr);
    }
}

void paintTubeTimerSurface(cairo_t* cr, int)
{
    // An ellipse centred (13, 6) with radii 12 and 4.5 spans x 1..25 and y 1.5..10.5 of the 26 x
    // 12 tile; the gradient's ends match that vertical span.
    cairo_save(cr);
    cairo_translate(cr, 13, 6);
    cairo_scale(cr, 12, 4.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_pattern_t* meniscus = cairo_pattern_create_linear(0, 1.5, 0, 10.5);
    AddStop(meniscus, 0, Hex(0xffffff), 0.85);
    AddStop(meniscus, 0.5, Hex(0xd8ffb0), 0.6);
    AddStop(meniscus, 1, Hex(0x7ee84a), 0.1);
    cairo_set_source(cr, meniscus);
    cairo_fill(cr);
    cairo_pattern_destroy(meniscus);
}

// Two overlays of the tube's decoration: the glass's shine, and its shadowed sides.
void paintTubeTimerMask(cairo_t* cr, int tile)
{
    const double w = 24, h = 332;
    // Tile 0 is the shine, a stripe 4.5 wide near the left plus a faint 2-wide one at x 17; tile 1
    // darkens the sides, black fading from alpha 0.5 at the left to nothing at a quarter width,
    // clear through the middle half, and back to 0.55 at the right.
    if (tile == 0) {
        RoundedRectPath(cr, 3, 4, 4.5, h - 8, 2.2);
        cairo_pattern_t* shine = cairo_pattern_create_linear(0, 0, 0, h);
        AddStop(shine, 0, Hex(0xffffff), 0.75);
        AddStop(shine, 0.5, Hex(0xffffff), 0.35);
        AddStop(shine, 1, Hex(0xffffff), 0.6);
        cairo_set_source(cr, shine);
        cairo_fill(cr);
        cairo_pattern_destroy(shine);
        RoundedRectPath(cr, 17, 10, 2, h - 20, 1);
        SetColor(cr, Hex(0xffffff), 0.25);
        cairo_fill(cr);
        return;
    }
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_pattern_t* sides = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(sides, 0, Hex(0x000000), 0.5);
    AddStop(sides, 0.25, Hex(0x000000), 0);
    AddStop(sides, 0.75, Hex(0x000000), 0);
    AddStop(sides, 1, Hex(0x000000), 0.55);
    cairo_set_source(cr, sides);
    cairo_fill(cr);
    cairo_pattern_destroy(sides);
}

void paintTubeBubble(cairo_t* cr, int tile)
{
    // Tile 0 is the large bubble, radius 7.5, tile 1 the small one, radius 5, with a second ring
    // at (14, 14); both centre on (9, 9) of the 18 x 18 tile.
    const double r = tile == 0 ? 7.5 : 5;
    const double cx = 9, cy = 9;
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    // Faint in the middle and 0.75 white at the rim, so it reads as a hollow bubble, with the
    // focus up and left of centre.
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, 0, cx, cy, r);
    AddStop(body, 0, Hex(0xffffff), 0.15);
    AddStop(body, 0.75, Hex(0xe8fff0), 0.25);
    AddStop(body, 1, Hex(0xffffff), 0.75);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    cairo_arc(cr, cx - r * 0.35, cy - r * 0.4, r * 0.28, 0, 2 * kPi);
    SetColor(cr, Hex(0xffffff), 0.9);
    cairo_fill(cr);
    if (tile == 1) {
        cairo_arc(cr, cx + 5, cy + 5, 2.4, 0, 2 * kPi);
        SetColor(cr, Hex(0xffffff), 0.6);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
}

// ---- The progress tube of fruit-target levels, hanging from the top ----

void paintProgressTubeBG(cairo_t* cr, int)
{
    // One tile. The corners arc round (350, 26) and (22, 26) with radius 20, so the plaque ends at
    // y = 46 of the 48-pixel tile and starts 12 pixels above it.
    const double w = 372, h = 48;
    // A plaque hanging from the top edge: square above, round below.
    cairo_move_to(cr, 2, -12);
    cairo_line_to(cr, w - 2, -12);
    cairo_line_to(cr, w - 2, h - 22);
    cairo_arc(cr, w - 22, h - 22, 20, 0, kPi / 2);
    cairo_arc(cr, 22, h - 22, 20, kPi / 2, kPi);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 3, 2.5, 0.5);
    SetColor(cr, kGoldEdge);
    cairo_fill(cr);
    cairo_move_to(cr, 3.5, -12);
    cairo_line_to(cr, w - 3.5, -12);
    cairo_line_to(cr, w - 3.5, h - 22);
    cairo_arc(cr, w - 22, h - 22, 18.5, 0, kPi / 2);
    cairo_arc(cr, 22, h - 22, 18.5, kPi / 2, kPi);
    cairo_close_path(cr);
    FillVertical(cr, 0, h, Hex(0xf7c945), kGoldDark);
    Gloss(cr, w / 2, 4, w * 0.4, 2.5, 0.5);
    // The channel the energy runs in, (18, 11) to (355, 36).
    RoundedRectPath(cr, 15, 8.5, 343, 30, 14);
    SetColor(cr, Hex(0x7a4710));
    cairo_fill(cr);
    RoundedRectPath(cr, 16.5, 10, 340, 27, 12.5);
    FillVertical(cr, 10, 37, Hex(0x0b2444), Hex(0x1d4f80));
    // Notches along the lower rim count the way to full.
    for (int k = 1; k < 10; ++k) {
        // Notch k at 18 + 33.7 k, from 51.7 to 321.3, cuts that run into tenths.
        const double x = 18 + k * 337.0 / 10;
        cairo_move_to(cr, x, 40);
        cairo_line_to(cr, x, 43.5);
        outline(cr, kGoldEdge, 1.3, 0.8);
    }
}

void paintProgressTubeEnergy(cairo_t* cr, int)
{
    const double w = 337, h = 25;
    // The tube shows the right-hand part of this: its front is the right end.
    RoundedRectPath(cr, 0, 1, w - 0.5, h - 2, 11);
    // Orange at the left warming to yellow at the right end; fill_preserve keeps the shape for the
    // vertical overlay that lights the top and darkens the bottom.
    cairo_pattern_t* juice = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(juice, 0, Hex(0xff7a2a));
    AddStop(juice, 0.5, Hex(0xffb52a));
    AddStop(juice, 1, Hex(0xffd84a));
    cairo_set_source(cr, juice);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(juice);
    cairo_pattern_t* round = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(round, 0, Hex(0xffffff), 0.35);
    AddStop(round, 0.35, Hex(0xffffff), 0.05);
    AddStop(round, 1, Hex(0x6a1a00), 0.35);
    cairo_set_source(cr, round);
    cairo_fill(cr);
    cairo_pattern_destroy(round);
    // A bright front and a few bubbles.
    cairo_save(cr);
    // The bright front is an ellipse 6 wide and 10.5 tall centred 7 pixels in from the right end,
    // at (330, 12.5).
    cairo_translate(cr, w - 7, h / 2);
    cairo_scale(cr, 6, 10.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, Hex(0xfff3b0), 0.7);
    cairo_fill(cr);
    // 22 rings 15.1 apart, from x 10 to 327.1, with y cycling within 8..18 by 5.7 k mod 10 and
    // radius 1, 1.5 or 2.
    for (int k = 0; k < 22; ++k) {
        const double x = 10 + k * 15.1;
        const double y = 8 + std::fmod(k * 5.7, 10);
        cairo_arc(cr, x, y, 1 + (k % 3) * 0.5, 0, 2 * kPi);
        SetColor(cr, Hex(0xffffff), 0.5);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
    }
}

void paintProgressTubeEdgeCovers(cairo_t* cr, int tile)
{
    // Gold bands that hold the glass at each end; the left one faces right and vice versa.
    const double w = 15, h = 29;
    RoundedRectPath(cr, 1, 0.5, w - 2, h - 1, 4);
    SetColor(cr, kGoldEdge);
    cairo_fill(cr);
    RoundedRectPath(cr, 2.2, 1.7, w - 4.4, h - 3.4, 3);
    cairo_pattern_t* band = cairo_pattern_create_linear(0, 0, w, 0);
    // Tile 0's band is lightest at its left and tile 1 mirrors the gradient; both carry two
    // rivets, at y 8 and 21.
    AddStop(band, 0, tile == 0 ? kGoldLight : kGoldDark);
    AddStop(band, 0.5, kGold);
    AddStop(band, 1, tile == 0 ? kGoldDark : kGoldLight);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    for (int k = 0; k < 2; ++k) {
        cairo_arc(cr, w / 2, 8 + k * 13, 1.8, 0, 2 * kPi);
        FillLit(cr, w / 2 - 0.6, 7.4 + k * 13, 2.4, Hex(0xffe680));
        outline(cr, kGoldEdge, 0.7);
    }
}

void paintProgressTubeGlass(cairo_t* cr, int)
{
    const double w = 326, h = 21;
    // A shine strip along the top (y 2..7), a faint line near the bottom and three faint panes
    // leaning down to the left at x 40, 150 and 260, all white over what lies behind.
    RoundedRectPath(cr, 4, 2, w - 8, 5, 2.5);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, 2, 0, 7);
    AddStop(shine, 0, Hex(0xffffff), 0.7);
    AddStop(shine, 1, Hex(0xffffff), 0.1);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    RoundedRectPath(cr, 12, h - 4.5, w - 24, 2, 1);
    SetColor(cr, Hex(0xffffff), 0.2);
    cairo_fill(cr);
    for (double x : {40.0, 150.0, 260.0}) {
        cairo_move_to(cr, x, 3);
        cairo_line_to(cr, x + 10, 3);
        cairo_line_to(cr, x + 2, h - 3);
        cairo_line_to(cr, x - 6, h - 3);
        cairo_close_path(cr);
        SetColor(cr, Hex(0xffffff), 0.12);
        cairo_fill(cr);
    }
}

// ---- The fruit gather of collect and spider-hunt levels ----
// Slot anchors: the first slot's at its tile's left, the others' 3 pixels further left.

void gatherIcon(cairo_t* cr, int slot, double cx, double cy, double size)
{
    // Slots 0..5 are fruit kinds 1..6 and slot 6 the spider, drawn 15% larger; the seven tiles of
    // FruitGather and PulsingFruits follow this order.
    if (slot < 6)
        PaintFruit(cr, slot + 1, cx, cy, size);
    else
        PaintSpider(cr, cx, cy, size * 1.15);
}

void paintFruitPanel(cairo_t* cr, int tile)
{
    // tile 0 first slot, 1 between, 2 last, 3 the only one.
    const bool roundLeft = tile == 0 || tile == 3;
    const bool roundRight = tile == 2 || tile == 3;
    // Tiles 1 and 2 move their contents 3 pixels right, undoing their anchors' 3-pixel shift left,
    // so icon and counter sit alike in every slot.
    const double ax = tile == 1 || tile == 2 ? 3 : 0;   // the anchor inside the tile
    const double left = roundLeft ? 1 : 0;
    // A joined end runs straight to x = 128, the tile's edge; a rounded end stops at 123 for the
    // lone slot and 126 for the last.
    const double right = roundRight ? 124 + ax - 1 : 128;
    const double bottom = 60, r = 18;
    // Builds the outline shrunk by inset; a straight end keeps its x and only lifts its bottom, so
    // the gold still meets the neighbouring tile.
    auto body = [&](double inset) {
        cairo_new_path(cr);
        cairo_move_to(cr, left + inset, -10);
        cairo_line_to(cr, right - inset, -10);
        if (roundRight) {
            cairo_line_to(cr, right - inset, bottom - r);
            cairo_arc(cr, right - r, bottom - r, r - inset, 0, kPi / 2);
        } else {
            cairo_line_to(cr, right, bottom - inset);
        }
        if (roundLeft) {
            cairo_arc(cr, left + r, bottom - r, r - inset, kPi / 2, kPi);
        } else {
            cairo_line_to(cr, left, bottom - inset);
        }
        cairo_close_path(cr);
    };
    // Dark outline with shadow first, then the gold body 1.5 pixels in over it.
    body(0);
    SoftShadow(cr, 1.2, 3, 2.5, 0.45);
    SetColor(cr, kGoldEdge);
    cairo_fill(cr);
    body(1.5);
    FillVertical(cr, 0, bottom, Hex(0xf7c945), kGoldDark);
    // The glass, cut straight where the next slot joins on.
    cairo_new_path(cr);
    // The glass reaches x 0 or 128 at a joined side, stops 8 in at a rounded left and 7 in from a
    // rounded right; its bottom is at y = 53 either way.
    const double gl = roundLeft ? 8 : 0, gr = roundRight ? right - 7 : 128;
    cairo_move_to(cr, gl, -10);
    cairo_line_to(cr, gr, -10);
    if (roundRight) cairo_arc(cr, gr - 11, bottom - 18, 11, 0, kPi / 2);
    else cairo_line_to(cr, gr, bottom - 7);
    if (roundLeft) cairo_arc(cr, gl + 11, bottom - 18, 11, kPi / 2, kPi);
    else cairo_line_to(cr, gl, bottom - 7);
    cairo_close_path(cr);
    FillVertical(cr, 0, bottom - 7, kGlassTop, kGlassBottom);
    // The icon's round bed and the counter's well.
    cairo_arc(cr, ax + 38, 30, 20, 0, 2 * kPi);
    SetColor(cr, kNavy, 0.4);
    cairo_fill(cr);
    SoftLight(cr, ax + 38, 30, 22, Hex(0x9fe0ff), 0.2);
    PaintWell(cr, ax + 51, 20, 66, 25, 11);
    // Only tiles 0 and 1 have an open right end, so only they get the seam at x 125.5.
    if (!roundRight) {
        // A thin gold seam between slots.
        cairo_move_to(cr, 125.5, -10);
        cairo_line_to(cr, 125.5, bottom - 6);
        outline(cr, kGoldDark, 1.5, 0.9);
    }
}

void paintFruitGather(cairo_t* cr, int tile)
{
    gatherIcon(cr, tile, 17, 17, 30);
}

void paintPulsingFruits(cairo_t* cr, int tile)
{
    SoftLight(cr, 25, 25, 25, Hex(0xfff6c8), 0.55);
    gatherIcon(cr, tile, 25, 25, 44);
}

void paintFruitGatherLeftDone(cairo_t* cr, int tile)
{
    // Tile 0 is a caption left-aligned from x = 3; tile 1 is the tick for a finished slot.
    if (tile == 0) {
        // "still to go" after the counter
        TCaptionStyle style;
        style.CapHeight = 7.5;
        style.Top = Hex(0xfff7a8);
        style.Bottom = Hex(0xffc93a);
        style.Outline = kNavy;
        style.OutlineWidth = 2;
        // The literal is split after the escape so the letter that follows, itself a hex digit,
        // isn't read into it.
        PaintCaptionLeft(cr, "\xDC" "BRIG", 3, 11.5, 36, style);
        return;
    }
    // The slot is done: a green tick.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Pass 0 strokes a dark tick 6 wide and pass 1 a green one 3.4 wide along the rebuilt path,
    // leaving 1.3 pixels of dark rim; the round cap and join set above apply to both.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 13, 10);
        cairo_line_to(cr, 18, 16);
        cairo_line_to(cr, 28, 3);
        if (pass == 0) {
            outline(cr, Hex(0x1f5a14), 6);
        } else {
            cairo_pattern_t* green = cairo_pattern_create_linear(0, 3, 0, 16);
            AddStop(green, 0, Hex(0xb8f07a));
            AddStop(green, 1, Hex(0x3fa535));
            cairo_set_source(cr, green);
            cairo_set_line_width(cr, 3.4);
            cairo_stroke(cr);
            cairo_pattern_destroy(green);
        }
    }
}

// ---- The flower roots of find-flowers levels ----
// A planter box hanging from the top; each slot has its planting hole where the game puts
// the flower: the flower's soil at (26, 45) of its picture lands at about (23, 41) here.

void paintFlowerRoot(cairo_t* cr, int tile)
{
    // Tile 0 is the left end and tile 2 the right end, both inset from their outer edge; tile 1
    // runs edge to edge from 0 to 80.
    const bool first = tile == 0, last = tile == 2;
    const double left = first ? 2 : 0, right = last ? 77 : 80;
    const double top = 40, bottom = 68;
    // Two ropes hold it.
    if (first || last) {
        // Only the end tiles carry a rope, at x 12 or 66: a dark 3-pixel line under a lighter
        // 1.6-pixel one.
        const double x = first ? 12 : 66;
        cairo_move_to(cr, x, -2);
        cairo_line_to(cr, x, top + 2);
        outline(cr, Hex(0x5a3a1a), 3);
        cairo_move_to(cr, x, -2);
        cairo_line_to(cr, x, top + 2);
        outline(cr, Hex(0xc8a070), 1.6);
    }
    // The box: planks of warm wood.
    cairo_new_path(cr);
    // The end tiles taper their outer side by 4 pixels from the top at y 40 to the bottom at 68.
    cairo_move_to(cr, left, top);
    cairo_line_to(cr, right, top);
    cairo_line_to(cr, right - (last ? 4 : 0), bottom);
    cairo_line_to(cr, left + (first ? 4 : 0), bottom);
    cairo_close_path(cr);
    SoftShadow(cr, 1, 3, 2.5, 0.45);
    FillVertical(cr, top, bottom, Hex(0xd08a3e), Hex(0x8a5a2b), true);
    SetColor(cr, Hex(0x4a2a0c));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // Plank lines at y 49.3 and 58.6 cut the 28-pixel box into thirds.
    for (int plank = 1; plank < 3; ++plank) {
        cairo_move_to(cr, left + (first ? 2 : 0), top + plank * 9.3);
        cairo_line_to(cr, right - (last ? 2 : 0), top + plank * 9.3);
        outline(cr, Hex(0x5a3a1a), 1, 0.6);
    }
    // The soil on top and the rim.
    cairo_save(cr);
    // The mound is the upper half of an ellipse as wide as the box and 5 high, filled together
    // with a 2-pixel strip along the top.
    cairo_translate(cr, (left + right) / 2, top);
    cairo_scale(cr, (right - left) / 2, 5);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_rectangle(cr, left, top - 0.5, right - left, 2);
    SetColor(cr, Hex(0x5a3418));
    cairo_fill(cr);
    // The rim reaches 1 pixel past the box at each outer end.
    RoundedRectPath(cr, left - (first ? 1 : 0), top - 1, right - left + (first ? 1 : 0) + (last ? 1 : 0), 4, 2);
    FillVertical(cr, top - 1, top + 3, Hex(0xe8b070), Hex(0xa86a30));
    // The planting hole, with a little sign that something grows here.
    cairo_save(cr);
    // The hole sits at x 23 on every tile, so each slot's flower lands at the same point of its
    // piece.
    cairo_translate(cr, 23, top - 0.5);
    cairo_scale(cr, 11, 3.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, Hex(0x2a160a));
    cairo_fill(cr);
    cairo_move_to(cr, 23, top - 1);
    cairo_curve_to(cr, 22, top - 5, 24, top - 8, 23, top - 11);
    outline(cr, Hex(0x3fa535), 1.6);
    cairo_save(cr);
    cairo_translate(cr, 25.5, top - 9);
    cairo_rotate(cr, -0.5);
    cairo_scale(cr, 3, 1.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, Hex(0x62bd2c));
    cairo_fill(cr);
    // Brass corners on the box's ends.
    if (first || last) {
        // A brass plate 4 pixels in from the outer end: x 6 on the first tile, 69 on the last.
        const double x = first ? left + 4 : right - 8;
        RoundedRectPath(cr, x, top + 4, 5, bottom - top - 8, 1.5);
        FillVertical(cr, top + 4, bottom - 4, kGoldLight, kGoldDark);
    }
}

}  // namespace

namespace {

// ---- Combo badges ----

void paintComboShine(cairo_t* cr, int)
{
    const double w = 164, h = 104;
    cairo_save(cr);
    // The glow is a unit-radius radial gradient set while the context is scaled to half the 164 x
    // 104 tile, so it fills the ellipse exactly; a pattern takes the matrix current at
    // cairo_set_source.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(glow, 0, Hex(0xfffbe0), 0.95);
    AddStop(glow, 0.35, Hex(0xffe45c), 0.6);
    AddStop(glow, 0.7, Hex(0xffb52a), 0.22);
    AddStop(glow, 1, Hex(0xff9420), 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    // Rays out of the middle.
    for (int ray = 0; ray < 16; ++ray) {
        // Sixteen rays every 22.5 degrees, turned 0.1 radian; odd rays reach 0.62 of the ellipse
        // and even ones 0.95, each a wedge 0.12 radian wide.
        const double a = ray * kPi / 8 + 0.1;
        const double len = ray % 2 ? 0.62 : 0.95;
        cairo_move_to(cr, w / 2, h / 2);
        // cos is scaled by w / 2 and sin by h / 2, so each ray ends on the ellipse shrunk by len.
        cairo_line_to(cr, w / 2 + std::cos(a - 0.06) * w / 2 * len, h / 2 + std::sin(a - 0.06) * h / 2 * len);
        cairo_line_to(cr, w / 2 + std::cos(a + 0.06) * w / 2 * len, h / 2 + std::sin(a + 0.06) * h / 2 * len);
        cairo_close_path(cr);
        // Each ray fades from white at alpha 0.5 in the middle to nothing at w / 2 x len, its
        // reach along x.
        cairo_pattern_t* ray_ = cairo_pattern_create_radial(w / 2, h / 2, 0, w / 2, h / 2, w / 2 * len);
        AddStop(ray_, 0, Hex(0xffffff), 0.5);
        AddStop(ray_, 1, Hex(0xffffff), 0);
        cairo_set_source(cr, ray_);
        cairo_fill(cr);
        cairo_pattern_destroy(ray_);
    }
}

void paintComboFruit(cairo_t* cr, int tile)
{
    // Six tiles, fruit kinds 1..6, centred on (24, 23.5) of the 48 x 48 tile.
    PaintFruit(cr, tile + 1, 24, 23.5, 42, TFruitLook{0.45, 5, false});
}

// Combo words: bold, warm, with a thick dark outline that reads over the board.
TCaptionStyle comboStyle(double capHeight)
{
    // Callers start from this and change only what differs: the count's lower colour, or the
    // fruit-rain word's blues.
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = capHeight;
    style.Top = Hex(0xffffff);
    style.Bottom = Hex(0xffc93a);
    style.Outline = Hex(0x8a2a0c);
    style.OutlineWidth = 4;
    style.ShadowAlpha = 0.5;
    return style;
}

void paintComboText(cairo_t* cr, int tile)
{
    const double w = 116, h = 44;
    // Tiles 0..3 show the counts 4..7; tile 4 is the two-line caption.
    if (tile < 4) {
        // "4 GLEICHE!" .. "7 GLEICHE!": the count big, the word beside it, leaving the lower
        // left free for the badge's fruit, which the game draws there.
        TCaptionStyle count = comboStyle(23);
        count.Bottom = Hex(0xff8a2a);
        const char digit[2] = {static_cast<char>('4' + tile), 0};
        // The figure, 23 high, is centred at x 40 within 26 pixels; the word, 13 high, starts at x
        // 53 just right of it.
        PaintCaption(cr, digit, 40, h / 2 - 2, 26, count);
        PaintCaptionLeft(cr, "GLEICHE!", 53, h / 2, w - 54, comboStyle(13));
        return;
    }
    // The two lines are centred at y 13 and 31 of the 44-pixel tile.
    PaintCaption(cr, "DOPPEL-", w / 2, 13, w - 8, comboStyle(13));
    PaintCaption(cr, "TREFFER!", w / 2, 31, w - 6, comboStyle(13));
}

void paintComboTextFruitRain(cairo_t* cr, int)
{
    const double w = 200, h = 44;
    // Cool blues replace the warm combo colours, leaving the outline width and shadow as
    // comboStyle sets them.
    TCaptionStyle style = comboStyle(22);
    style.Top = Hex(0xe8fbff);
    style.Bottom = Hex(0x7fd4ff);
    style.Outline = Hex(0x0b3a6e);
    PaintCaption(cr, "FRUCHTREGEN!", w / 2, h / 2 + 1, w - 8, style);
    // Drops under the word.
    for (int k = 0; k < 5; ++k) {
        // Five drops at x 30 to 170, 35 apart, alternating between y 40 and 37.
        const double x = 30 + k * 35, y = h - 4 - (k % 2) * 3;
        // Each drop's point is 5 above y and its round bottom 2 below, made of two mirrored
        // curves.
        cairo_move_to(cr, x, y - 5);
        cairo_curve_to(cr, x + 3, y - 1, x + 3, y + 2, x, y + 2);
        cairo_curve_to(cr, x - 3, y + 2, x - 3, y - 1, x, y - 5);
        SetColor(cr, Hex(0x9fe0ff), 0.85);
        cairo_fill(cr);
    }
}

// ---- The objective announcement ----

const char* const kObjectiveTitles[kObjectives] = {
    "FR\xDC" "CHTE SAMMELN", "OBST NACH SORTEN", "BESIEGE DAS MONSTER", "BLUMEN FINDEN",
    "FELDER BEFREIEN",       "BONUSRUNDE",       "SPINNENJAGD",
};
// Two lines each.
const char* const kObjectiveDescriptions[kObjectives][2] = {
    {"Lass Fr\xFC" "chte fallen,", "bis die R\xF6hre voll ist!"},
    {"Sammle von jeder Sorte so viele,", "wie oben angezeigt sind!"},
    {"Triff das Monster mit fallenden", "Fr\xFC" "chten, bis es aufgibt!"},
    {"\xD6" "ffne Kisten und finde alle", "versteckten Blumen!"},
    {"R\xE4" "ume alle Felder mit", "goldenem Rahmen ab!"},
    {"Klicke die Marienk\xE4" "fer an", "und sammle Geld und Buchstaben!"},
    {"Klicke die krabbelnden Spinnen an,", "bevor sie das Brett einspinnen!"},
};

// The backdrop the announcement rises on: a soft dark band, lighter in its middle.
void paintObjInfoShadow(cairo_t* cr, int)
{
    // The band is an ellipse filling the 390 x 116 tile: navy at alpha 0.95 in the middle, 0.8 at
    // 60% of the radius, gone at the rim.
    const double w = 390, h = 116;
    cairo_save(cr);
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, w / 2, h / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_pattern_t* band = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(band, 0, Hex(0x0b2444), 0.95);
    AddStop(band, 0.6, Hex(0x0b2444), 0.8);
    AddStop(band, 1, Hex(0x0b2444), 0);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
    SoftLight(cr, w / 2, h * 0.35, w * 0.3, Hex(0x3b8fcb), 0.35);
    // A gold thread above and below the words.
    // Scaled twice from the top by the game: between emblem and title, title and description.
    for (double y : {59.5, 79.0}) {
        // Each thread spans 18% to 82% of the width and fades in and out, bright only in its
        // middle.
        cairo_move_to(cr, w * 0.18, y);
        cairo_line_to(cr, w * 0.82, y);
        cairo_pattern_t* thread = cairo_pattern_create_linear(w * 0.18, 0, w * 0.82, 0);
        AddStop(thread, 0, Hex(0xffe680), 0);
        AddStop(thread, 0.5, Hex(0xffe680), 0.55);
        AddStop(thread, 1, Hex(0xffe680), 0);
        cairo_set_source(cr, thread);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        cairo_pattern_destroy(thread);
    }
}

void paintObjInfoTitle(cairo_t* cr, int tile)
{
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 22;
    style.Top = Hex(0xfffbd0);
    style.Bottom = Hex(0xffc93a);
    style.Outline = Hex(0x5a2a06);
    style.OutlineWidth = 4;
    style.ShadowAlpha = 0.55;
    // Centred on x 152 of the 304-pixel tile within 296; tile is the objective number, and the
    // seven registered rows cover 0..6.
    PaintCaption(cr, kObjectiveTitles[tile], 152, 18, 296, style);
}

void paintObjInfoDesc(cairo_t* cr, int tile)
{
    TCaptionStyle style;
    style.CapHeight = 13;
    style.Top = Hex(0xffffff);
    style.Bottom = Hex(0xe4f2ff);
    style.Outline = kNavy;
    style.OutlineWidth = 3;
    style.ShadowAlpha = 0.45;
    // The two lines are centred at y 16 and 39 of the 56-pixel tile.
    PaintCaption(cr, kObjectiveDescriptions[tile][0], 151, 16, 296, style);
    PaintCaption(cr, kObjectiveDescriptions[tile][1], 151, 39, 296, style);
}

// ---- The stage result ----

// The result lines' captions, right-aligned before the values the game writes at (249, 173)
// of the window, 33 apart; this image sits at (46, 153).
void paintStageResultCaps(cairo_t* cr, int)
{
    const char* captions[4] = {"SPIELZEIT", "BESTZEIT", "PUNKTE", "GELD"};
    TCaptionStyle style;
    style.CapHeight = 13;
    style.Top = Hex(0xfff7a8);
    style.Bottom = Hex(0xffc93a);
    style.Outline = kNavy;
    style.OutlineWidth = 2.6;
    for (int line = 0; line < 4; ++line) {
        // Line centres at 20, 53, 86 and 119, the 33-pixel spacing of the values.
        const double cy = 20 + line * 33;
        // Measured on a scratch group first, so the caption can end at the right edge.
        cairo_push_group(cr);
        const double width = PaintCaptionLeft(cr, captions[line], 0, cy, 170, style);
        cairo_pattern_destroy(cairo_pop_group(cr));
        PaintCaptionLeft(cr, captions[line], 176 - width, cy, 170, style);
        // Clears the path so the dot's arc isn't joined by a line to any point left over from the
        // caption.
        cairo_new_path(cr);
        cairo_arc(cr, 176 - width - 8, cy + 0.5, 2.2, 0, 2 * kPi);
        SetColor(cr, Hex(0xffe680), 0.85);
        cairo_fill(cr);
    }
}

void paintNewBestTimeText(cairo_t* cr, int)
{
    // The game puts this 52 pixels left of the playing time's first figure and 5 below its
    // middle: the tag sits at the right, between the first and the second result line.
    const double x = 24, y = 2, w = 80, h = 18;
    RoundedRectPath(cr, x, y, w, h, 8);
    SoftShadow(cr, 0.8, 1.5, 1.5, 0.45);
    SetColor(cr, Hex(0x6a0c0a));
    cairo_fill(cr);
    RoundedRectPath(cr, x + 1.2, y + 1.2, w - 2.4, h - 2.4, 7);
    FillVertical(cr, y, y + h, Hex(0xff6a4a), Hex(0xc8231c));
    Gloss(cr, x + w / 2, y + 4, w * 0.4, 2.2, 0.4);
    // The star sits on the badge's left end, overlapping its edge.
    StarPath(cr, x + 2, y + h / 2, 5, 9, 4, -8);
    SoftShadow(cr, 0.5, 1, 1, 0.4);
    FillLit(cr, x, y + h / 2 - 3, 10, Hex(0xffd75a));
    outline(cr, Hex(0x8a5206), 0.9);
    TCaptionStyle style;
    style.CapHeight = 7;
    style.Top = Hex(0xffffff);
    style.Bottom = Hex(0xfff1c0);
    style.Outline = Hex(0x6a0c0a);
    style.OutlineWidth = 2;
    style.ShadowAlpha = 0.3;
    // The caption's centre, x + 8 + (w - 10) / 2 = 67, is 3 right of the badge's centre, keeping
    // clear of the star.
    PaintCaption(cr, "NEUE BESTZEIT!", x + 8 + (w - 10) / 2, y + h / 2 + 0.5, w - 14, style);
}

// Bronze, silver and gold medals on a blue ribbon.
void paintResultMedals(cairo_t* cr, int tile)
{
    const TRgb metals[3] = {Hex(0xcd7f3a), Hex(0xc8d2dc), Hex(0xf2c21f)};
    // tile picks the metal: 0 bronze, 1 silver, 2 gold, the three registered tiles.
    const TRgb metal = metals[tile];
    // The medal's middle lands on the result window's round stage at (168, 119).
    const double cx = 41, cy = 39, r = 26;
    // The ribbon behind it.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx + side * 4, cy - 8);
        cairo_line_to(cr, cx + side * 22, 2);
        cairo_line_to(cr, cx + side * 11, 2);
        cairo_line_to(cr, cx - side * 6, cy - 8);
        cairo_close_path(cr);
        FillVertical(cr, 2, cy, side < 0 ? Hex(0x3f8fd8) : Hex(0xe2452b), side < 0 ? Hex(0x1d4f80) : Hex(0xa8231c));
    }
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SoftShadow(cr, 1.5, 3, 2.5, 0.5);
    // Rim in the metal darkened by 0.55, face 1.6 pixels in, a ring at 0.7 r, then a lighter star.
    SetColor(cr, Darker(metal, 0.55));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 1.6, 0, 2 * kPi);
    FillLit(cr, cx - 8, cy - 9, r * 1.3, metal);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * kPi);
    outline(cr, Darker(metal, 0.35), 1.4, 0.8);
    StarPath(cr, cx, cy + 1, 5, r * 0.52, r * 0.22, 0);
    FillLit(cr, cx - 4, cy - 4, r * 0.6, Lighter(metal, 0.25));
    outline(cr, Darker(metal, 0.45), 1.1);
    Gloss(cr, cx - 9, cy - 14, 11, 4.5, 0.75, -25);
}

void paintMedalShine(cairo_t* cr, int tile)
{
    const TRgb colours[3] = {Hex(0xffb070), Hex(0xe8f4ff), Hex(0xffe45c)};
    // c = 55 is the centre of the 110 x 110 tile; beams reach 54 pixels, just inside its edge.
    const double c = 55;
    SoftLight(cr, c, c, 55, colours[tile], 0.75);
    // Twelve beams 30 degrees apart, each 0.18 radian wide, fading from white at radius 8 to the
    // tile's colour at zero alpha.
    for (int ray = 0; ray < 12; ++ray) {
        const double a = ray * kPi / 6;
        cairo_move_to(cr, c, c);
        cairo_line_to(cr, c + std::cos(a - 0.09) * 54, c + std::sin(a - 0.09) * 54);
        cairo_line_to(cr, c + std::cos(a + 0.09) * 54, c + std::sin(a + 0.09) * 54);
        cairo_close_path(cr);
        cairo_pattern_t* beam = cairo_pattern_create_radial(c, c, 8, c, c, 54);
        AddStop(beam, 0, Hex(0xffffff), 0.7);
        AddStop(beam, 1, colours[tile], 0);
        cairo_set_source(cr, beam);
        cairo_fill(cr);
        cairo_pattern_destroy(beam);
    }
    SoftLight(cr, c, c, 22, Hex(0xffffff), 0.8);
}

// ---- Vevi's flight over the result: six frames of her flying to the right, wings beating ----

void paintVeviScoring(cairo_t* cr, int tile)
{
    const TRgb skin = Hex(0xffd9b8), skinDark = Hex(0xc8845a);
    // beat and bob complete one cycle over the six tiles: beat is 0, 0.87, 0.87, 0, -0.87, -0.87
    // and bob 1.5, 0.75, -0.75, -1.5, -0.75, 0.75, so a seventh tile would repeat tile 0.
    const double beat = std::sin(tile * kPi / 3);   // the wings' swing over six frames
    const double bob = std::cos(tile * kPi / 3) * 1.5;
    cairo_save(cr);
    // The whole figure moves by bob until the final restore, so trail, wings and body bob
    // together.
    cairo_translate(cr, 0, bob);
    // A trail of sparkles behind her.
    for (int k = 0; k < 4; ++k) {
        // Sparkles shrink and fade away from the figure and shift 2 pixels on odd tiles, so the
        // trail flickers.
        const double x = 12 - k * 3 + (tile % 2) * 2, y = 38 + k * 3.5 - (k % 2) * 5;
        Twinkle(cr, x, y, 5 - k, 0.9 - k * 0.15);
    }
    // Wings.
    for (int wing = 0; wing < 2; ++wing) {
        cairo_save(cr);
        cairo_translate(cr, 30, 28);
        // Each wing hinges at (30, 28): turned by -0.9 - 0.5 beat, the second a further 0.5 radian
        // and 4 smaller, flattened to half height with its centre 14 behind the pivot.
        cairo_rotate(cr, -0.9 - beat * 0.5 + wing * 0.5);
        cairo_scale(cr, 1, 0.5);
        cairo_arc(cr, -14, 0, 14 - wing * 4, 0, 2 * kPi);
        cairo_restore(cr);
        SetColor(cr, Hex(0xbff4ff), 0.65);
        cairo_fill_preserve(cr);
        outline(cr, Hex(0x38a4c8), 1.1, 0.85);
    }
    // Legs trailing behind, the dress, the wand ahead.
    cairo_move_to(cr, 24, 44);
    cairo_line_to(cr, 16, 50);
    cairo_move_to(cr, 27, 45);
    cairo_line_to(cr, 21, 53);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, skinDark, 4);
    cairo_move_to(cr, 24, 44);
    cairo_line_to(cr, 16, 50);
    cairo_move_to(cr, 27, 45);
    cairo_line_to(cr, 21, 53);
    outline(cr, skin, 2.4);
    cairo_move_to(cr, 30, 26);
    cairo_curve_to(cr, 24, 34, 20, 42, 22, 47);
    cairo_line_to(cr, 34, 46);
    cairo_curve_to(cr, 38, 38, 38, 30, 36, 26);
    cairo_close_path(cr);
    FillLit(cr, 28, 32, 18, Hex(0xec5a9a));
    outline(cr, Hex(0x6a1a3e), 1.2);
    cairo_move_to(cr, 36, 30);
    // The arm and wand rise and fall by 2 beat, up to about 1.7 pixels, with the wings.
    cairo_line_to(cr, 46, 27 - beat * 2);
    outline(cr, skinDark, 4);
    cairo_move_to(cr, 36, 30);
    cairo_line_to(cr, 46, 27 - beat * 2);
    outline(cr, skin, 2.4);
    cairo_move_to(cr, 46, 27 - beat * 2);
    cairo_line_to(cr, 54, 20 - beat * 2);
    outline(cr, Hex(0x8a5a2b), 1.8);
    StarPath(cr, 55, 19 - beat * 2, 5, 5, 2.2, 0);
    FillLit(cr, 54, 18, 6, Hex(0xf2b51f));
    outline(cr, Hex(0x8a5206), 0.8);
    // Head and hair.
    cairo_arc(cr, 36, 18, 8.5, 0, 2 * kPi);
    FillLit(cr, 34, 15, 12, skin);
    outline(cr, skinDark, 1.1);
    cairo_move_to(cr, 28, 18);
    cairo_curve_to(cr, 26, 8, 42, 6, 44, 14);
    cairo_curve_to(cr, 38, 12, 34, 14, 30, 22);
    cairo_curve_to(cr, 26, 24, 22, 24, 20, 22);
    cairo_close_path(cr);
    FillLit(cr, 34, 10, 14, Hex(0xffd335));
    outline(cr, Hex(0x8a6206), 1);
    cairo_arc(cr, 40, 18, 1.5, 0, 2 * kPi);
    SetColor(cr, Hex(0x2a4a7a));
    cairo_fill(cr);
    SoftLight(cr, 41, 22, 3, Hex(0xff8a8a), 0.6);
    cairo_restore(cr);
}

// ---- Locker frames: a gold frame round a tile, its shine sweeping across in 18 steps ----
// The game draws a frame at its cell's (-3, -6), so the cell lies at (3, 6)-(49, 52) here.

void lockerFramePath(cairo_t* cr, double inset)
{
    // Inset 0 is the outer edge, x 1.5..51.5 and y 4..52.5 of the 53 x 53 tile; each unit of inset
    // shrinks both sides by one and the corner radius by 0.6.
    RoundedRectPath(cr, 1.5 + inset, 4 + inset, 50 - 2 * inset, 48.5 - 2 * inset, 8 - inset * 0.6);
}

void paintLockerFrame(cairo_t* cr, int tile)
{
    // sweep runs from 0 at tile 0 to 1 at tile 17.
    const double sweep = tile / 17.0;
    cairo_save(cr);
    lockerFramePath(cr, 0);
    lockerFramePath(cr, 6);
    // Even-odd filling of the outer and 6-in paths leaves only the ring between them; the restore
    // below puts the fill rule back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    SoftShadow(cr, 1, 2, 1.8, 0.45);
    SetColor(cr, kGoldEdge);
    cairo_fill(cr);
    lockerFramePath(cr, 1.2);
    lockerFramePath(cr, 4.8);
    // The gold runs diagonally from the top-left corner to the bottom right.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 4, 53, 53);
    AddStop(gold, 0, kGoldLight);
    AddStop(gold, 0.4, Hex(0xf7c945));
    AddStop(gold, 0.75, kGold);
    AddStop(gold, 1, kGoldDark);
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    // The shine: a bright band crossing the frame from the top left to the bottom right.
    cairo_clip(cr);
    // pos runs from -30 to 90. The band's gradient spans pos - 26 to pos - 14 and holds zero alpha
    // beyond it: tile 0 puts that span at -56..-44 and tile 17 at 64..76, both off the tile, so
    // the first and last frames show no shine.
    const double pos = -30 + sweep * 120;
    cairo_move_to(cr, pos, 0);
    cairo_line_to(cr, pos + 12, 0);
    cairo_line_to(cr, pos + 12 - 53, 53);
    cairo_line_to(cr, pos - 53, 53);
    cairo_close_path(cr);
    cairo_pattern_t* band = cairo_pattern_create_linear(pos - 26, 0, pos - 14, 0);
    AddStop(band, 0, Hex(0xffffff), 0);
    AddStop(band, 0.5, Hex(0xffffff), 0.85);
    AddStop(band, 1, Hex(0xffffff), 0);
    cairo_set_source(cr, band);
    cairo_fill(cr);
    cairo_pattern_destroy(band);
    cairo_restore(cr);
    // Inner dark edge so the frame reads on any tile.
    lockerFramePath(cr, 5.4);
    // A thin dark line just inside the gold ring.
    outline(cr, Hex(0x4a2a06), 1, 0.8);
    // Gems at the corners, and a twinkle that rides with the shine.
    const double corners[4][2] = {{6, 8.5}, {47, 8.5}, {6, 48}, {47, 48}};
    for (const auto& corner : corners) {
        cairo_arc(cr, corner[0], corner[1], 2.6, 0, 2 * kPi);
        FillLit(cr, corner[0] - 0.8, corner[1] - 0.8, 3.4, Hex(0x38e4ff));
        outline(cr, Hex(0x0b4a6e), 0.8);
    }
    // The twinkle runs along the top edge, then down the right one.
    const double along = sweep * 2;
    // along runs 0..2: the first half moves the twinkle along the top from x 6 to 47, the second
    // down the right from y 6.5 to 47.5; tile 4 gives (25.3, 6.5), tile 13 gives (47, 28.2).
    const double tx = along < 1 ? 6 + along * 41 : 47;
    const double ty = along < 1 ? 6.5 : 6.5 + (along - 1) * 41;
    // Tiles 0 and 17, which show no shine either, get no twinkle.
    if (tile > 0 && tile < 17) Twinkle(cr, tx, ty, 5.5, 0.9);
}

}  // namespace

void RegisterHudArt(TArtCatalog& catalog)
{
    // Opens the "Hud" feature, then adds each image by name with its painter and shape; the
    // lambdas fix the tile size and look handed to the shared digit and blur painters, and those
    // sizes are the last two numbers of their shapes.
    catalog.BeginFeature("Hud");
    catalog.Add("LevelInfoDigit", [](cairo_t* cr, int tile) { paintDigit(cr, tile, 13, 18, kLevelDigits); },
                TPaintedShape{10, 1, 13, 18});
    catalog.Add("ObjectiveLogo", paintObjectiveLogo, TPaintedShape{7, 1, 136, 124});
    catalog.Add("Score", [](cairo_t* cr, int tile) { paintDigit(cr, tile, 15, 20, kScoreDigits); },
                TPaintedShape{10, 1, 15, 20});
    catalog.Add("ScoreBlur", [](cairo_t* cr, int tile) { paintRollBlur(cr, tile, 15, 25, Hex(0xcdeeff)); },
                TPaintedShape{3, 1, 15, 25});
    catalog.Add("MoneyPanel", paintMoneyPanel, TPaintedShape{1, 1, 157, 60});
    catalog.Add("Money", [](cairo_t* cr, int tile) { paintDigit(cr, tile, 15, 20, kMoneyDigits); },
                TPaintedShape{10, 1, 15, 20});
    catalog.Add("MoneyBlur", [](cairo_t* cr, int tile) { paintRollBlur(cr, tile, 15, 25, Hex(0xffd75a)); },
                TPaintedShape{3, 1, 15, 25});
    // Eleven tiles: ten figures and the coin.
    catalog.Add("MoneyEffect", paintMoneyEffect, TPaintedShape{11, 1, 10, 18});
    catalog.Add("Paused", paintPaused, TPaintedShape{1, 1, 116, 46});
    catalog.Add("TubeTimer", paintTubeTimer, TPaintedShape{1, 1, 59, 384});
    catalog.Add("TubeTimerEnergy", paintTubeTimerEnergy, TPaintedShape{1, 1, 24, 332});
    catalog.Add("TubeTimerSurface", paintTubeTimerSurface, TPaintedShape{1, 1, 26, 12});
    // One column, two rows: tile 0 the shine, tile 1 the shaded sides.
    catalog.Add("TubeTimerMask", paintTubeTimerMask, TPaintedShape{1, 2, 24, 332});
    catalog.Add("TubeBubble", paintTubeBubble, TPaintedShape{2, 1, 18, 18});
    catalog.Add("ProgressTubeBG", paintProgressTubeBG, TPaintedShape{1, 1, 372, 48});
    catalog.Add("ProgressTubeEnergy", paintProgressTubeEnergy, TPaintedShape{1, 1, 337, 25});
    catalog.Add("ProgressTubeEdgeCovers", paintProgressTubeEdgeCovers, TPaintedShape{2, 1, 15, 29});
    catalog.Add("ProgressTubeGlass", paintProgressTubeGlass, TPaintedShape{1, 1, 326, 21});
    // Four rows for the four slot pieces: first, between, last and lone.
    catalog.Add("FruitPanel", paintFruitPanel, TPaintedShape{1, 4, 128, 66});
    catalog.Add("FruitGather", paintFruitGather, TPaintedShape{7, 1, 34, 34});
    catalog.Add("FruitGatherLeftDone", paintFruitGatherLeftDone, TPaintedShape{1, 2, 40, 20});
    catalog.Add("PulsingFruits", paintPulsingFruits, TPaintedShape{7, 1, 50, 50});
    catalog.Add("FruitGatherNumber", [](cairo_t* cr, int tile) { paintDigit(cr, tile, 11, 16, kGatherDigits); },
                TPaintedShape{10, 1, 11, 16});
    catalog.Add("FruitGatherNumberBlur", [](cairo_t* cr, int tile) { paintRollBlur(cr, tile, 11, 20, Hex(0xfff1c0)); },
                TPaintedShape{3, 1, 11, 20});
    catalog.Add("FlowerRoot", paintFlowerRoot, TPaintedShape{3, 1, 80, 70});
    catalog.Add("ComboShine", paintComboShine, TPaintedShape{1, 1, 164, 104});
    catalog.Add("ComboFruit", paintComboFruit, TPaintedShape{6, 1, 48, 48});
    catalog.Add("ComboText", paintComboText, TPaintedShape{1, 5, 116, 44});
    catalog.Add("ComboTextFruitRain", paintComboTextFruitRain, TPaintedShape{1, 1, 200, 44});
    catalog.Add("ObjInfoShadow", paintObjInfoShadow, TPaintedShape{1, 1, 390, 116});
    catalog.Add("ObjInfoLogo", paintObjInfoLogo, TPaintedShape{7, 1, 98, 92});
    // Seven rows, one per objective, as for ObjInfoDesc below.
    catalog.Add("ObjInfoTitle", paintObjInfoTitle, TPaintedShape{1, 7, 304, 36});
    catalog.Add("ObjInfoDesc", paintObjInfoDesc, TPaintedShape{1, 7, 302, 56});
    catalog.Add("StageResultCaps", paintStageResultCaps, TPaintedShape{1, 1, 186, 140});
    catalog.Add("NewBestTimeText", paintNewBestTimeText, TPaintedShape{1, 1, 104, 24});
    catalog.Add("ResultMedals", paintResultMedals, TPaintedShape{3, 1, 82, 78});
    catalog.Add("MedalShine", paintMedalShine, TPaintedShape{3, 1, 110, 110});
    // Three by two tiles give the six frames of the flight.
    catalog.Add("VeviScoring", paintVeviScoring, TPaintedShape{3, 2, 64, 64});
    // Eighteen frames of the sweep, tile / 17 running from 0 to 1.
    catalog.Add("LockerFrame", paintLockerFrame, TPaintedShape{18, 1, 53, 53});
}
