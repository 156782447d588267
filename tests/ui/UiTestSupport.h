// Helpers for the widget tests: a sound player that records names, and images whose tiles
// each have their own colour, so a test can read which tile a control drew.
#pragma once

#include "audio/PlaySound.h"
#include "support/Headless.h"

#include <string>
#include <vector>

struct TSoundLog {
    std::vector<std::string> Names;
    TPlaySound Player()
    {
        return TPlaySound([this](const std::string& name) { Names.push_back(name); });
    }
    int Count(const std::string& name) const
    {
        int count = 0;
        for (const std::string& played : Names) count += played == name;
        return count;
    }
};

// Tile i is filled with red 40 * (i + 1) (up to six tiles).
inline void AddTiledImage(THeadless& h, const std::string& name, int columns, int rows, int tileWidth, int tileHeight)
{
    h.Images.Add(name,
                 MakePixels(columns * tileWidth, rows * tileHeight,
                            [=](int x, int y) {
                                const int tile = (y / tileHeight) * columns + x / tileWidth;
                                return TRgba{static_cast<std::uint8_t>(40 * (tile + 1)), 0, 0, 255};
                            }),
                 tileWidth, tileHeight);
}

// The tile drawn at (x, y), from its red; -1 when nothing was drawn there.
inline int TileAt(THeadless& h, int x, int y)
{
    const TRgba c = h.Pixel(x, y);
    return c.R < 20 ? -1 : (c.R + 20) / 40 - 1;
}
