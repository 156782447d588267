// The level-selection frame on the headless renderer: the whole frame of the real game on the
// first island with seven levels completed, the same frame's logic alone, and a yardstick
// frame drawing its large pictures and as many sprites in all by hand.
#include "BenchGame.h"

#include "engine/ImageTable.h"

namespace {

TFrameFigures gFigures;

// Seven levels of the first island completed in mixed times, and the player goes from the map
// into the island; the pointer rests on a dot, so the hover and the hand are worked out every
// frame.
std::unique_ptr<TBenchGame> levelSelGame(int width, int height)
{
    auto game = std::make_unique<TBenchGame>("verdalune-levelsel-bench", width, height);
    game->SettleOnMenu();
    TFormMain& form = game->Form();
    const int times[] = {40, 70, 100, 45, 80, 52, 120};
    for (int level = 1; level <= 7; ++level) form.LevelDots().RecordTimeOf(1, level, times[level - 1]);
    form.EnterMap();
    game->RunUntil([&] { return form.Scene() == gsMap && !form.SceneTransition().Active(); });
    game->Click(form.MapButtons().MapEnter);
    game->RunUntil([&] {
        return form.Scene() == gsLevelSel && !form.SceneTransition().Active() &&
               form.LevelInfoPanel().Motion() == TLevelInfoPanel::TMotion::Shown;
    });
    const TLevelDot& dot = form.LevelDots().Dot(1, 4);
    form.MouseMove(dot.X + 10, dot.Y + 10);
    return game;
}

void BM_LevelSelFrame(benchmark::State& state)
{
    const auto game = levelSelGame(800, 600);
    MeasureFrames(state, *game, [&] { game->Frame(); }, gFigures);
}

void BM_LevelSelLogic(benchmark::State& state)
{
    const auto game = levelSelGame(1, 1);
    MeasureLogic(state, [&] { game->Frame(); }, gFigures);
}

// The screen's large pictures drawn as level selection draws them, then small sprites up to
// its count: what a frame of as many sprites costs without the game around it.
void BM_LevelSelYardstick(benchmark::State& state)
{
    const auto game = levelSelGame(800, 600);
    MeasureYardstick(
        state, *game, gFigures,
        [](TOmegaImageList& images) {
            images.DrawSmooth(Img("LevelSelBG"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("LevelSelBGTop"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("LevelSelInfoPanel"), 456, 10, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("ObjectiveLogo"), 492, 64, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("IslandLogo"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        },
        DrawDustSprite);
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
    ReportFrameFigures("level-selection", gFigures);
    return 0;
}
