/*
 * Lets sparkles fall from a fairy. Each Frame call may spawn a sparkle from a pool of 60,
 * according to Mode and SpawnEvery, then moves every live sparkle under gravity, fades it and
 * draws it with a twinkle. frame_ counts the visible frames and sets both the spawn timing and the
 * twinkle phase. Reset clears the pool and restarts the count.
 */
#include "FairyDustClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

TFairyDust::TFairyDust(TOmegaImageList& images) : images_(images) {}

void TFairyDust::Reset()
{
    for (Particle& particle : particles_) particle.InUse = false;
    frame_ = 0;
}

int TFairyDust::ActiveCount() const
{
    int count = 0;
    for (const Particle& particle : particles_) count += particle.InUse ? 1 : 0;
    return count;
}

void TFairyDust::spawn(int x, int y)
{
    cursor_ = (cursor_ + 1) % particles_.size();
    Particle& particle = particles_[cursor_];
    // A sparkle still falling keeps its place; the new one is dropped.
    if (particle.InUse) return;
    // The point given is the top-left of the area the sparkles fall from: the fairy's body.
    particle.X = static_cast<float>(x + LooksRandom(SourceWidth));
    particle.Y = static_cast<float>(y + LooksRandom(SourceHeight));
    particle.VX = 0.15f * static_cast<float>(LooksRandom(9) - 4);
    // Sparkles start still or slowly falling and speed up as Gravity is added each frame.
    particle.VY = 0.2f * static_cast<float>(LooksRandom(4));
    particle.Alpha = 255;
    particle.Tile = LooksRandom(3);
    particle.InUse = true;
}

void TFairyDust::Frame(int x, int y)
{
    if (!Visible) return;
    ++frame_;
    // Sitting triples the interval: with SpawnEvery at 3, a sparkle comes every 9 frames instead
    // of every 3.
    const int every = Mode == 2 ? 3 * SpawnEvery : SpawnEvery;
    if (Mode != 0 && every > 0 && frame_ % every == 0) spawn(x, y);
    for (Particle& particle : particles_) {
        if (!particle.InUse) continue;
        particle.VY += Gravity;
        particle.X += particle.VX;
        particle.Y += particle.VY;
        // Starting from 255 and losing 6 per frame, a sparkle lasts 42 frames.
        particle.Alpha -= 6;
        if (particle.Alpha <= 0) {
            particle.InUse = false;
            continue;
        }
        // Over each 6-frame cycle a sparkle is full bright for 3 frames and dimmed to 170/255 for
        // the other 3. Tile offsets the phase, so neighbouring sparkles do not blink together.
        const int twinkle = (frame_ + particle.Tile) % 6 < 3 ? 255 : 170;
        const int alpha = static_cast<int>(particle.Alpha) * twinkle / 255;
        images_.DrawSmoothBlend(Img("FairyDust"), static_cast<int>(std::lround(particle.X)),
                                static_cast<int>(std::lround(particle.Y)), 0, 0.5f, 0.5f, 1, 1, 255, 255, 255, alpha,
                                particle.Tile, 2);
    }
}
