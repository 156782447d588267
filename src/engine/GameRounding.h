// Rounding as the game's medal times and bounces need it: halves go to the even neighbour,
// so a level time of 130 s gives a silver time of 84 s.
#pragma once

#include <cmath>

inline int RoundHalfEven(double value)
{
    return static_cast<int>(std::nearbyint(value));
}
