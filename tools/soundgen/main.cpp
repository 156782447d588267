// soundgen: writes the game's sound effects into Sounds/ and its music into Music/ beside
// the executable, as Ogg Vorbis. Effects are made from code, music is rendered from the
// scores in music/. Only files whose recipe changed, or that are missing, are made again.
//
//   soundgen <data folder> <score folder> [--all]
#include "Effects.h"
#include "FluidRender.h"
#include "Mastering.h"
#include "OggEncode.h"
#include "Score.h"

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
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kTrackNames[] = {
    "Splash", "Story", "Map", "TargetFruits", "CollectFruits", "BeatMonster", "FindFlowers",
    "ClearTiles", "ElowaIsland", "BonusStage", "LevelClear", "TimeRun", "GameOver", "Victory",
};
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

std::uint64_t fnv1a(std::uint64_t hash, const std::string& text)
{
    return fnv1a(hash, text.data(), text.size());
}

constexpr std::uint64_t kFnvBasis = 14695981039346656037ull;

// Each file's serial number comes from its name, so files stay identical run to run.
std::uint32_t serialOf(const std::string& name)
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

struct TJob {
    fs::path file;
    std::string manifestKey;
    std::string fingerprint;
    std::function<std::vector<std::uint8_t>(TFluidRenderer&)> make;
};

std::vector<std::uint8_t> makeEffect(const TEffectRecipe& recipe, TFluidRenderer& fluid)
{
    TMono sound = recipe.make(fluid);
    TrimAndFade(sound, 0.002, 0.012);
    NormaliseEffect(sound, recipe.loudestDb);
    return EncodeOggVorbis(sound, 1, kEffectQuality, serialOf(recipe.name));
}

std::vector<std::uint8_t> makeTrack(const std::string& name, const std::string& scoreText, TFluidRenderer& fluid)
{
    TScore score;
    try {
        score = ParseScore(scoreText);
    } catch (const std::exception& error) {
        throw std::runtime_error("music/" + name + ".score: " + error.what());
    }
    const std::int64_t length = score.SampleAt(score.Beats());
    TStereo music = fluid.Render(ScoreEvents(score), length + static_cast<std::int64_t>(kTailSeconds * kSampleRate));
    if (score.loops) FoldLoopTail(music, length);
    else EndOneShot(music, 0.4);
    NormaliseMusic(music, score.rmsDb);
    return EncodeOggVorbis(music.samples, 2, kMusicQuality, serialOf(name));
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: soundgen <data folder> <score folder> [--all]\n");
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    const fs::path data = argv[1];
    const fs::path scores = argv[2];
    const bool all = argc > 3 && std::string(argv[3]) == "--all";

    try {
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
        for (const char* name : kTrackNames) {
            const std::string text = readText(scores / (std::string(name) + ".score"));
            jobs.push_back({musicFolder / (std::string(name) + ".ogg"), std::string("Music/") + name,
                            hex(fnv1a(fnv1a(tool, name), text)),
                            [name = std::string(name), text](TFluidRenderer& fluid) { return makeTrack(name, text, fluid); }});
        }
        for (const TEffectRecipe& recipe : EffectRecipes()) {
            jobs.push_back({soundsFolder / (std::string(recipe.name) + ".ogg"), std::string("Sounds/") + recipe.name,
                            hex(fnv1a(tool, recipe.name)),
                            [&recipe](TFluidRenderer& fluid) { return makeEffect(recipe, fluid); }});
        }
        std::vector<const TJob*> toMake;
        for (const TJob& job : jobs) {
            const auto known = manifest.find(job.manifestKey);
            if (all || !fs::exists(job.file) || known == manifest.end() || known->second != job.fingerprint) {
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
        work();
        for (std::thread& worker : workers) worker.join();

        for (const std::string& error : errors) std::fprintf(stderr, "soundgen: %s\n", error.c_str());
        // Only what was made without error is recorded as up to date.
        std::map<std::string, std::string> sounds, music;
        for (const TJob& job : jobs) {
            const bool failed = std::ranges::any_of(errors, [&](const std::string& e) { return e.starts_with(job.file.filename().string() + ":"); });
            if (failed || !fs::exists(job.file)) continue;
            (job.manifestKey.starts_with("Music/") ? music : sounds)[job.manifestKey] = job.fingerprint;
        }
        writeManifest(soundsFolder / kManifestName, sounds);
        writeManifest(musicFolder / kManifestName, music);

        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::printf("soundgen: %zu of %zu files made in %.1f s\n", toMake.size(), jobs.size(), seconds);
        return errors.empty() ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "soundgen: %s\n", error.what());
        return 1;
    }
}
