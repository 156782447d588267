/*
 * Runs the broom through its phases. The mouse handlers take it off the wall, carry it over the
 * board, and start a sweep on a tile that OnObjectBroomableAsk allows, spending one use. While it
 * is carried, tile changes go to OnTilePosChange. Frame animates the sweep, draws the broom and
 * its dust, and at the sweep's end reports the swept tile and asks OnWebsLeftQuestion whether to
 * stay in hand or fly home.
 */
#include "BroomClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

#include <cmath>

namespace {

constexpr THotRect kBroomHotRects[] = {{26, 228, 52, 271}, {52, 241, 64, 273}, {64, 247, 90, 282}};
// lastTile_ is set to this to force a report on the next move.
constexpr TPoint kNoTileYet{-1, -1};

int rounded(double value)
{
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

TBroom::TBroom(TOmegaImageList& images) : TWallTool(images, 1, kBroomHotRects)
{
    HangingPosX = 27;
    HangingPosY = 227;
    PointerAdjustX = -3;
    PointerAdjustY = -38;
    CountPosX = 85;
    CountPosY = 258;
    sweep_.SetSeq("112233441122334411223344");
    sweep_.Looped = false;
}

void TBroom::Reset()
{
    phase_ = TPhase::OnWall;
    waiting_ = false;
    hover_ = false;
    lastTile_ = kNoTileYet;
    x_ = HangingPosX;
    y_ = HangingPosY;
}

void TBroom::reportTile()
{
    // Only a change of tile asks the handlers, so moving within one tile reports nothing.
    if (tile_ == lastTile_) return;
    lastTile_ = tile_;
    bool broomable = false, isBlank = false;
    if (OnObjectBroomableAsk) OnObjectBroomableAsk(*this, tile_, broomable, isBlank);
    if (OnTilePosChange) OnTilePosChange(*this, tile_, broomable);
}

void TBroom::MouseMove(int x, int y, int& cursorToShow)
{
    if (!Available || !Enabled) return;
    hover_ = inHotRects(x, y);
    if (phase_ == TPhase::OnWall && hover_ && count_ > 0) cursorToShow = crHandPoint;
    if (phase_ != TPhase::OnWall) cursorToShow = crNone;
    if (phase_ != TPhase::Carried) return;
    pointerX_ = x;
    pointerY_ = y;
    x_ = x;
    y_ = y;
    // Off the board the tile still goes to the handlers as computed here.
    tile_ = TileAtPixel(x, y, BoardLeft, BoardTop);
    reportTile();
}

void TBroom::MouseDown(int x, int y, int button)
{
    if (!Available || !Enabled) return;
    // Clicks during a sweep or the flight home are ignored.
    if (phase_ == TPhase::Sweeping || phase_ == TPhase::Returning) return;
    hover_ = inHotRects(x, y);
    if (phase_ == TPhase::OnWall) {
        if (button == kMouseLeft && hover_ && count_ >= 1) {
            phase_ = TPhase::Carried;
            x_ = pointerX_ = x;
            y_ = pointerY_ = y;
            lastTile_ = kNoTileYet;
            PlaySound(Sfx("PickingTool"));
        }
        return;
    }
    // Carried.
    if (button == kMouseRight || (button == kMouseLeft && !InBoardArea(x, y, BoardLeft, BoardTop))) {
        sendHome(false);
        return;
    }
    if (button != kMouseLeft) return;
    tile_ = TileAtPixel(x, y, BoardLeft, BoardTop);
    bool broomable = false, isBlank = false;
    if (OnObjectBroomableAsk) OnObjectBroomableAsk(*this, tile_, broomable, isBlank);
    // A tile that can be swept starts a sweep; any other tile that is not blank only plays the
    // disabled sound and the broom stays in hand; a blank tile sends it home.
    if (broomable && count_ > 0) {
        --count_;
        phase_ = TPhase::Sweeping;
        x_ = pointerX_ = x;
        y_ = pointerY_ = y;
        sweep_.Reset();
        PlaySound(Sfx("Sweeping"));
    } else if (!isBlank) {
        PlaySound(Sfx("DisabledTile"));
    } else {
        sendHome(false);
    }
}

void TBroom::sendHome(bool wait)
{
    phase_ = TPhase::Returning;
    startHome(x_ + PointerAdjustX, y_ + PointerAdjustY, wait);
    lastTile_ = kNoTileYet;
    // Reports a default tile with broomable false, so listeners can clear what they show.
    if (OnTilePosChange) OnTilePosChange(*this, TPoint{}, false);
}

void TBroom::Frame()
{
    if (!Available || !Enabled || phase_ == TPhase::OnWall) return;
    int frame = 0;
    bool sweepEnded = false;
    switch (phase_) {
    case TPhase::Carried: {
        TFlight follow;
        follow.Start(x_, y_, pointerX_, pointerY_, kHomeSpeed);
        follow.Step();
        x_ = follow.X();
        y_ = follow.Y();
        break;
    }
    case TPhase::Sweeping:
        sweep_.Step();
        frame = sweep_.Current() == kBlankPattern ? 0 : sweep_.Current();
        // Taken before drawing, so the last sweep tile is drawn before the handlers run.
        sweepEnded = sweep_.AtEnd();
        break;
    case TPhase::Returning:
        if (advanceHome()) {
            phase_ = TPhase::OnWall;
            return;
        }
        break;
    case TPhase::OnWall: break;
    }
    const bool flying = phase_ == TPhase::Returning;
    const int drawX = flying ? rounded(home_.X()) : rounded(x_) + PointerAdjustX;
    const int drawY = flying ? rounded(home_.Y()) : rounded(y_) + PointerAdjustY;
    drawWithShadow(Img("Broom"), frame, drawX, drawY);
    if (phase_ == TPhase::Sweeping)
        if (TImageListItem* dust = images_.Find(Img("BroomDust")))
            dust->DrawColor(drawX + DustAdjX, drawY + DustAdjY, 0, 0, 0, 1, 1, 255, 255, 255, DustAlpha, frame, 0);
    if (!sweepEnded) return;
    const TPoint swept = tile_;
    if (OnTileBroomingFinished) OnTileBroomingFinished(*this, swept);
    int websLeft = 0;
    if (OnWebsLeftQuestion) OnWebsLeftQuestion(*this, websLeft);
    // Any other phase here means a handler changed it, so the broom is left as that handler set
    // it.
    if (phase_ != TPhase::Sweeping) return;   // a handler sent it home meanwhile
    // It stays in hand only while uses remain and webs are reported.
    if (count_ > 0 && websLeft > 0) {
        phase_ = TPhase::Carried;
        lastTile_ = kNoTileYet;
    } else {
        // Unlike the returns the player triggers, this one passes wait as true.
        sendHome(true);
    }
}
