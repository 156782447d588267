/*
 * Moves three clouds rightwards across the sky at their own speeds and wraps each one round to the
 * left edge.
 */
#include "SplashCloudsClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <cmath>

TSplashClouds::TSplashClouds(TOmegaImageList& images)
    : images_(images),
      clouds_{{{Img("SplashCloud1"), 60, 40, 0.25f},
               {Img("SplashCloud2"), 420, 90, 0.15f},
               {Img("SplashCloud1"), 690, 150, 0.35f}}}
{
}

void TSplashClouds::Frame()
{
    for (Cloud& cloud : clouds_) {
        // Speeds are fractions of a pixel, so X is kept as a float and only rounded when drawn.
        cloud.X += cloud.Speed;
        const int width = images_.TileSize(cloud.Image).Width;
        // Past x 800 the cloud restarts one full width left of the screen, so it drifts back in
        // from off-screen.
        if (cloud.X > 800) cloud.X = static_cast<float>(-width);
        images_.DrawSmooth(cloud.Image, static_cast<int>(std::lround(cloud.X)), cloud.Y, 0, 0, 0, 1, 1, 255, 255, 255,
                           230, 0);
    }
}
