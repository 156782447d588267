// The level's helpers and pests: the tools on the side panel's wall with their counts, the
// key, broom and aerosol in hand, the shuffle glass, the spiders and the worms.
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "Paint.h"

#include <cmath>
#include <vector>

namespace {

// Paints the animation frames for the level's tools, the shuffle glass, the spiders and the worms.
// Each painter takes a cairo context and a tile index that picks its frame. The key, broom and
// aerosol helpers draw a tool inside their own save/restore, in a frame moved, scaled and turned
// by their arguments, so the wall, in-hand and animation painters share one drawing and vary only
// its pose. Spiders and worms hand the figure to PaintSpider, PaintWormBody and PaintWormHead,
// adding only placement, leg or wriggle phase and squash. RegisterLevelToolsArt adds every painter
// to the catalog under three feature names.
const TRgb kGold = Hex(0xf2b51f);
const TRgb kGoldLight = Hex(0xffe680);
const TRgb kWood = Hex(0x8a5a2b);
const TRgb kStraw = Hex(0xe8c25a);
const TRgb kCan = Hex(0x3f8fd8);

// Strokes and so consumes the current path, so every caller builds a fresh path before each call.
void outline(cairo_t* cr, TRgb colour, double width, double alpha = 1)
{
    SetColor(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Starts a new path, dropping anything pending, so the circle never joins a shape still being
// built.
void circle(cairo_t* cr, double cx, double cy, double r)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
}

// ---- The tools, each in a box of the given size with its handle at the top left.

void key(cairo_t* cr, double x, double y, double scale, double turn)
{
    cairo_save(cr);
    // Translate, then scale, then rotate: the turn happens about (x, y) in the scaled frame, and
    // the restore below undoes all three.
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_rotate(cr, turn);
    // The bow: a ring with a heart-shaped hole, then the shaft and its bit.
    circle(cr, 0, 0, 9);
    cairo_new_sub_path(cr);
    // The inner circle runs the other way round, so under cairo's default winding fill rule it
    // leaves a hole in the ring.
    cairo_arc_negative(cr, 0, 0, 4, 0, -2 * M_PI);
    SoftShadow(cr, 1.5, 2, 1.5, 0.35);
    FillLit(cr, -3, -3, 12, kGold);
    outline(cr, Hex(0x8a5206), 1.3);
    RoundedRectPath(cr, 7, -2.5, 24, 5, 2);
    FillLit(cr, 12, -2, 14, kGold);
    outline(cr, Hex(0x8a5206), 1.2);
    RoundedRectPath(cr, 22, 1.5, 4, 7, 1);
    // Both teeth go into one path and are lit and outlined by a single FillLit and stroke.
    RoundedRectPath(cr, 28, 1.5, 3, 5, 1);
    FillLit(cr, 24, 2, 6, kGold);
    outline(cr, Hex(0x8a5206), 1);
    Gloss(cr, -3, -4, 4, 2.5, 0.6, -30);
    cairo_restore(cr);
}

void broom(cairo_t* cr, double x, double y, double scale, double sweep)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_rotate(cr, sweep);
    RoundedRectPath(cr, -2, -30, 4, 34, 2);
    FillLit(cr, -1, -20, 12, kWood);
    outline(cr, Hex(0x4a2a0c), 1.1);
    // The bristles fan out below the binding.
    cairo_move_to(cr, -5, 4);
    cairo_curve_to(cr, -12, 14, -13, 20, -12, 24);
    cairo_line_to(cr, 12, 24);
    cairo_curve_to(cr, 13, 20, 12, 14, 5, 4);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 1.5, 0.3);
    FillLit(cr, -4, 8, 18, kStraw);
    outline(cr, Hex(0x7a5a10), 1.2);
    // Seven bristle lines spread from 1.4 apart at y 7 to 3.2 apart at y 23; for i = 3 the line
    // runs from x 4.2 to x 9.6.
    for (int i = -3; i <= 3; ++i) {
        cairo_move_to(cr, i * 1.4, 7);
        cairo_line_to(cr, i * 3.2, 23);
    }
    outline(cr, Hex(0x9a7418), 0.6, 0.7);
    // The red binding comes after the bristles so it covers their upper ends.
    RoundedRectPath(cr, -6, 2, 12, 5, 2);
    FillLit(cr, -3, 3, 8, Hex(0xe0453a));
    outline(cr, Hex(0x6a1a12), 1);
    cairo_restore(cr);
}

void aerosol(cairo_t* cr, double x, double y, double scale, double press)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    RoundedRectPath(cr, -9, -8, 18, 30, 5);
    SoftShadow(cr, 1.5, 2, 1.5, 0.35);
    FillLit(cr, -4, 0, 20, kCan);
    outline(cr, Hex(0x153d6a), 1.3);
    RoundedRectPath(cr, -9, 2, 18, 8, 1);
    SetColor(cr, Hex(0x4caf3a));
    cairo_fill_preserve(cr);
    outline(cr, Hex(0x1f5a14), 0.8);
    // A small green leaf on the label: a garden spray.
    cairo_move_to(cr, -3, 6);
    cairo_curve_to(cr, 0, 2, 4, 3, 4, 6);
    cairo_curve_to(cr, 2, 9, -1, 9, -3, 6);
    SetColor(cr, Hex(0xd8f5c8));
    cairo_fill(cr);
    RoundedRectPath(cr, -5, -13, 10, 6, 2);
    FillLit(cr, -2, -12, 6, Hex(0xd0d4dc));
    outline(cr, Hex(0x5a5e68), 1);
    // press pushes the button down: at 4 its top moves from -19 to -15, still 2 above the collar's
    // top at -13.
    RoundedRectPath(cr, -4, -19 + press, 8, 6, 2);
    FillLit(cr, -2, -18 + press, 5, Hex(0xe0453a));
    outline(cr, Hex(0x6a1a12), 1);
    Gloss(cr, -4, -2, 2.5, 9, 0.45);
    cairo_restore(cr);
}

void paintToolsWall(cairo_t* cr, int tile)
{
    // Nine tiles cover three tools in three states; tile 7, for example, is tool 1 (the broom) in
    // state 2. From tile 9 on, no tool is drawn.
    const int tool = tile % 3, kind = tile / 3;   // 0 hanging, 1 lit, 2 empty
    // A wooden hook board.
    RoundedRectPath(cr, 4, 6, 56, 52, 9);
    SoftShadow(cr, 2, 2.5, 2, 0.35);
    FillVertical(cr, 6, 58, Hex(0xc8955a), Hex(0x8a5a2b));
    outline(cr, Hex(0x4a2a0c), 1.4);
    RoundedRectPath(cr, 9, 11, 46, 42, 6);
    SetColor(cr, Hex(0x5a3a1a), 0.35);
    cairo_fill(cr);
    if (kind == 1) SoftLight(cr, 32, 32, 30, Hex(0xffe45c), 0.55);
    circle(cr, 32, 13, 2.2);
    SetColor(cr, Hex(0xd0d4dc));
    cairo_fill(cr);
    // Collecting the tool in a group and painting it once at alpha 0.35 fades it as a whole, so
    // its overlapping parts do not darken where they cross.
    if (kind == 2) {
        // The empty place: only the tool's outline, chalked.
        cairo_push_group(cr);
    }
    if (tool == 0) key(cr, 21, 22, 1.15, 0.6);
    if (tool == 1) broom(cr, 33, 22, 1.1, 0.15);
    if (tool == 2) aerosol(cr, 32, 30, 1.15, 0);
    if (kind == 2) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.35);
    }
}

void paintToolCount(cairo_t* cr, int tile)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 17);
    // One character, '0' plus the tile, so tiles 0 to 9 give the digits.
    char text[2] = {static_cast<char>('0' + tile), 0};
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // Subtracting half the ink width and the x bearing centres the glyph's ink on x 7.5, whatever
    // the digit's width.
    cairo_move_to(cr, 7.5 - extents.width / 2 - extents.x_bearing, 17);
    cairo_text_path(cr, text);
    SetColor(cr, Hex(0x6b3d0c));
    cairo_set_line_width(cr, 3);
    // The width-3 dark stroke is kept, and the gradient fill laid over the same path covers its
    // inner half, leaving a 1.5-wide rim.
    cairo_stroke_preserve(cr);
    FillVertical(cr, 3, 17, Hex(0xfff6c8), kGold);
}

void paintMagicKey(cairo_t* cr, int tile)
{
    const double turn[] = {0.5, 0.9, 1.4};
    // The glow grows with the tile: tile 2 has radius 26 at alpha 0.7; tile 0 has none.
    if (tile > 0) SoftLight(cr, 20, 20, 18 + 4 * tile, Hex(0xffe45c), 0.35 * tile);
    key(cr, 12, 12, 1.0, turn[tile]);
}

void paintBroom(cairo_t* cr, int tile)
{
    // Four frames swing the broom out and back past its rest angle.
    const double sweep[] = {0.1, 0.35, 0.1, -0.2};
    broom(cr, 25, 32, 1.15, sweep[tile]);
}

void paintBroomDust(cairo_t* cr, int tile)
{
    // Each tile gets its own seed, so each frame scatters its dust differently but the same way
    // every run; tile 2 uses seed 25.
    TScatter scatter(11 + static_cast<std::uint32_t>(tile) * 7);
    for (int i = 0; i < 9; ++i) {
        const double cx = scatter.Range(8, 42), cy = scatter.Range(14, 36), r = scatter.Range(4, 9);
        SoftLight(cr, cx, cy, r, Hex(0xd8c8a8), 0.7);
    }
}

void paintAerosol(cairo_t* cr, int tile)
{
    // The button stays fully down from tile 3; tiles 4 and 5 add a puff that drifts left and
    // grows, at x 9 with radius 6 on tile 5.
    const double press[] = {0, 1.5, 3, 4, 4, 4};
    aerosol(cr, 20, 26, 1.1, press[tile]);
    if (tile >= 4) {
        // The nozzle hisses: a puff at the front.
        SoftLight(cr, 12 - (tile - 4) * 3, 7, 4 + (tile - 4) * 2, Hex(0xe8fff0), 0.8);
    }
}

void paintAerosolSpray(cairo_t* cr, int)
{
    // The game lays the cloud on at a third of its strength and for under a second, so it is
    // a solid cartoon puff with a dark rim: soft pale mist vanished over the light floor tiles.
    struct TPuff {
        double X, Y, R;
    };
    // A central puff of radius 46 is ringed by twelve puffs about 30 degrees apart, each nudged by
    // up to 0.15 radians, set 40 to 47 out and squashed to 0.9 vertically.
    const double cx = 85.5, cy = 79;
    std::vector<TPuff> puffs{{cx, cy, 46}};
    TScatter scatter(5);
    for (int i = 0; i < 12; ++i) {
        const double angle = i * 2 * M_PI / 12 + scatter.Range(-0.15, 0.15), radius = scatter.Range(40, 47);
        puffs.push_back({cx + std::cos(angle) * radius, cy + std::sin(angle) * radius * 0.9, scatter.Range(21, 26)});
    }
    // This lambda hides the file's outline helper inside this painter; it rebuilds all circles
    // because each stroke or fill consumes the path.
    const auto outline = [&] {
        cairo_new_path(cr);
        for (const TPuff& puff : puffs) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, puff.X, puff.Y, puff.R, 0, 2 * M_PI);
        }
    };
    // The rim: every puff stroked thick, then the fill covers all but the outer half.
    outline();
    // The width-6 stroke straddles every circle's edge; the union fill laid on next covers its
    // inner 3 and every seam between puffs, leaving only the outer rim.
    SetColor(cr, Hex(0x1f7a4c), 1);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    outline();
    FillLit(cr, cx, cy, 74, Hex(0x58c48e));
    cairo_new_path(cr);
    // Starts at 1 to skip the central puff, so only the ring puffs get shadow patches.
    for (std::size_t i = 1; i < puffs.size(); ++i)
        SoftLight(cr, puffs[i].X + 4, puffs[i].Y + 6, puffs[i].R * 0.8, Hex(0x2f9a64), 0.35);
    SoftLight(cr, cx - 14, cy - 16, 30, Hex(0xffffff), 0.5);
}

// ---- The shuffle glass.

void glassPath(cairo_t* cr)
{
    RoundedRectPath(cr, 6, 4, 77, 79, 16);
}

void paintShuffleButton(cairo_t* cr, int tile)
{
    glassPath(cr);
    SoftShadow(cr, 2, 3, 2, 0.35);
    // Tile 0 is the empty glass, paler; tiles 1 and 2 are filled, tile 2 with a darker top colour
    // and half the glow.
    SetColor(cr, Hex(0xdff4ff), tile == 0 ? 0.28 : 0.45);
    cairo_fill_preserve(cr);
    outline(cr, Hex(0x1f6aa0), 2);
    if (tile > 0) {
        // Full: a glowing green potion.
        RoundedRectPath(cr, 10, 9, 69, 70, 13);
        FillVertical(cr, 9, 79, tile == 2 ? Hex(0x3a9a2a) : Hex(0x7ee05a), Hex(0x1f6a14));
        SoftLight(cr, 44, 40, 34, Hex(0xffffc0), tile == 2 ? 0.2 : 0.45);
    }
    Gloss(cr, 28, 20, 14, 6, 0.55, -20);
}

void paintShuffleLiquid(cairo_t* cr, int)
{
    // The shape starts 10 above the tile, so its top corners fall outside and only the bottom ones
    // show rounded.
    RoundedRectPath(cr, 4, -10, 60, 68, 12);
    FillVertical(cr, 0, 62, Hex(0x9cf06e), Hex(0x2f8a24));
    for (int i = 0; i < 6; ++i) SoftLight(cr, 12 + i * 9.5, 12 + (i % 3) * 14, 3, Hex(0xffffff), 0.35);
}

void paintShuffleWave(cairo_t* cr, int tile)
{
    cairo_move_to(cr, 0, 6);
    // Twenty-nine samples span one full sine period; each tile shifts it by 60 degrees, so six
    // tiles make a cycle and a seventh would repeat tile 0.
    for (int x = 0; x <= 28; ++x) cairo_line_to(cr, x, 5 + 2.5 * std::sin(x / 28.0 * 2 * M_PI + tile * M_PI / 3));
    cairo_line_to(cr, 28, 10);
    cairo_line_to(cr, 0, 10);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xd8ffc0), 0.7);
    cairo_fill(cr);
}

void paintShuffleEdgeCover(cairo_t* cr, int tile)
{
    // The glass's rim over the liquid, drawn 3 pixels left of the glass.
    RoundedRectPath(cr, 9, 7, 77, 79, 16);
    cairo_set_line_width(cr, 5);
    // Tile 1 swaps the rim to gold and the label to cream; any other tile uses the blue rim and
    // white label.
    SetColor(cr, tile == 1 ? Hex(0xffe45c) : Hex(0x9fd4f5));
    cairo_stroke_preserve(cr);
    outline(cr, Hex(0x1f6aa0), 1.2);
    RoundedRectPath(cr, 17, 2, 61, 9, 4);
    FillLit(cr, 30, 3, 20, Hex(0xd0d4dc));
    outline(cr, Hex(0x5a5e68), 1.2);
    // The label sits on the rim, over the liquid, so it reads at every filling.
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 13.5);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, "MISCHEN", &extents);
    // The label is centred on x 47.5 by the same ink-width rule as the count digits, on a baseline
    // of 49.
    cairo_move_to(cr, 47.5 - extents.width / 2 - extents.x_bearing, 49);
    cairo_text_path(cr, "MISCHEN");
    SetColor(cr, Hex(0x153d6a));
    cairo_set_line_width(cr, 3.2);
    cairo_stroke_preserve(cr);
    SetColor(cr, tile == 1 ? Hex(0xfff3b0) : Hex(0xffffff));
    cairo_fill(cr);
}

void paintShuffleButtonShine(cairo_t* cr, int)
{
    // Twelve wedges, one every 30 degrees about (55, 55); each gradient is made in the turned
    // frame, so every wedge fades along its own length.
    for (int ray = 0; ray < 12; ++ray) {
        cairo_save(cr);
        cairo_translate(cr, 55, 55);
        cairo_rotate(cr, ray * M_PI / 6);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, -5, -52);
        cairo_line_to(cr, 5, -52);
        cairo_close_path(cr);
        cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, -52);
        AddStop(fade, 0, Hex(0xfff6a0), 0.8);
        AddStop(fade, 1, Hex(0xfff6a0), 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
        cairo_restore(cr);
    }
    SoftLight(cr, 55, 55, 40, Hex(0xfff6a0), 0.8);
}

// ---- Spiders: the board's spider, its legs stepping; tile 72 x 66, centred on its tile.

void spider(cairo_t* cr, double legPhase, double squash, bool dazed)
{
    cairo_save(cr);
    cairo_translate(cr, 36, 34);
    // Squash widens the spider as it flattens it: 0.12 gives scales of 1.12 by 0.88.
    cairo_scale(cr, 1 + squash, 1 - squash);
    PaintSpider(cr, 0, 0, 64, 0.18, legPhase, dazed);
    cairo_restore(cr);
}

// Nine tiles make one leg cycle, so a tenth would match tile 0.
void paintSpiderWalking(cairo_t* cr, int tile) { spider(cr, tile * 2 * M_PI / 9, 0, false); }

void paintSpiderAnchoring(cairo_t* cr, int tile)
{
    // It lowers its body and fastens a thread to the tile.
    cairo_move_to(cr, 36, 48);
    // The thread grows by 2.5 per tile, reaching y 58 on tile 4, and is drawn first so the body
    // covers its top.
    cairo_line_to(cr, 36, 48 + tile * 2.5);
    outline(cr, Hex(0xffffff), 1, 0.8);
    spider(cr, 0, 0.02 * tile, false);
}

void paintSpiderMakingWeb(cairo_t* cr, int tile)
{
    for (int r = 1; r <= 3; ++r) {
        // The rings widen by 1 per tile: tile 3 draws radii 9, 15 and 21.
        circle(cr, 36, 40, 6 * r + tile);
        outline(cr, Hex(0xffffff), 0.8, 0.55);
    }
    spider(cr, tile * M_PI / 2, 0.05 * (tile % 2), false);
}

void paintSpiderHit(cairo_t* cr, int tile)
{
    if (tile < 4) Twinkle(cr, 36 + 10 * std::cos(tile * 1.6), 14 + 4 * std::sin(tile * 1.6), 9, 0.9);
    // Squash falls by 0.03 per tile to nothing on tile 4, and the twinkle circles the head only on
    // tiles 0 to 3.
    spider(cr, tile * 0.9, 0.12 - 0.03 * tile, true);
}

// ---- Worms: the board's green worm; horizontal tiles 50 x 26 head right, vertical tiles
// 26 x 50 head down.

void worm(cairo_t* cr, double length, double phase, bool vertical)
{
    cairo_save(cr);
    // For vertical tiles the frame turns a quarter about the point 26 to the right, so the worm's
    // x axis runs down the tile.
    if (vertical) {
        cairo_translate(cr, 26, 0);
        cairo_rotate(cr, M_PI / 2);
    }
    // Drawn heading left, as the board's worm looks, and mirrored to head right.
    cairo_translate(cr, 50, 0);
    cairo_scale(cr, -1, 1);
    constexpr int kPoints = 6;
    double points[kPoints][2];
    for (int i = 0; i < kPoints; ++i) {
        const double t = i / static_cast<double>(kPoints - 1);   // 0 the tail, 1 the head
        // Local x runs from length minus 3 at the tail to 9 at the head; after the mirror at 50, a
        // length of 42 puts the tail at 11 and the head at 41.
        points[i][0] = 9 + (1 - t) * (length - 12);
        points[i][1] = 15 + 2.2 * std::sin(phase + i * 1.1);
    }
    PaintWormBody(cr, points, kPoints, 9);
    PaintWormHead(cr, 9, points[kPoints - 1][1] - 2, 14, 0.25 + 0.2 * std::sin(phase));
    cairo_restore(cr);
}

void paintWormAppearingHorz(cairo_t* cr, int tile)
{
    // It wriggles out of a hole in the ground.
    cairo_save(cr);
    // The scale is undone before the fill, but the path keeps its flattened shape: an 8 by 3.6
    // hole centred at (48, 18).
    cairo_scale(cr, 1, 0.45);
    circle(cr, 48, 40, 8);
    cairo_restore(cr);
    SetColor(cr, Hex(0x3a2414), 0.7);
    cairo_fill(cr);
    cairo_save(cr);
    // The shift and the growth cancel at the tail, which stays near x 4.6 on every tile, while the
    // head advances 2.6 per tile from 4.6 on tile 0 to 41 on tile 14.
    cairo_translate(cr, -(14 - tile) * 2.6, 0);
    worm(cr, 12 + tile * 2.6, tile * 0.6, false);
    cairo_restore(cr);
}

void paintWormAppearingVert(cairo_t* cr, int tile)
{
    cairo_save(cr);
    // These four steps together swap x and y, so the horizontal frame is mirrored across the
    // diagonal into the 26 by 50 tile; the head at (41, 15) lands at (15, 41).
    cairo_translate(cr, 26, 0);
    cairo_rotate(cr, M_PI / 2);
    cairo_translate(cr, 0, 26);
    cairo_scale(cr, 1, -1);
    paintWormAppearingHorz(cr, tile);
    cairo_restore(cr);
}

// Fifteen frames make one wriggle, and the body breathes between lengths 38 and 46 over it.
void paintWormWalkingHorz(cairo_t* cr, int tile) { worm(cr, 42 + 4 * std::sin(tile * 2 * M_PI / 15), tile * 2 * M_PI / 15, false); }
void paintWormWalkingVert(cairo_t* cr, int tile) { worm(cr, 42 + 4 * std::sin(tile * 2 * M_PI / 15), tile * 2 * M_PI / 15, true); }

}  // namespace

void RegisterLevelToolsArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Tools");
    catalog.Add("ToolsWall", paintToolsWall);
    catalog.Add("ToolCount", paintToolCount);
    catalog.Add("MagicKey", paintMagicKey);
    catalog.Add("Broom", paintBroom);
    catalog.Add("BroomDust", paintBroomDust);
    catalog.Add("Aerosol", paintAerosol);
    catalog.Add("AerosolSpray", paintAerosolSpray);
    catalog.BeginFeature("ShuffleGlass");
    catalog.Add("ShuffleButton", paintShuffleButton);
    catalog.Add("ShuffleButtonLiquid", paintShuffleLiquid);
    catalog.Add("ShuffleWave", paintShuffleWave);
    catalog.Add("ShuffleEdgeCover", paintShuffleEdgeCover);
    catalog.Add("ShuffleButtonShine", paintShuffleButtonShine);
    catalog.BeginFeature("Pests");
    catalog.Add("SpiderWalking", paintSpiderWalking);
    catalog.Add("SpiderAnchoring", paintSpiderAnchoring);
    catalog.Add("SpiderMakingWeb", paintSpiderMakingWeb);
    catalog.Add("SpiderHit", paintSpiderHit);
    catalog.Add("WormAppearingHorz", paintWormAppearingHorz);
    catalog.Add("WormAppearingVert", paintWormAppearingVert);
    catalog.Add("WormWalkingHorz", paintWormWalkingHorz);
    catalog.Add("WormWalkingVert", paintWormWalkingVert);
}
