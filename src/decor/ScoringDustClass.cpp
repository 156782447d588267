/*
 * Golden star particles kept in a fixed ring of 150 slots. take() claims the next slot
 * unconditionally, wiping whatever it held, and gives it a random fade, size, spin and tile. Spawn
 * and Burst then set the position and velocity. Frame applies drag to VX and Gravity to VY, spins
 * and fades each particle in use, frees it when its alpha reaches zero, and draws the rest with a
 * warm tint. LoadSizes keeps the scale matched to the loaded tile.
 */
#include "ScoringDustClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

TScoringDust::TScoringDust(TOmegaImageList& images) : images_(images) {}

void TScoringDust::LoadSizes()
{
    if (const TTileSize size = images_.TileSize(Img("LittleStars")); size.Width > 0 && size.Height > 0) {
        OrigDustWidth = size.Width;
        OrigDustHeight = size.Height;
    }
}

void TScoringDust::Reset()
{
    for (TParticle& particle : particles_) particle.InUse = false;
}

int TScoringDust::ActiveCount() const
{
    return static_cast<int>(
        std::count_if(particles_.begin(), particles_.end(), [](const TParticle& p) { return p.InUse; }));
}

// Round the ring; a sparkle still shining when its turn comes again makes room.
TScoringDust::TParticle& TScoringDust::take()
{
    // The cursor increments first, so the first particle lands in slot 1, and slot 0 is used only
    // after the ring wraps.
    cursor_ = (cursor_ + 1) % particles_.size();
    TParticle& particle = particles_[cursor_];
    // The whole record is cleared, so the Angle and the velocity of the evicted sparkle do not
    // carry over.
    particle = TParticle{};
    particle.InUse = true;
    particle.Alpha = 230;
    particle.AlphaStep = 3.0f + static_cast<float>(LooksRandom(5));
    particle.Size = static_cast<float>(8 + LooksRandom(9));
    // The spin is centred on zero, so sparkles turn either way.
    particle.Spin = static_cast<float>(LooksRandom(9) - 4);
    particle.Tile = LooksRandom(2);
    return particle;
}

void TScoringDust::Spawn(int x, int y)
{
    TParticle& particle = take();
    particle.X = static_cast<float>(x + LooksRandom(9) - 4);
    particle.Y = static_cast<float>(y + LooksRandom(9) - 4);
    particle.VX = static_cast<float>(LooksRandom(11) - 5) / 10.0f;
    // VY starts at zero or above, so a spawned sparkle only falls, and gravity speeds it up.
    particle.VY = static_cast<float>(LooksRandom(6)) / 10.0f;
}

void TScoringDust::Burst(int x, int y, int count)
{
    for (int i = 0; i < count; ++i) {
        TParticle& particle = take();
        const double angle = LooksRandom(360) * 3.14159265 / 180.0;
        const double speed = 1.0 + LooksRandom(30) / 10.0;
        particle.X = static_cast<float>(x);
        particle.Y = static_cast<float>(y);
        particle.VX = static_cast<float>(std::cos(angle) * speed);
        // The -1 gives a burst an upward kick; a Gravity of 0.04 cancels it after 25 frames.
        particle.VY = static_cast<float>(std::sin(angle) * speed) - 1.0f;
        // Bursts fade more slowly: a step of 5 becomes 3.5, so alpha 230 lasts 66 frames instead
        // of 46.
        particle.AlphaStep *= 0.7f;
    }
}

void TScoringDust::Frame()
{
    if (!Visible) return;
    TImageListItem* stars = images_.Find(Img("LittleStars"));
    for (TParticle& particle : particles_) {
        if (!particle.InUse) continue;
        // Horizontal drag: 3 % of VX is lost every frame.
        particle.VX *= 0.97f;
        particle.VY += Gravity;
        particle.X += particle.VX;
        particle.Y += particle.VY;
        particle.Angle += particle.Spin;
        particle.Alpha -= particle.AlphaStep;
        // A sparkle is freed before drawing, so its last, fully faded frame is not drawn.
        if (particle.Alpha <= 0) {
            particle.InUse = false;
            continue;
        }
        if (!stars) continue;
        // Twinkles as it fades.
        const float twinkle = 0.75f + 0.25f * static_cast<float>(std::sin(particle.Alpha * 0.2f));
        const float size = particle.Size * twinkle;
        stars->DrawColor(static_cast<int>(std::lround(particle.X - size / 2)),
                         static_cast<int>(std::lround(particle.Y - size / 2)), particle.Angle, 0.5f, 0.5f,
                         size / static_cast<float>(OrigDustWidth), size / static_cast<float>(OrigDustHeight), 255, 236,
                         150, static_cast<int>(particle.Alpha), particle.Tile, 2);
    }
}
