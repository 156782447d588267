// The real game on the headless renderer in two scenes that draw much text: the ending's last
// picture, which stays until the player moves on (zoomed and smoothed, the last words, the
// small fairies and their dust), and the first level with Vevi's balloon open over the guided
// board. For each, the whole frame, its logic alone (on a one-pixel screen nothing is filled),
// and a yardstick frame drawing the scene's background as the scene draws it and as many
// sprites by hand.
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
#include <map>
#include <memory>
#include <tuple>

namespace {

using TCpuTime = std::clock_t;

enum class TScene { Ending, BalloonLevel };

class TStoryRig {
public:
    TStoryRig(TScene scene, int width, int height)
        : scene_(scene), saves_(std::filesystem::temp_directory_path() /
                                  ("verdalune-story-bench-" + std::to_string(static_cast<int>(scene)) + "-" +
                                   std::to_string(width))),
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
        for (char c : std::string("BENCH\r")) form_->KeyPress(c);   // a new player: the lessons on
        runUntil([&] { return form_->Scene() == gsMenu && !form_->SceneTransition().Active(); });
        begin();
    }
    ~TStoryRig()
    {
        form_.reset();
        std::filesystem::remove_all(saves_);
    }

    void Frame()
    {
        form_->OmegaTimer1Timer();
        if (scene_ == TScene::Ending) return;   // the last picture stays until the player moves on
        // The balloon stays open: when a lesson closes, Vevi offers a hint.
        if (form_->Scene() != gsMainGame) {
            if (++awayFrames_ > 600) begin();
            return;
        }
        awayFrames_ = 0;
        if (!form_->Tutorial().IsDisplaying()) form_->Tutorial().ShowHintOffer();
    }

    TFormMain& Form() { return *form_; }
    TOmegaScreen& Screen() { return screen_; }

private:
    void begin()
    {
        if (scene_ == TScene::Ending) {
            form_->EntryPoints.PlayStory(kComicStripCount);
            runUntil([&] { return form_->Scene() == gsStory && !form_->SceneTransition().Active(); });
            // The last picture, which stays until the player moves on: fully in, grown to its
            // cap, the last words begun and the small fairies about.
            const TComicStrips& strips = form_->ComicStrips();
            runUntil([&] {
                return strips.LastPicture() && strips.Alpha() == 255 &&
                       strips.Scale() >= TComicStrips::StayingPictureMaxScale &&
                       strips.Narration() == StoryNarrationCount(kComicStripCount);
            });
            return;
        }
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
        // The first start opens lesson 1 over the guided board; a start after the level ran out
        // opens the hint offer instead.
        int framesInLevel = 0;
        runUntil([&] {
            return form_->Scene() == gsMainGame && (form_->Tutorial().IsDisplaying() || ++framesInLevel > 200);
        });
        if (!form_->Tutorial().IsDisplaying()) form_->Tutorial().ShowHintOffer();
        if (!form_->Tutorial().IsDisplaying()) throw std::runtime_error("Vevi's balloon did not open");
        awayFrames_ = 0;
    }
    template <typename Condition>
    void runUntil(Condition condition)
    {
        for (int frame = 0; frame < 20000 && !condition(); ++frame) form_->OmegaTimer1Timer();
        if (!condition())
            throw std::runtime_error(std::string("the game did not reach its scene; it stays in ") +
                                     SceneName(form_->Scene()));
    }

    TScene scene_;
    std::filesystem::path saves_;
    std::unique_ptr<TRenderDevice> device_;
    TOmegaScreen screen_;
    TSystemClock clock_;
    TNullAudio audio_;
    TDiskSaveFiles saveFiles_;
    std::unique_ptr<TFormMain> form_;
    int awayFrames_ = 0;
};

// One game a scene and screen size, kept from one run of a benchmark to the next: reaching the
// ending's last picture takes a minute of the strip.
std::map<std::tuple<TScene, int, int>, std::unique_ptr<TStoryRig>> gRigs;

TStoryRig& rigFor(TScene scene, int width, int height)
{
    std::unique_ptr<TStoryRig>& rig = gRigs[{scene, width, height}];
    if (!rig) rig = std::make_unique<TStoryRig>(scene, width, height);
    return *rig;
}

struct TFigures {
    double FrameMs = 0, LogicMs = 0, YardstickMs = 0, Sprites = 0;
};
TFigures gEnding, gBalloon;

TFigures& figures(TScene scene) { return scene == TScene::Ending ? gEnding : gBalloon; }

double millisecondsSince(TCpuTime start)
{
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void BM_Frame(benchmark::State& state, TScene scene)
{
    TStoryRig& rig = rigFor(scene, 800, 600);
    long sprites = 0;
    const TCpuTime start = std::clock();
    for (auto _ : state) {
        rig.Frame();
        sprites += rig.Screen().SpritesDrawn();
    }
    TFigures& f = figures(scene);
    f.FrameMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    f.Sprites = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = f.Sprites;
}

void BM_Logic(benchmark::State& state, TScene scene)
{
    TStoryRig& rig = rigFor(scene, 1, 1);
    const TCpuTime start = std::clock();
    for (auto _ : state) rig.Frame();
    figures(scene).LogicMs = millisecondsSince(start) / static_cast<double>(state.iterations());
}

// The scene's background drawn as the scene draws it (the ending's picture zoomed about its
// centre and smoothed), then board-sized sprites up to the scene's count.
void BM_Yardstick(benchmark::State& state, TScene scene)
{
    TStoryRig& rig = rigFor(scene, 800, 600);
    TOmegaImageList& images = rig.Form().OmegaImageList1();
    TOmegaScreen& screen = rig.Screen();
    const TComicStrips& strips = rig.Form().ComicStrips();
    TFigures& f = figures(scene);
    const int count = static_cast<int>(f.Sprites + 0.5);
    const TCpuTime start = std::clock();
    int drawn = 0;
    for (auto _ : state) {
        screen.SetSmoothFilter(false);
        screen.Clear(0, 0, 0, 255);
        screen.BeginScene();
        if (scene == TScene::Ending)
            images.DrawSmooth(TComicStrips::PictureName(kComicStripCount, strips.PictureCount()), 0, 0, 0,
                              strips.CenterX(), strips.CenterY(), strips.Scale(), strips.Scale(), 255, 255, 255,
                              255, 0);
        else
            images.DrawSmooth(Img("GameBG1"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        for (int i = screen.SpritesDrawn(); i < count; ++i)
            images.DrawSmooth(Img("FruitsInside"), kBoardLeft + (i * 46) % 460, kBoardTop + (i / 10 * 46) % 460, 0, 0,
                              0, 1, 1, 255, 255, 255, 255, i % 5);
        drawn = screen.SpritesDrawn();
        screen.EndScene();
    }
    f.YardstickMs = millisecondsSince(start) / static_cast<double>(state.iterations());
    state.counters["sprites"] = drawn;
}

BENCHMARK_CAPTURE(BM_Frame, ending, TScene::Ending)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Logic, ending, TScene::Ending)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Yardstick, ending, TScene::Ending)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, balloon_level, TScene::BalloonLevel)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Logic, balloon_level, TScene::BalloonLevel)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Yardstick, balloon_level, TScene::BalloonLevel)->Unit(benchmark::kMicrosecond);

void report(const char* name, const TFigures& f)
{
    if (f.YardstickMs <= 0) return;
    std::printf("processor time: %s frame %.3f ms = %.2f x a frame of as many sprites (goal 1.3); "
                "its logic %.3f ms a frame (goal 0.3)\n",
                name, f.FrameMs, f.FrameMs / f.YardstickMs, f.LogicMs);
}

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gRigs.clear();
    report("story ending", gEnding);
    report("level with Vevi's balloon", gBalloon);
    return 0;
}
