// Check boxes, tabs, the list tracker and the volume bar.
#include "UiTestSupport.h"

#include "platform/InputCodes.h"
#include "ui/GameCheckBoxClass.h"
#include "ui/GameCursor.h"
#include "ui/GameListTrackerClass.h"
#include "ui/GameTabClass.h"
#include "ui/VolumeBarClass.h"

#include <gtest/gtest.h>

namespace {

TEST(GameCheckBox, FlipsOnEveryLeftPressWhileHovered)
{
    THeadless h;
    TSoundLog sounds;
    TGameCheckBox box(h.Images, sounds.Player());
    AddTiledImage(h, "Box", 1, 4, 30, 15);
    box.ImageName = "Box";
    box.Left = 10;
    box.Top = 10;
    int clicks = 0;
    box.OnClick = [&](TGameCheckBox&) { ++clicks; };
    auto tile = [&] {
        h.BeginFrame();
        box.Draw();
        return TileAt(h, 12, 12);
    };

    box.MouseDown(15, 15, kMouseLeft);   // not hovered yet: the box answers to the last move
    EXPECT_FALSE(box.Checked);
    EXPECT_EQ(tile(), 0);
    int cursor = crDefault;
    box.MouseMove(15, 15, cursor);
    EXPECT_EQ(cursor, crHandPoint);
    EXPECT_EQ(tile(), 1);
    box.MouseDown(15, 15, kMouseLeft);
    EXPECT_TRUE(box.Checked);
    EXPECT_EQ(tile(), 3);
    box.MouseDown(15, 15, kMouseLeft);   // no release in between
    EXPECT_FALSE(box.Checked);
    box.MouseDown(15, 15, kMouseRight);
    EXPECT_FALSE(box.Checked);
    box.MouseDown(15, 15, kMouseLeft);
    cursor = crDefault;
    box.MouseMove(100, 100, cursor);
    EXPECT_EQ(cursor, crDefault);
    EXPECT_EQ(tile(), 2);
    EXPECT_EQ(clicks, 3);
    EXPECT_EQ(sounds.Count("Click"), 3);
}

TEST(GameTab, ActivatesOnceAndNeverDeactivatesItself)
{
    THeadless h;
    TGameTab tab(h.Images);
    tab.Left = 100;
    tab.Top = 50;
    tab.SetHitRect(TRect{18, 5, 106, 55});
    int activations = 0;
    tab.OnActivate = [&](TGameTab&) { ++activations; };

    tab.MouseDown(110, 52, kMouseLeft);   // inside the image, outside the hit rectangle
    EXPECT_FALSE(tab.Active);
    int cursor = crDefault;
    tab.MouseMove(206, 105, cursor);      // the rectangle's far corner counts
    EXPECT_EQ(cursor, crHandPoint);
    EXPECT_EQ(tab.Tile(), 1);
    tab.MouseDown(206, 105, kMouseLeft);
    tab.MouseDown(150, 80, kMouseLeft);   // an active tab ignores clicks
    EXPECT_TRUE(tab.Active);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(tab.Tile(), 2);
    cursor = crDefault;
    tab.MouseMove(150, 80, cursor);
    EXPECT_EQ(cursor, crDefault);          // no hand over the active tab
}

class ListTracker : public ::testing::Test {
protected:
    ListTracker()
        : tracker(h.Images)
    {
        tracker.SetTrackerHeight(30);
        tracker.SetBottom(130);   // travel 100
        tracker.SetTop(0);
        tracker.SetLeft(500);
        tracker.SetStepCount(5);
        tracker.Reset();
        tracker.OnTrackerDrag = [this](TGameListTracker&, int slot) { reported.push_back(slot); };
    }
    THeadless h;
    TGameListTracker tracker;
    std::vector<int> reported;
};

TEST_F(ListTracker, HasStepCountPlusOneSlotsEvenlyAlongItsTravel)
{
    ASSERT_EQ(tracker.Travel(), 100);
    const int offsets[] = {0, 20, 40, 60, 80, 100};
    for (int slot = 1; slot <= 6; ++slot) {
        EXPECT_EQ(tracker.SlotOffset(slot), offsets[slot - 1]);
        EXPECT_EQ(tracker.SlotAt(offsets[slot - 1]), slot);
        if (slot > 1) {
            EXPECT_EQ(tracker.SlotAt(offsets[slot - 1] - 1), slot - 1);
        }
    }
    tracker.SetSlot(4);
    EXPECT_EQ(tracker.Y(), 60);
}

TEST_F(ListTracker, FollowsTheDragFreelyAndSnapsOnRelease)
{
    int cursor = crDefault;
    EXPECT_FALSE(tracker.MouseDown(500, 31, kMouseLeft));   // below the thumb
    ASSERT_TRUE(tracker.MouseDown(510, 10, kMouseLeft));     // grabbed 10 below its top
    tracker.MouseMove(510, 69, cursor);                       // thumb at offset 59
    EXPECT_EQ(tracker.Y(), 59);
    tracker.MouseMove(510, 500, cursor);                      // held at the bottom
    EXPECT_EQ(tracker.Y(), 100);
    tracker.MouseMove(510, 69, cursor);
    EXPECT_EQ(reported, (std::vector<int>{3, 6, 3}));
    tracker.MouseUp(510, 69, kMouseLeft);
    EXPECT_FALSE(tracker.Dragging());
    EXPECT_EQ(tracker.Y(), 40);
    EXPECT_EQ(tracker.Slot(), 3);
}

// A list that does not scroll has no thumb: it must not be dragged to a line that does not exist.
TEST_F(ListTracker, WithoutStepsItIsInvisibleAndIgnoresTheMouse)
{
    AddTiledImage(h, "Thumb", 2, 1, 20, 30);
    tracker.ImageName = "Thumb";
    tracker.SetStepCount(0);
    int cursor = crDefault;
    tracker.MouseMove(510, 10, cursor);
    EXPECT_EQ(cursor, crDefault);
    EXPECT_FALSE(tracker.MouseDown(510, 10, kMouseLeft));
    tracker.MouseMove(510, 90, cursor);
    EXPECT_TRUE(reported.empty());
    h.BeginFrame();
    tracker.Draw();
    EXPECT_EQ(TileAt(h, 505, 5), -1);
    tracker.SetStepCount(1);
    tracker.MouseMove(510, 10, cursor);
    EXPECT_EQ(cursor, crHandPoint);
    h.BeginFrame();
    tracker.Draw();
    EXPECT_EQ(TileAt(h, 505, 5), 1);
}

TEST(VolumeBar, FillFollowsThePositionTwoPixelsAFrame)
{
    THeadless h;
    TVolumeBar bar(h.Images);
    struct Case {
        int Position, Stored, Fill;
    };
    const Case cases[] = {{50, 50, 62}, {150, 100, 123}, {-5, 0, 0}, {10, 10, 12}, {70, 70, 86}};
    for (const Case& c : cases) {
        bar.SetPosition(c.Position);
        EXPECT_EQ(bar.Position(), c.Stored) << c.Position;
        EXPECT_EQ(bar.TargetFill(), c.Fill) << c.Position;
    }
    bar.SetPositionNow(50);
    EXPECT_EQ(bar.ShownFill(), 62);
    bar.SetPosition(53);   // 65.19 → 65
    h.BeginFrame();
    bar.Draw();
    EXPECT_EQ(bar.ShownFill(), 64);
    bar.Draw();
    EXPECT_EQ(bar.ShownFill(), 65);
}

// The fill is cut from the lower (enabled) or upper (disabled) half of "VolumeFill" and
// shows only as far as the fill reaches; the frame is drawn over it.
TEST(VolumeBar, DrawsTheFillOfItsStateUnderTheFrame)
{
    THeadless h;
    TVolumeBar bar(h.Images);
    // One tile: the upper half reads as tile 0, the lower half as tile 1.
    h.Images.Add("VolumeFill", MakePixels(100, 20, [](int, int y) {
                     return TRgba{static_cast<std::uint8_t>(y < 10 ? 40 : 80), 0, 0, 255};
                 }));
    h.Images.Add("VolumeBar", MakePixels(140, 30, [](int x, int) {
                     return x < 4 ? TRgba{0, 0, 200, 255} : TRgba{0, 0, 0, 0};
                 }));
    bar.LoadSize();
    EXPECT_EQ(bar.FillWidth, 100);
    EXPECT_EQ(bar.FillHeight, 10);
    bar.Left = 200;
    bar.Top = 300;
    bar.SetPositionNow(50);
    for (bool enabled : {true, false}) {
        bar.Enabled = enabled;
        h.BeginFrame();
        bar.Draw();
        EXPECT_EQ(TileAt(h, 216, 308), enabled ? 1 : 0);
        EXPECT_EQ(TileAt(h, 265, 317), enabled ? 1 : 0);
        EXPECT_EQ(TileAt(h, 266, 308), -1);   // beyond the fill
        EXPECT_EQ(TileAt(h, 216, 318), -1);   // below the fill's height
        EXPECT_GT(h.Pixel(201, 301).B, 150);  // the frame
    }
}

}  // namespace
