/*
 * Runs the aerosol through its phases. The mouse handlers take it off the wall, carry it and start
 * a press that spends one use. Frame, once per frame, animates the press, the spray and the
 * release, flies it home through TWallTool's startHome and advanceHome, draws it, and reports the
 * cloud's rectangle while spraying. After the release it asks OnEnemiesExistQuestion whether to
 * stay in hand.
 */
#include "AerosolClass.h"

#include "engine/ImageTable.h"
#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr THotRect kAerosolHotRects[] = {{27, 285, 85, 322}, {39, 305, 79, 341}};
constexpr int kFirstSpraySize = 10;
// From 10, growing by 10 a frame reaches the default MaxSpraySize of 200 after 19 growing frames.
constexpr int kSprayGrowth = 10;
constexpr int kSprayAlpha = 80;

int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

int frameOf(TAnimData& anim)
{
    // A step equal to kBlankPattern is drawn as tile 0.
    return anim.Current() == kBlankPattern ? 0 : anim.Current();
}

}  // namespace

TAerosol::TAerosol(TOmegaImageList& images) : TWallTool(images, 2, kAerosolHotRects)
{
    IdleReturnTime = 400;
    HangingPosX = 26;
    HangingPosY = 278;
    PointerAdjustX = -16;
    PointerAdjustY = -8;
    CountPosX = 85;
    CountPosY = 308;
    pressing_.SetSeq("ABCD");
    spraying_.SetSeq("DDEEFFFFFFFFFEEEDDD");
    releasing_.SetSeq("DCBA");
    // Not looped, so AtEnd can end each phase.
    for (TAnimData* anim : {&pressing_, &spraying_, &releasing_}) anim->Looped = false;
}

void TAerosol::LoadSizes()
{
    TWallTool::LoadSizes();
    const TTileSize spray = images_.TileSize(Img("AerosolSpray"));
    // A missing or empty tile keeps the defaults, which drawSpray divides by to scale the cloud.
    if (spray.Width > 0 && spray.Height > 0) {
        OrigSprayWidth = spray.Width;
        OrigSprayHeight = spray.Height;
    }
}

void TAerosol::Reset()
{
    phase_ = TPhase::OnWall;
    waiting_ = false;
    hover_ = false;
    spraySize_ = 0;
    x_ = HangingPosX;
    y_ = HangingPosY;
}

TRect TAerosol::HitRect() const
{
    const int cx = rounded(x_), cy = rounded(y_);
    const int half = spraySize_ / 2;
    // Shrunk on every side, but never turned inside out.
    const int reduce = std::min(SprayRangeReduce, half);
    // For a cloud of 100 at (300, 200) this gives {265, 165, 335, 235}; a cloud of 20 has its
    // reduce capped at 10 and shrinks to the single point (300, 200).
    return TRect{cx - half + reduce, cy - half + reduce, cx - half + spraySize_ - reduce,
                 cy - half + spraySize_ - reduce};
}

void TAerosol::MouseMove(int x, int y, int& cursorToShow)
{
    if (!Available || !Enabled) return;
    hover_ = inHotRects(x, y);
    // The hand shows only over the hanging aerosol when uses remain.
    if (phase_ == TPhase::OnWall && hover_ && count_ > 0) cursorToShow = crHandPoint;
    if (phase_ == TPhase::OnWall) return;
    cursorToShow = crNone;
    // While returning, pointer moves are ignored.
    if (phase_ == TPhase::Returning) return;
    pointerX_ = x;
    pointerY_ = y;
    // In the other phases the pointer is recorded but the aerosol stays where it was pressed.
    if (phase_ == TPhase::Carried) {
        x_ = x;
        y_ = y;
    }
}

void TAerosol::MouseDown(int x, int y, int button)
{
    if (!Available || !Enabled) return;
    hover_ = inHotRects(x, y);
    if (phase_ == TPhase::OnWall) {
        // Picking it up needs at least one use left.
        if (button == kMouseLeft && hover_ && count_ >= 1) {
            phase_ = TPhase::Carried;
            x_ = pointerX_ = x;
            y_ = pointerY_ = y;
            PlaySound(Sfx("PickingTool"));
        }
        return;
    }
    if (phase_ != TPhase::Carried) return;
    // The panel's edges count as inside.
    const bool onPanel =
        x >= NoSprayRect.Left && x <= NoSprayRect.Right && y >= NoSprayRect.Top && y <= NoSprayRect.Bottom;
    if (button == kMouseRight || (button == kMouseLeft && onPanel)) {
        sendHome();
        return;
    }
    if (button != kMouseLeft || count_ < 1) return;
    // The use is spent at the press, before any cloud shows.
    --count_;
    x_ = pointerX_ = x;
    y_ = pointerY_ = y;
    phase_ = TPhase::Pressing;
    pressing_.Reset();
}

void TAerosol::sendHome()
{
    phase_ = TPhase::Returning;
    // A size of 0 stops drawSpray and any further hit reports.
    spraySize_ = 0;
    startHome(x_ + PointerAdjustX, y_ + PointerAdjustY, false);
}

void TAerosol::drawSpray() const
{
    TImageListItem* spray = images_.Find(Img("AerosolSpray"));
    if (!spray || spraySize_ <= 0) return;
    // Above VanishingSpraySize the cloud fades: at the default of 100, size 140 gives alpha 40,
    // and size 180 or more gives 0.
    const int alpha = spraySize_ < VanishingSpraySize ? kSprayAlpha
                                                      : std::max(0, VanishingSpraySize - spraySize_ + kSprayAlpha);
    const int left = rounded(x_) - spraySize_ / 2, top = rounded(y_) - spraySize_ / 2;
    // The image is scaled so the cloud is spraySize_ pixels across: at 171 wide, size 171 draws at
    // scale 1.
    spray->DrawColor(left, top, 0, 0, 0, static_cast<float>(spraySize_) / static_cast<float>(std::max(1, OrigSprayWidth)),
                     static_cast<float>(spraySize_) / static_cast<float>(std::max(1, OrigSprayHeight)), 255, 255, 255,
                     alpha, 0, 0);
}

void TAerosol::Frame()
{
    if (!Available || !Enabled || phase_ == TPhase::OnWall) return;
    int frame = 0;
    switch (phase_) {
    case TPhase::Carried: {
        TFlight follow;
        // One step of a flight from the aerosol toward the pointer moves the aerosol part of the
        // way each frame.
        follow.Start(x_, y_, pointerX_, pointerY_, kHomeSpeed);
        follow.Step();
        x_ = follow.X();
        y_ = follow.Y();
        break;
    }
    case TPhase::Pressing:
        pressing_.Step();
        frame = frameOf(pressing_);
        if (pressing_.AtEnd()) {
            phase_ = TPhase::Spraying;
            spraying_.Reset();
            // The cloud first appears at the size of 10.
            spraySize_ = kFirstSpraySize;
        }
        break;
    case TPhase::Spraying:
        spraying_.Step();
        frame = frameOf(spraying_);
        if (spraying_.Position() >= SprayOutAnimSeqPos) spraySize_ += kSprayGrowth;
        // Equality holds on one frame only, so the sound plays once per spray.
        if (spraying_.Position() == SprayOutAnimSeqPos) PlaySound(Sfx("Aerosol"));
        break;
    case TPhase::Releasing:
        releasing_.Step();
        frame = frameOf(releasing_);
        break;
    case TPhase::Returning:
        // Once home it hangs on the wall and is not drawn by this method this frame.
        if (advanceHome()) {
            phase_ = TPhase::OnWall;
            return;
        }
        break;
    case TPhase::OnWall: break;
    }
    if (phase_ == TPhase::Spraying) drawSpray();
    const bool flying = phase_ == TPhase::Returning;
    drawWithShadow(Img("Aerosol"), frame, flying ? rounded(home_.X()) : rounded(x_) + PointerAdjustX,
                   flying ? rounded(home_.Y()) : rounded(y_) + PointerAdjustY);
    if (phase_ == TPhase::Spraying) {
        // The handler runs on every spraying frame and may change the phase, which the next line
        // checks again.
        if (OnSpraySizeChange) OnSpraySizeChange(*this, HitRect());
        if (phase_ == TPhase::Spraying && spraySize_ >= MaxSpraySize) {
            phase_ = TPhase::Releasing;
            releasing_.Reset();
        }
    } else if (phase_ == TPhase::Releasing && releasing_.AtEnd()) {
        bool enemies = false;
        if (OnEnemiesExistQuestion) OnEnemiesExistQuestion(*this, enemies);
        // A handler that moved the aerosol out of Releasing ends this frame here.
        if (phase_ != TPhase::Releasing) return;
        // It stays in hand only while uses remain and enemies are reported; otherwise it flies
        // home.
        if (count_ > 0 && enemies) {
            phase_ = TPhase::Carried;
            spraySize_ = 0;
        } else {
            sendHome();
        }
    }
}
