/*
 * The key hangs on the wall until a left click on its hot rects, with at least one key in count,
 * picks it up. While it is carried it follows the pointer, and each new tile under it is reported
 * once to OnObjectOpenableAsk and OnTilePosChange. A left click on an openable tile spends a key
 * and plays the opening animation. When that animation ends, the key flies home and OnTileClick
 * gets the tile. A right click, or a click outside the board or on a blank tile, sends it home;
 * other tiles play a refusal sound.
 */
#include "MagicKeyClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"
#include "ui/GameCursor.h"

#include <cmath>

namespace {

// Both rectangles together form the area where the key can be picked up.
constexpr THotRect kKeyHotRects[] = {{30, 191, 90, 218}, {56, 218, 90, 235}};
// Not a tile: the next move over any tile reports it.
constexpr TPoint kNoTileYet{-1, -1};

}  // namespace

TMagicKey::TMagicKey(TOmegaImageList& images) : TWallTool(images, 0, kKeyHotRects)
{
    HangingPosX = 32;
    HangingPosY = 192;
    PointerAdjustX = -1;
    PointerAdjustY = -10;
    CountPosX = 85;
    CountPosY = 208;
    opening_anim_.SetSeq("1122333332211");
    opening_anim_.Looped = false;
}

void TMagicKey::Reset()
{
    carried_ = returning_ = opening_ = false;
    waiting_ = false;
    hover_ = false;
    lastTile_ = kNoTileYet;
    // Start and end are the same point, so the flight begins parked on the wall.
    home_.Start(HangingPosX, HangingPosY, HangingPosX, HangingPosY, kHomeSpeed);
}

void TMagicKey::MouseMove(int x, int y, int& cursorToShow)
{
    if (!Available || !Enabled) return;
    hover_ = inHotRects(x, y);
    if (!carried_ && hover_ && count_ > 0) cursorToShow = crHandPoint;
    // While opening, the pointer and tile stay frozen, so OnTileClick later gets the tile that was
    // clicked.
    if (!opening_) {
        pointerX_ = x;
        pointerY_ = y;
        tile_ = TileAtPixel(x, y, BoardLeft, BoardTop);
    }
    if (!carried_) return;
    cursorToShow = crNone;
    // A tile is reported only when the pointer enters it, not on every move over it.
    if (tile_ == lastTile_) return;
    lastTile_ = tile_;
    bool openable = false, isBlank = false;
    if (OnObjectOpenableAsk) OnObjectOpenableAsk(*this, tile_, openable, isBlank);
    if (OnTilePosChange) OnTilePosChange(*this, tile_, openable);
}

void TMagicKey::MouseDown(int x, int y, int button)
{
    if (!Available || !Enabled || opening_) return;
    tile_ = TileAtPixel(x, y, BoardLeft, BoardTop);
    hover_ = inHotRects(x, y);
    if (button == kMouseRight) {
        if (carried_) sendHome();
        return;
    }
    if (button != kMouseLeft) return;
    if (!carried_) {
        // A key still flying home cannot be picked up again.
        if (hover_ && !returning_ && count_ >= 1) {
            carried_ = true;
            pointerX_ = x;
            pointerY_ = y;
            // Clearing the last tile makes the first move after pickup report its tile.
            lastTile_ = kNoTileYet;
            PlaySound(Sfx("PickingTool"));
        }
        return;
    }
    if (!InBoardArea(x, y, BoardLeft, BoardTop)) {
        sendHome();
        return;
    }
    bool openable = false, isBlank = false;
    if (OnObjectOpenableAsk) OnObjectOpenableAsk(*this, tile_, openable, isBlank);
    if (openable) {
        // The key is spent at the click, before the animation plays.
        --count_;
        opening_ = true;
        opening_anim_.Reset();
        pointerX_ = x;
        pointerY_ = y;
        PlaySound(Sfx("MagicKey"));
    } else if (!isBlank) {
        PlaySound(Sfx("DisabledTile"));
    } else {
        sendHome();
    }
}

void TMagicKey::sendHome()
{
    carried_ = false;
    returning_ = true;
    startHome(pointerX_ + PointerAdjustX, pointerY_ + PointerAdjustY, waiting_);
    lastTile_ = kNoTileYet;
    // An empty point with false switches the board's tile selection off.
    if (OnTilePosChange) OnTilePosChange(*this, TPoint{}, false);
}

void TMagicKey::Frame()
{
    if (!Available || !Enabled) return;
    int frame = 0;
    if (carried_ && opening_) {
        opening_anim_.Step();
        // A blank pattern frame draws as frame 0.
        frame = opening_anim_.Current() == kBlankPattern ? 0 : opening_anim_.Current();
        if (opening_anim_.AtEnd()) {
            opening_ = false;
            waiting_ = true;
            sendHome();
            // sendHome leaves tile_ alone, so the opened tile is still the one clicked.
            const TPoint opened = tile_;
            if (OnTileClick) OnTileClick(*this, opened);
        }
    }
    // A key counts as hanging again only after advanceHome reports arrival.
    if (returning_ && advanceHome()) returning_ = false;
    if (carried_)
        drawWithShadow(Img("MagicKey"), frame, pointerX_ + PointerAdjustX, pointerY_ + PointerAdjustY);
    else if (returning_)
        drawWithShadow(Img("MagicKey"), frame, static_cast<int>(std::nearbyint(home_.X())),
                       static_cast<int>(std::nearbyint(home_.Y())));
}
