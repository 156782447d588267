// The game's drawing stack on the headless software renderer, plus small pictures and
// image files made on the spot, for tests that read exact pixels.
#pragma once

#include "engine/OmegaImageList.h"
#include "engine/OmegaScreen.h"
#include "platform/ImageFile.h"
#include "platform/RenderDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct THeadless {
    THeadless();
    std::unique_ptr<TRenderDevice> Device;
    TOmegaScreen Screen;
    TOmegaImageList Images;

    // Opens a frame cleared to the given colour, as the frame handler does.
    void BeginFrame(std::uint8_t red = 0, std::uint8_t green = 0, std::uint8_t blue = 0);
    TRgba Pixel(int x, int y) { return Device->ReadPixel(x, y); }
};

// A picture whose texel (x, y) is colour(x, y).
TPixels MakePixels(int width, int height, const std::function<TRgba(int x, int y)>& colour);

std::vector<std::uint8_t> EncodePng(const TPixels& pixels);
std::vector<std::uint8_t> EncodeJpeg(const TPixels& pixels);

// A file in a fresh temporary folder, removed with the object.
class TTempFile {
public:
    TTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes);
    ~TTempFile();
    const std::string& Path() const { return path_; }

private:
    std::string folder_;
    std::string path_;
};

#include <ostream>
inline void PrintTo(const TRgba& c, std::ostream* out)
{
    *out << "rgba(" << int(c.R) << "," << int(c.G) << "," << int(c.B) << "," << int(c.A) << ")";
}
