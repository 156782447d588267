// The trophy and incentive announcements: where their windows come to rest, what they show,
// and that OK sends them away once, reporting each step of the way.
#include "board/GeneralDataClass.h"
#include "engine/GlobalGameTextClass.h"
#include "platform/InputCodes.h"
#include "progression/IncentiveAnnouncerClass.h"
#include "progression/TrophyAnnouncerClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Tile t of the image is filled with red 10 * (t + 1), green 80.
void addTiles(THeadless& h, const std::string& name, int columns, int rows, int tileSize)
{
    h.Images.Add(name,
                 MakePixels(columns * tileSize, rows * tileSize,
                            [=](int x, int y) {
                                // Tiles are numbered row by row from the top left. Tile 0 gets red
                                // 10, and the 21st tile of a 7 by 3 sheet gets 210.
                                const int tile = (y / tileSize) * columns + x / tileSize;
                                return TRgba{static_cast<std::uint8_t>(10 * (tile + 1)), 80, 0, 255};
                            }),
                 tileSize, tileSize);
}

// The tile whose colour is at (x, y): the renderer may round each channel down a little.
int tileAt(THeadless& h, int x, int y)
{
    // Adding 5 before dividing tolerates a drop of up to 4 in red. For example, red 108 gives 113
    // / 10 − 1 = 10.
    return (h.Pixel(x, y).R + 5) / 10 - 1;
}

template <typename TAnnouncer>
struct TRun {
    explicit TRun(TAnnouncer& a)
        : announcer(a)
    {
        // The hooks capture this, so a TRun must stay at the address where it was built for as
        // long as the announcer can fire them.
        a.OnWindowStartShowing = [this](TAnnouncer&) { events.push_back("showing"); };
        a.OnWindowStartHiding = [this](TAnnouncer&) { events.push_back("hiding"); };
        a.OnWindowHidingComplete = [this](TAnnouncer&) { events.push_back("gone"); };
    }
    void frames(THeadless& h, int count)
    {
        for (int i = 0; i < count; ++i) {
            // BeginFrame comes before each Frame, so drawing and motion advance together.
            h.BeginFrame();
            announcer.Frame();
        }
    }
    void clickOk()
    {
        TGameButton& ok = announcer.Window().OkButton();
        // The press and release land 5 pixels inside the button's top-left corner.
        announcer.MouseDown(ok.Left + 5, ok.Top + 5, kMouseLeft);
        announcer.MouseUp(ok.Left + 5, ok.Top + 5, kMouseLeft);
    }
    TAnnouncer& announcer;
    std::vector<std::string> events;
};

TEST(TrophyAnnouncer, DropsInWithTheTrophyAndLeavesOnOkOnce)
{
    THeadless h;
    TGlobalGameText text(h.Images);
    addTiles(h, "Trophies", 7, 3, 128);
    TTrophyAnnouncer announcer(h.Images, text, TPlaySound());
    TRun<TTrophyAnnouncer> run(announcer);

    // Kinds 0 and 21 are refused: nothing shows and no event is reported.
    announcer.Show(0);
    announcer.Show(21);
    EXPECT_FALSE(announcer.Showing());
    EXPECT_TRUE(run.events.empty());

    announcer.Show(tk500Fruits);
    EXPECT_TRUE(announcer.Showing());
    // The window starts above the screen at y −350 and drops in.
    EXPECT_EQ(announcer.Window().Position().Y, -350);
    run.frames(h, 20);
    EXPECT_EQ(announcer.Window().Position().X, 232);
    EXPECT_EQ(announcer.Window().Position().Y, 146);
    EXPECT_EQ(announcer.Window().OkButton().Left, 232 + 119);
    EXPECT_EQ(announcer.Window().OkButton().Top, 146 + 259);
    // Half of a 128-pixel tile is added, so the sample lands at the trophy's centre.
    EXPECT_EQ(tileAt(h, 232 + 104 + 64, 146 + 55 + 64), 10) << "for kind 11";

    run.clickOk();
    run.clickOk();   // on its way out: ignored
    run.frames(h, 20);
    // The second click and the 20 extra frames added no further events.
    EXPECT_EQ(run.events, (std::vector<std::string>{"showing", "hiding", "gone"}));
    EXPECT_FALSE(announcer.Showing());
    // The kind stays after the window has gone.
    EXPECT_EQ(announcer.Kind(), tk500Fruits);
}

TEST(TrophyAnnouncer, ResetTakesTheWindowAwayAtOnceWithoutReports)
{
    THeadless h;
    TGlobalGameText text(h.Images);
    TTrophyAnnouncer announcer(h.Images, text, TPlaySound());
    TRun<TTrophyAnnouncer> run(announcer);
    announcer.Show(tk30Flowers);
    run.frames(h, 3);
    announcer.Reset();
    EXPECT_FALSE(announcer.Showing());
    // Reset clears the kind to 0 and reports neither hiding nor gone, even after frames run.
    EXPECT_EQ(announcer.Kind(), 0);
    run.frames(h, 10);
    EXPECT_EQ(run.events, std::vector<std::string>{"showing"});
}

TEST(IncentiveAnnouncer, ShowsTheNewObjectsIconAndLeavesOnOk)
{
    THeadless h;
    TGlobalGameText text(h.Images);
    addTiles(h, "IncentiveIcons", 3, 3, 100);
    TIncentiveAnnouncer announcer(h.Images, text, TPlaySound());
    TRun<TIncentiveAnnouncer> run(announcer);

    // With a 3 by 3 sheet of nine icons, kind 10 is refused.
    announcer.Show(10);
    EXPECT_FALSE(announcer.Showing());
    announcer.Show(8);   // the broom
    run.frames(h, 20);
    EXPECT_EQ(announcer.Window().Position().X, 271);
    EXPECT_EQ(announcer.Window().Position().Y, 130);
    // Half of a 100-pixel tile is added here, so the sample lands in the middle of icon 7.
    EXPECT_EQ(tileAt(h, 271 + 117 + 50, 130 + 93 + 50), 7) << "for kind 8";
    run.clickOk();
    run.frames(h, 20);
    EXPECT_EQ(run.events, (std::vector<std::string>{"showing", "hiding", "gone"}));
}

}  // namespace
