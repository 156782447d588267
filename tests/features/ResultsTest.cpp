// What a cleared level pays, the medal, and the result lines.
#include "engine/GlobalGameTextClass.h"
#include "features/ResultMedalClass.h"
#include "features/ResultStatsClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Results : public ::testing::Test {
protected:
    // The text object and both panels draw from the same headless images, and the stats and the
    // medal both use the text.
    THeadless h;
    TGlobalGameText text{h.Images};
    TResultStats stats{h.Images, text};
    TResultMedal medal{h.Images, text};
};

// Every product is rounded at once from the float factors, so this table catches sums done
// in float, or rounded only at the end, or with halves away from zero.
TEST_F(Results, TheWholeMoneyTable)
{
    struct Case {
        TLevelKind kind;
        int bronze, silver, gold, goldBoss;
    };
    // Each kind pays the same on islands 1 to 5; the boss gold is twice the plain gold, as 2100 =
    // 2 × 1050, 1470 = 2 × 735 and 2730 = 2 × 1365.
    const Case cases[] = {
        {lkNormal, 893, 997, 1050, 2100},
        {lkAction, 625, 698, 735, 1470},
        {lkChallenge, 1160, 1297, 1365, 2730},
    };
    for (const Case& c : cases)
        for (int island = 1; island <= 5; ++island) {
            SCOPED_TRACE(std::to_string(c.kind) + " island " + std::to_string(island));
            EXPECT_EQ(stats.MoneyFor(island, mdBronze, c.kind, goTargetFruits), c.bronze);
            EXPECT_EQ(stats.MoneyFor(island, mdSilver, c.kind, goClearTiles), c.silver);
            EXPECT_EQ(stats.MoneyFor(island, mdGold, c.kind, goFindFlowers), c.gold);
            EXPECT_EQ(stats.MoneyFor(island, mdGold, c.kind, goBeatMonster), c.goldBoss);
            // Without a medal nothing is paid, even for a boss.
            EXPECT_EQ(stats.MoneyFor(island, mdNone, c.kind, goBeatMonster), 0);
        }
    // Islands 0 and 6 lie outside 1 to 5 and pay nothing.
    EXPECT_EQ(stats.MoneyFor(0, mdGold, lkNormal, goTargetFruits), 0);
    EXPECT_EQ(stats.MoneyFor(6, mdGold, lkNormal, goTargetFruits), 0);
}

TEST_F(Results, TheMedalGoesByThePlayingTime)
{
    medal.GoldReqTime = 48;
    medal.SilverReqTime = 78;
    struct Case {
        int seconds;
        TMedalKind medal;
    };
    // The limits are inclusive: 48 seconds is still gold and 78 still silver, while 49 and 79 drop
    // to the next medal.
    for (const Case& c : {Case{0, mdGold}, Case{48, mdGold}, Case{49, mdSilver}, Case{78, mdSilver}, Case{79, mdBronze}}) {
        medal.Judge(c.seconds);
        EXPECT_EQ(medal.MedalKind, c.medal) << c.seconds;
    }
}

TEST_F(Results, TheMoneyCountsUpByItsStepAndAStepOfZeroStillArrives)
{
    std::vector<std::string> sounds;
    stats.PlaySound = TPlaySound([&](const std::string& name) { sounds.push_back(name); });
    stats.ProgressingMoneyStep = 40;
    stats.SetMoneyBonus(1000);
    int updates = 0;
    while (!stats.IsIdle() && updates < 10000) {
        stats.Update();
        ++updates;
    }
    // 1000 counted up by 40 takes 1000 / 40 = 25 updates.
    EXPECT_EQ(updates, 25);
    EXPECT_EQ(stats.ShownMoney(), 1000);
    // A sound on every second of the 25 updates, the 1st, 3rd and so on up to the 25th, makes 13.
    EXPECT_EQ(sounds.size(), 13u);   // every second update while it moves

    stats.ProgressingMoneyStep = 0;
    stats.SetMoneyBonus(50);
    updates = 0;
    while (!stats.IsIdle() && updates < 10000) {
        stats.Update();
        ++updates;
    }
    // A step of 0 still moves the amount, one per update: 50 updates for 50.
    EXPECT_EQ(updates, 50);
}

TEST_F(Results, TimesReadAsMinutesAndTwoDigitSecondsAndANewBestShowsItsSign)
{
    EXPECT_EQ(MinutesAndSeconds(75), "1:15");
    EXPECT_EQ(MinutesAndSeconds(0), "0:00");
    // Minutes are not wrapped into hours: 3600 seconds read as 60:00.
    EXPECT_EQ(MinutesAndSeconds(3600), "60:00");
    // A bright red 20 by 10 sign, so its pixels stand out in the red channel.
    h.Images.Add("NewBestTimeText", MakePixels(20, 10, [](int, int) { return TRgba{255, 40, 40, 255}; }));
    stats.Left = 484;
    stats.Top = 292;
    struct Case {
        int playing, best;
        bool sign;
    };
    // A time below the best shows the sign, as does any time when the best is 0; a time equal to
    // or above a set best does not.
    for (const Case& c : {Case{0, 0, true}, Case{70, 80, true}, Case{80, 80, false}, Case{90, 80, false}}) {
        stats.PlayingTime = c.playing;
        stats.BestTime = c.best;
        for (int i = 0; i < 10; ++i) stats.Update();   // the sign pulses, never below alpha 100
        h.BeginFrame();
        stats.Draw();
        // The pixel checked is (437, 302), five pixels into the sign placed 52 left of Left and 5
        // below Top.
        EXPECT_EQ(h.Pixel(484 - 52 + 5, 292 + 5 + 5).R > 60, c.sign) << c.playing << " against " << c.best;
    }
}

}  // namespace
