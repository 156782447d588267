// An audio backend that plays nothing and remembers everything: which files were opened,
// which sounds were started and stopped, at what volume, and which are playing now.
#pragma once

#include "platform/AudioBackend.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

class TFakeAudio final : public TAudioBackend {
public:
    struct Sound {
        std::string path;
        bool isMusic = false;
        bool loops = false;
        bool playing = false;
        int volume = 100;
        int starts = 0;
        int variants = 1;
    };

    // Base file names (with extension) that fail to open.
    std::set<std::string> unopenable;
    std::map<TSoundHandle, Sound> sounds;
    std::vector<TSoundHandle> started;   // every Play, in order
    std::vector<int> startedVariants;    // the take of each, 0 for Play
    int frees = 0;

    TSoundHandle LoadEffect(const std::string& path, int variants) override
    {
        const TSoundHandle handle = open(path, false, false);
        if (handle != kNoSound) sounds[handle].variants = variants;
        return handle;
    }
    TSoundHandle OpenMusic(const std::string& path, bool loops) override { return open(path, true, loops); }
    void Play(TSoundHandle sound) override
    {
        if (!sounds.contains(sound)) return;
        // The mixer streams one track at a time.
        if (sounds[sound].isMusic) {
            for (auto& [handle, other] : sounds) {
                if (other.isMusic) other.playing = false;
            }
        }
        sounds[sound].playing = true;
        ++sounds[sound].starts;
        started.push_back(sound);
        startedVariants.push_back(0);
    }
    void PlayVariant(TSoundHandle sound, int variant) override
    {
        if (!sounds.contains(sound)) return;
        Play(sound);
        startedVariants.back() = std::clamp(variant, 0, sounds[sound].variants - 1);
    }
    void Stop(TSoundHandle sound) override
    {
        if (sounds.contains(sound)) sounds[sound].playing = false;
    }
    bool IsPlaying(TSoundHandle sound) const override
    {
        const auto it = sounds.find(sound);
        return it != sounds.end() && it->second.playing;
    }
    void SetVolume(TSoundHandle sound, int volume) override
    {
        if (sounds.contains(sound)) sounds[sound].volume = volume;
    }
    void Free(TSoundHandle sound) override
    {
        if (sounds.erase(sound) > 0) ++frees;
    }

private:
    static std::string baseName(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }
    TSoundHandle open(const std::string& path, bool isMusic, bool loops)
    {
        if (unopenable.contains(baseName(path))) return kNoSound;
        const TSoundHandle handle = next_++;
        sounds[handle] = Sound{path, isMusic, loops, false, 100, 0, 1};
        return handle;
    }
    TSoundHandle next_ = 1;
};
