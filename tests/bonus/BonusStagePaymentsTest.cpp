// What a stage pays: score and money at every hit, a bag's money when it reaches the counter,
// letters landing in their slots, tools offered while the wall has room, and the letters'
// lump sum at the end.
#include "BonusTestSupport.h"

#include "bonus/AcquiredBonusLettersClass.h"
#include "bonus/BonusResultStatsClass.h"
#include "bonus/BonusStagePayments.h"
#include "bonus/FlowingBonusLettersClass.h"
#include "bonus/FlowingMoneyIconClass.h"
#include "bonus/SpriteTextEffectClass.h"
#include "engine/GameCommentClass.h"
#include "features/JackpotScoreClass.h"
#include "features/MoneyEffectClass.h"
#include "platform/InputCodes.h"

#include <algorithm>
#include <string>

namespace {

// The stage's parts on island 3 (6 money a ladybug, 45 in a bag, 650 for the word) with the
// payments between them, recording what the main window would be asked to do.
struct TPaidStage {
    // Members are built in declaration order, so Ladybugs exists before Images borrows its
    // headless image list, and Payments, built last, receives references to every part that is
    // already constructed.
    explicit TPaidStage(TScriptedDice& dice)
        : Ladybugs(dice, 3), Images(Ladybugs.Headless.Images), Words(Images), MoneyIcon(Images),
          FlyingLetters(Images), Letters(Images), Score(Images), Money(Images), MoneyLabels(Images),
          Payments({Ladybugs.Animals, Words, MoneyIcon, FlyingLetters, Letters, Result, Score, Money, MoneyLabels})
    {
        // Payments' sounds and events are recorded here for the tests to check, in the order they
        // happen.
        Payments.PlaySound = TPlaySound([this](const std::string& name) { Sounds.push_back(name); });
        Payments.OnShineBurst = [this](int x, int y) { Shines.push_back({x, y}); };
        Payments.OnDustPuff = [this](int x, int y) { Dust.push_back({x, y}); };
        Payments.OnToolWon = [this](TBonusKind tool, TPoint from) { Tools.push_back({tool, from}); };
        Payments.OnMedalShine = [this](TMedalKind medal) { Medals.push_back(medal); };
        // Replaces the recorder that TLadybugStage installed, so the ladybugs' own sounds stay out
        // of Ladybugs.Sounds and Count sees only what Payments plays.
        Ladybugs.Animals.PlaySound = TPlaySound();
    }

    // Frames of the flying parts, as the stage's picture runs them.
    void Frames(int count)
    {
        // One pass is one update of every moving part. Bags and letters are paid only when
        // MoneyIcon or FlyingLetters delivers them, so a frame count in a test is the number of
        // updates until that delivery.
        for (int i = 0; i < count; ++i) {
            Ladybugs.Animals.Update();
            FlyingLetters.Update();
            MoneyIcon.Update();
            Money.Update();
        }
    }
    // One hit's dice: its sound, the comic word's variant and that word's fade.
    static void ScriptHit(TScriptedDice& dice, int variant = 0)
    {
        // Each hit takes three draws in this order, and the middle one picks the word. In the
        // first test, variant 1 gives "Bam" and variant 0 gives "Pow".
        dice.Expect(7, 6).Expect(2, variant).Expect(7, 0);
    }
    int Count(const std::string& sound) const { return static_cast<int>(std::count(Sounds.begin(), Sounds.end(), sound)); }

    TLadybugStage Ladybugs;
    // Shared by every picture part below, so they all draw from the tiles AddBonusImages loaded.
    TOmegaImageList& Images;
    TSpriteTextEffect Words;
    TFlowingMoneyIcon MoneyIcon;
    TFlowingBonusLetters FlyingLetters;
    TAcquiredBonusLetters Letters;
    TBonusResultStats Result;
    // Score and Money are two separate counters: Score holds the hit score and Money holds the
    // money, whose Displayed value can lag behind Value.
    TJackpotScore Score;
    TJackpotScore Money;
    TMoneyEffect MoneyLabels;
    TBonusStagePayments Payments;
    std::vector<std::string> Sounds;
    std::vector<TPoint> Shines, Dust;
    // Each entry is the tool won and the point of the hit it flies from.
    std::vector<std::pair<TBonusKind, TPoint>> Tools;
    std::vector<TMedalKind> Medals;
};

}  // namespace

// Two ladybugs share one spot and one click hits both. The plain one and the bag carrier each pay
// 6 at once (1000 + 6 + 6 = 1012). The bag's 45 waits for the icon to reach the counter, which
// happens after StopSpawning.
TEST(BonusStagePayments, AHitPaysAtOnceAndABagWhenItReachesTheCounterEvenAfterTimeUp)
{
    TScriptedDice dice;
    TPaidStage stage(dice);
    stage.Money.SetNow(1000);
    // TNormalSpawn{1, 1} hovers at (200 + 24, 100 + 20) = (224, 120), which is where the bag icon
    // later starts.
    stage.Ladybugs.Spawn(dice, TNormalSpawn{1, 1});
    stage.Ladybugs.Spawn(dice, TNormalSpawn{1, 1, true});
    TPaidStage::ScriptHit(dice, 1);
    TPaidStage::ScriptHit(dice, 0);
    stage.Ladybugs.Animals.Click(230, 130, kMouseLeft);
    // Confirms the two hits used up exactly their six scripted draws.
    EXPECT_TRUE(dice.Done());
    stage.Ladybugs.Animals.StopSpawning();   // the time runs out just after

    EXPECT_EQ(stage.Score.Value(), 24);
    EXPECT_EQ(stage.Money.Value(), 1012);
    EXPECT_EQ(stage.Shines, (std::vector<TPoint>{{239, 135}, {239, 135}}));
    EXPECT_EQ(stage.Words.Popup(1).Image, "Bam");
    EXPECT_EQ(stage.Words.Popup(2).Image, "Pow");
    EXPECT_EQ(stage.MoneyLabels.ActiveLabels(), 2);   // 6 over the plain ladybug, 45 over the bag
    ASSERT_TRUE(stage.MoneyIcon.Flying());
    EXPECT_EQ(stage.MoneyIcon.Position(), (TPoint{224, 120}));

    int frames = 0;
    while (stage.MoneyIcon.Flying() && frames < 100) {
        stage.Frames(1);
        ++frames;
    }
    // From x 224 to the counter at x 722 is 498 pixels. Twelve updates cover 480 of them, so the
    // thirteenth arrives.
    EXPECT_EQ(frames, 13);   // 498 pixels across at 40 an update
    EXPECT_EQ(stage.MoneyIcon.Position(), (TPoint{722, 16}));
    EXPECT_EQ(stage.Money.Value(), 1057);
    EXPECT_EQ(stage.Count("ToolAcquired"), 1);
    // 6 + 6 + 45 = 57, counted only once the bag has landed.
    EXPECT_EQ(stage.Ladybugs.Animals.MoneyEarned(), 57);
    // The tumbling ladybugs puffed dust beside them.
    ASSERT_FALSE(stage.Dust.empty());
    EXPECT_EQ(stage.Dust.front(), (TPoint{266, 133}));
}

// A new bag while one is still flying pays the flying one's 45 at once and moves the icon to the
// new hit, so no bag is lost. ToolAcquired sounds once, for that paid bag.
TEST(BonusStagePayments, ASecondBagPaysTheFirstAtOnce)
{
    TScriptedDice dice;
    TPaidStage stage(dice);
    stage.Payments.PayHit({300, 300}, boMoney, 45, ' ');
    stage.Frames(2);
    stage.Payments.PayHit({500, 400}, boMoney, 45, ' ');
    EXPECT_EQ(stage.Money.Value(), 6 + 6 + 45);
    EXPECT_EQ(stage.Count("ToolAcquired"), 1);
    EXPECT_EQ(stage.MoneyIcon.Position(), (TPoint{500, 400}));
    stage.Frames(20);
    EXPECT_EQ(stage.Money.Value(), 6 + 6 + 45 + 45);

    // A stage that ends with a bag in the air drops it unpaid.
    stage.Payments.PayHit({300, 300}, boMoney, 45, ' ');
    // Stopping the icon in flight cancels its bag, so only that hit's 6 is paid.
    stage.MoneyIcon.Stop();
    stage.Frames(20);
    EXPECT_EQ(stage.Money.Value(), 6 + 6 + 45 + 45 + 6);
}

// The five letters start 40 pixels apart and are counted in Letters only when they land.
// ShuffleNotify marks the completed word.
TEST(BonusStagePayments, LettersCountWhenTheyLandAndTheFifthCompletesTheWord)
{
    TScriptedDice dice;
    TPaidStage stage(dice);
    const std::string word = "SUNOB";
    for (std::size_t i = 0; i < word.size(); ++i)
        stage.Payments.PayHit({300 + 40 * static_cast<int>(i), 200}, boLetter, 0, word[i]);
    EXPECT_EQ(stage.FlyingLetters.FlyingCount(), 5);
    EXPECT_FALSE(stage.Letters.Acquired('S'));

    // S has the longest way: from (300, 200) to (740, 538), 22 updates at 20 pixels.
    int completedAt = 0;
    // The loop stops on the first frame in which ShuffleNotify has sounded. The 30-frame cap keeps
    // a broken delivery from looping forever.
    for (int frame = 1; frame <= 30 && completedAt == 0; ++frame) {
        stage.Frames(1);
        if (stage.Count("ShuffleNotify") > 0) completedAt = frame;
    }
    // S travels 440 pixels across, and at 20 pixels an update that takes the 22 updates.
    EXPECT_EQ(completedAt, 22);
    EXPECT_TRUE(stage.Letters.AllAcquired());
    EXPECT_EQ(stage.Sounds.back(), "ShuffleNotify");   // right after the last letter landed
    stage.Frames(30);
    // Thirty more frames play no second ShuffleNotify, so the word completes only once.
    EXPECT_EQ(stage.Count("ShuffleNotify"), 1);
    EXPECT_EQ(stage.Count("BonusLetter"), 5);
}

// Gives the closing comment white font tiles at their real sizes, so its waving lasts as long as
// it does in the game. The test then checks that a letter hit just as the comment appears still
// lands before the waving ends.
TEST(BonusStagePayments, ALetterHitInTheLastFrameAtTheFarCornerLandsBeforeTheClosingCommentHasWaved)
{
    TScriptedDice dice;
    TPaidStage stage(dice);
    for (const TImageRow& row : ImageTableRows())
        if (row.Name == "CommentFont")
            stage.Images.Add("CommentFont", MakePixels(row.TileWidth * row.Columns, row.TileHeight, [](int, int) {
                return TRgba{255, 255, 255, 255};
            }), row.TileWidth, row.TileHeight);
    TGameComment comment(stage.Images);
    ConfigureLevelComment(comment);
    comment.LoadSizes();
    bool waved = false;
    comment.OnWavingFinished = [&](TGameComment&, TGameCommentType) { waved = true; };

    // From x 40 to the slot at x 740 is 700 pixels, so the letter needs 35 updates at 20 a step.
    stage.Payments.PayHit({40, -80}, boLetter, 0, 'S');   // the corner farthest from S's slot
    comment.ShowComment(coBonusRoundClear);
    int frames = 0;
    while (!waved && frames < 1000) {
        stage.Frames(1);
        comment.Frame();
        ++frames;
        // Breaks the loop on landing, so frames is the landing update, and waved shows whether the
        // comment finished first.
        if (stage.Letters.Acquired('S')) break;
    }
    EXPECT_TRUE(stage.Letters.Acquired('S'));
    EXPECT_FALSE(waved);
    EXPECT_EQ(frames, 35);
}

TEST(BonusStagePayments, ToolsFlyToTheWallAndAreOfferedWhileItHasRoom)
{
    TScriptedDice dice;
    TPaidStage stage(dice);
    // A tool hit is passed to OnToolWon with the hit point so it can fly to the wall. It also
    // shows one money label.
    stage.Payments.PayHit({250, 260}, boBroom, 0, ' ');
    EXPECT_EQ(stage.Tools.size(), 1u);
    EXPECT_EQ(stage.Tools[0].first, boBroom);
    EXPECT_EQ(stage.Tools[0].second, (TPoint{250, 260}));
    EXPECT_EQ(stage.MoneyLabels.ActiveLabels(), 1);

    struct Case {
        int Held;
        bool IconInFlight;
        bool MayAdd;
    };
    // These cases treat a tool icon still in flight as one more tool held. Eight held plus one
    // flying is refused just like nine held, while three plus one is allowed.
    for (const Case c : {Case{8, true, false}, Case{8, false, true}, Case{9, false, false}, Case{3, true, true}}) {
        stage.Payments.OnHeldToolQuestion = [&](TBonusKind tool, int& held, bool& iconInFlight) {
            EXPECT_EQ(tool, boMagicKey);
            held = c.Held;
            iconInFlight = c.IconInFlight;
        };
        // mayAdd starts as the opposite of the expected answer, so the check proves the hook
        // actually wrote it.
        bool mayAdd = !c.MayAdd;
        // The animals' hook is now the one from Payments, because it asks OnHeldToolQuestion.
        // TLadybugStage's hook would always answer MayAdd, which is true.
        stage.Ladybugs.Animals.OnMayAddToolQuestion(stage.Ladybugs.Animals, boMagicKey, mayAdd);
        EXPECT_EQ(mayAdd, c.MayAdd) << c.Held << " held" << (c.IconInFlight ? ", one flying" : "");
    }
}

TEST(BonusStagePayments, TheWholeWordPaysItsMoneyRoundedToTensAndShinesSilver)
{
    TScriptedDice dice;
    TPaidStage stage(dice);
    stage.Money.SetNow(1001);
    // The only ladybug hovers at (200, 100). The click at (205, 105) hits it and pays 6 (1001 + 6
    // = 1007), and the click at (100, 580) misses.
    stage.Ladybugs.Spawn(dice, TNormalSpawn{0, 0});
    stage.Ladybugs.Animals.Click(205, 105, kMouseLeft);
    stage.Ladybugs.Animals.Click(100, 580, kMouseLeft);
    stage.Frames(40);
    ASSERT_EQ(stage.Money.Value(), 1007);

    for (char c : std::string("BONUS")) stage.Letters.Acquire(c);
    // With the whole word, the stage pays 650 more. 1007 + 650 = 1657, which is rounded to 1660.
    EXPECT_EQ(stage.Payments.ScoreStage(), 650);
    EXPECT_EQ(stage.Money.Displayed(), 1007 + 560);   // at once, the last 90 counted
    EXPECT_EQ(stage.Money.Value(), 1660);             // 1657 rounded to tens
    // Runs frames until the counter is idle. The 500-frame cap stops a counter that never settles.
    for (int i = 0; i < 500 && !stage.Money.IsIdle(); ++i) stage.Frames(1);
    EXPECT_EQ(stage.Money.Displayed(), 1660);
    EXPECT_EQ(stage.Result.AnimalsHit, 1);
    // One hit from two clicks gives an accuracy of 50.
    EXPECT_EQ(stage.Result.Accuracy, 50);
    EXPECT_EQ(stage.Result.AcquiredMoney(), 6);
    EXPECT_EQ(stage.Result.BONUSMoney(), 650);
    EXPECT_EQ(stage.Result.ShownMoney(), 6);
    stage.Sounds.clear();
    stage.Payments.ResultWindowArrived();
    // Only the whole word earns the silver medal and the NotifyHigh sound when the result window
    // arrives.
    EXPECT_EQ(stage.Medals, std::vector<TMedalKind>{mdSilver});
    EXPECT_EQ(stage.Sounds, std::vector<std::string>{"NotifyHigh"});
}

TEST(BonusStagePayments, WithoutTheWholeWordNothingMoreIsPaidOrRounded)
{
    TScriptedDice dice;
    TPaidStage stage(dice);
    stage.Money.SetNow(1001);
    stage.Ladybugs.Spawn(dice, TNormalSpawn{0, 0});
    stage.Ladybugs.Animals.Click(205, 105, kMouseLeft);
    stage.Frames(40);
    for (char c : std::string("BONU")) stage.Letters.Acquire(c);

    // Four letters pay nothing and leave the money unrounded at 1007.
    EXPECT_EQ(stage.Payments.ScoreStage(), 0);
    EXPECT_EQ(stage.Money.Value(), 1007);
    EXPECT_EQ(stage.Result.BONUSMoney(), 0);
    EXPECT_EQ(stage.Result.ShownMoney(), 0);   // counts up on the result panel
    stage.Sounds.clear();
    stage.Payments.ResultWindowArrived();
    EXPECT_TRUE(stage.Medals.empty());
    EXPECT_EQ(stage.Sounds, std::vector<std::string>{"NotifyLow"});
}
