// The decorations level selection shows beside their levels: where they stand, and how a won
// level's differs from one still to win.
#include "decor/LevelSelBGPlantsClass.h"
#include "engine/ImageTable.h"
#include "support/Headless.h"

#include <gtest/gtest.h>

namespace {

constexpr TRgba kRed{255, 0, 0, 255};
constexpr std::uint8_t kGrey = 128;

}  // namespace

TEST(LevelSelPlants, AWonLevelsPlantShowsInColourOneStillToWinAsADarkShapeBothAcrossTheTrail)
{
    THeadless h;
    for (std::string_view name : {Img("ElosCastleBase"), Img("ElosSunFlowers"), Img("ElosCastleRoof")}) {
        const TImageRow& row = *FindImageRow(name);
        h.Images.Add(std::string(name), MakePixels(row.TileWidth, row.TileHeight, [](int, int) { return kRed; }));
    }
    TLevelSelBGPlants plants(h.Images);
    // A straight trail along y = 319.5 (dot middles); the third level is the boss's.
    const TTrailDot dots[] = {{{100, 300}, false, "ElosCastleBase", true},
                              {{200, 300}, false, "ElosSunFlowers", false},
                              {{300, 300}, true, "ElosCastleRoof", true},
                              {{400, 300}, false, "", false}};
    plants.SetDots(dots);
    ASSERT_EQ(plants.PlantCount(), 3);

    h.BeginFrame(kGrey, kGrey, kGrey);
    plants.Frame();
    const struct {
        int x, y;
        bool red, dark;
    } spots[] = {
        {120, 270, true, false},    // won: in colour, above the trail
        {120, 241, false, false},   // the picture fits its box: nothing this far up
        {220, 270, false, true},    // still to win: a shape darker than the ground
        {320, 370, true, false},    // the boss's mark stands above, so its plant below
        {320, 270, false, false},
        {420, 270, false, false},   // a level bringing nothing shows nothing
    };
    for (const auto& spot : spots) {
        SCOPED_TRACE(testing::Message() << spot.x << ", " << spot.y);
        const TRgba p = h.Pixel(spot.x, spot.y);
        EXPECT_EQ(p.R > 200 && p.G < 60, spot.red) << int(p.R) << " " << int(p.G);
        EXPECT_EQ(p.R < 100 && p.G < 100, spot.dark) << int(p.R) << " " << int(p.G);
    }
}
