// The frames that mark the tiles to clear in a clear-tiles level: they fly in from the
// middle of the screen onto their tiles, shimmer, now and then one spins, and each is
// reported once when its tile is cleared. The frames left on the board are the level's meter.
#pragma once

#include "board/GeneralDataClass.h"
#include "engine/AnimDataClass.h"

#include <array>
#include <cstdint>
#include <functional>

class TOmegaImageList;

class TLockerFrames {
public:
    explicit TLockerFrames(TOmegaImageList& images);

    bool Visible = true;   // false: flights and timers stand still
    int RotaterInterval = 2500;
    int RotaterOnePerXProb = 3;
    int RotationAngleStep = 12;
    int CenterPosX = 425;
    int CenterPosY = 300;
    int FrameAdjustX = -3;
    int FrameAdjustY = -6;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    std::function<void(TLockerFrames& sender, TPoint tilePos)> OnLockerFrameEffectRequest;

    void SetFrames(const TSimpleObjectArray& frames);
    void FlyIn();
    void FlyOut();
    // Marked tiles without a frame are passed over, so a mask may come again and again.
    void RemoveFrames(const TSimpleObjectArray& framesToRemove);
    int FrameCount() const;
    void ClearAll();
    void Reset() { ClearAll(); }
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    // 0 no frame, 1 flying in, 2 resting, 3 flying out, 4 hidden.
    std::uint8_t FrameState(TPoint tile) const { return frames_[static_cast<std::size_t>(TileIndex(tile))].State; }
    double FramePosX(TPoint tile) const { return frames_[static_cast<std::size_t>(TileIndex(tile))].PosX; }
    double FramePosY(TPoint tile) const { return frames_[static_cast<std::size_t>(TileIndex(tile))].PosY; }
    float SpinAngle(TPoint tile) const { return frames_[static_cast<std::size_t>(TileIndex(tile))].SpinAngle; }
    bool IsIdle() const;

private:
    struct TFrame {
        std::uint8_t State = 0;
        double PosX = 0, PosY = 0;
        double TargetX = 0, TargetY = 0;
        double SpeedX = 0, SpeedY = 0;
        std::array<double, 4> TrailX{}, TrailY{};
        float SpinAngle = 0;
        // What this update shows: drawn at all, the angle and scale it is drawn with.
        bool Shown = false;
        float ShownAngle = 0;
    };
    void startFlight(TFrame& frame, double targetX, double targetY, double pixelsPerFrame);
    void flightStep(TFrame& frame);
    void startRandomSpin();

    TOmegaImageList& images_;
    std::array<TFrame, kTileCount> frames_;
    TAnimData shimmer_;
    int shimmerTile_ = 0;
    int rotaterTimer_ = 0;
};
