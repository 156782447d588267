// How a boss is put together from its body-part images. Each part has its place in the boss's
// own frame (origin at the boss's position, the walking view facing left), the joint it is
// pinned to and turns about, the part it hangs on, and how it moves: a swing over the walking
// stride, a pose while the boss absorbs, a shake, and a pose when it lies knocked out. The art
// generator paints every part where these tables put it, so the pictures and the puppet
// cannot drift apart.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// Which of the two tiles of a walking-view part shows: a lifted foot while the part swings
// forward, a flap, a blink now and then, or a sway with the stride.
enum TFrameRule : std::uint8_t { frNone, frStep, frFlap, frBlink, frSway };

struct TPuppetPart {
    std::string_view Image;
    int Left = 0, Top = 0;          // the tile's top-left at rest, in the boss frame
    float JointX = 0, JointY = 0;   // where it is pinned and turns, in the boss frame
    int Parent = -1;                // index of the part it hangs on in the same view, or -1
    int Shade = 255;                // far limbs are drawn darker

    // Walking: degrees of swing either way over the stride, the part's place in the stride,
    // and how far it rises while it swings forward.
    float Swing = 0;
    float SwingPhase = 0;
    float Lift = 0;
    TFrameRule Frames = frNone;
    int FlapEvery = 4;              // updates per flap frame

    // Facing the player: the pose it takes while absorbing (degrees and pixels from rest),
    // the degrees it shakes then, and the pose it ends in when knocked out, with a dizzy kick.
    float RaiseAngle = 0, RaiseX = 0, RaiseY = 0;
    float Shake = 0;
    float KOAngle = 0, KOX = 0, KOY = 0;
    float Kick = 0;
};

struct TPuppetView {
    std::span<const TPuppetPart> Parts;
    // The boss-frame point drawn at the view's drawing position (the view's own offset).
    float OriginX = 0, OriginY = 0;
    // Where a hit tilts the body about: between its feet.
    float PivotX = 0, PivotY = 0;
    // The shadow on the ground: centre and width in the boss frame.
    float ShadowX = 0, ShadowY = 0, ShadowWidth = 100;
    // Knocked out: the whole body turns about a point and moves, and its shadow with it.
    float KOTurn = 0, KOPivotX = 0, KOPivotY = 0, KOShiftX = 0, KOShiftY = 0;
    float KOShadowX = 0, KOShadowWidth = 100;
};

// Everything a pose depends on; the boss fills it from its state when it draws.
struct TPuppetPose {
    float Stride = 0;       // 0..1 through two steps of the walk
    int Clock = 0;          // updates since reset, for flaps, blinks, shakes and kicks
    float Raise = 0;        // 0..1 into the absorbing pose
    float Shake = 0;        // 0..1 strength of the absorbing shake
    float KnockOut = 0;     // 0..1 into the knocked-out pose
    float Tilt = 0;         // degrees the hit leans the body back
};

// The largest number of parts one view has.
constexpr int kMaxPuppetParts = 16;

// A part's index in a view, or -1.
constexpr int PuppetPartIndex(const TPuppetView& view, std::string_view image)
{
    for (std::size_t index = 0; index < view.Parts.size(); ++index)
        if (view.Parts[index].Image == image) return static_cast<int>(index);
    return -1;
}
