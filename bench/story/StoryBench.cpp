// The real game on the headless renderer in two scenes that draw much text: the ending's last
// picture, which stays until the player moves on (zoomed and smoothed, the last words, the
// small fairies and their dust), and the first level with Vevi's balloon open over the guided
// board. For each, the whole frame, its logic alone, and a yardstick frame drawing the scene's
// background as the scene draws it and as many sprites by hand.
#include "BenchGame.h"

#include "engine/ImageTable.h"

#include <map>
#include <tuple>

namespace {

enum class TScene { Ending, BalloonLevel };

class TStoryRig {
public:
    // A new player, so the lessons are on.
    TStoryRig(TScene scene, int width, int height)
        : scene_(scene),
          game_("verdalune-story-bench-" + std::to_string(static_cast<int>(scene)) + "-" + std::to_string(width),
                width, height)
    {
        begin();
    }

    void Frame()
    {
        game_.Frame();
        if (scene_ == TScene::Ending) return;   // the last picture stays until the player moves on
        // The balloon stays open: when a lesson closes, Vevi offers a hint.
        TFormMain& form = game_.Form();
        if (form.Scene() != gsMainGame) {
            if (++awayFrames_ > 600) begin();
            return;
        }
        awayFrames_ = 0;
        if (!form.Tutorial().IsDisplaying()) form.Tutorial().ShowHintOffer();
    }

    TBenchGame& Game() { return game_; }

private:
    void begin()
    {
        TFormMain& form = game_.Form();
        if (scene_ == TScene::Ending) {
            form.EntryPoints.PlayStory(kComicStripCount);
            game_.RunUntil([&] { return form.Scene() == gsStory && !form.SceneTransition().Active(); });
            // The last picture, which stays until the player moves on: fully in, grown to its
            // cap, the last words begun and the small fairies about.
            const TComicStrips& strips = form.ComicStrips();
            game_.RunUntil([&] {
                return strips.LastPicture() && strips.Alpha() == 255 &&
                       strips.Scale() >= TComicStrips::StayingPictureMaxScale &&
                       strips.Narration() == StoryNarrationCount(kComicStripCount);
            });
            return;
        }
        game_.PlayLevel(1, 1);
        // The first start opens lesson 1 over the guided board; a start after the level ran out
        // opens the hint offer instead.
        int framesInLevel = 0;
        game_.RunUntil([&] { return form.Tutorial().IsDisplaying() || ++framesInLevel > 200; });
        if (!form.Tutorial().IsDisplaying()) form.Tutorial().ShowHintOffer();
        if (!form.Tutorial().IsDisplaying()) throw std::runtime_error("Vevi's balloon did not open");
        awayFrames_ = 0;
    }

    TScene scene_;
    TBenchGame game_;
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

TFrameFigures gEnding, gBalloon;

TFrameFigures& figures(TScene scene) { return scene == TScene::Ending ? gEnding : gBalloon; }

void BM_Frame(benchmark::State& state, TScene scene)
{
    TStoryRig& rig = rigFor(scene, 800, 600);
    MeasureFrames(state, rig.Game(), [&] { rig.Frame(); }, figures(scene));
}

void BM_Logic(benchmark::State& state, TScene scene)
{
    TStoryRig& rig = rigFor(scene, 1, 1);
    MeasureLogic(state, [&] { rig.Frame(); }, figures(scene));
}

// The scene's background drawn as the scene draws it (the ending's picture zoomed about its
// centre and smoothed), then board-sized sprites up to the scene's count.
void BM_Yardstick(benchmark::State& state, TScene scene)
{
    TStoryRig& rig = rigFor(scene, 800, 600);
    const TComicStrips& strips = rig.Game().Form().ComicStrips();
    MeasureYardstick(
        state, rig.Game(), figures(scene),
        [&](TOmegaImageList& images) {
            if (scene == TScene::Ending)
                images.DrawSmooth(TComicStrips::PictureName(kComicStripCount, strips.PictureCount()), 0, 0, 0,
                                  strips.CenterX(), strips.CenterY(), strips.Scale(), strips.Scale(), 255, 255, 255,
                                  255, 0);
            else
                images.DrawSmooth(Img("GameBG1"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        },
        DrawBoardSprite);
}

BENCHMARK_CAPTURE(BM_Frame, ending, TScene::Ending)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Logic, ending, TScene::Ending)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Yardstick, ending, TScene::Ending)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Frame, balloon_level, TScene::BalloonLevel)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Logic, balloon_level, TScene::BalloonLevel)->Unit(benchmark::kMicrosecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_Yardstick, balloon_level, TScene::BalloonLevel)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    gRigs.clear();
    ReportFrameFigures("story ending", gEnding);
    ReportFrameFigures("level with Vevi's balloon", gBalloon);
    return 0;
}
