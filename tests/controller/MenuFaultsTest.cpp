// Faults of the menus that were mended, each shown by what once went wrong.
#include "MenuGame.h"

#include "controller/GameOptionsClass.h"
#include "controller/NameListClass.h"
#include "controller/PlayerRecordClass.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using MenuFaults = MenuGame;

// The very first player can neither cancel nor be talked out of the window by a special name.
TEST_F(MenuFaults, TheFirstPlayersWindowStaysUntilARealNameIsGiven)
{
    Start();
    ToFirstPlayerWindow();
    TAddNameWindow& window = Menus().AddName;
    EXPECT_FALSE(window.Cancel.Enabled);
    Key(kKeyEscape);
    Click(window.Cancel);
    Frames(30);
    EXPECT_EQ(form->Scene(), gsAddInitialPlayer);
    EXPECT_EQ(window.Window.Phase(), TGameMenuWindow::TPhase::Shown);

    Type("golden orchard");
    Key(kKeyReturn);
    Frames(30);
    EXPECT_TRUE(form->Session().Cheats.RichCheat);
    EXPECT_EQ(form->Scene(), gsAddInitialPlayer);
    EXPECT_EQ(window.Window.Phase(), TGameMenuWindow::TPhase::Shown);
    EXPECT_EQ(window.Input.Entry(), "");
    EXPECT_FALSE(window.OK.Enabled);
    EXPECT_TRUE(form->Session().Names.IsEmpty());

    Type("eva");
    Key(kKeyReturn);
    Settle(gsMenu);
    EXPECT_EQ(form->Session().LastPlayerName, "EVA");
}

// A save that fails is told once, and the window or list the player asked for still comes.
TEST_F(MenuFaults, AFailedSaveIsToldOnceAndThePlayerGoesOn)
{
    SavedPlayers({"ANNA"});
    saves.Files[std::string(kSaveFolder) + "ANNA.sav"] = EncodePlayerRecord(NewPlayerRecord());
    Start();
    ToMenu();
    saves.ReadOnly.insert(std::string(kSaveFolder) + "Options.dat");
    Click(Menus().MainMenu.Options);
    Settle(gsOptions);
    Click(Menus().Options.EffectsMinus);
    Click(Menus().Options.OK);
    Settle(gsMenu);
    EXPECT_EQ(messages.size(), 1u);

    saves.ReadOnly.insert(std::string(kSaveFolder) + "ANNA.sav");
    Click(Menus().MainMenu.ChangePlayer);
    Settle(gsPlayerSelect);
    EXPECT_EQ(messages.size(), 2u);
    EXPECT_EQ(Menus().NameList.Window.Phase(), TGameMenuWindow::TPhase::Shown);
}

// The screen mode the player chose is on disk as soon as it changes, and answering "Cancel"
// to the mode question puts the old mode back on disk as well.
TEST_F(MenuFaults, EveryScreenModeChangeIsWrittenAtOnce)
{
    SavedPlayers({"ANNA"});
    Start();
    ToMenu();
    const auto fullScreenOnDisk = [&] { return DecodeOptions(SavedFile("Options.dat")).FullScreen; };
    EXPECT_FALSE(fullScreenOnDisk());
    form->SwitchScreenMode(true, true);
    EXPECT_TRUE(fullScreenOnDisk());
    form->ToggleScreenMode();
    EXPECT_FALSE(fullScreenOnDisk());

    // Full screen asked for, refused by the window: the option keeps the real mode, on disk.
    window.RefuseFullScreen = true;
    form->Session().Options.SetFullScreen(true);
    form->Session().SaveOptions();
    form->SwitchScreenMode(true, true);
    EXPECT_FALSE(fullScreenOnDisk());

    window.RefuseFullScreen = false;
    Click(Menus().MainMenu.Options);
    Settle(gsOptions);
    form->MouseMove(Menus().Options.FullScreen.Left + 5, Menus().Options.FullScreen.Top + 5);
    form->MouseDown(kMouseLeft, Menus().Options.FullScreen.Left + 5, Menus().Options.FullScreen.Top + 5);
    Click(Menus().Options.OK);
    Settle(gsConfirmWindow);
    EXPECT_TRUE(fullScreenOnDisk()) << "OK saved the new mode";
    Click(Menus().Confirm.NegativeButton());
    Settle(gsMenu);
    EXPECT_FALSE(fullScreenOnDisk());
    EXPECT_FALSE(window.FullScreenNow);
}

// A second Enter, or a second click on OK, while the window slides out is not a second answer.
TEST_F(MenuFaults, AWindowOnItsWayOutTakesNoSecondAnswer)
{
    SavedPlayers({"ANNA"});
    Start();
    ToMenu();
    Click(Menus().MainMenu.ChangePlayer);
    Settle(gsPlayerSelect);
    Click(Menus().NameList.New);
    Settle(gsAddPlayer);
    Type("BEN");
    Key(kKeyReturn);
    Key(kKeyReturn);
    Click(Menus().AddName.OK);
    Settle(gsPlayerSelect);
    EXPECT_EQ(form->Session().Names.Name(2), "BEN");
    EXPECT_EQ(form->Session().Names.Name(3), "");
    EXPECT_NE(Menus().Confirm.MessageKind(), 3) << "the name was not found taken by its own second answer";
}

// A press on a button of a scene that was left before the release never clicks it later.
TEST_F(MenuFaults, APressLeftBehindInAnotherSceneNeverClicks)
{
    SavedPlayers({"ANNA"});
    Start();
    ToMenu();
    const TGameButton& exitButton = Menus().MainMenu.Exit;
    MoveOnto(exitButton);
    form->MouseDown(kMouseLeft, exitButton.Left + 5, exitButton.Top + 5);
    ASSERT_TRUE(exitButton.Pressed());
    form->GameScene().SetValue(gsHighScores);
    form->GameScene().SetValue(gsMenu);
    EXPECT_FALSE(exitButton.Pressed());
    form->MouseUp(kMouseLeft, exitButton.Left + 5, exitButton.Top + 5);
    Frames(5);
    EXPECT_EQ(form->Scene(), gsMenu);
}

// A list whose first slot is unreadable still leads to the player listed further down, who is
// loaded and saved like anyone else.
TEST_F(MenuFaults, ABadFirstSlotLeadsToThePlayerBelowIt)
{
    SavedPlayers({"", "", "ANNA"});
    std::vector<std::uint8_t> names = SavedFile("Names.dat");
    names[0] = 200;   // a length the slot cannot hold
    saves.Files[std::string(kSaveFolder) + "Names.dat"] = names;
    Start();
    EXPECT_FALSE(form->Session().NoPlayers);
    ToMenu();
    EXPECT_EQ(form->Session().LastPlayerName, "ANNA");
    Click(Menus().MainMenu.Exit);
    Settle(gsConfirmWindow);
    Click(Menus().Confirm.PositiveButton());
    Frames(30);
    ASSERT_FALSE(form->KeepRunning());
    form->FormClose();
    ASSERT_TRUE(HasSavedFile("ANNA.sav"));
    EXPECT_EQ(SavedFile("ANNA.sav").size(), 1360u);
    EXPECT_EQ(SavedFile("Names.dat")[2 * 17 + 1], 'A') << "slots keep their places";
}

// A fault of any kind in a handler is stopped there; the game goes on.
TEST_F(MenuFaults, AFaultOfAnyKindIsStoppedAtTheBoundary)
{
    SavedPlayers({"ANNA"});
    Start();
    ToMenu();
    form->EntryPoints.EnterMap = [] { throw 42; };
    Click(Menus().MainMenu.Play);
    Settle(gsConfirmWindow);
    Click(Menus().Confirm.PositiveButton());
    Settle(gsMenu);
    EXPECT_NE(errors.str().find("unknown"), std::string::npos) << errors.str();
    EXPECT_TRUE(form->KeepRunning());
    Click(Menus().MainMenu.Options);
    Settle(gsOptions);
}

// A broken picture of the installation ends the game with a message that names it, after
// the player's progress was saved; it is never decoded again.
TEST_F(MenuFaults, ABrokenBackgroundEndsTheGameAfterSaving)
{
    const fs::path broken = fs::temp_directory_path() / ("verdalune-broken-" + std::to_string(::getpid()));
    fs::remove_all(broken);
    fs::copy(MenuInstallationFolder(), broken, fs::copy_options::recursive);
    {
        std::ofstream out(broken / "Images" / "LateLoad" / "ElowaIslandBG.jpg", std::ios::binary | std::ios::trunc);
        out << "not a picture";
    }
    SavedPlayers({"ANNA"});
    Start(broken.string() + "/");
    ThroughTheSplash();
    ASSERT_GT(RunUntil([&] { return !form->KeepRunning(); }), 0);
    EXPECT_TRUE(form->EndedForInstallationFault()) << "the program ends with an error";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("ElowaIslandBG.jpg"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("game_data"), std::string::npos) << messages[0];
    EXPECT_TRUE(HasSavedFile("ANNA.sav")) << "the player loaded at the splash is saved";
    Frames(10);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(errors.str().empty()) << errors.str();
    form.reset();
    fs::remove_all(broken);
}

// A logo is read before anything else: one that cannot be decoded stops the start-up with the
// same message, rather than escaping as an error that tells the player nothing of the remedy.
TEST_F(MenuFaults, ABrokenLogoStopsTheStartWithTheRemedy)
{
    const fs::path broken = fs::temp_directory_path() / ("verdalune-broken-logo-" + std::to_string(::getpid()));
    fs::remove_all(broken);
    fs::copy(MenuInstallationFolder(), broken, fs::copy_options::recursive);
    std::ofstream(broken / "Images" / "Logo" / "CompanyLogo1.jpg", std::ios::binary | std::ios::trunc) << "cut";
    form = std::make_unique<TFormMain>(TFormMainContext{
        .Screen = headless.Screen, .Clock = clock, .Audio = audio, .SaveFiles = saves,
        .Environment = [](const std::string&) -> std::optional<std::string> { return "/saves"; },
        .ProgramFolder = broken.string() + "/",
        .ShowMessage = [this](const std::string& message) { messages.push_back(message); }, .Window = &window,
        .ErrorLog = &errors});
    EXPECT_FALSE(form->FormCreate());
    EXPECT_TRUE(form->EndedForInstallationFault());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("CompanyLogo1.jpg"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("game_data"), std::string::npos) << messages[0];
    form.reset();
    fs::remove_all(broken);
}

// The pictures are loaded by listing their folders: where the whole installation is asked for
// (the game always asks), one missing is told at start-up like a damaged one, not left as a
// gap on the screen. This small installation ships only the menus' pictures.
TEST_F(MenuFaults, AMissingPictureStopsTheStartWhereTheWholeInstallationIsAsked)
{
    form = std::make_unique<TFormMain>(TFormMainContext{
        .Screen = headless.Screen, .Clock = clock, .Audio = audio, .SaveFiles = saves,
        .Environment = [](const std::string&) -> std::optional<std::string> { return "/saves"; },
        .ProgramFolder = MenuInstallationFolder(),
        .ShowMessage = [this](const std::string& message) { messages.push_back(message); }, .Window = &window,
        .ErrorLog = &errors, .RequireWholeInstallation = true});
    EXPECT_FALSE(form->FormCreate());
    EXPECT_TRUE(form->EndedForInstallationFault());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(MenuInstallationFolder() + "Images/"), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("is missing (and "), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("game_data"), std::string::npos) << messages[0];
}

}  // namespace
