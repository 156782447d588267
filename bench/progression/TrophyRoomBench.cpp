// Processor time per frame of the trophy room with every trophy earned and the pointer
// moving along the cabinet, so trophies wobble and glow, the tooltip hands over and the shine
// wanders; drawn with the game's images on the headless renderer. The yardstick is a minimal
// frame drawing the same panel and the same number of plain sprites.
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "decor/TrophiesShineClass.h"
#include "engine/GameRandom.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/RenderDevice.h"
#include "progression/TrophiesClass.h"
#include "progression/TrophyLayout.h"
#include "progression/TrophyToolTipClass.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>

namespace {

struct TDrawStack {
    TDrawStack()
        : device(TRenderDevice::CreateHeadless(800, 600)), screen(*device), images(screen),
          loader(images, tiles, loaded, VERDALUNE_DATA_DIR, VERDALUNE_DATA_DIR)
    {
        loader.LoadFolderJpegsAndPngs(igMain);
        // Loads the trophy group on top of the main folder, for the panel and trophy lookups done
        // later.
        loader.LoadGroup(igTrophy);
    }
    std::unique_ptr<TRenderDevice> device;
    TOmegaScreen screen;
    TOmegaImageList images;
    TSpriteTileCount tiles;
    TLoadedImageList loaded;
    TImageLoader loader;
};

class TRoom {
public:
    explicit TRoom(TOmegaImageList& images)
        : text_(images), cabinet_(images), tooltip_(images, text_), shine_(images), panel_(images.Find("TrophyBG"))
    {
        LooksRandomSeed(11);
        text_.LoadSizes();
        cabinet_.LoadSizes();
        tooltip_.LoadSizes();
        shine_.LoadSizes();
        // The origin is set before the trophies are marked earned, and all 20 are marked.
        cabinet_.SetOrigin(kTrophyPanelX, kTrophyPanelY);
        std::array<bool, 20> earned;
        earned.fill(true);
        cabinet_.SetEarned(earned);
        // Each change of selection moves the tooltip to the centre of the newly selected trophy.
        cabinet_.OnSelectionChange = [this](TTrophies& sender, int trophyIdx) {
            tooltip_.Show(sender.TrophyCenter(trophyIdx), trophyIdx);
        };
        // Each time the shine wants a new spot, it asks the cabinet for the position and size.
        shine_.OnNewPosAndSizeRequest = [this](TTrophiesShine&, TPoint& pos, float& size) {
            cabinet_.ShineSpot(pos, size);
        };
        shine_.Start();
    }

    void Frame()
    {
        // The pointer goes from trophy to trophy, resting a while on each.
        ++frame_;
        // The pointer stays on each of trophies 1..20 for 20 frames; for example, frame 45 gives
        // 45 / 20 % 20 + 1 = 3. The x offset of frame_ % 7 keeps the pointer moving while it
        // rests.
        const TPoint at = cabinet_.TrophyCenter(frame_ / 20 % 20 + 1);
        cabinet_.MouseMove(at.X + frame_ % 7, at.Y);
        // The panel is drawn first, so the trophies, shine and tooltip lie over it.
        if (panel_) panel_->Draw(kTrophyPanelX, kTrophyPanelY, 0);
        cabinet_.Frame();
        shine_.Frame();
        tooltip_.Frame();
    }

private:
    TGlobalGameText text_;
    TTrophies cabinet_;
    TTrophyToolTip tooltip_;
    TTrophiesShine shine_;
    TImageListItem* panel_;
    int frame_ = 0;
};

double gSpritesPerFrame = 0;

void BM_TrophyRoomDrawn(benchmark::State& state)
{
    TDrawStack stack;
    TRoom room(stack.images);
    // One hundred frames before timing, so that trophies are already wobbling and the tooltip is
    // already showing.
    for (int i = 0; i < 100; ++i) room.Frame();
    long sprites = 0;
    for (auto _ : state) {
        stack.screen.SetSmoothFilter(false);
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        room.Frame();
        sprites += stack.screen.SpritesDrawn();
        stack.screen.EndScene();
    }
    gSpritesPerFrame = static_cast<double>(sprites) / static_cast<double>(state.iterations());
    state.counters["sprites"] = gSpritesPerFrame;
}

void BM_MinimalSameSprites(benchmark::State& state)
{
    TDrawStack stack;
    TImageListItem* panel = stack.images.Find("TrophyBG");
    TImageListItem* trophies = stack.images.Find("Trophies");
    // One sprite of the measured frame is taken to be the panel, drawn here on its own. For
    // example, an average of 41.4 gives 41, which is 40 trophies plus the panel; the counter adds
    // the panel back.
    const int count = static_cast<int>(gSpritesPerFrame + 0.5) - 1;
    for (auto _ : state) {
        stack.screen.SetSmoothFilter(false);
        stack.screen.Clear(0, 0, 0, 255);
        stack.screen.BeginScene();
        if (panel) panel->Draw(kTrophyPanelX, kTrophyPanelY, 0);
        for (int i = 0; i < count && trophies; ++i) {
            // Cycles through the 20 cabinet places while i % 21 steps through the cells.
            const TTrophyPlace& place = kTrophyPlaces[i % 20];
            trophies->Draw(kTrophyPanelX + place.X, kTrophyPanelY + place.Y, i % 21);
        }
        stack.screen.EndScene();
    }
    state.counters["sprites"] = count + 1;
}

BENCHMARK(BM_TrophyRoomDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MinimalSameSprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
