// The lion as a puppet.
#pragma once

#include "BossPuppet.h"

constexpr int kLionStrideUpdates = 128;

inline constexpr TPuppetView kLionSideView{};
inline constexpr TPuppetView kLionFrontView{};
