// The generated effects and music, as the game will read them, walked row by row through the
// sound and music tables: every file is there, decodes as Ogg Vorbis, lasts a sensible time,
// starts and ends without a click, sits at its loudness in the mix under its peak ceiling,
// and every looping track is as long as its score and runs from its end into its start. No
// file lies in the folders that no row names.
#include "Loudness.h"
#include "MixTable.h"
#include "OggDecode.h"
#include "Score.h"
#include "audio/MusicBoxClass.h"
#include "audio/MusicTable.h"
#include "audio/SFXPlayerClass.h"
#include "audio/SoundTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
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

std::set<std::string> oggFilesIn(const std::string& folder)
{
    std::set<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(kDataFolder + folder)) {
        if (entry.path().extension() == ".ogg") files.insert(entry.path().filename().string());
    }
    return files;
}

std::string readText(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TScore scoreOf(const TMusicTrackRow& row)
{
    return ParseScore(readText(std::string(VERDALUNE_SCORES_DIR "/") + std::string(row.Name()) + ".score"));
}

TEST(GeneratedData, TheFoldersHoldExactlyTheFilesOfTheTables)
{
    std::set<std::string> effects, tracks;
    for (const TSoundRow& row : kSoundTable) effects.insert(std::string(row.Name) + ".ogg");
    for (const TMusicTrackRow& row : kMusicTracks) tracks.insert(std::string(row.File));
    EXPECT_EQ(oggFilesIn("Sounds"), effects);
    EXPECT_EQ(oggFilesIn("Music"), tracks);
}

TEST(GeneratedEffects, EveryEffectIsACleanShortMonoOggOfWholeTakes)
{
    for (const TSoundRow& row : kSoundTable) {
        const std::string name(row.Name);
        SCOPED_TRACE(name);
        const TDecoded sound = DecodeOgg(kDataFolder + "Sounds/" + name + ".ogg");
        ASSERT_TRUE(sound.ok);
        EXPECT_EQ(sound.rate, 44100);
        EXPECT_EQ(sound.channels, 1);
        // The player cuts the file into takes of equal length, on whole samples.
        const std::size_t takes = static_cast<std::size_t>(row.Variants());
        EXPECT_EQ(sound.Frames() % takes, 0u);
        const std::size_t take = sound.Frames() / takes;
        EXPECT_GE(take, 44100u * 3 / 100);
        EXPECT_LE(take, 44100u * 2);
        EXPECT_GT(peakOf(sound), 0.05);
        // No click at either end of any take: each starts from silence and dies away to it.
        for (std::size_t t = 0; t < takes; ++t) {
            EXPECT_LT(std::abs(sound.At(t * take, 0)), 0.05) << "take " << t;
            EXPECT_LT(std::abs(sound.At((t + 1) * take - 1, 0)), 0.01) << "take " << t;
        }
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

// The mix: every effect by its loudest 400 ms, every track by its loudness over the whole,
// within 1 LU of the mix table, and never past its true-peak ceiling. A loop rises and falls
// between its sections (a breakdown, a fuller return), within a range fit for background.
TEST(GeneratedMix, EveryFileIsAtItsLoudnessAndUnderItsPeakCeiling)
{
    struct Case {
        std::string file;
        const TMixTarget& target;
        bool isMusic;
    };
    std::vector<Case> cases;
    for (const TMixTarget& target : kEffectMix) cases.push_back({"Sounds/" + std::string(target.Name) + ".ogg", target, false});
    for (const TMixTarget& target : kMusicMix) cases.push_back({"Music/" + std::string(target.Name) + ".ogg", target, true});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TDecoded effect;
        if (!c.isMusic) effect = DecodeOgg(kDataFolder + c.file);
        const TDecoded& sound = c.isMusic ? decodedTrack(c.file.substr(6)) : effect;
        ASSERT_TRUE(sound.ok);
        const TLoudness level = MeasureLoudness(sound.samples, sound.channels);
        EXPECT_NEAR(c.isMusic ? level.Integrated : level.MomentaryMax, c.target.Lufs, 1.0);
        EXPECT_LE(level.TruePeak, c.target.CeilingDbtp);
        const TMusicTrackRow* track = nullptr;
        for (const TMusicTrackRow& row : kMusicTracks) {
            if (c.isMusic && row.Name() == c.target.Name) track = &row;
        }
        if (track && track->Loops) {
            EXPECT_GE(level.Range, kLoopRangeMinLu);
            EXPECT_LE(level.Range, kLoopRangeMaxLu);
        }
    }
}

// Impacts carry on small speakers: most of their energy lies above the bass.
TEST(GeneratedMix, ImpactsAreNotMostlyBass)
{
    for (const TSfxName name : {Sfx("FruitBomb"), Sfx("Hammer"), Sfx("Fireworks")}) {
        SCOPED_TRACE(std::string(name.View()));
        const TDecoded sound = DecodeOgg(kDataFolder + "Sounds/" + std::string(name.View()) + ".ogg");
        ASSERT_TRUE(sound.ok);
        EXPECT_LT(EnergyShareBelow(sound.samples, sound.channels, 150.0), 0.35);
    }
}

TEST(GeneratedMusic, EveryTrackIsAStereoOggOfItsScoresLength)
{
    for (const TMusicTrackRow& row : kMusicTracks) {
        const std::string file(row.File);
        SCOPED_TRACE(file);
        const TDecoded& music = decodedTrack(file);
        ASSERT_TRUE(music.ok);
        EXPECT_EQ(music.rate, 44100);
        EXPECT_EQ(music.channels, 2);
        const TScore score = scoreOf(row);
        EXPECT_EQ(score.loops, row.Loops);
        if (row.Loops) {
            // Long enough not to wear thin over an hour of play, and cut exactly on its bar grid.
            const double bars = score.Beats() / score.meter;
            EXPECT_GE(bars, 48.0);
            EXPECT_LE(bars, 64.0);
            EXPECT_EQ(static_cast<std::int64_t>(music.Frames()), score.SampleAt(score.Beats()));
        } else {
            EXPECT_GE(music.Seconds(), 2.5);
            EXPECT_LE(music.Seconds(), 12.0);
            // A jingle that plays once ends in silence.
            EXPECT_LT(std::abs(music.At(music.Frames() - 1, 0)), 0.01);
            EXPECT_LT(std::abs(music.At(music.Frames() - 1, 1)), 0.01);
        }
    }
}

TEST(GeneratedMusic, EveryLoopingTrackJoinsItsEndToItsStartWithoutAJumpOrAGap)
{
    for (const TMusicTrackRow& row : kMusicTracks) {
        if (!row.Loops) continue;
        const std::string file(row.File);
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
