/*
 * Colour arithmetic and drawing helpers that work on the caller's current cairo path and source.
 * Colours are double RGB components; Lighter and Darker are Mix towards white or black. The path
 * helpers only add sub-paths, and the fill helpers build a gradient, use it and destroy it before
 * returning. SoftShadow and FillLit leave the path in place, so a caller can shadow, fill and then
 * stroke one path in that order.
 */
#include "Paint.h"

#include <cmath>

TRgb Mix(TRgb a, TRgb b, double t)
{
    // Straight interpolation per channel: t 0 gives a, t 1 gives b, t 0.5 the midpoint.
    return TRgb{a.R + (b.R - a.R) * t, a.G + (b.G - a.G) * t, a.B + (b.B - a.B) * t};
}

TRgb Lighter(TRgb c, double amount)
{
    return Mix(c, TRgb{1, 1, 1}, amount);
}

TRgb Darker(TRgb c, double amount)
{
    return Mix(c, TRgb{0, 0, 0}, amount);
}

void SetColor(cairo_t* cr, TRgb c, double alpha)
{
    cairo_set_source_rgba(cr, c.R, c.G, c.B, alpha);
}

void AddStop(cairo_pattern_t* pattern, double offset, TRgb c, double alpha)
{
    cairo_pattern_add_color_stop_rgba(pattern, offset, c.R, c.G, c.B, alpha);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double width, double height, double radius)
{
    // The radius is clamped to half the shorter side: a 20 x 10 box asked for radius 12 gets 5, a
    // pill.
    const double r = std::fmin(radius, std::fmin(width, height) / 2);
    // A new sub-path keeps the first arc from joining the previous point, so several rectangles
    // can share one path for an even-odd fill.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + width - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + width - r, y + height - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + height - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, int points, double outerRadius, double innerRadius,
              double rotationDegrees)
{
    const bool star = innerRadius > 0;
    // With an inner radius the corners alternate outer and inner, so 4 points make 8 corners.
    const int corners = star ? points * 2 : points;
    // Minus 90 degrees puts the first corner straight above the centre when the rotation is 0.
    const double start = rotationDegrees * M_PI / 180 - M_PI / 2;
    cairo_new_sub_path(cr);
    for (int i = 0; i < corners; ++i) {
        const double radius = (star && i % 2 == 1) ? innerRadius : outerRadius;
        const double angle = start + i * 2 * M_PI / corners;
        const double x = cx + radius * std::cos(angle);
        const double y = cy + radius * std::sin(angle);
        if (i == 0) cairo_move_to(cr, x, y);
        else cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double top, double bottom, TRgb topColor, TRgb bottomColor, bool preserve)
{
    cairo_pattern_t* gradient = cairo_pattern_create_linear(0, top, 0, bottom);
    AddStop(gradient, 0, topColor);
    AddStop(gradient, 1, bottomColor);
    cairo_set_source(cr, gradient);
    if (preserve) cairo_fill_preserve(cr);
    else cairo_fill(cr);
    cairo_pattern_destroy(gradient);
}

void SoftLight(cairo_t* cr, double cx, double cy, double radius, TRgb c, double alpha)
{
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    AddStop(light, 0, c, alpha);
    AddStop(light, 0.35, c, alpha * 0.55);
    AddStop(light, 1, c, 0);
    cairo_set_source(cr, light);
    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

void Twinkle(cairo_t* cr, double cx, double cy, double size, double alpha)
{
    if (alpha <= 0 || size <= 0) return;
    SoftLight(cr, cx, cy, size * 0.9, TRgb{1, 1, 0.9}, alpha * 0.6);
    StarPath(cr, cx, cy, 4, size, size * 0.16, 0);
    SetColor(cr, TRgb{1, 1, 1}, alpha);
    cairo_fill(cr);
}

void SoftShadow(cairo_t* cr, double dx, double dy, double blur, double alpha)
{
    // The copy is needed because stroking and filling consume the path; it is appended again at
    // the end for the caller.
    cairo_path_t* path = cairo_copy_path(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_translate(cr, dx, dy);
    cairo_append_path(cr, path);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Strokes from wide and faint to narrow build up a feathered edge.
    constexpr int kSteps = 5;
    for (int step = 0; step < kSteps; ++step) {
        // Widths fall in five steps, e.g. blur 1.6 gives 3.2, 2.56, 1.92, 1.28, 0.64.
        cairo_set_line_width(cr, 2 * blur * (kSteps - step) / kSteps);
        // Six layers each carry a sixth of alpha, so the middle builds up to about the full alpha.
        SetColor(cr, TRgb{0, 0, 0}, alpha / (kSteps + 1));
        cairo_stroke_preserve(cr);
    }
    SetColor(cr, TRgb{0, 0, 0}, alpha / (kSteps + 1));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void Gloss(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha, double angleDegrees)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angleDegrees * M_PI / 180);
    // Scaling turns the unit circle into an rx by ry ellipse, and the gradient from -1 to 1 in
    // those units runs over its full height.
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_pattern_t* shine = cairo_pattern_create_linear(0, -1, 0, 1);
    AddStop(shine, 0, TRgb{1, 1, 1}, alpha);
    AddStop(shine, 1, TRgb{1, 1, 1}, 0);
    cairo_set_source(cr, shine);
    cairo_fill(cr);
    cairo_pattern_destroy(shine);
    cairo_restore(cr);
}

void FillLit(cairo_t* cr, double cx, double cy, double radius, TRgb base)
{
    // The focal circle sits up and to the left of the centre, which puts the light on the top
    // left.
    cairo_pattern_t* light =
        cairo_pattern_create_radial(cx - radius * 0.35, cy - radius * 0.4, radius * 0.05, cx, cy, radius * 1.15);
    AddStop(light, 0, Lighter(base, 0.45));
    AddStop(light, 0.45, base);
    AddStop(light, 1, Darker(base, 0.35));
    cairo_set_source(cr, light);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(light);
}
