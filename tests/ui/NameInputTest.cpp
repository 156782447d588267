// The player-name entry: which characters it takes, its limit, its keys, the cursor's blink
// and the end of a long name that stays in view.
#include "UiTestSupport.h"

#include "platform/InputCodes.h"
#include "ui/NameInputClass.h"

#include <gtest/gtest.h>

namespace {

class NameInput : public ::testing::Test {
protected:
    NameInput()
        : input(sounds.Player())
    {
        input.OnEntryChange = [this](TNameInput&) { ++changes; };
        input.OnEntryConfirmed = [this](TNameInput&) { ++confirmations; };
    }
    TSoundLog sounds;
    TNameInput input;
    int changes = 0;
    int confirmations = 0;
};

TEST_F(NameInput, TypedTextBecomesCapitalsOfTheGameCodePage)
{
    input.TypeText("m\xC3\xBCller");   // "müller" as the platform's text input sends it
    EXPECT_EQ(input.Entry(), "M\xDCLLER");
    EXPECT_EQ(changes, 6);
    input.SetEntry("");
    input.TypeText("st\xC3\xB6\xC3\x9F" "e 7\xC3\xA4");   // ß stays, ö and ä become capitals
    EXPECT_EQ(input.Entry(), "ST\xD6\xDF" "E 7\xC4");
}

TEST_F(NameInput, OnlyBlanksDigitsAndGermanCapitalsEnter)
{
    const char refused[] = {'.', '-', '_', '!', '/', '\\', ':', '\xE9', '\x9F', '\t', kKeyEscape};
    for (char c : refused) input.KeyPress(c);
    EXPECT_EQ(input.Entry(), "");
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(sounds.Names.empty());
}

TEST_F(NameInput, ASeventeenthCharacterOnlyClicks)
{
    input.TypeText("abcdefghijklmnop");
    ASSERT_EQ(input.Entry().size(), 16u);
    EXPECT_TRUE(sounds.Names.empty());
    input.KeyPress('q');
    EXPECT_EQ(input.Entry(), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(sounds.Names, (std::vector<std::string>{"Click"}));
    EXPECT_EQ(changes, 17);
}

TEST_F(NameInput, BackspaceAndEnter)
{
    input.KeyPress(kKeyBackspace);   // nothing to remove, still reported
    EXPECT_EQ(input.Entry(), "");
    EXPECT_EQ(changes, 1);
    input.KeyPress(kKeyReturn);
    input.TypeText("  ");
    EXPECT_TRUE(input.OnlySpaces());
    input.KeyPress(kKeyReturn);
    EXPECT_EQ(confirmations, 0);
    input.TypeText("a");
    input.KeyPress(kKeyBackspace);
    input.KeyPress(kKeyBackspace);
    EXPECT_EQ(input.Entry(), " ");
    input.TypeText("b");
    input.KeyPress(kKeyReturn);
    EXPECT_EQ(confirmations, 1);
}

TEST_F(NameInput, TheCursorBlinksEveryBlinkInterval)
{
    input.SetEntry("ANNA");
    std::vector<bool> visible;
    for (int i = 0; i < 24; ++i) {
        input.Update();
        visible.push_back(input.CursorVisible());
    }
    // 350 ms is reached on the 12th frame of 30 ms.
    for (int i = 0; i < 24; ++i) EXPECT_EQ(visible[i], i < 11 || i == 23) << i;
    EXPECT_EQ(input.ShownText(), "ANNA|");
}

// M is 18 pixels wide: 16 of them are 288, more than the 250 that fit; 13 (234) are shown.
TEST_F(NameInput, ALongNameOfWideLettersIsShownByItsEnd)
{
    ASSERT_EQ(FontWidth(fkAirstripNormal, 'M'), 18);
    input.TypeText("mmmmmmmmmmmmmmmw");
    input.Update();
    EXPECT_EQ(input.ShownText(), "MMMMMMMMMMMMW|");
    input.SetEntry("MMMMMMMMMMMMMM");   // 252: one too wide
    input.Update();
    EXPECT_EQ(input.ShownText(), "MMMMMMMMMMMMM|");
    EXPECT_EQ(input.Entry(), "MMMMMMMMMMMMMM");
}

}  // namespace
