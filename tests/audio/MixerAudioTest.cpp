// The SDL_mixer backend on SDL's silent "dummy" output, with the generated files, and the
// players on no device at all: nothing crashes and every sound simply stays silent.
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"
#include "audio/SoundTable.h"
#include "platform/MixerAudio.h"
#include "platform/NullAudio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

const std::string kDataFolder = VERDALUNE_DATA_DIR "/";

class MixerAudio : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = TMixerAudio::Open();
        ASSERT_NE(audio, nullptr);
    }
    std::unique_ptr<TMixerAudio> audio;
};

// SetUp overwrites this variable, so the bad driver does not leak into the fixture's tests.
TEST(MixerAudioDevice, WithoutAnAudioDeviceThereIsNoBackendAndTheGameFallsBackToSilence)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_EQ(TMixerAudio::Open(), nullptr);

    // On the null backend, nothing loads and no slot is used. A requested track still becomes
    // current, even though it never loaded.
    TNullAudio silence;
    TSFXPlayer effects(silence);
    effects.Path = kDataFolder + "Sounds/";
    effects.LoadAll();
    EXPECT_EQ(effects.SlotsUsed(), 0);
    effects.Play("Click");
    TMusicBox music(silence);
    music.Path = kDataFolder + "Music/";
    music.LoadTracks();
    music.Request(0);
    music.Update();
    EXPECT_EQ(music.CurrentTrack(), 0);
    EXPECT_FALSE(music.TrackLoaded(0));
}

TEST_F(MixerAudio, PlaysRestartsAndStopsAnEffect)
{
    const TSoundHandle click = audio->LoadEffect(kDataFolder + "Sounds/NotifyHigh.ogg", 1);
    ASSERT_NE(click, kNoSound);
    EXPECT_FALSE(audio->IsPlaying(click));
    audio->Play(click);
    EXPECT_TRUE(audio->IsPlaying(click));
    // A second Play while the effect is playing keeps it playing.
    audio->Play(click);
    EXPECT_TRUE(audio->IsPlaying(click));
    audio->SetVolume(click, 30);
    audio->Stop(click);
    EXPECT_FALSE(audio->IsPlaying(click));
    // After Free the handle reports not playing instead of failing.
    audio->Free(click);
    EXPECT_FALSE(audio->IsPlaying(click));
}

TEST_F(MixerAudio, PlaysEveryTakeOfAnEffectWithTakesAndTheNearestForAnyOther)
{
    const TSoundRow& match = kSoundTable[static_cast<std::size_t>(SoundRowIndex(Sfx("FruitMatch")))];
    const TSoundHandle voice = audio->LoadEffect(kDataFolder + "Sounds/FruitMatch.ogg", match.Variants());
    const TSoundHandle second = audio->LoadEffect(kDataFolder + "Sounds/FruitMatch.ogg", match.Variants());
    ASSERT_NE(voice, kNoSound);
    // Takes below 0 and past the last one are expected to play just like valid takes.
    for (const int variant : {0, match.Variants() - 1, -3, match.Variants() + 5}) {
        audio->PlayVariant(voice, variant);
        EXPECT_TRUE(audio->IsPlaying(voice)) << variant;
        audio->Stop(voice);
    }
    // Two handles on the same file are independent: freeing one leaves the other playing.
    audio->PlayVariant(second, 2);
    audio->Free(voice);
    EXPECT_TRUE(audio->IsPlaying(second));
    audio->Free(second);
}

TEST_F(MixerAudio, FilesThatDoNotOpenGiveNoSoundAndTheRestIgnoresIt)
{
    // A file named .ogg that holds text is checked alongside a path that does not exist; both must
    // fail to open as effect and as music.
    const std::string notOgg = ::testing::TempDir() + "NotOgg.ogg";
    std::ofstream(notOgg) << "not a sound";
    for (const std::string& path : {kDataFolder + "Sounds/Missing.ogg", notOgg}) {
        EXPECT_EQ(audio->LoadEffect(path, 1), kNoSound) << path;
        EXPECT_EQ(audio->OpenMusic(path, true), kNoSound) << path;
    }
    // Every call with kNoSound must do nothing harmful, and kNoSound never reports playing.
    audio->Play(kNoSound);
    audio->PlayVariant(kNoSound, 3);
    audio->SetVolume(kNoSound, 50);
    audio->Stop(kNoSound);
    audio->Free(kNoSound);
    EXPECT_FALSE(audio->IsPlaying(kNoSound));
}

TEST_F(MixerAudio, OneTrackPlaysAtATime)
{
    const TSoundHandle splash = audio->OpenMusic(kDataFolder + "Music/Splash.ogg", true);
    const TSoundHandle map = audio->OpenMusic(kDataFolder + "Music/Map.ogg", true);
    ASSERT_NE(splash, kNoSound);
    ASSERT_NE(map, kNoSound);
    audio->Play(splash);
    EXPECT_TRUE(audio->IsPlaying(splash));
    // Starting a second music handle stops the first one.
    audio->Play(map);
    EXPECT_FALSE(audio->IsPlaying(splash));
    EXPECT_TRUE(audio->IsPlaying(map));
    // Stopping a track that has already stopped leaves the current track playing.
    audio->Stop(splash);
    EXPECT_TRUE(audio->IsPlaying(map));
    audio->Stop(map);
    EXPECT_FALSE(audio->IsPlaying(map));
}

TEST_F(MixerAudio, ThePlayersLoadEveryGeneratedFile)
{
    TSFXPlayer effects(*audio);
    effects.Path = kDataFolder + "Sounds/";
    effects.LoadAll();
    // This is the same total of 71 voices that the sound table adds up to.
    EXPECT_EQ(effects.SlotsUsed(), 71);
    // Six quick plays of one effect exercise reuse of its voices; no outcome is checked.
    for (int i = 0; i < 6; ++i) effects.Play("FruitBounce1");
    effects.SetVolume(100);

    TMusicBox music(*audio);
    music.Path = kDataFolder + "Music/";
    music.LoadTracks();
    // Every one of the TrackCount tracks must open from the generated Music folder.
    for (int track = 0; track < TMusicBox::TrackCount; ++track) EXPECT_TRUE(music.TrackLoaded(track)) << track;
    music.SetVolume(100);
    music.Request(0);
    music.Update();
    // These stops only have to run without crashing after playback.
    effects.StopAll();
    music.StopAll();
}

}  // namespace
