// A level of the real game on the headless renderer, played by a script: the first level on
// the generated data, a move whenever the board rests, the level started again whenever it
// ends. The whole frame, its logic alone (on a one-pixel screen nothing is filled), and a
// yardstick frame drawing the island's background, the side panel and as many board-sized
// sprites in all by hand.
#include "controller/MainForm.h"
#include "engine/ImageTable.h"
#include "engine/OmegaScreen.h"
#include "platform/Clock.h"
#include "platform/InputCodes.h"
#include "platform/NullAudio.h"
#include "platform/RenderDevice.h"
#include "platform/SaveFiles.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>

namespace {

using TCpuTime = std::clock_t;

class TLevelRig {
public:
    TLevelRig(int width, int height)
        : saves_(std::filesystem::temp_directory_path() / "verdalune-level-bench"),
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
        runUntil([&] { return form_->Scene() == gsMenu && !form_->SceneTransition().Active(); });
        startLevel();
    }
    ~TLevelRig()
    {
        form_.reset();
        std::filesystem::remove_all(saves_);
    }

    // One frame of play; a move when the board rests, the level anew once it has ended.
    void Frame()
    {
        form_->OmegaTimer1Timer();
        TLevelObjects& level = form_->Level();
        if (form_->Scene() != gsMainGame) {
            if (++awayFrames_ > 600) startLevel();
            return;
        }
        awayFrames_ = 0;
        if (++sinceMove_ < 10 || !level.Board.AtRest()) return;
        if (level.Board.PlayMove()) sinceMove_ = 0;
    }

    TFormMain& Form() { return *form_; }
    TOmegaScreen& Screen() { return screen_; }

private:
    void startLevel()
    {
        if (!form_->StartLevel(1, 1)) throw std::runtime_error("level 1-01 did not start");
        // The level comes in behind a transition; a new player is first told what it brings,
        // and OK sends that window away.
        runUntil([&] { return form_->Scene() == gsNewIncentive || form_->Scene() == gsObjectiveInfo; });
        if (form_->Scene() == gsNewIncentive) {
            TGameButton& ok = form_->IncentiveAnnouncer().Window().OkButton();
            runUntil([&] {
                return form_->IncentiveAnnouncer().Window().Window().Phase() == TGameMenuWindow::TPhase::Shown &&
                       !form_->SceneTransition().Active();
            });
            form_->MouseMove(ok.Left + ok.Width / 2, ok.Top + ok.Height / 2);
            form_->MouseDown(kMouseLeft, ok.Left + ok.Width / 2, ok.Top + ok.Height / 2);
            form_->MouseUp(kMouseLeft, ok.Left + ok.Width / 2, ok.Top + ok.Height / 2);
        }
        runUntil([&] { return form_->Scene() == gsObjectiveInfo && !form_->SceneTransition().IsCovering(); });
        form_->MouseDown(kMouseLeft, 400, 300);
        runUntil([&] { return form_->Scene() == gsMainGame; });
        awayFrames_ = 0;
    }
    template <typename Condition>
    void runUntil(Condition condition)
    {
        for (int frame = 0; frame < 20000 && !condition(); ++frame) form_->OmegaTimer1Timer();
        if (!condition()) throw std::runtime_error("the game did not reach its level");
    }

    std::filesystem::path saves_;
    std::unique_ptr<TRenderDevice> device_;
    TOmegaScreen screen_;
    TSystemClock clock_;
    TNullAudio audio_;
    TDiskSaveFiles saveFiles_;
    std::unique_ptr<TFormMain> form_;
    int sinceMove_ = 0;
    int awayFrames_ = 0;
};

double gFrameMs = 0, gLogicMs = 0, gYardstickMs = 0;
double gSprites = 0;

double millisecondsSince(TCpuTime start)
{
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_LevelFrame(benchmark::State& state)
{
    TLevelRig rig(800, 600);
    long sprites = 0;
    const TCpuTime start = std::clock();
    for (auto _ : state) {
        rig.Frame();
        sprites += rig.Screen().SpritesDrawn();
    }
    gFrameMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    gSprites = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = gSprites;
}

void BM_LevelLogic(benchmark::State& state)
{
    TLevelRig rig(1, 1);
    const TCpuTime start = std::clock();
    for (auto _ : state) rig.Frame();
    gLogicMs = millisecondsSince(start) / static_cast<double>(state.iterations());
}

// The island's background and the side panel, then tiles of the board up to the level's count.
void BM_LevelYardstick(benchmark::State& state)
{
    TLevelRig rig(800, 600);
    TOmegaImageList& images = rig.Form().OmegaImageList1();
    TOmegaScreen& screen = rig.Screen();
    const int count = static_cast<int>(gSprites + 0.5);
    const TCpuTime start = std::clock();
    int drawn = 0;
    for (auto _ : state) {
        screen.SetSmoothFilter(false);
        screen.Clear(0, 0, 0, 255);
        screen.BeginScene();
        images.DrawSmooth(Img("GameBG1"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        images.DrawSmooth(Img("LeftPanel"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        for (int i = screen.SpritesDrawn(); i < count; ++i)
            images.DrawSmooth(Img("FruitsInside"), kBoardLeft + (i * 46) % 460, kBoardTop + (i / 10 * 46) % 460, 0, 0,
                              0, 1, 1, 255, 255, 255, 255, i % 5);
        drawn = screen.SpritesDrawn();
        screen.EndScene();
    }
    gYardstickMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["sprites"] = drawn;
}

BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_LevelLogic)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK(BM_LevelYardstick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (gYardstickMs > 0)
        std::printf("processor time: level frame %.3f ms = %.2f x a frame of as many sprites (goal 1.3); "
                    "its logic %.3f ms a frame (goal 0.3)\n",
                    gFrameMs, gFrameMs / gYardstickMs, gLogicMs);
    return 0;
}
