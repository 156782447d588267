// How the effects draw a tile the board has handed over: its content as the board shows it,
// and, for the board-wide effects, the whole tile (floor or locker, content and overlays).
#pragma once

#include "board/GeneralDataClass.h"

class TOmegaImageList;
class TImageListItem;

// Draws the content of `tile` with its top-left at (x, y): a fruit (or its eaten look), the
// uni fruit in `uniColor`, the hammer, a flower as the one placed last, a blaster, a tool.
void DrawTileContent(TOmegaImageList& images, const TTileObject& tile, int x, int y, int uniColor);

// The images a whole tile is drawn from, looked up once per frame.
struct TBoardTileImages {
    explicit TBoardTileImages(const TOmegaImageList& images);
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
};

// A whole tile with its top-left at (x, y), as the board draws it: an open tile's floor, a
// closed locker and its special mark, or the content with its bomb and worm, then the web.
// Flowers and tools look as on the board; a uni fruit shows `uniColor`. Kinds that are no
// tile (an empty slot, an unused place) draw nothing.
void DrawBoardTile(const TBoardTileImages& images, const TTileObject& tile, int x, int y, int uniColor,
                   int pulseFrame);
