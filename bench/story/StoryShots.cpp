// Pictures of the story strips from the real controller on the headless renderer, for a look:
// each strip a moment after its first and its last narration begin, and the ending with its
// small fairies. Writes PPM files into the folder given.
#include "controller/MainForm.h"
#include "engine/OmegaScreen.h"
#include "platform/Clock.h"
#include "platform/InputCodes.h"
#include "platform/NullAudio.h"
#include "platform/RenderDevice.h"
#include "platform/SaveFiles.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

void shoot(TRenderDevice& device, const std::string& path)
{
    // The picture is written as binary PPM: a header with the fixed 800 by 600 size of the
    // headless device made for each strip, then 3 bytes a pixel, row by row, with alpha dropped.
    std::ofstream out(path, std::ios::binary);
    out << "P6\n800 600\n255\n";
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const TRgba p = device.ReadPixel(x, y);
            out.put(static_cast<char>(p.R)).put(static_cast<char>(p.G)).put(static_cast<char>(p.B));
        }
    // The path is printed once the file is written, one line a picture.
    std::printf("%s\n", path.c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    // Exactly one argument, the output folder, is expected; 2 means bad usage and 1 that the game
    // did not start.
    if (argc != 2) return 2;
    const std::string out = argv[1];
    const auto saves = std::filesystem::temp_directory_path() / "verdalune-story-shots";
    for (int strip = 1; strip <= 6; ++strip) {
        // The save folder is wiped for each strip, so each game starts with no player and asks for
        // a first name.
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
                // Only XDG_DATA_HOME is answered, with the temporary folder, so the game keeps its
                // saves there.
                if (name == "XDG_DATA_HOME") return saves.string();
                return std::nullopt;
            },
            .ProgramFolder = VERDALUNE_DATA_DIR,
            .ShowMessage = [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); },
        });
        if (!form.FormCreate()) return 1;
        form.FormShow();
        const auto runUntil = [&](auto condition) {
            // The loop stops after 20000 frames whether the condition holds or not.
            for (int frame = 0; frame < 20000 && !condition(); ++frame) form.OmegaTimer1Timer();
        };
        // The left button is pressed at 10,10 every frame until loading has finished.
        runUntil([&] {
            form.MouseDown(kMouseLeft, 10, 10);
            return form.LoadingBar().LoadingFinished();
        });
        form.MouseDown(kMouseLeft, 400, 300);
        runUntil([&] { return form.Scene() == gsAddInitialPlayer && !form.SceneTransition().Active(); });
        // ANNA and then Enter name the first player.
        for (char c : std::string("ANNA\r")) form.KeyPress(c);
        runUntil([&] { return form.Scene() == gsMenu && !form.SceneTransition().Active(); });
        form.EntryPoints.PlayStory(strip);
        runUntil([&] { return form.Scene() == gsStory && !form.SceneTransition().Active(); });
        const int count = StoryNarrationCount(strip);
        // The shot comes afterMs of frames after the narration numbered narration has begun,
        // counted in whole FrameTime frames.
        const auto at = [&](int narration, int afterMs, const std::string& name) {
            runUntil([&] { return form.ComicStrips().Narration() >= narration; });
            for (int i = 0; i < afterMs / FrameTime; ++i) form.OmegaTimer1Timer();
            shoot(*device, out + "/" + name + ".ppm");
        };
        const std::string s = "Strip" + std::to_string(strip);
        at(1, 1500, s + "-first");
        // count / 2 + 1 takes the middle narration; a strip of 7 gives narration 4.
        at(count / 2 + 1, 2000, s + "-middle");
        at(count, 2500, s + "-last");
        // Narration already stands at count, so the wait returns at once and the ending's shot
        // comes 6000 ms of frames after the last one.
        if (strip == 6) at(count, 6000, s + "-ending-fairies");
    }
    return 0;
}
