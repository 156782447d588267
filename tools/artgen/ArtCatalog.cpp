#include "ArtCatalog.h"

#include <stdexcept>

void TArtCatalog::Add(TArtImage image)
{
    if (image.Name.empty() || image.TileWidth <= 0 || image.TileHeight <= 0 || image.Columns <= 0 ||
        image.Rows <= 0 || !image.PaintTile)
        throw std::invalid_argument("incomplete image entry " + image.Name);
    for (const TArtImage& existing : images_)
        if (existing.Name == image.Name)
            throw std::invalid_argument("image name registered twice: " + image.Name);
    images_.push_back(std::move(image));
    features_.push_back(feature_);
}
