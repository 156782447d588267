/*
 * Paints the pieces of boss art with cairo and places them in their tiles. A part's position is
 * looked up by image name across the side and front puppet views of all five bosses:
 * EnterPartFrame shifts the drawing by it and PartJoint reads its joint. SmoothShape, SmoothLine
 * and Capsule only add to the current path; FillBody or Ink then paint that path and clear it. The
 * painters share the context's source, line width, join and cap, and several leave these changed
 * for whatever is drawn next. The face, leaf, feather, fur and blush painters each build and paint
 * their own paths.
 */
#include "BossPaint.h"

#include "bosses/BirdPuppet.h"
#include "bosses/FishPuppet.h"
#include "bosses/KongPuppet.h"
#include "bosses/LionPuppet.h"
#include "bosses/LizardPuppet.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Searches the views in the listed order and returns the first part whose Image matches, or null
// if none does. The pointer refers into the static view tables, so it stays valid for the whole
// run.
const TPuppetPart* findPart(std::string_view image)
{
    // If an image appeared in more than one view, the earlier view here would win, so Bird side
    // comes before all others.
    for (const TPuppetView* view : {&kBirdSideView, &kBirdFrontView, &kLizardSideView, &kLizardFrontView,
                                    &kKongSideView, &kKongFrontView, &kFishSideView, &kFishFrontView,
                                    &kLionSideView, &kLionFrontView})
        for (const TPuppetPart& part : view->Parts)
            if (part.Image == image) return &part;
    return nullptr;
}

double radians(double degrees)
{
    return degrees * M_PI / 180;
}

// Catmull-Rom through the points as cubic Béziers.
void throughPoints(cairo_t* cr, const std::vector<TPt>& p, bool closed)
{
    // Converts each Catmull-Rom segment from p1 to p2 into a cubic Bézier with controls p1 + (p2 -
    // p0)/6 and p2 - (p3 - p1)/6. For the open points (0,0), (6,0), (6,6), the first segment uses
    // p0 = p1 = (0,0) and p3 = (6,6), which gives controls (1,0) and (5,-1) and ends at (6,0).
    const int n = static_cast<int>(p.size());
    // With no points or one point there is no segment, so nothing is added to the path.
    if (n < 2) return;
    auto at = [&](int i) {
        // A closed outline wraps its indices, and the double modulo keeps negative ones in range:
        // with n = 4, i = -1 becomes 3.
        if (closed) return p[static_cast<std::size_t>((i % n + n) % n)];
        // An open line clamps instead, so each end repeats its endpoint as the missing neighbour,
        // and the curve leaves and enters the ends pointing along the first and last chords.
        return p[static_cast<std::size_t>(std::clamp(i, 0, n - 1))];
    };
    // cairo_move_to starts a fresh sub-path, so a smooth line never joins a line to whatever path
    // came before it.
    cairo_move_to(cr, p[0].X, p[0].Y);
    // A closed outline has one more segment than an open line: the last one runs from p[n-1] back
    // to p[0].
    const int segments = closed ? n : n - 1;
    for (int i = 0; i < segments; ++i) {
        const TPt p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        cairo_curve_to(cr, p1.X + (p2.X - p0.X) / 6, p1.Y + (p2.Y - p0.Y) / 6, p2.X - (p3.X - p1.X) / 6,
                       p2.Y - (p3.Y - p1.Y) / 6, p2.X, p2.Y);
    }
    // The final curve already ends on p[0]; closing the path makes the stroke join there rather
    // than leave two capped ends.
    if (closed) cairo_close_path(cr);
}

}  // namespace

void EnterPartFrame(cairo_t* cr, std::string_view image)
{
    const TPuppetPart* part = findPart(image);
    if (!part) throw std::invalid_argument("no boss puppet places " + std::string(image));
    // Translates by minus the part's top-left corner, so a boss-frame point (Left, Top) lands at
    // the tile's origin. The shift stacks onto the current transform and stays until the caller
    // restores it.
    cairo_translate(cr, -part->Left, -part->Top);
}

TPt PartJoint(std::string_view image)
{
    const TPuppetPart* part = findPart(image);
    if (!part) throw std::invalid_argument("no boss puppet places " + std::string(image));
    // Returns the joint from the first matching part in findPart's view order, in boss-frame
    // coordinates.
    return {part->JointX, part->JointY};
}

void SmoothShape(cairo_t* cr, std::initializer_list<TPt> points)
{
    cairo_new_sub_path(cr);
    // The initializer list is copied into a vector because throughPoints indexes the points with
    // wrap-around.
    throughPoints(cr, std::vector<TPt>(points), true);
}

void SmoothLine(cairo_t* cr, std::initializer_list<TPt> points)
{
    throughPoints(cr, std::vector<TPt>(points), false);
}

// Traces the outer tangent hull of two circles, one at a and one at b.
void Capsule(cairo_t* cr, TPt a, double ra, TPt b, double rb)
{
    const double dx = b.X - a.X, dy = b.Y - a.Y;
    const double length = std::hypot(dx, dy);
    // When the centres are closer than the difference of the radii, one circle lies inside the
    // other and no outer tangent exists, so a single circle of the larger radius centred on a is
    // drawn instead. This also covers coincident centres with equal radii, where length is 0 and
    // the acos below would divide by zero.
    if (length <= std::fabs(ra - rb)) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, a.X, a.Y, std::max(ra, rb), 0, 2 * M_PI);
        return;
    }
    const double along = std::atan2(dy, dx);
    // The tangent touches each circle where its radius stands at this angle off the axis.
    const double off = std::acos((ra - rb) / length);
    cairo_new_sub_path(cr);
    // cairo_arc runs towards increasing angles, so adding 2π makes this arc go the long way round
    // the back of a. For equal radii 10 at (0,0) and (20,0), off is π/2 and the arc runs from π/2
    // to 3π/2, the left half.
    cairo_arc(cr, a.X, a.Y, ra, along + off, along - off + 2 * M_PI);
    // cairo_arc first draws a line from the current point to the arc's start, and that line is one
    // of the tangents. close_path then draws the other tangent back to the start.
    cairo_arc(cr, b.X, b.Y, rb, along - off, along + off);
    cairo_close_path(cr);
}

// The outline is stroked first at twice its width and the fill laid over its inner half, so
// a shape made of several overlapping pieces shows one outline round all of them.
void FillBody(cairo_t* cr, TRgb base, TPt centre, double radius, double outline)
{
    // Because stroke_preserve keeps the path, the same outline is both stroked and then filled.
    // With the default outline of 1.6, the stroke is 3.2 wide and the fill covers its inner 1.6,
    // which leaves 1.6 showing outside.
    SetColor(cr, Darker(base, 0.6));
    cairo_set_line_width(cr, 2 * outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    FillLit(cr, centre.X, centre.Y, radius, base);
    // Clearing the path keeps the next shape from being added to this one. The round line join
    // stays set on the context.
    cairo_new_path(cr);
}

void Ink(cairo_t* cr, TRgb base, double width, double alpha)
{
    SetColor(cr, Darker(base, 0.6), alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // cairo_stroke consumes the path. The width, round join and round cap set here remain on the
    // context afterwards.
    cairo_stroke(cr);
}

void Tube(cairo_t* cr, std::initializer_list<TPt> points, double width, TRgb base)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Any pending path is dropped first, so that only this tube's points are stroked.
    cairo_new_path(cr);
    SmoothLine(cr, points);
    SetColor(cr, Darker(base, 0.6));
    // The dark stroke is 3 wider than the body, which leaves a border of 1.5 on each side. A width
    // of 8 gives an 11-wide outline.
    cairo_set_line_width(cr, width + 3);
    cairo_stroke_preserve(cr);
    SetColor(cr, base);
    cairo_set_line_width(cr, width);
    // The path is preserved once more because the stripe below strokes the same path again.
    cairo_stroke_preserve(cr);
    // A lighter stripe along the upper left of the tube.
    cairo_save(cr);
    cairo_translate(cr, -width * 0.18, -width * 0.22);
    SetColor(cr, Lighter(base, 0.35), 0.7);
    cairo_set_line_width(cr, width * 0.3);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

void CartoonEye(cairo_t* cr, TPt centre, double rx, double ry, TPt look, TRgb iris, double lid, TRgb lidColour)
{
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, centre.X, centre.Y);
    // cairo stores the path in device space. The unit circle drawn under this scale therefore
    // stays an ellipse after the restore, and later strokes use the unscaled pen.
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    // The gradient's focus sits up and to the left of the centre, and its outer circle (1.1 times
    // the larger radius) reaches past the white.
    cairo_pattern_t* white = cairo_pattern_create_radial(centre.X - rx * 0.3, centre.Y - ry * 0.4, 0, centre.X,
                                                         centre.Y, std::max(rx, ry) * 1.1);
    AddStop(white, 0, Hex(0xffffff));
    AddStop(white, 0.7, Hex(0xf4f1ea));
    AddStop(white, 1, Hex(0xcfc8bc));
    // cairo keeps its own reference to the pattern once it is set as the source, so destroying the
    // pattern right after the fill is in order.
    cairo_set_source(cr, white);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(white);
    SetColor(cr, Hex(0x2a1a10));
    // The outline scales with the eye but is never thinner than 1.2.
    cairo_set_line_width(cr, std::max(1.2, rx * 0.16));
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    // Clips to the eye outline that stroke_preserve kept. The save before it lets the restore at
    // the end drop the clip, so the iris, pupil, glint and lid all stay inside the white.
    cairo_clip(cr);
    const double irisR = std::min(rx, ry) * 0.62;
    // The iris centre moves by look times (radius - 0.8 × iris radius). With rx = ry = 10, the
    // iris radius is 6.2, and look.X = 1 moves the iris 5.04 right, so its edge passes the rim and
    // is clipped there.
    const double ix = centre.X + look.X * (rx - irisR * 0.8), iy = centre.Y + look.Y * (ry - irisR * 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, ix, iy, irisR, 0, 2 * M_PI);
    FillLit(cr, ix, iy, irisR, iris);
    cairo_new_path(cr);
    // The pupil is 0.55 of the iris and is pushed a little further along look, so the gaze reads
    // more strongly.
    cairo_arc(cr, ix + look.X * irisR * 0.15, iy + look.Y * irisR * 0.15, irisR * 0.55, 0, 2 * M_PI);
    SetColor(cr, Hex(0x140a06));
    cairo_fill(cr);
    // The glint ignores look: it always sits up and to the left inside the iris.
    cairo_arc(cr, ix - irisR * 0.35, iy - irisR * 0.4, irisR * 0.3, 0, 2 * M_PI);
    SetColor(cr, Hex(0xffffff));
    cairo_fill(cr);
    if (lid > 0) {
        // The lid rectangle starts 2 above the eye and is (2ry + 2) × lid tall, so lid = 1 reaches
        // exactly the bottom of the eye. The extra 2 on each side covers the outline.
        cairo_rectangle(cr, centre.X - rx - 2, centre.Y - ry - 2, 2 * rx + 4, (2 * ry + 2) * lid);
        FillVertical(cr, centre.Y - ry, centre.Y + ry, Lighter(lidColour, 0.15), lidColour);
        // A dark line marks the lower edge of the lid across the eye's width.
        cairo_move_to(cr, centre.X - rx, centre.Y - ry + (2 * ry) * lid);
        cairo_line_to(cr, centre.X + rx, centre.Y - ry + (2 * ry) * lid);
        SetColor(cr, Darker(lidColour, 0.6));
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void Brow(cairo_t* cr, TPt centre, double length, double tiltDegrees, TRgb colour, double width)
{
    // cairo's y axis points down, so a positive tilt lowers the right end of the brow.
    const double c = std::cos(radians(tiltDegrees)), s = std::sin(radians(tiltDegrees));
    cairo_new_path(cr);
    cairo_move_to(cr, centre.X - c * length / 2, centre.Y - s * length / 2);
    // Both control points sit a third of the way in from each end and 0.6 × width above the axis,
    // which arches the brow upward. With tilt 0 and length 20, the brow runs from x - 10 to x + 10
    // and the controls are at x ± 3.33.
    cairo_curve_to(cr, centre.X - c * length / 6, centre.Y - s * length / 6 - width * 0.6,
                   centre.X + c * length / 6, centre.Y + s * length / 6 - width * 0.6, centre.X + c * length / 2,
                   centre.Y + s * length / 2);
    SetColor(cr, colour);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Grin(cairo_t* cr, TPt left, TPt right, double depth, int teeth, TRgb lips)
{
    const double midX = (left.X + right.X) / 2, midY = (left.Y + right.Y) / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, left.X, left.Y);
    // The top edge runs in two curves from corner to corner through a point 0.1 × depth above the
    // midpoint. The third curve closes the mouth along a sag of depth below the corners.
    cairo_curve_to(cr, left.X + (midX - left.X) * 0.4, left.Y + depth * 0.2, midX - (midX - left.X) * 0.3,
                   midY - depth * 0.15, midX, midY - depth * 0.1);
    cairo_curve_to(cr, midX + (right.X - midX) * 0.3, midY - depth * 0.15, right.X - (right.X - midX) * 0.4,
                   right.Y + depth * 0.2, right.X, right.Y);
    cairo_curve_to(cr, right.X - (right.X - midX) * 0.3, right.Y + depth, left.X + (midX - left.X) * 0.3,
                   left.Y + depth, left.X, left.Y);
    cairo_close_path(cr);
    SetColor(cr, Hex(0x5a1420));
    cairo_fill_preserve(cr);
    cairo_save(cr);
    // The clip keeps the tongue and teeth inside the mouth, and the restore below removes it
    // again.
    cairo_clip_preserve(cr);
    // The tongue below, the teeth along the top.
    cairo_new_path(cr);
    // The tongue is a circle near the bottom of the mouth, with a radius of 0.26 times the
    // corner-to-corner width. Only the part inside the clip shows.
    cairo_arc(cr, midX, midY + depth * 0.95, (right.X - left.X) * 0.26, 0, 2 * M_PI);
    SetColor(cr, Hex(0xe8606a));
    cairo_fill(cr);
    // Dividing the width by teeth + 1.5 leaves a gap of three quarters of a tooth at each corner.
    // A 30-wide mouth with 4 teeth gives teeth about 5.45 wide, the first starting about 4.09 from
    // the left corner. With 0 teeth, the loop draws nothing.
    const double toothWidth = (right.X - left.X) / (teeth + 1.5);
    for (int t = 0; t < teeth; ++t) {
        const double x = left.X + toothWidth * (0.75 + t);
        RoundedRectPath(cr, x, midY - depth * 0.3, toothWidth * 0.92, depth * 0.55, toothWidth * 0.3);
        SetColor(cr, Hex(0xfffcf0));
        cairo_fill_preserve(cr);
        SetColor(cr, Hex(0xb8b0a0));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    SetColor(cr, Darker(lips, 0.6));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Leaf(cairo_t* cr, TPt base, double angleDegrees, double length, double width, TRgb colour)
{
    cairo_save(cr);
    cairo_translate(cr, base.X, base.Y);
    // After the translate and rotate, local x runs from the base to the tip. Every coordinate
    // below is in that frame, and the restore at the end undoes both steps.
    cairo_rotate(cr, radians(angleDegrees));
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.25, -width * 0.75, length * 0.7, -width * 0.65, length, 0);
    cairo_curve_to(cr, length * 0.7, width * 0.65, length * 0.25, width * 0.75, 0, 0);
    cairo_close_path(cr);
    // This gradient runs across the leaf's width in the rotated frame, so the shading turns with
    // the leaf.
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, -width / 2, 0, width / 2);
    AddStop(shade, 0, Lighter(colour, 0.3));
    AddStop(shade, 0.5, colour);
    AddStop(shade, 1, Darker(colour, 0.3));
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    SetColor(cr, Darker(colour, 0.6));
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // Midrib and veins.
    cairo_move_to(cr, 2, 0);
    cairo_curve_to(cr, length * 0.4, -width * 0.05, length * 0.7, -width * 0.02, length * 0.92, 0);
    // Four pairs of veins start at 0.33, 0.50, 0.67 and 0.84 of the length. Each leaves the midrib
    // 0.1 × length further back and slants forward to one side. Their reach shrinks from 0.40 ×
    // width to 0.21 × width towards the tip. The midrib and all the veins go out in one stroke.
    for (int v = 1; v <= 4; ++v) {
        const double x = length * (0.16 + 0.17 * v);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, x - length * 0.1, 0);
            cairo_line_to(cr, x + length * 0.04, side * width * 0.42 * (1.1 - v * 0.15));
        }
    }
    SetColor(cr, Lighter(colour, 0.45), 0.75);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void Feather(cairo_t* cr, TPt base, double angleDegrees, double length, double width, TRgb colour)
{
    cairo_save(cr);
    cairo_translate(cr, base.X, base.Y);
    cairo_rotate(cr, radians(angleDegrees));
    cairo_new_path(cr);
    // Unlike a leaf, the feather's base is blunt: it starts 0.3 × width either side of the axis
    // and comes to a point only at the tip.
    cairo_move_to(cr, 0, -width * 0.3);
    cairo_curve_to(cr, length * 0.3, -width * 0.6, length * 0.8, -width * 0.55, length, 0);
    cairo_curve_to(cr, length * 0.8, width * 0.55, length * 0.3, width * 0.6, 0, width * 0.3);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, -width / 2, 0, width / 2);
    AddStop(shade, 0, Lighter(colour, 0.35));
    AddStop(shade, 0.55, colour);
    AddStop(shade, 1, Darker(colour, 0.25));
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    SetColor(cr, Darker(colour, 0.6));
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
    cairo_move_to(cr, 0, 0);
    // The shaft stops at 0.85 of the length, so it does not reach the outline at the tip.
    cairo_line_to(cr, length * 0.85, 0);
    SetColor(cr, Lighter(colour, 0.5), 0.8);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void FurTufts(cairo_t* cr, TPt from, TPt to, int count, double length, double angleDegrees, TRgb colour)
{
    const double c = std::cos(radians(angleDegrees)), s = std::sin(radians(angleDegrees));
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        // Tufts are spread evenly from `from` to `to`, end points included. A single tuft sits at
        // the midpoint, and a count of zero or less draws nothing.
        const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
        const double x = from.X + (to.X - from.X) * t, y = from.Y + (to.Y - from.Y) * t;
        // (i × 7) % 3 repeats 0, 1, 2, so the tuft lengths cycle through 0.75, 0.875 and 1.0 ×
        // length without any randomness.
        const double l = length * (0.75 + 0.25 * ((i * 7) % 3) / 2.0);
        cairo_move_to(cr, x, y);
        // The first control point is pushed 2 units off the tuft's direction, which gives each
        // stroke a slight curl.
        cairo_curve_to(cr, x + c * l * 0.5 - s * 2, y + s * l * 0.5 + c * 2, x + c * l * 0.8, y + s * l * 0.8,
                       x + c * l, y + s * l);
    }
    SetColor(cr, colour, 0.85);
    cairo_set_line_width(cr, 1.3);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

void Blush(cairo_t* cr, TPt centre, double rx, double ry, TRgb colour, double alpha)
{
    cairo_save(cr);
    cairo_translate(cr, centre.X, centre.Y);
    cairo_scale(cr, rx, ry);
    // cairo fixes a pattern's matrix from the transform in force when it is set as the source.
    // Under the scale, the unit radial therefore becomes an ellipse of rx by ry, fading from alpha
    // at the centre to 0 at the edge.
    cairo_pattern_t* spot = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
    AddStop(spot, 0, colour, alpha);
    AddStop(spot, 1, colour, 0);
    cairo_set_source(cr, spot);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(spot);
    cairo_restore(cr);
}
