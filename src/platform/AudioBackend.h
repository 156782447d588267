// What the effect player and the music box need from the sound device: sounds opened from
// files, started from their beginning, stopped, asked whether they still play, and given a
// volume. The game plays through SDL_mixer, silently when there is no device, and tests
// through a fake.
#pragma once

#include <string>

// A sound the backend has opened; kNoSound when a file could not be opened.
using TSoundHandle = int;
constexpr TSoundHandle kNoSound = 0;

class TAudioBackend {
public:
    virtual ~TAudioBackend() = default;

    // A short effect, decoded whole so that starting it costs nothing. Never loops. Its file
    // holds `variants` takes of equal length one after another (the same sound at rising
    // pitches, say); 1 for an ordinary effect.
    virtual TSoundHandle LoadEffect(const std::string& path, int variants) = 0;
    // A music track, decoded from its file while it plays. At most one track plays at a time.
    virtual TSoundHandle OpenMusic(const std::string& path, bool loops) = 0;

    // Starts from the beginning; a sound that is playing restarts. kNoSound is ignored by all.
    virtual void Play(TSoundHandle sound) = 0;
    // Starts one take of an effect, 0-based; a number outside its takes plays the nearest.
    virtual void PlayVariant(TSoundHandle sound, int variant) = 0;
    virtual void Stop(TSoundHandle sound) = 0;
    virtual bool IsPlaying(TSoundHandle sound) const = 0;
    // Linear 0..100, applied at once, also to a sound that is playing.
    virtual void SetVolume(TSoundHandle sound, int volume) = 0;
    virtual void Free(TSoundHandle sound) = 0;
};
