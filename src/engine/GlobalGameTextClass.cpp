/*
 * Draws and measures one line in a font from the shared tables, placing each glyph by the centre
 * of its cell.
 */
#include "GlobalGameTextClass.h"

#include "GameRounding.h"
#include "ImageTable.h"
#include "OmegaImageList.h"

TGlobalGameText::TGlobalGameText(TOmegaImageList& images)
    : images_(images)
{
}

void TGlobalGameText::DrawText(int x, int y, std::string_view text, float scale, int spacing, int alpha,
                               int maxWidth, int colorMode)
{
    if (scale <= 0) return;
    const std::string filtered = FontFilter(FontKind, text);
    // Half the scaled cell, subtracted so that (x, y) is the centre: scale 1 with a 19 × 24 cell
    // gives 9.5, rounded to the even 10, and 12.
    const int offsetX = RoundHalfEven(scale / 2.0 * OrigLetterWidth);
    const int offsetY = RoundHalfEven(scale / 2.0 * OrigLetterHeight);
    const std::string_view image = colorMode == 1 ? Img("GlobalFontYellow") : Img("GlobalFontWhite");
    const int shade = colorMode == 2 ? 0 : 255;
    int pen = 0;
    for (char c : filtered) {
        const int advance = FontAdvance(FontKind, c, spacing, scale);
        // The pen still advances when colorMode is outside 0..2, so maxWidth cuts at the same
        // letter whether or not anything is drawn.
        if (maxWidth != 0 && pen + advance > maxWidth) break;
        if (colorMode >= 0 && colorMode <= 2)
            images_.DrawSmooth(image, x + pen - offsetX, y - offsetY, 0, 0, 0, scale, scale, shade, shade, shade,
                               alpha, FontGlyph(FontKind, c));
        pen += advance;
    }
}

int TGlobalGameText::TextWidth(std::string_view text, int spacing, float scale) const
{
    return FontTextWidth(FontKind, text, spacing, scale);
}

void TGlobalGameText::LoadSizes()
{
    const TTileSize size = images_.TileSize(Img("GlobalFontWhite"));
    // A size of 0, as before the image is loaded, keeps the defaults.
    if (size.Width > 0) OrigLetterWidth = size.Width;
    if (size.Height > 0) OrigLetterHeight = size.Height;
}
