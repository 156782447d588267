// The tile catalogue: how many columns and rows of tiles each image of the game is cut into,
// as the image table lists them. An image the table does not list is a single tile of the
// picture's full size.
#pragma once

#include <string_view>

struct TTileGrid {
    int Columns = 1;
    int Rows = 1;
};

class TSpriteTileCount {
public:
    // The grid of the named image: the row with exactly this name (case included), or 1 x 1
    // when there is none.
    TTileGrid Lookup(std::string_view name) const;
};
