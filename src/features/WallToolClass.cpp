/*
 * Holds what every wall tool shares. That is a use count held to 0..9, drawing of the wall place
 * and of the count digits, and hit tests against the hot rectangles. It also runs a flight home
 * that first waits IdleReturnTime ms and then steps a TFlight toward the hanging position. A
 * derived tool supplies hangsOnWall, calls startHome, then calls advanceHome once per update until
 * it returns true.
 */
#include "WallToolClass.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kEmptyWallAlpha = 105;

}  // namespace

bool InBoardArea(int x, int y, int boardLeft, int boardTop)
{
    // Both edges count, so a point exactly side pixels past boardLeft is still inside.
    const int side = kBoardSize * kTilePixels;
    return x >= boardLeft && x <= boardLeft + side && y >= boardTop && y <= boardTop + side;
}

TWallTool::TWallTool(TOmegaImageList& images, int wallIndex, std::span<const THotRect> hotRects)
    : images_(images), wallIndex_(wallIndex), hotRects_(hotRects)
{
}

void TWallTool::SetCount(int count)
{
    count_ = std::clamp(count, 0, kMaxCount);
}

void TWallTool::LoadSizes()
{
    const TTileSize digit = images_.TileSize(Img("ToolCount"));
    if (digit.Width > 0) CountWidth = digit.Width;
}

TPoint TWallTool::GrabPoint() const
{
    // Needs at least one hot rectangle. Integer division takes the middle: Left 10 and Right 31
    // give 20.
    const THotRect& r = hotRects_.front();
    return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

bool TWallTool::inHotRects(int x, int y) const
{
    return std::any_of(hotRects_.begin(), hotRects_.end(), [&](const THotRect& r) {
        return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
    });
}

void TWallTool::DrawWallPlace() const
{
    if (!Available || !hangsOnWall()) return;
    TImageListItem* wall = images_.Find(Img("ToolsWall"));
    if (!wall) return;
    // An empty tool draws frame 6 + wallIndex faintly; a stocked one draws frame 0 + wallIndex, or
    // 3 + wallIndex under the pointer.
    if (count_ == 0)
        wall->DrawColor(HangingPosX, HangingPosY, 0, 0, 0, 1, 1, 255, 255, 255, kEmptyWallAlpha, 6 + wallIndex_, 0);
    else
        wall->Draw(HangingPosX, HangingPosY, (hover_ ? 3 : 0) + wallIndex_);
}

void TWallTool::DrawCount() const
{
    if (!Available || count_ == 0) return;
    TImageListItem* digits = images_.Find(Img("ToolCount"));
    if (!digits) return;
    // Two digits with a leading zero removed: the count is 1..9, so one digit shows.
    const int tens = count_ / 10, ones = count_ % 10;
    int k = 0;
    // k moves the ones digit one CountWidth to the right only when a tens digit was drawn.
    if (tens != 0) digits->Draw(CountPosX + k++ * CountWidth, CountPosY, tens);
    digits->Draw(CountPosX + k * CountWidth, CountPosY, ones);
}

void TWallTool::startHome(double fromX, double fromY, bool wait)
{
    home_.Start(fromX, fromY, HangingPosX, HangingPosY, kHomeSpeed);
    waiting_ = wait;
    waitTime_ = 0;
}

bool TWallTool::advanceHome()
{
    if (waiting_) {
        waitTime_ += FrameTime;
        // The update that ends the wait still returns false; the flight steps from the next
        // update.
        if (waitTime_ >= IdleReturnTime) waiting_ = false;
        return false;
    }
    return home_.Step();
}

void TWallTool::drawWithShadow(std::string_view imageName, int frame, int x, int y) const
{
    TImageListItem* image = images_.Find(imageName);
    if (!image) return;
    image->DrawColor(x + ShadowAdjustX, y + ShadowAdjustY, 0, 0, 0, 1, 1, 0, 0, 0, ShadowAlpha, frame, 0);
    image->Draw(x, y, frame);
}
