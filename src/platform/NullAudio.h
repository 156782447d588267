// The sound device of a machine without one: nothing opens, so every sound stays silent and
// the game runs on as usual.
#pragma once

#include "AudioBackend.h"

class TNullAudio final : public TAudioBackend {
public:
    TSoundHandle LoadEffect(const std::string&, int) override { return kNoSound; }
    TSoundHandle OpenMusic(const std::string&, bool) override { return kNoSound; }
    void Play(TSoundHandle) override {}
    void PlayVariant(TSoundHandle, int) override {}
    void Stop(TSoundHandle) override {}
    bool IsPlaying(TSoundHandle) const override { return false; }
    void SetVolume(TSoundHandle, int) override {}
    void Free(TSoundHandle) override {}
};
