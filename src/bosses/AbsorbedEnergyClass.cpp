/*
 * Sends a stream of particles from source_ to target_. Start turns on emitting, and each visible
 * Update then emits one particle until emitTime_ reaches AbsorbInterval, while every active
 * particle steps toward the target, fades, grows and turns. A particle dies on reaching the target
 * or when its alpha drops below kDyingAlpha. The particles sit in a ring of 100 reused in order
 * through cursor_, so a new one overwrites the oldest.
 */
#include "AbsorbedEnergyClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kFlightStep = 6;      // pixels per update along the longer axis
constexpr double kFadeOverPath = 433;  // alpha lost over the whole path, spread by its length
constexpr float kScaleGrowthPerAlpha = 0.029f;
// Degrees added to each particle's angle per update.
constexpr float kTurnStep = 7;
constexpr float kStartScale = 0.4f;
constexpr float kDyingAlpha = 5;

// One step toward the target that never passes it.
double stepToward(double position, double velocity, double target)
{
    // The step is clamped to the target, so a particle lands exactly on it and the equality test
    // in Update can end it; a zero velocity puts the axis straight on the target.
    const double next = position + velocity;
    if ((velocity > 0 && next >= target) || (velocity < 0 && next <= target) || velocity == 0) return target;
    return next;
}

}  // namespace

TAbsorbedEnergy::TAbsorbedEnergy(TOmegaImageList& images) : images_(images) {}

void TAbsorbedEnergy::Reset()
{
    emitting_ = false;
    emitTime_ = 0;
    for (TParticle& particle : particles_) particle.Active = false;
}

void TAbsorbedEnergy::Start()
{
    emitting_ = true;
    emitTime_ = 0;
}

int TAbsorbedEnergy::LiveParticles() const
{
    return static_cast<int>(std::count_if(particles_.begin(), particles_.end(), [](const TParticle& p) { return p.Active; }));
}

void TAbsorbedEnergy::emit()
{
    // Source and target are read when the particle is emitted; the target is read again on every
    // step.
    const double dx = target_.X - source_.X, dy = target_.Y - source_.Y;
    const double distance = std::hypot(dx, dy);
    // Fading and growing are spread over the distance: with none there is no stream.
    if (distance <= 0) return;
    // cursor_ starts at -1, so the first particle goes to slot 0.
    cursor_ = (cursor_ + 1) % kParticleCount;
    TParticle& particle = particles_[static_cast<std::size_t>(cursor_)];
    particle.Active = true;
    particle.X = source_.X;
    particle.Y = source_.Y;
    // The longer axis moves kFlightStep pixels per update. With the default points (600,200) to
    // (200,450): steps = 400 / 6 = 66.7, VX = -6, VY = 3.75, and the particle lands after 67
    // updates.
    const double steps = std::max(std::fabs(dx), std::fabs(dy)) / kFlightStep;
    particle.VX = dx / steps;
    particle.VY = dy / steps;
    // Only the look: the looks generator, never the game's dice.
    particle.Frame = 1 + LooksRandom(5);
    // Start angle 0..330 degrees in steps of 30.
    particle.Angle = static_cast<float>(30 * LooksRandom(12));
    // Start alpha 60..102 in steps of 7.
    particle.Alpha = static_cast<float>(60 + 7 * LooksRandom(7));
    // For the default points the distance is 471.7, so alpha falls by 0.918 per update: a particle
    // starting at 60 drops below 5 after 60 updates, short of the target, while one starting at
    // 102 lands with about 41 left.
    particle.AlphaFall = static_cast<float>(kFadeOverPath / distance);
    particle.Scale = kStartScale;
    // Scale grows 0.029 per unit of alpha lost; for the default points it reaches about 2.18 on
    // landing.
    particle.Growth = kScaleGrowthPerAlpha * particle.AlphaFall;
}

void TAbsorbedEnergy::Update()
{
    // Hidden, nothing is emitted or moved and emitTime_ stands still, so hiding pauses the stream.
    if (!Visible) return;
    if (emitting_) {
        emit();
        emitTime_ += FrameTime;
        // Only emitting stops; particles already out keep flying to the target.
        if (emitTime_ >= AbsorbInterval) emitting_ = false;
    }
    for (TParticle& particle : particles_) {
        if (!particle.Active) continue;
        particle.X = stepToward(particle.X, particle.VX, target_.X);
        particle.Y = stepToward(particle.Y, particle.VY, target_.Y);
        particle.Alpha -= particle.AlphaFall;
        particle.Scale += particle.Growth;
        particle.Angle += kTurnStep;
        if (particle.Angle >= 360) particle.Angle -= 360;
        if ((particle.X == target_.X && particle.Y == target_.Y) || particle.Alpha < kDyingAlpha) particle.Active = false;
    }
}

void TAbsorbedEnergy::Draw() const
{
    if (!Visible) return;
    TImageListItem* image = images_.Find(Img("AbsorbedEnergy"));
    if (!image) return;
    // The colour picks a block of five tiles: green 0..4, yellow 5..9, red 10..14; with Frame 3,
    // yellow draws tile 7.
    const int rowStart = EnergyColor == ecRed ? 10 : EnergyColor == ecYellow ? 5 : 0;
    TOmegaScreen& screen = images_.Screen();
    const bool wasSmooth = screen.SmoothFilter();
    screen.SetSmoothFilter(true);
    const float halfWidth = image->TileWidth() / 2.0f, halfHeight = image->TileHeight() / 2.0f;
    for (const TParticle& particle : particles_) {
        if (!particle.Active) continue;
        // Each tile is shifted back by half its size, so its middle sits on the particle's point.
        image->DrawColor(RoundHalfEven(particle.X - halfWidth), RoundHalfEven(particle.Y - halfHeight), particle.Angle,
                         0.5f, 0.5f, particle.Scale, particle.Scale, 255, 255, 255,
                         std::clamp(RoundHalfEven(particle.Alpha), 0, 255), rowStart + particle.Frame - 1, 2);
    }
    screen.SetSmoothFilter(wasSmooth);
}
