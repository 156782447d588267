// The decoration painters one by one, shared between the files that paint them and the
// table of ElosPaint.cpp that lists them in drawing order.
#pragma once

#include "ElosPaint.h"

#include <cstdint>
#include <vector>

// A round puff of a canopy or bush: centre and radius.
struct TPuff {
    double X, Y, R;
};
// A cartoon canopy of overlapping puffs: one outline round the whole, lit from the top left,
// each puff with its own rounded light, leaf marks scattered over it.
void PaintCanopy(cairo_t* cr, const std::vector<TPuff>& puffs, TRgb base, std::uint32_t seed, double leafMarks = 1);
// A tapering, slightly bent trunk from the foot (bx, by) to the top (tx, ty).
void PaintTrunk(cairo_t* cr, double bx, double by, double tx, double ty, double footWidth, double topWidth,
                double bend, TRgb bark);
// A lit round shape (fruit, berry, ball) with its outline and gloss.
void PaintBall(cairo_t* cr, double cx, double cy, double r, TRgb base);

// Trees and plants (ElosPaint.cpp).
void PaintPalmTree1(cairo_t* cr, double w, double h);
void PaintPalmTree2(cairo_t* cr, double w, double h);
void PaintZigzagTree1(cairo_t* cr, double w, double h);
void PaintZigzagTree2(cairo_t* cr, double w, double h);
void PaintSpottedRoot1(cairo_t* cr, double w, double h);
void PaintSpottedRoot2(cairo_t* cr, double w, double h);
void PaintStandingRoot1(cairo_t* cr, double w, double h);
void PaintStandingRoot2(cairo_t* cr, double w, double h);
void PaintStandingRoot3(cairo_t* cr, double w, double h);
void PaintPineTree1(cairo_t* cr, double w, double h);
void PaintPineTree2(cairo_t* cr, double w, double h);
void PaintAppleTree1(cairo_t* cr, double w, double h);
void PaintAppleTree2(cairo_t* cr, double w, double h);
void PaintSakuraTree1(cairo_t* cr, double w, double h);
void PaintSakuraTree2(cairo_t* cr, double w, double h);
void PaintBigTree1(cairo_t* cr, double w, double h);
void PaintBigTree2(cairo_t* cr, double w, double h);
void PaintFacedOakTree(cairo_t* cr, double w, double h);
void PaintBerryBush1(cairo_t* cr, double w, double h);
void PaintBerryBush2(cairo_t* cr, double w, double h);
void PaintYellowBush1(cairo_t* cr, double w, double h);
void PaintYellowBush2(cairo_t* cr, double w, double h);
void PaintBonsai1(cairo_t* cr, double w, double h);
void PaintBonsai2(cairo_t* cr, double w, double h);
void PaintMushroom1(cairo_t* cr, double w, double h);
void PaintMushroom2(cairo_t* cr, double w, double h);
void PaintPinkFurballs(cairo_t* cr, double w, double h);
void PaintBalloonCactus(cairo_t* cr, double w, double h);
void PaintRedFlowers(cairo_t* cr, double w, double h);
void PaintSunFlowers(cairo_t* cr, double w, double h);

// Stone, water, the path and the castle (ElosCastlePaint.cpp).
void PaintStone1(cairo_t* cr, double w, double h);
void PaintStone2(cairo_t* cr, double w, double h);
void PaintPond(cairo_t* cr, double w, double h);
void PaintBridgePath(cairo_t* cr, double w, double h);
void PaintRainbow(cairo_t* cr, double w, double h);
void PaintCastleBase(cairo_t* cr, double w, double h);
void PaintCastleRoof(cairo_t* cr, double w, double h);
void PaintCastleTower1(cairo_t* cr, double w, double h);
void PaintCastleTower2(cairo_t* cr, double w, double h);
void PaintCastleLogo(cairo_t* cr, double w, double h);
