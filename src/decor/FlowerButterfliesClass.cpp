/*
 * Sends butterflies to circle a flower. Start brings two or three of them in from free slots in
 * the pool, FollowTo moves the centre of the circle for those that are not yet leaving, and Frame
 * moves, fades and draws each one. Every butterfly keeps its own Time clock. It fades in over the
 * first 600 ms, circles until StayTime, then flies up and away and is freed 600 ms later.
 * LoadSizes copies the tile size that Frame uses to centre each sprite.
 */
#include "FlowerButterfliesClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"
#include "engine/SharedGameTypes.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kWingTiles = 5;
constexpr int kComeAndGo = 600;   // ms they take to come in from afar and to leave

}  // namespace

TFlowerButterflies::TFlowerButterflies(TOmegaImageList& images) : images_(images) {}

void TFlowerButterflies::LoadSizes()
{
    if (const TTileSize size = images_.TileSize(Img("FlowerButterfly1")); size.Width > 0 && size.Height > 0) {
        OrigWidth = size.Width;
        OrigHeight = size.Height;
    }
}

void TFlowerButterflies::Reset()
{
    for (TButterfly& butterfly : butterflies_) butterfly.Active = false;
}

int TFlowerButterflies::ActiveCount() const
{
    return static_cast<int>(
        std::count_if(butterflies_.begin(), butterflies_.end(), [](const TButterfly& b) { return b.Active; }));
}

void TFlowerButterflies::Start(int x, int y)
{
    // This aims for two or three butterflies. If the pool has fewer free slots, fewer start.
    const int count = 2 + LooksRandom(2);
    int started = 0;
    for (TButterfly& butterfly : butterflies_) {
        if (started == count) break;
        if (butterfly.Active) continue;
        ++started;
        butterfly = TButterfly{};
        butterfly.Active = true;
        // Colour is always 1, 2 or 3, matching the FlowerButterfly1 to FlowerButterfly3 images.
        butterfly.Colour = 1 + (started - 1 + LooksRandom(3)) % 3;
        butterfly.CenterX = static_cast<float>(x);
        butterfly.CenterY = static_cast<float>(y);
        butterfly.Angle = static_cast<float>(started * 2.1 + LooksRandom(60) / 100.0);
        // Alternate butterflies circle in opposite directions.
        butterfly.AngleStep = (0.05f + LooksRandom(4) / 100.0f) * (started % 2 ? 1.0f : -1.0f);
        butterfly.Radius = static_cast<float>(22 + LooksRandom(18));
        butterfly.Size = MaxSize * (0.7f + LooksRandom(4) / 10.0f);
        // They come from a way off, up and to the side.
        butterfly.X = butterfly.CenterX + std::cos(butterfly.Angle) * 160;
        butterfly.Y = butterfly.CenterY - 120;
        butterfly.Beat = LooksRandom(kWingTiles);
    }
}

void TFlowerButterflies::FollowTo(int x, int y)
{
    for (TButterfly& butterfly : butterflies_) {
        if (!butterfly.Active || butterfly.Time >= StayTime) continue;
        butterfly.CenterX = static_cast<float>(x);
        butterfly.CenterY = static_cast<float>(y);
        // Pulling Time back to the end of the fade-in keeps a following butterfly fully visible
        // and gives it a whole StayTime again.
        butterfly.Time = std::min(butterfly.Time, kComeAndGo);
    }
}

void TFlowerButterflies::Frame()
{
    if (!Visible) return;
    for (TButterfly& butterfly : butterflies_) {
        if (!butterfly.Active) continue;
        butterfly.Time += FrameTime;
        if (butterfly.Time >= StayTime + kComeAndGo) {
            butterfly.Active = false;
            continue;
        }
        butterfly.Angle += butterfly.AngleStep;
        float targetX = butterfly.CenterX + std::cos(butterfly.Angle) * butterfly.Radius;
        // The circle is squashed to 0.6 of its height and lifted 10 pixels, so it reads as flight
        // seen from the side.
        float targetY = butterfly.CenterY + std::sin(butterfly.Angle) * butterfly.Radius * 0.6f - 10;
        if (butterfly.Time >= StayTime) {   // off and away, up
            targetX = butterfly.X + std::cos(butterfly.Angle) * 40;
            targetY = butterfly.Y - 60;
        }
        const float dx = targetX - butterfly.X, dy = targetY - butterfly.Y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        // Beyond 60 pixels the step doubles, so a butterfly far off catches up quickly, and the
        // step never carries it past its target.
        const float step = std::min(distance, MaxMoveStep * (distance > 60 ? 2.0f : 1.0f));
        if (distance > 0) {
            butterfly.X += dx / distance * step;
            butterfly.Y += dy / distance * step;
        }
        ++butterfly.Beat;
        // Faint as they come and go, clear while they circle.
        const int edge = std::min(butterfly.Time, StayTime + kComeAndGo - butterfly.Time);
        // edge is the time since arrival or until freeing, whichever is nearer. For example, 300
        // ms into the fade-in gives MinAlpha plus half of (230 - MinAlpha).
        const int alpha = MinAlpha + (230 - MinAlpha) * std::clamp(edge, 0, kComeAndGo) / kComeAndGo;
        const std::string image = "FlowerButterfly" + std::to_string(butterfly.Colour);
        const float scale = butterfly.Size;
        // Tilting by twice dx leans each butterfly toward the way it is moving. The wing tile
        // changes every other frame.
        images_.DrawSmooth(image, static_cast<int>(std::lround(butterfly.X - OrigWidth * scale / 2)),
                           static_cast<int>(std::lround(butterfly.Y - OrigHeight * scale / 2)), dx * 2, 0.5f, 0.5f,
                           scale, scale, 255, 255, 255, alpha, (butterfly.Beat / 2) % kWingTiles);
    }
}
