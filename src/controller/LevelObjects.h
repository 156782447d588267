// The objects of a level beside the board: the time tube and the objective's meters, the
// running score, combos and money labels, the locker frames, the objective's emblem and
// announcement, the side panel with its menu button, the in-game menu, the result window and
// the pause sign; and the one list by which a level start puts every level object back to
// its idle state.
#pragma once

#include "LevelBoard.h"
#include "LevelScoring.h"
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

#include <array>
#include <functional>
#include <string_view>
#include <vector>

class TGlobalGameText;
struct TControllerState;

// Every level object in the order a level start resets them; later parts of the game add theirs.
class TLevelResetList {
public:
    struct TEntry {
        std::string_view Name;
        std::function<void()> Reset;
        std::function<bool()> IsIdle;
    };
    void Add(std::string_view name, std::function<void()> reset, std::function<bool()> isIdle);
    void ResetAll() const;
    // The names of the objects not idle now, in the list's order.
    std::vector<std::string_view> Busy() const;
    const std::vector<TEntry>& Entries() const { return entries_; }

private:
    std::vector<TEntry> entries_;
};

// Where the in-game menu and the side panel show their parts.
constexpr int kInGameMenuX = 320, kInGameMenuY = 73, kInGameMenuHiddenY = -300, kInGameMenuStep = 45;
constexpr int kInGameMenuButtonAtX = 71, kInGameMenuButtonAtY = 124, kInGameMenuButtonGap = 51;
constexpr int kInGameMenuToMapAtY = 347;
constexpr int kResultWindowHiddenY = -400;
constexpr int kResultCloseMs = 15000;

class TLevelObjects {
public:
    TLevelObjects(TOmegaImageList& images, TGlobalGameText& text, const TPlaySound& playSound, TJackpotScore& money,
                  TControllerState& state, TLevelTrophies& trophies);
    TLevelObjects(const TLevelObjects&) = delete;   // the events hold on to this one
    TLevelObjects& operator=(const TLevelObjects&) = delete;

    void LoadSizes();
    // The side panel's top-left: the score and the menu button move with it.
    void PlaceOnSidePanel(TWindowPos at);
    void PlaceOnResultWindow(TWindowPos at);
    void PlaceOnInGameMenu(TWindowPos at);
    // Resume, restart, options, help, to map.
    std::array<TGameButton*, 5> InGameMenuButtons();

    TLevelBoard Board;
    TTubeTimer Timer;
    TProgressTube Progress;
    TFruitGather Gather;
    TFlowerCollection Flowers;
    TNewFlowerEffect NewFlower;
    TJackpotScore Score;   // the player's running total
    TCombos Combos;
    TMoneyEffect MoneyEffect;
    TResultMedal Medal;
    TResultStats Stats;
    TLockerFrames Frames;
    TLockerFrameEffect FrameEffect;
    TObjectiveLogo ObjectiveLogo;
    TObjectiveInfo ObjectiveInfo;
    TGameComment SecondComment;   // found flowers
    TLevelScoring Scoring;

    TGameMenuWindow SidePanel;
    TGameButton MenuButton;
    TGameMenuWindow ResultWindow;
    TGameButton ResultOK;
    TGameMenuWindow InGameMenu;
    TGameButton Resume, Restart, Options, Help, ToMap;
    TValueUpDown PauseSignAlpha;

    TLevelResetList Resets;
};
