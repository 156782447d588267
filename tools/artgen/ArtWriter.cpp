/*
 * Turns catalogue images into file bytes. RenderArtSurface gives each tile its own translated,
 * scaled and clipped cell on a Cairo surface and calls the image's painter there. RenderArtFile
 * converts that surface from premultiplied ARGB to straight RGBA and encodes JPEG images as JPEG
 * and every other format as PNG. EncodeSurfacePng does the same conversion and PNG encoding for
 * any surface. WriteIfChanged compares the bytes with the file on disk and replaces it through a
 * temporary file only when they differ.
 */
#include "ArtWriter.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>

namespace {

// Quality on libjpeg's 0 to 100 scale, used together with optimized Huffman coding below.
constexpr int kJpegQuality = 92;

// Cairo keeps premultiplied native-endian ARGB; files want straight RGBA bytes.
std::vector<std::uint8_t> straightRgba(cairo_surface_t* surface)
{
    // Flushes so that pending drawing is in the pixel data before it is read directly.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Rows are stride bytes apart, which can exceed width times 4. Each pixel is read as one
        // native-endian 32-bit word with alpha in the top byte.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t argb = row[x];
            const std::uint32_t a = argb >> 24;
            std::uint32_t r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            // Undoes premultiplication with rounding: alpha 128 and stored red 64 give (64 x 255 +
            // 64) / 128 = 128. Fully transparent pixels get colour 0.
            if (a != 0 && a != 255) {
                r = (r * 255 + a / 2) / a;
                g = (g * 255 + a / 2) / a;
                b = (b * 255 + a / 2) / a;
            } else if (a == 0) {
                r = g = b = 0;
            }
            std::uint8_t* out = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Clamps because a stored channel larger than alpha would exceed 255 after the
            // division.
            out[0] = static_cast<std::uint8_t>(r > 255 ? 255 : r);
            out[1] = static_cast<std::uint8_t>(g > 255 ? 255 : g);
            out[2] = static_cast<std::uint8_t>(b > 255 ? 255 : b);
            out[3] = static_cast<std::uint8_t>(a);
        }
    }
    return rgba;
}

std::vector<std::uint8_t> encodePng(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // The first call, with a null buffer, only measures the encoded size. The second writes into a
    // buffer of that size and may lower size, hence the resize. A row stride of 0 means rows are
    // packed.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgba.data(), 0, nullptr))
        throw std::runtime_error(std::string("PNG encoding failed: ") + image.message);
    bytes.resize(size);
    return bytes;
}

std::vector<std::uint8_t> encodeJpeg(const std::vector<std::uint8_t>& rgba, int width, int height)
{
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);   // encoding our own pixels cannot fail short of memory
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // jpeg_mem_dest allocates buffer itself and sets size when compression finishes. The buffer is
    // freed only after its bytes are copied and the compressor is destroyed.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 4;
    // JCS_EXT_RGBA with four components lets libjpeg-turbo read the RGBA rows directly and drop
    // the alpha byte.
    info.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows are width times 4 bytes apart in the packed buffer. JSAMPROW is a non-const pointer
        // type, but the rows are only read.
        JSAMPROW row = const_cast<std::uint8_t*>(rgba.data()) + static_cast<std::size_t>(info.next_scanline) * width * 4;
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

}  // namespace

cairo_surface_t* RenderArtSurface(const TArtImage& image, int scale)
{
    // Sheet size in pixels: for example, 4 columns of 46-pixel tiles at scale 2 give 368 pixels
    // across.
    const int width = image.Columns * image.TileWidth * scale;
    const int height = image.Rows * image.TileHeight * scale;
    const bool opaque = image.Format == ftJpeg;
    cairo_surface_t* surface = cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    for (int tile = 0; tile < image.Columns * image.Rows; ++tile) {
        cairo_save(cr);
        // Tile i sits at column i % Columns and row i / Columns, so with 4 columns tile 5 is in
        // column 1, row 1. The painter then draws in logical units inside the clip and cannot
        // reach a neighbour. Save and restore keep one tile's transform and clip from carrying
        // into the next.
        cairo_translate(cr, (tile % image.Columns) * image.TileWidth * scale, (tile / image.Columns) * image.TileHeight * scale);
        cairo_scale(cr, scale, scale);
        cairo_rectangle(cr, 0, 0, image.TileWidth, image.TileHeight);
        cairo_clip(cr);
        image.PaintTile(cr, tile);
        cairo_restore(cr);
    }
    // Cairo records errors on the context, so one check after all tiles catches a failure in any
    // of them; the surface is destroyed before throwing.
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw std::runtime_error("drawing " + image.Name + " failed: " + cairo_status_to_string(status));
    }
    return surface;
}

std::vector<std::uint8_t> RenderArtFile(const TArtImage& image, int scale)
{
    cairo_surface_t* surface = RenderArtSurface(image, scale);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const bool opaque = image.Format == ftJpeg;
    std::vector<std::uint8_t> rgba = straightRgba(surface);
    // JPEG stores no alpha, so every alpha byte is set to 255 before encoding.
    if (opaque)
        for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    cairo_surface_destroy(surface);
    return opaque ? encodeJpeg(rgba, width, height) : encodePng(rgba, width, height);
}

std::vector<std::uint8_t> EncodeSurfacePng(cairo_surface_t* surface)
{
    return encodePng(straightRgba(surface), cairo_image_surface_get_width(surface),
                     cairo_image_surface_get_height(surface));
}

bool WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    {
        // The existing file is read and closed in its own scope before anything is written.
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            const std::vector<std::uint8_t> old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
            if (old == bytes) return false;
        }
    }
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Writing to path.tmp and then renaming over path keeps a half-written file from ever standing
    // at path.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushes before the stream check so that errors from writing out the buffer show up in
        // it.
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    std::filesystem::rename(temporary, path);
    return true;
}
