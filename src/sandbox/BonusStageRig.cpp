#include "BonusStageRig.h"

#include "bonus/BonusStageSetUp.h"
#include "controller/LevelScoring.h"
#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"

#include <algorithm>

namespace {

constexpr int kPauseSignX = 387, kPauseSignY = 258;
constexpr int kBonusCapsAtX = 42, kBonusCapsAtY = 87;   // on the result window
constexpr int kAutoClickEvery = 16;                     // frames
constexpr int kAutoMissEvery = 5;                       // clicks

}  // namespace

TBonusStageRig::TBonusStageRig(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound)
    : Animals(images), Words(images), MoneyIcon(images), FlyingLetters(images), Letters(images), Clock(images),
      Score(images), Money(images), MoneyLabels(images), Comment(images),
      Payments({Animals, Words, MoneyIcon, FlyingLetters, Letters, Result, Score, Money, MoneyLabels}),
      images_(images)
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
    pauseAlpha_.SetUp(100, 600, 14, 14);

    Clock.OnTimeUp = [this](TBonusStageTimer&) {
        Animals.StopSpawning();
        Comment.ShowComment(coBonusRoundClear);
    };
    Comment.OnWavingFinished = [this](TGameComment&, TGameCommentType type) {
        if (type != coBonusRoundClear) return;
        Clock.Finish();
        Payments.ScoreStage();
        Result.Left = kResultWindowX + kStatsAtX;
        Result.Top = kResultWindowY + kStatsAtY;
        scored_ = true;
        Payments.ResultWindowArrived();
    };
    // No wall to fly to here: a won tool is held at once.
    Payments.OnToolWon = [this](TBonusKind tool, TPoint) {
        int& held = ToolsHeld[static_cast<std::size_t>(tool - boMagicKey)];
        held = std::min(held + 1, 9);
    };
    Payments.OnHeldToolQuestion = [this](TBonusKind tool, int& held, bool& iconInFlight) {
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
    LoadSizes();
    Result.Left = Result.Top = -999;
    scored_ = false;
    if (paused_) TogglePause();
    Animals.Start();
    Clock.Start();
}

void TBonusStageRig::TogglePause()
{
    if (scored_ || (!paused_ && !Animals.Spawning())) return;
    paused_ = !paused_;
    Animals.Visible = Words.Visible = MoneyLabels.Visible = Comment.Visible = !paused_;
    Clock.SetPaused(paused_);
}

void TBonusStageRig::Click(int x, int y, int button)
{
    if (scored_) {
        if (button == kMouseLeft) Start(island_);
        return;
    }
    if (!paused_) Animals.Click(x, y, button);
}

void TBonusStageRig::AutoClick()
{
    if (paused_ || scored_ || ++autoClock_ % kAutoClickEvery != 0) return;
    if (autoClock_ / kAutoClickEvery % kAutoMissEvery == 0) {
        Animals.Click(600, 580, kMouseLeft);
        return;
    }
    // Carriers first, as a player would.
    int target = 0;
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
    Animals.Frame();
    Comment.Frame();
    if (TImageListItem* panel = images_.Find(Img("LeftPanel"))) panel->Draw(0, 0, 0);
    Score.Frame();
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
    if (scored_) {
        if (TImageListItem* window = images_.Find(Img("StageResultWindow")))
            window->Draw(kResultWindowX, kResultWindowY, 0);
        if (TImageListItem* caps = images_.Find(Img("BonusStageResultCaps")))
            caps->Draw(kResultWindowX + kBonusCapsAtX, kResultWindowY + kBonusCapsAtY, 0);
        Result.Frame();
    }
}
