// The lizard of the rainbow island: a chubby chameleon banded in all the rainbow's colours,
// with a cream belly, a crested casque, turret eyes, a cheeky tongue and a curled tail.
// Every part is painted in the lizard's own frame where its puppet table places it.
#include "ArtCatalog.h"
#include "BossPaint.h"

#include <cmath>
#include <vector>

namespace {

const TRgb kRainbow[] = {Hex(0xff5a5f), Hex(0xff9f40), Hex(0xffd93b), Hex(0x6ccf4a), Hex(0x3fa8e8), Hex(0x9b6be8)};
const TRgb kSkin = Hex(0x6ccf4a);       // head and limbs
const TRgb kBelly = Hex(0xfff0b0);
const TRgb kTongue = Hex(0xff6a9a);
const TRgb kIris = Hex(0x2a6a1a);
const TRgb kOutline = Hex(0x2a3a1a);

// Fills the current path with rainbow bands running across at the angle (degrees), shaded from
// the top left, and outlines it. The bands are `band` pixels wide, starting at `offset`.
void rainbowFill(cairo_t* cr, TPt centre, double radius, double angleDegrees, double band, double offset = 0)
{
    SetColor(cr, kOutline);
    cairo_set_line_width(cr, 3.2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_translate(cr, centre.X, centre.Y);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    for (int b = -8; b <= 8; ++b) {
        const int colour = ((b % 6) + 6) % 6;
        cairo_rectangle(cr, -radius * 2, offset + b * band - band / 2, radius * 4, band + 0.6);
        SetColor(cr, kRainbow[colour]);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // Light from the top left over the bands.
    cairo_pattern_t* light = cairo_pattern_create_radial(centre.X - radius * 0.4, centre.Y - radius * 0.45, radius * 0.05,
                                                         centre.X, centre.Y, radius * 1.2);
    AddStop(light, 0, Hex(0xffffff), 0.45);
    AddStop(light, 0.45, Hex(0xffffff), 0);
    AddStop(light, 1, Hex(0x000000), 0.35);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

// Little scale arcs over a band of skin.
void scales(cairo_t* cr, TPt from, TPt to, int count, double size)
{
    cairo_new_path(cr);
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        const double x = from.X + (to.X - from.X) * t, y = from.Y + (to.Y - from.Y) * t;
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, size, 0.2, M_PI - 0.2);
    }
    SetColor(cr, Hex(0xffffff), 0.45);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
}

// A turret eye: a bulging cone of skin with a small eye at its tip.
void turretEye(cairo_t* cr, TPt centre, double radius, TPt look, double lid)
{
    cairo_new_path(cr);
    cairo_arc(cr, centre.X, centre.Y, radius, 0, 2 * M_PI);
    FillBody(cr, kSkin, {centre.X - 2, centre.Y - 2}, radius * 1.4);
    for (int ring = 1; ring <= 2; ++ring) {
        cairo_new_path(cr);
        cairo_arc(cr, centre.X + look.X * ring * 1.5, centre.Y + look.Y * ring * 1.5, radius * (1 - ring * 0.22), 0, 2 * M_PI);
        SetColor(cr, Darker(kSkin, 0.35), 0.5);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
    CartoonEye(cr, {centre.X + look.X * 4, centre.Y + look.Y * 4}, radius * 0.55, radius * 0.6, look, kIris, lid, kSkin);
}

// A chameleon's gripping hand: two bundled fingers either side.
void grip(cairo_t* cr, TPt wrist, double angleDegrees, double size)
{
    const double a = angleDegrees * M_PI / 180;
    const double c = std::cos(a), s = std::sin(a);
    cairo_new_path(cr);
    Capsule(cr, wrist, 4.5 * size, {wrist.X + c * 8 * size - s * 4 * size, wrist.Y + s * 8 * size + c * 4 * size}, 3.5 * size);
    Capsule(cr, wrist, 4.5 * size, {wrist.X + c * 8 * size + s * 4 * size, wrist.Y + s * 8 * size - c * 4 * size}, 3.5 * size);
    FillBody(cr, kSkin, wrist, 10 * size, 1.3);
}

// ---- Walking, facing left.

void paintLizardBodySide(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardBody_Side");
    cairo_new_path(cr);
    SmoothShape(cr, {{54, 40}, {76, 30}, {100, 40}, {116, 64}, {120, 94}, {104, 112}, {74, 114}, {50, 104}, {40, 80}, {42, 56}});
    rainbowFill(cr, {82, 72}, 50, -35, 13);
    cairo_new_path(cr);
    SmoothShape(cr, {{48, 66}, {62, 72}, {74, 94}, {72, 110}, {54, 104}, {42, 84}});
    FillBody(cr, kBelly, {54, 80}, 28, 1.1);
    scales(cr, {50, 78}, {66, 104}, 4, 5);
    // A row of little spikes along the back.
    for (int spike = 0; spike < 5; ++spike) {
        const double x = 80 + spike * 8, y = 34 + spike * 7;
        cairo_new_path(cr);
        cairo_move_to(cr, x - 4, y + 2);
        cairo_line_to(cr, x + 3, y - 6);
        cairo_line_to(cr, x + 5, y + 4);
        cairo_close_path(cr);
        FillBody(cr, kRainbow[spike % 6], {x, y}, 6, 1.0);
    }
}

void paintLizardHeadSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LizardHead_Side");
    // The casque rising behind the eye, in rainbow bands.
    cairo_new_path(cr);
    SmoothShape(cr, {{20, 14}, {34, 1}, {50, 10}, {56, 26}, {42, 28}});
    rainbowFill(cr, {38, 14}, 22, 30, 6);
    cairo_new_path(cr);
    SmoothShape(cr, {{-1, 32}, {8, 18}, {24, 12}, {44, 16}, {58, 30}, {60, 44}, {50, 54}, {30, 58}, {10, 52}});
    FillBody(cr, kSkin, {26, 30}, 40);
    scales(cr, {20, 50}, {50, 46}, 5, 4);
    // A wide grin with the tip of the tongue out.
    cairo_new_path(cr);
    cairo_move_to(cr, 1, 40);
    cairo_curve_to(cr, 12, 46, 28, 48, 42, 44);
    Ink(cr, kSkin, 1.8);
    cairo_new_path(cr);
    SmoothShape(cr, {{2, 41}, {-1, 46}, {3, 50}, {8, 46}});
    FillBody(cr, kTongue, {3, 44}, 6, 1.0);
    cairo_new_path(cr);
    cairo_arc(cr, 5, 30, 1.8, 0, 2 * M_PI);
    SetColor(cr, Darker(kSkin, 0.6));
    cairo_fill(cr);
    Blush(cr, {30, 46}, 7, 4, Hex(0xff6a8a), 0.5);
    turretEye(cr, {30, 28}, 12, {-0.7, -0.1}, tile == 1 ? 1.0 : 0.1);
}

// The rump and a thick tail that runs back and rolls up into a spiral, in rainbow bands: many
// short round-capped strokes along the curve, so the bands follow it smoothly.
void curledTail(cairo_t* cr, double curl)
{
    std::vector<TPt> points;
    // From the rump back along a gentle arc ...
    for (int i = 0; i <= 10; ++i) {
        const double t = i / 10.0;
        points.push_back({106 + 30 * t, 100 + 5 * std::sin(t * M_PI) - 10 * t * t});
    }
    // ... then rolling up round a centre, the radius shrinking.
    const TPt centre{122, 76 - curl};
    for (int i = 1; i <= 34; ++i) {
        const double t = i / 34.0;
        const double angle = 0.35 - t * 1.75 * M_PI;
        const double radius = 16 * (1 - 0.7 * t);
        points.push_back({centre.X + radius * std::cos(angle) + 8 * (1 - t), centre.Y + radius * std::sin(angle) + 4 * (1 - t)});
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const int n = static_cast<int>(points.size());
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i + 1 < n; ++i) {
            const double width = 17 - 11.0 * i / n;
            cairo_move_to(cr, points[i].X, points[i].Y);
            cairo_line_to(cr, points[i + 1].X, points[i + 1].Y);
            SetColor(cr, pass == 0 ? kOutline : kRainbow[(i / 5) % 6]);
            cairo_set_line_width(cr, pass == 0 ? width + 3.2 : width);
            cairo_stroke(cr);
        }
    // A glint along the top of the tail.
    cairo_new_path(cr);
    for (int i = 1; i < 14; ++i) {
        const TPt p{points[i].X - 2, points[i].Y - 5 + i * 0.1};
        if (i == 1) cairo_move_to(cr, p.X, p.Y);
        else cairo_line_to(cr, p.X, p.Y);
    }
    SetColor(cr, Hex(0xffffff), 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void paintLizardBottomSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LizardBottom_Side");
    curledTail(cr, tile == 1 ? 4 : 0);
}

void paintLizardLeftThighSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LizardLeftThigh_Side");
    cairo_new_path(cr);
    Capsule(cr, {84, 96}, 13, {tile == 1 ? 76.0 : 78.0, 110}, 9);
    FillBody(cr, kSkin, {80, 98}, 18);
    scales(cr, {76, 94}, {90, 104}, 3, 3.5);
}

// A short shin and a gripping foot, toes forward; lifted, the toes curl.
void legSide(cairo_t* cr, TPt knee, bool lifted)
{
    cairo_new_path(cr);
    Capsule(cr, knee, 7, {knee.X - 3, knee.Y + 10}, 5.5);
    const TPt ankle{knee.X - 3, knee.Y + 11};
    Capsule(cr, ankle, 5, {ankle.X - (lifted ? 12 : 16), ankle.Y + (lifted ? 2 : 3)}, 3.5);
    Capsule(cr, ankle, 5, {ankle.X + 7, ankle.Y + 3}, 3.5);
    FillBody(cr, kSkin, {knee.X - 3, knee.Y + 4}, 14, 1.3);
}

void paintLizardLeftLegSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LizardLeftLeg_Side");
    legSide(cr, {78, 108}, tile == 1);
}

void paintLizardRightLegSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LizardRightLeg_Side");
    legSide(cr, {96, 104}, tile == 1);
}

void paintLizardLeftUpArmSide(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardLeftUpArm_Side");
    cairo_new_path(cr);
    Capsule(cr, {58, 60}, 8, {50, 78}, 6.5);
    FillBody(cr, kSkin, {54, 64}, 16);
}

void lowArmSide(cairo_t* cr, TPt elbow, bool forward)
{
    const TPt wrist{elbow.X - 13, elbow.Y + (forward ? 4 : 9)};
    cairo_new_path(cr);
    Capsule(cr, elbow, 6.5, wrist, 5);
    FillBody(cr, kSkin, {elbow.X - 4, elbow.Y}, 14);
    grip(cr, wrist, forward ? 170 : 150, 1.0);
}

void paintLizardLeftLowArmSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LizardLeftLowArm_Side");
    lowArmSide(cr, {50, 78}, tile == 1);
}

void paintLizardRightLowArmSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LizardRightLowArm_Side");
    lowArmSide(cr, {58, 80}, tile == 1);
}

// ---- Facing the player; its own right is on the viewer's left.

void paintLizardBodyFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardBody_Front");
    // The tail's curl peeking out behind the right hip.
    cairo_new_path(cr);
    cairo_arc(cr, 116, 100, 9, 0, 2 * M_PI);
    FillBody(cr, kRainbow[4], {114, 98}, 11);
    cairo_new_path(cr);
    cairo_arc(cr, 116, 100, 4, 0, 2 * M_PI);
    SetColor(cr, kRainbow[5]);
    cairo_fill(cr);
    cairo_new_path(cr);
    SmoothShape(cr, {{46, 46}, {74, 38}, {102, 46}, {118, 72}, {120, 98}, {104, 114}, {74, 116}, {44, 114}, {28, 98}, {30, 72}});
    rainbowFill(cr, {74, 76}, 52, 0, 12, -4);
    cairo_new_path(cr);
    SmoothShape(cr, {{56, 62}, {74, 58}, {92, 62}, {100, 86}, {92, 108}, {74, 112}, {56, 108}, {48, 86}});
    FillBody(cr, kBelly, {68, 76}, 34, 1.1);
    for (int row = 0; row < 3; ++row) scales(cr, {56, 74.0 + row * 12}, {92, 74.0 + row * 12}, 4, 4);
}

void paintLizardHeadFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardHead_Front");
    cairo_new_path(cr);
    SmoothShape(cr, {{56, 16}, {74, 1}, {92, 16}, {86, 24}, {62, 24}});
    rainbowFill(cr, {74, 14}, 22, 90, 6);
    cairo_new_path(cr);
    SmoothShape(cr, {{40, 30}, {52, 14}, {74, 10}, {96, 14}, {108, 30}, {104, 44}, {74, 52}, {44, 44}});
    FillBody(cr, kSkin, {66, 24}, 44);
    scales(cr, {54, 20}, {94, 20}, 5, 4);
    Blush(cr, {50, 40}, 7, 4, Hex(0xff6a8a), 0.5);
    Blush(cr, {98, 40}, 7, 4, Hex(0xff6a8a), 0.5);
    // A broad grin with the tongue poking out at one corner.
    cairo_new_path(cr);
    cairo_move_to(cr, 52, 38);
    cairo_curve_to(cr, 64, 46, 84, 46, 96, 38);
    Ink(cr, kSkin, 1.8);
    cairo_new_path(cr);
    SmoothShape(cr, {{82, 42}, {90, 42}, {92, 52}, {86, 55}, {82, 50}});
    FillBody(cr, kTongue, {86, 46}, 8, 1.0);
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 74 + side * 5, 30, 1.6, 0, 2 * M_PI);
        SetColor(cr, Darker(kSkin, 0.6));
        cairo_fill(cr);
    }
    turretEye(cr, {38, 28}, 12, {0.45, 0.2}, 0.15);
    turretEye(cr, {110, 28}, 12, {-0.7, -0.3}, 0.15);   // one eye rolls its own way
}

void upArmFront(cairo_t* cr, double side)
{
    cairo_new_path(cr);
    Capsule(cr, {74 + side * 32, 56}, 8.5, {74 + side * 48, 76}, 7);
    FillBody(cr, kSkin, {74 + side * 38, 60}, 18);
}

void lowArmFront(cairo_t* cr, double side)
{
    const TPt elbow{74 + side * 48, 76}, wrist{74 + side * 60, 96};
    cairo_new_path(cr);
    Capsule(cr, elbow, 7, wrist, 5.5);
    FillBody(cr, kSkin, {elbow.X - 3, elbow.Y + 4}, 16);
    grip(cr, wrist, side < 0 ? 110 : 70, 1.1);
}

void legFront(cairo_t* cr, double side)
{
    const double x = 74 + side * 16;
    cairo_new_path(cr);
    Capsule(cr, {x, 102}, 11, {x + side * 2, 116}, 7);
    Capsule(cr, {x + side * 2, 118}, 5, {x + side * 2 - 12, 122}, 3.5);
    Capsule(cr, {x + side * 2, 118}, 5, {x + side * 2 + 12, 122}, 3.5);
    FillBody(cr, kSkin, {x - 2, 106}, 18, 1.3);
}

void paintLizardRightUpArmFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardRightUpArm_Front");
    upArmFront(cr, -1);
}

void paintLizardLeftUpArmFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardLeftUpArm_Front");
    upArmFront(cr, 1);
}

void paintLizardRightLowArmFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardRightLowArm_Front");
    lowArmFront(cr, -1);
}

void paintLizardLeftLowArmFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardLeftLowArm_Front");
    lowArmFront(cr, 1);
}

void paintLizardRightLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardRightLeg_Front");
    legFront(cr, -1);
}

void paintLizardLeftLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LizardLeftLeg_Front");
    legFront(cr, 1);
}

}  // namespace

void RegisterLizardParts(TArtCatalog& catalog)
{
    catalog.Add("LizardBody_Side", paintLizardBodySide);
    catalog.Add("LizardHead_Side", paintLizardHeadSide);
    catalog.Add("LizardBottom_Side", paintLizardBottomSide);
    catalog.Add("LizardLeftThigh_Side", paintLizardLeftThighSide);
    catalog.Add("LizardLeftLeg_Side", paintLizardLeftLegSide);
    catalog.Add("LizardRightLeg_Side", paintLizardRightLegSide);
    catalog.Add("LizardLeftUpArm_Side", paintLizardLeftUpArmSide);
    catalog.Add("LizardLeftLowArm_Side", paintLizardLeftLowArmSide);
    catalog.Add("LizardRightLowArm_Side", paintLizardRightLowArmSide);
    catalog.Add("LizardBody_Front", paintLizardBodyFront);
    catalog.Add("LizardHead_Front", paintLizardHeadFront);
    catalog.Add("LizardRightUpArm_Front", paintLizardRightUpArmFront);
    catalog.Add("LizardLeftUpArm_Front", paintLizardLeftUpArmFront);
    catalog.Add("LizardRightLowArm_Front", paintLizardRightLowArmFront);
    catalog.Add("LizardLeftLowArm_Front", paintLizardLeftLowArmFront);
    catalog.Add("LizardRightLeg_Front", paintLizardRightLegFront);
    catalog.Add("LizardLeftLeg_Front", paintLizardLeftLegFront);
}
