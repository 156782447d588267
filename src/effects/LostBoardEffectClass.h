// Time up: the board trembles, then crumbles row by row from the bottom, its tiles dropping
// off the screen and a few bouncing on the ground; the time-up dialogue comes when most of
// the board has gone.
#pragma once

#include "engine/PulseAnim.h"
#include "board/GeneralDataClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TLostBoardEffect {
public:
    const TPulseAnim* Pulse = nullptr;   // the level board's, for the bombs' throb
    explicit TLostBoardEffect(TOmegaImageList& images);

    bool Visible = true;
    int ShakingTime = 1000;
    int DroppingTriggerInterval = 90;
    int GroundPosY = 550;
    int OneBounceEveryProb = 10;
    int UniFruitColorIndex = 1;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;

    // Once, when seven tenths of the tiles have dropped.
    std::function<void(TLostBoardEffect& sender)> OnTimeForDialogWindow;

    void StartLostBoard(const TBoardData& board);
    void ClearAll();
    void ProcessFrame();

    // Some tile still rests, falls or bounces.
    bool Active() const { return phase_ != 0; }
    int Dropped() const { return dropped_; }
    int Counted() const { return counted_; }

private:
    enum TTileState : std::uint8_t { tsGone, tsResting, tsFalling, tsBouncing };
    static constexpr int kBounceSteps = 13;
    static constexpr int kDropsPerTrigger = 3;
    static constexpr int kColumnTries = 100;
    void dropSome();
    bool dropInRow(int row);
    void moveTiles();
    void draw() const;

    TOmegaImageList& images_;
    TBoardData board_;
    std::array<TTileState, kTileCount> state_{};
    std::array<int, kTileCount> x_{};
    std::array<int, kTileCount> y_{};
    std::array<int, kTileCount> bounceStep_{};
    int phase_ = 0;   // 0 idle, 1 trembling, 2 crumbling
    int timer_ = 0;
    int dropTimer_ = 0;
    int counted_ = 0;
    int dropped_ = 0;
    bool dialogAsked_ = false;
};
