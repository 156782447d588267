// Vevi from the side, facing left, as the splash screen shows her; the game's right-facing
// views are these mirrored, so she looks the same wherever she flies.
#pragma once

#include <cairo.h>

void PaintVeviSideBodyWings(cairo_t* cr, int tile);   // 90 x 100, three wing beats
void PaintVeviSideLimbs(cairo_t* cr, int tile);       // 90 x 100, seven limbs
