/*
 * Checks each painter against the game's image table before registering it. The name must have a
 * row, the row must be marked drawn, a painter must be given, a name may have only one painter,
 * and any shape the painter states must match the row. Registered images take folder, format, grid
 * and tile size from the row and are paired with the feature current at Add.
 * CheckEveryDrawnImageIsPainted belongs after all Add calls, to find drawn rows that have no
 * painter.
 */
#include "ArtCatalog.h"

#include <stdexcept>

namespace {

// A painted value of 0 accepts whatever the table says; otherwise it must be equal. For example,
// painted 4 columns against table 4 passes, while 3 against 4 throws.
void refuseDifference(std::string_view name, const char* what, int painted, int table)
{
    if (painted != 0 && painted != table)
        throw std::invalid_argument(std::string(name) + " is painted with " + what + " " + std::to_string(painted) +
                                    ", the image table says " + std::to_string(table));
}

}  // namespace

const TImageRow& ArtRow(std::string_view name)
{
    const TImageRow* row = FindImageRow(name);
    if (!row) throw std::invalid_argument(std::string(name) + " is not in the image table (src/engine/ImageTable.h)");
    return *row;
}

int NotDrawnYetCount()
{
    int count = 0;
    // Counts rows whose Drawn flag is false; painters are not consulted.
    for (const TImageRow& row : ImageTableRows())
        if (!row.Drawn) ++count;
    return count;
}

void TArtCatalog::Add(std::string_view name, TPaintTile paint, TPaintedShape paintedFor)
{
    const TImageRow& row = ArtRow(name);
    if (!row.Drawn)
        throw std::invalid_argument(std::string(name) +
                                    " has a painter but the image table lists it as not drawn yet: mark it drawn");
    if (!paint) throw std::invalid_argument(std::string(name) + " has no painter");
    // A linear search over registered images; a repeated name throws before any shape check.
    for (const TArtImage& existing : images_)
        if (existing.Name == name) throw std::invalid_argument("image painted twice: " + std::string(name));
    refuseDifference(name, "columns", paintedFor.Columns, row.Columns);
    refuseDifference(name, "rows", paintedFor.Rows, row.Rows);
    refuseDifference(name, "tile width", paintedFor.TileWidth, row.TileWidth);
    refuseDifference(name, "tile height", paintedFor.TileHeight, row.TileHeight);
    // The stored shape comes from the row, not from paintedFor, so a painter that leaves values at
    // 0 still gets the table's grid.
    images_.push_back({std::string(row.Name), std::string(ImageFolderPath(row.Folder)), row.FileType, row.Columns,
                       row.Rows, row.TileWidth, row.TileHeight, std::move(paint)});
    // features_ grows in step with images_, so FeatureOf(i) names the feature of Images()[i].
    features_.push_back(feature_);
}

void TArtCatalog::CheckEveryDrawnImageIsPainted() const
{
    std::string unpainted;
    for (const TImageRow& row : ImageTableRows()) {
        if (!row.Drawn) continue;
        bool painted = false;
        // Each drawn row scans every image. Names of unpainted rows collect into one
        // comma-separated message, so a single run reports them all.
        for (const TArtImage& image : images_) painted = painted || image.Name == row.Name;
        if (!painted) unpainted += (unpainted.empty() ? "" : ", ") + std::string(row.Name);
    }
    if (!unpainted.empty())
        throw std::invalid_argument("the image table lists as drawn what no painter draws: " + unpainted);
}
