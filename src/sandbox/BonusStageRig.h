// A bonus stage on its own, for the developer's view and the benchmark: the stage's parts and
// what it pays, on the island's background with the side panel and the money panel, from the
// first update of play to the result window and its OK button. No scenes, no player, no saving.
#pragma once

#include "bonus/AcquiredBonusLettersClass.h"
#include "bonus/BonusAnimalsClass.h"
#include "bonus/BonusResultStatsClass.h"
#include "bonus/BonusStagePayments.h"
#include "bonus/BonusStageTimerClass.h"
#include "bonus/FlowingBonusLettersClass.h"
#include "bonus/FlowingMoneyIconClass.h"
#include "bonus/SpriteTextEffectClass.h"
#include "engine/GameCommentClass.h"
#include "engine/ValueUpDownClass.h"
#include "features/JackpotScoreClass.h"
#include "features/MoneyEffectClass.h"
#include "features/ObjectiveLogoClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"

#include <array>

class TGlobalGameText;

class TBonusStageRig {
public:
    TBonusStageRig(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound);
    TBonusStageRig(const TBonusStageRig&) = delete;   // the parts' events hold on to this one
    TBonusStageRig& operator=(const TBonusStageRig&) = delete;

    // Every part back to its start, the island's ladybugs, and play begins.
    void Start(int island);
    void LoadSizes();
    // One frame of the stage's picture, back to front; the background is the caller's.
    void Frame();
    void Click(int x, int y, int button);
    void MouseMove(int x, int y);
    void MouseUp(int x, int y, int button);
    void TogglePause();
    // A player's hand: clicks the first ladybug in the air now and then, and misses sometimes.
    void AutoClick();

    bool Paused() const { return paused_; }
    // The clock has run out and the closing comment has waved: the result is up.
    bool Scored() const { return scored_; }

    TBonusAnimals Animals;
    TSpriteTextEffect Words;
    TFlowingMoneyIcon MoneyIcon;
    TFlowingBonusLetters FlyingLetters;
    TAcquiredBonusLetters Letters;
    TBonusStageTimer Clock;
    TBonusResultStats Result;
    TJackpotScore Score;
    TJackpotScore Money;
    TMoneyEffect MoneyLabels;
    TGameComment Comment;
    TObjectiveLogo ObjectiveLogo;
    TBonusStagePayments Payments;
    // The tools won so far: the rig's own tool wall.
    std::array<int, 3> ToolsHeld{};

private:
    void drawSidePanel();
    void drawResult();

    TOmegaImageList& images_;
    TGameMenuWindow sidePanel_;
    TGameMenuWindow resultWindow_;
    TGameButton okButton_;
    TValueUpDown pauseAlpha_;
    int island_ = 1;
    int level_ = 1;   // the level whose stage this is, for the side panel
    bool paused_ = false;
    bool scored_ = false;
    int autoClock_ = 0;
};
