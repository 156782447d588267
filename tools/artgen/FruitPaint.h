// The six fruits, drawn the same way wherever they appear (board, swaps, falls, bubbles,
// blasters), each with its own silhouette so they are told apart without colour:
// 1 banana (crescent), 2 strawberry (heart with seeds), 3 apple (notched round with leaf),
// 4 grapes (bumpy cluster), 5 orange (dimpled ball), 6 plum (tall egg with a crease).
#pragma once

#include "Paint.h"

constexpr int kFruitKinds = 6;

// The fruit's main colour, for glows, flashes and badges of that colour.
TRgb FruitColor(int kind);

struct TFruitLook {
    double ShadowAlpha = 0.35;   // soft drop shadow below right; 0 for none
    double ShadowOffset = 3;     // in units of the 100-unit fruit box
    bool Eaten = false;          // bitten by a worm: bites taken out, flesh showing, dulled
};

// Paints fruit `kind` (1..6) centred on (cx, cy), about `size` pixels across.
void PaintFruit(cairo_t* cr, int kind, double cx, double cy, double size, const TFruitLook& look = {});
