// How any game component plays an effect: by its name only, checked against the sound table
// when the game is compiled (Sfx("Click")), and for a sound that climbs, the step of pitch.
// The main window makes one from its effect player and hands copies to the components; a
// default one plays nothing, and a test may make one that records the names.
#pragma once

#include "SoundTable.h"

#include <functional>
#include <string>

class TSFXPlayer;

class TPlaySound {
public:
    TPlaySound() = default;
    explicit TPlaySound(TSFXPlayer& player);
    explicit TPlaySound(std::function<void(const std::string& name)> play);
    explicit TPlaySound(std::function<void(const std::string& name, int pitchStep)> play);

    void operator()(TSfxName name, int pitchStep = 0) const;

private:
    std::function<void(const std::string& name, int pitchStep)> play_;
};
