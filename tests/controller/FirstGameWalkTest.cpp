// A first game from a fresh start, through every menu, to the files it leaves behind and a
// second start that greets the same player.
#include "MenuGame.h"

#include "controller/GameOptionsClass.h"
#include "controller/PlayerRecordClass.h"

namespace {

using FirstGame = MenuGame;

TEST_F(FirstGame, WalksThroughEveryMenuAndLeavesTheExpectedFiles)
{
    Start();
    ToFirstPlayerWindow();
    EXPECT_TRUE(window.FullScreenNow) << "the options start in full screen";
    Type("M\xFCller");   // as the window hands on "Müller"
    Key(kKeyReturn);
    Settle(gsMenu);
    EXPECT_EQ(form->Session().LastPlayerName + "!", "M\xDCLLER!");
    TMenuControls& m = Menus();

    // Options: effects two steps down, music off, windowed, no tutorial; the mode question.
    Click(m.MainMenu.Options);
    Settle(gsOptions);
    Click(m.Options.EffectsMinus);
    Click(m.Options.EffectsMinus);
    for (TGameCheckBox* box : {&m.Options.Music, &m.Options.FullScreen, &m.Options.Tutorial}) {
        form->MouseMove(box->Left + 5, box->Top + 5);
        form->MouseDown(kMouseLeft, box->Left + 5, box->Top + 5);
    }
    Click(m.Options.OK);
    Settle(gsConfirmWindow);
    EXPECT_EQ(m.Confirm.MessageKind(), 4);
    Click(m.Confirm.PositiveButton());
    Settle(gsMenu);
    EXPECT_FALSE(window.FullScreenNow);
    const std::vector<std::uint8_t> options = {1, 0, 0, 0, 60, 0, 0, 0, 70, 0, 0, 0, 0, 1, 0, 0};
    EXPECT_EQ(SavedFile("Options.dat"), options);

    Click(m.MainMenu.HighScores);
    Settle(gsHighScores);
    Click(m.HighScores.Button);
    Settle(gsMenu);

    Click(m.MainMenu.Help);
    Settle(gsHelp);
    Click(m.HelpNext);
    Frames(15);
    EXPECT_EQ(form->HelpPages().PageIdx, 2);
    EXPECT_EQ(form->HelpPages().PageAlpha(2), 255);
    Click(m.HelpPrev);
    EXPECT_EQ(form->HelpPages().PageIdx, 1);
    Click(m.HelpDone);
    Settle(gsMenu);

    Click(m.MainMenu.Options);
    Settle(gsOptions);
    Click(m.Options.Credits);
    Settle(gsCredits);
    Frames(60);
    Click(m.Credits.Button);
    Settle(gsMenu);

    // Another player comes and goes again.
    Click(m.MainMenu.ChangePlayer);
    Settle(gsPlayerSelect);
    EXPECT_EQ(SavedFile("M\xC3\x9CLLER.sav").size(), 1360u) << "saved as the list opens";
    Click(m.NameList.New);
    Settle(gsAddPlayer);
    Type("Bert");
    Key(kKeyReturn);
    Settle(gsPlayerSelect);
    EXPECT_EQ(form->Session().Names.SelectedName(), "BERT");
    Click(m.NameList.Delete);
    Settle(gsConfirmWindow);
    EXPECT_EQ(m.Confirm.MessageKind(), 2);
    Click(m.Confirm.PositiveButton());
    Settle(gsPlayerSelect);
    EXPECT_FALSE(form->Session().Names.ContainsName("BERT"));
    Click(m.NameList.OK);
    Settle(gsMenu);
    EXPECT_EQ(form->Session().Progress.LoadedPlayerName(), "M\xDCLLER");

    Click(m.MainMenu.Exit);
    Settle(gsConfirmWindow);
    EXPECT_EQ(m.Confirm.MessageKind(), 1);
    Click(m.Confirm.PositiveButton());
    Frames(30);
    ASSERT_FALSE(form->KeepRunning());
    form->FormClose();

    const std::vector<std::uint8_t> names = SavedFile("Names.dat");
    ASSERT_EQ(names.size(), 102u);
    EXPECT_EQ(std::vector<std::uint8_t>(names.begin(), names.begin() + 7),
              (std::vector<std::uint8_t>{0x06, 0x4D, 0xDC, 0x4C, 0x4C, 0x45, 0x52}));
    EXPECT_EQ(names[17], 0) << "Bert's slot is empty again";
    EXPECT_EQ(SavedFile("M\xC3\x9CLLER.sav").size(), 1360u);
    EXPECT_FALSE(HasSavedFile("BERT.sav"));
    EXPECT_EQ(SavedFile("HighScores.dat").size(), 1300u);
    EXPECT_EQ(SavedFile("Options.dat"), options);
    EXPECT_FALSE(DecodePlayerRecord(SavedFile("M\xC3\x9CLLER.sav"), NewPlayerRecord()).TutorialEnabled);

    // The next start greets the same player, with the tutorial still off.
    form.reset();
    Start();
    ToMenu();
    EXPECT_EQ(form->Session().LastPlayerName + "!", "M\xDCLLER!");
    EXPECT_FALSE(form->Tutorial().Enabled);
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_TRUE(errors.str().empty()) << errors.str();
}

// A run in which nobody is added leaves the empty list as it found it.
TEST_F(FirstGame, ARunThatAddsNobodyLeavesTheListEmpty)
{
    Start();
    ToFirstPlayerWindow();
    form->FormClose();
    EXPECT_TRUE(SavedFile("Names.dat").empty());
}

}  // namespace
