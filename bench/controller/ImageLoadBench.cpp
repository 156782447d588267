// Time to load every generated image as the game does: the main folder's JPEG and PNG files
// in the bulk load, then each late-loaded background once.
#include "controller/ImageCatalog.h"
#include "controller/ImageLoading.h"
#include "engine/LoadedImageListClass.h"
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/Files.h"
#include "platform/RenderDevice.h"

#include <benchmark/benchmark.h>

namespace {

void BM_LoadAllImages(benchmark::State& state)
{
    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    const TSpriteTileCount tiles;
    const std::string data = VERDALUNE_DATA_DIR;
    const auto lateImages = ListFolderFiles(data + "Images/LateLoad/", ".jpg");
    int loaded = 0;
    for (auto _ : state) {
        TOmegaImageList images(screen);
        TLoadedImageList groups;
        TImageLoader loader(images, tiles, groups, data, data);
        loader.LoadFolderJpegsAndPngs(igMain);
        screen.BeginScene();
        for (const std::string& file : lateImages) loader.DrawLateImage(file.substr(0, file.size() - 4), 0, 0);
        screen.EndScene();
        loaded = images.Count();
        benchmark::DoNotOptimize(loaded);
    }
    state.counters["images"] = loaded;
}
BENCHMARK(BM_LoadAllImages)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
