// Where each trophy stands in the trophy room and how large, relative to the room's panel.
// The room's drawn wall takes its shelves from here too, so a trophy and its shelf always meet.
#pragma once

struct TTrophyPlace {
    int X;   // the top-left of the trophy's tile, unscaled
    int Y;
    float Scale;   // about the tile's centre
};

// Trophy 1..20 at index 0..19.
inline constexpr TTrophyPlace kTrophyPlaces[20] = {
    {166, 29, 0.937f},  {271, 34, 1.041f},  {231, 134, 1.129f}, {135, 312, 1.089f}, {389, 282, 1.14f},
    {346, 107, 1.042f}, {32, 246, 1.305f},  {100, 429, 1.306f}, {325, 201, 0.937f}, {416, 177, 0.881f},
    {294, 320, 0.876f}, {48, 30, 1.238f},   {23, 351, 0.864f},  {377, 12, 0.902f},  {120, 125, 1.026f},
    {21, 136, 0.895f},  {139, 217, 0.832f}, {233, 244, 1.072f}, {376, 413, 1.57f},  {230, 408, 1.30f},
};

// The trophy room's panel on the screen, and the tile size the trophies are drawn at.
constexpr int kTrophyPanelX = 122;
constexpr int kTrophyPanelY = 3;
constexpr int kTrophyTileSize = 128;
// Where a trophy's plinth stands in its tile: its foot's height, from the tile's top.
constexpr int kTrophyFootY = 118;
