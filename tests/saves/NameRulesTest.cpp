// Names as typed and as stored.
#include "controller/PlayerNames.h"
#include "platform/InputCodes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(NameRules, TypingUpperCasesAndFilters)
{
    std::string entry;
    // Each key is fed alone. Lower-case letters are stored upper-cased, the space is kept, and the
    // trailing punctuation and slash are dropped.
    for (const char key : std::string("m\xFCller \xDF\xE4\xF6!.-/"))
        TypeNameKey(entry, key);
    EXPECT_EQ(entry, "M\xDCLLER \xDF\xC4\xD6");
    // A key outside the name characters is Ignored, and Backspace removes only the last character.
    EXPECT_EQ(TypeNameKey(entry, '\xE9'), TNameKeyResult::Ignored) << "\xC9 is not a name character";
    EXPECT_EQ(TypeNameKey(entry, kKeyBackspace), TNameKeyResult::Removed);
    EXPECT_EQ(entry, "M\xDCLLER \xDF\xC4");
}

TEST(NameRules, SixteenCharactersAtMost)
{
    std::string entry;
    // Sixteen keys are Appended. The seventeenth is Refused, which differs from Ignored, and
    // leaves the entry unchanged.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(TypeNameKey(entry, 'a'), TNameKeyResult::Appended);
    EXPECT_EQ(TypeNameKey(entry, 'b'), TNameKeyResult::Refused) << "the 17th only clicks";
    EXPECT_EQ(entry, std::string(16, 'A'));
}

TEST(NameRules, BlankTextCannotBeConfirmed)
{
    std::string entry;
    // Return is Ignored on empty or all-space text, but a letter with spaces around it can be
    // confirmed.
    EXPECT_EQ(TypeNameKey(entry, kKeyReturn), TNameKeyResult::Ignored);
    entry = "   ";
    EXPECT_EQ(TypeNameKey(entry, kKeyReturn), TNameKeyResult::Ignored);
    entry = " A ";
    EXPECT_EQ(TypeNameKey(entry, kKeyReturn), TNameKeyResult::Confirmed);
}

TEST(NameRules, StorableNames)
{
    struct Case {
        const char* name;
        bool storable;
    };
    // A storable name is upper-case with no space at either end, has no slash, is not dots alone
    // and is at most sixteen characters, so the seventeen-letter case fails.
    const Case cases[] = {
        {"ANNA", true},  {"M\xDCLLER", true}, {"ANNA MARIA 2", true}, {"STRA\xDF" "E", true},
        {"", false},     {"anna", false},     {" ANNA", false},        {"ANNA ", false},
        {"..", false},   {"../X", false},     {"A/B", false},          {"ABCDEFGHIJKLMNOPQ", false},
        {"\xC9MILE", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsStorableName(c.name), c.storable) << c.name;
    // StoredNameOf trims the spaces at both ends and upper-cases the rest, and PlayerFilePath
    // writes the name in its UTF-8 form.
    EXPECT_EQ(StoredNameOf("  stra\xDF" "e  "), "STRA\xDF" "E");
    EXPECT_EQ(PlayerFilePath("/s/", "M\xDCLLER", ".sav"), "/s/M\xC3\x9CLLER.sav");
}

}  // namespace
