// The game's sound device on SDL_mixer: effects decoded whole into memory, each voice on a
// mixing channel of its own; music streamed from its file on SDL_mixer's one music stream.
#pragma once

#include "AudioBackend.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

class TMixerAudio final : public TAudioBackend {
public:
    // Opens the default output at 44100 Hz; nullptr when there is no audio device, and the
    // game then plays nothing.
    static std::unique_ptr<TMixerAudio> Open();
    ~TMixerAudio() override;
    TMixerAudio(const TMixerAudio&) = delete;
    TMixerAudio& operator=(const TMixerAudio&) = delete;

    TSoundHandle LoadEffect(const std::string& path, int variants) override;
    TSoundHandle OpenMusic(const std::string& path, bool loops) override;
    void Play(TSoundHandle sound) override;
    void PlayVariant(TSoundHandle sound, int variant) override;
    void Stop(TSoundHandle sound) override;
    bool IsPlaying(TSoundHandle sound) const override;
    void SetVolume(TSoundHandle sound, int volume) override;
    void Free(TSoundHandle sound) override;

private:
    TMixerAudio() = default;

    // The five voices of one effect share its decoded samples; each take is a chunk that
    // points into them.
    struct Chunk {
        Mix_Chunk* chunk = nullptr;
        std::vector<Mix_Chunk*> takes;
        int users = 0;
    };
    static void freeChunk(Chunk& chunk);
    struct Sound {
        bool isMusic = false;
        std::string path;
        int channel = -1;              // effects: the mixing channel of this voice
        _Mix_Music* music = nullptr;   // music: the open stream
        bool loops = false;
        int volume = 100;
    };
    Sound* find(TSoundHandle sound);
    const Sound* find(TSoundHandle sound) const;
    int freeChannel();

    std::map<TSoundHandle, Sound> sounds_;
    std::map<std::string, Chunk> chunks_;
    std::vector<bool> channelUsed_;
    TSoundHandle nextHandle_ = 1;
    TSoundHandle playingMusic_ = kNoSound;
};
