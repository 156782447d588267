// The four fonts' character sets, tiles and widths, and what their filters keep.
#include "engine/GameCommentClass.h"
#include "engine/GameFontTables.h"
#include "engine/ImageTable.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Each character has a tile of its own in the strip it is drawn from: the strips of the image
// table hold exactly the fonts' characters, in order, and no glyph is wider than its tile.
TEST(GameFontTables, EveryCharacterHasItsOwnTileInAGlyphStripOfTheImageTable)
{
    // For each font, tilesUsed counts how many characters have been routed to each strip so far,
    // so the check below forces a strip's tiles to follow the font's character order with no gaps
    // or repeats.
    for (int f = 0; f < GameFontKindCount; ++f) {
        const auto font = static_cast<TGameFontKind>(f);
        std::map<std::string_view, int> tilesUsed;
        for (char ch : FontCharacters(font)) {
            // Failure label built from the font index and the character's unsigned byte value, so
            // bytes above 127 print as numbers rather than raw characters.
            const std::string what = std::to_string(f) + " " + std::to_string(static_cast<unsigned char>(ch));
            const std::string_view strip = FontGlyphImage(font, ch);
            const TImageRow* row = FindImageRow(strip);
            ASSERT_NE(row, nullptr) << strip;
            EXPECT_TRUE(FontHasCharacter(font, ch)) << what;
            // tilesUsed[strip]++ returns the count so far and then increments it; a new key starts
            // at 0, so a strip's first character must be glyph 0, its second glyph 1, and so on.
            EXPECT_EQ(FontGlyph(font, ch), tilesUsed[strip]++) << what;
            EXPECT_GT(FontWidth(font, ch), 0) << what;
            EXPECT_LE(FontWidth(font, ch), row->TileWidth) << what;
        }
        // Once every character is seen, each strip must be a single row with exactly as many
        // columns as characters sent to it, so no strip holds spare tiles.
        for (const auto& [strip, tiles] : tilesUsed) {
            EXPECT_EQ(FindImageRow(strip)->Rows, 1) << strip;
            EXPECT_EQ(FindImageRow(strip)->Columns, tiles) << strip;
        }
    }
}

TEST(GameFontTables, StoryCapitalsHaveTheirOwnStripAndOnlyTheStoryFontKerns)
{
    // One font sends these two bytes to different strips, so the strip is chosen per character and
    // not only per font.
    EXPECT_EQ(FontGlyphImage(fkBlackadder, '\xD6'), "StoryFont_Caps");
    EXPECT_EQ(FontGlyphImage(fkBlackadder, '\xF6'), "StoryFont");
    // Story-font kerning is checked for existence only: at least one of its characters must kern
    // by a nonzero amount, while every character of the other fonts must kern by exactly zero.
    bool storyKerns = false;
    for (int f = 0; f < GameFontKindCount; ++f) {
        const auto font = static_cast<TGameFontKind>(f);
        for (char ch : FontCharacters(font)) {
            if (font == fkBlackadder) storyKerns = storyKerns || FontKerning(font, ch) != 0;
            else EXPECT_EQ(FontKerning(font, ch), 0) << f << " " << ch;
        }
    }
    EXPECT_TRUE(storyKerns);
}

TEST(GameFontTables, FiltersConvertCaseAndDropWhatTheFontCannotDraw)
{
    struct Case {
        TGameFontKind font;
        std::string text;
        std::string filtered;
    };
    // The expectations show the two airstrip fonts upper-casing and dropping characters such as
    // '<', '?' and '#', the comic font keeping case but dropping tab and newline, and the story
    // font keeping brackets but dropping '|'.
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
    // Empty text has width zero whatever the spacing and scale.
    EXPECT_EQ(FontTextWidth(fkAirstripNormal, "", 1, 2.0f), 0);
    // One 'I' with spacing 1 at scale 2 gives (1 + 7) x 2 = 16, the same per-letter advance traced
    // below.
    EXPECT_EQ(FontTextWidth(fkAirstripNormal, "I", 1, 2.0f), 16);
    // Halves go to the even neighbour: (0 + 7) x 0.5 = 3.5 -> 4, (0 + 5) x 0.5 = 2.5 -> 2.
    EXPECT_EQ(FontAdvance(fkAirstripNormal, 'I', 0, 0.5f), 4);
    EXPECT_EQ(FontAdvance(fkAirstripNormal, '|', 0, 0.5f), 2);
    // The hand and the script ignore the scale.
    EXPECT_EQ(FontAdvance(fkComic, 'W', 2, 3.0f), 15);
    EXPECT_EQ(FontAdvance(fkBlackadder, 'M', 0, 0.5f), 33);
    // With no spacing and scale 1, each 'm' advances 18, so two give 36.
    EXPECT_EQ(FontTextWidth(fkAirstripNormal, "mm", 0, 1.0f), 36);
    // The '<' is filtered out before the advances are summed, so the width matches plain "mm".
    EXPECT_EQ(FontTextWidth(fkAirstripNormal, "m<m", 0, 1.0f), 36);
}

TEST(GameFontTables, EveryStandardCommentSurvivesItsFilter)
{
    // Walks every comment type from coGo through coNone inclusive; each standard text must pass
    // the comment font's filter unchanged, so nothing in it is dropped or recased when shown.
    for (int type = coGo; type <= coNone; ++type) {
        const std::string_view text = GameCommentText(static_cast<TGameCommentType>(type));
        EXPECT_EQ(FontFilter(fkAirstripComment, text), text) << type;
    }
}

}  // namespace
