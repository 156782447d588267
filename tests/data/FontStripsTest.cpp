// The generated glyph strips: one tile per character, each glyph's ink inside its tile and
// within the width the text layout gives it, so letters never overlap or get cut.
#include "engine/GameFontTables.h"
#include "engine/ImageTable.h"
#include "platform/ImageFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Faint antialiasing at an edge is not ink a reader would see.
constexpr int kInkAlpha = 24;

// Every strip of every font with the characters it draws, in tile order.
std::map<std::string_view, std::pair<TGameFontKind, std::string>> glyphStrips()
{
    std::map<std::string_view, std::pair<TGameFontKind, std::string>> strips;
    for (int font = 0; font < GameFontKindCount; ++font) {
        const auto kind = static_cast<TGameFontKind>(font);
        for (char c : FontCharacters(kind)) {
            auto& strip = strips[FontGlyphImage(kind, c)];
            strip.first = kind;
            strip.second += c;
        }
    }
    // The panel text's yellow strip has the white one's layout.
    strips["GlobalFontYellow"] = strips["GlobalFontWhite"];
    return strips;
}

TEST(FontStrips, EveryGlyphSitsInsideItsTileAndItsAdvance)
{
    const auto strips = glyphStrips();
    ASSERT_EQ(strips.size(), 6u);
    for (const auto& [name, strip] : strips) {
        const auto& [font, characters] = strip;
        const TImageRow* row = FindImageRow(name);
        ASSERT_NE(row, nullptr) << name;
        const std::string file = std::string(VERDALUNE_DATA_DIR) + "/" + std::string(ImageFolderPath(row->Folder)) +
                                 std::string(name) + std::string(ImageFileExtension(row->FileType));
        const TPixels pixels = LoadImageFile(file);
        ASSERT_EQ(pixels.Width, row->TileWidth * static_cast<int>(characters.size())) << file;
        ASSERT_EQ(pixels.Height, row->TileHeight) << file;

        for (std::size_t tile = 0; tile < characters.size(); ++tile) {
            const char c = characters[tile];
            ASSERT_EQ(FontGlyph(font, c), static_cast<int>(tile)) << file;
            const int advance = FontWidth(font, c);
            int inkLeft = row->TileWidth, inkRight = -1, inkTop = row->TileHeight, inkBottom = -1;
            for (int y = 0; y < row->TileHeight; ++y)
                for (int x = 0; x < row->TileWidth; ++x) {
                    const std::size_t at = (static_cast<std::size_t>(y) * pixels.Width + tile * row->TileWidth + x) * 4;
                    if (pixels.Rgba[at + 3] < kInkAlpha) continue;
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                    inkTop = std::min(inkTop, y);
                    inkBottom = std::max(inkBottom, y);
                }
            const std::string what = file + " character " + std::to_string(static_cast<unsigned char>(c));
            if (c == ' ') {
                EXPECT_EQ(inkRight, -1) << what;
                continue;
            }
            ASSERT_GE(inkRight, 0) << what << " has no ink";
            EXPECT_LT(inkRight, advance) << what;
            EXPECT_GT(inkTop, 0) << what << " touches the tile's top";
            EXPECT_LT(inkBottom, row->TileHeight - 1) << what << " touches the tile's bottom";
        }
    }
}

}  // namespace
