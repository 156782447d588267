// A cleared locker frame: thrown up from its tile, it tumbles and grows as it falls out of
// the bottom of the screen.
#pragma once

#include "board/GeneralDataClass.h"

#include <array>

class TOmegaImageList;

class TLockerFrameEffect {
public:
    static constexpr int SlotCount = 20;

    explicit TLockerFrameEffect(TOmegaImageList& images);

    bool Visible = true;
    int GravityAccel = 3;
    int AngleStep = 20;
    float SizeScaleAdd = 0.015f;
    int OrigFrameWidth = 53;    // replaced by the tile size of "LockerFrame" once loaded
    int OrigFrameHeight = 53;
    int RollImgIdx = 0;
    double RollAngleX = 0.5;
    double RollAngleY = 0.5;
    int RotateAdjustX = 10;
    int RotateAdjustY = 40;
    int ShadowAlpha = 40;
    int ShadowAdjustX = 5;
    int ShadowAdjustY = 7;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    // Takes the next slot in turn; a slot still falling is simply taken over.
    void StartFrameFall(TPoint tilePos);
    void ClearAll();
    void Reset() { ClearAll(); }
    void TakeFrameSize();
    void LoadSizes() { TakeFrameSize(); }
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    struct TFall {
        bool Active = false;
        bool Shown = false;   // drawn this update (the update it leaves the screen included)
        double X = 0, Y = 0;
        double VelX = 0, VelY = 0, AccX = 0, AccY = 0;
        int Angle = 0;
        float Scale = 1;
        std::array<double, 4> TrailX{}, TrailY{};
        std::array<int, 4> TrailAngle{};
    };
    const TFall& Fall(int slot) const { return falls_[static_cast<std::size_t>(slot - 1)]; }   // 1..20
    int ActiveFalls() const;
    bool IsIdle() const { return ActiveFalls() == 0; }

private:
    TOmegaImageList& images_;
    std::array<TFall, SlotCount> falls_;
    int counter_ = 0;
};
