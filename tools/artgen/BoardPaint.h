// Painters of the board's pieces that several images share: the three locker styles (and
// their frame, doors, floor and inside), the six flowers, the three tools and the worm.
// Locker painters draw in the coordinates of a "Lockers" tile: 58 x 52, the board cell
// covering (6, 2)-(52, 48), so a locker drawn at the cell's (-6, -2) sits on its cell.
#pragma once

#include "Paint.h"

constexpr int kLockerTileWidth = 58;
constexpr int kLockerTileHeight = 52;
constexpr double kCellLeft = 6;   // where the board cell lies in a locker tile
constexpr double kCellTop = 2;

// The main colour of locker style 1 (wood), 2 (metal), 3 (wicker).
TRgb LockerColor(int style);

// The outer body of a locker, the doors set into it, and what is seen when they are gone.
void PaintLockerShadow(cairo_t* cr, int style);
void PaintLockerFrame(cairo_t* cr, int style);
void PaintLockerDoors(cairo_t* cr, int style);
void PaintLockerInside(cairo_t* cr, int style);
// The floor of an opened tile: calm and light, so the content on it reads first.
void PaintLockerFloor(cairo_t* cr, int style);
// The region of the doors, for cutting them into pieces.
void LockerDoorsPath(cairo_t* cr, int style);

// Flower 1..6 (passion flower, balsam, daisy, dahlia, poinsettia, lily) centred on (cx, cy).
void PaintFlower(cairo_t* cr, int flower, double cx, double cy, double size);
// Tool 1..3 (magic key, broom, aerosol) centred on (cx, cy).
void PaintTool(cairo_t* cr, int tool, double cx, double cy, double size);
// The hammer special.
void PaintHammer(cairo_t* cr, double cx, double cy, double size, double angleDegrees);
// A worm's head looking to the left at (cx, cy); mouthOpen 0..1.
void PaintWormHead(cairo_t* cr, double cx, double cy, double size, double mouthOpen);
// A worm's body as a round tube along the points, tail first.
void PaintWormBody(cairo_t* cr, const double (*points)[2], int count, double width);

// Contents of a 46 x 46 board cell (drawn at the cell's top-left): the uni-fruit bubble and
// the fruit blaster of fruit colour tile + 1, and frame `tile` of the small sparking bomb that
// clings to a fruit's lower right.
void PaintUniFruitBubble(cairo_t* cr, int tile);
void PaintFruitBlaster(cairo_t* cr, int tile);
void PaintFruitBombCell(cairo_t* cr, int tile);
// A cute spider seen from above, legs out, centred on (cx, cy). Walking, its legs swing by up
// to legSwing radians at the step legPhase; dazed, its eyes are crosses.
void PaintSpider(cairo_t* cr, double cx, double cy, double size, double legSwing = 0, double legPhase = 0,
                 bool dazed = false);
