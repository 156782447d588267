// Processor time per frame of the busiest bonus stage the game can show: all thirty ladybug
// records in use (flying, dazed or tumbling), twenty comic words, all five letters and a
// money bag in flight, the clock, the letter slots and the panels. As logic alone, drawn with
// the game's images on the headless renderer, and, as the yardstick, a minimal frame drawing
// the same background and the same number of sprites.
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "engine/GameRandom.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/InputCodes.h"
#include "platform/RenderDevice.h"
#include "sandbox/BonusStageRig.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kWarmUpFrames = 200;
constexpr int kIsland = 5;   // the fastest ladybugs

// The stage pushed past its own limits: a spawn attempt every update with no cap but the
// table, a hit every update, the letters and the bag sent off again whenever they land.
class TBusyStage {
public:
    TBusyStage(TOmegaImageList& images, TGlobalGameText& text)
        : rig_(images, text, TPlaySound())
    {
        RandomSeed(23);
        rig_.Start(kIsland);
        rig_.Animals.MaxActiveAnimals = TBonusAnimals::kRecordCount;
        rig_.Animals.TriggerInterval = FrameTime;
        rig_.Animals.Probability = 1;
        rig_.Animals.SpecialTriggerInterval = FrameTime;
        rig_.Clock.Time = 1 << 20;   // never up
        rig_.Clock.Reset();
        rig_.Clock.Start();
    }

    void Frame()
    {
        hitOne();
        for (char letter : std::string_view("BONUS"))
            if (!rig_.FlyingLetters.Flying(letter)) rig_.FlyingLetters.Start(letter, {60, -60}, rig_.Letters.SlotOf(letter));
        if (!rig_.MoneyIcon.Flying()) rig_.MoneyIcon.Start({200, 560}, 45);
        rig_.Frame();
    }
    int RecordsInUse() const
    {
        int inUse = 0;
        for (int i = 1; i <= TBonusAnimals::kRecordCount; ++i)
            inUse += rig_.Animals.Animal(i).State != TBonusAnimals::asFree ? 1 : 0;
        return inUse;
    }
    int Words() const { return rig_.Words.ActiveCount(); }

private:
    void hitOne()
    {
        for (int i = 1; i <= TBonusAnimals::kRecordCount; ++i) {
            const TBonusAnimals::TAnimal& animal = rig_.Animals.Animal(i);
            if (animal.State != TBonusAnimals::asFlying) continue;
            rig_.Animals.Click(static_cast<int>(animal.X) + 20, static_cast<int>(animal.Y) + 20, kMouseLeft);
            return;
        }
    }

    TBonusStageRig rig_;
};

struct TDrawStack {
    TDrawStack()
        : device(TRenderDevice::CreateHeadless(800, 600)), screen(*device), images(screen), text(images),
          loader(images, tiles, loaded, VERDALUNE_DATA_DIR, VERDALUNE_DATA_DIR)
    {
        loader.LoadFolderJpegsAndPngs(igMain);
        loader.LoadGroup(igBonusStage);
        text.LoadSizes();
        screen.BeginScene();
        loader.DrawLateImage(kGameBackgroundImages.Name(kIsland), 0, 0);
        screen.EndScene();
        background = images.Find(kGameBackgroundImages.Name(kIsland));
    }
    std::unique_ptr<TRenderDevice> device;
    TOmegaScreen screen;
    TOmegaImageList images;
    TGlobalGameText text;
    TSpriteTileCount tiles;
    TLoadedImageList loaded;
    TImageLoader loader;
    TImageListItem* background = nullptr;
};

// Sprites per drawn frame of the busy stage, measured once and shared with the yardstick.
double gSpritesPerFrame = 0;

void BM_BonusStageLogicOnly(benchmark::State& state)
{
    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    TOmegaImageList images(screen);   // empty: every draw finds no image
    TGlobalGameText text(images);
    TBusyStage busy(images, text);
    for (int i = 0; i < kWarmUpFrames; ++i) busy.Frame();
    long inUse = 0, words = 0;
    for (auto _ : state) {
        busy.Frame();
        inUse += busy.RecordsInUse();
        words += busy.Words();
    }
    state.counters["records in use"] = static_cast<double>(inUse) / static_cast<double>(state.iterations());
    state.counters["comic words"] = static_cast<double>(words) / static_cast<double>(state.iterations());
}

void BM_BonusStageDrawn(benchmark::State& state)
{
    TDrawStack stack;
    TBusyStage busy(stack.images, stack.text);
    for (int i = 0; i < kWarmUpFrames; ++i) busy.Frame();
    long sprites = 0, inUse = 0;
    for (auto _ : state) {
        stack.screen.SetSmoothFilter(false);
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (stack.background) stack.background->Draw(0, 0, 0);
        busy.Frame();
        sprites += stack.screen.SpritesDrawn();
        inUse += busy.RecordsInUse();
        stack.screen.EndScene();
    }
    gSpritesPerFrame = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = gSpritesPerFrame;
    state.counters["records in use"] = static_cast<double>(inUse) / static_cast<double>(state.iterations());
}

void BM_MinimalSameSprites(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* bug = stack.images.Find(Img("LadyBug"));
    const int count = static_cast<int>(gSpritesPerFrame + 0.5);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        stack.screen.SetSmoothFilter(false);
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (stack.background) stack.background->Draw(0, 0, 0);
        for (int i = 0; i < count && bug; ++i) bug->Draw(170 + (i * 53 + frame) % 580, 40 + (i * 37) % 500, (i + frame) % 30);
        stack.screen.EndScene();
    }
    state.counters["sprites"] = count;
}

BENCHMARK(BM_BonusStageLogicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BonusStageDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimalSameSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
