// Decoding image files: good files come out pixel for pixel, broken ones give an error
// that names the file.
#include "platform/ImageFile.h"
#include "platform/PlatformError.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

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
    EXPECT_EQ(decoded.Rgba, original.Rgba);
}

TEST(ImageFile, JpegDecodesOpaqueAndCloseToTheOriginal)
{
    const TPixels original = MakePixels(16, 8, [](int x, int) {
        return x < 8 ? TRgba{200, 40, 40, 255} : TRgba{40, 40, 200, 255};
    });
    const TTempFile file("Good.jpg", EncodeJpeg(original));
    const TPixels decoded = LoadImageFile(file.Path());
    ASSERT_EQ(decoded.Width, 16);
    ASSERT_EQ(decoded.Height, 8);
    const std::uint8_t* left = &decoded.Rgba[(3 * 16 + 2) * 4];
    const std::uint8_t* right = &decoded.Rgba[(3 * 16 + 13) * 4];
    EXPECT_NEAR(left[0], 200, 12);
    EXPECT_NEAR(right[2], 200, 12);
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
            ADD_FAILURE() << c.name << " decoded without error";
        } catch (const TFileError& error) {
            EXPECT_NE(std::string(error.what()).find(file.Path()), std::string::npos) << error.what();
        }
    }
}

TEST(ImageFile, AMissingFileGivesAnErrorNamingIt)
{
    try {
        LoadImageFile("/nonexistent/folder/Missing.png");
        FAIL() << "no error";
    } catch (const TFileError& error) {
        EXPECT_NE(std::string(error.what()).find("Missing.png"), std::string::npos);
    }
}

}  // namespace
