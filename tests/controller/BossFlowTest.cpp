// Boss levels on the real controller, headless: the island's boss walks below the board, the
// player's fruits knock it out through the real fall and hit path, it drains the time tube at
// its aura's peak, the spent clock ends the fight, a pause hides and freezes it, and only the
// fighting boss's pictures are loaded.
#include "LevelGame.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <filesystem>

namespace {

// Boss levels added to the fixture installation.
constexpr int kBirdFight = 15;      // island 1: little energy, ample time, no absorbing
constexpr int kBirdShort = 16;      // island 1: the clock runs out first
constexpr int kBirdAbsorbs = 17;    // island 1: absorbs soon and often
constexpr int kKongFight = 20;      // island 3, as the bird's fight
constexpr int kLionFight = 25;      // island 5, as the bird's fight
constexpr int kFightEnergy = 3;
constexpr int kAbsorbedSeconds = 5;

// No three lockers of a style in a line, so nothing opens and falls before the player moves;
// swapping the first row's first two lockers makes the first group.
TLevelData bossLevel(int seconds, int energy, int refTimeMs)
{
    TLevelData level = FixtureLevel(goBeatMonster, seconds);
    for (int x = 1; x <= kBoardSize; ++x)
        for (int y = 1; y <= kBoardSize; ++y) level.Board.At(x, y).LockerStyle = static_cast<std::uint8_t>((x + y) % 3 + 1);
    level.Board.At(3, 1).LockerStyle = level.Board.At(1, 1).LockerStyle;
    level.Monster = TMonsterValues{energy, refTimeMs, 99999, kAbsorbedSeconds, 300, 300};
    return level;
}

class BossFlow : public LevelGame {
public:
    void SetUp() override
    {
        LevelGame::SetUp();
        const std::string levels = installation + "Levels/";
        WriteLevel(LevelFileName(levels, 1, kBirdFight), bossLevel(300, kFightEnergy, 600000));
        WriteLevel(LevelFileName(levels, 1, kBirdShort), bossLevel(kShortLevelSeconds, 50, 600000));
        WriteLevel(LevelFileName(levels, 1, kBirdAbsorbs), bossLevel(400, 50, 300));
        WriteLevel(LevelFileName(levels, 3, kKongFight), bossLevel(300, kFightEnergy, 600000));
        WriteLevel(LevelFileName(levels, 5, kLionFight), bossLevel(300, kFightEnergy, 600000));
        for (std::string_view picture : {"GameBG3", "GameBG5", "BirdBody_Side", "BirdBody_Front", "KongBody_Side",
                                         "KongBody_Front", "LionBody_Side", "LionBody_Front"})
            AddPicture(installation, picture, TRgba{0, 0, 0, 0});
    }

    void StartBossLevel(int island, int level, bool boardAtRest = true)
    {
        ASSERT_TRUE(form->StartLevel(island, level)) << (messages.empty() ? "" : messages.back());
        InMainGame(boardAtRest);
    }
    TLevelBoss& Bosses() { return form->Bosses(); }
    TBossMonster& Boss() { return *Bosses().Boss(); }
    // The player plays whatever move the board offers while it rests, until the boss lies.
    void PlayUntilKnockedOut()
    {
        ASSERT_GT(RunUntil(
                      [&] {
                          if (Boss().IsKnockedOut()) return true;
                          if (Level().Board.AtRest()) Level().Board.PlayMove();
                          return false;
                      },
                      20000),
                  0)
            << "energy left " << Boss().EnergyLeft();
    }
    // The spray's cloud over the walking boss for one hit's worth of updates.
    void SprayOneHit()
    {
        const TPoint at = Boss().Position();
        for (int update = 0; update < Boss().AerosolCanHitInterval; ++update)
            Bosses().SprayHits(TRect{at.X + 100, at.Y + 10, at.X + 140, at.Y + 60});
    }
    bool Loaded(std::string_view name) { return form->OmegaImageList1().Find(name) != nullptr; }
};

// ---- The fight won ----

TEST_F(BossFlow, EachIslandsBossIsKnockedOutByThePlayersFruitsAndPaysDouble)
{
    struct Case {
        int island, level;
        TMonsterKind boss;
        TGameSceneValues endsOn;
        int storyStrip;   // asked for after the win; 0 for none
    };
    const Case cases[] = {
        {1, kBirdFight, mkBird, gsLevelSel, 0},
        // The only level of the fixture's third island: its closing story follows.
        {3, kKongFight, mkKong, gsStory, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.island);
        form.reset();
        saves = TMemorySaveFiles{};
        StartOnMenu();
        ASSERT_TRUE(form->StartLevel(c.island, c.level));
        // Before "Go!" the island's boss alone walks, with the file's energy, and does not absorb.
        ASSERT_NE(Bosses().Boss(), nullptr);
        EXPECT_EQ(Boss().MonsterKind(), c.boss);
        for (int island = 1; island <= 5; ++island)
            EXPECT_EQ(Bosses().BossOfIsland(island).Visible, island == c.island) << island;
        EXPECT_EQ(Boss().EnergyLeft(), kFightEnergy);
        EXPECT_FALSE(Boss().IsActive());
        // The board may cascade by itself as it comes in: what falls counts as well.
        InMainGame(false);
        PlayUntilKnockedOut();
        EXPECT_EQ(Boss().EnergyLeft(), 0);
        EXPECT_GT(Level().Board.Stars.LiveStars(), 0) << "a burst where the fruits hit";
        ASSERT_GT(RunUntil([&] { return form->Scene() == gsRoundClear; }), 0);
        EXPECT_EQ(form->MainComment().CommentType(), coBossVictory);
        // On the ground: stars over it and fireworks.
        ASSERT_GT(RunUntil([&] { return Bosses().KOStars.Showing(); }), 0);
        EXPECT_TRUE(Bosses().Confetti.Busy());
        // The shells fly their two seconds: the level moves its one confetti once a frame.
        EXPECT_NEAR(RunUntil([&] { return Bosses().Confetti.FlyingShells() == 0; }), 2000 / FrameTime, 1);

        // The meters leave: the boss and its stars sink away.
        ASSERT_GT(RunUntil([&] { return form->Scene() == gsStageResult; }), 0);
        EXPECT_TRUE(Boss().IsSinking());
        EXPECT_TRUE(Bosses().KOStars.Sinking());
        const TResultStats& stats = Level().Stats;
        const int earned = stats.MoneyBonus() - Level().Combos.TotalMoneyBonus;
        EXPECT_GT(earned, 0);
        EXPECT_EQ(earned, 2 * stats.MoneyFor(c.island, Level().Medal.MedalKind, lkNormal, goTargetFruits));

        ASSERT_GT(RunUntil([&] { return Level().ResultWindow.Phase() == TGameMenuWindow::TPhase::Shown; }), 0);
        Click(Level().ResultOK);
        // A whole island won in gold earns its trophy on the way.
        ASSERT_GT(RunUntil([&] {
            if (form->Scene() == gsNewTrophy && form->TrophyAnnouncer().Window().Window().Phase() ==
                                                    TGameMenuWindow::TPhase::Shown)
                Click(form->TrophyAnnouncer().Window().OkButton());
            return form->Scene() == c.endsOn && !form->SceneTransition().Active();
        }),
                  0)
            << "now on " << form->Scene();
        EXPECT_EQ(form->State().StoryStrip, c.storyStrip);
    }
}

TEST_F(BossFlow, TheFairyComesToTheKnockOutOfEveryBossButTheFirstIslands)
{
    struct Case {
        int island, level;
        bool duringTheFight, atTheKnockOut;
    };
    const Case cases[] = {
        {1, kBirdFight, false, false},
        {3, kKongFight, false, true},
        {5, kLionFight, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.island);
        form.reset();
        saves = TMemorySaveFiles{};
        StartOnMenu();
        StartBossLevel(c.island, c.level, false);
        const TFairy& fairy = form->HelperObjects().Fairy;
        ASSERT_GT(RunUntil([&] { return !Level().Board.Filler.Active(); }), 0);
        Frames(2);
        EXPECT_EQ(fairy.Visible, c.duringTheFight);
        EXPECT_EQ(fairy.State() != TFairy::fsAbsent, c.duringTheFight);
        // A pause and its end keep her as the island says.
        Key(' ');
        Key(' ');
        EXPECT_EQ(fairy.Visible, c.duringTheFight);

        PlayUntilKnockedOut();
        ASSERT_GT(RunUntil([&] { return Bosses().KOStars.Showing(); }), 0);
        EXPECT_EQ(fairy.Visible, c.atTheKnockOut);
        EXPECT_EQ(fairy.State() != TFairy::fsAbsent, c.atTheKnockOut) << "she flies in";
        // She leaves with the pests once "GEWONNEN!" has waved, and is gone for the result.
        ASSERT_GT(RunUntil([&] { return form->Scene() == gsStageResult; }), 0);
        if (c.atTheKnockOut) {
            EXPECT_EQ(fairy.NextState(), TFairy::fsAbsent);
        }
        ASSERT_GT(RunUntil([&] { return fairy.State() == TFairy::fsAbsent; }), 0);
    }
}

TEST_F(BossFlow, TheFightBeginsWhenGoHasWavedOrWasCutShort)
{
    for (bool cutShort : {false, true}) {
        SCOPED_TRACE(cutShort);
        form.reset();
        saves = TMemorySaveFiles{};
        StartOnMenu();
        StartBossLevel(1, kBirdAbsorbs, false);
        ASSERT_EQ(form->MainComment().CommentType(), coGo);
        ASSERT_FALSE(Boss().IsActive());
        // A board without moves is announced over "Go!", which then never finishes waving.
        if (cutShort) Level().Board.Pipeline.OnNoMoreMovesFound();
        ASSERT_GT(RunUntil([&] { return Boss().IsActive(); }), 0);
        if (cutShort) {
            EXPECT_EQ(form->MainComment().CommentType(), coNoMoreMoves);
        }
    }
}

// ---- The fight lost ----

TEST_F(BossFlow, HitsCountUntilTheClockIsSpentAndNotBehindItsQuestion)
{
    StartOnMenu();
    StartBossLevel(1, kBirdShort, false);
    const int energy = Boss().EnergyLeft();
    SprayOneHit();
    EXPECT_EQ(Boss().EnergyLeft(), energy - 1) << "the spray's cloud hurts the boss";

    ASSERT_GT(RunUntil([&] { return form->Scene() == gsTimeUp; }), 0);
    EXPECT_FALSE(Boss().IsActive());
    EXPECT_EQ(Boss().State(), TBossState::Walking);
    // A late fruit straight onto the boss and the spray change nothing any more.
    const TPoint at = Boss().Position();
    bool hitting = false, absorbing = false;
    Level().Board.Pipeline.OnFruitHitsMonsterQuestion(TPoint{at.X + 20, at.Y + 60}, hitting, absorbing);
    EXPECT_FALSE(hitting);
    const int energyAtTimeUp = Boss().EnergyLeft();
    SprayOneHit();
    EXPECT_EQ(Boss().EnergyLeft(), energyAtTimeUp);

    SettleOnConfirm();
    EXPECT_EQ(Menus().Confirm.MessageKind(), 0);
    EXPECT_FALSE(Boss().IsKnockedOut());
    EXPECT_EQ(Entries(gsRoundClear), 0);
}

// ---- Absorbing ----

TEST_F(BossFlow, AtTheAurasPeakTheStreamFliesAndTheTubeIsDrainedUnlessRelaxed)
{
    struct Case {
        const char* what;
        TRelaxedMode relaxed;
        int secondsSpentFirst;
        TEnergyColor colour;
        int lift;   // the source sits higher on a nearly empty tube
        bool drained;
    };
    const Case cases[] = {
        {"a full tube: green", rmNo, 0, ecGreen, 0, true},
        {"a tenth left or less: red and higher", rmNo, 360, ecRed, 22, true},
        {"relaxed: nothing drained", rmYes, 0, ecGreen, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        form.reset();
        saves = TMemorySaveFiles{};
        StartOnMenu(c.relaxed);
        // Play hands the player's relaxed mode to the clock.
        Click(Menus().MainMenu.Play);
        WaitForScene(gsMap);
        StartBossLevel(1, kBirdAbsorbs);
        TTubeTimer& tube = Level().Timer;
        ASSERT_GT(RunUntil([&] { return tube.Motion() == TTubeTimer::TMotion::Running; }), 0);
        if (c.secondsSpentFirst > 0) {
            tube.AbsorbedMiliSecsPerUpdate = 1'000'000;   // spent at once
            tube.Drain(c.secondsSpentFirst);
            Frames(1);
        }
        int pixelProgress = -1, elapsedAtPeak = 0;
        Bosses().Aura.OnAuraPeak = [&, inner = Bosses().Aura.OnAuraPeak](TMonsterAura& aura) {
            pixelProgress = tube.PixelProgress();
            elapsedAtPeak = tube.ElapsedMs();
            inner(aura);
        };
        ASSERT_GT(RunUntil([&] { return Bosses().Aura.Phase() == TMonsterAura::TPhase::Growing; }), 0);
        EXPECT_TRUE(Boss().IsAbsorbing());
        // The aura stands at the boss's place.
        const TPoint at = Boss().Position();
        EXPECT_EQ(Bosses().Aura.Left, at.X + Boss().Layout().AuraOffset.X);
        EXPECT_EQ(Bosses().Aura.Top, at.Y + Boss().Layout().AuraOffset.Y);
        ASSERT_GT(RunUntil([&] { return pixelProgress >= 0; }), 0);

        TAbsorbedEnergy& stream = Bosses().Energy;
        EXPECT_TRUE(stream.Emitting());
        EXPECT_EQ(stream.EnergyColor, c.colour);
        EXPECT_EQ(stream.Source().X, tube.Left + 8);
        EXPECT_EQ(stream.Source().Y, tube.Top + tube.EnergyAdjustY + pixelProgress + 15 - c.lift);
        EXPECT_EQ(stream.Target().X, Boss().Position().X + 180);
        EXPECT_EQ(stream.Target().Y, Boss().Position().Y - 10);
        Frames(20);
        // The peak's own frame runs the clock once more; the drain takes the clock's own time
        // while it runs.
        const int gainedMs = tube.ElapsedMs() - elapsedAtPeak;
        if (c.drained) {
            EXPECT_GE(gainedMs, kAbsorbedSeconds * 1000);
            EXPECT_LE(gainedMs, kAbsorbedSeconds * 1000 + 21 * FrameTime);
        } else {
            EXPECT_EQ(gainedMs, 21 * FrameTime);
        }
        EXPECT_EQ(stream.LiveParticles() > 0, c.relaxed != rmYes) << "no stream for a relaxed player";
    }
}

TEST_F(BossFlow, AnAbsorbingBossSwallowsTheFruitUnharmed)
{
    StartOnMenu();
    StartBossLevel(1, kBirdAbsorbs);
    const int energy = Boss().EnergyLeft();
    ASSERT_GT(RunUntil([&] { return Boss().IsAbsorbing(); }), 0);
    EXPECT_EQ(Boss().EnergyLeft(), energy);
    const TPoint at = Boss().Position();
    bool hitting = false, absorbing = false;
    Level().Board.Pipeline.OnFruitHitsMonsterQuestion(TPoint{at.X + 20, at.Y + 60}, hitting, absorbing);
    EXPECT_TRUE(hitting);
    EXPECT_TRUE(absorbing);
    EXPECT_EQ(Boss().EnergyLeft(), energy);
}

// ---- Pause ----

TEST_F(BossFlow, APauseHidesAndFreezesTheBossButNotAKnockedOutOne)
{
    StartOnMenu();
    StartBossLevel(1, kBirdAbsorbs);
    ASSERT_GT(RunUntil([&] { return Bosses().Aura.Phase() == TMonsterAura::TPhase::Growing; }), 0);
    Key(' ');
    ASSERT_TRUE(form->State().Paused);
    EXPECT_FALSE(Boss().Visible);
    EXPECT_FALSE(Bosses().Aura.Visible);
    EXPECT_FALSE(Bosses().Energy.Visible);
    const TPoint at = Boss().Position();
    const float auraSize = Bosses().Aura.BubbleSize();
    Frames(200);
    EXPECT_EQ(Boss().Position().X, at.X);
    EXPECT_EQ(Boss().State(), TBossState::Absorbing);
    EXPECT_EQ(Bosses().Aura.BubbleSize(), auraSize);

    Key(' ');
    EXPECT_TRUE(Boss().Visible);
    EXPECT_TRUE(Bosses().Aura.Visible);
    ASSERT_GT(RunUntil([&] { return Bosses().Aura.BubbleSize() != auraSize; }, 5), 0);

    // Knocked out, the boss stays in view whatever pauses the level.
    ASSERT_GT(RunUntil([&] { return Boss().State() == TBossState::Walking; }), 0);
    while (!Boss().IsKnockedOut()) Boss().HitCheck(0, 0, 1);
    ASSERT_TRUE(Boss().IsKnockedOut());
    form->SetPaused(true);
    EXPECT_TRUE(Boss().Visible);
}

// ---- Pictures ----

TEST_F(BossFlow, OnlyTheFightingBossesPicturesAreLoaded)
{
    struct Case {
        int island, level;
        bool bird, kong;
    };
    const Case steps[] = {
        {1, kBirdFight, true, false},
        {1, kBirdFight, true, false},   // a retry keeps them
        {3, kKongFight, false, true},
        {1, kPlainLevel, false, false},
    };
    StartOnMenu();
    for (const Case& step : steps) {
        SCOPED_TRACE(step.level);
        ASSERT_TRUE(form->StartLevel(step.island, step.level));
        for (const char* name : {"BirdBody_Side", "BirdBody_Front"}) EXPECT_EQ(Loaded(name), step.bird) << name;
        for (const char* name : {"KongBody_Side", "KongBody_Front"}) EXPECT_EQ(Loaded(name), step.kong) << name;
        Frames(3);
    }
    EXPECT_EQ(Bosses().Boss(), nullptr);
    EXPECT_TRUE(Bosses().IsIdle());
}

}  // namespace
