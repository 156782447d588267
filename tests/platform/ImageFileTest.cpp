// Decoding image files: good files come out pixel for pixel, broken ones give an error
// that names the file.
#include "platform/ImageFile.h"
#include "platform/PlatformError.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <png.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>

namespace {

// Red rises 20 per column and green 20 per row, so the 9 by 7 image used here tops out at 160 and
// 120, inside a byte. Alpha falls 10 per column, from 255 down to 175, so any loss or
// premultiplying of alpha would show in the comparison.
TPixels gradient(int width, int height)
{
    return MakePixels(width, height, [](int x, int y) {
        return TRgba{static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 20), 128,
                     static_cast<std::uint8_t>(255 - x * 10)};
    });
}

TEST(ImageFile, PngKeepsEveryPixelAndItsAlpha)
{
    const TPixels original = gradient(9, 7);
    const TTempFile file("Good.png", EncodePng(original));
    const TPixels decoded = LoadImageFile(file.Path());
    EXPECT_EQ(decoded.Width, 9);
    EXPECT_EQ(decoded.Height, 7);
    // Comparing the whole byte vectors checks every channel of every pixel, including alpha, with
    // no tolerance.
    EXPECT_EQ(decoded.Rgba, original.Rgba);
}

TEST(ImageFile, JpegDecodesOpaqueAndCloseToTheOriginal)
{
    // Two flat halves, red in columns 0 to 7 and blue in 8 to 15, all opaque.
    const TPixels original = MakePixels(16, 8, [](int x, int) {
        return x < 8 ? TRgba{200, 40, 40, 255} : TRgba{40, 40, 200, 255};
    });
    const TTempFile file("Good.jpg", EncodeJpeg(original));
    const TPixels decoded = LoadImageFile(file.Path());
    ASSERT_EQ(decoded.Width, 16);
    ASSERT_EQ(decoded.Height, 8);
    // Offsets are (row × width + column) × 4 bytes: row 3, column 2 lies in the red half and
    // column 13 in the blue half. Both are well away from the colour edge between columns 7 and 8,
    // so JPEG's loss stays within the tolerance of 12.
    const std::uint8_t* left = &decoded.Rgba[(3 * 16 + 2) * 4];
    const std::uint8_t* right = &decoded.Rgba[(3 * 16 + 13) * 4];
    EXPECT_NEAR(left[0], 200, 12);
    EXPECT_NEAR(right[2], 200, 12);
    // JPEG holds no alpha, so the decoded pixels must come out fully opaque.
    EXPECT_EQ(left[3], 255);
}

TEST(ImageFile, BrokenFilesGiveAnErrorNamingTheFile)
{
    std::vector<std::uint8_t> png = EncodePng(gradient(20, 20));
    std::vector<std::uint8_t> jpeg = EncodeJpeg(gradient(20, 20));
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The cases cover no bytes, text, a PNG cut in half, only the PNG signature, a JPEG cut in
    // half and only the JPEG start marker. Each one must throw TFileError rather than return
    // pixels.
    const Case cases[] = {
        {"Empty.png", {}},
        {"Text.png", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd'}},
        {"HalfPng.png", std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2))},
        {"HeaderOnly.png", std::vector<std::uint8_t>(png.begin(), png.begin() + 8)},
        {"HalfJpeg.jpg", std::vector<std::uint8_t>(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2))},
        {"MagicOnly.jpg", {0xFF, 0xD8, 0xFF}},
    };
    for (const Case& c : cases) {
        const TTempFile file(c.name, c.bytes);
        try {
            LoadImageFile(file.Path());
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining cases.
            ADD_FAILURE() << c.name << " decoded without error";
        } catch (const TFileError& error) {
            // The message must contain the full path of the temporary file, not just its name.
            EXPECT_NE(std::string(error.what()).find(file.Path()), std::string::npos) << error.what();
        }
    }
}

// Other pixel layouts a PNG may hold come out as the same straight RGBA.
TEST(ImageFile, PngLayoutsDecodeToRgba)
{
    // Red, green and blue are equal in every pixel, so a grey-only PNG can hold the same picture.
    // Alpha is 255 minus that value, so it varies too.
    const TPixels original = MakePixels(5, 3, [](int x, int y) {
        const auto v = static_cast<std::uint8_t>(x * 40 + y * 10);
        return TRgba{v, v, v, static_cast<std::uint8_t>(255 - v)};
    });
    // These formats have 1, 2, 3 and 4 channels, with alpha in the even ones.
    const png_uint_32 formats[] = {PNG_FORMAT_GRAY, PNG_FORMAT_GA, PNG_FORMAT_RGB, PNG_FORMAT_RGBA};
    for (const png_uint_32 format : formats) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        image.width = 5;
        image.height = 3;
        image.format = format;
        std::vector<std::uint8_t> source;
        const int channels = static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(format));
        for (std::size_t i = 0; i < original.Rgba.size(); i += 4) {
            // Colour formats copy R, G and B. Grey formats take R alone, which equals the other
            // two.
            if (channels >= 3) source.insert(source.end(), {original.Rgba[i], original.Rgba[i + 1], original.Rgba[i + 2]});
            else source.push_back(original.Rgba[i]);
            // Gray+alpha (2 channels) and RGBA (4 channels) carry alpha. The odd counts have none.
            if (channels % 2 == 0) source.push_back(original.Rgba[i + 3]);
        }
        // A 64 KiB buffer is ample for 5 by 3 pixels. On success the write call replaces size with
        // the byte count written, and the resize trims the buffer to it.
        png_alloc_size_t size = 1 << 16;
        std::vector<std::uint8_t> bytes(size);
        // The zeros ask for no 8-bit conversion and a row stride computed from the width, and
        // there is no colour map.
        ASSERT_TRUE(png_image_write_to_memory(&image, bytes.data(), &size, 0, source.data(), 0, nullptr)) << format;
        bytes.resize(size);
        const TPixels decoded = DecodeImage(bytes, "Layout.png");
        ASSERT_EQ(decoded.Width, 5);
        ASSERT_EQ(decoded.Height, 3);
        for (std::size_t i = 0; i < decoded.Rgba.size(); i += 4) {
            EXPECT_EQ(decoded.Rgba[i], original.Rgba[i]) << format;
            // Blue is compared with the original red, because every source pixel is grey.
            EXPECT_EQ(decoded.Rgba[i + 2], original.Rgba[i]) << format;
            // Formats without alpha must decode as opaque 255.
            EXPECT_EQ(decoded.Rgba[i + 3], channels % 2 == 0 ? original.Rgba[i + 3] : 255) << format;
        }
    }
}

// A PNG chunk: length, type, data, CRC over type and data.
void appendChunk(std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data,
                 std::uint32_t claimedLength)
{
    // The length goes first, big-endian. It is the claimed value, not data.size(), so a caller can
    // write a chunk that lies about its size.
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(claimedLength >> shift));
    std::vector<std::uint8_t> crcd(type, type + 4);
    crcd.insert(crcd.end(), data.begin(), data.end());
    png.insert(png.end(), crcd.begin(), crcd.end());
    // zlib's crc32 is seeded with 0 and covers the four type bytes plus the data, as PNG requires.
    const auto crc = static_cast<std::uint32_t>(crc32(0, crcd.data(), static_cast<uInt>(crcd.size())));
    for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<std::uint8_t>(crc >> shift));
}

std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height)
{
    // The eight-byte PNG file signature.
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> ihdr;
    for (const std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) ihdr.push_back(static_cast<std::uint8_t>(v >> shift));
    // Bit depth 8 and colour type 6 (RGBA), then default compression, filter and interlace. With
    // the 8 bytes of width and height this gives the 13 bytes passed as IHDR's length.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    appendChunk(png, "IHDR", ihdr, 13);
    return png;
}

// Headers found by fuzzing that made the decoders allocate gigabytes before reading a pixel:
// each is refused as a bad file, with the file named. The test runs with a small allocation
// limit under AddressSanitizer, so a decoder that still allocated first would abort it.
TEST(ImageFile, HeadersAskingForHugeBuffersAreRefusedUnread)
{
    // At 63480 × 65285 pixels × 4 bytes, a full RGBA buffer would take about 16.6 GB.
    std::vector<std::uint8_t> hugePng = pngHeader(63480, 65285);
    // A small IDAT follows, so the file reaches image data only after IHDR has announced the huge
    // size.
    appendChunk(hugePng, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01}, 8);
    std::vector<std::uint8_t> hugeChunk = pngHeader(4, 4);
    // These four bytes sit where appendChunk puts the big-endian length. They claim a huge sPLT
    // chunk, and no data or CRC follows.
    hugeChunk.insert(hugeChunk.end(), {0x7F, 0xFF, 0xFF, 0x00, 's', 'P', 'L', 'T'});
    std::vector<std::uint8_t> hugeText = pngHeader(4, 4);
    hugeText.insert(hugeText.end(), {0x7F, 0xFF, 0xFF, 0x00, 'i', 'T', 'X', 't'});

    std::vector<std::uint8_t> hugeJpeg = EncodeJpeg(gradient(8, 8));
    // The search scans for the start-of-frame marker. The bound i + 8 keeps all four overwritten
    // bytes inside the buffer.
    for (std::size_t i = 0; i + 8 < hugeJpeg.size(); ++i)
        if (hugeJpeg[i] == 0xFF && hugeJpeg[i + 1] == 0xC0) {   // start of frame: height, width
            // Both sides become 0xFFDC, that is 65500, about 4.3 billion pixels. Only the first
            // marker found is patched.
            hugeJpeg[i + 5] = 0xFF;
            hugeJpeg[i + 6] = 0xDC;
            hugeJpeg[i + 7] = 0xFF;
            hugeJpeg[i + 8] = 0xDC;
            break;
        }
    std::vector<std::uint8_t> bitmap = {'B', 'M', 25, 0, 0, 0, 0, 0, 0, 0, 26, 0, 0, 0, 12, 0, 0, 0,
                                        0xFF, 0x7F, 0xFF, 0x7F, 1, 0, 24};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"Huge.png", hugePng}, {"HugeChunk.png", hugeChunk}, {"HugeText.png", hugeText},
        {"Huge.jpg", hugeJpeg}, {"Bitmap.bmp", bitmap},
    };
    // DecodeImage takes bytes and a name with no file, so the error must carry the given name.
    for (const Case& c : cases) {
        try {
            DecodeImage(c.bytes, c.name);
            ADD_FAILURE() << c.name << " decoded without error";
        } catch (const TFileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.name), std::string::npos) << error.what();
        }
    }
}

// The largest side the game allows still decodes.
TEST(ImageFile, TheLargestAllowedSideDecodes)
{
    // x is cast to a byte, so the red channel wraps every 256 columns across the width.
    const TPixels wide = MakePixels(static_cast<int>(kMaxImageSide), 2, [](int x, int) {
        return TRgba{static_cast<std::uint8_t>(x), 0, 0, 255};
    });
    const TPixels decoded = DecodeImage(EncodePng(wide), "Wide.png");
    EXPECT_EQ(decoded.Width, static_cast<int>(kMaxImageSide));
    // Equal bytes show that a side equal to kMaxImageSide is still accepted, so the limit is
    // inclusive.
    EXPECT_EQ(decoded.Rgba, wide.Rgba);
}

TEST(ImageFile, AMissingFileGivesAnErrorNamingIt)
{
    try {
        // The folder does not exist, so opening fails before any decoding.
        LoadImageFile("/nonexistent/folder/Missing.png");
        FAIL() << "no error";
    } catch (const TFileError& error) {
        // Only the file name is checked, not the whole path.
        EXPECT_NE(std::string(error.what()).find("Missing.png"), std::string::npos);
    }
}

}  // namespace
