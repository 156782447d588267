// Start-up cost of the real game, headless: time from program start to the first drawn
// frame, time until every image of the main folder is loaded (frames run back to back, so
// the logo cards cost only their drawing, not their show time), and peak memory after.
#include "controller/MainForm.h"
#include "platform/Clock.h"
#include "platform/NullAudio.h"
#include "platform/RenderDevice.h"
#include "platform/SaveFiles.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using TSteady = std::chrono::steady_clock;

double secondsSince(TSteady::time_point start)
{
    return std::chrono::duration<double>(TSteady::now() - start).count();
}

// Peak resident memory in MB, from the kernel's own count.
double peakMemoryMb()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return -1;
}

}  // namespace

int main()
{
    const TSteady::time_point start = TSteady::now();
    const std::filesystem::path saves = std::filesystem::temp_directory_path() / "verdalune-startup-bench";
    std::filesystem::remove_all(saves);

    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    TSystemClock clock;
    TNullAudio audio;
    TDiskSaveFiles saveFiles;
    TFormMain form(TFormMainContext{
        .Screen = screen,
        .Clock = clock,
        .Audio = audio,
        .SaveFiles = saveFiles,
        .Environment = [&](const std::string& name) -> std::optional<std::string> {
            if (name == "XDG_DATA_HOME") return saves.string();
            return std::nullopt;
        },
        .ProgramFolder = VERDALUNE_DATA_DIR,
        .ShowMessage = [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); },
    });
    if (!form.FormCreate()) return 1;
    form.FormShow();
    form.OmegaTimer1Timer();
    const double firstFrame = secondsSince(start);

    TSteady::time_point bulkStart{};
    int frames = 1;
    while (!form.State().MainImagesLoaded && frames < 100000) {
        if (form.Scene() == gsSplash && form.LoadingBar().LoadedCount() == 0) bulkStart = TSteady::now();
        form.OmegaTimer1Timer();
        ++frames;
    }
    const double allLoaded = secondsSince(start);
    const double bulkLoad = secondsSince(bulkStart);
    std::printf("first frame:        %.3f s (goal 0.3 s)\n", firstFrame);
    std::printf("all images loaded:  %.3f s after start, frames back to back (%d frames)\n", allLoaded, frames);
    std::printf("  of which the bulk load of %d images: %.3f s (goal 1.5 s)\n",
                form.LoadingBar().ImageCountToLoad - 1, bulkLoad);
    std::printf("peak memory:        %.1f MB (goal 120 MB)\n", peakMemoryMb());
    std::filesystem::remove_all(saves);
    return 0;
}
