// The aerosol: picked off the wall and pressed anywhere off the side panel, it sprays a
// growing cloud that hits the spiders, worms and boss inside it; it stays in hand while
// enemies are left and uses remain.
#pragma once

#include "WallToolClass.h"
#include "engine/AnimDataClass.h"
#include "engine/OmegaImageList.h"

#include <functional>

class TAerosol final : public TWallTool {
public:
    enum class TPhase { OnWall, Carried, Pressing, Spraying, Releasing, Returning };

    explicit TAerosol(TOmegaImageList& images);

    int OrigSprayWidth = 171;    // replaced by the tile size of "AerosolSpray" once loaded
    int OrigSprayHeight = 158;
    int SprayRangeReduce = 15;
    int MaxSpraySize = 200;
    int VanishingSpraySize = 100;
    int SprayOutAnimSeqPos = 6;
    // The side panel: pressing there sends the aerosol home instead.
    TRect NoSprayRect{0, 0, 130, 600};

    std::function<void(TAerosol& sender, TRect sprayRect)> OnSpraySizeChange;
    std::function<void(TAerosol& sender, bool& enemiesExist)> OnEnemiesExistQuestion;

    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    void Frame();
    void Reset();
    void LoadSizes();

    bool Busy() const { return phase_ != TPhase::OnWall; }
    TPhase Phase() const { return phase_; }
    int SpraySize() const { return spraySize_; }
    // The cloud's hit rectangle of this update.
    TRect HitRect() const;

private:
    bool hangsOnWall() const override { return phase_ == TPhase::OnWall; }
    void sendHome();
    void drawSpray() const;

    TAnimData pressing_, spraying_, releasing_;
    TPhase phase_ = TPhase::OnWall;
    double x_ = 0, y_ = 0;
    int pointerX_ = 0, pointerY_ = 0;
    int spraySize_ = 0;
};
