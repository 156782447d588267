/*
 * SetPosition turns a level from 0 to 100 into a target fill width in pixels. Each Draw moves the
 * shown fill up to kFillStep pixels towards that target, then draws the clipped fill with the
 * frame over it.
 */
#include "VolumeBarClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

#include <algorithm>

TVolumeBar::TVolumeBar(TOmegaImageList& images)
    : images_(images)
{
}

void TVolumeBar::SetPosition(int position)
{
    position_ = std::clamp(position, 0, 100);
    // For example, position 50 with FillWidth 123 gives 61.5, which rounds half to even to 62.
    targetFill_ = std::clamp(RoundHalfEven(position_ / 100.0 * FillWidth), 0, std::max(0, FillWidth));
}

void TVolumeBar::SetPositionNow(int position)
{
    SetPosition(position);
    shownFill_ = targetFill_;
}

void TVolumeBar::Draw()
{
    if (shownFill_ < targetFill_) shownFill_ = std::min(targetFill_, shownFill_ + kFillStep);
    else if (shownFill_ > targetFill_) shownFill_ = std::max(targetFill_, shownFill_ - kFillStep);

    if (TImageListItem* fill = images_.Find(Img("VolumeFill"))) {
        const int top = Enabled ? FillHeight : 0;
        // The clip width is the shown fill, so an empty bar draws a rect of zero width.
        fill->DrawClipped(TRect{0, top, shownFill_, top + FillHeight}, Left + kFillOffsetX, Top + kFillOffsetY);
    }
    if (TImageListItem* frame = images_.Find(Img("VolumeBar"))) frame->Draw(Left, Top, 0);
}

void TVolumeBar::LoadSize()
{
    const TTileSize size = images_.TileSize(Img("VolumeFill"));
    if (size.Width <= 0 || size.Height <= 0) return;
    FillWidth = size.Width;
    // A missing or empty image keeps the defaults. Otherwise the target is recomputed for the new
    // width, while the shown fill keeps its value and moves towards the target.
    FillHeight = size.Height / 2;
    SetPosition(position_);
}
