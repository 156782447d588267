/*
 * Runs one bonus stage at a time and loops it, with Start resetting every part and starting the
 * ladybugs and the clock. The constructor chains the parts' events: the clock running out stops
 * spawning and shows the round-clear comment. When that comment ends, the side panel hides, the
 * stage is scored and the result window drops in. That window hiding, by its OK button or after 15
 * seconds, calls Start again. Until scoring, clicks go to the ladybugs; after it, only the OK
 * button gets the mouse.
 */
#include "BonusStageRig.h"

#include "bonus/BonusStageManagerClass.h"
#include "bonus/BonusStageSetUp.h"
#include "controller/LevelScoring.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"

#include <algorithm>

namespace {

// The hand acts on every 16th counted frame, and every 5th of its clicks misses. The result stays
// up 15000 ms before it hides itself.
constexpr int kAutoClickEvery = 16;   // frames
constexpr int kAutoMissEvery = 5;     // clicks
constexpr int kResultShownMs = 15000;

// The island's first level that is followed by a stage, to label the side panel.
int firstBonusLevel(int island)
{
    for (int level = 1; level <= kBonusLevelsPerIsland; ++level)
        if (LevelHasBonusStage(island, level)) return level;
    return 1;
}

}  // namespace

// Payments is given parts declared before it in the class, so they are already built when it takes
// them.
TBonusStageRig::TBonusStageRig(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound)
    : Animals(images), Words(images), MoneyIcon(images), FlyingLetters(images), Letters(images), Clock(images),
      Score(images), Money(images), MoneyLabels(images), Comment(images), ObjectiveLogo(images),
      Payments({Animals, Words, MoneyIcon, FlyingLetters, Letters, Result, Score, Money, MoneyLabels}),
      images_(images), sidePanel_(images), resultWindow_(images), okButton_(images, playSound)
{
    Animals.PlaySound = playSound;
    Payments.PlaySound = playSound;
    Result.PlaySound = playSound;
    Result.GlobGameText = &text;
    Clock.Left = kBonusClockX;
    Clock.Top = kBonusClockY;
    Score.DigitImg = Img("Score");
    Score.DigitBlurImg = Img("ScoreBlur");
    Score.ShowLeadingZeros = false;
    Score.AutoCentered = true;
    Score.Increment = 9;
    Score.Digits = 6;
    Score.Left = kScoreAtX;
    Score.Top = kScoreAtY;
    Money.DigitImg = Img("Money");
    Money.DigitBlurImg = Img("MoneyBlur");
    Money.ShowLeadingZeros = false;
    Money.AutoCentered = true;
    Money.Increment = 3;
    Money.Digits = 6;
    Money.Left = kMoneyPanelX + kMoneyAtX;
    Money.Top = kMoneyPanelY + kMoneyAtY;
    Money.PlaySound = playSound;
    MoneyLabels.Image = Img("MoneyEffect");
    MoneyLabels.ScaleFactor = 0.7f;
    ConfigureLevelComment(Comment);
    ObjectiveLogo.ObjectiveKind = goBonusStage;
    pauseAlpha_.SetUp(100, 600, 14, 14);

    sidePanel_.WindowImg = Img("LeftPanel");
    sidePanel_.Left = 0;
    sidePanel_.Top = 0;
    // The side panel slides right from kSidePanelHiddenX to x 0, 3 pixels per step.
    sidePanel_.HidingXPos = kSidePanelHiddenX;
    sidePanel_.HidingYPos = 0;
    sidePanel_.MoveStep = 3;
    sidePanel_.ShowDir = sdToRight;

    resultWindow_.WindowImg = Img("StageResultWindow");
    resultWindow_.Left = kResultWindowX;
    resultWindow_.Top = kResultWindowY;
    resultWindow_.HidingXPos = kResultWindowX;
    // The result window drops from y -400 to kResultWindowY, 20 pixels per step. Its shown timer
    // hides it again after kResultShownMs.
    resultWindow_.HidingYPos = -400;
    resultWindow_.MoveStep = 20;
    resultWindow_.ShowDir = sdToDown;
    resultWindow_.ShownTimerEnabled = true;
    resultWindow_.ShownTimeToTriggerEvent = kResultShownMs;
    // As the window moves, the stats and the OK button move with it.
    resultWindow_.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) {
        Result.Left = pos.X + kStatsAtX;
        Result.Top = pos.Y + kStatsAtY;
        okButton_.SetPos(pos.X + kOkButtonAtX, pos.Y + kOkButtonAtY);
    };
    resultWindow_.OnShowingComplete = [this](TGameMenuWindow&) { Payments.ResultWindowArrived(); };
    resultWindow_.OnShownTimerReached = [this](TGameMenuWindow& window) { window.Hide(); };
    // The result gone, the next stage begins.
    resultWindow_.OnHidingComplete = [this](TGameMenuWindow&) { Start(island_); };
    okButton_.ImageName = Img("WindowOKButton");
    okButton_.OnClick = [this](TGameButton&) {
        // A click while the window is still sliding in or out does nothing; only a fully shown
        // window is hidden.
        if (resultWindow_.Phase() == TGameMenuWindow::TPhase::Shown) resultWindow_.Hide();
    };

    Clock.OnTimeUp = [this](TBonusStageTimer&) {
        Animals.StopSpawning();
        Comment.ShowComment(coBonusRoundClear);
    };
    Comment.OnWavingFinished = [this](TGameComment&, TGameCommentType type) {
        // Only the round-clear comment ends the stage; any other comment finishing is ignored.
        if (type != coBonusRoundClear) return;
        sidePanel_.Hide();
        Clock.Finish();
        Payments.ScoreStage();
        // From here on, clicks go to the OK button, the hand stops and pause is refused, until
        // Start clears the flag.
        scored_ = true;
        resultWindow_.Show();
    };
    // No wall to fly to here: a won tool is held at once.
    Payments.OnToolWon = [this](TBonusKind tool, TPoint) {
        // Kinds from boMagicKey onward index the three counts. Each win adds one, capped at 9, so
        // a tenth key still leaves 9.
        int& held = ToolsHeld[static_cast<std::size_t>(tool - boMagicKey)];
        held = std::min(held + 1, 9);
    };
    Payments.OnHeldToolQuestion = [this](TBonusKind tool, int& held, bool& iconInFlight) {
        // Payments reads the held count from the rig's own counts, and nothing is ever in flight.
        held = ToolsHeld[static_cast<std::size_t>(tool - boMagicKey)];
        iconInFlight = false;
    };
}

void TBonusStageRig::LoadSizes()
{
    Animals.LoadSizes();
    Clock.LoadSizes();
    Score.LoadSizes();
    Money.LoadSizes();
    MoneyLabels.LoadSizes();
    Comment.LoadSizes();
    okButton_.LoadSize();
}

void TBonusStageRig::Start(int island)
{
    island_ = island;
    Animals.Reset();
    Words.Reset();
    MoneyIcon.Stop();
    Letters.Reset();
    Clock.Reset();
    MoneyLabels.Reset();
    Comment.Hide();
    SetUpLadybugs(Animals, island, toAerosol);
    level_ = firstBonusLevel(island);
    LoadSizes();
    // The stats wait off screen until the result window's position update places them.
    Result.Left = Result.Top = -999;
    resultWindow_.Reset();
    sidePanel_.Show();
    scored_ = false;
    // scored_ is cleared first, since TogglePause does nothing while it is set.
    if (paused_) TogglePause();
    Animals.Start();
    Clock.Start();
}

void TBonusStageRig::TogglePause()
{
    // Pausing needs ladybugs still spawning, so it is refused once the clock has run out;
    // unpausing is refused only after scoring. While paused, the moving parts are hidden and the
    // clock stands still.
    if (scored_ || (!paused_ && !Animals.Spawning())) return;
    paused_ = !paused_;
    Animals.Visible = Words.Visible = MoneyLabels.Visible = Comment.Visible = !paused_;
    Clock.SetPaused(paused_);
}

void TBonusStageRig::Click(int x, int y, int button)
{
    if (scored_) {
        okButton_.MouseDown(x, y, button);
        return;
    }
    if (!paused_) Animals.Click(x, y, button);
}

void TBonusStageRig::MouseMove(int x, int y)
{
    int cursor = 0;
    if (scored_) okButton_.MouseMove(x, y, cursor);
}

void TBonusStageRig::MouseUp(int x, int y, int button)
{
    if (scored_) okButton_.MouseUp(x, y, button);
}

void TBonusStageRig::AutoClick()
{
    // Because of the short-circuit, paused or scored frames don't advance autoClock_. Counts 16,
    // 32, 48 and 64 aim at a ladybug; count 80, the fifth click, lands at 600,580 instead.
    if (paused_ || scored_ || ++autoClock_ % kAutoClickEvery != 0) return;
    if (autoClock_ / kAutoClickEvery % kAutoMissEvery == 0) {
        Animals.Click(600, 580, kMouseLeft);
        return;
    }
    // Carriers first, as a player would.
    int target = 0;
    // Among ladybugs flying at full alpha, the first non-score one is taken at once. Failing that,
    // the first score ladybug found is kept.
    for (int i = 1; i <= TBonusAnimals::kRecordCount; ++i) {
        const TBonusAnimals::TAnimal& animal = Animals.Animal(i);
        if (animal.State != TBonusAnimals::asFlying || animal.Alpha < 255) continue;
        if (target == 0 || animal.Kind != boScore) target = i;
        if (animal.Kind != boScore) break;
    }
    if (target == 0) return;
    const TBonusAnimals::TAnimal& animal = Animals.Animal(target);
    Animals.Click(static_cast<int>(animal.X) + 25, static_cast<int>(animal.Y) + 25, kMouseLeft);
}

void TBonusStageRig::Frame()
{
    // Both windows move first, so this frame draws them at their new places. The result is drawn
    // last, on top of everything.
    sidePanel_.Update();
    resultWindow_.Update();
    Animals.Frame();
    Comment.Frame();
    drawSidePanel();
    MoneyLabels.Frame();
    Words.Frame();
    FlyingLetters.Frame();
    Letters.Frame();
    Clock.Frame();
    if (TImageListItem* panel = images_.Find(Img("MoneyPanel"))) panel->Draw(kMoneyPanelX, kMoneyPanelY, 0);
    Money.Frame();
    MoneyIcon.Frame();
    if (paused_) {
        pauseAlpha_.Step();
        if (TImageListItem* sign = images_.Find(Img("Paused")))
            sign->DrawColor(kPauseSignX, kPauseSignY, 0, 0, 0, 1, 1, 255, 255, 255,
                            std::min(pauseAlpha_.RoundedValue(), 255), 0, 0);
    }
    drawResult();
}

void TBonusStageRig::drawSidePanel()
{
    if (sidePanel_.Phase() == TGameMenuWindow::TPhase::Hidden) return;
    const TWindowPos at = sidePanel_.Position();
    sidePanel_.Draw();
    if (TImageListItem* digits = images_.Find(Img("LevelInfoDigit"))) {
        // The island's digit in gold, the level's number in white beside it.
        digits->DrawColor(at.X + kIslandDigitAtX, at.Y + kLevelDigitsAtY, 0, 0, 0, 1, 1, 255, 214, 90, 255, island_ % 10,
                          0);
        // Level 12 draws 1, steps one tile width right, then draws 2; level 7 draws only 7, at
        // kLevelDigitAtX.
        const int tens = level_ / 10, ones = level_ % 10;
        int x = at.X + kLevelDigitAtX;
        if (tens > 0) {
            digits->Draw(x, at.Y + kLevelDigitsAtY, tens);
            x += digits->TileWidth();
        }
        digits->Draw(x, at.Y + kLevelDigitsAtY, ones);
    }
    ObjectiveLogo.Left = at.X + kObjectiveLogoAtX;
    ObjectiveLogo.Top = at.Y + kObjectiveLogoAtY;
    ObjectiveLogo.Draw();
    if (TImageListItem* menu = images_.Find(Img("InGameMenuButton")))
        menu->Draw(at.X + kMenuButtonAtX, at.Y + kMenuButtonAtY, 0);
    // Only the score's X follows the sliding panel; its Top stays as the constructor set it.
    Score.Left = at.X + kScoreAtX;
    Score.Frame();
}

void TBonusStageRig::drawResult()
{
    if (resultWindow_.Phase() == TGameMenuWindow::TPhase::Hidden) return;
    const TWindowPos at = resultWindow_.Position();
    resultWindow_.Draw();
    if (TImageListItem* caps = images_.Find(Img("BonusStageResultCaps")))
        caps->Draw(at.X + kBonusResultCapsAtX, at.Y + kBonusResultCapsAtY, 0);
    Result.Frame();
    okButton_.Draw();
}
