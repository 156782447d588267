// What frames the ladybugs: the clock, the letter slots, the comic hit words and the result
// lines.
#include "BonusTestSupport.h"

#include "bonus/AcquiredBonusLettersClass.h"
#include "bonus/BonusResultStatsClass.h"
#include "bonus/BonusStageTimerClass.h"
#include "bonus/SpriteTextEffectClass.h"

#include <string>

namespace {

// Only the first two characters of the clock's text, the seconds digits, are compared.
std::string shown(const TBonusStageTimer& clock)
{
    return {clock.Text()[0], clock.Text()[1]};
}

}  // namespace

TEST(BonusStageTimer, CountsSixtyOneSecondsDownAndSaysOnceWhenTheTimeIsUp)
{
    THeadless headless;
    AddBonusImages(headless.Images);
    TBonusStageTimer clock(headless.Images);
    clock.LoadSizes();
    // The digit width comes from the images added by AddBonusImages.
    EXPECT_EQ(clock.DigitWidth, 18);
    std::vector<int> timeUps;
    int update = 0;
    clock.OnTimeUp = [&](TBonusStageTimer&) { timeUps.push_back(update); };

    clock.Reset();
    // Before Start the clock neither counts down nor fades in.
    for (int i = 0; i < 20; ++i) clock.Update();   // set up but not started: paused
    EXPECT_EQ(clock.Remaining(), 61000);
    EXPECT_EQ(clock.Alpha(), 0);

    clock.Start();
    for (update = 1; update <= 2100; ++update) {
        clock.Update();
        if (update == 1) {
            // The display shows whole seconds rounded down. After 30 ms, 60970 ms shows 60. At
            // update 2000, 1000 ms shows 01, and from 970 ms on it shows 00.
            EXPECT_EQ(shown(clock), "60");
        } else if (update == 26) {
            EXPECT_EQ(clock.Alpha(), 255);   // faded in
        } else if (update == 2000) {
            EXPECT_EQ(shown(clock), "01");
        } else if (update > 2000 && update <= 2034) {
            EXPECT_EQ(shown(clock), "00") << "update " << update;
        } else if (update == 2040) {
            EXPECT_FLOAT_EQ(clock.ArrowAngle(), 360);
        }
    }
    // Update 2034 is the first where 2034 × 30 ≥ 61000. Time-up fires there once and not again
    // over the 66 updates that follow.
    EXPECT_EQ(timeUps, std::vector<int>{2034});
    EXPECT_EQ(clock.Remaining(), 0);

    clock.Finish();
    for (int i = 0; i < 26; ++i) clock.Update();
    // Finish fades the clock out over 26 updates, as long as the fade-in took.
    EXPECT_EQ(clock.Alpha(), 0);
}

TEST(BonusStageTimer, PausedClockStandsAndTheHandFollowsTheSeconds)
{
    THeadless headless;
    TBonusStageTimer clock(headless.Images);
    clock.Reset();
    clock.Start();
    for (int i = 0; i < 100; ++i) clock.Update();   // 3 s
    clock.SetPaused(true);
    for (int i = 0; i < 500; ++i) clock.Update();
    // The clock counted 100 × 30 = 3000 ms, and the paused updates took nothing.
    EXPECT_EQ(clock.Remaining(), 58000);
    EXPECT_EQ(shown(clock), "58");
    // The hand moved on when "58" first showed, at 58990 ms left, and stands there.
    EXPECT_NEAR(clock.ArrowAngle(), 2010.0f / 61000 * 360, 1e-3);
    clock.SetPaused(false);
    clock.Update();
    // Unpausing resumes at 30 ms an update: 58000 − 30 = 57970.
    EXPECT_EQ(clock.Remaining(), 57970);
}

TEST(AcquiredBonusLetters, SlotsTakeEitherCaseAndTheFifthLetterCompletesTheWordOnce)
{
    THeadless headless;
    TAcquiredBonusLetters letters(headless.Images);
    struct Case {
        char Letter;
        TPoint Slot;
    };
    // Slots are matched without regard to case. Any other character, including space and NUL, gets
    // (−99, −99).
    for (const Case c : {Case{'B', {614, 534}}, Case{'o', {646, 540}}, Case{'N', {678, 537}}, Case{'u', {710, 541}},
                         Case{'S', {740, 538}}, Case{'x', {-99, -99}}, Case{' ', {-99, -99}}, Case{'\0', {-99, -99}}})
        EXPECT_EQ(letters.SlotOf(c.Letter), c.Slot) << "letter '" << c.Letter << "'";

    int completions = 0;
    letters.OnComplete = [&](TAcquiredBonusLetters&) { ++completions; };
    // X is not in the word and is ignored. Four of the five letters leave the word unfinished.
    for (char c : std::string("snXuo")) letters.Acquire(c);
    EXPECT_FALSE(letters.AllAcquired());
    EXPECT_EQ(completions, 0);
    letters.Acquire('b');
    EXPECT_TRUE(letters.AllAcquired());
    EXPECT_EQ(completions, 1);
    // Acquiring a letter again does not call OnComplete a second time.
    letters.Acquire('B');
    EXPECT_EQ(completions, 1);
    letters.Reset();
    EXPECT_FALSE(letters.Acquired('B'));
}

TEST(SpriteTextEffect, WordsRiseAndFadeAndTheTwentyFirstOverwritesTheOldest)
{
    THeadless headless;
    TScriptedDice dice;
    TSpriteTextEffect words(headless.Images);
    dice.Expect(7, 0);   // the slowest fade: 6 a frame
    words.Pop(100, 200, 0);
    EXPECT_EQ(words.Popup(1).Image, "Pow");
    // A new word starts at alpha 250.
    EXPECT_EQ(words.Popup(1).Alpha, 250);
    // This fills slots 2..20 with alternating words. Style 0 is Pow and style 1 is Bam.
    for (int i = 2; i <= 20; ++i) words.Pop(10 * i, 0, (i + 1) % 2);   // fade 12 a frame
    EXPECT_EQ(words.Popup(2).Image, "Bam");
    EXPECT_EQ(words.ActiveCount(), 20);

    // The 21st pop wraps to slot 1 and overwrites the oldest word.
    words.Pop(400, 300, 1);
    EXPECT_EQ(words.LastIndex(), 1);
    EXPECT_EQ(words.ActiveCount(), 20);
    EXPECT_EQ(words.Popup(1).Image, "Bam");
    EXPECT_EQ(words.Popup(1).X, 400);

    words.Update();
    // Each update lifts a word 1 pixel and subtracts its fade: 250 − 12 = 238.
    EXPECT_EQ(words.Popup(1).Y, 299);
    EXPECT_EQ(words.Popup(1).Alpha, 238);
    // 250 - 12 k falls below 50 on the 17th update.
    for (int i = 2; i <= 16; ++i) words.Update();
    EXPECT_EQ(words.ActiveCount(), 20);
    words.Update();
    // After 17 updates, 250 − 204 = 46, below 50. All twenty words were popped before any update
    // and fade by 12, so they end together.
    EXPECT_EQ(words.ActiveCount(), 0);

    words.Pop(1, 1, 0);
    words.Visible = false;   // paused: the word stands
    words.Update();
    // A hidden effect leaves the word standing at y 1.
    EXPECT_EQ(words.Popup(2).Y, 1);
}

TEST(BonusResultStats, MoneyStandsAtOnceWithTheLettersAndCountsUpWithoutThem)
{
    std::vector<std::string> sounds;
    TBonusResultStats result;
    result.PlaySound = TPlaySound([&](const std::string& name) { sounds.push_back(name); });

    // While there is letter money, the acquired money shows in full at once and no count sound
    // plays.
    result.SetAcquiredMoney(95);
    result.SetBONUSMoney(650);
    EXPECT_EQ(result.ShownMoney(), 95);
    result.Update();
    EXPECT_TRUE(sounds.empty());

    // Setting the letter money back to zero restarts the shown amount at 0. It then counts up by
    // 20 a step and stops at 95.
    result.SetBONUSMoney(0);
    EXPECT_EQ(result.ShownMoney(), 0);
    std::vector<int> counted;
    for (int i = 0; i < 7; ++i) {
        result.Update();
        counted.push_back(result.ShownMoney());
    }
    EXPECT_EQ(counted, (std::vector<int>{20, 40, 60, 80, 95, 95, 95}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"ScoreCount", "ScoreCount"}));   // every second step
}
