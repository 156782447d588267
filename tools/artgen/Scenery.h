// The island scenery of the level backgrounds without the board's pane, for pictures that
// show the islands themselves.
#pragma once

#include <cairo.h>

// Island 1..5 as its level background shows it, 800 x 600, without the pane or the vignette.
void PaintIslandScenery(cairo_t* cr, int island);
// A white cloud of five puffs on a flat base, centred at (cx, cy); size 1 is about 130 px wide.
void SceneryCloud(cairo_t* cr, double cx, double cy, double size, double alpha);
