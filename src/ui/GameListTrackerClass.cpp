/*
 * Keeps a list's scroll thumb on a vertical track. Every geometry setter recomputes travel_, the
 * free distance bottom - top - thumb height, and most then snap the thumb to its slot. Dragging
 * moves the thumb freely within the track and reports the slot under it on every move; the release
 * snaps it to that slot. A step count of 0 or less hides the thumb and makes it ignore input.
 */
#include "GameListTrackerClass.h"

#include "GameCursor.h"

#include "engine/GameRounding.h"
#include "engine/OmegaImageList.h"
#include "platform/InputCodes.h"

#include <algorithm>

TGameListTracker::TGameListTracker(TOmegaImageList& images)
    : images_(images)
{
}

void TGameListTracker::SetStepCount(int stepCount)
{
    stepCount_ = stepCount;
    // With one step or fewer every slot past the first lies a full travel down, so one step gives
    // two slots at the top and bottom.
    stepFraction_ = stepCount_ > 1 ? 1.0 / stepCount_ : 1.0;
    snap();
}

void TGameListTracker::SetLeft(int left)
{
    left_ = left;
    travel_ = bottom_ - top_ - trackerHeight_;
    snap();
}

void TGameListTracker::SetTop(int top)
{
    top_ = top;
    travel_ = bottom_ - top_ - trackerHeight_;
    snap();
}

void TGameListTracker::SetBottom(int bottom)
{
    bottom_ = bottom;
    travel_ = bottom_ - top_ - trackerHeight_;
}

void TGameListTracker::SetTrackerWidth(int width)
{
    trackerWidth_ = width;
    travel_ = bottom_ - top_ - trackerHeight_;
}

void TGameListTracker::SetTrackerHeight(int height)
{
    trackerHeight_ = height;
    travel_ = bottom_ - top_ - trackerHeight_;
}

int TGameListTracker::SlotOffset(int slot) const
{
    // With the defaults (travel 70, 5 steps, fraction 0.2) slot 3 lies 70 * 0.2 * 2 = 28 below
    // Top; the min keeps slots past the last one at the end of the track.
    return std::min(travel_, RoundHalfEven(travel_ * stepFraction_ * (slot - 1)));
}

int TGameListTracker::SlotAt(int offset) const
{
    int found = 1;
    // Keeps the highest slot whose offset is at or above the thumb: an offset of 30 gives slot 3
    // (28 <= 30, while slot 4 at 42 is lower); a negative offset gives slot 1.
    for (int slot = 1; slot <= stepCount_ + 1; ++slot)
        if (SlotOffset(slot) <= offset) found = slot;
    return found;
}

void TGameListTracker::Draw() const
{
    if (!shown()) return;
    if (TImageListItem* image = images_.Find(ImageName)) image->Draw(x_, y_, hovered_ ? 1 : 0);
}

bool TGameListTracker::MouseDown(int x, int y, int button)
{
    // A list too short to scroll has no thumb to catch; a drag would name a line that is not there.
    if (!shown() || button != kMouseLeft || !onThumb(x, y)) return false;
    dragging_ = true;
    grabX_ = x - x_;
    grabY_ = y - y_;
    return true;
}

void TGameListTracker::MouseMove(int x, int y, int& cursorToShow)
{
    // A thumb hidden mid-drag drops the drag, so a later move cannot report a slot.
    if (!shown()) {
        hovered_ = false;
        dragging_ = false;
        return;
    }
    if (!dragging_) {
        hovered_ = onThumb(x, y);
    } else {
        // grabY_ keeps the point where the thumb was caught under the pointer; the clamp holds the
        // thumb between Top and Bottom minus its height.
        y_ = std::max(top_, std::min(y - grabY_, bottom_ - trackerHeight_));
        slot_ = SlotAt(y_ - top_);
        if (OnTrackerDrag) OnTrackerDrag(*this, slot_);
    }
    // hovered_ is not updated while dragging, so the hand cursor stays for the whole drag if the
    // drag began on the thumb.
    if (hovered_ && shown()) cursorToShow = crHandPoint;
}

void TGameListTracker::MouseUp(int, int, int button)
{
    if (button != kMouseLeft || !dragging_) return;
    dragging_ = false;
    snap();
}

void TGameListTracker::Reset()
{
    x_ = left_;
    y_ = top_;
    slot_ = 1;
    snap();
}

void TGameListTracker::SetSlot(int slot)
{
    slot_ = slot;
    snap();
}

void TGameListTracker::LoadSize()
{
    const TTileSize size = images_.TileSize(ImageName);
    if (size.Width <= 0 || size.Height <= 0) return;
    SetTrackerWidth(size.Width);
    SetTrackerHeight(size.Height);
}

bool TGameListTracker::onThumb(int x, int y) const
{
    return InsideBox(x, y, x_, y_, trackerWidth_, trackerHeight_);
}

void TGameListTracker::snap()
{
    x_ = left_;
    y_ = top_ + SlotOffset(slot_);
}
