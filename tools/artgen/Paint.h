// Small drawing helpers shared by the feature art files: paths, gradients and the glossy
// finish the game's sprites share.
#pragma once

#include <cairo.h>

#include <cstdint>

struct TRgb {
    double R, G, B;
};

// A fixed pseudo-random sequence, so scattered details come out the same on every run.
class TScatter {
public:
    explicit TScatter(std::uint32_t seed) : state_(seed) {}
    double Next()   // 0 .. 1
    {
        state_ = state_ * 1664525u + 1013904223u;
        return (state_ >> 8) / 16777216.0;
    }
    double Range(double low, double high) { return low + (high - low) * Next(); }

private:
    std::uint32_t state_;
};

// A colour from 0xRRGGBB.
constexpr TRgb Hex(unsigned rgb)
{
    return TRgb{((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}
TRgb Mix(TRgb a, TRgb b, double t);
TRgb Lighter(TRgb c, double amount);   // towards white
TRgb Darker(TRgb c, double amount);    // towards black

void SetColor(cairo_t* cr, TRgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* pattern, double offset, TRgb c, double alpha = 1.0);

void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius);
// A regular polygon or star around (cx, cy); innerRadius 0 gives a polygon.
void StarPath(cairo_t* cr, double cx, double cy, int points, double outerRadius, double innerRadius,
              double rotationDegrees);

// Fills the current path with a vertical gradient from top colour to bottom colour.
void FillVertical(cairo_t* cr, double top, double bottom, TRgb topColor, TRgb bottomColor, bool preserve = false);
// A soft round light: full alpha in the middle fading to nothing at radius.
void SoftLight(cairo_t* cr, double cx, double cy, double radius, TRgb c, double alpha);
// A four-pointed twinkle for sparkles and shines.
void Twinkle(cairo_t* cr, double cx, double cy, double size, double alpha);

// A soft drop shadow of the current path: the path is offset by (dx, dy) and its edge
// feathered over `blur` units. The current path is kept.
void SoftShadow(cairo_t* cr, double dx, double dy, double blur, double alpha);
// The glossy highlight of a round sprite: a white ellipse fading downwards.
void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha, double angleDegrees = 0);
// Fills the current path with a radial light from the top left: light, base, dark. Keeps the path.
void FillLit(cairo_t* cr, double cx, double cy, double radius, TRgb base);
