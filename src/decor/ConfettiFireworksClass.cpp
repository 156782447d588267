/*
 * Runs the celebration fireworks. Fire launches shells from one point, each aimed at its own spot
 * over the middle of the screen. Update ages the shells; when one arrives it calls burst, which
 * opens a firework picture and scatters confetti into a ring of 320 pieces. Update then moves the
 * confetti under drag, gravity and a sideways flutter, and ages the bursts. Draw paints shells,
 * bursts and confetti without changing any state. Frame runs Update then Draw, and Busy stays true
 * until every shell, burst and confetto is gone.
 */
#include "ConfettiFireworksClass.h"

#include "engine/GameRandom.h"
#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int kConfettiPerShell = 40;
constexpr int kTrophyShells = 5;
constexpr int kBurstUpdates = 24;
constexpr float kGravity = 0.09f;
constexpr float kDrag = 0.985f;
constexpr float kFallLimit = 2.6f;     // paper falls slowly however long it has fallen
constexpr int kFadeUpdates = 30;
constexpr float kArcHeight = 140;      // how far a shell's path bows upwards
constexpr int kScreenWidth = 800;

// For a draw r this returns low + (high - low) * r / steps, so r equal to steps gives high. For
// example, looks(4, -20, 20) with r = 1 gives -10.
float looks(int steps, float low, float high)
{
    return low + (high - low) * static_cast<float>(LooksRandom(steps + 1)) / static_cast<float>(steps);
}

}  // namespace

TConfettiFireworks::TConfettiFireworks(TOmegaImageList& images) : images_(images) {}

int TConfettiFireworks::flightUpdates() const
{
    // Rounds the flight time up to whole updates, with a minimum of one. For example, a FrameTime
    // of 16 turns 2000 ms into (2000 + 15) / 16 = 125 updates.
    return std::max(1, (TimeToSyncExplodeParticlesToDest + FrameTime - 1) / FrameTime);
}

void TConfettiFireworks::Reset()
{
    for (TShell& shell : shells_) shell.Flying = false;
    for (TBurst& b : bursts_) b.Showing = false;
    for (TConfetto& c : confetti_) c.Live = false;
    burstSounded_ = false;
}

// Every shell aims at its own point over the middle of the screen, the nearer half first, so
// the bursts open side by side; all of them arrive together.
void TConfettiFireworks::Fire(int x, int y, bool bossVictory)
{
    bossVictory_ = bossVictory;
    // Clearing this flag lets the new volley make its own bang.
    burstSounded_ = false;
    const int shells = bossVictory ? kShellCount : kTrophyShells;
    // When the shot starts left of the middle, the first shell lands on the left half, nearest its
    // start.
    const float towardMiddle = x < kScreenWidth / 2 ? 1.0f : -1.0f;
    for (int i = 0; i < shells; ++i) {
        // Only the first `shells` slots are refilled. After a trophy's five shells, slots 5 to 7
        // keep whatever an earlier boss volley left in them.
        TShell& shell = shells_[static_cast<std::size_t>(i)];
        shell.Flying = true;
        shell.Age = 0;
        shell.StartX = static_cast<float>(x);
        shell.StartY = static_cast<float>(y);
        const float across = (static_cast<float>(i) + 0.5f) / static_cast<float>(shells);
        // With five shells, across runs 0.1 to 0.9, so DestX spans about 400 ± 187 pixels, plus up
        // to 20 pixels of jitter.
        shell.DestX = kScreenWidth / 2.0f + towardMiddle * (-260 + 520 * across) * 0.9f + looks(4, -20, 20);
        shell.DestY = 110 + looks(10, 0, 170);
    }
}

void TConfettiFireworks::burst(const TShell& shell)
{
    // The burst picture takes the first free burst slot. If none is free, no picture opens, but
    // the confetti below is still thrown.
    for (TBurst& b : bursts_) {
        if (b.Showing) continue;
        b = TBurst{true, shell.DestX, shell.DestY, 0, looks(11, 0, 330)};
        break;
    }
    // The clamps keep the tile index inside the sheet's 2 rows by 3 columns, even if the public
    // settings are larger.
    const int kinds = std::clamp(MaxConfettiKind, 1, 2), colours = std::clamp(MaxConfettiColor, 1, 3);
    for (int i = 0; i < kConfettiPerShell; ++i) {
        // The confetti ring overwrites without checking, so a new shower replaces the oldest
        // pieces even while they are still falling.
        cursor_ = (cursor_ + 1) % kConfettiCount;
        TConfetto& c = confetti_[static_cast<std::size_t>(cursor_)];
        const float direction = looks(35, 0, 2 * std::numbers::pi_v<float>);
        const float speed = looks(10, 1.5f, 6.5f);
        c.Live = true;
        c.X = shell.DestX;
        c.Y = shell.DestY;
        c.VX = speed * std::cos(direction);
        c.VY = speed * std::sin(direction) - 1.5f;
        c.Angle = looks(11, 0, 330);
        c.Spin = looks(8, -9, 9);
        c.Flip = looks(9, 0, 6);
        c.FlipStep = looks(6, 0.12f, 0.3f);
        c.Size = MaxConfettiSizeRatio * looks(5, 0.5f, 1.0f);
        // Tiles go row by row, three to a row: kind 1, colour 2 gives tile 5.
        c.Tile = LooksRandom(kinds) * 3 + LooksRandom(colours);
        c.Age = 0;
        c.Life = 90 + LooksRandom(70);
    }
}

void TConfettiFireworks::Update()
{
    if (!Visible) return;
    const int flight = flightUpdates();
    for (TShell& shell : shells_) {
        if (!shell.Flying) continue;
        // Every shell of a volley starts at age 0 and shares the same flight length, so all of
        // them burst on the same update.
        if (++shell.Age >= flight) {
            shell.Flying = false;
            burst(shell);
            // One bang for the bursts that open together.
            if (!burstSounded_) {
                burstSounded_ = true;
                PlaySound(Sfx("Fireworks"));
            }
        }
    }
    for (TBurst& b : bursts_)
        if (b.Showing && ++b.Age > kBurstUpdates) b.Showing = false;
    for (TConfetto& c : confetti_) {
        if (!c.Live) continue;
        c.VX *= kDrag;
        // Drag and gravity act first, then the fall speed is capped, so paper never drops faster
        // than 2.6 pixels per update.
        c.VY = std::min(c.VY * kDrag + kGravity, kFallLimit);
        c.X += c.VX + 0.6f * std::sin(c.Flip);   // flutter sideways as it turns
        c.Y += c.VY;
        c.Angle += c.Spin;
        c.Flip += c.FlipStep;
        if (++c.Age >= c.Life) c.Live = false;
    }
}

void TConfettiFireworks::Draw() const
{
    if (!Visible) return;
    TOmegaScreen& screen = images_.Screen();
    const bool wasSmooth = screen.SmoothFilter();
    screen.SetSmoothFilter(true);
    const int flight = flightUpdates();
    // A shell is a bright spark on a rising arc.
    if (TImageListItem* spark = images_.Find(Img("Fireworks"))) {
        for (const TShell& shell : shells_) {
            if (!shell.Flying) continue;
            const float t = static_cast<float>(shell.Age) / static_cast<float>(flight);
            // An ease-out curve: the shell moves fast at first and slows as it nears its target.
            const float eased = 1 - (1 - t) * (1 - t);
            for (int trail = 0; trail < 4; ++trail) {
                // The three trailing sparks sit 0.025 of the path behind one another, each smaller
                // and fainter than the one before.
                const float s = std::max(0.0f, eased - trail * 0.025f);
                const float x = shell.StartX + (shell.DestX - shell.StartX) * s;
                // The upward bow uses sin(pi * s) * (1 - s). It is zero at both ends, so the shell
                // leaves from its start point and meets its target exactly.
                const float y = shell.StartY + (shell.DestY - shell.StartY) * s - kArcHeight * std::sin(s * std::numbers::pi_v<float>) * (1 - s);
                const float scale = 0.14f - trail * 0.025f;
                spark->DrawColor(RoundHalfEven(x - spark->TileWidth() / 2.0f), RoundHalfEven(y - spark->TileHeight() / 2.0f),
                                 0, 0.5f, 0.5f, scale, scale, 255, 240, 200, 230 - trail * 50, 0, 2);
            }
        }
    }
    TImageListItem* burstImage = images_.Find(bossVictory_ ? Img("BossFirework") : Img("Fireworks"));
    for (const TBurst& b : bursts_) {
        if (!b.Showing || !burstImage) continue;
        const float t = static_cast<float>(b.Age) / kBurstUpdates;
        // The scale grows from 0.3 to 1.2 along an ease-out curve, while alpha fades as 1 - t², so
        // the burst stays bright at first and fades quickly at the end.
        const float scale = 0.3f + 0.9f * (1 - (1 - t) * (1 - t));
        const int alpha = RoundHalfEven(255 * (1 - t * t));
        burstImage->DrawColor(RoundHalfEven(b.X - burstImage->TileWidth() / 2.0f),
                              RoundHalfEven(b.Y - burstImage->TileHeight() / 2.0f), b.Angle, 0.5f, 0.5f, scale, scale,
                              255, 255, 255, std::clamp(alpha, 0, 255), 0, 2);
    }
    if (TImageListItem* paper = images_.Find(Img("Confetti"))) {
        for (const TConfetto& c : confetti_) {
            if (!c.Live) continue;
            const int left = c.Life - c.Age;
            // Paper fades only in its last 30 updates. For example, with 15 updates left the alpha
            // is 240 * 15 / 30 = 120.
            const int alpha = std::min(MaxConfettiAlpha, MaxConfettiAlpha * left / kFadeUpdates);
            // Turning over, the paper shows its width shrink and grow.
            const float width = std::max(0.15f, std::fabs(std::cos(c.Flip)));
            paper->DrawColor(RoundHalfEven(c.X - paper->TileWidth() / 2.0f), RoundHalfEven(c.Y - paper->TileHeight() / 2.0f),
                             c.Angle, 0.5f, 0.5f, c.Size * width, c.Size, 255, 255, 255, std::clamp(alpha, 0, 255),
                             c.Tile, 0);
        }
    }
    // The caller's smoothing setting is restored rather than simply switched off.
    screen.SetSmoothFilter(wasSmooth);
}

bool TConfettiFireworks::Busy() const
{
    return FlyingShells() > 0 || LiveConfetti() > 0 ||
           std::any_of(bursts_.begin(), bursts_.end(), [](const TBurst& b) { return b.Showing; });
}

int TConfettiFireworks::LiveConfetti() const
{
    return static_cast<int>(std::count_if(confetti_.begin(), confetti_.end(), [](const TConfetto& c) { return c.Live; }));
}

int TConfettiFireworks::FlyingShells() const
{
    return static_cast<int>(std::count_if(shells_.begin(), shells_.end(), [](const TShell& s) { return s.Flying; }));
}
