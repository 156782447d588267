// Music by kind, cross-faded through one shared volume.
#include "MusicBoxClass.h"

#include <algorithm>

// The backend is held by reference for the box's whole life; no track is open until LoadTracks.
TMusicBox::TMusicBox(TAudioBackend& backend)
    : backend_(backend)
{
}

TMusicBox::~TMusicBox()
{
    freeAll();
}

int TMusicBox::TrackOfKind(int kind)
{
    // Any kind outside 0..KindCount-1 gives -1 before the table is read, and Request ignores a -1.
    if (kind < 0 || kind >= KindCount) return -1;
    return kMusicTrackOfKind[static_cast<std::size_t>(kind)];
}

std::string_view TMusicBox::TrackFile(int track)
{
    // at() throws std::out_of_range for a track outside the table, where TrackOfKind gives -1
    // instead.
    return kMusicTracks.at(static_cast<std::size_t>(track)).File;
}

bool TMusicBox::TrackLoops(int track)
{
    return kMusicTracks.at(static_cast<std::size_t>(track)).Loops;
}

bool TMusicBox::TrackLoaded(int track) const
{
    return track >= 0 && track < TrackCount && tracks_[track] != kNoSound;
}

void TMusicBox::LoadTracks()
{
    // Frees whatever an earlier load opened, so calling this again replaces every handle rather
    // than adding to them.
    freeAll();
    for (int track = 0; track < TrackCount; ++track) {
        const TMusicTrackRow& row = kMusicTracks[static_cast<std::size_t>(track)];
        tracks_[track] = backend_.OpenMusic(Path + std::string(row.File), row.Loops);
        backend_.SetVolume(tracks_[track], fadeVolume_);
    }
}

void TMusicBox::Request(int kind)
{
    const int track = TrackOfKind(kind);
    // Asking for another track during a fade only changes nextTrack_; the fade keeps falling from
    // its present volume.
    if (track < 0 || track == currentTrack_) return;
    nextTrack_ = track;
    fadeState_ = TMusicFadeState::FadingOut;
}

void TMusicBox::Update()
{
    if (fadeState_ == TMusicFadeState::FadingOut) {
        fadeVolume_ -= FadeOutStep;
        // The switch comes once the volume drops below zero: from 70 in steps of 5 that is the
        // fifteenth frame, and then 35 frames of 2 bring it back to 70.
        if (fadeVolume_ < 0) {
            fadeVolume_ = 0;
            fadeState_ = TMusicFadeState::FadingIn;
            for (const TSoundHandle sound : tracks_) backend_.Stop(sound);
            currentTrack_ = nextTrack_;
            backend_.SetVolume(tracks_[currentTrack_], 0);
            backend_.Play(tracks_[currentTrack_]);
        }
    } else {
        fadeVolume_ += FadeInStep;
    }
    // Never louder than asked, in either direction of the fade: a volume turned down while
    // the old track fades out (the game losing focus) is heard at once.
    fadeVolume_ = std::min(fadeVolume_, volume_);
    for (const TSoundHandle sound : tracks_) backend_.SetVolume(sound, fadeVolume_);
}

void TMusicBox::SetVolume(int volume)
{
    volume_ = std::clamp(volume, 0, 100);
}

void TMusicBox::StopAll()
{
    for (const TSoundHandle sound : tracks_) backend_.Stop(sound);
}

void TMusicBox::freeAll()
{
    for (TSoundHandle& sound : tracks_) {
        backend_.Free(sound);
        sound = kNoSound;
    }
}
