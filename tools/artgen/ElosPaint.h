// Painters of the decorations the player buys for the heroine's island: trees, plants,
// stones, the pond, the path, the castle in its parts and the rainbow. The island draws them
// at their places, the shop shrinks them into its slot icons, so both share these painters.
#pragma once

#include "Paint.h"

#include <cairo.h>

#include <span>
#include <string_view>

// One decoration picture: its image name and the painter of its single tile, which fills
// the tile size the image table gives it.
struct TElosPicture {
    std::string_view Name;
    void (*Paint)(cairo_t* cr, double w, double h);
};

// Every decoration picture that stands on the island, in the order they are drawn.
std::span<const TElosPicture> ElosPictures();
// The picture of that name; throws std::invalid_argument for a name that is not one.
const TElosPicture& ElosPicture(std::string_view name);

// One frame of the waving castle flag (0..5), in a tile of w x h, its pole on the left.
void PaintElosFlag(cairo_t* cr, double w, double h, int frame);
// A butterfly seen from above in a tile of size s, its wings open by `open` (1 flat, 0 closed).
void PaintElosButterfly(cairo_t* cr, double s, double open, TRgb wing);
// The small fairies' item: a little glowing fairy in a tile of w x h.
void PaintElosSmallFairy(cairo_t* cr, double w, double h);

// Shared look of the decorations.
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void StrokeOutline(cairo_t* cr, TRgb colour, double width, double alpha = 1);
// A soft shadow on the ground, falling to the lower right of (cx, cy).
void GroundShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.32);
