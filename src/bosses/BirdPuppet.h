// The bird as a puppet.
#pragma once

#include "BossPuppet.h"

constexpr int kBirdStrideUpdates = 128;

inline constexpr TPuppetView kBirdSideView{};
inline constexpr TPuppetView kBirdFrontView{};
