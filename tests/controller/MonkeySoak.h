// A monkey at the real controller: seeded random clicks (mostly onto the controls and tiles
// the scene offers), drags, keys and focus changes, frame after frame, through every scene
// the game can reach, starting the game again whenever the monkey quits it. After every
// frame the controller must show exactly one scene, offer a way on (a control it takes, or a
// transition, window or panel on the move), keep its save files loadable and report no fault.
#pragma once

#include "controller/GameSceneClass.h"

#include <array>
#include <cstdint>
#include <string>

struct TMonkeyRun {
    std::string ProgramFolder;   // the game's data, ending with '/'
    int Seed = 1;
    int Frames = 10000;
};

struct TMonkeyResult {
    int Frames = 0;    // frames run, up to and with the failing one
    int Starts = 0;    // the game was started this often (the monkey may quit it)
    std::array<int, kGameSceneCount> SceneFrames{};   // frames spent in each scene
    std::string Failure;   // what broke, where; empty when every invariant held
    int ScenesReached() const;
    std::string SceneList() const;   // the scenes reached with their frames
};

TMonkeyResult RunMonkey(const TMonkeyRun& run);
