// The controller's handlers of a level's score, meters, combos, results and locker frames:
// what a landed fruit, a combo, a found flower, a cleared frame or a hunted spider is worth,
// which meter of the objective it feeds, when the objective is reached, and what a cleared
// round pays. The main window owns the parts; this connects them to the board and the move
// pipeline and to each other.
#pragma once

#include "progression/LevelTrophies.h"
#include "MovePipeline.h"
#include "audio/PlaySound.h"
#include "board/LevelFileClass.h"

#include <cstdint>
#include <functional>

class TGameBoard;
class TGameComment;
class TPlayerRecordOwners;
class TTubeTimer;
class TProgressTube;
class TFruitGather;
class TFlowerCollection;
class TNewFlowerEffect;
class TJackpotScore;
class TCombos;
class TMoneyEffect;
class TResultMedal;
class TResultStats;
class TLockerFrames;
class TLockerFrameEffect;
class TObjectiveLogo;
struct TControllerState;
enum TComboItemKind : std::uint8_t;

struct TLevelScoringParts {
    TTubeTimer& Timer;
    TProgressTube& Progress;
    TFruitGather& Gather;
    TFlowerCollection& Flowers;
    TNewFlowerEffect& NewFlower;
    TJackpotScore& Score;   // the player's running totals, kept in the player's save
    TJackpotScore& Money;
    TCombos& Combos;
    TMoneyEffect& MoneyEffect;
    TResultMedal& Medal;
    TResultStats& Stats;
    TLockerFrames& Frames;
    TLockerFrameEffect& FrameEffect;
    TObjectiveLogo& ObjectiveLogo;
    TGameComment& FlowerComment;
};

// Where the level's panels show their parts.
constexpr int kScoreAtX = 32, kScoreAtY = 482;          // on the side panel
constexpr int kObjectiveLogoAtX = 10, kObjectiveLogoAtY = 55;
constexpr int kIslandDigitAtX = 67, kLevelDigitAtX = 84, kLevelDigitsAtY = 25;
constexpr int kMenuButtonAtX = 36, kMenuButtonAtY = 529;
constexpr int kSidePanelHiddenX = -170;
constexpr int kMoneyPanelX = 643, kMoneyPanelY = 0;
constexpr int kMoneyAtX = 54, kMoneyAtY = 27;           // on the money panel
constexpr int kResultWindowX = 235, kResultWindowY = 119;
constexpr int kMedalAtX = 127, kMedalAtY = 80;          // on the result window
constexpr int kStatsAtX = 249, kStatsAtY = 173;
constexpr int kResultCapsAtX = 46, kResultCapsAtY = 153;
constexpr int kBonusResultCapsAtX = 42, kBonusResultCapsAtY = 87;
constexpr int kOkButtonAtX = 118, kOkButtonAtY = 307;
constexpr int kPauseSignX = 387, kPauseSignY = 258;

class TLevelScoring final : public TFruitScoring, public TLevelReceiver {
public:
    // Sets the parts' tuning and assigns their events to the handlers below.
    TLevelScoring(const TLevelScoringParts& parts, TControllerState& state, TLevelTrophies& trophies);
    TLevelScoring(const TLevelScoring&) = delete;   // the events hold on to this one
    TLevelScoring& operator=(const TLevelScoring&) = delete;

    TPlaySound PlaySound;
    // The level values of the shuffle button, the boss, the spiders and the worms go on here.
    TLevelReceiver* OtherLevelValues = nullptr;

    // ---- Points where other parts of the game join; unassigned, nothing happens. ----
    std::function<void()> OnFruitCounted;               // the spiders, worms and shuffle button count a landed fruit
    std::function<void(int trigger)> OnTutorialTrigger;  // 15 half the progress tube, 16 a flower planted
    std::function<void(TPoint tilePos)> OnStarsRequest;
    std::function<void(int x, int y)> OnButterfliesRequest;
    std::function<void(int x, int y)> OnShineBurst;      // at a cleared frame's tile
    std::function<void()> OnTimeRunningOut;
    // The time is spent; RoundOver is already set, so the win can no longer come too.
    std::function<void()> OnTimeUp;
    // The level's recorded best time in seconds, 0 for none.
    std::function<void(int& bestTime)> OnBestTimeQuestion;

    // The board's questions and reports, and the pipeline's scoring and hooks.
    void Connect(TGameBoard& board, TMovePipeline& pipeline);
    // The score and money displays own the player's running totals.
    void RegisterPlayerBlocks(TPlayerRecordOwners& owners);
    void LoadSizes();

    // ---- One level ----
    // Every part back to its idle state, the level score 0, the round open again.
    void ResetForLevel();
    // After the level file's values: combo money, the result's money pace and the money
    // labels' size for the island, then the time tube comes in and the objective's meter shows.
    void StartLevel(int island, TLevelKind levelKind);
    // The objective panel has gone: the time runs.
    void StartPlayTime();

    // ---- The level file's values (the rest go on to OtherLevelValues) ----
    void SetObjective(TGameObjective objective) override;
    void SetLockerFrames(const TSimpleObjectArray& frames) override;
    void SetTimes(const TLevelTimes& times) override;
    void SetShuffleFruits(int fullRequiredFruits) override;
    void SetFruitCountTarget(int target) override;
    void SetFruitTargets(const TFruitTargets& targets) override;
    void SetMonster(const TMonsterValues& monster) override;
    void SetFlowerSlots(int slots) override;
    void SetSpiders(const TSpiderValues& spiders) override;
    void SetWorms(const TWormValues& worms) override;

    // ---- Handlers ----
    void FruitLanded(int fruitColorIdx, int horzTilePos) override;
    void FruitsGrouped(const TBoardData& board, const TSimpleObjectArray& grouped, bool checkCombos,
                       TPoint swappedTilePos);
    void FlowerCollected(TPoint tilePos);
    bool CanAddFlower() const;
    void RemoveLockerFrames(const TSimpleObjectArray& framesToRemove);
    void LockerFrameCleared(TPoint tilePos);
    void ComboArrived(TComboItemKind kind, int matchXCount, TPoint pos);
    // The spiders call this for every spider hit.
    void SpiderHit();

    // The progress tube is full, the gather complete, the flowers all found or the last
    // frame cleared. The round is over at once and its clear is due, once; the level flow
    // runs it after the handler that got here has returned (or the trophy manager does,
    // after the announcement on screen).
    void ObjectiveReached();
    bool RoundClearDue() const { return roundClearDue_; }
    // True once for a due round clear, which is then the caller's.
    bool TakeRoundClearDue();
    // The round clear's results: the medal by the playing time, the statistics, and the
    // level's money added to the player's, rounded to tens.
    void RoundClearResults();

    TGameObjective Objective() const { return objective_; }
    int Island() const { return island_; }
    // The result's money pace for an island: 40 per update on the first island's money.
    int MoneyStepForIsland(int island) const;
    // The combos' money per fruit on island 1..5: 7 to 11.
    static int ComboMoneyForIsland(int island);

private:
    bool over() const;

    TLevelScoringParts parts_;
    TControllerState& state_;
    TLevelTrophies& trophies_;
    TGameObjective objective_ = goTargetFruits;
    int island_ = 1;
    TLevelKind levelKind_ = lkNormal;
    bool roundClearDue_ = false;
};

// "GÄNSEBLÜMCHEN GEFUNDEN!" for flower 3 (Windows-1252); empty outside 1..6.
const char* FlowerFoundText(int flowerIdx);
