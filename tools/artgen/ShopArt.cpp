// The shop on the heroine's island: its four tabs and the cover they tuck under, the slot
// frames with an icon of every item, the buy buttons and their golden rims, the scroll
// buttons and thumb, the island's shop button, and the announcement of a new decoration.
#include "ArtCatalog.h"
#include "ElosParts.h"
#include "WidgetPaint.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

// Where the shop window puts the tab cover, and the size of the window it is cut from.
constexpr double kCoverLeft = 22, kCoverTop = 101;
constexpr double kWindowWidth = 410, kWindowHeight = 540;

const TRgb kNavy = Hex(0x0b2444);

TCaptionStyle captionStyle(double capHeight, TRgb outline)
{
    TCaptionStyle style;
    style.CapHeight = capHeight;
    style.Outline = outline;
    style.OutlineWidth = 2.6;
    return style;
}

// A small picture on each tab, so the tabs differ by shape as well as by word.
void tabEmblem(cairo_t* cr, int tab, double cx, double cy)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    switch (tab) {
    case 1:   // a round tree
        cairo_rectangle(cr, -1.5, 2, 3, 6);
        SetColor(cr, Hex(0x8a5a2b));
        cairo_fill(cr);
        cairo_arc(cr, 0, -1, 6, 0, 2 * M_PI);
        FillLit(cr, 0, -1, 6, Hex(0x4caf3a));
        StrokeOutline(cr, Hex(0x1f5a14), 1);
        break;
    case 2:   // a flower
        for (int p = 0; p < 5; ++p) {
            const double a = p * 2 * M_PI / 5;
            cairo_new_path(cr);
            cairo_arc(cr, 3.4 * std::cos(a), 3.4 * std::sin(a), 2.8, 0, 2 * M_PI);
            FillLit(cr, 0, 0, 6, Hex(0xf26ab0));
            StrokeOutline(cr, Hex(0x8a1e5a), 0.8);
        }
        cairo_new_path(cr);
        cairo_arc(cr, 0, 0, 2, 0, 2 * M_PI);
        SetColor(cr, Hex(0xffd335));
        cairo_fill(cr);
        break;
    case 3:   // a turret
        cairo_rectangle(cr, -4, -1, 8, 9);
        FillVertical(cr, -1, 8, Hex(0xfff4e0), Hex(0xd8c090), true);
        StrokeOutline(cr, Hex(0x8a6a44), 1);
        cairo_move_to(cr, -6, -1);
        cairo_line_to(cr, 0, -9);
        cairo_line_to(cr, 6, -1);
        cairo_close_path(cr);
        FillLit(cr, 0, -4, 6, Hex(0xe0453a));
        StrokeOutline(cr, Hex(0x6a140e), 1);
        break;
    default:   // a magic star
        StarPath(cr, 0, 0, 5, 7.5, 3.2, 0);
        FillLit(cr, 0, 0, 7.5, Hex(0xffd335));
        StrokeOutline(cr, Hex(0x8a5a0a), 1);
        Twinkle(cr, 6, -6, 3, 0.9);
        break;
    }
    cairo_restore(cr);
}

// A tab: normal, hovered, active. Its lower rows tuck under the tab cover unless it is active,
// when it flows into the list's well below.
void paintTab(cairo_t* cr, int tile, int tab, const char* caption)
{
    // Each tab fills the part of its tile the window answers clicks on, so neighbours meet
    // without overlapping.
    static constexpr double kBodies[4][2] = {{8, 96}, {18, 106}, {13, 103}, {18, 106}};
    const bool hovered = tile == 1, active = tile == 2;
    const double left = kBodies[tab - 1][0], right = kBodies[tab - 1][1], top = active ? 5 : 9;
    cairo_new_path(cr);
    cairo_move_to(cr, left, 60);
    cairo_line_to(cr, left + 2, top + 12);
    cairo_curve_to(cr, left + 3, top + 2, left + 8, top, left + 16, top);
    cairo_line_to(cr, right - 16, top);
    cairo_curve_to(cr, right - 8, top, right - 3, top + 2, right - 2, top + 12);
    cairo_line_to(cr, right, 60);
    cairo_close_path(cr);
    cairo_path_t* shape = cairo_copy_path(cr);
    if (hovered) {
        SetColor(cr, Hex(0xffe45c), 0.55);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
    }
    // Gold frame, then the glass inside it.
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, top, 0, 60);
    AddStop(gold, 0, Hex(0xfff1a8));
    AddStop(gold, 0.5, Hex(0xf2b51f));
    AddStop(gold, 1, Hex(0xb8741a));
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    StrokeOutline(cr, Hex(0x6b3d0c), 1.3);
    cairo_new_path(cr);
    RoundedRectPath(cr, left + 5, top + 4, right - left - 10, 70 - top, 11);
    const TRgb glassTop = active ? Hex(0x4fa8e6) : hovered ? Hex(0x3f8fcb) : Hex(0x2e6ea6);
    const TRgb glassBottom = active ? Hex(0x2570ad) : hovered ? Hex(0x245f96) : Hex(0x18406e);
    FillVertical(cr, top + 4, 60, glassTop, glassBottom);
    if (active) {
        cairo_new_path(cr);
        cairo_append_path(cr, shape);
        cairo_save(cr);
        cairo_clip(cr);
        SoftLight(cr, left + 30, top + 8, 60, Hex(0x9fe0ff), 0.35);
        cairo_restore(cr);
    }
    cairo_path_destroy(shape);
    Gloss(cr, left + 38, top + 8, 28, 3.5, active ? 0.55 : 0.35);
    tabEmblem(cr, tab, left + 15, top + 22);
    TCaptionStyle style = captionStyle(10.5, kNavy);
    if (!active && !hovered) style.Bottom = Hex(0xc8d8e8);
    if (active) style.Bottom = Hex(0xffe680);
    PaintCaption(cr, caption, left + 53, top + 22, right - left - 34, style);
}

// The strip of the window the inactive tabs tuck under: the window's own pixels there.
void paintTabCover(cairo_t* cr, int)
{
    cairo_save(cr);
    cairo_translate(cr, -kCoverLeft, -kCoverTop);
    PaintWindow(cr, kWindowWidth, kWindowHeight, TWindowLook{"ELOWAS LADEN", false});
    PaintWell(cr, 22, 100, 366, 336, 14);
    cairo_restore(cr);
    // A gold seam the tabs stand on.
    cairo_move_to(cr, 8, 0.8);
    cairo_line_to(cr, 358, 0.8);
    StrokeOutline(cr, Hex(0xf2b51f), 1.6, 0.9);
}

// Which decoration stands for an item type in the list (tile = ordinal - 1). A tall picture
// is shown larger (Zoom times the size that fits the icon's height), centred on FocusY of
// its height, so its crown or its bridge still reads.
enum class TIconKind { Picture, Flag, PinkButterflies, BlueButterflies, Rainbow, Fairy, Empty };
struct TSlotIcon {
    TIconKind Kind;
    const char* Picture = nullptr;
    double Zoom = 1.35;
    double FocusY = 0.4;
};
constexpr TSlotIcon kSlotIcons[30] = {
    {TIconKind::Picture, "ElosPineTree1", 1.3, 0.5},
    {TIconKind::Picture, "ElosPalmTree1", 1.6, 0.3},
    {TIconKind::Picture, "ElosSakuraTree1"},
    {TIconKind::Picture, "ElosAppleTree1"},
    {TIconKind::Picture, "ElosBigTree1", 1.2},
    {TIconKind::Picture, "ElosBerryBush1"},
    {TIconKind::Picture, "ElosYellowBush1"},
    {TIconKind::Picture, "ElosFacedOakTree", 1.2},
    {TIconKind::Picture, "ElosStandingRoot1", 1.8, 0.3},
    {TIconKind::Picture, "ElosZigzagTree1", 1.6, 0.3},
    {TIconKind::Picture, "ElosRedFlowers"},
    {TIconKind::Picture, "ElosPinkFurballs"},
    {TIconKind::Picture, "ElosSpottedRoot1", 1.7, 0.55},
    {TIconKind::Picture, "ElosBonsai1"},
    {TIconKind::Picture, "ElosMushroom1"},
    {TIconKind::Picture, "ElosBalloonCactus"},
    {TIconKind::Picture, "ElosSunFlowers"},
    {TIconKind::Picture, "ElosCastleBase"},
    {TIconKind::Picture, "ElosCastleRoof"},
    {TIconKind::Picture, "ElosBridgePath", 2.6, 0.5},
    {TIconKind::Picture, "ElosCastleTower2", 1.5, 0.35},
    {TIconKind::Picture, "ElosCastleLogo"},
    {TIconKind::Flag},
    {TIconKind::Picture, "ElosStone1"},
    {TIconKind::Picture, "ElosPond"},
    {TIconKind::PinkButterflies},
    {TIconKind::BlueButterflies},
    {TIconKind::Rainbow},
    {TIconKind::Fairy},
    {TIconKind::Empty},
};

// Paints a w x h picture shrunk to fit the icon, centred, standing on its lower edge, or
// zoomed in and cut off by the icon window.
template <typename Paint>
void fitted(cairo_t* cr, double w, double h, double iconW, double iconH, Paint paint, double zoom = 1,
            double focusY = 0.4)
{
    const double scale = std::min({(iconW - 6) / w, zoom * (iconH - 4) / h, 1.2});
    const double drawnH = h * scale;
    const double top = drawnH <= iconH - 4 ? iconH - 2 - drawnH
                                           : std::clamp(iconH / 2 - focusY * drawnH, iconH - drawnH, 3.0);
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, iconW, iconH);
    cairo_clip(cr);
    cairo_translate(cr, (iconW - w * scale) / 2, top);
    cairo_scale(cr, scale, scale);
    paint();
    cairo_restore(cr);
}

void paintSlotIcon(cairo_t* cr, int tile)
{
    const TImageRow& row = ArtRow("BuySlotIcons");
    const double iw = row.TileWidth, ih = row.TileHeight;
    const TSlotIcon& icon = kSlotIcons[tile];
    switch (icon.Kind) {
    case TIconKind::Picture: {
        const TElosPicture& picture = ElosPicture(icon.Picture);
        const TImageRow& art = ArtRow(icon.Picture);
        fitted(cr, art.TileWidth, art.TileHeight, iw, ih,
               [&] { picture.Paint(cr, art.TileWidth, art.TileHeight); }, icon.Zoom, icon.FocusY);
        break;
    }
    case TIconKind::Flag:
        fitted(cr, 64, 40, iw, ih, [&] {
            cairo_save(cr);
            cairo_translate(cr, 4, 8);
            PaintElosFlag(cr, 30, 30, 1);
            cairo_translate(cr, 28, -6);
            PaintElosFlag(cr, 30, 30, 4);
            cairo_restore(cr);
        });
        break;
    case TIconKind::PinkButterflies:
    case TIconKind::BlueButterflies: {
        const TRgb wing = icon.Kind == TIconKind::PinkButterflies ? Hex(0xf26ab0) : Hex(0x38a4ff);
        cairo_save(cr);
        cairo_translate(cr, iw * 0.5 - 26, 8);
        PaintElosButterfly(cr, 34, 1, wing);
        cairo_translate(cr, 30, 14);
        cairo_rotate(cr, 0.35);
        PaintElosButterfly(cr, 24, 0.6, wing);
        cairo_restore(cr);
        break;
    }
    case TIconKind::Rainbow:
        // The island's wide rainbow would be a thread here: the icon gets a rounder arch.
        cairo_save(cr);
        cairo_translate(cr, 4, 6);
        PaintRainbow(cr, iw - 8, ih - 6);
        cairo_restore(cr);
        break;
    case TIconKind::Fairy:
        fitted(cr, 64, 64, iw, ih, [&] { PaintElosSmallFairy(cr, 64, 64); });
        break;
    case TIconKind::Empty:
        break;
    }
}

// The frame of one list slot: 0 plate of an item for sale, 1 plate of a locked one, 2 glass
// over the icon, 3 the icon window's rim. The icon sits at (12, 12), the price below it.
void paintSlotFrame(cairo_t* cr, int tile)
{
    const TImageRow& row = ArtRow("BuySlotIconMask");
    const TImageRow& icon = ArtRow("BuySlotIcons");
    const double w = row.TileWidth, h = row.TileHeight;
    const double ix = 12, iy = 12, iw = icon.TileWidth, ih = icon.TileHeight;
    if (tile <= 1) {
        const bool locked = tile == 1;
        RoundedRectPath(cr, 2, 2, w - 4, h - 4, 12);
        SoftShadow(cr, 2, 2.5, 2, 0.4);
        cairo_pattern_t* gold = cairo_pattern_create_linear(0, 2, 0, h - 2);
        AddStop(gold, 0, locked ? Hex(0xd8d8d0) : Hex(0xfff1a8));
        AddStop(gold, 0.5, locked ? Hex(0xa0a4a8) : Hex(0xf2b51f));
        AddStop(gold, 1, locked ? Hex(0x6a6e74) : Hex(0xb8741a));
        cairo_set_source(cr, gold);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(gold);
        StrokeOutline(cr, locked ? Hex(0x3a3e44) : Hex(0x6b3d0c), 1.3);
        // The icon window: a sunny meadow, or a grey mist for a locked item.
        RoundedRectPath(cr, ix - 2, iy - 2, iw + 4, ih + 4, 8);
        if (locked) {
            FillVertical(cr, iy, iy + ih, Hex(0x8a98a8), Hex(0x5a6878));
        } else {
            FillVertical(cr, iy, iy + ih, Hex(0xbfe8ff), Hex(0xeaf8d8), true);
            cairo_save(cr);
            cairo_clip(cr);
            EllipsePath(cr, ix + iw / 2, iy + ih + 4, iw * 0.6, 12);
            FillVertical(cr, iy + ih - 8, iy + ih + 4, Hex(0x8ed258), Hex(0x4ea838));
            cairo_restore(cr);
            cairo_new_path(cr);
        }
        // The price plate.
        RoundedRectPath(cr, 8, iy + ih + 3, w - 16, h - ih - iy - 9, 8);
        SetColor(cr, locked ? Hex(0x2a2e34) : kNavy, 0.75);
        cairo_fill(cr);
        if (locked) {
            // A small padlock at the plate's right end.
            const double lx = w - 22, ly = iy + ih + 8;
            cairo_new_path(cr);
            cairo_arc(cr, lx, ly + 2, 4, M_PI, 2 * M_PI);
            StrokeOutline(cr, Hex(0xd8d8d0), 1.8);
            RoundedRectPath(cr, lx - 6, ly + 2, 12, 9, 2);
            FillVertical(cr, ly + 2, ly + 11, Hex(0xf2d060), Hex(0xb8741a), true);
            StrokeOutline(cr, Hex(0x6b3d0c), 1);
        }
        return;
    }
    if (tile == 2) {
        RoundedRectPath(cr, ix, iy, iw, ih * 0.45, 7);
        cairo_pattern_t* shine = cairo_pattern_create_linear(0, iy, 0, iy + ih * 0.45);
        AddStop(shine, 0, Hex(0xffffff), 0.45);
        AddStop(shine, 1, Hex(0xffffff), 0);
        cairo_set_source(cr, shine);
        cairo_fill(cr);
        cairo_pattern_destroy(shine);
        return;
    }
    RoundedRectPath(cr, ix - 2, iy - 2, iw + 4, ih + 4, 8);
    StrokeOutline(cr, Hex(0x6b3d0c), 2.4);
    RoundedRectPath(cr, ix - 1, iy - 1, iw + 2, ih + 2, 7);
    StrokeOutline(cr, Hex(0xfff1a8), 1, 0.8);
}

// A golden rim laid round a buy button that can be pressed; the button shows through its middle.
void paintBuyButtonMask(cairo_t* cr, int)
{
    const TImageRow& button = ArtRow("BuyItemButton");
    const TBox body = ButtonBody(button.TileWidth, button.TileHeight, TButtonState::Normal);
    const double x = 16 + body.X, y = 10 + body.Y, radius = body.H / 2;
    RoundedRectPath(cr, x - 6, y - 6, body.W + 12, body.H + 14, radius + 6);
    RoundedRectPath(cr, x - 2.5, y - 2.5, body.W + 5, body.H + 7, radius + 2.5);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_pattern_t* gold = cairo_pattern_create_linear(0, y - 6, 0, y + body.H + 8);
    AddStop(gold, 0, Hex(0xfff1a8));
    AddStop(gold, 0.5, Hex(0xf2b51f));
    AddStop(gold, 1, Hex(0xb8741a));
    cairo_set_source(cr, gold);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(gold);
    StrokeOutline(cr, Hex(0x6b3d0c), 1.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Twinkle(cr, x - 3, y - 3, 6, 1);
    Twinkle(cr, x + body.W + 2, y + body.H + 5, 5, 0.9);
}

// A round scroll button with an arrow; states normal, hovered, pressed, disabled.
void paintScrollButton(cairo_t* cr, int tile, bool up)
{
    const TImageRow& row = ArtRow(up ? "BuyWindowUp" : "BuyWindowDown");
    const TButtonState state = ButtonStateOfTile(tile);
    PaintButton(cr, row.TileWidth, row.TileHeight, Hex(0x3f8fd8), state, "");
    const TBox body = ButtonBody(row.TileWidth, row.TileHeight, state);
    const double cx = body.X + body.W / 2, cy = body.Y + body.H / 2 + (up ? -0.5 : 0.5), s = body.H * 0.26;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - s * 1.3, cy + (up ? s : -s) * 0.7);
    cairo_line_to(cr, cx, cy - (up ? s : -s) * 0.9);
    cairo_line_to(cr, cx + s * 1.3, cy + (up ? s : -s) * 0.7);
    cairo_close_path(cr);
    SetColor(cr, state == TButtonState::Disabled ? Hex(0x3a3e44) : Hex(0x0b2444));
    cairo_set_line_width(cr, 2.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    SetColor(cr, state == TButtonState::Disabled ? Hex(0xc8c8c8) : Hex(0xffffff));
    cairo_fill(cr);
}

// The scroll thumb: a golden pill with grip lines; hovered it glows.
void paintTracker(cairo_t* cr, int tile)
{
    const TImageRow& row = ArtRow("BuyWindowTracker");
    const double w = row.TileWidth, h = row.TileHeight;
    if (tile == 1) {
        RoundedRectPath(cr, 1, 1, w - 2, h - 2, (w - 2) / 2);
        SetColor(cr, Hex(0xffe45c), 0.5);
        cairo_fill(cr);
    }
    RoundedRectPath(cr, 4, 3, w - 8, h - 6, (w - 8) / 2);
    SoftShadow(cr, 1, 1.5, 1, 0.4);
    FillLit(cr, w / 2, h / 2, h / 2, tile == 1 ? Hex(0xffd84a) : Hex(0xf2b51f));
    StrokeOutline(cr, Hex(0x6b3d0c), 1.2);
    for (int grip = -1; grip <= 1; ++grip) {
        cairo_move_to(cr, w / 2 - 4, h / 2 + grip * 4);
        cairo_line_to(cr, w / 2 + 4, h / 2 + grip * 4);
        StrokeOutline(cr, Hex(0x8a5a0a), 1.1, 0.8);
    }
    Gloss(cr, w / 2 - 2, 8, 3, 4, 0.7);
}

void paintAsterisk(cairo_t* cr, int tile)
{
    StarPath(cr, 10, 10, 6, 8.5, 3.6, 0);
    SoftShadow(cr, 1, 1, 1, 0.35);
    FillLit(cr, 10, 10, 8.5, tile == 0 ? Hex(0xf2b51f) : Hex(0xffe680));
    StrokeOutline(cr, Hex(0x6b3d0c), 1);
    if (tile == 1) Twinkle(cr, 10, 10, 6, 0.9);
}

void paintAnnouncerTitle(cairo_t* cr, int)
{
    TCaptionStyle style;
    style.Face = TCaptionFace::Headline;
    style.CapHeight = 24;
    style.Top = Hex(0xfffbd0);
    style.Bottom = Hex(0xffc93a);
    style.Outline = Hex(0x5a2a06);
    style.OutlineWidth = 4;
    style.ShadowAlpha = 0.55;
    PaintCaption(cr, "NEUES OBJEKT!", 152, 20, 296, style);
}

void paintAnnouncerDesc(cairo_t* cr, int)
{
    TCaptionStyle style = captionStyle(13, kNavy);
    style.Bottom = Hex(0xe4f2ff);
    style.OutlineWidth = 3;
    style.ShadowAlpha = 0.45;
    PaintCaption(cr, "Jetzt im Laden auf Elowas Insel", 136, 13, 266, style);
}

}  // namespace

void RegisterShopArt(TArtCatalog& catalog)
{
    catalog.BeginFeature("Shop");
    static const char* const kTabCaptions[] = {"B\xC4UME", "PFLANZEN", "SCHLOSS", "ZAUBER"};
    for (int tab = 1; tab <= 4; ++tab)
        catalog.Add(
            "ElowaIslandTab" + std::to_string(tab),
            [tab](cairo_t* cr, int tile) { paintTab(cr, tile, tab, kTabCaptions[tab - 1]); }, {3, 1, 112, 60});
    catalog.Add("BuyTabCover", paintTabCover, {1, 1, 366, 14});
    catalog.Add("BuyItemButton", [](cairo_t* cr, int tile) {
        const TImageRow& row = ArtRow("BuyItemButton");
        PaintButton(cr, row.TileWidth, row.TileHeight, Hex(0x4caf3a), ButtonStateOfTile(tile), "KAUFEN");
    });
    catalog.Add("BuyButtonMask", paintBuyButtonMask, {1, 1, 136, 56});
    catalog.Add("BuySlotIcons", paintSlotIcon, {10, 3, 0, 0});
    catalog.Add("BuySlotIconMask", paintSlotFrame, {1, 4, 0, 0});
    catalog.Add("BuyWindowUp", [](cairo_t* cr, int tile) { paintScrollButton(cr, tile, true); });
    catalog.Add("BuyWindowDown", [](cairo_t* cr, int tile) { paintScrollButton(cr, tile, false); });
    catalog.Add("BuyWindowTracker", paintTracker);
    catalog.Add("BuyWindowAsterisk", paintAsterisk, {2, 1, 20, 20});
    catalog.Add("ShopButton", [](cairo_t* cr, int tile) {
        const TImageRow& row = ArtRow("ShopButton");
        PaintButton(cr, row.TileWidth, row.TileHeight, Hex(0xf08a24), ButtonStateOfTile(tile), "KAUFEN");
    });
    catalog.Add("PlantAnnouncerTitle", paintAnnouncerTitle, {1, 1, 304, 40});
    catalog.Add("PlantAnnouncerDesc", paintAnnouncerDesc, {1, 1, 272, 26});
}
