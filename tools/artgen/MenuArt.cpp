// Images of the main menu: the menu panel on the right with wells for its buttons, the title
// sign swinging over it, the welcome tab in the top-left corner, the shine on the play
// button, the player list's selection bar and the high-score table's dividers.
#include "ArtCatalog.h"
#include "Paint.h"
#include "WidgetPaint.h"

#include <cmath>

namespace {

const TRgb kLeaf = Hex(0x3fa535);
const TRgb kLeafDark = Hex(0x1f5a14);
const TRgb kGoldLight = Hex(0xfff1a8);
const TRgb kGold = Hex(0xf2b51f);
const TRgb kGoldDeep = Hex(0xb8741a);
const TRgb kFrameEdge = Hex(0x6b3d0c);
const TRgb kWood = Hex(0xb8773a);

void outline(cairo_t* cr, TRgb colour, double width, double alpha = 1)
{
    SetColor(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void leaf(cairo_t* cr, double x, double y, double length, double angleDegrees, TRgb colour = kLeaf)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.38, length * 0.75, -length * 0.32, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.32, length * 0.3, length * 0.38, 0, 0);
    SoftShadow(cr, 1, 1.6, 1.2, 0.3);
    FillLit(cr, length * 0.3, -length * 0.2, length, colour);
    outline(cr, kLeafDark, 1.3);
    cairo_move_to(cr, 2, 0);
    cairo_line_to(cr, length * 0.85, 0);
    outline(cr, kLeafDark, 0.8, 0.55);
    cairo_restore(cr);
}

// A little gold flower of five petals, the menu's ornament.
void goldBlossom(cairo_t* cr, double cx, double cy, double r)
{
    for (int petal = 0; petal < 5; ++petal) {
        const double a = petal * 2 * M_PI / 5 - M_PI / 2;
        cairo_new_path(cr);
        cairo_arc(cr, cx + std::cos(a) * r * 0.6, cy + std::sin(a) * r * 0.6, r * 0.5, 0, 2 * M_PI);
        FillLit(cr, cx - r * 0.3, cy - r * 0.3, r * 1.5, Hex(0xffd75a));
        outline(cr, Hex(0x8a5206), 1);
    }
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.38, 0, 2 * M_PI);
    FillLit(cr, cx, cy, r * 0.5, Hex(0xff8a3a));
    outline(cr, Hex(0x8a3a06), 0.9);
}

// A gold line fading out at both ends with a blossom in its middle.
void ornamentLine(cairo_t* cr, double x0, double x1, double y, double blossom)
{
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, x0, y + (pass == 0 ? 1.2 : 0));
        cairo_line_to(cr, x1, y + (pass == 0 ? 1.2 : 0));
        cairo_pattern_t* fade = cairo_pattern_create_linear(x0, 0, x1, 0);
        const TRgb c = pass == 0 ? Hex(0x061a33) : Hex(0xffe680);
        const double a = pass == 0 ? 0.55 : 0.95;
        AddStop(fade, 0, c, 0);
        AddStop(fade, 0.3, c, a);
        AddStop(fade, 0.7, c, a);
        AddStop(fade, 1, c, 0);
        cairo_set_source(cr, fade);
        cairo_set_line_width(cr, 1.6);
        cairo_stroke(cr);
        cairo_pattern_destroy(fade);
    }
    if (blossom > 0) goldBlossom(cr, (x0 + x1) / 2, y + 0.5, blossom);
}

// Where a control lies under a panel: its body, one pixel round, with room for its pressed state.
void buttonWell(cairo_t* cr, double x, double y, double w, double h, bool headline)
{
    const TBox body = ButtonBody(w, h, TButtonState::Normal);
    const double radius = headline ? std::min(body.H / 2, body.H * 0.32) : 14;
    CutButtonWell(cr, x + body.X - 0.5, y + body.Y - 0.5, body.W + 1, body.H + 3.5, radius + 0.5);
}

// A crescent moon: a disc with a smaller one taken out of its upper right.
void crescent(cairo_t* cr, double cx, double cy, double r)
{
    const double bx = cx + r * 0.45, by = cy - r * 0.35, br = r * 0.82;
    cairo_push_group(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    FillLit(cr, cx - r * 0.5, cy - r * 0.5, r * 1.3, kGold);
    outline(cr, Hex(0x8a5206), 1.4);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The inner edge, only where it lies on the disc.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_clip(cr);
    cairo_arc(cr, bx, by, br, 0, 2 * M_PI);
    outline(cr, Hex(0x8a5206), 1.4);
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint(cr);
}

// ---- The menu panel ----

// Drawn at the menu panel's place + (46, 169): 225 pixels show, the right and bottom of its
// frame lie beyond the screen. The buttons are drawn before it and show through its wells.
void paintMenuPanel(cairo_t* cr, int)
{
    PaintWindow(cr, 240, 445, TWindowLook{});
    // A vine climbing the frame's left side.
    const double vine[][3] = {{8, 40, -40}, {5, 92, 30}, {9, 168, -35}, {6, 236, 35}, {8, 300, -40},
                              {5, 352, 30}};
    cairo_move_to(cr, 9, 20);
    cairo_curve_to(cr, 2, 120, 14, 220, 5, 330);
    cairo_curve_to(cr, 2, 370, 8, 400, 6, 430);
    outline(cr, kLeafDark, 2.6);
    for (const auto& l : vine) leaf(cr, l[0], l[1], 16, l[2], l[2] < 0 ? kLeaf : Hex(0x5cbf3c));
    // Wells for the buttons, where the game places them on the menu panel.
    buttonWell(cr, 31, 16, 184, 104, true);
    buttonWell(cr, 40, 150, 164, 44, false);
    buttonWell(cr, 41, 199, 164, 44, false);
    buttonWell(cr, 41, 252, 164, 44, false);
    buttonWell(cr, 41, 302, 164, 44, false);
    buttonWell(cr, 41, 373, 164, 44, false);
    // Ornaments between the play button and the rest, and above the way out.
    ornamentLine(cr, 38, 212, 133, 6.5);
    ornamentLine(cr, 60, 188, 359, 0);
}

// ---- The sign over the menu ----

void chain(cairo_t* cr, double x, double top, double bottom)
{
    for (double y = top; y < bottom; y += 9) {
        cairo_save(cr);
        cairo_translate(cr, x, y + 4.5);
        cairo_scale(cr, static_cast<int>((y - top) / 9) % 2 == 0 ? 3.2 : 1.6, 5.2);
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_set_line_width(cr, 2.2);
        SetColor(cr, kFrameEdge);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.2);
        SetColor(cr, Hex(0xffd75a));
        cairo_stroke(cr);
    }
}

// A carved board in a gold frame, hanging from two chains, with the game's title.
void paintMenuPanelTop(cairo_t* cr, int)
{
    chain(cr, 62, 0, 46);
    chain(cr, 210, 0, 46);
    const double x = 10, y = 42, w = 252, h = 124;
    RoundedRectPath(cr, x, y, w, h, 22);
    SoftShadow(cr, 2.5, 4, 3.5, 0.5);
    SetColor(cr, kFrameEdge);
    cairo_fill(cr);
    RoundedRectPath(cr, x + 1.5, y + 1.5, w - 3, h - 3, 20.5);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(gold, 0, kGoldLight);
    AddStop(gold, 0.15, Hex(0xf7c945));
    AddStop(gold, 0.6, kGold);
    AddStop(gold, 1, kGoldDeep);
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    // The wooden face, its grain running across.
    RoundedRectPath(cr, x + 9, y + 9, w - 18, h - 18, 14);
    SetColor(cr, Hex(0x7a4710));
    cairo_fill(cr);
    RoundedRectPath(cr, x + 10.5, y + 10.5, w - 21, h - 21, 12.5);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, y + 10, 0, y + h - 10);
    AddStop(wood, 0, Lighter(kWood, 0.25));
    AddStop(wood, 0.5, kWood);
    AddStop(wood, 1, Darker(kWood, 0.3));
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    cairo_save(cr);
    cairo_clip(cr);
    TScatter scatter(314);
    for (int grain = 0; grain < 16; ++grain) {
        const double gy = y + 16 + grain * 6.4 + scatter.Range(-1.5, 1.5);
        cairo_move_to(cr, x + 10, gy);
        cairo_curve_to(cr, x + 80, gy + scatter.Range(-3, 3), x + 170, gy + scatter.Range(-3, 3), x + w - 10, gy);
        outline(cr, Hex(0x5a3214), 0.9, 0.28);
    }
    SoftLight(cr, x + 60, y + 24, 120, Hex(0xffe6b0), 0.35);
    cairo_restore(cr);
    // The chains' rings set into the frame.
    for (double cx : {62.0, 210.0}) {
        cairo_new_path(cr);
        cairo_arc(cr, cx, y + 4, 6, 0, 2 * M_PI);
        FillLit(cr, cx, y + 4, 6, Hex(0xffd75a));
        outline(cr, kFrameEdge, 1.4);
    }
    // The title with a crescent moon, as on the splash screen.
    crescent(cr, 136, y + 30, 12);
    TCaptionStyle title;
    title.Face = TCaptionFace::Headline;
    title.CapHeight = 30;
    title.Top = Hex(0xfff1a8);
    title.Bottom = Hex(0xf2a01f);
    title.Outline = Hex(0x4a2606);
    title.OutlineWidth = 5;
    PaintCaption(cr, "VERDALUNE", 136, y + 72, 214, title);
    TCaptionStyle subtitle;
    subtitle.CapHeight = 9;
    subtitle.Top = Hex(0xffffff);
    subtitle.Bottom = Hex(0xffe9b8);
    subtitle.Outline = Hex(0x4a2606);
    subtitle.OutlineWidth = 2.2;
    PaintCaption(cr, "DAS INSELABENTEUER", 136, y + 100, 180, subtitle);
    // Leaves tucked behind the corners.
    leaf(cr, x + 6, y + h - 14, 30, 150);
    leaf(cr, x + 14, y + h - 6, 24, 110, Hex(0x5cbf3c));
    leaf(cr, x + w - 6, y + h - 14, 30, 30);
    leaf(cr, x + w - 14, y + h - 6, 24, 70, Hex(0x5cbf3c));
    goldBlossom(cr, x + 12, y + h - 12, 7);
    goldBlossom(cr, x + w - 12, y + h - 12, 7);
    Gloss(cr, 136, y + 6, w * 0.4, 3, 0.5);
}

// ---- The welcome tab ----

// In the top-left corner: its frame shows only on the right and at the bottom. The game
// writes the player's name after "HALLO" and places the change-player link below.
void paintWelcomePanel(cairo_t* cr, int)
{
    cairo_save(cr);
    cairo_translate(cr, -16, -16);
    PaintWindow(cr, 366, 94, TWindowLook{});
    cairo_restore(cr);
    TCaptionStyle hello;
    hello.CapHeight = 14;
    hello.Top = Hex(0xffffff);
    hello.Bottom = Hex(0xd6f4ff);
    hello.Outline = Hex(0x0b2444);
    hello.OutlineWidth = 2.6;
    PaintCaptionLeft(cr, "HALLO", 14, 27, 70, hello);
    goldBlossom(cr, 330, 24, 7);
    leaf(cr, 326, 30, 18, 115);
    leaf(cr, 334, 30, 16, 60, Hex(0x5cbf3c));
}

// ---- The play button's shine ----

// A halo round the play button, drawn additively: brightest along the button's edge.
void paintPlayShine(cairo_t* cr, int)
{
    const double cx = 130, cy = 85;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, 1.0, 0.62);
    cairo_pattern_t* halo = cairo_pattern_create_radial(0, 0, 0, 0, 0, 128);
    AddStop(halo, 0, Hex(0xfff6c8), 0.1);
    AddStop(halo, 0.55, Hex(0xfff6c8), 0.25);
    AddStop(halo, 0.74, Hex(0xffffff), 0.7);
    AddStop(halo, 0.88, Hex(0xffe680), 0.3);
    AddStop(halo, 1, Hex(0xffe680), 0);
    cairo_set_source(cr, halo);
    cairo_arc(cr, 0, 0, 128, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(halo);
    cairo_restore(cr);
    Twinkle(cr, 40, 30, 14, 1);
    Twinkle(cr, 226, 132, 12, 0.9);
    Twinkle(cr, 214, 26, 8, 0.8);
    Twinkle(cr, 28, 128, 7, 0.7);
}

// ---- The player list's selection bar ----

// Drawn white at alpha 150 behind the selected name, 25 to the left of the list and 10 above
// it: the names are written about their middle, 25 below the picture's top.
void paintNameListSelection(cairo_t* cr, int)
{
    RoundedRectPath(cr, 2.5, 12.5, 251, 25, 12);
    cairo_pattern_t* bar = cairo_pattern_create_linear(0, 12.5, 0, 37.5);
    AddStop(bar, 0, Hex(0xfff6c0));
    AddStop(bar, 0.5, Hex(0xf7c945));
    AddStop(bar, 1, Hex(0xd08a1e));
    cairo_set_source(cr, bar);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bar);
    outline(cr, Hex(0x8a5206), 1.2);
    RoundedRectPath(cr, 6, 14, 244, 10, 5);
    SetColor(cr, TRgb{1, 1, 1}, 0.45);
    cairo_fill(cr);
    Twinkle(cr, 14, 25, 7, 0.9);
}

// ---- The high-score table's divider ----

// The divider's middle is 19 pixels down: between two entries 34 apart.
void paintHighScoreLine(cairo_t* cr, int)
{
    ornamentLine(cr, 2, 238, 19, 0);
    StarPath(cr, 120, 19.5, 4, 6, 2, 0);
    FillLit(cr, 120, 19.5, 6, Hex(0xffd75a));
    outline(cr, Hex(0x8a5206), 0.9);
}

}  // namespace

void RegisterMenuArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Menu");
    catalog.Add("MenuPanel", paintMenuPanel, {1, 1, 240, 445});
    catalog.Add("MenuPanel_Top", paintMenuPanelTop, {1, 1, 272, 182});
    catalog.Add("WelcomePanel", paintWelcomePanel, {1, 1, 350, 78});
    catalog.Add("PlayShine", paintPlayShine, {1, 1, 260, 170});
    catalog.Add("NameListSelection", paintNameListSelection, {1, 1, 256, 40});
    catalog.Add("HighScoreLine", paintHighScoreLine, {1, 1, 240, 38});
}
