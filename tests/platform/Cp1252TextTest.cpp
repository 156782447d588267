// The game's texts are Windows-1252 bytes: one converter brings them to and from UTF-8 at the
// edges (typed text, file names) and upper-cases them.
#include "platform/Cp1252Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Cp1252Text, GermanTextRoundTripsThroughUtf8)
{
    const std::string utf8 = "Größe: 5 € – „Äpfel“ über Straße";
    const std::string cp1252 = Cp1252FromUtf8(utf8);
    EXPECT_EQ(cp1252, "Gr\xF6\xDF" "e: 5 \x80 \x96 \x84\xC4pfel\x93 \xFC" "ber Stra\xDF" "e");
    EXPECT_EQ(Utf8FromCp1252(cp1252), utf8);
}

TEST(Cp1252Text, UnmappableAndBrokenInputBecomesQuestionMarks)
{
    EXPECT_EQ(Cp1252FromUtf8("a\xE2\x98\x83" "b"), "a?b");       // a snowman has no byte
    EXPECT_EQ(Cp1252FromUtf8("a\xC3"), "a?");                    // cut short
    EXPECT_EQ(Cp1252FromUtf8("\xFF" "x"), "?x");                 // not UTF-8 at all
    EXPECT_EQ(Cp1252FromUtf8("\xF0\x9F\x8D\x8E"), "?");          // outside the basic plane
    EXPECT_EQ(Cp1252FromUtf8("\xC0\xAF"), "?");                    // an overlong '/'
    EXPECT_EQ(Utf8FromCp1252("\x81"), "\xEF\xBF\xBD");           // an unassigned byte
    EXPECT_EQ(Cp1252FromUtf8(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(Cp1252Text, UpperCaseKnowsTheGermanLetters)
{
    EXPECT_EQ(Cp1252Upper(Cp1252FromUtf8("äöü ß é ÿ š abc ÷")), Cp1252FromUtf8("ÄÖÜ ß É Ÿ Š ABC ÷"));
}

// What the window hands on as key presses: every character of one text event, in order, and
// nothing for a character no key of the game could stand for.
TEST(Cp1252Text, TypedTextKeepsEveryCharacterAndDropsWhatTheCodePageLacks)
{
    struct Case {
        const char* what;
        std::string utf8;
        std::string keys;
    };
    const Case cases[] = {
        {"two characters in one event", "m\xC3\xBC", "m\xFC"},
        {"German capitals and sharp s", "\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F", "\xC4\xD6\xDC\xDF"},
        {"an emoji between letters", "a\xF0\x9F\x98\x80" "b", "ab"},
        {"only an emoji", "\xF0\x9F\x98\x80", ""},
        {"the euro sign", "\xE2\x82\xAC", "\x80"},
        {"cut short", "a\xC3", "a"},
    };
    for (const Case& c : cases) EXPECT_EQ(Cp1252KeysFromUtf8(c.utf8), c.keys) << c.what;
}

}  // namespace
