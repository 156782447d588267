// The heroine's island in the real game, headless: a won level announces its plant once and
// the way on follows; level selection shows each level's plant; the shop over the island loads
// nothing and keeps the music; one purchase per visit; a short list cannot scroll; a flower
// level's butterflies leave the island's alone; a purchase comes back with the player after a
// switch; and the first castle stone from the won level to the menu, by the player's clicks.
#include "LevelGame.h"

#include "board/LevelFileClass.h"
#include "platform/InputCodes.h"

#include <algorithm>

namespace {

class IslandFlow : public LevelGame {
public:
    void NoteWaysOn()
    {
        form->EntryPoints.NextDestination = [this, inner = form->EntryPoints.NextDestination] {
            ++waysOn;
            inner();
        };
    }
    // The level won and its result window closed.
    void WinLevel(int level)
    {
        PlayLevel(level);
        ReachTheObjective();
        ASSERT_GT(RunUntil([&] { return Level().ResultWindow.Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
        Click(Level().ResultOK);
    }
    TIslandScene& Island() { return form->Island(); }
    void ToIsland()
    {
        form->EntryPoints.EnterElowaIsland();
        WaitForScene(gsElowaIsland);
        Frames(60);   // the panels are in
    }
    void OpenShopOnTab(int tab)
    {
        Click(Island().ShopButton);
        ASSERT_EQ(form->Scene(), gsShopItems);
        ASSERT_GT(RunUntil([&] { return Island().ShopWindow.Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
        const TGameTab& t = Island().Tabs[static_cast<std::size_t>(tab - 1)];
        const TRect hit = t.HitRect();
        ClickAt(t.Left + (hit.Left + hit.Right) / 2, t.Top + (hit.Top + hit.Bottom) / 2);
        ASSERT_EQ(Island().Shop.CurrentTab(), tab);
    }
    int MusicStarts() const
    {
        int count = 0;
        for (TSoundHandle handle : fakeAudio.started)
            if (fakeAudio.sounds.at(handle).isMusic) ++count;
        return count;
    }
    int waysOn = 0;
};

// Purchases taken from a save, as a loaded player brings them.
void Buy(TShopItemList& shop, int tab, std::initializer_list<int> slots)
{
    auto flags = shop.ExportFlags();
    for (int slot : slots) {
        const std::size_t at = static_cast<std::size_t>(((tab - 1) * 16 + slot - 1) * 2);
        flags[at] = flags[at + 1] = 1;
    }
    shop.ImportFlags(flags);
}

TPlayerRecord RecordWithCastleBase(int money)
{
    TPlayerRecord record = FixturePlayerRecord(rmNo);
    record.Money = money;
    record.Shop[2][0].Available = true;   // tab 3, slot 1: the castle base
    return record;
}

}  // namespace

TEST_F(IslandFlow, AWonLevelAnnouncesItsPlantOnceAndTheWayGoesOn)
{
    StartOnMenu();
    NoteWaysOn();
    WinLevel(kPlainLevel);
    ASSERT_GT(RunUntil([&] { return !Island().Announcer.IsIdle(); }), 0);
    EXPECT_EQ(Island().Announcer.ItemType(), eiCastleBase);
    EXPECT_TRUE(Island().Shop.AnyOfTypeUnlocked(eiCastleBase));
    EXPECT_EQ(waysOn, 0);
    ASSERT_GT(RunUntil([&] { return waysOn > 0; }), 0);
    EXPECT_EQ(waysOn, 1);
    EXPECT_TRUE(Island().Announcer.IsIdle());

    // Level selection shows what each level brings: the won level's plant in colour, the
    // others as dark shapes still to earn.
    WaitForScene(gsLevelSel);
    const TLevelSelBGPlants& plants = form->LevelSelPlants();
    ASSERT_EQ(plants.PlantCount(), 6);   // the fixture's six levels of island 1 all bring one
    EXPECT_EQ(plants.Plant(0).Image, "ElosCastleBase");
    EXPECT_TRUE(plants.Plant(0).Earned);
    EXPECT_EQ(plants.Plant(1).Image, "ElosSunFlowers");
    EXPECT_FALSE(plants.Plant(1).Earned);

    // The same level again: nothing to announce, the way on comes straight after the result.
    WinLevel(kPlainLevel);
    ASSERT_GT(RunUntil([&] { return waysOn == 2; }), 0);
    EXPECT_TRUE(Island().Announcer.IsIdle());
    EXPECT_FALSE(Island().Announcer.HasPlant(1, kPlainLevel));
}

// Her balloon is a main picture: on the menu, before her island was ever entered, it is drawn
// as wide as her words and its edge, not scaled from a stand-in size.
TEST_F(IslandFlow, HerBalloonOnTheMenuFitsHerWordsBeforeTheIslandWasEntered)
{
    AddPicture(installation, "ElowaBalloon", TRgba{250, 250, 250, 255});
    StartOnMenu();
    TElowaBalloon& balloon = Island().Balloon;
    ASSERT_GT(RunUntil([&] { return !balloon.Pending() && balloon.Alpha() > 0; }), 0);
    EXPECT_EQ(balloon.DrawnWidth(), balloon.TextWidth() + balloon.BalloonWidthEdge);
}

TEST_F(IslandFlow, TheShopOverTheIslandLoadsNothingAndKeepsTheMusic)
{
    StartOnMenu(RecordWithCastleBase(5000));
    ToIsland();
    const int images = form->OmegaImageList1().Count();
    const int music = MusicStarts();
    OpenShopOnTab(3);
    Click(Island().Done);
    WaitForScene(gsElowaIsland);
    Frames(60);
    EXPECT_EQ(form->OmegaImageList1().Count(), images);
    EXPECT_EQ(MusicStarts(), music);
    EXPECT_EQ(form->Money().Value(), 5000);

    // Play leads back by the way the island was entered.
    form->MouseMove(0, 0);
    Click(Island().Play);
    WaitForScene(gsMap);
}

TEST_F(IslandFlow, OnePurchasePerVisitAndTheControlsRestWhileTheWindowLeaves)
{
    StartOnMenu(RecordWithCastleBase(5000));
    ToIsland();
    OpenShopOnTab(3);
    ASSERT_TRUE(Island().BuyButtons[0].Visible);
    ASSERT_TRUE(Island().BuyButtons[0].Enabled);
    Click(Island().BuyButtons[0]);
    EXPECT_EQ(Island().ShopWindow.Phase(), TGameMenuWindow::TPhase::Hiding);
    // The list refreshed under the leaving window: a second buy, a tab and Done change nothing.
    Island().Shop.Unlock(eiCastleRoof);
    Island().Shop.Refresh(form->Money().Value());
    Click(Island().BuyButtons[0]);
    const TGameTab& tab1 = Island().Tabs[0];
    ClickAt(tab1.Left + 50, tab1.Top + 30);
    Click(Island().Done);
    EXPECT_EQ(Island().Shop.CurrentTab(), 3);
    WaitForScene(gsElowaIsland);
    EXPECT_EQ(form->Money().Value(), 4100);
    EXPECT_TRUE(Island().Shop.AllOfTypeBought(eiCastleBase));
    EXPECT_FALSE(Island().Shop.AnyOfTypeBought(eiCastleRoof));
    EXPECT_TRUE(Island().Objects.Object(11).Placed);   // "ElosCastleBase"
    EXPECT_EQ(Island().Tube.Position(), 1);             // Trunc(3 / 160 * 100)
}

TEST_F(IslandFlow, APurchaseComesBackWithThePlayerAfterASwitch)
{
    SavedPlayers({"ANNA", "BERT"});
    TPlayerRecord anna = RecordWithCastleBase(5000);
    anna.Shop[3][0] = {true, true};   // the blue butterflies, bought
    saves.Files[std::string(kSaveFolder) + "ANNA.sav"] = EncodePlayerRecord(anna);
    recordingAudio = &fakeAudio;
    Start(installation);
    ToMenu();
    ToIsland();
    OpenShopOnTab(3);
    Click(Island().BuyButtons[0]);
    WaitForScene(gsElowaIsland);
    EXPECT_TRUE(Island().Butterflies.BlueEnabled);
    EXPECT_FALSE(Island().Butterflies.PinkEnabled);
    EXPECT_FALSE(Island().Fairies.Visible);
    const auto placed = Island().Objects.ExportPlaced();
    const auto shopFlags = Island().Shop.ExportFlags();
    ASSERT_TRUE(Island().Shop.AnyOfTypeBought(eiCastleBase));

    TPlayerSession& session = form->Session();
    session.LeaveCurrentPlayer();
    session.Names.SelectIndex(2);
    session.LoadSelectedPlayer();
    EXPECT_FALSE(Island().Shop.AnyOfTypeBought(eiCastleBase));
    EXPECT_FALSE(Island().Shop.AnyOfTypeUnlocked(eiCastleBase));
    EXPECT_FALSE(Island().Objects.Object(11).Placed);
    EXPECT_EQ(Island().Shop.DecorationPercent(), 0);
    EXPECT_FALSE(Island().Butterflies.BlueEnabled);

    session.LeaveCurrentPlayer();
    session.Names.SelectIndex(1);
    session.LoadSelectedPlayer();
    EXPECT_EQ(Island().Objects.ExportPlaced(), placed);
    EXPECT_EQ(Island().Shop.ExportFlags(), shopFlags);
    EXPECT_EQ(form->Money().Value(), 4100);
    EXPECT_TRUE(Island().Butterflies.BlueEnabled);
}

TEST_F(IslandFlow, APurchasePastFortyOnePercentEarnsItsTrophyOverTheIsland)
{
    TPlayerRecord record = RecordWithCastleBase(5000);
    // Every tree (46), the sunflowers, scarlet flowers and oak (17) and a stone (2): 65 of 160, 40 %.
    for (auto& slot : record.Shop[0]) slot.Bought = slot.Available = true;
    for (int s : {0, 1, 2}) record.Shop[1][static_cast<std::size_t>(s)] = {true, true};
    record.Shop[2][5] = {true, true};
    StartOnMenu(record);
    ToIsland();
    EXPECT_EQ(Island().Tube.Position(), 40);
    EXPECT_FALSE(form->TrophyManager().Earned(tkElowaIslandHalf));
    OpenShopOnTab(3);
    Click(Island().BuyButtons[0]);
    ASSERT_GT(RunUntil([&] { return form->Scene() == gsNewTrophy; }), 0);
    EXPECT_TRUE(form->TrophyManager().Earned(tkElowaIslandHalf));
    EXPECT_FALSE(form->TrophyManager().Earned(tkElowaIslandFull));
    EXPECT_EQ(Island().Shop.DecorationPercent(), 42);
}

TEST_F(IslandFlow, AListOfTwoOrFewerItemsCannotScroll)
{
    StartOnMenu(RecordWithCastleBase(50000));
    ToIsland();
    // Tab 4 sells four items; each visit one more of them is bought before the shop opens.
    const struct {
        int bought;
        bool scrolls;
    } visits[] = {{1, true}, {2, false}, {3, false}, {4, false}};
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.bought);
        Buy(Island().Shop, 4, {visit.bought});
        OpenShopOnTab(4);
        EXPECT_EQ(Island().Up.Enabled, visit.scrolls);
        EXPECT_EQ(Island().Down.Enabled, visit.scrolls);
        EXPECT_EQ(Island().Tracker.StepCount(), visit.scrolls ? 1 : 0);
        Click(Island().Down);
        EXPECT_EQ(Island().Shop.FirstVisible(), visit.scrolls ? 2 : 1);
        Click(Island().Done);
        WaitForScene(gsElowaIsland);
    }
}

// The first level won, its castle stone announced; on her bare island she buys it on the castle
// tab; it glows into place, the tube fills, she reacts; the menu then shows the castle.
TEST_F(IslandFlow, TheFirstCastleStoneFromTheWonLevelToTheMenu)
{
    constexpr TRgba kCastleColour{250, 0, 250, 255};
    AddPicture(installation, "ElosCastleBase", kCastleColour);
    TPlayerRecord record = FixturePlayerRecord(rmNo);
    record.Money = 1000;
    StartOnMenu(record);
    // The castle's middle, under the island's faint shadow and shine.
    const auto castleShows = [&] {
        const TRgba p = headless.Pixel(239 + 86, 259 + 56);
        return p.R > 200 && p.G < 50 && p.B > 200;
    };
    EXPECT_FALSE(castleShows());

    WinLevel(kPlainLevel);
    ASSERT_GT(RunUntil([&] { return !Island().Announcer.IsIdle(); }), 0);
    EXPECT_EQ(Island().Announcer.ItemType(), eiCastleBase);
    EXPECT_STREQ(PlantDisplayOf(eiCastleBase).Name, "Schloss Fundament");
    WaitForScene(gsLevelSel);
    Frames(60);

    // To her island by level selection's shortcut: still bare.
    Click(form->MapButtons().Shortcut);
    WaitForScene(gsElowaIsland);
    Frames(60);
    EXPECT_EQ(Island().Tube.Position(), 0);
    EXPECT_FALSE(Island().Objects.Object(11).Placed);
    const int money = form->Money().Value();
    ASSERT_GE(money, 900);

    Click(Island().ShopButton);
    ASSERT_GT(RunUntil([&] { return Island().ShopWindow.Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
    const TGameTab& castleTab = Island().Tabs[2];
    ClickAt(castleTab.Left + 50, castleTab.Top + 30);
    ASSERT_EQ(Island().Shop.CurrentTab(), 3);
    ASSERT_TRUE(Island().BuyButtons[0].Visible && Island().BuyButtons[0].Enabled);
    Click(Island().BuyButtons[0]);
    EXPECT_EQ(form->Money().Value(), money - 900);
    EXPECT_TRUE(Island().Objects.Object(11).Placed);
    EXPECT_EQ(Island().Tube.Position(), 1);
    EXPECT_TRUE(Island().Heroine.Cheering());
    WaitForScene(gsElowaIsland);
    EXPECT_TRUE(Island().Objects.HighlightActive());
    EXPECT_DOUBLE_EQ(Island().Tube.Shown(), 1.0);
    // The castle base has no comment of its own: one of her short reactions.
    const auto& reactions = ElowaSpeech::kShortReactions;
    ASSERT_GT(RunUntil([&] { return !Island().Balloon.Pending() && !Island().Balloon.LastText().empty(); }), 0);
    EXPECT_NE(std::find(std::begin(reactions), std::end(reactions), Island().Balloon.LastText()),
              std::end(reactions))
        << Island().Balloon.LastText();

    // Play leads back to level selection, then by the map to the menu, over her island.
    form->MouseMove(0, 0);
    Click(Island().Play);
    WaitForScene(gsLevelSel);
    Frames(30);
    Click(form->MapButtons().LevelSelMap);
    WaitForScene(gsMap);
    Frames(30);
    Click(form->MapButtons().MapMenu);
    WaitForScene(gsMenu);
    Frames(30);
    EXPECT_TRUE(castleShows());
}
