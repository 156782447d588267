// The game's 43 sound effects, each made from code: oscillators, noise, filters and
// envelopes, or notes of a soundfont instrument where a musical sound fits the moment.
#pragma once

#include "Dsp.h"
#include "FluidRender.h"

#include <functional>
#include <vector>

struct TEffectRecipe {
    const char* name;
    // Level of the effect's loudest 50 ms, dBFS: small interface sounds sit lower than
    // fanfares and explosions, so that nothing jumps out of the mix.
    double loudestDb;
    std::function<TMono(TFluidRenderer& fluid)> make;
};

const std::vector<TEffectRecipe>& EffectRecipes();
