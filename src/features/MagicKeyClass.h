// The magic key: picked off the wall, carried over the board, it opens any one locker.
#pragma once

#include "WallToolClass.h"
#include "engine/AnimDataClass.h"

#include <functional>

class TMagicKey final : public TWallTool {
public:
    explicit TMagicKey(TOmegaImageList& images);

    std::function<void(TMagicKey& sender, TPoint tilePos)> OnTileClick;
    std::function<void(TMagicKey& sender, TPoint tilePos, bool selectionEnabled)> OnTilePosChange;
    std::function<void(TMagicKey& sender, TPoint tilePos, bool& openable, bool& isBlankTile)> OnObjectOpenableAsk;

    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    // The key in hand, opening or flying home, once per frame.
    void Frame();
    // Back on the wall at once.
    void Reset();

    bool Busy() const { return carried_; }
    bool Carried() const { return carried_; }
    bool Returning() const { return returning_; }
    bool Opening() const { return opening_; }
    TPoint Tile() const { return tile_; }

private:
    bool hangsOnWall() const override { return !carried_ && !returning_; }
    void sendHome();

    TAnimData opening_anim_;
    bool carried_ = false;
    bool returning_ = false;
    bool opening_ = false;
    int pointerX_ = 0, pointerY_ = 0;
    TPoint tile_;
    TPoint lastTile_;
};
