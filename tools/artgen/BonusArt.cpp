// Images of the bonus stage: the ladybugs in flight (a plain red one and a golden letter
// carrier with butterfly wings and starry spots), dazed and tumbling when hit, the money bag
// and tools they carry on short strings, the letters of "BONUS" as faint slots and bright
// candy letters with their shine, the stopwatch with its hand and digits, the comic words
// "ZACK!" and "BAMM!", and the captions of the stage's result (Windows-1252 German).
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "WidgetPaint.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = M_PI;

// One ladybug tile is 50 x 50; the body is centred on x 25 so that what it carries hangs
// straight below it.
constexpr double kBugCx = 25;
constexpr int kFlightFrames = 30;
constexpr int kWingBeatsPerLoop = 3;

const TRgb kNavy = Hex(0x0b2444);

void outline(cairo_t* cr, TRgb c, double width, double alpha = 1)
{
    SetColor(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

struct TBugLook {
    TRgb Shell;
    TRgb ShellEdge;
    TRgb Spot;
    bool Golden;
};
const TBugLook kRedBug{Hex(0xe8322c), Hex(0x6a0e0a), Hex(0x1d1010), false};
const TBugLook kGoldenBug{Hex(0xffc83a), Hex(0x8a5206), Hex(0xe0452a), true};

// ---- The ladybug in flight ----

// Where a frame of the 30-frame flight loop stands: three wing beats, one slow bob and sway,
// so frame 29 runs on into frame 0 without a jump.
struct TFlightPose {
    double WingAngle;   // degrees above the horizontal
    double WingReach;   // 0..1, the wing's length as seen from the front
    double PrevWingAngle;
    double Bob;         // pixels down
    double Tilt;        // degrees
    double AntennaSway; // degrees
    double LegSwing;    // degrees
};

TFlightPose flightPose(int frame)
{
    const double t = static_cast<double>(frame) / kFlightFrames;
    const double beat = 2 * kPi * kWingBeatsPerLoop * t;
    const double prevBeat = beat - 2 * kPi * kWingBeatsPerLoop / kFlightFrames;
    TFlightPose pose{};
    pose.WingAngle = 26 + 36 * std::cos(beat);
    pose.PrevWingAngle = 26 + 36 * std::cos(prevBeat);
    pose.WingReach = 0.9 - 0.1 * std::cos(beat);   // spread widest on the downstroke
    // The body lifts a little on each downstroke and bobs slowly over the loop.
    pose.Bob = 1.3 * std::sin(2 * kPi * t) - 0.6 * std::sin(beat);
    pose.Tilt = 3.5 * std::sin(2 * kPi * t + 1.1);
    pose.AntennaSway = 7 * std::sin(2 * kPi * 2 * t + 0.6);
    pose.LegSwing = 8 * std::sin(2 * kPi * t + 2.2);
    return pose;
}

// One wing from its root, pointing outward (side -1 left, 1 right) and up by angle degrees.
void wingPath(cairo_t* cr, double rootX, double rootY, int side, double angle, double length, double width)
{
    cairo_save(cr);
    cairo_translate(cr, rootX, rootY);
    cairo_scale(cr, side, 1);
    cairo_rotate(cr, -angle * kPi / 180);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -width, length * 0.85, -width * 0.9, length, -width * 0.15);
    cairo_curve_to(cr, length * 0.95, width * 0.45, length * 0.4, width * 0.55, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

void paintWing(cairo_t* cr, double rootX, double rootY, int side, double angle, double length, double width,
               double alpha, bool golden)
{
    wingPath(cr, rootX, rootY, side, angle, length, width);
    const double tipX = rootX + side * length * std::cos(angle * kPi / 180);
    const double tipY = rootY - length * std::sin(angle * kPi / 180);
    cairo_pattern_t* membrane = cairo_pattern_create_linear(rootX, rootY, tipX, tipY);
    const TRgb tint = golden ? Hex(0xfff2b0) : Hex(0xd8f2ff);
    AddStop(membrane, 0, tint, 0.9 * alpha);
    AddStop(membrane, 1, Hex(0xffffff), 0.6 * alpha);
    cairo_set_source(cr, membrane);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(membrane);
    outline(cr, golden ? Hex(0x9a6208) : Hex(0x3f5f7c), 1.1, 0.85 * alpha);
    // Two veins from the root.
    for (double share : {0.45, 0.8}) {
        const double a = (angle + (share < 0.6 ? 6 : -4)) * kPi / 180;
        cairo_move_to(cr, rootX, rootY);
        cairo_line_to(cr, rootX + side * length * share * std::cos(a), rootY - length * share * std::sin(a));
    }
    outline(cr, golden ? Hex(0xc89a30) : Hex(0x7fa6c2), 0.6, 0.6 * alpha);
}

// The golden bug's wings are butterfly-like: a big rounded wing and a small one below it.
void paintWings(cairo_t* cr, const TFlightPose& pose, const TBugLook& look)
{
    const double rootY = 19;
    for (int side = -1; side <= 1; side += 2) {
        const double rootX = kBugCx + side * 6;
        const double length = 18 * pose.WingReach;
        // A faint trail of the last position reads as speed.
        paintWing(cr, rootX, rootY, side, pose.PrevWingAngle, length, 7.5, 0.35, look.Golden);
        if (look.Golden) {
            paintWing(cr, rootX, rootY + 4, side, pose.WingAngle - 34, length * 0.7, 6.5, 0.95, true);
            paintWing(cr, rootX, rootY, side, pose.WingAngle, length, 10, 1, true);
        } else {
            paintWing(cr, rootX, rootY, side, pose.WingAngle, length, 7.5, 1, false);
        }
    }
}

void shellHalfPath(cairo_t* cr, int side)
{
    // A half dome from the top of the seam round the side to the head, opened outward a
    // little about the hinge near the head, as a flying ladybug lifts its wing cases.
    cairo_save(cr);
    cairo_translate(cr, kBugCx, 34);
    cairo_rotate(cr, side * 7 * kPi / 180);
    cairo_translate(cr, -kBugCx, -34);
    cairo_new_path(cr);
    cairo_move_to(cr, kBugCx, 10.5);
    cairo_curve_to(cr, kBugCx + side * 9, 10.5, kBugCx + side * 15, 16, kBugCx + side * 15, 24);
    cairo_curve_to(cr, kBugCx + side * 15, 31, kBugCx + side * 9, 37, kBugCx, 37);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// A spot at (x, y) of the shell's left half, mirrored for the right.
void spotPath(cairo_t* cr, double x, double y, double r, bool star)
{
    if (star) StarPath(cr, x, y, 5, r * 1.45, r * 0.62, 0);
    else {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
    }
}

void paintShell(cairo_t* cr, const TBugLook& look)
{
    // The body between the opened cases.
    cairo_save(cr);
    cairo_translate(cr, kBugCx, 23);
    cairo_scale(cr, 8, 12);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, Hex(0x231616));
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        shellHalfPath(cr, side);
        SoftShadow(cr, 1.2, 1.8, 1.5, 0.35);
        FillLit(cr, kBugCx - 3, 20, 16, look.Shell);
        cairo_save(cr);
        cairo_clip_preserve(cr);
        // Spots: three a side, round on the red bug, stars on the golden one.
        cairo_new_path(cr);
        const double spots[3][3] = {{7.5, 17.5, 2.6}, {10.8, 26.5, 2.4}, {4.5, 29.5, 2}};
        for (const auto& spot : spots) spotPath(cr, kBugCx + side * spot[0], spot[1], spot[2], look.Golden);
        SetColor(cr, look.Spot);
        cairo_fill(cr);
        cairo_restore(cr);
        shellHalfPath(cr, side);
        outline(cr, look.ShellEdge, 1.3);
    }
    // The shine of a glossy shell, top left of each half.
    Gloss(cr, kBugCx - 7, 15.5, 4.5, 2.6, 0.75, -25);
    Gloss(cr, kBugCx + 6, 14.5, 3, 1.8, 0.5, 20);
}

void paintLegs(cairo_t* cr, double swing)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int side = -1; side <= 1; side += 2)
        for (int leg = 0; leg < 3; ++leg) {
            const double rootX = kBugCx + side * (3.5 + leg * 2.2), rootY = 40 + leg * 0.6;
            const double a = (side * (18 + leg * 16) + (leg % 2 ? swing : -swing)) * kPi / 180;
            const double kneeX = rootX + 4 * std::sin(a), kneeY = rootY + 3.5 * std::cos(a);
            cairo_move_to(cr, rootX, rootY);
            cairo_line_to(cr, kneeX, kneeY);
            cairo_line_to(cr, kneeX + side * 0.8, kneeY + 3.2);
        }
    outline(cr, Hex(0x120a0a), 1.5);
}

// The face: big friendly eyes, a smile and rosy cheeks; dazed swirls, squeezed or crossed
// eyes when hit.
enum class TEyes { Open, Squeezed, Swirl, Crossed };

void paintHead(cairo_t* cr, double cx, double cy, TEyes eyes)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 9.5, 7.8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SoftShadow(cr, 0.8, 1.2, 1.2, 0.3);
    FillLit(cr, cx, cy, 10, Hex(0x2c2228));
    outline(cr, Hex(0x0a0608), 1.1);
    Gloss(cr, cx - 3, cy - 4.5, 3.5, 1.4, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        const double ex = cx + side * 3.7, ey = cy - 0.6;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        switch (eyes) {
        case TEyes::Open:
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            cairo_scale(cr, 3.1, 3.7);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            SetColor(cr, Hex(0xffffff));
            cairo_fill(cr);
            cairo_arc(cr, ex + side * 0.3, ey + 0.9, 1.9, 0, 2 * kPi);
            SetColor(cr, Hex(0x120810));
            cairo_fill(cr);
            cairo_arc(cr, ex - 0.5, ey + 0.1, 0.7, 0, 2 * kPi);
            SetColor(cr, Hex(0xffffff));
            cairo_fill(cr);
            break;
        case TEyes::Squeezed:
            cairo_move_to(cr, ex + side * 2.2, ey - 2);
            cairo_line_to(cr, ex - side * 1.8, ey);
            cairo_line_to(cr, ex + side * 2.2, ey + 2);
            outline(cr, Hex(0xffffff), 1.4);
            break;
        case TEyes::Swirl:
            cairo_new_path(cr);
            for (int step = 0; step <= 24; ++step) {
                const double a = step * 0.55 * side, r = 0.3 + step * 0.12;
                const double x = ex + r * std::cos(a), y = ey + r * std::sin(a);
                if (step == 0) cairo_move_to(cr, x, y);
                else cairo_line_to(cr, x, y);
            }
            outline(cr, Hex(0xffffff), 1.1);
            break;
        case TEyes::Crossed:
            cairo_move_to(cr, ex - 2, ey - 2);
            cairo_line_to(cr, ex + 2, ey + 2);
            cairo_move_to(cr, ex + 2, ey - 2);
            cairo_line_to(cr, ex - 2, ey + 2);
            outline(cr, Hex(0xffffff), 1.4);
            break;
        }
        cairo_arc(cr, cx + side * 6.6, cy + 3, 1.6, 0, 2 * kPi);
        SetColor(cr, Hex(0xff7a9a), 0.55);
        cairo_fill(cr);
    }
    if (eyes == TEyes::Open) {
        cairo_arc(cr, cx, cy + 2.8, 2, 0.15 * kPi, 0.85 * kPi);
        outline(cr, Hex(0xff9aa8), 1);
    } else {
        // A small round "oh".
        cairo_arc(cr, cx, cy + 4, 1.2, 0, 2 * kPi);
        SetColor(cr, Hex(0xff9aa8));
        cairo_fill(cr);
    }
}

void paintAntennae(cairo_t* cr, double sway, bool golden)
{
    for (int side = -1; side <= 1; side += 2) {
        const double a = (side * 28 + sway) * kPi / 180;
        const double rootX = kBugCx + side * 2.8, rootY = 30.5;
        const double tipX = rootX + 7.5 * std::sin(a), tipY = rootY - 7 * std::cos(a);
        cairo_move_to(cr, rootX, rootY);
        cairo_curve_to(cr, rootX + side * 0.5, rootY - 4, tipX - side * 2, tipY + 2, tipX, tipY);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outline(cr, Hex(0x120a0a), 1.3);
        if (golden) {
            StarPath(cr, tipX, tipY, 5, 3.2, 1.4, sway);
            SetColor(cr, Hex(0xfff3a0));
            cairo_fill_preserve(cr);
            outline(cr, Hex(0x9a6a08), 0.8);
        } else {
            cairo_arc(cr, tipX, tipY, 1.7, 0, 2 * kPi);
            SetColor(cr, Hex(0x120a0a));
            cairo_fill(cr);
        }
    }
}

void paintFlyingBug(cairo_t* cr, int frame, const TBugLook& look)
{
    const TFlightPose pose = flightPose(frame);
    cairo_save(cr);
    cairo_translate(cr, 0, pose.Bob);
    cairo_translate(cr, kBugCx, 28);
    cairo_rotate(cr, pose.Tilt * kPi / 180);
    cairo_translate(cr, -kBugCx, -28);
    paintWings(cr, pose, look);
    paintLegs(cr, pose.LegSwing);
    paintShell(cr, look);
    paintAntennae(cr, pose.AntennaSway, look.Golden);
    paintHead(cr, kBugCx, 36.5, TEyes::Open);
    cairo_restore(cr);
    if (look.Golden) {
        // Two sparkles circle the golden bug once a loop.
        const double t = 2 * kPi * frame / kFlightFrames;
        for (int k = 0; k < 2; ++k) {
            const double a = t + k * kPi;
            const double size = 3.2 + 1.6 * std::sin(2 * t + k);
            Twinkle(cr, kBugCx + 19 * std::cos(a), 25 + 17 * std::sin(a), size, 0.95);
        }
    }
}

void paintLadyBug(cairo_t* cr, int tile)
{
    paintFlyingBug(cr, tile, kRedBug);
}

void paintSpecialLadyBug(cairo_t* cr, int tile)
{
    paintFlyingBug(cr, tile, kGoldenBug);
}

// ---- Hit: dazed, the shell flips, and the bug tumbles belly up ----

// The underside of a bug that lies on its back: the rim of its shell, the dark belly, legs in
// the air and a dizzy face.
void paintBelly(cairo_t* cr, const TBugLook& look, double legWiggle)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    for (int side = -1; side <= 1; side += 2)
        for (int leg = 0; leg < 3; ++leg) {
            const double rootX = kBugCx + side * 9, rootY = 22 + leg * 5;
            const double a = (side * (45 + leg * 25) + (leg % 2 ? legWiggle : -legWiggle)) * kPi / 180;
            const double kneeX = rootX + 9 * std::sin(a), kneeY = rootY - 8 * std::cos(a);
            cairo_move_to(cr, rootX, rootY);
            cairo_line_to(cr, kneeX, kneeY);
            cairo_line_to(cr, kneeX + side * 0.5, kneeY - 4.5);
        }
    outline(cr, Hex(0x120a0a), 1.7);
    cairo_save(cr);
    cairo_translate(cr, kBugCx, 27);
    cairo_scale(cr, 14.5, 12.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SoftShadow(cr, 1, 1.5, 1.5, 0.35);
    FillLit(cr, kBugCx, 27, 16, look.Shell);
    outline(cr, look.ShellEdge, 1.3);
    cairo_save(cr);
    cairo_translate(cr, kBugCx, 28);
    cairo_scale(cr, 11, 9.5);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    FillLit(cr, kBugCx, 28, 12, Hex(0x5a4448));
    for (int k = 0; k < 3; ++k) {
        cairo_move_to(cr, kBugCx - 8 + k * 0.5, 27 + k * 3.5);
        cairo_curve_to(cr, kBugCx - 3, 29 + k * 3.5, kBugCx + 3, 29 + k * 3.5, kBugCx + 8 - k * 0.5, 27 + k * 3.5);
    }
    outline(cr, Hex(0x8e7a7e), 0.9, 0.9);
    paintHead(cr, kBugCx, 14.5, TEyes::Crossed);
}

// Dizzy stars circling over a dazed bug.
void paintDizzyStars(cairo_t* cr, double cx, double cy, double turn, int count)
{
    for (int k = 0; k < count; ++k) {
        const double a = turn + k * 2 * kPi / count;
        const double x = cx + 11 * std::cos(a), y = cy + 3.5 * std::sin(a);
        StarPath(cr, x, y, 5, 2.8, 1.2, a * 40);
        SetColor(cr, Hex(0xfff07a));
        cairo_fill_preserve(cr);
        outline(cr, Hex(0xa86a08), 0.7);
    }
}

// The bug facing the player without its wings, squashed by sx, sy about its middle.
void paintStunnedBug(cairo_t* cr, const TBugLook& look, double sx, double sy, double tilt, TEyes eyes)
{
    cairo_save(cr);
    cairo_translate(cr, kBugCx, 27);
    cairo_rotate(cr, tilt * kPi / 180);
    cairo_scale(cr, sx, sy);
    cairo_translate(cr, -kBugCx, -27);
    paintLegs(cr, 20);
    paintShell(cr, look);
    paintAntennae(cr, tilt * 2, look.Golden);
    paintHead(cr, kBugCx, 36.5, eyes);
    cairo_restore(cr);
}

void paintHitBug(cairo_t* cr, int tile, const TBugLook& look)
{
    switch (tile) {
    case 0:
        // The moment of the hit: a flash behind, the bug squashed, eyes shut tight.
        StarPath(cr, kBugCx, 26, 9, 24, 11, 8);
        SetColor(cr, Hex(0xfffbe0), 0.85);
        cairo_fill_preserve(cr);
        outline(cr, Hex(0xffc93a), 1.5, 0.9);
        paintStunnedBug(cr, look, 1.14, 0.84, 0, TEyes::Squeezed);
        break;
    case 1:
        StarPath(cr, kBugCx, 26, 9, 20, 10, 28);
        SetColor(cr, Hex(0xfff2b0), 0.5);
        cairo_fill(cr);
        paintStunnedBug(cr, look, 0.93, 1.07, -4, TEyes::Swirl);
        break;
    case 2:
    case 3:
        paintStunnedBug(cr, look, 1, 1, tile == 2 ? 9 : -9, TEyes::Swirl);
        paintDizzyStars(cr, kBugCx, 8, tile * 1.3, 3);
        break;
    default: {
        // Tiles 4 to 8 turn it over; tile 9 is the belly-up bug the fall spins about.
        const int turn = std::min(tile - 4, 4);
        const double sy = std::cos(kPi * turn / 4);
        const double tilt = tile == 9 ? 0 : (tile - 4) * 12;
        if (sy > 0.05) {
            paintStunnedBug(cr, look, 1, sy, tilt, TEyes::Swirl);
        } else if (sy > -0.05) {
            // Edge on: only the rim of the shell.
            cairo_save(cr);
            cairo_translate(cr, kBugCx, 27);
            cairo_rotate(cr, tilt * kPi / 180);
            cairo_scale(cr, 15, 3);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            cairo_restore(cr);
            FillLit(cr, kBugCx, 27, 15, look.Shell);
            outline(cr, look.ShellEdge, 1.3);
        } else {
            cairo_save(cr);
            cairo_translate(cr, kBugCx, 27);
            cairo_rotate(cr, tilt * kPi / 180);
            cairo_scale(cr, 1, -sy);
            cairo_translate(cr, -kBugCx, -27);
            paintBelly(cr, look, tile == 9 ? 14 : 4);
            cairo_restore(cr);
        }
        if (tile >= 8) paintDizzyStars(cr, kBugCx, 5, tile * 1.1, 3);
        break;
    }
    }
    if (look.Golden && tile < 4) Twinkle(cr, 42, 10, 4, 0.9);
}

void paintLadyBugHit(cairo_t* cr, int tile)
{
    paintHitBug(cr, tile, kRedBug);
}

void paintSpecialLadyBugHit(cairo_t* cr, int tile)
{
    paintHitBug(cr, tile, kGoldenBug);
}

// ---- What the ladybugs carry ----

// A short string from the top of the tile to where the thing is tied, with a knot.
void paintString(cairo_t* cr, double x, double fromY, double toX, double toY)
{
    cairo_move_to(cr, x, fromY);
    cairo_curve_to(cr, x + 0.8, fromY + (toY - fromY) * 0.4, toX - 0.8, fromY + (toY - fromY) * 0.6, toX, toY);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, Hex(0xfff4dc), 2.2, 0.9);
    cairo_move_to(cr, x, fromY);
    cairo_curve_to(cr, x + 0.8, fromY + (toY - fromY) * 0.4, toX - 0.8, fromY + (toY - fromY) * 0.6, toX, toY);
    outline(cr, Hex(0x6b4a2a), 1.0);
}

// A round leather bag, tied at the neck, with a gold coin stamped on it.
void paintMoneyBag(cairo_t* cr, double cx, double top)
{
    const TRgb leather = Hex(0xb8782e);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - 4, top + 8);
    cairo_curve_to(cr, cx - 15, top + 13, cx - 15, top + 29, cx - 9, top + 31);
    cairo_curve_to(cr, cx - 4, top + 32.5, cx + 4, top + 32.5, cx + 9, top + 31);
    cairo_curve_to(cr, cx + 15, top + 29, cx + 15, top + 13, cx + 4, top + 8);
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2, 1.8, 0.4);
    FillLit(cr, cx - 2, top + 19, 16, leather);
    outline(cr, Darker(leather, 0.62), 1.3);
    // The gathered top above the cord.
    cairo_move_to(cr, cx - 4, top + 8.5);
    cairo_curve_to(cr, cx - 8, top + 5, cx - 7, top + 1.5, cx - 3.5, top + 2.5);
    cairo_curve_to(cr, cx - 1.5, top + 0.5, cx + 1.5, top + 0.5, cx + 3.5, top + 2.5);
    cairo_curve_to(cr, cx + 7, top + 1.5, cx + 8, top + 5, cx + 4, top + 8.5);
    cairo_close_path(cr);
    FillLit(cr, cx, top + 4, 8, Lighter(leather, 0.1));
    outline(cr, Darker(leather, 0.62), 1.1);
    RoundedRectPath(cr, cx - 5.5, top + 7, 11, 3, 1.5);
    FillVertical(cr, top + 7, top + 10, Hex(0xff5a4a), Hex(0xa81c14), true);
    outline(cr, Hex(0x5a0a08), 0.8);
    // The coin.
    cairo_arc(cr, cx, top + 21, 6.2, 0, 2 * kPi);
    FillLit(cr, cx, top + 21, 7, Hex(0xf5c542));
    outline(cr, Hex(0x8a5206), 1.1);
    StarPath(cr, cx, top + 21.3, 5, 3.6, 1.6, 0);
    SetColor(cr, Hex(0xfff3b0));
    cairo_fill(cr);
    Gloss(cr, cx - 5, top + 14, 3, 4.5, 0.45, -20);
}

void paintBonusAnimalBonus(cairo_t* cr, int tile)
{
    // Where each string is tied: straight below the carrying ladybug's middle, which lies at
    // x 15, 13, 23 and 13 of these tiles as the game hangs them.
    const double stringX[4] = {15, 13, 23, 13};
    const double x = stringX[tile];
    switch (tile) {
    case 0:
        paintString(cr, x, 0, x, 6);
        paintMoneyBag(cr, x, 5);
        break;
    case 1:
        paintString(cr, x, 0, x, 5);
        // The wall's magic key, hanging bow up.
        cairo_save(cr);
        cairo_translate(cr, x, 21);
        cairo_rotate(cr, 3 * kPi / 4);
        PaintTool(cr, 1, 0, 0, 31);
        cairo_restore(cr);
        break;
    case 2:
        paintString(cr, x, 0, x, 4);
        cairo_save(cr);
        cairo_translate(cr, x, 21);
        cairo_rotate(cr, -kPi / 5);
        PaintTool(cr, 2, 0, 0, 34);
        cairo_restore(cr);
        break;
    default:
        paintString(cr, x, 0, x, 7);
        cairo_save(cr);
        cairo_translate(cr, x, 23.5);
        cairo_rotate(cr, -0.15);
        PaintTool(cr, 3, 0, 0, 30);
        cairo_restore(cr);
        break;
    }
}

// ---- The letters of BONUS ----

const char* const kLetters[5] = {"B", "O", "N", "U", "S"};
// Candy colours, one a letter, so the word reads as a prize.
const TRgb kLetterColors[5] = {Hex(0xff4256), Hex(0xff9420), Hex(0xffd335), Hex(0x56c43a), Hex(0x3f8fe8)};

void paintBonusLetters(cairo_t* cr, int tile)
{
    const int letter = tile % 5;
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 25;
    if (tile < 5) {
        // The empty slot: a faint outline the game adds onto the screen, so it glows softly.
        style.Top = Hex(0xffffff);
        style.Bottom = Hex(0xd8ecff);
        style.Outline = Hex(0xffffff);
        style.OutlineWidth = 1.6;
        style.ShadowAlpha = 0;
        style.Alpha = 0.55;
        PaintCaption(cr, kLetters[letter], 15, 19, 28, style);
        return;
    }
    const TRgb c = kLetterColors[letter];
    style.Top = Lighter(c, 0.55);
    style.Bottom = c;
    style.Outline = Darker(c, 0.62);
    style.OutlineWidth = 3.2;
    style.ShadowAlpha = 0.45;
    PaintCaption(cr, kLetters[letter], 15, 19, 28, style);
    Gloss(cr, 11, 10.5, 4.5, 2.2, 0.7, -15);
}

void paintBonusLetterShine(cairo_t* cr, int)
{
    cairo_save(cr);
    cairo_translate(cr, 35, 23);
    cairo_scale(cr, 1, 0.66);
    SoftLight(cr, 0, 0, 34, Hex(0xffd86a), 0.9);
    SoftLight(cr, 0, 0, 16, Hex(0xffffff), 0.9);
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * kPi / 4 + kPi / 8;
        const double length = ray % 2 ? 26 : 33;
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, length * std::cos(a - 0.07), length * std::sin(a - 0.07));
        cairo_line_to(cr, length * std::cos(a + 0.07), length * std::sin(a + 0.07));
        cairo_close_path(cr);
    }
    cairo_pattern_t* rays = cairo_pattern_create_radial(0, 0, 2, 0, 0, 33);
    AddStop(rays, 0, Hex(0xffffff), 0.8);
    AddStop(rays, 1, Hex(0xffe680), 0);
    cairo_set_source(cr, rays);
    cairo_fill(cr);
    cairo_pattern_destroy(rays);
    cairo_restore(cr);
}

// ---- The stopwatch ----

// The dial is centred on (43, 39), which the game turns the whole clock and the hand about;
// the digits go into the window (26, 100)-(63, 127).
constexpr double kDialX = 43, kDialY = 39, kDialR = 33;

void paintBonusStageClock(cairo_t* cr, int)
{
    const TRgb gold = Hex(0xf2b51f);
    // The stem between the dial and the digit plaque.
    RoundedRectPath(cr, kDialX - 6, 66, 12, 26, 3);
    SoftShadow(cr, 1.5, 2.5, 2, 0.4);
    FillLit(cr, kDialX, 76, 12, gold);
    outline(cr, Hex(0x6b3d0c), 1.2);
    // The plaque with the window for the seconds.
    RoundedRectPath(cr, 16, 90, 56, 47, 11);
    SoftShadow(cr, 2, 3, 2.5, 0.45);
    cairo_pattern_t* frame = cairo_pattern_create_linear(0, 90, 0, 137);
    AddStop(frame, 0, Hex(0xfff1a8));
    AddStop(frame, 0.5, gold);
    AddStop(frame, 1, Hex(0xb8741a));
    cairo_set_source(cr, frame);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(frame);
    outline(cr, Hex(0x6b3d0c), 1.4);
    RoundedRectPath(cr, 24.5, 98.5, 40, 30.5, 6);
    FillVertical(cr, 98.5, 129, Hex(0x0b2444), Hex(0x1d5a92), true);
    outline(cr, Hex(0x4a2606), 1.2);
    Gloss(cr, 44, 101.5, 16, 2, 0.25);
    // The crown and the two side buttons.
    for (const double angle : {-40.0, 0.0, 40.0}) {
        cairo_save(cr);
        cairo_translate(cr, kDialX, kDialY);
        cairo_rotate(cr, angle * kPi / 180);
        RoundedRectPath(cr, angle == 0 ? -4.5 : -3, -kDialR - (angle == 0 ? 5.5 : 4), angle == 0 ? 9 : 6, 7, 2);
        cairo_restore(cr);
        FillLit(cr, kDialX, 4, 8, gold);
        outline(cr, Hex(0x6b3d0c), 1.1);
    }
    // The gold case and the cream face.
    cairo_arc(cr, kDialX, kDialY, kDialR + 1, 0, 2 * kPi);
    SoftShadow(cr, 2, 3, 2.5, 0.45);
    FillLit(cr, kDialX, kDialY, kDialR + 2, gold);
    outline(cr, Hex(0x6b3d0c), 1.5);
    cairo_arc(cr, kDialX, kDialY, kDialR - 4, 0, 2 * kPi);
    cairo_pattern_t* face = cairo_pattern_create_radial(kDialX - 8, kDialY - 10, 2, kDialX, kDialY, kDialR);
    AddStop(face, 0, Hex(0xffffff));
    AddStop(face, 1, Hex(0xf3e6c8));
    cairo_set_source(cr, face);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(face);
    outline(cr, Hex(0xb8741a), 1.2);
    // Ticks: long every five seconds of the minute round, with a red mark at the top.
    for (int tick = 0; tick < 60; ++tick) {
        const double a = tick * 2 * kPi / 60;
        const bool big = tick % 5 == 0;
        const double outer = kDialR - 6.5, inner = outer - (big ? 5 : 2.2);
        cairo_move_to(cr, kDialX + outer * std::sin(a), kDialY - outer * std::cos(a));
        cairo_line_to(cr, kDialX + inner * std::sin(a), kDialY - inner * std::cos(a));
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outline(cr, tick == 0 ? Hex(0xe0453a) : Hex(0x3a2a20), big ? 1.6 : 0.8);
    }
    // A little ladybug on the face, the stage's mark.
    cairo_save(cr);
    cairo_translate(cr, kDialX, kDialY + 14);
    cairo_scale(cr, 0.42, 0.42);
    cairo_translate(cr, -kBugCx, -25);
    paintStunnedBug(cr, kRedBug, 1, 1, 0, TEyes::Open);
    cairo_restore(cr);
    // The glass over the face.
    Gloss(cr, kDialX - 9, kDialY - 15, 13, 6, 0.55, -30);
}

void paintBonusStageClockArrow(cairo_t* cr, int)
{
    // Pointing up from the pivot at (4, 24).
    const double px = 4.5, py = 24;
    cairo_new_path(cr);
    cairo_move_to(cr, px, 0.8);
    cairo_line_to(cr, px + 2.6, 9);
    cairo_line_to(cr, px + 1.5, py);
    cairo_line_to(cr, px + 1.5, 30);
    cairo_line_to(cr, px - 1.5, 30);
    cairo_line_to(cr, px - 1.5, py);
    cairo_line_to(cr, px - 2.6, 9);
    cairo_close_path(cr);
    SoftShadow(cr, 0.8, 1.2, 1, 0.35);
    FillVertical(cr, 0, 30, Hex(0xff6a50), Hex(0xb81c16), true);
    outline(cr, Hex(0x5a0a08), 1);
    cairo_arc(cr, px, py, 3.6, 0, 2 * kPi);
    FillLit(cr, px, py, 4, Hex(0xf2b51f));
    outline(cr, Hex(0x6b3d0c), 0.9);
}

void paintBonusStageDigit(cairo_t* cr, int tile)
{
    const char digit[2] = {static_cast<char>('0' + tile), 0};
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 18;
    style.Top = Hex(0xffffff);
    style.Bottom = Hex(0xffe066);
    style.Outline = Hex(0x06162c);
    style.OutlineWidth = 2.6;
    style.ShadowAlpha = 0.35;
    PaintCaption(cr, digit, 9, 12.5, 17, style);
}

// ---- Comic words ----

void comicWord(cairo_t* cr, const char* word, double cx, double cy, double angle, TRgb top, TRgb bottom, TRgb edge,
               double width)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle * kPi / 180);
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 17;
    style.Top = top;
    style.Bottom = bottom;
    style.Outline = edge;
    style.OutlineWidth = 3.4;
    style.ShadowAlpha = 0.5;
    PaintCaption(cr, word, 0, 0, width, style);
    cairo_restore(cr);
}

// "ZACK!": a spiky yellow burst.
void paintPow(cairo_t* cr, int)
{
    const double cx = 42, cy = 28;
    cairo_new_path(cr);
    const int spikes = 14;
    for (int k = 0; k < 2 * spikes; ++k) {
        const double a = k * kPi / spikes - kPi / 2;
        // Uneven spikes, as drawn by hand.
        const double reach = k % 2 == 0 ? (k % 4 == 0 ? 1.0 : 0.86) : 0.64;
        const double x = cx + 40 * reach * std::cos(a), y = cy + 26 * reach * std::sin(a);
        if (k == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2.5, 2, 0.45);
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx - 6, cy - 6, 2, cx, cy, 40);
    AddStop(fill, 0, Hex(0xfffbd0));
    AddStop(fill, 0.5, Hex(0xffe14a));
    AddStop(fill, 1, Hex(0xff9d1a));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    outline(cr, Hex(0x8a3a06), 1.8);
    comicWord(cr, "ZACK!", cx, cy + 1, -8, Hex(0xffffff), Hex(0xffd0c0), Hex(0xc81e1e), 62);
}

// "BAMM!": a puffy red cloud with speed strokes.
void paintBam(cairo_t* cr, int)
{
    const double cx = 42, cy = 28;
    for (int k = 0; k < 4; ++k) {
        const double y = 10 + k * 12;
        cairo_move_to(cr, 2 + k % 2 * 3, y);
        cairo_line_to(cr, 12 + k % 2 * 2, y + 1);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, Hex(0xffffff), 1.8, 0.85);
    cairo_new_path(cr);
    const int puffs = 10;
    for (int k = 0; k < puffs; ++k) {
        const double a0 = k * 2 * kPi / puffs, a1 = (k + 1) * 2 * kPi / puffs;
        const double am = (a0 + a1) / 2;
        const double rx = 33, ry = 21, bulge = 1.28;
        if (k == 0) cairo_move_to(cr, cx + rx * std::cos(a0), cy + ry * std::sin(a0));
        cairo_curve_to(cr, cx + rx * bulge * std::cos(am - 0.2), cy + ry * bulge * std::sin(am - 0.2),
                       cx + rx * bulge * std::cos(am + 0.2), cy + ry * bulge * std::sin(am + 0.2),
                       cx + rx * std::cos(a1), cy + ry * std::sin(a1));
    }
    cairo_close_path(cr);
    SoftShadow(cr, 1.5, 2.5, 2, 0.45);
    cairo_pattern_t* fill = cairo_pattern_create_radial(cx - 8, cy - 8, 2, cx, cy, 40);
    AddStop(fill, 0, Hex(0xff9a7a));
    AddStop(fill, 0.55, Hex(0xf0402e));
    AddStop(fill, 1, Hex(0xb01818));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    outline(cr, Hex(0x5a0808), 1.8);
    comicWord(cr, "BAMM!", cx + 1, cy + 1, 7, Hex(0xfffbd0), Hex(0xffd23a), Hex(0x5a0808), 62);
}

// ---- The stage's result ----

// The captions of the four result lines, right-aligned before the values the game writes at
// (249, 173) of the result window, 33 apart; this image sits at (42, 87) of the window, and
// its top shows a ladybug on the window's medal stage, which a bonus stage leaves empty.
void paintBonusStageResultCaps(cairo_t* cr, int)
{
    const double stageX = 168 - 42, stageY = 119 - 87;
    SoftLight(cr, stageX, stageY, 30, Hex(0xfff2b0), 0.45);
    cairo_save(cr);
    cairo_translate(cr, stageX, stageY + 1);
    cairo_scale(cr, 1.15, 1.15);
    cairo_translate(cr, -kBugCx, -27);
    paintFlyingBug(cr, 4, kRedBug);
    cairo_restore(cr);
    Twinkle(cr, stageX + 27, stageY - 18, 4, 0.9);
    Twinkle(cr, stageX - 29, stageY + 12, 3, 0.8);

    const char* captions[4] = {"GETROFFEN", "TREFFERQUOTE", "GELD", "BONUS-GELD"};
    TCaptionStyle style;
    style.CapHeight = 13;
    style.Top = Hex(0xfff7a8);
    style.Bottom = Hex(0xffc93a);
    style.Outline = kNavy;
    style.OutlineWidth = 2.6;
    const double right = 180;
    for (int line = 0; line < 4; ++line) {
        const double cy = 86 + line * 33;
        // Measured on a scratch group first, so the caption can end at the right edge.
        cairo_push_group(cr);
        const double width = PaintCaptionLeft(cr, captions[line], 0, cy, 170, style);
        cairo_pattern_destroy(cairo_pop_group(cr));
        PaintCaptionLeft(cr, captions[line], right - width, cy, 170, style);
        cairo_new_path(cr);
        cairo_arc(cr, right - width - 8, cy + 0.5, 2.2, 0, 2 * kPi);
        SetColor(cr, Hex(0xffe680), 0.85);
        cairo_fill(cr);
    }
}

}  // namespace

void RegisterBonusArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Bonus");
    catalog.Add("LadyBug", paintLadyBug, TPaintedShape{10, 3, 50, 50});
    catalog.Add("SpecialLadyBug", paintSpecialLadyBug, TPaintedShape{10, 3, 50, 50});
    catalog.Add("LadyBugHit", paintLadyBugHit, TPaintedShape{10, 1, 50, 50});
    catalog.Add("SpecialLadyBugHit", paintSpecialLadyBugHit, TPaintedShape{10, 1, 50, 50});
    catalog.Add("BonusAnimalBonus", paintBonusAnimalBonus, TPaintedShape{4, 1, 36, 40});
    catalog.Add("BonusLetters", paintBonusLetters, TPaintedShape{5, 2, 30, 36});
    catalog.Add("BonusLetterShine", paintBonusLetterShine, TPaintedShape{1, 1, 70, 46});
    catalog.Add("BonusStageClock", paintBonusStageClock, TPaintedShape{1, 1, 89, 143});
    catalog.Add("BonusStageClockArrow", paintBonusStageClockArrow, TPaintedShape{1, 1, 9, 31});
    catalog.Add("BonusStageDigit", paintBonusStageDigit, TPaintedShape{10, 1, 18, 24});
    catalog.Add("Pow", paintPow, TPaintedShape{1, 1, 84, 56});
    catalog.Add("Bam", paintBam, TPaintedShape{1, 1, 84, 56});
    catalog.Add("BonusStageResultCaps", paintBonusStageResultCaps, TPaintedShape{1, 1, 252, 200});
}
