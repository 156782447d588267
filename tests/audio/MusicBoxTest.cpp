// The music box on a fake backend: kinds to tracks, the frame-by-frame fade, and tracks that
// stay at their own index when a file is missing.
#include "FakeAudio.h"
#include "TempFolder.h"
#include "audio/MusicBoxClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> trackFiles()
{
    std::vector<std::string> files;
    // The file of each track, in index order, which the fixture passes to TTempFolder as the music
    // folder.
    for (int track = 0; track < TMusicBox::TrackCount; ++track) files.emplace_back(TMusicBox::TrackFile(track));
    return files;
}

class MusicBox : public ::testing::Test {
protected:
    // Members are built in declaration order, so audio exists before music is constructed with it.
    MusicBox()
        : folder(trackFiles()), music(audio)
    {
        music.Path = folder.Path();
    }

    void load()
    {
        music.LoadTracks();
        music.SetVolume(100);
    }

    // Updates until the condition holds; the frames it took, or -1 after 1000.
    template <typename Condition>
    int framesUntil(Condition condition)
    {
        // The count includes the update that made the condition true, so a change seen after the
        // first Update returns 1.
        for (int frames = 1; frames <= 1000; ++frames) {
            music.Update();
            if (condition()) return frames;
        }
        return -1;
    }

    // The one file playing now, "" for silence.
    std::string playingFile() const
    {
        // The base names of all playing sounds are joined, so two sounds playing at once would run
        // together and fail the equality checks.
        std::string playing;
        for (const auto& [handle, sound] : audio.sounds) {
            if (sound.playing) playing += sound.path.substr(sound.path.find_last_of('/') + 1);
        }
        return playing;
    }

    TFakeAudio audio;
    TTempFolder folder;
    TMusicBox music;
};

TEST_F(MusicBox, OpensEveryTrackWithItsLoopFlag)
{
    music.LoadTracks();
    ASSERT_EQ(audio.sounds.size(), std::size_t(TMusicBox::TrackCount));
    for (const auto& [handle, sound] : audio.sounds) {
        EXPECT_TRUE(sound.isMusic);
        const std::string file = sound.path.substr(sound.path.find_last_of('/') + 1);
        // Only the two jingles are opened without looping.
        const bool once = file == "LevelClear.ogg" || file == "GameOver.ogg";
        EXPECT_EQ(sound.loops, !once) << file;
    }
}

TEST_F(MusicBox, EveryKindPlaysItsTrack)
{
    load();
    const std::vector<std::string> byKind = {
        "Splash.ogg", "Story.ogg", "Map.ogg", "TargetFruits.ogg", "CollectFruits.ogg", "BeatMonster.ogg",
        "FindFlowers.ogg", "ClearTiles.ogg", "ElowaIsland.ogg", "BonusStage.ogg", "CollectFruits.ogg",
        "LevelClear.ogg", "TimeRun.ogg", "GameOver.ogg", "Victory.ogg",
    };
    // Each kind is requested in turn and updated until its track fades in. Kind 10 plays the same
    // file as kind 4.
    for (int kind = 0; kind < TMusicBox::KindCount; ++kind) {
        music.Request(kind);
        framesUntil([&] { return music.FadeState() == TMusicFadeState::FadingIn; });
        EXPECT_EQ(playingFile(), byKind[kind]) << kind;
    }
    // Out-of-range kinds -1, 15 and 100 leave the box as it was, still fading in the last track.
    for (const int kind : {-1, 15, 100}) {
        music.Request(kind);
        EXPECT_EQ(music.FadeState(), TMusicFadeState::FadingIn) << kind;
    }
}

TEST_F(MusicBox, TheFirstRequestStartsAtOnceAndAChangeFades21FramesOutAnd50In)
{
    load();
    music.Request(0);
    // The first request starts its track on the first Update at fade volume 0, and 50 more updates
    // bring it to 100, 2 a frame.
    music.Update();
    EXPECT_EQ(music.CurrentTrack(), 0);
    EXPECT_EQ(playingFile(), "Splash.ogg");
    EXPECT_EQ(music.FadeVolume(), 0);
    EXPECT_EQ(framesUntil([&] { return music.FadeVolume() == 100; }), 50);

    music.Request(2);
    // A change fades out for 21 updates before the new track becomes current, and the new track
    // starts at backend volume 0.
    EXPECT_EQ(framesUntil([&] { return music.CurrentTrack() == 2; }), 21);
    EXPECT_EQ(playingFile(), "Map.ogg");
    EXPECT_EQ(audio.sounds.at(audio.started.back()).volume, 0);
    EXPECT_EQ(framesUntil([&] { return music.FadeVolume() == 100; }), 50);
    // Ten extra updates check that the fade holds at 100. Every opened track, including the
    // stopped one, is left at backend volume 100.
    for (int i = 0; i < 10; ++i) music.Update();
    EXPECT_EQ(music.FadeVolume(), 100);
    for (const auto& [handle, sound] : audio.sounds) EXPECT_EQ(sound.volume, 100);
}

TEST_F(MusicBox, RequestingTheCurrentTrackChangesNothing)
{
    load();
    music.Request(3);
    framesUntil([&] { return music.FadeVolume() == 100; });
    // The start count recorded here shows that the repeated request starts nothing.
    const std::size_t starts = audio.started.size();
    music.Request(3);
    for (int i = 0; i < 30; ++i) music.Update();
    EXPECT_EQ(music.FadeState(), TMusicFadeState::FadingIn);
    EXPECT_EQ(music.FadeVolume(), 100);
    EXPECT_EQ(audio.started.size(), starts);
}

TEST_F(MusicBox, APendingFadeCanBeRedirected)
{
    load();
    music.Request(0);
    framesUntil([&] { return music.FadeVolume() == 100; });

    // Fading out towards track 3, then the map is asked for: track 3 never plays.
    music.Request(3);
    // Five updates into the fade-out, the redirect keeps the fade running, so only 16 more updates
    // reach track 2: 5 + 16 = 21.
    for (int i = 0; i < 5; ++i) music.Update();
    music.Request(2);
    EXPECT_EQ(music.NextTrack(), 2);
    EXPECT_EQ(framesUntil([&] { return music.CurrentTrack() != 0; }), 16);
    EXPECT_EQ(playingFile(), "Map.ogg");

    // Fading in track 2 and asked for track 3: a new fade-out starts from where it is.
    for (int i = 0; i < 5; ++i) music.Update();
    // Five updates into the fade-in, at 2 a frame, leave the volume near 10, so the new fade-out
    // from there takes only 3 updates instead of 21.
    music.Request(3);
    EXPECT_EQ(music.FadeState(), TMusicFadeState::FadingOut);
    EXPECT_EQ(framesUntil([&] { return music.CurrentTrack() == 3; }), 3);
    EXPECT_EQ(playingFile(), "TargetFruits.ogg");
}

TEST_F(MusicBox, AMissingTrackIsSilentAndLeavesTheOthersAtTheirIndexes)
{
    // The fake fails to open Map.ogg, so track 2 has no handle while every later track keeps its
    // own index.
    audio.unopenable = {"Map.ogg"};
    load();
    EXPECT_FALSE(music.TrackLoaded(2));
    for (int track = 3; track < TMusicBox::TrackCount; ++track) EXPECT_TRUE(music.TrackLoaded(track)) << track;

    music.Request(3);
    music.Update();
    EXPECT_EQ(playingFile(), "TargetFruits.ogg");
    music.Request(13);
    // Kind 13 becomes track 12, which plays GameOver.ogg.
    framesUntil([&] { return music.CurrentTrack() == 12; });
    EXPECT_EQ(playingFile(), "GameOver.ogg");

    music.Request(2);
    framesUntil([&] { return music.CurrentTrack() == 2; });
    // The missing track becomes current but plays nothing.
    EXPECT_EQ(playingFile(), "");
    music.Request(14);
    framesUntil([&] { return music.CurrentTrack() == 13; });
    EXPECT_EQ(playingFile(), "Victory.ogg");
}

TEST_F(MusicBox, WithVolumeZeroTracksStillSwitchAndRunSilently)
{
    load();
    music.SetVolume(0);
    music.Request(8);
    music.Update();
    music.Request(9);
    // With volume 0 there is nothing to fade out, so the switch happens on the first update.
    EXPECT_EQ(framesUntil([&] { return music.CurrentTrack() == 9; }), 1);
    EXPECT_EQ(playingFile(), "BonusStage.ogg");
    for (int i = 0; i < 10; ++i) music.Update();
    EXPECT_EQ(music.FadeVolume(), 0);
    for (const auto& [handle, sound] : audio.sounds) EXPECT_EQ(sound.volume, 0);
}

TEST_F(MusicBox, VolumeIsClampedAndATurnedDownVolumeIsHeardAtTheNextFrameEvenWhileFadingOut)
{
    // Volumes outside 0 to 100 are clamped: 150 is stored as 100 and -5 as 0.
    for (const auto& [asked, stored] : {std::pair{150, 100}, std::pair{-5, 0}}) {
        music.SetVolume(asked);
        EXPECT_EQ(music.Volume(), stored);
    }
    load();
    music.Request(0);
    framesUntil([&] { return music.FadeVolume() == 100; });
    music.SetVolume(40);
    music.Update();
    // Lowering the volume caps the fade volume at the next Update, without fading down to it.
    EXPECT_EQ(music.FadeVolume(), 40);

    // The game losing focus mid-fade: silent at the one update it runs.
    music.SetVolume(100);
    framesUntil([&] { return music.FadeVolume() == 100; });
    music.Request(4);
    for (int i = 0; i < 3; ++i) music.Update();
    // Three updates into a fade-out, volume 0 must silence every backend sound within one update.
    music.SetVolume(0);
    music.Update();
    for (const auto& [handle, sound] : audio.sounds) EXPECT_EQ(sound.volume, 0);

    // Back in focus: the fade goes on and the new track comes in at 2 a frame.
    music.SetVolume(100);
    // With the volume restored, the switch comes on the very next update, and the new track then
    // climbs for 50 updates.
    EXPECT_EQ(framesUntil([&] { return music.CurrentTrack() == 4; }), 1);
    EXPECT_EQ(framesUntil([&] { return music.FadeVolume() == 100; }), 50);
}

TEST_F(MusicBox, AOneShotTrackStaysSilentAfterItEndsAndStopAllStopsTheMusic)
{
    load();
    music.Request(11);
    music.Update();
    EXPECT_EQ(playingFile(), "LevelClear.ogg");
    // Stopping the handle in the fake stands for the jingle reaching its end. Since started stays
    // at one entry, the box must not restart a track that does not loop.
    audio.Stop(audio.started.back());   // the jingle has played through
    for (int i = 0; i < 100; ++i) music.Update();
    EXPECT_EQ(playingFile(), "");
    EXPECT_EQ(audio.started.size(), 1u);

    music.Request(0);
    framesUntil([&] { return music.CurrentTrack() == 0; });
    EXPECT_EQ(playingFile(), "Splash.ogg");
    // StopAll leaves no sound playing.
    music.StopAll();
    EXPECT_EQ(playingFile(), "");
}

}  // namespace
