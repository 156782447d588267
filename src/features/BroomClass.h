// The broom: picked off the wall, it sweeps the spider web off one tile, and stays in hand
// while webs are left and uses remain.
#pragma once

#include "WallToolClass.h"
#include "engine/AnimDataClass.h"

#include <functional>

class TBroom final : public TWallTool {
public:
    enum class TPhase { OnWall, Carried, Sweeping, Returning };

    explicit TBroom(TOmegaImageList& images);

    int DustAdjX = -8;
    int DustAdjY = -5;
    int DustAlpha = 150;

    std::function<void(TBroom& sender, TPoint broomedTilePos)> OnTileBroomingFinished;
    std::function<void(TBroom& sender, int& websLeft)> OnWebsLeftQuestion;
    std::function<void(TBroom& sender, TPoint tilePos, bool& broomable, bool& isBlankTile)> OnObjectBroomableAsk;
    std::function<void(TBroom& sender, TPoint tilePos, bool broomable)> OnTilePosChange;

    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    void Frame();
    void Reset();

    bool Busy() const { return phase_ != TPhase::OnWall; }
    TPhase Phase() const { return phase_; }
    TPoint Tile() const { return tile_; }

private:
    bool hangsOnWall() const override { return phase_ == TPhase::OnWall; }
    void sendHome(bool wait);
    void reportTile();

    TAnimData sweep_;
    TPhase phase_ = TPhase::OnWall;
    double x_ = 0, y_ = 0;       // the broom, following the pointer
    int pointerX_ = 0, pointerY_ = 0;
    TPoint tile_;
    TPoint lastTile_;
};
