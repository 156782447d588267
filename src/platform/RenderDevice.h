// The drawing device under the screen: textured, vertex-coloured quads on SDL's renderer,
// either in the game window or headless on an in-memory RGBA surface (tests, benchmarks).
#pragma once

#include "ImageFile.h"

#include <cstdint>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Vertex;
struct SDL_Surface;
struct SDL_Texture;

// One corner of a quad: position in surface pixels, colour as 0xAARRGGBB, texture
// coordinates in texels of the texture.
struct TQuadVertex {
    float X = 0, Y = 0;
    std::uint32_t Color = 0xFFFFFFFF;
    float U = 0, V = 0;
};

struct TRgba {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;
    bool operator==(const TRgba&) const = default;
};

class TDeviceTexture {
public:
    ~TDeviceTexture();
    TDeviceTexture(const TDeviceTexture&) = delete;
    TDeviceTexture& operator=(const TDeviceTexture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    friend class TRenderDevice;
    TDeviceTexture(SDL_Texture* texture, int width, int height);

    SDL_Texture* texture_;
    int width_;
    int height_;
    int blendMode_ = -1;     // the SDL blend mode last set on the texture
    int smooth_ = -1;        // the scale mode last set on the texture
};

class TRenderDevice {
public:
    // A software renderer drawing on an RGBA surface of the given size; needs no display.
    static std::unique_ptr<TRenderDevice> CreateHeadless(int width, int height);
    // Wraps a renderer of a window; the device does not own it.
    static std::unique_ptr<TRenderDevice> ForRenderer(SDL_Renderer* renderer, int width, int height);
    ~TRenderDevice();

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool IsHeadless() const { return surface_ != nullptr; }

    // Throws TFileError naming sourceName when the device cannot hold the picture.
    std::unique_ptr<TDeviceTexture> CreateTexture(const TPixels& pixels, const std::string& sourceName);

    // Blend mode 0..13 as the drawing layer numbers them; modes the renderer cannot do draw normally.
    void DrawQuad(TDeviceTexture& texture, const TQuadVertex (&corners)[4], int blendMode, bool smooth);
    void Clear(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha);
    void SetClip(int x, int y, int width, int height);
    void ClearClip();
    void Present();
    // Frames presented so far; an end-to-end script counts game time by them.
    std::uint64_t FramesPresented() const { return framesPresented_; }

    // One pixel of the surface after everything queued has been drawn (for tests).
    TRgba ReadPixel(int x, int y);

private:
    TRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height);
    void composeBlendModes();
    // A quad cut by the four edges of the screen has at most eight corners.
    static constexpr int kMaxClippedCorners = 8;
    bool farOutside(const SDL_Vertex* vertices, int count) const;
    int clipToScreen(SDL_Vertex* vertices, int count) const;

    SDL_Renderer* renderer_;
    SDL_Surface* surface_;        // owned, headless only
    int width_;
    int height_;
    int sdlBlendModes_[14] = {};
    bool blendSupported_[14] = {};
    std::uint64_t framesPresented_ = 0;
};
