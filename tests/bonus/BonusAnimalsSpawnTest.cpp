// Spawning with scripted dice: the timing and limits of normal ladybugs, busy records, the
// letter carriers and their letters, and which tools a ladybug may carry.
#include "BonusTestSupport.h"

#include "platform/InputCodes.h"

#include <string>

TEST(BonusAnimalsSpawn, NormalAttemptsComeEvery250MsAndStopAtEightFlying)
{
    TScriptedDice dice;
    TLadybugStage stage(dice);
    stage.Animals.TriggerInterval = 250;
    // Eight updates of 30 ms make 240 ms, still short of the 250 ms interval, so no die is drawn.
    stage.Updates(8);
    EXPECT_TRUE(dice.StrayDraws().empty());
    stage.Updates(1);   // 270 ms
    // The ninth update reaches 270 ms, and the attempt draws one two-sided die.
    EXPECT_EQ(dice.StrayDraws(), std::vector<int>{2});

    // From here on, every update is an attempt.
    stage.Animals.TriggerInterval = FrameTime;
    for (int i = 0; i < 8; ++i) stage.Spawn(dice, TNormalSpawn{i, i});
    EXPECT_EQ(stage.Animals.FlyingCount(), 8);
    dice.ClearStrayDraws();
    dice.Expect(2, 0);   // the attempt goes ahead, but eight are flying: no record is taken
    stage.Updates(1);
    EXPECT_TRUE(dice.Done());
    EXPECT_TRUE(dice.StrayDraws().empty());
    EXPECT_EQ(stage.Animals.FlyingCount(), 8);
}

// The die has round(1 / probability) sides, but never fewer than one. So 0.3 gives 3, 0.4 gives 2,
// and 1 or more gives 1. A probability of zero or less makes no draw at all.
TEST(BonusAnimalsSpawn, AnAttemptGoesAheadWithOneChanceInTheRoundedInverseOfItsProbability)
{
    struct Case {
        double Probability;
        int DieSides;   // 0: no attempt at all
    };
    for (const Case c : {Case{0.5, 2}, Case{0.3, 3}, Case{0.4, 2}, Case{1, 1}, Case{4, 1}, Case{0, 0}, Case{-1, 0}}) {
        TScriptedDice dice;
        TLadybugStage stage(dice);
        stage.Animals.Probability = c.Probability;
        // Draws made while building the stage are cleared, so only this update's draws remain.
        dice.ClearStrayDraws();
        stage.Animals.Update();
        const std::vector<int>& draws = dice.StrayDraws();
        if (c.DieSides == 0) {
            EXPECT_TRUE(draws.empty()) << "probability " << c.Probability;
        } else {
            ASSERT_FALSE(draws.empty()) << "probability " << c.Probability;
            EXPECT_EQ(draws.front(), c.DieSides) << "probability " << c.Probability;
        }
    }
}

TEST(BonusAnimalsSpawn, AnAttemptOnABusyRecordIsDroppedWithoutSearching)
{
    TScriptedDice dice;
    TLadybugStage stage(dice);
    stage.Animals.MaxActiveAnimals = 30;
    // Thirty records are filled. Record 2 sits at {20, 20}, apart from all the others at {0, 0}.
    for (int slot = 1; slot <= 30; ++slot) stage.Spawn(dice, slot == 2 ? TNormalSpawn{20, 20} : TNormalSpawn{});
    EXPECT_EQ(stage.Animals.FlyingCount(), 30);
    stage.Animals.Click(700, 520, kMouseLeft);   // only record 2 hovers there
    // This bounded loop waits until the hit ladybug has fallen free, leaving record 2 as the only
    // free record.
    for (int i = 0; i < 100 && stage.Animals.Animal(2).State != TBonusAnimals::asFree; ++i) stage.Animals.Update();
    ASSERT_EQ(stage.Animals.Animal(2).State, TBonusAnimals::asFree);

    dice.ClearStrayDraws();
    dice.Expect(2, 0);   // the counter comes round to record 1, which is busy
    stage.Animals.Update();
    // There is no stray draw: the attempt gives up at the busy record instead of going on to
    // search for record 2.
    EXPECT_TRUE(dice.StrayDraws().empty());
    EXPECT_EQ(stage.Animals.FlyingCount(), 29);
    stage.Spawn(dice, TNormalSpawn{5, 5});   // the next attempt takes record 2
    EXPECT_EQ(stage.Animals.Animal(2).State, TBonusAnimals::asFlying);
    // An X of 320 is where {5, 5} is placed, so record 2 took this spawn.
    EXPECT_EQ(stage.Animals.Animal(2).X, 320);
}

// At 30 ms an update, 7000 ms is first reached on update 234, since 233 × 30 = 6990.
TEST(BonusAnimalsSpawn, LetterCarriersComeEverySevenSecondsAtMostTwoWithDistinctLetters)
{
    TScriptedDice dice;
    TLadybugStage stage(dice);
    stage.Animals.TriggerInterval = 250;
    stage.Animals.SpecialTriggerInterval = 7000;
    // Letters are handed out from the end of this string, skipping any letter already in the air.
    ASSERT_EQ(stage.Animals.RemainingLetters(), "SUNOB");

    // Update 234 is the first at 7000 ms; it also has a normal attempt, which the dice drop.
    stage.Updates(233);
    EXPECT_EQ(stage.Animals.FlyingSpecialCount(), 0);
    dice.Expect(2, 1);
    // This update's draws are all scripted, and Done checks that each one was taken.
    ScriptSpecialSpawn(dice, 0, 0);
    stage.Animals.Update();
    EXPECT_TRUE(dice.Done());
    ASSERT_EQ(stage.Animals.FlyingSpecialCount(), 1);
    EXPECT_EQ(stage.Animals.Animal(1).Letter, 'B');   // the last of the order
    EXPECT_EQ(stage.Animals.Animal(1).Kind, boLetter);
    EXPECT_EQ(stage.Sounds, std::vector<std::string>{"Ladybug"});

    stage.Updates(233);
    dice.Expect(2, 1);
    ScriptSpecialSpawn(dice, 10, 9);
    stage.Animals.Update();
    ASSERT_EQ(stage.Animals.FlyingSpecialCount(), 2);
    EXPECT_EQ(stage.Animals.Animal(2).Letter, 'O');   // B is in the air

    dice.ClearStrayDraws();
    // Another 7000 ms passes with two carriers flying. Any stray draw must be the normal attempt's
    // two-sided die, so a third carrier is never even tried.
    stage.Updates(234);
    EXPECT_EQ(stage.Animals.FlyingSpecialCount(), 2);
    for (int draw : dice.StrayDraws()) EXPECT_EQ(draw, 2) << "a letter carrier's draw while two are flying";
}

TEST(BonusAnimalsSpawn, ALetterWhoseCarrierFliesAwayComesAgain)
{
    TScriptedDice dice;
    TLadybugStage stage(dice);
    // Normal spawns are pushed out of reach and only one carrier may fly. The next carrier must
    // therefore wait until this one has left.
    stage.Animals.TriggerInterval = 1 << 30;
    stage.Animals.SpecialTriggerInterval = FrameTime;
    stage.Animals.MaxActiveSpecialAnimals = 1;
    // A carrier heading right at 0.35 x 4 x 0.63 x 3 pixels an update.
    dice.Expect(5, 0).Expect(5, 4).Expect(4, 0).Expect(4, 0).Expect(21, 0).Expect(21, 0);
    dice.Expect(9, 0).Expect(9, 0).Expect(9, 0).Expect(9, 0).Expect(11, 0).Expect(10, 0);
    stage.Animals.Update();
    ASSERT_EQ(stage.Animals.Animal(1).Letter, 'B');
    int updates = 1;
    while (stage.Animals.Animal(1).State == TBonusAnimals::asFlying && updates < 1000) {
        stage.Animals.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 208);   // 330 + 208 x 2.646 is past x 880
    // A carrier that leaves unhit gives its letter back, and the list stays whole.
    EXPECT_EQ(stage.Animals.RemainingLetters(), "SUNOB");

    ScriptSpecialSpawn(dice, 0, 0);
    stage.Animals.Update();
    EXPECT_EQ(stage.Animals.Animal(2).State, TBonusAnimals::asFlying);
    // The next carrier brings the same B again.
    EXPECT_EQ(stage.Animals.Animal(2).Letter, 'B');
}

TEST(BonusAnimalsSpawn, NoLetterCarrierOnceAllFiveLettersAreHit)
{
    TScriptedDice dice;
    TLadybugStage stage(dice);
    stage.Animals.TriggerInterval = 1 << 30;
    stage.Animals.SpecialTriggerInterval = FrameTime;
    std::string lettersHit;
    // Each carrier is spawned at the same scripted spot and hit at once by a click at (340, 160).
    for (int i = 0; i < 5; ++i) {
        ScriptSpecialSpawn(dice, 0, 0);
        stage.Animals.Update();
        stage.Animals.Click(340, 160, kMouseLeft);
        lettersHit += stage.Hits.back().Letter;
    }
    // Taken from the end of SUNOB, the letters are hit in the order B, O, N, U, S.
    EXPECT_EQ(lettersHit, "BONUS");
    EXPECT_EQ(stage.Animals.RemainingLetters(), "");
    dice.ClearStrayDraws();
    stage.Updates(100);
    EXPECT_EQ(stage.Animals.FlyingSpecialCount(), 0);
    // With no letters left, the special trigger draws no dice at all.
    EXPECT_TRUE(dice.StrayDraws().empty());
}

TEST(BonusAnimalsSpawn, ToolsFollowThePlayersUnlockedStageAndTheLastSuccessfulDraw)
{
    struct Case {
        TToolKind Unlocked;
        TNormalSpawn Draws;
        TBonusKind Carries;
    };
    // The flags after the position are money, broom, aerosol and key. toNone allows only money,
    // toBroom adds the broom, toMagicKey adds the key, and toAerosol allows every tool. Among the
    // draws that succeed and are allowed, the last one decides: all four gives the key, and
    // without the key it gives the aerosol.
    const Case cases[] = {
        {toNone, {0, 0, false, true}, boScore},               {toNone, {0, 0, true, true}, boMoney},
        {toBroom, {0, 0, false, true}, boBroom},              {toBroom, {0, 0, false, false, true}, boScore},
        {toBroom, {0, 0, false, false, false, true}, boScore}, {toMagicKey, {0, 0, false, true}, boBroom},
        {toMagicKey, {0, 0, false, false, false, true}, boMagicKey},
        {toMagicKey, {0, 0, false, false, true}, boScore},    {toAerosol, {0, 0, false, false, true}, boAerosol},
        {toAerosol, {0, 0, true, true, true, true}, boMagicKey},
        {toAerosol, {0, 0, true, true, true, false}, boAerosol},
    };
    for (const Case& c : cases) {
        TScriptedDice dice;
        TLadybugStage stage(dice);
        stage.Animals.MaxToolKind = c.Unlocked;
        stage.Spawn(dice, c.Draws);
        const TBonusAnimals::TAnimal& bug = stage.Animals.Animal(1);
        EXPECT_EQ(bug.Kind, c.Carries) << "unlocked " << int(c.Unlocked) << ", case " << (&c - cases);
        // Only a money carrier holds an amount, 35 here.
        EXPECT_EQ(bug.Amount, c.Carries == boMoney ? 35 : 0);
    }
}

TEST(BonusAnimalsSpawn, OneCarrierOfAToolAtATimeAndAtMostTwoKeysOneBroomOneAerosolAStage)
{
    struct Case {
        TBonusKind Tool;
        int Limit;
    };
    // A stage allows at most two keys, one broom and one aerosol.
    for (const Case c : {Case{boMagicKey, 2}, Case{boBroom, 1}, Case{boAerosol, 1}}) {
        SCOPED_TRACE(testing::Message() << "tool " << int(c.Tool));
        TScriptedDice dice;
        TLadybugStage stage(dice);
        auto spawnWithTool = [&](int x, int y) {
            // The questions are cleared, so each spawn's questions are seen on their own.
            stage.Questions.clear();
            stage.Spawn(dice, TNormalSpawn{x, y, false, c.Tool == boBroom, c.Tool == boAerosol, c.Tool == boMagicKey});
        };
        int record = 0;
        for (int won = 0; won < c.Limit; ++won) {
            spawnWithTool(won * 5, 0);
            ASSERT_EQ(stage.Animals.Animal(++record).Kind, c.Tool);
            EXPECT_EQ(stage.Questions, std::vector<TBonusKind>{c.Tool});
            // While it flies no second ladybug carries that tool, and the player is not even asked.
            spawnWithTool(won * 5, 10);
            EXPECT_EQ(stage.Animals.Animal(++record).Kind, boScore);
            EXPECT_TRUE(stage.Questions.empty());
            // Both ladybugs of this round are clicked, and the carrier wins its tool.
            stage.Animals.Click(205 + won * 120, 105, kMouseLeft);
            stage.Animals.Click(205 + won * 120, 305, kMouseLeft);
            EXPECT_EQ(stage.Animals.ToolsWon(c.Tool), won + 1);
        }
        // Once the stage's limit is won, the tool draw succeeds but gives only a score ladybug,
        // with no question asked.
        spawnWithTool(20, 20);
        EXPECT_EQ(stage.Animals.Animal(++record).Kind, boScore) << "more than a stage gives";
        EXPECT_TRUE(stage.Questions.empty());
    }
}

TEST(BonusAnimalsSpawn, AToolIsOfferedOnlyWhileTheWallHasRoomCountingTheIconInFlight)
{
    struct Case {
        int Held;
        bool IconInFlight;
        bool Offered;
    };
    // The wall holds nine tools. Nine held, or eight plus one in flight, means it is full. Eight
    // with none flying, or seven with one flying, still leaves room.
    for (const Case c : {Case{9, false, false}, Case{8, true, false}, Case{8, false, true}, Case{7, true, true},
                         Case{0, false, true}}) {
        TScriptedDice dice;
        TLadybugStage stage(dice);
        stage.Animals.OnMayAddToolQuestion = [&](TBonusAnimals&, TBonusKind, bool& mayAdd) {
            mayAdd = MayOfferBonusTool(c.Held, c.IconInFlight);
        };
        stage.Spawn(dice, TNormalSpawn{0, 0, false, true});
        EXPECT_EQ(stage.Animals.Animal(1).Kind, c.Offered ? boBroom : boScore)
            << c.Held << " held" << (c.IconInFlight ? ", one flying" : "");
    }
    // Nobody to ask: no tools.
    TScriptedDice dice;
    TLadybugStage stage(dice);
    // Without the question callback, no tool is offered, even when every tool draw succeeds.
    stage.Animals.OnMayAddToolQuestion = nullptr;
    stage.Spawn(dice, TNormalSpawn{0, 0, false, true, true, true});
    EXPECT_EQ(stage.Animals.Animal(1).Kind, boScore);
}
