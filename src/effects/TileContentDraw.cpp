/*
 * Draws tile pictures for the effects from named images and skips any image the list lacks.
 * DrawTileContent looks up its one image on each call. DrawBoardTile takes a TBoardTileImages
 * built beforehand, so a board-wide effect looks each image up only once per frame.
 */
#include "TileContentDraw.h"

#include "board/GameBoardClass.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

namespace {

void drawIf(TImageListItem* image, int x, int y, int frame)
{
    // A negative frame, such as Content - 1 for a content of 0, is drawn as frame 0.
    if (image) image->Draw(x, y, frame < 0 ? 0 : frame);
}

}  // namespace

void DrawTileContent(TOmegaImageList& images, const TTileObject& tile, int x, int y, int uniColor)
{
    std::string_view name = Img("FruitsInside");
    // Plain fruits use Content - 1 as their frame. Each special content picks its own image and
    // frame, and a flower shows the flower placed last.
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

TBoardTileImages::TBoardTileImages(const TOmegaImageList& images)
    : Lockers(images.Find(Img("Lockers")))
    , SpecialLockerMark(images.Find(Img("SpecialLockerMark")))
    , FruitsInside(images.Find(Img("FruitsInside")))
    , FruitsEaten(images.Find(Img("FruitsEaten")))
    , UniFruitInside(images.Find(Img("UniFruitInside")))
    , Hammer(images.Find(Img("Hammer")))
    , FlowersInside(images.Find(Img("FlowersInside")))
    , FruitBlastersInside(images.Find(Img("FruitBlastersInside")))
    , SmallToolIcons(images.Find(Img("SmallToolIcons")))
    , FruitBomb(images.Find(Img("FruitBomb")))
    , WormEating(images.Find(Img("WormEating")))
    , Web(images.Find(Img("Web")))
{
}

void DrawBoardTile(const TBoardTileImages& images, const TTileObject& tile, int x, int y, int uniColor,
                   int pulseFrame)
{
    if (tile.Kind == okLocker) {
        // One Lockers image holds both looks: style 1 is drawn as frame 0 for a closed locker and
        // as frame 3 for an open tile's floor.
        drawIf(images.Lockers, x - 6, y - 2, tile.LockerStyle - 1);
        if (IsSpecial(tile) && tile.Content != kFlower) drawIf(images.SpecialLockerMark, x, y, 0);
    } else if (tile.Kind == okFruit) {
        drawIf(images.Lockers, x - 6, y - 2, tile.LockerStyle + 2);
        switch (tile.Content) {
        case kUniFruit: drawIf(images.UniFruitInside, x, y, uniColor - 1); break;
        case kHammer: drawIf(images.Hammer, x, y, 0); break;
        case kFlower: drawIf(images.FlowersInside, x, y, 0); break;
        case kFruitBlaster: drawIf(images.FruitBlastersInside, x, y, tile.BlasterColor - 1); break;
        case kMagicKey:
        case kBroom:
        // The three tools take their frame as the distance of their content from kMagicKey.
        case kAerosol: drawIf(images.SmallToolIcons, x, y, tile.Content - kMagicKey); break;
        default: drawIf(tile.WormState == 2 ? images.FruitsEaten : images.FruitsInside, x, y, tile.Content - 1); break;
        }
        if (tile.FruitBomb == 1) drawIf(images.FruitBomb, x + 4, y + 7, pulseFrame);
        if (tile.WormState == 1) drawIf(images.WormEating, x, y, 0);
    } else {
        // Any other kind returns here, so no web is drawn for it either.
        return;
    }
    if (tile.Web != 0) drawIf(images.Web, x + 1, y - 2, 0);
}
