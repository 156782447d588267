// Processor time per frame of the sandbox level with its whole HUD while cascades keep
// running through the real effects and the real scoring handlers: combos fly, money labels
// rise, frames shimmer and fall, the tube and the meter fill. As logic alone (no images),
// drawn with the game's images on the headless renderer, and, as the yardstick, a minimal
// frame drawing the same background and the same number of sprites.
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "engine/GameRandom.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/GameWindow.h"
#include "platform/RenderDevice.h"
#include "sandbox/SandboxBoard.h"
#include "sandbox/SandboxHud.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kMoveEvery = 5;   // frames between the player's moves: cascades overlap
constexpr int kWarmUpFrames = 300;

// A fruit-target level that never ends, with a frame on every other tile so frames are
// cleared and fall all the time.
TLevelData busyLevel()
{
    TLevelData level;
    level.Objective = goTargetFruits;
    level.Board = SandboxBuiltInBoard();
    level.FruitKinds = 4;   // few colours: long cascades and many combos
    level.Time = kMaxLevelTime;
    level.ShuffleFruits = 100;
    level.FruitCountTarget = 1000000;
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y)
            level.LockerFrames.At(x, y) = (x + y) % 2 == 0 && level.Board.At(x, y).Kind != okUnused;
    return level;
}

class TBusyLevel {
public:
    explicit TBusyLevel(TOmegaImageList& images)
        : text_(images), rig_(images, TPlaySound()), hud_(images, text_, TPlaySound(), rig_)
    {
        RandomSeed(17);
        SetRandomClock([this] { return ++deals_; });
        rig_.LoadSizes();
        text_.LoadSizes();
        hud_.LoadSizes();
        hud_.StartLevel(level_, 3, 7, false);
        hud_.SkipAnnouncement();
    }
    ~TBusyLevel() { SetRandomClock(nullptr); }

    void Frame()
    {
        if (++frame_ % kMoveEvery == 0) move();
        // New frames now and then, so some are always flying in, resting and falling.
        if (frame_ % 600 == 0) {
            hud_.Frames.SetFrames(level_.LockerFrames);
            hud_.Frames.FlyIn();
        }
        hud_.Frame();
    }
    int Score() const { return hud_.Score.Value(); }
    int Combos() const { return hud_.Combos.TotalMoneyBonus; }

private:
    void move()
    {
        if (!rig_.PlayMove() && rig_.AtRest()) rig_.Deal(level_.Board);
    }

    TLevelData level_ = busyLevel();
    TGlobalGameText text_;
    TLevelBoard rig_;
    TSandboxHud hud_;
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
        loader.DrawLateImage("GameBG3", 0, 0);
        screen.EndScene();
    }
    std::unique_ptr<TRenderDevice> device;
    TOmegaScreen screen;
    TOmegaImageList images;
    TSpriteTileCount tiles;
    TLoadedImageList loaded;
    TImageLoader loader;
};

double gSpritesPerFrame = 0;

void BM_HudLogicOnly(benchmark::State& state)
{
    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    TOmegaImageList images(screen);   // empty: every draw finds no image
    TBusyLevel level(images);
    for (int i = 0; i < kWarmUpFrames; ++i) level.Frame();
    for (auto _ : state) level.Frame();
    state.counters["score"] = level.Score();
    state.counters["combo money"] = level.Combos();
}

void BM_HudDrawn(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* background = stack.images.Find("GameBG3");
    TBusyLevel level(stack.images);
    for (int i = 0; i < kWarmUpFrames; ++i) level.Frame();
    long sprites = 0;
    for (auto _ : state) {
        stack.screen.SetSmoothFilter(false);
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (background) background->Draw(0, 0, 0);
        level.Frame();
        sprites += stack.screen.SpritesDrawn();
        stack.screen.EndScene();
    }
    gSpritesPerFrame = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = gSpritesPerFrame;
}

void BM_MinimalSameSprites(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* background = stack.images.Find("GameBG3");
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

BENCHMARK(BM_HudLogicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimalSameSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
