// artgen_icon: draws the game's desktop icon, the title logo's golden crescent moon and its
// leaves on a round-cornered tile of sea, once for every size the desktop asks for:
//   artgen_icon FOLDER SIZE...     writes FOLDER/hicolor/<S>x<S>/apps/verdalune.png
// Each size is drawn at its own size rather than shrunk from the largest, and the small ones
// with fewer, bolder strokes on whole pixels, so they stay crisp in a menu or a task bar.
#include "ArtWriter.h"
#include "Paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

namespace {

const TRgb kSeaLight = Hex(0x5cc6f2);
const TRgb kSeaDeep = Hex(0x155a9c);
const TRgb kSeaEdge = Hex(0x0d3566);
const TRgb kGold = Hex(0xf2b51f);
const TRgb kGoldEdge = Hex(0x8a5206);
const TRgb kLeaf = Hex(0x3fa535);
const TRgb kLeafDark = Hex(0x1f5a14);

void stroke(cairo_t* cr, TRgb colour, double width, double alpha = 1)
{
    SetColor(cr, colour, alpha);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void leafPath(cairo_t* cr, double x, double y, double length, double angleDegrees)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, length * 0.3, -length * 0.4, length * 0.75, -length * 0.34, length, 0);
    cairo_curve_to(cr, length * 0.75, length * 0.34, length * 0.3, length * 0.4, 0, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
}

// A crescent: the disc (cx, cy, radius) less the disc (bx, by, bite) that overlaps it.
void crescentPath(cairo_t* cr, double cx, double cy, double radius, double bx, double by, double bite)
{
    const double d = std::hypot(bx - cx, by - cy);
    const double along = (d * d + radius * radius - bite * bite) / (2 * d);
    const double toBite = std::atan2(by - cy, bx - cx);
    const double spread = std::acos(along / radius);
    const double x1 = cx + radius * std::cos(toBite + spread), y1 = cy + radius * std::sin(toBite + spread);
    const double x2 = cx + radius * std::cos(toBite - spread), y2 = cy + radius * std::sin(toBite - spread);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, radius, toBite + spread, toBite - spread + 2 * M_PI);
    cairo_arc_negative(cr, bx, by, bite, std::atan2(y2 - by, x2 - bx), std::atan2(y1 - by, x1 - bx));
    cairo_close_path(cr);
}

// The icon on a `size` square. Coordinates are in 1/256 of the side; `pixel` is one device
// pixel in those units, so edges and strokes can be held to whole pixels at small sizes.
void paintIcon(cairo_t* cr, int size)
{
    const double unit = size / 256.0;
    const double pixel = 1 / unit;
    const bool small = size < 48;
    cairo_scale(cr, unit, unit);

    // The tile of sea, its outline one whole pixel (or more) inside the square's edge.
    const double edge = std::max(pixel, 6.0);
    const double inset = small ? edge / 2 : 10;
    RoundedRectPath(cr, inset, inset, 256 - 2 * inset, 256 - 2 * inset, small ? 3 * pixel : 46);
    FillVertical(cr, inset, 256 - inset, kSeaLight, kSeaDeep, true);
    stroke(cr, kSeaEdge, edge);
    if (!small) {
        // A gentle swell across the lower sea and a glint of light at the top.
        cairo_move_to(cr, 24, 204);
        cairo_curve_to(cr, 80, 184, 160, 222, 232, 196);
        stroke(cr, Hex(0xffffff), 6, 0.35);
        Gloss(cr, 92, 48, 70, 22, 0.45);
    }

    // The crescent, opening towards the upper right.
    crescentPath(cr, 118, 138, 86, 158, 100, 68);
    if (!small) SoftShadow(cr, 5, 7, 8, 0.35);
    if (small) {
        SetColor(cr, Hex(0xffd34a));
        cairo_fill_preserve(cr);
    } else {
        FillLit(cr, 80, 96, 150, kGold);
    }
    stroke(cr, kGoldEdge, std::max(pixel, 5.0));

    // Two leaves sprout from the crescent into the night, as they crown the title.
    const double leafEdge = std::max(pixel, 4.0);
    struct TLeaf {
        double X, Y, Length, Angle;
    };
    const TLeaf leaves[] = {{150, 170, small ? 96.0 : 86.0, -52}, {150, 170, small ? 0.0 : 62.0, -6}};
    for (const TLeaf& leaf : leaves) {
        if (leaf.Length == 0) continue;
        leafPath(cr, leaf.X, leaf.Y, leaf.Length, leaf.Angle);
        if (small) {
            SetColor(cr, Hex(0x5cc24a));
            cairo_fill_preserve(cr);
        } else {
            FillLit(cr, leaf.X + 20, leaf.Y - 30, leaf.Length, kLeaf);
        }
        stroke(cr, kLeafDark, leafEdge);
        if (!small) {
            cairo_save(cr);
            cairo_translate(cr, leaf.X, leaf.Y);
            cairo_rotate(cr, leaf.Angle * M_PI / 180);
            cairo_move_to(cr, 6, 0);
            cairo_line_to(cr, leaf.Length * 0.85, 0);
            cairo_restore(cr);
            stroke(cr, kLeafDark, 3, 0.6);
        }
    }
    if (size >= 64) Twinkle(cr, 206, 58, 26, 0.95);
}

std::vector<std::uint8_t> drawIcon(int size)
{
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* cr = cairo_create(surface);
    paintIcon(cr, size);
    cairo_destroy(cr);
    std::vector<std::uint8_t> bytes = EncodeSurfacePng(surface);
    cairo_surface_destroy(surface);
    return bytes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: artgen_icon FOLDER SIZE...\n");
        return 2;
    }
    const std::string folder = argv[1];
    try {
        for (int i = 2; i < argc; ++i) {
            const int size = std::atoi(argv[i]);
            if (size < 16 || size > 1024) {
                std::fprintf(stderr, "artgen_icon: no icon of size %s\n", argv[i]);
                return 2;
            }
            const std::string side = std::to_string(size);
            WriteIfChanged(folder + "/hicolor/" + side + "x" + side + "/apps/verdalune.png", drawIcon(size));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "artgen_icon: %s\n", error.what());
        return 1;
    }
    return 0;
}
