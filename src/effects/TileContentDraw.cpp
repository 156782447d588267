#include "TileContentDraw.h"

#include "engine/OmegaImageList.h"

void DrawTileContent(TOmegaImageList& images, const TTileObject& tile, int x, int y, int uniColor)
{
    const char* name = "FruitsInside";
    int frame = tile.Content - 1;
    switch (tile.Content) {
    case kUniFruit: name = "UniFruitInside"; frame = uniColor - 1; break;
    case kHammer: name = "Hammer"; frame = 0; break;
    case kFlower: name = "FlowersInside"; frame = NewFlowerIndex - 1; break;
    case kFruitBlaster: name = "FruitBlastersInside"; frame = tile.BlasterColor - 1; break;
    case kMagicKey: name = "SmallToolIcons"; frame = 0; break;
    case kBroom: name = "SmallToolIcons"; frame = 1; break;
    case kAerosol: name = "SmallToolIcons"; frame = 2; break;
    default:
        if (tile.WormState == 2) name = "FruitsEaten";
        break;
    }
    if (TImageListItem* image = images.Find(name)) image->Draw(x, y, frame < 0 ? 0 : frame);
}
