/*
 * Keeps one flight per letter of the bonus word, stored at the letter's place, so each letter can
 * be in the air only once at a time. Start aims that letter's flight, Update steps every active
 * flight and raises OnArrive with the uppercase letter when Step returns true, and Draw paints
 * each shown letter from the "BonusLetters" image. Shown trails Active by one update, so a letter
 * that landed is still drawn once more at its slot. Frame runs Update before Draw.
 */
#include "FlowingBonusLettersClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TFlowingBonusLetters::TFlowingBonusLetters(TOmegaImageList& images)
    : images_(images)
{
}

void TFlowingBonusLetters::Start(char letter, TPoint from, TPoint to)
{
    // Lowercase is folded here, and anything outside B, O, N, U, S gives -1 and is dropped.
    const int index = BonusLetterIndex(letter);
    if (index < 0) return;
    TLetterFlight& flight = flights_[static_cast<std::size_t>(index)];
    // A letter already in flight is simply re-aimed, so it starts over from `from` without
    // arriving first.
    flight.Flight.Start(from.X, from.Y, to.X, to.Y, PixelsPerUpdate);
    flight.Active = true;
    // Set now so that a Draw before the next Update already shows the letter at its start.
    flight.Shown = true;
}

void TFlowingBonusLetters::Update()
{
    for (std::size_t index = 0; index < flights_.size(); ++index) {
        TLetterFlight& flight = flights_[index];
        // Shown copies Active before this update's step, so a letter that lands now keeps Shown
        // true for one more Draw; the following Update clears it.
        flight.Shown = flight.Active;
        if (!flight.Active || !flight.Flight.Step()) continue;
        flight.Active = false;
        // The letter comes from kBonusWord, so Start('o', ...) arrives as 'O'.
        if (OnArrive) OnArrive(*this, kBonusWord[index]);
    }
}

void TFlowingBonusLetters::Draw() const
{
    for (std::size_t index = 0; index < flights_.size(); ++index) {
        const TLetterFlight& flight = flights_[index];
        // Tiles kBonusLetterCount + index are used, e.g. 'N' at place 2 draws tile 7.
        if (flight.Shown)
            if (TImageListItem* letters = images_.Find(Img("BonusLetters")))
                letters->Draw(RoundHalfEven(flight.Flight.X()), RoundHalfEven(flight.Flight.Y()),
                              kBonusLetterCount + static_cast<int>(index));
    }
}

bool TFlowingBonusLetters::Flying(char letter) const
{
    const int index = BonusLetterIndex(letter);
    // Characters outside the word report as not flying.
    return index >= 0 && flights_[static_cast<std::size_t>(index)].Active;
}

int TFlowingBonusLetters::FlyingCount() const
{
    return static_cast<int>(
        std::count_if(flights_.begin(), flights_.end(), [](const TLetterFlight& f) { return f.Active; }));
}

TPoint TFlowingBonusLetters::Position(char letter) const
{
    const int index = BonusLetterIndex(letter);
    if (index < 0) return {};
    const TFlight& flight = flights_[static_cast<std::size_t>(index)].Flight;
    // The last position stays readable after the letter has landed.
    return {RoundHalfEven(flight.X()), RoundHalfEven(flight.Y())};
}
