// Vevi's lessons: her speech balloon in pieces the game stacks to the text's height, its
// close button, the small pictures that head a lesson, and the swaying arrow that shows the
// first level's clicks. Also the big flowers of the catalogue.
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "FruitPaint.h"
#include "StoryPaint.h"
#include "WidgetPaint.h"

#include <cmath>

namespace {

constexpr double kBalloonWidth = 210, kBalloonRow = 25;
// Where the pieces meet: the top piece is seen only down to here, the rows follow on.
constexpr double kBalloonTopHeight = 11, kBalloonBottomHeight = 10;
constexpr double kIconWidth = 120, kIconHeight = 48;
constexpr double kArrowWidth = 73, kArrowHeight = 70;

const TRgb kPaper = Hex(0xfffcf0);
const TRgb kInk = Hex(0x5a3a1a);

void balloonInk(cairo_t* cr)
{
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// The balloon is one paper colour from edge to edge, with no shading across rows, so the
// stacked pieces join without a seam at any height.
void paintVeviBalloon(cairo_t* cr, int tile)
{
    const double left = 1.5, right = kBalloonWidth - 1.5, radius = 10;
    if (tile == 1) {
        cairo_rectangle(cr, left, 0, right - left, kBalloonRow);
        SetColor(cr, kPaper);
        cairo_fill(cr);
        cairo_move_to(cr, left, 0);
        cairo_line_to(cr, left, kBalloonRow);
        cairo_move_to(cr, right, 0);
        cairo_line_to(cr, right, kBalloonRow);
        balloonInk(cr);
        return;
    }
    cairo_save(cr);
    if (tile == 0) {
        // Only the top's own rows: the first row is drawn over the rest, and the balloon is
        // see-through, so any overlap would show.
        cairo_rectangle(cr, 0, 0, kBalloonWidth, kBalloonTopHeight);
        cairo_clip(cr);
        RoundedRectPath(cr, left, 1.5, right - left, kBalloonRow * 2, radius);
        SetColor(cr, kPaper);
        cairo_fill_preserve(cr);
        balloonInk(cr);
        Gloss(cr, 60, 5, 40, 2.5, 0.5);
        cairo_restore(cr);
        return;
    }
    // The bottom with its pointer towards Vevi: to the right (tile 2) or to the left (tile 3).
    const bool pointsRight = tile == 2;
    if (!pointsRight) {
        cairo_translate(cr, kBalloonWidth, 0);
        cairo_scale(cr, -1, 1);
    }
    const double bottom = kBalloonBottomHeight - 1;
    const auto shape = [&] {
        cairo_move_to(cr, left, -4);
        cairo_line_to(cr, left, bottom - radius);
        cairo_arc_negative(cr, left + radius, bottom - radius, radius, M_PI, M_PI / 2);
        cairo_line_to(cr, right - 58, bottom);
        cairo_curve_to(cr, right - 42, bottom + 9, right - 16, bottom + 14, right - 1, kBalloonRow - 1.5);
        cairo_curve_to(cr, right - 8, bottom + 8, right - 14, bottom + 2, right - 20, bottom);
        cairo_line_to(cr, right - radius, bottom);
        cairo_arc_negative(cr, right - radius, bottom - radius, radius, M_PI / 2, 0);
        cairo_line_to(cr, right, -4);
    };
    shape();
    cairo_close_path(cr);
    SetColor(cr, kPaper);
    cairo_fill(cr);
    shape();
    balloonInk(cr);
    cairo_restore(cr);
}

void paintTutorialClose(cairo_t* cr, int)
{
    cairo_arc(cr, 10, 10, 8.6, 0, 2 * M_PI);
    SoftShadow(cr, 0.8, 1, 1, 0.35);
    FillLit(cr, 10, 10, 9, Hex(0xe0453a));
    SetColor(cr, Darker(Hex(0xe0453a), 0.5));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int stroke = 0; stroke < 2; ++stroke) {
        cairo_move_to(cr, 6.5, stroke ? 13.5 : 6.5);
        cairo_line_to(cr, 13.5, stroke ? 6.5 : 13.5);
    }
    SetColor(cr, Hex(0xffffff));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    Gloss(cr, 8, 5.5, 4.5, 2, 0.6, -20);
}

// A board cell's content scaled into the icon at (cx, cy), size pixels across.
template <typename TPaint>
void cell(cairo_t* cr, double cx, double cy, double size, const TPaint& paint)
{
    cairo_save(cr);
    cairo_translate(cr, cx - size / 2, cy - size / 2);
    cairo_scale(cr, size / 46, size / 46);
    paint();
    cairo_restore(cr);
}

void locker(cairo_t* cr, int style, double cx, double cy, double size)
{
    cell(cr, cx, cy, size, [&] {
        cairo_translate(cr, -kCellLeft, -kCellTop);
        PaintLockerShadow(cr, style);
        PaintLockerFrame(cr, style);
        PaintLockerDoors(cr, style);
    });
}

void coin(cairo_t* cr, double cx, double cy, double r)
{
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SoftShadow(cr, r * 0.08, r * 0.14, r * 0.12, 0.4);
    SetColor(cr, Hex(0x8a5206));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r * 0.88, 0, 2 * M_PI);
    FillLit(cr, cx - r * 0.3, cy - r * 0.3, r * 1.2, Hex(0xf7c52a));
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.62, 0, 2 * M_PI);
    SetColor(cr, Hex(0xb8741a), 0.8);
    cairo_set_line_width(cr, std::max(0.6, r * 0.08));
    cairo_stroke(cr);
    Gloss(cr, cx - r * 0.25, cy - r * 0.45, r * 0.45, r * 0.2, 0.7, -20);
}

// A small arrow between two of an icon's parts.
void arrow(cairo_t* cr, double x, double y, double length)
{
    cairo_move_to(cr, x, y - 3);
    cairo_line_to(cr, x + length - 7, y - 3);
    cairo_line_to(cr, x + length - 7, y - 7);
    cairo_line_to(cr, x + length, y);
    cairo_line_to(cr, x + length - 7, y + 7);
    cairo_line_to(cr, x + length - 7, y + 3);
    cairo_line_to(cr, x, y + 3);
    cairo_close_path(cr);
    SoftShadow(cr, 1, 1.5, 1, 0.3);
    FillLit(cr, x + 4, y - 3, length, Hex(0xffe45c));
    SetColor(cr, Hex(0xb8741a));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

// The pictures heading the lessons: 0 lockers, 1 fruits, 2 shapes, 3 spiders, 4 worms,
// 5 shuffle, 6 webs, 7 the island, 8 money, 9 the fairy's hint.
void paintTutorialIcons(cairo_t* cr, int tile)
{
    const double cy = kIconHeight / 2;
    SoftLight(cr, kIconWidth / 2, cy, kIconWidth * 0.55, Hex(0xfff4d0), 0.5);
    switch (tile) {
    case 0:   // three crates of one kind in a row
        for (int k = 0; k < 3; ++k) locker(cr, 1, 24 + k * 36, cy, 36);
        break;
    case 1:   // three equal fruits
        for (int k = 0; k < 3; ++k) PaintFruit(cr, 3, 24 + k * 36, cy, 36);
        break;
    case 2: {   // a row, a column and an L
        const double s = 12;
        const auto dot = [&](double x, double y, int kind) { PaintFruit(cr, kind, x, y, s + 1); };
        for (int k = 0; k < 3; ++k) dot(12 + k * s, cy, 1);
        for (int k = 0; k < 3; ++k) dot(60, cy - s + k * s, 2);
        for (int k = 0; k < 3; ++k) dot(86, cy - s + k * s, 4);
        for (int k = 1; k < 3; ++k) dot(86 + k * s, cy + s, 4);
        break;
    }
    case 3:   // a spider dropping into its web: catch it before it spins
        cell(cr, 78, cy, 44, [&] {
            PaintLockerFloor(cr, 1);
        });
        PaintWeb(cr, 58, cy - 20, 98, cy + 20, false);
        PaintSpider(cr, 30, cy, 40, 0.3, 0.5);
        arrow(cr, 46, cy, 14);
        break;
    case 4: {   // a worm nibbling a fruit
        PaintFruit(cr, 5, 84, cy + 2, 36, TFruitLook{0.35, 3, true});
        const double body[][2] = {{16, 36}, {30, 40}, {44, 34}, {50, 24}};
        PaintWormBody(cr, body, 4, 12);
        PaintWormHead(cr, 56, 20, 22, 0.7);
        break;
    }
    case 5:   // the shuffle: fruits turning round
        for (int k = 0; k < 4; ++k) {
            const double a = k * M_PI / 2 + 0.4;
            PaintFruit(cr, k + 1, 60 + std::cos(a) * 30, cy + std::sin(a) * 14, 22);
        }
        for (int side = 0; side < 2; ++side) {
            cairo_new_path(cr);
            cairo_save(cr);
            cairo_translate(cr, 60, cy);
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, 48, side * M_PI + 0.3, side * M_PI + 2.5);
            cairo_restore(cr);
            SetColor(cr, Hex(0x3f8fd8));
            cairo_set_line_width(cr, 3);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(cr);
        }
        break;
    case 6:   // a web over a fruit, and the broom that sweeps it
        PaintFruit(cr, 2, 34, cy, 34);
        PaintWeb(cr, 14, cy - 20, 54, cy + 20, false);
        arrow(cr, 60, cy, 14);
        PaintTool(cr, 2, 96, cy, 40);
        break;
    case 7:   // the heroine's island
        PaintDistantIsland(cr, 6, kIconWidth / 2, cy, 0.5);
        break;
    case 8:   // money
        coin(cr, 40, cy + 6, 14);
        coin(cr, 62, cy - 4, 16);
        coin(cr, 84, cy + 6, 14);
        break;
    default:   // the fairy shows a move: two fruits with a glowing swap between them
        SoftLight(cr, 60, cy, 40, Hex(0xffe45c), 0.6);
        PaintFruit(cr, 4, 42, cy, 32);
        PaintFruit(cr, 1, 78, cy, 32);
        for (int k = 0; k < 4; ++k) Twinkle(cr, 30 + k * 20, cy - 16 + (k % 2) * 32, 4, 0.95);
        PaintVevi(cr, 104, cy - 2, 0.38, 10, false);
        break;
    }
}

// An arrow leaning in from the right (tiles 0, 2) or the left (tiles 1, 3) of a board tile,
// its tip in a bottom corner, where the tile's middle is; two styles, the second in Vevi's pink.
void paintClickHere(cairo_t* cr, int tile)
{
    const bool fromLeft = tile % 2 == 1;
    const TRgb colour = tile < 2 ? Hex(0xffd335) : Hex(0xec5a9a);
    cairo_save(cr);
    if (fromLeft) {
        cairo_translate(cr, kArrowWidth, 0);
        cairo_scale(cr, -1, 1);
    }
    // Pointing down to the left, the tip at (2, 68).
    cairo_translate(cr, 2, 68);
    cairo_rotate(cr, -M_PI / 4 - 0.25);
    const double length = 72, head = 26, half = 7.5;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, head, -head * 0.62);
    cairo_line_to(cr, head, -half);
    cairo_curve_to(cr, length * 0.7, -half - 1, length - 4, -half + 2, length, -half + 1);
    cairo_line_to(cr, length, half - 1);
    cairo_curve_to(cr, length - 4, half - 2, length * 0.7, half + 1, head, half);
    cairo_line_to(cr, head, head * 0.62);
    cairo_close_path(cr);
    SoftShadow(cr, 2, 3, 2.5, 0.4);
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, -head * 0.62, 0, head * 0.62);
    AddStop(fill, 0, Lighter(colour, 0.45));
    AddStop(fill, 0.5, colour);
    AddStop(fill, 1, Darker(colour, 0.2));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    SetColor(cr, Darker(colour, 0.55));
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    Gloss(cr, length * 0.55, -half * 0.35, length * 0.3, 2.2, 0.7);
    cairo_restore(cr);
}

void paintFlowersBig(cairo_t* cr, int tile)
{
    SoftLight(cr, 46, 46, 46, Hex(0xfff4d0), 0.35);
    PaintFlower(cr, tile + 1, 46, 46, 84);
}

}  // namespace

void RegisterTutorialArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Tutorial");
    catalog.Add("VeviBalloon", paintVeviBalloon,
                {1, 4, static_cast<int>(kBalloonWidth), static_cast<int>(kBalloonRow)});
    catalog.Add("TutorialClose", paintTutorialClose, {1, 1, 20, 20});
    catalog.Add("TutorialIcons", paintTutorialIcons, {1, 10, static_cast<int>(kIconWidth), static_cast<int>(kIconHeight)});
    catalog.Add("TutorialClickHere", paintClickHere,
                {2, 2, static_cast<int>(kArrowWidth), static_cast<int>(kArrowHeight)});
    catalog.Add("FlowersBig", paintFlowersBig, {6, 1, 92, 92});
}
