// soundgen: writes the game's sound effects into Sounds/ and its music into Music/ beside
// the executable, as Ogg Vorbis: exactly the effects and tracks of the game's sound and
// music tables. Effects are made from code, music is rendered from the scores in music/.
// Only files whose recipe changed, or that are missing, are made again; --missing makes
// only the missing ones (a quick check on every build), --all makes everything, --only
// makes one effect or track (by its name) while a sound is being worked on.
//
//   soundgen <data folder> <score folder> [--all | --missing | --only NAME]
#include "Effects.h"
#include "FluidRender.h"
#include "Loudness.h"
#include "Mastering.h"
#include "MixTable.h"
#include "OggEncode.h"
#include "Score.h"
#include "audio/MusicTable.h"
#include "audio/SoundTable.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kManifestName = ".soundgen";
constexpr float kEffectQuality = 0.4f;
constexpr float kMusicQuality = 0.3f;
// What rings on after a piece's last note: release and reverb.
constexpr double kTailSeconds = 5.0;

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::uint64_t fnv1a(std::uint64_t hash, const void* data, std::size_t size)
{
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
    return hash;
}

std::uint64_t fnv1a(std::uint64_t hash, std::string_view text)
{
    return fnv1a(hash, text.data(), text.size());
}

constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;

// Each file's serial number comes from its name, so files stay identical run to run.
std::uint32_t serialOf(std::string_view name)
{
    return static_cast<std::uint32_t>(fnv1a(kFnvBasis, name));
}

std::string hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::map<std::string, std::string> readManifest(const fs::path& path)
{
    std::map<std::string, std::string> entries;
    std::ifstream in(path);
    std::string name, fingerprint;
    while (in >> name >> fingerprint) entries[name] = fingerprint;
    return entries;
}

void writeManifest(const fs::path& path, const std::map<std::string, std::string>& entries)
{
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary);
        for (const auto& [name, fingerprint] : entries) out << name << ' ' << fingerprint << '\n';
    }
    fs::rename(temporary, path);
}

// Rewrites a file only when its bytes change, through a temporary file in the same folder.
void writeIfChanged(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    if (fs::exists(path) && fs::file_size(path) == bytes.size()) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == bytes) return;
    }
    const fs::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

// The tables are the list of what to make: a row without a recipe or score, or a recipe or
// score without a row, stops the build with the names.
std::vector<std::string> tableMismatches(const fs::path& scores)
{
    std::vector<std::string> problems;
    for (const TSoundRow& row : kSoundTable) {
        const auto made = std::ranges::count_if(EffectRecipes(), [&](const TEffectRecipe& r) { return r.name.View() == row.Name; });
        if (made == 0) problems.push_back("the sound table's \"" + std::string(row.Name) + "\" has no recipe in Effects.cpp");
        const auto climbs = std::ranges::count_if(EffectRecipes(), [&](const TEffectRecipe& r) { return r.name.View() == row.Name && r.makeTake; });
        if (made == 1 && (row.Variants() > 1) != (climbs == 1)) {
            problems.push_back("the recipe of \"" + std::string(row.Name) + "\" must make takes exactly when the sound table gives it steps of pitch");
        }
        if (made > 1) problems.push_back("the sound \"" + std::string(row.Name) + "\" has more than one recipe");
    }
    for (const TMusicTrackRow& row : kMusicTracks) {
        const fs::path score = scores / (std::string(row.Name()) + ".score");
        if (!fs::is_regular_file(score)) problems.push_back("the music table's \"" + std::string(row.File) + "\" has no score " + score.string());
    }
    for (const auto& entry : fs::directory_iterator(scores)) {
        if (entry.path().extension() != ".score") continue;
        const std::string name = entry.path().stem().string();
        if (std::ranges::none_of(kMusicTracks, [&](const TMusicTrackRow& row) { return row.Name() == name; })) {
            problems.push_back("the score " + entry.path().filename().string() + " is no track of the music table");
        }
    }
    return problems;
}

// What an earlier table left behind would be loaded by the game as an effect or a track of
// its own: only the tables' files stay.
void removeStale(const fs::path& folder, const std::vector<std::string>& keep)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".ogg" || std::ranges::find(keep, file) != keep.end()) continue;
        fs::remove(entry.path());
        std::printf("soundgen: removed %s, which no table names\n", entry.path().string().c_str());
    }
}

struct TJob {
    fs::path file;
    std::string manifestKey;
    std::string fingerprint;
    std::function<std::vector<std::uint8_t>(TFluidRenderer&)> make;
};

// Encodes, then decodes and measures what the game will play: a sound the encoder pushed
// past its ceiling is turned down by the excess and encoded again.
std::vector<std::uint8_t> encodeUnder(std::vector<float> samples, int channels, float quality, std::uint32_t serial,
                                      double ceilingDbtp, double truePeakBefore)
{
    for (int round = 0;; ++round) {
        std::vector<std::uint8_t> bytes = EncodeOggVorbis(samples, channels, quality, serial);
        // Far enough under the ceiling, the encoder's small overshoots cannot reach it.
        if (truePeakBefore < ceilingDbtp - 1.5 || round == 4) return bytes;
        int decodedChannels = 0;
        const std::vector<float> decoded = DecodeOggVorbis(bytes, decodedChannels);
        const double heard = MeasureLoudness(decoded, decodedChannels).TruePeak;
        if (heard <= ceilingDbtp - 0.05) return bytes;
        const double gain = DbToGain(ceilingDbtp - 0.1 - heard);
        for (float& s : samples) s = static_cast<float>(s * gain);
        truePeakBefore += GainToDb(gain);
    }
}

std::vector<std::uint8_t> makeEffect(const TEffectRecipe& recipe, TFluidRenderer& fluid)
{
    const TSoundRow& row = kSoundTable[static_cast<std::size_t>(SoundRowIndex(recipe.name))];
    const TMixTarget& mix = *FindMixTarget(kEffectMix, recipe.name.View());
    // Each take at the effect's loudness; takes of a climbing effect stand one after another,
    // each padded with silence to the length of the longest and a little more, so that the
    // encoder's smear before one take's strike stays out of the end of the one before.
    std::vector<TMono> takes;
    double truePeak = -70.0;
    for (int step = 0; step < row.PitchSteps; ++step) {
        for (int take = 0; take < row.Takes; ++take) {
            TMono sound = row.Variants() == 1 ? recipe.make(fluid) : recipe.makeTake(step, take);
            TrimAndFade(sound, 0.002, 0.012);
            truePeak = std::max(truePeak, SetLoudness(sound, 1, TLevelBy::Loudest400ms, mix.Lufs, mix.CeilingDbtp).TruePeak);
            takes.push_back(std::move(sound));
        }
    }
    std::size_t longest = 0;
    for (const TMono& take : takes) longest = std::max(longest, take.size());
    TMono file;
    for (TMono& take : takes) {
        if (takes.size() > 1) take.resize(longest + kSampleRate / 20, 0.0f);
        file.insert(file.end(), take.begin(), take.end());
    }
    return encodeUnder(std::move(file), 1, kEffectQuality, serialOf(recipe.name.View()), mix.CeilingDbtp, truePeak);
}

std::vector<std::uint8_t> makeTrack(const std::string& name, const std::string& scoreText, TFluidRenderer& fluid)
{
    TScore score;
    try {
        score = ParseScore(scoreText);
    } catch (const std::exception& error) {
        throw std::runtime_error("music/" + name + ".score: " + error.what());
    }
    const TMixTarget& mix = *FindMixTarget(kMusicMix, name);
    const std::int64_t length = score.SampleAt(score.Beats());
    TStereo music = fluid.Render(ScoreEvents(score), length + static_cast<std::int64_t>(kTailSeconds * kSampleRate));
    HighPassChannels(music.samples, 2, 35.0);
    if (score.loops) FoldLoopTail(music, length);
    else EndOneShot(music, 0.4);
    const TLoudness level = SetLoudness(music.samples, 2, TLevelBy::WholePiece, mix.Lufs, mix.CeilingDbtp);
    return encodeUnder(std::move(music.samples), 2, kMusicQuality, serialOf(name), mix.CeilingDbtp, level.TruePeak);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: soundgen <data folder> <score folder> [--all | --missing | --only NAME]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const fs::path data = argv[1];
    const fs::path scores = argv[2];
    const std::string option = argc > 3 ? argv[3] : "";
    const bool all = option == "--all";
    const bool missingOnly = option == "--missing";
    const std::string only = option == "--only" && argc > 4 ? argv[4] : "";

    try {
        const std::vector<std::string> mismatches = tableMismatches(scores);
        for (const std::string& problem : mismatches) std::fprintf(stderr, "soundgen: %s\n", problem.c_str());
        if (!mismatches.empty()) return 1;

        QuietFluidSynth();
        const std::string soundfont = FindSoundfont();
        // Any change to this program makes everything anew; a changed score only its track.
        std::uint64_t tool = fnv1a(kFnvBasis, readText("/proc/self/exe"));
        tool = fnv1a(tool, soundfont + std::to_string(fs::file_size(soundfont)));

        const fs::path soundsFolder = data / "Sounds";
        const fs::path musicFolder = data / "Music";
        fs::create_directories(soundsFolder);
        fs::create_directories(musicFolder);
        std::map<std::string, std::string> manifest = readManifest(data / "Sounds" / kManifestName);
        for (const auto& [key, value] : readManifest(musicFolder / kManifestName)) manifest[key] = value;

        std::vector<TJob> jobs;
        std::vector<std::string> trackFiles, effectFiles;
        for (const TMusicTrackRow& row : kMusicTracks) {
            const std::string name(row.Name());
            const std::string text = readText(scores / (name + ".score"));
            jobs.push_back({musicFolder / row.File, "Music/" + name, hex(fnv1a(fnv1a(tool, name), text)),
                            [name, text](TFluidRenderer& fluid) { return makeTrack(name, text, fluid); }});
            trackFiles.emplace_back(row.File);
        }
        for (const TEffectRecipe& recipe : EffectRecipes()) {
            const std::string name(recipe.name.View());
            jobs.push_back({soundsFolder / (name + ".ogg"), "Sounds/" + name, hex(fnv1a(tool, name)),
                            [&recipe](TFluidRenderer& fluid) { return makeEffect(recipe, fluid); }});
            effectFiles.push_back(name + ".ogg");
        }
        removeStale(musicFolder, trackFiles);
        removeStale(soundsFolder, effectFiles);

        std::vector<const TJob*> toMake;
        for (const TJob& job : jobs) {
            const auto known = manifest.find(job.manifestKey);
            const bool missing = !fs::exists(job.file);
            const bool stale = known == manifest.end() || known->second != job.fingerprint;
            if (!only.empty()) {
                if (job.file.stem() == only) toMake.push_back(&job);
            } else if (missing || (!missingOnly && (all || stale))) {
                toMake.push_back(&job);
            }
        }

        std::atomic<std::size_t> nextJob = 0;
        std::mutex failures;
        std::vector<std::string> errors;
        auto work = [&] {
            try {
                TFluidRenderer fluid(soundfont);
                for (std::size_t i = nextJob++; i < toMake.size(); i = nextJob++) {
                    try {
                        writeIfChanged(toMake[i]->file, toMake[i]->make(fluid));
                    } catch (const std::exception& error) {
                        const std::lock_guard lock(failures);
                        errors.push_back(toMake[i]->file.filename().string() + ": " + error.what());
                    }
                }
            } catch (const std::exception& error) {
                const std::lock_guard lock(failures);
                errors.push_back(error.what());
            }
        };
        const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        std::vector<std::thread> workers;
        for (unsigned t = 1; t < std::min<std::size_t>(threads, toMake.size()); ++t) workers.emplace_back(work);
        if (!toMake.empty()) work();
        for (std::thread& worker : workers) worker.join();

        for (const std::string& error : errors) std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        // Only what was made without error is recorded as up to date; what was not made
        // this time keeps its old record.
        std::map<std::string, std::string> sounds, music;
        for (const TJob& job : jobs) {
            const bool failed = std::ranges::any_of(errors, [&](const std::string& e) { return e.starts_with(job.file.filename().string() + ":"); });
            if (failed || !fs::exists(job.file)) continue;
            const bool made = std::ranges::find(toMake, &job) != toMake.end();
            const auto known = manifest.find(job.manifestKey);
            if (!made && known == manifest.end()) continue;
            (job.manifestKey.starts_with("Music/") ? music : sounds)[job.manifestKey] = made ? job.fingerprint : known->second;
        }
        writeManifest(soundsFolder / kManifestName, sounds);
        writeManifest(musicFolder / kManifestName, music);

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (!missingOnly || !toMake.empty()) {
            std::printf("soundgen: %zu of %zu files made in %.1f s\n", toMake.size(), jobs.size(), seconds);
        }
        return errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
}
