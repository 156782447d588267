// The story told in six comic strips: the maid Elowa frees the fairy Vevi from a web on the
// fruit quay and is given a bare little island, but five monsters have locked the islands'
// fruit in enchanted crates. After each boss is beaten the crates of its island open and its
// colours come back; on the way the jungle drops its pine cones and Luna, the queen of the
// fairies, appears, and at the end she crowns Elowa princess of her own island. Every picture
// is composed from the kit in StoryPaint, its subject at the middle the game zooms about; the
// pictures carry no words, the game narrates them. Also the story scene's own pieces: the
// band behind the pictures, the black masks and the corner panel's two buttons.
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "StoryPaint.h"
#include "WidgetPaint.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using TScene = std::function<void(cairo_t*)>;

constexpr double W = kStoryWidth, H = kStoryHeight;

// ---- Scenes every island's strip tells in its own place.

// The boss lies beaten, the heroine cheers and Vevi flies over.
void bossBeaten(cairo_t* cr, int island)
{
    PaintBackdrop(cr, IslandBackdrop(island));
    Drain(cr, W, H, 0.45);
    PaintBoss(cr, island, 470, 300, 0.95, true);
    PaintElowa(cr, 230, 322, 0.5, {TElowaPose::Cheer});
    PaintVevi(cr, 340, 120, 0.95, -8);
    PaintSparkles(cr, 300, 110, 50, 5, 31u + island);
}

// The enchanted crates fly open and the fruit bursts out.
void cratesOpen(cairo_t* cr, int island)
{
    PaintBackdrop(cr, IslandBackdrop(island));
    Drain(cr, W, H, 0.2);
    const int styles[] = {1, 2, 3};
    PaintCrate(cr, styles[(island + 0) % 3], 240, 262, 86, TCrateState::Open, island);
    PaintCrate(cr, styles[(island + 2) % 3], 560, 262, 86, TCrateState::Open, island + 3);
    PaintCrate(cr, styles[(island + 1) % 3], 400, 240, 112, TCrateState::Open, island + 1);
    PaintSparkles(cr, 400, 150, 260, 14, 41u + island);
}

// The island in its full colours again, the two friends glad in the middle.
void coloursBack(cairo_t* cr, int island)
{
    PaintBackdrop(cr, IslandBackdrop(island));
    PaintSparkles(cr, 400, 140, 380, 22, 53u + island);
    for (int k = 0; k < 6; ++k)
        PaintFlyingFruit(cr, (island + k) % 6 + 1, 110 + k * 116, 300 - (k % 2) * 14, 40, (k - 3) * 12);
    PaintElowa(cr, 400, 322, 0.55, {TElowaPose::Cheer});
    PaintVevi(cr, 530, 130, 1.05, 10);
}

// Back home, the heroine's own island grows a little greener.
void homeGrows(cairo_t* cr, int stage)
{
    PaintBackdrop(cr, TBackdrop::HomeIsland);
    for (int k = 0; k < 2 + stage * 2; ++k) {
        const double x = k % 2 ? 400 + 90 + k * 26 : 400 - 90 - k * 26;
        PaintFlower(cr, k % 6 + 1, x, 290 - (k % 3) * 10, 46);
    }
    // Each island set free brings something more: a crate of fruit, a palm's shade, friends.
    if (stage >= 2) PaintCrate(cr, 1, 190, 262, 64, TCrateState::Plain, stage);
    if (stage >= 3) PaintCrate(cr, 3, 610, 266, 58, TCrateState::Plain, stage + 2);
    if (stage >= 4) PaintSmallFairies(cr, 400, 110, 260, 3, 2);
    PaintElowa(cr, 400, 318, 0.52, {TElowaPose::Wave});
    PaintVevi(cr, 530, 140, 1.0, 6);
    PaintSparkles(cr, 400, 200, 220, 10, 61u + stage);
}

// Over the sea the next island waits, still grey.
void nextIsland(cairo_t* cr, int next)
{
    PaintBackdrop(cr, TBackdrop::Sea);
    // The island on the other side each time, so the crossings do not look alike.
    const bool islandLeft = next % 2 == 1;
    const double islandX = islandLeft ? 260 : 540, heroineX = islandLeft ? 550 : 250;
    SoftLight(cr, islandX, 150, 120, Hex(0x9a4ae8), 0.45);
    PaintDistantIsland(cr, next, islandX, 160, 0.95, 0.8);
    PaintElowa(cr, heroineX, 330, 0.56, {TElowaPose::Point, islandLeft});
    PaintVevi(cr, islandLeft ? 430 : 370, 110, 0.95, islandLeft ? -12 : 12);
}

// Off they sail, towards the next island.
void sailOn(cairo_t* cr, int next, TBackdrop backdrop = TBackdrop::Sea)
{
    PaintBackdrop(cr, backdrop);
    if (next <= 5) PaintDistantIsland(cr, next, 690, backdrop == TBackdrop::Sea ? 132 : 200, 0.42, 0.8);
    PaintSailing(cr, 400, 288, 0.88);
}

// ---- Strip 1: the opening.

void s1Quay(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Harbour);
    PaintCrate(cr, 1, 110, 262, 70, TCrateState::Plain, 3);
    PaintCrate(cr, 1, 190, 282, 62, TCrateState::Plain, 1);
    PaintCrate(cr, 1, 690, 262, 70, TCrateState::Plain, 5);
    PaintCrate(cr, 1, 614, 284, 60, TCrateState::Plain, 2);
    PaintElowa(cr, 400, 318, 0.56, {TElowaPose::Carry, false, false, true});
}

void s1Web(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Harbour);
    for (const double x : {300.0, 500.0}) {
        PaintCrate(cr, 1, x, 270, 80, TCrateState::Plain, 0);
        PaintCrate(cr, 1, x, 190, 80, TCrateState::Plain, 0);
    }
    PaintVevi(cr, 400, 176, 1.3, -24, false);
    PaintWeb(cr, 320, 70, 480, 270, false);
    PaintElowa(cr, 660, 318, 0.46, {TElowaPose::Rest, true});
    PaintSpider(cr, 455, 110, 22, 0.2, 0.5);
}

void s1Free(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Harbour);
    PaintCrate(cr, 1, 560, 270, 80, TCrateState::Plain, 0);
    PaintCrate(cr, 1, 560, 190, 80, TCrateState::Plain, 0);
    PaintVevi(cr, 450, 168, 1.2, -8, false);
    PaintWeb(cr, 380, 84, 524, 256, true);
    PaintElowa(cr, 290, 330, 0.6, {TElowaPose::Reach});
    PaintSparkles(cr, 440, 160, 60, 5, 3);
}

void s1Thanks(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Harbour);
    PaintSparkles(cr, 420, 150, 140, 16, 5);
    PaintVevi(cr, 430, 150, 1.6, 12);
    PaintElowa(cr, 230, 330, 0.58, {TElowaPose::Wave});
    PaintCrate(cr, 1, 660, 278, 66, TCrateState::Plain, 4);
}

void s1Gift(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::BareIsland);
    PaintSparkles(cr, 400, 170, 200, 18, 7);
    PaintElowa(cr, 345, 230, 0.24, {TElowaPose::Cheer});
    PaintVevi(cr, 470, 130, 0.75, 10);
}

void s1Monsters(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Sea);
    const double xs[] = {90, 245, 400, 555, 710};
    for (int island = 1; island <= 5; ++island) PaintDistantIsland(cr, island, xs[island - 1], 236, 0.62);
    Drain(cr, W, H, 0.75);
    for (int island = 1; island <= 5; ++island) {
        SoftLight(cr, xs[island - 1], 150, 80, Hex(0x9a4ae8), 0.5);
        PaintBoss(cr, island, xs[island - 1], 200, 0.45, false);
    }
}

void s1Locked(cairo_t* cr)
{
    PaintBackdrop(cr, IslandBackdrop(1));
    Drain(cr, W, H, 0.7);
    PaintCrate(cr, 1, 240, 230, 90, TCrateState::Enchanted, 0);
    PaintCrate(cr, 3, 560, 230, 90, TCrateState::Enchanted, 0);
    PaintCrate(cr, 2, 400, 200, 116, TCrateState::Enchanted, 0);
}

void s1SailOut(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Sea);
    PaintDistantIsland(cr, 6, 110, 150, 0.5);
    PaintDistantIsland(cr, 1, 700, 136, 0.4);
    PaintSailing(cr, 400, 288, 0.9);
}

// ---- Strip 4's own scenes: the jungle's pine cones and the queen of the fairies.

void s4Cones(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Island3);
    PaintElowa(cr, 400, 325, 0.56, {TElowaPose::Rest});
    const double cones[][4] = {{392, 60, 46, 20}, {300, 120, 36, -30}, {500, 96, 38, 40}, {560, 200, 34, -10}};
    for (const auto& cone : cones) {
        for (int line = 0; line < 3; ++line) {
            cairo_move_to(cr, cone[0] - 8 + line * 8, cone[1] - 30);
            cairo_line_to(cr, cone[0] - 8 + line * 8, cone[1] - 52);
        }
        SetColor(cr, Hex(0xffffff), 0.7);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        PaintPineCone(cr, cone[0], cone[1], cone[2], cone[3]);
    }
    PaintVevi(cr, 230, 140, 0.95, -10);
}

void s4ConeCaught(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Island3);
    for (int k = 0; k < 7; ++k) PaintPineCone(cr, 250 + k * 50, 300 - (k % 2) * 8, 34, k * 25 - 60);
    PaintElowa(cr, 400, 318, 0.55, {TElowaPose::Cheer});
    PaintPineCone(cr, 400 + (194 - 110) * 0.55, 318 - (400 - 44) * 0.55 - 14, 40, 0);
    PaintVevi(cr, 560, 140, 1.0, 14);
}

void s4TellsOfLuna(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Island3);
    PaintElowa(cr, 220, 330, 0.55, {TElowaPose::Rest});
    PaintVevi(cr, 360, 190, 1.25, -6);
    PaintThought(cr, 520, 120, 82, 390, 160);
    cairo_save(cr);
    cairo_arc(cr, 520, 120, 80, 0, 2 * M_PI);
    cairo_clip(cr);
    PaintBackdrop(cr, TBackdrop::Moonlight);
    PaintLuna(cr, 520, 122, 0.95);
    cairo_restore(cr);
}

void s4LunaAppears(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Moonlight);
    PaintSparkles(cr, 400, 150, 170, 16, 9);
    PaintLuna(cr, 400, 150, 1.6);
    PaintElowa(cr, 180, 330, 0.5, {TElowaPose::Rest});
    PaintVevi(cr, 610, 200, 0.85, -10);
}

void s4Blessing(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Moonlight);
    SoftLight(cr, 400, 0, 260, Hex(0xe8d0ff), 0.6);
    PaintElowa(cr, 400, 533, 1.1, {TElowaPose::Rest});
    PaintSparkles(cr, 400, 140, 220, 22, 11);
}

// ---- Strip 6: the ending.

void s6AllIslands(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Sea);
    const double xs[] = {90, 245, 400, 555, 710};
    for (int island = 1; island <= 5; ++island) {
        SoftLight(cr, xs[island - 1], 230, 90, Hex(0xfff2b0), 0.5);
        PaintDistantIsland(cr, island, xs[island - 1], 236, 0.62);
    }
    PaintSparkles(cr, 400, 150, 380, 24, 13);
    PaintVevi(cr, 400, 100, 0.9, 8);
}

void s6LunaComes(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::HomeIsland);
    cairo_rectangle(cr, 0, 0, W, H);
    SetColor(cr, Hex(0x2a1a5a), 0.35);
    cairo_fill(cr);
    PaintSmallFairies(cr, 400, 140, 300, 6, 2.2);
    PaintLuna(cr, 400, 140, 1.6);
    PaintElowa(cr, 230, 325, 0.5, {TElowaPose::Wave});
    PaintVevi(cr, 580, 200, 0.85, -10);
}

void s6Crowning(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::HomeIsland);
    PaintSparkles(cr, 360, 120, 90, 12, 17);
    PaintElowa(cr, 340, 325, 0.56, {TElowaPose::Rest, false, true});
    PaintLuna(cr, 500, 140, 1.45);
    PaintSmallFairies(cr, 420, 80, 220, 4, 2);
}

void s6Princess(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::HomeIsland);
    PaintElowa(cr, 400, 533, 1.1, {TElowaPose::Rest, false, true});
    PaintSparkles(cr, 400, 60, 120, 14, 19);
}

void s6Party(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::HomeIsland);
    for (int k = 0; k < 8; ++k) PaintFlower(cr, k % 6 + 1, 60 + k * 98, 296 - (k % 2) * 18, 50);
    for (int k = 0; k < 6; ++k) PaintFlyingFruit(cr, k + 1, 150 + k * 100, 60 + (k % 2) * 40, 36, k * 30);
    PaintSmallFairies(cr, 400, 150, 330, 7, 2.1);
    PaintElowa(cr, 400, 320, 0.55, {TElowaPose::Cheer, false, true});
    PaintVevi(cr, 540, 130, 1.0, 12);
}

void s6Garden(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::HomeIsland);
    for (int row = 0; row < 2; ++row)
        for (int k = 0; k < 9; ++k) PaintFlower(cr, (k + row) % 6 + 1, 40 + k * 90 + row * 45, 250 + row * 50, 44 + row * 8);
    PaintCrate(cr, 3, 180, 250, 70, TCrateState::Plain, 2);
    PaintCrate(cr, 2, 620, 250, 70, TCrateState::Plain, 6);
    PaintElowa(cr, 400, 315, 0.5, {TElowaPose::Carry, false, true, true});
    PaintSmallFairies(cr, 400, 110, 280, 5, 2);
}

void s6Evening(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Sunset);
    PaintSailing(cr, 400, 222, 0.6);
}

// The last picture, the whole screen: the three on her beach at sunset; its lower part stays
// calm and dark for the narration.
void s6Sunset(cairo_t* cr)
{
    PaintBackdrop(cr, TBackdrop::Sunset, 800, 600);
    PaintSmallFairies(cr, 400, 170, 340, 6, 2.4);
    PaintElowa(cr, 285, 440, 0.62, {TElowaPose::Wave, false, true});
    PaintVevi(cr, 525, 285, 1.25, 8);
    FinishPicture(cr, 800, 600);
    cairo_rectangle(cr, 0, 430, 800, 170);
    cairo_pattern_t* calm = cairo_pattern_create_linear(0, 430, 0, 520);
    AddStop(calm, 0, Hex(0x1a1020), 0);
    AddStop(calm, 1, Hex(0x1a1020), 0.7);
    cairo_set_source(cr, calm);
    cairo_fill(cr);
    cairo_pattern_destroy(calm);
}

// ---- The strips, picture by picture.

std::vector<std::vector<TScene>> strips()
{
    auto island = [](void (*scene)(cairo_t*, int), int n) { return TScene([scene, n](cairo_t* cr) { scene(cr, n); }); };
    return {
        {s1Quay, s1Web, s1Free, s1Thanks, s1Gift, s1Monsters, s1Locked, s1SailOut},
        {island(bossBeaten, 1), island(cratesOpen, 1), island(coloursBack, 1), island(homeGrows, 1),
         island(nextIsland, 2), [](cairo_t* cr) { sailOn(cr, 2); }},
        {island(bossBeaten, 2), island(cratesOpen, 2), island(coloursBack, 2), island(homeGrows, 2),
         island(nextIsland, 3), [](cairo_t* cr) { sailOn(cr, 3); }},
        {island(bossBeaten, 3), island(cratesOpen, 3), island(coloursBack, 3), s4Cones, s4ConeCaught, s4TellsOfLuna,
         s4LunaAppears, island(homeGrows, 3), s4Blessing, [](cairo_t* cr) { sailOn(cr, 4, TBackdrop::Moonlight); }},
        {island(bossBeaten, 4), island(cratesOpen, 4), island(coloursBack, 4), island(homeGrows, 4),
         island(nextIsland, 5), [](cairo_t* cr) { sailOn(cr, 5); }},
        {island(bossBeaten, 5), island(cratesOpen, 5), island(coloursBack, 5), s6AllIslands, s6LunaComes, s6Crowning,
         s6Princess, s6Party, s6Garden, s6Evening, s6Sunset},
    };
}

// ---- The story scene's pieces.

void paintStoryBG(cairo_t* cr, int)
{
    cairo_rectangle(cr, 0, 0, W, H);
    FillVertical(cr, 0, H, Hex(0x1c1650), Hex(0x3a2a6a));
    SoftLight(cr, W / 2, H / 2, 360, Hex(0x6a4aa8), 0.55);
    TScatter scatter(3);
    for (int k = 0; k < 70; ++k) {
        cairo_arc(cr, scatter.Range(0, W), scatter.Range(0, H), scatter.Range(0.5, 1.5), 0, 2 * M_PI);
        SetColor(cr, Hex(0xffffff), scatter.Range(0.2, 0.6));
        cairo_fill(cr);
    }
    for (int k = 0; k < 8; ++k) Twinkle(cr, scatter.Range(30, W - 30), scatter.Range(20, H - 20), scatter.Range(4, 7), 0.6);
}

// Drawn at twice its size: row 0 covers the top of the screen down to the picture (its top 57
// rows only), row 1 the band below it.
void paintStoryBGMask(cairo_t* cr, int tile)
{
    cairo_rectangle(cr, 0, 0, 400, tile == 0 ? 57 : 81);
    SetColor(cr, Hex(0x000000));
    cairo_fill(cr);
}

void paintSkipButton(cairo_t* cr, int tile)
{
    PaintButton(cr, 110, 42, Hex(0x3f8fd8), ButtonStateOfTile(tile), "\xDC" "BERSPRINGEN");
}

void paintDoneButton(cairo_t* cr, int tile)
{
    PaintButton(cr, 110, 42, Hex(0x4caf3a), ButtonStateOfTile(tile), "WEITER");
}

}  // namespace

void RegisterStoryArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Story");
    catalog.Add("StoryBG", paintStoryBG, {1, 1, 800, 325});
    catalog.Add("StoryBGMask", paintStoryBGMask, {1, 2, 400, 81});
    catalog.Add("StorySkipButton", paintSkipButton, {1, 3, 110, 42});
    catalog.Add("StoryDoneButton", paintDoneButton, {1, 3, 110, 42});
    const auto all = strips();
    for (int strip = 1; strip <= static_cast<int>(all.size()); ++strip) {
        const auto& pictures = all[static_cast<std::size_t>(strip - 1)];
        for (int picture = 1; picture <= static_cast<int>(pictures.size()); ++picture) {
            const TScene scene = pictures[static_cast<std::size_t>(picture - 1)];
            const bool last = strip == 6 && picture == 11;
            const double w = 800, h = last ? 600 : H;
            catalog.Add(StoryPictureName(strip, picture),
                        [scene, last, w, h](cairo_t* cr, int) {
                            scene(cr);
                            if (!last) FinishPicture(cr, w, h);
                        },
                        {1, 1, 800, static_cast<int>(h)});
        }
    }
}
