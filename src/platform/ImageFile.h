// Decoding the game's image files (PNG and JPEG, the only formats it ships) into plain RGBA pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Straight (not premultiplied) RGBA, 4 bytes per pixel, rows top to bottom.
struct TPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;

    bool Empty() const { return Width <= 0 || Height <= 0; }
};

// The longest side of any image the game reads: its largest pictures are 800 pixels wide and
// its font strips somewhat wider; a header claiming more is refused before anything is allocated.
constexpr std::uint32_t kMaxImageSide = 4096;

// Decodes by content (PNG or JPEG signature); sourceName is used in error messages.
// Throws TFileError naming sourceName for anything that is not a complete, valid image of at
// most kMaxImageSide on a side, also when memory runs out.
TPixels DecodeImage(const std::vector<std::uint8_t>& bytes, const std::string& sourceName);
TPixels DecodePng(const std::vector<std::uint8_t>& bytes, const std::string& sourceName);
TPixels DecodeJpeg(const std::vector<std::uint8_t>& bytes, const std::string& sourceName);

// Reads and decodes a file; errors name the file.
TPixels LoadImageFile(const std::string& path);
