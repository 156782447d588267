// Processor time per frame of the busiest boss moment: the kong absorbing in its aura while
// the stream of time runs at its fullest (a hundred wisps) and sixty fruits fall onto it, each
// asking the kong whether it hits. Logic alone, drawn with the game's images on the headless
// renderer, and, as the yardstick, a minimal frame drawing the same number of sprites.
#include "bosses/AbsorbedEnergyClass.h"
#include "bosses/KongBossClass.h"
#include "bosses/MonsterAuraClass.h"
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "effects/FallingFruitsClass.h"
#include "engine/GameRandom.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/RenderDevice.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kFallingFruits = 60;
constexpr int kWarmUpFrames = 200;

class TBusyFight {
public:
    explicit TBusyFight(TOmegaImageList& images)
        : kong_(images), aura_(images), energy_(images), fruits_(images)
    {
        LooksRandomSeed(3);
        RandomSeed(3);
        // An attempt at once, and an absorbing that does not end.
        kong_.RefTimeForAbsorbAttempt = 30;
        kong_.AbsorbingTime = 1 << 30;
        kong_.MaxRightPos = 330;
        kong_.Reset();
        kong_.SetActive(true);
        kong_.OnStartAbsorbing = [this](TBossMonster& boss) {
            aura_.Left = boss.Position().X + boss.Layout().AuraOffset.X;
            aura_.Top = boss.Position().Y + boss.Layout().AuraOffset.Y;
            aura_.Start();
        };
        while (!kong_.IsAbsorbing()) kong_.Update();
        const TPoint at = kong_.Position();
        energy_.SetSource(TPoint{20, 60});
        energy_.SetTarget(TPoint{at.X + 180, at.Y - 10});
        energy_.EnergyColor = ecRed;
        fruits_.OnMonsterHitCheck = [this](const void*, TPoint fruit, bool& hitting, bool& absorbing) {
            hitting = kong_.HitCheck(fruit.X, fruit.Y, 0);
            absorbing = hitting && kong_.IsAbsorbing();
        };
        for (int x = 1; x <= kBoardSize; ++x)
            for (int y = 1; y <= kBoardSize; ++y) {
                TTileObject& tile = board_.At(x, y);
                tile.Kind = okFruit;
                tile.Content = static_cast<std::uint8_t>(1 + (x + y) % 5);
                mask_.At(x, y) = x >= 3 && x <= 8;   // sixty tiles over the kong
            }
    }

    void Frame()
    {
        if (!energy_.Emitting()) energy_.Start();
        // Never fewer than sixty fruits in the air.
        if (fruits_.InFlight() < kFallingFruits) fruits_.StartFalling(board_, mask_, 0);
        kong_.Frame();
        aura_.Frame();
        energy_.Frame();
        fruits_.ProcessFrame();
    }
    int Wisps() const { return energy_.LiveParticles(); }
    int Fruits() const { return fruits_.InFlight(); }

private:
    TKongBoss kong_;
    TMonsterAura aura_;
    TAbsorbedEnergy energy_;
    TFallingFruits fruits_;
    TBoardData board_;
    TSimpleObjectArray mask_;
};

struct TDrawStack {
    TDrawStack()
        : device(TRenderDevice::CreateHeadless(800, 600)), screen(*device), images(screen),
          loader(images, tiles, loaded, VERDALUNE_DATA_DIR, VERDALUNE_DATA_DIR)
    {
        loader.LoadFolderJpegsAndPngs(igMain);
        loader.BossName = "Kong";
        loader.LoadGroup(igMonster);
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

void BM_BossFightLogicOnly(benchmark::State& state)
{
    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    TOmegaImageList images(screen);   // empty: every draw finds no image
    TBusyFight fight(images);
    for (int i = 0; i < kWarmUpFrames; ++i) fight.Frame();
    long wisps = 0, fruits = 0;
    for (auto _ : state) {
        fight.Frame();
        wisps += fight.Wisps();
        fruits += fight.Fruits();
    }
    state.counters["wisps"] = static_cast<double>(wisps) / static_cast<double>(state.iterations());
    state.counters["falling fruits"] = static_cast<double>(fruits) / static_cast<double>(state.iterations());
}

void BM_BossFightDrawn(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* background = stack.images.Find("GameBG3");
    TBusyFight fight(stack.images);
    for (int i = 0; i < kWarmUpFrames; ++i) fight.Frame();
    long sprites = 0;
    for (auto _ : state) {
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (background) background->Draw(0, 0, 0);
        fight.Frame();
        sprites += stack.screen.SpritesDrawn();
        stack.screen.EndScene();
    }
    gSpritesPerFrame = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = gSpritesPerFrame;
}

// The same background and as many sprites, each a plain unturned tile.
void BM_MinimalSameSprites(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* background = stack.images.Find("GameBG3");
    TImageListItem* fruit = stack.images.Find("FruitsOutside");
    const int count = static_cast<int>(gSpritesPerFrame + 0.5);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (background) background->Draw(0, 0, 0);
        for (int i = 0; i < count && fruit; ++i) fruit->Draw((i * 37 + frame) % 760, 90 + (i * 53) % 470, i % 6);
        stack.screen.EndScene();
    }
    state.counters["sprites"] = count;
}

BENCHMARK(BM_BossFightLogicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BossFightDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimalSameSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
