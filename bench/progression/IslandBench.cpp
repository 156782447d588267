// The heroine's island at 100 % on the headless renderer: every object placed, with the
// flags, rainbow, riffles and logo shine running, both kinds of butterflies, the small fairies,
// the clouds, the heroine, Vevi and her balloon. Measured: the whole frame of the real game,
// the same frame's logic alone (on a one-pixel screen nothing is filled), and a yardstick frame
// drawing the island's large pictures and as many sprites in all by hand.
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

// The game started from nothing on the generated data: logos and splash run back to back, the
// first player "BENCH" is named, everything in the shop is hers as a loaded save would bring
// it, and she goes to her island.
class TIslandRig {
public:
    TIslandRig(int width, int height)
        : saves_(std::filesystem::temp_directory_path() / "verdalune-island-bench"),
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
        TIslandScene& island = form_->Island();
        std::array<std::uint8_t, kShopFlagBytes> flags;
        flags.fill(1);
        island.Shop.ImportFlags(flags);
        std::array<bool, kIslandObjectSlots> placed;
        placed.fill(true);
        island.Objects.ImportPlaced(placed);
        island.Butterflies.PinkEnabled = island.Butterflies.BlueEnabled = true;
        island.Fairies.Visible = true;
        form_->EntryPoints.EnterElowaIsland();
        runUntil([&] { return form_->Scene() == gsElowaIsland && !form_->SceneTransition().Active(); });
        for (int frame = 0; frame < 100; ++frame) form_->OmegaTimer1Timer();   // the panels in, the balloon up
        if (island.Tube.Position() != 100) throw std::runtime_error("the island is not complete");
    }
    ~TIslandRig()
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
        if (!condition()) throw std::runtime_error("the game did not reach the island");
    }

    std::filesystem::path saves_;
    std::unique_ptr<TRenderDevice> device_;
    TOmegaScreen screen_;
    TSystemClock clock_;
    TNullAudio audio_;
    TDiskSaveFiles saveFiles_;
    std::unique_ptr<TFormMain> form_;
};

double gFrameMs = 0, gLogicMs = 0, gYardstickMs = 0;
double gSprites = 0;

double millisecondsSince(TCpuTime start)
{
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_IslandFrame(benchmark::State& state)
{
    TIslandRig rig(800, 600);
    long sprites = 0;
    const TCpuTime start = std::clock();
    for (auto _ : state) {
        rig.Form().OmegaTimer1Timer();
        sprites += rig.Screen().SpritesDrawn();
    }
    gFrameMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    gSprites = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = gSprites;
}

void BM_IslandLogic(benchmark::State& state)
{
    TIslandRig rig(1, 1);
    const TCpuTime start = std::clock();
    for (auto _ : state) rig.Form().OmegaTimer1Timer();
    gLogicMs = millisecondsSince(start) / static_cast<double>(state.iterations());
}

// The island's large pictures drawn as the island draws them, then small sprites up to its
// count: what a frame of as many sprites costs without the game around it.
void BM_IslandYardstick(benchmark::State& state)
{
    TIslandRig rig(800, 600);
    TOmegaImageList& images = rig.Form().OmegaImageList1();
    TOmegaScreen& screen = rig.Screen();
    const int count = static_cast<int>(gSprites + 0.5);
    const TCpuTime start = std::clock();
    int drawn = 0;
    for (auto _ : state) {
        screen.SetSmoothFilter(false);
        screen.Clear(0, 0, 0, 255);
        screen.BeginScene();
        images.DrawSmooth(Img("ElowaIslandBG"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("ElowaIslandBGTop"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        for (int slot = 1; slot <= kIslandObjectSlots; ++slot) {
            const TIslandObject& object = rig.Form().Island().Objects.Object(slot);
            if (!object.ImageName.empty())
                images.DrawSmooth(object.ImageName, object.X, object.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        }
        images.DrawSmooth(Img("ElosGlobalShadow"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 120, 0);
        images.DrawSmooth(Img("ElosGlobalShine"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 80, 0);
        images.DrawSmooth(Img("ElosRainbow"), 0, 222, 0, 0, 0, 1, 1, 255, 255, 255, 200, 0);
        for (int i = screen.SpritesDrawn(); i < count; ++i)
            images.DrawSmooth(Img("ScreenDustEffect"), (i * 37) % 780, (i * 53) % 580, 0, 0, 0, 1, 1, 255, 255, 255,
                              200, i % 3);
        drawn = screen.SpritesDrawn();
        screen.EndScene();
    }
    gYardstickMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["sprites"] = drawn;
}

BENCHMARK(BM_IslandFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IslandLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_IslandYardstick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gYardstickMs > 0)
        std::printf("processor time: island frame at 100 %% %.3f ms = %.2f x a frame of as many sprites (goal 1.3); "
                    "its logic %.3f ms a frame (goal 0.3)\n",
                    gFrameMs, gFrameMs / gYardstickMs, gLogicMs);
    return 0;
}
