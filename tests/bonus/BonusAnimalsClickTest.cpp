// Clicking ladybugs: the hit box with and without a carried icon, overlapping ladybugs, the
// accuracy, the hit sounds, clicks that no longer count, and a hit ladybug's way down.
#include "BonusTestSupport.h"

#include "platform/InputCodes.h"

namespace {

enum class TCarrier { Plain, Money, Key, Broom, Aerosol, Letter };

// Spawns one still ladybug of that kind and returns its top-left.
TPoint spawnCarrier(TScriptedDice& dice, TLadybugStage& stage, TCarrier carrier)
{
    // A letter carrier comes only from the special trigger. So the normal interval is pushed out
    // of reach (1 << 30 ms) and the special one fires on this first update.
    if (carrier == TCarrier::Letter) {
        stage.Animals.TriggerInterval = 1 << 30;
        stage.Animals.SpecialTriggerInterval = FrameTime;
        ScriptSpecialSpawn(dice, 2, 3);
        stage.Animals.Update();
        // Every scripted draw must have been used up, or the spawn took another path than the one
        // expected.
        EXPECT_TRUE(dice.Done());
        return {370, 210};
    }
    // Position {1, 1} puts a normal ladybug's top-left at (224, 120). The flags make it carry the
    // chosen tool or money.
    TNormalSpawn spawn{1, 1};
    spawn.Money = carrier == TCarrier::Money;
    spawn.Key = carrier == TCarrier::Key;
    spawn.Broom = carrier == TCarrier::Broom;
    spawn.Aerosol = carrier == TCarrier::Aerosol;
    stage.Spawn(dice, spawn);
    return {224, 120};
}

}  // namespace

TEST(BonusAnimalsClick, CarriersAreAlsoHitInTheThirtyPixelsBelowTheirPicture)
{
    struct Case {
        TCarrier Carrier;
        int DX, DY;   // from the ladybug's top-left; the picture is 50 x 50
        bool Hit;
    };
    // A plain ladybug is hit only in its 50 × 50 square, both edges included. Money, key, broom
    // and aerosol carriers are also hit down to 80 below the top, 30 below the picture. A letter
    // carrier gets no extra strip.
    const Case cases[] = {
        {TCarrier::Plain, 0, 0, true},       {TCarrier::Plain, 50, 50, true},    {TCarrier::Plain, 51, 20, false},
        {TCarrier::Plain, 20, 51, false},    {TCarrier::Plain, -1, 20, false},   {TCarrier::Plain, 20, -1, false},
        {TCarrier::Money, 25, 80, true},     {TCarrier::Money, 50, 80, true},    {TCarrier::Money, 25, 81, false},
        {TCarrier::Money, 51, 60, false},    {TCarrier::Key, 10, 80, true},      {TCarrier::Broom, 40, 79, true},
        {TCarrier::Aerosol, 0, 80, true},    {TCarrier::Aerosol, 0, 81, false},  {TCarrier::Letter, 25, 50, true},
        {TCarrier::Letter, 25, 51, false},   {TCarrier::Letter, 25, 80, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "carrier " << static_cast<int>(c.Carrier) << " at +(" << c.DX << ", " << c.DY << ")");
        TScriptedDice dice;
        TLadybugStage stage(dice);
        const TPoint at = spawnCarrier(dice, stage, c.Carrier);
        ASSERT_EQ(stage.Animals.FlyingCount(), 1);
        stage.Animals.Click(at.X + c.DX, at.Y + c.DY, kMouseLeft);
        EXPECT_EQ(stage.Animals.AnimalsHit(), c.Hit ? 1 : 0);
        // A miss still counts as a click, so ClicksCounted is 1 in every case.
        EXPECT_EQ(stage.Animals.ClicksCounted(), 1);
        EXPECT_EQ(stage.Hits.size(), c.Hit ? 1u : 0u);
    }
}

TEST(BonusAnimalsClick, OneClickOnOverlappingLadybugsPaysEachAndCountsOnce)
{
    TScriptedDice dice;
    TLadybugStage stage(dice, 3);   // 6 money a ladybug, 45 in a bag
    stage.Spawn(dice, TNormalSpawn{1, 1});
    stage.Spawn(dice, TNormalSpawn{1, 1, true});
    stage.Spawn(dice, TNormalSpawn{10, 10});   // far off, not under the pointer
    dice.Expect(7, 0).Expect(7, 6);            // one hit sound each
    // The point (230, 130) lies within both ladybugs at (224, 120) but far from the one at {10,
    // 10}.
    stage.Animals.Click(230, 130, kMouseLeft);

    EXPECT_EQ(stage.Animals.AnimalsHit(), 2);
    EXPECT_EQ(stage.Animals.ClicksCounted(), 1);
    EXPECT_EQ(stage.Animals.ClicksThatHit(), 1);
    EXPECT_EQ(stage.Animals.Accuracy(), 100);
    // The two ladybugs pay 6 each and the money bag adds 45. The plain ladybug is recorded first
    // as a score, then the bag.
    EXPECT_EQ(stage.Animals.MoneyEarned(), 6 + 6 + 45);
    EXPECT_EQ(stage.Animals.FlyingCount(), 1);
    ASSERT_EQ(stage.Hits.size(), 2u);
    EXPECT_EQ(stage.Hits[0].At, (TPoint{224, 120}));
    EXPECT_EQ(stage.Hits[0].Kind, boScore);
    EXPECT_EQ(stage.Hits[1].Kind, boMoney);
    EXPECT_EQ(stage.Hits[1].Amount, 45);
    EXPECT_EQ(stage.Sounds, (std::vector<std::string>{"AnimalHit3", "AnimalHit1"}));
}

TEST(BonusAnimalsClick, HitSoundFollowsTheDie)
{
    // Faces 0..2 give AnimalHit3, 3..5 give AnimalHit2, and only face 6 gives AnimalHit1.
    const char* expected[7] = {"AnimalHit3", "AnimalHit3", "AnimalHit3", "AnimalHit2",
                               "AnimalHit2", "AnimalHit2", "AnimalHit1"};
    for (int die = 0; die < 7; ++die) {
        TScriptedDice dice;
        TLadybugStage stage(dice);
        stage.Spawn(dice, TNormalSpawn{});
        dice.Expect(7, die);
        stage.Animals.Click(210, 110, kMouseLeft);
        EXPECT_EQ(stage.Sounds, std::vector<std::string>{expected[die]}) << "die " << die;
    }
}

TEST(BonusAnimalsClick, AccuracyIsHittingClicksInPercentRoundedHalfToEven)
{
    struct Case {
        int Hits, Misses, Accuracy;
    };
    // Accuracy is rounded in percent: 2 of 3 is 66.7, giving 67, and 1 of 8 is 12.5, giving 12
    // (half to even). No clicks at all gives 0.
    for (const Case c : {Case{3, 1, 75}, Case{2, 1, 67}, Case{0, 0, 0}, Case{0, 3, 0}, Case{1, 7, 12}, Case{4, 0, 100}}) {
        TScriptedDice dice;
        TLadybugStage stage(dice);
        // Ladybugs at {0, 0}, {4, 0}, … are each hit by a click 96 pixels further right. The point
        // (100, 580) hits none of them.
        for (int i = 0; i < c.Hits; ++i) stage.Spawn(dice, TNormalSpawn{i * 4, 0});
        for (int i = 0; i < c.Hits; ++i) stage.Animals.Click(210 + i * 96, 110, kMouseLeft);
        for (int i = 0; i < c.Misses; ++i) stage.Animals.Click(100, 580, kMouseLeft);
        EXPECT_EQ(stage.Animals.AnimalsHit(), c.Hits);
        EXPECT_EQ(stage.Animals.Accuracy(), c.Accuracy) << c.Hits << " of " << c.Hits + c.Misses;
    }
}

TEST(BonusAnimalsClick, ClicksCountOnlyWhileSpawningVisibleAndWithTheLeftButton)
{
    TScriptedDice dice;
    TLadybugStage stage(dice);
    stage.Spawn(dice, TNormalSpawn{});
    // A right-button click and a click while hidden both leave the count at 0.
    stage.Animals.Click(210, 110, kMouseRight);
    stage.Animals.Visible = false;
    stage.Animals.Click(210, 110, kMouseLeft);
    stage.Animals.Visible = true;
    EXPECT_EQ(stage.Animals.ClicksCounted(), 0);

    // Time is up: the ladybug flies on, but nothing spawns and no click counts.
    stage.Animals.StopSpawning();
    stage.Animals.Click(210, 110, kMouseLeft);
    stage.Animals.Click(700, 500, kMouseLeft);
    // Fifty updates give the spawn timer many chances to fire, yet none may draw from the dice.
    stage.Updates(50);
    EXPECT_EQ(stage.Animals.ClicksCounted(), 0);
    EXPECT_EQ(stage.Animals.AnimalsHit(), 0);
    EXPECT_EQ(stage.Animals.Accuracy(), 0);
    EXPECT_EQ(stage.Animals.FlyingCount(), 1);
    EXPECT_TRUE(stage.Hits.empty());
    EXPECT_TRUE(dice.StrayDraws().empty()) << "a spawn attempt after time up";
}

TEST(BonusAnimalsClick, HitLadybugDazesThenTumblesOutOfThePicture)
{
    TScriptedDice dice;
    TLadybugStage stage(dice);
    std::vector<TPoint> dust;
    // The falling callback collects the dust positions.
    stage.Animals.OnFallingPosUpdate = [&](TBonusAnimals&, TPoint at) { dust.push_back(at); };
    stage.Spawn(dice, TNormalSpawn{1, 1});
    stage.Animals.Click(224, 120, kMouseLeft);
    const TBonusAnimals::TAnimal& bug = stage.Animals.Animal(1);

    // For ten updates the hit ladybug keeps its dazed picture and steps through tiles 0..9.
    for (int tile = 0; tile < 10; ++tile) {
        stage.Animals.Update();
        EXPECT_EQ(bug.Shown, TBonusAnimals::asHit);
        EXPECT_EQ(bug.Tile, tile);
    }
    EXPECT_EQ(bug.State, TBonusAnimals::asFalling);
    int falls = 0;
    while (bug.State == TBonusAnimals::asFalling && falls < 100) {
        stage.Animals.Update();
        ++falls;
        EXPECT_EQ(bug.Shown, TBonusAnimals::asFalling);   // also on the update that frees it
        EXPECT_EQ(bug.Tile, 9);
        // The roll grows 12 degrees an update and wraps at 360.
        EXPECT_EQ(bug.Roll, falls * 12 % 360);
    }
    EXPECT_EQ(falls, 37);   // 13 pixels an update from 120 to 600 and beyond
    EXPECT_EQ(bug.State, TBonusAnimals::asFree);
    // Dust while the fall is at most 130 pixels deep.
    ASSERT_EQ(dust.size(), 10u);
    // The first dust point is one 13-pixel step below the hit (120 + 13 = 133). The tenth is 120 +
    // 130 = 250.
    EXPECT_EQ(dust.front(), (TPoint{224, 133}));
    EXPECT_EQ(dust.back(), (TPoint{224, 250}));
    // The shown state turns free only one update after the state does.
    stage.Animals.Update();
    EXPECT_EQ(bug.Shown, TBonusAnimals::asFree);
}
