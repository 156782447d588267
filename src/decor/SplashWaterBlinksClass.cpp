/*
 * Keeps a fixed pool of 14 glints. Free ones (Life 0) are randomly given a spot in the sea band
 * and a lifetime, and live ones brighten and grow, then fade and shrink, until their age reaches
 * their life.
 */
#include "SplashWaterBlinksClass.h"

#include "engine/GameRandom.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

TSplashWaterBlinks::TSplashWaterBlinks(TOmegaImageList& images) : images_(images) {}

void TSplashWaterBlinks::Frame()
{
    for (Blink& blink : blinks_) {
        if (blink.Life == 0) {
            // Only a random fraction of free slots start a glint each frame, so glints don't all
            // appear at once.
            if (Random(12) != 0) continue;
            blink.X = SeaLeft + Random(SeaRight - SeaLeft);
            blink.Y = SeaTop + Random(SeaBottom - SeaTop);
            blink.Age = 0;
            blink.Life = 12 + Random(16);
        }
        ++blink.Age;
        // Up and down again over its life, brightest in the middle.
        const int half = blink.Life / 2;
        // The alpha follows a triangle. For Life 20: age 5 gives 127, age 10 gives 255, age 15
        // gives 127 and age 20 gives 0. The check for half > 0 keeps the divisor non-zero.
        const int alpha = 255 * (blink.Age <= half ? blink.Age : blink.Life - blink.Age) / (half > 0 ? half : 1);
        // Scale goes from 0.5 to 1 along with the brightness.
        const float scale = 0.5f + 0.5f * static_cast<float>(alpha) / 255.0f;
        images_.DrawSmoothBlend(Img("SplashWaterBlink"), blink.X, blink.Y, 0, 0.5f, 0.5f, scale, scale, 255, 255, 255,
                                alpha, 0, 2);
        // A glint is freed only after its last, fully faded frame has been drawn.
        if (blink.Age >= blink.Life) blink.Life = 0;
    }
}
