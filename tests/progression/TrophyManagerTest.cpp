// When a trophy is earned and when it is announced: thresholds, the order of trophies due
// together, trophies the controller cannot announce yet, the shared spider counter and
// counters that reach the largest value a save can hold.
#include "progression/TrophyManagerClass.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The controller's side: it answers by a rule of the test's and records every question.
struct TScriptedController {
    // Answers every new trophy through allow. It records each kind asked in asked, and each kind
    // it allowed in announced.
    explicit TScriptedController(TTrophyManager& manager)
    {
        manager.OnNewTrophy = [this](TTrophyManager&, TTrophyKind kind, bool& canAnnounce) {
            asked.push_back(kind);
            canAnnounce = allow(kind);
            if (canAnnounce) announced.push_back(kind);
        };
    }
    // Allows every announcement until a test replaces it.
    std::function<bool(int kind)> allow = [](int) { return true; };
    std::vector<int> asked;
    std::vector<int> announced;
};

// Every trophy is earned except kind, whose flag sits at index kind - 1, so only that kind can
// become due.
TTrophyFlags allEarnedBut(int kind)
{
    TTrophyFlags flags;
    flags.fill(true);
    flags[static_cast<std::size_t>(kind - 1)] = false;
    return flags;
}

TEST(TrophyManager, EachTrophyIsDueExactlyAtItsThreshold)
{
    struct Case {
        const char* what;
        int kind;
        TTrophyCounter counter;   // preset to the threshold - 2 before the two steps
        std::function<void(TTrophyManager&, int value)> step;   // value: threshold - 1, then threshold
    };
    // Wraps a counting member function into a step that ignores the value.
    const auto count = [](void (TTrophyManager::*fn)()) {
        return [fn](TTrophyManager& m, int) { (m.*fn)(); };
    };
    // Check-style cases preset the flowers counter only because the field needs a value. Their
    // step passes the value straight to the check.
    const Case cases[] = {
        {"flowers", tk30Flowers, TTrophyCounter::Flowers, count(&TTrophyManager::CountFlower)},
        {"tiles", tk150Tiles, TTrophyCounter::Tiles, count(&TTrophyManager::CountTile)},
        {"fruits 500", tk500Fruits, TTrophyCounter::Fruits, count(&TTrophyManager::CountFruit)},
        {"fruits 10000", tk10000Fruits, TTrophyCounter::Fruits, count(&TTrophyManager::CountFruit)},
        {"worms", tk100Worms, TTrophyCounter::Worms, count(&TTrophyManager::CountWorm)},
        {"spiders", tk40Spiders, TTrophyCounter::Spiders, [](TTrophyManager& m, int) { m.CountSpider(false); }},
        {"hunted spiders", tk500Spiders, TTrophyCounter::Spiders, [](TTrophyManager& m, int) { m.CountSpider(true); }},
        {"score 25000", tk25000Score, TTrophyCounter::Flowers, [](TTrophyManager& m, int v) { m.CheckScore(v); }},
        {"score 75000", tk75000Score, TTrophyCounter::Flowers, [](TTrophyManager& m, int v) { m.CheckScore(v); }},
        {"medals 20", tk20GoldMedals, TTrophyCounter::Flowers, [](TTrophyManager& m, int v) { m.CheckMedals(v); }},
        {"medals 50", tk50GoldMedals, TTrophyCounter::Flowers, [](TTrophyManager& m, int v) { m.CheckMedals(v); }},
        {"island excellent", tkElowaIslandHalf, TTrophyCounter::Flowers,
         [](TTrophyManager& m, int v) { m.CheckIslandDecoration(v); }},
        {"island perfect", tkElowaIslandFull, TTrophyCounter::Flowers,
         [](TTrophyManager& m, int v) { m.CheckIslandDecoration(v); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TTrophyManager manager;
        TScriptedController controller(manager);
        const int threshold = TrophyThreshold(c.kind);
        manager.SetFlags(allEarnedBut(c.kind));
        TTrophyCounters counters{};
        // The counter starts two below the threshold. For 30 flowers it starts at 28, so the first
        // step reaches 29 and asks nothing, and the second reaches 30.
        counters[static_cast<std::size_t>(c.counter)] = threshold - 2;
        manager.SetCounters(counters);

        c.step(manager, threshold - 1);
        // One short of the threshold, nothing is asked.
        EXPECT_TRUE(controller.asked.empty());
        c.step(manager, threshold);
        EXPECT_EQ(controller.announced, std::vector<int>{c.kind});
        EXPECT_TRUE(manager.Earned(c.kind));
        // The announcement stays showing after the call.
        EXPECT_TRUE(manager.AnnouncementShowing());
    }
}

TEST(TrophyManager, TwoTrophiesDueTogetherComeLowerFirstTheSecondAfterTheFirstWindow)
{
    TTrophyManager manager;
    TScriptedController controller(manager);
    // 50 medals meet both medal thresholds at once. The lower kind is announced and the higher one
    // waits.
    manager.CheckMedals(50);
    EXPECT_EQ(controller.announced, std::vector<int>{tk20GoldMedals});
    EXPECT_TRUE(manager.Pending(tk50GoldMedals));
    // A pending trophy is not earned until it is announced.
    EXPECT_FALSE(manager.Earned(tk50GoldMedals));

    // Stands for the end of the first window: it announces the next pending trophy and returns
    // true.
    EXPECT_TRUE(manager.AnnounceNextPending());   // the first window has slid out
    EXPECT_EQ(controller.announced, (std::vector<int>{tk20GoldMedals, tk50GoldMedals}));
    // With nothing pending, it returns false and no announcement is left showing.
    EXPECT_FALSE(manager.AnnounceNextPending());
    EXPECT_FALSE(manager.AnnouncementShowing());
    EXPECT_EQ(controller.asked.size(), 2u);
}

TEST(TrophyManager, ATrophyDueDuringAnAnnouncementWaitsWithoutBeingAsked)
{
    TTrophyManager manager;
    TScriptedController controller(manager);
    manager.CheckScore(25000);
    // The 30th flower makes its trophy due while the score trophy is showing, so the controller is
    // not asked.
    for (int i = 0; i < 30; ++i) manager.CountFlower();
    EXPECT_EQ(controller.asked, std::vector<int>{tk25000Score});
    EXPECT_TRUE(manager.Pending(tk30Flowers));
    EXPECT_TRUE(manager.AnnounceNextPending());
    EXPECT_EQ(controller.announced, (std::vector<int>{tk25000Score, tk30Flowers}));
}

TEST(TrophyManager, ARefusedTrophyStaysPendingUntilTheNextAllowedAnnouncementOrItsNextCheck)
{
    // Refused, then announced after another trophy's window.
    {
        TTrophyManager manager;
        TScriptedController controller(manager);
        // When every announcement is refused, the trophy is asked about once and stays pending,
        // not earned, with nothing on screen.
        controller.allow = [](int) { return false; };   // on the map, say
        for (int i = 0; i < 30; ++i) manager.CountFlower();
        EXPECT_EQ(controller.asked, std::vector<int>{tk30Flowers});
        EXPECT_TRUE(manager.Pending(tk30Flowers));
        EXPECT_FALSE(manager.Earned(tk30Flowers));
        EXPECT_FALSE(manager.AnnouncementShowing());

        controller.allow = [](int) { return true; };   // back in a level
        // Another trophy's announcement has to come first before the refused one is tried again.
        manager.CheckScore(25000);
        EXPECT_EQ(controller.announced, std::vector<int>{tk25000Score});
        EXPECT_TRUE(manager.AnnounceNextPending());
        EXPECT_EQ(controller.announced, (std::vector<int>{tk25000Score, tk30Flowers}));
        EXPECT_TRUE(manager.Earned(tk30Flowers));
    }
    // Refused, then announced at its own next check.
    {
        TTrophyManager manager;
        TScriptedController controller(manager);
        controller.allow = [](int) { return false; };
        manager.CheckMedals(20);
        controller.allow = [](int) { return true; };
        // The next check of the same kind asks again; this time the trophy is announced and leaves
        // the pending list.
        manager.CheckMedals(20);
        EXPECT_EQ(controller.asked, (std::vector<int>{tk20GoldMedals, tk20GoldMedals}));
        EXPECT_EQ(controller.announced, std::vector<int>{tk20GoldMedals});
        EXPECT_FALSE(manager.Pending(tk20GoldMedals));
    }
    // Nobody answers: nothing is ever earned.
    {
        // With no OnNewTrophy set, the kind stays pending and AnnounceNextPending cannot announce
        // it.
        TTrophyManager manager;
        manager.CheckMedals(50);
        EXPECT_FALSE(manager.Earned(tk20GoldMedals));
        EXPECT_TRUE(manager.Pending(tk20GoldMedals));
        EXPECT_FALSE(manager.AnnounceNextPending());
    }
}

TEST(TrophyManager, AHuntedSpiderCountsForBothSpiderTrophiesButOnlyTheHuntOneIsChecked)
{
    TTrophyManager manager;
    TScriptedController controller(manager);
    // The fourth counter is spiders. 39 plus a hunted spider makes 40, but a hunted spider checks
    // only the 500 trophy.
    manager.SetCounters({0, 0, 0, 39, 0});
    manager.CountSpider(true);
    EXPECT_EQ(manager.Counter(TTrophyCounter::Spiders), 40);
    EXPECT_TRUE(controller.asked.empty());
    // Announced at 41, so the 40 trophy is met by any count from 40 up.
    manager.CountSpider(false);   // the next spider outside a hunt finds 41
    EXPECT_EQ(controller.announced, std::vector<int>{tk40Spiders});

    manager.AnnounceNextPending();
    // 498 plus two spiders outside a hunt is 500, yet the 500 trophy waits for a hunted spider,
    // which makes 501.
    manager.SetCounters({0, 0, 0, 498, 0});
    manager.CountSpider(false);
    manager.CountSpider(false);
    EXPECT_EQ(controller.announced, std::vector<int>{tk40Spiders});
    manager.CountSpider(true);
    EXPECT_EQ(controller.announced, (std::vector<int>{tk40Spiders, tk500Spiders}));
}

TEST(TrophyManager, AnEarnedTrophyIsNeverAnnouncedAgain)
{
    TTrophyManager manager;
    TScriptedController controller(manager);
    // Each pass clears the window so the next trophy could show. Over 40 flowers, the flowers
    // trophy is asked about only once.
    for (int i = 0; i < 40; ++i) {
        manager.CountFlower();
        manager.AnnounceNextPending();
    }
    // Reset keeps both the earned flags and the counters, so flower 41 asks nothing.
    manager.Reset();
    manager.CountFlower();
    EXPECT_EQ(controller.asked, std::vector<int>{tk30Flowers});
    EXPECT_EQ(manager.Counter(TTrophyCounter::Flowers), 41);
}

TEST(TrophyManager, The30thFlowerIsAnnouncedAtOnce)
{
    TTrophyManager manager;
    TScriptedController controller(manager);
    // Announced on the spot because no other window is showing, so it never enters the pending
    // list.
    manager.SetCounters({29, 0, 0, 0, 0});
    manager.CountFlower();
    EXPECT_EQ(controller.announced, std::vector<int>{tk30Flowers});
    EXPECT_TRUE(manager.AnnouncementShowing());
    EXPECT_FALSE(manager.Pending(tk30Flowers));
}

TEST(TrophyManager, ACounterAtTheLargestSavedValueStaysThere)
{
    constexpr std::int32_t largest = std::numeric_limits<std::int32_t>::max();
    TTrophyManager manager;
    TScriptedController controller(manager);
    // Every counter is at the int32 maximum, and an increment leaves it there rather than
    // wrapping.
    manager.SetCounters({largest, largest, largest, largest, largest});
    manager.CountFlower();
    manager.CountTile();
    manager.CountFruit();
    manager.CountSpider(false);
    manager.CountWorm();
    for (std::int32_t value : manager.Counters()) EXPECT_EQ(value, largest);
    // Flowers is asked first, and the other trophies at their thresholds wait behind its window.
    EXPECT_EQ(controller.asked, std::vector<int>{tk30Flowers});   // the rest wait for its window

    // SetCounters turns negative values into 0 and keeps the rest.
    manager.SetCounters({-5, 3, -1, 0, 7});   // a negative count read from a save
    EXPECT_EQ(manager.Counters(), (TTrophyCounters{0, 3, 0, 0, 7}));
}

TEST(TrophyManager, AStageResultChecksMedalsIslandsAllGoldAndAllLevelsInThatOrder)
{
    TTrophyManager manager;
    TScriptedController controller(manager);
    TTrophyProgressFacts facts;
    facts.GoldMedals = 50;
    facts.IslandAllGold = {false, true, false, true, false};
    facts.AllLevelsPlayed = true;
    // Returns true because something became due, and the loop then drains the pending queue.
    EXPECT_TRUE(manager.CheckStageResult(facts));
    while (manager.AnnounceNextPending()) {
    }
    // Medals come first, then the islands whose flag is set in ascending order, then all levels.
    EXPECT_EQ(controller.announced, (std::vector<int>{tk20GoldMedals, tk50GoldMedals, tkIsland2AllGold,
                                                      tkIsland4AllGold, tkAllLevelsCompleted}));
    // Nothing new: the level goes on at once.
    EXPECT_FALSE(manager.CheckStageResult(facts));
    EXPECT_EQ(controller.asked.size(), 5u);
}

TEST(TrophyManager, ResetClearsWhatIsOnScreenAndPendingButKeepsTheRecord)
{
    TTrophyManager manager;
    TScriptedController controller(manager);
    manager.CheckMedals(50);
    // After this call the resume flag is set.
    manager.RoundClearWaits();
    EXPECT_TRUE(manager.ResumeFlag());
    // Reset drops the showing window, the pending 50 trophy and the resume flag, but 20 stays
    // earned.
    manager.Reset();
    EXPECT_FALSE(manager.AnnouncementShowing());
    EXPECT_FALSE(manager.Pending(tk50GoldMedals));
    EXPECT_FALSE(manager.TakeResumeFlag());
    EXPECT_TRUE(manager.Earned(tk20GoldMedals));
    // The cleared kind comes back at its next check.
    manager.CheckMedals(50);
    EXPECT_EQ(controller.announced, (std::vector<int>{tk20GoldMedals, tk50GoldMedals}));

    manager.RoundClearWaits();
    // TakeResumeFlag returns the flag and clears it, so a second call gets false.
    EXPECT_TRUE(manager.TakeResumeFlag());
    EXPECT_FALSE(manager.TakeResumeFlag());
}

}  // namespace
