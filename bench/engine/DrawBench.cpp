// Draw cost on the headless renderer: a frame of 500 rotated, faded sprites with mixed
// blend modes over a full-screen background.
#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/RenderDevice.h"

#include <benchmark/benchmark.h>

namespace {

// Fills a width x height picture with one colour, four bytes per pixel in red, green, blue, alpha
// order; the byte count is computed in std::size_t, so 800 x 600 gives 1 920 000 bytes.
TPixels solid(int width, int height, std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    TPixels pixels;
    pixels.Width = width;
    pixels.Height = height;
    pixels.Rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.Rgba.size(); i += 4) {
        pixels.Rgba[i] = red;
        pixels.Rgba[i + 1] = green;
        pixels.Rgba[i + 2] = blue;
        pixels.Rgba[i + 3] = alpha;
    }
    return pixels;
}

void BM_Draw500Sprites(benchmark::State& state)
{
    auto device = TRenderDevice::CreateHeadless(800, 600);
    TOmegaScreen screen(*device);
    TOmegaImageList images(screen);
    TImageListItem& background = images.Add("BG", solid(800, 600, 30, 80, 140, 255));
    // The sprite picture is 184 x 46, four times the 46 x 46 passed with it, and its alpha of 200
    // makes every draw a blended one.
    TImageListItem& sprite = images.Add("Sprite", solid(46 * 4, 46, 220, 180, 60, 200), 46, 46);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        screen.SetSmoothFilter(false);
        screen.Clear(0, 0, 0, 255);
        screen.BeginScene();
        background.Draw(0, 0, 0);
        for (int i = 0; i < 500; ++i) {
            // Steps of 37 and 53 spread the 500 sprites over the screen, keeping top-left corners
            // within 0..759 and 0..559; for example, i = 20 gives x = 740 and y = 1060 % 560 =
            // 500.
            const int x = (i * 37) % 760, y = (i * 53) % 560;
            // The angle moves on by one degree each frame, so no frame repeats the last one. The
            // fade (i * 13) % 256 and the last argument, 2 for every third sprite, give the mix of
            // fades and blend modes.
            sprite.DrawColor(x, y, static_cast<float>((i * 7 + frame) % 360), 0.5f, 0.5f, 1, 1, 255, 255, 255,
                             (i * 13) % 256, i % 4, (i % 3 == 0) ? 2 : 0);
        }
        screen.EndScene();
    }
    state.SetLabel("one frame");
}
BENCHMARK(BM_Draw500Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
