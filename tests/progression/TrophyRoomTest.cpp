// The trophy room: which trophy the pointer is on, the glow and wobble of the one under it,
// earned and grey cups, the tooltip's hand-over from one trophy to the next (and to none),
// and the shine that wanders over the earned trophies.
#include "decor/TrophiesShineClass.h"
#include "engine/GameRandom.h"
#include "engine/GlobalGameTextClass.h"
#include "progression/TrophiesClass.h"
#include "progression/TrophyLayout.h"
#include "progression/TrophyToolTipClass.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Tile t of "Trophies" is filled with red 10 * (t + 1), green 80.
void addTrophyImage(THeadless& h)
{
    // The image is seven tiles across and three down, twenty-one tiles in all, and each tile's red
    // channel encodes its index. A pixel sampled on screen therefore tells which tile was drawn
    // there: tile 0 is red 10, and tile 20, the last, is red 210.
    h.Images.Add("Trophies",
                 MakePixels(7 * kTrophyTileSize, 3 * kTrophyTileSize,
                            [](int x, int y) {
                                // Row-major index: a pixel in column x / size and row y / size
                                // belongs to tile row * 7 + column. A pixel two tiles across and
                                // one down is tile 9, with red 100.
                                const int tile = (y / kTrophyTileSize) * 7 + x / kTrophyTileSize;
                                return TRgba{static_cast<std::uint8_t>(10 * (tile + 1)), 80, 0, 255};
                            }),
                 kTrophyTileSize, kTrophyTileSize);
}

// The tile whose colour is at (x, y): the renderer may round each channel down a little.
int tileAt(THeadless& h, int x, int y)
{
    // Adding 5 before the division rounds to the nearest multiple of ten, so small rounding in
    // either direction still gives the right tile. Red 207 gives 212 / 10 - 1 = 20, and red 10
    // gives 15 / 10 - 1 = 0.
    return (h.Pixel(x, y).R + 5) / 10 - 1;
}

// Each test gets a fresh headless screen carrying the coloured trophy image. The cabinet is placed
// at the panel origin, and its selection reports are forwarded to the tooltip.
class TrophyRoom : public ::testing::Test {
protected:
    TrophyRoom()
    {
        addTrophyImage(h);
        cabinet.LoadSizes();
        cabinet.SetOrigin(kTrophyPanelX, kTrophyPanelY);
        // The controller shows the tooltip of whatever the cabinet reports.
        cabinet.OnSelectionChange = [this](TTrophies& sender, int trophyIdx) {
            // Reports are kept in order. A test can then check both which indices came and that an
            // unchanged selection was not reported again.
            reported.push_back(trophyIdx);
            tooltip.Show(sender.TrophyCenter(trophyIdx), trophyIdx);
        };
    }
    // Each frame steps the cabinet before the tooltip, so the tooltip is drawn over the trophies
    // and animates in the same frame as the cabinet.
    void frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            h.BeginFrame();
            cabinet.Frame();
            tooltip.Frame();
        }
    }

    // Members are built in declaration order, so h must come first: text, cabinet and tooltip take
    // its image list in their initializers.
    THeadless h;
    TGlobalGameText text{h.Images};
    TTrophies cabinet{h.Images};
    TTrophyToolTip tooltip{h.Images, text};
    std::vector<int> reported;
};

TEST_F(TrophyRoom, TheHitBoxesFollowTheTileSizeWithEdgesInsideAndTheLowerTrophyWinsOverlaps)
{
    // The tile is 128 wide, yet trophy 3's hit box below is only 113 wide, so the boxes are not
    // whole tiles.
    EXPECT_EQ(cabinet.TrophyOrigWidth, 128);
    struct Case {
        int x, y;
        int hovered;
    };
    const Case cases[] = {
        {305, 49, 1},  {399, 143, 1},   // trophy 1's corners
        {304, 49, 0},  {305, 48, 0}, {400, 143, 0},
        {399, 144, 3},                  // trophy 3 starts at (360, 144): 360.5 and 144.5 round to even
        {360, 144, 3}, {357, 200, 15}, {358, 200, 0},
        {355, 141, 1},                  // inside trophies 1 and 15
        {355, 200, 15},
    };
    // SCOPED_TRACE labels any failure with the point tried, since one loop checks many cases. In
    // the table, one pixel past any edge of trophy 1 gives 0, and a point inside both trophies 1
    // and 15 reports 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        cabinet.MouseMove(c.x, c.y);
        EXPECT_EQ(cabinet.Hovered(), c.hovered);
    }
    // Left and Top come from the half-pixel positions in the table, which round to even: 360.5
    // becomes 360 and 144.5 becomes 144.
    const TTrophies::TBox box = cabinet.HitBox(3);
    EXPECT_EQ(box.Left, 360);
    EXPECT_EQ(box.Top, 144);
    EXPECT_EQ(box.Width, 113);
}

TEST_F(TrophyRoom, TheSelectionIsReportedOnlyWhenItChangesAndNoneIs21)
{
    // Five moves give three reports. The first point, on trophy 1, reports 1; the second is still
    // on 1 and reports nothing; (10, 10) reports none; (11, 10) is still none; (399, 144) reports
    // 3.
    cabinet.MouseMove(350, 90);
    cabinet.MouseMove(351, 91);
    cabinet.MouseMove(10, 10);
    cabinet.MouseMove(11, 10);
    cabinet.MouseMove(399, 144);
    EXPECT_EQ(reported, (std::vector<int>{1, kNoTrophySelected, 3}));
}

TEST_F(TrophyRoom, HoveringAwayFromEveryTrophyFadesTheTooltipAndShowsNone)
{
    cabinet.MouseMove(350, 90);
    // Thirty frames are enough for trophy 1's tip to rise fully to alpha 1.
    frames(30);
    ASSERT_EQ(tooltip.Current().Kind, 1);
    EXPECT_EQ(tooltip.Current().Pos, (TPoint{122 + 166 + 64 + 100, 3 + 29 + 64 + 2}));
    EXPECT_FLOAT_EQ(tooltip.Current().Alpha, 1.0f);

    // Leaving every trophy hands trophy 1's tip to Previous and leaves kind 0 as Current. Previous
    // then falls by 0.1 a frame, 0.9 after one frame and 0.5 after five, and is 0 by the eleventh
    // frame, while Current stays at 0 throughout.
    cabinet.MouseMove(10, 10);
    EXPECT_EQ(tooltip.Current().Kind, 0);
    EXPECT_EQ(tooltip.Previous().Kind, 1);
    std::vector<float> fading;
    for (int i = 0; i < 11; ++i) {
        frames(1);
        fading.push_back(tooltip.Previous().Alpha);
        EXPECT_EQ(tooltip.Current().Alpha, 0.0f);
    }
    EXPECT_NEAR(fading[0], 0.9f, 1e-5);
    EXPECT_NEAR(fading[4], 0.5f, 1e-5);
    EXPECT_EQ(fading.back(), 0.0f);
}

TEST_F(TrophyRoom, ANewTooltipRisesFromItsSixthFrameWhileTheOldOneFalls)
{
    // A tip shown fresh stays at 0 for five frames, then rises by 0.06 a frame: 0.06 on the sixth
    // frame and 0.18 on the eighth.
    tooltip.Show(TPoint{300, 100}, 4);
    std::vector<float> rising;
    for (int i = 0; i < 8; ++i) {
        tooltip.Frame();
        rising.push_back(tooltip.Current().Alpha);
    }
    for (int i = 0; i < 5; ++i) EXPECT_EQ(rising[static_cast<std::size_t>(i)], 0.0f) << "frame " << i + 1;
    EXPECT_NEAR(rising[5], 0.06f, 1e-6);
    EXPECT_NEAR(rising[7], 0.18f, 1e-6);

    // A replaced tip keeps its alpha of 0.18 and falls by 0.1 a frame, to 0.08 and then to 0
    // rather than -0.02. The new tip is still at 0 after its first frame.
    tooltip.Show(TPoint{300, 300}, 9);
    EXPECT_EQ(tooltip.Previous().Kind, 4);
    EXPECT_NEAR(tooltip.Previous().Alpha, 0.18f, 1e-6);   // keeps its alpha
    tooltip.Frame();
    EXPECT_NEAR(tooltip.Previous().Alpha, 0.08f, 1e-6);
    tooltip.Frame();
    EXPECT_EQ(tooltip.Previous().Alpha, 0.0f);
    EXPECT_EQ(tooltip.Current().Alpha, 0.0f);
}

TEST_F(TrophyRoom, ATooltipThatWouldLeaveTheScreenOpensOnTheTrophysLeft)
{
    const TPoint center = cabinet.TrophyCenter(14);   // near the right edge
    tooltip.Show(center, 14);
    // Near the right edge, the tip is placed 100 + 198 to the left of the trophy's centre, and it
    // must still start on screen.
    EXPECT_EQ(tooltip.Current().Pos.X, center.X - 100 - 198);
    EXPECT_GE(tooltip.Current().Pos.X, 0);
}

TEST_F(TrophyRoom, EarnedTrophiesShowTheirTileOthersTheGreyCupAndTheHoveredOneGlows)
{
    // Only trophy 1 is earned. Its centre samples tile 0, while unearned trophy 2 samples tile 20,
    // the grey cup.
    std::array<bool, 20> earned{};
    earned[0] = true;
    cabinet.SetEarned(earned);
    frames(1);
    const TPoint one = cabinet.TrophyCenter(1), two = cabinet.TrophyCenter(2);
    EXPECT_EQ(tileAt(h, one.X, one.Y), 0);
    EXPECT_EQ(tileAt(h, two.X, two.Y), 20);

    // While the pointer is on a trophy, its highlight rises by 25 a frame and stops at 100. The
    // green above 80 shows the yellow cup added over the tile's green of 80.
    cabinet.MouseMove(one.X, one.Y);
    std::vector<int> highlight;
    for (int i = 0; i < 5; ++i) {
        frames(1);
        highlight.push_back(cabinet.Highlight(1));
    }
    EXPECT_EQ(highlight, (std::vector<int>{25, 50, 75, 100, 100}));
    EXPECT_GT(h.Pixel(one.X, one.Y).G, 80) << "the grey cup is added over it in yellow";

    // Once the pointer leaves, the highlight falls by 9 a frame, from 100 to 91 and down to 10,
    // and is 0 from the eleventh frame on.
    cabinet.MouseMove(5, 5);
    highlight.clear();
    for (int i = 0; i < 12; ++i) {
        frames(1);
        highlight.push_back(cabinet.Highlight(1));
    }
    EXPECT_EQ(highlight, (std::vector<int>{91, 82, 73, 64, 55, 46, 37, 28, 19, 10, 0, 0}));
}

TEST_F(TrophyRoom, AWobbleStartsFullOnHoverAndDiesDown)
{
    const TPoint five = cabinet.TrophyCenter(5);
    // Hovering starts trophy 5's wobble, and leaving at once does not stop it. The wobble must
    // peak between 1 and 5, settle at exactly zero by frame 52, and never touch trophy 6.
    cabinet.MouseMove(five.X, five.Y);
    cabinet.MouseMove(5, 5);
    float widest = 0;
    int still = 0;
    for (int frame = 1; frame <= 80; ++frame) {
        frames(1);
        widest = std::max(widest, std::fabs(cabinet.Wobble(5)));
        // still keeps the first frame after the fifth at which the wobble is exactly zero.
        if (!still && cabinet.Wobble(5) == 0.0f && frame > 5) still = frame;
    }
    EXPECT_GT(widest, 1.0f);
    EXPECT_LE(widest, 5.0f);
    EXPECT_GT(still, 0);
    EXPECT_LE(still, 52) << "the swing shrinks by 0.1 a frame on each side";
    EXPECT_EQ(cabinet.Wobble(6), 0.0f);

    cabinet.MouseMove(five.X, five.Y);
    frames(3);
    // StopAllWobbles clears both the wobble and the highlight at once, even while the trophy is
    // still hovered.
    cabinet.StopAllWobbles();
    EXPECT_EQ(cabinet.Wobble(5), 0.0f);
    EXPECT_EQ(cabinet.Highlight(5), 0);
}

// With nothing earned, RandomEarnedTrophy gives 0 and the shine stays invisible. It still asks for
// a new spot at the start and then on a timer, three times in 300 frames.
TEST(TrophiesShine, WandersOverEarnedTrophiesAndStaysHiddenWithNone)
{
    THeadless h;
    TTrophies cabinet(h.Images);
    TTrophiesShine shine(h.Images);
    int requests = 0;
    shine.OnNewPosAndSizeRequest = [&](TTrophiesShine&, TPoint& pos, float& size) {
        ++requests;
        cabinet.ShineSpot(pos, size);
    };

    EXPECT_EQ(cabinet.RandomEarnedTrophy(), 0);
    shine.Start();
    for (int i = 0; i < 300; ++i) {
        shine.Frame();
        EXPECT_EQ(shine.Alpha(), 0);
    }
    EXPECT_EQ(requests, 3);   // at the start and every 3500 ms

    std::array<bool, 20> earned{};
    // The array is zero-based while trophy numbers start at 1, so slot 6 is trophy 7. Once seeded,
    // every pick is that single earned trophy, and Start places the shine at its centre with size
    // 100 * 1.305.
    earned[6] = true;
    cabinet.SetEarned(earned);
    LooksRandomSeed(3);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(cabinet.RandomEarnedTrophy(), 7);
    shine.Start();
    EXPECT_EQ(shine.Pos(), cabinet.TrophyCenter(7));
    EXPECT_FLOAT_EQ(shine.Size(), 100 * 1.305f);
    int brightest = 0;
    // Over 116 frames the alpha never exceeds MaxShineAlpha and reaches at least MinShineAlpha. By
    // the end it is below 10 again, and Stop zeroes it at once.
    for (int i = 0; i < 116; ++i) {
        shine.Frame();
        brightest = std::max(brightest, shine.Alpha());
        EXPECT_LE(shine.Alpha(), shine.MaxShineAlpha);
    }
    EXPECT_GE(brightest, shine.MinShineAlpha);
    EXPECT_LT(shine.Alpha(), 10) << "it fades out before it moves on";
    shine.Stop();
    EXPECT_EQ(shine.Alpha(), 0);
}

}  // namespace
