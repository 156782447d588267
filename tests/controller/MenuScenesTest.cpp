// The menus on the real controller: where every button, key and closing window leads, what
// input reaches while the iris covers, the ten confirm questions, and the faults mended in them.
#include "MenuGame.h"

#include "controller/GameOptionsClass.h"
#include "controller/NameListClass.h"
#include "controller/PlayerRecordClass.h"
#include "ui/GameConfirmWindowClass.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// The three ways a scene can be left. Direct changes the scene within frames and without an iris.
// ByTransition changes it only once the iris has closed. EntryPoint calls out through an entry
// point while the scene stays.
enum class THow { Direct, ByTransition, EntryPoint };

// Names the way a scene was left, for the SCOPED_TRACE label on each ExpectExit.
const char* howName(THow how)
{
    return how == THow::Direct ? "direct" : how == THow::ByTransition ? "by transition" : "entry point";
}

class MenuScenes : public MenuGame {
public:
    // A new game with one saved player, on the settled menu.
    void FreshMenu(const std::vector<std::string>& players = {"ANNA"})
    {
        // The old form holds references to `saves` and `window`, so it is destroyed before those
        // are replaced.
        form.reset();
        saves = TMemorySaveFiles{};
        messages.clear();
        entryPoints.clear();
        window = TFakeWindow{};
        SavedPlayers(players);
        Start();
        // The recorders are installed before ToMenu, so any entry point reached on the way to the
        // menu is recorded.
        RecordEntryPoints();
        ToMenu();
    }
    void OpenPlayerList()
    {
        Click(Menus().MainMenu.ChangePlayer);
        Settle(gsPlayerSelect);
    }
    void OpenAddPlayer()
    {
        OpenPlayerList();
        Click(Menus().NameList.New);
        Settle(gsAddPlayer);
    }
    void OpenOptions()
    {
        Click(Menus().MainMenu.Options);
        Settle(gsOptions);
    }
    // Moves onto a check box and presses it: boxes flip on the press.
    void Tick(TGameCheckBox& box)
    {
        // A check box is pressed 5 pixels inside its corner rather than at its middle. The release
        // is still sent, so no press is left pending.
        form->MouseMove(box.Left + 5, box.Top + 5);
        form->MouseDown(kMouseLeft, box.Left + 5, box.Top + 5);
        form->MouseUp(kMouseLeft, box.Left + 5, box.Top + 5);
    }
    // Where the game goes after `act`, seen from the scene it started on.
    void ExpectExit(const char* what, const std::function<void()>& act, TGameSceneValues to, THow how,
                    const char* entry = nullptr)
    {
        // Each case has its own time limit. ByTransition must show an active iris with the scene
        // unchanged right after `act`, then arrive within 40 frames. Direct must arrive within 60
        // frames without an iris. EntryPoint must record exactly the named entry within 30 frames
        // while on `to`.
        SCOPED_TRACE(std::string(what) + ", " + howName(how));
        const TGameSceneValues from = form->Scene();
        entryPoints.clear();
        act();
        switch (how) {
        case THow::ByTransition:
            EXPECT_TRUE(form->SceneTransition().Active());
            EXPECT_EQ(form->Scene(), from) << "the scene waits for the iris";
            EXPECT_GT(RunUntil([&] { return form->Scene() == to; }, 40), 0);
            break;
        case THow::Direct:
            EXPECT_GT(RunUntil([&] { return form->Scene() == to; }, 60), 0);
            EXPECT_FALSE(form->SceneTransition().Active());
            break;
        case THow::EntryPoint:
            Frames(30);
            EXPECT_EQ(entryPoints, std::vector<std::string>{entry});
            EXPECT_EQ(form->Scene(), to);
            break;
        }
        EXPECT_EQ(form->Scene(), to);
        // Waits until the game is still, so the next exit starts from a settled scene.
        Settle(to);
    }
};

// Every way out of every scene of the menus, in the order a player meets them.
TEST_F(MenuScenes, EveryButtonKeyAndWindowLeadsWhereTheSceneGraphSays)
{
    // Records every scene an exit was taken from. The test's last check requires every menu scene
    // to appear here.
    std::set<TGameSceneValues> left;
    const auto exit = [&](const char* what, const std::function<void()>& act, TGameSceneValues to, THow how,
                          const char* entry = nullptr) {
        left.insert(form->Scene());
        ExpectExit(what, act, to, how, entry);
    };
    // Refreshed by `fresh`, because FreshMenu builds a new form and the old controls would no
    // longer belong to it.
    TMenuControls* m = nullptr;
    const auto fresh = [&](const std::vector<std::string>& players = {"ANNA"}) {
        FreshMenu(players);
        m = &Menus();
    };

    fresh();
    exit("options", [&] { Click(m->MainMenu.Options); }, gsOptions, THow::Direct);
    exit("options OK", [&] { Click(m->Options.OK); }, gsMenu, THow::Direct);
    exit("high scores", [&] { Click(m->MainMenu.HighScores); }, gsHighScores, THow::Direct);
    exit("high scores OK", [&] { Click(m->HighScores.Button); }, gsMenu, THow::Direct);
    exit("help", [&] { Click(m->MainMenu.Help); }, gsHelp, THow::ByTransition);
    exit("help done", [&] { Click(m->HelpDone); }, gsMenu, THow::ByTransition);
    exit("trophies", [&] { Click(m->MainMenu.Trophies); }, gsTrophies, THow::ByTransition);
    exit("trophies done", [&] { Click(m->TrophiesDone); }, gsMenu, THow::ByTransition);
    exit("exit", [&] { Click(m->MainMenu.Exit); }, gsConfirmWindow, THow::Direct);
    EXPECT_EQ(m->Confirm.MessageKind(), 1);
    exit("exit cancelled", [&] { Click(m->Confirm.NegativeButton()); }, gsMenu, THow::Direct);
    exit("play, relaxed mode not chosen", [&] { Click(m->MainMenu.Play); }, gsConfirmWindow, THow::Direct);
    EXPECT_EQ(m->Confirm.MessageKind(), 9);
    // The recorder changes no scene, so the game stays on the menu after EnterMap is called.
    exit("relaxed mode: yes", [&] { Click(m->Confirm.PositiveButton()); }, gsMenu, THow::EntryPoint, "EnterMap");
    // Once the mode has been chosen, Play calls EnterMap directly and asks no question.
    exit("play, mode chosen", [&] { Click(m->MainMenu.Play); }, gsMenu, THow::EntryPoint, "EnterMap");

    exit("options credits", [&] {
        Click(m->MainMenu.Options);
        Settle(gsOptions);
        Click(m->Options.Credits);
    }, gsCredits, THow::Direct);
    exit("credits done", [&] { Click(m->Credits.Button); }, gsMenu, THow::Direct);
    exit("options, screen mode changed", [&] {
        Click(m->MainMenu.Options);
        Settle(gsOptions);
        Tick(m->Options.FullScreen);
        Click(m->Options.OK);
    }, gsConfirmWindow, THow::Direct);
    EXPECT_EQ(m->Confirm.MessageKind(), 4);
    exit("screen mode confirmed", [&] { Click(m->Confirm.PositiveButton()); }, gsMenu, THow::Direct);

    exit("change player", [&] { Click(m->MainMenu.ChangePlayer); }, gsPlayerSelect, THow::Direct);
    exit("OK, the same player", [&] { Click(m->NameList.OK); }, gsMenu, THow::Direct);
    exit("new player", [&] {
        Click(m->MainMenu.ChangePlayer);
        Settle(gsPlayerSelect);
        Click(m->NameList.New);
    }, gsAddPlayer, THow::Direct);
    exit("cancel", [&] { Click(m->AddName.Cancel); }, gsPlayerSelect, THow::Direct);
    exit("new player again", [&] { Click(m->NameList.New); }, gsAddPlayer, THow::Direct);
    exit("Esc", [&] { Key(kKeyEscape); }, gsPlayerSelect, THow::Direct);
    exit("a name", [&] {
        Click(m->NameList.New);
        Settle(gsAddPlayer);
        Type("BEN");
        Key(kKeyReturn);
    }, gsPlayerSelect, THow::Direct);
    exit("a name that exists", [&] {
        Click(m->NameList.New);
        Settle(gsAddPlayer);
        Type("anna");
        Click(m->AddName.OK);
    }, gsConfirmWindow, THow::Direct);
    EXPECT_EQ(m->Confirm.MessageKind(), 3);
    exit("another name then", [&] { Click(m->Confirm.PositiveButton()); }, gsAddPlayer, THow::Direct);
    exit("cancelled after all", [&] { Click(m->AddName.Cancel); }, gsPlayerSelect, THow::Direct);
    exit("delete", [&] { Click(m->NameList.Delete); }, gsConfirmWindow, THow::Direct);
    EXPECT_EQ(m->Confirm.MessageKind(), 2);
    exit("delete: no", [&] { Click(m->Confirm.NegativeButton()); }, gsPlayerSelect, THow::Direct);
    exit("OK, another player", [&] {
        // Name lines are 28 pixels high from the list's Top. Top + 28 + 14 is the middle of the
        // second line, where BEN was added after ANNA.
        ClickAt(form->Session().Names.Left + 20, form->Session().Names.Top + 28 + 14);   // BEN
        Click(m->NameList.OK);
    }, gsMenu, THow::ByTransition);
    EXPECT_EQ(form->Session().Progress.LoadedPlayerName(), "BEN");

    // In a level, the options return to it.
    form->GameScene().SetValue(gsInGameOptions);
    // There is no button that leads into a level here, so the tag and the window are set by hand.
    // With this tag, the options' OK returns to gsMainGame.
    m->Options.Window.Tag = "INGAME_OPTIONS";
    m->Options.Window.Show();
    Settle(gsInGameOptions);
    exit("in-game options OK", [&] { Click(m->Options.OK); }, gsMainGame, THow::Direct);
    exit("Esc in a level, menu button enabled", [&] {
        form->EntryPoints.InGameMenuButtonEnabled = [] { return true; };
        Key(kKeyEscape);
    }, gsMainGame, THow::EntryPoint, "OpenInGameMenu");

    // Empty saves make the start end at the first player's window. The form is reset before
    // `saves` is replaced.
    form.reset();
    saves = TMemorySaveFiles{};
    Start();
    ToFirstPlayerWindow();
    exit("the first player's name", [&] {
        Type("EVA");
        Key(kKeyReturn);
    }, gsMenu, THow::Direct);

    // The scenes that each need a way out. A scene with none fails this check.
    const std::set<TGameSceneValues> menuScenes = {gsMenu,          gsPlayerSelect, gsAddPlayer, gsAddInitialPlayer,
                                                  gsOptions,       gsHighScores,   gsCredits,   gsHelp,
                                                  gsTrophies,      gsConfirmWindow, gsInGameOptions};
    for (TGameSceneValues scene : menuScenes) EXPECT_TRUE(left.count(scene)) << "no way out of scene " << scene;
}

TEST_F(MenuScenes, OptionsAndHighScoresKeepThePanelsTheTrophyRoomSlidesThem)
{
    FreshMenu();
    TScenePanels& panels = form->Panels();
    const TWindowPos menuAt = panels.Menu.Position();
    ASSERT_EQ(panels.Menu.Phase(), TPanelMover::TPhase::Shown);
    // Both windows open over the menu. After 40 frames, the menu and welcome panels must still be
    // Shown and the menu panel must be back at its starting height.
    for (TGameButton* button : {&Menus().MainMenu.Options, &Menus().MainMenu.HighScores}) {
        Click(*button);
        Frames(40);
        EXPECT_EQ(panels.Menu.Phase(), TPanelMover::TPhase::Shown);
        EXPECT_EQ(panels.Welcome.Phase(), TPanelMover::TPhase::Shown);
        Click(form->Scene() == gsOptions ? Menus().Options.OK : Menus().HighScores.Button);
        Settle(gsMenu);
        EXPECT_EQ(panels.Menu.Phase(), TPanelMover::TPhase::Shown);
        EXPECT_EQ(panels.Menu.Position().Y, menuAt.Y);
    }
    Click(Menus().MainMenu.Trophies);
    EXPECT_EQ(panels.Menu.Phase(), TPanelMover::TPhase::Hiding);
    EXPECT_EQ(panels.Welcome.Phase(), TPanelMover::TPhase::Hiding);
    EXPECT_EQ(panels.Trophy.Phase(), TPanelMover::TPhase::Showing);
    Settle(gsTrophies);
    Frames(30);
    EXPECT_EQ(panels.Trophy.Phase(), TPanelMover::TPhase::Shown);
    Click(Menus().TrophiesDone);
    EXPECT_EQ(panels.Trophy.Phase(), TPanelMover::TPhase::Hiding);
    // The menu panel begins sliding in as soon as the scene is the menu again, and 25 frames later
    // it sits at its old height.
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsMenu; }), 0);
    EXPECT_EQ(panels.Menu.Phase(), TPanelMover::TPhase::Showing);
    Frames(25);
    EXPECT_EQ(panels.Menu.Position().Y, menuAt.Y);
}

// The panels each scene slides out as the iris starts to close, for the scenes still to come too.
TEST_F(MenuScenes, TheIrisSlidesOutThePanelsOfTheSceneItLeaves)
{
    // No players are saved. The cases set scenes directly and only look at the panels.
    Start();
    TScenePanels& panels = form->Panels();
    const std::map<std::string, TPanelMover*> byName = {
        {"Menu", &panels.Menu},         {"Welcome", &panels.Welcome},       {"MapMoney", &panels.MapMoney},
        {"LevelMoney", &panels.LevelMoney}, {"IslandLogo", &panels.IslandLogo}, {"CornerLeft", &panels.CornerLeft},
        {"CornerRight", &panels.CornerRight}, {"IslandProgress", &panels.IslandProgress},
        {"Shortcut", &panels.Shortcut},
    };
    struct Case {
        TGameSceneValues from, to;
        std::set<std::string> slidOut;
    };
    const Case cases[] = {
        {gsMenu, gsTrophies, {"Menu", "Welcome"}},
        {gsMenu, gsHighScores, {}},
        {gsPlayerSelect, gsMenu, {"Menu", "Welcome"}},
        {gsPlayerSelect, gsHelp, {}},
        {gsStory, gsMap, {"CornerRight"}},
        {gsMap, gsLevelSel, {"MapMoney", "CornerLeft", "CornerRight"}},
        {gsBonusStage, gsMap, {"LevelMoney"}},
        {gsLevelSel, gsMap, {"IslandLogo", "CornerLeft", "CornerRight", "Shortcut"}},
        {gsElowaIsland, gsMap, {"IslandLogo", "MapMoney", "CornerLeft", "CornerRight", "IslandProgress"}},
        {gsElowaIsland, gsShopItems, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        // Every panel is shown again before each case, so a panel in the Hiding phase can only
        // have been sent there by that case's GoToScene.
        for (auto& [name, panel] : byName) panel->Show();
        form->GameScene().SetValue(c.from);
        form->GoToScene(c.to);
        // A panel must be hiding exactly when its name is in slidOut, neither more nor fewer
        // panels.
        for (auto& [name, panel] : byName)
            EXPECT_EQ(panel->Phase() == TPanelMover::TPhase::Hiding, c.slidOut.count(name) == 1) << name;
    }
    // On the way to the heroine's island her panels hide just off their places again.
    panels.SetIslandPanelsWideDistances(3, 4, 2);
    form->GoToScene(gsElowaIsland);
    // On the way to the island, the hide positions are set just off each panel's own place:
    // CornerRight 30 pixels below its place, MapMoney 25 above.
    EXPECT_EQ(panels.CornerRight.HideLeft, panels.CornerRight.Left);
    EXPECT_EQ(panels.CornerRight.HideTop, panels.CornerRight.Top + 30);
    EXPECT_EQ(panels.MapMoney.HideTop, panels.MapMoney.Top - 25);
}

// The screen mode question is answered by switching the mode, which itself takes the focus
// away and back: the game does not pause for it.
TEST_F(MenuScenes, TheFocusIsLeftAloneWhileTheScreenModeIsAsked)
{
    FreshMenu();
    // Without a question open, losing the focus stops the timer.
    form->FocusLost();
    EXPECT_FALSE(form->OmegaTimer1().Enabled());
    form->FocusGained();
    // With the screen mode question (kind 4) open, the same focus loss must leave both the timer
    // and the music running.
    form->OpenConfirm(4);
    form->FocusLost();
    EXPECT_TRUE(form->OmegaTimer1().Enabled());
    EXPECT_GT(form->MusicBox().Volume(), 0);
}

// ---- Input ----

TEST_F(MenuScenes, TheIrisHoldsBackMouseAndKeysUntilItsSeventeenthOpeningFrame)
{
    // No players are saved, so leaving the splash leads under the iris to the first player's
    // window.
    SavedPlayers({});
    Start();
    ThroughTheSplash();
    ASSERT_TRUE(form->SceneTransition().IsCovering());
    const auto typedSoFar = [&] { return Menus().AddName.Input.Entry(); };
    int opening = 0;
    // Each pass types before ticking. `opening` counts only the ticks taken after the scene has
    // already switched while the iris still covers, and exactly 17 are expected.
    while (form->SceneTransition().IsCovering()) {
        Type("X");   // nothing reaches the name while the iris covers
        const bool switched = form->Scene() == gsAddInitialPlayer;
        form->OmegaTimer1Timer();
        if (switched) ++opening;
    }
    EXPECT_EQ(opening, 17);
    EXPECT_EQ(typedSoFar(), "");
    Type("Y");
    EXPECT_EQ(typedSoFar(), "Y");

    // The same for clicks: the help's done button is deaf until the iris has opened far enough.
    form.reset();
    saves = TMemorySaveFiles{};
    SavedPlayers({"ANNA"});
    Start();
    ToMenu();
    Click(Menus().MainMenu.Help);
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsHelp; }), 0);
    // Clicks on frames 1 to 16 of the opening must change nothing and start no second iris. The
    // 17th tick then uncovers the scene, and the next click closes the iris towards the menu.
    for (int frame = 1; frame < 17; ++frame) {
        Click(Menus().HelpDone);
        form->OmegaTimer1Timer();
    }
    EXPECT_EQ(form->Scene(), gsHelp);
    EXPECT_TRUE(form->SceneTransition().Opening()) << "no second iris was started";
    form->OmegaTimer1Timer();
    EXPECT_FALSE(form->SceneTransition().IsCovering());
    Click(Menus().HelpDone);
    EXPECT_FALSE(form->SceneTransition().Opening()) << "now the click closes the iris towards the menu";
}

TEST_F(MenuScenes, ThePointerShowsTheHandOnlyOverWhatCanBeClicked)
{
    // Two players are saved, so the second line of the list is filled and the fourth is empty.
    FreshMenu({"ANNA", "BEN"});
    MoveOnto(Menus().MainMenu.Options);
    EXPECT_EQ(window.Cursor, TCursorShape::Hand);
    form->MouseMove(300, 300);
    EXPECT_EQ(window.Cursor, TCursorShape::Arrow);
    OpenPlayerList();
    const TNameList& names = form->Session().Names;
    form->MouseMove(names.Left + 10, names.Top + 28 + 5);   // BEN's line
    EXPECT_EQ(window.Cursor, TCursorShape::Hand);
    form->MouseMove(names.Left + 10, names.Top + 28 * 3 + 5);   // an empty line
    EXPECT_EQ(window.Cursor, TCursorShape::Arrow);
    Menus().NameList.Delete.Enabled = false;
    MoveOnto(Menus().NameList.Delete);
    EXPECT_EQ(window.Cursor, TCursorShape::Arrow) << "a disabled button is not offered";
}

TEST_F(MenuScenes, OnlyTheWindowInFrontHearsTheMouse)
{
    // The menu's buttons stay where they are behind every window; a click on them does nothing.
    FreshMenu();
    // Each opener brings a window in front of the menu.
    const std::function<void()> openers[] = {
        [&] { Click(Menus().MainMenu.Options); },
        [&] { Click(Menus().MainMenu.HighScores); },
        [&] { Click(Menus().MainMenu.ChangePlayer); },
    };
    for (const auto& open : openers) {
        open();
        Frames(20);
        const TGameSceneValues scene = form->Scene();
        // Exit and Play sit behind the window. Neither may start the exit question (kind 1), call
        // an entry point or change the scene.
        Click(Menus().MainMenu.Exit);
        Click(Menus().MainMenu.Play);
        Frames(20);
        EXPECT_EQ(form->Scene(), scene);
        EXPECT_TRUE(entryPoints.empty());
        EXPECT_NE(Menus().Confirm.MessageKind(), 1);
        // A new game for each opener, so every window is opened from a clean menu.
        FreshMenu();
    }
}

TEST(PicturePoint, InFullScreenTheLetterboxBandsCountAsThePicturesEdge)
{
    struct Case {
        int x, y;
        bool fullScreen;
        int expectX, expectY;
    };
    // In full screen, points outside the 800 x 600 picture are clamped to its edges, 0 to 799 and
    // 0 to 599. In a window they pass through unchanged, and points inside the picture are never
    // moved.
    const Case cases[] = {
        {-40, -30, true, 0, 0},      {900, 700, true, 799, 599}, {400, -5, true, 400, 0},
        {-40, -30, false, -40, -30}, {123, 456, true, 123, 456},
    };
    for (const Case& c : cases) {
        const TWindowPos point = PicturePoint(c.x, c.y, c.fullScreen);
        EXPECT_EQ(point.X, c.expectX) << c.x << "," << c.y;
        EXPECT_EQ(point.Y, c.expectY) << c.x << "," << c.y;
    }
}

// ---- The confirm questions ----

enum class TPicture { Menu, PlayerList, Level };

// Reads a pixel that the 104 x 304 island picture just covers. Blue above green means the list
// (kNameListColour), green means the island (kIslandColour), and anything else is taken for a
// level, which draws nothing.
TPicture pictureBehind(THeadless& headless)
{
    // The island is green, the player list blue, a level (not built yet) draws nothing.
    const TRgba pixel = headless.Pixel(100, 300);
    if (pixel.B > pixel.G && pixel.B > 20) return TPicture::PlayerList;
    if (pixel.G > 20) return TPicture::Menu;
    return TPicture::Level;
}

TEST_F(MenuScenes, EveryConfirmKindAsksOverItsPictureWithItsButtonsAndActsOnBothAnswers)
{
    // What an answer must lead to: the scene after 30 frames, the exact list of entry points
    // called, and an optional extra check.
    struct Answer {
        TGameSceneValues Scene;
        std::vector<std::string> Entries;
        std::function<void(MenuScenes&)> Check;
    };
    struct Kind {
        int Kind;
        const char* Positive;
        const char* Negative;
        TPicture Picture;
        std::function<void(MenuScenes&)> Open;
        Answer Yes, No;
    };
    // The list is opened first, so the question is asked over the player list.
    const auto openFromList = [](int kind) {
        return [kind](MenuScenes& t) {
            t.OpenPlayerList();
            t.form->OpenConfirm(kind);
        };
    };
    // The scene is set to the level and the options window is tagged for in-game use, so answers
    // that return go back to gsMainGame.
    const auto openInLevel = [](int kind) {
        return [kind](MenuScenes& t) {
            t.form->GameScene().SetValue(gsMainGame);
            t.Menus().Options.Window.Tag = "INGAME_OPTIONS";
            t.form->OpenConfirm(kind);
        };
    };
    const auto openInMenu = [](int kind) { return [kind](MenuScenes& t) { t.form->OpenConfirm(kind); }; };
    const auto fullScreenOption = [](MenuScenes& t) { return t.form->Session().Options.FullScreen(); };
    // Each kind from 0 to 9 appears exactly once and is answered both ways. Kind 4 opens through a
    // real screen mode change, so its negative answer can check that the old mode returns both in
    // the window and on disk.
    const Kind kinds[] = {
        {0, "WindowYesButton", "WindowNoButton", TPicture::Level, openInLevel(0),
         {gsConfirmWindow, {"StartLevel"}, nullptr}, {gsConfirmWindow, {"NextDestination"}, nullptr}},
        {1, "WindowOKButton", "WindowCancelButton", TPicture::Menu, openInMenu(1),
         {gsMenu, {}, [](MenuScenes& t) { EXPECT_FALSE(t.form->KeepRunning()); }},
         {gsMenu, {}, [](MenuScenes& t) { EXPECT_TRUE(t.form->KeepRunning()); }}},
        {2, "WindowYesButton", "WindowNoButton", TPicture::PlayerList, openFromList(2),
         {gsPlayerSelect, {}, [](MenuScenes& t) {
              EXPECT_FALSE(t.form->Session().Names.ContainsName("ANNA"));
              EXPECT_FALSE(t.HasSavedFile("ANNA.sav"));
              EXPECT_TRUE(t.form->Session().LastPlayerName.empty());
          }},
         {gsPlayerSelect, {}, [](MenuScenes& t) { EXPECT_TRUE(t.form->Session().Names.ContainsName("ANNA")); }}},
        {3, "WindowOKButton", "WindowCancelButton", TPicture::PlayerList, openFromList(3),
         {gsAddPlayer, {}, [](MenuScenes& t) { EXPECT_EQ(t.Menus().AddName.Input.Entry(), ""); }}, {gsPlayerSelect, {}, nullptr}},
        {4, "WindowOKButton", "WindowCancelButton", TPicture::Menu,
         [](MenuScenes& t) {
             t.OpenOptions();
             t.Tick(t.Menus().Options.FullScreen);
             t.Click(t.Menus().Options.OK);
             t.Frames(30);
         },
         {gsMenu, {}, [&](MenuScenes& t) { EXPECT_TRUE(t.window.FullScreenNow); }},
         {gsMenu, {}, [&](MenuScenes& t) {
              EXPECT_FALSE(t.window.FullScreenNow);
              EXPECT_FALSE(fullScreenOption(t));
              EXPECT_EQ(t.SavedFile("Options.dat")[12], 0) << "the option is back on disk too";
          }}},
        {5, "WindowOKButton", "WindowCancelButton", TPicture::Level, openInLevel(5), {gsMainGame, {}, nullptr},
         {gsMainGame, {}, nullptr}},
        {6, "WindowOKButton", "WindowCancelButton", TPicture::Level, openInLevel(6),
         {gsMap, {}, nullptr},
         {gsMainGame, {}, [](MenuScenes& t) { EXPECT_FALSE(t.form->SceneTransition().Active()); }}},
        {7, "WindowOKButton", "WindowCancelButton", TPicture::Level, openInLevel(7),
         {gsConfirmWindow, {}, [](MenuScenes& t) { EXPECT_FALSE(t.form->KeepRunning()); }},
         {gsMainGame, {}, [](MenuScenes& t) { EXPECT_TRUE(t.form->KeepRunning()); }}},
        {8, "WindowOKButton", "WindowCancelButton", TPicture::Menu, openInMenu(8),
         {gsConfirmWindow, {}, [](MenuScenes& t) { EXPECT_EQ(t.Menus().Confirm.MessageKind(), 9) << "Play again asks on"; }},
         {gsMenu, {}, nullptr}},
        {9, "WindowYesButton", "WindowNoButton", TPicture::Menu, openInMenu(9),
         {gsMenu, {"EnterMap"}, [](MenuScenes& t) { EXPECT_EQ(t.form->State().RelaxedMode, rmYes); }},
         {gsMenu, {"EnterMap"}, [](MenuScenes& t) { EXPECT_EQ(t.form->State().RelaxedMode, rmNo); }}},
    };
    for (const Kind& kind : kinds) {
        for (const bool positive : {true, false}) {
            SCOPED_TRACE("kind " + std::to_string(kind.Kind) + (positive ? ", positive" : ", negative"));
            // A new game for each answer, so nothing one answer changes carries over to the next.
            FreshMenu();
            window.FullScreenNow = false;
            kind.Open(*this);
            TGameConfirmWindow& confirm = Menus().Confirm;
            // The opener must land on the confirm scene with the right kind before its texts and
            // buttons are compared.
            ASSERT_EQ(form->Scene(), gsConfirmWindow);
            ASSERT_EQ(confirm.MessageKind(), kind.Kind);
            const TConfirmMessage text = ConfirmMessage(kind.Kind);
            EXPECT_EQ(confirm.Title(), text.Title);
            EXPECT_EQ(confirm.Description(1), text.Line1);
            EXPECT_EQ(confirm.Description(2), text.Line2);
            EXPECT_EQ(confirm.PositiveButton().ImageName, kind.Positive);
            EXPECT_EQ(confirm.NegativeButton().ImageName, kind.Negative);
            // Waits until the window has finished sliding in before the pixel behind it is read.
            Settle(gsConfirmWindow);
            EXPECT_EQ(pictureBehind(headless), kind.Picture);
            // Cleared here, so only entry points called by the answer itself are compared.
            entryPoints.clear();
            Click(positive ? confirm.PositiveButton() : confirm.NegativeButton());
            Frames(30);
            const Answer& answer = positive ? kind.Yes : kind.No;
            EXPECT_EQ(form->Scene(), answer.Scene);
            EXPECT_EQ(entryPoints, answer.Entries);
            if (answer.Check) answer.Check(*this);
        }
    }
    // The exact bytes of a few texts: the leading blanks centre them, the umlauts are single bytes.
    EXPECT_EQ(std::string(ConfirmMessage(2).Title), "       Spieler l\xF6schen");
    EXPECT_EQ(std::string(ConfirmMessage(3).Line2), "          einen neuen Namen?");
    EXPECT_EQ(std::string(ConfirmMessage(9).Line1), "        M\xF6" "chtest du im entspannten Modus");
}

}  // namespace
