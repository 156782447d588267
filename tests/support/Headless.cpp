/*
 * Builds the game's drawing stack on an 800 by 600 headless render device, and makes test images
 * on the spot. MakePixels turns a colour function into row-major RGBA bytes. EncodePng and
 * EncodeJpeg turn those bytes into file contents in memory. TTempFile writes the contents to a
 * file in a fresh folder and removes the folder when it is destroyed.
 */
#include "Headless.h"

#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <jpeglib.h>

THeadless::THeadless()
    : Device(TRenderDevice::CreateHeadless(800, 600)), Screen(*Device), Images(Screen)
{
}

void THeadless::BeginFrame(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    // With smoothing off, a drawn texel keeps its exact colour, which the pixel reads in the tests
    // compare against.
    Screen.SetSmoothFilter(false);
    Screen.Clear(red, green, blue, 255);
    Screen.BeginScene();
}

TPixels MakePixels(int width, int height, const std::function<TRgba(int x, int y)>& colour)
{
    TPixels pixels;
    pixels.Width = width;
    pixels.Height = height;
    // The size is computed in size_t so the product cannot overflow int; there are four bytes per
    // texel.
    pixels.Rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const TRgba c = colour(x, y);
            // Rows follow one another; for width 3, texel (2, 1) starts at byte (1 * 3 + 2) * 4 =
            // 20.
            std::uint8_t* out = &pixels.Rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            out[0] = c.R;
            out[1] = c.G;
            out[2] = c.B;
            out[3] = c.A;
        }
    return pixels;
}

std::vector<std::uint8_t> EncodePng(const TPixels& pixels)
{
    png_image image;
    // The simplified libpng API needs the png_image zeroed, apart from version.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.Width);
    image.height = static_cast<png_uint_32>(pixels.Height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // A first call with a null buffer only asks for the needed size; a row stride of 0 means rows
    // are packed.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.Rgba.data(), 0, nullptr);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.Rgba.data(), 0, nullptr))
        throw std::runtime_error("test PNG encoding failed");
    // The encoder may use less than the estimate, so the vector is cut to the size actually
    // written.
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> EncodeJpeg(const TPixels& pixels)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and sets size when compression finishes; the buffer is
    // released with free below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(pixels.Width);
    info.image_height = static_cast<JDIMENSION>(pixels.Height);
    info.input_components = 4;
    // JPEG has no alpha, so the fourth byte of each texel is read but dropped.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but only reads them.
        JSAMPROW row = const_cast<std::uint8_t*>(pixels.Rgba.data()) +
                       static_cast<std::size_t>(info.next_scanline) * pixels.Width * 4;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied out before the encoder and its buffer are released.
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

TTempFile::TTempFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "verdalune-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so the pattern must be a writable buffer.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    folder_ = pattern;
    path_ = folder_ + "/" + name;
    std::ofstream out(path_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TTempFile::~TTempFile()
{
    // The error_code overload keeps the destructor from throwing; a failed removal is ignored.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}
