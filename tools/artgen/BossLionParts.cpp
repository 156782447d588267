// The lion of the fantasy island: golden fur, a great violet mane in curling tufts, a cheeky
// fanged grin, and a tail ending in a glowing star. Every part is painted in the lion's own
// frame where its puppet table places it.
#include "ArtCatalog.h"
#include "BossPaint.h"

#include <cmath>

namespace {

const TRgb kFur = Hex(0xf5b640);
const TRgb kFurLight = Hex(0xffe3a8);
const TRgb kMane = Hex(0x8a4ae0);
const TRgb kManeLight = Hex(0xc59cff);
const TRgb kNose = Hex(0xb0506a);
const TRgb kStar = Hex(0xffd23a);
const TRgb kIris = Hex(0x3aa860);

// A mane of overlapping round tufts on a ring, darker behind, lighter in front.
void mane(cairo_t* cr, TPt centre, double rx, double ry, int tufts, double tuft)
{
    // The mane is painted in two passes: layer 0 puts the tufts on the full ellipse in the darker
    // shade, then layer 1 overlaps them in kMane at 0.78 of the radii, each tuft 0.9 as large, so
    // the front ring covers the inner halves of the back ring.
    for (int layer = 0; layer < 2; ++layer) {
        for (int t = 0; t < tufts; ++t) {
            // Layer 1 is offset by half a step so its tufts sit between the back ones; with 12
            // tufts the back ring lands at 0°, 30°, 60°… and the front ring at 15°, 45°, 75°….
            const double a = (t + layer * 0.5) * 2 * M_PI / tufts;
            const double r = layer == 0 ? 1.0 : 0.78;
            const TPt p{centre.X + rx * r * std::cos(a), centre.Y + ry * r * std::sin(a)};
            // Each tuft begins a fresh path; otherwise cairo_arc would join a straight line from
            // the previous tuft's end point into this one.
            cairo_new_path(cr);
            cairo_arc(cr, p.X, p.Y, tuft * (layer == 0 ? 1.0 : 0.9), 0, 2 * M_PI);
            FillBody(cr, layer == 0 ? Darker(kMane, 0.1) : kMane, {p.X - 3, p.Y - 3}, tuft * 1.5, 1.4);
        }
    }
    // Curls of light on the tufts.
    cairo_new_path(cr);
    // All highlight curls are gathered into one path at 0.9 of the radii and stroked once after
    // the loop, so every curl gets the same colour, alpha and width.
    for (int t = 0; t < tufts; ++t) {
        const double a = t * 2 * M_PI / tufts;
        const TPt p{centre.X + rx * 0.9 * std::cos(a), centre.Y + ry * 0.9 * std::sin(a)};
        // Starting a sub-path keeps cairo from drawing a connecting line between consecutive
        // curls.
        cairo_new_sub_path(cr);
        // With y pointing down, the arc from π to 1.8π runs from the left side over the top, so
        // each curl caps the upper left of its tuft, nudged 2 px up and left.
        cairo_arc(cr, p.X - 2, p.Y - 2, tuft * 0.45, M_PI, 1.8 * M_PI);
    }
    SetColor(cr, kManeLight, 0.8);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
}

// A paw with three toe lines; seen from the side or from the front.
void paw(cairo_t* cr, TPt centre, double width, double height, bool front)
{
    cairo_new_path(cr);
    // The outline has a flat base at +height/2, shoulders at −0.1·height and a peak at the top
    // centre, smoothed by SmoothShape into a rounded mitten.
    SmoothShape(cr, {{centre.X - width / 2, centre.Y + height / 2}, {centre.X - width / 2, centre.Y - height * 0.1},
                     {centre.X, centre.Y - height / 2}, {centre.X + width / 2, centre.Y - height * 0.1},
                     {centre.X + width / 2, centre.Y + height / 2}});
    FillBody(cr, kFurLight, {centre.X - 2, centre.Y - 2}, width);
    for (int toe = -1; toe <= 1; ++toe) {
        // Front paws spread the three toes evenly by 0.22·width about the centre. Side paws use
        // 0.18·width and shift the group left by 0.18·width, so with width 20 the toes fall at
        // −7.2, −3.6 and 0 from the centre, bunched toward the facing direction.
        const double x = centre.X + toe * width * (front ? 0.22 : 0.18) - (front ? 0 : width * 0.18);
        cairo_move_to(cr, x, centre.Y + height / 2);
        cairo_line_to(cr, x, centre.Y + height * 0.1);
    }
    Ink(cr, kFur, 1.1, 0.7);
}

// A five-pointed star glowing at the tip of the tail.
void star(cairo_t* cr, TPt centre, double radius, double spin)
{
    // The calls run back to front: glow, then the star path built and filled, then the gloss over
    // the fill.
    SoftLight(cr, centre.X, centre.Y, radius * 1.15, Hex(0xfff0a0), 0.6);
    StarPath(cr, centre.X, centre.Y, 5, radius, radius * 0.48, spin);
    FillBody(cr, kStar, {centre.X, centre.Y}, radius * 1.2, 1.4);
    Gloss(cr, centre.X - radius * 0.2, centre.Y - radius * 0.35, radius * 0.3, radius * 0.18, 0.7, -30);
}

// ---- Walking, facing left.

void paintLionBodySide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LionBody_Side");
    // The torso behind the mane.
    cairo_new_path(cr);
    // Later shapes cover earlier ones, so the order here is torso, belly, mane, face, muzzle,
    // nose, grin, fang, ear, blush, eye and brow.
    SmoothShape(cr, {{70, 62}, {108, 52}, {148, 58}, {166, 80}, {160, 108}, {130, 118}, {90, 116}, {68, 104}});
    FillBody(cr, kFur, {110, 70}, 70);
    cairo_new_path(cr);
    SmoothShape(cr, {{78, 100}, {110, 106}, {140, 108}, {128, 118}, {92, 118}});
    FillBody(cr, kFurLight, {104, 108}, 30, 1.0);
    // The mane centre lies left of the torso, and because it is painted after the torso it covers
    // the torso's front end, while the face painted next sits over the mane.
    mane(cr, {48, 58}, 34, 38, 12, 14);
    // The face on the mane, its muzzle pointing forward.
    cairo_new_path(cr);
    SmoothShape(cr, {{22, 36}, {46, 30}, {62, 46}, {60, 74}, {40, 88}, {12, 84}, {-1, 70}, {4, 50}});
    FillBody(cr, kFur, {30, 50}, 40);
    cairo_new_path(cr);
    SmoothShape(cr, {{-1, 64}, {10, 58}, {30, 64}, {32, 80}, {14, 86}, {1, 78}});
    FillBody(cr, kFurLight, {12, 68}, 22, 1.2);
    cairo_new_path(cr);
    SmoothShape(cr, {{-1, 60}, {6, 57}, {9, 62}, {3, 66}});
    FillBody(cr, kNose, {3, 60}, 6, 1.0);
    // A fanged grin.
    cairo_new_path(cr);
    cairo_move_to(cr, 4, 74);
    cairo_curve_to(cr, 12, 80, 24, 80, 32, 74);
    Ink(cr, kFur, 1.6);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 78);
    cairo_line_to(cr, 16, 84);
    cairo_line_to(cr, 19, 79);
    cairo_close_path(cr);
    // cairo_fill_preserve keeps the fang triangle as the current path, so the following Ink call
    // traces the same outline.
    SetColor(cr, Hex(0xffffff));
    cairo_fill_preserve(cr);
    Ink(cr, kFurLight, 0.8);
    // A round ear in the mane.
    cairo_new_path(cr);
    cairo_arc(cr, 52, 30, 8, 0, 2 * M_PI);
    FillBody(cr, kFur, {50, 28}, 10);
    cairo_arc(cr, 52, 31, 4, 0, 2 * M_PI);
    FillBody(cr, kNose, {51, 30}, 5, 0.8);
    Blush(cr, {36, 72}, 7, 4, Hex(0xff7a6a), 0.45);
    // The tile picks the value passed after the iris colour: 1.0 for tile 1 and 0.25 for every
    // other tile.
    CartoonEye(cr, {28, 50}, 8, 10, {-0.6, 0.1}, kIris, tile == 1 ? 1.0 : 0.25, kFur);
    Brow(cr, {26, 37}, 16, -16, Darker(kMane, 0.2), 3.4);
}

void paintLionTailSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LionTail_Side");
    // Both tiles share the base point (164, 84), so the tail's root stays put while the middle and
    // tip shift by 1 px. The tip ends near (172, 42), where the tail-tip part's tuft at (172, 36)
    // with radius 6 covers it.
    if (tile == 0) Tube(cr, {{164, 84}, {174, 72}, {176, 56}, {172, 42}}, 6, kFur);
    else Tube(cr, {{164, 84}, {175, 74}, {177, 58}, {173, 42}}, 6, kFur);
}

void paintLionTailTipSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LionTailTip_Side");
    // A violet tuft holding the star, which twinkles in its second frame.
    cairo_new_path(cr);
    cairo_arc(cr, 172, 36, 6, 0, 2 * M_PI);
    FillBody(cr, kMane, {171, 35}, 8);
    // The star sits above the tuft; tile 1 passes a spin of 36 to StarPath, and other tiles pass
    // 0.
    star(cr, {170, 22}, 11, tile == 1 ? 36 : 0);
}

void thighSide(cairo_t* cr, TPt hip, double size)
{
    cairo_new_path(cr);
    // The size factor scales only the horizontal offsets from the hip, and the vertical offsets
    // stay fixed. The right thigh passes 0.95, so it comes out slightly narrower than the left but
    // just as tall.
    SmoothShape(cr, {{hip.X - 14 * size, hip.Y - 8}, {hip.X + 8 * size, hip.Y - 12}, {hip.X + 18 * size, hip.Y + 6},
                     {hip.X + 12 * size, hip.Y + 32}, {hip.X - 2, hip.Y + 36}, {hip.X - 14 * size, hip.Y + 16}});
    FillBody(cr, kFur, {hip.X - 2, hip.Y + 4}, 30 * size);
}

void paintLionLeftThighSide(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionLeftThigh_Side");
    thighSide(cr, {140, 96}, 1.0);
}

void paintLionRightThighSide(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionRightThigh_Side");
    thighSide(cr, {152, 94}, 0.95);
}

void lowLegSide(cairo_t* cr, TPt top, TPt ankle, bool lifted)
{
    cairo_new_path(cr);
    Capsule(cr, top, 8, ankle, 6);
    FillBody(cr, kFur, {top.X - 2, top.Y + 6}, 18);
    // The paw is drawn in side view, 5 px behind the ankle. It sits 6 px below the ankle, or 4 px
    // when lifted, so a lifted tile raises the paw by 2 px.
    paw(cr, {ankle.X - 5, ankle.Y + (lifted ? 4 : 6)}, 20, 12, false);
}

void paintLionLeftLegSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LionLeftLeg_Side");
    lowLegSide(cr, {142, 126}, {138, 148}, tile == 1);
}

void paintLionRightLegSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LionRightLeg_Side");
    lowLegSide(cr, {154, 124}, {150, 146}, tile == 1);
}

void paintLionLeftUpArmSide(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionLeftUpArm_Side");
    cairo_new_path(cr);
    Capsule(cr, {72, 92}, 13, {68, 122}, 9);
    FillBody(cr, kFur, {68, 98}, 24);
}

void paintLionLeftLowArmSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LionLeftLowArm_Side");
    // The lower arms reuse the leg painter, so front paws in side view get the same capsule, paw
    // and lift as the hind feet.
    lowLegSide(cr, {66, 122}, {62, 146}, tile == 1);
}

void paintLionRightLowArmSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "LionRightLowArm_Side");
    lowLegSide(cr, {80, 120}, {76, 144}, tile == 1);
}

// ---- Facing the player, on its hind legs; its own right is on the viewer's left.

void paintLionBodyFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionBody_Front");
    cairo_new_path(cr);
    SmoothShape(cr, {{60, 84}, {86, 76}, {112, 84}, {124, 114}, {116, 140}, {86, 148}, {56, 140}, {48, 114}});
    FillBody(cr, kFur, {78, 100}, 60);
    cairo_new_path(cr);
    SmoothShape(cr, {{72, 96}, {86, 92}, {100, 96}, {106, 122}, {98, 142}, {86, 146}, {74, 142}, {66, 122}});
    FillBody(cr, kFurLight, {82, 108}, 34, 1.0);
    mane(cr, {86, 50}, 34, 34, 14, 15);
    // The loop mirrors each ear about x = 86 with side −1 and +1, giving ears at x = 60 and 112.
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, 86 + side * 26, 22, 8, 0, 2 * M_PI);
        FillBody(cr, kFur, {84 + side * 26, 20}, 10);
        cairo_arc(cr, 86 + side * 26, 23, 4, 0, 2 * M_PI);
        FillBody(cr, kNose, {85 + side * 26, 22}, 5, 0.8);
    }
    cairo_new_path(cr);
    SmoothShape(cr, {{62, 36}, {86, 24}, {110, 36}, {114, 60}, {100, 80}, {86, 84}, {72, 80}, {58, 60}});
    FillBody(cr, kFur, {78, 42}, 44);
    cairo_new_path(cr);
    SmoothShape(cr, {{70, 62}, {86, 56}, {102, 62}, {102, 76}, {86, 82}, {70, 76}});
    FillBody(cr, kFurLight, {82, 64}, 22, 1.1);
    cairo_new_path(cr);
    SmoothShape(cr, {{79, 56}, {93, 56}, {86, 64}});
    FillBody(cr, kNose, {84, 57}, 8, 1.0);
    Grin(cr, {74, 68}, {98, 68}, 8, 4, kFurLight);
    Blush(cr, {66, 64}, 6, 4, Hex(0xff7a6a), 0.45);
    Blush(cr, {106, 64}, 6, 4, Hex(0xff7a6a), 0.45);
    // The look offsets are opposite in x (+0.15 left, −0.15 right), so both eyes turn toward the
    // centre of the face.
    CartoonEye(cr, {75, 46}, 8, 10, {0.15, 0.2}, kIris, 0.25, kFur);
    CartoonEye(cr, {97, 46}, 8, 10, {-0.15, 0.2}, kIris, 0.25, kFur);
    Brow(cr, {74, 33}, 14, 16, Darker(kMane, 0.2), 3.2);
    Brow(cr, {98, 32}, 14, -20, Darker(kMane, 0.2), 3.2);
}

void paintLionTailFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionTail_Front");
    Tube(cr, {{110, 132}, {136, 128}, {152, 106}, {158, 78}}, 6, kFur);
}

void paintLionTailTipFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionTailTip_Front");
    cairo_new_path(cr);
    cairo_arc(cr, 158, 70, 6, 0, 2 * M_PI);
    FillBody(cr, kMane, {157, 69}, 8);
    // The front tail tip takes no tile, so its star is always drawn with spin 0, above the tuft
    // that covers the tail end at (158, 78).
    star(cr, {158, 56}, 12, 0);
}

void thighFront(cairo_t* cr, double side)
{
    // side is −1 or +1, which mirrors the thigh about x = 86 (centre at 64 or 108). The side·2 and
    // side·4 terms push the lower points further out on each side.
    const double x = 86 + side * 22;
    cairo_new_path(cr);
    SmoothShape(cr, {{x - 16, 118}, {x, 112}, {x + 16, 120}, {x + 14 + side * 2, 144}, {x + side * 4, 154},
                     {x - 12, 146}});
    FillBody(cr, kFur, {x - 3, 122}, 30);
}

void legFront(cairo_t* cr, double side)
{
    // Legs stand at 86 ± 28 (58 or 114), slightly wider than the thighs at 86 ± 22. The paw sits 4
    // px below the capsule's lower end, shifted 1 px inward.
    const double x = 86 + side * 28;
    cairo_new_path(cr);
    Capsule(cr, {x, 146}, 8, {x - side * 1, 160}, 7);
    FillBody(cr, kFur, {x - 2, 150}, 14);
    paw(cr, {x - side * 1, 164}, 22, 12, true);
}

void lowArmFront(cairo_t* cr, double side)
{
    // Shoulder at 86 ± 30 and wrist at 86 ± 54 mean each forearm angles outward and down 24 px.
    // The paw is pushed 3 px further out and 8 px below the wrist.
    const TPt shoulder{86 + side * 30, 96}, wrist{86 + side * 54, 120};
    cairo_new_path(cr);
    Capsule(cr, shoulder, 10, wrist, 8);
    FillBody(cr, kFur, {shoulder.X - 3, shoulder.Y + 4}, 24);
    paw(cr, {wrist.X + side * 3, wrist.Y + 8}, 20, 16, true);
}

void paintLionRightThighFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionRightThigh_Front");
    // The lion's right parts pass side −1, so their geometry falls left of x = 86.
    thighFront(cr, -1);
}

void paintLionLeftThighFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionLeftThigh_Front");
    thighFront(cr, 1);
}

void paintLionRightLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionRightLeg_Front");
    legFront(cr, -1);
}

void paintLionLeftLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionLeftLeg_Front");
    legFront(cr, 1);
}

void paintLionRightLowArmFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionRightLowArm_Front");
    lowArmFront(cr, -1);
}

void paintLionLeftLowArmFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "LionLeftLowArm_Front");
    lowArmFront(cr, 1);
}

}  // namespace

void RegisterLionParts(TArtCatalog& catalog)
{
    // Each key matches the name its painter passes to EnterPartFrame. Side painters may read the
    // tile index, while front painters ignore it.
    catalog.Add("LionBody_Side", paintLionBodySide);
    catalog.Add("LionTail_Side", paintLionTailSide);
    catalog.Add("LionTailTip_Side", paintLionTailTipSide);
    catalog.Add("LionLeftThigh_Side", paintLionLeftThighSide);
    catalog.Add("LionRightThigh_Side", paintLionRightThighSide);
    catalog.Add("LionLeftLeg_Side", paintLionLeftLegSide);
    catalog.Add("LionRightLeg_Side", paintLionRightLegSide);
    catalog.Add("LionLeftUpArm_Side", paintLionLeftUpArmSide);
    catalog.Add("LionLeftLowArm_Side", paintLionLeftLowArmSide);
    catalog.Add("LionRightLowArm_Side", paintLionRightLowArmSide);
    catalog.Add("LionBody_Front", paintLionBodyFront);
    catalog.Add("LionTail_Front", paintLionTailFront);
    catalog.Add("LionTailTip_Front", paintLionTailTipFront);
    catalog.Add("LionRightThigh_Front", paintLionRightThighFront);
    catalog.Add("LionLeftThigh_Front", paintLionLeftThighFront);
    catalog.Add("LionRightLeg_Front", paintLionRightLegFront);
    catalog.Add("LionLeftLeg_Front", paintLionLeftLegFront);
    catalog.Add("LionRightLowArm_Front", paintLionRightLowArmFront);
    catalog.Add("LionLeftLowArm_Front", paintLionLeftLowArmFront);
}
