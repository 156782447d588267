/*
 * Runs a glow as a four-phase machine that Update steps once per frame and Draw paints. Start sets
 * Growing, which swells the bubble to MaxBubbleSizeRatio and fires OnAuraPeak once. AtPeak adds up
 * frame time and fires OnAuraPeakWithDelay once after AuraPeakDelayTime. Stop switches to Fading,
 * which thins the bubble and keeps swelling it until the phase reaches Off. Five sparks are
 * re-placed on their own staggered counters, and their brightness follows a separate fade that
 * Start raises and Stop lowers. While Visible is false, nothing advances.
 */
#include "MonsterAuraClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>

namespace {

// With the defaults, growing from 0.5 to 2.0 in 0.1 steps takes 15 updates, while alpha climbs 12
// a step, from 10 to 190.
constexpr float kGrowStep = 0.1f;
constexpr float kFadeGrowStep = 0.075f;
constexpr int kAlphaRise = 12;
// Fading from 190 by 10 a step reaches MinBubbleAlpha 10 after 18 updates, and the size grows by
// 1.35 to 3.35 meanwhile.
constexpr int kAlphaFall = 10;
// 0.45 degrees per update, so a full turn takes 800 updates.
constexpr float kTurnStep = 0.45f;
constexpr float kSparkFadeRise = 0.03f;
constexpr float kSparkFadeFall = 0.04f;
constexpr float kWobbleStep = 0.003f;
constexpr float kWobbleLimit = 0.05f;
constexpr int kSparkCounterTop = 10;

}  // namespace

TMonsterAura::TMonsterAura(TOmegaImageList& images) : images_(images)
{
    Reset();
}

void TMonsterAura::Reset()
{
    phase_ = TPhase::Off;
    size_ = MinBubbleSizeRatio;
    alpha_ = 0;
    angle_ = 0;
    peakDelay_ = 0;
    delayedPeakReported_ = false;
    sparkFade_ = 0;
    sparksRising_ = false;
    wobble_.SetUp(-kWobbleLimit, kWobbleLimit, kWobbleStep, kWobbleStep);
    wobble_.Value = 0;
    for (TSpark& spark : sparks_) spark = TSpark{};
}

// The sparks only decorate: they roll the looks generator, never the game's dice.
void TMonsterAura::placeSpark(TSpark& spark) const
{
    spark.X = Left + SparksAdjX + 10 * LooksRandom(20);
    spark.Y = Top + SparksAdjY + 10 * LooksRandom(20);
    spark.Angle = static_cast<float>(30 + 30 * LooksRandom(12));
    spark.BaseAlpha = 120 + 10 * LooksRandom(11);
    spark.Stretch = 0.5f + 0.15f * static_cast<float>(LooksRandom(5));
}

void TMonsterAura::Start()
{
    phase_ = TPhase::Growing;
    sparksRising_ = true;
    size_ = MinBubbleSizeRatio;
    // sparkFade_ is not reset here, so a restart during a fade-out brightens the sparks from their
    // current level.
    alpha_ = MinBubbleAlpha;
    angle_ = 0;
    peakDelay_ = 0;
    delayedPeakReported_ = false;
    // The sparks gather where the aura now is, each at its own point of its flicker.
    for (std::size_t i = 0; i < sparks_.size(); ++i) {
        placeSpark(sparks_[i]);
        // Counters 1, 3, 5, 7 and 9 keep the five sparks two updates apart, and each is re-placed
        // every 10 updates.
        sparks_[i].Counter = 1 + 2 * static_cast<int>(i);
    }
}

void TMonsterAura::Stop()
{
    if (phase_ == TPhase::Off) return;
    phase_ = TPhase::Fading;
    sparksRising_ = false;
}

void TMonsterAura::Update()
{
    if (!Visible || phase_ == TPhase::Off) return;
    switch (phase_) {
    case TPhase::Growing:
        size_ += kGrowStep;
        alpha_ = std::min(alpha_ + kAlphaRise, MaxBubbleAlpha);
        // A hair below the top counts: ten steps of 0.1 do not add up exactly.
        if (size_ >= MaxBubbleSizeRatio - 1e-4f) {
            size_ = MaxBubbleSizeRatio;
            phase_ = TPhase::AtPeak;
            if (OnAuraPeak) OnAuraPeak(*this);
        }
        break;
    case TPhase::AtPeak:
        peakDelay_ += FrameTime;
        if (peakDelay_ >= AuraPeakDelayTime && !delayedPeakReported_) {
            delayedPeakReported_ = true;
            if (OnAuraPeakWithDelay) OnAuraPeakWithDelay(*this);
        }
        break;
    case TPhase::Fading:
        alpha_ -= kAlphaFall;
        size_ += kFadeGrowStep;
        if (alpha_ <= MinBubbleAlpha) {
            alpha_ = MinBubbleAlpha;
            phase_ = TPhase::Off;
        }
        break;
    case TPhase::Off: break;
    }
    angle_ += kTurnStep;
    if (angle_ >= 360) angle_ -= 360;
    sparkFade_ = sparksRising_ ? std::min(1.0f, sparkFade_ + kSparkFadeRise) : std::max(0.0f, sparkFade_ - kSparkFadeFall);
    wobble_.Step();
    for (TSpark& spark : sparks_) {
        if (++spark.Counter > kSparkCounterTop) {
            spark.Counter = 1;
            placeSpark(spark);
        }
    }
}

void TMonsterAura::Draw() const
{
    if (!Visible || phase_ == TPhase::Off) return;
    const float scale = size_ + wobble_.Value;
    images_.DrawSmooth(Img("AuraBubble"), Left, Top, angle_, 0.5f, 0.5f, scale, scale, 255, 255, 255,
                       std::clamp(alpha_, 0, 255), 0);
    for (const TSpark& spark : sparks_) {
        // For example, a BaseAlpha of 150 at a fade of 0.5 gives 75, and a fade of 0 skips the
        // spark.
        const int alpha = RoundHalfEven(spark.BaseAlpha * sparkFade_);
        if (alpha <= 0) continue;
        images_.DrawSmoothBlend(Img("AuraSpark"), spark.X, spark.Y, spark.Angle, 0.5f, 0.5f, 1, spark.Stretch, 255,
                                255, 255, std::min(alpha, 255), (spark.Counter - 1) / 2, 2);
    }
}
