// The bonus stage in the real game, headless: a first clear of 1-05 leads into it, the player
// clicks ladybugs against the clock, the result pays and saves, a replay offers no stage, and
// the in-game menu leaves the stage or returns to it.
#include "LevelGame.h"

#include "audio/MusicBoxClass.h"
#include "engine/ImageTable.h"
#include "platform/InputCodes.h"

namespace {

// Level 5 and level 4 of island 1 are both written in SetUp, so each test can clear either one.
constexpr int kStageLevel = 5;     // island 1's first level with a stage after it
constexpr int kNoStageLevel = 4;   // one without
// 61000 / 30 is 2033.3, so the clock reaches zero on the 2034th update and not on the 2033rd.
constexpr int kClockUpdates = 2034;   // 61 s counted down in steps of 30 ms

// Runs the real game headless from LevelGame's installation, adding two fixture levels and the
// bonus stage's pictures and sounds; helpers drive the scenes by clicks and wait on frames.
class BonusStageFlow : public LevelGame {
public:
    void SetUp() override
    {
        // The base SetUp runs first because the installation folder written into below comes from
        // it.
        LevelGame::SetUp();
        const std::string levels = installation + "Levels/";
        for (int level : {kNoStageLevel, kStageLevel})
            WriteLevel(LevelFileName(levels, 1, level), FixtureLevel(goTargetFruits, 100));
        // The stage's pictures, read for the ladybugs' and the letters' sizes, and its sounds.
        for (std::string_view picture :
             {Img("LadyBug"), Img("SpecialLadyBug"), Img("LadyBugHit"), Img("SpecialLadyBugHit"),
              Img("BonusAnimalBonus"), Img("BonusLetters"), Img("BonusStageClock"), Img("BonusStageDigit"),
              Img("BonusStageResultCaps")})
            AddPicture(installation, picture, TRgba{0, 0, 0, 0});
        for (std::string_view sound : {"BonusLetter", "ShuffleNotify"}) AddSound(installation, sound);
    }

    using LevelGame::StartOnMenu;
    // ANNA on the settled menu with the record a previous run saved.
    void StartOnMenu(const std::vector<std::uint8_t>& saved)
    {
        // The saved bytes are decoded over a fresh record, and the menu then starts with that
        // record as the player's.
        StartOnMenu(DecodePlayerRecord(saved, NewPlayerRecord()));
    }
    // The level played and won at once; its result window closed with OK.
    void ClearLevel(int level)
    {
        // An ASSERT in a helper ends only the helper; the last game message is shown to explain a
        // refused level.
        ASSERT_TRUE(form->StartLevel(1, level)) << (messages.empty() ? "" : messages.back());
        // The click is sent only once the objective panel shows and the scene change has stopped
        // covering it.
        WaitFor([&] { return form->Scene() == gsObjectiveInfo && !form->SceneTransition().IsCovering(); });
        form->MouseDown(kMouseLeft, 400, 300);   // the panel goes at once
        WaitFor([&] { return form->Scene() == gsMainGame; });
        // Reaching the objective at once wins the level without playing it.
        form->Level().Scoring.ObjectiveReached();
        CloseResult();
    }
    void CloseResult()
    {
        // OK is clicked only when the result window is fully shown, not while it is still opening.
        WaitFor([&] {
            return form->Scene() == gsStageResult &&
                   form->Level().ResultWindow.Phase() == TGameMenuWindow::TPhase::Shown;
        });
        Click(form->Level().ResultOK);
    }
    // From the stage's objective panel (skipped with a click) into play.
    void IntoPlay()
    {
        WaitFor([&] { return form->Scene() == gsObjectiveInfo && !form->SceneTransition().IsCovering(); });
        form->MouseDown(kMouseLeft, 400, 300);
        WaitFor([&] { return form->Scene() == gsBonusStage; });
    }
    // RunUntil gives a positive count when the condition came true within the limit; on failure
    // the message names the scene the game was stuck on.
    void WaitFor(const std::function<bool()>& condition, int limit = 3000)
    {
        ASSERT_GT(RunUntil(condition, limit), 0) << "now on " << form->Scene();
    }
    void OpenMenu()
    {
        // Escape switches to the in-game menu at once; the waits after that let its window settle
        // before anything is clicked.
        Key(kKeyEscape);
        ASSERT_EQ(form->Scene(), gsInGameMenu);
        WaitFor([&] { return WindowTakesInput(form->Level().InGameMenu); });
        Frames(10);
    }
    // A click on the middle of a ladybug in full view; false when none flies yet.
    bool HitALadybug()
    {
        // Records run from 1 to kRecordCount; only fully opaque flying ladybugs are aimed at,
        // since fading ones may not be hit.
        const TBonusAnimals& animals = form->BonusStage().Animals;
        for (int i = 1; i <= TBonusAnimals::kRecordCount; ++i) {
            const TBonusAnimals::TAnimal& animal = animals.Animal(i);
            if (animal.State != TBonusAnimals::asFlying || animal.Alpha < 255) continue;
            // Adding 25 aims at the middle of a 50 x 50 ladybug, the size the first test reads
            // from the pictures.
            const int x = static_cast<int>(animal.X) + 25, y = static_cast<int>(animal.Y) + 25;
            // A ladybug whose middle is off the 800 x 600 screen is passed over.
            if (x < 0 || x >= 800 || y < 0 || y >= 600) continue;
            ClickAt(x, y);
            return true;
        }
        return false;
    }
    // A click where no ladybug's box (its carried icon's included) reaches.
    void Miss()
    {
        // Scans a 40-pixel grid from (10, 10) for a spot that no ladybug's box reaches.
        const TBonusAnimals& animals = form->BonusStage().Animals;
        for (int y = 10; y < 600; y += 40)
            for (int x = 10; x < 800; x += 40) {
                bool free = true;
                for (int i = 1; i <= TBonusAnimals::kRecordCount && free; ++i) {
                    const TBonusAnimals::TAnimal& a = animals.Animal(i);
                    // A box runs from 2 pixels left of and above the ladybug to 52 right and 82
                    // down, the carried icon included; a ladybug at (100, 200) blocks x 98 to 152
                    // and y 198 to 282.
                    free = a.State != TBonusAnimals::asFlying || x < a.X - 2 || x > a.X + 52 || y < a.Y - 2 ||
                           y > a.Y + 82;
                }
                // The top-left strip, x 20 to 140 and y up to 60, is kept clear so a miss cannot
                // press the menu button.
                if (free && (x < 20 || x > 140 || y > 60)) {   // off the menu button too
                    ClickAt(x, y);
                    return;
                }
            }
        FAIL() << "no free spot";
    }
    // Decodes whatever was last saved for ANNA, over a fresh record.
    TPlayerRecord Saved() const { return DecodePlayerRecord(SavedFile("ANNA.sav"), NewPlayerRecord()); }
};

TEST_F(BonusStageFlow, AFirstClearOfferedTheStagePlaysItToTheEndPaysAndSavesAndAReplayGoesStraightOn)
{
    StartOnMenu();
    ClearLevel(kStageLevel);
    // The stage is set up and announced: played from now on, its music, the clock standing full.
    WaitFor([&] { return form->Scene() == gsObjectiveInfo; });
    TLevelBonusStage& bonus = form->BonusStage();
    // Once the stage is offered it counts as played, so HasBonusStage is already false for 1-05.
    EXPECT_FALSE(bonus.Manager.HasBonusStage(1, kStageLevel));
    EXPECT_EQ(bonus.Manager.Scene, bsInitialInfo);
    EXPECT_EQ(form->MusicBox().NextTrack(), TMusicBox::TrackOfKind(mkBonusStage));
    EXPECT_EQ(form->Level().ObjectiveLogo.ObjectiveKind, goBonusStage);
    EXPECT_EQ(bonus.Animals.AnimalWidth, 50) << "sizes read from the stage's pictures";
    EXPECT_EQ(bonus.Animals.AnimalHeight, 50);
    // Forty frames on the objective panel leave the clock full: it does not run before play.
    Frames(40);
    EXPECT_EQ(bonus.Clock.Remaining(), 61000);
    const int moneyBefore = form->Money().Value();
    // Earlier notify sounds are counted here, so the checks after scoring look only at what the
    // result adds.
    const int highs = Plays("NotifyHigh"), lows = Plays("NotifyLow");

    IntoPlay();
    EXPECT_EQ(bonus.Manager.Scene, bsPlaying);
    int updates = 0;
    // Two hitting clicks and a miss: two thirds of the clicks hit.
    for (int hits = 0; hits < 2; ++updates) {
        Frames(1);
        if (HitALadybug()) ++hits;
        ASSERT_LT(updates, 600) << "no ladybug came";
    }
    Miss();
    EXPECT_GE(bonus.Animals.AnimalsHit(), 2);
    // Two hits in three clicks is 66.7 percent, rounded to 67.
    EXPECT_EQ(bonus.Animals.Accuracy(), 67);
    // Hits pay at once: money for every ladybug, 12 points each.
    EXPECT_GE(form->Money().Value(), moneyBefore + 2 * 4);

    // The clock runs out on its 2034th update; the closing comment waves, then the result.
    Frames(kClockUpdates - 1 - updates);
    EXPECT_GT(bonus.Clock.Remaining(), 0);
    EXPECT_NE(form->MainComment().CommentType(), coBonusRoundClear);
    Frames(1);
    EXPECT_EQ(form->MainComment().CommentType(), coBonusRoundClear);
    EXPECT_FALSE(bonus.Animals.Spawning());
    WaitFor([&] { return form->Scene() == gsStageResult; });
    EXPECT_EQ(bonus.Manager.Scene, bsScoring);
    EXPECT_EQ(bonus.Result.AnimalsHit, bonus.Animals.AnimalsHit());
    EXPECT_EQ(bonus.Result.Accuracy, 67);
    EXPECT_EQ(bonus.Result.AcquiredMoney(), bonus.Animals.MoneyEarned());
    // No letter was collected here, so the word pays nothing; the whole-word test below gets 450.
    EXPECT_EQ(bonus.Result.BONUSMoney(), 0);
    EXPECT_EQ(form->MusicBox().NextTrack(), TMusicBox::TrackOfKind(mkLevelClear));
    WaitFor([&] { return form->Level().ResultWindow.Phase() == TGameMenuWindow::TPhase::Shown; });
    // The result's numbers sit 249 pixels right of the window's left edge.
    EXPECT_EQ(bonus.Result.Left, form->Level().ResultWindow.Position().X + 249);
    EXPECT_EQ(Plays("NotifyHigh"), highs);
    EXPECT_EQ(Plays("NotifyLow"), lows + 1);

    // OK: level selection, with the stage's money and its flag saved; no rounding without the word.
    saves.Files.erase(std::string(kSaveFolder) + "ANNA.sav");
    scenes.clear();
    Click(form->Level().ResultOK);
    WaitFor([&] { return form->Scene() == gsLevelSel && !form->SceneTransition().Active(); });
    EXPECT_EQ(scenes, std::vector<TGameSceneValues>{gsLevelSel});
    EXPECT_EQ(form->Money().Value(), moneyBefore + bonus.Animals.MoneyEarned());
    ASSERT_TRUE(HasSavedFile("ANNA.sav"));
    const TPlayerRecord saved = Saved();
    EXPECT_EQ(saved.Money, form->Money().Value());
    // BonusPlayed is indexed by island minus one and level minus one: 1-05 is [0][4] and 1-11 is
    // [0][10].
    EXPECT_TRUE(saved.BonusPlayed[0][kStageLevel - 1]);
    EXPECT_FALSE(saved.BonusPlayed[0][10]) << "1-11's stage is still to come";

    // The next run loads the flag: clearing 1-05 again goes straight on.
    const std::vector<std::uint8_t> file = SavedFile("ANNA.sav");
    // Dropping the form and starting again from the saved bytes stands for a new run of the game.
    form.reset();
    StartOnMenu(file);
    EXPECT_FALSE(form->BonusStage().Manager.HasBonusStage(1, kStageLevel));
    EXPECT_TRUE(form->BonusStage().Manager.HasBonusStage(1, 11));
    EXPECT_EQ(form->Money().Value(), saved.Money);
    ClearLevel(kStageLevel);
    WaitFor([&] { return form->Scene() == gsLevelSel && !form->SceneTransition().Active(); });
    // A single objective panel means only the level's own; the stage was not offered again.
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), gsObjectiveInfo), 1) << "the level's own panel only";
}

TEST_F(BonusStageFlow, ALevelOutsideTheTableIsFollowedByNoStage)
{
    StartOnMenu();
    ClearLevel(kNoStageLevel);
    WaitFor([&] { return form->Scene() == gsLevelSel && !form->SceneTransition().Active(); });
    EXPECT_EQ(std::count(scenes.begin(), scenes.end(), gsBonusStage), 0);
    // Clearing 1-04 leaves 1-05's stage still to be offered.
    EXPECT_TRUE(form->BonusStage().Manager.HasBonusStage(1, kStageLevel));
}

TEST_F(BonusStageFlow, TheWholeWordPaysItsSumInTensWithASilverShine)
{
    StartOnMenu();
    ClearLevel(kStageLevel);
    IntoPlay();
    TLevelBonusStage& bonus = form->BonusStage();
    // Giving the stage all five letters directly avoids clicking ladybugs that carry them.
    for (char letter : std::string("BONUS")) bonus.Letters.Acquire(letter);
    const int money = form->Money().Value();
    const int highs = Plays("NotifyHigh");
    WaitFor([&] { return form->Scene() == gsStageResult; });
    EXPECT_EQ(bonus.Result.BONUSMoney(), 450);
    // After the word pays, the money total ends on a whole ten.
    EXPECT_EQ(form->Money().Value() % 10, 0);
    EXPECT_GE(form->Money().Value(), money + 450);
    WaitFor([&] { return form->Level().ResultWindow.Phase() == TGameMenuWindow::TPhase::Shown; });
    EXPECT_EQ(form->MedalShine().MedalKind, mdSilver);
    EXPECT_TRUE(form->MedalShine().Shining());
    EXPECT_EQ(Plays("NotifyHigh"), highs + 1);
    EXPECT_EQ(Plays("ShuffleNotify"), 1);
}

TEST_F(BonusStageFlow, AToolWonFromALadybugFliesToTheLevelsWallAndIsSavedWithThePlayer)
{
    StartOnMenu();
    ClearLevel(kStageLevel);
    IntoPlay();
    TLevelBonusStage& bonus = form->BonusStage();
    TLevelHelperObjects& tools = form->HelperObjects();
    const int brooms = tools.Broom.Count();
    // Pays a broom as if a ladybug at (400, 300) had been hit, which sends an icon flying to the
    // tool wall.
    bonus.Payments.PayHit(TPoint{400, 300}, boBroom, 0, 0);
    int held = -1;
    bool inFlight = false;
    bonus.Payments.OnHeldToolQuestion(boBroom, held, inFlight);
    EXPECT_EQ(held, brooms);
    EXPECT_TRUE(inFlight) << "the icon in flight counts as held while the wall decides on more";
    // The broom count goes up only once the flying icon has landed.
    WaitFor([&] { return !tools.FlowingBroom.Flying(); });
    EXPECT_EQ(tools.Broom.Count(), brooms + 1);

    WaitFor([&] { return form->Scene() == gsStageResult; });
    // Erasing the save first means the save awaited after OK is a new one.
    saves.Files.erase(std::string(kSaveFolder) + "ANNA.sav");
    CloseResult();
    WaitFor([&] { return HasSavedFile("ANNA.sav"); });
    EXPECT_EQ(Saved().Brooms, brooms + 1);
}

TEST_F(BonusStageFlow, PauseStopsTheClockAndHidesTheLadybugsOnlyWhilePlaying)
{
    StartOnMenu();
    ClearLevel(kStageLevel);
    IntoPlay();
    TLevelBonusStage& bonus = form->BonusStage();
    Frames(30);
    // Space pauses the stage, and the ladybugs are hidden while it is paused.
    Key(' ');
    EXPECT_TRUE(form->State().Paused);
    EXPECT_FALSE(bonus.Animals.Visible);
    const int remaining = bonus.Clock.Remaining();
    Frames(50);
    EXPECT_EQ(bonus.Clock.Remaining(), remaining);
    const int hits = bonus.Animals.ClicksCounted();
    // The click count is compared because a click on the screen's middle would otherwise be
    // counted.
    ClickAt(400, 300);
    EXPECT_EQ(bonus.Animals.ClicksCounted(), hits) << "a paused stage takes no clicks";
    Key(' ');
    EXPECT_TRUE(bonus.Animals.Visible);
    Frames(10);
    EXPECT_LT(bonus.Clock.Remaining(), remaining);

    // Once scored, Space does nothing.
    WaitFor([&] { return form->Scene() == gsStageResult; });
    // Once the stage is scored, Space no longer pauses it.
    Key(' ');
    EXPECT_FALSE(form->State().Paused);
}

TEST_F(BonusStageFlow, ATrophyEarnedInTheStageHoldsItsClockAndLadybugsUntilTheWindowCloses)
{
    StartOnMenu();
    ClearLevel(kStageLevel);
    IntoPlay();
    TLevelBonusStage& bonus = form->BonusStage();
    // One point short of the trophy, the next hit crosses the threshold and the trophy scene must
    // follow within 100 frames.
    form->Level().Score.SetNow(TrophyThreshold(tk25000Score) - 1);
    for (int frames = 0; !HitALadybug(); ++frames) {
        ASSERT_LT(frames, 600) << "no ladybug came";
        Frames(1);
    }
    WaitFor([&] { return form->Scene() == gsNewTrophy; }, 100);
    EXPECT_TRUE(form->State().Paused);
    EXPECT_FALSE(bonus.Animals.Visible);
    const int remaining = bonus.Clock.Remaining();
    TAnnouncementWindow& window = form->TrophyAnnouncer().Window();
    WaitFor([&] { return window.Window().Phase() == TGameMenuWindow::TPhase::Shown; });
    // While the trophy window shows, the clock stays where the trophy stopped it.
    EXPECT_EQ(bonus.Clock.Remaining(), remaining);
    Click(window.OkButton());
    WaitFor([&] { return form->Scene() == gsBonusStage; });
    EXPECT_FALSE(form->State().Paused);
    EXPECT_TRUE(bonus.Animals.Visible);
    Frames(5);
    EXPECT_LT(bonus.Clock.Remaining(), remaining);
    WaitFor([&] { return form->Scene() == gsStageResult; });
}

TEST_F(BonusStageFlow, TheInGameMenuLeavesTheStagePlayedOrReturnsToIt)
{
    // Each pass resets the form and the save files so that Cancel and OK both start from a fresh
    // first clear.
    for (const bool confirm : {false, true}) {
        SCOPED_TRACE(confirm ? "to map, OK" : "to map, Cancel");
        form.reset();
        saves = TMemorySaveFiles{};
        StartOnMenu();
        ClearLevel(kStageLevel);
        IntoPlay();
        TLevelBonusStage& bonus = form->BonusStage();
        Frames(30);
        OpenMenu();
        EXPECT_FALSE(form->Level().Restart.Enabled) << "no restart in a stage";
        Click(form->Level().ToMap);
        EXPECT_EQ(Menus().Confirm.MessageKind(), 6);
        scenes.clear();
        Answer(confirm);
        if (confirm) {
            WaitFor([&] { return form->Scene() == gsMap && !form->SceneTransition().Active(); });
            EXPECT_FALSE(bonus.Manager.HasBonusStage(1, kStageLevel));
            // Closing the form after leaving is what the saved flag is read back from.
            form->FormClose();
            EXPECT_TRUE(Saved().BonusPlayed[0][kStageLevel - 1]);
            continue;
        }
        // Cancel: back in the stage, which runs on and ends.
        WaitFor([&] { return form->Scene() == gsBonusStage; });
        // After Cancel the only scene entered is the stage itself, with no panel shown again.
        EXPECT_EQ(scenes, std::vector<TGameSceneValues>{gsBonusStage});
        EXPECT_FALSE(form->State().Paused);
        const int remaining = bonus.Clock.Remaining();
        Frames(5);
        EXPECT_LT(bonus.Clock.Remaining(), remaining);
        WaitFor([&] { return form->Scene() == gsStageResult; });
    }
}

TEST_F(BonusStageFlow, TheStagesObjectivePanelOffersNoRestartEither)
{
    StartOnMenu();
    ClearLevel(kStageLevel);
    WaitFor([&] { return form->Scene() == gsObjectiveInfo && !form->SceneTransition().IsCovering(); });
    // The menu button works on the stage's objective panel too, with Restart disabled there.
    Click(form->Level().MenuButton);
    ASSERT_EQ(form->Scene(), gsInGameMenu);
    EXPECT_FALSE(form->Level().Restart.Enabled);
    WaitFor([&] { return WindowTakesInput(form->Level().InGameMenu); });
    Frames(10);
    // Resume returns to the panel, which then goes on into play.
    Click(form->Level().Resume);
    // The panel goes on and the stage begins.
    WaitFor([&] { return form->Scene() == gsBonusStage; });
    EXPECT_EQ(form->BonusStage().Manager.Scene, bsPlaying);
}

}  // namespace
