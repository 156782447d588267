// The kit the story pictures are built from: backdrops, the heroine, Vevi, Luna, the bosses
// and the props, each drawn by the same painters the game's own images use, so a figure looks
// the same in every picture and in the game.
#pragma once

#include "Paint.h"

#include <string_view>

// A picture's width and height: the strips show 800 x 325 between the black bands.
constexpr double kStoryWidth = 800, kStoryHeight = 325;

// A tile of one of the game's images, painted by its own painter at the current origin.
void PaintKitTile(cairo_t* cr, std::string_view image, int tile);

enum class TBackdrop {
    Harbour,      // the fruit market on the quay, crates and an awning
    Sea,          // open sea under a bright sky
    BareIsland,   // a little sandy island with nothing on it
    HomeIsland,   // the heroine's island as the game shows it
    Island1, Island2, Island3, Island4, Island5,   // the five islands as their levels show them
    Sunset,       // sea and beach in the evening glow
    Moonlight,    // a quiet starry night for the queen of the fairies
};

// Paints the backdrop over the whole picture (width x height). Islands 1..5 may be shown
// grey, as they are while their fruit is locked away.
void PaintBackdrop(cairo_t* cr, TBackdrop backdrop, double width = kStoryWidth, double height = kStoryHeight);
TBackdrop IslandBackdrop(int island);
// Drains the colour from what is painted (the islands under the monsters' spell).
void Drain(cairo_t* cr, double width, double height, double amount);

enum class TElowaPose { Rest, Wave, Cheer, Reach, Carry, Point };

struct TElowaLook {
    TElowaPose Pose = TElowaPose::Rest;
    bool FacingLeft = false;
    bool Crowned = false;
    bool Basket = false;   // a basket of fruit in her hands (pose Carry)
};
// The heroine standing with her feet (her dress's hem) at (x, y), at the given scale of the
// splash screen's figure (400 pixels tall at 1).
void PaintElowa(cairo_t* cr, double x, double y, double scale, const TElowaLook& look = {});

// Vevi seen from the front, the middle of her body at (cx, cy), at the game's scale times scale.
void PaintVevi(cairo_t* cr, double cx, double cy, double scale, double tiltDegrees = 0, bool glow = true);
// Luna, the queen of the fairies: Vevi's family, taller, in lilac with a crown and a halo.
void PaintLuna(cairo_t* cr, double cx, double cy, double scale);
// Small fairies flying about (cx, cy), count of them spread over radius.
void PaintSmallFairies(cairo_t* cr, double cx, double cy, double radius, int count, double scale);

// Boss 1..5 (bird, lizard, ape, fish, lion) from the front, feet at (x, y). A beaten boss
// leans over with stars circling its head.
void PaintBoss(cairo_t* cr, int boss, double x, double y, double scale, bool beaten);

// A fruit crate (locker style 1..3) centred on (cx, cy), size pixels wide. Enchanted: locked
// with a chain and a padlock in a violet glow; open: its doors gone and fruit bursting out.
enum class TCrateState { Enchanted, Plain, Open };
void PaintCrate(cairo_t* cr, int style, double cx, double cy, double size, TCrateState state, int fruit);

// The heroine's sailing boat, its keel's middle at (x, y); the sail shows a leaf.
void PaintBoat(cairo_t* cr, double x, double y, double scale);
// The boat with the heroine aboard and Vevi over the sail.
void PaintSailing(cairo_t* cr, double x, double y, double scale);
// A spider's web spanned between (x0, y0) and (x1, y1) (opposite corners), torn when freed.
void PaintWeb(cairo_t* cr, double x0, double y0, double x1, double y1, bool torn);
// Glittering magic around (cx, cy).
void PaintSparkles(cairo_t* cr, double cx, double cy, double radius, int count, unsigned seed);
// A fruit flying, turned, for bursts.
void PaintFlyingFruit(cairo_t* cr, int kind, double cx, double cy, double size, double angleDegrees);
// A pine cone hanging or falling, turned.
void PaintPineCone(cairo_t* cr, double cx, double cy, double size, double angleDegrees);
// One of the map's islands (1..6) seen from afar, centred on (cx, cy) at scale, its colours
// drained by 0..1 while the monsters' spell lies on it.
void PaintDistantIsland(cairo_t* cr, int island, double cx, double cy, double scale, double drained = 0);
// A small round picture floating over a figure: what it thinks of.
void PaintThought(cairo_t* cr, double cx, double cy, double radius, double fromX, double fromY);

// The finish every picture gets: a soft vignette towards the picture's edges.
void FinishPicture(cairo_t* cr, double width, double height);
