// The heroine's island: objects placed by purchases and their effects, the progress tube's
// stages and pop, her balloon's timing and what she says, and the plant announcer's once-only
// announcement and motion.
#include "engine/GameRandom.h"
#include "engine/GlobalGameTextClass.h"
#include "progression/ElosProgressTubeClass.h"
#include "progression/ElowaBalloonClass.h"
#include "progression/ElowaIslandObjectsClass.h"
#include "progression/PlantAnnouncerClass.h"
#include "progression/ShopItemListClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Slots 1 to kIslandObjectSlots inclusive are read in slot order, so the list follows slot order,
// not the order of purchases.
std::vector<std::string> placedImages(const TElowaIslandObjects& objects)
{
    std::vector<std::string> names;
    for (int slot = 1; slot <= kIslandObjectSlots; ++slot)
        if (objects.Object(slot).Placed) names.push_back(objects.Object(slot).ImageName);
    return names;
}

struct TSounds {
    std::vector<std::string> Played;
    // The lambda captures this, so a TSounds must not be copied or moved once Play is in use.
    TPlaySound Play{[this](const std::string& name) { Played.push_back(name); }};
};

}  // namespace

TEST(IslandObjects, APurchasePlacesItsOwnPartOnly)
{
    THeadless h;
    TElowaIslandObjects objects(h.Images);
    EXPECT_TRUE(placedImages(objects).empty());
    objects.MarkPlaced(eiPineTree, 1);
    EXPECT_EQ(placedImages(objects), std::vector<std::string>{"ElosPineTree1"});
    objects.MarkPlaced(eiCastleTower, 2);
    objects.MarkPlaced(eiPineTree, 2);
    // The tower was marked before the second pine, yet it comes last, because the list is in slot
    // order.
    EXPECT_EQ(placedImages(objects),
              (std::vector<std::string>{"ElosPineTree1", "ElosPineTree2", "ElosCastleTower2"}));

    TElowaIslandObjects loaded(h.Images);
    // Exporting and re-importing onto a fresh object reproduces the same placements.
    loaded.ImportPlaced(objects.ExportPlaced());
    EXPECT_EQ(placedImages(loaded), placedImages(objects));
}

TEST(IslandObjects, TheRainbowFadesInAndShimmersBetweenItsBounds)
{
    THeadless h;
    TElowaIslandObjects objects(h.Images);
    objects.MarkPlaced(eiRainbow, 0);
    objects.RestartRainbow();
    int lowest = 255, highest = 0;
    for (int frame = 1; frame <= 600; ++frame) {
        h.BeginFrame();
        objects.DrawEffectsPass();
        // The fade is still below 1 at frame 39 and reaches it at frame 40.
        if (frame == 39) {
            EXPECT_LT(objects.RainbowFade(), 1.0f);
        }
        if (frame == 40) {
            EXPECT_NEAR(objects.RainbowFade(), 1.0f, 1e-5);
        }
        // After frame 200 only the shimmer remains. Across frames the alphas must reach exactly
        // 100 and 255.
        if (frame > 200)
            for (int alpha : objects.RainbowAlphas()) {
                lowest = std::min(lowest, alpha);
                highest = std::max(highest, alpha);
            }
    }
    EXPECT_EQ(lowest, 100);
    EXPECT_EQ(highest, 255);
}

TEST(IslandObjects, TheHighlightFadesOutByItself)
{
    THeadless h;
    TElowaIslandObjects objects(h.Images);
    objects.MarkPlaced(eiPond, 0);
    objects.Highlight(eiPond, 0);
    int frames = 0;
    // DrawHighlight alone advances the fade here. The cap of 1000 ends the loop if the highlight
    // never finishes.
    while (objects.HighlightActive() && frames < 1000) {
        objects.DrawHighlight();
        ++frames;
    }
    EXPECT_GT(frames, 100);
    EXPECT_LT(frames, 1000);
}

TEST(ProgressTube, StatusAndEdgeAtEveryBandEdge)
{
    struct TCase {
        double Value;
        int Status, Edge;
    };
    // The status tile steps at 9, 19, 29, 41, 56, 76 and 100, and the edge tile at 17, 34, 51, 68
    // and 84. 8.4 and 8.6 land in different tiles, so values are rounded to the nearest whole
    // number before banding. 120 gives the same tiles as 100.
    const TCase cases[] = {{0, 0, 0},   {8, 0, 0},   {9, 1, 0},   {16, 1, 0},  {17, 1, 1},  {18, 1, 1},
                           {19, 2, 1},  {28, 2, 1},  {29, 3, 1},  {33, 3, 1},  {34, 3, 2},  {40, 3, 2},
                           {41, 4, 2},  {50, 4, 2},  {51, 4, 3},  {55, 4, 3},  {56, 5, 3},  {67, 5, 3},
                           {68, 5, 4},  {75, 5, 4},  {76, 6, 4},  {83, 6, 4},  {84, 6, 5},  {99, 6, 5},
                           {100, 7, 5}, {8.4, 0, 0}, {8.6, 1, 0}, {120, 7, 5}};
    for (const TCase& c : cases) {
        EXPECT_EQ(ProgressStatusTile(c.Value), c.Status) << c.Value;
        EXPECT_EQ(ProgressEdgeTile(c.Value), c.Edge) << c.Value;
    }
    EXPECT_EQ(ProgressStage(0), 0);
    EXPECT_EQ(ProgressStage(5), 1);
    EXPECT_EQ(ProgressStage(100), 8);
}

TEST(ProgressTube, OnlyAPurchaseIntoAHigherStagePopsItsWord)
{
    THeadless h;
    TSounds sounds;
    TElosProgressTube tube(h.Images, sounds.Play);
    const auto run = [&](int frames) {
        for (int i = 0; i < frames; ++i) tube.Frame();
    };
    // A move out of stage 0 plays nothing.
    tube.SetPosition(5);   // 0 -> stage 1: silent
    EXPECT_EQ(tube.Stage(), 1);
    run(200);
    EXPECT_TRUE(sounds.Played.empty());
    EXPECT_DOUBLE_EQ(tube.Shown(), 5);

    tube.SetPosition(12);   // stage 1 -> 2
    EXPECT_EQ(tube.Stage(), 2);
    run(1);
    // One frame moves the shown value from 5 to 5.33.
    EXPECT_NEAR(tube.Shown(), 5.33, 1e-9);
    run(98);
    EXPECT_TRUE(sounds.Played.empty());
    // The word pops on the 100th frame after the purchase, not on the 99th.
    run(1);
    EXPECT_EQ(sounds.Played, std::vector<std::string>{"NotifyLow"});

    // Both the stage and the shown value jump at once, and no sound follows even after 200 frames.
    tube.SetPositionQuietly(60);
    EXPECT_EQ(tube.Stage(), 6);
    EXPECT_DOUBLE_EQ(tube.Shown(), 60);
    run(200);
    EXPECT_EQ(sounds.Played.size(), 1u);
    tube.Reset();
    EXPECT_EQ(tube.Stage(), 0);
    EXPECT_EQ(tube.Position(), 0);
}

namespace {

struct TBalloonFixture : ::testing::Test {
    THeadless h;
    TGlobalGameText text{h.Images};
    TShopItemList shop{h.Images, text};
    TElowaBalloon balloon{h.Images};
    TBalloonFixture()
    {
        // A fixed seed makes the random choices of speech the same on every run.
        RandomSeed(24);
        // The balloon asks its host for an item type's shop state, and here the fixture's shop
        // answers.
        balloon.OnItemStatusQuestion = [this](TElowaBalloon&, TElowaIslandItemType type, bool& unlocked,
                                              bool& anyBought, bool& allBought) {
            unlocked = shop.AnyOfTypeUnlocked(type);
            anyBought = shop.AnyOfTypeBought(type);
            allBought = shop.AllOfTypeBought(type);
        };
    }
    void buy(TElowaIslandItemType type)
    {
        shop.Unlock(type);
        for (int tab = 1; tab <= kShopTabCount; ++tab) {
            shop.SelectTab(tab);
            // Refresh runs so that the selected tab's visible list is built before it is searched.
            shop.Refresh(100000);
            for (int p = 1; p <= shop.VisibleCount(); ++p)
                if (shop.VisibleItem(p)->ItemType == type) {
                    shop.SetFirstVisible(p);
                    // The scroll may not land exactly on p, so p is turned into a position
                    // relative to the first visible item. ASSERT_TRUE returns only from buy, and a
                    // type on no tab is silently not bought.
                    ASSERT_TRUE(shop.Buy(p - shop.FirstVisible() + 1));
                    return;
                }
        }
    }
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            h.BeginFrame();
            balloon.Frame();
        }
    }
};

}  // namespace

TEST_F(TBalloonFixture, ATextStaysByItsLengthAtLeastThreeSeconds)
{
    balloon.Say("   Wie sch\xF6n!");   // 13 characters
    EXPECT_TRUE(balloon.Pending());
    // The balloon is still pending after 26 frames and shows on the 27th.
    frames(26);
    EXPECT_TRUE(balloon.Pending());   // 800 ms before it shows
    frames(1);
    EXPECT_FALSE(balloon.Pending());
    // The 3000 ms minimum applies here. At the 180 ms per character implied by 60 characters
    // giving 10800, 13 characters would need only 2340.
    EXPECT_EQ(balloon.Duration(), 3000);
    EXPECT_EQ(balloon.TargetAlpha(), 200);
    // Counting the frame that showed it, 100 frames cover the 3000 ms, so the alpha drops to 0 on
    // the 100th.
    frames(98);   // the frame that showed it counted too
    EXPECT_EQ(balloon.TargetAlpha(), 200);
    frames(1);
    EXPECT_EQ(balloon.TargetAlpha(), 0);

    balloon.Say(std::string(60, 'a'));
    frames(27);
    EXPECT_EQ(balloon.Duration(), 10800);
}

TEST_F(TBalloonFixture, TheCastleFlagsAfterTheLogoCompleteTheCastle)
{
    // The tower is bought twice, and the flags are bought before the logo.
    for (const auto part : {eiCastleBase, eiCastleRoof, eiCastleTower, eiCastleTower}) buy(part);
    buy(eiCastleFlags);
    // Without the logo, the flags bring the hint about it.
    balloon.CommentOnItem(eiCastleFlags);
    EXPECT_EQ(balloon.LastText(), ElowaSpeech::kLogoHint);
    buy(eiCastleLogo);
    balloon.CommentOnItem(eiCastleLogo);
    EXPECT_EQ(balloon.LastText(), ElowaSpeech::kCastleComplete);
}

TEST_F(TBalloonFixture, WhatSheSaysAboutHerIsland)
{
    balloon.ProgressSpeech(0);
    EXPECT_EQ(balloon.LastText(), "   Oh weh! Diese Insel ist so|   kahl und leer!");
    // A castle base to buy adds its suggestion to the stage's text: both come up.
    shop.Unlock(eiCastleBase);
    std::set<std::string> said;
    // With the seed fixed, 40 draws show exactly two texts for stage 0: its own and the
    // castle-base suggestion.
    for (int i = 0; i < 40; ++i) {
        balloon.ProgressSpeech(0);
        said.insert(balloon.LastText());
    }
    EXPECT_EQ(said.size(), 2u);
    EXPECT_TRUE(said.count("   Ich m\xF6" "chte nun mein eigenes|   Schloss bauen!"));
    // An item without a comment of its own gets one of the short reactions.
    balloon.CommentOnItem(eiSunFlowers);
    const auto& reactions = ElowaSpeech::kShortReactions;
    EXPECT_NE(std::find(std::begin(reactions), std::end(reactions), balloon.LastText()), std::end(reactions));
}

TEST(PlantAnnouncer, AnnouncesALevelsPlantOnceAndLeavesOverTheTop)
{
    THeadless h;
    TGlobalGameText text(h.Images);
    TSounds sounds;
    TPlantAnnouncer announcer(h.Images, text, sounds.Play);
    int gone = 0;
    announcer.OnHidingComplete = [&gone](TPlantAnnouncer&) { ++gone; };
    // Level 1 item 15 has no plant, so announcing it leaves the announcer idle with no sound.
    EXPECT_FALSE(announcer.HasPlant(1, 15));   // no item on that level
    announcer.Announce(1, 15);
    EXPECT_TRUE(announcer.IsIdle());
    ASSERT_TRUE(announcer.HasPlant(1, 1));
    announcer.Announce(1, 1);
    // Announcing clears that plant's flag, so it is never announced twice.
    EXPECT_FALSE(announcer.HasPlant(1, 1));
    EXPECT_EQ(announcer.ItemType(), eiCastleBase);
    EXPECT_EQ(sounds.Played, std::vector<std::string>{"NotifyHigh"});
    int frames = 0;
    double lowestY = 1000;
    while (!announcer.IsIdle() && frames < 1000) {
        h.BeginFrame();
        announcer.Frame();
        lowestY = std::min(lowestY, announcer.Y());
        // While resting, the announcer holds y at exactly 55.
        if (announcer.Phase() == TPlantAnnouncer::TPhase::Showing) {
            EXPECT_DOUBLE_EQ(announcer.Y(), 55);
        }
        ++frames;
    }
    // Hiding completes exactly once, after more than 100 and fewer than 200 frames.
    EXPECT_EQ(gone, 1);
    EXPECT_GT(frames, 100);   // 3 s of rest
    EXPECT_LT(frames, 200);

    // flags[0] is set after level 1 item 1 was announced. Importing the flags into a new announcer
    // carries over that item's flag, while item 2 still has its plant.
    const auto flags = announcer.ExportFlags();
    EXPECT_TRUE(flags[0]);
    TPlantAnnouncer other(h.Images, text, sounds.Play);
    other.ImportFlags(flags);
    EXPECT_FALSE(other.HasPlant(1, 1));
    EXPECT_TRUE(other.HasPlant(1, 2));
}
