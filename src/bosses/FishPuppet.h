// The fish as a puppet.
#pragma once

#include "BossPuppet.h"

constexpr int kFishStrideUpdates = 128;

inline constexpr TPuppetView kFishSideView{};
inline constexpr TPuppetView kFishFrontView{};
