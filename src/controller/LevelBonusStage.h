// The bonus stage as the game plays it after a chosen level: which stages the player has
// played (kept in their save), the ladybugs with what they carry, the clock, the letters of
// "BONUS", the flying money bag, the comic words and the result lines, and what each hit
// pays. The main window owns one and draws it in the stage's picture.
#pragma once

#include "bonus/AcquiredBonusLettersClass.h"
#include "bonus/BonusAnimalsClass.h"
#include "bonus/BonusResultStatsClass.h"
#include "bonus/BonusStageManagerClass.h"
#include "bonus/BonusStagePayments.h"
#include "bonus/BonusStageTimerClass.h"
#include "bonus/FlowingBonusLettersClass.h"
#include "bonus/FlowingMoneyIconClass.h"
#include "bonus/SpriteTextEffectClass.h"

#include <functional>

class TGlobalGameText;
class TJackpotScore;
class TMoneyEffect;
class TPlayerRecordOwners;
class TLevelResetList;

class TLevelBonusStage {
public:
    // The score and money displays and the money labels are the level's own.
    TLevelBonusStage(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound, TJackpotScore& score,
                     TJackpotScore& money, TMoneyEffect& moneyLabels);
    TLevelBonusStage(const TLevelBonusStage&) = delete;   // the parts' events hold on to this one
    TLevelBonusStage& operator=(const TLevelBonusStage&) = delete;

    // The played flags travel with the player's progress.
    void RegisterPlayerBlocks(TPlayerRecordOwners& owners);
    // Its parts join the level's reset list: each level start, and each stage's set-up, puts
    // them back (a bag still flying is dropped unpaid).
    void RegisterResets(TLevelResetList& list);
    // Once the stage's pictures are loaded.
    void LoadSizes();

    // The stage after (island, level) is set up: played from now on, whatever happens, and
    // the island's ladybugs carrying only the tools the player can use.
    void SetUp(int island, int level, TToolKind unlockedTools, int moneyStep);
    // The objective panel has gone: the ladybugs fly and the clock runs.
    void Begin();
    // The clock and the ladybugs stand while the game is paused; the clock runs only in play.
    void SetPaused(bool paused);
    // A press in the stage: only the playing phase hits ladybugs.
    void Click(int x, int y, int button);

    // Drawing, in the stage picture's order; each advances what it draws.
    void AnimalsFrame() { Animals.Frame(); }
    void WordsAndLettersFrame();
    void ClockFrame() { Clock.Frame(); }
    void MoneyIconFrame() { MoneyIcon.Frame(); }
    // The result lines on the result window, whose top-left is given.
    void ResultFrame(int windowX, int windowY);

    TBonusStageManager Manager;
    TBonusAnimals Animals;
    TSpriteTextEffect Words;
    TFlowingMoneyIcon MoneyIcon;
    TFlowingBonusLetters FlyingLetters;
    TAcquiredBonusLetters Letters;
    TBonusStageTimer Clock;
    TBonusResultStats Result;
    TBonusStagePayments Payments;
    // The tool wall's side (unassigned: no tools offered, none lost): the tools the player
    // can use; Payments.OnToolWon and OnHeldToolQuestion give a won tool its flight and count.
    std::function<TToolKind()> UnlockedTools;

private:
    bool paused_ = false;
};
