// Letters flying from a hit letter carrier to their slots in the word "BONUS".
#pragma once

#include "BonusWord.h"
#include "board/GeneralDataClass.h"
#include "features/FlightClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TFlowingBonusLetters {
public:
    static constexpr int PixelsPerUpdate = 20;

    explicit TFlowingBonusLetters(TOmegaImageList& images);

    // Raised when a letter has landed on its slot.
    std::function<void(TFlowingBonusLetters& sender, char letter)> OnArrive;

    // The letter (either case) flies from `from` to `to`, starting over if it was flying
    // already; any character but B, O, N, U, S is ignored.
    void Start(char letter, TPoint from, TPoint to);
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

    bool Flying(char letter) const;
    int FlyingCount() const;
    // Where the letter's flight stands now, (0, 0) before its first flight.
    TPoint Position(char letter) const;

private:
    struct TLetterFlight {
        bool Active = false;
        bool Shown = false;   // drawn by the next Draw: flying, or landed in the last update
        TFlight Flight;
    };
    TOmegaImageList& images_;
    std::array<TLetterFlight, kBonusLetterCount> flights_{};
};
