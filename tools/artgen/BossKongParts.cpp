// The kong of the jungle island: a stocky, cheeky ape in chocolate fur with a tan face and
// chest, big leaves for wings on its shoulders and a curled tail. Every part is painted in
// the kong's own frame where its puppet table places it.
#include "ArtCatalog.h"
#include "BossPaint.h"

#include <cmath>

namespace {

// Paints every part of the kong boss with cairo, in side (facing left) and front views. Each
// painter enters the part frame named by its catalog key, then fills shapes back to front. The
// side body draws torsoSide and then headSide, so the head covers the torso. The front view splits
// the head and the body into separate parts. The front helpers take a side of -1 or 1 and mirror
// about x 91, and their shoulder, wrist and root points line up with one another. The side
// painters change on tile 1: the blink, the bent elbow, the palm, the lifted foot, the tail pose
// and the raised leaves.
const TRgb kFur = Hex(0x7a4526);
const TRgb kFurDark = Hex(0x4e2a14);
const TRgb kSkin = Hex(0xf0c08e);
const TRgb kLeafLight = Hex(0x6cc440);
const TRgb kLeafMid = Hex(0x3fa535);
const TRgb kLeafDeep = Hex(0x2e8a30);
const TRgb kIris = Hex(0xc07a1a);

// ---- Walking, facing left.

void torsoSide(cairo_t* cr)
{
    // The torso outline bulges up and right along the hunched back. Its front faces left, where
    // the chest is placed.
    SmoothShape(cr, {{60, 44}, {92, 24}, {128, 28}, {150, 56}, {156, 96}, {142, 126}, {104, 134}, {66, 124}, {52, 92}});
    FillBody(cr, kFur, {96, 70}, 80);
    // A tan chest, fur along the hunched back.
    SmoothShape(cr, {{60, 84}, {80, 74}, {98, 88}, {100, 114}, {84, 128}, {64, 118}});
    FillBody(cr, kSkin, {74, 94}, 34, 1.1);
    // The back tufts follow the curve from (96,30) to (148,70), and a second run covers the rump.
    FurTufts(cr, {96, 30}, {148, 70}, 7, 7, -60, kFurDark);
    FurTufts(cr, {150, 98}, {130, 128}, 4, 6, 40, kFurDark);
}

void headSide(cairo_t* cr, bool blink)
{
    // Ear at the back of the head.
    cairo_new_path(cr);
    // The ear is drawn before the skull, so the skull covers its front half and only the back
    // shows.
    cairo_arc(cr, 78, 48, 11, 0, 2 * M_PI);
    FillBody(cr, kFur, {76, 44}, 12);
    cairo_arc(cr, 78, 49, 6, 0, 2 * M_PI);
    FillBody(cr, kSkin, {77, 47}, 7, 1);
    // Skull with a spiky tuft on top.
    SmoothShape(cr, {{24, 40}, {36, 20}, {48, 6}, {54, 16}, {64, 10}, {66, 22}, {82, 34}, {84, 60}, {70, 82},
                     {40, 84}, {22, 66}});
    FillBody(cr, kFur, {50, 44}, 40);
    // Face mask and a big muzzle pushing forward.
    SmoothShape(cr, {{26, 38}, {44, 34}, {58, 44}, {58, 64}, {44, 82}, {14, 84}, {-1, 72}, {2, 56}, {16, 50}});
    FillBody(cr, kSkin, {28, 54}, 38, 1.3);
    // Nostrils and a cheeky grin.
    for (const TPt n : {TPt{6, 60}, TPt{14, 58}}) {
        cairo_new_path(cr);
        // Each nostril is a unit circle under a 2.4 by 1.6 scale, which gives a flat ellipse. The
        // restore comes before the fill so the fill runs in the part frame.
        cairo_save(cr);
        cairo_translate(cr, n.X, n.Y);
        cairo_scale(cr, 2.4, 1.6);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Hex(0x5a2e14));
        cairo_fill(cr);
    }
    Grin(cr, {4, 72}, {40, 71}, 9, 4, kSkin);
    Blush(cr, {44, 66}, 7, 4, Hex(0xff7a6a), 0.45);
    // One big eye under a heavy, raised brow.
    CartoonEye(cr, {40, 44}, 8, 10, {-0.6, 0.1}, kIris, blink ? 1.0 : 0.12, kFur);
    Brow(cr, {38, 31}, 20, -14, kFurDark, 4);
}

void paintKongBodySide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "KongBody_Side");
    torsoSide(cr);
    // The head is painted after the torso because it overlaps the torso's front.
    headSide(cr, tile == 1);
}

void paintKongLeftArmSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "KongLeftArm_Side");
    // Tile 1 moves only the elbow, from (66,96) to (62,96). The shoulder and the wrist (62,128)
    // stay put, so the arm keeps its joints, and the wrist sits by the hand part's wrist at
    // (62,126).
    const double bend = tile == 1 ? 4 : 0;
    cairo_new_path(cr);
    // Both capsules use radius 12 at the shared elbow, so the upper and lower arm join without a
    // step.
    Capsule(cr, {74, 62}, 15, {66 - bend, 96}, 12);
    Capsule(cr, {66 - bend, 96}, 12, {62, 128}, 10);
    FillBody(cr, kFur, {70, 80}, 40);
    FurTufts(cr, {80, 90}, {78, 104}, 3, 7, 20, kFurDark);
    Gloss(cr, 68, 72, 4, 10, 0.25, 10);
}

// A fist on its knuckles; lifted, it shows the tan palm.
void fistSide(cairo_t* cr, TPt wrist, bool lifted)
{
    cairo_new_path(cr);
    // The lifted fist is shorter, 34 below the wrist instead of 38, and leans back.
    if (lifted) SmoothShape(cr, {{wrist.X - 10, wrist.Y}, {wrist.X + 12, wrist.Y + 2}, {wrist.X + 16, wrist.Y + 20},
                                 {wrist.X + 2, wrist.Y + 34}, {wrist.X - 18, wrist.Y + 30}, {wrist.X - 20, wrist.Y + 12}});
    else SmoothShape(cr, {{wrist.X - 10, wrist.Y}, {wrist.X + 12, wrist.Y + 2}, {wrist.X + 16, wrist.Y + 22},
                          {wrist.X + 6, wrist.Y + 38}, {wrist.X - 20, wrist.Y + 38}, {wrist.X - 22, wrist.Y + 20}});
    FillBody(cr, kFur, {wrist.X, wrist.Y + 14}, 26);
    // Knuckles at the front, or the palm underneath when the hand swings.
    if (lifted) {
        SmoothShape(cr, {{wrist.X - 14, wrist.Y + 18}, {wrist.X + 8, wrist.Y + 20}, {wrist.X + 2, wrist.Y + 32},
                         {wrist.X - 16, wrist.Y + 28}});
        FillBody(cr, kSkin, {wrist.X - 4, wrist.Y + 22}, 14, 1.1);
    } else {
        // Three knuckles at wrist.X - 18, -9 and 0 sit along the fist's lower front, 31 below the
        // wrist.
        for (int k = 0; k < 3; ++k) {
            cairo_new_path(cr);
            cairo_arc(cr, wrist.X - 18 + k * 9, wrist.Y + 31, 5.5, 0, 2 * M_PI);
            FillBody(cr, kSkin, {wrist.X - 20 + k * 9, wrist.Y + 29}, 7, 1.1);
        }
    }
}

void paintKongLeftHandSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "KongLeftHand_Side");
    fistSide(cr, {62, 126}, tile == 1);
}

void paintKongRightHandSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "KongRightHand_Side");
    fistSide(cr, {100, 122}, tile == 1);
}

// A short leg with a big foot pointing forward; lifted, the toes curl down.
void paintKongLegSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "KongLeg_Side");
    const bool lifted = tile == 1;
    cairo_new_path(cr);
    Capsule(cr, {118, 124}, 15, {114, 152}, 12);
    FillBody(cr, kFur, {114, 132}, 30);
    // The lifted sole ends at y 168 to 170 instead of 172, and the toe lines below follow the same
    // change.
    if (lifted) SmoothShape(cr, {{102, 152}, {126, 150}, {130, 162}, {112, 168}, {92, 170}, {90, 162}});
    else SmoothShape(cr, {{104, 150}, {126, 150}, {132, 164}, {124, 172}, {96, 172}, {90, 166}});
    FillBody(cr, kSkin, {108, 158}, 24, 1.4);
    for (int toe = 0; toe < 3; ++toe) {
        // All three toe lines are built first and then stroked together by one Ink call.
        cairo_move_to(cr, 97 + toe * 6, lifted ? 170 : 172);
        cairo_line_to(cr, 99 + toe * 6, lifted ? 163 : 165);
    }
    Ink(cr, kSkin, 1.0, 0.7);
    FurTufts(cr, {104, 146}, {128, 146}, 4, 5, 90, kFurDark);
}

// The tail curls up behind the rump into a loop.
void paintKongTailSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "KongTail_Side");
    // Both poses share the rump point (146,118). Tile 1 moves the loop a few units up and back.
    if (tile == 0) Tube(cr, {{146, 118}, {162, 116}, {171, 100}, {169, 82}, {158, 74}, {148, 82}, {154, 92}}, 9, kFur);
    else Tube(cr, {{146, 118}, {163, 112}, {172, 95}, {167, 77}, {155, 71}, {147, 80}, {154, 88}}, 9, kFur);
}

// Three big leaves fanning up and back from the shoulder.
void leafWing(cairo_t* cr, TPt root, double spread, double size, double lift)
{
    // The leaves are 38 degrees apart, and spread and lift both shift all three. For the left wing
    // on tile 1 (spread 8, lift -10) they point at -104, -66 and -28. On tile 0 (lift 4) they
    // point at -118, -80 and -42.
    Leaf(cr, root, -122 + spread - lift, 48 * size, 24 * size, kLeafDeep);
    Leaf(cr, root, -84 + spread - lift, 52 * size, 26 * size, kLeafMid);
    Leaf(cr, root, -46 + spread - lift, 46 * size, 24 * size, kLeafLight);
    cairo_new_path(cr);
    // The knob, of radius 6·size, is drawn after the leaves, so it covers their stems.
    cairo_arc(cr, root.X, root.Y, 6 * size, 0, 2 * M_PI);
    FillBody(cr, Hex(0x8a5a2b), {root.X, root.Y}, 7);
}

void paintKongLeftWingSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "KongLeftWing_Side");
    leafWing(cr, {112, 52}, 8, 1.0, tile == 1 ? -10 : 4);
}

void paintKongRightWingSide(cairo_t* cr, int tile)
{
    EnterPartFrame(cr, "KongRightWing_Side");
    // The right wing sits further back at (100,48), at 0.86 scale and without spread.
    leafWing(cr, {100, 48}, 0, 0.86, tile == 1 ? -10 : 4);
}

// ---- Facing the player. The kong's own right is on the viewer's left (side -1).

void paintKongBodyFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongBody_Front");
    // The outline is symmetric about x 91, the axis the front helpers mirror around.
    SmoothShape(cr, {{52, 60}, {91, 50}, {130, 60}, {142, 96}, {136, 132}, {112, 148}, {70, 148}, {46, 132}, {40, 96}});
    FillBody(cr, kFur, {80, 86}, 80);
    SmoothShape(cr, {{70, 74}, {91, 82}, {112, 74}, {122, 104}, {112, 136}, {91, 142}, {70, 136}, {60, 104}});
    FillBody(cr, kSkin, {82, 96}, 46, 1.2);
    // Chest muscles and a belly button, drawn lightly.
    cairo_move_to(cr, 72, 100);
    cairo_curve_to(cr, 80, 106, 88, 104, 91, 96);
    cairo_move_to(cr, 110, 100);
    cairo_curve_to(cr, 102, 106, 94, 104, 91, 96);
    cairo_move_to(cr, 88, 126);
    cairo_curve_to(cr, 90, 129, 92, 129, 94, 126);
    Ink(cr, kSkin, 1.2, 0.55);
    // The tufts point straight out from the flanks: 180 degrees on the left and 0 on the right.
    FurTufts(cr, {52, 70}, {44, 110}, 4, 6, 180, kFurDark);
    FurTufts(cr, {130, 70}, {138, 110}, 4, 6, 0, kFurDark);
}

void paintKongHeadFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongHead_Front");
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        // With side -1 and 1 the ears are centred at x 57 and 125.
        cairo_arc(cr, 91 + side * 34, 42, 10, 0, 2 * M_PI);
        FillBody(cr, kFur, {89 + side * 34, 38}, 11);
        cairo_arc(cr, 91 + side * 34, 43, 5.5, 0, 2 * M_PI);
        FillBody(cr, kSkin, {90 + side * 34, 41}, 6, 1);
    }
    SmoothShape(cr, {{58, 34}, {72, 12}, {84, 2}, {90, 10}, {98, 2}, {104, 12}, {124, 34}, {124, 60}, {108, 76},
                     {74, 76}, {58, 60}});
    FillBody(cr, kFur, {84, 32}, 44);
    // The face: two eye patches running into a wide muzzle.
    SmoothShape(cr, {{66, 30}, {80, 24}, {91, 30}, {102, 24}, {116, 30}, {118, 46}, {114, 66}, {91, 76}, {68, 66},
                     {64, 46}});
    FillBody(cr, kSkin, {86, 40}, 40, 1.3);
    // The eyes sit 11 either side of x 91 with mirrored pupil offsets.
    CartoonEye(cr, {80, 38}, 8, 9, {0.15, 0.2}, kIris, 0.15, kFur);
    CartoonEye(cr, {102, 38}, 8, 9, {-0.15, 0.2}, kIris, 0.15, kFur);
    Brow(cr, {79, 27}, 16, 14, kFurDark, 4);
    Brow(cr, {103, 25}, 16, -20, kFurDark, 4);   // one brow up: cheeky
    for (const double side : {-1.0, 1.0}) {
        cairo_new_path(cr);
        cairo_save(cr);
        // The nostrils land at x 86 and 96, and the blush in the same loop at x 71 and 111.
        cairo_translate(cr, 91 + side * 5, 52);
        cairo_scale(cr, 2.6, 1.8);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        SetColor(cr, Hex(0x5a2e14));
        cairo_fill(cr);
        Blush(cr, {91 + side * 20, 56}, 6, 4, Hex(0xff7a6a), 0.45);
    }
    Grin(cr, {74, 60}, {110, 58}, 10, 5, kSkin);
}

void armFront(cairo_t* cr, double side)
{
    const double axis = 91;
    cairo_new_path(cr);
    // For each side the shoulder is at 41 from the axis, the elbow at 54 and the wrist at 64, y
    // 126. That wrist is the x and the top edge fistFront uses.
    Capsule(cr, {axis + side * 41, 72}, 15, {axis + side * 54, 100}, 12);
    Capsule(cr, {axis + side * 54, 100}, 12, {axis + side * 64, 126}, 10);
    FillBody(cr, kFur, {axis + side * 50, 92}, 40);
    // The tuft angle -20 mirrored across the vertical is 180-(-20) = 200, so both arms' tufts
    // point the same way relative to the body.
    FurTufts(cr, {axis + side * 64, 92}, {axis + side * 68, 108}, 3, 7, side < 0 ? 200 : -20, kFurDark);
}

void fistFront(cairo_t* cr, double side)
{
    const double x = 91 + side * 64;
    cairo_new_path(cr);
    SmoothShape(cr, {{x - 12, 126}, {x + 12, 126}, {x + 17, 140}, {x + 12, 156}, {x - 12, 156}, {x - 17, 140}});
    FillBody(cr, kFur, {x, 138}, 24);
    // The four knuckles at x-10.5, x-3.5, x+3.5 and x+10.5 are symmetric about the fist's centre.
    for (int k = 0; k < 4; ++k) {
        cairo_new_path(cr);
        cairo_arc(cr, x - 10.5 + k * 7, 153, 4.2, 0, 2 * M_PI);
        FillBody(cr, kSkin, {x - 11 + k * 7, 151}, 6, 1);
    }
}

void legFront(cairo_t* cr, double side)
{
    // x is 72 or 110. The foot is offset 3 outward by side·3, and its toe lines sit at -7, 0 and 7
    // from the foot's centre.
    const double x = 91 + side * 19;
    cairo_new_path(cr);
    Capsule(cr, {x, 136}, 16, {x + side * 2, 152}, 12);
    FillBody(cr, kFur, {x, 142}, 24);
    SmoothShape(cr, {{x - 16 + side * 3, 154}, {x + 16 + side * 3, 154}, {x + 20 + side * 3, 162},
                     {x + side * 3, 167}, {x - 20 + side * 3, 162}});
    FillBody(cr, kSkin, {x, 158}, 18, 1.3);
    for (int toe = -1; toe <= 1; ++toe) {
        cairo_move_to(cr, x + side * 3 + toe * 7, 166);
        cairo_line_to(cr, x + side * 3 + toe * 7, 160);
    }
    Ink(cr, kSkin, 1.0, 0.7);
}

void paintKongRightArmFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongRightArm_Front");
    armFront(cr, -1);
}

void paintKongLeftArmFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongLeftArm_Front");
    armFront(cr, 1);
}

void paintKongRightHandFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongRightHand_Front");
    fistFront(cr, -1);
}

void paintKongLeftHandFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongLeftHand_Front");
    fistFront(cr, 1);
}

void paintKongRightLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongRightLeg_Front");
    legFront(cr, -1);
}

void paintKongLeftLegFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongLeftLeg_Front");
    legFront(cr, 1);
}

void wingFront(cairo_t* cr, double side)
{
    const TPt root{91 + side * 27.0, 66};
    // Leaves fan outwards and up from behind the shoulder.
    const double outward = side < 0 ? 180 : 0;
    Leaf(cr, root, outward - side * 100, 58, 26, kLeafDeep);
    Leaf(cr, root, outward - side * 62, 64, 28, kLeafMid);
    Leaf(cr, root, outward - side * 26, 50, 24, kLeafLight);
}

void paintKongRightWingFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongRightWing_Front");
    wingFront(cr, -1);
}

void paintKongLeftWingFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongLeftWing_Front");
    wingFront(cr, 1);
}

void paintKongTailFront(cairo_t* cr, int)
{
    EnterPartFrame(cr, "KongTail_Front");
    // The front tail curls out to the viewer's right from behind the hip at (124,134).
    Tube(cr, {{124, 134}, {146, 130}, {162, 114}, {160, 98}, {148, 94}, {142, 104}, {150, 110}}, 8, kFur);
}

}  // namespace

// Registers nineteen painters. Each key is the name its painter passes to EnterPartFrame.
void RegisterKongParts(TArtCatalog& catalog)
{
    catalog.Add("KongBody_Side", paintKongBodySide);
    catalog.Add("KongLeftArm_Side", paintKongLeftArmSide);
    catalog.Add("KongLeftHand_Side", paintKongLeftHandSide);
    catalog.Add("KongRightHand_Side", paintKongRightHandSide);
    catalog.Add("KongLeg_Side", paintKongLegSide);
    catalog.Add("KongTail_Side", paintKongTailSide);
    catalog.Add("KongLeftWing_Side", paintKongLeftWingSide);
    catalog.Add("KongRightWing_Side", paintKongRightWingSide);
    catalog.Add("KongBody_Front", paintKongBodyFront);
    catalog.Add("KongHead_Front", paintKongHeadFront);
    catalog.Add("KongRightArm_Front", paintKongRightArmFront);
    catalog.Add("KongLeftArm_Front", paintKongLeftArmFront);
    catalog.Add("KongRightHand_Front", paintKongRightHandFront);
    catalog.Add("KongLeftHand_Front", paintKongLeftHandFront);
    catalog.Add("KongRightLeg_Front", paintKongRightLegFront);
    catalog.Add("KongLeftLeg_Front", paintKongLeftLegFront);
    catalog.Add("KongRightWing_Front", paintKongRightWingFront);
    catalog.Add("KongLeftWing_Front", paintKongLeftWingFront);
    catalog.Add("KongTail_Front", paintKongTailFront);
}
