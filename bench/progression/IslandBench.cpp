// The heroine's island at 100 % on the headless renderer: every object placed, with the
// flags, rainbow, riffles and logo shine running, both kinds of butterflies, the small fairies,
// the clouds, the heroine, Vevi and her balloon. Measured: the whole frame of the real game,
// the same frame's logic alone, and a yardstick frame drawing the island's large pictures and
// as many sprites in all by hand.
#include "BenchGame.h"

#include "engine/ImageTable.h"

namespace {

TFrameFigures gFigures;

// Everything in the shop is the player's as a loaded save would bring it, and she goes to her
// island.
std::unique_ptr<TBenchGame> islandGame(int width, int height)
{
    auto game = std::make_unique<TBenchGame>("verdalune-island-bench", width, height);
    game->SettleOnMenu();
    TFormMain& form = game->Form();
    TIslandScene& island = form.Island();
    std::array<std::uint8_t, kShopFlagBytes> flags;
    flags.fill(1);
    island.Shop.ImportFlags(flags);
    std::array<bool, kIslandObjectSlots> placed;
    placed.fill(true);
    island.Objects.ImportPlaced(placed);
    island.Butterflies.PinkEnabled = island.Butterflies.BlueEnabled = true;
    island.Fairies.Visible = true;
    form.EntryPoints.EnterElowaIsland();
    game->RunUntil([&] { return form.Scene() == gsElowaIsland && !form.SceneTransition().Active(); });
    for (int frame = 0; frame < 100; ++frame) game->Frame();   // the panels in, the balloon up
    if (island.Tube.Position() != 100) throw std::runtime_error("the island is not complete");
    return game;
}

void BM_IslandFrame(benchmark::State& state)
{
    const auto game = islandGame(800, 600);
    MeasureFrames(state, *game, [&] { game->Frame(); }, gFigures);
}

void BM_IslandLogic(benchmark::State& state)
{
    const auto game = islandGame(1, 1);
    MeasureLogic(state, [&] { game->Frame(); }, gFigures);
}

// The island's large pictures drawn as the island draws them, then small sprites up to its
// count: what a frame of as many sprites costs without the game around it.
void BM_IslandYardstick(benchmark::State& state)
{
    const auto game = islandGame(800, 600);
    const TElowaIslandObjects& objects = game->Form().Island().Objects;
    MeasureYardstick(
        state, *game, gFigures,
        [&](TOmegaImageList& images) {
            images.DrawSmooth(Img("ElowaIslandBG"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            images.DrawSmooth(Img("ElowaIslandBGTop"), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            for (int slot = 1; slot <= kIslandObjectSlots; ++slot) {
                const TIslandObject& object = objects.Object(slot);
                if (!object.ImageName.empty())
                    images.DrawSmooth(object.ImageName, object.X, object.Y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
            }
            images.DrawSmooth(Img("ElosGlobalShadow"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 120, 0);
            images.DrawSmooth(Img("ElosGlobalShine"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 80, 0);
            images.DrawSmooth(Img("ElosRainbow"), 0, 222, 0, 0, 0, 1, 1, 255, 255, 255, 200, 0);
        },
        DrawDustSprite);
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
    ReportFrameFigures("island at 100 %", gFigures);
    return 0;
}
