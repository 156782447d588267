// The main menu's frame on the headless renderer: the whole frame of the real game settled on
// its menu, the same frame's logic alone (on a one-pixel screen nothing is filled), and a
// yardstick frame drawing the menu's large pictures and as many sprites in all by hand.
#include "controller/MainForm.h"
#include "engine/ImageTable.h"
#include "engine/OmegaScreen.h"
#include "platform/Clock.h"
#include "platform/NullAudio.h"
#include "platform/RenderDevice.h"
#include "platform/SaveFiles.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

// Processor time, so that other programs on a busy machine do not count against the frame.
using TCpuTime = std::clock_t;

// The game started from nothing on the generated data and brought to its menu: logos and
// splash run back to back, the first player "BENCH" is named, the panels come to rest.
class TMenuRig {
public:
    TMenuRig(int width, int height)
        : saves_(std::filesystem::temp_directory_path() / "verdalune-menu-bench"),
          device_(TRenderDevice::CreateHeadless(width, height)), screen_(*device_)
    {
        std::filesystem::remove_all(saves_);
        form_ = std::make_unique<TFormMain>(TFormMainContext{
            .Screen = screen_,
            .Clock = clock_,
            .Audio = audio_,
            .SaveFiles = saveFiles_,
            .Environment = [this](const std::string& name) -> std::optional<std::string> {
                if (name == "XDG_DATA_HOME") return saves_.string();
                return std::nullopt;
            },
            .ProgramFolder = VERDALUNE_DATA_DIR,
            .ShowMessage = [](const std::string& message) { std::fprintf(stderr, "%s\n", message.c_str()); },
        });
        if (!form_->FormCreate()) throw std::runtime_error("the game did not start");
        form_->FormShow();
        runUntil([&] {
            form_->MouseDown(kMouseLeft, 10, 10);
            return form_->LoadingBar().LoadingFinished();
        });
        form_->MouseDown(kMouseLeft, 400, 300);
        runUntil([&] { return form_->Scene() == gsAddInitialPlayer && !form_->SceneTransition().Active(); });
        for (char c : std::string("BENCH\r")) form_->KeyPress(c);
        runUntil([&] {
            return form_->Scene() == gsMenu && form_->Panels().Menu.Phase() == TPanelMover::TPhase::Shown;
        });
    }
    ~TMenuRig()
    {
        form_.reset();
        std::filesystem::remove_all(saves_);
    }

    TFormMain& Form() { return *form_; }
    TOmegaScreen& Screen() { return screen_; }

private:
    template <typename Condition>
    void runUntil(Condition condition)
    {
        for (int frame = 0; frame < 20000 && !condition(); ++frame) form_->OmegaTimer1Timer();
        if (!condition()) throw std::runtime_error("the game did not reach its menu");
    }

    std::filesystem::path saves_;
    std::unique_ptr<TRenderDevice> device_;
    TOmegaScreen screen_;
    TSystemClock clock_;
    TNullAudio audio_;
    TDiskSaveFiles saveFiles_;
    std::unique_ptr<TFormMain> form_;
};

double gMenuFrameMs = 0, gMenuLogicMs = 0, gYardstickMs = 0;
double gMenuSprites = 0;

double millisecondsSince(TCpuTime start)
{
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_MenuFrame(benchmark::State& state)
{
    TMenuRig rig(800, 600);
    long sprites = 0;
    const TCpuTime start = std::clock();
    for (auto _ : state) {
        rig.Form().OmegaTimer1Timer();
        sprites += rig.Screen().SpritesDrawn();
    }
    gMenuFrameMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    gMenuSprites = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = gMenuSprites;
}

void BM_MenuLogic(benchmark::State& state)
{
    TMenuRig rig(1, 1);
    const TCpuTime start = std::clock();
    for (auto _ : state) rig.Form().OmegaTimer1Timer();
    gMenuLogicMs = millisecondsSince(start) / static_cast<double>(state.iterations());
}

// The menu's large pictures drawn as the menu draws them, then small sprites up to the
// menu's count: what a frame of as many sprites costs without the game around it.
void BM_MenuYardstick(benchmark::State& state)
{
    TMenuRig rig(800, 600);
    TOmegaImageList& images = rig.Form().OmegaImageList1();
    TOmegaScreen& screen = rig.Screen();
    const int count = static_cast<int>(gMenuSprites + 0.5);
    const TCpuTime start = std::clock();
    int drawn = 0;
    for (auto _ : state) {
        screen.SetSmoothFilter(false);
        screen.Clear(0, 0, 0, 255);
        screen.BeginScene();
        images.DrawSmooth(Img("ElowaIslandBG"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("ElowaIslandBGTop"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("ElosGlobalShadow"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 120, 0);
        images.DrawSmoothBlend(Img("ElosGlobalShine"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 40, 0, 2);
        images.DrawSmooth(Img("ElosGlobalShine"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 80, 0);
        images.DrawSmooth(Img("WelcomePanel"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("MenuPanel"), 575, 169, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("MenuPanel_Top"), 526, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        for (int i = screen.SpritesDrawn(); i < count; ++i)
            images.DrawSmooth(Img("ScreenDustEffect"), (i * 37) % 780, (i * 53) % 580, 0, 0, 0, 1, 1, 255, 255, 255,
                              200, i % 3);
        drawn = screen.SpritesDrawn();
        screen.EndScene();
    }
    gYardstickMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["sprites"] = drawn;
}

BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuYardstick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gYardstickMs > 0)
        std::printf("processor time: menu frame %.3f ms = %.2f x a frame of as many sprites (goal 1.3); menu logic "
                    "%.3f ms a frame (goal 0.3)\n",
                    gMenuFrameMs, gMenuFrameMs / gYardstickMs, gMenuLogicMs);
    return 0;
}
