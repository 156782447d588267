/*
 * Five clouds drift right at their own speeds from fixed starting places and wrap to the left edge
 * once past the screen. Frame moves and draws them together; with Image empty, nothing moves.
 */
#include "MapCloudsClass.h"

#include "engine/OmegaImageList.h"

#include <cmath>

namespace {

constexpr int kScreenWidth = 800;

// Each cloud is X, Y, speed, scale and alpha.
constexpr std::array<TMapClouds::TCloud, 5> kStart{{
    {-40, 170, 0.18f, 0.9f, 120},
    {330, 300, 0.14f, 0.7f, 100},
    {560, 480, 0.22f, 1.0f, 115},
    {120, 560, 0.16f, 0.8f, 95},
    {640, 250, 0.12f, 0.6f, 90},
}};

}  // namespace

TMapClouds::TMapClouds(TOmegaImageList& images)
    : images_(images)
    , clouds_(kStart)
{
}

void TMapClouds::Reset()
{
    clouds_ = kStart;
}

void TMapClouds::Frame()
{
    if (!Visible || Image.empty()) return;
    const TTileSize tile = images_.TileSize(Image);
    for (TCloud& cloud : clouds_) {
        cloud.X += cloud.Speed;
        const float width = static_cast<float>(tile.Width) * cloud.Scale;
        // Wraps so the cloud's right edge sits at 0. For example, a 200-pixel tile at scale 0.9
        // restarts at -180.
        if (cloud.X > kScreenWidth) cloud.X = -width;
        images_.DrawSmooth(Image, static_cast<int>(std::lround(cloud.X)), cloud.Y + VertAdjust, 0, 0, 0, cloud.Scale,
                           cloud.Scale, 255, 255, 255, cloud.Alpha, 0);
    }
}
