// The sandbox's level around the board: the side panel with the level number, the objective's
// emblem and the score; the money panel; the time tube and the objective's meter; locker
// frames; combos and money labels; a found flower's flight; the objective's announcement and,
// when the objective is reached, the stage result. Fed by the game's own scoring handlers.
#pragma once

#include "controller/LevelBoard.h"
#include "controller/LevelHelpers.h"
#include "controller/LevelScoring.h"
#include "controller/MainForm.h"
#include "effects/LockerFrameEffectClass.h"
#include "effects/LockerFramesClass.h"
#include "engine/GameCommentClass.h"
#include "engine/ValueUpDownClass.h"
#include "features/CombosClass.h"
#include "features/FlowerCollectionClass.h"
#include "features/FruitGatherClass.h"
#include "features/JackpotScoreClass.h"
#include "features/MoneyEffectClass.h"
#include "features/NewFlowerEffectClass.h"
#include "features/ObjectiveInfoClass.h"
#include "features/ObjectiveLogoClass.h"
#include "features/ProgressTubeClass.h"
#include "features/ResultMedalClass.h"
#include "features/ResultStatsClass.h"
#include "features/TubeTimerClass.h"
#include "ui/GameButtonClass.h"
#include "ui/GameMenuWindowClass.h"

class TGlobalGameText;

class TSandboxHud {
public:
    TSandboxHud(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound, TLevelBoard& board);

    // Deals the level and starts it as a level start does: values, meters, frames, announcement.
    // island and levelNumber only label the side panel and choose the combo money.
    void StartLevel(const TLevelData& level, int island, int levelNumber, bool quickTest);
    void LoadSizes();
    // One frame: the board and its effects, then everything of the level over it.
    void Frame();
    void MouseMove(int x, int y);
    void MouseDown(int x, int y, int button);
    void MouseUp(int x, int y, int button);
    // Ends the objective's announcement at once, as a click on it does.
    void SkipAnnouncement() { ObjectiveInfo.Skip(); }
    // Paused, the board and what moves on it are hidden and the time stands still.
    void TogglePause();
    bool Paused() const { return paused_; }
    bool ResultShowing() const { return resultWindow_.Phase() != TGameMenuWindow::TPhase::Hidden; }
    // The result window has been closed: the sandbox deals the level again.
    std::function<void()> OnResultClosed;

    TTubeTimer Timer;
    TProgressTube Progress;
    TFruitGather Gather;
    TFlowerCollection Flowers;
    TNewFlowerEffect NewFlower;
    TJackpotScore Score;
    TJackpotScore Money;
    TCombos Combos;
    TMoneyEffect MoneyEffect;
    TResultMedal Medal;
    TResultStats Stats;
    TLockerFrames Frames;
    TLockerFrameEffect FrameEffect;
    TObjectiveLogo ObjectiveLogo;
    TObjectiveInfo ObjectiveInfo;
    TGameComment FlowerComment;
    TControllerState State;
    TIdleLevelTrophies Trophies;
    TLevelScoring Scoring;
    TLevelHelperObjects HelperObjects;
    TLevelHelpers Helpers;

private:
    void drawSidePanel();
    void drawMoneyPanel();
    void drawResult();

    TOmegaImageList& images_;
    TLevelBoard& board_;
    TGameMenuWindow sidePanel_;
    TGameMenuWindow resultWindow_;
    TGameButton okButton_;
    TValueUpDown pauseAlpha_;
    int island_ = 1;
    int levelNumber_ = 1;
    bool paused_ = false;
    bool timerPausedBefore_ = true;
};

// Island and level from a level file's name, "2-07.qbl" → 2 and 7; 1 and 1 when it names none.
void LevelNumberOfFileName(const std::string& path, int& island, int& level);
