/*
 * Counts images as they are stepped in and draws the splash screen's loading bar from that count.
 * Step raises one flag a step before full and another at full. Draw, run once per frame, fades the
 * loading text in and out until full, then the click-anywhere text, and moves the bar down while
 * it slides out.
 */
#include "LoadingBarClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TLoadingBar::TLoadingBar(TOmegaImageList& images) : images_(images)
{
    loadingAlpha_.SetUp(120, 255, 8, 8);
    finishedAlpha_.SetUp(40, 255, 15, 12);
}

void TLoadingBar::Step()
{
    ++loadedCount_;
    // With ImageCountToLoad 10, the 9th step sets the near-full flag and the 10th the full one;
    // later steps keep the count at 10.
    if (loadedCount_ >= ImageCountToLoad - 1) loadingMinusOneFinished_ = true;
    if (loadedCount_ >= ImageCountToLoad) {
        loadedCount_ = ImageCountToLoad;
        loadingFinished_ = true;
    }
}

void TLoadingBar::ReadFillSize()
{
    const TTileSize size = images_.TileSize(Img("LoadingBarFill"));
    FillWidth = size.Width;
    FillHeight = size.Height;
}

int TLoadingBar::FilledWidth() const
{
    if (ImageCountToLoad <= 0) return 0;
    // With 5 of 10 images and a 300-pixel fill, 150 pixels are drawn.
    return RoundHalfEven(static_cast<double>(loadedCount_) / ImageCountToLoad * FillWidth);
}

int TLoadingBar::EdgeTile() const
{
    // The percent is capped at 100 and cut into quarters: 25% gives tile 0, 26% tile 1 and 100%
    // tile 3.
    const int percent =
        ImageCountToLoad <= 0 ? 0 : std::min(100, RoundHalfEven(static_cast<double>(loadedCount_) / ImageCountToLoad * 100));
    if (percent <= 25) return 0;
    if (percent <= 50) return 1;
    if (percent <= 75) return 2;
    return 3;
}

void TLoadingBar::Draw()
{
    // Top is read at the first draw rather than at construction, so a Top set after construction
    // is where the bar starts.
    if (!placed_) {
        y_ = Top;
        placed_ = true;
    }
    // Sliding out moves the bar down one pixel per frame until it sits 10 below Top.
    if (slidingOut_ && y_ < Top + 10) ++y_;
    const int x = Left;
    const int y = y_;
    images_.DrawSmooth(Img("LoadingBarBG"), x, y, 0, 0, 0, 1, 1, 255, 255, 255, 255, 0);
    const int filled = FilledWidth();
    if (TImageListItem* fill = images_.Find(Img("LoadingBarFill")); fill && filled > 0)
        fill->DrawClipped(TRect{0, 0, filled, fill->TileHeight()}, x + 21, y + 38);
    // The edge follows the filled width, so it marks where the fill ends.
    if (TImageListItem* edge = images_.Find(Img("LoadingBarFillEdge"))) edge->Draw(x + filled + 15, y + 38, EdgeTile());
    if (TImageListItem* cover = images_.Find(Img("LoadingBarCover"))) cover->Draw(x + 10, y + 31, 0);
    if (TImageListItem* glass = images_.Find(Img("LoadingBarGlass"))) glass->Draw(x + 24, y + 37, 0);
    if (loadingFinished_) {
        finishedAlpha_.Step();
        images_.DrawSmooth(Img("LoadingClickAnywhere"), x + 117, y + 41, 0, 0, 0, 1, 1, 255, 255, 255,
                           finishedAlpha_.RoundedValue(), 0);
    } else {
        loadingAlpha_.Step();
        images_.DrawSmooth(Img("LoadingText"), x + 69, y - 2, 0, 0, 0, 1, 1, 255, 255, 255, loadingAlpha_.RoundedValue(),
                           0);
    }
}
