// Drawing a boss puppet: every part turned about its joint and carried by the part it hangs
// on, the whole body leaned by a hit or laid down by a knock-out, mirrored when it walks to
// the right, over its shadow on the ground.
#pragma once

#include "BossPuppet.h"
#include "engine/OmegaImageList.h"

#include <array>

// Where and how a view is put on the screen.
struct TPuppetPlacement {
    float X = 0, Y = 0;       // the screen point the view's origin goes to
    bool Mirrored = false;    // facing right: boss-frame x turns into MirrorSum - x
    float MirrorSum = 0;
    float GroundY = 0;        // screen y of the boss frame's 0 on the ground (without bob or dip)
    TColor Tint = kWhite;
    int ShadowAlpha = 0;      // 0 draws no shadow
};

// One part as it is drawn: the tile's top-left, its turn about the pivot (fractions of the
// tile), and whether it is mirrored.
struct TPlacedPart {
    float JointX = 0, JointY = 0;   // where the joint lands on the screen
    int Left = 0, Top = 0;
    float Angle = 0;
    float PivotX = 0, PivotY = 0;
    bool Mirrored = false;
    int Tile = 0;
};

struct TPlacedPuppet {
    std::array<TPlacedPart, kMaxPuppetParts> Parts{};
    int Count = 0;
};

// Where every part of the view goes for the pose (tile sizes from the image table).
TPlacedPuppet PlacePuppet(const TPuppetView& view, const TPuppetPose& pose, const TPuppetPlacement& at);

// Draws the shadow and then the parts, back to front.
void DrawPuppet(TOmegaImageList& images, const TPuppetView& view, const TPuppetPose& pose,
                const TPuppetPlacement& at);
