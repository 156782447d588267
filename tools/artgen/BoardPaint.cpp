/*
 * Paints the board's locker pieces in three styles (outer shadow, frame, closed doors, emptied
 * interior and open floor), plus flowers, tools, the hammer, worm parts, the uni-fruit bubble, the
 * fruit blaster, the fruit bomb and a spider. The locker painters share one geometry: bodyPath and
 * LockerDoorsPath are built from kCellLeft/kCellTop and kDoorsInset, and each painter takes its
 * colour from LockerColor. A locker is layered by calling the shadow, then the frame, then the
 * doors or the inside, so each piece covers the one before it. Icon painters work in a 40-unit
 * design space, translated and scaled inside cairo_save/cairo_restore, so the caller's transform
 * is left as it was. The cell painters draw at fixed coordinates around kCellMid in a 46 x 46
 * cell.
 */
#include "BoardPaint.h"

#include "FruitPaint.h"

#include <cmath>
#include <initializer_list>

namespace {

// Indexed by style minus one; LockerColor is the only reader, and it clamps the index.
const TRgb kLockerColors[3] = {Hex(0xd08a3e), Hex(0x5f8fcf), Hex(0x8cc04a)};

// The outer body of each style: a square crate, a pillowy metal box, a basket wider at the top.
void bodyPath(cairo_t* cr, int style)
{
    // Clears any leftover path so the body shape is never appended to an earlier path when it is
    // filled, stroked or clipped.
    cairo_new_path(cr);
    switch (style) {
    case 1: RoundedRectPath(cr, kCellLeft, kCellTop, 46, 46, 4); break;
    case 2: RoundedRectPath(cr, kCellLeft, kCellTop, 46, 46, 12); break;
    // Style 3 and any other value draw the basket: 46 wide at the top, with corners bulging out to
    // -1 and 47, tapering to x 3..43 near the bottom, with rounded bottom corners at y 40..46.
    default:
        cairo_move_to(cr, kCellLeft + 3, kCellTop);
        cairo_line_to(cr, kCellLeft + 43, kCellTop);
        cairo_curve_to(cr, kCellLeft + 47, kCellTop, kCellLeft + 47, kCellTop + 4, kCellLeft + 46, kCellTop + 8);
        cairo_line_to(cr, kCellLeft + 43, kCellTop + 40);
        cairo_curve_to(cr, kCellLeft + 42.5, kCellTop + 45, kCellLeft + 40, kCellTop + 46, kCellLeft + 36, kCellTop + 46);
        cairo_line_to(cr, kCellLeft + 10, kCellTop + 46);
        cairo_curve_to(cr, kCellLeft + 6, kCellTop + 46, kCellLeft + 3.5, kCellTop + 45, kCellLeft + 3, kCellTop + 40);
        cairo_line_to(cr, kCellLeft, kCellTop + 8);
        cairo_curve_to(cr, kCellLeft - 1, kCellTop + 4, kCellLeft - 1, kCellTop, kCellLeft + 3, kCellTop);
        cairo_close_path(cr);
        break;
    }
}

// Strokes and so consumes the current path with a darkened outline; the round joins keep the
// basket's sharp top corners from spiking.
void strokeOutline(cairo_t* cr, TRgb base, double width = 1.6)
{
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SetColor(cr, Darker(base, 0.6));
    cairo_stroke(cr);
}

void dot(cairo_t* cr, double x, double y, double r, TRgb c)
{
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    // The radial gradient's inner circle is shifted up and left by 0.4 r, so a 1.5 px nail gets
    // its highlight 0.6 px toward the top left.
    cairo_pattern_t* light = cairo_pattern_create_radial(x - r * 0.4, y - r * 0.4, 0, x, y, r);
    AddStop(light, 0, Lighter(c, 0.7));
    AddStop(light, 1, Darker(c, 0.3));
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    // cairo_set_source takes its own reference, so the pattern can be destroyed here while the
    // stroke below still uses the source that was set.
    cairo_pattern_destroy(light);
    SetColor(cr, Darker(c, 0.6));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// Wood grain: gently waving lines across a plank.
void grain(cairo_t* cr, double x0, double x1, double y, double amplitude, TRgb c, double alpha)
{
    cairo_move_to(cr, x0, y);
    // Samples every 2 px; the sine's phase includes y, so parallel grain lines at different
    // heights do not wave in step. Points stop at the last step not past x1, so an odd span ends
    // up to 2 px short.
    for (double x = x0; x <= x1; x += 2) cairo_line_to(cr, x, y + amplitude * std::sin(x * 0.35 + y));
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
}

// Basket weave over a rectangle: alternate blocks of horizontal and vertical strands.
void weave(cairo_t* cr, double x, double y, double width, double height, TRgb c, double contrast)
{
    // Blocks are 7.5 px and may overrun the rectangle by up to one block; every caller clips
    // first, so the overrun never shows.
    const double cell = 7.5;
    // For height 48 this gives rows 0..6 (6 × 7.5 = 45 < 48), so the last row ends at 52.5.
    for (int row = 0; row * cell < height; ++row)
        for (int column = 0; column * cell < width; ++column) {
            const double cx = x + column * cell, cy = y + row * cell;
            // A checkerboard: neighbouring blocks alternate between horizontal and vertical
            // strands.
            const bool across = (row + column) % 2 == 0;
            for (int strand = 0; strand < 2; ++strand) {
                if (across) RoundedRectPath(cr, cx + 0.4, cy + 0.5 + strand * 3.6, cell - 0.8, 3.2, 1.6);
                else RoundedRectPath(cr, cx + 0.5 + strand * 3.6, cy + 0.4, 3.2, cell - 0.8, 1.6);
                // Each strand's gradient runs 4 px across its 3.2 px width, from light to dark, so
                // every strand looks rounded rather than flat.
                const double t0 = across ? cy + strand * 3.6 : cx + strand * 3.6;
                cairo_pattern_t* shade = across ? cairo_pattern_create_linear(0, t0, 0, t0 + 4)
                                                : cairo_pattern_create_linear(t0, 0, t0 + 4, 0);
                AddStop(shade, 0, Lighter(c, 0.35 * contrast));
                AddStop(shade, 1, Darker(c, 0.3 * contrast));
                cairo_set_source(cr, shade);
                cairo_fill(cr);
                cairo_pattern_destroy(shade);
            }
        }
}

constexpr double kDoorsInset = 6;   // border width of the frame around the doors

}  // namespace

TRgb LockerColor(int style)
{
    // A style outside 1..3 falls back to the first colour: style 0 or 7 both read index 0, while
    // style 2 reads index 1.
    return kLockerColors[(style >= 1 && style <= 3 ? style : 1) - 1];
}

void LockerDoorsPath(cairo_t* cr, int style)
{
    cairo_new_path(cr);
    // With an inset of 6 on each side, the doors are 46 − 12 = 34 px square.
    const double x = kCellLeft + kDoorsInset, y = kCellTop + kDoorsInset, size = 46 - 2 * kDoorsInset;
    switch (style) {
    case 1: RoundedRectPath(cr, x, y, size, size, 1.5); break;
    case 2: RoundedRectPath(cr, x, y, size, size, 7); break;
    // The basket doors are pulled in 1 px at the sides and 3 px at the top, giving 32 × 29, so
    // they stay inside the basket's tapered sides and its rim band.
    default: RoundedRectPath(cr, x + 1, y + 3, size - 2, size - 5, 3); break;
    }
}

void PaintLockerShadow(cairo_t* cr, int style)
{
    // The shadow follows the same body outline that the frame fills, so it must be painted before
    // the frame to end up underneath it.
    bodyPath(cr, style);
    SoftShadow(cr, 2.5, 3, 2.5, 0.5);
    // Leaves an empty path so the caller's next drawing starts clean.
    cairo_new_path(cr);
}

void PaintLockerFrame(cairo_t* cr, int style)
{
    const TRgb c = LockerColor(style);
    bodyPath(cr, style);
    // The lit fill is centred on the middle of the cell (23, 23) with radius 34, which reaches
    // past the corners.
    FillLit(cr, kCellLeft + 23, kCellTop + 23, 34, c);
    strokeOutline(cr, c);
    switch (style) {
    case 1:
        // End grain on the frame and a nail in each corner.
        cairo_save(cr);
        // Clipping to the body keeps the grain lines that run the full 46 px width from spilling
        // outside the crate's rounded edge.
        bodyPath(cr, 1);
        cairo_clip(cr);
        // Six grain lines, 8.5 px apart, from 2 to 44.5 px down the frame.
        for (int k = 0; k < 6; ++k) grain(cr, kCellLeft, kCellLeft + 46, kCellTop + 2 + k * 8.5, 0.8, Darker(c, 0.4), 0.35);
        cairo_restore(cr);
        // Four nails, each 3.2 px in from its corner, drawn after the clip is restored so they are
        // never cut off.
        for (double nx : {kCellLeft + 3.2, kCellLeft + 42.8})
            for (double ny : {kCellTop + 3.2, kCellTop + 42.8}) dot(cr, nx, ny, 1.5, Hex(0xb9bcc4));
        break;
    case 2:
        // A bright bevel along the top-left edge and rivets on the rim.
        RoundedRectPath(cr, kCellLeft + 1.5, kCellTop + 1.5, 43, 43, 10.5);
        // The bevel is inset 1.5 px with radius 10.5 = 12 − 1.5, so it runs parallel to the body's
        // 12 px corners.
        cairo_set_line_width(cr, 1.2);
        SetColor(cr, Hex(0xffffff), 0.45);
        cairo_stroke(cr);
        // Corner rivets sit 4.5 px in; the loop below adds two smaller ones at mid-width on the
        // top and bottom rims.
        for (double nx : {kCellLeft + 4.5, kCellLeft + 41.5})
            for (double ny : {kCellTop + 4.5, kCellTop + 41.5}) dot(cr, nx, ny, 1.9, Hex(0xd6e2f0));
        for (double n : {kCellLeft + 23}) {
            dot(cr, n, kCellTop + 3.2, 1.4, Hex(0xd6e2f0));
            dot(cr, n, kCellTop + 42.8, 1.4, Hex(0xd6e2f0));
        }
        break;
    default:
        // Woven sides and a twisted rim on top.
        cairo_save(cr);
        bodyPath(cr, 3);
        cairo_clip(cr);
        // The weave starts at −2 and is 50 wide because the basket's top corners bulge to −1 and
        // 47, so the clipped weave covers the whole body.
        weave(cr, kCellLeft - 2, kCellTop, 50, 48, c, 1.0);
        cairo_restore(cr);
        // The outline is stroked again because the clipped weave painted over the inner half of
        // the first outline.
        bodyPath(cr, 3);
        strokeOutline(cr, c);
        // The rim band spans −1..47, the basket's full top width, so it caps the bulging corners.
        RoundedRectPath(cr, kCellLeft - 1, kCellTop, 48, 7, 3.5);
        FillVertical(cr, kCellTop, kCellTop + 7, Lighter(c, 0.35), Darker(c, 0.25), true);
        strokeOutline(cr, c, 1.2);
        // Nine slanted twists, 5.2 px apart, from x 1 to 42.6, each leaning 3.5 px right as it
        // rises from 6.2 to 0.8.
        for (int k = 0; k < 9; ++k) {
            const double x = kCellLeft + 1 + k * 5.2;
            cairo_move_to(cr, x, kCellTop + 6.2);
            cairo_line_to(cr, x + 3.5, kCellTop + 0.8);
        }
        SetColor(cr, Darker(c, 0.45), 0.6);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
        break;
    }
}

void PaintLockerDoors(cairo_t* cr, int style)
{
    const TRgb c = LockerColor(style);
    const double x = kCellLeft + kDoorsInset, y = kCellTop + kDoorsInset, size = 46 - 2 * kDoorsInset;
    // The save pairs with the restore below; it scopes the clip to the door area so the door
    // outline can be stroked unclipped afterwards.
    cairo_save(cr);
    LockerDoorsPath(cr, style);
    // The doors sit a little below the frame: a dark line inside the opening.
    SoftShadow(cr, 0, 0, 1.2, 0.5);
    // Every plank, brace, plate and weave below, and the light overlay, is cut to the door shape;
    // several deliberately overrun it.
    cairo_clip(cr);
    switch (style) {
    case 1: {
        // Three planks with grain, held by a diagonal brace.
        const double plank = size / 3;
        // Alternating tones keep neighbouring planks apart; each is then shaded top to bottom.
        const TRgb tones[3] = {Lighter(c, 0.12), c, Lighter(c, 0.05)};
        for (int k = 0; k < 3; ++k) {
            cairo_rectangle(cr, x, y + k * plank, size, plank);
            FillVertical(cr, y + k * plank, y + (k + 1) * plank, Lighter(tones[k], 0.15), Darker(tones[k], 0.12));
            // Two grain lines per plank, at 35% and 70% of its height, the lower one fainter.
            grain(cr, x, x + size, y + k * plank + plank * 0.35, 0.9, Darker(c, 0.45), 0.45);
            grain(cr, x, x + size, y + k * plank + plank * 0.7, 0.7, Darker(c, 0.45), 0.3);
            // A dark seam along the top of each plank; for k = 0 it marks the top edge of the
            // doors.
            cairo_move_to(cr, x, y + k * plank + 0.5);
            cairo_line_to(cr, x + size, y + k * plank + 0.5);
            SetColor(cr, Darker(c, 0.65), 0.8);
            cairo_set_line_width(cr, 1);
            cairo_stroke(cr);
        }
        // The brace is a slanted quadrilateral from lower left to upper right that overruns the
        // doors by 2–3 px; the clip trims it.
        cairo_move_to(cr, x - 2, y + size - 3);
        cairo_line_to(cr, x + size - 3, y - 2);
        cairo_line_to(cr, x + size + 2, y + 3);
        cairo_line_to(cr, x + 3, y + size + 2);
        cairo_close_path(cr);
        SoftShadow(cr, 1, 1.5, 1, 0.45);
        FillVertical(cr, y, y + size, Lighter(c, 0.3), Darker(c, 0.05), true);
        strokeOutline(cr, c, 1);
        // A nail at each end of the brace, 4 px in from the door corners.
        dot(cr, x + 4, y + size - 4, 1.3, Hex(0xb9bcc4));
        dot(cr, x + size - 4, y + 4, 1.3, Hex(0xb9bcc4));
        break;
    }
    case 2: {
        // Brushed plate with a raised round boss bearing a cross groove.
        cairo_rectangle(cr, x, y, size, size);
        FillVertical(cr, y, y + size, Lighter(c, 0.45), Lighter(c, 0.1));
        for (int k = 0; k < 12; ++k) {
            cairo_move_to(cr, x, y + 1.5 + k * 3);
            cairo_line_to(cr, x + size, y + 1.5 + k * 3);
        }
        SetColor(cr, Hex(0xffffff), 0.12);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // The boss is centred on the plate (17 px in) with radius 10; the lit fill uses radius 11
        // so its shading reaches the rim.
        const double cx = x + size / 2, cy = y + size / 2;
        cairo_arc(cr, cx, cy, 10, 0, 2 * M_PI);
        SoftShadow(cr, 1, 1.5, 1.2, 0.5);
        FillLit(cr, cx, cy, 11, Lighter(c, 0.2));
        strokeOutline(cr, c, 1.1);
        // arm 0 is a 14 × 3.2 horizontal groove and arm 1 the same turned vertical, both centred
        // on the boss.
        for (int arm = 0; arm < 2; ++arm) {
            RoundedRectPath(cr, arm ? cx - 1.6 : cx - 7, arm ? cy - 7 : cy - 1.6, arm ? 3.2 : 14, arm ? 14 : 3.2, 1.6);
            SetColor(cr, Darker(c, 0.45));
            cairo_fill(cr);
        }
        Gloss(cr, cx - 3, cy - 5, 5, 2.5, 0.6, -25);
        break;
    }
    default:
        // A tight weave with a lighter band across the middle.
        cairo_rectangle(cr, x, y, size, size);
        // A dark backing shows through the gaps between the strands.
        SetColor(cr, Darker(c, 0.35));
        cairo_fill(cr);
        // Shifted 1 px down and with contrast 1.2, so the door weave is lighter and crisper than
        // the frame's.
        weave(cr, x, y + 1, size, size, Lighter(c, 0.18), 1.2);
        // A 6 px band centred on the middle of the doors.
        cairo_rectangle(cr, x, y + size / 2 - 3, size, 6);
        FillVertical(cr, y + size / 2 - 3, y + size / 2 + 3, Lighter(c, 0.45), Darker(c, 0.1));
        break;
    }
    // Light falls from the top left onto the doors too.
    cairo_rectangle(cr, x, y, size, size);
    // A diagonal from the top left to the bottom right: white at 22% alpha, clear in the middle,
    // black at 15%, so every style gets the same top-left lighting.
    cairo_pattern_t* light = cairo_pattern_create_linear(x, y, x + size, y + size);
    AddStop(light, 0, Hex(0xffffff), 0.22);
    AddStop(light, 0.5, Hex(0xffffff), 0);
    AddStop(light, 1, Hex(0x000000), 0.15);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // Restoring lifts the clip before the outline, so the stroke shows at its full 1.1 px width
    // instead of only its inner half.
    cairo_restore(cr);
    // The path is rebuilt because the fills above consumed it.
    LockerDoorsPath(cr, style);
    SetColor(cr, Darker(c, 0.65));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

void PaintLockerInside(cairo_t* cr, int style)
{
    const TRgb c = LockerColor(style);
    LockerDoorsPath(cr, style);
    const double y = kCellTop + kDoorsInset;
    // The gradient covers the 34 px door height and is darkest at the top, like a box interior
    // shaded under its top edge.
    cairo_pattern_t* dark = cairo_pattern_create_linear(0, y, 0, y + 34);
    AddStop(dark, 0, Darker(c, 0.85));
    AddStop(dark, 1, Darker(c, 0.5));
    cairo_set_source(cr, dark);
    // This fill consumes the doors path, so nothing is left for the caller.
    cairo_fill(cr);
    cairo_pattern_destroy(dark);
}

void PaintLockerFloor(cairo_t* cr, int style)
{
    // The style colour mixed with a pale cream by 0.62, so an open tile's floor is a washed-out
    // version of its locker.
    const TRgb c = Mix(LockerColor(style), Hex(0xfff4e0), 0.62);
    // A 44 px square inset 1 px inside the 46 px cell.
    const double x = kCellLeft + 1, y = kCellTop + 1, size = 44;
    // Style 2 uses the larger radius of 8, matching the rounder metal body; the other styles use
    // 4.
    RoundedRectPath(cr, x, y, size, size, style == 2 ? 8 : 4);
    FillVertical(cr, y, y + size, Darker(c, 0.06), Lighter(c, 0.12), true);
    cairo_save(cr);
    // clip_preserve keeps the rounded path after clipping, so the floor patterns below stay inside
    // the rounded corners.
    cairo_clip_preserve(cr);
    switch (style) {
    case 1:
        // Board joints every 11 px, at 11, 22 and 33, dividing the floor into four boards.
        for (int k = 1; k < 4; ++k) {
            cairo_move_to(cr, x, y + k * 11);
            cairo_line_to(cr, x + size, y + k * 11);
        }
        SetColor(cr, Darker(c, 0.25), 0.35);
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        // One faint grain line through the middle of each board, at 5 + 11k.
        for (int k = 0; k < 4; ++k) grain(cr, x, x + size, y + 5 + k * 11, 0.6, Darker(c, 0.3), 0.18);
        break;
    case 2:
        // Tread plate: small raised dashes in two directions.
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 7; ++column) {
                // A 7 × 7 grid, 6.2 px apart, from 3.5 to 40.7, which stays inside the 44 px
                // floor.
                const double px = x + 3.5 + column * 6.2, py = y + 3.5 + row * 6.2;
                // The dash slant alternates in a checkerboard: one diagonal where tilt is true,
                // the other where it is false.
                const bool tilt = (row + column) % 2 == 0;
                cairo_move_to(cr, px - (tilt ? 1.6 : -1.6), py - 1.6);
                cairo_line_to(cr, px + (tilt ? 1.6 : -1.6), py + 1.6);
            }
        SetColor(cr, Darker(c, 0.22), 0.4);
        cairo_set_line_width(cr, 1.1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
        break;
    default:
        // The weave is painted into a group and then onto the floor at half alpha, so it fades as
        // one layer.
        cairo_push_group(cr);
        weave(cr, x, y, size, size, c, 0.6);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, 0.5);
        break;
    }
    // Recessed: shade along the top and left inner edges.
    cairo_rectangle(cr, x, y, size, 5);
    // A gradient from black at the top edge to the floor colour 5 px down, painted inside the
    // clip.
    FillVertical(cr, y, y + 5, Hex(0x000000), c);
    cairo_restore(cr);
    // cairo_restore does not reset the path, so it is cleared here before the edge path is built.
    cairo_new_path(cr);
    RoundedRectPath(cr, x, y, size, size, style == 2 ? 8 : 4);
    // A diagonal edge stroke, dark at the top left and light at the bottom right, so the floor
    // looks sunk into the board.
    cairo_pattern_t* edge = cairo_pattern_create_linear(x, y, x + size, y + size);
    AddStop(edge, 0, Darker(c, 0.35));
    AddStop(edge, 1, Lighter(c, 0.5));
    cairo_set_source(cr, edge);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

namespace {

// Draws one petal from (cx, cy) along the rotated x axis to length, its two sides mirrored across
// that axis.
void petal(cairo_t* cr, double cx, double cy, double angle, double length, double width, double tip, TRgb c)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    // The tip value moves the outer control points: at tip 0 they sit at (length, ±width), at tip
    // 1 at (0.8 × length, 0), which changes how the two sides meet at the end.
    cairo_curve_to(cr, length * 0.3, -width, length * (1 - tip * 0.2), -width * (1 - tip), length, 0);
    cairo_curve_to(cr, length * (1 - tip * 0.2), width * (1 - tip), length * 0.3, width, 0, 0);
    cairo_close_path(cr);
    // Shaded along the petal: darkened at the base, the plain colour at 60% of its length, lighter
    // at the end.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, length, 0);
    AddStop(shade, 0, Darker(c, 0.2));
    AddStop(shade, 0.6, c);
    AddStop(shade, 1, Lighter(c, 0.35));
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    SetColor(cr, Darker(c, 0.55), 0.9);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Fills and then strokes a lit disc, consuming the path.
void centreDisc(cairo_t* cr, double cx, double cy, double r, TRgb c)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillLit(cr, cx, cy, r, c);
    SetColor(cr, Darker(c, 0.5));
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
}

}  // namespace

void PaintFlower(cairo_t* cr, int flower, double cx, double cy, double size)
{
    // With the cell painter's size of 38, s = 0.95, so a petal of length 19 reaches about 18 px.
    const double s = size / 40;   // petals designed for a 40-pixel flower
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    // A soft shadow disc offset 1.5, 2.5 sits under the whole flower; the path is then cleared
    // before the petals are drawn.
    cairo_arc(cr, 1.5, 2.5, 17, 0, 2 * M_PI);
    SoftShadow(cr, 0, 0, 3, 0.25);
    cairo_new_path(cr);
    // Numbers 1..5 pick a flower; 6 and any other value draw the lily.
    switch (flower) {
    case 1:   // passion flower: white petals, a purple fringe, a green crown
        // Ten petals, 36° apart.
        for (int k = 0; k < 10; ++k) petal(cr, 0, 0, k * M_PI / 5, 19, 5, 0.3, Hex(0xf4f0ff));
        // Thirty-six fringe lines, one every 10°, from radius 4 to 13, stroked as one path.
        for (int k = 0; k < 36; ++k) {
            const double a = k * M_PI / 18;
            cairo_move_to(cr, 4 * std::cos(a), 4 * std::sin(a));
            cairo_line_to(cr, 13 * std::cos(a), 13 * std::sin(a));
        }
        SetColor(cr, Hex(0x6a2c9a));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        centreDisc(cr, 0, 0, 5, Hex(0x9bd04a));
        break;
    case 2:   // balsam: five round pink petals like a cup
        for (int k = 0; k < 5; ++k) petal(cr, 0, 0, -M_PI / 2 + k * 2 * M_PI / 5, 18, 10, 0.9, Hex(0xff6fb0));
        centreDisc(cr, 0, 0, 4.5, Hex(0xffe0f0));
        break;
    case 3:   // daisy: many slim white petals and a big yellow heart
        for (int k = 0; k < 16; ++k) petal(cr, 0, 0, k * M_PI / 8, 19, 3.6, 0.7, Hex(0xffffff));
        centreDisc(cr, 0, 0, 7.5, Hex(0xffc72c));
        break;
    case 4:   // dahlia: layered pointed orange-red petals
        // Three rings of twelve petals. Each ring is 5 shorter and 0.6 narrower than the one
        // before, turned 0.26 rad, and mixed 0, 0.4 and 0.8 of the way between the two colours.
        // Later rings are drawn on top, so the shorter ones stay visible.
        for (int layer = 0; layer < 3; ++layer)
            for (int k = 0; k < 12; ++k)
                petal(cr, 0, 0, k * M_PI / 6 + layer * 0.26, 19 - layer * 5, 4.5 - layer * 0.6, 0.2,
                      Mix(Hex(0xff5a2a), Hex(0xffb347), layer * 0.4));
        centreDisc(cr, 0, 0, 3.5, Hex(0xffd36b));
        break;
    case 5:   // poinsettia: big red pointed bracts in a star
        // Green leaves go first, turned 0.5 rad from the red bracts, so they peek out between the
        // bracts drawn over them.
        for (int k = 0; k < 6; ++k) petal(cr, 0, 0, k * M_PI / 3 + 0.5, 15, 5, 0.1, Hex(0x2f8f3a));
        for (int k = 0; k < 6; ++k) petal(cr, 0, 0, k * M_PI / 3, 19, 7, 0.1, Hex(0xe8202f));
        // Five yellow dots on a 2.6-unit circle form the centre.
        for (int k = 0; k < 5; ++k) {
            const double a = k * 2 * M_PI / 5;
            cairo_arc(cr, 2.6 * std::cos(a), 2.6 * std::sin(a), 1.6, 0, 2 * M_PI);
            SetColor(cr, Hex(0xffd23a));
            cairo_fill(cr);
        }
        break;
    // Six petals 60° apart, starting straight up.
    default:  // lily: six long curved petals, pink throat, stamens
        for (int k = 0; k < 6; ++k) petal(cr, 0, 0, -M_PI / 2 + k * M_PI / 3, 20, 6.5, 0.6, Hex(0xfff0f5));
        cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
        SoftLight(cr, 0, 0, 10, Hex(0xff5f9e), 0.8);
        // Each stamen's stalk and tip are stroked and filled in turn, since each call consumes the
        // path.
        for (int k = 0; k < 6; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 3 + 0.5;
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, 10 * std::cos(a), 10 * std::sin(a));
            SetColor(cr, Hex(0x6a9a2a));
            cairo_set_line_width(cr, 0.9);
            cairo_stroke(cr);
            cairo_arc(cr, 10 * std::cos(a), 10 * std::sin(a), 1.5, 0, 2 * M_PI);
            SetColor(cr, Hex(0xd2691e));
            cairo_fill(cr);
        }
        break;
    }
    // One gloss, in design units, over whatever flower was drawn.
    Gloss(cr, -6, -8, 6, 3, 0.35, -30);
    cairo_restore(cr);
}

void PaintTool(cairo_t* cr, int tool, double cx, double cy, double size)
{
    // Same 40-unit design space as the flowers; the board's size of 34 gives s = 0.85.
    const double s = size / 40;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    const TRgb gold = Hex(0xf5c542);
    switch (tool) {
    case 1: {   // magic key: a golden key with a heart bow and a gem
        // Turned −45° so the key lies diagonally, bow at the lower left.
        cairo_rotate(cr, -M_PI / 4);
        cairo_new_path(cr);
        cairo_arc(cr, -10, 0, 8, 0, 2 * M_PI);
        // Bow, shaft and two teeth are separate sub-paths of one path, so a single fill and stroke
        // outlines them all.
        cairo_new_sub_path(cr);
        RoundedRectPath(cr, -3, -2.5, 22, 5, 2);
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, 12, 2, 3, 6);
        cairo_new_sub_path(cr);
        cairo_rectangle(cr, 16.5, 2, 2.5, 4.5);
        SoftShadow(cr, 2, 3, 2, 0.4);
        FillLit(cr, 0, 0, 20, gold);
        SetColor(cr, Darker(gold, 0.6));
        cairo_set_line_width(cr, 1.3);
        cairo_stroke(cr);
        // The gem sits in the middle of the bow (radius 8).
        cairo_arc(cr, -10, 0, 3.6, 0, 2 * M_PI);
        FillLit(cr, -10, 0, 3.6, Hex(0x2fd0ff));
        SetColor(cr, Hex(0x0a4a7a));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        Gloss(cr, -12, -4, 4, 1.5, 0.8);
        break;
    }
    case 2: {   // broom: a wooden stick and a bound fan of straw
        // Turned 36° so the broom leans right.
        cairo_rotate(cr, M_PI / 5);
        RoundedRectPath(cr, -2, -20, 4, 26, 2);
        SoftShadow(cr, 2, 3, 2, 0.4);
        FillLit(cr, 0, -8, 14, Hex(0xa0622d));
        SetColor(cr, Hex(0x4a2a10));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, -5, 4);
        cairo_line_to(cr, 5, 4);
        cairo_line_to(cr, 11, 20);
        cairo_curve_to(cr, 4, 22, -4, 22, -11, 20);
        cairo_close_path(cr);
        SoftShadow(cr, 2, 3, 2, 0.4);
        FillLit(cr, 0, 12, 14, Hex(0xf0c14a));
        SetColor(cr, Hex(0x8a5a12));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        // Nine straws fan from 0.9 units apart at the binding to 2.3 apart at the bottom edge.
        for (int k = -4; k <= 4; ++k) {
            cairo_move_to(cr, k * 0.9, 6);
            cairo_line_to(cr, k * 2.3, 20);
        }
        SetColor(cr, Hex(0xb5841c), 0.8);
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        // The red binding is drawn last so it covers where the stick meets the straw.
        RoundedRectPath(cr, -6, 3, 12, 4, 1.5);
        FillVertical(cr, 3, 7, Hex(0xff6a5a), Hex(0xb0201a), true);
        SetColor(cr, Hex(0x5a0a0a));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        break;
    }
    // Tool 3 and any other number draw the aerosol.
    default: {  // aerosol: a rounded can with a striped label and a nozzle
        cairo_rotate(cr, 0.15);
        RoundedRectPath(cr, -9, -12, 18, 30, 5);
        SoftShadow(cr, 2, 3, 2, 0.4);
        // A horizontal gradient with its bright stop at 30% of the width gives the can a rounded
        // metal sheen.
        cairo_pattern_t* metal = cairo_pattern_create_linear(-9, 0, 9, 0);
        AddStop(metal, 0, Hex(0x2aa4e0));
        AddStop(metal, 0.3, Hex(0x9be3ff));
        AddStop(metal, 1, Hex(0x136a9e));
        cairo_set_source(cr, metal);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(metal);
        SetColor(cr, Hex(0x0b3a5a));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // An 8-unit white label across the can, with a green star in it.
        cairo_rectangle(cr, -9, -1, 18, 8);
        SetColor(cr, Hex(0xffffff), 0.9);
        cairo_fill(cr);
        StarPath(cr, 0, 3, 5, 3.5, 1.5, 0);
        SetColor(cr, Hex(0x5cc83a));
        cairo_fill(cr);
        // The cap sits above the can body (which starts at −12), with the nozzle tip poking out to
        // its right.
        RoundedRectPath(cr, -5, -18, 10, 7, 2);
        FillVertical(cr, -18, -11, Hex(0xf4f4f4), Hex(0x9aa4ae), true);
        SetColor(cr, Hex(0x44505c));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_rectangle(cr, 5, -16.5, 4, 2.5);
        SetColor(cr, Hex(0x44505c));
        cairo_fill(cr);
        Gloss(cr, -4, -6, 2.5, 6, 0.6);
        break;
    }
    }
    cairo_restore(cr);
}

// The angle is given in degrees.
void PaintHammer(cairo_t* cr, double cx, double cy, double size, double angleDegrees)
{
    const double s = size / 40;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, s, s);
    // The rotation comes after the scale, so the hammer turns about (cx, cy) in design units.
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    RoundedRectPath(cr, -2.5, -6, 5, 26, 2.5);
    SoftShadow(cr, 2, 3, 2, 0.4);
    FillLit(cr, 0, 6, 14, Hex(0xb06a32));
    SetColor(cr, Hex(0x4a2410));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    RoundedRectPath(cr, -15, -18, 30, 13, 4);
    SoftShadow(cr, 2, 3, 2, 0.4);
    FillLit(cr, 0, -12, 18, Hex(0xe9473b));
    SetColor(cr, Hex(0x5a0c08));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    // Two metal faces, 4 wide, at the head's ends; they run 1 unit past the head's top and bottom
    // (−18..−5).
    for (double x : {-15.0, 11.0}) {
        RoundedRectPath(cr, x, -19, 4, 15, 1.5);
        FillVertical(cr, -19, -4, Hex(0xf2f4f6), Hex(0x8a949e), true);
        SetColor(cr, Hex(0x3a424a));
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
    }
    Gloss(cr, -3, -15, 8, 2.2, 0.75);
    cairo_restore(cr);
}

// Strokes a polyline of count points three times, as outline, body and highlight, then adds ring
// ticks. count must be at least 1, since points[0] is always read.
void PaintWormBody(cairo_t* cr, const double (*points)[2], int count, double width)
{
    const TRgb green = Hex(0x8fd64a);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The path is rebuilt before each stroke because cairo_stroke consumes it.
    auto path = [&] {
        cairo_move_to(cr, points[0][0], points[0][1]);
        for (int i = 1; i < count; ++i) cairo_line_to(cr, points[i][0], points[i][1]);
    };
    path();
    // Stroked 2 px wider than the body, so 1 px of dark outline shows on each side.
    cairo_set_line_width(cr, width + 2);
    SetColor(cr, Darker(green, 0.6));
    cairo_stroke(cr);
    path();
    cairo_set_line_width(cr, width);
    SetColor(cr, green);
    cairo_stroke(cr);
    path();
    // A thin highlight at 35% of the body width.
    cairo_set_line_width(cr, width * 0.35);
    SetColor(cr, Lighter(green, 0.55), 0.8);
    cairo_translate(cr, -width * 0.15, -width * 0.18);
    cairo_stroke(cr);
    cairo_translate(cr, width * 0.15, width * 0.18);
    // Ring segments.
    for (int i = 1; i < count; ++i) {
        const double x = points[i][0], y = points[i][1];
        const double dx = points[i][0] - points[i - 1][0], dy = points[i][1] - points[i - 1][1];
        const double length = std::hypot(dx, dy);
        // Repeated points would make length zero and divide by it below, so they draw no tick.
        if (length < 0.01) continue;
        // A unit normal to the segment scaled to half the body width. For a segment straight up
        // (dx 0, dy −5), nx = width/2 and ny = 0, giving a horizontal tick across the body.
        const double nx = -dy / length * width * 0.5, ny = dx / length * width * 0.5;
        cairo_move_to(cr, x + nx, y + ny);
        cairo_line_to(cr, x - nx, y - ny);
    }
    SetColor(cr, Darker(green, 0.35), 0.6);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
}

void PaintWormHead(cairo_t* cr, double cx, double cy, double size, double mouthOpen)
{
    // All features scale with r; the board's head of size 17 gives r = 8.5.
    const double r = size / 2;
    const TRgb green = Hex(0x9be052);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillLit(cr, cx, cy, r, green);
    SetColor(cr, Darker(green, 0.6));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Big friendly eyes looking forward (left).
    for (double ex : {cx - r * 0.45, cx + r * 0.12}) {
        // Two eyes at −0.45 r and +0.12 r from the centre, both above the middle.
        cairo_arc(cr, ex, cy - r * 0.3, r * 0.32, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0x2a3a10));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
        // Pupils shift 0.1 r left and glints 0.15 r left, so both eyes look toward −x.
        cairo_arc(cr, ex - r * 0.1, cy - r * 0.28, r * 0.16, 0, 2 * M_PI);
        SetColor(cr, Hex(0x1a1a1a));
        cairo_fill(cr);
        cairo_arc(cr, ex - r * 0.15, cy - r * 0.35, r * 0.06, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
    }
    // Mouth: a dark oval that opens and closes.
    cairo_save(cr);
    // The mouth sits below and left of centre, under the eyes.
    cairo_translate(cr, cx - r * 0.35, cy + r * 0.38);
    // The unit circle becomes an ellipse 0.38 r wide and r × (0.06 + 0.3 × mouthOpen) tall: open
    // 0.9 with r 8.5 gives 0.33 r ≈ 2.8 px, open 0.15 about 0.9 px.
    cairo_scale(cr, r * 0.38, r * (0.06 + 0.3 * mouthOpen));
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    // The path was built under the scale, so the ellipse keeps its shape after restore while the
    // fill uses the unscaled state.
    cairo_restore(cr);
    SetColor(cr, Hex(0x5a1a1a));
    cairo_fill(cr);
    // Rosy cheek.
    cairo_arc(cr, cx + r * 0.35, cy + r * 0.25, r * 0.16, 0, 2 * M_PI);
    SetColor(cr, Hex(0xff8a8a), 0.6);
    cairo_fill(cr);
}

namespace {

// Shared by the cell painters below, which draw at fixed cell coordinates.
constexpr double kCellMid = 23;   // the middle of a 46 x 46 board cell

// Strokes the current path.
void strokeWith(cairo_t* cr, TRgb c, double width, double alpha = 1)
{
    // Sets colour and width, then strokes, consuming the current path.
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

}  // namespace

// A rainbow soap bubble with the fruit of the current colour floating inside.
void PaintUniFruitBubble(cairo_t* cr, int tile)
{
    // A radius of 20 leaves a 3 px margin in the 46 px cell.
    const double r = 20;
    // The same circle is traced twice: once for the shadow, which is then cleared, and once for
    // the translucent body fill.
    cairo_arc(cr, kCellMid, kCellMid, r, 0, 2 * M_PI);
    SoftShadow(cr, 1.5, 2.5, 2, 0.25);
    cairo_new_path(cr);
    cairo_arc(cr, kCellMid, kCellMid, r, 0, 2 * M_PI);
    // A mostly see-through radial fill, brightest toward the top left and more opaque at the rim,
    // so the fruit inside shows through.
    cairo_pattern_t* body = cairo_pattern_create_radial(kCellMid - 5, kCellMid - 6, 2, kCellMid, kCellMid, r);
    AddStop(body, 0, Hex(0xffffff), 0.35);
    AddStop(body, 0.7, Hex(0xc8f0ff), 0.18);
    AddStop(body, 1, Hex(0x9fdcff), 0.55);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // The fruit is drawn after the body fill and before the rim arcs, so it sits inside the
    // bubble.
    PaintFruit(cr, tile + 1, kCellMid, kCellMid + 1, 27, TFruitLook{0, 0, false});
    // Iridescent rim: arcs of rainbow colours.
    const TRgb rainbow[] = {Hex(0xff5fa2), Hex(0xffd23a), Hex(0x5fe08a), Hex(0x4fb8ff), Hex(0xb07aff)};
    for (int k = 0; k < 5; ++k) {
        // Five arcs of 1.1 rad, about 63°, start every 72°, and each tile turns them 12° further:
        // tile 5 turns the whole rim 60°.
        const double start = (k * 72 + tile * 12) * M_PI / 180;
        cairo_arc(cr, kCellMid, kCellMid, r - 1.6, start, start + 1.1);
        SetColor(cr, rainbow[k], 0.75);
        cairo_set_line_width(cr, 2.6);
        cairo_stroke(cr);
    }
    // A thin outline drawn over the rainbow arcs marks the bubble's edge.
    cairo_arc(cr, kCellMid, kCellMid, r, 0, 2 * M_PI);
    SetColor(cr, Hex(0x2a6a9a), 0.55);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    Gloss(cr, kCellMid - 7, kCellMid - 10, 7, 4, 0.9, -35);
    // A small second highlight at the lower right.
    cairo_arc(cr, kCellMid + 11, kCellMid + 9, 2, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffffff), 0.8);
    cairo_fill(cr);
}

// A spiky energy orb of one fruit colour around that fruit: it clears every fruit of its colour.
void PaintFruitBlaster(cairo_t* cr, int tile)
{
    // The orb takes its colour from the same fruit number it shows, tile + 1.
    const TRgb c = FruitColor(tile + 1);
    SoftLight(cr, kCellMid, kCellMid, 23, Lighter(c, 0.4), 0.6);
    // A star path around the cell centre; its last argument grows by 6 with each tile.
    StarPath(cr, kCellMid, kCellMid, 10, 21, 14, tile * 6);
    SoftShadow(cr, 1.5, 2.5, 2, 0.35);
    FillLit(cr, kCellMid, kCellMid, 21, c);
    SetColor(cr, Darker(c, 0.6));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    // A radial core of radius 13, white in the middle, sits over the star; the fruit is drawn on
    // top of it.
    cairo_arc(cr, kCellMid, kCellMid, 13, 0, 2 * M_PI);
    cairo_pattern_t* core = cairo_pattern_create_radial(kCellMid, kCellMid, 2, kCellMid, kCellMid, 13);
    AddStop(core, 0, Hex(0xffffff));
    AddStop(core, 1, Lighter(c, 0.55));
    cairo_set_source(cr, core);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(core);
    SetColor(cr, Darker(c, 0.4), 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The fruit is drawn at size 20, smaller than the 38 used for the plain fruit tiles, to fit
    // inside the core.
    PaintFruit(cr, tile + 1, kCellMid, kCellMid + 0.5, 20, TFruitLook{0, 0, false});
    Gloss(cr, kCellMid - 6, kCellMid - 11, 6, 2.5, 0.7, -25);
}

// A small bomb clinging to the fruit's lower right, its fuse sparking; drawn at the cell's
// (4, 7), so the bomb sits in the cell's lower right corner.
void PaintFruitBombCell(cairo_t* cr, int tile)
{
    // Ranges 0..1 and repeats every 6 tiles: tile 0 gives 0.5, tile 1 about 0.93, tile 3 0.5 and
    // tile 4 about 0.07.
    const double pulse = 0.5 + 0.5 * std::sin(tile * M_PI / 3);
    // The bomb centre at (30, 27) with r = 8.5 puts it right of and below the middle of the 46 px
    // cell.
    const double bx = 30, by = 27, r = 8.5;
    SoftLight(cr, bx, by, r + 6, Hex(0xff5a2a), 0.35 * pulse);
    cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
    SoftShadow(cr, 1, 1.5, 1.5, 0.45);
    // The bomb body is mixed toward a dark red by up to 0.6 × pulse, so it glows in step with the
    // fuse.
    FillLit(cr, bx, by, r, Mix(Hex(0x2e3440), Hex(0x6a2a2a), pulse * 0.6));
    SetColor(cr, Hex(0x0a0c10));
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // The cap sits on the bomb's upper right, from y = 27 − 8.5 − 2.5 = 16 down to 20.
    RoundedRectPath(cr, bx + 2, by - r - 2.5, 5, 4, 1);
    FillVertical(cr, by - r - 2.5, by - r + 1.5, Hex(0xc8ccd4), Hex(0x6a7078), true);
    SetColor(cr, Hex(0x202428));
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    // The fuse curls from the cap to its tip at (39.5, 10.5), where the twinkle and glow below are
    // centred.
    cairo_move_to(cr, bx + 4.5, by - r - 2.5);
    cairo_curve_to(cr, bx + 5, by - r - 7, bx + 9, by - r - 5, bx + 9.5, by - r - 8);
    SetColor(cr, Hex(0xa08050));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    // The spark's size grows with pulse, from 3 to 6.5.
    Twinkle(cr, bx + 9.5, by - r - 8, 3 + 3.5 * pulse, 0.95);
    SoftLight(cr, bx + 9.5, by - r - 8, 4 + 2 * pulse, Hex(0xffb040), 0.9);
    Gloss(cr, bx - 3, by - 4, 3.5, 2, 0.55, -30);
}

// A cute spider seen from above, legs out.
void PaintSpider(cairo_t* cr, double cx, double cy, double size, double legSwing, double legPhase, bool dazed)
{
    // Designed at size 100, so every length is multiplied by s.
    const double s = size / 100;
    // Four legs per side, each stroked as its own path so the round caps and joins apply to every
    // leg.
    for (int side = -1; side <= 1; side += 2)
        for (int leg = 0; leg < 4; ++leg) {
            // Legs of one side step in turn, the other side half a step behind.
            const double a =
                (-50 + leg * 33) * M_PI / 180 + legSwing * std::sin(legPhase + leg * 1.6 + (side > 0 ? M_PI : 0));
            // Leg angles start at −50° and step 33°, to 49°. The swing adds a sine whose phase
            // moves 1.6 per leg and π between sides.
            const double kx = cx + side * std::cos(a) * 30 * s, ky = cy + std::sin(a) * 26 * s;
            // Each leg starts at the body edge, 12 units out, its rows spread 6 units apart around
            // the centre.
            cairo_move_to(cr, cx + side * 12 * s, cy + (leg - 1.5) * 6 * s);
            cairo_line_to(cr, kx, ky - 8 * s);
            // The knee is lifted 8 units and the foot dropped 14 units, so each leg bends like an
            // arch.
            cairo_line_to(cr, cx + side * std::cos(a) * 44 * s, ky + 14 * s);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            strokeWith(cr, Hex(0x1a0f24), 6 * s);
        }
    // The abdomen (radius 20, 10 units below centre) is drawn before the head (radius 14, 12 units
    // above), so the head overlaps it.
    cairo_arc(cr, cx, cy + 10 * s, 20 * s, 0, 2 * M_PI);
    SoftShadow(cr, 2 * s, 3 * s, 2 * s, 0.4);
    FillLit(cr, cx - 6 * s, cy + 2 * s, 26 * s, Hex(0x5a3a78));
    strokeWith(cr, Hex(0x1a0f24), 2 * s);
    cairo_arc(cr, cx, cy - 12 * s, 14 * s, 0, 2 * M_PI);
    FillLit(cr, cx - 4 * s, cy - 16 * s, 18 * s, Hex(0x6a4a8a));
    strokeWith(cr, Hex(0x1a0f24), 2 * s);
    // Both eye whites are drawn first; a dazed spider gets an X of crossed lines instead of a
    // pupil.
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * 6 * s, cy - 15 * s, 5 * s, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff));
        cairo_fill(cr);
        // continue skips the pupil below, so a dazed eye shows only the X.
        if (dazed) {
            const double ex = cx + side * 6 * s, ey = cy - 15 * s, d = 2.8 * s;
            cairo_move_to(cr, ex - d, ey - d);
            cairo_line_to(cr, ex + d, ey + d);
            cairo_move_to(cr, ex + d, ey - d);
            cairo_line_to(cr, ex - d, ey + d);
            strokeWith(cr, Hex(0x1a0f24), 1.6 * s);
            continue;
        }
        cairo_arc(cr, cx + side * 6.5 * s, cy - 14 * s, 2.4 * s, 0, 2 * M_PI);
        SetColor(cr, Hex(0x1a0f24));
        cairo_fill(cr);
    }
    // The gloss falls on the abdomen, under the cross that is stroked next.
    Gloss(cr, cx - 7 * s, cy + 2 * s, 8 * s, 4 * s, 0.45, -20);
    // A cross on its back, as garden spiders have.
    cairo_move_to(cr, cx, cy + 2 * s);
    cairo_line_to(cr, cx, cy + 20 * s);
    cairo_move_to(cr, cx - 7 * s, cy + 9 * s);
    cairo_line_to(cr, cx + 7 * s, cy + 9 * s);
    strokeWith(cr, Hex(0xe8d6ff), 2.2 * s, 0.8);
}

