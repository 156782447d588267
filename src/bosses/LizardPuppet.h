// The lizard as a puppet.
#pragma once

#include "BossPuppet.h"

constexpr int kLizardStrideUpdates = 128;

inline constexpr TPuppetView kLizardSideView{};
inline constexpr TPuppetView kLizardFrontView{};
