// The level-selection frame on the headless renderer: the whole frame of the real game on the
// first island with seven levels completed, the same frame's logic alone (on a one-pixel
// screen nothing is filled), and a yardstick frame drawing its large pictures and as many
// sprites in all by hand.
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

// The game started from nothing on the generated data and brought to level selection: logos
// and splash run back to back, the first player "BENCH" is named, seven levels of the first
// island are completed in mixed times, and the player goes from the map into the island.
class TLevelSelRig {
public:
    TLevelSelRig(int width, int height)
        : saves_(std::filesystem::temp_directory_path() / "verdalune-levelsel-bench"),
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
        const int times[] = {40, 70, 100, 45, 80, 52, 120};
        for (int level = 1; level <= 7; ++level) form_->LevelDots().RecordTimeOf(1, level, times[level - 1]);
        form_->EnterMap();
        runUntil([&] { return form_->Scene() == gsMap && !form_->SceneTransition().Active(); });
        const TGameButton& enter = form_->MapButtons().MapEnter;
        form_->MouseMove(enter.Left + enter.Width / 2, enter.Top + enter.Height / 2);
        form_->MouseDown(kMouseLeft, enter.Left + enter.Width / 2, enter.Top + enter.Height / 2);
        form_->MouseUp(kMouseLeft, enter.Left + enter.Width / 2, enter.Top + enter.Height / 2);
        runUntil([&] {
            return form_->Scene() == gsLevelSel && !form_->SceneTransition().Active() &&
                   form_->LevelInfoPanel().Motion() == TLevelInfoPanel::TMotion::Shown;
        });
        // The pointer rests on a dot, so the hover and the hand are worked out every frame.
        const TLevelDot& dot = form_->LevelDots().Dot(1, 4);
        form_->MouseMove(dot.X + 10, dot.Y + 10);
    }
    ~TLevelSelRig()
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
        if (!condition()) throw std::runtime_error("the game did not reach level selection");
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

void BM_LevelSelFrame(benchmark::State& state)
{
    TLevelSelRig rig(800, 600);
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

void BM_LevelSelLogic(benchmark::State& state)
{
    TLevelSelRig rig(1, 1);
    const TCpuTime start = std::clock();
    for (auto _ : state) rig.Form().OmegaTimer1Timer();
    gLogicMs = millisecondsSince(start) / static_cast<double>(state.iterations());
}

// The screen's large pictures drawn as level selection draws them, then small sprites up to
// its count: what a frame of as many sprites costs without the game around it.
void BM_LevelSelYardstick(benchmark::State& state)
{
    TLevelSelRig rig(800, 600);
    TOmegaImageList& images = rig.Form().OmegaImageList1();
    TOmegaScreen& screen = rig.Screen();
    const int count = static_cast<int>(gSprites + 0.5);
    const TCpuTime start = std::clock();
    int drawn = 0;
    for (auto _ : state) {
        screen.SetSmoothFilter(false);
        screen.Clear(0, 0, 0, 255);
        screen.BeginScene();
        images.DrawSmooth(Img("LevelSelBG"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("LevelSelBGTop"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("LevelSelInfoPanel"), 456, 10, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("ObjectiveLogo"), 492, 64, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("IslandLogo"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        for (int i = screen.SpritesDrawn(); i < count; ++i)
            images.DrawSmooth(Img("ScreenDustEffect"), (i * 37) % 780, (i * 53) % 580, 0, 0, 0, 1, 1, 255, 255, 255,
                              200, i % 3);
        drawn = screen.SpritesDrawn();
        screen.EndScene();
    }
    gYardstickMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["sprites"] = drawn;
}

BENCHMARK(BM_LevelSelFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelSelLogic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelSelYardstick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gYardstickMs > 0)
        std::printf("processor time: level-selection frame %.3f ms = %.2f x a frame of as many sprites (goal 1.3); "
                    "its logic %.3f ms a frame (goal 0.3)\n",
                    gFrameMs, gFrameMs / gYardstickMs, gLogicMs);
    return 0;
}
