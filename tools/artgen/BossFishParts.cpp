// The fish of the flower island: a plump periwinkle catfish that walks upright on webbed legs,
// with a wide grin, long whiskers, mint fins for wings, a fan tail and a crown of pink petals
// for hair. Every part is painted in the fish's own frame where its puppet table places it.
#include "ArtCatalog.h"
#include "BossPaint.h"

#include <cmath>

namespace {

// Paints every part of the fish boss with cairo, in side (facing left) and front views. Each
// painter enters the part frame named by its catalog key. It then fills a base shape and draws
// details over it in order. The fin helper draws the side tail, the side wing, both front wings
// and the front tail. The side painters change on tile 1 through the eye, the petal sway, the
// whisker bend, the fin angles and the folded web. Front painters ignore the tile. Shapes that
// must stay inside the body, such as the scale arcs and the belly, are drawn under a clip set to
// the body outline.
const TRgb kScales = Hex(0x7c9ae8);
const TRgb kScalesDeep = Hex(0x5470c8);
const TRgb kBelly = Hex(0xf0e6ff);
const TRgb kFin = Hex(0x6fdcc0);
const TRgb kPetal = Hex(0xff6fb0);
const TRgb kPetalLight = Hex(0xffa8d0);
const TRgb kPollen = Hex(0xffd335);
const TRgb kWhisker = Hex(0x4a5aa8);
const TRgb kLips = Hex(0xff9aa8);
const TRgb kIris = Hex(0x2a8a6a);

// Scale arcs in rows over the current clip.
void scalePattern(cairo_t* cr, double left, double top, double right, double bottom, double size)
{
    // Rows are 0.8·size apart, and odd rows shift by half a size so the arcs interleave. Each arc
    // goes from 0.25 to π-0.25 rad, which in cairo's y-down space is the lower half of a circle
    // with small gaps at its ends. Nothing here clips, so the caller must set the clip.
    cairo_new_path(cr);
    int row = 0;
    for (double y = top; y < bottom; y += size * 0.8, ++row)
        for (double x = left + (row % 2) * size / 2; x < right; x += size) {
            // A new sub-path per arc keeps cairo from joining one arc's end to the next arc's
            // start with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, size / 2, 0.25, M_PI - 0.25);
        }
    SetColor(cr, Hex(0xffffff), 0.28);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// A fin of rays spread between angles from its root, its edge scalloped.
void fin(cairo_t* cr, TPt root, double fromDegrees, double toDegrees, double length, int rays)
{
    // The angles come in degrees and are turned into radians for cos and sin.
    const double a0 = fromDegrees * M_PI / 180, a1 = toDegrees * M_PI / 180;
    cairo_new_path(cr);
    cairo_move_to(cr, root.X, root.Y);
    // The loop places rays+1 edge points, evenly spread between a0 and a1; rays must be at least
    // 1, since it is a divisor. Even points sit at full length and odd ones at 0.86. Each segment
    // curves through a control point at 1.02·length on the middle angle, which bulges the edge
    // into a scallop. For the side tail, 6 rays over -52 to 52 degrees gives a step of about 17.3
    // degrees.
    for (int r = 0; r <= rays; ++r) {
        const double a = a0 + (a1 - a0) * r / rays;
        const double l = length * (r % 2 ? 0.86 : 1.0);
        const double mid = a0 + (a1 - a0) * (r - 0.5) / rays;
        if (r == 0) cairo_line_to(cr, root.X + l * std::cos(a), root.Y + l * std::sin(a));
        else cairo_curve_to(cr, root.X + length * 1.02 * std::cos(mid), root.Y + length * 1.02 * std::sin(mid),
                            root.X + length * 1.02 * std::cos(mid), root.Y + length * 1.02 * std::sin(mid),
                            root.X + l * std::cos(a), root.Y + l * std::sin(a));
    }
    // Closing the path runs it back to the root, so the fin is a wedge.
    cairo_close_path(cr);
    SetColor(cr, Darker(kFin, 0.55));
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroking before the fill, with the path kept, leaves only the outer half of the outline
    // visible.
    cairo_stroke_preserve(cr);
    // The radial gradient is centred on the root and ends at the fin's length, so the fin shades
    // from dark at the root to light at the tip.
    cairo_pattern_t* shade = cairo_pattern_create_radial(root.X, root.Y, 0, root.X, root.Y, length);
    AddStop(shade, 0, Darker(kFin, 0.1));
    AddStop(shade, 0.7, kFin);
    AddStop(shade, 1, Lighter(kFin, 0.4));
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    // cairo_fill has cleared the path. Inner rays only (r from 1 to rays-1) are drawn from 3 out
    // to 0.8 of the length, so none of them lies along the edge.
    for (int r = 1; r < rays; ++r) {
        const double a = a0 + (a1 - a0) * r / rays;
        cairo_move_to(cr, root.X + 3 * std::cos(a), root.Y + 3 * std::sin(a));
        cairo_line_to(cr, root.X + length * 0.8 * std::cos(a), root.Y + length * 0.8 * std::sin(a));
    }
    SetColor(cr, Darker(kFin, 0.35), 0.7);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// A crown of petals round a yellow heart.
void petalCrown(cairo_t* cr, TPt root, double fromDegrees, double toDegrees, int petals, double length, double sway)
{
    for (int p = 0; p < petals; ++p) {
        // Petals spread evenly from fromDegrees to toDegrees, both ends included, so petals must
        // be at least 2. For the side crown, 6 petals from -160 to -20 are 28 degrees apart, and
        // tile 1 adds 6 to each.
        const double a = fromDegrees + (toDegrees - fromDegrees) * p / (petals - 1) + sway;
        cairo_save(cr);
        // Each petal is built along the +x axis of a rotated frame. Restoring before the fill
        // keeps the rotated path while FillBody works in the part frame.
        cairo_translate(cr, root.X, root.Y);
        cairo_rotate(cr, a * M_PI / 180);
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        // The two curves mirror each other across the x axis and meet at the root and at the tip
        // (length, 0).
        cairo_curve_to(cr, length * 0.3, -length * 0.42, length * 0.9, -length * 0.38, length, 0);
        cairo_curve_to(cr, length * 0.9, length * 0.38, length * 0.3, length * 0.42, 0, 0);
        cairo_restore(cr);
        FillBody(cr, p % 2 ? kPetalLight : kPetal, {root.X, root.Y - length * 0.5}, length, 1.3);
    }
    cairo_new_path(cr);
    // The heart is drawn after the petals, so it covers where they meet.
    cairo_arc(cr, root.X, root.Y, length * 0.28, 0, 2 * M_PI);
    FillBody(cr, kPollen, {root.X - 1, root.Y - 1}, length * 0.35, 1.2);
    for (int dot = 0; dot < 5; ++dot) {
        cairo_new_path(cr);
        // A step of 1.26 rad is close to 2π/5, so the five dots sit almost evenly on a ring of
        // radius 3.
        cairo_arc(cr, root.X + 3 * std::cos(dot * 1.26), root.Y + 3 * std::sin(dot * 1.26), 0.9, 0, 2 * M_PI);
        SetColor(cr, Hex(0xc07a10));
        cairo_fill(cr);
    }
}

// ---- Walking, facing left.

void paintFishBodySide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "FishBody_Side");
    cairo_new_path(cr);
    // The clip below repeats this point list, so any change to the body outline must be made in
    // both places.
    SmoothShape(cr, {{-1, 46}, {6, 22}, {30, 6}, {60, 2}, {92, 12}, {112, 36}, {118, 66}, {108, 92}, {82, 106},
                     {48, 106}, {20, 92}, {4, 70}});
    FillBody(cr, kScales, {52, 38}, 80);
    // The save comes before the clip, so the restore further down removes both.
    cairo_save(cr);
    SmoothShape(cr, {{-1, 46}, {6, 22}, {30, 6}, {60, 2}, {92, 12}, {112, 36}, {118, 66}, {108, 92}, {82, 106},
                     {48, 106}, {20, 92}, {4, 70}});
    cairo_clip(cr);
    // The scale arcs cover only x 40 to 118, which leaves the face on the left without scales.
    scalePattern(cr, 40, 10, 118, 100, 12);
    cairo_new_path(cr);
    // The belly reaches y 110, past the body's lowest point at 106; the clip trims it.
    SmoothShape(cr, {{8, 74}, {30, 70}, {62, 80}, {86, 94}, {80, 108}, {40, 110}, {12, 96}});
    FillBody(cr, kBelly, {34, 82}, 40, 1.0);
    cairo_restore(cr);
    // Gill and a fat-lipped grin.
    cairo_new_path(cr);
    cairo_move_to(cr, 58, 30);
    cairo_curve_to(cr, 66, 44, 66, 58, 58, 72);
    Ink(cr, kScales, 1.5, 0.8);
    cairo_new_path(cr);
    // The lips start at the mouth corner (-1,46), on the part's left edge.
    SmoothShape(cr, {{-1, 46}, {10, 42}, {30, 48}, {26, 58}, {8, 60}});
    FillBody(cr, kLips, {10, 48}, 16, 1.3);
    cairo_move_to(cr, 1, 51);
    cairo_curve_to(cr, 10, 54, 20, 54, 28, 50);
    Ink(cr, kLips, 1.6);
    Blush(cr, {40, 58}, 8, 4, Hex(0xff6a9a), 0.5);
    // The eye argument is 1.0 on tile 1 and 0.05 otherwise.
    CartoonEye(cr, {38, 30}, 11, 12, {-0.6, 0}, kIris, tile == 1 ? 1.0 : 0.05, kScales);
    Brow(cr, {36, 14}, 16, -12, kScalesDeep, 3.2);
    Gloss(cr, 76, 20, 18, 7, 0.35, 10);
}

void paintFishHairSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "FishHair_Side");
    petalCrown(cr, {56, 6}, -160, -20, 6, 26, tile == 1 ? 6 : 0);
}

// A whisker drooping from the mouth and curling up at its end; bend leans it forwards.
void whisker(cairo_t* cr, TPt root, double length, double bend, double curl, double width)
{
    // The whisker's five points fall along length. bend moves the middle points left, which is
    // forward for a fish facing left, and curl moves the end back. For root (16,56), length 40,
    // bend 10 and curl 12, the points are (16,56), (11,70), (6,84), (10.8,94) and (18,92).
    Tube(cr, {root, {root.X - bend * 0.5, root.Y + length * 0.35}, {root.X - bend, root.Y + length * 0.7},
              {root.X - bend + curl * 0.4, root.Y + length * 0.95}, {root.X - bend + curl, root.Y + length * 0.9}},
         width, kWhisker);
}

void paintFishLeftWhiskerSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "FishLeftWhisker_Side");
    // Tile 1 halves the bend from 10 to 5 and raises the curl from 12 to 14.
    if (tile == 0) whisker(cr, {16, 56}, 40, 10, 12, 3.5);
    else whisker(cr, {16, 56}, 40, 5, 14, 3.5);
}

void paintFishRightWhiskerSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "FishRightWhisker_Side");
    if (tile == 0) whisker(cr, {22, 52}, 38, 12, 12, 3);
    else whisker(cr, {22, 52}, 38, 7, 14, 3);
}

void paintFishTailSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "FishTail_Side");
    // Both tiles span 104 degrees. Tile 1 turns the fan by -10 degrees, from -52..52 to -62..42.
    fin(cr, {110, 66}, tile == 1 ? -62 : -52, tile == 1 ? 42 : 52, 33, 6);
}

void paintFishLeftWingSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "FishLeftWing_Side");
    // Tile 1 keeps the 90-degree spread and turns the fin by -30 degrees.
    if (tile == 0) fin(cr, {64, 58}, -10, 80, 40, 5);
    else fin(cr, {64, 58}, -40, 50, 40, 5);
}

void thighSide(cairo_t* cr, TPt hip)
{
    cairo_new_path(cr);
    // The thigh runs from the hip to a point 4 left and 18 below it.
    Capsule(cr, hip, 11, {hip.X - 4, hip.Y + 18}, 7);
    FillBody(cr, kScales, {hip.X - 3, hip.Y + 4}, 18);
}

void paintFishLeftThighSide(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishLeftThigh_Side");
    // The thigh ends at (56,118), which is where the left leg's knee is placed.
    thighSide(cr, {60, 100});
}

void paintFishRightThighSide(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishRightThigh_Side");
    thighSide(cr, {78, 100});
}

// A shin and a webbed foot pointing forward; lifted, the web folds.
void legSide(cairo_t* cr, TPt knee, bool lifted)
{
    // The ankle sits 2 left of the knee and 13 below it.
    const TPt ankle{knee.X - 2, knee.Y + 13};
    cairo_new_path(cr);
    Capsule(cr, knee, 6.5, ankle, 5);
    FillBody(cr, kScales, {knee.X - 2, knee.Y + 4}, 12);
    cairo_new_path(cr);
    // The lifted web has four points and reaches 20 forward. The flat web has six points and
    // reaches 24.
    if (lifted) SmoothShape(cr, {{ankle.X + 4, ankle.Y - 2}, {ankle.X - 12, ankle.Y + 2}, {ankle.X - 20, ankle.Y + 7},
                                 {ankle.X - 6, ankle.Y + 6}});
    else SmoothShape(cr, {{ankle.X + 5, ankle.Y - 2}, {ankle.X - 10, ankle.Y}, {ankle.X - 24, ankle.Y + 6},
                          {ankle.X - 16, ankle.Y + 7}, {ankle.X - 8, ankle.Y + 7}, {ankle.X + 4, ankle.Y + 6}});
    FillBody(cr, kFin, {ankle.X - 8, ankle.Y}, 16, 1.3);
}

void paintFishLeftLegSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "FishLeftLeg_Side");
    legSide(cr, {56, 118}, tile == 1);
}

void paintFishRightLegSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "FishRightLeg_Side");
    legSide(cr, {76, 118}, tile == 1);
}

// ---- Facing the player; its own right is on the viewer's left.

void paintFishBodyFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishBody_Front");
    cairo_new_path(cr);
    // The outline is symmetric about x 90, as are the lips and grin below.
    SmoothShape(cr, {{50, 30}, {68, 6}, {90, 0}, {112, 6}, {130, 30}, {140, 64}, {132, 96}, {110, 112}, {70, 112},
                     {48, 96}, {40, 64}});
    FillBody(cr, kScales, {78, 36}, 80);
    cairo_save(cr);
    SmoothShape(cr, {{50, 30}, {68, 6}, {90, 0}, {112, 6}, {130, 30}, {140, 64}, {132, 96}, {110, 112}, {70, 112},
                     {48, 96}, {40, 64}});
    cairo_clip(cr);
    // The scale arcs cover only the upper band, y 4 to 60, so the belly and mouth area stay plain.
    scalePattern(cr, 42, 4, 140, 60, 12);
    cairo_new_path(cr);
    cairo_save(cr);
    // The belly ellipse (90±34, 96±26) is drawn while the clip is still set, so it is trimmed to
    // the body.
    cairo_translate(cr, 90, 96);
    cairo_scale(cr, 34, 26);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillBody(cr, kBelly, {84, 90}, 34, 1.0);
    cairo_restore(cr);
    // The wide grin, fat lips round it.
    cairo_new_path(cr);
    SmoothShape(cr, {{60, 64}, {90, 60}, {120, 64}, {112, 78}, {90, 84}, {68, 78}});
    FillBody(cr, kLips, {84, 66}, 30, 1.3);
    // The grin runs between the lip corners (66,66) and (114,66), 24 either side of the axis.
    Grin(cr, {66, 66}, {114, 66}, 11, 6, kLips);
    Blush(cr, {56, 56}, 8, 4, Hex(0xff6a9a), 0.5);
    Blush(cr, {124, 56}, 8, 4, Hex(0xff6a9a), 0.5);
    Gloss(cr, 74, 18, 16, 6, 0.35, -15);
}

void paintFishEyesFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishEyes_Front");
    // The eyes sit 18 either side of x 90 with mirrored pupils. The brow angles, 14 and -20, are
    // not mirror images.
    CartoonEye(cr, {72, 30}, 13, 14, {0.2, 0.2}, kIris, 0.1, kScales);
    CartoonEye(cr, {108, 30}, 13, 14, {-0.2, 0.2}, kIris, 0.1, kScales);
    Brow(cr, {70, 13}, 18, 14, kScalesDeep, 3.4);
    Brow(cr, {110, 12}, 18, -20, kScalesDeep, 3.4);
}

void paintFishHairFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishHair_Front");
    // 7 petals from -170 to -10 degrees are 160/6, about 26.7 degrees, apart.
    petalCrown(cr, {90, 6}, -170, -10, 7, 26, 0);
}

void paintFishRightWhiskerFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishRightWhisker_Front");
    // The roots sit 28 either side of x 90. Negating bend and curl mirrors the left whisker, so
    // this one swings toward the viewer's left and the other toward the right.
    whisker(cr, {62, 68}, 40, 22, 12, 3.5);
}

void paintFishLeftWhiskerFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishLeftWhisker_Front");
    whisker(cr, {118, 68}, 40, -22, -12, 3.5);
}

void paintFishRightWingFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishRightWing_Front");
    // Mirroring an angle θ across the vertical gives 180-θ. So 120..220 here is the mirror of
    // -40..60 on the left wing.
    fin(cr, {46, 74}, 120, 220, 36, 5);
}

void paintFishLeftWingFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishLeftWing_Front");
    fin(cr, {134, 74}, -40, 60, 36, 5);
}

void paintFishTailFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishTail_Front");
    // The span from 20 to 160 degrees is centred on 90, straight down, with 7 rays.
    fin(cr, {90, 100}, 20, 160, 30, 7);
}

void legFront(cairo_t* cr, double side)
{
    // x is 72 for side -1 and 108 for side 1. The shin splays 2 outward, and the web is centred
    // under its foot at x + 2·side.
    const double x = 90 + side * 18;
    cairo_new_path(cr);
    Capsule(cr, {x, 106}, 10, {x + side * 2, 130}, 6);
    FillBody(cr, kScales, {x - 2, 112}, 20);
    cairo_new_path(cr);
    SmoothShape(cr, {{x + side * 2 - 6, 128}, {x + side * 2 + 6, 128}, {x + side * 2 + 16, 138},
                     {x + side * 2, 141}, {x + side * 2 - 16, 138}});
    FillBody(cr, kFin, {x, 132}, 14, 1.3);
}

void paintFishRightLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishRightLeg_Front");
    legFront(cr, -1);
}

void paintFishLeftLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "FishLeftLeg_Front");
    legFront(cr, 1);
}

}  // namespace

// Registers twenty painters. Each key matches the name its painter passes to EnterPartFrame.
void RegisterFishParts(TArtCatalog& catalog)
{
    catalog.Add("FishBody_Side", paintFishBodySide);
    catalog.Add("FishHair_Side", paintFishHairSide);
    catalog.Add("FishLeftWhisker_Side", paintFishLeftWhiskerSide);
    catalog.Add("FishRightWhisker_Side", paintFishRightWhiskerSide);
    catalog.Add("FishTail_Side", paintFishTailSide);
    catalog.Add("FishLeftWing_Side", paintFishLeftWingSide);
    catalog.Add("FishLeftThigh_Side", paintFishLeftThighSide);
    catalog.Add("FishRightThigh_Side", paintFishRightThighSide);
    catalog.Add("FishLeftLeg_Side", paintFishLeftLegSide);
    catalog.Add("FishRightLeg_Side", paintFishRightLegSide);
    catalog.Add("FishBody_Front", paintFishBodyFront);
    catalog.Add("FishEyes_Front", paintFishEyesFront);
    catalog.Add("FishHair_Front", paintFishHairFront);
    catalog.Add("FishRightWhisker_Front", paintFishRightWhiskerFront);
    catalog.Add("FishLeftWhisker_Front", paintFishLeftWhiskerFront);
    catalog.Add("FishRightWing_Front", paintFishRightWingFront);
    catalog.Add("FishLeftWing_Front", paintFishLeftWingFront);
    catalog.Add("FishTail_Front", paintFishTailFront);
    catalog.Add("FishRightLeg_Front", paintFishRightLegFront);
    catalog.Add("FishLeftLeg_Front", paintFishLeftLegFront);
}
