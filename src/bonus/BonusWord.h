// The word the letter carriers spell, and each letter's place in it: slot, tile and flight
// are all numbered by that place.
#pragma once

#include <string_view>

inline constexpr std::string_view kBonusWord = "BONUS";
inline constexpr int kBonusLetterCount = 5;

// The letter's place in "BONUS" (0..4), either case; -1 for any other character.
constexpr int BonusLetterIndex(char letter)
{
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    const auto at = kBonusWord.find(letter);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}
