// The bird of the tropical island: a round turquoise ball of a bird with a yellow belly, a
// huge beak banded yellow, orange and red, a green crest, stubby wings, long tail feathers
// in parrot colours, and a smug look. Every part is painted in the bird's own frame where
// its puppet table places it.
#include "ArtCatalog.h"
#include "BossPaint.h"

#include <cmath>

namespace {

// Paints every part of the bird boss with cairo, in two views: side (facing left) and front. Each
// painter first calls EnterPartFrame with the same key it is registered under in
// RegisterBirdParts. It then builds a path and fills it, back to front, so later shapes cover
// earlier ones. Side painters take a tile index and change only on tile 1: the eye, the tail wag,
// the thigh ruffle, the toe curl and the wing lift. Front painters ignore the tile. Shared helpers
// take positions and a side sign, so each left/right pair differs only in its arguments.
const TRgb kPlumage = Hex(0x25b2e6);
const TRgb kPlumageDeep = Hex(0x1a78c2);
const TRgb kBelly = Hex(0xffe064);
const TRgb kBeakBase = Hex(0xffd335);
const TRgb kBeakMid = Hex(0xff8a1a);
const TRgb kBeakTip = Hex(0xe8303a);
const TRgb kCrest = Hex(0x62bd2c);
const TRgb kLeg = Hex(0xf08a50);
const TRgb kTailRed = Hex(0xec2a45);
const TRgb kTailYellow = Hex(0xffc21f);
const TRgb kTailGreen = Hex(0x4caf3a);
const TRgb kIris = Hex(0x3a2a8a);

// The beak's colour runs from its base to its tip.
void fillBeak(cairo_t* cr, TPt base, TPt tip)
{
    // The gradient axis runs from base to tip, so each stop is a fraction of that distance. The
    // short gaps between stops (0.32 to 0.42 and 0.82 to 0.9) make quick changes of colour that
    // read as bands. The caller must leave the beak outline as the current path.
    cairo_pattern_t* bands = cairo_pattern_create_linear(base.X, base.Y, tip.X, tip.Y);
    AddStop(bands, 0, Lighter(kBeakBase, 0.2));
    AddStop(bands, 0.32, kBeakBase);
    AddStop(bands, 0.42, kBeakMid);
    AddStop(bands, 0.82, Hex(0xff6a1a));
    AddStop(bands, 0.9, kBeakTip);
    AddStop(bands, 1, Darker(kBeakTip, 0.15));
    SetColor(cr, Darker(kBeakMid, 0.6));
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is stroked before the fill and with the path kept. The fill then covers the
    // inner half of the 3.2-wide stroke, so only about 1.6 shows outside the shape.
    cairo_stroke_preserve(cr);
    cairo_set_source(cr, bands);
    cairo_fill(cr);
    // cairo_set_source keeps its own reference to the pattern, so it can be destroyed right after
    // the fill.
    cairo_pattern_destroy(bands);
}

// ---- Walking, facing left.

void paintBirdBodySide(cairo_t* cr, int tile)
{
    // The frame key matches the string this painter is registered under below.
    EnterPartFrame(cr, "BirdBody_Side");
    // Crest behind the head.
    for (const double a : {-128.0, -104.0, -80.0}) Feather(cr, {112, 20}, a, 17, 8, kCrest);
    // The round body and head in one.
    cairo_new_path(cr);
    // The unit circle is drawn under a 58 by 54 scale, which gives an ellipse centred at (122,68).
    // Restoring before the fill keeps the ellipse path, because cairo stores paths in device
    // space, but brings back the unscaled state.
    cairo_save(cr);
    cairo_translate(cr, 122, 68);
    cairo_scale(cr, 58, 54);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillBody(cr, kPlumage, {116, 60}, 70);
    // A yellow belly, clipped to the ball.
    cairo_save(cr);
    cairo_translate(cr, 122, 68);
    cairo_scale(cr, 57, 53);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    cairo_save(cr);
    // The belly ellipse reaches y 132, past the body's bottom at 68+54=122; the clip trims that
    // part.
    cairo_translate(cr, 100, 98);
    cairo_scale(cr, 40, 34);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillBody(cr, kBelly, {94, 86}, 40, 1.0);
    // The clip must be dropped here, because the gloss, eye and beak all reach past the ball; the
    // beak goes out to x -1.
    cairo_reset_clip(cr);
    Gloss(cr, 108, 30, 20, 9, 0.35, -20);
    // The eye, smugly half-lidded, and its brow.
    CartoonEye(cr, {102, 44}, 10, 12, {-0.7, 0.15}, kIris, tile == 1 ? 1.0 : 0.38, kPlumage);
    Brow(cr, {101, 29}, 18, -10, kPlumageDeep, 3.4);
    Blush(cr, {96, 72}, 9, 5, Hex(0xff6a8a), 0.55);
    // The huge beak, with the line of a smile where it opens.
    cairo_new_path(cr);
    // The outline runs from the face at x 88 out to the tip near x -1 and back. It is left as the
    // current path for fillBeak to stroke and fill.
    SmoothShape(cr, {{88, 38}, {60, 36}, {28, 44}, {6, 60}, {-1, 74}, {10, 80}, {40, 82}, {70, 86}, {88, 84}});
    // The axis goes from (86,60) by the face to (0,72) at the tip, so the yellow stops sit at the
    // face and the red ones at the tip.
    fillBeak(cr, {86, 60}, {0, 72});
    cairo_move_to(cr, 84, 64);
    cairo_curve_to(cr, 60, 72, 30, 76, 8, 76);
    Ink(cr, kBeakMid, 1.6);
    cairo_new_path(cr);
    // The new path keeps the smile curve from being filled again along with the nostril dot at
    // (76,48).
    cairo_arc(cr, 76, 48, 2.2, 0, 2 * M_PI);
    SetColor(cr, Darker(kBeakBase, 0.55));
    cairo_fill(cr);
    Gloss(cr, 48, 44, 22, 4, 0.55, 12);
}

// Long tail feathers, fanned; the second frame wags them.
void tailFan(cairo_t* cr, TPt base, std::initializer_list<double> angles, std::initializer_list<double> lengths,
             std::initializer_list<TRgb> colours, double wag)
{
    // The two iterators advance in step with the angles. lengths and colours must each hold at
    // least as many entries as angles, because each step reads one of each.
    auto length = lengths.begin();
    auto colour = colours.begin();
    // The wag is added to every angle, so the whole fan turns as one piece.
    for (const double a : angles) Feather(cr, base, a + wag, *length++, 15, *colour++);
}

void paintBirdTail1Side(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "BirdTail1_Side");
    // On tile 1 the wag of -7 turns the angles -38, -16 and 4 into -45, -23 and -3.
    tailFan(cr, {170, 70}, {-38.0, -16.0, 4.0}, {52, 60, 50}, {kTailRed, kTailYellow, kTailGreen}, tile == 1 ? -7 : 0);
}

void paintBirdTail2Side(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "BirdTail2_Side");
    tailFan(cr, {168, 62}, {-74.0, -55.0}, {48, 56}, {kPlumageDeep, kTailGreen}, tile == 1 ? -6 : 0);
}

// A fluffy feathered thigh.
void thigh(cairo_t* cr, TPt centre, double radius, double ruffle)
{
    cairo_new_path(cr);
    // Seven points lie around the centre at fractions of the radius. ruffle pushes only the two
    // lowest points outward. For centre (116,108), radius 14 and ruffle 2, those points are
    // (126.4,122) and (104.2,122).
    SmoothShape(cr, {{centre.X - radius, centre.Y - radius * 0.3}, {centre.X - radius * 0.4, centre.Y - radius},
                     {centre.X + radius * 0.6, centre.Y - radius * 0.9}, {centre.X + radius, centre.Y},
                     {centre.X + radius * 0.6 + ruffle, centre.Y + radius}, {centre.X, centre.Y + radius * 0.8},
                     {centre.X - radius * 0.7 - ruffle, centre.Y + radius}});
    FillBody(cr, kPlumage, {centre.X - 2, centre.Y - 3}, radius * 1.4);
    // The tufts lie along a line across the lower thigh, at 0.6 of the radius below the centre.
    FurTufts(cr, {centre.X - radius * 0.5, centre.Y + radius * 0.6}, {centre.X + radius * 0.5, centre.Y + radius * 0.6},
             3, 4, 90, kPlumageDeep);
}

void paintBirdLeftThighSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "BirdLeftThigh_Side");
    // The thigh centre (116,108) is the matching leg's knee (116,112) moved up 4. The right pair
    // keeps the same offset: (136,106) and (136,110).
    thigh(cr, {116, 108}, 14, tile == 1 ? 2 : 0);
}

void paintBirdRightThighSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "BirdRightThigh_Side");
    thigh(cr, {136, 106}, 13, tile == 1 ? 2 : 0);
}

// A thin leg and a three-toed foot pointing forward; lifted, the toes curl.
void legSide(cairo_t* cr, TPt knee, bool lifted)
{
    // The foot sits 19 below the knee, and the ankle is 3 in front of it, at knee.X - 3.
    const double footY = knee.Y + 19;
    cairo_new_path(cr);
    // The shin and all three toes are drawn before the single FillBody call, so they are shaded
    // together.
    Capsule(cr, knee, 4, {knee.X - 3, footY}, 3.5);
    if (lifted) {
        // When lifted, the forward toes reach 11 and 10 past the ankle instead of 15 and 9, and
        // they fan up and down. This reads as curling.
        Capsule(cr, {knee.X - 3, footY}, 3, {knee.X - 14, footY - 2}, 2.5);
        Capsule(cr, {knee.X - 3, footY}, 3, {knee.X - 13, footY + 3}, 2.5);
        Capsule(cr, {knee.X - 3, footY}, 3, {knee.X + 5, footY + 1}, 2.5);
    } else {
        Capsule(cr, {knee.X - 3, footY}, 3, {knee.X - 18, footY + 1}, 2.5);
        Capsule(cr, {knee.X - 3, footY}, 3, {knee.X - 12, footY + 2}, 2.5);
        Capsule(cr, {knee.X - 3, footY}, 3, {knee.X + 7, footY + 1}, 2.5);
    }
    FillBody(cr, kLeg, {knee.X - 3, knee.Y + 8}, 14, 1.2);
}

void paintBirdLeftLegSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "BirdLeftLeg_Side");
    legSide(cr, {116, 112}, tile == 1);
}

void paintBirdRightLegSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "BirdRightLeg_Side");
    legSide(cr, {136, 110}, tile == 1);
}

// A stubby wing on the side of the ball, its feathers ending in scallops; the second frame
// lifts it.
void paintBirdLeftWingSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "BirdLeftWing_Side");
    cairo_save(cr);
    if (tile == 1) {
        // Translate, rotate, then translate back turns the wing by -0.3 rad about (130,58), near
        // its front edge. The restore below undoes it.
        cairo_translate(cr, 130, 58);
        cairo_rotate(cr, -0.3);
        cairo_translate(cr, -130, -58);
    }
    cairo_new_path(cr);
    SmoothShape(cr, {{124, 52}, {150, 46}, {178, 54}, {196, 72}, {190, 88}, {176, 96}, {156, 98}, {136, 92}, {122, 74}});
    FillBody(cr, kPlumageDeep, {150, 62}, 50);
    // Feather tips in green along the trailing edge.
    for (int f = 0; f < 4; ++f) Feather(cr, {148.0 + f * 9, 78.0 + f * 2}, 38 - f * 6, 20, 10, f % 2 ? kTailGreen : kCrest);
    cairo_move_to(cr, 132, 62);
    cairo_curve_to(cr, 150, 58, 168, 62, 184, 72);
    Ink(cr, kPlumageDeep, 1.1, 0.6);
    cairo_restore(cr);
}

// ---- Facing the player; the bird's own right is on the viewer's left.

void paintBirdBodyFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "BirdBody_Front");
    // The crest angles -120, -90 and -60 are symmetric about straight up, centred on the front
    // axis x 130.
    for (const double a : {-120.0, -90.0, -60.0}) Feather(cr, {130, 16}, a, 16, 8, kCrest);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 130, 66);
    cairo_scale(cr, 60, 55);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillBody(cr, kPlumage, {120, 60}, 72);
    cairo_new_path(cr);
    cairo_save(cr);
    // No clip is needed here. The belly ellipse (130±38, 92±27) stays inside the body ellipse
    // (130±60, 66±55); at its lowest point, (130,119), it is at about 0.93 of the body's radius.
    cairo_translate(cr, 130, 92);
    cairo_scale(cr, 38, 27);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    FillBody(cr, kBelly, {124, 90}, 40, 1.0);
    Gloss(cr, 110, 30, 22, 9, 0.35, -15);
    // The eyes sit 21 either side of x 130 and their pupil offsets are mirrored. The lid value is
    // fixed at 0.38 because the front painters ignore the tile.
    CartoonEye(cr, {109, 46}, 11, 13, {0.1, 0.25}, kIris, 0.38, kPlumage);
    CartoonEye(cr, {151, 46}, 11, 13, {-0.1, 0.25}, kIris, 0.38, kPlumage);
    // The brows are not mirror images: their angles differ in size as well as in sign, and their
    // heights differ by 1.
    Brow(cr, {108, 29}, 18, 12, kPlumageDeep, 3.4);
    Brow(cr, {152, 28}, 18, -16, kPlumageDeep, 3.4);
    Blush(cr, {94, 70}, 9, 5, Hex(0xff6a8a), 0.55);
    Blush(cr, {166, 70}, 9, 5, Hex(0xff6a8a), 0.55);
    // The beak seen from the front: broad at the face, drooping to its red tip.
    cairo_new_path(cr);
    // The outline is symmetric about x 130, from the face at y 52 to 58 down to the tip at y 110.
    SmoothShape(cr, {{110, 58}, {130, 52}, {150, 58}, {150, 76}, {142, 98}, {130, 110}, {118, 98}, {110, 76}});
    // A vertical axis from y 54 to y 110 makes the colour bands run across the beak.
    fillBeak(cr, {130, 54}, {130, 110});
    cairo_move_to(cr, 112, 70);
    cairo_curve_to(cr, 120, 78, 140, 78, 148, 70);
    Ink(cr, kBeakMid, 1.6);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // With side -1 and 1 the nostrils land at x 123 and 137.
        cairo_arc(cr, 130 + side * 7, 62, 2, 0, 2 * M_PI);
        SetColor(cr, Darker(kBeakBase, 0.55));
        cairo_fill(cr);
    }
    Gloss(cr, 122, 62, 6, 10, 0.5, -10);
}

void wingFront(cairo_t* cr, double side)
{
    const double axis = 130;
    // x mirrors each offset about the axis. x(46) is 84 for side -1, on the viewer's left, and 176
    // for side 1.
    auto x = [&](double offset) { return axis + side * offset; };
    cairo_new_path(cr);
    SmoothShape(cr, {{x(46), 52}, {x(70), 38}, {x(100), 42}, {x(124), 60}, {x(126), 80}, {x(110), 94}, {x(82), 98},
                     {x(54), 86}});
    FillBody(cr, kPlumageDeep, {x(80), 56}, 56);
    // The feather angles are 100+18f and 80-18f, which add up to 180. Each one is the mirror of
    // its partner across the vertical.
    for (int f = 0; f < 4; ++f)
        Feather(cr, {x(66.0 + f * 13), 84.0 - f * 3}, side < 0 ? 100 + f * 18 : 80 - f * 18, 22, 11,
                f % 2 ? kTailGreen : kCrest);
}

void paintBirdRightWingFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "BirdRightWing_Front");
    wingFront(cr, -1);
}

void paintBirdLeftWingFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "BirdLeftWing_Front");
    wingFront(cr, 1);
}

void paintBirdTailFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "BirdTail_Front");
    const TRgb colours[] = {kTailGreen, kTailRed, kTailYellow, kTailRed, kTailGreen};
    // The five feathers share the root (130,100) and point at 150, 120, 90, 60 and 30 degrees.
    // With the palindromic colour list the fan is symmetric about straight down.
    for (int f = 0; f < 5; ++f) Feather(cr, {130, 100}, 150 - f * 30, 34, 14, colours[f]);
}

void paintBirdRightThighFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "BirdRightThigh_Front");
    // The front thighs sit 18 either side of x 130, at the same x values as the front legs (112
    // and 148).
    thigh(cr, {112, 118}, 12, 0);
}

void paintBirdLeftThighFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "BirdLeftThigh_Front");
    thigh(cr, {148, 118}, 12, 0);
}

// A thin leg and a foot with its toes spread towards the viewer.
void legFront(cairo_t* cr, double x)
{
    cairo_new_path(cr);
    // The shin runs from y 122 to y 130, and the three toes fan from its foot to y 133 at x
    // offsets of -9, 0 and 9.
    Capsule(cr, {x, 122}, 4, {x, 130}, 3.5);
    for (const double toe : {-9.0, 0.0, 9.0}) Capsule(cr, {x, 130}, 3, {x + toe, 133}, 2.5);
    FillBody(cr, kLeg, {x - 2, 126}, 10, 1.2);
}

void paintBirdRightLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "BirdRightLeg_Front");
    legFront(cr, 112);
}

void paintBirdLeftLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "BirdLeftLeg_Front");
    legFront(cr, 148);
}

}  // namespace

// Registers sixteen painters. Each key is the same string its painter passes to EnterPartFrame.
void RegisterBirdParts(TArtCatalog& catalog)
{
    catalog.Add("BirdBody_Side", paintBirdBodySide);
    catalog.Add("BirdTail1_Side", paintBirdTail1Side);
    catalog.Add("BirdTail2_Side", paintBirdTail2Side);
    catalog.Add("BirdLeftThigh_Side", paintBirdLeftThighSide);
    catalog.Add("BirdRightThigh_Side", paintBirdRightThighSide);
    catalog.Add("BirdLeftLeg_Side", paintBirdLeftLegSide);
    catalog.Add("BirdRightLeg_Side", paintBirdRightLegSide);
    catalog.Add("BirdLeftWing_Side", paintBirdLeftWingSide);
    catalog.Add("BirdBody_Front", paintBirdBodyFront);
    catalog.Add("BirdRightWing_Front", paintBirdRightWingFront);
    catalog.Add("BirdLeftWing_Front", paintBirdLeftWingFront);
    catalog.Add("BirdTail_Front", paintBirdTailFront);
    catalog.Add("BirdRightThigh_Front", paintBirdRightThighFront);
    catalog.Add("BirdLeftThigh_Front", paintBirdLeftThighFront);
    catalog.Add("BirdRightLeg_Front", paintBirdRightLegFront);
    catalog.Add("BirdLeftLeg_Front", paintBirdLeftLegFront);
}
