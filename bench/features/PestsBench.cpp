// Processor time per frame of the level's busiest helpers: twenty spiders walking, pausing and
// spinning on a full board, twenty worms crawling, Vevi flying between her spots, and the glass
// filling in the side panel. Logic alone, drawn with the game's images on the headless
// renderer, and, as the yardstick, a minimal frame drawing the same number of sprites.
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "decor/FairyDustClass.h"
#include "engine/GameRandom.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "features/CrawlingSpidersClass.h"
#include "features/FairyClass.h"
#include "features/FruitWormsClass.h"
#include "features/ShuffleButtonClass.h"
#include "platform/RenderDevice.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Most spiders and worms on the board at once, and the number of fruits a worm wave may eat.
constexpr int kPests = 20;
// Frames run before timing starts, so the measured frames begin with the helpers already under
// way.
constexpr int kWarmUpFrames = 400;

class TBusyPests {
public:
    explicit TBusyPests(TOmegaImageList& images) : spiders_(images), worms_(images), fairy_(images), dust_(images), glass_(images)
    {
        // Fixed seeds make every run deal the same walks, spots and looks.
        RandomSeed(5);
        LooksRandomSeed(5);
        // The board is filled with fruit before the spiders and worms take their copies, so both
        // see a full board.
        for (TTileObject& tile : board_.Tiles) {
            tile.Kind = okFruit;
            tile.Content = 1;
        }
        spiders_.TakeBoardCopy(board_);
        spiders_.MaxSpidersOnBoard = kPests;
        spiders_.MaxWebs = 1 << 20;   // they never run out of webs and never leave
        spiders_.OneWebEveryProb = 8;
        // Spiders enter on the top row, at column Random(10) + 1.
        spiders_.OnTopBoardPosRequest = [](TCrawlingSpiders&, TPoint& tile) { tile = TPoint{Random(10) + 1, 1}; };
        // Every tile accepts a web.
        spiders_.OnTilePossibleToWebQuestion = [](TCrawlingSpiders&, TPoint, bool& possible) { possible = true; };
        spiders_.StartHunt(0);
        // Setting both bounds to 30 after StartHunt gives a fixed gap between added spiders.
        spiders_.MinKeepAddingInterval = spiders_.MaxKeepAddingInterval = 30;
        worms_.TakeBoardCopy(board_);
        worms_.MaxWormsOnBoard = worms_.MaxEatenFruits = kPests;
        worms_.OneEntryEveryProb = 0;   // they crawl on and on
        // Every tile answers as fruit, so worms always find something to crawl to.
        worms_.OnIfTileIsFruitQuestion = [](TFruitWorms&, TPoint, bool& fruit) { fruit = true; };
        // Vevi moves on every few seconds, so every pose and flight is in the mix.
        fairy_.FlyingIdleTime = fairy_.SittingIdleTime = 1500;
        fairy_.OnTopTilePosRequest = [](TFairy&, TPoint& tile) { tile = TPoint{Random(10) + 1, 1}; };
        // Keeps the fairy's last reported position, which the dust below follows.
        fairy_.OnPosUpdate = [this](TFairy&, TPoint pos) { fairyAt_ = pos; };
        fairy_.Reset();
        fairy_.Start();
        glass_.Left = 29;
        glass_.Top = 363;
        // The glass takes one fruit per frame, so it fills in 1000 frames.
        glass_.SetFullRequiredFruits(1000);
    }

    void Frame()
    {
        // A new wave starts only when fewer than kPests worms are out and the last wave has none
        // left to add, so waves never stack.
        if (worms_.WormsPresent() < kPests && worms_.StillToAdd() == 0) worms_.StartWave();
        glass_.AddFruit();
        // Emptying the glass once it is full lets it refill, so the glass is filling on every
        // frame.
        if (glass_.FruitsCounter() == glass_.FullRequiredFruits()) glass_.Empty();
        // Parts are drawn in this order each frame, so later ones land over earlier ones; the
        // fairy's back and front sit on either side of the pests.
        fairy_.FrameBack();
        worms_.Frame();
        spiders_.Frame();
        fairy_.FrameFront();
        // Dust is drawn at an offset of (20, 40) from the fairy's last reported position.
        dust_.Frame(fairyAt_.X + 20, fairyAt_.Y + 40);
        glass_.Frame();
        glass_.DrawEdgeCover();
    }
    int Spiders() const { return spiders_.SpidersPresent(); }
    int Worms() const { return worms_.WormsPresent(); }

private:
    TCrawlingSpiders spiders_;
    TFruitWorms worms_;
    TFairy fairy_;
    TFairyDust dust_;
    TShuffleButton glass_;
    TBoardData board_;
    TPoint fairyAt_;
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

double gSpritesPerFrame = 0;

void BM_PestsAndFairyLogicOnly(benchmark::State& state)
{
    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    TOmegaImageList images(screen);   // empty: every draw finds no image
    TBusyPests pests(images);
    for (int i = 0; i < kWarmUpFrames; ++i) pests.Frame();
    // Summed over all iterations and divided by their count below, giving the average number of
    // pests on the board per frame.
    long spiders = 0, worms = 0;
    for (auto _ : state) {
        pests.Frame();
        spiders += pests.Spiders();
        worms += pests.Worms();
    }
    state.counters["spiders"] = static_cast<double>(spiders) / static_cast<double>(state.iterations());
    state.counters["worms"] = static_cast<double>(worms) / static_cast<double>(state.iterations());
}

void BM_PestsAndFairyDrawn(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* background = stack.images.Find("GameBG1");
    TBusyPests pests(stack.images);
    for (int i = 0; i < kWarmUpFrames; ++i) pests.Frame();
    long sprites = 0;
    for (auto _ : state) {
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (background) background->Draw(0, 0, 0);
        pests.Frame();
        sprites += stack.screen.SpritesDrawn();
        stack.screen.EndScene();
    }
    // Read by BM_MinimalSameSprites, which is registered after this and so runs after it. If it
    // runs without this one, the count stays 0.
    gSpritesPerFrame = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = gSpritesPerFrame;
}

// The same background and as many sprites, each a plain unturned spider tile.
void BM_MinimalSameSprites(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* background = stack.images.Find("GameBG1");
    TImageListItem* spider = stack.images.Find("SpiderWalking");
    // Rounds to the nearest whole sprite; for example, 123.6 becomes 124.
    const int count = static_cast<int>(gSpritesPerFrame + 0.5);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (background) background->Draw(0, 0, 0);
        // Corners stay within x 0..739 and y 60..539, and i % 9 steps through the first nine
        // cells.
        for (int i = 0; i < count && spider; ++i) spider->Draw((i * 37 + frame) % 740, 60 + (i * 53) % 480, i % 9);
        stack.screen.EndScene();
    }
    state.counters["sprites"] = count;
}

BENCHMARK(BM_PestsAndFairyLogicOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PestsAndFairyDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimalSameSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
