// The shared text writer of panels, windows and result screens: one line of text in the
// global font, white, yellow or as a black shadow.
#pragma once

#include "GameFontTables.h"

#include <string_view>

class TOmegaImageList;

class TGlobalGameText {
public:
    explicit TGlobalGameText(TOmegaImageList& images);

    TGameFontKind FontKind = fkAirstripNormal;
    // Replaced by the tile size of "GlobalFontWhite" once the images are loaded.
    int OrigLetterWidth = 19;
    int OrigLetterHeight = 24;

    // (x, y) is the centre of the first letter's cell. colorMode 0 white, 1 yellow,
    // 2 black shadow; any other mode draws nothing but still measures. A maxWidth other
    // than 0 cuts the text at the first letter that would end beyond it.
    void DrawText(int x, int y, std::string_view text, float scale, int spacing, int alpha, int maxWidth,
                  int colorMode);
    int TextWidth(std::string_view text, int spacing, float scale) const;
    void LoadSizes();

private:
    TOmegaImageList& images_;
};
