// The controller's part of the level's helpers and pests: the tools on the wall and their
// flying icons, the unlocks of the first island, the spiders and worms with their waves and
// the hunt, the torn webs, the fairy Vevi and the shuffle glass. It answers their questions
// from the board, turns their reports into board calls and effects, and hooks into the move
// pipeline where fruits group, tiles clear, hammers smash and the board shuffles.
#pragma once

#include "audio/PlaySound.h"
#include "board/LevelFileClass.h"
#include "decor/FairyDustClass.h"
#include "decor/ShuffleBubbleEffectClass.h"
#include "decor/ShuffleButtonShineClass.h"
#include "features/AerosolClass.h"
#include "features/BroomClass.h"
#include "features/CrawlingSpidersClass.h"
#include "features/FairyClass.h"
#include "features/FlowingToolClass.h"
#include "features/FruitWormsClass.h"
#include "features/IncentiveManagerClass.h"
#include "features/MagicKeyClass.h"
#include "features/ShuffleButtonClass.h"
#include "features/WebEffectClass.h"

#include <functional>

class TGameBoard;
class TMovePipeline;
class TStarsEffect;
class TShineEffect;
class TBlasterEffect;
class TBounceDustEffect;
class TPlayerRecordOwners;

// The objects themselves, each made once by its owner.
class TLevelHelperObjects {
public:
    explicit TLevelHelperObjects(TOmegaImageList& images);

    TMagicKey Key;
    TBroom Broom;
    TAerosol Aerosol;
    TFlowingTool FlowingKey;
    TFlowingTool FlowingBroom;
    TFlowingTool FlowingAerosol;
    TIncentiveManager Incentives;
    TCrawlingSpiders Spiders;
    TFruitWorms Worms;
    TWebEffect Web;
    TFairy Fairy;
    TFairyDust Dust;
    TShuffleButton Button;
    TShuffleBubbleEffect Bubbles;
    TShuffleButtonShine ButtonShine;

    TFlowingTool& Flowing(TToolKind kind);
};

struct TLevelHelperParts {
    TGameBoard& Board;
    TMovePipeline& Pipeline;
    TStarsEffect& Stars;
    TShineEffect& Shine;
    TBlasterEffect& Blaster;
    TBounceDustEffect& BounceDust;
};

class TLevelHelpers final : public TLevelReceiver {
public:
    TLevelHelpers(TLevelHelperObjects& objects, const TLevelHelperParts& parts);
    TLevelHelpers(const TLevelHelpers&) = delete;   // the events hold on to this one
    TLevelHelpers& operator=(const TLevelHelpers&) = delete;

    // Every sound of the tools, the pests, the fairy and the glass.
    void SetPlaySound(const TPlaySound& playSound);
    // Assigns the objects' and the board's events and the pipeline's join points.
    void Connect();
    void RegisterPlayerBlocks(TPlayerRecordOwners& owners);
    void LoadSizes();

    // ---- Points where the rest of the level joins; unassigned, nothing happens. ----
    std::function<void()> OnSpiderHit;     // the hunt count and the trophy counter
    std::function<void()> OnWormHit;       // the trophy counter
    std::function<void()> OnShuffling;     // the main comment: the board is being shuffled
    std::function<void(int trigger)> OnTutorialTrigger;
    // Whether the tutorial shows a balloon, and whether it is the help offer.
    std::function<void(bool& displaying)> OnTutorialDisplayingQuestion;
    std::function<void(bool& displaying)> OnHelpOfferQuestion;
    // The aerosol's cloud: on a boss level the boss takes its hit test.
    std::function<void(TRect sprayRect)> OnSprayOverBoss;
    // The rest of the level file's values.
    TLevelReceiver* OtherLevelValues = nullptr;

    // ---- One level ----
    // Level preparation: every object back to its start; flying tools are credited.
    void PrepareLevel();
    // Which tools the player may use in this level; all three with the cheat.
    void ApplyToolAvailability(bool allLevelsCheat);
    // The side panel's top-left: the wall places, counts and the glass move with it.
    void PlaceSidePanel(int left, int top);
    // The fairy is shown on board levels but the bosses of islands 1 to 4 and the bonus stage.
    void ShowFairyFor(int island, TGameObjective objective);
    // The lockers have dropped in: the hunt starts and the fairy flies in (unless she is to
    // come later).
    void FillerFinished(TGameObjective objective, bool startFairy = true);
    // The fairy comes at once on the first level, for the first lesson.
    void StartFairyNow() { objects_.Fairy.Start(); }
    // The round ends (cleared, boss beaten or time up): carried tools go home, the hunt stops.
    void RoundEnded();
    void TimeUp();
    // The round is cleared: the level's incentive counts as shown and its tool unlocks.
    void RecordRoundClear(int island, int level);
    // After the round-clear comment: the pests and the fairy leave.
    void RoundClearCommentDone();
    // A knocked-out boss lies on the ground: the fairy flies in to cheer, or stays away, as
    // the island's boss says; she is not called back once she has been sent off.
    void FairyAfterKnockOut(bool shown);
    void SetPaused(bool paused);
    bool LevelOver() const { return levelOver_; }
    // Nothing of the helpers moves, flies, crawls or shines: what a level start leaves.
    bool Idle() const;

    // ---- Input on the main game ----
    // One tool at a time: the board takes clicks only while no tool is busy.
    bool ToolBusy() const;
    void MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseUp(int x, int y, int button);

    // ---- Handlers ----
    void FruitCounted();   // every landed fruit
    void FruitsIntervalReachedSpiders();
    void FruitsIntervalReachedWorms();
    void MagicPerformed(TPoint wandPos, TFairyMagicPurpose purpose, TPoint eatenTile, THintTilesPos hint);
    void FruitRestoreRequested(TPoint tile);
    void ShuffleButtonFullClick();
    void ToolArrived(TFlowingTool& tool);

    // ---- The level picture's layers ----
    void FrameFairyBack();    // behind the board
    void FrameEnemies();      // over the board
    void FrameFairyFront();   // over the board and the pests
    void FrameSidePanel();    // the wall, its counts, the glass
    void FrameToolsInHand();  // the tool in hand, over the side panel
    void FrameFlowingTools(); // the flying icons, over the tool in hand

    // ---- The level file's values ----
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

private:
    void connectTools();
    void connectEnemies();
    void connectFairy();
    void connectPipeline();
    bool tileUsable(TPoint tile) const;
    bool fairyAvailable() const;
    void shuffleNow();
    void startHunt();

    TLevelHelperObjects& objects_;
    TLevelHelperParts parts_;
    TPlaySound playSound_;
    bool levelOver_ = false;
    bool fairyShown_ = true;
    bool fairySentOff_ = false;   // the round-clear comment has waved
    bool paused_ = false;
    TGameObjective objective_ = goTargetFruits;
    TPoint dustAt_;   // where the fairy's dust falls from
};
