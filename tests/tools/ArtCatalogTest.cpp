// The generator draws only what the image table lists as drawn, on the table's grid, once.
#include "ArtCatalog.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The painter draws nothing, because these tests check only the catalog's records and never
// pixels.
void paintNothing(cairo_t*, int) {}

// Read from the table, so the test keeps working while the images get drawn one by one; empty
// once every image is drawn.
std::string firstImageNotDrawnYet()
{
    // The first row in table order whose Drawn flag is false.
    for (const TImageRow& row : ImageTableRows())
        if (!row.Drawn)
            return std::string(row.Name);
    return {};
}

TEST(ArtCatalog, TakesFolderFileTypeGridAndSizeFromTheTable)
{
    TArtCatalog catalog;
    catalog.Add("LockerPieces", paintNothing);
    catalog.Add("GameBG1", paintNothing);
    ASSERT_EQ(catalog.Images().size(), 2u);
    const TArtImage& pieces = catalog.Images()[0];
    // The folder, file type, grid and tile size all come from the table row, and Images() keeps
    // the order of the Add calls.
    EXPECT_EQ(pieces.Folder + pieces.FileName(), "Images/LockerPieces.png");
    EXPECT_EQ(pieces.Columns, 6);
    EXPECT_EQ(pieces.Rows, 3);
    EXPECT_EQ(pieces.TileWidth, FindImageRow("LockerPieces")->TileWidth);
    EXPECT_EQ(catalog.Images()[1].Folder + catalog.Images()[1].FileName(), "Images/LateLoad/GameBG1.jpg");
}

TEST(ArtCatalog, RefusesWhatTheTableDoesNotAllow)
{
    const TImageRow& pieces = *FindImageRow("LockerPieces");
    const std::string notDrawn = firstImageNotDrawnYet();
    struct Case {
        const char* What;
        const char* Name;
        TPaintedShape Shape;
    };
    // "LockerPiece" is one letter short of the table's name. A 9 by 2 grid has the same 18 tiles
    // as 6 by 3, so a tile count alone would not catch it.
    std::vector<Case> cases = {
        {"a name the table lacks", "LockerPiece", {}},
        {"a strip read as another grid of as many tiles", "LockerPieces", {.Columns = 9, .Rows = 2}},
        {"another tile width", "LockerPieces", {.TileWidth = pieces.TileWidth + 1}},
        {"another tile height", "LockerPieces", {.TileHeight = pieces.TileHeight - 1}},
    };
    // c_str points into notDrawn, which is declared earlier in the same scope and outlives the
    // loop.
    if (!notDrawn.empty()) cases.push_back({"an image not drawn yet", notDrawn.c_str(), {}});
    for (const Case& c : cases) {
        TArtCatalog catalog;
        EXPECT_THROW(catalog.Add(c.Name, paintNothing, c.Shape), std::invalid_argument) << c.What;
        // A refused Add leaves nothing behind in the catalog.
        EXPECT_TRUE(catalog.Images().empty()) << c.What;
    }
    TArtCatalog catalog;
    // An explicit shape equal to the table's own is accepted.
    catalog.Add("LockerPieces", paintNothing, {6, 3, pieces.TileWidth, pieces.TileHeight});
    // A second Add of the same name is refused, even with the default shape.
    EXPECT_THROW(catalog.Add("LockerPieces", paintNothing), std::invalid_argument) << "a second painter";
    EXPECT_THROW(catalog.Add("Lockers", nullptr), std::invalid_argument) << "no painter";
}

TEST(ArtCatalog, ADrawnImageWithoutAPainterIsNamed)
{
    const std::string notDrawn = firstImageNotDrawnYet();
    TArtCatalog catalog;
    catalog.Add("Lockers", paintNothing);
    try {
        // Only Lockers has a painter, so the check must throw and list LockerPieces.
        catalog.CheckEveryDrawnImageIsPainted();
        FAIL() << "the unpainted images went unnoticed";
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("LockerPieces"), std::string::npos) << message;
        // The message lists names separated by commas, so "Lockers," would mean the painted image
        // was wrongly listed.
        EXPECT_EQ(message.find("Lockers,"), std::string::npos) << message;
        if (!notDrawn.empty()) {
            // A comma is appended so that the last name in the list can match too. An image that
            // is not drawn yet must not be reported as unpainted.
            EXPECT_EQ((message + ",").find(" " + notDrawn + ","), std::string::npos) << message;
        }
    }
    int rowsNotDrawn = 0;
    for (const TImageRow& row : ImageTableRows()) rowsNotDrawn += row.Drawn ? 0 : 1;
    // NotDrawnYetCount must agree with a direct count of the rows whose Drawn flag is false.
    EXPECT_EQ(NotDrawnYetCount(), rowsNotDrawn);
}

}  // namespace
