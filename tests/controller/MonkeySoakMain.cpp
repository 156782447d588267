// monkey_soak DATA_FOLDER [FRAMES] [SEED]: the monkey soak for as long as asked, reporting the
// scenes covered, the frames per second and any failure with the seed that replays it.
#include "MonkeySoak.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: monkey_soak DATA_FOLDER [FRAMES] [SEED]\n");
        return 2;
    }
    TMonkeyRun run;
    run.ProgramFolder = argv[1];
    if (run.ProgramFolder.back() != '/') run.ProgramFolder += '/';
    run.Frames = argc > 2 ? std::atoi(argv[2]) : 1'000'000;
    run.Seed = argc > 3 ? std::atoi(argv[3]) : 1;

    const auto started = std::chrono::steady_clock::now();
    const TMonkeyResult result = RunMonkey(run);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("seed %d: %d frames in %.1f s, %.0f frames per second, %d starts\n", run.Seed, result.Frames, seconds,
                result.Frames / seconds, result.Starts);
    std::printf("scenes covered: %d of %d: %s\n", result.ScenesReached(), kGameSceneCount, result.SceneList().c_str());
    if (!result.Failure.empty()) {
        std::printf("FAILED: %s\nreplay: scripts/soak.sh %d %d\n", result.Failure.c_str(), result.Frames, run.Seed);
        return 1;
    }
    std::printf("every invariant held\n");
    return 0;
}
