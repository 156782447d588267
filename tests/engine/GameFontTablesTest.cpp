// The four fonts' character sets, tiles and widths, and what their filters keep.
#include "engine/GameCommentClass.h"
#include "engine/GameFontTables.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GameFontTables, EveryFontHasItsCharactersTilesAndWidths)
{
    struct Case {
        TGameFontKind font;
        std::size_t characters;
    };
    for (const Case& c : {Case{fkAirstripComment, 46}, Case{fkAirstripNormal, 61}, Case{fkComic, 89},
                          Case{fkBlackadder, 82}}) {
        const std::string_view all = FontCharacters(c.font);
        EXPECT_EQ(all.size(), c.characters) << c.font;
        for (char ch : all) {
            EXPECT_TRUE(FontHasCharacter(c.font, ch)) << c.font << " " << int(static_cast<unsigned char>(ch));
            EXPECT_GT(FontWidth(c.font, ch), 0) << c.font << " " << int(static_cast<unsigned char>(ch));
        }
    }
}

TEST(GameFontTables, TilesAndWidthsOfChosenCharacters)
{
    struct Case {
        TGameFontKind font;
        char character;
        int tile;
        int width;
    };
    const Case cases[] = {
        {fkAirstripComment, 'A', 0, 23},  {fkAirstripComment, '0', 26, 23}, {fkAirstripComment, ' ', 36, 17},
        {fkAirstripComment, '&', 41, 27}, {fkAirstripComment, '\xDF', 45, 22}, {fkAirstripComment, 'M', 12, 35},
        {fkAirstripNormal, '!', 36, 7},   {fkAirstripNormal, '"', 50, 11},  {fkAirstripNormal, '|', 55, 5},
        {fkAirstripNormal, ' ', 56, 7},   {fkAirstripNormal, '\xDF', 60, 13}, {fkAirstripNormal, 'W', 22, 18},
        {fkComic, 'a', 26, 8},            {fkComic, 'i', 34, 3},            {fkComic, '0', 52, 9},
        {fkComic, ' ', 81, 5},            {fkComic, '\xC4', 82, 10},        {fkComic, '\xFC', 88, 8},
        {fkBlackadder, 'A', 0, 27},       {fkBlackadder, '\xDC', 28, 31},   {fkBlackadder, 'a', 0, 10},
        {fkBlackadder, '0', 26, 11},      {fkBlackadder, ' ', 46, 8},       {fkBlackadder, ']', 48, 18},
        {fkBlackadder, '\xFC', 52, 12},   {fkBlackadder, 'M', 12, 33},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FontGlyph(c.font, c.character), c.tile) << c.font << " '" << c.character << "'";
        EXPECT_EQ(FontWidth(c.font, c.character), c.width) << c.font << " '" << c.character << "'";
    }
    EXPECT_EQ(FontGlyphImage(fkBlackadder, '\xD6'), "StoryFont_Caps");
    EXPECT_EQ(FontGlyphImage(fkBlackadder, '\xF6'), "StoryFont");
    EXPECT_EQ(FontKerning(fkBlackadder, 'J'), -7);
    EXPECT_EQ(FontKerning(fkBlackadder, '?'), 3);
    EXPECT_EQ(FontKerning(fkComic, 'J'), 0);
}

TEST(GameFontTables, FiltersConvertCaseAndDropWhatTheFontCannotDraw)
{
    struct Case {
        TGameFontKind font;
        std::string text;
        std::string filtered;
    };
    const Case cases[] = {
        {fkAirstripNormal, "Ab", "AB"},
        {fkAirstripNormal, "a<b", "AB"},
        {fkAirstripNormal, "\xE4\xF6\xFC\xDF", "\xC4\xD6\xDC\xDF"},
        {fkAirstripComment, "los!", "LOS!"},
        {fkAirstripComment, "a?b#c", "ABC"},
        {fkComic, "Hallo\tWelt\n", "HalloWelt"},
        {fkComic, "\xE4\xF6\xFC", "\xE4\xF6\xFC"},
        {fkBlackadder, "[Ja]", "[Ja]"},
        {fkBlackadder, "x|y", "xy"},
    };
    for (const Case& c : cases) EXPECT_EQ(FontFilter(c.font, c.text), c.filtered) << c.text;
}

TEST(GameFontTables, AdvancesRoundAirstripFontsOnlyAndWidthsSumTheFilteredText)
{
    EXPECT_EQ(FontTextWidth(fkAirstripNormal, "", 1, 2.0f), 0);
    EXPECT_EQ(FontTextWidth(fkAirstripNormal, "I", 1, 2.0f), 16);
    // Halves go to the even neighbour: (0 + 7) x 0.5 = 3.5 -> 4, (0 + 5) x 0.5 = 2.5 -> 2.
    EXPECT_EQ(FontAdvance(fkAirstripNormal, 'I', 0, 0.5f), 4);
    EXPECT_EQ(FontAdvance(fkAirstripNormal, '|', 0, 0.5f), 2);
    // The hand and the script ignore the scale.
    EXPECT_EQ(FontAdvance(fkComic, 'W', 2, 3.0f), 15);
    EXPECT_EQ(FontAdvance(fkBlackadder, 'M', 0, 0.5f), 33);
    EXPECT_EQ(FontTextWidth(fkAirstripNormal, "mm", 0, 1.0f), 36);
    EXPECT_EQ(FontTextWidth(fkAirstripNormal, "m<m", 0, 1.0f), 36);
}

TEST(GameFontTables, EveryStandardCommentSurvivesItsFilter)
{
    for (int type = coGo; type <= coNone; ++type) {
        const std::string_view text = GameCommentText(static_cast<TGameCommentType>(type));
        EXPECT_EQ(FontFilter(fkAirstripComment, text), text) << type;
    }
}

}  // namespace
