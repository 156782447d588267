// What the player sees of a removed fruit: it jumps out of its tile, falls to the ground line,
// bounces while rolling, and vanishes. Its landing is the moment the fruit counts.
#pragma once

#include "audio/PlaySound.h"
#include "board/GeneralDataClass.h"

#include <cstdint>
#include <functional>
#include <vector>

class TOmegaImageList;

class TFallingFruits {
public:
    explicit TFallingFruits(TOmegaImageList& images);

    bool Visible = true;
    int GroundVertPos = 540;
    int AdjustX = -3;
    int AdjustY = -3;
    int FirstFallTime = 400;   // kept for the controller; the fall is timed by its physics
    std::uint8_t RollAngleStep = 15;
    float FallSizeAdd = 0.012f;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    // Raised once per fruit when it lands: its content and its column.
    std::function<void(TFallingFruits& sender, int fruitColorIdx, int horzTilePos)> OnGroundHit;
    TOnMonsterHitCheckEvent OnMonsterHitCheck;
    std::function<void(TFallingFruits& sender, TBoardData newBoardData)> OnWhileAfterFirstFall;   // never raised
    std::function<void(TFallingFruits& sender, int x, int y)> OnDustEffectRequest;

    // Mode 0: removed by a group; mode 1: blown away by an explosion.
    void StartFalling(const TBoardData& board, const TSimpleObjectArray& mask, int mode);
    void ClearAll();
    void ProcessFrame();

    int Mode() const { return mode_; }
    int InFlight() const;      // falling or bouncing after their landing
    int StillFalling() const;  // their landing not yet reported
    int SlotCount() const { return static_cast<int>(fruits_.size()); }

private:
    struct TFruit {
        std::uint8_t Content = 0;
        int TileX = 0, TileY = 0;
        double PosX = 0, PosY = 0, VelY = 0, VelX = 0, Kick = 0;
        int State = 2;   // 0 falling, 1 bouncing, 2 finished (slot free)
        int Path = 1;
        bool RollDir = false;
        int BounceStep = 0;
        int Angle = 0;
        float Scale = 1.0f;
        float BounceGrow = 0.008f;
        int Alpha = 255;
        bool BossDone = false;
        bool Fading = false;
        int LandX = 0, LandY = 0;
    };
    void addFruit(const TTileObject& tile, int x, int y);
    int takeSlot();
    void advance(std::size_t index);
    void drawFruit(const TFruit& fruit, int x, int y) const;
    void playBounce();

    TOmegaImageList& images_;
    int mode_ = 0;
    std::vector<TFruit> fruits_;   // grows when full: a landing is never lost
    int cursor_ = -1;
};
