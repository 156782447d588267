// The help pages and their backdrop (which the trophy room shares): a calm lagoon framed by
// leaves, and two pages that explain the game in German with small pictures of its pieces.
// Their buttons sit in gold masks in a row below the pages.
#include "ArtCatalog.h"
#include "BoardPaint.h"
#include "FruitPaint.h"
#include "Paint.h"
#include "WidgetPaint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const TRgb kLeafDark = Hex(0x1f5a14);

// Strokes and consumes the current path. Unlike the fruit outline, it uses the colour exactly as
// given, with an optional alpha.
void outline(cairo_t* cr, TRgb colour, double width, double alpha = 1)
{
    SetColor(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// ---- The backdrop ----

void bigLeaf(cairo_t* cr, double x, double y, double length, double angleDegrees, TRgb colour)
{
    // The leaf runs from (x, y) along the rotated x axis to its tip at (length, 0), and
    // save/restore keeps the rotation local. The shadow is cast before the fill so it lies beneath
    // the leaf.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.25, -length * 0.42, length * 0.78, -length * 0.36, length, 0);
    cairo_curve_to(cr, length * 0.78, length * 0.36, length * 0.25, length * 0.42, 0, 0);
    SoftShadow(cr, 4, 6, 5, 0.3);
    // The gradient spans -0.4 to 0.4 of the length across the leaf in its rotated frame, lighter
    // on one side and darker on the other. fill_preserve keeps the shape for the outline.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, -length * 0.4, 0, length * 0.4);
    AddStop(fill, 0, Lighter(colour, 0.25));
    AddStop(fill, 0.5, colour);
    AddStop(fill, 1, Darker(colour, 0.3));
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
    outline(cr, kLeafDark, 1.6);
    // The midrib and its veins.
    cairo_move_to(cr, 4, 0);
    cairo_line_to(cr, length * 0.92, 0);
    outline(cr, Darker(colour, 0.45), 1.6, 0.7);
    // Six vein pairs sit at 1/7.5 to 6/7.5 of the length, and their reach follows a sine so the
    // middle veins are longest. For length 170 and vein 3, vx = 68 and reach = 51 × sin(0.4π) ≈
    // 48.5, and the vein ends 23.8 further along. All veins are stroked together by the single
    // outline after the loop.
    for (int vein = 1; vein < 7; ++vein) {
        const double vx = length * vein / 7.5;
        const double reach = length * 0.3 * std::sin(M_PI * vein / 7.5);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, vx, 0);
            cairo_curve_to(cr, vx + length * 0.05, side * reach * 0.5, vx + length * 0.1, side * reach * 0.8,
                           vx + length * 0.14, side * reach);
        }
    }
    outline(cr, Darker(colour, 0.4), 1, 0.45);
    cairo_restore(cr);
}

void paintBackdrop(cairo_t* cr)
{
    // Builds the 800 × 600 backdrop from back to front: a sky-to-deep gradient, two glows at the
    // top left, rays, floating lights and sparkles, the corner leaves, and finally the vignette.
    // The vignette comes last so that it darkens the leaves at the edges too.
    cairo_rectangle(cr, 0, 0, 800, 600);
    FillVertical(cr, 0, 600, Hex(0x3a9ad0), Hex(0x0f3560));
    SoftLight(cr, 150, 60, 420, Hex(0x9fe0ff), 0.45);
    SoftLight(cr, 150, 60, 140, Hex(0xfff6d0), 0.35);
    // Soft rays from the top left.
    for (int ray = 0; ray < 6; ++ray) {
        const double a = 0.15 + ray * 0.2;
        cairo_move_to(cr, 120, -40);
        cairo_line_to(cr, 120 + 900 * std::cos(a - 0.04), -40 + 900 * std::sin(a - 0.04));
        cairo_line_to(cr, 120 + 900 * std::cos(a + 0.04), -40 + 900 * std::sin(a + 0.04));
        cairo_close_path(cr);
        cairo_pattern_t* fade = cairo_pattern_create_radial(120, -40, 0, 120, -40, 800);
        AddStop(fade, 0, Hex(0xe8f8ff), 0.16);
        AddStop(fade, 1, Hex(0xe8f8ff), 0);
        cairo_set_source(cr, fade);
        cairo_fill(cr);
        cairo_pattern_destroy(fade);
    }
    // Lights floating in the water.
    TScatter scatter(515);
    // 26 faint circles with radius 8 to 34 and alpha 0.04 to 0.1. The three declarators are
    // evaluated in order, so the scatter values go to x, y and radius in that order.
    for (int light = 0; light < 26; ++light) {
        const double lx = scatter.Range(0, 800), ly = scatter.Range(0, 600), r = scatter.Range(8, 34);
        cairo_new_path(cr);
        cairo_arc(cr, lx, ly, r, 0, 2 * M_PI);
        SetColor(cr, Hex(0xbfeaff), scatter.Range(0.04, 0.1));
        cairo_fill_preserve(cr);
        outline(cr, Hex(0xe8f8ff), 1, 0.12);
    }
    for (int sparkle = 0; sparkle < 18; ++sparkle)
        Twinkle(cr, scatter.Range(20, 780), scatter.Range(20, 580), scatter.Range(3, 7), scatter.Range(0.4, 0.8));
    // Leaves framing the corners.
    bigLeaf(cr, -20, 90, 170, -20, Hex(0x3fa535));
    bigLeaf(cr, -30, 160, 150, 25, Hex(0x2e8b3a));
    bigLeaf(cr, 820, 70, 180, 200, Hex(0x3fa535));
    bigLeaf(cr, 830, 150, 140, 160, Hex(0x4caf3a));
    bigLeaf(cr, -30, 560, 200, -35, Hex(0x2e8b3a));
    bigLeaf(cr, 40, 640, 150, -70, Hex(0x4caf3a));
    bigLeaf(cr, 830, 560, 190, 215, Hex(0x2e8b3a));
    bigLeaf(cr, 760, 650, 150, 250, Hex(0x3fa535));
    // A light vignette pulls the eye to the middle.
    cairo_rectangle(cr, 0, 0, 800, 600);
    // A radial fade from radius 260 to 560 around the centre: clear inside 260, rising to 0.4
    // alpha at 560. A corner lies 500 from the centre, which is (500 - 260) / 300 = 0.8 of the
    // way, so it gets about 0.32 alpha.
    cairo_pattern_t* vignette = cairo_pattern_create_radial(400, 300, 260, 400, 300, 560);
    AddStop(vignette, 0, Hex(0x000000), 0);
    AddStop(vignette, 1, Hex(0x06203a), 0.4);
    cairo_set_source(cr, vignette);
    cairo_fill(cr);
    cairo_pattern_destroy(vignette);
}

// Has the same (cairo_t*, int) shape as the other painters registered below; the int is not used.
void paintHelpBackdrop(cairo_t* cr, int)
{
    paintBackdrop(cr);
}

// ---- Text ----

cairo_font_face_t* bodyFace()
{
    // A function-local static, so the lambda runs only on the first call and every later call
    // returns the same face. The FreeType library and face are kept for the life of the program.
    // If the lambda throws, the static stays uninitialised and the next call tries again.
    static cairo_font_face_t* face = [] {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType cannot start");
        const char* file = "/usr/share/fonts/opentype/dosis/Dosis-SemiBold.otf";
        FT_Face ftFace = nullptr;
        if (FT_New_Face(library, file, 0, &ftFace) != 0)
            throw std::runtime_error(std::string("cannot open font ") + file + " (is its Debian package installed?)");
        return cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    }();
    return face;
}

// Writes UTF-8 text into the box from its top, breaking lines between words; returns the
// height used.
double paintParagraph(cairo_t* cr, const std::string& text, double x, double y, double width, double size)
{
    // Hinting is turned off for both outlines and metrics, so the widths measured for wrapping
    // match the glyphs as drawn.
    cairo_set_font_face(cr, bodyFace());
    cairo_set_font_size(cr, size);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    std::vector<std::string> lines;
    std::istringstream words(text);
    std::string word, line;
    // Wraps greedily: each word is added to a candidate line and measured by its advance. When the
    // advance exceeds the width, the current line is closed and the word starts a new one. An
    // empty line is never closed, so a single word wider than the box sits alone and overruns it.
    // Reading with >> collapses runs of spaces and newlines.
    while (words >> word) {
        const std::string candidate = line.empty() ? word : line + " " + word;
        cairo_text_extents_t extents;
        cairo_text_extents(cr, candidate.c_str(), &extents);
        if (extents.x_advance > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    if (!line.empty()) lines.push_back(line);
    // Lines step by 1.22 × size, with the first baseline one size below y. For size 15 that is
    // 18.3 per line, so two lines return 36.6; text with no words returns 0.
    const double lineHeight = size * 1.22;
    double baseline = y + size;
    for (const std::string& l : lines) {
        // Each line is filled twice: first a dark copy at 0.6 alpha, offset by (0.8, 1.2), as a
        // drop shadow, then the pale text on top.
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, x + (pass == 0 ? 0.8 : 0), baseline + (pass == 0 ? 1.2 : 0));
            cairo_text_path(cr, l.c_str());
            SetColor(cr, pass == 0 ? Hex(0x061a33) : Hex(0xf4fbff), pass == 0 ? 0.6 : 1);
            cairo_fill(cr);
        }
        baseline += lineHeight;
    }
    return static_cast<double>(lines.size()) * lineHeight;
}

// ---- Pictures of the game's pieces ----

void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, double bend)
{
    // Both control points sit at the midpoint raised by bend, so a positive bend bows the arrow up
    // and a negative one down. In pictureSwap, (cx-22, cy-12) to (cx+20, cy-12) with bend 18 puts
    // both control points at (cx-1, cy-30).
    const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 - bend;
    // The dark 5-wide stroke goes first and the light 2.6-wide stroke over it, which leaves a
    // 1.2-unit border on each side.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, mx, my, mx, my, x1, y1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        outline(cr, pass == 0 ? Hex(0x6b3d0c) : Hex(0xffe680), pass == 0 ? 5 : 2.6);
    }
    // The end tangent points from the control point to (x1, y1). The head is a triangle whose tip
    // lies 7 units past the end and whose two corners lie 7 units away at ±2.3 radians, about 132
    // degrees back.
    const double a = std::atan2(y1 - my, x1 - mx);
    cairo_move_to(cr, x1 + 7 * std::cos(a), y1 + 7 * std::sin(a));
    cairo_line_to(cr, x1 + 7 * std::cos(a + 2.3), y1 + 7 * std::sin(a + 2.3));
    cairo_line_to(cr, x1 + 7 * std::cos(a - 2.3), y1 + 7 * std::sin(a - 2.3));
    cairo_close_path(cr);
    SetColor(cr, Hex(0xffe680));
    cairo_fill_preserve(cr);
    outline(cr, Hex(0x6b3d0c), 1.2);
}

void locker(cairo_t* cr, int style, double cx, double cy, double size, bool open)
{
    cairo_save(cr);
    // Scales the locker tile so that its width equals size and centres it on (cx, cy), keeping the
    // tile's own proportions. It then layers the shadow, the frame, and either the open inside or
    // the closed doors.
    const double scale = size / kLockerTileWidth;
    cairo_translate(cr, cx - kLockerTileWidth * scale / 2, cy - kLockerTileHeight * scale / 2);
    cairo_scale(cr, scale, scale);
    PaintLockerShadow(cr, style);
    PaintLockerFrame(cr, style);
    if (open) PaintLockerInside(cr, style);
    else PaintLockerDoors(cr, style);
    cairo_restore(cr);
}

void coin(cairo_t* cr, double cx, double cy, double r)
{
    // new_path drops any current point so the arc does not begin with a line from it; medal and
    // stopwatch do the same before their discs.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SoftShadow(cr, 1.5, 2.5, 2, 0.35);
    FillLit(cr, cx, cy, r, Hex(0xf2b51f));
    outline(cr, Hex(0x7a4710), 1.4);
    cairo_arc(cr, cx, cy, r * 0.7, 0, 2 * M_PI);
    outline(cr, Hex(0xb8741a), 1.1, 0.8);
    Gloss(cr, cx - r * 0.3, cy - r * 0.4, r * 0.45, r * 0.22, 0.6);
}

void medal(cairo_t* cr, double cx, double cy, double r, TRgb colour)
{
    // The ribbon runs from 2.1 radii above the centre down to 0.6 above it, which is inside the
    // disc's top at 1 radius. The disc, painted afterwards, therefore hides the ribbon's lower
    // end.
    cairo_move_to(cr, cx - r * 0.55, cy - r * 2.1);
    cairo_line_to(cr, cx - r * 0.1, cy - r * 0.6);
    cairo_line_to(cr, cx + r * 0.1, cy - r * 0.6);
    cairo_line_to(cr, cx + r * 0.55, cy - r * 2.1);
    cairo_close_path(cr);
    SetColor(cr, Hex(0xe2452b));
    cairo_fill_preserve(cr);
    outline(cr, Hex(0x5a0f0c), 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SoftShadow(cr, 1.5, 2.5, 2, 0.35);
    FillLit(cr, cx, cy, r, colour);
    outline(cr, Darker(colour, 0.55), 1.4);
    StarPath(cr, cx, cy + 1, 5, r * 0.55, r * 0.24, 0);
    SetColor(cr, Lighter(colour, 0.55));
    cairo_fill_preserve(cr);
    outline(cr, Darker(colour, 0.45), 1);
    Gloss(cr, cx - r * 0.3, cy - r * 0.45, r * 0.45, r * 0.2, 0.6);
}

void stopwatch(cairo_t* cr, double cx, double cy, double r)
{
    RoundedRectPath(cr, cx - 4, cy - r - 9, 8, 8, 2);
    FillLit(cr, cx, cy - r - 5, 6, Hex(0xf2b51f));
    outline(cr, Hex(0x7a4710), 1.2);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    SoftShadow(cr, 1.5, 2.5, 2, 0.35);
    FillLit(cr, cx, cy, r, Hex(0xf2b51f));
    outline(cr, Hex(0x7a4710), 1.4);
    cairo_arc(cr, cx, cy, r * 0.78, 0, 2 * M_PI);
    SetColor(cr, Hex(0xfffbea));
    cairo_fill_preserve(cr);
    outline(cr, Hex(0x7a4710), 1.1);
    // Twelve ticks every 30 degrees, running from 0.62 to 0.72 of the radius, inside the white
    // face of radius 0.78 and stroked in one call.
    for (int tick = 0; tick < 12; ++tick) {
        const double a = tick * M_PI / 6;
        cairo_move_to(cr, cx + r * 0.62 * std::cos(a), cy + r * 0.62 * std::sin(a));
        cairo_line_to(cr, cx + r * 0.72 * std::cos(a), cy + r * 0.72 * std::sin(a));
    }
    outline(cr, Hex(0x3a2410), 1.2);
    // Two red hands leave the centre: one goes straight up 0.55 r, the other goes right and
    // slightly down 0.38 r.
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx, cy - r * 0.55);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + r * 0.38, cy + r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, Hex(0xe0453a), 2);
}

void web(cairo_t* cr, double cx, double cy, double r)
{
    // Eight spokes 45 degrees apart, then three octagonal rings at r/3.3, 2r/3.3 and 3r/3.3, about
    // 7.9, 15.8 and 23.6 for r = 26. Each ring loop runs to spoke 8 so the octagon returns to its
    // start, and everything is stroked at once.
    for (int spoke = 0; spoke < 8; ++spoke) {
        const double a = spoke * M_PI / 4;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    for (int ring = 1; ring <= 3; ++ring) {
        const double rr = r * ring / 3.3;
        for (int spoke = 0; spoke <= 8; ++spoke) {
            const double a = spoke * M_PI / 4;
            if (spoke == 0) cairo_move_to(cr, cx + rr, cy);
            else cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
    }
    outline(cr, Hex(0xffffff), 1.2, 0.85);
}

// One explained piece of the game: a picture in a well, its heading and a few lines.
struct TCard {
    const char* Heading;   // Windows-1252
    const char* Text;      // UTF-8
    // Called with the origin already moved to the picture stage's centre and scaled, so it draws
    // around (0, 0).
    void (*Picture)(cairo_t* cr, double cx, double cy);
};

void paintCard(cairo_t* cr, const TCard& card, double x, double y, double w, double h)
{
    // The stage is a faint circle 54 units in from the card's left and centred vertically. The
    // text starts at x + 106, to the right of the stage's 46-unit radius.
    PaintWell(cr, x, y, w, h, 14);
    cairo_new_path(cr);
    cairo_arc(cr, x + 54, y + h / 2, 46, 0, 2 * M_PI);
    cairo_pattern_t* stage = cairo_pattern_create_radial(x + 54, y + h / 2, 4, x + 54, y + h / 2, 48);
    AddStop(stage, 0, Hex(0x9fe0ff), 0.35);
    AddStop(stage, 1, Hex(0x9fe0ff), 0);
    cairo_set_source(cr, stage);
    cairo_fill(cr);
    cairo_pattern_destroy(stage);
    // The pieces are drawn a third larger than on the board, round the stage's middle.
    cairo_save(cr);
    cairo_translate(cr, x + 54, y + h / 2);
    cairo_scale(cr, 1.25, 1.25);
    card.Picture(cr, 0, 0);
    cairo_restore(cr);
    TCaptionStyle heading;
    heading.CapHeight = 11.5;
    heading.Top = Hex(0xfff7a8);
    heading.Bottom = Hex(0xffc93a);
    heading.Outline = Hex(0x0b2444);
    heading.OutlineWidth = 2.4;
    // The heading sits at y + 20 and the paragraph starts at y + 32. On the 344-wide cards used
    // here, the heading gets 228 units of width and the paragraph 226.
    PaintCaptionLeft(cr, card.Heading, x + 106, y + 20, w - 116, heading);
    paintParagraph(cr, card.Text, x + 106, y + 32, w - 118, 15);
}

// A page: the backdrop, a window with the page's title, the six cards, and the plaque on
// which the game writes "Seite n von 2" at (655, 62).
void paintPage(cairo_t* cr, const char* title, const TCard (&cards)[6])
{
    // The window is placed at (24, 8) through a translate, and save/restore keeps that offset away
    // from the plaque and the cards.
    paintBackdrop(cr);
    cairo_save(cr);
    cairo_translate(cr, 24, 8);
    PaintWindow(cr, 752, 506, TWindowLook{title, false});
    cairo_restore(cr);
    // The plaque is three stacked rounded rectangles, each inset 1.5 to 2 units: a dark brown
    // border with a shadow, a blue gradient body from y 48 to 76, and a thin gold line.
    RoundedRectPath(cr, 634, 46, 156, 32, 14);
    SoftShadow(cr, 1.5, 2.5, 2, 0.45);
    SetColor(cr, Hex(0x6b3d0c));
    cairo_fill(cr);
    RoundedRectPath(cr, 636, 48, 152, 28, 12.5);
    FillVertical(cr, 48, 76, Hex(0x1d4f86), Hex(0x0b2444));
    RoundedRectPath(cr, 637.5, 49.5, 149, 25, 11);
    outline(cr, Hex(0xffd75a), 1, 0.8);
    // Cards fill two columns at x 48 and 408 and three rows starting at y 86, 140 apart; card 3,
    // for example, lands at (408, 226). Each card is 344 × 128, so the last row ends at y 494.
    for (int i = 0; i < 6; ++i) {
        const double x = i % 2 == 0 ? 48 : 408;
        const double y = 86 + (i / 2) * 140;
        paintCard(cr, cards[i], x, y, 344, 128);
    }
}

// ---- Page 1: how to play ----

void pictureSwap(cairo_t* cr, double cx, double cy)
{
    PaintFruit(cr, 3, cx - 20, cy + 10, 34);
    PaintFruit(cr, 5, cx + 20, cy + 10, 34);
    arrow(cr, cx - 22, cy - 12, cx + 20, cy - 12, 18);
}

void pictureGroup(cairo_t* cr, double cx, double cy)
{
    RoundedRectPath(cr, cx - 38, cy - 16, 76, 32, 13);
    SetColor(cr, Hex(0xffe45c), 0.35);
    cairo_fill_preserve(cr);
    outline(cr, Hex(0xffe45c), 2, 0.9);
    for (int i = -1; i <= 1; ++i) PaintFruit(cr, 2, cx + i * 24, cy, 25);
}

void pictureLockers(cairo_t* cr, double cx, double cy)
{
    // A closed locker and an open one of the same style, with a grape drawn over the open one as
    // its content.
    locker(cr, 1, cx - 22, cy + 12, 40, false);
    locker(cr, 1, cx + 20, cy - 12, 40, true);
    PaintFruit(cr, 4, cx + 20, cy - 12, 24);
}

void pictureFalling(cairo_t* cr, double cx, double cy)
{
    for (int line = 0; line < 3; ++line) {
        cairo_move_to(cr, cx - 10 + line * 10, cy - 38);
        cairo_line_to(cr, cx - 10 + line * 10, cy - 20);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    outline(cr, Hex(0xffffff), 2, 0.6);
    PaintFruit(cr, 1, cx - 4, cy + 2, 36);
    PaintFruit(cr, 6, cx + 24, cy + 22, 24);
    Twinkle(cr, cx - 28, cy + 20, 8, 0.9);
}

void pictureGoal(cairo_t* cr, double cx, double cy)
{
    stopwatch(cr, cx - 8, cy + 4, 24);
    PaintFlower(cr, 3, cx + 24, cy - 18, 28);
}

void pictureMedals(cairo_t* cr, double cx, double cy)
{
    medal(cr, cx - 24, cy + 14, 14, Hex(0xc77a3a));
    medal(cr, cx + 24, cy + 14, 14, Hex(0xc8d0d8));
    medal(cr, cx, cy + 6, 18, Hex(0xf2b51f));
}

// Each heading literal is split right after its hex escape because a hex escape keeps reading hex
// digits. Without the split, a following F or C would become part of the escape.
const TCard kPlayCards[6] = {
    {"TAUSCHEN", "Klicke zwei benachbarte Felder nacheinander an oder ziehe eines auf das andere: Sie tauschen ihre Plätze.",
     pictureSwap},
    {"GRUPPEN BILDEN", "Drei oder mehr gleiche Felder in einer Reihe oder Spalte bilden eine Gruppe und lösen sich auf.",
     pictureGroup},
    {"KISTEN \xD6" "FFNEN",
     "Gruppiere Kisten derselben Sorte: Sie springen auf und zeigen, was in ihnen steckt – meist eine Frucht.",
     pictureLockers},
    {"FR\xDC" "CHTE SAMMELN",
     "Gruppierte Früchte fallen vom Brett und bringen Punkte. Von oben rückt Neues nach – oft mit Kettenreaktion!",
     pictureFalling},
    {"DAS ZIEL",
     "Anzeige füllen, Früchte sammeln, Blumen finden, Felder räumen oder ein Monster besiegen – meist gegen die Uhr.",
     pictureGoal},
    {"MEDAILLEN", "Je schneller und besser du spielst, desto edler die Medaille. Leertaste: Pause, Esc: Spielmenü.",
     pictureMedals},
};

// ---- Page 2: helpers and enemies ----

void pictureSpecials(cairo_t* cr, double cx, double cy)
{
    PaintHammer(cr, cx + 10, cy - 4, 46, -25);
    PaintFruit(cr, 5, cx - 22, cy + 22, 24);
}

void pictureTools(cairo_t* cr, double cx, double cy)
{
    PaintTool(cr, 1, cx - 24, cy - 14, 30);
    PaintTool(cr, 2, cx + 22, cy - 8, 36);
    PaintTool(cr, 3, cx - 6, cy + 22, 30);
}

void pictureEnemies(cairo_t* cr, double cx, double cy)
{
    web(cr, cx + 14, cy - 10, 26);
    // The body points step leftward toward the head, which is drawn last at (cx - 14, cy + 18) so
    // it overlaps the end of the body.
    const double body[][2] = {{cx + 30, cy + 26}, {cx + 18, cy + 20}, {cx + 6, cy + 24}, {cx - 6, cy + 20}};
    PaintWormBody(cr, body, 4, 12);
    PaintWormHead(cr, cx - 14, cy + 18, 22, 0.6);
}

void pictureFlowers(cairo_t* cr, double cx, double cy)
{
    locker(cr, 3, cx - 14, cy + 14, 40, true);
    PaintFlower(cr, 1, cx - 14, cy + 12, 26);
    PaintFlower(cr, 5, cx + 22, cy - 16, 26);
}

void pictureShuffle(cairo_t* cr, double cx, double cy)
{
    for (int i = 0; i < 4; ++i) {
        // Four fruits, kinds 1 to 4, sit on a circle of radius 22 at quarter turns offset by 0.4
        // radians. The top arrow runs left to right and the bottom one runs back with the opposite
        // bend, so both bow outward in a circle.
        const double a = i * M_PI / 2 + 0.4;
        PaintFruit(cr, i + 1, cx + 22 * std::cos(a), cy + 22 * std::sin(a), 22);
    }
    arrow(cr, cx - 26, cy - 26, cx + 26, cy - 26, 12);
    arrow(cr, cx + 26, cy + 30, cx - 26, cy + 30, -12);
    Twinkle(cr, cx, cy, 9, 1);
}

void pictureIsland(cairo_t* cr, double cx, double cy)
{
    coin(cr, cx - 20, cy + 20, 13);
    coin(cr, cx - 4, cy + 24, 13);
    coin(cr, cx - 14, cy + 6, 13);
    PaintFlower(cr, 2, cx + 22, cy - 12, 30);
}

const TCard kHelperCards[6] = {
    {"SONDERFELDER",
     "Die Zauberblase passt zu jeder Frucht. Fruchtsprenger, Fruchtbomben und der Hammer räumen viele Felder auf einmal.",
     pictureSpecials},
    {"WERKZEUGE",
     "Nimm ein Werkzeug von der Wand: Der Schlüssel öffnet eine Kiste, der Besen fegt ein Netz weg, das Spray vertreibt Spinnen und Würmer.",
     pictureTools},
    {"W\xDCRMER UND SPINNEN",
     "Würmer fressen deine Früchte, Spinnen spinnen Netze über die Felder. Wehr dich mit Besen und Spray!",
     pictureEnemies},
    {"BLUMEN", "In manchen Kisten verstecken sich Blumen. Öffne die Kisten, um sie alle zu finden.", pictureFlowers},
    {"KEIN ZUG MEHR?",
     "Findest du keinen passenden Zug, mischt der MISCHEN-Knopf das Brett neu. Die Fee Vevi hilft dir dabei.",
     pictureShuffle},
    {"ELOWAS INSEL",
     "Mit dem Geld aus den Levels kaufst du im Laden Pflanzen und Schmuck und machst Elowas kahle Insel wunderschön.",
     pictureIsland},
};

void paintPlayPage(cairo_t* cr, int)
{
    paintPage(cr, "SO WIRD GESPIELT", kPlayCards);
}

void paintHelperPage(cairo_t* cr, int)
{
    paintPage(cr, "HELFER UND GEGNER", kHelperCards);
}

// ---- The gold mask over each button of the help pages' row ----

// Drawn over the button, which sits 6 pixels in from its corner: a gold ring round its body.
void paintButtonMask(cairo_t* cr, int)
{
    // The button is 98 × 38 and sits 6 units in from the corner, which makes the mask 110 × 50.
    // The hole copies the button's body box shifted by 6, grown by 0.5 on each side and 3 below,
    // and rounded at 14.5.
    const TBox body = ButtonBody(98, 38, TButtonState::Normal);
    const double hx = 6 + body.X - 0.5, hy = 6 + body.Y - 0.5, hw = body.W + 1, hh = body.H + 3.5;
    // Layers a dark rim with a shadow, then the gold gradient ring inset 1.5, then a gloss streak
    // near the top. The hole is cut last, through all of them.
    RoundedRectPath(cr, 1.5, 1.5, 107, 47, 20);
    SoftShadow(cr, 1.5, 2.5, 2.5, 0.45);
    SetColor(cr, Hex(0x6b3d0c));
    cairo_fill(cr);
    RoundedRectPath(cr, 3, 3, 104, 44, 18.5);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, 3, 0, 47);
    AddStop(gold, 0, Hex(0xfff1a8));
    AddStop(gold, 0.5, Hex(0xf2b51f));
    AddStop(gold, 1, Hex(0xb8741a));
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    Gloss(cr, 55, 6, 40, 2.5, 0.55);
    CutButtonWell(cr, hx, hy, hw, hh, 14.5);
}

}  // namespace

void RegisterHelpArt(TArtCatalog& catalog)
{
    // Registers the Help feature: the bare backdrop as Help0, the two pages as Help1 and Help2 at
    // 800 × 600 each, and the 110 × 50 button mask.
    catalog.BeginFeature("Help");
    catalog.Add("Help0", paintHelpBackdrop, {1, 1, 800, 600});
    catalog.Add("Help1", paintPlayPage, {1, 1, 800, 600});
    catalog.Add("Help2", paintHelperPage, {1, 1, 800, 600});
    catalog.Add("ButtonMask", paintButtonMask, {1, 1, 110, 50});
}
