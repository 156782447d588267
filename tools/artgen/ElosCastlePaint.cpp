// The heroine's castle in the parts the player buys one after the other (base, back turrets,
// roof, front towers, coat of arms, flags), the path to it, stones, the pond, the rainbow,
// and the little creatures the shop sells. The parts are drawn for their fixed places on the
// island, so they stack into one castle: every turret tip is where its flag's pole stands.
#include "ElosParts.h"

#include <cmath>

namespace {

// Shared colours: the wall stone and its mortar lines (used by wall, tower and the battlements),
// and the blue turret and red hall roofs.
const TRgb kWall = Hex(0xf4e2c0);
const TRgb kWallLine = Hex(0x8a6a44);
const TRgb kTurretRoof = Hex(0x3f7fd8);
const TRgb kHallRoof = Hex(0xe0453a);

// A stone wall block with a crenellated top and courses of bricks.
void wall(cairo_t* cr, double x, double top, double w, double bottom, double merlon, TRgb stone)
{
    cairo_new_path(cr);
    cairo_move_to(cr, x, bottom);
    cairo_line_to(cr, x, top);
    // There is one merlon per 2 * merlon of width, at least two, giving 2 * merlons - 1 equal
    // segments: even segments are raised, odd ones are notched down by 0.8 * merlon. For the keep,
    // 92 / 12 rounds to 8 merlons, which gives 15 segments of about 6.13 pixels with notches 4.8
    // deep.
    const int merlons = std::max(2, static_cast<int>(std::round(w / (merlon * 2))));
    const double step = w / (merlons * 2 - 1);
    for (int m = 0; m < merlons * 2 - 1; ++m) {
        const double mx = x + m * step;
        const double y = m % 2 == 0 ? top : top + merlon * 0.8;
        cairo_line_to(cr, mx, y);
        cairo_line_to(cr, mx + step, y);
    }
    cairo_line_to(cr, x + w, top);
    cairo_line_to(cr, x + w, bottom);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 2.5, 2, 0.3);
    cairo_pattern_t* fill = cairo_pattern_create_linear(x, top, x + w, bottom);
    AddStop(fill, 0, Lighter(stone, 0.4));
    AddStop(fill, 0.55, stone);
    AddStop(fill, 1, Darker(stone, 0.2));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    // The outline is copied before StrokeOutline so it can be laid down again as the clip that
    // keeps the brick lines inside the wall.
    cairo_path_t* shape = cairo_copy_path(cr);
    StrokeOutline(cr, kWallLine, 1.4);
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    int course = 0;
    // Courses run every 7 pixels from below the crenels. Vertical joints every 12 pixels start at
    // 5 or at 11 in alternate courses, so the joints are staggered.
    for (double y = top + merlon + 6; y < bottom - 2; y += 7, ++course) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x + w, y);
        for (double bx = x + (course % 2 ? 5 : 11); bx < x + w; bx += 12) {
            cairo_move_to(cr, bx, y);
            cairo_line_to(cr, bx, y + 7);
        }
    }
    StrokeOutline(cr, kWallLine, 0.7, 0.3);
    cairo_restore(cr);
    cairo_path_destroy(shape);
    cairo_new_path(cr);
}

// A round tower: a lit column with a window, under a pointed cone roof whose tip is at (cx, tipY).
void tower(cairo_t* cr, double cx, double tipY, double radius, double bottom, TRgb roof, bool window)
{
    // The roof base lies 2.6 radii below the tip: for the back turrets, tip 7 and radius 10 give
    // 33. The body starts 2 pixels higher, so the roof's rim covers the join.
    const double roofBase = tipY + radius * 2.6;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - radius, roofBase - 2);
    cairo_line_to(cr, cx - radius, bottom - radius * 0.3);
    cairo_curve_to(cr, cx - radius * 0.5, bottom + radius * 0.1, cx + radius * 0.5, bottom + radius * 0.1, cx + radius,
                   bottom - radius * 0.3);
    cairo_line_to(cr, cx + radius, roofBase - 2);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 2, 2, 0.3);
    cairo_pattern_t* fill = cairo_pattern_create_linear(cx - radius, 0, cx + radius, 0);
    AddStop(fill, 0, Lighter(kWall, 0.5));
    AddStop(fill, 0.35, kWall);
    AddStop(fill, 1, Darker(kWall, 0.28));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    StrokeOutline(cr, kWallLine, 1.4);
    for (double y = roofBase + 8; y < bottom - 4; y += 8) {
        cairo_move_to(cr, cx - radius + 1, y);
        cairo_curve_to(cr, cx - radius * 0.4, y + 2, cx + radius * 0.4, y + 2, cx + radius - 1, y);
        StrokeOutline(cr, kWallLine, 0.7, 0.3);
    }
    if (window) {
        // The arched window sits 30 percent of the way down the body and spans wy - 1.5 to wy + 9.
        // For the back turrets (body 33 to 84), wy is about 48.3.
        const double wy = roofBase + (bottom - roofBase) * 0.3;
        cairo_new_path(cr);
        cairo_move_to(cr, cx - 3.5, wy + 9);
        cairo_line_to(cr, cx - 3.5, wy + 2);
        cairo_arc(cr, cx, wy + 2, 3.5, M_PI, 2 * M_PI);
        cairo_line_to(cr, cx + 3.5, wy + 9);
        cairo_close_path(cr);
        FillVertical(cr, wy - 2, wy + 9, Hex(0x2a4a7a), Hex(0x10203a), true);
        StrokeOutline(cr, kWallLine, 1);
        SoftLight(cr, cx - 1, wy + 3, 3, Hex(0xffe680), 0.7);
    }
    // The cone roof with a little overhang and tiles.
    cairo_new_path(cr);
    cairo_move_to(cr, cx, tipY);
    // The cone reaches 1.4 radii to each side and its lower edge sags by 3, so it overhangs the
    // body. It is drawn after the body and covers the body's top.
    cairo_curve_to(cr, cx + radius * 0.3, tipY + radius * 1.2, cx + radius * 1.1, roofBase - 4, cx + radius * 1.4, roofBase);
    cairo_curve_to(cr, cx + radius * 0.6, roofBase + 3, cx - radius * 0.6, roofBase + 3, cx - radius * 1.4, roofBase);
    cairo_curve_to(cr, cx - radius * 1.1, roofBase - 4, cx - radius * 0.3, tipY + radius * 1.2, cx, tipY);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 1.5, 0.3);
    cairo_pattern_t* cone = cairo_pattern_create_linear(cx - radius * 1.4, 0, cx + radius * 1.4, 0);
    AddStop(cone, 0, Lighter(roof, 0.45));
    AddStop(cone, 0.4, roof);
    AddStop(cone, 1, Darker(roof, 0.4));
    cairo_set_source(cr, cone);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cone);
    StrokeOutline(cr, Darker(roof, 0.55), 1.4);
    // Tile bands sit at a quarter, half and three quarters of the height. Their half-width, 1.4 *
    // radius * t, grows in step with the cone.
    for (int band = 1; band < 4; ++band) {
        const double t = band / 4.0;
        const double y = tipY + (roofBase - tipY) * t, half = radius * 1.4 * t;
        cairo_move_to(cr, cx - half * 0.95, y);
        cairo_curve_to(cr, cx - half * 0.4, y + 2, cx + half * 0.4, y + 2, cx + half * 0.95, y);
        StrokeOutline(cr, Darker(roof, 0.5), 0.8, 0.45);
    }
    Gloss(cr, cx - radius * 0.45, tipY + (roofBase - tipY) * 0.55, radius * 0.25, (roofBase - tipY) * 0.25, 0.5, 15);
    PaintBall(cr, cx, tipY + 1, 2, Hex(0xf2b51f));
}

}  // namespace

// The castle's foundation: its hill, the curtain wall with a gate and the keep, finished
// enough to stand alone. Drawn for the tile at (239, 259) on the island.
void PaintCastleBase(cairo_t* cr, double w, double h)
{
    // The grassy castle hill.
    GroundShadow(cr, w * 0.5, h - 10, w * 0.5, 10, 0.35);
    cairo_new_path(cr);
    // The hill's top rises above its ends at h - 6, and its underside bows towards the tile's
    // bottom edge.
    cairo_move_to(cr, 2, h - 6);
    cairo_curve_to(cr, 14, h - 26, w - 14, h - 26, w - 2, h - 6);
    cairo_curve_to(cr, w * 0.7, h + 1, w * 0.3, h + 1, 2, h - 6);
    cairo_close_path(cr);
    FillVertical(cr, h - 26, h, Hex(0x8ed258), Hex(0x4ea838), true);
    StrokeOutline(cr, Hex(0x2a6a1e), 1.4);
    // The curtain wall, and the keep in front of its middle.
    wall(cr, 10, 41, w - 20, h - 12, 5, kWall);
    wall(cr, 40, 26, 92, h - 10, 6, Lighter(kWall, 0.08));
    // The gate, where the path begins.
    const double gx = 86, gy = h - 10;
    cairo_new_path(cr);
    cairo_move_to(cr, gx - 13, gy);
    cairo_line_to(cr, gx - 13, gy - 12);
    cairo_arc(cr, gx, gy - 12, 13, M_PI, 2 * M_PI);
    cairo_line_to(cr, gx + 13, gy);
    cairo_close_path(cr);
    // The arch, 26 wide and 25 high, is copied so a pale rim can be stroked over the plank lines
    // afterwards.
    cairo_path_t* arch = cairo_copy_path(cr);
    FillVertical(cr, gy - 26, gy, Hex(0xb87a3e), Hex(0x7a4a1e), true);
    StrokeOutline(cr, Hex(0x4a2c10), 1.4);
    for (int plank = -1; plank <= 1; ++plank) {
        // Plank lines sit at -6.5, 0 and 6.5; the outer two start 2 pixels lower to stay under the
        // arch's curve.
        cairo_move_to(cr, gx + plank * 6.5, gy - 24 + std::abs(plank) * 2);
        cairo_line_to(cr, gx + plank * 6.5, gy);
    }
    StrokeOutline(cr, Hex(0x4a2c10), 0.8, 0.6);
    cairo_append_path(cr, arch);
    StrokeOutline(cr, Hex(0xd8c090), 2.2, 0.7);
    cairo_path_destroy(arch);
    PaintBall(cr, gx - 3, gy - 10, 1.4, Hex(0xf2b51f));
    PaintBall(cr, gx + 3, gy - 10, 1.4, Hex(0xf2b51f));
    // Arrow-slit windows on the wall, lit from inside.
    const double windows[][2] = {{22, 62}, {150, 62}, {56, 44}, {116, 44}};
    for (const auto& win : windows) {
        RoundedRectPath(cr, win[0] - 3, win[1], 6, 11, 3);
        SetColor(cr, Hex(0x2a3a5a));
        cairo_fill_preserve(cr);
        StrokeOutline(cr, kWallLine, 0.9);
        SoftLight(cr, win[0], win[1] + 5, 4, Hex(0xffe680), 0.6);
    }
    // Ivy at the corners and a warm light along the top.
    TScatter scatter(211);
    // Even sprigs go to the left strip from x 10 to 24, and odd ones to the mirrored strip on the
    // right.
    for (int sprig = 0; sprig < 18; ++sprig) {
        const bool left = sprig % 2 == 0;
        const double x = left ? scatter.Range(10, 24) : scatter.Range(w - 24, w - 10);
        const double y = scatter.Range(58, h - 16);
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 3, 2.2);
        FillLit(cr, x, y, 3, Hex(0x4caf3a));
        StrokeOutline(cr, Hex(0x1f5a14), 0.8);
    }
    Gloss(cr, 62, 38, 18, 3, 0.45);
}

// The hall's big red roof, between the back turrets, over the keep; tile at (263, 242).
void PaintCastleRoof(cairo_t* cr, double w, double h)
{
    // The tip is at (cx, 2). The eaves reach 44 to each side at y 48, and the lower edge returns
    // to the centre at h - 3.
    const double cx = w * 0.5 - 1, eaves = 48, half = 40;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, 2);
    cairo_curve_to(cr, cx + 8, 16, cx + half - 6, eaves - 8, cx + half + 4, eaves);
    cairo_curve_to(cr, cx + half - 4, eaves + 7, cx + 18, h - 2, cx, h - 3);
    cairo_curve_to(cr, cx - 18, h - 2, cx - half + 4, eaves + 7, cx - half - 4, eaves);
    cairo_curve_to(cr, cx - half + 6, eaves - 8, cx - 8, 16, cx, 2);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 3, 2, 0.35);
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_pattern_t* fill = cairo_pattern_create_linear(cx - half, 0, cx + half, 0);
    AddStop(fill, 0, Lighter(kHallRoof, 0.45));
    AddStop(fill, 0.4, kHallRoof);
    AddStop(fill, 1, Darker(kHallRoof, 0.4));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    StrokeOutline(cr, Darker(kHallRoof, 0.6), 1.5);
    // Scalloped roof tiles.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    // Seven rows of scallops start at y 12, 7 apart. Each scallop is an arc from 0.1 to 0.9 pi;
    // with y growing downwards that is the lower half of a circle, so the tiles hang. Odd rows
    // shift by 4, half the 8-pixel spacing, and the roof outline clips the rows.
    for (int row = 0; row < 7; ++row) {
        const double y = 12 + row * 7;
        for (double x = cx - half - 6 + (row % 2) * 4; x < cx + half + 6; x += 8) {
            cairo_new_path(cr);
            cairo_arc(cr, x, y, 4, 0.1 * M_PI, 0.9 * M_PI);
            StrokeOutline(cr, Darker(kHallRoof, 0.5), 0.8, 0.45);
        }
    }
    cairo_restore(cr);
    cairo_path_destroy(shape);
    Gloss(cr, cx - 14, 26, 6, 14, 0.5, 20);
    // A golden finial on the ridge.
    cairo_move_to(cr, cx, 3);
    cairo_line_to(cr, cx, -1);
    StrokeOutline(cr, Hex(0x7a4710), 1.2);
    PaintBall(cr, cx, 3, 2.6, Hex(0xf2b51f));
}

// Two slim turrets standing on the keep's back corners; tile at (271, 203), tips at (19, 7)
// and (87, 7), where the first two flags stand.
void PaintCastleTower1(cairo_t* cr, double, double)
{
    // The turrets do not depend on the tile size; their fixed numbers keep the tips on the flag
    // positions.
    tower(cr, 19, 7, 10, 84, kTurretRoof, true);
    tower(cr, 87, 7, 10, 84, kTurretRoof, true);
}

// The two round front towers; tile at (255, 224), tips at (19, 7) and (119, 7).
void PaintCastleTower2(cairo_t* cr, double, double h)
{
    GroundShadow(cr, 21, h - 12, 16, 4);
    GroundShadow(cr, 121, h - 12, 16, 4);
    // With radius 13 the roofs start at 7 + 2.6 * 13 = 40.8. The bodies end at h - 14, 2 above the
    // ground shadows.
    tower(cr, 19, 7, 13, h - 14, kTurretRoof, true);
    tower(cr, 119, 7, 13, h - 14, kTurretRoof, true);
    // Battlement rings around each tower's top.
    for (const double cx : {19.0, 119.0}) {
        // The ring is 30 wide, 2 wider than the 26-pixel body on each side, and sits just below
        // the roof base. Its three merlons, at -10, 0 and 10 from the centre, overlap the ring's
        // top.
        RoundedRectPath(cr, cx - 15, 42, 30, 7, 2);
        FillVertical(cr, 42, 49, Lighter(kWall, 0.3), Darker(kWall, 0.15), true);
        StrokeOutline(cr, kWallLine, 1.2);
        for (int m = -1; m <= 1; ++m) {
            RoundedRectPath(cr, cx + m * 10 - 3, 37, 6, 6, 1);
            FillVertical(cr, 37, 43, Lighter(kWall, 0.4), kWall, true);
            StrokeOutline(cr, kWallLine, 1);
        }
    }
}

// The coat of arms over the gate: a golden-rimmed blue shield with a star and a crown.
void PaintCastleLogo(cairo_t* cr, double w, double h)
{
    // The shield's top edge sags 3 pixels at its middle. The sides bulge out towards 55 percent of
    // the height and meet in a point at the bottom.
    const double cx = w * 0.5, top = 8, bottom = h - 3, half = w * 0.36;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - half, top);
    cairo_curve_to(cr, cx - half * 0.4, top + 4, cx + half * 0.4, top + 4, cx + half, top);
    cairo_curve_to(cr, cx + half, top + (bottom - top) * 0.55, cx + half * 0.5, bottom - 8, cx, bottom);
    cairo_curve_to(cr, cx - half * 0.5, bottom - 8, cx - half, top + (bottom - top) * 0.55, cx - half, top);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 2.5, 2, 0.4);
    cairo_path_t* shield = cairo_copy_path(cr);
    SetColor(cr, Hex(0x6b3d0c));
    // Two strokes lie on the same outline, 7 dark then 4.6 gold, both centred on it. The fill that
    // follows covers their inner halves, so outside the shield 2.3 pixels of gold show inside a
    // 1.2-pixel dark edge.
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, top, 0, bottom);
    AddStop(gold, 0, Hex(0xfff1a8));
    AddStop(gold, 1, Hex(0xb8741a));
    cairo_set_source(cr, gold);
    cairo_set_line_width(cr, 4.6);
    cairo_stroke_preserve(cr);
    cairo_pattern_destroy(gold);
    FillLit(cr, cx, top + (bottom - top) * 0.4, half * 1.2, Hex(0x3b8fcb));
    cairo_new_path(cr);
    cairo_path_destroy(shield);
    StarPath(cr, cx, top + (bottom - top) * 0.45, 5, half * 0.5, half * 0.22, 0);
    SoftShadow(cr, 1, 1.5, 1, 0.35);
    FillLit(cr, cx, top + (bottom - top) * 0.45, half * 0.5, Hex(0xffd335));
    StrokeOutline(cr, Hex(0x8a5a0a), 1.1);
    // A little crown on the shield's top.
    cairo_new_path(cr);
    // The crown has points at top - 6, top - 8 and top - 6, with dips at top - 2; the red jewel
    // sits on the middle point.
    cairo_move_to(cr, cx - 10, top + 1);
    cairo_line_to(cr, cx - 11, top - 6);
    cairo_line_to(cr, cx - 5, top - 2);
    cairo_line_to(cr, cx, top - 8);
    cairo_line_to(cr, cx + 5, top - 2);
    cairo_line_to(cr, cx + 11, top - 6);
    cairo_line_to(cr, cx + 10, top + 1);
    cairo_close_path(cr);
    FillLit(cr, cx, top - 3, 11, Hex(0xf2b51f));
    StrokeOutline(cr, Hex(0x6b3d0c), 1.1);
    PaintBall(cr, cx, top - 8, 1.6, Hex(0xec2a45));
    Gloss(cr, cx - half * 0.45, top + 10, half * 0.3, 5, 0.6, -20);
}

void PaintElosFlag(cairo_t* cr, double w, double h, int frame)
{
    // The phase steps by a sixth of a turn, so frames 0 to 5 form one wave cycle and frame 6 looks
    // like frame 0.
    const double poleX = 3, phase = frame * M_PI / 3;
    cairo_move_to(cr, poleX, h);
    cairo_line_to(cr, poleX, 3);
    StrokeOutline(cr, Hex(0x5c3a14), 2.4);
    cairo_move_to(cr, poleX, h);
    cairo_line_to(cr, poleX, 3);
    StrokeOutline(cr, Hex(0xd8a860), 1.1);
    // A swallow-tailed pennant rippling in the wind.
    const double len = w - poleX - 3, top = 4, depth = h * 0.36;
    // The wave's amplitude grows with t, from 0 at the pole to 2.2 at the tip, so the cloth stays
    // fixed at the pole. At frame 0 the tip moves by sin(5) * 2.2, about -2.1, which nearly
    // cancels the top edge's slope of 2.
    auto wave = [&](double t) { return std::sin(phase + t * 5) * 2.2 * t; };
    cairo_new_path(cr);
    cairo_move_to(cr, poleX + 1, top);
    for (int s = 1; s <= 10; ++s) {
        const double t = s / 10.0;
        cairo_line_to(cr, poleX + 1 + len * t, top + wave(t) + t * 2);
    }
    // The notch point, at 78 percent of the length and halfway down, cuts the swallow tail between
    // the top and bottom tips at t = 1.
    cairo_line_to(cr, poleX + 1 + len * 0.78, top + depth * 0.5 + wave(0.78) + 1.5);
    for (int s = 10; s >= 0; --s) {
        const double t = s / 10.0;
        // The bottom edge runs back to the pole and slopes half as much as the top edge.
        cairo_line_to(cr, poleX + 1 + len * t, top + depth + wave(t) + t * 1);
    }
    cairo_close_path(cr);
    SoftShadow(cr, 1, 1.5, 1, 0.3);
    cairo_pattern_t* cloth = cairo_pattern_create_linear(poleX, 0, poleX + len, 0);
    // Seven stops follow cos of the same phase + 5 * t as the wave, so the light and dark bands
    // move with the ripples.
    for (int s = 0; s <= 6; ++s) {
        const double t = s / 6.0;
        const double shade = 0.5 + 0.5 * std::cos(phase + t * 5);
        AddStop(cloth, t, Mix(Darker(Hex(0xe0453a), 0.25), Lighter(Hex(0xe0453a), 0.25), shade));
    }
    cairo_set_source(cr, cloth);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cloth);
    StrokeOutline(cr, Hex(0x6a140e), 1.1);
    // The star rides on the wave at 32 percent of the length.
    StarPath(cr, poleX + len * 0.32, top + depth * 0.5 + wave(0.32) + 0.6, 5, 3.2, 1.4, 0);
    SetColor(cr, Hex(0xffe680));
    cairo_fill(cr);
    PaintBall(cr, poleX, 3, 1.8, Hex(0xf2b51f));
}

void PaintStone1(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w * 0.5, h - 8, w * 0.46, 7);
    // Each row gives centre x, centre y, radius x and radius y as fractions of the tile. The
    // stones are drawn in order, so later ones lie over the first where they overlap.
    const double stones[][4] = {{0.36, 0.55, 0.26, 0.36}, {0.68, 0.66, 0.2, 0.26}, {0.2, 0.76, 0.13, 0.16}};
    for (const auto& s : stones) {
        const double cx = w * s[0], cy = h * s[1], rx = w * s[2], ry = h * s[3];
        cairo_new_path(cr);
        cairo_move_to(cr, cx - rx, cy + ry * 0.6);
        cairo_curve_to(cr, cx - rx * 1.1, cy - ry * 0.4, cx - rx * 0.4, cy - ry, cx + rx * 0.1, cy - ry);
        cairo_curve_to(cr, cx + rx * 0.8, cy - ry, cx + rx * 1.1, cy - ry * 0.1, cx + rx, cy + ry * 0.6);
        cairo_curve_to(cr, cx + rx * 0.5, cy + ry * 0.9, cx - rx * 0.5, cy + ry * 0.9, cx - rx, cy + ry * 0.6);
        cairo_close_path(cr);
        SoftShadow(cr, 2, 2.5, 1.5, 0.3);
        FillLit(cr, cx, cy, std::max(rx, ry), Hex(0xa9a39a));
        StrokeOutline(cr, Hex(0x4c463e), 1.3);
        // Moss on the top.
        cairo_new_path(cr);
        EllipsePath(cr, cx - rx * 0.1, cy - ry * 0.75, rx * 0.5, ry * 0.22);
        SetColor(cr, Hex(0x6cc046), 0.85);
        cairo_fill(cr);
        Gloss(cr, cx - rx * 0.4, cy - ry * 0.35, rx * 0.3, ry * 0.16, 0.55, -20);
    }
}

// Stones beside the path's start; kept to the right half so the path from the gate stays clear.
void PaintStone2(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w * 0.72, h - 8, w * 0.26, 5);
    // The leftmost stone edge reaches 0.55 - 0.09 = 0.46 of the width.
    const double stones[][4] = {{0.7, 0.6, 0.2, 0.3}, {0.88, 0.72, 0.1, 0.18}, {0.55, 0.78, 0.09, 0.14}};
    for (const auto& s : stones) {
        const double cx = w * s[0], cy = h * s[1], rx = w * s[2], ry = h * s[3];
        cairo_new_path(cr);
        EllipsePath(cr, cx, cy, rx, ry);
        SoftShadow(cr, 1.5, 2, 1.2, 0.3);
        FillLit(cr, cx, cy, std::max(rx, ry), Hex(0xb4a898));
        StrokeOutline(cr, Hex(0x54483a), 1.2);
        Gloss(cr, cx - rx * 0.35, cy - ry * 0.35, rx * 0.35, ry * 0.18, 0.55, -20);
    }
}

// The pond: clear water ringed with stones and grass, lily pads with a pink flower.
void PaintPond(cairo_t* cr, double w, double h)
{
    // The water ellipse spans 88 percent of the width and 72 percent of the height, a little below
    // the middle.
    const double cx = w * 0.5, cy = h * 0.52, rx = w * 0.44, ry = h * 0.36;
    // The grassy bank the pond lies in.
    cairo_new_path(cr);
    // The bank is the water ellipse grown by 8 on every side and set 2 lower.
    EllipsePath(cr, cx, cy + 2, rx + 8, ry + 8);
    FillVertical(cr, cy - ry - 8, cy + ry + 10, Hex(0x8ed258), Hex(0x4ea838), true);
    StrokeOutline(cr, Hex(0x2a6a1e), 1.3, 0.8);
    // The water, deeper in the middle, the far bank's shade at the top.
    cairo_new_path(cr);
    EllipsePath(cr, cx, cy, rx, ry);
    // The water outline is copied to clip the far bank's shade and the ripples, and to be outlined
    // again once the clip is dropped.
    cairo_path_t* water = cairo_copy_path(cr);
    // The gradient's inner circle is offset right of and below the centre, so the deepest blue
    // lies there.
    cairo_pattern_t* deep = cairo_pattern_create_radial(cx + rx * 0.1, cy + ry * 0.2, 2, cx, cy, rx);
    AddStop(deep, 0, Hex(0x2a86c8));
    AddStop(deep, 0.7, Hex(0x36b4d8));
    AddStop(deep, 1, Hex(0x7fe6e0));
    cairo_set_source(cr, deep);
    cairo_fill(cr);
    cairo_pattern_destroy(deep);
    cairo_save(cr);
    cairo_append_path(cr, water);
    cairo_clip(cr);
    cairo_new_path(cr);
    // An ellipse centred just above the water's top edge darkens the upper part as the far bank's
    // shade.
    EllipsePath(cr, cx, cy - ry * 1.05, rx * 1.1, ry * 0.5);
    SetColor(cr, Hex(0x0a3a5a), 0.3);
    cairo_fill(cr);
    for (int line = 0; line < 5; ++line) {
        // Five ripples lie 0.22 ry apart, starting 0.2 ry above the centre; every other one shifts
        // right by 0.3 rx.
        const double y = cy - ry * 0.2 + line * ry * 0.22, x = cx - rx * 0.5 + (line % 2) * rx * 0.3;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 8, y - 2, x + 16, y - 2, x + 24, y);
        StrokeOutline(cr, Hex(0xffffff), 1, 0.45);
    }
    cairo_restore(cr);
    cairo_append_path(cr, water);
    StrokeOutline(cr, Hex(0x1f5a7a), 1.4);
    cairo_path_destroy(water);
    // Stones round the rim.
    for (int s = 0; s < 14; ++s) {
        const double a = s * 2 * M_PI / 14 + 0.2;
        // Angles start at 0.2 radians and step by 2 pi / 14. Since y grows downwards, sin below
        // -0.3 is the upper rim. Steps 8 to 12 (about 3.79 to 5.59 radians) fall there, so 9 of
        // the 14 stones are drawn.
        if (std::sin(a) < -0.3) continue;   // the far bank shows grass only
        const double x = cx + (rx + 1) * std::cos(a), y = cy + (ry + 1) * std::sin(a);
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 6, 4);
        FillLit(cr, x, y, 6, Hex(0xb4ab9e));
        StrokeOutline(cr, Hex(0x54483a), 1);
    }
    // Lily pads and a water lily.
    const double pads[][3] = {{-0.45, -0.05, 8}, {0.3, 0.25, 7}, {0.5, -0.2, 6}};
    for (const auto& pad : pads) {
        const double x = cx + rx * pad[0], y = cy + ry * pad[1];
        cairo_new_path(cr);
        cairo_move_to(cr, x, y);
        // Moving to the centre first turns the arc into a pie shape; the angles from -0.1 to 0.35
        // radians are left open as the pad's notch.
        cairo_arc(cr, x, y, pad[2], 0.35, 2 * M_PI - 0.1);
        cairo_close_path(cr);
        cairo_save(cr);
        cairo_restore(cr);
        FillLit(cr, x, y, pad[2], Hex(0x4caf3a));
        StrokeOutline(cr, Hex(0x1f5a14), 1);
    }
    for (int p = 0; p < 6; ++p) {
        // Six petals, a sixth of a turn apart, sit around the first pad 3 pixels higher, with the
        // yellow ball at their middle.
        const double a = p * M_PI / 3 + 0.2;
        cairo_new_path(cr);
        EllipsePath(cr, cx - rx * 0.45 + 2.6 * std::cos(a), cy - ry * 0.05 - 3 + 2 * std::sin(a), 2.6, 2);
        FillLit(cr, cx - rx * 0.45, cy - ry * 0.05 - 3, 4, Hex(0xf7a6cf));
        StrokeOutline(cr, Hex(0x9a2e6a), 0.8);
    }
    PaintBall(cr, cx - rx * 0.45, cy - ry * 0.05 - 3, 1.6, Hex(0xffd335));
    // Reeds on the far left bank.
    for (int r = 0; r < 5; ++r) {
        // Five reeds stand 3 pixels apart from just outside the water's left edge; each tip leans
        // by r - 2 and is 2r shorter.
        const double x = cx - rx - 2 + r * 3, y = cy - 2;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x - 1, y - 10, x + 1, y - 18, x - 2 + r, y - 24 + r * 2);
        StrokeOutline(cr, Hex(0x3f8a2a), 1.6);
    }
    RoundedRectPath(cr, cx - rx - 1, cy - 24, 4, 9, 2);
    SetColor(cr, Hex(0x8a5a2b));
    cairo_fill(cr);
    Gloss(cr, cx - rx * 0.2, cy - ry * 0.45, rx * 0.35, ry * 0.12, 0.45);
}

// The path from the castle gate down to the beach, with a little wooden bridge over a brook.
// The gate is at (29, 9) of the tile.
void PaintBridgePath(cairo_t* cr, double w, double h)
{
    // The path: a sandy band widening towards the front.
    auto centre = [&](double t) { return 29 + (w * 0.48 - 29) * t + std::sin(t * M_PI) * 18; };
    cairo_new_path(cr);
    // The centre line runs from the gate's x 29 at t = 0 to 0.48 of the width at t = 1, bowed
    // right by 18 at t = 0.5. The half-width grows from 10 to 28 and y from 9 to h - 5. The left
    // edge is laid going forward and the right edge coming back, which closes one band.
    for (int s = 0; s <= 20; ++s) {
        const double t = s / 20.0;
        cairo_line_to(cr, centre(t) - (10 + 18 * t), 9 + t * (h - 14));
    }
    for (int s = 20; s >= 0; --s) {
        const double t = s / 20.0;
        cairo_line_to(cr, centre(t) + (10 + 18 * t), 9 + t * (h - 14));
    }
    cairo_close_path(cr);
    cairo_path_t* band = cairo_copy_path(cr);
    FillVertical(cr, 0, h, Hex(0xf0d8a0), Hex(0xe0b878), true);
    StrokeOutline(cr, Hex(0xb08850), 1.3);
    cairo_save(cr);
    cairo_append_path(cr, band);
    cairo_clip(cr);
    // Flat stepping stones.
    TScatter scatter(231);
    // There are 16 rows, one at the middle of each sixteenth of the path. Each row has three
    // stones, at -0.6, 0 and 0.6 of the half-width plus a small jitter from scatter, and the
    // stones widen with t like the band.
    for (int row = 0; row < 16; ++row) {
        const double t = (row + 0.5) / 16, y = 9 + t * (h - 14);
        const double half = 10 + 18 * t;
        for (int col = -1; col <= 1; ++col) {
            const double x = centre(t) + col * half * 0.6 + scatter.Range(-2, 2);
            cairo_new_path(cr);
            EllipsePath(cr, x, y, half * 0.26 + 1, 3 + t * 2.5);
            FillLit(cr, x, y, half * 0.3, Hex(0xd8cbb4));
            StrokeOutline(cr, Hex(0x8a7a5e), 0.9, 0.8);
        }
    }
    cairo_restore(cr);
    cairo_path_destroy(band);
    // The brook crossing under the bridge, fading out into the grass at both sides.
    const double brookY = h * 0.52;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, brookY - 5);
    cairo_curve_to(cr, w * 0.35, brookY - 9, w * 0.65, brookY - 1, w, brookY - 6);
    cairo_line_to(cr, w, brookY + 6);
    cairo_curve_to(cr, w * 0.65, brookY + 11, w * 0.35, brookY + 3, 0, brookY + 7);
    cairo_close_path(cr);
    // Alpha ramps from 0 at the tile's sides to full at 20 and 80 percent of the width, so the
    // brook fades into the grass.
    cairo_pattern_t* water = cairo_pattern_create_linear(0, 0, w, 0);
    AddStop(water, 0, Hex(0x36b4d8), 0);
    AddStop(water, 0.2, Hex(0x36b4d8), 1);
    AddStop(water, 0.8, Hex(0x36b4d8), 1);
    AddStop(water, 1, Hex(0x36b4d8), 0);
    cairo_set_source(cr, water);
    cairo_fill(cr);
    cairo_pattern_destroy(water);
    cairo_move_to(cr, w * 0.25, brookY - 2);
    cairo_curve_to(cr, w * 0.3, brookY - 4, w * 0.36, brookY - 4, w * 0.4, brookY - 2);
    cairo_move_to(cr, w * 0.66, brookY + 3);
    cairo_curve_to(cr, w * 0.7, brookY + 1, w * 0.76, brookY + 1, w * 0.8, brookY + 3);
    StrokeOutline(cr, Hex(0xffffff), 1, 0.7);
    // The arched wooden bridge.
    const double bx = centre(0.52), bw = 66, by = brookY + 2;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, bx - bw / 2, by + side * 0);
        cairo_curve_to(cr, bx - bw / 4, by - 16, bx + bw / 4, by - 16, bx + bw / 2, by);
        (void)side;
    }
    cairo_new_path(cr);
    cairo_move_to(cr, bx - bw / 2, by + 8);
    cairo_curve_to(cr, bx - bw / 4, by - 10, bx + bw / 4, by - 10, bx + bw / 2, by + 8);
    cairo_line_to(cr, bx + bw / 2, by + 16);
    cairo_curve_to(cr, bx + bw / 4, by - 2, bx - bw / 4, by - 2, bx - bw / 2, by + 16);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 3, 2, 0.35);
    FillVertical(cr, by - 10, by + 16, Hex(0xd08a3e), Hex(0x8a5a2b), true);
    StrokeOutline(cr, Hex(0x4a2c10), 1.3);
    for (int plank = 1; plank < 9; ++plank) {
        const double t = plank / 9.0, x = bx - bw / 2 + bw * t;
        // Plank tops follow the deck's upper curve. At the middle, by + 8 - 18 * 0.75 = by - 5.5,
        // the point the Bezier reaches at its middle, (2 * (by + 8) + 6 * (by - 10)) / 8.
        const double y = by + 8 - 18 * std::sin(t * M_PI) * 0.75;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 8);
    }
    StrokeOutline(cr, Hex(0x4a2c10), 0.8, 0.6);
    // Railings with posts.
    cairo_new_path(cr);
    cairo_move_to(cr, bx - bw / 2, by - 2);
    // The rail is stroked twice on the same curve, dark 3.6 then light 1.8. Its middle lies at (2
    // * (by - 2) + 6 * (by - 20)) / 8 = by - 15.5.
    cairo_curve_to(cr, bx - bw / 4, by - 20, bx + bw / 4, by - 20, bx + bw / 2, by - 2);
    StrokeOutline(cr, Hex(0x4a2c10), 3.6);
    cairo_move_to(cr, bx - bw / 2, by - 2);
    cairo_curve_to(cr, bx - bw / 4, by - 20, bx + bw / 4, by - 20, bx + bw / 2, by - 2);
    StrokeOutline(cr, Hex(0xe0a050), 1.8);
    for (int post = 0; post <= 4; ++post) {
        const double t = post / 4.0, x = bx - bw / 2 + bw * t;
        // Five posts at t = 0, 0.25 and so on up to 1 follow the rail: at t = 0.5, by - 2 - 13.5
        // equals the rail's by - 15.5.
        const double y = by - 2 - 13.5 * std::sin(t * M_PI);
        RoundedRectPath(cr, x - 1.8, y - 2, 3.6, 12, 1.5);
        FillVertical(cr, y - 2, y + 10, Hex(0xe0a050), Hex(0x8a5a2b), true);
        StrokeOutline(cr, Hex(0x4a2c10), 1);
    }
    // Little lanterns of flowers along the edge.
    TScatter flowers(233);
    for (int f = 0; f < 8; ++f) {
        const double t = flowers.Range(0.05, 0.95);
        // Draws within 0.12 of the bridge's t are skipped. The rest alternate sides, 4 pixels
        // beyond the band's edge, and every f divisible by 3 is yellow.
        if (std::abs(t - 0.52) < 0.12) continue;
        const double side = f % 2 ? 1 : -1;
        const double x = centre(t) + side * (14 + 18 * t), y = 9 + t * (h - 14);
        cairo_new_path(cr);
        cairo_arc(cr, x, y, 2.2, 0, 2 * M_PI);
        SetColor(cr, f % 3 ? Hex(0xffffff) : Hex(0xffd335));
        cairo_fill(cr);
    }
}

// The rainbow over the island: seven bands fading into mist at both ends.
void PaintRainbow(cairo_t* cr, double w, double h)
{
    const TRgb bands[] = {Hex(0xff4a3a), Hex(0xff9420), Hex(0xffd335), Hex(0x62bd2c),
                          Hex(0x38b4ff), Hex(0x3f5fd8), Hex(0xa55be3)};
    // The arcs are centred 10 below the tile, so only their tops show. Each band is 6 narrower
    // than the last and stroked 6.6 wide, overlapping its neighbour by 0.6.
    const double cx = w * 0.5, cy = h + 10, band = 6;
    // Drawing into a group lets the fade below act on the rainbow alone, not on what is already on
    // the tile.
    cairo_push_group(cr);
    for (int b = 0; b < 7; ++b) {
        const double rx = w * 0.47 - b * band, ry = h - 6 - b * band;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
        // The scale is undone before stroking: the ellipse keeps its shape, while the line width
        // stays in plain pixels.
        cairo_restore(cr);
        SetColor(cr, bands[b], 0.5);
        cairo_set_line_width(cr, band + 0.6);
        cairo_stroke(cr);
    }
    // A soft white glow along the outer edge.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, w * 0.47 + 4, h - 2);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_restore(cr);
    SetColor(cr, Hex(0xffffff), 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The ends fade into mist.
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, 0, h);
    AddStop(fade, 0, TRgb{1, 1, 1}, 1);
    AddStop(fade, 0.5, TRgb{1, 1, 1}, 0.9);
    AddStop(fade, 1, TRgb{1, 1, 1}, 0);
    cairo_set_source(cr, fade);
    cairo_paint(cr);
    cairo_pattern_destroy(fade);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

void PaintElosButterfly(cairo_t* cr, double s, double flap, TRgb wing)
{
    // flap 0 closes the wings to 0.2 of their width; flap 1 opens them fully.
    const double open = 0.2 + 0.8 * flap;
    const double cx = s / 2, cy = s / 2;
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        // A negative x scale mirrors the same wing path to the left for side -1. The path is built
        // under the scale, and the transform is restored before filling.
        cairo_scale(cr, side * open, 1);
        cairo_new_path(cr);
        // Fore wing and hind wing.
        cairo_move_to(cr, 0.5, -1);
        cairo_curve_to(cr, s * 0.2, -s * 0.48, s * 0.5, -s * 0.4, s * 0.44, -s * 0.08);
        cairo_curve_to(cr, s * 0.4, 0, s * 0.2, 0, 0.5, 0.5);
        cairo_move_to(cr, 0.5, 0.5);
        cairo_curve_to(cr, s * 0.3, s * 0.04, s * 0.38, s * 0.34, s * 0.2, s * 0.36);
        cairo_curve_to(cr, s * 0.1, s * 0.38, s * 0.04, s * 0.2, 0.5, 2);
        cairo_restore(cr);
        cairo_path_t* shape = cairo_copy_path(cr);
        FillLit(cr, cx - side * s * 0.2, cy - s * 0.1, s * 0.45, wing);
        StrokeOutline(cr, Darker(wing, 0.6), 0.9);
        cairo_new_path(cr);
        // The white spot is scaled by open, so it stays on the fore wing as the wing folds.
        cairo_arc(cr, cx + side * s * 0.26 * open, cy - s * 0.2, s * 0.06, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), 0.9);
        cairo_fill(cr);
        cairo_path_destroy(shape);
    }
    cairo_new_path(cr);
    // The body and antennae come after both wings, so they lie over them.
    EllipsePath(cr, cx, cy + 1, 1.3, s * 0.26);
    SetColor(cr, Hex(0x3a200a));
    cairo_fill(cr);
    cairo_move_to(cr, cx, cy - s * 0.22);
    cairo_line_to(cr, cx - s * 0.12, cy - s * 0.42);
    cairo_move_to(cr, cx, cy - s * 0.22);
    cairo_line_to(cr, cx + s * 0.12, cy - s * 0.42);
    StrokeOutline(cr, Hex(0x3a200a), 0.7);
}

void PaintElosSmallFairy(cairo_t* cr, double w, double h)
{
    const double cx = w * 0.5, cy = h * 0.5;
    SoftLight(cr, cx, cy, w * 0.48, Hex(0xfff2a0), 0.55);
    // Wings: two translucent pairs.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        EllipsePath(cr, cx + side * w * 0.17, cy - h * 0.12, w * 0.15, h * 0.2);
        SetColor(cr, Hex(0xc8f0ff), 0.7);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, Hex(0x3f8fd8), 1, 0.8);
        cairo_new_path(cr);
        EllipsePath(cr, cx + side * w * 0.14, cy + h * 0.08, w * 0.1, h * 0.12);
        SetColor(cr, Hex(0xc8f0ff), 0.7);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, Hex(0x3f8fd8), 1, 0.8);
    }
    // Dress, head and hair.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 3, cy - h * 0.05);
    cairo_line_to(cr, cx + 3, cy - h * 0.05);
    cairo_line_to(cr, cx + w * 0.11, cy + h * 0.22);
    cairo_curve_to(cr, cx + 3, cy + h * 0.25, cx - 3, cy + h * 0.25, cx - w * 0.11, cy + h * 0.22);
    cairo_close_path(cr);
    FillLit(cr, cx, cy + h * 0.08, w * 0.14, Hex(0xf26ab0));
    StrokeOutline(cr, Hex(0x8a1e5a), 1.1);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy - h * 0.13, w * 0.085, 0, 2 * M_PI);
    FillLit(cr, cx, cy - h * 0.13, w * 0.085, Hex(0xffd8b8));
    StrokeOutline(cr, Hex(0x8a5a3a), 1);
    cairo_new_path(cr);
    // The hair arc spans slightly more than the upper half of a circle, 0.95 to 2.05 pi, set a
    // little above the head's centre.
    cairo_arc(cr, cx, cy - h * 0.15, w * 0.09, M_PI * 0.95, M_PI * 2.05);
    SetColor(cr, Hex(0xffd335));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, Hex(0xa86a00), 1);
    // The wand and its sparkles.
    cairo_move_to(cr, cx + w * 0.08, cy + h * 0.02);
    cairo_line_to(cr, cx + w * 0.27, cy - h * 0.16);
    StrokeOutline(cr, Hex(0x8a5a0a), 1.2);
    // One large twinkle marks the wand's tip, and two smaller ones float beside the fairy.
    Twinkle(cr, cx + w * 0.28, cy - h * 0.18, w * 0.1, 1);
    Twinkle(cr, cx - w * 0.3, cy + h * 0.25, w * 0.05, 0.8);
    Twinkle(cr, cx + w * 0.32, cy + h * 0.2, w * 0.04, 0.7);
}
