// Sliding windows, the confirm window, panel movers and the screen darkener.
#include "UiTestSupport.h"

#include "engine/GlobalGameTextClass.h"
#include "platform/InputCodes.h"
#include "ui/GameConfirmWindowClass.h"
#include "ui/GameCursor.h"
#include "ui/GameMenuWindowClass.h"
#include "ui/PanelMoverClass.h"
#include "ui/ScreenDarkenerClass.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

class MenuWindow : public ::testing::Test {
protected:
    MenuWindow()
        : window(h.Images)
    {
        // The options window.
        window.WindowImg = "OptionsWindow";
        window.Left = 217;
        window.Top = 183;
        window.HidingXPos = -360;
        window.ShowDir = sdToRight;
        window.MoveStep = 65;
        // Each callback appends to events or xs, so a test can check both the order of completions
        // and every X the window reports.
        window.OnShowingComplete = [this](TGameMenuWindow&) { events.push_back("shown"); };
        window.OnHidingComplete = [this](TGameMenuWindow&) { events.push_back("hidden"); };
        window.OnShownTimerReached = [this](TGameMenuWindow&) { events.push_back("timer"); };
        // Position reports are collected for every move, including the one Show makes when it puts
        // the window at its hiding spot.
        window.OnPosUpdate = [this](TGameMenuWindow&, TWindowPos pos) { xs.push_back(pos.X); };
    }
    // Updates until the window's phase leaves `phase`; the count of updates it took.
    int updatesWhile(TGameMenuWindow::TPhase phase)
    {
        // The loop stops after 1000 updates, so a window that never leaves the phase fails the
        // count check instead of hanging the test.
        int updates = 0;
        while (window.Phase() == phase && updates < 1000) {
            window.Update();
            ++updates;
        }
        return updates;
    }
    THeadless h;
    TGameMenuWindow window;
    std::vector<std::string> events;
    std::vector<int> xs;
};

TEST_F(MenuWindow, TheOptionsWindowArrivesOnItsNinthUpdate)
{
    // -999 is where the window reports itself before its first Show.
    EXPECT_EQ(window.Position().X, -999);
    window.Show();
    EXPECT_EQ(window.Position().X, -360);
    EXPECT_EQ(window.Position().Y, 183);
    // Eight steps of 65 take -360 to 160. The ninth would reach 225, past 217, so it stops on Left
    // and ends the showing.
    EXPECT_EQ(updatesWhile(TGameMenuWindow::TPhase::Showing), 9);
    // There are ten reports for nine updates because the first, -360, comes from Show itself.
    EXPECT_EQ(xs, (std::vector<int>{-360, -295, -230, -165, -100, -35, 30, 95, 160, 217}));
    EXPECT_EQ(events, (std::vector<std::string>{"shown"}));
}

TEST_F(MenuWindow, AnExactLandingTakesOneUpdateMore)
{
    struct Case {
        int Left;
        int Updates;
    };
    // -360 + 8 x 65 = 160: landing on 160 exactly completes only on the next update.
    const Case cases[] = {{150, 8}, {160, 9}, {161, 9}};
    for (const Case& c : cases) {
        // The window is not hidden between cases, so the expected counts rely on each Show
        // starting again from -360.
        window.Left = c.Left;
        window.Show();
        EXPECT_EQ(updatesWhile(TGameMenuWindow::TPhase::Showing), c.Updates) << c.Left;
        EXPECT_EQ(window.Position().X, c.Left);
    }
}

TEST_F(MenuWindow, SlidesInEveryDirectionAndBackTheWayItCame)
{
    struct Case {
        TShowDir Dir;
        int HiddenX, HiddenY;
    };
    // Each hidden spot lies on the axis of motion. The other coordinate stays at Left or Top, as
    // the checks after Hide expect.
    const Case cases[] = {{sdToRight, -400, 0}, {sdToLeft, 800, 0}, {sdToDown, 0, -400}, {sdToUp, 0, 800}};
    for (const Case& c : cases) {
        window.ShowDir = c.Dir;
        window.HidingXPos = c.HiddenX;
        window.HidingYPos = c.HiddenY;
        window.Show();
        updatesWhile(TGameMenuWindow::TPhase::Showing);
        EXPECT_EQ(window.Position().X, 217);
        EXPECT_EQ(window.Position().Y, 183);
        window.Hide();
        updatesWhile(TGameMenuWindow::TPhase::Hiding);
        const bool across = c.Dir == sdToRight || c.Dir == sdToLeft;
        EXPECT_EQ(window.Position().X, across ? c.HiddenX : 217) << c.Dir;
        EXPECT_EQ(window.Position().Y, across ? 183 : c.HiddenY) << c.Dir;
    }
    // Four directions, each adding one shown and one hidden event.
    EXPECT_EQ(events.size(), 8u);
}

TEST_F(MenuWindow, HidingAShowingWindowReversesItFromWhereItIs)
{
    window.Show();
    // Three updates: -295, -230, -165.
    for (int i = 0; i < 3; ++i) window.Update();
    ASSERT_EQ(window.Position().X, -165);
    window.Hide();
    // Hide reverses from the current spot, so the first hiding step goes 65 back to -230 rather
    // than first reaching Left.
    window.Update();
    EXPECT_EQ(window.Position().X, -230);
    // -295, then -360 exactly (still hiding), then past it and done.
    EXPECT_EQ(updatesWhile(TGameMenuWindow::TPhase::Hiding), 3);
    EXPECT_EQ(window.Position().X, -360);
    // There is no shown event, since the window never arrived.
    EXPECT_EQ(events, (std::vector<std::string>{"hidden"}));
}

// The stage result window: the timer fires 15000 ms after arriving, once per showing.
TEST_F(MenuWindow, TheShownTimerFiresOncePerShowing)
{
    window.ShownTimerEnabled = true;
    window.ShownTimeToTriggerEvent = 15000;
    window.Show();
    updatesWhile(TGameMenuWindow::TPhase::Showing);
    events.clear();
    // 15000 ms over 500 updates means each update advances the shown clock by 30 ms, and the 500th
    // update is the one that reaches 15000.
    for (int i = 0; i < 499; ++i) window.Update();
    EXPECT_TRUE(events.empty());
    window.Update();
    EXPECT_EQ(events, (std::vector<std::string>{"timer"}));
    // Later updates neither fire the timer again nor move the clock past 15000.
    for (int i = 0; i < 1000; ++i) window.Update();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_EQ(window.ShownClock(), 15000);
    // Showing again restarts the clock, so the timer fires a second time: events become timer,
    // shown, timer.
    window.Show();
    updatesWhile(TGameMenuWindow::TPhase::Showing);
    for (int i = 0; i < 500; ++i) window.Update();
    EXPECT_EQ(events.size(), 3u);   // shown again, then its timer again
}

TEST_F(MenuWindow, ResetHidesAtOnceAndEmptiesTheTag)
{
    // A single 50 by 50 tile; at 217,183 it covers the probe point 220,190.
    AddTiledImage(h, "OptionsWindow", 1, 1, 50, 50);
    window.Tag = "MENU_OPTIONS";
    window.Show();
    updatesWhile(TGameMenuWindow::TPhase::Showing);
    h.BeginFrame();
    window.Draw();
    // 0 is the window's only tile; -1 further down means nothing covers the point.
    EXPECT_EQ(TileAt(h, 220, 190), 0);
    // Reset needs no updates: the phase is Hidden at once, not Hiding.
    window.Reset();
    EXPECT_EQ(window.Phase(), TGameMenuWindow::TPhase::Hidden);
    EXPECT_EQ(window.Position().X, -360);
    EXPECT_EQ(window.Position().Y, -400);
    EXPECT_TRUE(window.Tag.empty());
    // Reset also reports its new position through OnPosUpdate.
    EXPECT_EQ(xs.back(), -360);
    h.BeginFrame();
    window.Draw();
    EXPECT_EQ(TileAt(h, 220, 190), -1);
}

class ConfirmWindow : public ::testing::Test {
protected:
    // Sets up the confirm window at 235,226. Each of the four button sheets holds four 100 by 40
    // tiles, and Build runs once before any Ask. The click callbacks log at the click, while
    // OnHidingComplete logs the answer only after the slide out.
    ConfirmWindow()
        : text(h.Images)
        , confirm(h.Images, text, sounds.Player())
    {
        for (const char* name : {"WindowYesButton", "WindowNoButton", "WindowOKButton", "WindowCancelButton"})
            AddTiledImage(h, name, 1, 4, 100, 40);
        confirm.Left = 235;
        confirm.Top = 226;
        confirm.Build();
        confirm.OnHidingComplete = [this](TGameConfirmWindow&, bool positive) {
            answers.push_back(positive ? "yes" : "no");
        };
        confirm.OnPositiveButtonClick = [this](TGameConfirmWindow&) { answers.push_back("clicked yes"); };
        confirm.OnNegativeButtonClick = [this](TGameConfirmWindow&) { answers.push_back("clicked no"); };
    }
    void updates(int count)
    {
        for (int i = 0; i < count; ++i) confirm.Update();
    }
    // Moves the cursor to the point, then presses and releases there, passing a default cursor
    // that MouseMove may change.
    void click(int x, int y)
    {
        int cursor = crDefault;
        confirm.MouseMove(x, y, cursor);
        confirm.MouseDown(x, y, kMouseLeft);
        confirm.MouseUp(x, y, kMouseLeft);
    }

    THeadless h;
    TSoundLog sounds;
    TGlobalGameText text;
    TGameConfirmWindow confirm;
    std::vector<std::string> answers;
};

TEST_F(ConfirmWindow, SlidesDownFromAboveWithItsButtonsAndAnswersOnlyOnceOut)
{
    confirm.Ask(2, pbYes, nbNo);
    EXPECT_EQ(confirm.Window().Position().Y, -150);
    updates(7);   // -150 + 7 x 55 passes 226
    ASSERT_EQ(confirm.Window().Phase(), TGameMenuWindow::TPhase::Shown);
    // The positive button spans 290..390 by 328..368, and the negative one starts at x 413.
    EXPECT_EQ(confirm.PositiveButton().Left, 235 + 55);
    EXPECT_EQ(confirm.PositiveButton().Top, 226 + 102);
    EXPECT_EQ(confirm.NegativeButton().Left, 235 + 178);

    // 300,340 falls inside the positive button, which logs at once and starts the hiding slide.
    click(300, 340);
    EXPECT_EQ(answers, (std::vector<std::string>{"clicked yes"}));
    EXPECT_EQ(confirm.Window().Phase(), TGameMenuWindow::TPhase::Hiding);
    // Going up from 226 by 55 per update, six updates reach -104 and the seventh passes -150.
    updates(6);
    EXPECT_EQ(answers.size(), 1u);   // still on its way out
    updates(1);
    EXPECT_EQ(answers, (std::vector<std::string>{"clicked yes", "yes"}));
}

TEST_F(ConfirmWindow, AButtonOfTheOtherAnswerIsDeafWhileTheWindowSlidesOut)
{
    confirm.Ask(7, pbOK, nbCancel);
    updates(7);
    // 420,340 is on the negative button. The second click, on the positive one, comes while the
    // window is already hiding and logs nothing.
    click(420, 340);
    click(300, 340);
    updates(10);
    EXPECT_EQ(answers, (std::vector<std::string>{"clicked no", "no"}));
}

TEST_F(ConfirmWindow, AsksWithTheButtonsAndTextsOfTheKind)
{
    // The button images follow the chosen answers, and the title and description come from the
    // kind number.
    confirm.Ask(3, pbOK, nbCancel);
    EXPECT_EQ(confirm.PositiveButton().ImageName, "WindowOKButton");
    EXPECT_EQ(confirm.NegativeButton().ImageName, "WindowCancelButton");
    EXPECT_EQ(confirm.Title(), "      NAMEN EXISTIERT");
    EXPECT_EQ(confirm.Description(2), "          einen neuen Namen?");
    confirm.Ask(0, pbYes, nbNo);
    EXPECT_EQ(confirm.PositiveButton().ImageName, "WindowYesButton");
    EXPECT_EQ(confirm.Description(1), "    M\xF6" "chtest du das Level noch einmal spielen?");
    EXPECT_TRUE(confirm.Description(2).empty());
    // Kind 12 yields an empty title and description.
    confirm.Ask(12, pbYes, nbNo);
    EXPECT_TRUE(confirm.Title().empty());
    EXPECT_TRUE(confirm.Description(1).empty());
}

// Kind 2 has one description line at +66; kind 3 two, at +56 and +76 (DescsGap 20).
TEST_F(ConfirmWindow, DescriptionLinesSitAroundTheirMiddle)
{
    // This is a font sheet of 61 fully white glyphs of 19 by 24, so any drawn letter leaves white
    // pixels. LoadSizes is called only after the sheet exists.
    h.Images.Add("GlobalFontWhite",
                 MakePixels(61 * 19, 24, [](int, int) { return TRgba{255, 255, 255, 255}; }), 19, 24);
    text.LoadSizes();
    struct Case {
        int Kind;
        std::vector<int> Rows;   // text rows (window + y) that hold description letters
    };
    const Case cases[] = {{2, {66}}, {3, {56, 76}}};
    for (const Case& c : cases) {
        confirm.Ask(c.Kind, pbYes, nbNo);
        h.BeginFrame();
        updates(7);
        const int left = 235 + 25, top = 226;
        for (int row : {56, 66, 76}) {
            const bool expected = std::find(c.Rows.begin(), c.Rows.end(), row) != c.Rows.end();
            bool drawn = false;
            // A row counts as drawn when any pixel in the 300 to the right of the text's left edge
            // has green above 128.
            for (int x = left; x < left + 300 && !drawn; ++x) drawn = h.Pixel(x, top + row).G > 128;
            EXPECT_EQ(drawn, expected) << "kind " << c.Kind << " row " << row;
        }
    }
}

// The axes move independently: X covers 25 pixels at 1 per update and Y covers 25 at 2 per update,
// and showing ends only when both have arrived.
TEST(PanelMover, ApproachesOnEachAxisAtItsOwnPace)
{
    TPanelMover panel;
    panel.Left = 0;
    panel.Top = 519;
    panel.HideLeft = -25;
    panel.HideTop = 544;
    panel.HorzStep = 1;
    panel.VertStep = 2;
    int updates = 0, completions = 0, reports = 0;
    panel.OnShowingCompleted = [&](TPanelMover&) { ++completions; };
    panel.OnPosUpdate = [&](TPanelMover&, TWindowPos) { ++reports; };
    panel.Show();
    while (panel.Phase() == TPanelMover::TPhase::Showing && updates < 100) {
        panel.Update();
        ++updates;
        // After 13 updates X is at -25 + 13 = -12, while Y's thirteenth step, at most 2, covered
        // the last pixel to 519.
        if (updates == 13) {
            EXPECT_EQ(panel.Position().X, -12);
            EXPECT_EQ(panel.Position().Y, 519);   // 25 by 2: the last step stops on it
        }
    }
    // The slower X axis sets the count: 25 updates.
    EXPECT_EQ(updates, 25);
    EXPECT_EQ(completions, 1);
    panel.Update();
    // The update after arrival still reports a position, giving 25 + 1.
    EXPECT_EQ(reports, 26);   // moving or not
    panel.Hide();
    for (int i = 0; i < 30; ++i) panel.Update();
    EXPECT_EQ(panel.Phase(), TPanelMover::TPhase::Hidden);
    EXPECT_EQ(panel.Position().X, -25);
    EXPECT_EQ(panel.Position().Y, 544);
    // Hiding does not fire OnShowingCompleted.
    EXPECT_EQ(completions, 1);
}

// Each Draw moves alpha 20 towards the target. Darkening starts from 20, so the first Draw gives
// 40, and it stops at 140.
TEST(ScreenDarkener, FadesToItsLimitsWithoutFlickerWhenAskedAgain)
{
    THeadless h;
    TScreenDarkener darkener(h.Images);
    // The sheet is 400 by 300, yet the probe at 799,599 shows the darkener covers the full 800 by
    // 600 screen.
    h.Images.Add("BlackRect", MakePixels(400, 300, [](int, int) { return TRgba{0, 0, 0, 255}; }));
    darkener.Darken();
    std::vector<int> alphas;
    for (int i = 0; i < 8; ++i) {
        h.BeginFrame(200, 200, 200);
        darkener.Draw();
        alphas.push_back(darkener.Alpha());
    }
    EXPECT_EQ(alphas, (std::vector<int>{40, 60, 80, 100, 120, 140, 140, 140}));
    EXPECT_LT(h.Pixel(799, 599).R, 200);   // covers the whole screen
    darkener.Darken();                      // already fully dark: stays so
    EXPECT_EQ(darkener.Alpha(), 140);
    // Lightening also moves by 20 on the next Draw.
    darkener.Lighten();
    darkener.Draw();
    EXPECT_EQ(darkener.Alpha(), 120);
    darkener.Darken();                      // while lightening: from MinAlpha again
    EXPECT_EQ(darkener.Alpha(), 20);
    // DarkenAtOnce reaches 140 without any Draw.
    darkener.DarkenAtOnce();
    EXPECT_EQ(darkener.Alpha(), 140);
    // After Off, Draw leaves the background untouched.
    darkener.Off();
    h.BeginFrame(200, 200, 200);
    darkener.Draw();
    EXPECT_EQ(h.Pixel(400, 300).R, 200);
}

}  // namespace
