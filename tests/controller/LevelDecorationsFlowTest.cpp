// The small fairies and the find-flower butterflies of a level on the real controller: how
// many fairies each island brings and how often, the butterflies by island and objective, the
// dust at the fairies' own depth, and a level start that clears them all, while the heroine's
// island keeps its own butterflies.
#include "LevelGame.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"

namespace {

class LevelDecorationsFlow : public LevelGame {
public:
    void SetUp() override
    {
        LevelGame::SetUp();
        for (std::string_view background : {Img("GameBG4"), Img("GameBG5")})
            AddPicture(installation, background, TRgba{0, 90, 160, 255});
        const std::string levels = installation + "Levels/";
        for (int island : {2, 4, 5}) {
            WriteLevel(LevelFileName(levels, island, 1), FixtureLevel(goFindFlowers, 100));
            WriteLevel(LevelFileName(levels, island, 2), FixtureLevel(goTargetFruits, 100));
        }
    }
    void TearDown() override
    {
        SetLooksRandomScript(nullptr);
        LevelGame::TearDown();
    }
    // ANNA as the fixture has her, having seen what every island's levels bring.
    void StartSeasoned()
    {
        TPlayerRecord record = FixturePlayerRecord(rmNo);
        for (auto& island : record.IncentiveShown)
            for (bool& shown : island) shown = true;
        StartOnMenu(record);
    }
    void Play(int island, int level)
    {
        ASSERT_TRUE(form->StartLevel(island, level)) << (messages.empty() ? "" : messages.back());
        ASSERT_GT(RunUntil([&] { return form->Scene() == gsObjectiveInfo; }, 300), 0)
            << "on " << form->Scene() << (messages.empty() ? "" : ": " + messages.back());
        InMainGame(false);
    }
    TInGameSmallFairies& Fairies() { return form->InGameFairies(); }
    TElosButterflies& Butterflies() { return form->LevelButterflies(); }
};

TEST_F(LevelDecorationsFlow, EachIslandBringsItsFairiesAndAFlowerLevelItsButterflies)
{
    // The look's dice always showing their lowest or their highest face.
    struct Case {
        int island, level;
        bool highestRolls;   // else the lowest
        int fairies, intervalMs;
        bool pink, blue;
    };
    const Case cases[] = {
        {1, kPlainLevel, false, 0, 30000, false, false},   // the first three levels: none
        {1, kBossLevel, true, 1, 30000, false, false},     // levels 4 and 5: one, whatever the dice
        {1, kFlowerLevel, false, 1, 30000, false, true},
        {2, 1, false, 3, 30000, true, false},
        {4, 1, false, 3, 25000, true, true},   // the fourth island: more often
        {4, 1, true, 0, 25000, true, true},
        {5, 1, true, 0, 30000, false, true},
        {5, 2, false, 3, 30000, false, false},   // no flowers, no butterflies
    };
    StartSeasoned();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "island " << c.island << " level " << c.level
                                        << (c.highestRolls ? " highest" : " lowest"));
        SetLooksRandomScript([high = c.highestRolls](int n) { return high ? n - 1 : 0; });
        Play(c.island, c.level);
        SetLooksRandomScript(nullptr);
        EXPECT_EQ(Fairies().Expected(), c.fairies);
        EXPECT_EQ(Fairies().AddingFairyInterval, c.intervalMs);
        EXPECT_EQ(Fairies().ActiveCount(), c.fairies == 0 ? 0 : 1) << "the first comes at once, the others later";
        EXPECT_EQ(Butterflies().PinkEnabled, c.pink);
        EXPECT_EQ(Butterflies().BlueEnabled, c.blue);
    }
}

TEST_F(LevelDecorationsFlow, FairiesKeepComingShedDustAtTheirDepthAndGoWithTheNextLevel)
{
    StartSeasoned();
    const TElosButterflies& island = form->Island().Butterflies;
    const bool islandPink = island.PinkEnabled, islandBlue = island.BlueEnabled;
    SetLooksRandomScript([](int) { return 0; });
    Play(4, 2);
    SetLooksRandomScript(nullptr);
    const TPoint first = Fairies().PositionOf(0);
    Frames(25000 / FrameTime);
    EXPECT_EQ(Fairies().ActiveCount(), 2);
    EXPECT_NE(Fairies().PositionOf(0).X, first.X) << "she flies with the level's picture";
    int puffs = 0;
    for (int depth = 1; depth <= 3; ++depth) puffs += form->InGameDust(depth).LivePuffs();
    EXPECT_GT(puffs, 0);

    // The pause leaves them be: they hide nothing of the board.
    Key(' ');
    ASSERT_TRUE(form->State().Paused);
    const TPoint before = Fairies().PositionOf(0);
    Frames(10);
    EXPECT_NE(Fairies().PositionOf(0).X, before.X);
    Key(' ');

    Play(4, 1);   // a flower level: its butterflies fly
    ASSERT_GT(Butterflies().Shown(), 0);
    Play(1, kPlainLevel);
    EXPECT_EQ(Fairies().ActiveCount(), 0);
    for (int depth = 1; depth <= 3; ++depth) EXPECT_EQ(form->InGameDust(depth).LivePuffs(), 0);
    EXPECT_EQ(Butterflies().Shown(), 0);
    EXPECT_EQ(island.PinkEnabled, islandPink) << "the island's butterflies are the player's purchases";
    EXPECT_EQ(island.BlueEnabled, islandBlue);
}

}  // namespace
