/*
 * Looks an image's tile grid up in the image table, defaulting to one tile.
 */
#include "ImageCatalog.h"

#include "engine/ImageTable.h"

TTileGrid TSpriteTileCount::Lookup(std::string_view name) const
{
    const TImageRow* row = FindImageRow(name);
    return row ? TTileGrid{row->Columns, row->Rows} : TTileGrid{};
}
