// The controller's part of a boss fight: the five bosses with the aura, the stream of time and
// the stars over a knocked-out boss, and the fireworks of the victory. It takes the boss's
// values from the level file, sets the island's boss walking below the board, asks it whether
// each falling fruit and the spray's cloud hit it, lets it drain the time tube when its aura
// peaks, and reports its knock-out as the level's objective reached.
#pragma once

#include "audio/PlaySound.h"
#include "board/LevelFileClass.h"
#include "bosses/AbsorbedEnergyClass.h"
#include "bosses/BirdBossClass.h"
#include "bosses/FishBossClass.h"
#include "bosses/KOStarsClass.h"
#include "bosses/KongBossClass.h"
#include "bosses/LionBossClass.h"
#include "bosses/LizardBossClass.h"
#include "bosses/MonsterAuraClass.h"
#include "decor/ConfettiFireworksClass.h"

#include <array>
#include <functional>

class TTubeTimer;
class TStarsEffect;
class TMovePipeline;

struct TLevelBossParts {
    TTubeTimer& Timer;       // drained by the boss, and the stream's source
    TStarsEffect& Stars;     // a burst where a fruit hits the boss
    TMovePipeline& Pipeline; // asks whether a falling or hammered fruit hits the boss
    TConfettiFireworks& Confetti;   // the game's one confetti, which a trophy's window fires too
};

class TLevelBoss final : public TLevelReceiver {
public:
    TLevelBoss(TOmegaImageList& images, const TLevelBossParts& parts);
    TLevelBoss(const TLevelBoss&) = delete;   // the events hold on to this one
    TLevelBoss& operator=(const TLevelBoss&) = delete;

    TBirdBoss Bird;
    TLizardBoss Lizard;
    TKongBoss Kong;
    TFishBoss Fish;
    TLionBoss Lion;
    TMonsterAura Aura;
    TAbsorbedEnergy Energy;
    TKOStars KOStars;
    // The victory's fireworks: the game's confetti, reset and drawn with the level.
    TConfettiFireworks& Confetti;

    // ---- Points where the rest of the level joins; unassigned, nothing happens. ----
    // The boss is knocked out: the objective is reached.
    std::function<void()> OnDefeated;
    // The boss lies on the ground: the fairy shows (or stays away) as the island's boss says.
    std::function<void(bool fairyShown)> OnFairyAfterKnockOut;
    // The rest of the level file's values.
    TLevelReceiver* OtherLevelValues = nullptr;

    // The bosses' roars and hits.
    void SetPlaySound(const TPlaySound& playSound);
    // Assigns the bosses', the aura's and the pipeline's events.
    void Connect();

    // ---- One level ----
    // All five bosses hidden and as constructed; aura, stream and stars put away.
    void Reset();
    bool IsIdle() const;
    // After the level file's values: on a boss level the island's boss (1..5) takes the
    // file's monster values and shows with its aura, waiting for the fight.
    void PrepareLevel(int island);
    // The level being prepared or played is a boss fight.
    bool BossLevel() const { return boss_ != nullptr; }
    // The fighting boss; none outside a boss level.
    TBossMonster* Boss() const { return boss_; }
    TBossMonster& BossOfIsland(int island);
    // "Go!" has waved: the boss starts its absorb attempts.
    void StartFight();
    // Before the fight it walks without absorbing; hits count already.
    void WaitForFight();
    // The time is up: the boss gives up absorbing and nothing hurts it any more.
    void StopFight();
    // The meters leave after a won round: the knocked-out boss and its stars sink away.
    void SinkAway();
    // Paused, the boss (unless it lies knocked out), its aura and the stream are hidden.
    void SetPaused(bool paused);

    // ---- Hits ----
    // A fruit at (x, y) on its way down: whether it stops on the boss, and whether the boss
    // swallows it.
    void FruitHits(TPoint fruit, bool& hitting, bool& absorbing);
    // The spray's hit rectangle of this update.
    void SprayHits(const TRect& sprayRect);

    // ---- The level picture's layers ----
    void FrameBosses();             // the bosses, the aura and the stars
    void FrameEnergy();             // the stream of time, beside the tube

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
    std::array<TBossMonster*, 5> bosses();
    void startAbsorbing(TBossMonster& boss);
    void auraPeaks();
    void knockedOutOnGround(TBossMonster& boss);

    TLevelBossParts parts_;
    TGameObjective objective_ = goTargetFruits;
    TMonsterValues monster_;
    TBossMonster* boss_ = nullptr;
};
