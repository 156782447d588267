// The cheapest honest frame: plain SDL, an 800 x 600 background and 100 sprites at 33
// frames per second, sleeping between frames. Its processor time is the floor the game's
// own frame cost is compared with. Runs until closed or interrupted.
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <vector>

int main(int, char**)
{
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 600, 0);
    // Tries for an accelerated renderer first; if the window failed, the renderer stays null and
    // the check below returns 1.
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    // Falls back to the software renderer when no accelerated one can be made.
    if (!renderer && window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) return 1;
    SDL_RenderSetLogicalSize(renderer, 800, 600);

    std::vector<std::uint32_t> pixels(800 * 600);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) pixels[y * 800 + x] = 0xFF000000u | (x * 255 / 800) << 16 | (y * 255 / 600) << 8 | 128;
    SDL_Texture* background = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 800, 600);
    SDL_UpdateTexture(background, nullptr, pixels.data(), 800 * 4);
    // Every sprite pixel holds the same value; the blend mode set below makes each copy a blended
    // draw.
    std::vector<std::uint32_t> spritePixels(46 * 46, 0xC0F0C040u);
    SDL_Texture* sprite = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 46, 46);
    SDL_UpdateTexture(sprite, nullptr, spritePixels.data(), 46 * 4);
    SDL_SetTextureBlendMode(sprite, SDL_BLENDMODE_BLEND);

    const Uint64 frequency = SDL_GetPerformanceFrequency();
    // At a frequency of 1 000 000 ticks per second, this gives 30 303 ticks, about 30.3 ms per
    // frame.
    const Uint64 frameTicks = frequency / 33;
    Uint64 next = SDL_GetPerformanceCounter();
    int frame = 0;
    for (bool running = true; running;) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        const Uint64 now = SDL_GetPerformanceCounter();
        // While the next frame is not yet due, sleeps for the remaining whole milliseconds, then
        // goes round again to poll events and check the time.
        if (now < next) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
            continue;
        }
        // Moving next on by a fixed step, not from now, holds the average at 33 frames per second;
        // after a stall, the overdue frames are drawn without sleeping until next is ahead again.
        next += frameTicks;
        ++frame;
        SDL_RenderCopy(renderer, background, nullptr, nullptr);
        for (int i = 0; i < 100; ++i) {
            // Sprites drift one pixel right per frame and turn one degree per frame.
            const SDL_Rect where{(i * 37 + frame) % 760, (i * 53) % 560, 46, 46};
            SDL_RenderCopyEx(renderer, sprite, nullptr, &where, (i * 7 + frame) % 360, nullptr, SDL_FLIP_NONE);
        }
        SDL_RenderPresent(renderer);
    }
    SDL_DestroyTexture(sprite);
    SDL_DestroyTexture(background);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
