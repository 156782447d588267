/*
 * Grows the title from 1.25 times its size down to full size while fading it in over AppearFrames
 * frames. The glow layer is drawn beneath, and once the title has appeared the glow's alpha comes
 * from the pulsing glow_ value.
 */
#include "SplashLogoClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TSplashLogo::TSplashLogo(TOmegaImageList& images) : images_(images) { glow_.SetUp(60, 160, 3, 3); }

void TSplashLogo::Frame()
{
    if (frame_ < AppearFrames) ++frame_;
    // Clamping the divisor to 1 keeps an AppearFrames of 0 from dividing by zero.
    const float progress = static_cast<float>(frame_) / static_cast<float>(std::max(1, AppearFrames));
    // Eased so the title settles rather than stops.
    const float eased = 1.0f - (1.0f - progress) * (1.0f - progress);
    const float scale = 1.25f - 0.25f * eased;
    const int alpha = static_cast<int>(255 * eased);
    // Until the pulse takes over, the glow dims from 255 to 255 − 127 = 128 as the title shows.
    int glowAlpha = 255 - alpha / 2;
    if (Appeared()) {
        glow_.Step();
        glowAlpha = glow_.RoundedValue();
    }
    images_.DrawSmoothBlend(Img("SplashQB2LogoBlur"), Left, Top, 0, 0.5f, 0.5f, scale, scale, 255, 255, 255,
                            glowAlpha, 0, 2);
    images_.DrawSmooth(Img("SplashQB2Logo"), Left, Top, 0, 0.5f, 0.5f, scale, scale, 255, 255, 255, alpha, 0);
}
