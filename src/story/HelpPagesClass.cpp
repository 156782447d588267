/*
 * Turns between the help pages and cross-fades them over the backdrop. NextPage and PrevPage only
 * change PageIdx and keep the page left in previous_. Frame then steps every page's alpha, draws
 * the current page, and draws the page left on top of it, so the leaving page fades out over the
 * arriving one.
 */
#include "HelpPagesClass.h"

#include "engine/GlobalGameTextClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

THelpPages::THelpPages(TOmegaImageList& images, TGlobalGameText& globGameText)
    : images_(images)
    , text_(globGameText)
{
}

void THelpPages::LoadImages()
{
    if (!OnLoadAnImage) return;
    for (int n = kHelpPageImages.First(); n <= kHelpPageImages.Last(); ++n)
        OnLoadAnImage(*this, kHelpPageImages.Name(n) + ".jpg");
}

void THelpPages::FreeImages()
{
    for (int n = kHelpPageImages.First(); n <= kHelpPageImages.Last(); ++n) images_.Free(kHelpPageImages.Name(n));
}

void THelpPages::NextPage()
{
    previous_ = PageIdx;
    PageIdx = static_cast<std::uint8_t>(PageIdx >= PageCount ? 1 : PageIdx + 1);
}

void THelpPages::PrevPage()
{
    previous_ = PageIdx;
    PageIdx = static_cast<std::uint8_t>(PageIdx <= 1 ? PageCount : PageIdx - 1);
}

void THelpPages::Reset()
{
    std::fill(std::begin(alphas_), std::end(alphas_), 0);
    PageIdx = 1;
    previous_ = 1;
}

void THelpPages::Frame()
{
    if (TImageListItem* backdrop = images_.Find(kHelpPageImages.Name(0))) backdrop->Draw(0, 0, 0);
    for (int page = 1; page <= PageCount; ++page) {
        int& alpha = alphas_[page - 1];
        // The current page gains AlphaStep per frame up to 255, and every other page loses it down
        // to 0. With AlphaStep 20 a page goes from 0 to full in 13 frames: 12 steps reach 240 and
        // the 13th is capped at 255.
        alpha = page == PageIdx ? std::min(255, alpha + AlphaStep) : std::max(0, alpha - AlphaStep);
    }
    drawPage(PageIdx);
    // The page being left fades out over the one coming in.
    if (previous_ != PageIdx) drawPage(previous_);
}

void THelpPages::drawPage(int page)
{
    const int alpha = PageAlpha(page);
    // Pages at alpha 10 or less are not drawn, so a faded-out previous page costs nothing.
    if (alpha <= 10) return;
    images_.DrawSmooth(kHelpPageImages.Name(page), 0, 0, 0, 0, 0, 1, 1, 255, 255, 255, alpha, 0);
    const std::string caption = "Seite " + std::to_string(page) + " von " + std::to_string(PageCount);
    text_.DrawText(655, 62, caption, 0.75f, 0, alpha, 0, 1);
}
