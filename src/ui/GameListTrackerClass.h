// The scroll thumb of a list: it is dragged freely along its track and reports the slot it
// is over on every move, then snaps to that slot when released. With StepCount steps the
// track has StepCount + 1 slots, slot 1 at the top.
#pragma once

#include <functional>
#include <string>

class TOmegaImageList;

class TGameListTracker {
public:
    explicit TGameListTracker(TOmegaImageList& images);

    std::string ImageName;

    // Raised on every move while dragging, with the slot under the thumb (the first line to show).
    std::function<void(TGameListTracker& sender, int newFirstSlotIdx)> OnTrackerDrag;

    int StepCount() const { return stepCount_; }
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Bottom() const { return bottom_; }
    int TrackerWidth() const { return trackerWidth_; }
    int TrackerHeight() const { return trackerHeight_; }
    void SetStepCount(int stepCount);
    void SetLeft(int left);
    void SetTop(int top);
    void SetBottom(int bottom);
    void SetTrackerWidth(int width);
    void SetTrackerHeight(int height);

    void Draw() const;
    // True when the press caught the thumb.
    bool MouseDown(int x, int y, int button);
    void MouseMove(int x, int y, int& cursorToShow);
    void MouseUp(int x, int y, int button);
    void Reset();
    void SetSlot(int slot);
    void LoadSize();

    int X() const { return x_; }
    int Y() const { return y_; }
    int Slot() const { return slot_; }
    int Travel() const { return travel_; }
    bool Dragging() const { return dragging_; }
    bool Hovered() const { return hovered_; }
    // Offset of a slot's thumb position below Top, and the last slot at or above an offset.
    int SlotOffset(int slot) const;
    int SlotAt(int offset) const;

private:
    bool shown() const { return stepCount_ > 0; }
    bool onThumb(int x, int y) const;
    void snap();

    TOmegaImageList& images_;
    int stepCount_ = 5;
    int left_ = 0;
    int top_ = 0;
    int bottom_ = 100;
    int trackerWidth_ = 20;
    int trackerHeight_ = 30;
    int travel_ = 70;
    double stepFraction_ = 0.2;
    int x_ = 0;
    int y_ = 0;
    int slot_ = 1;
    bool dragging_ = false;
    bool hovered_ = false;
    int grabX_ = 0;
    int grabY_ = 0;
};
