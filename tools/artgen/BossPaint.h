// Painters the five bosses share: soft organic shapes through a few points, tapered limbs,
// cartoon eyes and grins, leaves, feathers and fur, and the step that puts a part painted in
// the boss's own frame into its tile. Every part is painted where the boss's puppet table
// places it, so the pieces meet at their joints when the game assembles them.
#pragma once

#include "Paint.h"

#include <initializer_list>
#include <string_view>

struct TPt {
    double X, Y;
};

// Moves the drawing so that a part painted in the boss frame lands in its tile; throws
// std::invalid_argument for an image no puppet table places.
void EnterPartFrame(cairo_t* cr, std::string_view image);
// The joint of a part in the boss frame (the first place a puppet table puts it).
TPt PartJoint(std::string_view image);

// A closed smooth outline through the points, and an open one along them.
void SmoothShape(cairo_t* cr, std::initializer_list<TPt> points);
void SmoothLine(cairo_t* cr, std::initializer_list<TPt> points);
// A limb from a (radius ra) to b (radius rb): two round ends joined by their tangents.
void Capsule(cairo_t* cr, TPt a, double ra, TPt b, double rb);

// Fills the current path lit from the top left around the given centre, outlines it in a dark
// shade of its own colour, and clears the path.
void FillBody(cairo_t* cr, TRgb base, TPt centre, double radius, double outline = 1.6);
// Strokes the current path in a dark shade of the colour and clears it.
void Ink(cairo_t* cr, TRgb base, double width, double alpha = 1.0);
// A thick line along the path, outlined: a tail, a whisker, a stalk.
void Tube(cairo_t* cr, std::initializer_list<TPt> points, double width, TRgb base);

// A cartoon eye: white, iris and pupil looking towards look (-1..1 each way), a glint; lid
// 0 open .. 1 shut, drawn as a lid of the given colour coming down.
void CartoonEye(cairo_t* cr, TPt centre, double rx, double ry, TPt look, TRgb iris, double lid = 0,
                TRgb lidColour = Hex(0x000000));
// A brow over an eye: a short thick stroke, tilted (degrees) for the mood.
void Brow(cairo_t* cr, TPt centre, double length, double tiltDegrees, TRgb colour, double width = 3.2);
// A grin between two corners, sagging by depth, with a row of teeth.
void Grin(cairo_t* cr, TPt left, TPt right, double depth, int teeth, TRgb lips);

// A leaf from its base, pointing at angle (degrees, 0 to the right, clockwise), with veins.
void Leaf(cairo_t* cr, TPt base, double angleDegrees, double length, double width, TRgb colour);
// A feather from its base along the angle, rounded, with a shaft.
void Feather(cairo_t* cr, TPt base, double angleDegrees, double length, double width, TRgb colour);
// Short fur strokes along a line between two points, pointing out at angle.
void FurTufts(cairo_t* cr, TPt from, TPt to, int count, double length, double angleDegrees, TRgb colour);
// A soft light spot drawn over what is there (cheeks, gloss on a belly).
void Blush(cairo_t* cr, TPt centre, double rx, double ry, TRgb colour, double alpha);
