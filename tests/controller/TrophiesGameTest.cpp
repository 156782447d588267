// The trophies on the real controller: the trophy room reached from the menu with the images
// it loads and frees, its cabinet and tooltip under the pointer, where a new trophy may be
// announced, and earned trophies kept over a restart.
#include "MenuGame.h"

#include "engine/ImageTable.h"
#include "progression/TrophyLayout.h"

namespace {

class TrophiesGame : public MenuGame {
public:
    void OpenRoom()
    {
        Click(Menus().MainMenu.Trophies);
        Settle(gsTrophies);
    }
    void CloseRoom()
    {
        Click(Menus().TrophiesDone);
        Settle(gsMenu);
    }
    bool Loaded(std::string_view name) { return form->OmegaImageList1().Find(std::string(name)) != nullptr; }
    // Play as if a level were on: the scene where trophies are earned and announced.
    void InLevel() { form->GameScene().SetValue(gsMainGame); }
    void ClickTrophyWindowOK()
    {
        TAnnouncementWindow& window = form->TrophyAnnouncer().Window();
        ASSERT_GT(RunUntil([&] { return window.Window().Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
        Click(window.OkButton());
        // Gone, or already dropping in again with the next trophy.
        ASSERT_GT(RunUntil([&] {
            return !window.Showing() || window.Window().Phase() == TGameMenuWindow::TPhase::Showing;
        }), 0);
    }
};

TEST_F(TrophiesGame, TheRoomLoadsItsBackdropAndImagesAndFreesThemOnTheWayBack)
{
    SavedPlayers({"ANNA"});
    Start();
    ToMenu();
    EXPECT_FALSE(Loaded(Img("Help0")));
    EXPECT_FALSE(Loaded(Img("TrophyBG")));
    OpenRoom();
    for (std::string_view name : {Img("Help0"), Img("TrophyBG"), Img("TrophyToolTip"), Img("TrophiesShine")})
        EXPECT_TRUE(Loaded(name)) << name;
    // The cabinet took the trophies' tile size: trophy 1's box is where the room's layout puts it.
    const TTrophies::TBox box = form->Trophies().HitBox(1);
    EXPECT_EQ(box.Left, 305);
    EXPECT_EQ(box.Top, 49);
    EXPECT_TRUE(form->TrophiesShine().Active());   // started when the panel arrived

    CloseRoom();
    for (std::string_view name : {Img("Help0"), Img("TrophyBG"), Img("TrophyToolTip"), Img("TrophiesShine")})
        EXPECT_FALSE(Loaded(name)) << name;
    EXPECT_FALSE(form->TrophiesShine().Active());
    EXPECT_TRUE(Loaded(Img("Trophies")));   // drawn outside the room too
    OpenRoom();   // and again, loaded anew
    EXPECT_TRUE(Loaded(Img("TrophyBG")));
    EXPECT_EQ(form->Trophies().HitBox(1).Left, 305);
}

TEST_F(TrophiesGame, ThePointerWobblesATrophyAndItsTooltipFadesInAndOutAgainOffTheCabinet)
{
    SavedPlayers({"ANNA"});
    Start();
    ToMenu();
    OpenRoom();
    const TPoint centre = form->Trophies().TrophyCenter(9);
    form->MouseMove(centre.X, centre.Y);
    EXPECT_EQ(form->Trophies().Hovered(), 9);
    Frames(20);
    EXPECT_EQ(form->TrophyToolTip().Current().Kind, 9);
    EXPECT_GT(form->TrophyToolTip().Current().Alpha, 0.5f);
    EXPECT_NE(form->Trophies().Wobble(9), 0.0f);

    form->MouseMove(5, 590);   // off every trophy
    EXPECT_EQ(form->Trophies().Hovered(), 0);
    Frames(12);
    EXPECT_EQ(form->TrophyToolTip().Previous().Kind, 9);
    EXPECT_EQ(form->TrophyToolTip().Previous().Alpha, 0.0f);
    EXPECT_EQ(form->TrophyToolTip().Current().Alpha, 0.0f);
}

TEST_F(TrophiesGame, ATrophyIsAnnouncedOnlyWhereThePlayerPlaysAndNeverUnderTheIris)
{
    SavedPlayers({"ANNA"});
    Start();
    ToMenu();
    TTrophyManager& trophies = form->TrophyManager();

    trophies.CheckScore(25000);   // in the menu: waits
    EXPECT_EQ(form->Scene(), gsMenu);
    EXPECT_FALSE(trophies.Earned(tk25000Score));
    EXPECT_TRUE(trophies.Pending(tk25000Score));

    Click(Menus().MainMenu.Trophies);   // the iris runs
    ASSERT_TRUE(form->SceneTransition().Active());
    trophies.CheckScore(25000);
    EXPECT_FALSE(trophies.Earned(tk25000Score));
    EXPECT_FALSE(form->TrophyAnnouncer().Showing());
    Settle(gsTrophies);
    CloseRoom();

    InLevel();
    trophies.CheckScore(80000);   // both score trophies: the lower first, the other after it
    EXPECT_EQ(form->Scene(), gsNewTrophy);
    EXPECT_EQ(form->State().TrophyReturnScene, gsMainGame);
    EXPECT_EQ(form->TrophyAnnouncer().Kind(), tk25000Score);
    ClickTrophyWindowOK();
    EXPECT_EQ(form->Scene(), gsNewTrophy);
    EXPECT_EQ(form->TrophyAnnouncer().Kind(), tk75000Score);
    ClickTrophyWindowOK();
    EXPECT_EQ(form->Scene(), gsMainGame);
    EXPECT_TRUE(trophies.Earned(tk25000Score));
    EXPECT_TRUE(trophies.Earned(tk75000Score));
    EXPECT_FALSE(trophies.AnnouncementShowing());
}

TEST_F(TrophiesGame, EarnedTrophiesStandInTheRoomAfterARestart)
{
    SavedPlayers({"ANNA"});
    Start();
    ToMenu();
    InLevel();
    form->TrophyManager().CheckScore(30000);
    ClickTrophyWindowOK();
    for (int i = 0; i < 500; ++i) form->TrophyManager().CountFruit();
    ClickTrophyWindowOK();
    form->FormClose();

    form.reset();
    Start();
    ToMenu();
    OpenRoom();
    for (int trophy = 1; trophy <= 20; ++trophy)
        EXPECT_EQ(form->Trophies().Earned(trophy), trophy == tk25000Score || trophy == tk500Fruits) << trophy;
    EXPECT_EQ(form->TrophyManager().Counter(TTrophyCounter::Fruits), 500);
}

}  // namespace
