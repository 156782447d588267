// The five slots of the word "BONUS" at the foot of the bonus stage: faint letters that fill
// in bright as their letters arrive, and shine together once the word is complete.
#pragma once

#include "board/GeneralDataClass.h"
#include "engine/ValueUpDownClass.h"

#include <array>
#include <functional>

class TOmegaImageList;

class TAcquiredBonusLetters {
public:
    explicit TAcquiredBonusLetters(TOmegaImageList& images);

    int ShineAdjX = -20;
    int ShineAdjY = -5;

    // Raised when the letter that completes the word is acquired.
    std::function<void(TAcquiredBonusLetters& sender)> OnComplete;

    void Reset() { acquired_ = {}; }
    // Where the letter's slot is, either case; (-99, -99) for any other character.
    TPoint SlotOf(char letter) const;
    // Either case; any other character is ignored.
    void Acquire(char letter);
    bool Acquired(char letter) const;
    bool AllAcquired() const;
    void Update();
    void Draw() const;
    void Frame()
    {
        Update();
        Draw();
    }

private:
    TOmegaImageList& images_;
    std::array<bool, 5> acquired_{};
    std::array<TValueUpDown, 5> swing_{};
};
