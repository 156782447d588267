// Image decoding straight on libpng and libjpeg, with their error paths turned into
// exceptions that name the file, so a broken data file gives a message, never a crash.
// A header is trusted with no memory: sizes are checked before anything is allocated.
#include "ImageFile.h"

#include "Files.h"
#include "PlatformError.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace {

// No ancillary chunk of the game's images comes near this; a file claiming more is refused
// before libpng allocates it.
constexpr unsigned kMaxPngChunkBytes = 1u << 20;
// libpng's own buffers (rows, chunk data) stay far below this for the largest allowed side.
constexpr png_alloc_size_t kMaxPngAllocation = 8u << 20;
constexpr int kMaxPngCachedChunks = 64;
// libjpeg's working memory beyond the decoded picture itself.
constexpr long kMaxJpegWorkingBytes = 64L << 20;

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

bool sizeAllowed(std::uint32_t width, std::uint32_t height)
{
    return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide;
}

std::string sizeText(std::uint32_t width, std::uint32_t height)
{
    return std::to_string(width) + " x " + std::to_string(height) + " pixels, at most " +
           std::to_string(kMaxImageSide) + " on a side";
}

// libpng reports errors through a callback that must not return; it jumps back here.
struct PngErrorManager {
    std::jmp_buf jumpBack;
    char message[200];
};

struct PngSource {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at;
};

void pngError(png_structp png, png_const_charp message)
{
    auto* manager = static_cast<PngErrorManager*>(png_get_error_ptr(png));
    std::snprintf(manager->message, sizeof manager->message, "%s", message);
    std::longjmp(manager->jumpBack, 1);
}

void pngWarning(png_structp, png_const_charp) {}

// libpng sizes some chunk buffers from the chunk's declared length before reading it; a null
// here becomes its out-of-memory error instead of a huge allocation.
png_voidp pngMalloc(png_structp, png_alloc_size_t size)
{
    return size <= kMaxPngAllocation ? std::malloc(size) : nullptr;
}

void pngFree(png_structp, png_voidp memory) { std::free(memory); }

std::uint32_t bigEndian32(const std::uint8_t* at)
{
    return std::uint32_t{at[0]} << 24 | std::uint32_t{at[1]} << 16 | std::uint32_t{at[2]} << 8 | at[3];
}

// Every chunk's declared length must fit in what is left of the file; libpng would otherwise
// allocate what a few header bytes claim before finding the file ends.
bool pngChunksFitTheFile(const std::uint8_t* data, std::size_t size)
{
    std::size_t at = 8;
    while (size - at >= 8) {
        const std::uint32_t length = bigEndian32(data + at);
        if (length > size - at - 8) return false;
        if (std::memcmp(data + at + 4, "IEND", 4) == 0) return true;
        at += 8 + std::size_t{length} + std::min<std::size_t>(4, size - at - 8 - length);
    }
    return true;
}

void pngRead(png_structp png, png_bytep out, png_size_t count)
{
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (count > source->size - source->at) png_error(png, "the file ends early");
    std::memcpy(out, source->data + source->at, count);
    source->at += count;
}

// Runs the whole libpng decode in a frame holding only trivially destructible locals, so the
// jump back from the error callback skips no destructor. Limits are set before the header is
// read: libpng refuses larger sides, and any chunk larger than the limit, before allocating.
bool decodePngInto(const std::uint8_t* data, std::size_t size, TPixels& out, char* message, std::size_t messageSize)
{
    PngErrorManager errors;
    std::memset(&errors, 0, sizeof errors);
    PngSource source{data, size, 0};
    if (!pngChunksFitTheFile(data, size)) {
        std::snprintf(message, messageSize, "a chunk is longer than the rest of the file");
        return false;
    }
    png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &errors, pngError, pngWarning, nullptr,
                                               pngMalloc, pngFree);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::snprintf(message, messageSize, "out of memory");
        return false;
    }
    if (setjmp(errors.jumpBack)) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::snprintf(message, messageSize, "%s", errors.message);
        return false;
    }
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_set_chunk_malloc_max(png, kMaxPngChunkBytes);
    png_set_chunk_cache_max(png, kMaxPngCachedChunks);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_read_fn(png, &source, pngRead);
    png_read_info(png, info);

    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (!sizeAllowed(width, height)) png_error(png, sizeText(width, height).c_str());
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);   // only where there is no alpha yet
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) png_error(png, "unsupported pixel format");

    out.Width = static_cast<int>(width);
    out.Height = static_cast<int>(height);
    out.Rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 row = 0; row < height; ++row)
            png_read_row(png, out.Rgba.data() + static_cast<std::size_t>(row) * width * 4, nullptr);
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return true;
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
    info.mem->max_memory_to_use = kMaxJpegWorkingBytes;
    jpeg_read_header(&info, TRUE);
    if (!sizeAllowed(info.image_width, info.image_height)) {
        std::snprintf(errors.message, sizeof errors.message, "%s", sizeText(info.image_width, info.image_height).c_str());
        std::longjmp(errors.jumpBack, 1);
    }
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
    TPixels pixels;
    char message[200] = {};
    if (!decodePngInto(bytes.data(), bytes.size(), pixels, message, sizeof message)) fail(sourceName, message);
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

TPixels DecodeImage(const std::vector<std::uint8_t>& bytes, const std::string& sourceName)
{
    if (bytes.empty()) fail(sourceName, "the file is empty");
    try {
        if (hasPngSignature(bytes)) return DecodePng(bytes, sourceName);
        if (hasJpegSignature(bytes)) return DecodeJpeg(bytes, sourceName);
    } catch (const std::bad_alloc&) {
        fail(sourceName, "not enough memory to decode it");
    }
    fail(sourceName, "not a PNG or JPEG image");
}

TPixels LoadImageFile(const std::string& path)
{
    return DecodeImage(ReadFileBytes(path), path);
}
