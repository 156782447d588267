// The tile catalogue: every image of the table is cut by the table's grid, anything else is
// one tile.
#include "controller/ImageCatalog.h"
#include "engine/ImageTable.h"

#include <gtest/gtest.h>

namespace {

TEST(SpriteTileCount, EveryTableImageIsCutByItsGrid)
{
    const TSpriteTileCount tiles;
    for (const TImageRow& row : ImageTableRows()) {
        const TTileGrid grid = tiles.Lookup(row.Name);
        EXPECT_EQ(grid.Columns, row.Columns) << row.Name;
        EXPECT_EQ(grid.Rows, row.Rows) << row.Name;
    }
}

TEST(SpriteTileCount, ANameNotExactlyInTheTableIsOneTile)
{
    const TSpriteTileCount tiles;
    for (const char* name : {"lockers", "Lockers ", " Lockers", "Locker", "LockersX", "Lockers.png", "", "Story1-1"}) {
        const TTileGrid grid = tiles.Lookup(name);
        EXPECT_EQ(grid.Columns, 1) << name;
        EXPECT_EQ(grid.Rows, 1) << name;
    }
}

}  // namespace
