// Painters of the game's controls and windows: glossy buttons in four states, German
// captions set in the game's typefaces, gold-framed window panels with wells and ribbons.
#pragma once

#include "Paint.h"

#include <cairo.h>

enum class TButtonState { Normal, Hovered, Pressed, Disabled };

// The button state of a tile in the usual order: normal, hovered, pressed, disabled.
TButtonState ButtonStateOfTile(int tile);

enum class TCaptionFace { Rounded, Headline };

struct TCaptionStyle {
    TCaptionFace Face = TCaptionFace::Rounded;
    double CapHeight = 13;        // pixels of a capital H
    TRgb Top{1, 1, 1};            // fill gradient
    TRgb Bottom{1, 0.96, 0.84};
    TRgb Outline{0.2, 0.1, 0};
    double OutlineWidth = 2.4;
    double ShadowAlpha = 0.35;
    double Alpha = 1;
};

// A Windows-1252 caption centred on (cx, cy), squeezed and then shrunk to stay within maxWidth.
void PaintCaption(cairo_t* cr, const char* text, double cx, double cy, double maxWidth, const TCaptionStyle& style);
// The same caption starting at x, its middle at cy; returns its width.
double PaintCaptionLeft(cairo_t* cr, const char* text, double x, double cy, double maxWidth,
                        const TCaptionStyle& style);

// A pill-shaped glossy button filling the tile (w x h) with room for its glow and shadow;
// the caption (Windows-1252) is drawn on it. headline: the big headline face.
void PaintButton(cairo_t* cr, double w, double h, TRgb base, TButtonState state, const char* caption,
                 bool headline = false);
// The body rectangle PaintButton fills for a state, for wells cut to fit it.
struct TBox {
    double X, Y, W, H;
};
TBox ButtonBody(double w, double h, TButtonState state);

// A window: soft shadow, gold frame and a deep blue glass panel. A title draws a ribbon
// across the top (the frame then starts lower); headerBand darkens a strip for a title the
// game writes itself.
struct TWindowLook {
    const char* Title = nullptr;
    bool HeaderBand = false;
};
void PaintWindow(cairo_t* cr, double w, double h, const TWindowLook& look);
// A recessed area on a window panel: lists, text fields, result lines.
void PaintWell(cairo_t* cr, double x, double y, double w, double h, double radius);
// Cuts a see-through hole into what is drawn, with a gold rim, for a control drawn under the window.
void CutButtonWell(cairo_t* cr, double x, double y, double w, double h, double radius);
