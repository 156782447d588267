// Every narration fits under its picture in the story font and loses no letter to the font.
#include "engine/GameFontTables.h"
#include "story/StoryTexts.h"

#include <gtest/gtest.h>

#include <string>

TEST(StoryTexts, EveryNarrationFitsTheBandInTheStoryFontsOwnLetters)
{
    int texts = 0;
    for (int strip = 1; strip <= kComicStripCount; ++strip)
        for (int k = 1; k <= StoryNarrationCount(strip); ++k) {
            SCOPED_TRACE("strip " + std::to_string(strip) + ", narration " + std::to_string(k));
            const std::string_view text = StoryNarration(strip, k);
            ++texts;
            ASSERT_FALSE(text.empty());
            EXPECT_LE(text.size(), 180u);
            EXPECT_LE(StoryTextLines(text), kNarrationMaxLines);
            EXPECT_LE(StoryTextWidth(text), kNarrationMaxWidth);
            // A letter the font lacks would silently vanish from the sentence.
            for (char c : text) {
                if (c == '|') continue;
                EXPECT_TRUE(FontHasCharacter(fkBlackadder, c)) << "character " << int(static_cast<unsigned char>(c));
            }
            EXPECT_EQ(text.find("||"), std::string_view::npos) << "no empty line";
            const TNarrationPlace at = StoryNarrationPlace(text);
            EXPECT_GE(at.X, 40);
            EXPECT_GE(at.Y, kNarrationTop);
            EXPECT_LE(at.Y + StoryTextLines(text) * kNarrationVertSpace, 600);
        }
    EXPECT_EQ(texts, 51);
    EXPECT_EQ(StoryNarration(0, 1), "");
    EXPECT_EQ(StoryNarration(1, 10), "");
    EXPECT_EQ(StoryNarrationCount(7), 0);
}

TEST(StoryTexts, LinesAreMeasuredAsTheNarrationDrawsThem)
{
    // Spacing after every letter, and the story font's kerning before some.
    EXPECT_EQ(StoryLineWidth("a"), FontWidth(fkBlackadder, 'a') + 1);
    EXPECT_EQ(StoryLineWidth("fa"), FontKerning(fkBlackadder, 'f') + FontWidth(fkBlackadder, 'f') + 1 +
                                        FontWidth(fkBlackadder, 'a') + 1);
    EXPECT_EQ(StoryTextWidth("a|ab|a"), StoryLineWidth("ab"));
    EXPECT_EQ(StoryTextLines("a|b|c"), 3);
    EXPECT_EQ(StoryTextLines(""), 0);
}
