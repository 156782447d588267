/*
 * Builds the bonus stage from its parts and drives its phases. SetUp readies it with the clock
 * held, Begin switches the scene to play and starts the ladybugs and the clock, and SetPaused,
 * Click and the frame calls all read the scene the manager holds. The reset list and the player
 * record reach the parts through callbacks registered here.
 */
#include "LevelBonusStage.h"

#include "LevelObjects.h"
#include "LevelScoring.h"
#include "PlayerRecordOwners.h"
#include "bonus/BonusStageSetUp.h"

TLevelBonusStage::TLevelBonusStage(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound,
                                   TJackpotScore& score, TJackpotScore& money, TMoneyEffect& moneyLabels)
    : Animals(images), Words(images), MoneyIcon(images), FlyingLetters(images), Letters(images), Clock(images),
      Payments({Animals, Words, MoneyIcon, FlyingLetters, Letters, Result, score, money, moneyLabels})
{
    // One sound player is shared by the ladybugs, the payments and the result lines.
    Animals.PlaySound = playSound;
    Payments.PlaySound = playSound;
    Result.PlaySound = playSound;
    Result.GlobGameText = &text;
    Clock.Left = kBonusClockX;
    Clock.Top = kBonusClockY;
}

void TLevelBonusStage::RegisterPlayerBlocks(TPlayerRecordOwners& owners)
{
    owners.Register(TPlayerBlock::BonusFlags,
                    {[this](const TPlayerRecord& record) { Manager.LoadFlags(record.BonusPlayed); },
                     [this](TPlayerRecord& record) { record.BonusPlayed = Manager.Flags(); }});
}

void TLevelBonusStage::RegisterResets(TLevelResetList& list)
{
    // Each entry pairs a reset with a check that reports the part at rest; the acquired letters
    // always count as at rest.
    list.Add("bonus animals", [this] { Animals.Reset(); }, [this] { return !Animals.Started(); });
    list.Add("sprite texts", [this] { Words.Reset(); }, [this] { return Words.ActiveCount() == 0; });
    list.Add("money icon", [this] { MoneyIcon.Stop(); }, [this] { return !MoneyIcon.Flying(); });
    list.Add("acquired letters", [this] { Letters.Reset(); }, [] { return true; });
    list.Add("bonus stage timer", [this] { Clock.Reset(); }, [this] { return Clock.Paused(); });
}

void TLevelBonusStage::LoadSizes()
{
    Animals.LoadSizes();
    Clock.LoadSizes();
}

void TLevelBonusStage::SetUp(int island, int level, TToolKind unlockedTools, int moneyStep)
{
    Clock.SetPaused(true);
    // Marked as played before anything else, so the stage counts as played even if it is left
    // early.
    Manager.MarkPlayed(island, level);
    SetUpLadybugs(Animals, island, unlockedTools);
    Result.ProgressingMoneyStep = moneyStep;
    // Kept far off screen until ResultFrame gives the result lines the window's position.
    Result.Left = Result.Top = -999;
    Manager.Scene = bsInitialInfo;
}

void TLevelBonusStage::Begin()
{
    Manager.Scene = bsPlaying;
    Animals.Start();
    Clock.Reset();
    Clock.Start();
    // Applies the stored pause again now that the scene is bsPlaying, so the clock starts only
    // when the game is not paused.
    SetPaused(paused_);
}

void TLevelBonusStage::SetPaused(bool paused)
{
    paused_ = paused;
    Animals.Visible = !paused;
    Words.Visible = !paused;
    // Before play begins the clock stands at its full time, whatever the pause.
    Clock.SetPaused(paused || Manager.Scene != bsPlaying);
}

void TLevelBonusStage::Click(int x, int y, int button)
{
    if (Manager.Scene == bsPlaying && !paused_) Animals.Click(x, y, button);
}

void TLevelBonusStage::WordsAndLettersFrame()
{
    Words.Frame();
    FlyingLetters.Frame();
    Letters.Frame();
}

void TLevelBonusStage::ResultFrame(int windowX, int windowY)
{
    Result.Left = windowX + kStatsAtX;
    Result.Top = windowY + kStatsAtY;
    Result.Frame();
}
