/*
 * Shows the logo cards over a white backdrop, with one Frame call per frame. The current card
 * fades in by AlphaInc until it reaches 255, holds for its HoldTimes entry, then hands over to the
 * next card while every other card fades out by AlphaDec.
 */
#include "CompanyLogosClass.h"

#include "board/GeneralDataClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <string>

TCompanyLogos::TCompanyLogos(TOmegaImageList& images) : images_(images) {}

void TCompanyLogos::EndHold()
{
    // Filling the whole hold makes the card advance on the first frame it is fully opaque, even
    // when clicked mid fade-in.
    if (!Done()) holdTime_ = HoldTimes.at(static_cast<std::size_t>(current_ - 1));
}

void TCompanyLogos::Frame()
{
    if (!Done()) images_.DrawSmooth(Img("WhiteRect"), 0, 0, 0, 0, 0, 2, 2, 255, 255, 255, 255, 0);
    // The next logo starts fading in on the frame after the last one's hold ended.
    const int current = current_;
    for (int logo = 1; logo <= LogoCount; ++logo) {
        int& alpha = alphas_.at(static_cast<std::size_t>(logo - 1));
        if (logo == current) {
            if (alpha < 255) {
                alpha = std::min(255, alpha + AlphaInc);
            } else {
                holdTime_ += FrameTime;
                if (holdTime_ >= HoldTimes.at(static_cast<std::size_t>(logo - 1))) {
                    holdTime_ = 0;
                    ++current_;
                }
            }
        } else {
            alpha = std::max(0, alpha - AlphaDec);
        }
    }
    // Only the current card and the one before it are drawn. After card 2's hold, current_ is 3
    // and Done is true, so only card 2 keeps fading out, with no white behind it.
    for (int logo = std::max(1, current_ - 1); logo <= std::min(current_, LogoCount); ++logo) {
        const int alpha = alphas_.at(static_cast<std::size_t>(logo - 1));
        if (alpha > 0)
            images_.DrawSmooth(kCompanyLogoImages.Name(logo), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, alpha, 0);
    }
}
