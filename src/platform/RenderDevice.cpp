// Quads through SDL_RenderGeometry. Blend and scale mode are texture state in SDL; the
// scale mode is only read when queued draws are flushed, so the batch is flushed before
// it changes or one draw's smoothing would leak onto draws already queued.
#include "RenderDevice.h"

#include "PlatformError.h"

#include <SDL.h>

namespace {

// The number of blend modes the drawing layer uses. It sizes the table in composeBlendModes and
// bounds the index check in DrawQuad.
constexpr int kBlendModeCount = 14;

// Only the colour factors vary. Alpha is always src·1 + dst·(1 − srcA). For example,
// customMode(ONE, ONE) gives colour = src + dst.
SDL_BlendMode customMode(SDL_BlendFactor source, SDL_BlendFactor destination)
{
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD);
}

// The casts keep the low byte of each shifted value. For example, 0x80FF2010 gives r 0xFF, g 0x20,
// b 0x10 and a 0x80.
SDL_Color toSdlColor(std::uint32_t argb)
{
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8),
                     static_cast<Uint8>(argb), static_cast<Uint8>(argb >> 24)};
}

}  // namespace

// blendMode_ and smooth_ start at -1, so the first DrawQuad finds them differing and sets both on
// the SDL texture.
TDeviceTexture::TDeviceTexture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height)
{
}

TDeviceTexture::~TDeviceTexture()
{
    // The object owns the SDL texture, which is why copying is deleted.
    SDL_DestroyTexture(texture_);
}

std::unique_ptr<TRenderDevice> TRenderDevice::CreateHeadless(int width, int height)
{
    // A 32-bit RGBA surface that the software renderer draws into. ReadPixel reads it back byte by
    // byte.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw TDisplayError(std::string("cannot create the drawing surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        // The surface is freed before throwing, so a failed renderer leaks nothing. On success the
        // device owns both.
        SDL_FreeSurface(surface);
        throw TDisplayError(std::string("cannot create the software renderer: ") + SDL_GetError());
    }
    return std::unique_ptr<TRenderDevice>(new TRenderDevice(renderer, surface, width, height));
}

std::unique_ptr<TRenderDevice> TRenderDevice::ForRenderer(SDL_Renderer* renderer, int width, int height)
{
    // surface_ stays null. This marks the device as not headless and keeps the destructor from
    // destroying the caller's renderer.
    return std::unique_ptr<TRenderDevice>(new TRenderDevice(renderer, nullptr, width, height));
}

TRenderDevice::TRenderDevice(SDL_Renderer* renderer, SDL_Surface* surface, int width, int height)
    : renderer_(renderer), surface_(surface), width_(width), height_(height)
{
    composeBlendModes();
}

TRenderDevice::~TRenderDevice()
{
    // Only the headless device owns its renderer. The renderer goes before the surface it draws
    // on.
    if (surface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
}

void TRenderDevice::composeBlendModes()
{
    // The index is the drawing layer's blend number, so the order is fixed. 0 is SDL's alpha
    // blend, 2 is SDL's additive mode, and the rest are composed colour equations.
    const SDL_BlendMode modes[kBlendModeCount] = {
        SDL_BLENDMODE_BLEND,
        customMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE),
        SDL_BLENDMODE_ADD,
        customMode(SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR),
        customMode(SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_ONE),
        customMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_COLOR),
        customMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA),
        customMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR),
        customMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA),
        customMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ZERO),
        customMode(SDL_BLENDFACTOR_SRC_COLOR, SDL_BLENDFACTOR_SRC_COLOR),
        customMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_DST_COLOR),
        customMode(SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR),
        customMode(SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR, SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR),
    };
    // Which custom modes the renderer takes can only be learnt from a texture.
    SDL_Texture* probe = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    // A mode counts as supported only if the probe texture exists and SDL accepted the mode on it.
    // Without a probe, every entry is marked unsupported.
    for (int mode = 0; mode < kBlendModeCount; ++mode) {
        sdlBlendModes_[mode] = modes[mode];
        blendSupported_[mode] = probe && SDL_SetTextureBlendMode(probe, modes[mode]) == 0;
    }
    // Mode 0 is the fallback DrawQuad uses, so it stays usable even without a probe.
    blendSupported_[0] = true;
    if (probe) SDL_DestroyTexture(probe);
}

std::unique_ptr<TDeviceTexture> TRenderDevice::CreateTexture(const TPixels& pixels, const std::string& sourceName)
{
    // An empty picture throws here, before SDL is asked for a texture of size zero.
    if (pixels.Empty()) throw TFileError("no picture for texture " + sourceName);
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             pixels.Width, pixels.Height);
    if (!texture) throw TFileError("cannot create texture " + sourceName + ": " + SDL_GetError());
    // The rows are tightly packed, with a pitch of Width × 4 bytes.
    if (SDL_UpdateTexture(texture, nullptr, pixels.Rgba.data(), pixels.Width * 4) != 0) {
        // The error text is copied before the texture is destroyed, so the message reports the
        // failed upload.
        const std::string why = SDL_GetError();
        SDL_DestroyTexture(texture);
        throw TFileError("cannot fill texture " + sourceName + ": " + why);
    }
    return std::unique_ptr<TDeviceTexture>(new TDeviceTexture(texture, pixels.Width, pixels.Height));
}

void TRenderDevice::DrawQuad(TDeviceTexture& texture, const TQuadVertex (&corners)[4], int blendMode, bool smooth)
{
    // For example, blendMode 20, or a custom mode the probe refused, both draw as mode 0.
    if (blendMode < 0 || blendMode >= kBlendModeCount || !blendSupported_[blendMode]) blendMode = 0;
    // The blend mode is cached per texture, so the SDL call happens only when the mode changes.
    if (texture.blendMode_ != sdlBlendModes_[blendMode]) {
        SDL_SetTextureBlendMode(texture.texture_, static_cast<SDL_BlendMode>(sdlBlendModes_[blendMode]));
        texture.blendMode_ = sdlBlendModes_[blendMode];
    }
    const int scaleMode = smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
    // Only a change costs a flush. Drawing one texture smooth and sharp in turn flushes on every
    // call.
    if (texture.smooth_ != scaleMode) {
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(texture.texture_, static_cast<SDL_ScaleMode>(scaleMode));
        texture.smooth_ = scaleMode;
    }

    // Texel coordinates become SDL's 0..1 range. For example, U 32 on a texture 64 wide gives 0.5.
    const float texelWidth = static_cast<float>(texture.width_);
    const float texelHeight = static_cast<float>(texture.height_);
    // Room for the clipped polygon, not just the four corners.
    SDL_Vertex vertices[kMaxClippedCorners];
    int count = 4;
    for (int i = 0; i < 4; ++i) {
        vertices[i].position = SDL_FPoint{corners[i].X, corners[i].Y};
        vertices[i].color = toSdlColor(corners[i].Color);
        vertices[i].tex_coord = SDL_FPoint{corners[i].U / texelWidth, corners[i].V / texelHeight};
    }
    // SDL's software rasteriser reads beyond its buffers on triangles that reach past the
    // target (the iris overlay, turned and scaled up to 28 times): such a quad is cut to the
    // screen first, which shows the same.
    if (farOutside(vertices, count)) count = clipToScreen(vertices, count);
    // A quad wholly off screen clips to nothing and draws nothing.
    if (count < 3) return;
    // A fan from corner 0: four corners give 0,1,2 and 0,2,3, and eight corners give six
    // triangles.
    int indices[3 * (kMaxClippedCorners - 2)];
    for (int i = 0; i + 2 < count; ++i) {
        indices[3 * i] = 0;
        indices[3 * i + 1] = i + 1;
        indices[3 * i + 2] = i + 2;
    }
    // 3 × (count − 2) indices, one triangle per corner beyond the first two.
    SDL_RenderGeometry(renderer_, texture.texture_, vertices, count, indices, 3 * (count - 2));
}

bool TRenderDevice::farOutside(const SDL_Vertex* vertices, int count) const
{
    // Even a few hundred pixels beyond the edge were enough for a turned quad to crash it.
    constexpr float kMargin = 0;
    // Any corner outside [0, width] × [0, height] sends the quad through clipping. Quads fully on
    // screen skip that cost.
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint p = vertices[i].position;
        if (p.x < -kMargin || p.y < -kMargin || p.x > width_ + kMargin || p.y > height_ + kMargin) return true;
    }
    return false;
}

namespace {

// Interpolates position, texture coordinates and colour at fraction t from a to b. Colour rounds
// to the nearest byte; for example, 0 to 255 at t 0.5 gives 127.5, which becomes 128.
SDL_Vertex between(const SDL_Vertex& a, const SDL_Vertex& b, float t)
{
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    const auto mixByte = [t](Uint8 from, Uint8 to) {
        return static_cast<Uint8>(std::lround(from + (static_cast<float>(to) - from) * t));
    };
    SDL_Vertex v;
    v.position = SDL_FPoint{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
    v.tex_coord = SDL_FPoint{mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
    v.color = SDL_Color{mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
                        mixByte(a.color.a, b.color.a)};
    return v;
}

}  // namespace

int TRenderDevice::clipToScreen(SDL_Vertex* vertices, int count) const
{
    // The polygon is cut by each edge of the screen (one pixel beyond it) in turn; the texture
    // and colours follow linearly, as they do across the flat quad.
    struct Edge {
        int Axis;      // 0 x, 1 y
        float Limit;
        bool KeepBelow;
    };
    // With a width of 800, x is kept between -1 and 801, and y likewise against the height.
    // KeepBelow keeps coordinates at or under the limit.
    const Edge edges[4] = {{0, -1.0f, false}, {0, width_ + 1.0f, true}, {1, -1.0f, false}, {1, height_ + 1.0f, true}};
    SDL_Vertex in[kMaxClippedCorners];
    for (const Edge& edge : edges) {
        // Each pass reads the previous pass's polygon from `in` and writes what it keeps back into
        // vertices.
        std::copy(vertices, vertices + count, in);
        const int inCount = count;
        count = 0;
        const auto coord = [&edge](const SDL_Vertex& v) { return edge.Axis == 0 ? v.position.x : v.position.y; };
        const auto inside = [&](const SDL_Vertex& v) { return edge.KeepBelow ? coord(v) <= edge.Limit : coord(v) >= edge.Limit; };
        // For each side from current to next: keep current if it is inside, and add the crossing
        // point when the two lie on different sides. For example, from x -101 to 99 against -1, t
        // = 0.5 and the new corner is at x -1.
        for (int i = 0; i < inCount; ++i) {
            const SDL_Vertex& current = in[i];
            const SDL_Vertex& next = in[(i + 1) % inCount];
            if (inside(current)) vertices[count++] = current;
            if (inside(current) != inside(next))
                vertices[count++] = between(current, next, (edge.Limit - coord(current)) / (coord(next) - coord(current)));
        }
        // A polygon wholly beyond one edge is empty, and the remaining edges are skipped.
        if (count == 0) return 0;
    }
    return count;
}

void TRenderDevice::Clear(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
{
    // The renderer's draw colour stays at this value after clearing.
    SDL_SetRenderDrawColor(renderer_, red, green, blue, alpha);
    SDL_RenderClear(renderer_);
}

void TRenderDevice::SetClip(int x, int y, int width, int height)
{
    const SDL_Rect clip{x, y, width, height};
    // The rectangle is in renderer pixels. ClearClip passes null to lift it.
    SDL_RenderSetClipRect(renderer_, &clip);
}

void TRenderDevice::ClearClip()
{
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void TRenderDevice::Present()
{
    // Counted on both paths. Headless has no screen, so it only flushes the queued draws onto the
    // surface.
    ++framesPresented_;
    if (surface_)
        SDL_RenderFlush(renderer_);
    else
        SDL_RenderPresent(renderer_);
}

TRgba TRenderDevice::ReadPixel(int x, int y)
{
    // Out-of-range coordinates give an all-zero TRgba without touching SDL.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    if (!surface_) {
        // Zeroed, so a failed read-back returns transparent black.
        std::uint8_t pixel[4] = {};
        const SDL_Rect one{x, y, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, pixel, 4);
        return TRgba{pixel[0], pixel[1], pixel[2], pixel[3]};
    }
    // Queued geometry is drawn first, or the surface would still lack it.
    SDL_RenderFlush(renderer_);
    // The byte offset is y × pitch + x × 4. RGBA32 keeps the bytes in R, G, B, A order, so they
    // map straight onto TRgba.
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + static_cast<std::size_t>(y) * surface_->pitch;
    const std::uint8_t* pixel = row + static_cast<std::size_t>(x) * 4;
    return TRgba{pixel[0], pixel[1], pixel[2], pixel[3]};
}
