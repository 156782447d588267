// The generated glyph strips: one tile per character, each glyph's ink inside its tile and
// within the width the text layout gives it, so letters never overlap or get cut.
#include "engine/GameFontTables.h"
#include "platform/ImageFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TStrip {
    const char* File;
    TGameFontKind Font;
    bool StoryCapitals;
    int TileWidth, TileHeight;
};

constexpr TStrip kStrips[] = {
    {"Images/CommentFont.png", fkAirstripComment, false, 35, 35},
    {"Images/GlobalFontWhite.png", fkAirstripNormal, false, 19, 24},
    {"Images/GlobalFontYellow.png", fkAirstripNormal, false, 19, 24},
    {"Images/ComicFont.png", fkComic, false, 13, 20},
    {"Images/Story/StoryFont_Caps.png", fkBlackadder, true, 33, 44},
    {"Images/Story/StoryFont.png", fkBlackadder, false, 20, 44},
};

// Faint antialiasing at an edge is not ink a reader would see.
constexpr int kInkAlpha = 24;

TEST(FontStrips, EveryGlyphSitsInsideItsTileAndItsAdvance)
{
    for (const TStrip& strip : kStrips) {
        const TPixels pixels = LoadImageFile(std::string(VERDALUNE_DATA_DIR) + "/" + strip.File);
        std::string characters;
        for (char c : FontCharacters(strip.Font))
            if (strip.Font != fkBlackadder || IsStoryCapital(c) == strip.StoryCapitals) characters += c;
        ASSERT_EQ(pixels.Width, strip.TileWidth * static_cast<int>(characters.size())) << strip.File;
        ASSERT_EQ(pixels.Height, strip.TileHeight) << strip.File;

        for (std::size_t tile = 0; tile < characters.size(); ++tile) {
            const char c = characters[tile];
            ASSERT_EQ(FontGlyph(strip.Font, c), static_cast<int>(tile)) << strip.File;
            const int advance = FontWidth(strip.Font, c);
            int inkLeft = strip.TileWidth, inkRight = -1, inkTop = strip.TileHeight, inkBottom = -1;
            for (int y = 0; y < strip.TileHeight; ++y)
                for (int x = 0; x < strip.TileWidth; ++x) {
                    const std::size_t at = (static_cast<std::size_t>(y) * pixels.Width + tile * strip.TileWidth + x) * 4;
                    if (pixels.Rgba[at + 3] < kInkAlpha) continue;
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
            const std::string what = std::string(strip.File) + " character " + std::to_string(static_cast<unsigned char>(c));
            if (c == ' ') {
                EXPECT_EQ(inkRight, -1) << what;
                continue;
            }
            ASSERT_GE(inkRight, 0) << what << " has no ink";
            EXPECT_LT(inkRight, advance) << what;
            EXPECT_GT(inkTop, 0) << what << " touches the tile's top";
            EXPECT_LT(inkBottom, strip.TileHeight - 1) << what << " touches the tile's bottom";
        }
    }
}

}  // namespace
