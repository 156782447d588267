// TGameBoard: drawing the tiles through the shared image list, back to front: lockers and
// floors, contents, popped bubbles, webs, the selection frame, then the hint pair lifted.
#include "GameBoardClass.h"

#include "engine/GameRounding.h"
#include "engine/ImageTable.h"
#include "engine/OmegaImageList.h"

// Looked up once per frame: images come and go with the scenes, so pointers are not kept.
struct TGameBoard::TBoardImages {
    // A null field means that image was not found; every pass checks before drawing and skips what
    // it cannot draw.
    TImageListItem* Lockers;
    TImageListItem* SpecialLockerMark;
    TImageListItem* FruitsInside;
    TImageListItem* FruitsEaten;
    TImageListItem* UniFruitInside;
    TImageListItem* Hammer;
    TImageListItem* FlowersInside;
    TImageListItem* FruitBlastersInside;
    TImageListItem* SmallToolIcons;
    TImageListItem* FruitBomb;
    TImageListItem* WormEating;
    TImageListItem* Web;
    TImageListItem* TileSelection;
    TImageListItem* FruitsOutside;
    TImageListItem* SwapEatenFruits;
};

namespace {

// Passed as both scale factors to DrawColor, so a hinted tile grows by the same factor in x and y.
constexpr float kLift = 1.15f;   // a hinted tile is drawn lifted off the board
// Alpha of the black copy drawn under each hinted tile, 2 pixels right and 5 down, as its shadow.
constexpr int kShadowAlpha = 80;

}  // namespace

// Nothing is drawn unless both CanDraw and Visible are set; each later pass paints over the
// earlier ones.
void TGameBoard::Draw() const
{
    if (!CanDraw || !Visible) return;
    // Brace initialisation fills the fields in declaration order, so this list must keep the same
    // order as TBoardImages or images land in the wrong fields.
    const TBoardImages images{
        images_.Find(Img("Lockers")),       images_.Find(Img("SpecialLockerMark")),
        images_.Find(Img("FruitsInside")),  images_.Find(Img("FruitsEaten")),
        images_.Find(Img("UniFruitInside")), images_.Find(Img("Hammer")),
        images_.Find(Img("FlowersInside")), images_.Find(Img("FruitBlastersInside")),
        images_.Find(Img("SmallToolIcons")), images_.Find(Img("FruitBomb")),
        images_.Find(Img("WormEating")),    images_.Find(Img("Web")),
        images_.Find(Img("TileSelection")),   images_.Find(Img("FruitsOutside")),
        images_.Find(Img("SwapEatenFruits")),
    };
    drawLockersAndFloors(images);
    drawContents(images);
    // Popped bubbles come after the contents so they lie on top; drawContents skips those tiles
    // anyway.
    drawPoppedUni(images);
    drawWebs(images);
    drawSelection(images);
    drawHint(images);
}

// True only while a hint shows and this tile is one of its marked pair.
bool TGameBoard::isHintTile(int x, int y) const
{
    return hintShowing_ && hintMarks_.At(x, y);
}

// The per-tile shake offset, added to both x and y by the passes that shake.
int TGameBoard::jitter(int x, int y) const
{
    return jitter_[static_cast<std::size_t>(TileIndex(x, y))];
}

// The bounce position is a float, rounded here to whole pixels.
int TGameBoard::bounceOffset(int x, int y) const
{
    return RoundHalfEven(bounce_[static_cast<std::size_t>(TileIndex(x, y))].Pos);
}

// Only a dropping tile gets its DropOffset, so a settled tile never keeps a stale drop.
int TGameBoard::dropOffset(int x, int y) const
{
    return state(x, y) == kTileDropping ? board_.At(x, y).DropOffset : 0;
}

void TGameBoard::drawLockersAndFloors(const TBoardImages& images) const
{
    // One sheet holds both locker and floor frames, so without it this pass draws nothing.
    if (!images.Lockers) return;
    // The hint draws its own pair lifted, when it shows lockers.
    const bool hintHidesLockers = hintShowing_ && hintKind_ == okLocker;
    // Columns go right to left and rows top to bottom; sprites drawn 6 pixels left of their tile
    // overlap neighbours, and this order decides which one ends up on top.
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = board_.At(x, y);
            if (tile.Kind != okLocker && tile.Kind != okFruit) continue;
            const std::uint8_t s = state(x, y);
            // A locker that is swapping or being hammered is left out of this pass.
            if (tile.Kind == okLocker && (s == kTileSwapping || s == kTileHammered)) continue;
            // The hinted pair is drawn lifted by drawHint instead.
            if (hintHidesLockers && isHintTile(x, y)) continue;
            const int j = jitter(x, y);
            // For column 3, x0 is Left + 2 * kTilePixels; columns and rows count from 1.
            const int x0 = Left + kTilePixels * (x - 1);
            const int y0 = Top + kTilePixels * (y - 1) + bounceOffset(x, y) + dropOffset(x, y);
            if (tile.Kind == okLocker) {
                // Locker styles 1 to 3 map to frames 0 to 2.
                images.Lockers->Draw(x0 - 6 + j, y0 - 2 + j, tile.LockerStyle - 1);
                // Flower lockers never get the special mark, here or in drawHint.
                if (images.SpecialLockerMark && IsSpecial(tile) && tile.Content != kFlower)
                    images.SpecialLockerMark->Draw(x0 + j, y0 + j, 0);
            } else {
                // Floors follow the three locker frames: style 1 gives frame 3, style 3 gives
                // frame 5.
                images.Lockers->Draw(x0 - 6 + j, y0 - 2 + j, tile.LockerStyle + 2);
            }
        }
}

void TGameBoard::drawContents(const TBoardImages& images) const
{
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = 1; y <= kBoardSize; ++y) {
            const TTileObject& tile = board_.At(x, y);
            if (tile.Kind != okFruit) continue;
            const std::uint8_t s = state(x, y);
            // Tiles that are swapping, grouped, hammered or hinted are drawn elsewhere or not at
            // all.
            if (s == kTileSwapping || s == kTileGrouped || s == kTileHammered || isHintTile(x, y)) continue;
            if (UniPopping({x, y})) continue;   // drawn by the popped bubbles' pass
            const int j = jitter(x, y);
            const int x0 = Left + kTilePixels * (x - 1) + j;
            const int y0 = Top + kTilePixels * (y - 1) + bounceOffset(x, y) + dropOffset(x, y) + j;

            TImageListItem* image = nullptr;
            int frame = 0;
            switch (tile.Content) {
            // Every uni fruit takes its frame from the one board-wide uniColor_.
            case kUniFruit: image = images.UniFruitInside; frame = uniColor_ - 1; break;
            case kHammer: image = images.Hammer; break;
            case kFlower: image = images.FlowersInside; break;
            case kFruitBlaster: image = images.FruitBlastersInside; frame = tile.BlasterColor - 1; break;
            case kMagicKey: image = images.SmallToolIcons; frame = 0; break;
            case kBroom: image = images.SmallToolIcons; frame = 1; break;
            case kAerosol: image = images.SmallToolIcons; frame = 2; break;
            default:
                // A worm state of 2 picks the eaten sheet; the fruit's content 1 to 7 selects
                // frames 0 to 6.
                image = tile.WormState == 2 ? images.FruitsEaten : images.FruitsInside;
                frame = tile.Content - 1;
                break;
            }
            if (image) image->Draw(x0, y0, frame);
            // The bomb sits 4 right and 7 down and pulses with the shared Pulse frame.
            if (tile.FruitBomb == 1 && images.FruitBomb) images.FruitBomb->Draw(x0 + 4, y0 + 7, PulseFrameOf(Pulse));
            // Every tile with a worm at work shows the same wormEatingTile_ frame.
            if (tile.WormState == 1 && images.WormEating) images.WormEating->Draw(x0, y0, wormEatingTile_);
        }
}

void TGameBoard::drawWebs(const TBoardImages& images) const
{
    if (!images.Web) return;
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (board_.At(x, y).Web == 0) continue;
            const int x0 = Left + kTilePixels * (x - 1);
            const int y0 = Top + kTilePixels * (y - 1) + bounceOffset(x, y) + dropOffset(x, y);
            // Webs follow bounce and drop but not jitter, at a fixed (1, -2) offset.
            images.Web->Draw(x0 + 1, y0 - 2, 0);
        }
}

void TGameBoard::drawSelection(const TBoardImages& images) const
{
    // Hidden selection or a position off the board draws nothing.
    if (!selectionShown_ || !IsOnBoard(selectedPos_)) return;
    if (images.TileSelection) {
        const int x0 = Left + kTilePixels * (selectedPos_.X - 1);
        // The frame follows the tile's bounce but ignores drop and jitter.
        const int y0 = Top + kTilePixels * (selectedPos_.Y - 1) + bounceOffset(selectedPos_.X, selectedPos_.Y);
        // The fade comes from selectionAlpha_, and selectionAlternate_ switches between frames 0
        // and 1.
        images.TileSelection->DrawColor(x0 + 1, y0 - 2, 0, 0.5f, 0.5f, 1, 1, 255, 255, 255, selectionAlpha_,
                                        selectionAlternate_ ? 1 : 0, 0);
    }
}

// A bubble just popped shows its fruit plainly, without shake or bounce, over the contents.
void TGameBoard::drawPoppedUni(const TBoardImages& images) const
{
    if (!images.FruitsInside) return;
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (!UniPopping({x, y})) continue;
            const TTileObject& tile = board_.At(x, y);
            const std::uint8_t s = state(x, y);
            // Only fruit tiles that are idle or dropping show here; any other state hides the
            // popped fruit this frame.
            if (tile.Kind != okFruit || (s != kTileIdle && s != kTileDropping)) continue;
            images.FruitsInside->Draw(Left + kTilePixels * (x - 1), Top + kTilePixels * (y - 1) + dropOffset(x, y),
                                      tile.Content - 1);
        }
}

// The hint pair, lifted and wobbling apart along the line they share.
void TGameBoard::drawHint(const TBoardImages& images) const
{
    if (!hintShowing_) return;
    const bool lockers = hintKind_ == okLocker;
    // The offset applies on both axes: lockers shift by 6 as in the locker pass, fruit by 1.
    const int baseOffset = lockers ? -6 : -1;
    const bool sameRow = hintPos1_.Y == hintPos2_.Y;
    // On a row the left tile is first, in a column the upper one; for hint (5,2),(4,2), (4,2) is
    // first.
    const TPoint firstOfPair = sameRow ? (hintPos1_.X < hintPos2_.X ? hintPos1_ : hintPos2_)
                                       : (hintPos1_.Y < hintPos2_.Y ? hintPos1_ : hintPos2_);
    const auto drawLifted = [](TImageListItem* image, int x, int y, int red, int green, int blue, int alpha,
                               int frame) {
        if (image) image->DrawColor(x, y, 0, 0.5f, 0.5f, kLift, kLift, red, green, blue, alpha, frame, 0);
    };
    for (int x = kBoardSize; x >= 1; --x)
        for (int y = 1; y <= kBoardSize; ++y) {
            if (!hintMarks_.At(x, y)) continue;
            const TTileObject& tile = board_.At(x, y);
            if (tile.Kind != okLocker && tile.Kind != okFruit) continue;
            // The first of the pair moves left (or up), the other right (or down).
            const int away = (TPoint{x, y} == firstOfPair) ? -hintWobble_ : hintWobble_;
            // With wobble 8 on a locker row, the first tile gets ox = -6 - 8 = -14 and the second
            // -6 + 8 = 2, both with oy = -6.
            const int ox = baseOffset + (sameRow ? away : 0);
            const int oy = baseOffset + (sameRow ? 0 : away);
            const int x0 = Left + kTilePixels * (x - 1) + ox;
            // Lifted tiles follow the bounce but take no drop or jitter.
            const int y0 = Top + kTilePixels * (y - 1) + bounceOffset(x, y) + oy;
            TImageListItem* image = images.Lockers;
            int frame = tile.LockerStyle - 1;
            if (tile.Kind == okFruit) {
                // Hinted fruit use the outside sheets, not the inside ones of drawContents.
                image = tile.WormState == 2 ? images.SwapEatenFruits : images.FruitsOutside;
                frame = tile.Content - 1;
            }
            // The dark shadow goes first so the full-colour tile covers all of it except the
            // offset edge.
            drawLifted(image, x0 + 2, y0 + 5, 0, 0, 0, kShadowAlpha, frame);
            drawLifted(image, x0, y0, 255, 255, 255, 255, frame);
            if (tile.Kind == okFruit && tile.FruitBomb == 1)
                drawLifted(images.FruitBomb, x0 + 3, y0 + 7, 255, 255, 255, 255, PulseFrameOf(Pulse));
            if (tile.Kind == okFruit && tile.WormState == 1)
                drawLifted(images.WormEating, x0, y0, 255, 255, 255, 255, wormEatingTile_);
            // The special mark sits 7 right and 3 down on the lifted locker.
            if (tile.Kind == okLocker && IsSpecial(tile) && tile.Content != kFlower)
                drawLifted(images.SpecialLockerMark, x0 + 7, y0 + 3, 255, 255, 255, 255, 0);
        }
}
