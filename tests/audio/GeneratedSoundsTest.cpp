// The generated effects and music, as the game will read them, walked row by row through the
// sound and music tables: every file is there, decodes as Ogg Vorbis, lasts a sensible time,
// never clips, starts and ends without a click, sits at a level near the others, and every
// looping track runs from its end into its start. No file lies in the folders that no row
// names.
#include "OggDecode.h"
#include "audio/MusicBoxClass.h"
#include "audio/MusicTable.h"
#include "audio/SFXPlayerClass.h"
#include "audio/SoundTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

const std::string kDataFolder = VERDALUNE_DATA_DIR "/";

// Each track is decoded once for all the tests that measure it.
const TDecoded& decodedTrack(const std::string& file)
{
    static std::map<std::string, TDecoded> decoded;
    const auto known = decoded.find(file);
    if (known != decoded.end()) return known->second;
    return decoded.emplace(file, DecodeOgg(kDataFolder + "Music/" + file)).first->second;
}

double peakOf(const TDecoded& sound)
{
    double peak = 0.0;
    for (const float s : sound.samples) peak = std::max(peak, static_cast<double>(std::abs(s)));
    return peak;
}

double dbOf(double level)
{
    return 20.0 * std::log10(std::max(level, 1e-9));
}

// RMS over the frames [first, last), all channels.
double rmsOf(const TDecoded& sound, std::size_t first, std::size_t last)
{
    double sum = 0.0;
    for (std::size_t f = first; f < last; ++f) {
        for (int c = 0; c < sound.channels; ++c) sum += static_cast<double>(sound.At(f, c)) * sound.At(f, c);
    }
    return std::sqrt(sum / std::max<double>(1.0, static_cast<double>((last - first) * sound.channels)));
}

double loudestRmsOf(const TDecoded& sound)
{
    const std::size_t window = static_cast<std::size_t>(sound.rate / 20);
    double loudest = 0.0;
    for (std::size_t f = 0; f + window <= std::max(sound.Frames(), window); f += window / 4) {
        loudest = std::max(loudest, rmsOf(sound, f, std::min(sound.Frames(), f + window)));
    }
    return loudest;
}

std::set<std::string> oggFilesIn(const std::string& folder)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kDataFolder + folder)) {
        if (entry.path().extension() == ".ogg") files.insert(entry.path().filename().string());
    }
    return files;
}

TEST(GeneratedData, TheFoldersHoldExactlyTheFilesOfTheTables)
{
    std::set<std::string> effects, tracks;
    for (const TSoundRow& row : kSoundTable) effects.insert(std::string(row.Name) + ".ogg");
    for (const TMusicTrackRow& row : kMusicTracks) tracks.insert(std::string(row.File));
    EXPECT_EQ(oggFilesIn("Sounds"), effects);
    EXPECT_EQ(oggFilesIn("Music"), tracks);
}

TEST(GeneratedEffects, EveryEffectIsACleanShortMonoOggAtABalancedLevel)
{
    for (const TSoundRow& row : kSoundTable) {
        const std::string name(row.Name);
        SCOPED_TRACE(name);
        const TDecoded sound = DecodeOgg(kDataFolder + "Sounds/" + name + ".ogg");
        ASSERT_TRUE(sound.ok);
        EXPECT_EQ(sound.rate, 44100);
        EXPECT_EQ(sound.channels, 1);
        EXPECT_GE(sound.Seconds(), 0.03);
        EXPECT_LE(sound.Seconds(), 2.0);
        EXPECT_LT(peakOf(sound), 0.999);
        EXPECT_GT(peakOf(sound), 0.05);
        // No click at either end: it starts from silence and dies away to it.
        EXPECT_LT(std::abs(sound.At(0, 0)), 0.05);
        EXPECT_LT(std::abs(sound.At(sound.Frames() - 1, 0)), 0.01);
        // Balanced: even the softest interface tick is not lost beside an explosion.
        EXPECT_GE(dbOf(loudestRmsOf(sound)), -30.0);
        EXPECT_LE(dbOf(loudestRmsOf(sound)), -11.0);
    }
}

TEST(GeneratedEffects, EveryVoiceOfTheTableFitsThePlayersSlots)
{
    // Seven effects of five voices and 36 of one: 71 of the 73 slots.
    int voices = 0;
    for (const TSoundRow& row : kSoundTable) voices += row.Polyphonic ? TSFXPlayer::PolyphonicVoices : 1;
    EXPECT_EQ(voices, 71);
    EXPECT_LE(voices, TSFXPlayer::SlotCount);
}

TEST(GeneratedMusic, EveryTrackIsAStereoOggOfItsKindAtAComfortableLevel)
{
    for (int track = 0; track < TMusicBox::TrackCount; ++track) {
        const std::string file(TMusicBox::TrackFile(track));
        SCOPED_TRACE(file);
        const TDecoded& music = decodedTrack(file);
        ASSERT_TRUE(music.ok);
        EXPECT_EQ(music.rate, 44100);
        EXPECT_EQ(music.channels, 2);
        if (TMusicBox::TrackLoops(track)) {
            EXPECT_GE(music.Seconds(), 55.0);
            EXPECT_LE(music.Seconds(), 130.0);
        } else {
            EXPECT_GE(music.Seconds(), 2.5);
            EXPECT_LE(music.Seconds(), 12.0);
            // A jingle that plays once ends in silence.
            EXPECT_LT(std::abs(music.At(music.Frames() - 1, 0)), 0.01);
            EXPECT_LT(std::abs(music.At(music.Frames() - 1, 1)), 0.01);
        }
        EXPECT_LT(peakOf(music), 0.999);
        const double rmsDb = dbOf(rmsOf(music, 0, music.Frames()));
        EXPECT_GE(rmsDb, -26.0);
        EXPECT_LE(rmsDb, -14.0);
    }
}

TEST(GeneratedMusic, EveryLoopingTrackJoinsItsEndToItsStartWithoutAJumpOrAGap)
{
    for (int track = 0; track < TMusicBox::TrackCount; ++track) {
        if (!TMusicBox::TrackLoops(track)) continue;
        const std::string file(TMusicBox::TrackFile(track));
        SCOPED_TRACE(file);
        const TDecoded& music = decodedTrack(file);
        ASSERT_TRUE(music.ok);
        const std::size_t last = music.Frames() - 1;
        for (int c = 0; c < music.channels; ++c) {
            // The step across the join is no bigger than the music's own steps.
            std::vector<float> steps;
            for (std::size_t f = 0; f < last; ++f) steps.push_back(std::abs(music.At(f + 1, c) - music.At(f, c)));
            std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
            const double usualLargeStep = steps[steps.size() * 999 / 1000];
            EXPECT_LE(std::abs(music.At(0, c) - music.At(last, c)), usualLargeStep + 0.01) << "channel " << c;
        }
        // No gap: the music is playing on both sides of the join, not far below its usual level.
        const std::size_t window = 44100 / 10;
        const double trackDb = dbOf(rmsOf(music, 0, music.Frames()));
        EXPECT_GT(dbOf(rmsOf(music, music.Frames() - window, music.Frames())), trackDb - 24.0);
        EXPECT_GT(dbOf(rmsOf(music, 0, window)), trackDb - 24.0);
    }
}

}  // namespace
