// SDL_mixer behind the game's audio backend.
#include "MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
// In sample frames per buffer.
constexpr int kBufferFrames = 1024;

// Maps 0..100 to 0..MIX_MAX_VOLUME (128), rounded: 50 gives 64, 33 gives 42.24, so 42.
int mixerVolume(int volume)
{
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME / 100.0));
}

}  // namespace

std::unique_ptr<TMixerAudio> TMixerAudio::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    Mix_Init(MIX_INIT_OGG);
    // When the device cannot open, the inits are undone in reverse order and nullptr tells the
    // caller there is no audio.
    if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // Starts with no mixing channels; freeChannel adds one each time every existing channel is
    // taken.
    Mix_AllocateChannels(0);
    return std::unique_ptr<TMixerAudio>(new TMixerAudio());
}

TMixerAudio::~TMixerAudio()
{
    // Everything is halted before any chunk or stream is freed; Free erases each handle, which
    // ends the loop.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    while (!sounds_.empty()) Free(sounds_.begin()->first);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

TMixerAudio::Sound* TMixerAudio::find(TSoundHandle sound)
{
    const auto it = sounds_.find(sound);
    return it == sounds_.end() ? nullptr : &it->second;
}

const TMixerAudio::Sound* TMixerAudio::find(TSoundHandle sound) const
{
    const auto it = sounds_.find(sound);
    return it == sounds_.end() ? nullptr : &it->second;
}

// Reuses the lowest released channel, otherwise grows the mixer by one: with voices on 0 to 2 and
// 1 freed, the next voice gets 1.
int TMixerAudio::freeChannel()
{
    for (std::size_t channel = 0; channel < channelUsed_.size(); ++channel) {
        if (!channelUsed_[channel]) {
            channelUsed_[channel] = true;
            return static_cast<int>(channel);
        }
    }
    channelUsed_.push_back(true);
    Mix_AllocateChannels(static_cast<int>(channelUsed_.size()));
    return static_cast<int>(channelUsed_.size() - 1);
}

void TMixerAudio::freeChunk(Chunk& chunk)
{
    // The takes borrow the whole sound's samples: they go first.
    for (Mix_Chunk* take : chunk.takes) {
        // A take equal to the whole chunk is the single-take case, freed once below.
        if (take != chunk.chunk) Mix_FreeChunk(take);
    }
    chunk.takes.clear();
    if (chunk.chunk) Mix_FreeChunk(chunk.chunk);
    chunk.chunk = nullptr;
}

TSoundHandle TMixerAudio::LoadEffect(const std::string& path, int variants)
{
    // Keyed by path, so every voice of one file shares a single decoded chunk; operator[] adds an
    // empty entry, which is erased below when loading fails.
    Chunk& chunk = chunks_[path];
    if (!chunk.chunk) {
        // The file is closed here rather than by the mixer, which forgets to close it
        // when the file is no sound at all.
        if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
            chunk.chunk = Mix_LoadWAV_RW(file, 0);
            SDL_RWclose(file);
        }
        if (chunk.chunk && variants > 1) {
            // Takes of equal length, cut on whole frames of the mixer's format.
            int rate = 0, channels = 0;
            Uint16 format = 0;
            Mix_QuerySpec(&rate, &format, &channels);
            const Uint32 frameBytes = static_cast<Uint32>(SDL_AUDIO_BITSIZE(format) / 8 * channels);
            // Whole frames per take: 16-bit stereo has 4-byte frames, so 100000 bytes in 5 takes
            // gives 100000 / 4 / 5 * 4 = 20000 bytes each; any remainder is not played.
            const Uint32 takeBytes = chunk.chunk->alen / frameBytes / static_cast<Uint32>(variants) * frameBytes;
            for (int take = 0; take < variants && takeBytes > 0; ++take) {
                Mix_Chunk* part = Mix_QuickLoad_RAW(chunk.chunk->abuf + take * takeBytes, takeBytes);
                if (!part) break;
                chunk.takes.push_back(part);
            }
        }
        // With no takes cut, the whole sound is the one take, so PlayVariant has at least one.
        if (chunk.chunk && chunk.takes.empty()) chunk.takes.push_back(chunk.chunk);
    }
    if (!chunk.chunk) {
        chunks_.erase(path);
        return kNoSound;
    }
    // users counts the voices of this chunk; Free releases the chunk when it reaches zero.
    ++chunk.users;
    Sound sound;
    sound.path = path;
    sound.channel = freeChannel();
    Mix_Volume(sound.channel, mixerVolume(sound.volume));
    // Handles count up from 1 and are never reused.
    const TSoundHandle handle = nextHandle_++;
    sounds_.emplace(handle, std::move(sound));
    return handle;
}

TSoundHandle TMixerAudio::OpenMusic(const std::string& path, bool loops)
{
    // Music is not shared: each handle owns its own stream.
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) return kNoSound;
    Sound sound;
    sound.isMusic = true;
    sound.path = path;
    sound.music = music;
    sound.loops = loops;
    const TSoundHandle handle = nextHandle_++;
    sounds_.emplace(handle, std::move(sound));
    return handle;
}

void TMixerAudio::Play(TSoundHandle handle)
{
    Sound* sound = find(handle);
    if (!sound) return;
    if (sound->isMusic) {
        // Starting a track ends the one playing: the mixer streams one track at a time.
        Mix_VolumeMusic(mixerVolume(sound->volume));
        // playingMusic_ changes only when the track started; -1 loops without end, 1 plays once.
        if (Mix_PlayMusic(sound->music, sound->loops ? -1 : 1) == 0) playingMusic_ = handle;
        return;
    }
    PlayVariant(handle, 0);
}

void TMixerAudio::PlayVariant(TSoundHandle handle, int variant)
{
    const Sound* sound = find(handle);
    if (!sound) return;
    if (sound->isMusic) {
        // On music this behaves as Play.
        Play(handle);
        return;
    }
    const std::vector<Mix_Chunk*>& takes = chunks_.at(sound->path).takes;
    const int last = static_cast<int>(takes.size()) - 1;
    // The variant is clamped to the takes: 7 with five takes plays take 4, and -1 plays take 0.
    Mix_PlayChannel(sound->channel, takes[static_cast<std::size_t>(variant < 0 ? 0 : (variant > last ? last : variant))], 0);
}

void TMixerAudio::Stop(TSoundHandle handle)
{
    Sound* sound = find(handle);
    if (!sound) return;
    if (sound->isMusic) {
        // A track already replaced by another is not halted, so the new one plays on.
        if (playingMusic_ == handle) {
            Mix_HaltMusic();
            playingMusic_ = kNoSound;
        }
        return;
    }
    Mix_HaltChannel(sound->channel);
}

bool TMixerAudio::IsPlaying(TSoundHandle handle) const
{
    const Sound* sound = find(handle);
    if (!sound) return false;
    if (sound->isMusic) return playingMusic_ == handle && Mix_PlayingMusic() != 0;
    return Mix_Playing(sound->channel) != 0;
}

void TMixerAudio::SetVolume(TSoundHandle handle, int volume)
{
    Sound* sound = find(handle);
    if (!sound) return;
    // The clamped volume is stored, so Play applies it to music that is not playing now.
    sound->volume = volume < 0 ? 0 : (volume > 100 ? 100 : volume);
    if (sound->isMusic) {
        if (playingMusic_ == handle) Mix_VolumeMusic(mixerVolume(sound->volume));
        return;
    }
    Mix_Volume(sound->channel, mixerVolume(sound->volume));
}

void TMixerAudio::Free(TSoundHandle handle)
{
    const auto it = sounds_.find(handle);
    if (it == sounds_.end()) return;
    Sound& sound = it->second;
    if (sound.isMusic) {
        if (playingMusic_ == handle) {
            Mix_HaltMusic();
            playingMusic_ = kNoSound;
        }
        Mix_FreeMusic(sound.music);
    } else {
        Mix_HaltChannel(sound.channel);
        // The channel is marked free for the next voice; the mixer's channel count does not
        // shrink.
        channelUsed_[static_cast<std::size_t>(sound.channel)] = false;
        Chunk& chunk = chunks_.at(sound.path);
        if (--chunk.users == 0) {
            freeChunk(chunk);
            chunks_.erase(sound.path);
        }
    }
    sounds_.erase(it);
}
