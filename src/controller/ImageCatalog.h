// The tile catalogue: how many columns and rows of tiles each image of the game is cut into.
// An image it does not list is a single tile of the picture's full size.
#pragma once

#include <span>
#include <string_view>

struct TSpriteTileRow {
    std::string_view Name;
    int Columns = 1;
    int Rows = 1;
};

struct TTileGrid {
    int Columns = 1;
    int Rows = 1;
};

class TSpriteTileCount {
public:
    // Every row, in table order.
    static std::span<const TSpriteTileRow> Table();

    // The grid of the named image: the first row with exactly this name (case included),
    // or 1 x 1 when there is none.
    TTileGrid Lookup(std::string_view name) const;
};
