// The three tools on the wall, their flying icons and the first island's unlocks.
#include "features/AerosolClass.h"
#include "features/BroomClass.h"
#include "features/FlowingToolClass.h"
#include "features/IncentiveManagerClass.h"
#include "features/MagicKeyClass.h"
#include "platform/InputCodes.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A pixel in the middle of a board tile.
TPoint tileMiddle(TPoint tile)
{
    // Tiles are 46 pixels and counted from 1, and 23 is half a tile; tile (4, 4) gives kBoardLeft
    // + 161 and kBoardTop + 161.
    return TPoint{kBoardLeft + 46 * (tile.X - 1) + 23, kBoardTop + 46 * (tile.Y - 1) + 23};
}

class Tools : public ::testing::Test {
protected:
    Tools()
    {
        // One recorder is shared by the three tools, so sounds holds all their sounds in the order
        // they were played.
        const TPlaySound record([this](const std::string& name) { sounds.push_back(name); });
        key.PlaySound = broom.PlaySound = aerosol.PlaySound = record;
    }
    void pickUpKey()
    {
        // (40, 200) is the key's place on the wall, where a left click picks it up.
        key.MouseDown(40, 200, kMouseLeft);
        ASSERT_TRUE(key.Carried());
    }
    // Each loop gives every tool one Frame in a fixed order and then runs the optional callback.
    void frames(int n, const std::function<void()>& each = {})
    {
        for (int i = 0; i < n; ++i) {
            key.Frame();
            broom.Frame();
            aerosol.Frame();
            if (each) each();
        }
    }
    THeadless h;
    TMagicKey key{h.Images};
    TBroom broom{h.Images};
    TAerosol aerosol{h.Images};
    std::vector<std::string> sounds;
};

TEST_F(Tools, TheKeyOpensOnlyALockerAndGoesHomeFromABlankTileOrOffTheBoard)
{
    struct Case {
        const char* what;
        bool openable, blank;
        int expectedCount;
        const char* sound;
        bool stillCarried, opening;
    };
    const Case cases[] = {
        {"locker", true, false, 2, "MagicKey", true, true},
        {"fruit", false, false, 3, "DisabledTile", true, false},
        {"blank tile", false, true, 3, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh key with three uses.
        key.Reset();
        key.SetCount(3);
        sounds.clear();
        key.OnObjectOpenableAsk = [&](TMagicKey&, TPoint, bool& openable, bool& blank) {
            openable = c.openable;
            blank = c.blank;
        };
        pickUpKey();
        const TPoint at = tileMiddle({4, 4});
        key.MouseDown(at.X, at.Y, kMouseLeft);
        // Only the locker spends a use, 3 to 2, and starts the opening; the fruit keeps the key in
        // hand and the blank tile sends it home.
        EXPECT_EQ(key.Count(), c.expectedCount);
        EXPECT_EQ(key.Carried(), c.stillCarried);
        EXPECT_EQ(key.Opening(), c.opening);
        EXPECT_EQ(key.Returning(), !c.stillCarried);
        // A blank tile plays no sound of its own, so the last one heard is the PickingTool of the
        // pickup.
        EXPECT_EQ(sounds.back(), std::string(c.sound).empty() ? "PickingTool" : c.sound);
    }
}

TEST_F(Tools, TheKeyReportsItsTileAfterOpeningAndARightClickMeanwhileChangesNothing)
{
    key.SetCount(1);
    key.OnObjectOpenableAsk = [](TMagicKey&, TPoint, bool& openable, bool&) { openable = true; };
    std::vector<TPoint> clicked;
    key.OnTileClick = [&](TMagicKey&, TPoint tile) { clicked.push_back(tile); };
    pickUpKey();
    const TPoint at = tileMiddle({10, 3});
    key.MouseDown(at.X, at.Y, kMouseLeft);
    // A right click while the key is opening must leave the opening running.
    key.MouseDown(0, 0, kMouseRight);
    EXPECT_TRUE(key.Opening());
    // After 13 frames the opening has ended and the tile is reported once.
    frames(13);
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], (TPoint{10, 3}));
    // The only use is spent, so the key is no longer carried and flies home, arriving within the
    // next 60 frames.
    EXPECT_FALSE(key.Carried());
    EXPECT_TRUE(key.Returning());
    frames(60);
    EXPECT_FALSE(key.Returning());
    // With no use left it cannot be picked up.
    key.MouseDown(40, 200, kMouseLeft);
    EXPECT_FALSE(key.Carried());
}

TEST_F(Tools, ThePointerOnTheBoardsLastPixelLiesInTheAreaButOnNoTile)
{
    std::vector<TPoint> asked;
    key.OnObjectOpenableAsk = [&](TMagicKey&, TPoint tile, bool&, bool& blank) {
        asked.push_back(tile);
        // Any tile off the board is answered as blank.
        blank = !IsOnBoard(tile);
    };
    pickUpKey();
    // The ten tiles span 10 × 46 = 460 pixels, so offset 459 is still tile 10 while 460 is tile
    // 11, off the board but still in the clickable area.
    key.MouseDown(kBoardLeft + 459, kBoardTop + 10, kMouseLeft);
    key.MouseDown(kBoardLeft + 460, kBoardTop + 10, kMouseLeft);   // a blank tile: home
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], (TPoint{10, 1}));
    EXPECT_EQ(asked[1], (TPoint{11, 1}));
    EXPECT_TRUE(key.Returning());
    // The key needs these frames to get home before it can be picked up again.
    frames(60);
    pickUpKey();
    asked.clear();
    // Offset 461 is past the area, so the key goes home without asking about any tile.
    key.MouseDown(kBoardLeft + 461, kBoardTop + 10, kMouseLeft);   // outside: home without asking
    EXPECT_TRUE(asked.empty());
}

TEST_F(Tools, TheLastBroomSweepsAndFliesHomeAfterItsWaitEvenWithWebsLeft)
{
    broom.SetCount(1);
    broom.OnObjectBroomableAsk = [](TBroom&, TPoint, bool& broomable, bool&) { broomable = true; };
    // Five webs are still reported, yet the last broom goes home because no use is left.
    broom.OnWebsLeftQuestion = [](TBroom&, int& webs) { webs = 5; };
    std::vector<TPoint> swept;
    broom.OnTileBroomingFinished = [&](TBroom&, TPoint tile) { swept.push_back(tile); };
    // (40, 240) is the broom's place on the wall.
    broom.MouseDown(40, 240, kMouseLeft);
    ASSERT_EQ(broom.Phase(), TBroom::TPhase::Carried);
    const TPoint at = tileMiddle({2, 7});
    broom.MouseDown(at.X, at.Y, kMouseLeft);
    // The use is spent at the click, before the sweep has finished.
    EXPECT_EQ(broom.Count(), 0);
    EXPECT_EQ(sounds.back(), "Sweeping");
    // The sweep takes 24 frames, after which the tile is reported and the broom is on its way
    // home.
    frames(24);
    ASSERT_EQ(swept.size(), 1u);
    EXPECT_EQ(swept[0], (TPoint{2, 7}));
    EXPECT_EQ(broom.Phase(), TBroom::TPhase::Returning);
    EXPECT_TRUE(broom.Waiting());
    // At 30 ms per frame, 8 frames are 240 ms and the wait still holds; it ends on the ninth.
    frames(8);   // 240 ms
    EXPECT_TRUE(broom.Waiting());
    frames(1);
    EXPECT_FALSE(broom.Waiting());
}

TEST_F(Tools, ABroomRefundedWhileWebsRemainStaysInHand)
{
    broom.SetCount(1);
    broom.OnObjectBroomableAsk = [](TBroom&, TPoint, bool& broomable, bool&) { broomable = true; };
    broom.OnWebsLeftQuestion = [](TBroom&, int& webs) { webs = 1; };
    // The tile changed under the sweep: the controller gives the use back.
    broom.OnTileBroomingFinished = [](TBroom& b, TPoint) { b.RefundOne(); };
    broom.MouseDown(40, 240, kMouseLeft);
    const TPoint at = tileMiddle({5, 5});
    broom.MouseDown(at.X, at.Y, kMouseLeft);
    frames(24);
    EXPECT_EQ(broom.Count(), 1);
    EXPECT_EQ(broom.Phase(), TBroom::TPhase::Carried);
}

TEST_F(Tools, TheAerosolStaysInHandWhileEnemiesAndUsesRemain)
{
    struct Case {
        int count;
        bool enemies;
        TAerosol::TPhase after;
    };
    // The aerosol stays in hand only while enemies exist and a use remains after the spray: count
    // 2 leaves 1, count 1 leaves 0.
    const Case cases[] = {{2, true, TAerosol::TPhase::Carried},
                          {2, false, TAerosol::TPhase::Returning},
                          {1, true, TAerosol::TPhase::Returning}};
    for (const Case& c : cases) {
        aerosol.Reset();
        aerosol.SetCount(c.count);
        aerosol.OnEnemiesExistQuestion = [&](TAerosol&, bool& exist) { exist = c.enemies; };
        std::vector<TRect> sprays;
        aerosol.OnSpraySizeChange = [&](TAerosol&, TRect rect) { sprays.push_back(rect); };
        aerosol.MouseDown(50, 300, kMouseLeft);
        ASSERT_EQ(aerosol.Phase(), TAerosol::TPhase::Carried);
        // A click on the side panel sends it home without spraying or spending a use.
        aerosol.MouseDown(60, 300, kMouseLeft);   // on the side panel: home
        EXPECT_EQ(aerosol.Phase(), TAerosol::TPhase::Returning);
        aerosol.Reset();
        aerosol.MouseDown(50, 300, kMouseLeft);
        // The spray goes off at (400, 300) and spends one use.
        aerosol.MouseDown(400, 300, kMouseLeft);
        EXPECT_EQ(aerosol.Count(), c.count - 1);
        int updates = 0;
        // Frames run until the aerosol is either back in hand or returning, at most 200.
        while (aerosol.Phase() != TAerosol::TPhase::Carried && aerosol.Phase() != TAerosol::TPhase::Returning &&
               updates < 200) {
            aerosol.Frame();
            ++updates;
        }
        EXPECT_EQ(aerosol.Phase(), c.after);
        ASSERT_FALSE(sprays.empty());
        // The cloud grows to its full size, shrunk by the range reduction on every side.
        EXPECT_EQ(sprays.back().Width(), 200 - 2 * 15);
        // At size 10 the reduction is held to the half-size of 5, so the first left edge is 400 -
        // 5 + 5 = 400 and never passes the spray point.
        EXPECT_EQ(sprays.front().Left, 400 - 5 + 5);   // size 10: never inverted
        // The return from the side panel plays no Aerosol sound, so each case hears it once, from
        // the spray.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Aerosol"), 1);
        sounds.clear();
    }
}

TEST_F(Tools, CountsStayWithinZeroToNine)
{
    key.SetCount(9);
    // A refund at 9 stays at 9, and a negative count is raised to 0.
    key.RefundOne();
    EXPECT_EQ(key.Count(), 9);
    key.SetCount(-3);
    EXPECT_EQ(key.Count(), 0);
}

TEST(FlowingTools, ASecondIconCreditsTheFirstAndAStopCreditsTheOneInFlight)
{
    THeadless h;
    TFlowingTool flowing(h.Images);
    std::vector<TToolKind> arrived;
    flowing.OnArrive = [&](TFlowingTool& tool) { arrived.push_back(tool.Kind()); };
    flowing.StartFromTile({5, 5}, toMagicKey);
    flowing.Frame();
    // Starting a second icon while the first is flying credits the first at once.
    flowing.StartFromTile({6, 6}, toMagicKey);
    EXPECT_EQ(arrived.size(), 1u);
    // Stop credits the icon in flight; a second Stop has nothing left to credit.
    flowing.Stop();
    EXPECT_EQ(arrived.size(), 2u);
    flowing.Stop();
    EXPECT_EQ(arrived.size(), 2u);
    // The broom icon starts 80 pixels below y 186, so at 40 pixels per update it still flies after
    // one update and lands on the second.
    flowing.StartFromPoint(48, 186 + 80, toBroom);
    flowing.Frame();
    EXPECT_TRUE(flowing.Flying());
    flowing.Frame();
    EXPECT_FALSE(flowing.Flying());   // 40 pixels per update
    EXPECT_EQ(arrived.back(), toBroom);
}

TEST(Incentives, TheFirstIslandUnlocksBroomKeyAerosolAndAReplayTakesNothingAway)
{
    TIncentiveManager incentives;
    struct Step {
        int level;
        TToolKind after;
    };
    // On island 1, levels 4, 5 and 7 unlock broom, key and aerosol; level 6 changes nothing and
    // replaying 4 and 5 keeps the aerosol.
    const Step steps[] = {{4, toBroom}, {5, toMagicKey}, {6, toMagicKey}, {7, toAerosol}, {4, toAerosol}, {5, toAerosol}};
    for (const Step& step : steps) {
        incentives.ApplyUnlock(1, step.level);
        EXPECT_EQ(incentives.MaxUnlockedToolKind, step.after) << "level " << step.level;
    }
    // Level 4 of island 2 has no incentive, and applying it is expected to leave nothing to check.
    incentives.ApplyUnlock(2, 4);
    EXPECT_EQ(TIncentiveManager::IncentiveOf(2, 4), 0);
    // An incentive is announced once: after MarkShown the same one is not announced again, and
    // level 9 of island 1 has none.
    EXPECT_TRUE(incentives.ShouldAnnounce(1, 1));
    incentives.MarkShown(1, 1);
    EXPECT_FALSE(incentives.ShouldAnnounce(1, 1));
    EXPECT_FALSE(incentives.ShouldAnnounce(1, 9));
    // Island 6, level 40 lies outside the table and the call must simply do nothing.
    incentives.MarkShown(6, 40);   // out of range: ignored
}

}  // namespace
