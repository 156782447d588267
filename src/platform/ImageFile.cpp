// Image decoding straight on libpng and libjpeg, with their error paths turned into
// exceptions that name the file, so a broken data file gives a message, never a crash.
#include "ImageFile.h"

#include "Files.h"
#include "PlatformError.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace {

[[noreturn]] void fail(const std::string& sourceName, const std::string& why)
{
    throw TFileError("bad image file " + sourceName + ": " + why);
}

bool hasPngSignature(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

bool hasJpegSignature(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

// libjpeg reports errors through a callback that must not return; it jumps back here.
struct JpegErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jumpBack;
    char message[JMSG_LENGTH_MAX];
    bool warned;
};

void jpegErrorExit(j_common_ptr info)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jumpBack, 1);
}

// A truncated JPEG is only a warning to libjpeg (it pads with grey); for the game's
// data it is a broken file.
void jpegEmitMessage(j_common_ptr info, int level)
{
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    if (level < 0 && !manager->warned) {
        manager->warned = true;
        (*info->err->format_message)(info, manager->message);
    }
}

// Runs the whole libjpeg decode in a frame holding only trivially destructible locals,
// so the jump back from the error callback skips no destructor.
bool decodeJpegInto(const std::uint8_t* data, unsigned long size, TPixels& out, char* message)
{
    jpeg_decompress_struct info;
    JpegErrorManager errors;
    std::memset(&errors, 0, sizeof errors);
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jpegErrorExit;
    errors.base.emit_message = jpegEmitMessage;

    if (setjmp(errors.jumpBack)) {
        jpeg_destroy_decompress(&info);
        std::strncpy(message, errors.message, JMSG_LENGTH_MAX);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);

    out.Width = static_cast<int>(info.output_width);
    out.Height = static_cast<int>(info.output_height);
    out.Rgba.resize(static_cast<std::size_t>(out.Width) * out.Height * 4);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out.Rgba.data() + static_cast<std::size_t>(info.output_scanline) * out.Width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    if (errors.warned) {
        std::strncpy(message, errors.message, JMSG_LENGTH_MAX);
        return false;
    }
    return true;
}

}  // namespace

TPixels DecodePng(const std::vector<std::uint8_t>& bytes, const std::string& sourceName)
{
    if (!hasPngSignature(bytes)) fail(sourceName, "not a PNG image");
    // The simplified API reports errors in the image record instead of jumping.
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        const std::string why = image.message;
        png_image_free(&image);
        fail(sourceName, why);
    }
    image.format = PNG_FORMAT_RGBA;
    TPixels pixels;
    pixels.Width = static_cast<int>(image.width);
    pixels.Height = static_cast<int>(image.height);
    pixels.Rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.Rgba.data(), 0, nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        fail(sourceName, why);
    }
    if (pixels.Empty()) fail(sourceName, "empty image");
    return pixels;
}

TPixels DecodeJpeg(const std::vector<std::uint8_t>& bytes, const std::string& sourceName)
{
    if (!hasJpegSignature(bytes)) fail(sourceName, "not a JPEG image");
    TPixels pixels;
    char message[JMSG_LENGTH_MAX] = {};
    if (!decodeJpegInto(bytes.data(), static_cast<unsigned long>(bytes.size()), pixels, message))
        fail(sourceName, message);
    if (pixels.Empty()) fail(sourceName, "empty image");
    return pixels;
}

TPixels DecodeBmp(const std::vector<std::uint8_t>& bytes, const std::string& sourceName)
{
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') fail(sourceName, "not a bitmap image");
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = stream ? SDL_LoadBMP_RW(stream, 1) : nullptr;
    if (!loaded) fail(sourceName, SDL_GetError());
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) fail(sourceName, SDL_GetError());
    TPixels pixels;
    pixels.Width = rgba->w;
    pixels.Height = rgba->h;
    pixels.Rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    for (int row = 0; row < rgba->h; ++row)
        std::memcpy(pixels.Rgba.data() + static_cast<std::size_t>(row) * rgba->w * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(row) * rgba->pitch,
                    static_cast<std::size_t>(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    if (pixels.Empty()) fail(sourceName, "empty image");
    return pixels;
}

TPixels DecodeImage(const std::vector<std::uint8_t>& bytes, const std::string& sourceName)
{
    if (bytes.empty()) fail(sourceName, "the file is empty");
    if (hasPngSignature(bytes)) return DecodePng(bytes, sourceName);
    if (hasJpegSignature(bytes)) return DecodeJpeg(bytes, sourceName);
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') return DecodeBmp(bytes, sourceName);
    fail(sourceName, "not a PNG, JPEG or BMP image");
}

TPixels LoadImageFile(const std::string& path)
{
    return DecodeImage(ReadFileBytes(path), path);
}
