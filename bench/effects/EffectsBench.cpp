// Processor time per frame of the sandbox board while cascades keep running through the real
// effects: as logic alone, drawn with the game's images on the headless renderer, and, as the
// yardstick, a minimal frame drawing the same background and the same number of sprites.
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "engine/GameRandom.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/RenderDevice.h"
#include "sandbox/SandboxBoard.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMoveEvery = 5;   // frames between the player's moves: cascades overlap
constexpr int kWarmUpFrames = 300;

// The sandbox board played hard, its specials on: a move whenever one exists.
class TBusySandbox {
public:
    explicit TBusySandbox(TOmegaImageList& images)
        : rig_(images, TPlaySound()), dev_(rig_)
    {
        RandomSeed(17);
        SetRandomClock([this] { return ++deals_; });
        FruitKindCount = 4;   // few colours: long cascades
        rig_.LoadSizes();
        dev_.Deal(SandboxBuiltInBoard());
    }
    ~TBusySandbox() { SetRandomClock(nullptr); }

    void Frame()
    {
        if (++frame_ % kMoveEvery == 0) move();
        rig_.Frame();
    }
    int Busy() const
    {
        int busy = 0;
        for (const std::uint8_t s : rig_.Board.TileState()) busy += IsAtRest(s) ? 0 : 1;
        return busy;
    }
    int Landed() const { return rig_.LandedFruits; }

private:
    // A move whenever one is allowed; specials now and then; a stuck board shuffles itself.
    void move() { dev_.AutoMove(); }

    TLevelBoard rig_;
    TSandboxBoard dev_;
    std::uint64_t deals_ = 0;
    int frame_ = 0;
};

struct TDrawStack {
    TDrawStack()
        : device(TRenderDevice::CreateHeadless(800, 600)), screen(*device), images(screen),
          loader(images, tiles, loaded, VERDALUNE_DATA_DIR, VERDALUNE_DATA_DIR)
    {
        loader.LoadFolderJpegsAndPngs(igMain);
        screen.BeginScene();
        loader.DrawLateImage("GameBG1", 0, 0);
        screen.EndScene();
    }
    std::unique_ptr<TRenderDevice> device;
    TOmegaScreen screen;
    TOmegaImageList images;
    TSpriteTileCount tiles;
    TLoadedImageList loaded;
    TImageLoader loader;
};

// Sprites per drawn frame of the busy sandbox, measured once and shared with the yardstick.
double gSpritesPerFrame = 0;

void BM_SandboxLogicOnly(benchmark::State& state)
{
    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    TOmegaImageList images(screen);   // empty: every draw finds no image
    TBusySandbox busy(images);
    for (int i = 0; i < kWarmUpFrames; ++i) busy.Frame();
    long busyTiles = 0;
    for (auto _ : state) {
        busy.Frame();
        busyTiles += busy.Busy();
    }
    state.counters["busy tiles"] = static_cast<double>(busyTiles) / static_cast<double>(state.iterations());
    state.counters["landed"] = busy.Landed();
}

void BM_SandboxDrawn(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* background = stack.images.Find("GameBG1");
    TBusySandbox busy(stack.images);
    for (int i = 0; i < kWarmUpFrames; ++i) busy.Frame();
    long sprites = 0;
    for (auto _ : state) {
        stack.screen.SetSmoothFilter(false);
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (background) background->Draw(0, 0, 0);
        busy.Frame();
        sprites += stack.screen.SpritesDrawn();
        stack.screen.EndScene();
    }
    gSpritesPerFrame = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = gSpritesPerFrame;
}

void BM_MinimalSameSprites(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* background = stack.images.Find("GameBG1");
    TImageListItem* fruit = stack.images.Find("FruitsInside");
    const int count = static_cast<int>(gSpritesPerFrame + 0.5);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        stack.screen.SetSmoothFilter(false);
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (background) background->Draw(0, 0, 0);
        for (int i = 0; i < count && fruit; ++i)
            fruit->Draw(kBoardLeft + (i * 46 + frame) % 460, kBoardTop + (i / 10 * 46) % 460, i % 5);
        stack.screen.EndScene();
    }
    state.counters["sprites"] = count;
}

BENCHMARK(BM_SandboxLogicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SandboxDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimalSameSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
