// Images of the board's move effects: lifted and swelling fruits for swaps, groups and
// falls, the match flash, the biting worm, the cracking doors and flying pieces of an
// opened locker, collected flowers and tools, and the cyan sparkle of a removed group.
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "FruitPaint.h"

#include <cmath>

namespace {

// A lifted fruit casts its shadow further: it is drawn above the board while it moves.
void paintFruitsOutside(cairo_t* cr, int tile)
{
    PaintFruit(cr, tile + 1, 22.5, 21.5, 39, TFruitLook{0.4, 5, false});
}

void paintFruitsOutsideBig(cairo_t* cr, int tile)
{
    PaintFruit(cr, tile + 1, 25.5, 24.5, 45, TFruitLook{0.4, 5, false});
}

void paintSwapEatenFruits(cairo_t* cr, int tile)
{
    PaintFruit(cr, tile + 1, 22.5, 21.5, 39, TFruitLook{0.4, 5, true});
}

// A soft streak of the fruit's colour with a white core, long along the swap's direction.
void paintFlash(cairo_t* cr, int tile, bool horizontal)
{
    const TRgb c = Lighter(FruitColor(tile + 1), 0.35);
    const double length = 72, across = 46;
    cairo_save(cr);
    if (!horizontal) {
        cairo_translate(cr, across, 0);
        cairo_rotate(cr, M_PI / 2);
    }
    cairo_save(cr);
    cairo_translate(cr, length / 2, across / 2);
    cairo_scale(cr, length / 2, across / 2 * 0.8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_pattern_t* glow = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(glow, 0, Hex(0xffffff), 0.85);
    AddStop(glow, 0.35, c, 0.6);
    AddStop(glow, 1, c, 0);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    cairo_restore(cr);
    for (int k = -2; k <= 2; ++k) {
        const double y = across / 2 + k * 5;
        const double half = 30 - std::abs(k) * 7;
        cairo_move_to(cr, length / 2 - half, y);
        cairo_line_to(cr, length / 2 + half, y);
        cairo_pattern_t* line = cairo_pattern_create_linear(length / 2 - half, 0, length / 2 + half, 0);
        AddStop(line, 0, Hex(0xffffff), 0);
        AddStop(line, 0.5, Hex(0xffffff), k == 0 ? 0.95 : 0.5);
        AddStop(line, 1, Hex(0xffffff), 0);
        cairo_set_source(cr, line);
        cairo_set_line_width(cr, k == 0 ? 2.2 : 1.2);
        cairo_stroke(cr);
        cairo_pattern_destroy(line);
    }
    cairo_restore(cr);
}

void paintFruitsFlashHorz(cairo_t* cr, int tile)
{
    paintFlash(cr, tile, true);
}

void paintFruitsFlashVert(cairo_t* cr, int tile)
{
    paintFlash(cr, tile, false);
}

// The worm that eats a fruit, coiled and biting while its fruit is swapped.
void paintWormBiting(cairo_t* cr, int tile)
{
    const double chew = tile % 2 == 0 ? 1.0 : 0.2;
    const double lean = (tile == 1 || tile == 2) ? 1.5 : 0;
    const double body[][2] = {{46, 58}, {38, 60}, {30, 56}, {30, 48}, {36, 42}, {42, 36}, {40, 28}, {32 - lean, 22}};
    PaintWormBody(cr, body, 8, 9);
    PaintWormHead(cr, 25 - lean, 18, 17, chew);
}

// Doors and cracks are drawn at the cell's (1, -2), that is at (7, 0) of a locker tile.
void paintLockerDoors(cairo_t* cr, int tile)
{
    cairo_translate(cr, -7, 0);
    PaintLockerDoors(cr, tile + 1);
}

// Cracks spread from the middle over six stages; each stage keeps the earlier ones.
void paintLockerCrack(cairo_t* cr, int tile)
{
    cairo_translate(cr, -7, 0);
    const double cx = kCellLeft + 23, cy = kCellTop + 24;
    const double branches[][4] = {{-2.4, 15, 0.5, 6}, {-0.4, 14, -0.6, 5}, {0.9, 13, 0.7, 6},
                                  {2.2, 15, -0.5, 5}, {3.4, 12, 0.6, 4}, {4.6, 14, -0.4, 6}};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    const double grow = (tile + 1) / 6.0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int b = 0; b < 6; ++b) {
            if (b > tile + 1) continue;
            const double angle = branches[b][0], length = branches[b][1] * (0.45 + 0.55 * grow);
            double x = cx, y = cy;
            cairo_move_to(cr, x, y);
            for (int step = 1; step <= 4; ++step) {
                const double a = angle + (step % 2 ? 0.35 : -0.3);
                x += length / 4 * std::cos(a);
                y += length / 4 * std::sin(a);
                cairo_line_to(cr, x, y);
                if (step == 2 && tile >= 3) {
                    const double sub = angle + branches[b][2];
                    cairo_line_to(cr, x + branches[b][3] * std::cos(sub), y + branches[b][3] * std::sin(sub));
                    cairo_move_to(cr, x, y);
                }
            }
        }
        if (pass == 0) {
            SetColor(cr, Hex(0xfff0d0), 0.8);
            cairo_set_line_width(cr, 2.4 + tile * 0.2);
        } else {
            SetColor(cr, Hex(0x1a0c04));
            cairo_set_line_width(cr, 1.1 + tile * 0.15);
        }
        cairo_stroke(cr);
    }
}

// Piece k (1..6) of a broken locker's doors: the part of the doors around its launch point.
void paintLockerPieces(cairo_t* cr, int tile)
{
    const int style = tile / 6 + 1, piece = tile % 6;
    const double offsets[6][2] = {{3, 1}, {18, 2}, {27, 2}, {2, 12}, {2, 18}, {20, 19}};
    // Shard outlines around the tile's middle, a different jagged shape for each piece.
    const double shards[6][6][2] = {
        {{3, 4}, {20, 2}, {24, 12}, {17, 23}, {5, 20}, {2, 12}},  {{5, 3}, {23, 6}, {21, 18}, {12, 24}, {3, 17}, {6, 10}},
        {{2, 6}, {14, 2}, {24, 8}, {22, 22}, {8, 24}, {4, 15}},   {{4, 2}, {18, 4}, {24, 16}, {15, 25}, {3, 22}, {7, 12}},
        {{6, 3}, {22, 3}, {20, 14}, {24, 24}, {6, 22}, {2, 11}},  {{3, 5}, {15, 2}, {23, 10}, {20, 24}, {9, 21}, {4, 14}}};
    cairo_new_path(cr);
    cairo_move_to(cr, shards[piece][0][0], shards[piece][0][1]);
    for (int k = 1; k < 6; ++k) cairo_line_to(cr, shards[piece][k][0], shards[piece][k][1]);
    cairo_close_path(cr);
    SoftShadow(cr, 1, 1.5, 1, 0.4);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_save(cr);
    cairo_translate(cr, -(kCellLeft + 2 + offsets[piece][0]), -(kCellTop + 2 + offsets[piece][1]));
    // The doors cover the middle of the locker; its frame shows at the outer pieces.
    PaintLockerFrame(cr, style);
    PaintLockerDoors(cr, style);
    cairo_restore(cr);
    cairo_restore(cr);
    SetColor(cr, Darker(LockerColor(style), 0.65));
    cairo_set_line_width(cr, 1.1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// A collected flower with its stem, leaves and a tuft of roots in a clump of earth.
void paintFlowersRooted(cairo_t* cr, int tile)
{
    cairo_save(cr);
    cairo_translate(cr, 26, 45);
    cairo_scale(cr, 14, 5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    SoftShadow(cr, 1, 1.5, 1.5, 0.35);
    FillLit(cr, 26, 45, 14, Hex(0x8a5a32));
    SetColor(cr, Hex(0x3a200c));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    for (int k = -2; k <= 2; ++k) {
        cairo_move_to(cr, 26 + k * 3, 47);
        cairo_curve_to(cr, 26 + k * 4, 49, 26 + k * 5, 50, 26 + k * 6.5, 51.5);
    }
    SetColor(cr, Hex(0xe8d6b0));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_move_to(cr, 26, 44);
    cairo_curve_to(cr, 24, 36, 28, 30, 26, 22);
    SetColor(cr, Hex(0x2a6a1a));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    SetColor(cr, Hex(0x5cb83a));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, 26, 38 + side);
        cairo_rotate(cr, side < 0 ? -2.6 : -0.5);
        cairo_move_to(cr, 0, 0);
        cairo_curve_to(cr, 4, -4, 9, -4, 12, 0);
        cairo_curve_to(cr, 9, 4, 4, 4, 0, 0);
        cairo_restore(cr);
        FillLit(cr, 26, 36, 12, Hex(0x4caf3a));
        SetColor(cr, Hex(0x1f5a14));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
    }
    PaintFlower(cr, tile + 1, 26, 19, 32);
}

void paintFlowingToolIcons(cairo_t* cr, int tile)
{
    SoftLight(cr, 26, 26, 25, Hex(0xbfeaff), 0.85);
    PaintTool(cr, tile + 1, 26, 26, 40);
}

// Cyan sparkles added onto the screen where a group of fruits vanished: a soft dot, a
// twinkle, a ring, a bright core and a six-pointed star.
void paintCyanParticle(cairo_t* cr, int tile)
{
    const double c = 19;
    const TRgb cyan = Hex(0x38e4ff);
    switch (tile) {
    case 0: SoftLight(cr, c, c, 18, cyan, 1); SoftLight(cr, c, c, 7, Hex(0xe8ffff), 0.9); break;
    case 1:
        SoftLight(cr, c, c, 14, cyan, 0.7);
        StarPath(cr, c, c, 4, 17, 2.5, 0);
        SetColor(cr, Lighter(cyan, 0.6));
        cairo_fill(cr);
        SoftLight(cr, c, c, 5, Hex(0xffffff), 1);
        break;
    case 2:
        for (double width : {7.0, 3.5, 1.5}) {
            cairo_arc(cr, c, c, 11, 0, 2 * M_PI);
            SetColor(cr, width < 2 ? Hex(0xe8ffff) : cyan, width < 2 ? 0.9 : 0.35);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
        break;
    case 3: SoftLight(cr, c, c, 16, cyan, 0.6); SoftLight(cr, c, c, 8, Hex(0xffffff), 1); break;
    default:
        SoftLight(cr, c, c, 15, cyan, 0.6);
        StarPath(cr, c, c, 6, 15, 5, 0);
        SetColor(cr, Lighter(cyan, 0.5), 0.95);
        cairo_fill(cr);
        SoftLight(cr, c, c, 4, Hex(0xffffff), 1);
        break;
    }
}

}  // namespace

void RegisterEffectsArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Effects");
    catalog.Add("FruitsOutside", paintFruitsOutside);
    catalog.Add("FruitsOutsideBig", paintFruitsOutsideBig);
    catalog.Add("SwapEatenFruits", paintSwapEatenFruits);
    catalog.Add("FruitsFlashHorz", paintFruitsFlashHorz);
    catalog.Add("FruitsFlashVert", paintFruitsFlashVert);
    catalog.Add("WormBiting", paintWormBiting);
    catalog.Add("LockerDoors", paintLockerDoors);
    catalog.Add("LockerCrack", paintLockerCrack);
    catalog.Add("LockerPieces", paintLockerPieces);
    catalog.Add("FlowersRooted", paintFlowersRooted);
    catalog.Add("FlowingToolIcons", paintFlowingToolIcons);
    catalog.Add("CyanParticle", paintCyanParticle);
}
