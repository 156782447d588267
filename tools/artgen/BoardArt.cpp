// The board's own images: lockers and floors, the tile contents (fruits, uni-fruit bubbles,
// blasters, flowers, tools, hammer), bombs, worms, webs and the selection frame.
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "FruitPaint.h"

#include <cmath>

namespace {

constexpr int kTile = 46;
constexpr double kMid = kTile / 2.0;

// Tiles 0-2 closed lockers, 3-5 floors of open tiles, 6-8 emptied lockers (while opening).
void paintLockers(cairo_t* cr, int tile)
{
    const int style = tile % 3 + 1;
    switch (tile / 3) {
    case 0:
        PaintLockerShadow(cr, style);
        PaintLockerFrame(cr, style);
        PaintLockerDoors(cr, style);
        break;
    case 1: PaintLockerFloor(cr, style); break;
    default:
        PaintLockerShadow(cr, style);
        PaintLockerFrame(cr, style);
        PaintLockerInside(cr, style);
        break;
    }
}

// A golden star seal on a locker that hides something special; tiles 1-5 blink it.
void paintSpecialLockerMark(cairo_t* cr, int tile)
{
    const double pulse = tile == 0 ? 0 : std::sin(tile * M_PI / 5);
    SoftLight(cr, kMid, kMid, 17 + 5 * pulse, Hex(0xfff3a0), 0.55 + 0.4 * pulse);
    cairo_arc(cr, kMid, kMid, 10.5, 0, 2 * M_PI);
    SoftShadow(cr, 1, 1.5, 1.5, 0.45);
    FillLit(cr, kMid, kMid, 11, Mix(Hex(0xf2b51f), Hex(0xffe680), pulse));
    SetColor(cr, Hex(0x7a4a06));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    StarPath(cr, kMid, kMid + 0.5, 5, 7, 3, 0);
    SetColor(cr, Hex(0xffffff), 0.95);
    cairo_fill_preserve(cr);
    SetColor(cr, Hex(0xb87a0a));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    Gloss(cr, kMid - 3, kMid - 6, 5, 2.2, 0.6, -20);
    if (tile > 0) Twinkle(cr, kMid + 8 - tile, kMid - 8 + tile * 0.5, 3 + 4 * pulse, 0.5 + 0.5 * pulse);
}

void paintFruitsInside(cairo_t* cr, int tile)
{
    PaintFruit(cr, tile + 1, kMid, kMid, 38);
}

void paintFruitsEaten(cairo_t* cr, int tile)
{
    PaintFruit(cr, tile + 1, kMid, kMid, 38, TFruitLook{0.3, 3, true});
}

void paintFlowersInside(cairo_t* cr, int tile)
{
    PaintFlower(cr, tile + 1, kMid, kMid, 38);
}

// Tools on the board float on a soft blue glow so they stand out from fruits.
void paintSmallToolIcons(cairo_t* cr, int tile)
{
    SoftLight(cr, kMid, kMid, 22, Hex(0xbfeaff), 0.8);
    PaintTool(cr, tile + 1, kMid, kMid, 34);
}

void paintHammer(cairo_t* cr, int)
{
    SoftLight(cr, kMid, kMid, 22, Hex(0xffe7b0), 0.75);
    PaintHammer(cr, kMid, kMid + 1, 36, -30);
}

// A worm pokes out of a hole in the fruit and munches: eight frames of bobbing and chewing.
void paintWormEating(cairo_t* cr, int tile)
{
    const double bob = std::sin(tile * M_PI / 4) * 2;
    const double mouth = tile % 2 == 0 ? 0.9 : 0.15;
    const double hx = 30, hy = 15;
    cairo_save(cr);
    cairo_translate(cr, hx, hy + 9);
    cairo_scale(cr, 9, 4.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0x3a1a0a), 0.85);
    cairo_fill(cr);
    const double body[][2] = {{hx + 1, hy + 10}, {hx + 2, hy + 5 + bob * 0.5}, {hx, hy + bob}};
    PaintWormBody(cr, body, 3, 10);
    PaintWormHead(cr, hx - 3, hy - 4 + bob, 17, mouth);
    // Crumbs fly on the open-mouth frames.
    if (tile % 2 == 0) {
        for (int k = 0; k < 3; ++k) {
            const double x = hx - 12 - k * 3 - tile * 0.4, y = hy + 2 - k * 3 + tile * 0.3;
            cairo_arc(cr, x, y, 1.1, 0, 2 * M_PI);
            SetColor(cr, Hex(0xfff0b0));
            cairo_fill_preserve(cr);
            SetColor(cr, Hex(0x8a6a2a));
            cairo_set_line_width(cr, 0.5);
            cairo_stroke(cr);
        }
    }
}

// A spider web over a tile; tiles 1-5 tear it away strand by strand.
void paintWeb(cairo_t* cr, int tile)
{
    const double cx = 22.5, cy = 21.5;
    const int spokes = 8;
    const double fade = 1.0 - tile * 0.16;
    auto keep = [tile](int strand) { return (strand * 7 + 3) % 6 >= tile; };
    for (int pass = 0; pass < 2; ++pass) {
        // A dark pass under a light one keeps the thread visible on light and dark tiles.
        SetColor(cr, pass == 0 ? Hex(0x30405a) : Hex(0xffffff), (pass == 0 ? 0.35 : 0.9) * fade);
        cairo_set_line_width(cr, pass == 0 ? 1.8 : 0.9);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int s = 0; s < spokes; ++s) {
            if (!keep(s)) continue;
            const double a = s * 2 * M_PI / spokes + 0.2;
            const double reach = tile == 0 ? 26 : 26 - tile * 2.5;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + reach * std::cos(a), cy + reach * std::sin(a) + tile * 1.5);
        }
        cairo_stroke(cr);
        for (int ring = 1; ring <= 4; ++ring) {
            const double radius = ring * 5.2;
            for (int s = 0; s < spokes; ++s) {
                if (!keep(s + ring * 3)) continue;
                const double a0 = s * 2 * M_PI / spokes + 0.2, a1 = (s + 1) * 2 * M_PI / spokes + 0.2;
                const double sag = tile * 1.2 * ring / 4;
                cairo_move_to(cr, cx + radius * std::cos(a0), cy + radius * std::sin(a0));
                cairo_curve_to(cr, cx + radius * 0.8 * std::cos((a0 + a1) / 2), cy + radius * 0.8 * std::sin((a0 + a1) / 2) + sag,
                               cx + radius * 0.8 * std::cos((a0 + a1) / 2), cy + radius * 0.8 * std::sin((a0 + a1) / 2) + sag,
                               cx + radius * std::cos(a1), cy + radius * std::sin(a1));
            }
        }
        cairo_stroke(cr);
    }
    // Dew drops catch the light.
    if (tile < 3)
        for (int k = 0; k < 3; ++k) {
            const double a = k * 2.1 + 0.6;
            const double x = cx + 11 * std::cos(a), y = cy + 11 * std::sin(a);
            cairo_arc(cr, x, y, 1.4, 0, 2 * M_PI);
            SetColor(cr, Hex(0xe8f8ff), 0.9 * fade);
            cairo_fill(cr);
        }
}

// Tile 0: the glowing selection frame; tile 1: a red "not here" frame for the key and broom.
void paintTileSelection(cairo_t* cr, int tile)
{
    const TRgb c = tile == 0 ? Hex(0xffe45c) : Hex(0xff4a3a);
    RoundedRectPath(cr, 2.5, 2.5, 41, 41, 8);
    SetColor(cr, c, 0.35);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    RoundedRectPath(cr, 2.5, 2.5, 41, 41, 8);
    SetColor(cr, Lighter(c, 0.6));
    cairo_set_line_width(cr, 2.2);
    cairo_stroke(cr);
    RoundedRectPath(cr, 5, 5, 36, 36, 6);
    SetColor(cr, c, 0.5);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    if (tile == 0) {
        // Bright corner brackets.
        for (int corner = 0; corner < 4; ++corner) {
            const double x = corner % 2 ? 43.5 : 2.5, y = corner / 2 ? 43.5 : 2.5;
            const double sx = corner % 2 ? -1 : 1, sy = corner / 2 ? -1 : 1;
            cairo_move_to(cr, x, y + sy * 12);
            cairo_line_to(cr, x, y + sy * 4);
            cairo_curve_to(cr, x, y, x, y, x + sx * 4, y);
            cairo_line_to(cr, x + sx * 12, y);
        }
        SetColor(cr, Hex(0xffffff));
        cairo_set_line_width(cr, 2.4);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        Twinkle(cr, 6, 6, 5, 0.9);
    } else {
        cairo_arc(cr, 36, 36, 7, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill_preserve(cr);
        SetColor(cr, c);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        cairo_move_to(cr, 31.5, 40.5);
        cairo_line_to(cr, 40.5, 31.5);
        cairo_stroke(cr);
    }
}

}  // namespace

void RegisterBoardArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Board");
    // Contents are painted to fill one board cell.
    const TPaintedShape cell{.TileWidth = kTile, .TileHeight = kTile};
    catalog.Add("Lockers", paintLockers, {.TileWidth = kLockerTileWidth, .TileHeight = kLockerTileHeight});
    catalog.Add("SpecialLockerMark", paintSpecialLockerMark, cell);
    catalog.Add("FruitsInside", paintFruitsInside, cell);
    catalog.Add("FruitsEaten", paintFruitsEaten, cell);
    catalog.Add("UniFruitInside", PaintUniFruitBubble, cell);
    catalog.Add("FruitBlastersInside", PaintFruitBlaster, cell);
    catalog.Add("FlowersInside", paintFlowersInside, cell);
    catalog.Add("SmallToolIcons", paintSmallToolIcons, cell);
    catalog.Add("Hammer", paintHammer, cell);
    catalog.Add("FruitBomb", PaintFruitBombCell);
    catalog.Add("WormEating", paintWormEating, cell);
    catalog.Add("Web", paintWeb);
    catalog.Add("TileSelection", paintTileSelection, cell);
}
