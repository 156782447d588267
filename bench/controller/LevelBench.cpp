// A level of the real game on the headless renderer, played by a script: the first level on
// the generated data, a move whenever the board rests, the level started again whenever it
// ends. The whole frame, its logic alone, and a yardstick frame drawing the island's
// background, the side panel and as many board-sized sprites in all by hand.
#include "BenchGame.h"

#include "engine/ImageTable.h"

namespace {

class TLevelRig {
public:
    TLevelRig(int width, int height) : game_("verdalune-level-bench", width, height) { startLevel(); }

    // One frame of play; a move when the board rests, the level anew once it has ended.
    void Frame()
    {
        game_.Frame();
        TLevelObjects& level = game_.Form().Level();
        if (game_.Form().Scene() != gsMainGame) {
            if (++awayFrames_ > 600) startLevel();
            return;
        }
        awayFrames_ = 0;
        if (++sinceMove_ < 10 || !level.Board.AtRest()) return;
        if (level.Board.PlayMove()) sinceMove_ = 0;
    }

    TBenchGame& Game() { return game_; }

private:
    void startLevel()
    {
        game_.PlayLevel(1, 1);
        awayFrames_ = 0;
    }

    TBenchGame game_;
    int sinceMove_ = 0;
    int awayFrames_ = 0;
};

TFrameFigures gFigures;

void BM_LevelFrame(benchmark::State& state)
{
    TLevelRig rig(800, 600);
    MeasureFrames(state, rig.Game(), [&] { rig.Frame(); }, gFigures);
}

void BM_LevelLogic(benchmark::State& state)
{
    TLevelRig rig(1, 1);
    MeasureLogic(state, [&] { rig.Frame(); }, gFigures);
}

// The island's background and the side panel, then tiles of the board up to the level's count.
void BM_LevelYardstick(benchmark::State& state)
{
    TLevelRig rig(800, 600);
    MeasureYardstick(
        state, rig.Game(), gFigures,
        [](TOmegaImageList& images) {
            images.DrawSmooth(Img("GameBG1"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("LeftPanel"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        },
        DrawBoardSprite);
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
    ReportFrameFigures("level", gFigures);
    return 0;
}
