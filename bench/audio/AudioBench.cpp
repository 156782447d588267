// Two figures for the game's sound: how long soundgen takes to make every effect and track
// from nothing (goal: under 40 s on two cores), and how much memory the effect player and
// the music box hold with every file loaded on the SDL_mixer backend (SDL's silent output).
//
//   audio_bench [--no-generate]
#include "audio/MusicBoxClass.h"
#include "audio/SFXPlayerClass.h"
#include "platform/MixerAudio.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <malloc.h>
#include <string>
#include <unistd.h>

namespace {

// Elapsed wall time on the monotonic clock, as fractional seconds, so timings are not thrown off
// if the system clock is set during a run.
double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Resident memory of this process, in MiB.
double residentMiB()
{
    // The second field of statm is the resident page count; if the file cannot be read, both
    // counts stay 0 and the result is 0.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    // Pages times page size, in MiB: for example, 25600 pages of 4096 bytes gives 100.0.
    return resident * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string, so it
// counts as differing from any non-empty file.
std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

double heapMiB()
{
    const struct mallinfo2 info = mallinfo2();
    // Bytes in allocated chunks plus bytes in mmap'd blocks: the heap still in use, not what
    // malloc has reserved from the system.
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

}  // namespace

int main(int argc, char** argv)
{
    // Only an exact first argument of "--no-generate" skips generation; any other argument still
    // generates, and later arguments are ignored.
    const bool generate = !(argc > 1 && std::string(argv[1]) == "--no-generate");
    if (generate) {
        const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "verdalune-soundgen-bench";
        // Clearing the folder first means leftover files from an earlier run are not counted or
        // compared.
        std::filesystem::remove_all(scratch);
        std::filesystem::create_directories(scratch);
        const std::string command = std::string(SOUNDGEN_PATH) + " " + scratch.string() + " " + SCORES_PATH + " --all";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        const double seconds = secondsSince(start);
        // std::system returns a raw wait status, so any nonzero value, including a shell that
        // could not start, counts as failure.
        if (status != 0) {
            std::fprintf(stderr, "soundgen failed\n");
            return 1;
        }
        std::printf("generation of 43 effects and 14 tracks from nothing: %.1f s (goal: under 40 s on two cores)\n",
                    seconds);
        // The same generator made the build's files in another run and another order of work.
        int files = 0, differing = 0;
        for (const char* folder : {"Sounds", "Music"}) {
            for (const auto& entry : std::filesystem::directory_iterator(scratch / folder)) {
                if (entry.path().extension() != ".ogg") continue;
                ++files;
                // Each generated file is matched with the file of the same name in the same folder
                // of the data tree; a file missing there reads empty and counts as differing.
                if (readBytes(entry.path()) != readBytes(std::filesystem::path(DATA_PATH) / folder / entry.path().filename())) {
                    ++differing;
                }
            }
        }
        std::printf("deterministic: %d of %d files byte for byte the same as the build's\n", files - differing, files);
        std::filesystem::remove_all(scratch);
    }

    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Taken before the device opens, so the device's own cost is the "open" figure minus this one.
    const double residentBefore = residentMiB();
    const double heapBefore = heapMiB();
    std::unique_ptr<TMixerAudio> audio = TMixerAudio::Open();
    if (!audio) {
        std::fprintf(stderr, "no audio output, not even SDL's dummy one\n");
        return 1;
    }
    const double residentOpen = residentMiB();
    const double heapOpen = heapMiB();
    {
        const auto start = std::chrono::steady_clock::now();
        TSFXPlayer effects(*audio);
        effects.Path = std::string(DATA_PATH) + "/Sounds/";
        effects.LoadAll();
        // The effects figures are taken before the music box exists, so the music's share is the
        // final reading minus these.
        const double heapEffects = heapMiB();
        const double residentEffects = residentMiB();
        TMusicBox music(*audio);
        music.Path = std::string(DATA_PATH) + "/Music/";
        music.LoadTracks();
        const double loadSeconds = secondsSince(start);
        int tracks = 0;
        // Tracks that failed to load are counted out here rather than stopping the run.
        for (int track = 0; track < TMusicBox::TrackCount; ++track) tracks += music.TrackLoaded(track) ? 1 : 0;

        std::printf("players loaded %d effect voices and %d tracks in %.0f ms\n", effects.SlotsUsed(), tracks,
                    loadSeconds * 1000.0);
        std::printf("memory with every file loaded: effects heap %.1f MiB, resident %.1f MiB; "
                    "music heap %.1f MiB, resident %.1f MiB; the audio device itself heap %.1f MiB, resident %.1f MiB\n",
                    heapEffects - heapOpen, residentEffects - residentOpen, heapMiB() - heapEffects,
                    residentMiB() - residentEffects, heapOpen - heapBefore, residentOpen - residentBefore);

        const auto playStart = std::chrono::steady_clock::now();
        constexpr int kPlays = 10000;
        // Alternates two effect names, so odd i plays "FruitBounce1" and even i plays "Click".
        for (int i = 0; i < kPlays; ++i) effects.Play(i % 2 ? "FruitBounce1" : "Click");
        std::printf("one effect Play: %.2f us\n", secondsSince(playStart) * 1e6 / kPlays);
        // Stops the voices started by the loop before the music is timed.
        effects.StopAll();

        music.SetVolume(100);
        // A track is requested before timing, so each Update has a track to work on.
        music.Request(0);
        const auto updateStart = std::chrono::steady_clock::now();
        constexpr int kUpdates = 10000;
        for (int i = 0; i < kUpdates; ++i) music.Update();
        std::printf("one music Update: %.2f us\n", secondsSince(updateStart) * 1e6 / kUpdates);
        music.StopAll();
    }
    return 0;
}
