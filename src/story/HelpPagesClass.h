// The help pages: two full-screen pictures with the German help text painted in, over the
// help backdrop, turned with the previous and next buttons and cross-faded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

class TOmegaImageList;
class TGlobalGameText;

class THelpPages {
public:
    static constexpr int PageCount = 2;

    THelpPages(TOmegaImageList& images, TGlobalGameText& globGameText);

    std::uint8_t PageIdx = 1;   // 1..PageCount
    int AlphaStep = 20;

    // Asks the owner to load a page's picture, by its file name ("Help1.jpg").
    std::function<void(THelpPages& sender, const std::string& fileName)> OnLoadAnImage;

    // The backdrop, then the pages, in that order.
    void LoadImages();
    void FreeImages();
    void NextPage();   // wraps from the last page to the first
    void PrevPage();   // and from the first to the last
    void Reset();      // page 1, both pages faded out
    void Frame();      // fades one step and draws, once per frame

    int PreviousPage() const { return previous_; }
    int PageAlpha(int page) const { return alphas_[static_cast<std::size_t>(page - 1)]; }

private:
    void drawPage(int page);

    TOmegaImageList& images_;
    TGlobalGameText& text_;
    int previous_ = 1;
    int alphas_[PageCount] = {};
};
