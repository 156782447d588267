// The main menu's frame on the headless renderer: the whole frame of the real game settled on
// its menu, the same frame's logic alone, and a yardstick frame drawing the menu's large
// pictures and as many sprites in all by hand.
#include "BenchGame.h"

#include "engine/ImageTable.h"

namespace {

TFrameFigures gFigures;

// The game on its menu, the panels come to rest.
std::unique_ptr<TBenchGame> menuGame(int width, int height)
{
    auto game = std::make_unique<TBenchGame>("verdalune-menu-bench", width, height);
    game->SettleOnMenu();
    return game;
}

void BM_MenuFrame(benchmark::State& state)
{
    const auto game = menuGame(800, 600);
    MeasureFrames(state, *game, [&] { game->Frame(); }, gFigures);
}

void BM_MenuLogic(benchmark::State& state)
{
    const auto game = menuGame(1, 1);
    MeasureLogic(state, [&] { game->Frame(); }, gFigures);
}

// The menu's large pictures drawn as the menu draws them, then small sprites up to the
// menu's count: what a frame of as many sprites costs without the game around it.
void BM_MenuYardstick(benchmark::State& state)
{
    const auto game = menuGame(800, 600);
    MeasureYardstick(
        state, *game, gFigures,
        [](TOmegaImageList& images) {
            images.DrawSmooth(Img("ElowaIslandBG"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("ElowaIslandBGTop"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("ElosGlobalShadow"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 120, 0);
            images.DrawSmoothBlend(Img("ElosGlobalShine"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 40, 0, 2);
            images.DrawSmooth(Img("ElosGlobalShine"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 80, 0);
            images.DrawSmooth(Img("WelcomePanel"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("MenuPanel"), 575, 169, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("MenuPanel_Top"), 526, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
        },
        DrawDustSprite);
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
    ReportFrameFigures("menu", gFigures);
    return 0;
}
