// The island's trees and plants, the helpers all decorations share, and the table of every
// decoration picture in drawing order.
#include "ElosParts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

// Adds an ellipse centred at (cx, cy) with radii rx and ry to the current path by scaling a unit
// circle. It neither clears nor paints the path, so callers start with cairo_new_path and fill or
// stroke afterwards. The new sub-path keeps the ellipse from being joined by a line to an earlier
// current point.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // Restoring the matrix leaves the ellipse in place because cairo stores path points in device
    // space. Without the restore, a later stroke would be scaled by rx and ry and give an uneven
    // outline.
    cairo_restore(cr);
}

// Strokes and so clears the current path, with round joins and caps. Line width, join and cap stay
// set on the context afterwards, since nothing here saves or restores them. Callers can start
// their next shape right after the call because the path is empty again.
void StrokeOutline(cairo_t* cr, TRgb colour, double width, double alpha)
{
    SetColor(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Paints a soft elliptical shadow offset right by 12% of rx and down by 15% of ry from (cx, cy).
// Example: rx 26 and ry 7 shift the centre by 3.12 and 1.05. The gradient is made in the scaled
// unit space, so it stretches with the ellipse: full alpha in the middle, 70% of it at 0.6 of the
// radius, transparent at the rim.
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, cx + rx * 0.12, cy + ry * 0.15);
    cairo_scale(cr, rx, ry);
    cairo_pattern_t* shade = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(shade, 0, Hex(0x17400f), alpha);
    AddStop(shade, 0.6, Hex(0x17400f), alpha * 0.7);
    AddStop(shade, 1, Hex(0x17400f), 0);
    cairo_set_source(cr, shade);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
}

// Draws a leafy blob from the union of the puff circles. Every size and position comes from the
// puffs' bounding box, and overlapping puffs show only the union's outer edge. On return the
// context has no path.
void PaintCanopy(cairo_t* cr, const std::vector<TPuff>& puffs, TRgb base, std::uint32_t seed, double leafMarks)
{
    // The box starts at opposite extremes so the first puff's edges replace them.
    double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
    cairo_new_path(cr);
    for (const TPuff& p : puffs) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.X, p.Y, p.R, 0, 2 * M_PI);
        left = std::min(left, p.X - p.R);
        right = std::max(right, p.X + p.R);
        top = std::min(top, p.Y - p.R);
        bottom = std::max(bottom, p.Y + p.R);
    }
    // The union is copied because the fill below consumes the path, and the copy is needed again
    // as a clip.
    cairo_path_t* shape = cairo_copy_path(cr);
    SoftShadow(cr, 2.5, 3, 2.5, 0.3);
    // The outline: a wide stroke under the fill leaves only the outer edge of the union.
    SetColor(cr, Darker(base, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    // The light runs from a small circle up and left of the box centre to a circle 1.2 times half
    // the box's larger side. Example: a box from (0, 0) to (60, 40) gives radius 30, an inner
    // circle at (16.5, 5) with radius 1.5 and an outer circle at (30, 20) with radius 36.
    const double cx = (left + right) / 2, cy = (top + bottom) / 2;
    const double radius = std::max(right - left, bottom - top) / 2;
    cairo_pattern_t* light = cairo_pattern_create_radial(cx - radius * 0.45, cy - radius * 0.5, radius * 0.05, cx, cy,
                                                         radius * 1.2);
    AddStop(light, 0, Lighter(base, 0.35));
    AddStop(light, 0.5, base);
    AddStop(light, 1, Darker(base, 0.35));
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);

    // Clipping to the copied union keeps rims, lights and leaf marks inside the canopy, even where
    // a puff is partly covered by others. The save lets the clip be dropped before the gloss.
    cairo_save(cr);
    cairo_append_path(cr, shape);
    cairo_clip(cr);
    // Each puff: a shaded rim at its lower right and a light at its upper left.
    for (const TPuff& p : puffs) {
        cairo_new_path(cr);
        // With y pointing down, angles from 0.1π to 0.85π run along the lower part of each circle,
        // half a unit inside its edge.
        cairo_arc(cr, p.X, p.Y, p.R - 0.5, 0.1 * M_PI, 0.85 * M_PI);
        StrokeOutline(cr, Darker(base, 0.4), 1.4, 0.45);
        SoftLight(cr, p.X - p.R * 0.3, p.Y - p.R * 0.35, p.R * 0.75, Lighter(base, 0.5), 0.4);
    }
    // Leaf marks: small curved strokes, lighter on top, darker below.
    TScatter scatter(seed);
    // The mark count grows with the box area: one per 90 square units times leafMarks, truncated.
    // Example: a 60 by 40 box gives 2400 / 90 = 26.7, so 26 marks at leafMarks 1 and 13 at 0.5.
    const int marks = static_cast<int>((right - left) * (bottom - top) / 90 * leafMarks);
    for (int mark = 0; mark < marks; ++mark) {
        const double x = scatter.Range(left, right), y = scatter.Range(top, bottom);
        // up is 0 at the top of the box and 1 at its bottom, so marks in the upper half get the
        // light stroke.
        const double up = (y - top) / (bottom - top);
        cairo_new_path(cr);
        cairo_move_to(cr, x - 2.5, y);
        cairo_curve_to(cr, x - 1, y - 2.2, x + 1, y - 2.2, x + 2.5, y);
        if (up < 0.5)
            StrokeOutline(cr, Lighter(base, 0.6), 1, 0.45);
        else
            StrokeOutline(cr, Darker(base, 0.45), 1, 0.35);
    }
    cairo_restore(cr);
    // The gloss is drawn after the restore, so it is not clipped to the canopy. It sits 32% across
    // and 22% down the box.
    Gloss(cr, left + (right - left) * 0.32, top + (bottom - top) * 0.22, (right - left) * 0.16,
          (bottom - top) * 0.08, 0.4, -20);
    // Frees the copied union and leaves the caller with an empty path.
    cairo_path_destroy(shape);
    cairo_new_path(cr);
}

// Draws a tapered trunk from a foot at (bx, by) to a top at (tx, ty). Its sides bow through a
// midpoint shifted sideways by bend, and the foot flares 3 units past footWidth on each side. The
// trunk gets a flat fill, a light and a dark band clipped inside it, a thin dark edge and three
// grain lines.
void PaintTrunk(cairo_t* cr, double bx, double by, double tx, double ty, double footWidth, double topWidth,
                double bend, TRgb bark)
{
    // Example: bx 50, tx 52 and bend -4 give mx 47, so both sides bow 4 units left of the straight
    // midpoint.
    const double mx = (bx + tx) / 2 + bend, my = (by + ty) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - footWidth / 2 - 3, by);
    // The side control points at the midpoint sit a quarter of the summed widths out from mx,
    // which is the average half-width.
    cairo_curve_to(cr, bx - footWidth / 2, by - 4, mx - (footWidth + topWidth) / 4, my, tx - topWidth / 2, ty);
    cairo_line_to(cr, tx + topWidth / 2, ty);
    cairo_curve_to(cr, mx + (footWidth + topWidth) / 4, my, bx + footWidth / 2, by - 4, bx + footWidth / 2 + 3, by);
    cairo_close_path(cr);
    // Round shading that follows the bend: light down the left side, shade down the right.
    SetColor(cr, bark);
    cairo_fill_preserve(cr);
    // The outline is copied because clipping consumes the path. It is appended again after the
    // restore.
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_clip(cr);
    const double width = (footWidth + topWidth) / 2;
    // Each band follows the trunk's own bend at a fixed fraction of the width on every level.
    // -0.32 puts the lit band left of the centre line and 0.42 puts the shaded band right of it.
    // Each band is 42% of the average width wide and clipped to the outline.
    for (const auto& [shift, colour, alpha] :
         {std::tuple{-0.32, Lighter(bark, 0.4), 0.8}, std::tuple{0.42, Darker(bark, 0.4), 0.8}}) {
        cairo_move_to(cr, bx + shift * footWidth, by);
        cairo_curve_to(cr, mx + shift * width, my, mx + shift * width, my, tx + shift * topWidth, ty);
        SetColor(cr, colour, alpha);
        cairo_set_line_width(cr, width * 0.42);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The re-added outline is stroked together with the first grain line, which gives the trunk
    // its thin dark edge. cairo_stroke then clears the path, so the later grain lines are stroked
    // alone.
    cairo_append_path(cr, shape);
    cairo_path_destroy(shape);
    // Bark grain.
    for (int line = 1; line < 4; ++line) {
        // t of 0.25, 0.5 and 0.75 places the lines at -0.25, 0 and 0.25 of 70% of the width.
        // Example: footWidth 17 starts them at bx - 2.975, bx and bx + 2.975.
        const double t = line / 4.0;
        const double x0 = bx + (t - 0.5) * footWidth * 0.7, x1 = tx + (t - 0.5) * topWidth * 0.7;
        cairo_move_to(cr, x0, by - 3);
        cairo_curve_to(cr, x0 + bend * 0.5, my + 6, x1 + bend * 0.5, my - 6, x1, ty + 4);
        StrokeOutline(cr, Darker(bark, 0.45), 0.8, 0.35);
    }
}

// Draws a small lit sphere with shadow, outline and gloss. The outline width is 30% of the radius,
// capped at 1.2: r = 3 gives 0.9 and r = 6 gives 1.2.
void PaintBall(cairo_t* cr, double cx, double cy, double r, TRgb base)
{
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SoftShadow(cr, 0.8, 1, 0.8, 0.3);
    FillLit(cr, cx, cy, r, base);
    StrokeOutline(cr, Darker(base, 0.5), std::min(1.2, r * 0.3));
    Gloss(cr, cx - r * 0.3, cy - r * 0.35, r * 0.38, r * 0.24, 0.8);
}

namespace {

// A few blades of grass where a plant meets the ground.
void grassTufts(cairo_t* cr, double cx, double y, double spread, std::uint32_t seed)
{
    TScatter scatter(seed);
    // The blade count is spread / 2.5, truncated, so spread 30 gives 12 blades. Each blade takes
    // four Range values and one Next from the same scatter, in this order.
    for (int blade = 0; blade < static_cast<int>(spread / 2.5); ++blade) {
        const double x = cx + scatter.Range(-spread / 2, spread / 2);
        const double hgt = scatter.Range(4, 8);
        cairo_move_to(cr, x - 1.5, y);
        // Each blade curves from a foot 1.5 left of x up to a randomly leaning tip 4 to 8 units
        // high.
        cairo_curve_to(cr, x - 1, y - hgt * 0.5, x + scatter.Range(-2, 2), y - hgt, x + scatter.Range(-2.5, 2.5), y - hgt);
        StrokeOutline(cr, scatter.Next() < 0.5 ? Hex(0x2f8a2a) : Hex(0x58b83e), 1.3, 0.9);
    }
}

// A leaf with a midrib, from its base (x, y) pointing at `angle` (radians, 0 right, clockwise).
void leaf(cairo_t* cr, double x, double y, double angle, double length, double width, double droop, TRgb base)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    // In the rotated frame the leaf lies along +x. The first curve is the edge bulging out to
    // -width, and the second returns along the other edge at up to 0.9 width. The tip sits at
    // (length, droop), so a positive droop bends it toward +y of that frame.
    cairo_curve_to(cr, length * 0.3, -width, length * 0.75, -width * 0.8 + droop * 0.6, length, droop);
    cairo_curve_to(cr, length * 0.7, width * 0.7 + droop * 0.7, length * 0.3, width * 0.9, 0, 0);
    cairo_close_path(cr);
    // The pattern is fixed in the rotated user space when it is set as source, so the shading runs
    // across the leaf: light on the -y edge and darker on the +y edge.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, -width, 0, width);
    AddStop(fill, 0, Lighter(base, 0.3));
    AddStop(fill, 1, Darker(base, 0.25));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    StrokeOutline(cr, Darker(base, 0.55), 1.2);
    // The midrib runs from 2 units out to 95% of the length along a gentler copy of the droop.
    cairo_move_to(cr, 2, 0);
    cairo_curve_to(cr, length * 0.4, droop * 0.2, length * 0.7, droop * 0.5, length * 0.95, droop * 0.95);
    StrokeOutline(cr, Darker(base, 0.45), 0.8, 0.55);
    cairo_restore(cr);
}

// A palm frond from the crown: a long drooping leaf cut into fingers.
void frond(cairo_t* cr, double x, double y, double angle, double length, TRgb base)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // cos times its own sign is |cos(angle)|. Droop is therefore 28% of the length for a frond
    // pointing sideways and near zero for one pointing straight up. Example: length 50 at angle
    // -0.25 gives 50 × 0.28 × 0.969 ≈ 13.6.
    const double droop = length * 0.28 * std::cos(angle) * (std::cos(angle) > 0 ? 1 : -1);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -2);
    const int fingers = 7;
    // The upper edge walks from base to tip along the curve droop·t². A sine term lifts it by up
    // to 11 units and tapers toward the tip. Each of the eight steps adds a short pair of points,
    // which gives the saw-toothed fingers. Example: at t = 0.5 the lift is 11 × 1 × 0.8 = 8.8.
    for (int f = 0; f <= fingers; ++f) {
        const double t = f / static_cast<double>(fingers);
        const double px = length * t, py = droop * t * t - 11 * std::sin(t * M_PI) * (1 - t * 0.4);
        cairo_line_to(cr, px + 3, py - 1);
        cairo_line_to(cr, px + 6, py + 2);
    }
    cairo_line_to(cr, length + 4, droop + 2);
    // The lower edge walks back from tip to base the same way, up to 8 units below the curve, so
    // the closed path covers the whole frond.
    for (int f = fingers; f >= 0; --f) {
        const double t = f / static_cast<double>(fingers);
        const double px = length * t, py = droop * t * t + 8 * std::sin(t * M_PI) * (1 - t * 0.4);
        cairo_line_to(cr, px + 5, py + 4);
        cairo_line_to(cr, px + 1, py + 1);
    }
    cairo_close_path(cr);
    // The gradient spans a fixed 24 units across the frond's frame, whatever its length.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, -12, 0, 12);
    AddStop(fill, 0, Lighter(base, 0.35));
    AddStop(fill, 1, Darker(base, 0.3));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    StrokeOutline(cr, Darker(base, 0.55), 1.2);
    // The rib is a ten-segment polyline along droop·t², the same curve both edges follow.
    cairo_move_to(cr, 0, 0);
    for (int s = 1; s <= 10; ++s) {
        const double t = s / 10.0;
        cairo_line_to(cr, length * t, droop * t * t);
    }
    StrokeOutline(cr, Hex(0xd8e87a), 1, 0.6);
    cairo_restore(cr);
}

// Draws a palm whose crown is shifted sideways by lean. The layers go in order: ground shadow,
// bent trunk with rings, grass, coconuts, nine fronds and a ball at the crown that covers the
// frond roots. seed drives both the grass and the frond colours and lengths.
void palm(cairo_t* cr, double w, double h, double lean, std::uint32_t seed)
{
    const double footX = w * 0.48, footY = h - 8;
    const double crownX = w * 0.5 + lean, crownY = h * 0.24;
    GroundShadow(cr, footX + 4, footY, 26, 7);
    // The trunk, bent by the wind, with the rings old fronds left.
    const TRgb bark = Hex(0xb07a3e);
    PaintTrunk(cr, footX, footY, crownX, crownY + 6, 17, 9, lean * 0.5, bark);
    const int rings = 13;
    // There are twelve rings, at t = 1/13 to 12/13 up the trunk. Their half-width interpolates the
    // trunk's 17 to 9, so t = 0.5 gives 6.5. Each ring is a dark arc sagging downward with a
    // shorter light arc just above it.
    for (int ring = 1; ring < rings; ++ring) {
        const double t = ring / static_cast<double>(rings);
        // The sine term nudges the rings sideways in the direction of lean, and it is zero at both
        // ends.
        const double x = footX + (crownX - footX) * t + lean * 0.25 * std::sin(t * M_PI) * 2 * (1 - t);
        const double y = footY + (crownY + 6 - footY) * t;
        const double half = (17 + (9 - 17) * t) / 2;
        cairo_move_to(cr, x - half, y - 2);
        cairo_curve_to(cr, x - half * 0.4, y + 2, x + half * 0.4, y + 2, x + half, y - 2);
        StrokeOutline(cr, Darker(bark, 0.5), 1.1, 0.75);
        cairo_move_to(cr, x - half * 0.7, y - 4);
        cairo_curve_to(cr, x - half * 0.3, y - 1.5, x + half * 0.1, y - 1.5, x + half * 0.3, y - 2.5);
        StrokeOutline(cr, Lighter(bark, 0.45), 0.9, 0.6);
    }
    grassTufts(cr, footX, footY + 2, 30, seed);
    // Coconuts under the fronds.
    PaintBall(cr, crownX - 6, crownY + 7, 6, Hex(0x8a5a2b));
    PaintBall(cr, crownX + 5, crownY + 8, 6, Hex(0x7a4a20));
    PaintBall(cr, crownX - 1, crownY + 12, 5.5, Hex(0x93622f));
    // Angles are in radians with y down, so negative angles point upward. The last two entries are
    // out of angular order, so those two fronds are drawn after and over the rest.
    const double angles[] = {-2.9, -2.35, -1.8, -1.25, -0.75, -0.25, 0.25, 2.75, 0.6};
    const double lengths[] = {0.42, 0.4, 0.3, 0.3, 0.36, 0.42, 0.44, 0.4, 0.36};
    TScatter scatter(seed);
    for (int i = 0; i < 9; ++i) {
        const TRgb green = Mix(Hex(0x3fa535), Hex(0x6cc43a), scatter.Next());
        // Fronds stay inside the picture: a long one towards an edge is shortened.
        const double reach = std::abs(std::cos(angles[i])) + 1e-3;
        // room is the horizontal distance from the crown to the edge the frond points toward, less
        // a 10-unit margin. Capping length at room / reach keeps the rib's horizontal reach,
        // length × |cos|, within it. Example: w 120 and lean 10 put the crown at 70; angle -0.25
        // gives room 40 and a cap of about 41.2, below 120 × 0.42 ± 4.
        const double room = (std::cos(angles[i]) > 0 ? w - crownX : crownX) - 10;
        const double length = std::min(w * lengths[i] + scatter.Range(-4, 4), room / reach);
        frond(cr, crownX, crownY, angles[i], length, green);
    }
    PaintBall(cr, crownX, crownY, 5, Hex(0x6f8a2a));
}

// Draws a pine: shadow, short trunk and grass, then stacked tiers from the top down. Each tier is
// a shaded triangle with a scalloped lower edge, needles and a gloss. Lower tiers are drawn later
// and overlap the foot of the tier above.
void pine(cairo_t* cr, double w, double h, int tiers, TRgb base, std::uint32_t seed)
{
    const double cx = w * 0.5, footY = h - 8;
    GroundShadow(cr, cx + 4, footY, w * 0.34, 8);
    PaintTrunk(cr, cx, footY, cx, footY - 30, 14, 10, 0, Hex(0x8a5a2b));
    grassTufts(cr, cx, footY + 2, w * 0.4, seed);
    const double top = 8, bottom = footY - 16;
    // The last tier's base lands at top + (0.62·tiers + 0.53)·tierHeight, just short of bottom.
    // Example: h 160 and 4 tiers give a range of 128 and tierHeight ≈ 40.5. The apexes then fall
    // at 8, 33.1, 58.2 and 83.3, and the last base at about 130, a little above bottom at 136.
    const double tierHeight = (bottom - top) / (tiers * 0.72 + 0.28);
    for (int tier = 0; tier < tiers; ++tier) {
        const double apex = top + tier * tierHeight * 0.62;
        // The top tier is a little shorter than the others.
        const double baseY = apex + tierHeight * (tier == 0 ? 1.0 : 1.15);
        // The half-width grows with each tier. With w 100 and 4 tiers it is 25.5 for the top tier
        // and 48 for the bottom one.
        const double half = (w * 0.18) + (w * 0.3) * (tier + 1) / tiers;
        cairo_new_path(cr);
        cairo_move_to(cr, cx, apex);
        cairo_curve_to(cr, cx + half * 0.3, apex + tierHeight * 0.4, cx + half * 0.8, baseY - 8, cx + half, baseY - 2);
        // A scalloped lower edge.
        const int scallops = 3 + tier;
        for (int s = scallops; s > 0; --s) {
            const double x0 = cx - half + 2 * half * s / scallops;
            const double x1 = cx - half + 2 * half * (s - 1) / scallops;
            cairo_curve_to(cr, x0 - 2, baseY + 5, x1 + 2, baseY + 5, x1, baseY - (s == 1 ? 2 : 0));
        }
        cairo_curve_to(cr, cx - half * 0.8, baseY - 8, cx - half * 0.3, apex + tierHeight * 0.4, cx, apex);
        cairo_close_path(cr);
        SoftShadow(cr, 2, 3, 2, 0.3);
        cairo_pattern_t* fill = cairo_pattern_create_linear(cx - half, apex, cx + half, baseY);
        AddStop(fill, 0, Lighter(base, 0.35));
        AddStop(fill, 0.5, base);
        AddStop(fill, 1, Darker(base, 0.3));
        cairo_set_source(cr, fill);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(fill);
        StrokeOutline(cr, Darker(base, 0.55), 1.4);
        // Needles: short strokes fanning down from the middle line.
        TScatter needles(seed + tier);
        for (int n = 0; n < 10 + tier * 4; ++n) {
            const double t = needles.Next();
            // Needles span from 8 below the apex to 2 above baseY. Their sideways spread grows
            // with depth, so they stay within the widening triangle.
            const double y = apex + 8 + t * (baseY - apex - 10);
            const double spread = (half * 0.85) * (y - apex) / (baseY - apex);
            const double x = cx + needles.Range(-spread, spread);
            cairo_move_to(cr, x, y);
            // Each needle points down and away from the centre line. Left needles are light and
            // right ones are dark.
            cairo_line_to(cr, x + (x < cx ? -3 : 3), y + 4);
            StrokeOutline(cr, x < cx ? Lighter(base, 0.45) : Darker(base, 0.4), 1, 0.5);
        }
        Gloss(cr, cx - half * 0.35, apex + (baseY - apex) * 0.55, half * 0.25, 3, 0.35, -30);
    }
}

// A round fruit tree: trunk with two arms, a canopy and fruit.
void fruitTree(cairo_t* cr, double w, double h, const std::vector<TPuff>& puffs, TRgb leafColour, TRgb fruit,
               int fruits, std::uint32_t seed)
{
    const double cx = w * 0.5, footY = h - 8;
    GroundShadow(cr, cx + 6, footY, w * 0.36, 8);
    // The main trunk and two thinner arms reach out to about 18% and 20% of the width on either
    // side. The canopy drawn next covers their tops.
    PaintTrunk(cr, cx, footY, cx + 2, h * 0.45, 18, 9, -4, Hex(0x8a5a2b));
    PaintTrunk(cr, cx + 1, h * 0.62, cx - w * 0.18, h * 0.42, 7, 4, 3, Hex(0x8a5a2b));
    PaintTrunk(cr, cx + 2, h * 0.58, cx + w * 0.2, h * 0.4, 7, 4, -3, Hex(0x8a5a2b));
    grassTufts(cr, cx, footY + 2, w * 0.35, seed);
    PaintCanopy(cr, puffs, leafColour, seed);
    // The fruit get their own seed, 7·seed + 1, so 61 becomes 428.
    TScatter scatter(seed * 7 + 1);
    for (int f = 0; f < fruits; ++f) {
        // Fruit cycle through the puffs by index, so 9 fruit on 5 puffs put two on each of the
        // first four and one on the fifth. Each lands at a random angle, 20% to 70% of its puff's
        // radius from the puff centre.
        const TPuff& p = puffs[f % puffs.size()];
        const double a = scatter.Range(0, 2 * M_PI), d = scatter.Range(0.2, 0.7) * p.R;
        PaintBall(cr, p.X + d * std::cos(a), p.Y + d * std::sin(a), scatter.Range(4.2, 5.4), fruit);
    }
}

// Five rounded petals round a centre.
void blossom(cairo_t* cr, double cx, double cy, double r, TRgb petal, TRgb heart, double turn)
{
    // Each petal is a circle of half the flower radius, centred 0.55r out. All five are lit from
    // the flower centre so they share one light, and later petals overlap earlier ones. turn
    // rotates the whole ring.
    for (int p = 0; p < 5; ++p) {
        const double a = turn + p * 2 * M_PI / 5;
        cairo_new_path(cr);
        EllipsePath(cr, cx + r * 0.55 * std::cos(a), cy + r * 0.55 * std::sin(a), r * 0.5, r * 0.5);
        FillLit(cr, cx, cy, r, petal);
        StrokeOutline(cr, Darker(petal, 0.45), 0.8, 0.8);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.3, 0, 2 * M_PI);
    SetColor(cr, heart);
    cairo_fill(cr);
}

// Draws a blossom tree: a bent trunk with two arms, a pink canopy with fewer leaf marks (0.6),
// blossoms spread over the puffs and fallen petals on the ground.
void sakura(cairo_t* cr, double w, double h, const std::vector<TPuff>& puffs, std::uint32_t seed)
{
    const double cx = w * 0.5, footY = h - 8;
    GroundShadow(cr, cx + 6, footY, w * 0.36, 8);
    const TRgb bark = Hex(0x6b3d2a);
    PaintTrunk(cr, cx, footY, cx - 4, h * 0.5, 16, 8, 6, bark);
    PaintTrunk(cr, cx - 3, h * 0.6, cx - w * 0.3, h * 0.36, 7, 3, 5, bark);
    PaintTrunk(cr, cx - 2, h * 0.56, cx + w * 0.28, h * 0.32, 7, 3, -6, bark);
    grassTufts(cr, cx, footY + 2, w * 0.3, seed);
    PaintCanopy(cr, puffs, Hex(0xf59ac0), seed, 0.6);
    // The blossoms and then the fallen petals draw from this one scatter in turn.
    TScatter scatter(seed + 3);
    for (int b = 0; b < 14; ++b) {
        // Blossoms cycle through the puffs like fruit: 14 blossoms on 6 puffs put three on each of
        // the first two and two on each of the rest.
        const TPuff& p = puffs[b % puffs.size()];
        const double a = scatter.Range(0, 2 * M_PI), d = scatter.Range(0.1, 0.75) * p.R;
        blossom(cr, p.X + d * std::cos(a), p.Y + d * std::sin(a), scatter.Range(3.5, 4.8), Hex(0xfff0f6),
                Hex(0xe0406e), scatter.Range(0, 1));
    }
    // Petals drifting to the ground.
    for (int p = 0; p < 7; ++p) {
        // Fallen petals land between 70% of the height and the foot line, and between 10% and 90%
        // across.
        const double x = scatter.Range(w * 0.1, w * 0.9), y = scatter.Range(h * 0.7, footY);
        cairo_new_path(cr);
        EllipsePath(cr, x, y, 2.2, 1.3);
        SetColor(cr, Hex(0xf7b6d2), 0.9);
        cairo_fill(cr);
    }
}

// Draws a trunk that zigzags up in bends straight segments, outlined by two strokes. A topiary
// cluster sits at each joint above the foot.
void zigzag(cairo_t* cr, double w, double h, int bends, TRgb ball, std::uint32_t seed)
{
    const double footY = h - 8, cx = w * 0.5;
    GroundShadow(cr, cx + 5, footY, w * 0.3, 7);
    std::vector<std::pair<double, double>> joints;
    const double top = 34;
    // There are bends + 1 joints. The foot and the top stay on the centre line, and the inner
    // joints alternate 20% of the width to the left (odd j) and right (even j). The joints rise
    // evenly from the foot to y = 34. Example: bends 3 and w 100 give x = 50, 30, 70, 50.
    for (int j = 0; j <= bends; ++j) {
        const double t = j / static_cast<double>(bends);
        joints.emplace_back(cx + (j == 0 || j == bends ? 0 : (j % 2 ? -1 : 1) * w * 0.2), footY - t * (footY - top));
    }
    // A 10-wide dark stroke and then a 7-wide lighter one on the same line leave a 1.5-unit dark
    // edge on each side.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_move_to(cr, joints[0].first, joints[0].second);
        for (std::size_t j = 1; j < joints.size(); ++j) cairo_line_to(cr, joints[j].first, joints[j].second);
        if (pass == 0)
            StrokeOutline(cr, Hex(0x4a2c10), 10);
        else
            StrokeOutline(cr, Hex(0x9a6a34), 7);
    }
    grassTufts(cr, cx, footY + 2, w * 0.3, seed);
    // A round topiary ball at every bend, the biggest on top, with a spiral curl.
    for (std::size_t j = 1; j < joints.size(); ++j) {
        // The top ball has radius 0.26w and is raised 0.6r above the last joint. Each lower ball
        // has radius 0.13w plus 1.5 per joint and is pushed half its radius outward, away from the
        // centre line. Example: w 100 and bends 3, with joint 1 at x 30, give r 14.5 and a centre
        // x of 22.75.
        const double r = j + 1 == joints.size() ? w * 0.26 : w * 0.13 + j * 1.5;
        const double x = joints[j].first + (j + 1 == joints.size() ? 0 : (joints[j].first < cx ? -r * 0.5 : r * 0.5));
        const double y = joints[j].second - (j + 1 == joints.size() ? r * 0.6 : 2);
        // Each cluster is a main puff plus two 0.7-size puffs lower left and right. seed + j
        // varies the leaf marks from ball to ball.
        PaintCanopy(cr, {{x, y, r}, {x - r * 0.45, y + r * 0.25, r * 0.7}, {x + r * 0.45, y + r * 0.25, r * 0.7}},
                    ball, seed + static_cast<std::uint32_t>(j), 0.5);
        if (j + 1 == joints.size()) {
            cairo_new_path(cr);
            // The curl has 41 points turning 0.3 rad each, nearly two turns. Its radius shrinks
            // from 0.55r to under a tenth of that, and y is squashed to 85%. cairo_line_to on an
            // empty path acts as a move_to, so the first point starts the curl.
            for (int s = 0; s <= 40; ++s) {
                const double a = s * 0.3, rr = r * 0.55 * (1 - s / 44.0);
                cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a) * 0.85);
            }
            StrokeOutline(cr, Lighter(ball, 0.5), 1.6, 0.6);
        }
    }
}

// A giant flower on a tall curved stalk, its bell of petals spotted.
void giantFlower(cairo_t* cr, double w, double h, TRgb petal, TRgb spot, double lean, double headY, std::uint32_t seed)
{
    const double footX = w * 0.5, footY = h - 8;
    GroundShadow(cr, footX + 4, footY, w * 0.32, 7);
    // The head sits lean units from the centre line, at the height headY that the caller chooses.
    const double headX = w * 0.5 + lean;
    cairo_new_path(cr);
    cairo_move_to(cr, footX, footY);
    cairo_curve_to(cr, footX - lean * 0.6, footY - h * 0.35, headX - lean * 0.2, headY + h * 0.3, headX, headY + 14);
    StrokeOutline(cr, Hex(0x1f5a14), 9);
    // The same stalk curve is stroked twice, wide and dark and then narrow and light, because each
    // stroke clears the path.
    cairo_move_to(cr, footX, footY);
    cairo_curve_to(cr, footX - lean * 0.6, footY - h * 0.35, headX - lean * 0.2, headY + h * 0.3, headX, headY + 14);
    StrokeOutline(cr, Hex(0x5cb83e), 6);
    leaf(cr, footX, footY - 6, -2.6, w * 0.42, 10, 8, Hex(0x4caf3a));
    leaf(cr, footX, footY - 10, -0.55, w * 0.44, 11, 6, Hex(0x3fa535));
    // The third leaf grows from partway up the stalk. For a negative lean, 1.6 is subtracted from
    // its angle, so it points up and left instead of up and right.
    leaf(cr, footX - lean * 0.3, footY - h * 0.35, -0.9 + (lean < 0 ? -1.6 : 0), w * 0.3, 8, 6, Hex(0x58b83e));
    grassTufts(cr, footX, footY + 2, w * 0.35, seed);
    // The bell: five big petals round a golden heart, opening upwards.
    const double r = w * 0.36;
    // Angles from -2.6 to -0.54 all lie in the upper half, since a negative sine is up. The petals
    // fan over the top of the head like a bell opening upward.
    const double angles[] = {-2.6, -2.0, -1.57, -1.14, -0.54};
    for (int p = 0; p < 5; ++p) {
        const double a = angles[p];
        // Petal centres lie on an ellipse 0.55r wide and 0.45r tall, centred 6 below headY.
        const double px = headX + r * 0.55 * std::cos(a), py = headY + r * 0.45 * std::sin(a) + 6;
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, px, py);
        // Rotating by a + π/2 lines the petal's local y axis up with the line through the head
        // centre, so each petal points out from the head. After the restore the path keeps its
        // placed shape and is lit and outlined in unrotated space.
        cairo_rotate(cr, a + M_PI / 2);
        cairo_move_to(cr, 0, r * 0.55);
        cairo_curve_to(cr, -r * 0.55, r * 0.3, -r * 0.5, -r * 0.45, 0, -r * 0.55);
        cairo_curve_to(cr, r * 0.5, -r * 0.45, r * 0.55, r * 0.3, 0, r * 0.55);
        cairo_restore(cr);
        SoftShadow(cr, 1.5, 2, 1.5, 0.25);
        FillLit(cr, px, py, r * 0.6, petal);
        StrokeOutline(cr, Darker(petal, 0.55), 1.3);
        // Seeding with seed + p gives each petal its own four spots. They fall within ±0.2r across
        // and from 0.3r above to 0.15r below the petal centre.
        TScatter spots(seed + p);
        for (int s = 0; s < 4; ++s) {
            const double sx = px + spots.Range(-r * 0.2, r * 0.2), sy = py + spots.Range(-r * 0.3, r * 0.15);
            cairo_new_path(cr);
            cairo_arc(cr, sx, sy, spots.Range(1.4, 2.6), 0, 2 * M_PI);
            SetColor(cr, spot, 0.9);
            cairo_fill(cr);
        }
    }
    PaintBall(cr, headX, headY + 8, r * 0.28, Hex(0xffd335));
    // Six dots about 60° apart (1.05 rad) ring the golden heart at 0.14r from its centre.
    for (int dot = 0; dot < 6; ++dot) {
        const double a = dot * 1.05;
        cairo_new_path(cr);
        cairo_arc(cr, headX + r * 0.14 * std::cos(a), headY + 8 + r * 0.14 * std::sin(a), 1, 0, 2 * M_PI);
        SetColor(cr, Hex(0xb86a10), 0.8);
        cairo_fill(cr);
    }
    Gloss(cr, headX - r * 0.35, headY - r * 0.1, r * 0.2, r * 0.1, 0.6, -30);
}

// A giant stalk: a striped column that curls into a fiddlehead at the top, with leaves.
void giantStalk(cairo_t* cr, double w, double h, double curl, std::uint32_t seed)
{
    const double footX = w * 0.5, footY = h - 8;
    GroundShadow(cr, footX + 4, footY, w * 0.36, 7);
    // A bigger curl lowers the top, so curl 14 gives topY 28.6.
    const double topY = 16 + curl * 0.9;
    cairo_new_path(cr);
    cairo_move_to(cr, footX, footY);
    // The stalk ends at (footX, topY + curl), which is the spiral's first point: at s = 0 the
    // angle is π and rr is curl, so x = footX + curl - curl. The stalk and the spiral therefore
    // join without a gap.
    cairo_curve_to(cr, footX - 6, footY - h * 0.4, footX + 6, topY + h * 0.3, footX, topY + curl);
    // The fiddlehead: a spiral of shrinking radius.
    for (int s = 0; s <= 50; ++s) {
        // The spiral has 51 points turning 0.16 rad each, about 1.3 turns, around (footX + curl,
        // topY + curl). Its radius shrinks from curl to curl / 6.
        const double a = M_PI + s * 0.16, rr = curl * (1 - s / 60.0);
        cairo_line_to(cr, footX + curl + rr * std::cos(a), topY + curl + rr * std::sin(a) * 1.0 - curl * 0.0);
    }
    // The stalk is copied so it can be stroked three times: a dark 12-wide stroke, a green 9-wide
    // one and a thin pale highlight.
    cairo_path_t* stalk = cairo_copy_path(cr);
    StrokeOutline(cr, Hex(0x1f5a14), 12);
    cairo_append_path(cr, stalk);
    StrokeOutline(cr, Hex(0x8cc04a), 9);
    cairo_append_path(cr, stalk);
    StrokeOutline(cr, Hex(0xc8ec8a), 2.5, 0.6);
    cairo_path_destroy(stalk);
    // Stripes across the stalk.
    for (int band = 1; band < 7; ++band) {
        // Six stripes are evenly spaced from the foot up to where the curl starts. Each stripe is
        // a slanted dash 8 units wide.
        const double y = footY - band * (footY - topY - curl) / 7;
        cairo_move_to(cr, footX - 4, y + 1);
        cairo_line_to(cr, footX + 4, y - 1);
        StrokeOutline(cr, Hex(0x3f8a2a), 1.2, 0.7);
    }
    TScatter scatter(seed);
    for (int l = 0; l < 4; ++l) {
        // Leaves climb 18% of the stalk height per step and alternate right (even l) and left,
        // each 3 units shorter than the last. Each angle is tilted up to 0.3 rad further toward
        // straight up.
        const double y = footY - 8 - l * (footY - topY) * 0.18;
        const bool right = l % 2 == 0;
        leaf(cr, footX + (right ? 2 : -2), y, right ? -0.5 - scatter.Range(0, 0.3) : -2.6 + scatter.Range(0, 0.3),
             w * 0.42 - l * 3, 7, 5, Hex(0x4caf3a));
    }
    grassTufts(cr, footX, footY + 2, w * 0.4, seed);
}

void bush(cairo_t* cr, double w, double h, const std::vector<TPuff>& puffs, TRgb base, std::uint32_t seed)
{
    GroundShadow(cr, w * 0.52, h - 9, w * 0.44, 7);
    // The grass is drawn before the canopy, so the canopy covers the blade tops.
    grassTufts(cr, w * 0.5, h - 6, w * 0.7, seed);
    PaintCanopy(cr, puffs, base, seed);
}

void berries(cairo_t* cr, const std::vector<TPuff>& puffs, TRgb berry, int count, std::uint32_t seed)
{
    TScatter scatter(seed);
    // Each step paints a pair of balls, radius 3.2 and 2.8, with the second 3.5 right and 1.5
    // down, so count 7 gives 14 balls. Pairs cycle through the puffs, 15% to 70% of the radius
    // from the centre.
    for (int b = 0; b < count; ++b) {
        const TPuff& p = puffs[b % puffs.size()];
        const double a = scatter.Range(0, 2 * M_PI), d = scatter.Range(0.15, 0.7) * p.R;
        const double x = p.X + d * std::cos(a), y = p.Y + d * std::sin(a);
        PaintBall(cr, x, y, 3.2, berry);
        PaintBall(cr, x + 3.5, y + 1.5, 2.8, berry);
    }
}

void golden(cairo_t* cr, double w, double h, const std::vector<TPuff>& puffs, std::uint32_t seed)
{
    bush(cr, w, h, puffs, Hex(0xf2b51f), seed);
    TScatter scatter(seed + 5);
    // Five twinkles cycle through the puffs, each within half a radius of the puff centre and
    // sized 3 to 6.
    for (int s = 0; s < 5; ++s) {
        const TPuff& p = puffs[s % puffs.size()];
        Twinkle(cr, p.X + scatter.Range(-p.R, p.R) * 0.5, p.Y + scatter.Range(-p.R, p.R) * 0.5, scatter.Range(3, 6),
                0.9);
    }
}

void bonsai(cairo_t* cr, double w, double h, bool tall, std::uint32_t seed)
{
    const double cx = w * 0.5, potTop = h - 24;
    GroundShadow(cr, cx + 3, h - 6, w * 0.38, 6);
    // The twisted trunk.
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 2, potTop + 2);
    // The tall variant's trunk ends 40 above the pot and leans left; the short one ends 30 above
    // and leans right. The curve is stroked twice, dark and then light, for an outlined branch.
    cairo_curve_to(cr, cx - 16, potTop - 12, cx + 14, potTop - 20, cx + (tall ? -4 : 6), potTop - (tall ? 40 : 30));
    StrokeOutline(cr, Hex(0x4a2c10), 9);
    cairo_move_to(cr, cx - 2, potTop + 2);
    cairo_curve_to(cr, cx - 16, potTop - 12, cx + 14, potTop - 20, cx + (tall ? -4 : 6), potTop - (tall ? 40 : 30));
    StrokeOutline(cr, Hex(0x9a6a34), 6);
    // Flat cloud pads of leaves.
    const double top = potTop - (tall ? 40 : 30);
    // The leaf pads are drawn after the trunk and cover its tip. The third pad appears only on the
    // tall variant.
    PaintCanopy(cr, {{cx - 18, top + 16, 9}, {cx - 9, top + 12, 10}, {cx - 26, top + 19, 6}}, Hex(0x3f9a45), seed,
                0.5);
    PaintCanopy(cr, {{cx + 4, top - 2, 11}, {cx + 15, top + 1, 9}, {cx - 7, top + 2, 8}}, Hex(0x4caf3a), seed + 1,
                0.5);
    if (tall) PaintCanopy(cr, {{cx + 20, top + 18, 8}, {cx + 28, top + 20, 6}}, Hex(0x3f9a45), seed + 2, 0.5);
    // The glazed pot.
    cairo_new_path(cr);
    // The pot is drawn after the trunk, whose foot starts 2 below potTop, so the pot covers it.
    // Its sides curve in from ±0.36w at the rim to ±0.2w at h - 7.
    cairo_move_to(cr, cx - w * 0.36, potTop);
    cairo_line_to(cr, cx + w * 0.36, potTop);
    cairo_curve_to(cr, cx + w * 0.34, potTop + 12, cx + w * 0.28, h - 8, cx + w * 0.2, h - 7);
    cairo_line_to(cr, cx - w * 0.2, h - 7);
    cairo_curve_to(cr, cx - w * 0.28, h - 8, cx - w * 0.34, potTop + 12, cx - w * 0.36, potTop);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 2, 1.5, 0.3);
    FillLit(cr, cx, potTop + 8, w * 0.4, Hex(0x3f8fd8));
    StrokeOutline(cr, Hex(0x153d6a), 1.4);
    // The rim is a rounded bar 0.8w wide and 6 tall straddling potTop. It is drawn over the pot's
    // top edge.
    RoundedRectPath(cr, cx - w * 0.4, potTop - 4, w * 0.8, 6, 3);
    FillVertical(cr, potTop - 4, potTop + 2, Hex(0x8cc8f4), Hex(0x2f6fb0), true);
    StrokeOutline(cr, Hex(0x153d6a), 1.2);
    Gloss(cr, cx - w * 0.15, potTop + 7, w * 0.12, 3, 0.7);
}

void mushroom(cairo_t* cr, double x, double footY, double stem, double cap, TRgb capColour, std::uint32_t seed)
{
    // The stem is 0.56 cap wide with corners of 0.2 cap. It is painted first so the cap covers its
    // top.
    RoundedRectPath(cr, x - cap * 0.28, footY - stem, cap * 0.56, stem, cap * 0.2);
    SoftShadow(cr, 1.5, 1.5, 1.2, 0.3);
    cairo_pattern_t* fill = cairo_pattern_create_linear(x - cap * 0.3, 0, x + cap * 0.3, 0);
    AddStop(fill, 0, Hex(0xfffaf0));
    AddStop(fill, 1, Hex(0xe0cdb0));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    StrokeOutline(cr, Hex(0x8a6a44), 1.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x - cap, footY - stem + 2);
    // The dome's control points sit 1.05 cap + 2 above the rim ends, so its peak is about three
    // quarters of that above them. The underside sags 3 below the rim ends.
    cairo_curve_to(cr, x - cap, footY - stem - cap * 1.05, x + cap, footY - stem - cap * 1.05, x + cap, footY - stem + 2);
    cairo_curve_to(cr, x + cap * 0.5, footY - stem + 6, x - cap * 0.5, footY - stem + 6, x - cap, footY - stem + 2);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 2.5, 1.5, 0.3);
    FillLit(cr, x, footY - stem - cap * 0.35, cap, capColour);
    StrokeOutline(cr, Darker(capColour, 0.55), 1.4);
    TScatter scatter(seed);
    for (int s = 0; s < 5; ++s) {
        // Five white spots fall within ±0.65 cap across and from 0.15 to 0.6 cap above the stem
        // top.
        const double sx = x + scatter.Range(-0.65, 0.65) * cap, sy = footY - stem - scatter.Range(0.15, 0.6) * cap;
        cairo_new_path(cr);
        EllipsePath(cr, sx, sy, cap * 0.13, cap * 0.1);
        SetColor(cr, Hex(0xffffff), 0.95);
        cairo_fill(cr);
    }
    Gloss(cr, x - cap * 0.35, footY - stem - cap * 0.55, cap * 0.3, cap * 0.12, 0.6, -25);
}

void furball(cairo_t* cr, double x, double y, double r, std::uint32_t seed)
{
    TScatter scatter(seed);
    // A soft pompom: a lit ball ringed by short hairs.
    cairo_new_path(cr);
    // There are 36 teeth. Each adds a tip at a random 1.0 to 1.18 r and a notch at 0.9r, 0.09 rad
    // further on, for a shaggy edge. The first line_to starts the path.
    for (int hair = 0; hair < 36; ++hair) {
        const double a = hair * 2 * M_PI / 36, rr = r * scatter.Range(1.0, 1.18);
        cairo_line_to(cr, x + rr * std::cos(a), y + rr * std::sin(a));
        cairo_line_to(cr, x + r * 0.9 * std::cos(a + 0.09), y + r * 0.9 * std::sin(a + 0.09));
    }
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 1.5, 0.3);
    FillLit(cr, x, y, r, Hex(0xf26ab0));
    StrokeOutline(cr, Hex(0x8a1e5a), 1.1);
    // Fourteen 3-unit hairs point outward from random spots within 0.7r. They continue the same
    // scatter sequence as the outline.
    for (int hair = 0; hair < 14; ++hair) {
        const double a = scatter.Range(0, 2 * M_PI), d = scatter.Range(0, r * 0.7);
        cairo_move_to(cr, x + d * std::cos(a), y + d * std::sin(a));
        cairo_line_to(cr, x + (d + 3) * std::cos(a), y + (d + 3) * std::sin(a));
        StrokeOutline(cr, Hex(0xffc8e6), 0.9, 0.7);
    }
    Gloss(cr, x - r * 0.3, y - r * 0.35, r * 0.4, r * 0.22, 0.7);
}

void stem(cairo_t* cr, double x0, double y0, double x1, double y1, double bend)
{
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        // Both control points sit at mid-height, shifted sideways by bend and by half of bend. The
        // dark 4.2-wide pass lies under the light 2.4-wide one.
        cairo_curve_to(cr, x0 + bend, (y0 + y1) / 2, x1 + bend * 0.5, (y0 + y1) / 2, x1, y1);
        StrokeOutline(cr, pass == 0 ? Hex(0x1f5a14) : Hex(0x58b83e), pass == 0 ? 4.2 : 2.4);
    }
}

void poppy(cairo_t* cr, double x, double y, double r, double turn)
{
    // Four petals lie 90° apart as ellipses 0.62r by 0.5r. Their vertical offset is squashed to
    // 80%, and all are lit from the flower centre at 1.1r.
    for (int p = 0; p < 4; ++p) {
        const double a = turn + p * M_PI / 2;
        cairo_new_path(cr);
        EllipsePath(cr, x + r * 0.45 * std::cos(a), y + r * 0.45 * std::sin(a) * 0.8, r * 0.62, r * 0.5);
        FillLit(cr, x, y, r * 1.1, Hex(0xec2a35));
        StrokeOutline(cr, Hex(0x7a0c14), 1.1);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.28, 0, 2 * M_PI);
    SetColor(cr, Hex(0x2a1a1a));
    cairo_fill(cr);
    // Six yellow dots 60° apart sit at 0.38r, just outside the 0.28r dark centre.
    for (int d = 0; d < 6; ++d) {
        const double a = d * M_PI / 3;
        cairo_new_path(cr);
        cairo_arc(cr, x + r * 0.38 * std::cos(a), y + r * 0.38 * std::sin(a), 0.9, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffd335));
        cairo_fill(cr);
    }
    Gloss(cr, x - r * 0.4, y - r * 0.4, r * 0.3, r * 0.15, 0.6, -30);
}

void sunflower(cairo_t* cr, double x, double y, double r)
{
    // Sixteen petal ellipses, 0.5r by 0.2r, are centred 0.75r out with their long axis pointing
    // radially. They are lit from the flower centre, and the disc drawn after them covers their
    // inner ends.
    for (int p = 0; p < 16; ++p) {
        const double a = p * 2 * M_PI / 16;
        cairo_save(cr);
        cairo_translate(cr, x + r * 0.75 * std::cos(a), y + r * 0.75 * std::sin(a));
        cairo_rotate(cr, a);
        cairo_new_path(cr);
        EllipsePath(cr, 0, 0, r * 0.5, r * 0.2);
        cairo_restore(cr);
        FillLit(cr, x, y, r * 1.3, Hex(0xffd335));
        StrokeOutline(cr, Hex(0xa86a00), 0.9);
    }
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r * 0.55, 0, 2 * M_PI);
    FillLit(cr, x, y, r * 0.55, Hex(0x7a4a20));
    StrokeOutline(cr, Hex(0x3a200a), 1.1);
    for (int s = 0; s < 14; ++s) {
        // The seeds follow a sunflower spiral. Each turns 2.4 rad, close to the golden angle, and
        // its distance grows with the square root of its index, so the seeds spread evenly.
        // Example: s = 0 lies at about 0.085r and s = 13 at about 0.44r.
        const double a = s * 2.4, d = r * 0.45 * std::sqrt((s + 0.5) / 14);
        cairo_new_path(cr);
        cairo_arc(cr, x + d * std::cos(a), y + d * std::sin(a), 0.9, 0, 2 * M_PI);
        SetColor(cr, Hex(0x3a200a), 0.8);
        cairo_fill(cr);
    }
    Gloss(cr, x - r * 0.2, y - r * 0.25, r * 0.22, r * 0.12, 0.5);
}

// A round cactus ball with ribs and spines.
void cactusBall(cairo_t* cr, double x, double y, double rx, double ry)
{
    cairo_new_path(cr);
    EllipsePath(cr, x, y, rx, ry);
    SoftShadow(cr, 2, 2.5, 1.5, 0.3);
    FillLit(cr, x, y, std::max(rx, ry), Hex(0x4caf3a));
    StrokeOutline(cr, Hex(0x1f5a14), 1.4);
    for (int rib = -2; rib <= 2; ++rib) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx * (0.22 + 0.19 * std::abs(rib)) + 0.1, ry);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, -M_PI / 2, M_PI / 2);
        cairo_restore(cr);
        if (rib < 0) {
            cairo_save(cr);
            cairo_translate(cr, 2 * x, 0);
            cairo_scale(cr, -1, 1);
            cairo_restore(cr);
        }
        StrokeOutline(cr, Hex(0x2f7f2a), 0.9, rib == 0 ? 0 : 0.5);
    }
    // Nine small crosses sit 0.6 rad apart, from angle -2.6 to 2.2, on an ellipse at 75% of the
    // radii.
    for (int s = 0; s < 9; ++s) {
        const double a = -2.6 + s * 0.6, sx = x + rx * 0.75 * std::cos(a), sy = y + ry * 0.75 * std::sin(a);
        cairo_move_to(cr, sx - 1.5, sy - 1.5);
        cairo_line_to(cr, sx + 1.5, sy + 1.5);
        cairo_move_to(cr, sx + 1.5, sy - 1.5);
        cairo_line_to(cr, sx - 1.5, sy + 1.5);
        StrokeOutline(cr, Hex(0xfff4d0), 0.8, 0.9);
    }
    Gloss(cr, x - rx * 0.3, y - ry * 0.4, rx * 0.35, ry * 0.18, 0.55, -20);
}

}  // namespace

// The two palms lean opposite ways, with the crown 10 right of centre in one and 14 left in the
// other, and each has its own seed.
void PaintPalmTree1(cairo_t* cr, double w, double h) { palm(cr, w, h, 10, 11); }
void PaintPalmTree2(cairo_t* cr, double w, double h) { palm(cr, w, h, -14, 12); }

// The zigzag trees differ in bend count (3 and 2), ball colour and seed.
void PaintZigzagTree1(cairo_t* cr, double w, double h) { zigzag(cr, w, h, 3, Hex(0x36b89a), 21); }
void PaintZigzagTree2(cairo_t* cr, double w, double h) { zigzag(cr, w, h, 2, Hex(0x2fa8b0), 22); }

void PaintSpottedRoot1(cairo_t* cr, double w, double h)
{
    // Its head stays below the palm's crown behind it on the island.
    giantFlower(cr, w, h, Hex(0xe94a8c), Hex(0xffd6ea), -6, h * 0.5, 31);
}
void PaintSpottedRoot2(cairo_t* cr, double w, double h)
{
    // Here the head height comes from the width, w × 0.4, while the first variant uses half the
    // height.
    giantFlower(cr, w, h, Hex(0xa55be3), Hex(0xf0dcff), -6, w * 0.4, 32);
}

// The curl size sets both the spiral radius and how low the top sits.
void PaintStandingRoot1(cairo_t* cr, double w, double h) { giantStalk(cr, w, h, 14, 41); }
void PaintStandingRoot2(cairo_t* cr, double w, double h) { giantStalk(cr, w, h, 13, 42); }
void PaintStandingRoot3(cairo_t* cr, double w, double h) { giantStalk(cr, w, h, 11, 43); }

// The pines differ in tier count (4 and 5), green and seed.
void PaintPineTree1(cairo_t* cr, double w, double h) { pine(cr, w, h, 4, Hex(0x2f8f4a), 51); }
void PaintPineTree2(cairo_t* cr, double w, double h) { pine(cr, w, h, 5, Hex(0x247f48), 52); }

void PaintAppleTree1(cairo_t* cr, double w, double h)
{
    // Puff centres are fractions of w and h and radii are fractions of w, so the canopy scales
    // with the picture.
    fruitTree(cr, w, h,
              {{w * 0.5, h * 0.28, w * 0.22}, {w * 0.28, h * 0.38, w * 0.18}, {w * 0.72, h * 0.38, w * 0.18},
               {w * 0.4, h * 0.5, w * 0.17}, {w * 0.62, h * 0.5, w * 0.17}},
              Hex(0x4caf3a), Hex(0xec2a45), 9, 61);
}
void PaintAppleTree2(cairo_t* cr, double w, double h)
{
    fruitTree(cr, w, h,
              {{w * 0.45, h * 0.26, w * 0.2}, {w * 0.66, h * 0.3, w * 0.19}, {w * 0.26, h * 0.42, w * 0.17},
               {w * 0.5, h * 0.48, w * 0.2}, {w * 0.74, h * 0.48, w * 0.15}},
              Hex(0x58b83e), Hex(0xe83a3a), 8, 62);
}

void PaintSakuraTree1(cairo_t* cr, double w, double h)
{
    sakura(cr, w, h,
           {{w * 0.5, h * 0.26, w * 0.2}, {w * 0.25, h * 0.34, w * 0.17}, {w * 0.75, h * 0.32, w * 0.17},
            {w * 0.38, h * 0.46, w * 0.16}, {w * 0.64, h * 0.46, w * 0.16}, {w * 0.13, h * 0.42, w * 0.1}},
           71);
}
void PaintSakuraTree2(cairo_t* cr, double w, double h)
{
    sakura(cr, w, h,
           {{w * 0.45, h * 0.25, w * 0.2}, {w * 0.7, h * 0.3, w * 0.19}, {w * 0.24, h * 0.38, w * 0.16},
            {w * 0.52, h * 0.45, w * 0.17}, {w * 0.84, h * 0.42, w * 0.1}},
           72);
}

namespace {

void bigTree(cairo_t* cr, double w, double h, std::uint32_t seed, bool face)
{
    const double cx = w * 0.5, footY = h - 8;
    GroundShadow(cr, cx + 8, footY, w * 0.4, 10);
    // The faced variant gets a lighter bark, a much wider trunk (50 tapering to 34 instead of 34
    // to 18) and lighter leaves.
    const TRgb bark = face ? Hex(0x9a6432) : Hex(0x7a4a24);
    // Roots spreading into the grass.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 8, footY - 22);
        cairo_curve_to(cr, cx + side * 16, footY - 8, cx + side * 26, footY - 2, cx + side * 34, footY);
        cairo_line_to(cr, cx + side * 12, footY);
        cairo_close_path(cr);
        SetColor(cr, bark);
        cairo_fill_preserve(cr);
        StrokeOutline(cr, Darker(bark, 0.55), 1.3);
    }
    PaintTrunk(cr, cx, footY, cx, h * 0.42, face ? 50 : 34, face ? 34 : 18, 0, bark);
    PaintTrunk(cr, cx - 4, h * 0.48, cx - w * 0.26, h * 0.34, 10, 5, 4, bark);
    PaintTrunk(cr, cx + 4, h * 0.47, cx + w * 0.26, h * 0.32, 10, 5, -4, bark);
    grassTufts(cr, cx, footY + 2, w * 0.5, seed);
    const TRgb leaves = face ? Hex(0x5bb03a) : Hex(0x3d9a36);
    // The second tree of a pair leans its crown the other way, so the two are not twins.
    const double tilt = seed % 2 == 0 ? -1 : 1;
    PaintCanopy(cr,
                {{cx + tilt * w * 0.03, h * 0.2, w * 0.2},
                 {cx - w * 0.24, h * (0.27 + tilt * 0.03), w * 0.17},
                 {cx + w * 0.24, h * (0.26 - tilt * 0.03), w * 0.18},
                 {cx - w * 0.33, h * 0.4, w * 0.13},
                 {cx + w * 0.34, h * 0.4, w * 0.13},
                 {cx - w * 0.12, h * 0.38, w * 0.16},
                 {cx + w * 0.12, h * 0.38, w * 0.16}},
                leaves, seed);
    // Only the faced variant goes on to draw face, door, window and acorns.
    if (!face) return;
    // The kind face on the trunk, and the fairies' door and window below it.
    const double fy = h * 0.6;
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        // With y down, arcs from 1.1π to 1.9π run along the top of a circle, so each eye is a
        // short upward bow. A pink cheek sits 12 out and 7 below.
        cairo_arc(cr, cx + side * 8, fy, 4, M_PI * 1.1, M_PI * 1.9);
        StrokeOutline(cr, Hex(0x3a200a), 1.8);
        cairo_new_path(cr);
        EllipsePath(cr, cx + side * 12, fy + 7, 3.5, 2.2);
        SetColor(cr, Hex(0xff8a9a), 0.6);
        cairo_fill(cr);
    }
    cairo_new_path(cr);
    // An arc from 0.15π to 0.85π runs along the bottom of a circle, giving a smile.
    cairo_arc(cr, cx, fy + 7, 6, 0.15 * M_PI, 0.85 * M_PI);
    StrokeOutline(cr, Hex(0x3a200a), 1.8);
    // A round door with a golden knob.
    const double doorY = footY - 2;
    cairo_new_path(cr);
    // The door is 16 wide, with straight sides 12 tall and a semicircular top from the arc π to
    // 2π. Its gradient spans its full 20-unit height.
    cairo_move_to(cr, cx - 8, doorY);
    cairo_line_to(cr, cx - 8, doorY - 12);
    cairo_arc(cr, cx, doorY - 12, 8, M_PI, 2 * M_PI);
    cairo_line_to(cr, cx + 8, doorY);
    cairo_close_path(cr);
    FillVertical(cr, doorY - 20, doorY, Hex(0xd84a3a), Hex(0x8a1e14), true);
    StrokeOutline(cr, Hex(0x4a0c06), 1.3);
    PaintBall(cr, cx + 4, doorY - 9, 1.5, Hex(0xf2b51f));
    // A lit round window beside it.
    cairo_new_path(cr);
    // The window sits 17 right of centre and 22 above the door's foot. Its glow of radius 8 is
    // painted over it.
    cairo_arc(cr, cx + 17, doorY - 22, 4, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffe680));
    cairo_fill_preserve(cr);
    StrokeOutline(cr, Hex(0x4a2c10), 1.3);
    SoftLight(cr, cx + 17, doorY - 22, 8, Hex(0xfff2a0), 0.5);
    // Acorns hanging in the leaves.
    const double acorns[][2] = {{-0.2, 0.3}, {0.18, 0.22}, {0.3, 0.42}, {-0.32, 0.44}, {0.02, 0.12}};
    // Acorn x offsets are fractions of w from the centre and y positions are fractions of h. Each
    // acorn is a ball with a dark half-disc cap over its upper half, raised 2 units.
    for (const auto& a : acorns) {
        PaintBall(cr, cx + a[0] * w, h * a[1] + 3, 3.5, Hex(0xc08040));
        cairo_new_path(cr);
        cairo_arc(cr, cx + a[0] * w, h * a[1] + 1, 3.8, M_PI, 2 * M_PI);
        SetColor(cr, Hex(0x6b3d14));
        cairo_fill(cr);
    }
}

}  // namespace

void PaintBigTree1(cairo_t* cr, double w, double h) { bigTree(cr, w, h, 81, false); }
void PaintBigTree2(cairo_t* cr, double w, double h) { bigTree(cr, w, h, 82, false); }
void PaintFacedOakTree(cairo_t* cr, double w, double h) { bigTree(cr, w, h, 83, true); }

void PaintBerryBush1(cairo_t* cr, double w, double h)
{
    const std::vector<TPuff> puffs{{w * 0.32, h * 0.55, h * 0.28}, {w * 0.55, h * 0.42, h * 0.34},
                                   {w * 0.74, h * 0.58, h * 0.26}, {w * 0.5, h * 0.66, h * 0.24}};
    bush(cr, w, h, puffs, Hex(0x3b9a3a), 91);
    // The berries are painted after the bush so they sit on the leaves.
    berries(cr, puffs, Hex(0x5a4ae0), 7, 91);
}
void PaintBerryBush2(cairo_t* cr, double w, double h)
{
    const std::vector<TPuff> puffs{{w * 0.28, h * 0.6, h * 0.24}, {w * 0.48, h * 0.44, h * 0.32},
                                   {w * 0.7, h * 0.5, h * 0.3}, {w * 0.56, h * 0.68, h * 0.22}};
    bush(cr, w, h, puffs, Hex(0x3b9a3a), 92);
    berries(cr, puffs, Hex(0x5a4ae0), 7, 92);
}

void PaintYellowBush1(cairo_t* cr, double w, double h)
{
    golden(cr, w, h,
           {{w * 0.3, h * 0.58, h * 0.26}, {w * 0.52, h * 0.42, h * 0.33}, {w * 0.74, h * 0.58, h * 0.26},
            {w * 0.5, h * 0.68, h * 0.22}},
           101);
}
void PaintYellowBush2(cairo_t* cr, double w, double h)
{
    golden(cr, w, h,
           {{w * 0.34, h * 0.48, h * 0.3}, {w * 0.6, h * 0.42, h * 0.31}, {w * 0.78, h * 0.62, h * 0.22},
            {w * 0.2, h * 0.66, h * 0.2}, {w * 0.5, h * 0.66, h * 0.24}},
           102);
}

void PaintBonsai1(cairo_t* cr, double w, double h) { bonsai(cr, w, h, false, 111); }
void PaintBonsai2(cairo_t* cr, double w, double h) { bonsai(cr, w, h, true, 112); }

void PaintMushroom1(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w * 0.5, h - 9, w * 0.42, 6);
    grassTufts(cr, w * 0.5, h - 6, w * 0.8, 121);
    // Three mushrooms stand at slightly different foot lines, tallest in the middle, each with its
    // own seed. The grass goes first so the stems stand over it.
    mushroom(cr, w * 0.3, h - 8, h * 0.22, h * 0.22, Hex(0xec2a35), 121);
    mushroom(cr, w * 0.62, h - 6, h * 0.34, h * 0.3, Hex(0xec2a35), 122);
    mushroom(cr, w * 0.86, h - 7, h * 0.14, h * 0.14, Hex(0xec2a35), 123);
}
void PaintMushroom2(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w * 0.5, h - 9, w * 0.42, 6);
    grassTufts(cr, w * 0.5, h - 6, w * 0.8, 124);
    mushroom(cr, w * 0.62, h - 9, h * 0.2, h * 0.2, Hex(0xff7a20), 124);
    mushroom(cr, w * 0.36, h - 6, h * 0.32, h * 0.3, Hex(0xff7a20), 125);
}

void PaintPinkFurballs(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w * 0.5, h - 9, w * 0.42, 6);
    leaf(cr, w * 0.5, h - 8, -2.7, w * 0.4, 7, 5, Hex(0x4caf3a));
    leaf(cr, w * 0.5, h - 8, -0.45, w * 0.4, 7, 5, Hex(0x3fa535));
    const double heads[][3] = {{0.28, 0.42, 0.13}, {0.52, 0.26, 0.15}, {0.74, 0.45, 0.12}, {0.46, 0.55, 0.11}};
    // Every stem starts at the shared base and bends by (x - 0.5) × 10, so outer stems curve
    // outward; a head at 0.28 gives -2.2.
    for (const auto& head : heads) stem(cr, w * 0.5, h - 8, w * head[0], h * head[1], (head[0] - 0.5) * 10);
    std::uint32_t seed = 131;
    // Furballs come after all the stems so no stem crosses a head. Seeds run from 131 to 134.
    for (const auto& head : heads) furball(cr, w * head[0], h * head[1], w * head[2], seed++);
    grassTufts(cr, w * 0.5, h - 6, w * 0.6, 131);
}

void PaintBalloonCactus(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w * 0.5, h - 9, w * 0.42, 7);
    // A sandy mound for the cactus.
    cairo_new_path(cr);
    // The mound ellipse spans h - 17 to h - 3, the same range as its vertical gradient.
    EllipsePath(cr, w * 0.5, h - 10, w * 0.4, 7);
    FillVertical(cr, h - 17, h - 3, Hex(0xf7e2a8), Hex(0xd8ac68), true);
    StrokeOutline(cr, Hex(0xa07a40), 1.1);
    cactusBall(cr, w * 0.3, h - 26, w * 0.17, h * 0.16);
    cactusBall(cr, w * 0.66, h - 30, w * 0.2, h * 0.2);
    // The largest ball is drawn last, in front of the other two.
    cactusBall(cr, w * 0.5, h * 0.36, w * 0.22, h * 0.22);
    // This blossom sits 0.02h below the top of the big ball, whose centre is at 0.36h and radius
    // 0.22h. The second blossom sits the same 0.02h below the top of the right ball.
    blossom(cr, w * 0.5, h * 0.36 - h * 0.2, 7, Hex(0xff6ab0), Hex(0xffd335), 0.3);
    blossom(cr, w * 0.7, h - 30 - h * 0.18, 5, Hex(0xffd335), Hex(0xff9420), 0.1);
}

void PaintRedFlowers(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w * 0.5, h - 9, w * 0.45, 6);
    const double heads[][3] = {{0.18, 0.45, 8}, {0.36, 0.26, 10}, {0.55, 0.4, 9}, {0.72, 0.22, 10}, {0.86, 0.5, 7}};
    // Stem feet are pulled toward the middle at 0.3 + 0.4·x, so 0.18 gives 0.372w and 0.86 gives
    // 0.644w. Stems end 4 below each head centre. Head radii are fixed units and do not scale.
    for (const auto& head : heads) stem(cr, w * (0.3 + head[0] * 0.4), h - 8, w * head[0], h * head[1] + 4, 4);
    leaf(cr, w * 0.35, h - 8, -2.8, w * 0.25, 6, 4, Hex(0x4caf3a));
    leaf(cr, w * 0.6, h - 8, -0.4, w * 0.25, 6, 4, Hex(0x3fa535));
    double turn = 0.2;
    // turn is raised before each use, so the poppies get 0.7, 1.2, 1.7, 2.2 and 2.7.
    for (const auto& head : heads) poppy(cr, w * head[0], h * head[1], head[2], turn += 0.5);
    grassTufts(cr, w * 0.5, h - 6, w * 0.8, 141);
}

void PaintSunFlowers(cairo_t* cr, double w, double h)
{
    GroundShadow(cr, w * 0.45, h - 8, w * 0.42, 6);
    const double heads[][3] = {{0.24, 0.3, 13}, {0.56, 0.16, 15}, {0.8, 0.42, 11}};
    for (const auto& head : heads) {
        stem(cr, w * head[0] + 2, h - 6, w * head[0], h * head[1], 3);
        // Each head gets a stem and a leaf at 70% of the height. Leaves point left for heads left
        // of the middle and right otherwise.
        leaf(cr, w * head[0] + 1, h * 0.7, head[0] < 0.5 ? -2.7 : -0.5, w * 0.2, 6, 4, Hex(0x4caf3a));
    }
    // The heads are painted after all stems and leaves.
    for (const auto& head : heads) sunflower(cr, w * head[0], h * head[1], head[2]);
    grassTufts(cr, w * 0.45, h - 4, w * 0.8, 151);
}

namespace {

// ElosPictures returns the entries in this order. ElosPicture returns the first entry whose Name
// matches, so a repeated name would hide the later entry.
const TElosPicture kPictures[] = {
    {"ElosPalmTree2", PaintPalmTree2},         {"ElosPalmTree1", PaintPalmTree1},
    {"ElosZigzagTree1", PaintZigzagTree1},     {"ElosSpottedRoot1", PaintSpottedRoot1},
    {"ElosStandingRoot1", PaintStandingRoot1}, {"ElosPineTree1", PaintPineTree1},
    {"ElosPineTree2", PaintPineTree2},         {"ElosAppleTree1", PaintAppleTree1},
    {"ElosSakuraTree1", PaintSakuraTree1},     {"ElosSakuraTree2", PaintSakuraTree2},
    {"ElosCastleBase", PaintCastleBase},       {"ElosBridgePath", PaintBridgePath},
    {"ElosCastleTower1", PaintCastleTower1},   {"ElosCastleRoof", PaintCastleRoof},
    {"ElosCastleTower2", PaintCastleTower2},   {"ElosCastleLogo", PaintCastleLogo},
    {"ElosStandingRoot2", PaintStandingRoot2}, {"ElosBigTree1", PaintBigTree1},
    {"ElosBigTree2", PaintBigTree2},           {"ElosAppleTree2", PaintAppleTree2},
    {"ElosSpottedRoot2", PaintSpottedRoot2},   {"ElosFacedOakTree", PaintFacedOakTree},
    {"ElosZigzagTree2", PaintZigzagTree2},     {"ElosStandingRoot3", PaintStandingRoot3},
    {"ElosBerryBush1", PaintBerryBush1},       {"ElosBerryBush2", PaintBerryBush2},
    {"ElosBonsai1", PaintBonsai1},             {"ElosBonsai2", PaintBonsai2},
    {"ElosStone1", PaintStone1},               {"ElosStone2", PaintStone2},
    {"ElosMushroom1", PaintMushroom1},         {"ElosMushroom2", PaintMushroom2},
    {"ElosYellowBush1", PaintYellowBush1},     {"ElosYellowBush2", PaintYellowBush2},
    {"ElosPinkFurballs", PaintPinkFurballs},   {"ElosBalloonCactus", PaintBalloonCactus},
    {"ElosRainbow", PaintRainbow},             {"ElosPond", PaintPond},
    {"ElosRedFlowers", PaintRedFlowers},       {"ElosSunFlowers", PaintSunFlowers},
};

}  // namespace

// The span views the namespace-scope array, which lives for the whole run of the program.
std::span<const TElosPicture> ElosPictures() { return kPictures; }

// Searches the table linearly for an exact name match. An unknown name throws
// std::invalid_argument with the name in the message.
const TElosPicture& ElosPicture(std::string_view name)
{
    for (const TElosPicture& picture : kPictures)
        if (picture.Name == name) return picture;
    throw std::invalid_argument("no decoration picture " + std::string(name));
}
