/*
 * Renders one PNG page from the art catalogue. The top section shows every multi-tile image of the
 * "Widget" feature as a row of labelled tiles. The section below shows a fixed list of window
 * scenes with their controls placed on them, two volume bars and a darkened strip. TGallery finds
 * images by name and renders each one to a surface once, then cuts out single tiles by clipping.
 * The states section is drawn twice: first on a scratch surface to learn its height, which sets
 * the page height, then onto the page itself. A failed PNG write throws std::runtime_error.
 */
#include "WidgetGallery.h"

#include "ArtWriter.h"
#include "Paint.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Page width in pixels; drawStates also wraps its rows 20 px short of it, matching its 20 px left
// margin.
constexpr int kPageWidth = 1700;

// Looks up catalogue images by name and owns the cairo surfaces rendered from them; the catalogue
// is only borrowed and must outlive the gallery.
class TGallery {
public:
    explicit TGallery(const TArtCatalog& catalog)
        : catalog_(catalog)
    {
    }
    // Each cached surface is destroyed once here, so surfaces handed out by tile() are valid only
    // while the gallery lives.
    ~TGallery()
    {
        for (auto& [name, surface] : surfaces_) cairo_surface_destroy(surface);
    }

    // Linear search, so with duplicate names the first catalogue entry wins; an unknown name
    // throws rather than drawing nothing.
    const TArtImage& image(const std::string& name) const
    {
        for (const TArtImage& candidate : catalog_.Images())
            if (candidate.Name == name) return candidate;
        throw std::runtime_error("the gallery misses " + name);
    }

    // Draws one tile of a catalogue image with its top-left at (x, y).
    void tile(cairo_t* cr, const std::string& name, int tileIndex, double x, double y)
    {
        // The lookup comes first, so an unknown name throws before operator[] below inserts an
        // empty cache entry.
        const TArtImage& art = image(name);
        cairo_surface_t*& surface = surfaces_[name];
        // operator[] creates a null entry on first use, and the image is rendered only then; later
        // tiles of the same image reuse it.
        if (!surface) surface = RenderArtSurface(art, 1);
        // Tiles are laid out row-major: with Columns 4, TileWidth 40 and TileHeight 20, tile 5
        // starts at column 1, row 1, so sx = 40 and sy = 20.
        const double sx = (tileIndex % art.Columns) * art.TileWidth, sy = (tileIndex / art.Columns) * art.TileHeight;
        cairo_save(cr);
        cairo_rectangle(cr, x, y, art.TileWidth, art.TileHeight);
        cairo_clip(cr);
        // Shifting the whole surface by (-sx, -sy) puts the chosen tile's corner at (x, y), and
        // the clip above hides its neighbours.
        cairo_set_source_surface(cr, surface, x - sx, y - sy);
        cairo_paint(cr);
        // Restoring drops the clip and source so later drawing on cr is not confined to this tile.
        cairo_restore(cr);
    }

private:
    const TArtCatalog& catalog_;
    // One rendered surface per image name; an entry stays null only until its first tile is drawn.
    std::map<std::string, cairo_surface_t*> surfaces_;
};

// Draws bold text with its baseline, not its top, at y.
void label(cairo_t* cr, double x, double y, const std::string& text, double size, TRgb colour)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    SetColor(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

// Only images with more than one tile count as having states: 1x1 is false, 4x1 is true.
bool isStateImage(const TArtImage& art)
{
    return art.Columns * art.Rows > 1;
}

// All buttons and boxes, one row of states each; returns the height used.
double drawStates(cairo_t* cr, TGallery& gallery, const TArtCatalog& catalog, double top)
{
    // x and y walk left to right and wrap like text; rowHeight tracks the tallest entry in the
    // current row.
    double x = 20, y = top, rowHeight = 0;
    for (std::size_t i = 0; i < catalog.Images().size(); ++i) {
        const TArtImage& art = catalog.Images()[i];
        if (catalog.FeatureOf(i) != "Widget" || !isStateImage(art)) continue;
        const int tiles = art.Columns * art.Rows;
        // rfind at position 0 is a prefix test: names starting with "CheckBox" get box state
        // names, all others get button state names.
        const bool box = art.Name.rfind("CheckBox", 0) == 0;
        // Each tile takes its width plus an 8 px gap, plus 12 px: 4 tiles 100 px wide need
        // 4*108+12 = 444 px.
        const double boxWidth = tiles * (art.TileWidth + 8) + 12;
        // An entry that would pass the right margin starts a new row 14 px below the tallest entry
        // of the current one.
        if (x + boxWidth > kPageWidth - 20) {
            x = 20;
            y += rowHeight + 14;
            rowHeight = 0;
        }
        label(cr, x, y + 12, art.Name, 12, Hex(0xffffff));
        static const char* const kButtonStates[] = {"normal", "hovered", "pressed", "disabled"};
        static const char* const kBoxStates[] = {"off", "off+hover", "on", "on+hover"};
        // Tile t is labelled with the t-th state name, in the same order the tiles are laid out.
        for (int t = 0; t < tiles; ++t) {
            const double tx = x + t * (art.TileWidth + 8);
            const std::string state = box ? kBoxStates[t] : kButtonStates[t];
            // Tiles narrower than 60 px get only the first letter, for example "h" for "hovered",
            // so labels don't overlap.
            label(cr, tx, y + 27, art.TileWidth < 60 ? state.substr(0, 1) : state, 10, Hex(0xd7dde5));
            // Layout per entry: name baseline at +12, state baseline at +27, tiles from +32.
            gallery.tile(cr, art.Name, t, tx, y + 32);
        }
        x += boxWidth + 10;
        // The 32 px of labels plus the tile height is what this entry adds below the row top.
        rowHeight = std::max(rowHeight, 32.0 + art.TileHeight);
    }
    // Height from top to the bottom of the last row; 0 when the catalogue has no state images.
    return y + rowHeight - top;
}

struct TPlacedControl {
    const char* Image;
    int Tile;
    int X, Y;            // relative to the window
    bool UnderWindow;    // drawn before the window, showing through its well
};

struct TWindowScene {
    const char* Window;
    int X, Y;            // on the page
    std::vector<TPlacedControl> Controls;
};

// Order matters: controls marked UnderWindow go first so the window tile covers them, then the
// window, then the remaining controls on top, each in list order. The name label sits 8 px above
// the scene.
void drawWindowScene(cairo_t* cr, TGallery& gallery, const TWindowScene& scene)
{
    label(cr, scene.X, scene.Y - 8, scene.Window, 13, Hex(0xffe08a));
    for (const TPlacedControl& control : scene.Controls)
        if (control.UnderWindow) gallery.tile(cr, control.Image, control.Tile, scene.X + control.X, scene.Y + control.Y);
    gallery.tile(cr, scene.Window, 0, scene.X, scene.Y);
    for (const TPlacedControl& control : scene.Controls)
        if (!control.UnderWindow)
            gallery.tile(cr, control.Image, control.Tile, scene.X + control.X, scene.Y + control.Y);
}

// A volume bar as the game draws it: the fill cut to its level under the frame.
void drawVolumeBar(cairo_t* cr, TGallery& gallery, double x, double y, int fill, bool enabled)
{
    cairo_save(cr);
    // The clip is fill px wide and 11 px tall, starting 16 px right and 8 px down from the bar's
    // corner, which cuts the fill to its level.
    cairo_rectangle(cr, x + 16, y + 8, fill, 11);
    cairo_clip(cr);
    // Enabled moves the fill image up 11 px, so the clip shows its rows 11 to 21 instead of rows 0
    // to 10.
    gallery.tile(cr, "VolumeFill", 0, x + 16, y + 8 - (enabled ? 11 : 0));
    cairo_restore(cr);
    // Drawn after the restore, so the frame is not clipped and lies over the fill.
    gallery.tile(cr, "VolumeBar", 0, x, y);
}

}  // namespace

// Throws if an image name used here is missing from the catalogue, or if the PNG cannot be
// written.
void WriteWidgetGalleryPage(const TArtCatalog& catalog, const std::string& path)
{
    TGallery gallery(catalog);
    // Each scene gives a window image, its page position relative to the top of the windows
    // section, and controls with tile index and window-relative offset. Within a scene the list
    // order is the drawing order, so later entries, such as icons after their masks, land on top
    // of earlier ones.
    const std::vector<TWindowScene> scenes = {
        {"OptionsWindow", 20, 0,
         {{"CheckBoxSound", 2, 29, 45, false},       {"CheckBoxMusic", 3, 60, 77, false},
          {"CheckBoxFullscreen", 0, 52, 107, false}, {"CheckBoxTutorial", 2, 168, 108, false},
          {"VolumeMinusButton", 0, 146, 48, false},  {"VolumePlusButton", 1, 300, 48, false},
          {"VolumeMinusButton", 0, 146, 80, false},  {"VolumePlusButton", 0, 300, 80, false},
          {"CreditsButton", 0, 67, 155, false},      {"WindowOKButton", 1, 196, 155, false}}},
        {"ConfirmWindow", 390, 0, {{"WindowYesButton", 1, 55, 102, true}, {"WindowNoButton", 0, 178, 102, true}}},
        {"AddNameWindow", 750, 0, {{"WindowOKButton", 3, 75, 135, false}, {"WindowCancelButton", 0, 209, 135, false}}},
        {"InfoWindow", 1150, 0, {{"WindowOKButton", 0, 119, 259, false}}},
        {"NameListWindow", 20, 340,
         {{"NameListNewButton", 0, 52, 261, false},
          {"NameListDeleteButton", 3, 133, 261, false},
          {"WindowOKButton", 1, 221, 260, false}}},
        {"InGameMenuWindow", 380, 340,
         {{"InGameResumeButton", 1, 71, 124, false},
          {"InGameRestartButton", 3, 71, 175, false},
          {"InGameOptionsButton", 0, 71, 226, false},
          {"InGameHelpButton", 2, 71, 277, false},
          {"InGameToMapButton", 0, 71, 347, false}}},
        {"StageResultWindow", 700, 340,
         {{"WindowOKButton", 0, 118, 307, false},
          {"StageResultCaps", 0, 46, 153, false},
          {"ResultMedals", 2, 127, 80, false},
          {"NewBestTimeText", 0, 197, 178, false}}},
        // The shop as the game stacks it: inactive tabs, their cover, the active tab, a list
        // of two items for sale and a locked one, scroll buttons and thumb.
        {"ShopWindow", 1060, 340,
         {{"WindowDoneButton", 0, 157, 490, true},
          {"ElowaIslandTab1", 0, 14, 46, false},
          {"ElowaIslandTab3", 1, 191, 46, false},
          {"ElowaIslandTab4", 0, 282, 46, false},
          {"BuyTabCover", 0, 22, 101, false},
          {"ElowaIslandTab2", 2, 95, 46, false},
          {"BuyItemButton", 0, 190, 174, false},
          {"BuyButtonMask", 0, 174, 164, false},
          {"BuyItemButton", 3, 190, 272, false},
          {"BuySlotIconMask", 0, 56, 122, false},
          {"BuySlotIcons", 10, 68, 134, false},
          {"BuySlotIconMask", 2, 56, 122, false},
          {"BuySlotIconMask", 3, 56, 122, false},
          {"BuySlotIconMask", 0, 56, 220, false},
          {"BuySlotIcons", 15, 68, 232, false},
          {"BuySlotIconMask", 2, 56, 220, false},
          {"BuySlotIconMask", 3, 56, 220, false},
          {"BuySlotIconMask", 1, 56, 318, false},
          {"BuySlotIconMask", 2, 56, 318, false},
          {"BuySlotIconMask", 3, 56, 318, false},
          {"BuyWindowUp", 1, 349, 126, false},
          {"BuyWindowDown", 0, 349, 377, false},
          {"BuyWindowTracker", 0, 354, 159, false}}},
        {"LeftPanel", 1500, 340,
         {{"InGameMenuButton", 0, 36, 529, false},
          {"ObjectiveLogo", 4, 10, 55, false},
          {"LevelInfoDigit", 3, 67, 25, false},
          {"LevelInfoDigit", 1, 84, 25, false},
          {"LevelInfoDigit", 2, 97, 25, false},
          {"Score", 1, 47, 482, false},
          {"Score", 2, 62, 482, false},
          {"Score", 5, 77, 482, false},
          {"Score", 0, 92, 482, false}}},
    };

    // Measure the states section on a scratch surface first, so the page fits it exactly.
    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kPageWidth, 10);
    // A 10 px high surface is enough because only the returned height is used. This pass also
    // fills the gallery's cache, so the real pass reuses the rendered surfaces.
    cairo_t* measure = cairo_create(scratch);
    const double statesHeight = drawStates(measure, gallery, catalog, 0);
    cairo_destroy(measure);
    cairo_surface_destroy(scratch);

    // Leaves 60 px for the title and 60 px before the windows. With statesHeight 300, windowsTop
    // is 420 and the page is 1500 px high.
    const double windowsTop = 60 + statesHeight + 60;
    // 1080 px is reserved for the windows section; the darkened strip at 970 to 1060 below fits
    // inside it.
    const int height = static_cast<int>(windowsTop + 1080);
    // No alpha channel is needed because the gradient paints every pixel first.
    cairo_surface_t* page = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kPageWidth, height);
    cairo_t* cr = cairo_create(page);
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, height);
    AddStop(sea, 0, Hex(0x2d6f8f));
    AddStop(sea, 1, Hex(0x1d3b52));
    cairo_set_source(cr, sea);
    cairo_paint(cr);
    cairo_pattern_destroy(sea);

    label(cr, 20, 32, "Widget gallery: buttons and boxes in every state", 20, Hex(0xffe08a));
    // The states start at 50, so they end 70 px above windowsTop, leaving room for the section
    // heading 24 px above it.
    drawStates(cr, gallery, catalog, 50);
    label(cr, 20, windowsTop - 24, "Windows with their controls in place", 20, Hex(0xffe08a));
    cairo_save(cr);
    // From here until the restore, scene positions and the strip are relative to windowsTop.
    cairo_translate(cr, 0, windowsTop);
    for (const TWindowScene& scene : scenes) drawWindowScene(cr, gallery, scene);
    // 20 + 159 puts the bars inside OptionsWindow, which sits at x 20; y 45 and 77 line up with
    // its two rows of volume buttons at 48 and 80. The bars are filled 86 and 49 px.
    drawVolumeBar(cr, gallery, 20 + 159, 45, 86, true);
    drawVolumeBar(cr, gallery, 20 + 159, 77, 49, false);
    // The darkener at its full strength over a strip of the page.
    cairo_rectangle(cr, 20, 970, kPageWidth - 40, 90);
    // The clip keeps the last BlackRect tile at 1620 from spilling past the 20 px right margin.
    cairo_clip(cr);
    // The five tiles, 400 px apart, are gathered in a group and then painted once at alpha 140/255
    // (about 0.55), so any overlaps are not darkened twice.
    cairo_push_group(cr);
    gallery.tile(cr, "BlackRect", 0, 20, 970);
    gallery.tile(cr, "BlackRect", 0, 420, 970);
    gallery.tile(cr, "BlackRect", 0, 820, 970);
    gallery.tile(cr, "BlackRect", 0, 1220, 970);
    gallery.tile(cr, "BlackRect", 0, 1620, 970);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 140 / 255.0);
    // Restoring undoes both the clip and the translation, so the label below uses page coordinates
    // (windowsTop + 1010).
    cairo_restore(cr);
    label(cr, 30, windowsTop + 1010, "BlackRect at the darkener's full alpha (140)", 13, Hex(0xffffff));

    cairo_destroy(cr);
    // The status is kept so the page surface is destroyed before any throw.
    const cairo_status_t status = cairo_surface_write_to_png(page, path.c_str());
    cairo_surface_destroy(page);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}
