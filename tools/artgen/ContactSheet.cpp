/*
 * Renders every catalog image onto review pages grouped by feature, and saves a colour and a grey
 * PNG for each feature. WriteContactSheets first collects the feature names. For each feature it
 * renders that feature's images with RenderArtSurface, picks a zoom with zoomFor, and flows the
 * images into rows as TPlaced records. writeSheet then paints the page twice from the same
 * placements: drawPlaced adds each picture with its labels, checkerboard and numbered tile grid,
 * and toGrey turns the finished page grey before saving. The placements own the rendered surfaces
 * until both pages of the feature are written.
 */
#include "ContactSheet.h"

#include "ArtWriter.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int kSheetWidth = 1280;
constexpr int kMargin = 16;
constexpr int kLabelHeight = 34;

// One image's spot on a page: the catalog index, the rendered surface, its zoom, and the shown
// size. X and Y are the top of the label band, and the picture starts kLabelHeight below that.
struct TPlaced {
    std::size_t Index;
    cairo_surface_t* Picture;
    double Zoom;
    double X, Y, Width, Height;
};

// Small sprites are shown twice their size, large pictures shrunk to fit the page.
double zoomFor(int width, int height)
{
    // The usable width is 1280 - 2 * 16 = 1248. A 48x48 sprite becomes 96x96 and is doubled, a
    // 1000x400 picture is kept as is, and a 2000x500 one shrinks by min(1248 / 2000, 700 / 500) =
    // 0.624. So the zoom is 2, 1 or below 1.
    const int room = kSheetWidth - 2 * kMargin;
    if (width * 2 <= room && height * 2 <= 520) return 2;
    if (width <= room && height <= 700) return 1;
    return std::min(static_cast<double>(room) / width, 700.0 / height);
}

void checkerboard(cairo_t* cr, double x, double y, double width, double height)
{
    cairo_save(cr);
    cairo_rectangle(cr, x, y, width, height);
    cairo_clip(cr);
    SetColor(cr, Hex(0x8c939c));
    cairo_paint(cr);
    SetColor(cr, Hex(0x737a84));
    // Squares are 8 pixels, with every other row shifted by one square; the clip trims the last
    // squares to the box.
    for (int row = 0; row * 8 < height; ++row)
        for (int column = row % 2; column * 8 < width; column += 2) cairo_rectangle(cr, x + column * 8, y + row * 8, 8, 8);
    cairo_fill(cr);
    cairo_restore(cr);
}

void label(cairo_t* cr, double x, double y, const std::string& text, double size, TRgb colour)
{
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, size);
    SetColor(cr, colour);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void drawPlaced(cairo_t* cr, const TArtImage& image, const TPlaced& placed, int scale)
{
    label(cr, placed.X, placed.Y + 13, image.Name, 13, Hex(0xffffff));
    const std::string details = std::to_string(image.Columns) + "x" + std::to_string(image.Rows) + " of " +
                                std::to_string(image.TileWidth) + "x" + std::to_string(image.TileHeight) + "  " +
                                image.Folder + image.FileName();
    label(cr, placed.X, placed.Y + 28, details, 10, Hex(0xd7dde5));

    const double top = placed.Y + kLabelHeight;
    checkerboard(cr, placed.X, top, placed.Width, placed.Height);
    cairo_save(cr);
    cairo_translate(cr, placed.X, top);
    cairo_scale(cr, placed.Zoom, placed.Zoom);
    cairo_set_source_surface(cr, placed.Picture, 0, 0);
    // Nearest-neighbour filtering keeps the pixels of doubled sprites sharp. Smoother filtering is
    // used when a picture is shown at or below its size.
    cairo_pattern_set_filter(cairo_get_source(cr), placed.Zoom >= 2 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);

    // Tile outlines and numbers, so a tile index in the code can be found at a glance.
    const double tileWidth = image.TileWidth * scale * placed.Zoom;
    const double tileHeight = image.TileHeight * scale * placed.Zoom;
    cairo_set_line_width(cr, 1);
    // Tile k lies at column k % Columns and row k / Columns, scaled by both the render scale and
    // the zoom; with 4 columns, tile 6 lands at column 2, row 1. Outlines are inset half a pixel
    // so the 1-pixel line falls on whole pixels.
    for (int tile = 0; tile < image.Columns * image.Rows; ++tile) {
        const double x = placed.X + (tile % image.Columns) * tileWidth;
        const double y = top + (tile / image.Columns) * tileHeight;
        cairo_rectangle(cr, x + 0.5, y + 0.5, tileWidth - 1, tileHeight - 1);
        SetColor(cr, Hex(0xff3df0), 0.8);
        cairo_stroke(cr);
        if (image.Columns * image.Rows > 1) {
            cairo_rectangle(cr, x + 1, y + 1, tile < 10 ? 11 : 17, 12);
            SetColor(cr, Hex(0x000000), 0.6);
            cairo_fill(cr);
            label(cr, x + 3, y + 11, std::to_string(tile), 9, Hex(0xffff80));
        }
    }
}

void toGrey(cairo_surface_t* surface)
{
    // Cairo needs a flush before its pixels are read directly, and mark_dirty after they are
    // written, so later drawing sees the change.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            // An RGB24 pixel keeps red, green and blue in bits 16-23, 8-15 and 0-7. They are
            // weighted 299, 587 and 114 per thousand, so pure red 255 becomes 76.
            const std::uint32_t luma = (((p >> 16) & 0xFF) * 299 + ((p >> 8) & 0xFF) * 587 + (p & 0xFF) * 114) / 1000;
            row[x] = (p & 0xFF000000u) | (luma << 16) | (luma << 8) | luma;
        }
    }
    cairo_surface_mark_dirty(surface);
}

void writeSheet(const TArtCatalog& catalog, const std::vector<TPlaced>& placed, double height, const std::string& title,
                const std::string& path, bool grey, int scale)
{
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, static_cast<int>(height));
    cairo_t* cr = cairo_create(sheet);
    SetColor(cr, Hex(0x3b4350));
    cairo_paint(cr);
    label(cr, kMargin, 26, title + (grey ? "  (grey)" : ""), 18, Hex(0xffe08a));
    for (const TPlaced& item : placed) drawPlaced(cr, catalog.Images()[item.Index], item, scale);
    cairo_destroy(cr);
    // Greying runs on the finished page, so the labels and tile numbers turn grey too.
    if (grey) toGrey(sheet);
    const cairo_status_t status = cairo_surface_write_to_png(sheet, path.c_str());
    cairo_surface_destroy(sheet);
    if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

}  // namespace

int WriteContactSheets(const TArtCatalog& catalog, const std::string& folder, int scale)
{
    std::filesystem::create_directories(folder);
    std::vector<std::string> features;
    // Feature names are listed once each, in the order of their first image; every feature has at
    // least one image.
    for (std::size_t i = 0; i < catalog.Images().size(); ++i)
        if (std::find(features.begin(), features.end(), catalog.FeatureOf(i)) == features.end())
            features.push_back(catalog.FeatureOf(i));

    int written = 0;
    for (const std::string& feature : features) {
        // Flow the feature's images left to right, wrapping into rows.
        std::vector<TPlaced> placed;
        double x = kMargin, y = 44, rowHeight = 0;
        for (std::size_t i = 0; i < catalog.Images().size(); ++i) {
            if (catalog.FeatureOf(i) != feature) continue;
            cairo_surface_t* picture = RenderArtSurface(catalog.Images()[i], scale);
            const int width = cairo_image_surface_get_width(picture);
            const int height = cairo_image_surface_get_height(picture);
            const double zoom = zoomFor(width, height);
            // The shown size is rounded up to whole pixels. A box is at least 230 wide even for a
            // small sprite, which leaves room for the label lines.
            const double shownWidth = std::ceil(width * zoom), shownHeight = std::ceil(height * zoom);
            const double boxWidth = std::max(shownWidth, 230.0);
            // Only a box that is not first in its row can wrap. Example: after a 230-wide box at x
            // = 16, the next box starts at 16 + 230 + 16 = 262.
            if (x > kMargin && x + boxWidth > kSheetWidth - kMargin) {
                x = kMargin;
                y += rowHeight + kMargin;
                rowHeight = 0;
            }
            placed.push_back(TPlaced{i, picture, zoom, x, y, shownWidth, shownHeight});
            x += boxWidth + kMargin;
            rowHeight = std::max(rowHeight, shownHeight + kLabelHeight);
        }
        const double height = y + rowHeight + kMargin;
        for (bool grey : {false, true}) {
            // Both pages come from the same placements and surfaces. The file path is joined by
            // plain concatenation, so folder has to end with a separator.
            writeSheet(catalog, placed, height, feature, folder + feature + (grey ? "_Grey" : "") + ".png", grey, scale);
            ++written;
        }
        // The surfaces are freed only after both pages have been drawn from them.
        for (TPlaced& item : placed) cairo_surface_destroy(item.Picture);
    }
    return written;
}
