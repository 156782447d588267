/*
 * Drifts four cloud banks to the right across the top of the screen, each at its own height,
 * speed, scale and alpha. When a bank passes the right edge, it returns from the left. Reset puts
 * every bank back at its starting place.
 */
#include "ElowaIslandCloudsClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

namespace {

constexpr int kScreenWidth = 800;

// Far banks are small, faint and slow; near ones large and quicker.
constexpr std::array<TElowaIslandClouds::TCloud, 4> kStart{{
    {40, 14, 0.12f, 0.55f, 190, 1},
    {520, 34, 0.16f, 0.7f, 205, 0},
    {300, 62, 0.22f, 0.85f, 220, 1},
    {-180, 88, 0.3f, 1.0f, 235, 0},
}};

}  // namespace

TElowaIslandClouds::TElowaIslandClouds(TOmegaImageList& images)
    : images_(images)
    , clouds_(kStart)
{
}

void TElowaIslandClouds::Reset()
{
    clouds_ = kStart;
}

void TElowaIslandClouds::Frame()
{
    if (!Visible) return;
    const TTileSize tile = images_.TileSize(Img("MovingClouds"));
    for (TCloud& cloud : clouds_) {
        cloud.X += cloud.Speed;
        const float width = static_cast<float>(tile.Width) * cloud.Scale;
        // The bank restarts a full scaled width left of the screen, so it slides back in from
        // off-screen rather than popping into view.
        if (cloud.X > kScreenWidth) cloud.X = -width;
        images_.DrawSmooth(Img("MovingClouds"), static_cast<int>(std::lround(cloud.X)), cloud.Y, 0, 0, 0, cloud.Scale,
                           cloud.Scale, 255, 255, 255, cloud.Alpha, cloud.Tile);
    }
}
