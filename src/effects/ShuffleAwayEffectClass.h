// The shuffle as the player sees it: the old tiles tremble, whirl off to the edges of the
// screen, and the new board's tiles fly in from there and settle.
#pragma once

#include "engine/PulseAnim.h"
#include "EdgeFlight.h"
#include "audio/PlaySound.h"

#include <functional>

class TOmegaImageList;

class TShuffleAwayEffect {
public:
    const TPulseAnim* Pulse = nullptr;   // the level board's, for the bombs' throb
    explicit TShuffleAwayEffect(TOmegaImageList& images);

    bool Visible = true;
    int FirstShakeTime = 600;
    int SecondShakeTime = 250;
    int UniFruitColorIndex = 1;   // the board's uni colour, set before each start
    int BoardLeft = kBoardLeft;
    int BoardTop = kBoardTop;
    TPlaySound PlaySound;

    // The new tiles have settled: the board takes them.
    std::function<void(TShuffleAwayEffect& sender, TBoardData newBoardData)> OnFinished;

    void StartShuffleAway(const TBoardData& oldBoard, const TBoardData& newBoard);
    void ClearAll();
    void ProcessFrame();

    enum TPhase { phIdle, phShaking, phFlyingOut, phFlyingIn, phSettling };
    TPhase Phase() const { return phase_; }
    bool Active() const { return phase_ != phIdle; }

private:
    void draw() const;

    TOmegaImageList& images_;
    TBoardData oldBoard_;
    TBoardData newBoard_;
    TBoardFlights flights_{};
    TPhase phase_ = phIdle;
    int timer_ = 0;
};
