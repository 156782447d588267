// The 800 x 600 drawing surface and the per-frame scene bracket. Every sprite of the game
// reaches the device through here, where the screen-wide tint and the blend mode apply.
#pragma once

#include "platform/RenderDevice.h"

#include <cstdint>
#include <vector>

class TOmegaImageList;

class TOmegaScreen {
public:
    explicit TOmegaScreen(TRenderDevice& device);

    int Width = 800;
    int Height = 600;
    // Screen-wide tint; every corner colour channel is multiplied by it and divided by 256.
    std::uint8_t Red = 255, Green = 255, Blue = 255, Alpha = 255;

    bool IsReady() const { return true; }
    void SetSmoothFilter(bool smooth) { smooth_ = smooth; }
    bool SmoothFilter() const { return smooth_; }
    void Clear(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha);
    void BeginScene();
    void EndScene();
    // Sprites drawn since the scene began, for benchmarks that compare frame costs.
    int SpritesDrawn() const { return spritesDrawn_; }
    // Gives every image of every list a new texture, after the device lost them.
    void ResetDevice();

    // For the image lists.
    TRenderDevice& Device() { return device_; }
    // texelExact: the quad shows its texels one to one on whole pixels, where smoothing
    // cannot change a pixel and is skipped for speed.
    void DrawQuad(TDeviceTexture& texture, TQuadVertex (&corners)[4], int blendMode, bool texelExact = false);
    void SetClip(int x, int y, int width, int height);
    void ClearClip();
    void AttachImageList(TOmegaImageList* list);
    void DetachImageList(TOmegaImageList* list);

private:
    TRenderDevice& device_;
    bool smooth_ = false;
    int blendMode_ = 0;
    int spritesDrawn_ = 0;
    std::vector<TOmegaImageList*> imageLists_;
};
