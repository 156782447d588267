// The content of an open tile as the board shows it, for the effects that draw a tile the
// board has handed over.
#pragma once

#include "board/GeneralDataClass.h"

class TOmegaImageList;

// Draws the content of `tile` with its top-left at (x, y): a fruit (or its eaten look), the
// uni fruit in `uniColor`, the hammer, a flower as the one placed last, a blaster, a tool.
void DrawTileContent(TOmegaImageList& images, const TTileObject& tile, int x, int y, int uniColor);
