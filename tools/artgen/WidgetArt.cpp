// Images of the game's controls and windows: the menu's buttons, the window buttons, check
// boxes and volume bars of the options, the in-game menu, and the sliding windows with their
// gold frames. Every caption is German, set in the game's own typefaces.
#include "ArtCatalog.h"
#include "WidgetPaint.h"

#include <cmath>
#include <string>

namespace {

// Colours of the button families: go ahead, stop, calm, and the warm menu orange.
constexpr unsigned kGreen = 0x4caf3a;
constexpr unsigned kRed = 0xe0453a;
constexpr unsigned kBlue = 0x3f8fd8;
constexpr unsigned kOrange = 0xf08a24;

// Folders, grids and sizes are the image table's: states run down a column or along a row,
// sizes follow where the game places the buttons (menu buttons 49 pixels apart on the
// right-hand panel, window buttons side by side in 336-pixel windows, in-game buttons 51
// apart).
struct TButtonArt {
    const char* Name;
    unsigned Colour;
    const char* Caption;    // Windows-1252
    bool Headline;
};

const TButtonArt kButtons[] = {
    {"PlayButton", kGreen, "SPIELEN", true},
    {"OptionsButton", kOrange, "OPTIONEN", false},
    {"TrophiesButton", kOrange, "TROPH\xC4" "EN", false},
    {"HighScoresButton", kOrange, "HIGHSCORES", false},
    {"HelpButton", kOrange, "HILFE", false},
    {"ExitButton", kRed, "BEENDEN", false},
    {"NameListNewButton", kGreen, "NEU", false},
    {"NameListDeleteButton", kRed, "L\xD6SCHEN", false},
    {"CreditsButton", kBlue, "CREDITS", false},
    {"WindowOKButton", kGreen, "OK", false},
    {"WindowCancelButton", kRed, "ABBRECHEN", false},
    {"WindowYesButton", kGreen, "JA", false},
    {"WindowNoButton", kRed, "NEIN", false},
    {"WindowDoneButton", kGreen, "FERTIG", false},
    {"WindowBackButton", kBlue, "ZUR\xDC" "CK", false},
    {"InGameResumeButton", kGreen, "WEITER", false},
    {"InGameRestartButton", kOrange, "NEUSTART", false},
    {"InGameOptionsButton", kOrange, "OPTIONEN", false},
    {"InGameHelpButton", kOrange, "HILFE", false},
    {"InGameToMapButton", kBlue, "ZUR KARTE", false},
    // The help pages' row: previous and next beside the done button.
    {"HelpPrevButton", kBlue, "\xAB ZUR\xDC" "CK", false},
    {"HelpNextButton", kBlue, "WEITER \xBB", false},
    // Opens the in-game menu from the side panel, at the panel's (36, 529).
    {"InGameMenuButton", kOrange, "MEN\xDC", false},
};

void addButton(TArtCatalog& catalog, const TButtonArt& art)
{
    const TImageRow& row = ArtRow(art.Name);
    catalog.Add(art.Name, [&art, width = row.TileWidth, height = row.TileHeight](cairo_t* cr, int tile) {
        PaintButton(cr, width, height, Hex(art.Colour), ButtonStateOfTile(tile), art.Caption, art.Headline);
    });
}

// The welcome panel's "change player" link: words only, lit and underlined under the pointer.
void paintChangePlayerLink(cairo_t* cr, int tile)
{
    const TButtonState state = ButtonStateOfTile(tile);
    TCaptionStyle style;
    style.CapHeight = 10.5;
    style.Outline = Hex(0x3a1f0c);
    style.OutlineWidth = 2.2;
    style.Top = state == TButtonState::Normal ? Hex(0xfffaf0) : Hex(0xfff7a8);
    style.Bottom = state == TButtonState::Normal ? Hex(0xf3ddb0) : Hex(0xffbf1f);
    const double shift = state == TButtonState::Pressed ? 1 : 0;
    const double width = PaintCaptionLeft(cr, "SPIELER WECHSELN \xBB", 3 + shift, 11 + shift, 150, style);
    if (state != TButtonState::Normal) {
        cairo_move_to(cr, 3 + shift, 20.5 + shift);
        cairo_line_to(cr, 3 + shift + width, 20.5 + shift);
        cairo_set_line_width(cr, 3);
        SetColor(cr, Hex(0x3a1f0c), 0.8);
        cairo_stroke_preserve(cr);
        cairo_set_line_width(cr, 1.4);
        SetColor(cr, Hex(0xffd75a));
        cairo_stroke(cr);
    }
}

// Round minus and plus buttons beside the volume bars.
void paintVolumeButton(cairo_t* cr, int tile, bool plus)
{
    const TButtonState state = ButtonStateOfTile(tile);
    const double cx = 11.5, cy = state == TButtonState::Pressed ? 12.5 : 11.5, r = 9.5;
    TRgb base = Hex(kOrange);
    if (state == TButtonState::Hovered) base = Lighter(base, 0.18);
    if (state == TButtonState::Pressed) base = Darker(base, 0.08);
    if (state == TButtonState::Disabled) base = Hex(0x9ea3a8);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    if (state == TButtonState::Hovered) {
        cairo_save(cr);
        SetColor(cr, Hex(0xffe45c), 0.5);
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
    }
    SoftShadow(cr, 0.8, state == TButtonState::Pressed ? 0.6 : 1.4, 1.2, 0.45);
    SetColor(cr, Darker(base, 0.55));
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 1.4, 0, 2 * M_PI);
    FillLit(cr, cx, cy, r - 1.4, base);
    cairo_new_path(cr);
    Gloss(cr, cx - 1, cy - 4, 5.5, 3.2, state == TButtonState::Disabled ? 0.3 : 0.65);
    // The sign, white with a dark edge.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, cx - 4.5, cy);
        cairo_line_to(cr, cx + 4.5, cy);
        if (plus) {
            cairo_move_to(cr, cx, cy - 4.5);
            cairo_line_to(cr, cx, cy + 4.5);
        }
        cairo_set_line_width(cr, pass == 0 ? 4.6 : 2.4);
        SetColor(cr, pass == 0 ? Darker(base, 0.6) : (state == TButtonState::Disabled ? Hex(0xe4e6e8) : Hex(0xffffff)));
        cairo_stroke(cr);
    }
}

struct TCheckBoxArt {
    const char* Name;
    const char* Caption;
};

// Sized in the image table as the options window lays its boxes out.
const TCheckBoxArt kCheckBoxes[] = {
    {"CheckBoxSound", "GER\xC4USCHE"},
    {"CheckBoxMusic", "MUSIK"},
    {"CheckBoxFullscreen", "VOLLBILD"},
    {"CheckBoxTutorial", "TUTORIAL"},
};

// Tiles: unchecked, unchecked hovered, checked, checked hovered.
void paintCheckBox(cairo_t* cr, const TCheckBoxArt& art, int width, int tile)
{
    const bool checked = tile >= 2, hovered = tile % 2 == 1;
    const double bx = 2.5, by = 2.5, size = 18;
    RoundedRectPath(cr, bx, by, size, size, 5);
    if (hovered) {
        cairo_save(cr);
        SetColor(cr, Hex(0xffe45c), 0.55);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke_preserve(cr);
        cairo_restore(cr);
    }
    SoftShadow(cr, 0.8, 1.4, 1.2, 0.4);
    SetColor(cr, Hex(0x6b3d0c));
    cairo_fill(cr);
    RoundedRectPath(cr, bx + 1.4, by + 1.4, size - 2.8, size - 2.8, 3.8);
    FillVertical(cr, by, by + size, Hex(0xe9dcc0), hovered ? Hex(0xfffbea) : Hex(0xfff4e0));
    // Recessed inside: shade at the top left.
    RoundedRectPath(cr, bx + 2.2, by + 2.2, size - 4.4, size - 4.4, 3);
    cairo_pattern_t* shade = cairo_pattern_create_linear(bx, by, bx + size, by + size);
    AddStop(shade, 0, Hex(0x5a3a10), 0.35);
    AddStop(shade, 0.5, Hex(0x5a3a10), 0);
    cairo_set_source(cr, shade);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_pattern_destroy(shade);
    if (checked) {
        // A green tick that leaps out of the box.
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        for (int pass = 0; pass < 2; ++pass) {
            cairo_move_to(cr, bx + 4, by + 9.5);
            cairo_line_to(cr, bx + 8.5, by + 14.5);
            cairo_line_to(cr, bx + 19, by + 1);
            cairo_set_line_width(cr, pass == 0 ? 5.6 : 3.2);
            if (pass == 0) SetColor(cr, Hex(0x1f5a14));
            else {
                cairo_pattern_t* green = cairo_pattern_create_linear(0, by, 0, by + 15);
                AddStop(green, 0, Hex(0xa8ec6a));
                AddStop(green, 1, Hex(0x3fa535));
                cairo_set_source(cr, green);
                cairo_stroke(cr);
                cairo_pattern_destroy(green);
                continue;
            }
            cairo_stroke(cr);
        }
    }
    TCaptionStyle style;
    style.CapHeight = 11.5;
    style.Outline = Hex(0x0b2444);
    style.OutlineWidth = 2.2;
    if (hovered) {
        style.Top = Hex(0xfff7a8);
        style.Bottom = Hex(0xffc93a);
    }
    PaintCaptionLeft(cr, art.Caption, 26, 12, width - 27, style);
}

// The frame of a volume bar; the fill shows through its window at (16, 8), 123 x 11.
void paintVolumeBar(cairo_t* cr, int)
{
    const double x = 12.5, y = 4.5, w = 128, h = 18;
    RoundedRectPath(cr, x, y, w, h, 9);
    SoftShadow(cr, 0.8, 1.5, 1.5, 0.4);
    cairo_new_path(cr);
    // The fill lies under the frame: nothing of the shadow may dim it.
    cairo_save(cr);
    RoundedRectPath(cr, 16, 8, 123, 11, 5);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_restore(cr);
    // The rim: gold, with the fill's window cut out of it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRectPath(cr, x, y, w, h, 9);
    RoundedRectPath(cr, 16, 8, 123, 11, 5);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(gold, 0, Hex(0xfff1a8));
    AddStop(gold, 0.5, Hex(0xf2b51f));
    AddStop(gold, 1, Hex(0xb8741a));
    cairo_set_source(cr, gold);
    cairo_fill(cr);
    cairo_pattern_destroy(gold);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    RoundedRectPath(cr, x, y, w, h, 9);
    SetColor(cr, Hex(0x6b3d0c));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    RoundedRectPath(cr, 16, 8, 123, 11, 5);
    SetColor(cr, Hex(0x6b3d0c), 0.9);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    // Glass over the fill: a faint shine on its upper half.
    RoundedRectPath(cr, 18, 9, 119, 4, 2);
    SetColor(cr, TRgb{1, 1, 1}, 0.28);
    cairo_fill(cr);
}

// Upper half the disabled fill, lower half the enabled one.
void paintVolumeFill(cairo_t* cr, int)
{
    for (int half = 0; half < 2; ++half) {
        const double top = half * 11;
        const bool enabled = half == 1;
        cairo_rectangle(cr, 0, top, 123, 11);
        cairo_pattern_t* across = cairo_pattern_create_linear(0, 0, 123, 0);
        AddStop(across, 0, enabled ? Hex(0x3fa535) : Hex(0x6e747a));
        AddStop(across, 0.6, enabled ? Hex(0x9bd83a) : Hex(0x8d9399));
        AddStop(across, 1, enabled ? Hex(0xffd335) : Hex(0xa9aeb3));
        cairo_set_source(cr, across);
        cairo_fill(cr);
        cairo_pattern_destroy(across);
        cairo_rectangle(cr, 0, top, 123, 11);
        cairo_pattern_t* depth = cairo_pattern_create_linear(0, top, 0, top + 11);
        AddStop(depth, 0, TRgb{1, 1, 1}, 0.45);
        AddStop(depth, 0.45, TRgb{1, 1, 1}, 0.05);
        AddStop(depth, 1, TRgb{0, 0, 0}, 0.25);
        cairo_set_source(cr, depth);
        cairo_fill(cr);
        cairo_pattern_destroy(depth);
        // Notches every tenth of the way.
        for (int notch = 1; notch < 10; ++notch) {
            const double nx = std::round(123.0 * notch / 10) + 0.5;
            cairo_move_to(cr, nx, top + 2);
            cairo_line_to(cr, nx, top + 9);
        }
        SetColor(cr, TRgb{0, 0, 0}, 0.16);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
    }
}

// ---- Windows ----

void paintConfirmWindow(cairo_t* cr, int)
{
    PaintWindow(cr, 340, 150, TWindowLook{nullptr, true});
    // The two buttons are drawn before the window and show through its wells.
    for (double x : {55.0, 178.0}) {
        const TBox normal = ButtonBody(98, 38, TButtonState::Normal);
        CutButtonWell(cr, x + normal.X - 0.5, 102 + normal.Y - 0.5, normal.W + 1, normal.H + 3.5, 14);
    }
}

void paintOptionsWindow(cairo_t* cr, int)
{
    PaintWindow(cr, 350, 210, TWindowLook{"OPTIONEN", false});
    PaintWell(cr, 20, 38, 312, 100, 12);
}

void paintNameListWindow(cairo_t* cr, int)
{
    PaintWindow(cr, 340, 312, TWindowLook{"SPIELER W\xC4HLEN", false});
    // Six rows of 28: the game writes each name about its row's middle, 80 + 28 k down.
    PaintWell(cr, 40, 58, 262, 184, 12);
    for (int line = 1; line < 6; ++line) {
        const double y = 66 + 28 * line - 0.5;
        cairo_move_to(cr, 52, y);
        cairo_line_to(cr, 290, y);
    }
    SetColor(cr, Hex(0x9fd8ff), 0.16);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
}

void paintAddNameWindow(cairo_t* cr, int)
{
    PaintWindow(cr, 380, 190, TWindowLook{"NEUER SPIELER", false});
    TCaptionStyle style;
    style.CapHeight = 10;
    style.Outline = Hex(0x0b2444);
    style.OutlineWidth = 2;
    style.Top = Hex(0xfff7a8);
    style.Bottom = Hex(0xffc93a);
    PaintCaptionLeft(cr, "WIE HEISST DU?", 66, 53, 200, style);
    PaintWell(cr, 62, 66, 276, 34, 10);
}

void paintInfoWindow(cairo_t* cr, int)
{
    PaintWindow(cr, 336, 312, TWindowLook{nullptr, true});
    // The announcements draw their OK button before the window: it shows through this well.
    const TBox normal = ButtonBody(98, 38, TButtonState::Normal);
    CutButtonWell(cr, 119 + normal.X - 0.5, 259 + normal.Y - 0.5, normal.W + 1, normal.H + 3.5, 14);
}

void paintStageResultWindow(cairo_t* cr, int)
{
    PaintWindow(cr, 336, 362, TWindowLook{"ERGEBNIS", false});
    // A round stage for the medal, which the game puts at (127, 80), its words above it, and
    // a well behind the result lines, whose captions start at (46, 153).
    cairo_arc(cr, 168, 119, 33, 0, 2 * M_PI);
    SetColor(cr, Hex(0x0b2444), 0.35);
    cairo_fill(cr);
    SoftLight(cr, 168, 119, 46, Hex(0xffe680), 0.35);
    PaintWell(cr, 32, 154, 272, 142, 12);
}

void paintInGameMenuWindow(cairo_t* cr, int)
{
    PaintWindow(cr, 292, 410, TWindowLook{"PAUSE", false});
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 17;
    style.Top = Hex(0xfffbd0);
    style.Bottom = Hex(0xffc93a);
    style.Outline = Hex(0x0b2444);
    style.OutlineWidth = 3;
    PaintCaption(cr, "SPIELMEN\xDC", 146, 82, 220, style);
    cairo_move_to(cr, 60, 104.5);
    cairo_line_to(cr, 232, 104.5);
    SetColor(cr, Hex(0xffe680), 0.5);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void paintShopWindow(cairo_t* cr, int)
{
    PaintWindow(cr, 410, 540, TWindowLook{"ELOWAS LADEN", false});
    // The tab cover and the item list sit on this well; the tracker runs on the right.
    PaintWell(cr, 22, 100, 366, 336, 14);
    RoundedRectPath(cr, 352, 150, 22, 238, 10);
    SetColor(cr, Hex(0x0b2444), 0.45);
    cairo_fill(cr);
    // The money plaque.
    RoundedRectPath(cr, 196, 444, 130, 28, 12);
    SetColor(cr, Hex(0x0b2444), 0.5);
    cairo_fill(cr);
    cairo_arc(cr, 214, 458, 9, 0, 2 * M_PI);
    FillLit(cr, 214, 458, 9, Hex(0xf2b51f));
    SetColor(cr, Hex(0x7a4710));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Gloss(cr, 211, 454, 4, 2.5, 0.7);
    // The done button is drawn before the window and shows through its well.
    const TBox normal = ButtonBody(98, 38, TButtonState::Normal);
    CutButtonWell(cr, 157 + normal.X - 0.5, 490 + normal.Y - 0.5, normal.W + 1, normal.H + 3.5, 14);
}

// The side panel of a level: it slides in from the screen's left edge, so only its right
// side carries the frame. Wells mark where the game puts the level digits, the objective
// logo, the tools wall, the shuffle glass, the score and the menu button.
void paintLeftPanel(cairo_t* cr, int)
{
    cairo_save(cr);
    cairo_translate(cr, -16, -12);
    PaintWindow(cr, 190, 626, TWindowLook{nullptr, false});
    cairo_restore(cr);
    TCaptionStyle style;
    style.CapHeight = 10;
    style.Outline = Hex(0x0b2444);
    style.OutlineWidth = 2;
    style.Top = Hex(0xfff7a8);
    style.Bottom = Hex(0xffc93a);
    // The island's digit goes at (67, 25) and the level's number at (84, 25), 18 high.
    PaintCaptionLeft(cr, "LEVEL", 12, 34, 44, style);
    PaintWell(cr, 60, 20, 56, 28, 9);
    PaintWell(cr, 8, 50, 140, 132, 14);
    PaintWell(cr, 16, 186, 126, 156, 12);
    cairo_arc(cr, 73.5, 406.5, 49, 0, 2 * M_PI);
    SetColor(cr, Hex(0x0b2444), 0.42);
    cairo_fill(cr);
    SoftLight(cr, 73.5, 406.5, 52, Hex(0x9fe0ff), 0.18);
    // The score's digits stand at (32, 482), 20 high.
    PaintCaption(cr, "PUNKTE", 80, 467, 80, style);
    PaintWell(cr, 16, 476, 128, 32, 11);
}

void paintBlackRect(cairo_t* cr, int)
{
    SetColor(cr, TRgb{0, 0, 0});
    cairo_paint(cr);
}

}  // namespace

void RegisterWidgetArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Widget");
    for (const TButtonArt& art : kButtons) addButton(catalog, art);
    catalog.Add("ChangePlayerLink", paintChangePlayerLink);
    catalog.Add("VolumeMinusButton", [](cairo_t* cr, int tile) { paintVolumeButton(cr, tile, false); });
    catalog.Add("VolumePlusButton", [](cairo_t* cr, int tile) { paintVolumeButton(cr, tile, true); });
    for (const TCheckBoxArt& art : kCheckBoxes)
        catalog.Add(art.Name, [&art, width = ArtRow(art.Name).TileWidth](cairo_t* cr, int tile) {
            paintCheckBox(cr, art, width, tile);
        });
    catalog.Add("VolumeBar", paintVolumeBar);
    catalog.Add("VolumeFill", paintVolumeFill);

    catalog.Add("ConfirmWindow", paintConfirmWindow);
    catalog.Add("OptionsWindow", paintOptionsWindow);
    catalog.Add("InfoWindow", paintInfoWindow);
    catalog.Add("StageResultWindow", paintStageResultWindow);
    catalog.Add("InGameMenuWindow", paintInGameMenuWindow);
    catalog.Add("NameListWindow", paintNameListWindow);
    catalog.Add("AddNameWindow", paintAddNameWindow);
    catalog.Add("ShopWindow", paintShopWindow);
    catalog.Add("LeftPanel", paintLeftPanel);
    catalog.Add("BlackRect", paintBlackRect);
}
