// The game's 43 sound effects, each made from code: oscillators, noise, filters and
// envelopes, or notes of a soundfont instrument where a musical sound fits the moment.
#pragma once

#include "Dsp.h"
#include "FluidRender.h"
#include "audio/SoundTable.h"

#include <functional>
#include <vector>

struct TEffectRecipe {
    TSfxName name;
    std::function<TMono(TFluidRenderer& fluid)> make;
    // For an effect with steps of pitch (see the sound table): one take of one step.
    std::function<TMono(int pitchStep, int take)> makeTake = nullptr;
};

// One recipe for each row of the sound table; main checks that none is missing.
const std::vector<TEffectRecipe>& EffectRecipes();
