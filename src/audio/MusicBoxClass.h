// The game's music: fourteen tracks, one playing at a time. A change of track fades the
// old one out and the new one in, frame by frame, so scenes can ask for their music freely.
#pragma once

#include "MusicTable.h"
#include "platform/AudioBackend.h"

#include <array>
#include <string>
#include <string_view>

enum class TMusicFadeState { FadingOut, FadingIn };

class TMusicBox {
public:
    static constexpr int TrackCount = static_cast<int>(kMusicTracks.size());
    static constexpr int KindCount = static_cast<int>(kMusicTrackOfKind.size());
    static constexpr int FadeOutStep = 5;
    static constexpr int FadeInStep = 2;

    explicit TMusicBox(TAudioBackend& backend);
    ~TMusicBox();
    TMusicBox(const TMusicBox&) = delete;
    TMusicBox& operator=(const TMusicBox&) = delete;

    // The music folder, ending with '/'.
    std::string Path;

    // Opens the fourteen tracks from Path, each at its own index: a track whose file is
    // missing stays silent and moves no other track.
    void LoadTracks();
    // Asks for the music of a kind 0..14; the current track asked for again changes nothing.
    void Request(int kind);
    // The fade, once per frame before anything is drawn.
    void Update();
    // Clamped to 0..100; heard through the next Update.
    void SetVolume(int volume);
    int Volume() const { return volume_; }
    void StopAll();

    int CurrentTrack() const { return currentTrack_; }
    int NextTrack() const { return nextTrack_; }
    int FadeVolume() const { return fadeVolume_; }
    TMusicFadeState FadeState() const { return fadeState_; }
    bool TrackLoaded(int track) const;

    // -1 for a kind outside 0..14.
    static int TrackOfKind(int kind);
    static std::string_view TrackFile(int track);
    static bool TrackLoops(int track);

private:
    void freeAll();

    TAudioBackend& backend_;
    std::array<TSoundHandle, TrackCount> tracks_{};
    int volume_ = 70;
    int currentTrack_ = -1;
    int nextTrack_ = 0;
    int fadeVolume_ = 0;
    TMusicFadeState fadeState_ = TMusicFadeState::FadingIn;
};
