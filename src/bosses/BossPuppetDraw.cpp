/*
 * Turns a puppet view and a pose into per-part screen placements and draws them. PlacePuppet
 * composes each part's turn about its joint onto its parent's, wraps all parts in one body move
 * (knock-out turn, then hit lean), and converts each joint into a tile corner, pivot fraction and
 * angle, mirrored for the right-facing walk. DrawPuppet draws the shadow for the same pose, then
 * the placed parts.
 */
#include "BossPuppetDraw.h"

#include "engine/ImageTable.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;

// p -> (A p.x + B p.y + X, C p.x + D p.y + Y)
struct TAffine {
    float A = 1, B = 0, C = 0, D = 1, X = 0, Y = 0;

    float MapX(float px, float py) const { return A * px + B * py + X; }
    float MapY(float px, float py) const { return C * px + D * py + Y; }
    // this after other: p -> this(other(p))
    TAffine After(const TAffine& other) const
    {
        return {A * other.A + B * other.C, A * other.B + B * other.D, C * other.A + D * other.C,
                C * other.B + D * other.D, A * other.X + B * other.Y + X, C * other.X + D * other.Y + Y};
    }
};

// Turns by degrees (clockwise on the screen) about (cx, cy), then moves by (dx, dy).
TAffine turnAbout(float degrees, float cx, float cy, float dx = 0, float dy = 0)
{
    const float c = std::cos(degrees * kDegrees), s = std::sin(degrees * kDegrees);
    // The shift keeps (cx, cy) fixed before adding (dx, dy): at 90 degrees (c = 0, s = 1) it maps
    // to (-cy + cx + cy, cx + cy - cx) = (cx, cy). With y growing downward, a positive angle turns
    // clockwise on screen.
    return {c, -s, s, c, cx - c * cx + s * cy + dx, cy - s * cx - c * cy + dy};
}

float smooth(float t)
{
    t = std::clamp(t, 0.0f, 1.0f);
    // Smoothstep after clamping, so a pose never overshoots its end values: 0.25 gives 0.15625,
    // 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

int sideTile(const TPuppetPart& part, const TPuppetPose& pose, float swingWave)
{
    switch (part.Frames) {
    case frNone: return 0;
    // The caller passes the stride cosine here, so tile 1 shows in the same half of the stride in
    // which Lift raises the part.
    case frStep: return swingWave > 0 ? 1 : 0;
    case frFlap: return (pose.Clock / std::max(1, part.FlapEvery)) % 2;
    // Tile 1 for 5 of every 110 updates, staggered by SwingPhase times 100: with 0.25 it shows at
    // Clock 85..89, 195..199 and so on.
    case frBlink: return (pose.Clock + static_cast<int>(part.SwingPhase * 100)) % 110 < 5 ? 1 : 0;
    // Adding 1 keeps fmod's argument positive for phases down to -1; the tile switches every half
    // stride.
    case frSway: return std::fmod(pose.Stride + part.SwingPhase + 1.0f, 1.0f) < 0.5f ? 0 : 1;
    }
    return 0;
}

}  // namespace

TPlacedPuppet PlacePuppet(const TPuppetView& view, const TPuppetPose& pose, const TPuppetPlacement& at)
{
    TPlacedPuppet placed;
    const int count = std::min<int>(static_cast<int>(view.Parts.size()), kMaxPuppetParts);
    placed.Count = count;

    // Each part's own move about its joint, carried by its parent's.
    std::array<TAffine, kMaxPuppetParts> world{};
    std::array<float, kMaxPuppetParts> worldAngle{};
    std::array<bool, kMaxPuppetParts> done{};
    std::array<int, kMaxPuppetParts> tiles{};
    const float raise = smooth(pose.Raise);
    const float knockOut = smooth(pose.KnockOut);
    const bool lying = pose.KnockOut >= 1.0f;
    // A part may come before its parent, so each pass places every part whose parent is already
    // placed; the fish's side tail (index 0, parent 4) lands on pass two. A pass with no progress
    // ends the loop, leaving any parts in a parent loop at the identity move, angle 0 and tile 0.
    for (int pass = 0; pass < count; ++pass) {
        bool progressed = false;
        for (int i = 0; i < count; ++i) {
            if (done[i]) continue;
            const TPuppetPart& part = view.Parts[i];
            const int parent = part.Parent >= 0 && part.Parent < count ? part.Parent : -1;
            if (parent >= 0 && !done[parent]) continue;
            const float wave = std::sin(kTwoPi * (pose.Stride + part.SwingPhase));
            const float forward = std::cos(kTwoPi * (pose.Stride + part.SwingPhase));
            float angle = part.Swing * wave + part.RaiseAngle * raise + part.KOAngle * knockOut;
            angle += part.Shake * pose.Shake * std::sin(static_cast<float>(pose.Clock) * 2.7f + static_cast<float>(i) * 1.3f);
            // The dizzy kick uses the unsmoothed KnockOut, so it starts only once the body fully
            // lies.
            if (lying) angle += part.Kick * std::sin(static_cast<float>(pose.Clock) * 0.35f + static_cast<float>(i) * 2.1f);
            const float dx = part.RaiseX * raise + part.KOX * knockOut;
            const float dy = part.RaiseY * raise + part.KOY * knockOut - part.Lift * std::max(0.0f, forward);
            const TAffine local = turnAbout(angle, part.JointX, part.JointY, dx, dy);
            // The local turn acts first and the parent's move carries it, so a leg follows its
            // thigh; angles add the same way.
            world[i] = parent >= 0 ? world[parent].After(local) : local;
            worldAngle[i] = (parent >= 0 ? worldAngle[parent] : 0.0f) + angle;
            tiles[i] = sideTile(part, pose, forward);
            done[i] = progressed = true;
        }
        if (!progressed) break;
    }

    // The whole body: laid down, then leaned by the hit, then onto the screen.
    const TAffine down = turnAbout(view.KOTurn * knockOut, view.KOPivotX, view.KOPivotY, view.KOShiftX * knockOut,
                                   view.KOShiftY * knockOut);
    const TAffine lean = turnAbout(pose.Tilt, view.PivotX, view.PivotY);
    // The knock-out turn is applied before the lean, so a hit leans the lying body about PivotX,
    // PivotY.
    const TAffine body = lean.After(down);
    const float bodyAngle = pose.Tilt + view.KOTurn * knockOut;

    for (int i = 0; i < count; ++i) {
        const TPuppetPart& part = view.Parts[i];
        const TImageRow* row = FindImageRow(part.Image);
        // A part missing from the image table counts as 1 by 1, which keeps the divisions below
        // finite.
        const float width = row ? static_cast<float>(row->TileWidth) : 1.0f;
        const float height = row ? static_cast<float>(row->TileHeight) : 1.0f;
        const TAffine full = body.After(world[i]);
        const float jx = full.MapX(part.JointX, part.JointY) - view.OriginX;
        const float jy = full.MapY(part.JointX, part.JointY) - view.OriginY;
        // The joint's place in the tile as fractions: a 100-pixel tile with Left 0 and JointX 25
        // gives 0.25.
        const float pivotX = (part.JointX - static_cast<float>(part.Left)) / width;
        const float pivotY = (part.JointY - static_cast<float>(part.Top)) / height;
        TPlacedPart& out = placed.Parts[i];
        out.JointY = at.Y + jy;
        out.PivotY = pivotY;
        out.Top = static_cast<int>(std::lround(out.JointY - height * pivotY));
        out.Tile = tiles[i];
        out.Mirrored = at.Mirrored;
        // Mirroring reflects the joint about MirrorSum, flips the pivot fraction (0.25 becomes
        // 0.75, so Left = JointX - 75 for that tile) and reverses the turn.
        if (at.Mirrored) {
            out.JointX = at.X + at.MirrorSum - jx;
            out.PivotX = 1.0f - pivotX;
            out.Angle = -(worldAngle[i] + bodyAngle);
        } else {
            out.JointX = at.X + jx;
            out.PivotX = pivotX;
            out.Angle = worldAngle[i] + bodyAngle;
        }
        out.Left = static_cast<int>(std::lround(out.JointX - width * out.PivotX));
    }
    return placed;
}

void DrawPuppet(TOmegaImageList& images, const TPuppetView& view, const TPuppetPose& pose, const TPuppetPlacement& at)
{
    TOmegaScreen& screen = images.Screen();
    const bool wasSmooth = screen.SmoothFilter();
    screen.SetSmoothFilter(true);

    if (at.ShadowAlpha > 0) {
        if (TImageListItem* shadow = images.Find(Img("MonsterShadow"))) {
            const float knockOut = smooth(pose.KnockOut);
            // Centre and width ease to the knocked-out values with the same smoothed knock-out as
            // the body; y uses GroundY, so the shadow ignores bob and dip.
            const float centreX = view.ShadowX + (view.KOShadowX - view.ShadowX) * knockOut - view.OriginX;
            const float width = view.ShadowWidth + (view.KOShadowWidth - view.ShadowWidth) * knockOut;
            const float x = at.Mirrored ? at.X + at.MirrorSum - centreX : at.X + centreX;
            const float y = at.GroundY + view.ShadowY - view.OriginY;
            // max(1, ...) guards a zero-width tile; a 140 width over a 100-pixel tile scales by
            // 1.4.
            const float scale = width / static_cast<float>(std::max(1, shadow->TileWidth()));
            shadow->DrawColor(static_cast<int>(std::lround(x - shadow->TileWidth() / 2.0f)),
                              static_cast<int>(std::lround(y - shadow->TileHeight() / 2.0f)), 0, 0.5f, 0.5f, scale,
                              scale, 255, 255, 255, at.ShadowAlpha, 0, 0);
        }
    }

    const TPlacedPuppet placed = PlacePuppet(view, pose, at);
    // Parts are drawn in array order, so the array lists them back to front.
    for (int i = 0; i < placed.Count; ++i) {
        TImageListItem* image = images.Find(view.Parts[i].Image);
        if (!image) continue;
        const TPlacedPart& part = placed.Parts[i];
        const int shade = view.Parts[i].Shade;
        // Each tint channel is scaled by Shade out of 255: white with Shade 175 draws at 175, 175,
        // 175, alpha 255.
        const auto channel = [shade](TColor tint, int shift) { return static_cast<int>((tint >> shift) & 0xFF) * shade / 255; };
        const TColor color = MakeColor(channel(at.Tint, 16), channel(at.Tint, 8), channel(at.Tint, 0), 255);
        image->DrawMirrored(part.Left, part.Top, part.Angle, part.PivotX, part.PivotY, 1, 1, color, false,
                            part.Mirrored, part.Tile, 0);
    }
    screen.SetSmoothFilter(wasSmooth);
}
