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
    // Level of the effect's loudest 50 ms, dBFS: small interface sounds sit lower than
    // fanfares and explosions, so that nothing jumps out of the mix.
    double loudestDb;
    std::function<TMono(TFluidRenderer& fluid)> make;
};

// One recipe for each row of the sound table; main checks that none is missing.
const std::vector<TEffectRecipe>& EffectRecipes();
