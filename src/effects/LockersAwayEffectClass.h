// A won level: the board trembles, then every tile flies off to the edges of the screen.
#pragma once

#include "engine/PulseAnim.h"
#include "EdgeFlight.h"
#include "audio/PlaySound.h"

#include <functional>

class TOmegaImageList;

class TLockersAwayEffect {
public:
    const TPulseAnim* Pulse = nullptr;   // the level board's, for the bombs' throb
    explicit TLockersAwayEffect(TOmegaImageList& images);

    bool Visible = true;
    int FirstShakeTime = 1000;
    int UniFruitColorIndex = 1;
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    std::function<void(TLockersAwayEffect& sender)> OnAboutSpreading;   // the tiles set off
    std::function<void(TLockersAwayEffect& sender)> OnFinished;         // every tile is gone

    void StartLockersAway(const TBoardData& board);
    void ClearAll();
    void ProcessFrame();

    bool Active() const { return phase_ != 0; }
    bool Spreading() const { return phase_ == 2; }

private:
    void draw() const;

    TOmegaImageList& images_;
    TBoardData board_;
    TBoardFlights flights_{};
    int phase_ = 0;   // 0 idle, 1 trembling, 2 flying off
    int timer_ = 0;
};
