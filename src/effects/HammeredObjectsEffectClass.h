// The tiles a hammer smashed: they shake for a moment, are knocked off the board in an arc,
// bounce once on the ground below it and are gone.
#pragma once

#include "engine/PulseAnim.h"
#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class THammeredObjectsEffect {
public:
    const TPulseAnim* Pulse = nullptr;   // the level board's, for the bombs' throb
    explicit THammeredObjectsEffect(TOmegaImageList& images);

    bool Visible = true;
    int LockerXAdjust = -6;
    int LockerYAdjust = -3;
    int MaxShakeCounter = 14;   // frames of shaking before the board empties the slots
    int GroundVertPos = 550;
    int ResizedEatingWormWidth = 50;    // kept for the controller
    int ResizedEatingWormHeight = 50;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    // Once per start, MaxShakeCounter frames after it, even when nothing was smashed.
    std::function<void(THammeredObjectsEffect& sender)> OnFinish;
    TOnMonsterHitCheckEvent OnMonsterHitCheck;

    void StartHammered(const TBoardData& board, const TSimpleObjectArray& hammered);
    void ClearAll();
    void ProcessFrame();

    // Board clicks wait while the smashed tiles shake.
    bool IsShaking() const;
    bool Active() const;

    static constexpr int kSlotCount = 4;

private:
    struct TSlot {
        int State = 3;   // 0 shaking, 1 flying, 2 bouncing, 3 done
        TTileObject Tile;
        double X = 0, Y = 0, VelX = 0, VelY = 0, Kick = 0;
        int ShakeCounter = 0;
        int Alpha = 255;
        bool BossDone = false;
        bool Fading = false;
        int LandY = 0;
        int BounceStep = 0;
    };
    void advance(std::size_t index);
    void draw(const TSlot& slot, int x, int y) const;

    TOmegaImageList& images_;
    std::array<TSlot, kSlotCount> slots_{};
    int finishCountdown_ = 0;   // frames until OnFinish; 0 when none is due
};
