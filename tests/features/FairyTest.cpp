// Vevi's choices, flights and magic under scripted dice, and the shuffle glass.
#include "engine/GameRandom.h"
#include "features/FairyClass.h"
#include "features/ShuffleButtonClass.h"
#include "platform/InputCodes.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

// Replaces the game's dice with a script fed from the dice deque, answers top-tile requests with
// topTile and records each performed magic.
class Fairy : public ::testing::Test {
protected:
    Fairy()
    {
        // Every roll is counted. An empty deque yields 0, so a step that needs more rolls than
        // listed still runs, on zeros.
        SetRandomScript([this](int) {
            ++rolls;
            if (dice.empty()) return 0;
            const int value = dice.front();
            dice.pop_front();
            return value;
        });
        fairy.OnTopTilePosRequest = [this](TFairy&, TPoint& tile) { tile = topTile; };
        fairy.OnMagicPerformed = [this](TFairy&, TPoint wand, TFairyMagicPurpose purpose, TPoint eaten, THintTilesPos) {
            ++magics;
            lastWand = wand;
            lastPurpose = purpose;
            lastEaten = eaten;
        };
        fairy.Reset();
    }
    // Clears the script set in the constructor, so later tests draw no dice from this fixture.
    ~Fairy() override { SetRandomScript(nullptr); }

    void frame()
    {
        fairy.FrameBack();
        fairy.FrameFront();
    }
    // Frames until she has arrived where she was flying.
    void arrive()
    {
        // At most 500 frames, so a flight that never ends fails the assertion instead of looping
        // forever.
        for (int i = 0; i < 500 && fairy.State() == TFairy::fsFlying; ++i) frame();
        ASSERT_NE(fairy.State(), TFairy::fsFlying);
    }
    void clickHer()
    {
        const int x = static_cast<int>(fairy.X()), y = static_cast<int>(fairy.Y());
        // The click point depends on her state: offset (30, 60) from her position while hovering,
        // (20, 30) otherwise.
        if (fairy.State() == TFairy::fsHovering) fairy.Click(x + 30, y + 60, kMouseLeft);
        else fairy.Click(x + 20, y + 30, kMouseLeft);
    }

    THeadless h;
    TFairy fairy{h.Images};
    std::deque<int> dice;
    int rolls = 0;
    TPoint topTile{4, 1};
    int magics = 0;
    TPoint lastWand, lastEaten;
    TFairyMagicPurpose lastPurpose = mpHint;
};

TEST_F(Fairy, ChooseNextFollowsTheDiceBetweenSpotsSidesAndSeats)
{
    fairy.Start();
    arrive();
    ASSERT_EQ(fairy.State(), TFairy::fsHovering);
    EXPECT_EQ(fairy.X(), 136);
    EXPECT_EQ(fairy.Y(), 84);

    enum TAction { Click, GetUp };
    struct Step {
        const char* what;
        TAction action;
        std::deque<int> dice;
        TPoint topTile;
        TFairy::TState nextState;
        TPoint target;
        int facing;
        bool inFront;
    };
    // The seat target expected for the top tile {4, 1}, offset from kBoardLeft and kBoardTop.
    const int seatX = kBoardLeft + 46 * 4 - 48, seatY = kBoardTop + 46 - 107;
    // Steps run in order and each starts where the previous one landed, so their dice, targets and
    // facings depend on that order.
    const Step steps[] = {
        {"hover, behind the board, spot 4", Click, {0, 0, 0}, {4, 1}, TFairy::fsHovering, {672, 0}, 1, false},
        {"hover, in front, back to the left at spot 2", Click, {0, 1, 1}, {4, 1}, TFairy::fsHovering, {130, 212}, 0, true},
        {"sit on the top tile", Click, {1, 2}, {4, 1}, TFairy::fsSitting, {seatX, seatY}, 1, true},
        {"get up: always a hover, to the other side", GetUp, {3}, {4, 1}, TFairy::fsHovering, {672, 364}, 1, true},
        {"no seat to be had: she stays", Click, {1}, {0, 0}, TFairy::fsHovering, {672, 364}, 1, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        dice = step.dice;
        topTile = step.topTile;
        if (step.action == Click) clickHer();
        else fairy.GetUp();
        // Confirms that every listed roll was drawn; extra rolls would return 0 and still pass
        // this check.
        EXPECT_TRUE(dice.empty());
        EXPECT_EQ(fairy.NextState(), step.nextState);
        EXPECT_EQ(fairy.TargetX(), step.target.X);
        EXPECT_EQ(fairy.TargetY(), step.target.Y);
        EXPECT_EQ(fairy.Facing(), step.facing);
        EXPECT_EQ(fairy.InFront(), step.inFront);
        arrive();
        EXPECT_EQ(fairy.State(), step.nextState);
        // Even after the first step chose a spot behind the board, she is in front once she
        // arrives.
        EXPECT_TRUE(fairy.InFront());   // always in front on arrival
    }
}

TEST_F(Fairy, AMagicIsFlownToStruckOnceAndFollowedByAHover)
{
    fairy.Start();
    arrive();
    const TPoint eaten{6, 3};
    // A restore-fruit order at wand point (400, 150). She faces 1, aims 113 pixels to its left,
    // and may not announce while on her way.
    fairy.OrderMagic(400, 150, mpRestoreFruit, THintTilesPos{}, eaten);
    EXPECT_EQ(fairy.Facing(), 1);
    EXPECT_EQ(fairy.TargetX(), 400 - 113);
    EXPECT_FALSE(fairy.MayAnnounce());
    arrive();
    ASSERT_EQ(fairy.State(), TFairy::fsWanding);
    // The wand rises to -105 and comes down to -60; the magic strikes once, then she waits.
    double highest = 0;
    // Runs up to 60 frames while she wands and keeps the lowest arm angle seen; highest starts at
    // 0, so only negative angles lower it.
    for (int i = 0; i < 60 && fairy.State() == TFairy::fsWanding; ++i) {
        frame();
        highest = std::min(highest, fairy.ArmAngle());
    }
    EXPECT_EQ(highest, -105);
    EXPECT_EQ(magics, 1);
    EXPECT_EQ(lastWand, (TPoint{400, 150}));
    EXPECT_EQ(lastPurpose, mpRestoreFruit);
    EXPECT_EQ(lastEaten, eaten);
    // After the single strike she is flying again with a hover as the next state, and may
    // announce.
    EXPECT_EQ(fairy.State(), TFairy::fsFlying);
    EXPECT_EQ(fairy.NextState(), TFairy::fsHovering);
    EXPECT_TRUE(fairy.MayAnnounce());
}

TEST_F(Fairy, OnHerWayOnlyAShuffleReplacesTheOrderAndWhileWandingNothingDoes)
{
    fairy.Start();
    arrive();
    // Of three orders given while she flies, the second and the hint are ignored, so the purpose
    // and target stay those of the first.
    fairy.OrderMagic(500, 200, mpRestoreFruit, THintTilesPos{}, {7, 3});
    fairy.OrderMagic(300, 200, mpRestoreFruit, THintTilesPos{}, {2, 3});
    fairy.OrderMagic(300, 200, mpHint, THintTilesPos{{1, 1}, {2, 1}}, {});
    EXPECT_EQ(fairy.Purpose(), mpRestoreFruit);
    EXPECT_EQ(fairy.TargetX(), 500 - 113);
    // A shuffle is the one order that replaces the current one while she is on her way.
    fairy.OrderMagic(460, 260, mpShuffle, THintTilesPos{}, {});
    EXPECT_EQ(fairy.Purpose(), mpShuffle);
    arrive();
    ASSERT_EQ(fairy.State(), TFairy::fsWanding);
    // Once she is wanding, a repeated shuffle and a restore-fruit order change nothing; 60 frames
    // bring exactly one magic, the shuffle.
    fairy.OrderMagic(460, 260, mpShuffle, THintTilesPos{}, {});
    fairy.OrderMagic(300, 200, mpRestoreFruit, THintTilesPos{}, {2, 3});
    EXPECT_EQ(fairy.State(), TFairy::fsWanding);
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(magics, 1);
    EXPECT_EQ(lastPurpose, mpShuffle);
}

TEST_F(Fairy, HiddenSheNeitherMovesNorWandsAndHerOrderWaits)
{
    fairy.Start();
    arrive();
    // While hidden she keeps her x for 200 frames and performs no magic, yet the order is kept.
    fairy.Visible = false;
    fairy.OrderMagic(500, 200, mpRestoreFruit, THintTilesPos{}, {7, 3});
    const double x = fairy.X();
    for (int i = 0; i < 200; ++i) frame();
    EXPECT_EQ(fairy.X(), x);
    EXPECT_EQ(magics, 0);
    fairy.Visible = true;
    arrive();
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(magics, 1);
}

TEST_F(Fairy, SittingOnAShakingTileTakesNoneOfTheGamesDice)
{
    // Every seat-motion question is answered with a shake of 5 and a bounce of 2.5.
    fairy.OnSeatMotionQuestion = [](TFairy&, TPoint, int& shakeAmp, double& bounce) {
        shakeAmp = 5;
        bounce = 2.5;
    };
    fairy.Start();
    arrive();
    dice = {1, 0};
    clickHer();
    arrive();
    ASSERT_EQ(fairy.State(), TFairy::fsSitting);
    // Shaking and bouncing for 100 frames must draw nothing from the shared random script, so
    // rolls stays unchanged.
    const int before = rolls;
    for (int i = 0; i < 100; ++i) frame();   // shorter than her first pose interval
    EXPECT_EQ(rolls, before);
    fairy.OnSeatMotionQuestion = [](TFairy&, TPoint, int& shakeAmp, double&) { shakeAmp = 0; };
    frame();
}

// Shuffle button at (29, 363). The full-click callback empties it itself, and clicks at (60, 400)
// land on it.
class Glass : public ::testing::Test {
protected:
    Glass()
    {
        button.Left = 29;
        button.Top = 363;
        button.OnFull = [this](TShuffleButton&) { ++fulls; };
        button.OnFullClick = [this](TShuffleButton& b) {
            ++fullClicks;
            b.Empty();
        };
        button.OnNotFullClick = [this](TShuffleButton&) { ++notFullClicks; };
    }
    void click()
    {
        button.MouseDown(60, 400, kMouseLeft);
        button.MouseUp(60, 400, kMouseLeft);
    }
    THeadless h;
    TShuffleButton button{h.Images};
    int fulls = 0, fullClicks = 0, notFullClicks = 0;
};

TEST_F(Glass, ItFillsAFruitAnUpdateReportsFullOnceAndDrainsAfterTheClick)
{
    button.SetFullRequiredFruits(200);
    for (int i = 0; i < 250; ++i) button.AddFruit();
    EXPECT_EQ(button.FruitsCounter(), 200);
    click();
    EXPECT_EQ(notFullClicks, 1);
    // 199 frames leave the shown fill short of the required 200, so no OnFull yet.
    for (int i = 0; i < 199; ++i) button.Frame();
    EXPECT_FALSE(button.IsFull());
    EXPECT_EQ(fulls, 0);
    // Within 10 more frames it reaches 200, fires OnFull once and the liquid stands at
    // MaxPixelProgress.
    for (int i = 0; i < 10; ++i) button.Frame();
    EXPECT_TRUE(button.IsFull());
    EXPECT_EQ(fulls, 1);
    EXPECT_EQ(button.LiquidHeight(), button.MaxPixelProgress);

    click();
    EXPECT_EQ(fullClicks, 1);
    // After the full click emptied it, 20 frames drain the shown count and the liquid to 0 without
    // a second OnFull.
    for (int i = 0; i < 20; ++i) button.Frame();
    EXPECT_EQ(button.Shown(), 0);
    EXPECT_EQ(fulls, 1);
    EXPECT_EQ(button.LiquidHeight(), 0);
}

TEST_F(Glass, ALevelAskingForNoFruitsNeedsOne)
{
    for (const int asked : {0, -5}) {
        SCOPED_TRACE(asked);
        button.Reset();
        fulls = fullClicks = 0;
        // Both 0 and -5 are raised to one required fruit.
        button.SetFullRequiredFruits(asked);
        EXPECT_EQ(button.FullRequiredFruits(), 1);
        button.Frame();
        EXPECT_FALSE(button.IsFull());
        EXPECT_EQ(button.LiquidHeight(), 0);
        button.AddFruit();
        // The second fruit is dropped at the cap of 1, and TempCounterIncDivFactor frames then
        // fill the glass.
        button.AddFruit();
        EXPECT_EQ(button.FruitsCounter(), 1);
        for (int i = 0; i < button.TempCounterIncDivFactor; ++i) button.Frame();
        EXPECT_TRUE(button.IsFull());
        EXPECT_EQ(fulls, 1);
        click();
        EXPECT_EQ(fullClicks, 1);
    }
}

TEST_F(Glass, APausedGlassTakesNoClicks)
{
    button.SetFullRequiredFruits(1);
    button.AddFruit();
    for (int i = 0; i < button.TempCounterIncDivFactor; ++i) button.Frame();
    // With Enabled false neither click callback fires; once re-enabled, the same click counts as a
    // full click.
    button.Enabled = false;
    click();
    EXPECT_EQ(fullClicks + notFullClicks, 0);
    button.Enabled = true;
    click();
    EXPECT_EQ(fullClicks, 1);
}

}  // namespace
