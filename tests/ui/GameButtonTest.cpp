// Buttons: what counts as a click, the sounds of pointing and pressing, the tiles of each
// state, and a release that no longer clicks after the button was hidden or disabled.
#include "UiTestSupport.h"

#include "platform/InputCodes.h"
#include "ui/GameButtonClass.h"
#include "ui/GameCursor.h"

#include <gtest/gtest.h>

namespace {

// The button is a 40 by 20 tile at (100, 200), so its hit area spans x 100 to 140 and y 200 to
// 220.
class GameButton : public ::testing::Test {
protected:
    // h and sounds are declared before button, so they already exist when the button takes
    // h.Images and sounds.Player().
    GameButton()
        : button(h.Images, sounds.Player())
    {
        // The image is added before LoadSize, which takes the button's size from one tile.
        AddTiledImage(h, "TestButton", 1, 4, 40, 20);
        button.ImageName = "TestButton";
        button.SetPos(100, 200);
        button.LoadSize();
        button.OnClick = [this](TGameButton&) { ++clicks; };
    }
    int move(int x, int y)
    {
        // The cursor starts at crDefault, so a move that sets nothing reads as "not over the
        // button".
        int cursor = crDefault;
        button.MouseMove(x, y, cursor);
        return cursor;
    }
    int drawnTile()
    {
        h.BeginFrame();
        button.Draw();
        // The point (110, 210) lies inside the button, and TileAt turns its red value back into a
        // tile index.
        return TileAt(h, 110, 210);
    }

    THeadless h;
    TSoundLog sounds;
    TGameButton button;
    int clicks = 0;
};

TEST_F(GameButton, TakesItsSizeFromItsTilesAndHitsIncludeTheFarEdges)
{
    EXPECT_EQ(button.Width, 40);
    EXPECT_EQ(button.Height, 20);
    // 100 + 40 = 140 still hits, so the right and bottom edges are inclusive; 141 and 199 fall
    // outside.
    EXPECT_EQ(move(140, 220), crHandPoint);
    EXPECT_EQ(move(141, 220), crDefault);
    EXPECT_EQ(move(100, 199), crDefault);
}

TEST_F(GameButton, ClicksOnlyWhenPressedAndReleasedOnItWhileEnabled)
{
    struct Case {
        const char* What;
        bool DownInside, UpInside, Enabled;
        int Button;
        int Clicks;
    };
    // x = 120 is inside the button and x = 300 is beside it, both at y = 210.
    const Case cases[] = {
        {"pressed and released on it", true, true, true, kMouseLeft, 1},
        {"pressed on it, released beside", true, false, true, kMouseLeft, 0},
        {"pressed beside, released on it", false, true, true, kMouseLeft, 0},
        {"pressed and released beside", false, false, true, kMouseLeft, 0},
        {"disabled", true, true, false, kMouseLeft, 0},
        {"right button", true, true, true, kMouseRight, 0},
    };
    for (const Case& c : cases) {
        // The button itself carries over from one case to the next, so only the counters are reset
        // here.
        clicks = 0;
        sounds.Names.clear();
        button.Enabled = c.Enabled;
        button.MouseDown(c.DownInside ? 120 : 300, 210, c.Button);
        button.MouseUp(c.UpInside ? 120 : 300, 210, c.Button);
        EXPECT_EQ(clicks, c.Clicks) << c.What;
        // The click sound comes with a press on an enabled button, not with the release.
        EXPECT_EQ(sounds.Count("Click"), c.DownInside && c.Enabled && c.Button == kMouseLeft ? 1 : 0) << c.What;
        // Every case must end unpressed, or the next case would start with a press still held.
        EXPECT_FALSE(button.Pressed()) << c.What;
    }
}

TEST_F(GameButton, PointingPlaysMouseOverOnceAndReportsEntryAndExit)
{
    std::vector<std::string> events;
    button.OnActivate = [&](TGameButton&) { events.push_back("in"); };
    button.OnDeactivate = [&](TGameButton&) { events.push_back("out"); };
    move(120, 210);
    move(125, 212);
    move(130, 215);
    // Moves within the button after the first one play no further MouseOver sound.
    EXPECT_EQ(sounds.Count("MouseOver"), 1);
    move(300, 300);
    move(301, 300);
    move(120, 210);
    // Leaving and coming back plays the sound again and reports out and then in once more.
    EXPECT_EQ(sounds.Count("MouseOver"), 2);
    EXPECT_EQ(events, (std::vector<std::string>{"in", "out", "in"}));
}

TEST_F(GameButton, ADisabledOrHiddenButtonIgnoresThePointer)
{
    button.Enabled = false;
    EXPECT_EQ(move(120, 210), crDefault);
    EXPECT_FALSE(button.Hovered());
    button.Enabled = true;
    button.Visible = false;
    EXPECT_EQ(move(120, 210), crDefault);
    // No sound is played for a disabled or a hidden button.
    EXPECT_TRUE(sounds.Names.empty());
}

TEST_F(GameButton, DrawsTheTileOfItsState)
{
    // The tiles are 0 normal, 1 hovered, 2 pressed and 3 disabled; a hidden button draws nothing,
    // which reads as -1.
    EXPECT_EQ(drawnTile(), 0);
    move(120, 210);
    EXPECT_EQ(drawnTile(), 1);
    button.MouseDown(120, 210, kMouseLeft);
    EXPECT_EQ(drawnTile(), 2);
    button.Enabled = false;
    EXPECT_EQ(drawnTile(), 3);
    button.Visible = false;
    EXPECT_EQ(drawnTile(), -1);
}

TEST_F(GameButton, WithPushedAdjustThePressShiftsTheHoveredTile)
{
    // This image has only three tiles, and once the button is disabled the last one, tile 2, is
    // drawn.
    AddTiledImage(h, "ShiftButton", 1, 3, 40, 20);
    button.ImageName = "ShiftButton";
    button.PushedAdjustEnabled = true;
    move(120, 210);
    button.MouseDown(120, 210, kMouseLeft);
    h.BeginFrame();
    button.Draw();
    EXPECT_EQ(TileAt(h, 100, 200), -1);   // moved 2 right and 2 down
    // Shifted by 2, the 40 by 20 tile covers x 102 to 141 and y 202 to 221, so (141, 221) is its
    // last texel.
    EXPECT_EQ(TileAt(h, 102, 202), 1);
    EXPECT_EQ(TileAt(h, 141, 221), 1);
    button.Enabled = false;
    EXPECT_EQ(drawnTile(), 2);
}

// A press that was still held while the button was hidden or disabled must not click on a later release.
TEST_F(GameButton, AReleaseWhileHiddenOrDisabledEndsThePress)
{
    for (bool hide : {true, false}) {
        clicks = 0;
        button.Visible = true;
        button.Enabled = true;
        button.MouseDown(120, 210, kMouseLeft);
        ASSERT_TRUE(button.Pressed());
        if (hide) button.Visible = false;
        else button.Enabled = false;
        // This release happens while the button is hidden or disabled and must still end the
        // press.
        button.MouseUp(120, 210, kMouseLeft);
        EXPECT_FALSE(button.Pressed());
        button.Visible = true;
        button.Enabled = true;
        // A second release after the button is restored checks that no leftover press turns into a
        // click.
        button.MouseUp(120, 210, kMouseLeft);
        EXPECT_EQ(clicks, 0) << (hide ? "hidden" : "disabled");
    }
}

TEST_F(GameButton, AClickHandlerMayHideTheButton)
{
    // The handler hides the button in the middle of MouseUp. Afterwards the button must be neither
    // hovered nor pressed.
    button.OnClick = [this](TGameButton& sender) {
        ++clicks;
        sender.Visible = false;
    };
    button.MouseDown(120, 210, kMouseLeft);
    button.MouseUp(120, 210, kMouseLeft);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Hovered());
    EXPECT_FALSE(button.Pressed());
}

}  // namespace
