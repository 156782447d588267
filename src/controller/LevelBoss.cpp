/*
 * Runs the boss fight around the island's boss. Connect wires each boss's absorb, peak and
 * knock-out events and the pipeline's hit question to this object. The level file's values pass
 * through the TLevelReceiver setters: the objective and monster values are kept, and every value
 * goes on to OtherLevelValues. PrepareLevel then picks and arms one boss, and boss_ is the shared
 * state that every later call checks. When the aura peaks, time is drained from the tube and a
 * stream flies from the tube to the boss, coloured by the share of time that was left.
 */
#include "LevelBoss.h"

#include "MovePipeline.h"
#include "decor/StarsEffectClass.h"
#include "engine/GameRandom.h"
#include "features/TubeTimerClass.h"

#include <algorithm>

namespace {

// Where the stream of time leaves the tube: at the top of the energy still in it.
constexpr int kStreamSourceAdjX = 8;
constexpr int kStreamSourceAdjY = 15;
// Near its end the tube's energy is drawn as a rounded cap that sits higher.
constexpr int kLowTimePercent = 11;
constexpr int kLowTimeSourceLift = 22;
// The stream flies into the boss's chest, right of its position.
constexpr TPoint kStreamTargetAdj{180, -10};
// The stream's colour warns how much time is left.
constexpr int kRedBelowPercent = 41;
constexpr int kYellowUpToPercent = 77;
// The fireworks of a victory rise from a bottom corner.
constexpr int kConfettiY = 550;
constexpr int kScreenWidth = 800;

}  // namespace

// Confetti is a reference bound to the shared fireworks in parts, not an object of its own.
TLevelBoss::TLevelBoss(TOmegaImageList& images, const TLevelBossParts& parts)
    : Bird(images), Lizard(images), Kong(images), Fish(images), Lion(images), Aura(images), Energy(images),
      KOStars(images), Confetti(parts.Confetti), parts_(parts)
{
    // Made hidden: only the island's boss shows, and only in its fight.
    for (TBossMonster* boss : bosses()) boss->Visible = false;
}

std::array<TBossMonster*, 5> TLevelBoss::bosses()
{
    return {&Bird, &Lizard, &Kong, &Fish, &Lion};
}

TBossMonster& TLevelBoss::BossOfIsland(int island)
{
    // The island is clamped to 1..5, so island 3 maps to index 2 (Kong), while 0 or below gives
    // Bird and 6 or above gives Lion.
    return *bosses()[static_cast<std::size_t>(std::clamp(island, 1, 5) - 1)];
}

void TLevelBoss::SetPlaySound(const TPlaySound& playSound)
{
    for (TBossMonster* boss : bosses()) boss->PlaySound = playSound;
}

void TLevelBoss::Connect()
{
    for (TBossMonster* boss : bosses()) {
        // Every boss gets the same handlers, though only the one PrepareLevel chose is visible and
        // active.
        boss->OnStartAbsorbing = [this](TBossMonster& sender) { startAbsorbing(sender); };
        boss->OnFinishAbsorbing = [this](TBossMonster&) { Aura.Stop(); };
        boss->OnDead = [this](TBossMonster&) {
            if (OnDefeated) OnDefeated();
        };
        boss->OnDeadGrounded = [this](TBossMonster& sender) { knockedOutOnGround(sender); };
    }
    Aura.OnAuraPeak = [this](TMonsterAura&) { auraPeaks(); };
    // The pipeline's question is assigned outright, so this object alone answers it.
    parts_.Pipeline.OnFruitHitsMonsterQuestion = [this](TPoint fruit, bool& hitting, bool& absorbing) {
        FruitHits(fruit, hitting, absorbing);
    };
}

// ---- One level ----

void TLevelBoss::Reset()
{
    // Clearing boss_ makes every boss-dependent call a no-op until PrepareLevel picks a boss
    // again.
    boss_ = nullptr;
    for (TBossMonster* boss : bosses()) {
        boss->Visible = false;
        boss->Reset();
    }
    Aura.Reset();
    // The aura and the stream are made visible again, undoing any hiding by SetPaused.
    Aura.Visible = true;
    Energy.Reset();
    Energy.Visible = true;
    KOStars.Reset();
}

bool TLevelBoss::IsIdle() const
{
    const bool bossShows = Bird.Visible || Lizard.Visible || Kong.Visible || Fish.Visible || Lion.Visible;
    // A visible boss, a running aura, live or emitting stream particles, or showing stars each
    // keep the boss part from being idle.
    return !bossShows && Aura.Phase() == TMonsterAura::TPhase::Off && Energy.LiveParticles() == 0 &&
           !Energy.Emitting() && !KOStars.Showing();
}

void TLevelBoss::PrepareLevel(int island)
{
    // boss_ is cleared first, so a level that is not goBeatMonster leaves BossLevel false.
    boss_ = nullptr;
    if (objective_ != goBeatMonster) return;
    TBossMonster& boss = BossOfIsland(island);
    // The file's monster values are copied into the island's boss before its Reset.
    boss.Energy = monster_.Energy;
    boss.RefTimeForAbsorbAttempt = monster_.RefTimeForAbsorbAttempt;
    boss.HitsToCancelAbsorbAttempt = monster_.HitsToCancelAbsorbAttempt;
    boss.OneAbsorbedTime = monster_.OneAbsorbedTime;
    boss.PreparingTime = monster_.PreparingTime;
    boss.FinishingTime = monster_.FinishingTime;
    boss.Reset();
    boss.Visible = true;
    Aura.Visible = true;
    boss_ = &boss;
    // The boss starts inactive: it walks and can be hit but does not absorb until StartFight.
    WaitForFight();
}

void TLevelBoss::StartFight()
{
    // A boss that was already knocked out is never reactivated.
    if (boss_ && !boss_->IsKnockedOut()) boss_->SetActive(true);
}

void TLevelBoss::WaitForFight()
{
    if (boss_) boss_->SetActive(false);
}

void TLevelBoss::StopFight()
{
    if (boss_) boss_->StopFight();
}

void TLevelBoss::SinkAway()
{
    if (!boss_) return;
    boss_->Sink();
    KOStars.Sink();
}

void TLevelBoss::SetPaused(bool paused)
{
    // A knocked-out boss stays visible through a pause, while its aura and the stream hide.
    if (boss_ && !boss_->IsKnockedOut()) boss_->Visible = !paused;
    Aura.Visible = !paused;
    Energy.Visible = !paused;
}

// ---- Hits ----

void TLevelBoss::FruitHits(TPoint fruit, bool& hitting, bool& absorbing)
{
    // On a miss the caller's hitting and absorbing flags are left untouched.
    if (!boss_ || !boss_->HitCheck(fruit.X, fruit.Y, 0)) return;
    hitting = true;
    absorbing = boss_->IsAbsorbing();
    // The stars burst at the centre of the fruit's tile, half a tile right of and below its
    // top-left.
    parts_.Stars.StartAt(fruit.X + kTilePixels / 2, fruit.Y + kTilePixels / 2);
}

void TLevelBoss::SprayHits(const TRect& sprayRect)
{
    if (boss_) boss_->AerosolCheck(sprayRect);
}

// ---- The boss's events ----

void TLevelBoss::startAbsorbing(TBossMonster& boss)
{
    const TPoint at = boss.Position();
    Aura.Left = at.X + boss.Layout().AuraOffset.X;
    Aura.Top = at.Y + boss.Layout().AuraOffset.Y;
    Aura.Start();
}

void TLevelBoss::auraPeaks()
{
    if (!boss_) return;
    TTubeTimer& tube = parts_.Timer;
    // The percentage is read before the drain, so both the source lift and the colour reflect the
    // time left before this absorb.
    const int percentLeft = tube.PercentLeft();
    TPoint source{tube.Left + kStreamSourceAdjX, tube.Top + tube.EnergyAdjustY + tube.PixelProgress() + kStreamSourceAdjY};
    // For example, with 10 percent left the source rises by 22 pixels, while at 11 percent it
    // stays at the energy's top.
    if (percentLeft < kLowTimePercent) source.Y -= kLowTimeSourceLift;
    Energy.SetSource(source);
    // A relaxed player's tube ignores the drain.
    tube.Drain(boss_->OneAbsorbedTime);
    const TPoint at = boss_->Position();
    Energy.SetTarget(TPoint{at.X + kStreamTargetAdj.X, at.Y + kStreamTargetAdj.Y});
    // For example, 40 percent gives red, 41 and 77 give yellow, and 78 gives green.
    Energy.EnergyColor = percentLeft < kRedBelowPercent     ? ecRed
                         : percentLeft <= kYellowUpToPercent ? ecYellow
                                                             : ecGreen;
    Energy.Start();
}

void TLevelBoss::knockedOutOnGround(TBossMonster& boss)
{
    const TPoint at = boss.Position();
    KOStars.DisappearMoveStep = boss.DisappearMoveStep;
    KOStars.Left = at.X + boss.Layout().KOStarsOffset.X;
    KOStars.Top = at.Y + boss.Layout().KOStarsOffset.Y;
    KOStars.Start(0);
    // A coin toss fires the confetti from the left edge (x 0) or the right edge (x 800).
    Confetti.Fire(LooksRandom(2) == 0 ? 0 : kScreenWidth, kConfettiY, true);
    // Whether the fairy returns is taken from the knocked-out boss's own layout.
    if (OnFairyAfterKnockOut) OnFairyAfterKnockOut(boss.Layout().FairyShownAfterKnockOut);
}

// ---- The level picture's layers ----

void TLevelBoss::FrameBosses()
{
    // Only the visible boss moves and draws.
    for (TBossMonster* boss : bosses()) boss->Frame();
    Aura.Frame();
    KOStars.Frame();
}

void TLevelBoss::FrameEnergy()
{
    // Without time pressure nothing is drained, so no stream flies.
    if (parts_.Timer.RelaxedMode != rmYes) Energy.Frame();
}

// ---- The level file's values ----

void TLevelBoss::SetObjective(TGameObjective objective)
{
    // Only the objective and the monster values are kept here; every setter also passes its value
    // on to OtherLevelValues when one is set.
    objective_ = objective;
    if (OtherLevelValues) OtherLevelValues->SetObjective(objective);
}

void TLevelBoss::SetMonster(const TMonsterValues& monster)
{
    monster_ = monster;
    if (OtherLevelValues) OtherLevelValues->SetMonster(monster);
}

void TLevelBoss::SetLockerFrames(const TSimpleObjectArray& frames)
{
    if (OtherLevelValues) OtherLevelValues->SetLockerFrames(frames);
}

void TLevelBoss::SetTimes(const TLevelTimes& times)
{
    if (OtherLevelValues) OtherLevelValues->SetTimes(times);
}

void TLevelBoss::SetShuffleFruits(int fullRequiredFruits)
{
    if (OtherLevelValues) OtherLevelValues->SetShuffleFruits(fullRequiredFruits);
}

void TLevelBoss::SetFruitCountTarget(int target)
{
    if (OtherLevelValues) OtherLevelValues->SetFruitCountTarget(target);
}

void TLevelBoss::SetFruitTargets(const TFruitTargets& targets)
{
    if (OtherLevelValues) OtherLevelValues->SetFruitTargets(targets);
}

void TLevelBoss::SetFlowerSlots(int slots)
{
    if (OtherLevelValues) OtherLevelValues->SetFlowerSlots(slots);
}

void TLevelBoss::SetSpiders(const TSpiderValues& spiders)
{
    if (OtherLevelValues) OtherLevelValues->SetSpiders(spiders);
}

void TLevelBoss::SetWorms(const TWormValues& worms)
{
    if (OtherLevelValues) OtherLevelValues->SetWorms(worms);
}
