#include "TileContentDraw.h"

#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

void DrawTileContent(TOmegaImageList& images, const TTileObject& tile, int x, int y, int uniColor)
{
    std::string_view name = Img("FruitsInside");
    int frame = tile.Content - 1;
    switch (tile.Content) {
    case kUniFruit: name = Img("UniFruitInside"); frame = uniColor - 1; break;
    case kHammer: name = Img("Hammer"); frame = 0; break;
    case kFlower: name = Img("FlowersInside"); frame = NewFlowerIndex - 1; break;
    case kFruitBlaster: name = Img("FruitBlastersInside"); frame = tile.BlasterColor - 1; break;
    case kMagicKey: name = Img("SmallToolIcons"); frame = 0; break;
    case kBroom: name = Img("SmallToolIcons"); frame = 1; break;
    case kAerosol: name = Img("SmallToolIcons"); frame = 2; break;
    default:
        if (tile.WormState == 2) name = Img("FruitsEaten");
        break;
    }
    if (TImageListItem* image = images.Find(name)) image->Draw(x, y, frame < 0 ? 0 : frame);
}
