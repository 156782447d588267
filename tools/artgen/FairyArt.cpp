// Vevi in play: from the front while she hovers, from the side flying right, sitting on a
// tile; and the small figures of her family for the island and the ending. She wears the
// splash screen's pink dress, golden hair and pale blue wings everywhere.
#include "ArtCatalog.h"
#include "FairyPaint.h"
#include "Paint.h"

#include <cmath>

namespace {

const TRgb kSkin = Hex(0xffd9b8);
const TRgb kSkinDark = Hex(0xb9765a);
const TRgb kDress = Hex(0xec5a9a);
const TRgb kDressDark = Hex(0x6a1a3e);
const TRgb kHairGold = Hex(0xffd335);
const TRgb kHairDark = Hex(0x8a6206);
const TRgb kWing = Hex(0xbff4ff);
const TRgb kWingEdge = Hex(0x38a4c8);
const TRgb kGold = Hex(0xf2b51f);

void outline(cairo_t* cr, TRgb colour, double width, double alpha = 1)
{
    SetColor(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

void limbLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width = 3.2)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    outline(cr, kSkinDark, width + 2);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, kSkin);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void head(cairo_t* cr, double cx, double cy, double r, bool smile)
{
    circle(cr, cx, cy, r);
    FillLit(cr, cx - r * 0.3, cy - r * 0.3, r * 1.5, kSkin);
    outline(cr, kSkinDark, 1.2);
    // Golden hair over the top, a bun at the back.
    cairo_move_to(cr, cx - r - 1, cy + 1);
    cairo_curve_to(cr, cx - r - 2, cy - r * 1.5, cx + r + 2, cy - r * 1.5, cx + r + 1, cy + 1);
    cairo_curve_to(cr, cx + r * 0.4, cy - r * 0.6, cx - r * 0.4, cy - r * 0.6, cx - r - 1, cy + 1);
    FillLit(cr, cx - r * 0.3, cy - r, r * 1.6, kHairGold);
    outline(cr, kHairDark, 1.1);
    for (int eye = -1; eye <= 1; eye += 2) {
        circle(cr, cx + eye * r * 0.38, cy + r * 0.1, r * 0.14);
        SetColor(cr, Hex(0x2a4a7a));
        cairo_fill(cr);
    }
    if (smile) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy + r * 0.35, r * 0.28, 0.2, M_PI - 0.2);
        outline(cr, Hex(0xc04060), 1);
    }
    circle(cr, cx - r * 0.6, cy + r * 0.45, r * 0.15);
    SetColor(cr, Hex(0xff8aa0), 0.45);
    cairo_fill(cr);
}

void wing(cairo_t* cr, double rootX, double rootY, double tipX, double tipY, double width)
{
    cairo_move_to(cr, rootX, rootY);
    cairo_curve_to(cr, rootX + (tipX - rootX) * 0.3, rootY - width, tipX, tipY - width * 0.6, tipX, tipY);
    cairo_curve_to(cr, tipX, tipY + width * 0.7, rootX + (tipX - rootX) * 0.4, rootY + width * 0.8, rootX, rootY);
    cairo_close_path(cr);
    SetColor(cr, kWing, 0.6);
    cairo_fill_preserve(cr);
    outline(cr, kWingEdge, 1.2, 0.85);
    cairo_move_to(cr, rootX, rootY);
    cairo_line_to(cr, rootX + (tipX - rootX) * 0.7, rootY + (tipY - rootY) * 0.7);
    outline(cr, kWingEdge, 0.6, 0.5);
}

// ---- The front view: tiles 51 x 113. The body's middle is x 25.5, the shoulders y 40.

void paintFrontBodyWings(cairo_t* cr, int tile)
{
    // The wings reach about 28 pixels from her back: wide open at her hovering spots left of the
    // board they stay clear of its first column and reach only a little over the side panel.
    if (tile == 1) {   // left wing, root at (46, 45)
        wing(cr, 46, 45, 18, 17, 13);
        wing(cr, 46, 48, 22, 70, 8);
        return;
    }
    if (tile == 2) {   // right wing, root at (4, 45)
        wing(cr, 4, 45, 32, 17, 13);
        wing(cr, 4, 48, 28, 70, 8);
        return;
    }
    // The dress, bell-shaped, then the head.
    cairo_move_to(cr, 19, 36);
    cairo_curve_to(cr, 12, 52, 10, 70, 8, 82);
    cairo_curve_to(cr, 18, 86, 33, 86, 43, 82);
    cairo_curve_to(cr, 41, 70, 39, 52, 32, 36);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 1.5, 0.3);
    FillLit(cr, 20, 48, 36, kDress);
    outline(cr, kDressDark, 1.3);
    for (int i = 0; i < 4; ++i) {
        cairo_move_to(cr, 11 + i * 10, 82);
        cairo_line_to(cr, 15 + i * 8, 60);
    }
    outline(cr, kDressDark, 0.7, 0.35);
    RoundedRectPath(cr, 17, 47, 17, 4, 2);
    SetColor(cr, kGold);
    cairo_fill(cr);
    head(cr, 25.5, 22, 12, true);
}

void paintFrontLimbs(cairo_t* cr, int tile)
{
    switch (tile) {
    case 0: limbLine(cr, 17, 41, 9, 60); break;   // arm on the viewer's left
    case 1: limbLine(cr, 34, 41, 42, 58); break;  // arm on the right
    case 2: limbLine(cr, 21, 80, 19, 100); break; // legs
    case 3: limbLine(cr, 30, 80, 32, 100); break;
    case 4:                                       // the wand in the right hand
        cairo_move_to(cr, 42, 58);
        cairo_line_to(cr, 47, 42);
        outline(cr, Hex(0x8a5a2b), 2);
        StarPath(cr, 47.5, 39, 5, 5, 2.2, 0);
        FillLit(cr, 46, 37, 6, kGold);
        outline(cr, Hex(0x8a5206), 0.9);
        break;
    case 5:                                       // a ribbon in her hair
        StarPath(cr, 34, 12, 4, 4.5, 1.6, 45);
        FillLit(cr, 33, 11, 5, Hex(0xff4a8a));
        outline(cr, kDressDark, 0.8);
        break;
    default:                                      // her slippers
        circle(cr, 19, 101, 2.6);
        circle(cr, 32, 101, 2.6);
        SetColor(cr, Hex(0xe8457a));
        cairo_fill(cr);
        break;
    }
}

// ---- The side views facing right: the splash screen's left views, mirrored.

void mirrored(cairo_t* cr, void (*paint)(cairo_t*, int), int tile)
{
    cairo_save(cr);
    cairo_translate(cr, 90, 0);
    cairo_scale(cr, -1, 1);
    paint(cr, tile);
    cairo_restore(cr);
}

void paintSideBodyWingsRight(cairo_t* cr, int tile) { mirrored(cr, PaintVeviSideBodyWings, tile); }
void paintSideLimbsRight(cairo_t* cr, int tile) { mirrored(cr, PaintVeviSideLimbs, tile); }

// ---- Sitting, tiles 56 x 64: she sits at y 40 with her shoulders at (25, 22).

void paintSitBodyWings(cairo_t* cr, int tile)
{
    if (tile == 1) {
        wing(cr, 35, 29, 54, 4, 10);
        return;
    }
    if (tile == 2) {
        wing(cr, 35, 31, 55, 40, 7);
        return;
    }
    cairo_move_to(cr, 20, 22);
    cairo_curve_to(cr, 14, 30, 10, 38, 12, 44);
    cairo_curve_to(cr, 22, 47, 36, 47, 42, 42);
    cairo_curve_to(cr, 38, 34, 34, 28, 31, 22);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 1.5, 0.3);
    FillLit(cr, 20, 30, 28, kDress);
    outline(cr, kDressDark, 1.3);
    head(cr, 25, 12, 10, true);
}

void paintSitLimbs(cairo_t* cr, int tile)
{
    if (tile == 0) {   // the upper arm from the shoulder at (15, 33), with the wand
        limbLine(cr, 15, 33, 20, 17);
        cairo_move_to(cr, 20, 17);
        cairo_line_to(cr, 24, 5);
        outline(cr, Hex(0x8a5a2b), 1.8);
        StarPath(cr, 24.5, 4, 5, 4, 1.8, 0);
        FillLit(cr, 23, 3, 5, kGold);
        outline(cr, Hex(0x8a5206), 0.8);
        return;
    }
    // The legs from the hip at (12, 8), dangling over the tile's edge.
    limbLine(cr, 12, 8, 10, 32);
    limbLine(cr, 15, 8, 18, 31);
    circle(cr, 10, 33, 2.4);
    circle(cr, 18, 32, 2.4);
    SetColor(cr, Hex(0xe8457a));
    cairo_fill(cr);
}

// ---- The small figures, one family with Vevi.

void smallFairy(cairo_t* cr, double cx, double cy, double beat, TRgb dress, TRgb hair)
{
    wing(cr, cx, cy - 2, cx - 12, cy - 8 - beat * 4, 5 + beat * 2);
    wing(cr, cx, cy - 2, cx + 12, cy - 8 - beat * 4, 5 + beat * 2);
    cairo_move_to(cr, cx - 3, cy - 2);
    cairo_line_to(cr, cx - 6, cy + 9);
    cairo_line_to(cr, cx + 6, cy + 9);
    cairo_line_to(cr, cx + 3, cy - 2);
    cairo_close_path(cr);
    FillLit(cr, cx - 2, cy + 2, 9, dress);
    outline(cr, Darker(dress, 0.5), 0.9);
    circle(cr, cx, cy - 6, 4.5);
    FillLit(cr, cx - 1.5, cy - 7.5, 6, kSkin);
    outline(cr, kSkinDark, 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - 7, 4.8, M_PI, 2 * M_PI);
    SetColor(cr, hair);
    cairo_fill(cr);
}

void paintInGameSmallFairy(cairo_t* cr, int tile)
{
    const TRgb dresses[] = {Hex(0x9af0ff), Hex(0xffe45c)};
    smallFairy(cr, 16, 18, std::sin(tile % 6 * M_PI / 3), dresses[tile / 6], kHairGold);
}

void paintSmallFairy(cairo_t* cr, int tile)
{
    const TRgb dresses[] = {Hex(0xa55be3), Hex(0x62bd2c)};
    smallFairy(cr, 16, 18, std::sin(tile % 6 * M_PI / 3), dresses[tile / 6], Hex(0xb5562a));
}

void paintSmallVevi(cairo_t* cr, int tile)
{
    smallFairy(cr, 16, 20 + std::sin(tile * M_PI / 4) * 2, std::sin(tile * M_PI / 4), kDress, kHairGold);
}

void paintSmallElowa(cairo_t* cr, int tile)
{
    // The heroine, small: a green dress and auburn hair, cheering with her arms up.
    const double arms = tile < 3 ? tile * 0.35 : (5 - tile) * 0.35;
    limbLine(cr, 16, 30, 8, 22 - arms * 14, 2.4);
    limbLine(cr, 24, 30, 32, 22 - arms * 14, 2.4);
    limbLine(cr, 17, 48, 16, 58, 2.6);
    limbLine(cr, 23, 48, 24, 58, 2.6);
    cairo_move_to(cr, 15, 27);
    cairo_line_to(cr, 10, 50);
    cairo_line_to(cr, 30, 50);
    cairo_line_to(cr, 25, 27);
    cairo_close_path(cr);
    FillLit(cr, 17, 35, 18, Hex(0x4caf3a));
    outline(cr, Hex(0x1f5a14), 1);
    circle(cr, 20, 18, 8);
    FillLit(cr, 18, 16, 10, kSkin);
    outline(cr, kSkinDark, 0.9);
    cairo_move_to(cr, 11, 22);
    cairo_curve_to(cr, 9, 6, 31, 6, 29, 22);
    cairo_curve_to(cr, 26, 14, 14, 14, 11, 22);
    FillLit(cr, 18, 10, 12, Hex(0xb5562a));
    outline(cr, Hex(0x5a2a10), 0.9);
}

}  // namespace

void RegisterFairyArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Fairy");
    catalog.Add("FairyFrontBodyWings", paintFrontBodyWings);
    catalog.Add("FairyFrontLimbs", paintFrontLimbs);
    catalog.Add("FairySideBodyWings_Right", paintSideBodyWingsRight);
    catalog.Add("FairySideLimbs_Right", paintSideLimbsRight);
    catalog.Add("FairySitBodyWings", paintSitBodyWings);
    catalog.Add("FairySitLimbs", paintSitLimbs);
    catalog.Add("InGameSmallFairy", paintInGameSmallFairy);
    catalog.Add("SmallFairy", paintSmallFairy);
    catalog.Add("SmallElowa", paintSmallElowa);
    catalog.Add("SmallVevi", paintSmallVevi);
}
